// Screen 60, the issue of payment documents, offscreen on company EMP1
// with the files of the shipped catalogue, on both engines: the defaults of
// the first activation (the default series of received invoices), the
// three checks before a run, a due-date type of another document kind
// refused, and a run from the screen's fields that marks what it issued.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/banking/P60.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

// SetUp creates these tables for each test, and SetUpTestSuite reads their columns from the
// catalogue.
constexpr int kFicheros[] = {4, 5, 6, 12, 20, 27, 28, 67, 415};

// Keeps the columns for the whole process, so the catalogue is read once and not for each test.
// The static sits inside the function, so it is built on first use.
QMap<int, QList<TColumnaCatalogo>>& Columnas() {
  static QMap<int, QList<TColumnaCatalogo>> m;
  return m;
}

// Records what the run asks for, producing everything.
class TSalidaAnotada : public TSalidaDocumentos {
 public:
  // Answers true each time, so the run takes every document as issued and goes on to mark it. Each
  // call is noted as "form series.document".
  bool Producir(const TPlanDocumento& Plan, const TValoresDocumento& v, QString&) override {
    llamadas << QStringLiteral("%1 %2.%3").arg(int(Plan.Forma)).arg(v.Vencimiento.Serie).arg(v.Vencimiento.Documento);
    fechas << v.FechaEmisionLetra;
    return true;
  }
  bool Terminar(QString&) override { return true; }
  QStringList llamadas, fechas;
};

class P60 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // Uses an application of its own, gone before a test creates its company. The locals are
  // destroyed in reverse order: the field list, then the application, then the folder it stands
  // on. A filled map means there is nothing left to do.
  static void SetUpTestSuite() {
    if (!Columnas().isEmpty()) return;
    TRaizTemporal r;
    r.CopiarInstalacion();
    TAplicacion a;
    SituarEnRaiz(a, r);
    std::unique_ptr<TClientDataSet> campos(a.CrearTemporalCampos(QStringLiteral("DUVURO"), 0));
    for (int f : kFicheros) Columnas()[f] = ColumnasCatalogo(campos.get(), f);
  }
  void SetUp() override {
    Mensajes().Limpiar();
    // Fixed before the screen opens, because the issue date it proposes comes from this clock: 5
    // March 2014, although the period is 2024.
    FijarReloj(QDateTime(QDate(2014, 3, 5), QTime(9, 0)));
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    for (int f : kFicheros)
      for (QString s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f), Columnas()[f], false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(QStringLiteral("TABLE ") + TEmpresaPantalla::Tabla(f), QStringLiteral("TABLE %1")));
    e->Insertar(12, {{"COD", 1}, {"MODPAG", 3}, {"MODREC", 1}});
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "R"}, {"NOM", "Recibidas"}});
    e->Insertar(4, {{"COD", "S"}, {"NOM", "Otra"}});
    // Three rows are marked as default. X has the lowest COD but another TIP; of the two with TIP
    // 2, R has the lower COD and is the one expected. R is inserted after S, so taking the first
    // row inserted would give the wrong series.
    e->Insertar(67, {{"COD", 2}, {"SER", "S"}, {"TIP", 2}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "R"}, {"TIP", 2}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 0}, {"SER", "X"}, {"TIP", 1}, {"DEF", "*"}});
    // PAG has the TIP that document 2 accepts in the tests below, and REC has another, so that it
    // can be refused.
    e->Insertar(28, {{"COD", "PAG"}, {"NOM", "Pagaré"}, {"TIP", 2}});
    e->Insertar(28, {{"COD", "REC"}, {"NOM", "Recibo"}, {"TIP", 4}});
    // Document 1 falls due on 20240301 for 10.00 and document 2 on 20240302 for 20.00, so a range
    // of dates can separate them.
    for (int doc : {1, 2})
      e->Insertar(27, {{"EJE", "2024"}, {"SER", "R"}, {"DOC", doc}, {"NUM", 1}, {"TIP", 2}, {"VEN", 20240300 + doc},
                       {"IMP", 10.0 * doc}, {"TIPVEN", "PAG"}, {"CLIPRO", "40000001"}});
    ParametrosActual().Reiniciar();
    // Must be set before the screen is shown, since the first activation copies it into Periodo.
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    p = std::make_unique<TF60>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    p.reset();
    ParametrosActual().Reiniciar();
    e.reset();
  }
  // Gives the documents whose LIS holds an asterisk, the mark a run leaves on what it issued.
  QStringList Marcados() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(27, QStringLiteral("DOC")))
      if (f.value("LIS").toString().trimmed() == "*") r << f.value("DOC").toString();
    return r;
  }
  // Declared first so that the folder is destroyed last, after the company and the screen that
  // work in it.
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF60> p;
};

TEST_P(P60, LaPrimeraVezTomaElPeriodoYLaSerieDeRecibidasPorDefecto) {
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("2024"));
  EXPECT_EQ(p->SerieDocumentos->Valor().toString().trimmed(), QStringLiteral("R"));
  EXPECT_EQ(p->SerieVencimientos->Valor().toString().trimmed(), QStringLiteral("R"));
  EXPECT_EQ(p->Situacion->Valor().toInt(), 1);
  EXPECT_EQ(p->TipoVencimientos->Valor().toInt(), 1);
  EXPECT_EQ(p->FechaEmision->Valor().toInt(), 20140305);
  EXPECT_EQ(p->Documento->Valor().toInt(), 0);
}

// The first run has a document kind but no range; the second has the range 1 to 9 but an empty
// period. The messages are not cleared in between, so one list checks both refusals and their
// order.
TEST_P(P60, SinRangoOSinPeriodoNoEmite) {
  p->Documento->setValor(2);
  p->Barra1Funcion(1);
  p->DocumentoInicial->setValor(1);
  p->DocumentoFinal->setValor(9);
  p->Periodo->setValor(QString());
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Faltan datos para comenzar la emisión de los documentos|",
                                              "Debe indicar el Periodo Contable|"}));
  EXPECT_TRUE(Marcados().isEmpty());
}

TEST_P(P60, UnTipoDeOtroDocumentoSeRechazaYSeVacia) {
  p->Documento->setValor(2);
  p->Tipo->setValor(QStringLiteral("REC"));
  // Calls the field's change handler directly, after the value has been set from code.
  p->TipoSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El tipo de vencimiento no se corresponde con los documentos a emitir|"});
  EXPECT_EQ(p->Tipo->Valor().toString().trimmed(), QString());
  // A type of its own kind stays.
  Mensajes().Limpiar();
  p->Tipo->setValor(QStringLiteral("PAG"));
  p->TipoSalidaconCambio();
  EXPECT_EQ(p->Tipo->Valor().toString().trimmed(), QStringLiteral("PAG"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(P60, LaEmisionDeLosCamposMarcaLoEmitido) {
  p->Documento->setValor(2);
  // The same day at both ends takes in document 1 and leaves out document 2, due a day later.
  p->FechaInicial->setValor(20240301);
  p->FechaFinal->setValor(20240301);
  TSalidaAnotada salida;
  // Passing the recorder keeps the run from producing real documents.
  const TResultadoEmision r = p->EmitirDocumentos(&salida);
  EXPECT_EQ(salida.llamadas, QStringList{QString::number(int(TFormaDocumento::Texto)) + " R.1"});
  EXPECT_EQ(salida.fechas, QStringList{"5 de Marzo de 2014"});
  // Day, month and two-digit year in one number: 5 * 10000 + 3 * 100 + 14 = 50314.
  EXPECT_EQ(p->DiaEmision * 10000 + p->MesEmision * 100 + p->AnoEmision % 100, 50314);
  EXPECT_EQ(r.Marcados, 1);
  // Read back from file 27, so the mark was stored and not merely counted in the result.
  EXPECT_EQ(Marcados(), QStringList{"1"});
}

INSTANTIATE_TEST_SUITE_P(Motores, P60, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
