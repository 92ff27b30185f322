// The detail of the invoice registers worked by the keyboard on the local
// engine (the routines they call run on every engine in the accounting
// tests): the income lines proposing the rest and opening further lines,
// the due dates computed, split and stamped, their marks, the collection
// lines numbered past the invoice and the lines above, their checks and
// the further-data window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <memory>

#include "accounting/LineasFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/TiposIVA.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Tablas.h"
#include "ledger/invoices/FramePagosFacturas.h"
#include "ledger/invoices/FrameSubcuentasFacturas.h"
#include "ledger/invoices/OtrosDatosCobro.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "controls/Tabla.h"
#include "platform/db/ClientDataSet.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// Drives the two invoice screens, TF07H and TF08H, against a company database built afresh for
// each test, and checks what their detail lines propose, accept or reject. Keystrokes go through
// the fixture's typing helpers where focus matters; elsewhere a field is set and its exit handler
// called directly. Totals are written straight into the screen, so line proposals can be tested
// without entering tax lines. Amounts are compared in cents and dates as yyyymmdd integers.
// Parameters, periods and messages are shared by the whole process, so they are reset before and
// after each test.
const QList<int> kFicheros = {4, 5, 6, 19, 20, 25, 26, 27, 28, 59, 67, 71, 76, 78, 80, 401, 415, 428, 443, 447};

// Rounding to whole cents allows exact comparison: 12.60 becomes 1260 even if its binary product
// falls a hair short, where a plain cast would cut it to 1259.
qint64 C(double v) { return std::llround(v * 100.0); }

// These four are reached through global accessors, so what one test leaves in them would be seen
// by the next. SetUp and TearDown both call this.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Fixture holding the company, e, and the screen under test, p. SetUp opens no screen: a test
// calls Abrir for a new TF07H invoice or creates a TF08H itself.
class LineasFacturas : public ::testing::Test {
 protected:
  void SetUp() override {
    // A file with no catalogue columns would give a useless table; the fatal check ends SetUp
    // here, the test body is not run, and the file number is printed.
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    // Nine digits is the length of the subaccounts inserted below, and the length to which an
    // abbreviated one such as 572.1 is expanded.
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    // The cash subaccount that collection lines propose; it is inserted in file 415 below, because
    // a subaccount missing there is rejected when typed.
    ParametrosActual().CuentaCaja = QStringLiteral("570000000");
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // The generated statements carry the real table name, and OtroPuesto is given them with %1
      // in its place. The quoted form goes first: replacing the bare name first would leave quotes
      // around %1. The loop variable is a copy because replace changes the string itself.
      for (QString s : SentenciasCrearTablaFichero(mbLocal, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    // A second coded period lets a test type a date that belongs to an existing period but not to
    // that of its line.
    e->Insertar(20, {{"COD", "2025"}, {"NOM", "Año 2025"}, {"INI", 20250101}, {"FIN", 20251231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    // Series A is for the invoices and C for the cash entries. A series missing from file 4, such
    // as Z, brings the "Serie no codificada" message.
    e->Insertar(4, {{"COD", "C"}, {"NOM", "Caja"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "TE"}, {"TIP", 1}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "A"}, {"TIP", 1}, {"DEF", "*"}, {"CLA303", 1}, {"SERDIR", "C"}});
    // The invoices opened by Abrir are for this customer; its name becomes the line's concept when
    // the concept type is 1.
    e->Insertar(415, {{"COD", "430000001"}, {"NOM", "CLIENTE UNO"}, {"TIP", 1}});
    e->Insertar(28, {{"COD", "TR"}, {"NOM", "Transferencia"}});
    e->Insertar(28, {{"COD", "EF"}, {"NOM", "Efectivo"}});
    e->Insertar(415, {{"COD", "700000000"}, {"NOM", "VENTAS"}, {"GRU", 7}});
    e->Insertar(415, {{"COD", "705000000"}, {"NOM", "SERVICIOS"}, {"GRU", 7}});
    e->Insertar(415, {{"COD", "570000000"}, {"NOM", "CAJA"}, {"TIP", 4}});
    // The 20-digit account is the source of the IBAN checked in the further-data window: ES, the
    // check digits 91, then these same 20 digits.
    e->Insertar(415, {{"COD", "572000001"}, {"NOM", "BANCO"}, {"TIP", 4}, {"CCC", "21000418450200051332"}});
    // The cash series holds entries 1 to 4 of 2024.
    for (int cod : {1, 2, 4})
      e->Insertar(6, {{"EJE", "2024"}, {"SER", "C"}, {"COD", cod}, {"FEC", 20240301}, {"ASITIP", 0}});
  }
  // The screen goes before the company whose data it was opened on, and the shared state is reset
  // last, once neither object is left to write to it.
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // The screen open on new invoice Documento of series A, dated 15/03/2024.
  void Abrir(int Documento = 1) {
    // May be called more than once in a test: the new screen is built first, then the assignment
    // destroys the previous one. Pointers into the old screen are dead from then on.
    p = std::make_unique<TF07H>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Teclear(p->Ejercicio, QStringLiteral("2024"));
    Teclear(p->Serie, QStringLiteral("A"));
    Teclear(p->Documento, QString::number(Documento));
    // The document number has been left by now, so the screen must have recognised the invoice as
    // new. The proposals tested later depend on that.
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, QStringLiteral("15/03/2024"));
    p->Subcuenta->setText(QStringLiteral("430000001"));
    // The customer is set without the keyboard, so its exit handler has to be called by hand for
    // the screen to react to it.
    p->SubcuentaSalidaconCambio(p->Subcuenta);
    // Messages from opening the invoice are dropped, so a test can count its own from zero.
    Mensajes().Limpiar();
  }
  // Sets the totals the lines are measured against. Income lines share out Bases plus Suplidos;
  // due dates and collections share out Total. With 1000, 50 and 1260 the first income line
  // proposes 1050.00, not 1260.00.
  void Bases(double Bases, double Suplidos, double Total) {
    p->TotalBasesIVA->setV(Bases);
    p->Suplidos->setV(Suplidos);
    p->Total->setV(Total);
  }
  // Leaving the header's concept can take the focus back once: the field is
  // asked again until it holds it.
  static void Enfocar(QWidget* Campo) {
    // The argument is a plain widget, so the cast finds its data-control side. A widget without
    // one is left alone, and the focus is requested at most twice.
    auto* c = dynamic_cast<TControlDatos*>(Campo);
    for (int i = 0; c && i < 2 && !(Teclado::Foco() && Campo->isAncestorOf(Teclado::Foco())); ++i) c->Foco();
  }
  // Enters the field, types and leaves it, so the exit handlers run as they would for a user. An
  // empty text is a visit: the field is entered and left with nothing typed.
  void Teclear(QWidget* Campo, const QString& Texto) {
    Enfocar(Campo);
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // The text typed over what the field holds.
  template <class T>
  void Sustituir(T* Campo, const QString& Texto) {
    Enfocar(Campo);
    // With everything selected, the first key replaces the old content instead of being inserted
    // into it.
    Campo->Edicion->selectAll();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // The due dates of the buffer: "NUM DIAPLA VEN IMP" each.
  QStringList Vencimientos() const {
    QStringList r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(2);
    for (b->First(); !b->Eof(); b->Next())
      r << QStringLiteral("%1 %2 %3 %4")
               .arg(b->FieldByName("NUM")->AsInteger())
               .arg(b->FieldByName("DIAPLA")->AsInteger())
               .arg(b->FieldByName("VEN")->AsInteger())
               .arg(C(b->FieldByName("IMP")->AsFloat()));
    return r;
  }
  // One column over all the due dates, to check that a stamp reached every line. It leaves the
  // cursor at the end, as Vencimientos does; trimming makes padded text compare equal.
  QStringList ColumnaVencimientos(const char* Columna) const {
    QStringList r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(2);
    for (b->First(); !b->Eof(); b->Next()) r << b->FieldByName(QString::fromLatin1(Columna))->AsString().trimmed();
    return r;
  }
  // The page has to be in front before its field is asked for the focus, since a hidden widget
  // cannot receive keystrokes.
  void PaginaVencimientos() {
    p->Barra1Cuaderno(3);
    p->Dias->Foco();
  }
  // Appended to failing checks, so the output tells which messages the screen had raised.
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  // Held by the common base, so the same helpers serve both screens. Being declared after e, it
  // would also be destroyed before it without TearDown.
  std::unique_ptr<TPantallaFacturas> p;
};

// ---- Income lines ----

TEST_F(LineasFacturas, LaSubcuentaProponeElRestoYElImporteAbreOtraLinea) {
  Abrir();
  // Type 2 composes the concept from the invoice number. It is set before the subaccount is typed
  // because leaving the subaccount is what fills concept and amount.
  p->TipoConceptoContrapartida = 2;
  Bases(1000.0, 50.0, 1260.0);
  Teclear(p->SubcuentaDetalle, QStringLiteral("700000000"));
  EXPECT_EQ(C(p->ImporteDetalle->V()), 105000) << Vistos();
  EXPECT_EQ(p->ConceptoDetalle->Text().trimmed(), QStringLiteral("N/Fra. Nº 1"));
  EXPECT_EQ(Teclado::Foco(), p->ImporteDetalle->Edicion);
  // A proposed amount opens nothing by itself, even though the focus already stands on it; the
  // further line comes when the amount is left.
  EXPECT_EQ(p->NumRelacionSubcuentas, 0);

  // 600.00 of 1050.00 leaves 450.00 uncovered, which is why a second line opens and takes the
  // focus.
  Sustituir(p->ImporteDetalle, QStringLiteral("600"));
  ASSERT_EQ(p->NumRelacionSubcuentas, 1) << Vistos();
  TSubcuentasFacturas* s0 = p->RelacionSubcuentas[0];
  EXPECT_EQ(s0->objectName(), QStringLiteral("FrameS0"));
  EXPECT_EQ(s0->y(), 57);
  EXPECT_EQ(s0->ImporteDetalle->Tag(), 1);
  EXPECT_EQ(p->TableroSubcuentas->height(), 88);
  EXPECT_EQ(C(p->TotalCuentas->V()), 60000);
  EXPECT_EQ(Teclado::Foco(), s0->SubcuentaDetalle->Edicion);
  Teclear(s0->SubcuentaDetalle, QStringLiteral("705000000"));
  // The rest after the line above: 1050.00 - 600.00 = 450.00.
  EXPECT_EQ(C(s0->ImporteDetalle->V()), 45000);
  EXPECT_EQ(s0->ConceptoDetalle->Text().trimmed(), QStringLiteral("N/Fra. Nº 1"));
  // Covered: leaving the amount opens nothing more.
  Teclear(s0->ImporteDetalle, QString());
  s0->ImporteDetalle->setV(450.0);
  // 600.00 + 450.00 equals the 1050.00 to share out, so the handler finds no rest for which to
  // open a third line.
  p->ImporteDetalleSalidaconCambio(s0->ImporteDetalle);
  EXPECT_EQ(p->NumRelacionSubcuentas, 1);
  EXPECT_EQ(C(p->TotalCuentas->V()), 105000);
  // A subaccount typed over a line with an amount keeps concept and amount.
  s0->ConceptoDetalle->setText(QStringLiteral("Mío"));
  // The same subaccount now stands on both lines. That is accepted without a message, and the two
  // lines stay separate in LineasContrapartida.
  Sustituir(s0->SubcuentaDetalle, QStringLiteral("700000000"));
  EXPECT_EQ(C(s0->ImporteDetalle->V()), 45000);
  EXPECT_EQ(s0->ConceptoDetalle->Text().trimmed(), QStringLiteral("Mío"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  const QList<TLineaContrapartida> l = p->LineasContrapartida();
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[1].Subcuenta, QStringLiteral("700000000"));
}

TEST_F(LineasFacturas, SubcuentaNoCodificadaYLineaSinSubcuenta) {
  Abrir();
  Bases(100.0, 0.0, 121.0);
  // File 415 has no such subaccount: the field is emptied and the line gets no amount, although
  // 100.00 is still to be shared out.
  Teclear(p->SubcuentaDetalle, QStringLiteral("799999999"));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("Subcuenta no codificada"));
  EXPECT_TRUE(p->SubcuentaDetalle->Text().trimmed().isEmpty());
  EXPECT_EQ(p->ImporteDetalle->V(), 0.0);
  // An amount on a line without a subaccount goes back to 0, and the hidden
  // button adds nothing while the last line lacks one.
  p->ImporteDetalle->setV(50.0);
  p->ImporteDetalleSalidaconCambio(p->ImporteDetalle);
  EXPECT_EQ(p->ImporteDetalle->V(), 0.0);
  p->BotonMasSubcuentasClick(nullptr);
  // The subaccount is now present but the amount is still 0, and the button adds nothing either.
  // The count below covers both clicks, since a line opened by either would remain.
  p->SubcuentaDetalle->setText(QStringLiteral("700000000"));
  p->BotonMasSubcuentasClick(nullptr);
  EXPECT_EQ(p->NumRelacionSubcuentas, 0);
}

// RellenarContrapartida has two forms. With false it updates the line of the default subaccount
// among those already typed; with true it discards the further lines and leaves the fixed one
// filled with the default.
TEST_F(LineasFacturas, LaContrapartidaPorDefecto) {
  Abrir();
  p->CuentaporDefecto = QStringLiteral("705000000");
  p->TipoConceptoContrapartida = 1;
  Bases(300.0, 0.0, 363.0);
  p->SubcuentaDetalle->setText(QStringLiteral("700000000"));
  p->ImporteDetalle->setV(100.0);
  p->BotonMasSubcuentasClick(nullptr);
  ASSERT_EQ(p->NumRelacionSubcuentas, 1);
  p->RelacionSubcuentas[0]->SubcuentaDetalle->setText(QStringLiteral("705000000"));
  // A token amount: it makes the line count as typed and differs from the 300.00 it is about to
  // receive.
  p->RelacionSubcuentas[0]->ImporteDetalle->setV(1.0);
  ASSERT_EQ(p->LineasContrapartida()[1].Subcuenta, QStringLiteral("705000000"));
  // Keeping form with amounts typed: only the line of the default
  // subaccount takes the bases.
  p->RellenarContrapartida(false);
  EXPECT_EQ(C(p->ImporteDetalle->V()), 10000);
  // The default line takes the whole bases, 300.00, and not the 200.00 left after the first line's
  // 100.00.
  EXPECT_EQ(C(p->RelacionSubcuentas[0]->ImporteDetalle->V()), 30000);
  // Replacing form: the default line alone.
  p->RellenarContrapartida(true);
  EXPECT_EQ(p->NumRelacionSubcuentas, 0);
  // The discarded frame may still exist as a component, so the check passes if it is either gone
  // or hidden.
  EXPECT_FALSE(p->FindComponent("FrameS0") && dynamic_cast<QWidget*>(p->FindComponent("FrameS0")->Objeto())
                                                  ->isVisibleTo(p.get()));
  EXPECT_EQ(p->SubcuentaDetalle->Text().trimmed(), QStringLiteral("705000000"));
  // Concept type 1 gives the customer's name in place of the invoice number.
  EXPECT_EQ(p->ConceptoDetalle->Text().trimmed(), QStringLiteral("CLIENTE UNO"));
  EXPECT_EQ(C(p->ImporteDetalle->V()), 30000);
  EXPECT_EQ(C(p->TotalCuentas->V()), 30000);
}

// A discarded line is first hidden and still alive; its frame is freed when a new line needs the
// same name. Any pointer kept to a discarded frame is therefore valid only until the next line
// opens.
TEST_F(LineasFacturas, UnaNuevaLineaDelMismoNombreSustituyeALaVieja) {
  Abrir();
  Bases(300.0, 0.0, 363.0);
  p->SubcuentaDetalle->setText(QStringLiteral("700000000"));
  p->ImporteDetalle->setV(100.0);
  p->BotonMasSubcuentasClick(nullptr);
  // QPointer becomes null when its widget is destroyed, so it can be tested after the frame may
  // have gone, which a raw pointer could not.
  QPointer<TSubcuentasFacturas> vieja(p->RelacionSubcuentas[0]);
  p->CuentaporDefecto = QStringLiteral("700000000");
  p->RellenarContrapartida(true);
  ASSERT_EQ(p->NumRelacionSubcuentas, 0);
  EXPECT_FALSE(vieja->isVisibleTo(p.get()));
  p->CuentaporDefecto.clear();
  // The replacing form had put the full 300.00 here. Back at 100.00, the line leaves 200.00
  // uncovered, as when the first frame was opened.
  p->ImporteDetalle->setV(100.0);
  p->BotonMasSubcuentasClick(nullptr);
  // No frame holds vieja's name any longer: the old one was freed first.
  EXPECT_TRUE(vieja.isNull());
  int marcos = 0;
  // Components are looked up by name, so two frames called FrameS0 would make the result of
  // FindComponent ambiguous.
  for (TComponente* c : p->Components())
    if (c->Name() == QStringLiteral("FrameS0")) ++marcos;
  EXPECT_EQ(marcos, 1);
}

TEST_F(LineasFacturas, ElNumeroDeFacturaRehaceLosConceptosDeTodasLasLineas) {
  Abrir();
  p->TipoConceptoContrapartida = 2;
  p->TipoConceptoCobroSerie = 0;
  Bases(300.0, 0.0, 363.0);
  p->SubcuentaDetalle->setText(QStringLiteral("700000000"));
  p->ImporteDetalle->setV(100.0);
  p->BotonMasSubcuentasClick(nullptr);
  // The second income line has a subaccount and no amount, and the second collection line below
  // has just a period. Incomplete lines like these get the new concept too.
  p->RelacionSubcuentas[0]->SubcuentaDetalle->setText(QStringLiteral("705000000"));
  p->PeriodoPago->setText(QStringLiteral("2024"));
  p->SeriePago->setText(QStringLiteral("C"));
  p->DocumentoPago->setVe(5);
  p->SubcuentaPago->setText(QStringLiteral("570000000"));
  p->FechaPago->setVf(20240315);
  p->ImportePago->setV(100.0);
  p->BotonMasPagosClick(nullptr);
  p->RelacionPagos[0]->PeriodoPago->setText(QStringLiteral("2024"));
  p->NumeroFactura->setText(QStringLiteral("88"));
  // The number goes from the proposed 1 to 88, and this single handler rewrites the concepts of
  // both kinds of line, fixed and further.
  p->NumeroFacturaExit();
  EXPECT_EQ(p->ConceptoDetalle->Text().trimmed(), QStringLiteral("N/Fra. Nº 88")) << Vistos();
  EXPECT_EQ(p->RelacionSubcuentas[0]->ConceptoDetalle->Text().trimmed(), QStringLiteral("N/Fra. Nº 88"));
  EXPECT_EQ(p->ConceptoPago->Text().trimmed(), QStringLiteral("Cobro N/Fra. Nº 88"));
  EXPECT_EQ(p->RelacionPagos[0]->ConceptoPago->Text().trimmed(), QStringLiteral("Cobro N/Fra. Nº 88"));
}

TEST_F(LineasFacturas, ConceptoPredefinidoEnUnaLineaMas) {
  // A predefined concept is called by typing an asterisk and its code. Its own asterisk marks the
  // place left for the user's text.
  e->Insertar(19, {{"COD", "VT"}, {"NOM", "Venta fra. *"}});
  Abrir();
  Bases(300.0, 0.0, 363.0);
  p->SubcuentaDetalle->setText(QStringLiteral("700000000"));
  p->ImporteDetalle->setV(100.0);
  p->BotonMasSubcuentasClick(nullptr);
  TEntrada* concepto = p->RelacionSubcuentas[0]->ConceptoDetalle;
  // The code is typed in lower case and still finds VT.
  Teclear(concepto, QStringLiteral("*vt"));
  EXPECT_EQ(concepto->Text().trimmed(), QStringLiteral("Venta fra. *"));
  // The caret stays on the placeholder for the user to type over it.
  EXPECT_EQ(Teclado::Foco(), concepto->Edicion);
  EXPECT_EQ(concepto->Edicion->selectedText(), QStringLiteral("*"));
  // A code the file lacks leaves the text as typed.
  p->ConceptoPago->setText(QStringLiteral("*zz"));
  p->ConceptoPagoSalidaconCambio(p->ConceptoPago);
  EXPECT_EQ(p->ConceptoPago->Text().trimmed(), QStringLiteral("*zz"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

TEST_F(LineasFacturas, LaProrrataAbreSuLineaTrasLaDeGastos) {
  // Expense subaccounts for the received-invoice screen; the pro-rata one must be coded as well,
  // since it is put on a line of its own.
  e->Insertar(415, {{"COD", "600000000"}, {"NOM", "COMPRAS"}, {"GRU", 6}});
  e->Insertar(415, {{"COD", "634000000"}, {"NOM", "IVA NO DEDUCIBLE"}, {"GRU", 6}});
  ParametrosActual().CuentaProrrata = QStringLiteral("634000000");
  p = std::make_unique<TF08H>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  p->HayProrrata = 2;
  // The tax fields below are set by hand, so the pro-rata mark is too; no header is typed in this
  // test.
  p->Prorrata->setText(QStringLiteral("*"));
  // 100.00 at 21 % under a pro-rata of 40: 8.40 deducted, 12.60 not.
  p->BaseIVA[0]->setV(100.0);
  p->PorcentajeIVA[0]->setV(21.0);
  p->CuotaIVA[0]->setV(8.4);
  p->TotalBasesIVA->setV(100.0);
  p->SubcuentaDetalle->setText(QStringLiteral("600000000"));
  p->ImporteDetalle->setV(100.0);
  // The full tax is 100.00 x 21 % = 21.00. Less the 8.40 deducted, 12.60 is a cost that goes to
  // its own line, bringing the lines to 112.60.
  p->CalcularImporteProrrata();
  EXPECT_EQ(C(p->ImportePro), 1260);
  ASSERT_EQ(p->NumRelacionSubcuentas, 1) << Vistos();
  EXPECT_EQ(p->RelacionSubcuentas[0]->SubcuentaDetalle->Text().trimmed(), QStringLiteral("634000000"));
  EXPECT_EQ(C(p->RelacionSubcuentas[0]->ImporteDetalle->V()), 1260);
  EXPECT_EQ(C(p->TotalCuentas->V()), 11260);
  // Again: the line holding the pro-rata subaccount takes the amount.
  p->CuotaIVA[0]->setV(0.0);
  p->CalcularImporteProrrata();
  EXPECT_EQ(p->NumRelacionSubcuentas, 1);
  // With nothing deducted the whole 21.00 is a cost. It replaces the earlier 12.60: adding to it
  // would give 33.60, and a second line would raise the count.
  EXPECT_EQ(C(p->RelacionSubcuentas[0]->ImporteDetalle->V()), 2100);
}

// ---- Due dates ----

TEST_F(LineasFacturas, VencimientosCalculadosRepartidosYMarcados) {
  Abrir();
  Bases(100.0, 0.0, 100.0);
  // Subaccount and payment type are in place before the first due date is created, so that each
  // new line can be stamped with them.
  p->CuentaVencimientos->setText(QStringLiteral("572000001"));
  p->Tipo->setText(QStringLiteral("TR"));
  PaginaVencimientos();
  for (int i = 0; i < 3; ++i) Teclear(p->Dias, QStringLiteral("30"));
  // The total is split again at each new line, and the last one takes the odd cent: 33.33 + 33.33
  // + 33.34 = 100.00. The invoice date counts as day 1 of the term, so day 30 from 15/03 is 13/04.
  EXPECT_EQ(Vencimientos(), (QStringList{"1 30 20240413 3333", "2 30 20240413 3333", "3 30 20240413 3334"}))
      << Vistos();
  EXPECT_EQ(C(p->TotalVencimientos->V()), 10000);
  // Every line is stamped with the invoice and the collection data.
  EXPECT_EQ(ColumnaVencimientos("CLIPRO"), QStringList(3, QStringLiteral("430000001")));
  EXPECT_EQ(ColumnaVencimientos("COBPAG"), QStringList(3, QStringLiteral("572000001")));
  EXPECT_EQ(ColumnaVencimientos("TIP"), QStringList(3, QStringLiteral("1")));
  EXPECT_EQ(ColumnaVencimientos("FEC"), QStringList(3, QStringLiteral("20240315")));
  // A changed collection subaccount reaches every line at once.
  p->CuentaVencimientos->setText(QStringLiteral("570000000"));
  p->Tipo->setText(QStringLiteral("EF"));
  // The two fields were set without the keyboard, so the change is announced by this call, which
  // restamps the three existing lines.
  p->CambioVencimientos();
  EXPECT_EQ(ColumnaVencimientos("COBPAG"), QStringList(3, QStringLiteral("570000000")));
  EXPECT_EQ(ColumnaVencimientos("TIPVEN"), QStringList(3, QStringLiteral("EF")));
  // The next date typed splits again over the four lines.
  p->Total->setV(200.0);
  Teclear(p->FechaVencimiento, QStringLiteral("20/05/2024"));
  // 200.00 over four lines is 50.00 each, the earlier amounts included. A line entered by its date
  // has 0 in DIAPLA.
  EXPECT_EQ(Vencimientos(), (QStringList{"1 30 20240413 5000", "2 30 20240413 5000", "3 30 20240413 5000",
                                         "4 0 20240520 5000"}));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

// One case of the fixed payment days. fijo1 and fijo2 are days of the month, 0 for none;
// vencimiento is the expected yyyymmdd date. nombre becomes part of the test's name, so it must be
// unique and free of spaces and accents.
struct CasoDiasFijos {
  const char* nombre;
  int fijo1;
  int fijo2;
  int vencimiento;
};

// The fixture is already a Test, so just the parameter interface is added. Each case runs as a
// separate test with its own SetUp and company.
class DiasFijos : public LineasFacturas, public ::testing::WithParamInterface<CasoDiasFijos> {};

TEST_P(DiasFijos, LaFechaDeLosDias) {
  const CasoDiasFijos& c = GetParam();
  Abrir();
  Bases(100.0, 0.0, 100.0);
  // Set before the days are typed, because the date is computed as that field is left.
  p->VencimientoFijo1 = c.fijo1;
  p->VencimientoFijo2 = c.fijo2;
  PaginaVencimientos();
  Teclear(p->Dias, QStringLiteral("30"));
  EXPECT_EQ(Vencimientos(), (QStringList{QStringLiteral("1 30 %1 10000").arg(c.vencimiento)}));
}

// The unadjusted date is 13/04, and it moves forward to the next payment day. With 5 and 20 that
// is 20/04; with 10, already past in April, it is 10/05. With 31 it is 31/05: April has no such
// day, and the date is not cut back to 30/04.
INSTANTIATE_TEST_SUITE_P(Casos, DiasFijos,
                         ::testing::Values(CasoDiasFijos{"Sin", 0, 0, 20240413}, CasoDiasFijos{"CincoYVeinte", 5, 20, 20240420},
                                           CasoDiasFijos{"Diez", 10, 0, 20240510},
                                           CasoDiasFijos{"TreintaYUno", 31, 0, 20240531},
                                           // A stored day past 31 is no payment day.
                                           CasoDiasFijos{"TreintaYCinco", 35, 0, 20240413}),
                         [](const ::testing::TestParamInfo<CasoDiasFijos>& i) { return std::string(i.param.nombre); });

TEST_F(LineasFacturas, BorrarUnaLineaNoReparteYElImporteTecleadoSeRepartePorEncima) {
  Abrir();
  Bases(100.0, 0.0, 100.0);
  PaginaVencimientos();
  Teclear(p->Dias, QStringLiteral("30"));
  Teclear(p->Dias, QStringLiteral("60"));
  ASSERT_EQ(Vencimientos(), (QStringList{"1 30 20240413 5000", "2 60 20240513 5000"}));
  TClientDataSet* b = p->Barra1->FicheroDetalle(2);
  // Vencimientos left the cursor at the end, so it has to return to the first line before the
  // edit.
  b->First();
  b->Edit();
  b->FieldByName("IMP")->setValue(70.0);
  b->Post();
  b->Last();
  b->Delete();
  // The line is already out of the buffer when the bar's handler runs. It recomputes the sum
  // without sharing out again: the 70.00 typed stays, though the invoice total is 100.00.
  p->Barra4Borrar();
  EXPECT_EQ(C(p->TotalVencimientos->V()), 7000);
  // The next date on any line splits over the lines again.
  Teclear(p->Dias, QStringLiteral("90"));
  // The new line gets number 3, since the number of the deleted line is not used again. The split
  // then overrides the 70.00: 100.00 / 2 = 50.00 on each.
  EXPECT_EQ(Vencimientos(), (QStringList{"1 30 20240413 5000", "3 90 20240612 5000"}));
}

TEST_F(LineasFacturas, MarcasDelVencimiento) {
  Abrir();
  PaginaVencimientos();
  // Clearing the validation of a posted line restores it with the message.
  p->Contabilizar->setText(QStringLiteral("*"));
  // The marks are texts, "*" for set and empty for not set, and clicking the box of a set one
  // tries to clear it.
  p->Validado->setText(QStringLiteral("*"));
  p->FechaValidacion->setVf(20240401);
  p->Validado->Casilla()->click();
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("El vencimiento está contabilizado."));
  EXPECT_EQ(Mensajes().mostrados[0].linea2, QStringLiteral("No se puede quitar la marca de validado"));
  EXPECT_EQ(p->Validado->Text(), QStringLiteral("*"));
  EXPECT_EQ(p->FechaValidacion->Vf(), 20240401);
  // Not posted: the validation date goes with the mark.
  Mensajes().Limpiar();
  // The posted mark is removed by setting its text, which asks nothing; the click below then tests
  // the validation mark alone.
  p->Contabilizar->setText(QString());
  p->Validado->Casilla()->click();
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  EXPECT_TRUE(p->Validado->Text().isEmpty());
  EXPECT_EQ(p->FechaValidacion->Vf(), 0);

  // Clearing the posted mark asks, "no" preselected; "no" restores it.
  p->EjercicioConta->setText(QStringLiteral("2024"));
  p->SerieConta->setText(QStringLiteral("C"));
  p->DocumentoConta->setVe(8);
  // The answer has to be ready before the click, because the question is asked and answered inside
  // it.
  Mensajes().Responder(false);
  p->Contabilizar->setText(QStringLiteral("*"));
  p->Contabilizar->Casilla()->click();
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  // A reference into the message list: it must not be used after the Limpiar below, which empties
  // that list.
  const TMensajeMostrado& m = Mensajes().mostrados[0];
  EXPECT_EQ(m.linea1, QStringLiteral("Confirme que desea marcar el vencimiento como no contabilizado"));
  EXPECT_EQ(m.linea2, QStringLiteral("Deberá borrar el asiento manualmente"));
  EXPECT_FALSE(m.botonSi);
  EXPECT_EQ(p->Contabilizar->Text(), QStringLiteral("*"));
  EXPECT_EQ(p->EjercicioConta->Text().trimmed(), QStringLiteral("2024"));
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Contabilizar->Casilla()->click();
  // Answering yes also clears period, series and number, so the due date no longer points to an
  // entry.
  EXPECT_TRUE(p->EjercicioConta->Text().trimmed().isEmpty());
  EXPECT_TRUE(p->SerieConta->Text().trimmed().isEmpty());
  EXPECT_EQ(p->DocumentoConta->Ve(), 0);
  EXPECT_TRUE(p->Contabilizar->Text().isEmpty());
  // The bar clearing the marks for a new line asks nothing.
  Mensajes().Limpiar();
  p->Contabilizar->setText(QStringLiteral("*"));
  p->EjercicioConta->setText(QStringLiteral("2024"));
  p->Validado->setText(QStringLiteral("*"));
  // The program clears the marks here, not the user, so neither the posted warning nor the
  // confirmation may appear, even with both marks set.
  p->Barra4->NuevoDetalle(false);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

// ---- Collection lines ----

TEST_F(LineasFacturas, CobroNumeradoTrasLaFacturaYLasLineasAnteriores) {
  Abrir();
  // The cash series and the concept rule are set before the heading is clicked, as the click fills
  // the whole line from them.
  p->SerieCaja = QStringLiteral("C");
  p->TipoConceptoCobroSerie = 4;
  p->ConceptoCobroSerie = QStringLiteral("Cobro fra. * pendiente");
  p->NumeroFactura->setText(QStringLiteral("77"));
  Bases(1000.0, 0.0, 1210.0);
  // The heading starts the fixed line in the invoice's period.
  QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  // The release is sent straight to the label, with no press before it: the release alone starts
  // the line.
  QApplication::sendEvent(p->Label8, &clic);
  EXPECT_EQ(p->PeriodoPago->Text().trimmed(), QStringLiteral("2024")) << Vistos();
  EXPECT_EQ(p->SeriePago->Text().trimmed(), QStringLiteral("C"));
  // Entry 4 is the highest of series C in 2024, so the next is 5. The gap at 3 is not filled by a
  // proposal.
  EXPECT_EQ(p->DocumentoPago->Ve(), 5);
  EXPECT_EQ(p->SubcuentaPago->Text().trimmed(), QStringLiteral("570000000"));
  EXPECT_EQ(p->FechaPago->Vf(), 20240315);
  // Type 4 takes the text of the series: the asterisk gives way to the invoice number, and what
  // follows it, " pendiente", is dropped.
  EXPECT_EQ(p->ConceptoPago->Text().trimmed(), QStringLiteral("Cobro fra. 77"));
  EXPECT_EQ(C(p->ImportePago->V()), 121000);
  EXPECT_EQ(p->ModificadoPago->Text(), QStringLiteral("*"));
  EXPECT_EQ(Teclado::Foco(), p->FechaPago->Edicion);

  // 1,000.00 on the complete line opens the next, which proposes the rest
  // and the next number.
  Sustituir(p->ImportePago, QStringLiteral("1000"));
  ASSERT_EQ(p->NumRelacionPagos, 1) << Vistos();
  TPagosFacturas* p0 = p->RelacionPagos[0];
  EXPECT_EQ(p0->objectName(), QStringLiteral("FrameP0"));
  EXPECT_EQ(p0->PeriodoPago->Tag(), 1);
  EXPECT_EQ(p0->ModificadoPago->Text(), QStringLiteral("*"));
  EXPECT_EQ(Teclado::Foco(), p0->PeriodoPago->Edicion);
  Teclear(p0->PeriodoPago, QStringLiteral("2024"));
  // Number 5 is not stored yet, but the line above holds it. Looking at the stored entries alone
  // would give both lines the same number.
  EXPECT_EQ(p0->DocumentoPago->Ve(), 6);
  EXPECT_EQ(C(p0->ImportePago->V()), 21000);
  // A further line gets no proposed date, unlike the fixed one, so the user has to enter it before
  // the amount is accepted.
  EXPECT_EQ(p0->FechaPago->Vf(), 0);
  // An amount on a line with no date goes back to 0, the focus on the date.
  Teclear(p0->ImportePago, QString());
  p0->ImportePago->setV(210.0);
  p->ImportePagoSalidaconCambio(p0->ImportePago);
  EXPECT_EQ(p0->ImportePago->V(), 0.0);
  EXPECT_EQ(Teclado::Foco(), p0->FechaPago->Edicion);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  const QList<TLineaPago> l = p->LineasPago();
  ASSERT_EQ(l.size(), 2);
  // The lines are identified by period, series and number, and these keys must differ within one
  // invoice.
  EXPECT_EQ(l[0].Clave(), (TClaveAsientoPago{"2024", "C", 5}));
  EXPECT_EQ(l[1].Clave(), (TClaveAsientoPago{"2024", "C", 6}));
}

TEST_F(LineasFacturas, LaFacturaDeLaSerieDeCajaNoSePropone) {
  Abrir(5);
  // The invoice is moved to the cash series as number 5, which is just the number the next cash
  // entry would take.
  Teclear(p->Serie, QStringLiteral("C"));
  Teclear(p->Documento, QStringLiteral("5"));
  ASSERT_TRUE(p->Barra1->Insertar);
  p->SerieCaja = QStringLiteral("C");
  p->PeriodoPago->setText(QStringLiteral("2024"));
  p->PeriodoPagoSalidaconCambio(p->PeriodoPago);
  // After entry 4 comes 5, but the open invoice claims it without being stored, so the proposal
  // goes on to 6.
  EXPECT_EQ(p->DocumentoPago->Ve(), 6) << Vistos();
}

TEST_F(LineasFacturas, UnaLineaSinSerieNoAbreOtraYVaciarElPeriodoVaciaLaLinea) {
  Abrir();
  Bases(1000.0, 0.0, 1210.0);
  // With no cash series there is nothing to number from: the document stays at 0 and the focus
  // goes to the series for the user to fill in.
  p->SerieCaja.clear();
  Teclear(p->PeriodoPago, QStringLiteral("2024"));
  EXPECT_EQ(p->DocumentoPago->Ve(), 0);
  EXPECT_EQ(Teclado::Foco(), p->SeriePago->Edicion) << Vistos();
  Sustituir(p->ImportePago, QStringLiteral("1000"));
  // 210.00 of the total is still uncovered, but a line without a series is incomplete and no other
  // line opens after it.
  EXPECT_EQ(p->NumRelacionPagos, 0);
  // The medium, description and cash mark go with the rest.
  p->MedioPago->setVe(2);
  p->DescripcionPago->setText(QStringLiteral("CHEQUE 1"));
  p->MetalicoPago->setText(QStringLiteral("*"));
  Sustituir(p->PeriodoPago, QString());
  p->PeriodoPago->setText(QString());
  p->PeriodoPagoSalidaconCambio(p->PeriodoPago);
  const TLineaPago v = p->LineaPago(0);
  EXPECT_TRUE(v.Serie.isEmpty() && v.Subcuenta.isEmpty() && v.Concepto.isEmpty() && v.Descripcion.isEmpty() &&
              v.Metalico.isEmpty());
  EXPECT_EQ(v.Documento, 0);
  EXPECT_EQ(v.Fecha, 0);
  EXPECT_EQ(v.Importe, 0.0);
  EXPECT_EQ(v.Medio, 0);
  // The emptied line stays marked as modified, so it can be told from a line nobody touched.
  EXPECT_EQ(v.Modificado, QStringLiteral("*"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

// A collection line typed before its period (the series C holds entries
// 1, 2 and 4 of 2024): the period keeps every field typed, proposes the
// others, and checks a typed document now that the line has its period.
TEST_F(LineasFacturas, ElPeriodoConservaLoTecleadoAntesEnLaLinea) {
  struct Caso {
    // Shown by the trace when a check of that case fails.
    const char* que;
    int documento;       // typed before the period (0: none)
    bool otros;          // subaccount, date, concept and amount typed too
    int documentoFinal;
    const char* aviso;   // "" when none
  };
  const Caso casos[] = {{"nothing typed: the proposals", 0, false, 5, ""},
                        {"a free document typed stands", 3, true, 3, ""},
                        {"a document an entry holds is proposed anew", 4, true, 5, "El documento ya existe"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Each case starts on a new screen with the messages cleared. The invoice is not saved, so
    // number 1 is still new every time.
    Abrir();
    Bases(100.0, 0.0, 121.0);
    p->SerieCaja = QStringLiteral("C");
    if (c.documento != 0) {
      p->SeriePago->setText(QStringLiteral("C"));
      // Set with no handler called, so nothing is checked yet; the document's check waits until
      // the line has its period.
      p->DocumentoPago->setVe(c.documento);
    }
    if (c.otros) {
      p->SubcuentaPago->setText(QStringLiteral("572000001"));
      p->FechaPago->setVf(20240320);
      p->ConceptoPago->setText(QStringLiteral("COBRO A MANO"));
      p->ImportePago->setV(50.0);
    }
    p->PeriodoPago->setText(QStringLiteral("2024"));
    p->PeriodoPagoSalidaconCambio(p->PeriodoPago);
    const TLineaPago l = p->LineaPago(0);
    EXPECT_EQ(l.Serie.toStdString(), "C");
    // A typed 3 stands, as it fills the gap in the series. A typed 4 is taken, so the message
    // appears and 5 replaces it, while the other typed fields are kept.
    EXPECT_EQ(l.Documento, c.documentoFinal);
    EXPECT_EQ(l.Subcuenta.toStdString(), c.otros ? "572000001" : "570000000");
    EXPECT_EQ(l.Fecha, c.otros ? 20240320 : 20240315);
    // Invoice number 1, proposed on the new invoice.
    EXPECT_EQ(l.Concepto.trimmed().toStdString(), c.otros ? "COBRO A MANO" : "Cobro N/Fra. Nº 1");
    // The typed 50.00 is kept; with nothing typed, the invoice total of 121.00 is proposed.
    EXPECT_EQ(C(l.Importe), c.otros ? 5000 : 12100);
    QStringList vistos;
    for (const auto& m : Mensajes().mostrados) vistos << m.linea1;
    EXPECT_EQ(vistos, *c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList()) << Vistos();
  }
}

TEST_F(LineasFacturas, MensajesDeLaLineaDeCobro) {
  Abrir();
  Bases(100.0, 0.0, 121.0);
  // A series with no period stands: the period, which comes after it on
  // the line, is asked for when it is passed empty, and takes the focus.
  Teclear(p->SeriePago, QStringLiteral("C"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  EXPECT_EQ(p->SeriePago->Text().trimmed(), QStringLiteral("C"));
  // The period's exit runs with the period empty and a series on the line. The message does not
  // erase the series.
  p->PeriodoPagoExit(p->PeriodoPago);
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("Debe indicar el periodo contable del cobro"));
  EXPECT_EQ(p->SeriePago->Text().trimmed(), QStringLiteral("C"));
  EXPECT_EQ(Teclado::Foco(), p->PeriodoPago->Edicion);
  // Emptied again so that the period below starts from a clean line and proposes the series
  // itself.
  p->SeriePago->setText(QString());
  // A series file 4 lacks.
  Mensajes().Limpiar();
  p->SerieCaja = QStringLiteral("C");
  p->PeriodoPago->setText(QStringLiteral("2024"));
  p->PeriodoPagoSalidaconCambio(p->PeriodoPago);
  Sustituir(p->SeriePago, QStringLiteral("Z"));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("Serie no codificada"));
  // The number proposed for series C means nothing under an unknown series, so it is cleared as
  // well.
  EXPECT_EQ(p->DocumentoPago->Ve(), 0);
  EXPECT_EQ(Teclado::Foco(), p->SeriePago->Edicion);
  // A document an entry holds already.
  Mensajes().Limpiar();
  // A coded series is put back first; otherwise the document would be checked under a series that
  // does not exist.
  p->SeriePago->setText(QStringLiteral("C"));
  Sustituir(p->DocumentoPago, QStringLiteral("4"));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("El documento ya existe"));
  EXPECT_EQ(p->DocumentoPago->Ve(), 0);
  // A date outside the line's period.
  Mensajes().Limpiar();
  // The period 2025 exists and contains this date, so the rejection comes from the line's own
  // period, 2024.
  Sustituir(p->FechaPago, QStringLiteral("02/01/2025"));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("La fecha de cobro no se corresponde con el ejercicio contable"));
  EXPECT_EQ(p->FechaPago->Vf(), 0);
  EXPECT_EQ(Teclado::Foco(), p->FechaPago->Edicion);
}

TEST_F(LineasFacturas, LaFechaDePagoFueraDelPeriodoEnRecibidas) {
  p = std::make_unique<TF08H>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  p->Ejercicio->setText(QStringLiteral("2024"));
  // The one date given is the invoice's, 01/01/2023, outside 2024. Entering the period brings the
  // message and leaves the payment date at 0.
  p->FechaFactura->setVf(20230101);
  p->PeriodoPago->setText(QStringLiteral("2024"));
  p->PeriodoPagoSalidaconCambio(p->PeriodoPago);
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("La fecha de pago no se corresponde con el ejercicio contable"));
  EXPECT_EQ(p->FechaPago->Vf(), 0);
  Mensajes().Limpiar();
  p->PeriodoPago->setText(QString());
  p->PeriodoPagoSalidaconCambio(p->PeriodoPago);
  p->SeriePago->setText(QStringLiteral("C"));
  p->SeriePagoSalidaconCambio(p->SeriePago);
  // The series stands until the period's own turn, passed empty.
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  p->PeriodoPagoExit(p->PeriodoPago);
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  // The received-invoice screen speaks of "pago" where the other says "cobro"; the rule behind the
  // message is the same.
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("Debe indicar el periodo contable del pago"));
}

TEST_F(LineasFacturas, CobroAutomaticoSoloEnUnaFacturaNueva) {
  Abrir();
  p->SerieCaja = QStringLiteral("C");
  // The automatic collection goes to this subaccount, which takes the place of the cash one on the
  // line.
  p->SubPagoDirecto = QStringLiteral("572000001");
  Bases(1000.0, 0.0, 1210.0);
  p->PeriodoPago->setText(QStringLiteral("2024"));
  p->SeriePago->setText(QStringLiteral("C"));
  p->DocumentoPago->setVe(5);
  p->SubcuentaPago->setText(QStringLiteral("570000000"));
  p->FechaPago->setVf(20240315);
  p->ImportePago->setV(100.0);
  p->BotonMasPagosClick(nullptr);
  ASSERT_EQ(p->NumRelacionPagos, 1);
  // With the option off, the call must leave both lines and the 100.00 as they are.
  p->PagoDirecto = false;
  p->RellenarPagoDirecto();
  EXPECT_EQ(p->NumRelacionPagos, 1);
  EXPECT_EQ(C(p->ImportePago->V()), 10000);
  p->PagoDirecto = true;
  // Emptied first, so that the "*" checked below is seen to come from the filling.
  p->ModificadoPago->setText(QString());
  p->RellenarPagoDirecto();
  // The further line is removed and the fixed one rewritten with the full 1210.00, not with the
  // rest after the 100.00 typed earlier.
  EXPECT_EQ(p->NumRelacionPagos, 0);
  EXPECT_FALSE(p->RelacionPagos.size());
  EXPECT_EQ(p->SubcuentaPago->Text().trimmed(), QStringLiteral("572000001"));
  EXPECT_EQ(p->DocumentoPago->Ve(), 5);
  EXPECT_EQ(p->FechaPago->Vf(), 20240315);
  EXPECT_EQ(p->ConceptoPago->Text().trimmed(), QStringLiteral("Cobro N/Fra. Nº 1"));
  EXPECT_EQ(C(p->ImportePago->V()), 121000);
  EXPECT_EQ(p->ModificadoPago->Text(), QStringLiteral("*"));
  EXPECT_EQ(p->TableroPagos->height(), 63);
}

// The automatic collection in the invoice's own series: its number is the
// next one after the invoice, never the invoice's.
TEST_F(LineasFacturas, CobroAutomaticoEnLaSerieDeLaFacturaNoTomaSuNumero) {
  // Entries 1 to 6 make 7 the next free number of series A, the very number of the invoice opened
  // below.
  for (int cod = 1; cod <= 6; ++cod)
    e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", cod}, {"FEC", 20240301}, {"ASITIP", 0}});
  Abrir(7);
  p->SerieCaja = QStringLiteral("A");
  p->SubPagoDirecto = QStringLiteral("572000001");
  Bases(1000.0, 0.0, 1210.0);
  p->PagoDirecto = true;
  p->RellenarPagoDirecto();
  EXPECT_EQ(p->SeriePago->Text().trimmed(), QStringLiteral("A"));
  EXPECT_EQ(p->DocumentoPago->Ve(), 8);
}

TEST_F(LineasFacturas, OtrosDatosDelCobroConLaCuentaBancaria) {
  Abrir();
  // Cleared so that the flag checked at the end can be put down to the further-data window.
  p->Barra1->setHayModificacion(false);
  p->SubcuentaPago->setText(QStringLiteral("572000001"));
  // Option table 62 as the shipped catalogue gives it.
  e->App().Opciones[62][1] = QStringLiteral("C. Cuenta bancaria");
  e->App().Opciones[62][2] = QStringLiteral("T. Cheque");
  e->App().Opciones[62][3] = QStringLiteral("O. Otros medios");
  QString titulo;
  // The callback is registered before the click because the click does not return until the window
  // closes. It runs while the window is open and must close it, or the test would hang.
  AlMostrarseModal([&titulo](QWidget* v) {
    auto* d = dynamic_cast<TOtrosDatosCobro*>(v);
    ASSERT_NE(d, nullptr);
    titulo = d->windowTitle();
    EXPECT_EQ(d->Medio->Ve(), 0);
    EXPECT_TRUE(d->Metalico->isVisibleTo(d));
    // Medium 1 left: the subaccount's account as an IBAN.
    d->Medio->setVe(1);
    d->MedioSalidaconCambio();
    EXPECT_EQ(d->Descripcion->Text().trimmed(), QStringLiteral("ES9121000418450200051332"));
    // Escape closes the window without discarding what was entered: medium and description are
    // found on the line afterwards.
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosPagoNO->click();
  EXPECT_EQ(titulo, QStringLiteral("Otros datos del cobro"));
  EXPECT_EQ(p->MedioPago->Ve(), 1) << Vistos();
  EXPECT_EQ(p->DescripcionPago->Text().trimmed(), QStringLiteral("ES9121000418450200051332"));
  // The two buttons take turns: the SI one appears when the line has further data, the NO one when
  // it has none.
  EXPECT_TRUE(p->BotonOtrosPagoSI->isVisibleTo(p.get()));
  EXPECT_FALSE(p->BotonOtrosPagoNO->isVisibleTo(p.get()));
  // The line is not marked for a new entry; the invoice is modified.
  EXPECT_TRUE(p->ModificadoPago->Text().isEmpty());
  EXPECT_TRUE(p->Barra1->HayModificacion());
}

TEST_F(LineasFacturas, EnRecibidasElPagoSinMetalicoYLaRemesaEnLaRejilla) {
  p = std::make_unique<TF08H>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  // There is no cash mark on this screen, so the pointer is null; code shared by both screens has
  // to test it before use.
  EXPECT_EQ(p->MetalicoPago, nullptr);
  auto* tabla = dynamic_cast<TTabla*>(p->FindComponent(QStringLiteral("Tabla1")));
  ASSERT_NE(tabla, nullptr);
  QStringList titulos;
  // Field and title are joined so that one comparison checks the columns, their headings and their
  // order.
  for (const TColumna& c : tabla->Columns()) titulos << c.FieldName + QLatin1Char('=') + c.Titulo;
  EXPECT_EQ(titulos, (QStringList{"DIAPLA=Días", "VEN=Vencimiento", "IMP=Importe", "VAL=Validado",
                                  "FECVAL=Fecha valid.", "CONTA=Contab.", "EJECON=Ejercicio", "SERCON=Serie",
                                  "DOCCON=Documento", "NREM=Nº Remesa"}));
  // The payment subaccount of the due dates is expanded before its look-up.
  p->CuentaVencimientos->setText(QStringLiteral("572.1"));
  p->CuentaVencimientosAntesdeLeer(p->CuentaVencimientos);
  EXPECT_EQ(p->CuentaVencimientos->Text().trimmed(), QStringLiteral("572000001"));
  QString titulo;
  // Starts as true so that the last check fails if the callback never ran.
  bool metalico = true;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = dynamic_cast<TOtrosDatosCobro*>(v);
    ASSERT_NE(d, nullptr);
    titulo = d->windowTitle();
    metalico = d->Metalico != nullptr;
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosPagoNO->click();
  EXPECT_EQ(titulo, QStringLiteral("Otros datos del pago"));
  EXPECT_FALSE(metalico);
}

TEST_F(LineasFacturas, OtrosDatosSinCambiosNoModificanLaFactura) {
  Abrir();
  p->Barra1->setHayModificacion(false);
  // The same window closed with nothing entered. The invoice must not count as modified merely
  // because it was opened.
  AlMostrarseModal([](QWidget*) { Teclado::Pulsar(Qt::Key_Escape); });
  p->BotonOtrosPagoNO->click();
  EXPECT_FALSE(p->Barra1->HayModificacion());
  EXPECT_TRUE(p->BotonOtrosPagoNO->isVisibleTo(p.get()));
}

}  // namespace
