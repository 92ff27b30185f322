// The journal entry screen on a company with periods 2024 and 2007, series
// A and entries A/1 to A/5 of 2024, on every engine that runs here: an
// entry handed over by another screen, stepping between entries past the
// 'D' entries, the gap question of a new number, the period and date
// checks, the chart by period, the currency, the narrow screen with
// digitisation, the pages and the listing of one entry.

#include <QAbstractButton>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Importes.h"
#include "app/VisorPDF.h"
#include "ledger/entries/P06.h"
#include "recordbar/FormularioConsulta.h"
#include "controls/Tabla.h"
#include "support/widgets/DialogoModal.h"
#include <QApplication>
#include <QTest>
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

// Short builders for field definitions: text with a width of 40 unless given, integer, and float.
TFieldDef T(const char* n, int tam = 40) { return Definicion(n, ftString, tam); }
TFieldDef E(const char* n) { return Definicion(n, ftInteger); }
TFieldDef R(const char* n) { return Definicion(n, ftFloat); }

// Creates the files the screen works with and fills the fixed ones. Entry headers are keyed by
// EJE, SER and COD, and the detail files add LIN to that key. Only chart 415 receives subaccounts;
// chart 5 exists but stays empty.
void CrearFicherosAsientos(TEmpresaPantalla& e) {
  e.CrearFichero(6,
                 {T("EJE", 5), T("SER", 5), E("COD"), E("FEC"), T("DES"), E("ASI"), T("DOB", 1), R("DEB"), R("HAB"),
                  E("TIPINT"), E("ASITIP"), E("CLAOP"), T("OBS1", 250), E("TIPFAC"), T("ENMET", 1), T("TRAINM", 1),
                  T("INT340", 1), T("PROIVA", 1)},
                 {"EJE", "SER", "COD"});
  e.CrearFichero(7,
                 {T("EJE", 5), T("SER", 5), E("COD"), E("LIN"), E("FEC"), T("CTA", 12), T("DES", 50), R("DEB"),
                  R("HAB"), T("CONTRA", 12), T("JUS", 10), T("TER", 14), T("DOB", 1)},
                 {"EJE", "SER", "COD", "LIN"});
  e.CrearFichero(25,
                 {T("EJE", 5), T("SER", 5), E("COD"), E("LIN"), T("GRU", 3), E("SUB"), T("CTA", 12), R("IMPDEB"),
                  R("IMPHAB")},
                 {"EJE", "SER", "COD", "LIN"});
  e.CrearFichero(78, {T("EJE", 5), T("SER", 5), E("COD"), E("LIN"), T("SOC", 2), E("OBR"), T("CTA", 12), R("IMP")},
                 {"EJE", "SER", "COD", "LIN"});
  e.CrearFichero(80, {T("EJE", 5), T("SER", 5), E("COD"), E("LIN"), E("ORG"), T("CTA", 12), R("IMP")},
                 {"EJE", "SER", "COD", "LIN"});
  e.CrearFichero(20, {T("COD", 5), T("NOM"), E("INI"), E("FIN"), E("MON"), R("PRO"), T("MES", 12)}, {"COD"});
  e.CrearFichero(4, {T("COD", 5), T("NOM")}, {"COD"});
  e.CrearFichero(415, {T("COD", 12), T("NOM")}, {"COD"});
  e.CrearFichero(5, {T("COD", 12), T("NOM")}, {"COD"});
  // Dates are integers in yyyymmdd form, so INI and FIN compare as numbers. MON 2 makes the screen
  // work in euros and MON 1 in pesetas, which the currency tests rely on.
  e.Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
  e.Insertar(20, {{"COD", "2007"}, {"NOM", "Año 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"MON", 1}});
  e.Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
  e.Insertar(415, {{"COD", "43000001"}, {"NOM", "Cliente uno"}});
  e.Insertar(415, {{"COD", "57000001"}, {"NOM", "Caja"}});
}

// Adds a balanced entry of two lines, 100 on the debit of 43000001 and 100 on the credit of
// 57000001. The date is derived from the number, so entry 3 falls on 20240113; a number above 21
// would give a day that January does not have. The asterisk in DOB is what marks a 'D' entry.
void Asiento(TEmpresaPantalla& e, int Numero, bool EsD) {
  e.Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", Numero}, {"FEC", 20240110 + Numero},
                 {"DES", QStringLiteral("ASIENTO %1").arg(Numero)}, {"DOB", EsD ? "*" : " "}, {"DEB", 100.0},
                 {"HAB", 100.0}, {"TIPINT", 0}, {"ASITIP", 0}});
  e.Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", Numero}, {"LIN", 1}, {"CTA", "43000001"}, {"DEB", 100.0},
                 {"HAB", 0.0}, {"DES", "VENTA"}});
  e.Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", Numero}, {"LIN", 2}, {"CTA", "57000001"}, {"DEB", 0.0},
                 {"HAB", 100.0}, {"DES", "COBRO"}});
}

// These objects are shared by the whole process, so a value left by one test would reach the next.
// It runs both before the company is built and after it is torn down.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Common steps of the screen tests. Preparar builds the company, the test may then adjust
// parameters, Abrir creates and shows the form, and Leer or Teclear drive it through the keyboard.
class Base06 : public ::testing::Test {
 protected:
  // Resets the shared state first, so parameters a test needs must be set after this call.
  // AsientosD holds the numbers, from 1 to 5, to be created as 'D' entries. The wide screen size
  // keeps the narrow-window path out of these tests.
  void Preparar(TMotorBD Motor, const QList<int>& AsientosD) {
    ReiniciarEstado();
    e = std::make_unique<TEmpresaPantalla>(Motor);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearFicherosAsientos(*e);
    for (int n = 1; n <= 5; ++n) Asiento(*e, n, AsientosD.contains(n));
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
  }
  void Abrir() {
    p = std::make_unique<TF06>();
    // The form has to be the active window for typed keys to reach its fields. A failed assertion
    // here leaves only this helper, not the test that called it.
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The form goes before the company whose files and application it uses, and the shared state is
  // cleared last, once neither can write to it.
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // Types as a user does: focus, keys, then leaving the field. The keys go to whichever widget has
  // the focus, so a Campo that is not a TControlDatos must already have it.
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // The period is the one already on screen. The series goes first because leaving it proposes a
  // number in Documento, which the typed number then replaces.
  void Leer(int Numero) {
    Teclear(p->Serie, QStringLiteral("A"));
    Teclear(p->Documento, QString::number(Numero));
  }
  int LineasLeidas() const { return p->Barra1->FicheroDetalle(1)->RecordCount(); }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF06> p;
};

// Runs its tests once per database engine, on a company with no 'D' entries.
class Pantalla06 : public Base06, public ::testing::WithParamInterface<TMotorBD> {
 protected:
  void SetUp() override { Preparar(GetParam(), {}); }
};

TEST_P(Pantalla06, AbreElAsientoPasadoYUnaNuevaActivacionLoConservaSinCambiarElPeriodo) {
  DatosPrincipal().EjercicioPaso = QStringLiteral("2024");
  DatosPrincipal().SeriePaso = QStringLiteral("A");
  DatosPrincipal().NumeroPaso = 3;
  Abrir();
  EXPECT_EQ(p->Documento->Ve(), 3);
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Descripcion->Text().trimmed(), QStringLiteral("ASIENTO 3"));
  EXPECT_EQ(LineasLeidas(), 2);
  EXPECT_DOUBLE_EQ(p->TotalDebe->V(), 100.0);
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), 0.0);
  EXPECT_TRUE(p->PanelDocumento->isVisibleTo(p.get()));
  EXPECT_FALSE(p->PanelCopiar->isVisibleTo(p.get()));
  EXPECT_TRUE(DatosPrincipal().AbiertoAsientos);

  // With nothing handed over and another default period, a second activation that reloaded the
  // screen would show 2007 or an empty entry. The checks below require 2024 and entry 3 to stay.
  DatosPrincipal().EjercicioPaso.clear();
  DatosPrincipal().SeriePaso.clear();
  DatosPrincipal().NumeroPaso = 0;
  ParametrosActual().PeriodoDefecto = QStringLiteral("2007");
  p->FormActivate();
  EXPECT_EQ(p->Ejercicio->Text(), QStringLiteral("2024"));
  EXPECT_EQ(p->Documento->Ve(), 3);
  EXPECT_EQ(LineasLeidas(), 2);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();

  p.reset();
  EXPECT_FALSE(DatosPrincipal().AbiertoAsientos);
}

TEST_P(Pantalla06, UnAsientoDSinAccesoNoSeMuestra) {
  // SetUp has already built a company without 'D' entries, so it is dropped and rebuilt with entry
  // 2 marked.
  p.reset();
  e.reset();
  Preparar(GetParam(), {2});
  Abrir();
  Leer(2);
  // Textos gives both lines of a message joined by a bar, so a message with one line ends in the
  // bar.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se puede acceder al asiento D|"});
  EXPECT_TRUE(p->Descripcion->Text().isEmpty());
  EXPECT_EQ(LineasLeidas(), 0);
  // The refused entry leaves no header or lines on screen, and the focus goes back to the series
  // so that another entry can be asked for.
  EXPECT_EQ(Teclado::Foco(), p->Serie->Edicion);
}

TEST_P(Pantalla06, UnNumeroConHuecosPreguntaYNoVuelveALaSerie) {
  // With entries 1 to 6 present the next number is 7, so typing 8 skips one and raises the
  // question.
  Asiento(*e, 6, false);
  Abrir();
  // The series proposes the next free number.
  Teclear(p->Serie, QStringLiteral("A"));
  EXPECT_EQ(p->Documento->Text().toStdString(), "7");
  // The answer is scripted before the number is typed, because the question comes up while Leer is
  // still running.
  Mensajes().Responder(false);
  Leer(8);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  const TMensajeMostrado m = Mensajes().Confirmaciones().first();
  EXPECT_EQ(m.linea1, QStringLiteral("Existen Documentos en blanco anteriores al indicado"));
  EXPECT_EQ(m.linea2, QStringLiteral("Confirme si quiere introducir este Documento"));
  EXPECT_FALSE(m.botonSi);
  // After a refusal the number returns to the proposed 7, not to an empty field.
  EXPECT_EQ(p->Documento->Text().toStdString(), "7");

  Mensajes().Limpiar();
  // 7 follows directly on 6, so no gap exists and the new entry starts without a question.
  Teclear(p->Documento, QStringLiteral("7"));
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_TRUE(p->Barra1->Insertar);
}

TEST_P(Pantalla06, UnPeriodoInexistenteSeVaciaYUnaFechaFueraDelPeriodoTambien) {
  Abrir();
  Teclear(p->Ejercicio, QStringLiteral("2099"));
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Periodo contable inexistente|")))
      << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(p->Ejercicio->Text().isEmpty());

  Mensajes().Limpiar();
  // The rejected period was emptied, so it has to be typed again before an entry can be given.
  Teclear(p->Ejercicio, QStringLiteral("2024"));
  // Entry 9 does not exist, which gives a new entry with an editable date. It skips 6 to 8, and
  // the assertion below makes sure that the number was accepted.
  Leer(9);
  ASSERT_TRUE(p->Barra1->Insertar);
  // One day after the FIN of 2024, 20241231, so this checks the upper edge of the period.
  Teclear(p->Fecha, QStringLiteral("01/01/2025"));
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("La fecha no está incluida en el periodo contable|")))
      << Mensajes().Textos().join('\n').toStdString();
  // A cleared date reads as 0.
  EXPECT_EQ(p->Fecha->Vf(), 0);
}

// The period decides the chart file, 415 for 2024 and 5 for 2007. The look-up fields and the name
// column of the grid must move together, since the column's field name contains the file number; a
// stale one would show names from the other chart.
TEST_P(Pantalla06, ElPeriodoEligeElFicheroDeSubcuentasYLaMoneda) {
  Abrir();
  EXPECT_EQ(p->Subcuenta->FicheroSalida, 415);
  EXPECT_EQ(p->TablaApuntes->Columns().value(1).FieldName, QStringLiteral("NOM_415_CTA"));
  EXPECT_EQ(e->App().Moneda, MoEuros);

  Teclear(p->Ejercicio, QStringLiteral("2007"));
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  EXPECT_EQ(p->Subcuenta->FicheroSalida, 5);
  EXPECT_EQ(p->SubcuentaAnalitica->FicheroSalida, 5);
  EXPECT_EQ(p->TablaApuntes->Columns().value(1).FieldName, QStringLiteral("NOM_5_CTA"));
  EXPECT_EQ(e->App().Moneda, MoPesetas);
  EXPECT_EQ(p->Debe->Moneda, MEPesetas);
}

TEST_P(Pantalla06, UnImporteSeRedondeaALaMonedaDelPeriodo) {
  Abrir();
  // 2007 comes first, so the second pass also proves that the currency returns from pesetas to
  // euros. The same 10,6 becomes 11 without decimals and stays 10.6 with cents.
  for (const auto& [periodo, esperado] : {std::pair{"2007", 11.0}, std::pair{"2024", 10.6}}) {
    Teclear(p->Ejercicio, QString::fromLatin1(periodo));
    Leer(9);
    Teclear(p->Debe, QStringLiteral("10,6"));
    // The lines round to the application's currency, which follows the period.
    EXPECT_DOUBLE_EQ(RedondearImporte(p->Debe->V()), esperado) << periodo;
  }
}

// ---- Codes, look-ups and lines typed as a user types them ----

// A subaccount typed with a point expands to the chart's digits in the
// line, as in the chart's own screens.
TEST_P(Pantalla06, UnaSubcuentaConPuntoSeExpandeEnLaLinea) {
  // The point is filled with zeros up to this length: 430.1 has four digits, so four zeros go in
  // between and give 43000001.
  ParametrosActual().DigitosPlan = 8;
  Abrir();
  Leer(9);
  for (const auto& [tecleado, esperado] : {std::pair{"430.1", "43000001"}, std::pair{"570.1", "57000001"}}) {
    Teclear(p->Subcuenta, QString::fromLatin1(tecleado));
    EXPECT_EQ(p->Subcuenta->Text(), QString::fromLatin1(esperado)) << tecleado;
  }
  // The keypad's decimal key is that point, even where the layout gives ",".
  p->Subcuenta->Foco();
  // Typed in three parts because the separator needs the keypad modifier, which tells it apart
  // from an ordinary comma. It is sent to the focused widget, the one that receives the typing.
  Teclado::Teclear(QStringLiteral("430"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Comma, Qt::KeypadModifier);
  Teclado::Teclear(QStringLiteral("1"));
  Teclado::Salir();
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("43000001"));
  // Both expanded codes exist in chart 415, so the look-up must not complain about either.
  EXPECT_FALSE(Mensajes().Textos().contains(QStringLiteral("Subcuenta no codificada|")))
      << Mensajes().Textos().join('\n').toStdString();
}

// F12 on the series lists the series file with its code and name, in a
// window as wide as its columns.
TEST_P(Pantalla06, F12EnLaSerieListaLasSeriesConLaAnchuraDeSusColumnas) {
  Abrir();
  p->Serie->Foco();
  int columnas = 0;
  int suma = 0;
  int ancho = 0;
  int filas = 0;
  // Registered before F12 because the modal window holds up the test until it closes. The callback
  // measures the window while it exists, then presses Return to choose the row; the results are
  // checked once it has gone.
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaConsulta*>(w);
    ASSERT_NE(v, nullptr);
    for (const TColumna& c : v->TablaDatos->Columns()) {
      ++columnas;
      suma += c.Ancho;
    }
    ancho = v->width();
    // A grid without a dataset counts as 0 rows, which then fails the check for one row.
    filas = v->TablaDatos->DataSet() ? v->TablaDatos->DataSet()->RecordCount() : 0;
    Teclado::Pulsar(Qt::Key_Return);
  });
  Teclado::Pulsar(Qt::Key_F12);
  EXPECT_EQ(columnas, 2);
  EXPECT_GT(suma, 0);
  EXPECT_GE(ancho, suma);
  EXPECT_EQ(filas, 1);
  // Return in the list carries the code of the chosen row back to the field.
  EXPECT_EQ(p->Serie->Text(), QStringLiteral("A"));
}

// A line typed before the series is given is refused naming the series,
// which takes the focus; the line stays typed.
TEST_P(Pantalla06, UnaLineaSinSerieSeRechazaYElFocoVaALaSerie) {
  ParametrosActual().DigitosPlan = 8;
  Abrir();
  ASSERT_EQ(p->Serie->Text(), QString());
  Teclear(p->Subcuenta, QStringLiteral("43000001"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Indique Serie antes de introducir las líneas|")});
  // The focus sits on the editor inside the series control, so the check looks for a descendant
  // and not for the control itself.
  EXPECT_TRUE(p->Serie->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("43000001"));
}

// ---- Stepping ----

struct CasoPaso {
  const char* nombre;
  int desde;
  // Entries created with the 'D' mark; the rest are ordinary.
  QList<int> asientosD;
  bool accesoD;
  // Bar function to run: 6 steps forward and 5 steps back.
  int funcion;
  int documento;   // Documento afterwards
  bool insertar;   // a new entry
  bool leido;      // the entry at documento was read
};

void PrintTo(const CasoPaso& c, std::ostream* os) { *os << c.nombre; }

// Has no SetUp of its own, because the company depends on the 'D' entries of the case; the test
// calls Preparar itself.
class Pasos06 : public Base06, public ::testing::WithParamInterface<std::tuple<TMotorBD, CasoPaso>> {};

TEST_P(Pasos06, SaltaLosAsientosDQueNoSePuedenVer) {
  const CasoPaso& c = std::get<1>(GetParam());
  Preparar(std::get<0>(GetParam()), c.asientosD);
  // Must follow Preparar, which resets the parameters, and precede the reading of the first entry.
  ParametrosActual().AccesoaB = c.accesoD;
  Abrir();
  Leer(c.desde);
  // Kept to prove that a step which finds nothing to show leaves the entry's data as it was.
  const QString antes = p->Descripcion->Text();
  // Drops whatever reading the first entry showed, so that the final check covers the step alone.
  Mensajes().Limpiar();
  p->Barra1->OnFuncion(p->Barra1, c.funcion);
  EXPECT_EQ(p->Documento->Ve(), c.documento);
  EXPECT_EQ(p->Barra1->Insertar, c.insertar);
  if (c.leido) {
    EXPECT_EQ(p->Descripcion->Text().trimmed(), QStringLiteral("ASIENTO %1").arg(c.documento));
  } else if (!c.insertar) {
    EXPECT_EQ(p->Descripcion->Text(), antes);
  }
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// Going forward from 3 with 4 hidden lands on 5, and going past 5 opens new entry 6. Going back
// from 3 with 1 and 2 hidden stops with Documento at 1 but reads nothing, so the description is
// still that of entry 3. With access, the same step reads entry 2.
const CasoPaso kPasos[] = {
    {"SiguienteDesdeElUltimoAbreUnoNuevo", 5, {}, false, 6, 6, true, false},
    {"SiguienteSaltaUnAsientoD", 3, {4}, false, 6, 5, false, true},
    {"SiguienteConAccesoLeeElAsientoD", 3, {4}, true, 6, 4, false, true},
    {"AnteriorDesdeElPrimeroNoHaceNada", 1, {}, false, 5, 1, false, false},
    {"AnteriorSinAsientosVisiblesSeQuedaEnUno", 3, {1, 2}, false, 5, 1, false, false},
    {"AnteriorConAccesoLeeElAsientoD", 3, {1, 2}, true, 5, 2, false, true},
    {"AnteriorLeeElPrevio", 4, {}, false, 5, 3, false, true},
};

// Two engines by seven cases. The generated name joins engine and case, which keeps names unique
// as the test library requires.
INSTANTIATE_TEST_SUITE_P(Casos, Pasos06,
                         ::testing::Combine(::testing::Values(mbLocal, mbFirebird), ::testing::ValuesIn(kPasos)),
                         [](const auto& i) {
                           return std::string(NombreMotorPantalla(std::get<0>(i.param))) + "_" +
                                  std::get<1>(i.param).nombre;
                         });

// ---- Pages ----

TEST_P(Pantalla06, LasPaginasNoDisponiblesSeSaltanEnElSentidoDeLaMarcha) {
  Abrir();
  EXPECT_FALSE(p->PaginaVisible(1));  // no analytic accounting
  EXPECT_FALSE(p->PaginaVisible(3));  // no works link
  // Asking for a hidden page goes on in the direction of travel: from 0, page 1 leads to 2. Below,
  // page 3 leads to 4 when coming from 2 but back to 2 when coming from 4, so the result depends
  // on the current page.
  p->Barra1Cuaderno(1);
  EXPECT_EQ(p->Cuaderno->currentIndex(), 2);
  // The current page shows its ON tab and hides its OFF tab, another available page shows its OFF
  // tab, and an unavailable one has its OFF tab hidden.
  EXPECT_TRUE(p->PestanasON.at(2)->isVisibleTo(p.get()));
  EXPECT_FALSE(p->PestanasOFF.at(2)->isVisibleTo(p.get()));
  EXPECT_TRUE(p->PestanasOFF.at(0)->isVisibleTo(p.get()));
  EXPECT_FALSE(p->PestanasOFF.at(1)->isVisibleTo(p.get()));
  p->Barra1Cuaderno(3);
  EXPECT_EQ(p->Cuaderno->currentIndex(), 4);
  p->Barra1Cuaderno(3);
  EXPECT_EQ(p->Cuaderno->currentIndex(), 2);
  p->Barra1Cuaderno(1);
  EXPECT_EQ(p->Cuaderno->currentIndex(), 0);
}

TEST_P(Pantalla06, ElListadoDeUnAsientoVaLimitadoASusClaves) {
  QList<TDatosReport> previews;
  QStringList pdfs;
  // Both outputs are intercepted, so the test can inspect the pages and the PDF file name instead
  // of opening a window.
  EstablecerPreviewListado([&previews](const TDatosReport& d) { previews << d; });
  EstablecerVisorPDF([&pdfs](const TDatosVisorPDF& d) { pdfs << d.FicheroPDF; });
  // The hooks hold references to local lists. The guard removes them even when an assertion
  // returns early, before a later listing could call them.
  const auto quitar = qScopeGuard([] {
    EstablecerPreviewListado({});
    EstablecerVisorPDF({});
  });
  Abrir();
  // A new entry has nothing to list.
  Leer(9);
  // Function 23 on an unsaved entry must stop before a listing is prepared, so its title stays
  // empty.
  p->Barra1->OnFuncion(p->Barra1, 23);
  EXPECT_TRUE(p->UltimoListado.Titulo.isEmpty());
  Leer(3);
  Mensajes().Limpiar();
  // The "Documento" panel runs the listing of the entry shown.
  static_cast<QAbstractButton*>(p->PanelDocumento)->click();
  EXPECT_EQ(p->UltimoListado.Titulo, QStringLiteral("Documento A.3"));
  EXPECT_EQ(p->UltimoListado.Orden, QStringLiteral("LIN"));
  // The three conditions are the full key of the entry. Without the number, the listing would take
  // in the other entries of the series.
  const QList<TCondicion> c = p->UltimoListado.Condiciones.Condiciones();
  ASSERT_EQ(c.size(), 3);
  EXPECT_EQ(c.at(0).Columna(), QStringLiteral("EJE"));
  EXPECT_EQ(c.at(0).Valor(), QVariant(QStringLiteral("2024")));
  EXPECT_EQ(c.at(1).Columna(), QStringLiteral("SER"));
  EXPECT_EQ(c.at(1).Valor(), QVariant(QStringLiteral("A")));
  EXPECT_EQ(c.at(2).Columna(), QStringLiteral("COD"));
  EXPECT_EQ(c.at(2).Valor().toInt(), 3);
  // Plain comparisons on the key columns, not another class of condition.
  for (const TCondicion& k : c) EXPECT_EQ(k.Clase(), TCondicion::ccComparacion);
  // The panel made the entry's page of the journal as a PDF and showed it.
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(pdfs.size(), 1);
  EXPECT_GE(PaginasPdf(pdfs.first()), 1);

  // On screen: the two lines of entry 3 only, with their subaccounts' names
  // and the totals.
  p->Barra1->OnFuncion(p->Barra1, 21);
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews.first().Titulo, QStringLiteral("Documento A.3"));
  QStringList detalle, resumen;
  for (const TPaginaBandas& pagina : previews.first().Paginas) {
    detalle << pagina.TextosBanda("BandadeDetalle");
    resumen << pagina.TextosBanda("BandaResumen");
  }
  for (const char* t : {"43000001", "Cliente uno", "VENTA", "57000001", "Caja", "COBRO", "2024"})
    EXPECT_TRUE(detalle.contains(QString::fromUtf8(t))) << t << " in " << detalle.join('|').toStdString();
  // One debit on the first line and one credit on the second. A zero on the opposite side would
  // not match this text.
  EXPECT_EQ(detalle.count(QStringLiteral("100,00")), 2);
  // The totals also prove the filter: the five entries together would give 10 records and 500,00
  // on each side.
  EXPECT_EQ(resumen, (QStringList{"Total (2 registros)", "100,00", "100,00"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, Pantalla06, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

// ---- Digitisation and the window size ----

TEST(Pantalla06Digitalizacion, UnaPantallaEstrechaAvisaYOcultaElPanel) {
  // A plain test without a fixture, so it clears the shared state itself here and at the end.
  ReiniciarEstado();
  TEmpresaPantalla e(mbLocal);
  CrearFicherosAsientos(e);
  // Size and digitisation are set before the form is built, since the warning is expected from
  // construction alone; the form is not shown here.
  e.App().AnchuraPantalla = 1100;
  e.App().AlturaPantalla = 900;
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().AsientosDig = true;
  {
    // The inner block destroys the form before the shared state is reset and before the company
    // goes out of scope.
    TF06 p;
    EXPECT_EQ(Mensajes().Textos(), QStringList{"No se puede mostrar el documento|resolución mínima de anchura 1280"});
    // The narrow screen hides only the document panel; the digitisation setting itself stays on.
    EXPECT_TRUE(p.ParametrosGD);
    EXPECT_FALSE(p.PanelFactura->isVisibleTo(&p));
    EXPECT_EQ(p.width(), 866);
  }
  ReiniciarEstado();
}

// The first pair is the screen, width then height; the second is the expected window in the
// opposite order, height then width.
struct CasoTamano {
  int anchura, altura, alto, ancho;
};
class TamanoVentana06 : public ::testing::TestWithParam<CasoTamano> {};
TEST_P(TamanoVentana06, SigueLaAlturaDeLaPantalla) {
  const CasoTamano c = GetParam();
  const TTamanoVentana06 t = TamanoVentanaDigitalizacion(c.anchura, c.altura);
  EXPECT_EQ(t.Alto, c.alto);
  EXPECT_EQ(t.Ancho, c.ancho);
}
// The cases sit on both sides of each limit. A width under 1280 or a height under 720 gives 0 by
// 0. From 720 the window is 580 high, from 800 it is 600, and from 1024 it is 700 only if the
// width reaches 1360: at 1359 by 1024 it stays at 600 by 1250.
INSTANTIATE_TEST_SUITE_P(Casos, TamanoVentana06,
                         ::testing::Values(CasoTamano{1280, 719, 0, 0}, CasoTamano{1280, 720, 580, 1240},
                                           CasoTamano{1280, 799, 580, 1240}, CasoTamano{1280, 800, 600, 1250},
                                           CasoTamano{1920, 1023, 600, 1250}, CasoTamano{1360, 1024, 700, 1330},
                                           CasoTamano{1359, 1024, 600, 1250}, CasoTamano{1279, 1024, 0, 0}));

}  // namespace
