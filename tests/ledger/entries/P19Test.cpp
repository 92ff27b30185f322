// The predefined-entry input screen (19), typed from the keyboard: a
// template loaded into the working table with its series, next number and
// concept; the counterpart line filled from the lines above it; the
// entry's concept rewriting every line; the date and period checks; and
// the entry generated with F1 into files 6 and 7, or refused with the
// working table left as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "support/RegistrosPrueba.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "support/TablasCatalogo.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "accounting/AsientosPredefinidos.h"
#include "ledger/entries/P19.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

const QList<int> kFicheros = {4, 5, 6, 7, 19, 20, 25, 36, 37, 78, 80, 415};

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class P19 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2023"}, {"NOM", "Año 2023"}, {"INI", 20230101}, {"FIN", 20231231}, {"MON", 2},
                     {"CER", "*"}});
    e->Insertar(20, {{"COD", "2007"}, {"NOM", "Año 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(19, {{"COD", "1"}, {"NOM", "Cobro factura nº *"}});
    for (const char* c : {"400000001", "430000001", "472000001", "572000001", "600000001", "629000001"})
      e->Insertar(415, {{"COD", c}, {"NOM", QStringLiteral("Subcuenta %1").arg(QLatin1String(c))}});
    // The purchase of the notes: 600 D, 472 D, the supplier's counterpart,
    // and a 629 D below it that the counterpart does not count.
    e->Insertar(36, {{"COD", "COM"}, {"NOM", "Compra"}, {"SER", "A"}, {"CON", "COMPRA"}});
    Linea37("COM", 1, "Compra", "600000001", 100.0, 1);
    Linea37("COM", 2, "IVA", "472000001", 21.0, 1);
    Linea37("COM", 3, "Proveedor", "400000001", 0.0, 2, "", "*");
    Linea37("COM", 4, "Portes", "629000001", 5.0, 1, "PORTES");
    // A collection: no series, the concept from file 19, a bank line with
    // no subaccount and a customer counterpart.
    e->Insertar(36, {{"COD", "COB"}, {"NOM", "Cobro"}, {"CODCON", "1"}});
    Linea37("COB", 1, "Banco", "", 0.0, 1);
    Linea37("COB", 2, "Cliente", "430000001", 0.0, 2, "PROPIO", "*");
    // A payment whose counterpart line, not the last, has no subaccount.
    e->Insertar(36, {{"COD", "PAG"}, {"NOM", "Pago"}, {"SER", "A"}, {"CON", "PAGO"}});
    Linea37("PAG", 1, "Gasto", "629000001", 0.0, 1);
    Linea37("PAG", 2, "Banco", "", 0.0, 2, "", "*");
    Linea37("PAG", 3, "Otro gasto", "600000001", 0.0, 1);

    temporales = std::make_unique<registros_prueba::TTemporalesPrueba>(e->App());
    temporales->Sql(
        "CREATE TABLE EMP1045 (LIN INTEGER, DES VARCHAR(50), CTA VARCHAR(12), NOMCTA VARCHAR(60), CON VARCHAR(50), "
        "IMP DOUBLE, DEBHAB INTEGER, PRIMARY KEY (LIN))");
    // The catalogue of the working database serves the company's files too:
    // theirs as shipped, in place of its own sample of file 6.
    TClientDataSet* campos = temporales->campos;
    if (campos->Locate(QStringLiteral("FIC;ORD"), QVariant(QVariantList{6, 1}))) campos->Delete();
    for (int f : kFicheros) {
      int n = 0;
      for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(f))
        temporales->Catalogo(f, ++n, c.Campo, c.Tipo, c.Longitud, c.Clave ? QStringLiteral("*") : QString());
    }
    int orden = 0;
    for (const auto& [cam, tip, lon] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"LIN", 2, 0}, {"DES", 1, 50}, {"CTA", 1, 12}, {"NOMCTA", 1, 60}, {"CON", 1, 50}, {"IMP", 14, 0},
             {"DEBHAB", 2, 0}}) {
      ++orden;
      temporales->Catalogo(45, orden, QLatin1String(cam), tip, lon, orden == 1 ? QStringLiteral("*") : QString());
    }
    e->App().FicherosTemporalesSqlIte << 45;
  }
  void TearDown() override {
    p.reset();
    temporales.reset();
    e.reset();
    ReiniciarEstado();
  }
  void Linea37(const char* Cod, int Lin, const char* Des, const char* Cta, double Imp, int Lado,
               const char* Con = "", const char* Contra = "") {
    e->Insertar(37, {{"COD", Cod}, {"LIN", Lin}, {"DES", QString::fromUtf8(Des)}, {"CTA", Cta}, {"IMP", Imp},
                     {"DEBHAB", Lado}, {"CON", Con}, {"CONTRA", Contra}});
  }
  void Abrir() {
    p = std::make_unique<TF19>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // Types into the focused field and leaves it with Enter.
  static void Teclear(const QString& Texto) {
    Teclado::Teclear(Texto);
    Teclado::Pulsar(Qt::Key_Return);
  }
  static void EnCampo(TControlDatos* Campo, const QString& Texto) {
    Campo->Foco();
    Teclear(Texto);
  }
  static bool ConFoco(TControlDatos* Campo) {
    QWidget* f = QApplication::focusWidget();
    return f && Campo->Control() && (f == Campo->Control() || Campo->Control()->isAncestorOf(f));
  }
  // "LIN CTA IMP DEBHAB CON" of every line of the working table.
  static QStringList Trabajo() {
    QStringList r;
    for (const TLineaPredefinida& l : LeerLineasTrabajo())
      r << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(l.Linea)
               .arg(l.Cuenta)
               .arg(l.Importe, 0, 'f', 2)
               .arg(l.DebeHaber)
               .arg(l.Concepto);
    return r;
  }
  QList<QVariantMap> De(int Fichero, const char* Orden = "EJE,SER,COD") {
    return e->Filas(Fichero, QLatin1String(Orden));
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;
  std::unique_ptr<TF19> p;
};

TEST_P(P19, LaContrapartidaSumaLasLineasAnterioresYElAsientoDescuadradoSeGeneraSiSeConfirma) {
  Abrir();
  EXPECT_EQ(p->Ejercicio->Text(), QStringLiteral("2024")) << Vistos();
  ASSERT_TRUE(ConFoco(p->Tipo));
  Teclear(QStringLiteral("COM"));
  // The template's series with its next free number; the focus on the date.
  EXPECT_EQ(p->Serie->Text().trimmed(), QStringLiteral("A"));
  EXPECT_EQ(p->Documento->Ve(), 1);
  EXPECT_EQ(p->Concepto->Text(), QStringLiteral("COMPRA"));
  EXPECT_EQ(p->LineaContrapartida, 3);
  ASSERT_TRUE(ConFoco(p->Fecha));
  EXPECT_EQ(Trabajo(), (QStringList{"1 600000001 100.00 1 COMPRA", "2 472000001 21.00 1 COMPRA",
                                    "3 400000001 0.00 2 COMPRA", "4 629000001 5.00 1 PORTES"}));
  Teclear(QStringLiteral("10/05/2024"));
  // A concept and no "*": line 1, on its amount.
  EXPECT_EQ(p->Linea->Ve(), 1);
  ASSERT_TRUE(ConFoco(p->Importe)) << Vistos();
  Teclear(QStringLiteral("100,10"));
  EXPECT_EQ(p->Linea->Ve(), 2);
  Teclear(QStringLiteral("21,02"));
  // Line 3 takes 121,12 by itself and the screen goes on to line 4.
  EXPECT_EQ(p->Linea->Ve(), 4);
  EXPECT_EQ(Trabajo().value(2), QStringLiteral("3 400000001 121.12 2 COMPRA"));
  // The header is shown again after every line read.
  EXPECT_EQ(p->Fecha->Vf(), 20240510);
  EXPECT_EQ(p->Documento->Ve(), 1);
  Teclear(QStringLiteral("5"));
  // The last line stays, its amount as typed.
  EXPECT_EQ(p->Linea->Ve(), 4);
  EXPECT_EQ(Trabajo().value(3), QStringLiteral("4 629000001 5.00 1 PORTES"));
  EXPECT_DOUBLE_EQ(p->Importe->V(), 5.0);

  // D 126,12 against H 121,12: asked first; "No" writes nothing.
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El asiento está descuadrado. ¿Desea continuar con la grabación?|")});
  EXPECT_TRUE(De(6).isEmpty());
  EXPECT_EQ(Trabajo().size(), 4);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F1);
  const QList<QVariantMap> cab = De(6);
  ASSERT_EQ(cab.size(), 1) << Vistos();
  EXPECT_EQ(cab[0].value("COD").toInt(), 1);
  EXPECT_EQ(cab[0].value("DES").toString().trimmed(), QStringLiteral("COMPRA"));
  EXPECT_EQ(cab[0].value("FEC").toInt(), 20240510);
  // The header holds the entry's amount, the sum of its debit lines.
  EXPECT_DOUBLE_EQ(cab[0].value("DEB").toDouble(), 126.12);
  const QList<QVariantMap> lin = De(7, "EJE,SER,COD,LIN");
  ASSERT_EQ(lin.size(), 4);
  EXPECT_DOUBLE_EQ(lin[0].value("DEB").toDouble(), 100.10);
  EXPECT_DOUBLE_EQ(lin[1].value("DEB").toDouble(), 21.02);
  EXPECT_DOUBLE_EQ(lin[2].value("HAB").toDouble(), 121.12);
  EXPECT_DOUBLE_EQ(lin[3].value("DEB").toDouble(), 5.0);
  EXPECT_EQ(lin[3].value("DES").toString().trimmed(), QStringLiteral("PORTES"));
  // The screen starts again on the same period.
  EXPECT_TRUE(Trabajo().isEmpty());
  EXPECT_EQ(p->Ejercicio->Text(), QStringLiteral("2024"));
  EXPECT_TRUE(p->Tipo->Text().trimmed().isEmpty());
  EXPECT_EQ(p->CampoDocumento, 0);
  EXPECT_TRUE(ConFoco(p->Tipo));
}

TEST_P(P19, ConceptoDelFichero19ConAsteriscoYSinSerieHastaQueSeElige) {
  Abrir();
  Teclear(QStringLiteral("COB"));
  // No series: no number, the focus on the series.
  EXPECT_EQ(p->Documento->Ve(), 0);
  ASSERT_TRUE(ConFoco(p->Serie));
  EXPECT_EQ(p->PosicionConcepto, 17);
  // A line without a concept takes the entry's; one with its own keeps it.
  EXPECT_EQ(Trabajo(), (QStringList{"1  0.00 1 Cobro factura nº *", "2 430000001 0.00 2 PROPIO"}));
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan datos para generar asiento|")});
  EXPECT_TRUE(De(6).isEmpty());

  Mensajes().Limpiar();
  EnCampo(p->Serie, QStringLiteral("A"));
  EXPECT_EQ(p->Documento->Ve(), 1);
  EnCampo(p->Fecha, QStringLiteral("15/06/2024"));
  // Into the concept, on its "*", which stays.
  ASSERT_TRUE(ConFoco(p->Concepto));
  EXPECT_EQ(p->Concepto->Edicion->selectionStart(), 17);
  EXPECT_EQ(p->Concepto->Edicion->text(), QStringLiteral("Cobro factura nº *"));
  // The "*" replaced by the number: every line takes the new concept.
  Teclear(QStringLiteral("123"));
  EXPECT_EQ(p->CampoConcepto, QStringLiteral("Cobro factura nº 123"));
  EXPECT_EQ(Trabajo(), (QStringList{"1  0.00 1 Cobro factura nº 123", "2 430000001 0.00 2 Cobro factura nº 123"}));
  // Line 1 has no subaccount: typed there, abbreviated.
  EXPECT_EQ(p->Linea->Ve(), 1);
  ASSERT_TRUE(ConFoco(p->Subcuenta)) << Vistos();
  Teclear(QStringLiteral("5721"));
  EXPECT_EQ(p->Linea->Ve(), 1);
  ASSERT_TRUE(ConFoco(p->Importe)) << Vistos();
  Teclear(QStringLiteral("50"));
  // The counterpart is the last line: filled and stays there.
  EXPECT_EQ(p->Linea->Ve(), 2);
  EXPECT_DOUBLE_EQ(p->Importe->V(), 50.0);
  Teclado::Pulsar(Qt::Key_F1);
  const QList<QVariantMap> lin = De(7, "EJE,SER,COD,LIN");
  ASSERT_EQ(lin.size(), 2) << Vistos();
  EXPECT_EQ(lin[0].value("CTA").toString().trimmed(), QStringLiteral("572000001"));
  EXPECT_DOUBLE_EQ(lin[0].value("DEB").toDouble(), 50.0);
  EXPECT_EQ(lin[0].value("CONTRA").toString().trimmed(), QStringLiteral("430000001"));
  EXPECT_DOUBLE_EQ(lin[1].value("HAB").toDouble(), 50.0);
  EXPECT_EQ(lin[1].value("CONTRA").toString().trimmed(), QStringLiteral("572000001"));
  EXPECT_EQ(lin[1].value("DES").toString().trimmed(), QStringLiteral("Cobro factura nº 123"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Vistos();
}

TEST_P(P19, FechasFueraDelPeriodoYPeriodosInexistentesORegistradosConOtroPlan) {
  Abrir();
  Teclear(QStringLiteral("COM"));
  Mensajes().Limpiar();
  Teclear(QStringLiteral("01/01/2025"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("La fecha no está incluida en el periodo contable|")});
  EXPECT_EQ(p->CampoFecha, 0);
  EXPECT_EQ(p->Fecha->Vf(), 0);
  EXPECT_TRUE(ConFoco(p->Fecha));

  Mensajes().Limpiar();
  EnCampo(p->Ejercicio, QStringLiteral("1999"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Periodo contable inexistente|")});
  EXPECT_TRUE(p->Ejercicio->Text().isEmpty());
  EXPECT_TRUE(p->CampoEjercicio.isEmpty());
  // A period of 2007 looks its subaccounts up in the 1990 chart's file.
  EnCampo(p->Ejercicio, QStringLiteral("2007"));
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  EXPECT_EQ(p->Subcuenta->FicheroSalida, 5);
  EnCampo(p->Ejercicio, QStringLiteral("2024"));
  EXPECT_EQ(p->Subcuenta->FicheroSalida, 415);
}

TEST_P(P19, UnPeriodoCerradoRechazaLaGeneracionYDejaLasLineas) {
  ParametrosActual().PeriodoDefecto = QStringLiteral("2023");
  Abrir();
  Teclear(QStringLiteral("COM"));
  Teclear(QStringLiteral("10/05/2023"));
  Teclear(QStringLiteral("100"));
  Teclear(QStringLiteral("21"));
  const QStringList antes = Trabajo();
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El periodo contable está cerrado|No es posible realizar ninguna modificación")});
  EXPECT_TRUE(De(6).isEmpty());
  EXPECT_TRUE(De(7).isEmpty());
  EXPECT_EQ(Trabajo(), antes);
  EXPECT_EQ(p->CampoTipo, QStringLiteral("COM"));
}

TEST_P(P19, ElImporteQueSeEstaTecleandoCuentaAlGenerarConF1) {
  Abrir();
  Teclear(QStringLiteral("COM"));
  Teclear(QStringLiteral("10/05/2024"));
  Teclear(QStringLiteral("100"));
  Teclear(QStringLiteral("21"));
  ASSERT_EQ(p->Linea->Ve(), 4);
  // Typed, not left: F1 takes it.
  Teclado::Teclear(QStringLiteral("7"));
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F1);
  const QList<QVariantMap> lin = De(7, "EJE,SER,COD,LIN");
  ASSERT_EQ(lin.size(), 4) << Vistos();
  EXPECT_DOUBLE_EQ(lin[2].value("HAB").toDouble(), 121.0);
  EXPECT_DOUBLE_EQ(lin[3].value("DEB").toDouble(), 7.0);
  ASSERT_EQ(De(6).size(), 1);
  EXPECT_DOUBLE_EQ(De(6)[0].value("DEB").toDouble(), 128.0);
}

TEST_P(P19, UnaContrapartidaSinSubcuentaEsperaASuSubcuentaAntesDeSeguir) {
  Abrir();
  Teclear(QStringLiteral("PAG"));
  Teclear(QStringLiteral("10/05/2024"));
  Teclear(QStringLiteral("40"));
  // Its amount computed, the screen stays on it for the subaccount.
  EXPECT_EQ(p->Linea->Ve(), 2);
  EXPECT_DOUBLE_EQ(p->Importe->V(), 40.0);
  ASSERT_TRUE(ConFoco(p->Subcuenta)) << Vistos();
  Teclear(QStringLiteral("5721"));
  EXPECT_EQ(Trabajo().value(1), QStringLiteral("2 572000001 40.00 2 PAGO"));
  EXPECT_EQ(p->Linea->Ve(), 3);
  EXPECT_TRUE(ConFoco(p->Importe));
}

TEST_P(P19, InsertarNuevoRegistroVaciaLasLineasYConservaElPeriodo) {
  Abrir();
  Teclear(QStringLiteral("COM"));
  ASSERT_EQ(Trabajo().size(), 4);
  Teclado::Pulsar(Qt::Key_F3);
  EXPECT_TRUE(Trabajo().isEmpty());
  EXPECT_EQ(p->CampoEjercicio, QStringLiteral("2024"));
  EXPECT_EQ(p->Ejercicio->Text(), QStringLiteral("2024"));
  EXPECT_TRUE(p->CampoSerie.isEmpty());
  EXPECT_TRUE(p->Serie->Text().trimmed().isEmpty());
  EXPECT_EQ(p->LineaContrapartida, 0);
  EXPECT_TRUE(ConFoco(p->Tipo));
}

std::string Motor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

INSTANTIATE_TEST_SUITE_P(Motores, P19, ::testing::Values(mbLocal, mbFirebird), Motor);

}  // namespace
