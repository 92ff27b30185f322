// Screen 52 of the releases from 15.2 on the local engine, over the worked
// year 2014 of the tiny company (clock on 15 July 2015): the opening on the
// previous year's ordinary return read at once with the calculation offer,
// the calculated lines in the buffer as typed values, every save stamping
// its date and putting the lines in key and tax-id order from 1 (under a
// foreign locale too), the emission-date refusal of an output, the quarter
// fields by year, company and cash-criterion mark, the postcode's bound
// municipality range, the previous year's premises, a cancelled
// calculation and the tab strip; and its outputs: the agency file of the
// calculated return against its golden file with the day stamped, the
// writer's errors listed with tax id and name and a file not kept, the
// panels' refusals, the draft listing saved first, and the letters.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "data/ModificarRegistros.h"
#include "common/FuncionesFechas.h"
#include "tax/data/informative/Carta347.h"
#include "tax/data/informative/CartasModelo347.h"
#include "app/SalidasInformes.h"
#include "app/VisorPDF.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/informative/FormularioModelo347.h"

namespace {

constexpr int kFicheros[] = {6, 415, 76, 425, 426, 427};

void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class FModelo347 : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {435}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.EsSociedad = true;
    DatosPrincipal().AnoVersion1 = 2014;
    DatosPrincipal().AnoVersion2 = 2015;
    Subcuenta("43000001", "B26636894", "Cliente Uno, S.A.", 1, 28001);
    Subcuenta("43000002", "J99216582", "Cliente Dos, S.L.", 1, 8001);
    Subcuenta("43000003", "25296158E", "Cliente Tres", 1, 46001);
    Subcuenta("43000004", "74003828V", "Cliente Cuatro", 1, 41001);
    Subcuenta("43000009", "", "Clientes varios", 1, 0, "*");
    Subcuenta("40000123", "A11111119", "Suministros Ñandú, S.A.", 2, 8001);
    Subcuenta("40000008", "11111111H", "Obras Sur, S.L.", 2, 29001);
    Asiento(1, 20140210, 1, "43000001", 1210.00);
    Asiento(2, 20140510, 1, "43000001", 2420.00);
    Asiento(3, 20141130, 1, "43000001", -605.00);
    Asiento(4, 20140301, 1, "43000002", 3005.06);
    Asiento(5, 20140701, 1, "43000003", 3005.07, {{"ENMET", "*"}});
    Asiento(6, 20140915, 1, "43000004", 7000.00, {{"ENMET", "*"}});
    Asiento(7, 20140801, 1, "43000004", 850.00, {{"TIPRET", 3}, {"CUORET", 150.00}, {"IMP", 100.00}});
    Asiento(8, 20141201, 1, "43000009", 500.00, {{"CIFCLI", "b-26.636.894"}, {"NOMCLI", "CLIENTE UNO SA"}});
    Asiento(9, 20140401, 2, "40000123", 3630.00);
    Asiento(10, 20140601, 2, "40000123", 850.00, {{"TIPRET", 1}});
    Asiento(11, 20141010, 2, "40000008", 5000.00, {{"TIPFAC", 6}});
  }
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    QLocale::setDefault(QLocale::c());
    FijarReloj(QDateTime());
    Reiniciar();
  }
  void Subcuenta(const char* Cod, const char* Nif, const char* Nom, int Tip, int Pos, const char* Gen = "") {
    e->Insertar(415, {{"COD", Cod}, {"NIF", Nif}, {"NOM", QString::fromUtf8(Nom)}, {"TIP", Tip}, {"POS", Pos},
                      {"PAI", "ES"}, {"GEN", Gen}, {"NO347", ""}, {"TIPIDE", 1}});
  }
  void Asiento(int Cod, int Fec, int Asitip, const char* Clipro, double Total, QVariantMap Mas = {}) {
    QVariantMap m{{"EJE", QString::number(Fec / 10000)}, {"SER", Asitip == 2 ? "R" : "E"}, {"COD", Cod},
                  {"ASI", Cod}, {"FEC", Fec}, {"ASITIP", Asitip}, {"CLIPRO", Clipro}, {"TOTFAC", Total},
                  {"TIPFAC", 1}, {"TIPRET", 0}, {"DOB", ""}, {"NO347", ""}};
    for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
    e->Insertar(6, m);
  }
  // Opens the screen, answering the calculation offer of the return it
  // reads at once.
  void Abrir(bool Calcular = true) {
    Mensajes().Limpiar();
    Mensajes().Responder(Calcular);
    f = std::make_unique<TFModelo347>();
    f->AnoVersion = 2014;
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  void Leer(int Ano, int Tipo, bool Calcular = true) {
    Mensajes().Limpiar();
    Mensajes().Responder(Calcular);
    f->Ejercicio->setValor(Ano);
    f->EjercicioSalidaconCambio();
    f->TipoDeclaracion->setValor(Tipo);
    f->TipoDeclaracionSalidaconCambio();
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
  }
  static QString Importe(const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); }
  // "LIN|TIP|NIF|NIFINT|IMP|IMP4|IMPMET|marks" of the party buffer.
  QStringList Declarados() const {
    QStringList r;
    TClientDataSet* d = f->Barra1->FicheroDetalle(1);
    for (d->First(); !d->Eof(); d->Next())
      r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
               .arg(d->FieldByName("LIN")->AsInteger())
               .arg(d->FieldByName("TIP")->AsString().trimmed(), d->FieldByName("NIF")->AsString().trimmed(),
                    d->FieldByName("NIFINT")->AsString().trimmed(),
                    QString::number(d->FieldByName("IMP")->AsFloat(), 'f', 2),
                    QString::number(d->FieldByName("IMP4")->AsFloat(), 'f', 2),
                    QString::number(d->FieldByName("IMPMET")->AsFloat(), 'f', 2),
                    d->FieldByName("SUJPAS")->AsString().trimmed() + d->FieldByName("IVACAJ")->AsString().trimmed());
    return r;
  }
  // "LIN|TIP|NIF|IMP|IMP1" of the saved lines of 2014.
  QStringList Grabados() const {
    QStringList r;
    for (const QVariantMap& m : e->Filas(426, QStringLiteral("ANO,TIPDEC,LIN")))
      if (m.value("ANO").toInt() == 2014)
        r << QStringLiteral("%1|%2|%3|%4|%5")
               .arg(m.value("LIN").toInt())
               .arg(m.value("TIP").toString().trimmed(), m.value("NIF").toString().trimmed(), Importe(m.value("IMP")),
                    Importe(m.value("IMP1")));
    return r;
  }
  void Linea426(int Lin, const char* Tip, const char* Nif, double Imp, double Met = 0, int Ano = 0) {
    e->Insertar(426, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", Lin}, {"TIP", Tip}, {"NIF", Nif}, {"NOM", "X"},
                      {"IMP", Imp}, {"IMP1", Imp}, {"IMPMET", Met}, {"ANOMET", Ano}});
  }

  TRaizTemporal raiz;
  TTrabajoLocalPrueba local;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TFModelo347> f;
};

TEST_F(FModelo347, AbreElAnoAnteriorOrdinarioYLoCalcula) {
  Abrir();
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2014);
  EXPECT_EQ(f->TipoDeclaracion->Valor().toInt(), 1);
  EXPECT_EQ(f->Empresa->Valor().toInt(), 1);
  EXPECT_FALSE(f->Empresa->isVisibleTo(f.get()));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"El modelo 347 no está calculado|Confirme que desea realizar el cálculo"}));
  EXPECT_EQ(Declarados(), QStringList({"1|A|11111111H||5000.00|5000.00|0.00|*", "2|A|A11111119||3630.00|0.00|0.00|",
                                       "3|B|25296158E||3005.07|0.00|0.00|", "4|B|74003828V||7900.00|0.00|7000.00|",
                                       "5|B|B26636894||3525.00|-105.00|0.00|"}));
  EXPECT_EQ(f->Fecha->Valor().toInt(), 20150715);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  // The save keeps the order, stamps its date and keeps the marks.
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Grabados(), QStringList({"1|A|11111111H|5000.00|0.00", "2|A|A11111119|3630.00|0.00",
                                     "3|B|25296158E|3005.07|0.00", "4|B|74003828V|7900.00|0.00",
                                     "5|B|B26636894|3525.00|1210.00"}));
  const QList<QVariantMap> cabecera = e->Filas(425, QStringLiteral("ANO,TIPDEC"));
  ASSERT_EQ(cabecera.size(), 1);
  EXPECT_EQ(cabecera[0].value("GRA347").toInt(), 20150715);
  EXPECT_EQ(cabecera[0].value("FECEMI").toInt(), 20150715);
  EXPECT_EQ(e->Filas(426, QStringLiteral("LIN")).first().value("SUJPAS").toString().trimmed(), "*");
}

TEST_F(FModelo347, LasLineas125SeGrabanComo123BajoOtroIdioma) {
  e->Insertar(425, {{"ANO", 2014}, {"TIPDEC", 1}, {"FECEMI", 20150110}});
  Linea426(1, "B", "B2", 4000);
  Linea426(2, "A", "Z9", 6000, 6000, 2014);
  Linea426(5, "A", "A1", 1234.56);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Abrir(false);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Grabados(), QStringList({"1|A|A1|1234.56|1234.56", "2|A|Z9|6000.00|6000.00", "3|B|B2|4000.00|4000.00"}));
  // An ordinary save keeps a cash amount of 6,000.00 and its year.
  const QList<QVariantMap> l = e->Filas(426, QStringLiteral("LIN"));
  EXPECT_EQ(Importe(l[1].value("IMPMET")), "6000.00");
  EXPECT_EQ(l[1].value("ANOMET").toInt(), 2014);
}

TEST_F(FModelo347, UnaSalidaSinFechaDeEmisionNoGraba) {
  Abrir();
  f->Fecha->setValor(0);
  f->QueGenerar = 1;
  EXPECT_FALSE(f->Barra1->Grabacion());
  f->QueGenerar = 0;
  ASSERT_FALSE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(Mensajes().Textos().last(), "Falta indicar la fecha de emisión del modelo 347|");
  EXPECT_TRUE(e->Filas(425, QStringLiteral("ANO")).isEmpty());
  EXPECT_TRUE(e->Filas(426, QStringLiteral("LIN")).isEmpty());
  EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr,
            static_cast<QWidget*>(f->Fecha));
  // Without an output the same save goes on.
  EXPECT_TRUE(f->Barra1->Grabacion());
}

TEST_F(FModelo347, LosTrimestresSeOcultanPorAnoComunidadYCaja) {
  Abrir(false);
  EXPECT_TRUE(f->Importe1->isVisibleTo(f.get()));
  f->IVACaja->setValor(QStringLiteral("*"));
  f->IVACajaChange();
  EXPECT_FALSE(f->Importe1->isVisibleTo(f.get()));
  f->IVACaja->setValor(QString());
  f->IVACajaChange();
  EXPECT_TRUE(f->Sujetas4->isVisibleTo(f.get()));
  // Before 2011 the quarters hide and a saved line keeps them.
  f->Barra1->NuevoMaestro();
  e->Insertar(425, {{"ANO", 2010}, {"TIPDEC", 1}, {"FECEMI", 20110110}});
  e->Insertar(426, {{"ANO", 2010}, {"TIPDEC", 1}, {"LIN", 1}, {"TIP", "B"}, {"NIF", "B1"}, {"NOM", "X"},
                    {"IMP", 4000.0}, {"IMP2", 4000.0}});
  Leer(2010, 1, false);
  EXPECT_FALSE(f->Importe2->isVisibleTo(f.get()));
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(Importe(e->Filas(426, QStringLiteral("LIN")).first().value("IMP2")), "4000.00");
  // A community of owners: hidden, and zeroed by the next save.
  ParametrosActual().TipoEmpresa = 8;
  f->Barra1->NuevoMaestro();
  Linea426(1, "B", "B2", 4000);
  e->Insertar(425, {{"ANO", 2014}, {"TIPDEC", 1}, {"FECEMI", 20150110}});
  Leer(2014, 1, false);
  EXPECT_FALSE(f->Importe1->isVisibleTo(f.get()));
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(Grabados(), QStringList({"1|B|B2|4000.00|0.00"}));
}

TEST_F(FModelo347, ProvinciaPaisYCodigoPostal) {
  Abrir(false);
  f->CampoProvincia->setValor(28);
  f->CampoProvinciaSalidaconCambio();
  EXPECT_FALSE(f->CampoPais->isVisibleTo(f.get()));
  f->CampoProvincia->setValor(99);
  f->CampoProvinciaSalidaconCambio();
  EXPECT_TRUE(f->CampoPais->isVisibleTo(f.get()));
  f->Postal->setValor(8001);
  f->PostalSalidaconCambio();
  EXPECT_EQ(f->Provincia->Valor().toInt(), 8);
  EXPECT_EQ(f->MunicipioDesde, 8000);
  EXPECT_EQ(f->MunicipioHasta, 8999);
}

TEST_F(FModelo347, LosInmueblesDelAnoAnteriorSiguenALosQueHay) {
  e->Insertar(427, {{"ANO", 2013}, {"TIPDEC", 1}, {"LIN", 1}, {"NOM", "INQUILINO"}, {"NIF", "C33333333"},
                    {"IMP", 12000.0}, {"SIT", 1}, {"REFCAT", "1234567AB1234C0001XY"}, {"POS", 28001}});
  e->Insertar(427, {{"ANO", 2013}, {"TIPDEC", 1}, {"LIN", 2}, {"NOM", "OTRO"}, {"NIF", "C55555555"},
                    {"IMP", 800.0}, {"SIT", 2}});
  e->Insertar(427, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", 1}, {"NOM", "YA"}, {"NIF", "C44444444"},
                    {"IMP", 500.0}, {"SIT", 1}});
  e->Insertar(425, {{"ANO", 2014}, {"TIPDEC", 1}, {"FECEMI", 20150110}});
  Abrir(false);
  f->Barra3Funcion(5);
  TClientDataSet* d = f->Barra1->FicheroDetalle(2);
  QStringList r;
  for (d->First(); !d->Eof(); d->Next())
    r << QStringLiteral("%1|%2|%3")
             .arg(d->FieldByName("LIN")->AsInteger())
             .arg(d->FieldByName("NIF")->AsString().trimmed(),
                  QString::number(d->FieldByName("IMP")->AsFloat(), 'f', 2));
  EXPECT_EQ(r, QStringList({"1|C44444444|500.00", "2|C33333333|0.00", "3|C55555555|0.00"}));
}

TEST_F(FModelo347, CancelarElCalculoTrasLaTerceraEntradaDejaLosBuferesVacios) {
  e->Insertar(427, {{"ANO", 2013}, {"TIPDEC", 1}, {"LIN", 1}, {"NOM", "INQUILINO"}, {"NIF", "C33333333"},
                    {"IMP", 12000.0}, {"SIT", 1}});
  Abrir(false);
  f->Barra3Funcion(5);
  ASSERT_EQ(f->Barra1->FicheroDetalle(2)->RecordCount(), 1);
  Mensajes().Limpiar();
  Mensajes().PulsarCancelarEn(3);
  f->CalcularModelo347();
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  EXPECT_EQ(f->Barra1->FicheroDetalle(2)->RecordCount(), 0);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_F(FModelo347, LaTiraDePestanasEligeLaPagina) {
  Abrir(false);
  ASSERT_EQ(f->PestanasON.size(), 2);
  EXPECT_TRUE(f->PestanasON[0]->isVisibleTo(f.get()));
  EXPECT_FALSE(f->PestanasOFF[0]->isVisibleTo(f.get()));
  EXPECT_TRUE(f->PestanasOFF[1]->isVisibleTo(f.get()));
  f->ClickenPestana(1);
  EXPECT_EQ(f->Cuaderno->currentIndex(), 1);
  EXPECT_TRUE(f->PestanasON[1]->isVisibleTo(f.get()));
  EXPECT_FALSE(f->PestanasON[0]->isVisibleTo(f.get()));
}

// The outputs, with the company of the worked year and an agency folder.
class FModelo347Salidas : public FModelo347 {
 protected:
  void SetUp() override {
    FModelo347::SetUp();
    TParametrosActual& p = ParametrosActual();
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.TipodeVia = QStringLiteral("CL");
    p.Domicilio = QStringLiteral("Mayor");
    p.NumeroVia = QStringLiteral("1");
    p.CodigoPostal = 28013;
    p.Poblacion = QStringLiteral("Madrid");
    p.Provincia = QStringLiteral("Madrid");
    p.Telefono = QStringLiteral("915551234");
    p.PersonaContacto = QStringLiteral("Ana Pérez");
    p.CodigoAdministracion = 28600;
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    p.Carta347 = 1;
    Escritorio().Limpiar();
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    EstablecerImpresoraInformes({});
    EstablecerVisorPDF({});
    FModelo347::TearDown();
  }
  QString Fichero() const {
    return QDir(agencia.path()).filePath(QStringLiteral("347_2014_%1.347").arg(e->App().BDatos));
  }
  int Cabecera(const char* Columna) const {
    const QList<QVariantMap> c = e->Filas(425, QStringLiteral("ANO,TIPDEC"));
    return c.isEmpty() ? -1 : c.first().value(QLatin1String(Columna)).toInt();
  }
  // The panel's check as its click runs it; true when it let the action on.
  static bool Sigue(TPanelBarra* Panel) {
    bool noSeguir = false;
    Panel->OnChequear(Panel, noSeguir);
    return !noSeguir;
  }
  QTemporaryDir agencia;
};

TEST_F(FModelo347Salidas, ElFicheroDelAnoCalculadoEsElDoradoYAnotaElDia) {
  Abrir();
  Mensajes().Limpiar();
  Mensajes().Responder(true);  // the agency's page
  f->PanelFichero->ClickenPanel();
  QFile leido(Fichero());
  ASSERT_TRUE(leido.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
  const QByteArray bytes = leido.readAll();
  EXPECT_EQ(DiferenciaConDorado(bytes, LeerDorado(QStringLiteral("347-2014-declarados.fichero"))), QString());
  EXPECT_EQ(Cabecera("FECFIC"), 20150715);
  EXPECT_EQ(Cabecera("FECLIS"), 0);
  EXPECT_EQ(f->QueGenerar, 0);
  ASSERT_FALSE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Ficheros generados: ") + agencia.path() + QLatin1Char('/') +
                                            QFileInfo(Fichero()).fileName() +
                                            QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?"));
  EXPECT_EQ(Escritorio().direcciones.size(), 1);
}

// The writer's checks from 2012 listed one row each with the party's tax id
// and name; "no" to the file leaves none, and clears the day an earlier
// success stamped.
TEST_F(FModelo347Salidas, LosErroresSeListanConNIFYNombreYElNoBorraFicheroYDia) {
  Abrir();
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  f->PanelFichero->ClickenPanel();
  ASSERT_TRUE(QFileInfo::exists(Fichero()));
  ASSERT_EQ(Cabecera("FECFIC"), 20150715);
  e->Insertar(426, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", 6}, {"TIP", "B"}, {"NIF", "B99999999"},
                    {"NOM", "SIN TRIMESTRES"}, {"PRO", 28}, {"IMP", 1000.0}});
  e->Insertar(426, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", 7}, {"TIP", "B"}, {"NIF", "B88888888"},
                    {"NOM", "SIN PROVINCIA"}, {"PRO", 0}, {"PAINUE", "FR"}, {"IMP", 4000.0}, {"IMP1", 4000.0}});
  e->Insertar(426, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", 8}, {"TIP", "B"}, {"NIF", "B77777777"},
                    {"NOM", "EXTRANJERO SIN PAIS"}, {"PRO", 99}, {"IMP", 4000.0}, {"IMP1", 4000.0}});
  ParametrosActual().Telefono.clear();
  Leer(2014, 1, false);
  QList<TDatosReport> listados;
  EstablecerPreviewListado([&](const TDatosReport& d) { listados << d; });
  Mensajes().Limpiar();
  Mensajes().Responder(true);   // see the list
  Mensajes().Responder(false);  // not the file
  // The save orders the lines again; the new ones are checked as they go.
  f->PanelFichero->ClickenPanel();
  EXPECT_FALSE(QFileInfo::exists(Fichero()));
  EXPECT_EQ(Cabecera("FECFIC"), 0);
  ASSERT_EQ(listados.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(listados[0].Titulo, "Informe de errores");
  QStringList textos;
  for (const TPaginaBandas& pg : listados[0].Paginas) textos << pg.Textos();
  const QString todo = textos.join(QLatin1Char('|'));
  // The name after its NIF, cut to its narrow column rather than printed
  // over the rows below.
  const qsizetype nif = textos.indexOf(QStringLiteral("B99999999"));
  ASSERT_GE(nif, 0) << todo.toStdString();
  ASSERT_LT(nif + 1, textos.size());
  EXPECT_TRUE(!textos[nif + 1].isEmpty() && QStringLiteral("SIN TRIMESTRES").startsWith(textos[nif + 1]))
      << todo.toStdString();
  for (const char* t : {"B99999999", "Desglose trimestral del importe de las operaciones obligatorio",
                        "B88888888", "Código de Provincia obligatorio", "B77777777", "País obligatorio con provincia 99",
                        "Teléfono de contacto sin contenido"})
    EXPECT_TRUE(todo.contains(QString::fromUtf8(t))) << t << "\n" << todo.toStdString();
  EXPECT_EQ(todo.count(QStringLiteral("Desglose trimestral")), 1) << todo.toStdString();
  EXPECT_TRUE(Mensajes().Textos().contains("Confirme si desea generar el fichero a pesar de los errores|"));
}

TEST_F(FModelo347Salidas, ElFicheroSinFechaDeEmisionNoGrabaNiEscribe) {
  Abrir();
  f->Fecha->setValor(0);
  Mensajes().Limpiar();
  f->PanelFichero->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Falta indicar la fecha de emisión del modelo 347|"}));
  EXPECT_TRUE(e->Filas(425, QStringLiteral("ANO")).isEmpty());
  EXPECT_TRUE(QDir(agencia.path()).isEmpty());
  EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr,
            static_cast<QWidget*>(f->Fecha));
  EXPECT_EQ(f->QueGenerar, 0);
}

// The refusals before any save: each panel's check and master buttons 5
// and 6 by year, kind and company.
struct CasoRechazo {
  const char* nombre;
  int Ejercicio;
  int Tipo;
  char Accion;  // 'F' file panel, 'L' listing panel, 'C' letters panel, '5' master button 5
  const char* mensaje;  // empty: nothing said, nothing done
};

class FModelo347Rechazos : public FModelo347Salidas, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(FModelo347Rechazos, NadaSeGraba) {
  const CasoRechazo& c = GetParam();
  Abrir();
  f->Ejercicio->setValor(c.Ejercicio);
  f->TipoDeclaracion->setValor(c.Tipo);
  Mensajes().Limpiar();
  bool sigue = false;
  switch (c.Accion) {
    case 'F': sigue = Sigue(f->PanelFichero); break;
    case 'L': sigue = Sigue(f->PanelListado); break;
    case 'C': sigue = Sigue(f->PanelCartas); break;
    default: f->Barra1Funcion(5); break;
  }
  EXPECT_FALSE(sigue);
  EXPECT_EQ(Mensajes().Textos(), *c.mensaje ? QStringList({QString::fromUtf8(c.mensaje) + QLatin1Char('|')})
                                            : QStringList());
  EXPECT_TRUE(e->Filas(425, QStringLiteral("ANO")).isEmpty());
  EXPECT_TRUE(QDir(agencia.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FModelo347Rechazos,
    ::testing::Values(
        CasoRechazo{"FicheroSinEjercicio", 0, 1, 'F', "Debe indicar el ejercicio y la empresa para generar el fichero"},
        CasoRechazo{"FicheroAntesDe2003", 2002, 1, 'F', "El programa no permite generar modelos del ejercicio indicado"},
        CasoRechazo{"FicheroTrasElAnoDeVersion", 2015, 1, 'F',
                    "El programa no permite generar modelos del ejercicio indicado"},
        CasoRechazo{"ListadoSinTipo", 2014, 0, 'L', "Faltan datos para generar el listado borrador"},
        CasoRechazo{"CartasSinEjercicio", 0, 1, 'C',
                    "Debe indicar el ejercicio y la empresa para generar las cartas del modelo"},
        CasoRechazo{"CartasSinGrabar", 2014, 1, 'C', "El modelo debe estar previamente grabado para generar las cartas"},
        CasoRechazo{"ImpresoAntesDe2003", 2002, 1, '5', "El programa no permite generar modelos de ese ejercicio"},
        CasoRechazo{"ImpresoTrasElAnoDeVersion", 2015, 1, '5', "El programa no permite generar modelos de ese ejercicio"},
        CasoRechazo{"ImpresoSinTipo", 2014, 0, '5', ""}),
    [](const ::testing::TestParamInfo<CasoRechazo>& i) { return std::string(i.param.nombre); });

// Button 5 of a natural person's 2012 return: the paper pre-declaration
// page, and its day in FECLIS.
TEST_F(FModelo347Salidas, ElImpresoDe2012AbreLaPredeclaracionYAnotaElListado) {
  ParametrosActual().EsSociedad = false;
  Abrir(false);
  Leer(2012, 1, false);
  f->Fecha->setValor(20130120);
  Mensajes().Limpiar();
  f->Barra1Funcion(5);
  EXPECT_TRUE(Mensajes().Textos().contains("Se va a acceder a la página Web de la Agencia Tributaria para generar|"
                                           "la predeclaración para su presentación en papel"))
      << Mensajes().Textos().join('\n').toStdString();
  const QList<QVariantMap> c = e->Filas(425, QStringLiteral("ANO,TIPDEC"));
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].value("ANO").toInt(), 2012);
  EXPECT_EQ(c[0].value("FECLIS").toInt(), 20150715);
  EXPECT_EQ(c[0].value("FECFIC").toInt(), 0);
}

// Before 2012 the paper form is the agency generator's: with none
// configured the user is told so, and no day is stamped.
TEST_F(FModelo347Salidas, ElImpresoDe2010SinGeneradorNoAnotaElDia) {
  ParametrosActual().EsSociedad = false;
  Abrir(false);
  Leer(2010, 1, false);
  f->Fecha->setValor(20110120);
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(true);   // go on
  f->Barra1Funcion(6);
  ASSERT_FALSE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(Mensajes().Textos().last(), "No se ha instalado el sistema JAVA de gestión del modelo 347|Consulta con su proveedor");
  const QList<QVariantMap> c = e->Filas(425, QStringLiteral("ANO,TIPDEC"));
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].value("FECLIS").toInt(), 0);
}

// The draft listing of a return never saved saves it first, then lists its
// five lines under the year and the company.
TEST_F(FModelo347Salidas, ElListadoBorradorGrabaPrimeroYListaLasCincoLineas) {
  Abrir();
  QList<TDatosReport> listados;
  EstablecerPreviewListado([&](const TDatosReport& d) { listados << d; });
  Mensajes().Limpiar();
  ASSERT_TRUE(Sigue(f->PanelListado));
  f->PanelListado->OnBotonPulsado(f->PanelListado, 21);
  EXPECT_EQ(e->Filas(425, QStringLiteral("ANO")).size(), 1);
  EXPECT_EQ(e->Filas(426, QStringLiteral("LIN")).size(), 5);
  ASSERT_EQ(listados.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(listados[0].Titulo, "Modelo 347. 2014. Muñoz & Hijos, S.L.");
  EXPECT_EQ(f->Informe1->Linea1, "Declaración normal");
  QStringList textos;
  for (const TPaginaBandas& pg : listados[0].Paginas) textos << pg.Textos();
  const QString todo = textos.join(QLatin1Char('|'));
  for (const char* nif : {"11111111H", "A11111119", "25296158E", "74003828V", "B26636894"})
    EXPECT_EQ(todo.count(QLatin1String(nif)), 1) << nif << "\n" << todo.toStdString();
  // The parties in key and tax-id order, and the totals of the operations
  // (23,060.07) and of the cash amounts (7,000.00).
  EXPECT_LT(todo.indexOf("11111111H"), todo.indexOf("B26636894")) << todo.toStdString();
  EXPECT_TRUE(todo.contains(QStringLiteral("23.060,07"))) << todo.toStdString();
  EXPECT_TRUE(todo.contains(QStringLiteral("7.000,00"))) << todo.toStdString();
  EXPECT_TRUE(todo.contains(QStringLiteral("Importe de las Operaciones"))) << todo.toStdString();
}

// The letters: all of them after the question (no prints nothing), the
// selected party's alone to the viewer, its address from the subaccount.
TEST_F(FModelo347Salidas, LasCartasDeTodosPreguntanYLaDeUnaLineaVaAlVisor) {
  Abrir();
  ASSERT_TRUE(f->Barra1->Grabacion());
  Leer(2014, 1, false);
  int impresiones = 0;
  QList<TDatosVisorPDF> visor;
  EstablecerImpresoraInformes([&](const QList<TPaginaMaquetada>&, const TOpcionesImpresion&) {
    ++impresiones;
    return true;
  });
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { visor << d; });
  f->Nombre->setValor(QString());
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  f->PanelCartas->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Confirme que desea imprimir todas las cartas|"}));
  EXPECT_EQ(impresiones, 0);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  f->PanelCartas->ClickenPanel();
  EXPECT_EQ(impresiones, 5);
  // Line 5 selected: no question, its letter to the viewer.
  f->LineaDeclarado->setValor(5);
  f->Nombre->setValor(QStringLiteral("CLIENTE UNO, S.A."));
  Mensajes().Limpiar();
  f->PanelCartas->ClickenPanel();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(visor.size(), 1);
  EXPECT_TRUE(QFileInfo::exists(visor[0].FicheroPDF));
  EXPECT_EQ(impresiones, 5);
}

// The letter of line 5 (key B): the customer's subaccount, its postcode in
// five digits before the town, the quarters and the date in words.
TEST_F(FModelo347Salidas, LaCartaDeLaLinea5LlevaLaSubcuentaDelClienteYSusTrimestres) {
  ModificarRegistro(415, QStringLiteral("43000001"), QStringLiteral("DIR,POB"), QStringLiteral("Mayor, 5ÿMadrid"));
  ModificarRegistro(415, QStringLiteral("43000004"), QStringLiteral("POS,POB"), QStringLiteral("0ÿSevilla"));
  Abrir();
  ASSERT_TRUE(f->Barra1->Grabacion());
  const QList<TCartaDeclarado347> cartas = CartasDeclarados347(2014, 1, 5);
  ASSERT_EQ(cartas.size(), 1);
  const TCartaDeclarado347& c = cartas[0];
  EXPECT_EQ(c.Subcuenta, "43000001");
  EXPECT_EQ(c.NIFCliPro, "B26636894");
  EXPECT_EQ(c.Direccion, "Mayor, 5");
  EXPECT_EQ(c.PoblacionCli, "28001 Madrid");
  const QString dia = FechaEnLetra(FechaHoy());
  EXPECT_EQ(dia, "15 de Julio de 2015");
  QStringList campos;
  for (const char* n : {"IMP347", "IMP347_1T", "IMP347_2T", "IMP347_3T", "IMP347_4T", "POB347", "FEC347"})
    campos << CamposCarta347(c, 2014, dia, QLatin1String(n));
  EXPECT_EQ(campos, QStringList({"3.525,00", "1.210,00", "2.420,00", "0,00", "-105,00", "28001 Madrid",
                                 "15 de Julio de 2015"}));
  EXPECT_EQ(FraseEjercicioCarta347(2014), "sido durante el ejercicio 2014 superior a 3.005,06 euros.");
  // A postcode 0 gives the town alone.
  EXPECT_EQ(CartasDeclarados347(2014, 1, 4).value(0).PoblacionCli, "Sevilla");
}

}  // namespace
