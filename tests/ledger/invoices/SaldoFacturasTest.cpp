// Beside the counterparty of the invoice screens: the balance of its
// subaccount shown when it is applied (the period's lines, up to the entry
// date or all of them, the 'D' lines only for a marked invoice; nothing
// with SaldoCuenta 0); the statement in the look-up window with its
// running balance, a cancel keeping the rows read, one query whatever the
// number of lines and no table left behind by pressing it again; the
// search dialog reading the invoice chosen, or nothing when closed.

#include <QTableView>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "accounting/ExtractoSubcuenta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Tabla.h"
#include "data/Tablas.h"
#include "data/TablasMemoria.h"
#include "ledger/invoices/DocumentoFactura.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// The numbers of the tables the screens need here. Preparar first checks that the catalogue has
// columns for each, then creates them all.
const QList<int> kFicheros = {4, 5, 6, 7, 19, 20, 25, 26, 27, 28, 59, 67, 71, 76, 78, 80, 401, 415, 428, 443, 447};

qint64 C(double v) { return std::llround(v * 100.0); }

// Parameters, periods, main data and messages are shared by the whole process. They are reset
// before and after each test so that nothing passes from one to the next.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// The customer's lines: 01/03 debit 100, 10/03 debit 5 marked 'D', 15/03
// credit 40, 20/04 debit 10; and lines of another subaccount and of
// another period that never count.
class BaseSaldo {
 protected:
  void Preparar(TMotorBD Motor) {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    // Comes before the settings below, since the reset would undo them.
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(Motor);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // The table name in each statement gives way to the %1 mark that OtroPuesto takes. The
      // quoted form is replaced first; the other way round, the quotes would stay about the mark.
      for (QString s : SentenciasCrearTablaFichero(Motor, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2023"}, {"NOM", "Año 2023"}, {"INI", 20230101}, {"FIN", 20231231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(4, {{"COD", "TR"}, {"NOM", "Recibidas"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "A"}, {"TIP", 1}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "TR"}, {"TIP", 2}, {"DEF", "*"}});
    // Each subaccount is stored in both file 5 and file 415 with the same data.
    for (const auto& [cod, nom, gru, tip] : std::initializer_list<std::tuple<const char*, const char*, int, int>>{
             {"430000001", "CLIENTE UNO", 4, 1},
             {"430000002", "CLIENTE DOS", 4, 1},
             {"400000001", "PROVEEDOR UNO", 4, 2},
             {"700000001", "VENTAS", 7, 0}})
      for (int f : {5, 415}) e->Insertar(f, {{"COD", cod}, {"NOM", nom}, {"GRU", gru}, {"TIP", tip}});
    // For customer 430000001 in 2024 the lines to 31/03 give 100 - 40 = 60, and 70 with April's
    // 10. A marked invoice adds the 5, giving 65 and 75. The other rows are 1000 and 2000, so one
    // counted by mistake would stand out.
    const struct {
      const char* eje;
      int cod, fec;
      const char* cta;
      double debe, haber;
      const char* dob;
    } lineas[] = {{"2024", 1, 20240301, "430000001", 100.0, 0.0, ""},
                  {"2024", 2, 20240310, "430000001", 5.0, 0.0, "*"},
                  {"2024", 3, 20240315, "430000001", 0.0, 40.0, " "},
                  {"2024", 4, 20240420, "430000001", 10.0, 0.0, nullptr},
                  {"2024", 5, 20240302, "430000002", 1000.0, 0.0, ""},
                  {"2023", 6, 20230302, "430000001", 2000.0, 0.0, ""}};
    for (const auto& l : lineas) {
      // Entry 1 alone has ASITIP 1 and entry 3 alone has TIPINT 13, so the statement test can see
      // both columns carried into its rows.
      e->Insertar(6, {{"EJE", l.eje}, {"SER", "A"}, {"COD", l.cod}, {"FEC", l.fec}, {"ASITIP", l.cod == 1 ? 1 : 0},
                      {"TIPINT", l.cod == 3 ? 13 : 0}, {"DES", "ASIENTO"}});
      QVariantMap m{{"EJE", l.eje}, {"SER", "A"}, {"COD", l.cod}, {"LIN", 1}, {"FEC", l.fec}, {"CTA", l.cta},
                    {"DEB", l.debe}, {"HAB", l.haber}, {"DES", QStringLiteral("LINEA %1").arg(l.cod)},
                    {"CONTRA", "700000001"}};
      // A null pointer leaves DOB out of the insert. The unmarked lines thus cover an empty text,
      // a blank and a missing value, and each must count as unmarked.
      if (l.dob) m.insert("DOB", l.dob);
      e->Insertar(7, m);
    }
  }
  // Asks for the focus at most twice and stops once it is inside the field. A widget that is not a
  // TControlDatos is left alone.
  static void Enfocar(QWidget* Campo) {
    auto* c = dynamic_cast<TControlDatos*>(Campo);
    for (int i = 0; c && i < 2 && !(Teclado::Foco() && Campo->isAncestorOf(Teclado::Foco())); ++i) c->Foco();
  }
  // The old text is selected first so that the typed one replaces it. An empty Texto types nothing
  // and keeps what the field had. Leaving the field at the end is what makes the screen act on the
  // value.
  void Teclear(QWidget* Campo, const QString& Texto) {
    Enfocar(Campo);
    if (auto* c = dynamic_cast<TEntradaConsulta*>(Campo)) c->Edicion->selectAll();
    if (auto* c = dynamic_cast<TEntrada*>(Campo)) c->Edicion->selectAll();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // A new invoice A/20 of 31/03/2024 on the issued screen.
  void Abrir() {
    // The key goes in order, exercise, series and number, and the number has to be free for the
    // screen to be inserting. The date is the limit used when SaldoCuenta is 1.
    p = std::make_unique<TF07H>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Teclear(p->Ejercicio, QStringLiteral("2024"));
    Teclear(p->Serie, QStringLiteral("A"));
    Teclear(p->Documento, QStringLiteral("20"));
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, QStringLiteral("31/03/2024"));
    Mensajes().Limpiar();
  }
  // The customer applied as the screen applies it.
  void Aplicar(const QString& Cuenta, bool Doble) {
    // The mark is set before the subaccount is applied, because the balance worked out in that
    // call depends on it.
    p->Doble->setText(Doble ? QStringLiteral("*") : QString());
    p->Subcuenta->setText(Cuenta);
    p->SubcuentaSalidaconCambio(p->Subcuenta);
  }
  void Cerrar() {
    // The screen goes before the company whose tables it uses; the shared state is reset last.
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  // Declared after the company, so it is also destroyed before it if Cerrar never ran.
  std::unique_ptr<TPantallaFacturas> p;
};

// ---- The balance ----

struct CasoSaldo {
  const char* nombre;
  TMotorBD motor;
  // 0 shows no balance, 1 counts the lines up to the invoice's date, 2 the whole period.
  int saldoCuenta;
  bool doble;
  // The -1 of the cases without balance is the value the test puts in the field beforehand, not a
  // result.
  double saldo;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const CasoSaldo& c, std::ostream* os) { *os << c.nombre; }

class SaldoFacturas : public BaseSaldo, public ::testing::TestWithParam<CasoSaldo> {
 protected:
  void SetUp() override { Preparar(GetParam().motor); }
  void TearDown() override { Cerrar(); }
};

const CasoSaldo kSaldos[] = {
    {"HastaLaFechaLocal", mbLocal, 1, false, 60.0},
    {"TodoElPeriodoLocal", mbLocal, 2, false, 70.0},
    {"HastaLaFechaMarcadaLocal", mbLocal, 1, true, 65.0},
    {"TodoElPeriodoMarcadaLocal", mbLocal, 2, true, 75.0},
    {"SinSaldoLocal", mbLocal, 0, false, -1.0},
    {"HastaLaFechaFirebird", mbFirebird, 1, false, 60.0},
    {"TodoElPeriodoMarcadaFirebird", mbFirebird, 2, true, 75.0},
};

TEST_P(SaldoFacturas, AlAplicarElClienteSuSaldoSigueLaFechaYLaMarca) {
  const CasoSaldo& c = GetParam();
  ParametrosActual().SaldoCuenta = c.saldoCuenta;
  Abrir();
  // The lines can't add up to -1, so finding it afterwards proves that the balance was never
  // written, which a 0 would not.
  p->Saldo->setV(-1.0);
  Aplicar(QStringLiteral("430000001"), c.doble);
  EXPECT_EQ(C(p->Saldo->V()), C(c.saldo));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  // A later change of the date leaves the balance as it was.
  Teclear(p->Fecha, QStringLiteral("01/03/2024"));
  // With the date at 01/03 a new calculation would give 100 in the cases that stop at the date;
  // they must still show 60 or 65.
  EXPECT_EQ(C(p->Saldo->V()), C(c.saldo));
}

// A stored invoice of 31/03 to the customer, read back: its balance shows
// as when the customer is typed (the invoice itself unmarked).
class SaldoFacturaLeida : public SaldoFacturas {};

// There are no marked cases here, because the stored invoice carries no mark.
const CasoSaldo kSaldosLeidos[] = {
    {"HastaLaFechaLocal", mbLocal, 1, false, 60.0},
    {"TodoElPeriodoLocal", mbLocal, 2, false, 70.0},
    {"SinSaldoLocal", mbLocal, 0, false, -1.0},
    {"HastaLaFechaFirebird", mbFirebird, 1, false, 60.0},
};

TEST_P(SaldoFacturaLeida, UnaFacturaGrabadaLeidaMuestraElSaldoDeSuCliente) {
  const CasoSaldo& c = GetParam();
  ParametrosActual().SaldoCuenta = c.saldoCuenta;
  // Stores only the invoice's header and no line in file 7, so the expected balances stay at the
  // 60 and 70 of the prepared lines.
  e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 30}, {"FEC", 20240331}, {"FECFAC", 20240331},
                  {"ASITIP", 1}, {"TIPINT", 1}, {"CLIPRO", "430000001"}, {"FAC", "30"}, {"VAC1", 30},
                  {"DES", "FACTURA"}});
  // Opens the screen by itself and not through Abrir, which would leave it on the new invoice 20.
  p = std::make_unique<TF07H>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  Teclear(p->Ejercicio, QStringLiteral("2024"));
  Teclear(p->Serie, QStringLiteral("A"));
  // Set just before the number is typed, since leaving that field is what reads the invoice and
  // its balance.
  p->Saldo->setV(-1.0);
  Teclear(p->Documento, QStringLiteral("30"));
  ASSERT_FALSE(p->Barra1->Insertar) << Vistos();
  EXPECT_EQ(p->Subcuenta->Text().trimmed(), QStringLiteral("430000001"));
  EXPECT_EQ(C(p->Saldo->V()), C(c.saldo));
}

INSTANTIATE_TEST_SUITE_P(Casos, SaldoFacturas, ::testing::ValuesIn(kSaldos),
                         [](const auto& i) { return std::string(i.param.nombre); });
INSTANTIATE_TEST_SUITE_P(Casos, SaldoFacturaLeida, ::testing::ValuesIn(kSaldosLeidos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- The statement ----

class ExtractoFacturas : public BaseSaldo, public ::testing::Test {
 protected:
  void SetUp() override {
    Preparar(mbLocal);
    ParametrosActual().SaldoCuenta = 2;
    Abrir();
    Aplicar(QStringLiteral("430000001"), false);
  }
  void TearDown() override { Cerrar(); }
  // The statement's rows, "DOC FEC DEB HAB SAL ASITIP TIPINT", read while
  // its window shows, and the rows of its grid.
  QStringList Filas() {
    QStringList filas;
    // Starts at -1 so that a window showing no grid is not taken for a grid with no rows.
    rejilla = -1;
    // Registered before the click below, which does not return until the statement's window
    // closes. The Escape at the end of the handler closes it.
    AlMostrarseModal([this, &filas](QWidget* w) {
      for (QTableView* t : w->findChildren<QTableView*>())
        if (t->isVisible() && t->model()) rejilla = t->model()->rowCount();
      TClientDataSet* t = p->FicheroExtracto;
      for (t->First(); t && !t->Eof(); t->Next())
        filas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(t->FieldByName("DOC")->AsInteger())
                     .arg(t->FieldByName("FEC")->AsInteger())
                     .arg(C(t->FieldByName("DEB")->AsFloat()))
                     .arg(C(t->FieldByName("HAB")->AsFloat()))
                     .arg(C(t->FieldByName("SAL")->AsFloat()))
                     .arg(t->FieldByName("ASITIP")->AsInteger())
                     .arg(t->FieldByName("TIPINT")->AsInteger());
      Teclado::Pulsar(Qt::Key_Escape);
    });
    p->BotonExtracto->click();
    return filas;
  }
  int rejilla = -1;
};

// The fifth value in each row is the running balance in cents: 10000, then 10000 - 4000 = 6000,
// then 6000 + 1000 = 7000. The marked line of 10/03 is left out.
TEST_F(ExtractoFacturas, LasLineasDelPeriodoConSuSaldoEnOrden) {
  EXPECT_EQ(Filas(), (QStringList{"1 20240301 10000 0 10000 1 0", "3 20240315 0 4000 6000 0 13",
                                  "4 20240420 1000 0 7000 0 0"}));
  EXPECT_EQ(rejilla, 3);
  EXPECT_EQ(p->FicheroExtracto->objectName(), QStringLiteral("ExtractoEmitidas"));
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.last().texto, QStringLiteral("Leyendo movimientos de la subcuenta"));
  EXPECT_TRUE(Mensajes().procesos.last().botonCancelar);
  EXPECT_EQ(Mensajes().procesos.last().actualizaciones,
            (QStringList{"1  01/03/2024", "2  15/03/2024", "3  20/04/2024"}));
  EXPECT_TRUE(Mensajes().procesos.last().cerrado);
  // A marked invoice sees its 'D' line too.
  p->Doble->setText(QStringLiteral("*"));
  // The line of 10/03 joins the other three. The mark is read again at each press, without
  // applying the customer anew.
  EXPECT_EQ(Filas().size(), 4);
}

TEST_F(ExtractoFacturas, CanceladoTrasTresFilasMuestraEsasTres) {
  // One more line, so that the cancel leaves one out.
  e->Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 4}, {"LIN", 2}, {"FEC", 20240501}, {"CTA", "430000001"},
                  {"DEB", 1.0}, {"HAB", 0.0}, {"DOB", ""}});
  // The cancel falls on the fourth update, the line of 01/05. That row is dropped and the three
  // before it stay, with the last balance at 7000.
  Mensajes().PulsarCancelarEn(4);
  const QStringList filas = Filas();
  ASSERT_EQ(filas.size(), 3);
  EXPECT_TRUE(filas.last().endsWith(QStringLiteral(" 7000 0 0")));
}

TEST_F(ExtractoFacturas, SinSubcuentaNoHayExtracto) {
  p->Subcuenta->setText(QString());
  p->BotonExtracto->click();
  // SetUp applied a customer but never pressed the button, so a null dataset shows that this press
  // created none.
  EXPECT_EQ(p->FicheroExtracto, nullptr);
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
}

// The application's registry of tables and fields after the first
// statement stays so after ten more; freeing the screen releases it.
TEST_F(ExtractoFacturas, PulsarDiezVecesNoDejaTablasAtras) {
  TAplicacion& a = e->App();
  // Counts the used places of the registry. Places start at 1, and one holding 0 is free.
  auto ocupados = [&a] {
    int n = 0;
    for (int s = 1; s <= a.TablaFic; ++s)
      if (a.IndiceFic[s] != 0) ++n;
    return n;
  };
  const int slotsAntes = ocupados();
  Filas();
  const int tras = ocupados();
  const int campos = a.NumerodeCampos;
  // The first statement takes one place. Each later press must give up the old one before or as it
  // takes its own, which the equal counts after ten presses show.
  EXPECT_EQ(tras, slotsAntes + 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Filas().size(), 3);
  EXPECT_EQ(ocupados(), tras);
  EXPECT_EQ(a.NumerodeCampos, campos);
  // The screen freed releases the last statement's table.
  const int slot = p->NumFicheroExtracto;
  ASSERT_GT(slot, 0);
  ASSERT_NE(a.IndiceFic[slot], 0);
  p.reset();
  EXPECT_EQ(a.IndiceFic[slot], 0);
}

// One query reads the lines: 3,000 lines take the statements 3 take.
TEST_F(ExtractoFacturas, TresMilLineasUnaSolaConsulta) {
  // Counts the statements run by one press as the difference of the connection's running total, so
  // the work of SetUp is not included.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    Filas();
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  const int pocas = sentencias();
  // The recursive query yields 1 to 3000 and each number becomes an entry of series B, dated
  // inside the period and unmarked, so all of them belong in the statement.
  e->OtroPuesto(7, QStringLiteral("INSERT INTO %1 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB, DOB) "
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                  "SELECT '2024', 'B', i, 1, 20240305, '430000001', 1.0, 0.0, '' FROM n"));
  // Measured in place and not with the helper, because the number of rows is needed too: 3000 + 3.
  // Without that check, equal statement counts could come from lines that were never read.
  const int antes = e->Conexion()->SentenciasEjecutadas;
  const int filas = static_cast<int>(Filas().size());
  const int muchas = e->Conexion()->SentenciasEjecutadas - antes;
  EXPECT_EQ(filas, 3003);
  EXPECT_EQ(muchas, pocas);
}

// ---- The search ----

class BusquedaFacturas : public BaseSaldo, public ::testing::Test {
 protected:
  void SetUp() override { Preparar(mbLocal); }
  void TearDown() override { Cerrar(); }
};

TEST_F(BusquedaFacturas, LaFacturaElegidaSeLeeYSinElegirNadaCambia) {
  Abrir();
  QString titulo;
  // A modal window of another type is ignored. Closing the dialog without choosing has to leave
  // the new invoice 20 as it was.
  AlMostrarseModal([&titulo](QWidget* w) {
    auto* d = dynamic_cast<TF07A*>(w);
    if (!d) return;
    titulo = d->windowTitle();
    d->close();
  });
  p->BotonBusqueda->click();
  EXPECT_EQ(titulo, QStringLiteral("Búsqueda de un documento contable"));
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->Documento->Ve(), 20);
  AlMostrarseModal([](QWidget* w) {
    auto* d = dynamic_cast<TF07A*>(w);
    if (!d) return;
    // A/1 to A/5 of 2024: the first row is invoice A/1.
    d->Tabla1->setCurrentIndex(d->Tabla1->model()->index(0, 0));
    d->Tabla1->CellClick(0);
  });
  p->BotonBusqueda->click();
  // The screen leaves insert mode because A/1 is already stored; its concept is the text Preparar
  // gave each entry.
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Documento->Ve(), 1);
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("ASIENTO"));
  EXPECT_TRUE(p->BuscaroCopiar);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

}  // namespace
