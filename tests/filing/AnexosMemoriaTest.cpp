// The notes-annex screens 162, 165, 164 and 168 on the demonstration
// company, offscreen and by keyboard: each one's totals as the worked cases
// give them, its proposal (the liabilities on the credit side, the income
// and expenses over groups 6 and 7 with line 21's signs, the fixed assets
// from the register with the chosen period still current), its layout by
// format or year, and the average headcount typed only.

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "filing/P162.h"
#include "filing/P164.h"
#include "filing/P165.h"
#include "filing/P167.h"
#include "filing/P168.h"
#include "filing/P169.h"
#include "filing/P173.h"
#include "filing/P176.h"
#include "filing/P177.h"
#include "filing/data/DatosCierre.h"
#include "filing/data/AnexoMemoria.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// Drives the notes-annex forms through their own widgets with simulated keys, and compares amounts
// as whole cents, so that 210.33 is checked as 21033 and not as an inexact double. A test writes
// its journal lines, account definitions or assets first, then opens a form and types a period;
// leaving that field makes the form read the data and fill its boxes. Typing in a box and leaving
// it recomputes the totals that depend on it. Data or settings changed while E13 is on screen are
// picked up by choosing E12 and then E13 again.
qint64 C(double v) { return std::llround(v * 100.0); }

class AnexosTest : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().FormatoLibros = 0;
    ParametrosActual().TipoPlan = 0;
    ParametrosActual().PeriodoAnterior.clear();
    Periodo("E12", 20120101, 20121231);
    Periodo("E13", 20130101, 20131231);
    // Cleared last, so that a test comparing the whole message list does not see anything raised
    // during the set-up.
    Mensajes().Limpiar();
  }
  void TearDown() override {
    // The form is destroyed while the application it works with is still open.
    p.reset();
    CerrarAplicacion();
  }
  // Stores a period in file 20 under its code, with the dates as yyyymmdd integers. A test that
  // chooses a period has to have it stored first.
  static void Periodo(const char* Codigo, int Inicio, int Fin) {
    TValoresAsiento()
        .Texto("NOM", QStringLiteral("Ejercicio ") + QString::fromLatin1(Codigo))
        .Entero("INI", Inicio)
        .Entero("FIN", Fin)
        .Entero("MON", 2)
        .GrabarConClave(20, {QString::fromLatin1(Codigo)});
  }
  // Stores the accounts format of a period in file 414. The value 2 gives the abridged layout; the
  // tests that store none see the SME layout.
  static void Formato(const char* Codigo, int Forcue) {
    TValoresAsiento().Entero("FORCUE", Forcue).GrabarConClave(414, {QString::fromLatin1(Codigo)});
  }
  // Writes one journal line in file 7, fixed to period E13, series A and 31 December 2013. Asiento
  // and Lin complete the key, so each line of a test needs its own pair. Tipo is the kind of
  // entry, which decides whether a proposal counts it: 0 is the default, 4 the regularisation and
  // 5 the closing.
  static void Linea(int Asiento, int Lin, const char* Cuenta, double Debe, double Haber, int Tipo = 0) {
    TValoresAsiento()
        .Entero("FEC", 20131231)
        .Texto("CTA", QString::fromLatin1(Cuenta))
        .Importe("DEB", Debe)
        .Importe("HAB", Haber)
        .Entero("ASITIP", Tipo)
        .GrabarConClave(7, {QStringLiteral("E13"), QStringLiteral("A"), QString::number(Asiento), QString::number(Lin)});
  }
  // Gives the accounts that feed one line of a proposal. They act as prefixes: "400" takes in
  // account 40000000.
  static void Definicion(int Tipo, int Numero, const char* Cuentas) {
    InsertarRegistroConCampos(9, {QString::number(Tipo), QString::number(Numero)}, {"CTAS"},
                              {QString::fromLatin1(Cuentas)});
  }
  // The fixture owns the form and the pointer returned is borrowed: it is valid until the next
  // call or TearDown. The static_cast requires T to derive from TFormularioAnexoMemoria.
  template <class T>
  T* Abrir() {
    p.reset(new T());
    EXPECT_TRUE(MostrarActiva(p.get()));
    return static_cast<T*>(p.get());
  }
  void ElegirPeriodo(const QString& Codigo) {
    p->Periodo->Foco();
    Teclado::Teclear(Codigo);
    // Leaving the field is the step that loads the period; typing the code alone is not enough.
    Teclado::Salir();
  }
  void Escribir(int Casilla, const QString& Texto) {
    TEntrada* c = p->Casilla(Casilla);
    ASSERT_TRUE(c) << Casilla;
    // A box on a tab that is not current cannot take the focus, so its tab is brought forward
    // first. Some forms hide the notebook, and then there is no tab to choose.
    if (p->Cuaderno->isVisible()) p->Cuaderno->setCurrentWidget(c->parentWidget());
    c->Edicion->setFocus();
    Teclado::Teclear(Texto);
    // The totals follow when the box is left, so a test can read them straight after this call.
    Teclado::Salir();
  }
  qint64 I(int Casilla) const { return C(p->Importe(Casilla)); }

  std::unique_ptr<TFormularioAnexoMemoria> p;
};

// ---- Financial liabilities ----

TEST_F(AnexosTest, PasivosVencimientosYPropuestaAlHaber) {
  Linea(1, 1, "40000000", 0, 210.33);
  Linea(1, 2, "17000000", 50.00, 0);
  Definicion(70, 104, "400");
  Definicion(70, 105, "170");
  Definicion(70, 101, "400");
  auto* f = Abrir<TF162>();
  ElegirPeriodo(QStringLiteral("E13"));
  // SME: rows 4 and 5 computed, a debit balance negative; rows 1 to 3 at 0.
  EXPECT_EQ(I(104), 21033);
  // These boxes count credit less debit, so the 50.00 debit on account 170 shows as -50.00 and the
  // total in 106 is 210.33 - 50.00 = 160.33.
  EXPECT_EQ(I(105), -5000);
  EXPECT_EQ(I(106), 16033);
  // Boxes 134 and 136 repeat rows 4 and 6 thirty numbers further on, and have to follow the
  // proposal as well.
  EXPECT_EQ(I(134), 21033);
  EXPECT_EQ(I(136), 16033);
  EXPECT_EQ(I(101), 0);
  EXPECT_FALSE(f->Casilla(101)->isVisible());
  // Row 4 takes the place of the hidden row 1, so the SME layout leaves no gap at the top.
  EXPECT_EQ(f->Casilla(104)->y(), f->Casilla(101)->y());
  EXPECT_FALSE(f->Cuaderno->isTabVisible(f->Cuaderno->indexOf(f->Pagina5)));
  EXPECT_FALSE(f->Casilla(501)->isEnabled());
  Escribir(407, QStringLiteral("100"));
  Escribir(408, QStringLiteral("50"));
  // 100 + 50 gives 150.00 in 406 and in 410. Boxes 466 to 470 mirror the same rows sixty numbers
  // further on.
  EXPECT_EQ(I(406), 15000);
  EXPECT_EQ(I(410), 15000);
  EXPECT_EQ(I(467), 10000);
  EXPECT_EQ(I(468), 5000);
  EXPECT_EQ(I(466), 15000);
  EXPECT_EQ(I(470), 15000);
  // Abridged: rows 1 to 3, the credit-lines tab.
  Formato("E13", 2);
  // The format was stored while E13 was on screen; going to another period and back makes the form
  // read it.
  ElegirPeriodo(QStringLiteral("E12"));
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(I(101), 21033);
  EXPECT_EQ(I(104), 0);
  EXPECT_TRUE(f->Cuaderno->isTabVisible(f->Cuaderno->indexOf(f->Pagina5)));
  EXPECT_FALSE(f->Casilla(104)->isVisible());
}

// ---- Income, expenses and grants ----

TEST_F(AnexosTest, IngresosGastosSignosDeLaLinea21YRango) {
  Linea(1, 1, "60000000", 1210.33, 0);
  // Account 70000000 stands at 2100.10 - 100.00 = 2000.10 on the credit side. Counting the
  // regularisation, which debits the same 2000.10, would bring it to 0.
  Linea(1, 2, "70000000", 100.00, 2100.10);
  // The regularisation (kind 4) is left out, the closing (kind 5) counts.
  Linea(2, 1, "70000000", 2000.10, 0, 4);
  // The closing entry counts, so account 60000000 comes to 1210.33 - 10.00 = 1200.33.
  Linea(3, 1, "60000000", 0, 10.00, 5);
  // Outside groups 6 and 7.
  Linea(4, 1, "57000000", 99.00, 0);
  Definicion(50, 3, "600");
  Definicion(50, 21, "70");
  Definicion(50, 20, "70");
  Definicion(50, 14, "57");
  auto* f = Abrir<TF165>();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(I(503), 120033);
  // The one amount in 503 climbs through two subtotals, 502 and then 501.
  EXPECT_EQ(I(502), 120033);
  EXPECT_EQ(I(501), 120033);
  EXPECT_EQ(I(521), 200010);
  EXPECT_EQ(I(520), -200010);
  EXPECT_EQ(I(514), 0);
  // SME: social charges hidden, the captions renumbered from 3.
  EXPECT_FALSE(f->Casilla(513)->isVisible());
  EXPECT_EQ(f->Rotulos.value(517)->text(), QStringLiteral("3. Otros gastos de explotación"));
  EXPECT_EQ(f->Casilla(517)->y(), f->Casilla(513)->y());
  EXPECT_FALSE(f->Casilla(210)->isHidden());
  EXPECT_TRUE(f->Casilla(205)->isHidden());
  Escribir(503, QStringLiteral("10"));
  Escribir(504, QStringLiteral("20"));
  Escribir(505, QStringLiteral("30"));
  Escribir(506, QStringLiteral("5"));
  // The typed 10 replaces the proposed 1200.33: 10 + 20 + 30 gives 60.00 in 502, and the 5 of box
  // 506 is added one level up, giving 65.00 in 501.
  EXPECT_EQ(I(502), 6000);
  EXPECT_EQ(I(501), 6500);
  Escribir(204, QStringLiteral("100"));
  Escribir(210, QStringLiteral("7"));
  Escribir(211, QStringLiteral("2"));
  // Box 211 is subtracted: 100 + 7 - 2 = 105.00.
  EXPECT_EQ(I(212), 10500);
  // Abridged, twice: the captions of 4, 5 and 6 each time.
  f->TipoCuentas = 2;
  // Arranging the layout twice must give the same captions. Renumbering the caption already on
  // screen would make the numbers drift with each call.
  f->OrganizarFormato();
  f->OrganizarFormato();
  EXPECT_EQ(f->Rotulos.value(517)->text(), QStringLiteral("4. Otros gastos de explotación"));
  EXPECT_EQ(f->Rotulos.value(521)->text(), QStringLiteral("6. Resultados originados fuera de la actividad normal"));
  EXPECT_FALSE(f->Casilla(513)->isHidden());
  EXPECT_FALSE(f->Casilla(205)->isHidden());
  EXPECT_TRUE(f->Casilla(210)->isHidden());
}

// ---- Fixed assets ----

TEST_F(AnexosTest, InmovilizadoDelRegistroYFilasDe2013) {
  // Asset 1 is bought within 2013 for 1000.00 and has 100.00 of depreciation in E13, so it must
  // appear as an addition of the year with no opening balance.
  TValoresAsiento()
      .Entero("TIPACT", 3)
      .Importe("PRE", 1000.00)
      .Entero("FECCOM", 20130301)
      .Entero("FECVEN", 0)
      .GrabarConClave(55, {QStringLiteral("1")});
  TValoresAsiento().Texto("PER", QStringLiteral("E13")).Importe("IMP", 100.00).GrabarConClave(56, {QStringLiteral("1"), QStringLiteral("A")});
  // Asset 2 dates from 2011, so its 600.00 is an opening balance. Its depreciation is split over
  // two periods, 300.00 in E12 and 100.00 in E13, to separate what was accumulated before from the
  // charge of the year.
  TValoresAsiento()
      .Entero("TIPACT", 2)
      .Importe("PRE", 600.00)
      .Entero("FECCOM", 20110101)
      .Entero("FECVEN", 0)
      .GrabarConClave(55, {QStringLiteral("2")});
  TValoresAsiento().Texto("PER", QStringLiteral("E12")).Importe("IMP", 300.00).GrabarConClave(56, {QStringLiteral("2"), QStringLiteral("A")});
  TValoresAsiento().Texto("PER", QStringLiteral("E13")).Importe("IMP", 100.00).GrabarConClave(56, {QStringLiteral("2"), QStringLiteral("B")});
  auto* f = Abrir<TF164>();
  ElegirPeriodo(QStringLiteral("E12"));
  // Box 515 is hidden for 2012 and shown for 2013: the year of the period, not the format, decides
  // here.
  EXPECT_FALSE(f->Casilla(515)->isVisible());
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_TRUE(f->Casilla(515)->isVisible());
  EXPECT_TRUE(f->Casilla(536)->isVisible());
  EXPECT_EQ(f->InicioPeriodo, 20130101);
  EXPECT_EQ(f->FinalPeriodo, 20131231);
  // Asset 1: cost added 1000.00, closing cost 1000.00, opening cost 0, and 100.00 both as the
  // charge and as the closing depreciation.
  EXPECT_EQ(I(522), 100000);
  EXPECT_EQ(I(524), 100000);
  EXPECT_EQ(I(521), 0);
  EXPECT_EQ(I(527), 10000);
  EXPECT_EQ(I(529), 10000);
  // Asset 2: 600.00 at opening and at closing, with depreciation of 300.00 brought forward plus
  // 100.00 for the year, 400.00 in all.
  EXPECT_EQ(I(501), 60000);
  EXPECT_EQ(I(504), 60000);
  EXPECT_EQ(I(505), 30000);
  EXPECT_EQ(I(506), 10000);
  EXPECT_EQ(I(509), 40000);
  // The other periods' end dates were read, none made current.
  EXPECT_EQ(PeriodoActual().Codigo, QStringLiteral("E13"));
  Escribir(510, QStringLiteral("50"));
  Escribir(511, QStringLiteral("5"));
  Escribir(513, QStringLiteral("1"));
  // Box 513 is subtracted: 50 + 5 - 1 = 54.00.
  EXPECT_EQ(I(514), 5400);
  Escribir(203, QStringLiteral("3"));
  Escribir(204, QStringLiteral("4"));
  EXPECT_EQ(I(202), 700);
}

// ---- Other information ----

TEST_F(AnexosTest, OtraInformacionSoloTecleada) {
  auto* f = Abrir<TF168>();
  // This form shows no tabs, which is the case Escribir allows for before it chooses one.
  EXPECT_FALSE(f->Cuaderno->isVisible());
  ElegirPeriodo(QStringLiteral("E13"));
  for (int n = 701; n <= 708; ++n) EXPECT_EQ(I(n), 0) << n;
  Escribir(701, QStringLiteral("1"));
  Escribir(703, QStringLiteral("2,5"));
  Escribir(707, QStringLiteral("3"));
  // 1 + 2.5 + 3 = 6.50; the boxes left at 0 add nothing.
  EXPECT_EQ(I(708), 650);
  f->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  // F1 saves the document; pending events are processed before the stored rows are read back.
  QApplication::processEvents();
  const QMap<int, double> d = TDocumentoAnexo::Leer(QStringLiteral("E13"), 23);
  // All eight boxes, 701 to 708, are stored, the zeros and the computed total included.
  EXPECT_EQ(d.size(), 8);
  EXPECT_EQ(C(d.value(708)), 650);
}

// ---- Application of the result ----

TEST_F(AnexosTest, AplicacionDelResultadoDelDiarioYDelCierre) {
  // The result comes from kind 4 lines on the 129 accounts, credit less debit: 1000.00 - 200.00 +
  // 7.00 = 807.00. The 50.00 of the next entry has kind 0 and is left out.
  Linea(90, 1, "12900000", 200.00, 1000.00, 4);
  Linea(90, 2, "12900001", 0, 7.00, 4);
  Linea(91, 1, "12900000", 0, 50.00, 0);
  // Written without the Linea helper because it sets DOB to "D". It is a kind 4 line on the right
  // account, yet its 70.00 must not reach the result.
  TValoresAsiento()
      .Texto("DOB", QStringLiteral("D"))
      .Entero("FEC", 20131231)
      .Texto("CTA", QStringLiteral("12900000"))
      .Importe("HAB", 70.00)
      .Entero("ASITIP", 4)
      .GrabarConClave(7, {QStringLiteral("E13"), QStringLiteral("A"), QStringLiteral("92"), QStringLiteral("1")});
  // APL8 is deliberately not the sum of the others, which is 807.70, so the test can tell a copied
  // total from a computed one.
  TValoresAsiento()
      .Importe("APL1", 80.70)
      .Importe("APL2", 10.00)
      .Importe("APL4", 717.00)
      .Importe("APL8", 999.00)
      .GrabarConClave(414, {QStringLiteral("E13")});
  auto* f = Abrir<TF176>();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(I(91000), 80700);
  EXPECT_EQ(I(91004), 80700);
  EXPECT_EQ(I(91005), 8070);
  EXPECT_EQ(I(91006), 1000);
  // On loading, the total is the stored 999.00, not a sum of the rows above it.
  EXPECT_EQ(I(91012), 99900);
  // The SME format hides the goodwill reserve, which still counts.
  EXPECT_TRUE(f->Casilla(91006)->isHidden());
  Escribir(91007, QStringLiteral("0"));
  Escribir(91009, QStringLiteral("1"));
  // Once a box is typed the total is computed: 80.70 + 10.00 + 717.00 + 1.00 = 808.70 replaces the
  // copied 999.00.
  EXPECT_EQ(I(91012), 8070 + 1000 + 71700 + 100);
  // The deposit program leaves the result at 0 and still copies the
  // application.
  a->Aplicacion = QStringLiteral("VEROVA");
  ElegirPeriodo(QStringLiteral("E12"));
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(I(91000), 0);
  EXPECT_EQ(I(91005), 8070);
  a->Aplicacion = QStringLiteral("DUVURO");
  // A document the closing data wrote counts as stored.
  GrabarAplicacionResultado(QStringLiteral("E13"), {1, 2, 3, 4, 5, 6, 7, 28}, false);
  ElegirPeriodo(QStringLiteral("E12"));
  ElegirPeriodo(QStringLiteral("E13"));
  // The stored document wins over the proposal, so the 807.00 of the journal does not appear. The
  // total is the eighth value passed, 28, which is also the sum of the first seven.
  EXPECT_EQ(I(91000), 0);
  EXPECT_EQ(I(91012), 2800);
}

// ---- Deferral of payments ----

TEST_F(AnexosTest, AplazamientosPorcentajesYAnoAnteriorA2010) {
  // The fixture has periods for 2012 and 2013 alone, so the year before 2010 is added here.
  Periodo("E09", 20090101, 20091231);
  auto* f = Abrir<TF177>();
  ElegirPeriodo(QStringLiteral("E13"));
  Escribir(94700, QStringLiteral("600"));
  Escribir(94701, QStringLiteral("400"));
  EXPECT_EQ(I(94702), 100000);
  // The shares are percentages of the total: 600 of 1000 is 60.00 and 400 is 40.00.
  EXPECT_EQ(I(94800), 6000);
  EXPECT_EQ(I(94801), 4000);
  EXPECT_EQ(I(94802), 10000);
  Escribir(94700, QStringLiteral("1"));
  Escribir(94701, QStringLiteral("2"));
  // 1 of 3 gives 33.33 and the other share 66.67, so the rounded pair still adds up to 100.00.
  EXPECT_EQ(I(94800), 3333);
  EXPECT_EQ(I(94801), 6667);
  Escribir(94700, QStringLiteral("0"));
  Escribir(94701, QStringLiteral("0"));
  // With a total of 0 there is no quotient to take: the first share is 0 and the second is 100.00,
  // so the two still make 100.00.
  EXPECT_EQ(I(94800), 0);
  EXPECT_EQ(I(94801), 10000);
  EXPECT_EQ(I(94802), 10000);
  Escribir(94704, QStringLiteral("5"));
  Mensajes().Limpiar();
  ElegirPeriodo(QStringLiteral("E09"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral(
                                     "El Anexo 15 de la Memoria sólo está disponible|a partir del ejercicio 2010")});
  // A refused period is emptied from its field, but the boxes keep what they held: the typed 5.00
  // and the percentages are still there.
  EXPECT_TRUE(f->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(I(94704), 500);
  EXPECT_EQ(I(94802), 10000);
}

// ---- Environment and emission rights ----

TEST_F(AnexosTest, MedioAmbienteYDerechosDeEmision) {
  Abrir<TF169>();
  ElegirPeriodo(QStringLiteral("E13"));
  Escribir(510, QStringLiteral("100"));
  Escribir(511, QStringLiteral("20"));
  Escribir(512, QStringLiteral("30"));
  // Box 512 is subtracted: 100 + 20 - 30 = 90.00, and 513 carries the same amount while the other
  // block is empty.
  EXPECT_EQ(I(509), 9000);
  EXPECT_EQ(I(513), 9000);
  Escribir(506, QStringLiteral("1000"));
  Escribir(507, QStringLiteral("200"));
  Escribir(508, QStringLiteral("50"));
  // The second block adds 1000 + 200 - 50 = 1150.00 to the earlier 90.00, giving 1240.00 in 513;
  // the first block's own total, 509, must not move.
  EXPECT_EQ(I(513), 124000);
  EXPECT_EQ(I(509), 9000);
  // Opening the second form deletes the first, and p now refers to this one.
  Abrir<TF173>();
  ElegirPeriodo(QStringLiteral("E13"));
  for (const auto& [n, v] : {std::pair{600, "10"}, {601, "5"}, {602, "3"}, {604, "4"}, {605, "2"}, {606, "1"},
                             {610, "1"}, {611, "2"}, {612, "3"}, {613, "9"}})
    Escribir(n, QString::fromLatin1(v));
  // Both totals subtract their third box: 10 + 5 - 3 = 12.00 in 603 and 4 + 2 - 1 = 5.00 in 607.
  EXPECT_EQ(I(603), 1200);
  EXPECT_EQ(I(607), 500);
  EXPECT_EQ(I(608), 600);
  EXPECT_EQ(p->Casillas().size(), 14);
}

// ---- Related-party transactions ----

TEST_F(AnexosTest, PartesVinculadasTotalesFormatoYGrabacion) {
  auto* f = Abrir<TF167>();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(p->Casillas().size(), 147 + 98 + 105 + 24);
  // Saved at all zeros: the one row of Cas101.
  f->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  QApplication::processEvents();
  // Box 101 is written even at 0, so a document saved empty still leaves a row behind.
  EXPECT_EQ(TDocumentoAnexo::Leer(QStringLiteral("E13"), 22).keys(), QList<int>{101});
  ElegirPeriodo(QStringLiteral("E13"));
  // The joint ventures' column (base 160) alone.
  Escribir(164, QStringLiteral("10"));
  Escribir(165, QStringLiteral("20"));
  Escribir(166, QStringLiteral("30"));
  // 10 + 20 + 30 = 60.00 goes to row 3 of its own column. Boxes 133 and 193 are the same row
  // thirty numbers to either side and must stay at 0.
  EXPECT_EQ(I(163), 6000);
  EXPECT_EQ(I(133), 0);
  EXPECT_EQ(I(193), 0);
  Escribir(132, QStringLiteral("1,5"));
  EXPECT_EQ(I(131), 150);
  // Tab 2: row 6 gives row 5, then row 4; row 13 only row 4.
  Escribir(406, QStringLiteral("7"));
  EXPECT_EQ(I(405), 700);
  EXPECT_EQ(I(404), 700);
  Escribir(413, QStringLiteral("3"));
  EXPECT_EQ(I(405), 700);
  // Row 4 adds both branches: 7.00 through row 5 and 3.00 straight from row 13.
  EXPECT_EQ(I(404), 1000);
  // Tab 3: row 27 gives row 26, then row 21.
  Escribir(457, QStringLiteral("4"));
  EXPECT_EQ(I(456), 400);
  EXPECT_EQ(I(451), 400);
  // Box 445 is row 15 of this tab, counting from 430; the amount must stop at row 21 and not reach
  // it.
  EXPECT_EQ(I(445), 0);
  Escribir(925, QStringLiteral("2"));
  EXPECT_EQ(I(924), 200);
  // The SME format: row 8 of tab 2 hidden and still counted; the captions
  // renumbered, the same after switching twice.
  EXPECT_TRUE(f->Casilla(408)->isHidden());
  EXPECT_TRUE(f->Casilla(921)->isHidden());
  EXPECT_EQ(f->Rotulos.value(410)->text(), QStringLiteral("b) Accionistas por desembolsos exigidos"));
  EXPECT_EQ(f->Rotulos.value(924)->text(), QStringLiteral("2. Primas de seguro de vida pagadas"));
  f->TipoCuentas = 2;
  f->OrganizarFormato();
  EXPECT_FALSE(f->Casilla(408)->isHidden());
  Escribir(408, QStringLiteral("5"));
  // Row 8 counts in row 5 as row 6 does: 7 + 5 = 12.00, and row 4 becomes 12 + 3 = 15.00.
  EXPECT_EQ(I(405), 1200);
  EXPECT_EQ(I(404), 1500);
  // Switching to the SME format and back must restore the full letters and numbers, so the
  // captions cannot depend on the layout shown before.
  f->TipoCuentas = 1;
  f->OrganizarFormato();
  f->TipoCuentas = 2;
  f->OrganizarFormato();
  EXPECT_EQ(f->Rotulos.value(410)->text(), QStringLiteral("c) Accionistas por desembolsos exigidos"));
  EXPECT_EQ(f->Rotulos.value(411)->text(), QStringLiteral("d) Otros deudores"));
  EXPECT_EQ(f->Rotulos.value(929)->text(), QStringLiteral("6. Anticipos y créditos concedidos"));
  // The pages: 1, 3 and 5 without the previous year.
  QStringList paginas;
  for (const TPaginaAnexo& pg : f->PaginasImprimir(false)) paginas << pg.Pagina;
  EXPECT_EQ(paginas, (QStringList{"Pagina1", "Pagina3", "Pagina5"}));
  // With the previous year the list grows from three pages to five.
  EXPECT_EQ(f->PaginasImprimir(true).size(), 5);
}

// Three non-zero boxes other than Cas101 write four rows.
TEST_F(AnexosTest, PartesVinculadasSoloLasCasillasNoNulas) {
  auto* f = Abrir<TF167>();
  ElegirPeriodo(QStringLiteral("E13"));
  Escribir(114, QStringLiteral("1"));
  Escribir(920, QStringLiteral("2"));
  Escribir(927, QStringLiteral("3"));
  // The list has the non-zero boxes in ascending order plus 101, which is there at 0. The three
  // typed boxes feed no total, or more rows would appear.
  const QList<QPair<int, double>> filas = f->CasillasGrabar();
  QList<int> cajas;
  for (const auto& c : filas) cajas << c.first;
  EXPECT_EQ(cajas, (QList<int>{101, 114, 920, 927}));
}

}  // namespace
