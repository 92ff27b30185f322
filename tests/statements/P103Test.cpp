// Screens 103 and 120, the PYME and abbreviated balance sheets in detail,
// on the worked example (local engine): their windows, designs and
// datasets, the first activation's title, the annual listing in two
// columns listed to PDF with its headings, the period and unassigned-
// account messages, the definition read again at the activation after
// function 9, and an annual comparison of two periods with the earlier
// period's column. The engine under them is tested on both engines in
// tests/statements/data.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <functional>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P103.h"
#include "statements/P120.h"
#include "support/EjemploEstados.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"

namespace {

// Runs both detailed balance screens through the same four tests, each on a fresh local company.
// The fixture creates the tables, posts the example's entries and their closing, loads only the
// definitions of the case's kind and collects in a list what would go to the PDF viewer. A test
// opens the screen, sets its fields, calls the bar's functions directly and reads the result from
// the screen's datasets. Parameters, periods and messages are program-wide, so they are reset
// before and after the test. Amounts are compared as whole cents, which keeps binary fractions out
// of the expected values.
qint64 C(double v) { return std::llround(v * 100); }

// The file numbers whose tables SetUp creates. Rows go into 4, 7, 9, 20 and 415 among them, so a
// test that inserts into another file has to add its number here first.
const QList<int> kFicheros = {1, 2, 3, 4, 5, 6, 7, 9, 16, 19, 20, 21, 22, 23, 24, 25, 27, 44, 49, 404, 410, 411, 412, 413, 415, 443, 447, 449};

// None of this state belongs to the fixture: a period or a message left by one test would still be
// there for the next one in the same process.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// What differs between the two screens. tipo picks the definition rows to load, and lineaClientes
// serves three checks: it tells the two cases apart in the annual listing, and lineaClientes + 1
// is the printed line that takes the moved account in the configuration test.
struct CasoBalance {
  const char* nombre;
  std::function<TFListadoDetallado*()> crear;
  int tipo;
  const char* caption;
  const char* titulo;
  const char* informe;
  // The line of the trade debtors' total and of the customers' line.
  const char* deudores;
  int lineaClientes;
};

// Holds either screen through its base TFListadoDetallado, so a test can use only what the base
// offers and takes the rest from the case.
class P103Balances : public ::testing::TestWithParam<CasoBalance> {
 protected:
  // The order counts: tables before rows, the period row before InicializarPeriodosLeidos reads
  // the periods, the entries before their closing. If the closing fails, the fatal assertion ends
  // SetUp and gtest skips the test body.
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    TParametrosActual& p = ParametrosActual();
    p.DigitosPlan = 8;
    p.DigitosAuxiliar = 4;
    p.PeriodoDefecto = QStringLiteral("2015");
    p.InicioDefecto = 20150101;
    p.FinalDefecto = 20151231;
    p.SerieAutomatica = QStringLiteral("AUT");
    e->Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    e->Insertar(4, {{"COD", "AUT"}, {"NOM", "Automáticos"}});
    e->Insertar(20, PeriodoEjemploEstados(QStringLiteral("2015")));
    InicializarPeriodosLeidos();
    AsientosEjemploEstados(QStringLiteral("2015"));
    QString error;
    ASSERT_TRUE(GenerarCierreEjemploEstados(QStringLiteral("2015"), error)) << error.toStdString();
    // Only the case's kind is loaded, 14 for PYME or 16 for abbreviated, so a screen that looked
    // up the other kind would find no accounts assigned.
    for (const TDefinicionEjemplo& d : DefinicionesEjemploEstados() + DefinicionesBalancesEjemploEstados())
      if (d.Tipo == GetParam().tipo)
        e->Insertar(9, {{"TIP", d.Tipo}, {"NUM", d.Numero}, {"CTAS", d.Cuentas}, {"CONTRA", ""}});
    // The customers' account gets a name here and the bank account does not, hence "43000000
    // Clientes" but a bare "57200000" in the annual listing.
    e->Insertar(415, {{"COD", "43000000"}, {"NOM", "Clientes"}});
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP")) + QStringLiteral("/");
    e->App().PDFReader = false;
    // Collects the reports instead of showing them. The lambda captures this, so TearDown has to
    // remove it before the fixture goes.
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    Mensajes().Limpiar();
  }
  // p takes ownership of the new screen. Periods are to be in place before this call: the
  // comparison test inserts 2014 and reads the periods again first, and so gets two slots.
  void Abrir() {
    p.reset(GetParam().crear());
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // Taken down in reverse order: the viewer hook that points at this fixture, then the screen,
  // then the company whose tables the screen works on, and the program-wide state last.
  void TearDown() override {
    EstablecerVisorPDF({});
    p.reset();
    e.reset();
    Reiniciar();
  }
  // One column of the annual dataset as "text=cents", its empty fields
  // (the shorter column's last rows) as "-".
  QStringList Columna(int Lado) const {
    // A null amount is the filler of the shorter column, whereas a blank row inside the listing
    // has amount 0 and comes out as "=0". The text is trimmed, so the indent of the detail can't
    // be checked through this list.
    QStringList r;
    TClientDataSet* t = p->FicTemporal;
    const QString tex = QStringLiteral("TEX%1").arg(Lado), imp = QStringLiteral("IMP%1").arg(Lado);
    for (t->First(); !t->Eof(); t->Next())
      r << (t->FieldByName(imp)->IsNull() ? QStringLiteral("-")
                                          : t->FieldByName(tex)->AsString().trimmed() + QLatin1Char('=') +
                                                QString::number(C(t->FieldByName(imp)->AsFloat())));
    return r;
  }
  // The comparison rows with text, as "side text cents of IMP1 IMP2".
  QStringList Comparativo() const {
    // TIP is the side, 1 for assets and 2 for equity and liabilities, so a row reads "1 43000000
    // Clientes 50005 10000". Blank separator rows are skipped.
    QStringList r;
    TClientDataSet* t = p->FicInforme;
    for (t->First(); !t->Eof(); t->Next()) {
      const QString s = t->FieldByName("TEX")->AsString().trimmed();
      if (s.isEmpty()) continue;
      r << QStringLiteral("%1 %2 %3 %4")
               .arg(t->FieldByName("TIP")->AsInteger())
               .arg(s)
               .arg(C(t->FieldByName("IMP1")->AsFloat()))
               .arg(C(t->FieldByName("IMP2")->AsFloat()));
    }
    return r;
  }
  // Declared ahead of e and p because members are destroyed in reverse order: the folder outlives
  // the company and the screen that use it.
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TFListadoDetallado> p;
  QList<TDatosVisorPDF> visor;
};

TEST_P(P103Balances, VentanaDisenosYTitulo) {
  const CasoBalance& c = GetParam();
  Abrir();
  EXPECT_EQ(p->windowTitle(), QString::fromUtf8(c.caption));
  EXPECT_EQ(p->size(), QSize(668, 240));
  // Text and amount alternate, assets first, so elements 0 and 2 are the two text columns. The
  // annual listing test looks for its two headings at those same indexes of DisenoListado.
  EXPECT_EQ(p->Informe1->Cabecera, (QStringList{"{1}1{4}TEX1{7}1{9}1", "{1}1{4}IMP1{7}415{8}99{9}14",
                                                "{1}1{4}TEX2{7}535{9}1", "{1}1{4}IMP2{7}950{8}99{9}14"}));
  ASSERT_EQ(p->Informe2->Cabecera.size(), 8);
  EXPECT_EQ(p->Informe2->Cabecera[0], "{1}1{3}1{4}TIP{5}Tipo{7}2000{8}99{9}2");
  EXPECT_EQ(p->Informe2->Cabecera[1], "{1}1{3}0{4}TEXTIP{5}Tipo{7}1{9}1");
  // IMP1 sits in the last element, which is why the comparison test finds the 2015 heading at
  // index 7 and the 2014 one at 6.
  EXPECT_EQ(p->Informe2->Cabecera[7], "{1}1{4}IMP1{7}940{8}99{9}14");
  ASSERT_EQ(p->Informe3->Cabecera.size(), 16);
  EXPECT_EQ(p->Informe3->Cabecera[15], "{1}1{4}IMP13{7}1430{8}99{9}14");
  for (TInforme* i : {p->Informe1, p->Informe2, p->Informe3}) {
    EXPECT_TRUE(i->DobleTotal);
    EXPECT_EQ(i->Nombre, QString::fromUtf8(c.informe));
  }
  // The dataset names end in the screen's number, so those of the two screens differ.
  const QString n = QString::number(p->Miembro().Pantalla);
  EXPECT_EQ(p->FicTemporal->objectName(), "FicTemporal_" + n);
  EXPECT_EQ(p->FicTemporalPartidas->objectName(), "FicPartidas_" + n);
  EXPECT_EQ(p->FicTemporalCtas->objectName(), "FicTemporalCta_" + n);
  EXPECT_EQ(p->FicInforme->objectName(), "FicInformeComparativo_" + n);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), QString::fromUtf8(c.titulo) + ". Periodo Contable 2015");
  // One period row gives one slot, and its accounts have already been checked by the time the
  // screen is open.
  ASSERT_EQ(p->Slots.size(), 1);
  EXPECT_TRUE(p->Slots[0].ChequeoCuentasCorrecto);
  // In the comparison the title drops the period, as it covers more than one.
  p->TipoListado->setValor(2);
  p->TipoListadoChange();
  EXPECT_EQ(p->TituloListado->Text().trimmed(), QString::fromUtf8(c.titulo) + ". Comparativo anual");
}

TEST_P(P103Balances, AnualPorSubcuentaAPdf) {
  const CasoBalance& c = GetParam();
  Abrir();
  // At this level the accounts are listed with their eight digits under their line. With
  // SinImportes empty, the expected rows are just lines with an amount and blank separators.
  p->Nivel->setValor(6);
  p->SinImportes->setText(QString());
  p->Barra1Funcion(3);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(visor.size(), 1);
  // Both lists have one item per dataset row. Here the liabilities reach the last row, so only the
  // assets end in "-" fillers, which are stripped before the comparison.
  QStringList activo = Columna(1);
  const QStringList pasivo = Columna(2);
  ASSERT_EQ(activo.size(), pasivo.size());
  while (!activo.isEmpty() && activo.last() == "-") activo.removeLast();
  const QString efectivo = GetParam().lineaClientes == 11 ? "VI. Efectivo y otros activos líquidos equivalentes"
                                                            : "VII. Efectivo y otros activos líquidos equivalentes";
  // The total is the sum of the two accounts: 50005 + 304980 = 354985, and the other column must
  // end in the same figure.
  EXPECT_EQ(activo, (QStringList{"=0", "B) ACTIVO CORRIENTE=354985", "=0", QString::fromUtf8(c.deudores) + "=50005",
                                 "=0", "1. Clientes por ventas y prestaciones de servicios=50005",
                                 "43000000 Clientes=50005", "=0", efectivo + "=304980", "57200000=304980", "=0", "=0",
                                 "TOTAL ACTIVO (A + B)=354985", "=0"}))
      << activo.join('\n').toStdString();
  // 333952 is the capital of 300000 plus the year's result of 33952; the 21033 left up to 354985
  // are liabilities.
  EXPECT_EQ(pasivo.first(), "A) PATRIMONIO NETO=333952");
  EXPECT_EQ(pasivo.mid(pasivo.size() - 2), (QStringList{"TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=354985", "=0"}));
  // The detail indented ten blanks in the dataset.
  TClientDataSet* t = p->FicTemporal;
  // Read straight from the dataset, since Columna trims the blanks this check is about.
  bool sangria = false;
  for (t->First(); !t->Eof(); t->Next())
    if (t->FieldByName("TEX1")->AsString().startsWith(QStringLiteral("          43000000 "))) sangria = true;
  EXPECT_TRUE(sangria);
  EXPECT_EQ(p->Informe1->Titulo, QString::fromUtf8(c.titulo) + ". Periodo Contable 2015");
  EXPECT_EQ(p->Informe1->Linea1, "Del 01/01/2015 al 31/12/2015");
  ASSERT_EQ(p->Informe1->DisenoListado.size(), 4);
  EXPECT_TRUE(p->Informe1->DisenoListado[0].contains(QString(40, ' ') + "ACTIVO"));
  EXPECT_TRUE(p->Informe1->DisenoListado[2].contains(QString(40, ' ') + "PATRIMONIO NETO Y PASIVO"));
}

TEST_P(P103Balances, MensajesYRelecturaTrasConfigurar) {
  Abrir();
  p->Periodo->setValor(QString());
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Deberá indicar el periodo contable|"});
  Mensajes().Limpiar();
  // An account found in no definition row. Its one debit line has no counterpart, yet the only
  // message expected is the one about the unassigned account.
  e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 90}, {"LIN", 1}, {"FEC", 20150701}, {"CTA", "47300000"},
                  {"DEB", 10.0}, {"HAB", 0.0}, {"DOB", ""}, {"ASITIP", 0}});
  p->Periodo->setValor(QStringLiteral("2015"));
  p->PeriodoSalidaconCambio();
  // The annual listing and the comparison stop at the same message, and the empty viewer list
  // afterwards shows that neither printed a report.
  for (int tipo : {1, 2}) {
    p->TipoListado->setValor(tipo);
    p->Barra1Funcion(3);
    EXPECT_EQ(Mensajes().Textos(),
              QStringList{"La cuenta 47300000 del ejercicio 2015 no está asignada a ningún apartado del Libro "
                          "Oficial|Puede configurar la cuenta en el botón F9"})
        << tipo;
    Mensajes().Limpiar();
  }
  EXPECT_TRUE(visor.isEmpty());
  // An account on a side-1 line that is read but never printed (22..40
  // of kind 14, 23..42 of kind 16) would show nowhere: it is still
  // reported after function 9 and the next activation read the
  // definition again; moved to a printed line, it is placed and listed.
  const auto configurar = [this] {
    // Function 9 just raises ActualizarCuentas; the definition is read again when the window is
    // next activated, so the test sends that event itself. The listing type is set back to 1
    // because the loop above left it at 2.
    p->Barra1Funcion(9);
    EXPECT_TRUE(p->ActualizarCuentas);
    QEvent activar(QEvent::WindowActivate);
    QCoreApplication::sendEvent(p.get(), &activar);
    EXPECT_FALSE(p->ActualizarCuentas);
    ASSERT_EQ(p->Slots.size(), 1);
    p->TipoListado->setValor(1);
    p->SinImportes->setText(QString());
    p->Barra1Funcion(3);
  };
  // 35 lies in the unprinted range of both kinds, so one number serves both cases.
  e->Insertar(9, {{"TIP", GetParam().tipo}, {"NUM", 35}, {"CTAS", "473"}, {"CONTRA", ""}});
  configurar();
  EXPECT_FALSE(p->Slots[0].ChequeoCuentasCorrecto);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 47300000 del ejercicio 2015 no está asignada a ningún apartado del Libro "
                        "Oficial|Puede configurar la cuenta en el botón F9"});
  Mensajes().Limpiar();
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1009\" SET NUM=%1 WHERE TIP=%2 AND NUM=35")
                              .arg(GetParam().lineaClientes + 1)
                              .arg(GetParam().tipo));
  configurar();
  EXPECT_TRUE(p->Slots[0].ChequeoCuentasCorrecto);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // 1000 is the 10.00 debit in cents. Nivel is not set to 6 in this test, and the row shows 473
  // instead of the full account.
  EXPECT_TRUE(Columna(1).join('|').contains("473=1000")) << Columna(1).join('|').toStdString();
}

// A second period adds its column: the earlier slot's amounts in IMP2.
TEST_P(P103Balances, ComparativoAnualDeDosEjercicios) {
  e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
  // A balanced entry of 100.00, customers against capital, so both 2014 totals come to 10000. Only
  // the first element names std::tuple; the second takes the type deduced from it.
  for (const auto& [lin, cta, deb, hab] : {std::tuple{1, "43000000", 100.0, 0.0}, {2, "10000000", 0.0, 100.0}})
    e->Insertar(7, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 1}, {"LIN", lin}, {"FEC", 20140601}, {"CTA", cta},
                    {"DEB", deb}, {"HAB", hab}, {"DOB", ""}, {"ASITIP", 0}});
  // SetUp read the periods when 2015 was the only one, so they are read again before the screen
  // builds its slots.
  InicializarPeriodosLeidos();
  Abrir();
  ASSERT_EQ(p->Slots.size(), 2);
  p->TipoListado->setValor(2);
  p->TipoListadoChange();
  p->SinImportes->setText(QString());
  p->Nivel->setValor(6);
  p->Barra1Funcion(3);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The 2015 figures are those of the annual listing, 50005 and 354985: the 2014 entry shows in
  // IMP2 alone and is not carried into IMP1.
  const QStringList filas = Comparativo();
  EXPECT_TRUE(filas.contains("1 1. Clientes por ventas y prestaciones de servicios 50005 10000"))
      << filas.join('\n').toStdString();
  EXPECT_TRUE(filas.contains("1 43000000 Clientes 50005 10000")) << filas.join('\n').toStdString();
  EXPECT_TRUE(filas.contains("1 TOTAL ACTIVO (A + B) 354985 10000"));
  EXPECT_TRUE(filas.contains("2 1. Capital escriturado 300000 10000"));
  EXPECT_TRUE(filas.contains("2 TOTAL PATRIMONIO NETO Y PASIVO (A + B + C) 354985 10000"));
  // The line rows of both sides' lines read, 1..40 (or 42) each.
  EXPECT_EQ(p->FicTemporalPartidas->RecordCount(), 2 * p->Miembro().LineasLado);
  // Elements 3 to 7 are the amounts. Two slots fill the last two, and the three unused ones must
  // carry no heading.
  const QStringList& d = p->Informe2->DisenoListado;
  ASSERT_EQ(d.size(), 8);
  EXPECT_TRUE(d[7].contains("{5}2015")) << d[7].toStdString();
  EXPECT_TRUE(d[6].contains("{5}2014")) << d[6].toStdString();
  for (int i = 3; i <= 5; ++i) EXPECT_FALSE(d[i].contains("{5}")) << d[i].toStdString();
  EXPECT_EQ(p->Informe2->Titulo, QString::fromUtf8(GetParam().titulo) + ". Comparativo anual");
}

// The factories give a new screen to each test. nombre becomes the end of the test's name, so it
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pantallas, P103Balances,
    ::testing::Values(CasoBalance{"Pyme", [] { return new TF103(); }, 14,
                                  "Balance de situación PYMES (Formato Oficial Detallado)",
                                  "Balance de Situación PYMES", "Balance PYMES",
                                  "II. Deudores comerciales y otras cuentas a cobrar", 11},
                      CasoBalance{"Abreviado", [] { return new TF120(); }, 16,
                                  "Balance de situación abreviado (Formato Oficial Detallado)",
                                  "Balance de Situación Abreviado", "Balance Abreviado",
                                  "III. Deudores comerciales y otras cuentas a cobrar", 12}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
