// The detail of the two invoice registers: the income or expense lines,
// the due dates of the "Vencimientos" page and the collection or payment
// lines typed with the invoice. The rules that decide a value are in
// accounting/LineasFactura.h; these handlers copy the fields in and the
// results out. Nothing here writes a file: the lines stay on the screen
// (and the due dates in Barra1's detail buffer 2) until the save.

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

#include "accounting/CabeceraFactura.h"
#include "accounting/ImportesFactura.h"
#include "accounting/LineasFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Tabla.h"
#include "data/Importes.h"
#include "data/LocalizarRegistros.h"
#include "ledger/invoices/FramePagosFacturas.h"
#include "ledger/invoices/FrameSubcuentasFacturas.h"
#include "ledger/invoices/OtrosDatosCobro.h"
#include "ledger/invoices/PantallaFacturas.h"

#include <QKeyEvent>
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// The code of a predefined concept typed in Concepto replaced by the
// concept's text, the cursor at its "*" (where the varying part goes).
void PonerConceptoPredefinido(TEntrada* Concepto) {
  // Text that is not a concept code, or a code that is not found, leaves the entry exactly as the
  // user typed it, so this can run on any text.
  const QString codigo = CodigoConceptoPredefinido(Concepto->Text());
  QString nombre;
  if (codigo.isEmpty() || !BuscarConceptoPredefinido(codigo, nombre)) return;
  Concepto->setText(nombre);
  // Without a "*" the index is -1 and the focus goes wherever it was already going. A "*" at
  // position 0 still counts, hence the test for >= 0.
  const int asterisco = static_cast<int>(nombre.indexOf(QLatin1Char('*')));
  if (asterisco >= 0) {
    Concepto->Foco();
    Concepto->setPosicionar(asterisco);
  }
}

// A null field reads as an empty text. Spaces around a code are dropped here, so a field holding
// only spaces counts as empty wherever this is used.
QString ValorTexto(const TCampoTitulado* Campo) { return Campo ? Campo->Text().trimmed() : QString(); }

// A mark is kept as text: "*" is set, anything else is not set.
bool Marcado(const QString& Valor) { return Valor.trimmed() == QLatin1String("*"); }

// The line a control belongs to: its Tag (the buttons carry it as a
// property).
int LineaDeControl(QObject* Sender) {
  // The Tag is the line number the handlers work with: 0 for the fields of the screen itself, 1
  // onwards for the added frames. With no sender, or a sender without the property, the result is
  // 0, the first line.
  if (const auto* c = dynamic_cast<const TComponente*>(Sender)) return c->Tag();
  return Sender ? Sender->property("Tag").toInt() : 0;
}

void Ocultar(QWidget* Frame) {
  if (!Frame) return;
  if (QWidget* fondo = Frame->findChild<QWidget*>(QStringLiteral("PanelFondo"))) fondo->hide();
  Frame->hide();
}

}  // namespace

// ---- Wiring ----

void TPantallaFacturas::ConectarLineas() {
  SubcuentaDetalle->OnSalidaconCambio = [this](QObject* s) { SubcuentaDetalleSalidaconCambio(s); };
  ConceptoDetalle->OnSalidaconCambio = [this](QObject* s) { ConceptoDetalleSalidaconCambio(s); };
  ImporteDetalle->OnSalidaconCambio = [this](QObject* s) { ImporteDetalleSalidaconCambio(s); };
  connect(BotonMasSubcuentas, &QToolButton::clicked, this, [this] { BotonMasSubcuentasClick(BotonMasSubcuentas); });

  PeriodoPago->OnSalidaconCambio = [this](QObject* s) { PeriodoPagoSalidaconCambio(s); };
  PeriodoPago->OnExit = [this](QObject* s) { PeriodoPagoExit(s); };
  SeriePago->OnSalidaconCambio = [this](QObject* s) { SeriePagoSalidaconCambio(s); };
  DocumentoPago->OnSalidaconCambio = [this](QObject* s) { DocumentoPagoSalidaconCambio(s); };
  SubcuentaPago->OnSalidaconCambio = [this](QObject* s) { SubcuentaPagoSalidaconCambio(s); };
  FechaPago->OnSalidaconCambio = [this](QObject* s) { FechaPagoSalidaconCambio(s); };
  ConceptoPago->OnSalidaconCambio = [this](QObject* s) { ConceptoPagoSalidaconCambio(s); };
  ImportePago->OnSalidaconCambio = [this](QObject* s) { ImportePagoSalidaconCambio(s); };
  for (QToolButton* b : {BotonOtrosPagoNO, BotonOtrosPagoSI}) {
    // Both buttons of a line open the same dialog; MostrarOtrosDatosPago decides which of the two
    // is seen.
    b->setProperty("Tag", 0);
    connect(b, &QToolButton::clicked, this, [this, b] { BotonOtrosPagoClick(b); });
  }
  connect(BotonMasPagos, &QToolButton::clicked, this, [this] { BotonMasPagosClick(BotonMasPagos); });

  Dias->OnSalidaconCambio = [this](QObject*) { DiasSalidaconCambio(); };
  FechaVencimiento->OnSalidaconCambio = [this](QObject*) { FechaVencimientoSalidaconCambio(); };
  FechaValidacion->OnSalidaconCambio = [this](QObject*) { FechaVencimientoSalidaconCambio(); };
  // The marks answer the user's click only: the bar writing a line into
  // them (reading it, or clearing them for a new one) is no change of the
  // user's.
  connect(Validado->Casilla(), &QCheckBox::clicked, this, [this] { ValidadoChange(); });
  connect(Contabilizar->Casilla(), &QCheckBox::clicked, this, [this] { ContabilizarChange(); });
  // The account changes no amount, so this only copies it to the lines and does not go through
  // RepartirVencimientos.
  CuentaVencimientos->OnSalidaconCambio = [this](QObject*) { CambioVencimientos(); };
  if (lado.Recibida) CuentaVencimientos->OnAntesdeLeer = [this](QObject* s) { CuentaVencimientosAntesdeLeer(s); };
  Barra4->OnNuevo = [this](QObject*) { Barra4Nuevo(); };
  Barra4->OnBorrar = [this](QObject*) { Barra4Borrar(); };
}

bool TPantallaFacturas::eventFilter(QObject* Objeto, QEvent* Evento) {
  // Whether the total is being left by Tab (TotalExit).
  if (Total && Objeto == Total->Edicion && Evento->type() == QEvent::KeyPress) {
    // The flag is rewritten on each key press in the total, so it tells of the last key only: Tab
    // sets it, and any other key, or Tab with Shift, clears it.
    const auto* tecla = static_cast<const QKeyEvent*>(Evento);
    TabEnTotal = tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier);
  }
  // The income or expense entry reached by a rate's quick road: Shift+Tab
  // with nothing typed goes back to that rate; leaving it otherwise ends
  // the road back.
  if (SubcuentaDetalle && Objeto == SubcuentaDetalle->Edicion && SaltoDesde) {
    if (Evento->type() == QEvent::KeyPress) {
      const auto* tecla = static_cast<const QKeyEvent*>(Evento);
      // The edit text equals the field's value while nothing new has been typed. After typing,
      // Shift+Tab is left to the normal handling, so that the change is processed like any other.
      if (tecla->key() == Qt::Key_Backtab &&
          SubcuentaDetalle->Edicion->text().trimmed() == SubcuentaDetalle->Text().trimmed()) {
        // The target is copied before SaltoDesde is cleared, because moving the focus sends this
        // entry a FocusOut, which clears it too. The QPointer turns null if the control has gone,
        // and then the cast gives null and no focus is moved.
        QPointer<QWidget> tipo = SaltoDesde;
        SaltoDesde = nullptr;
        if (auto* campo = dynamic_cast<TControlDatos*>(tipo.data())) EnfocarCampo(campo);
        // The key is consumed; passed on, it would move the focus a second time.
        return true;
      }
    } else if (Evento->type() == QEvent::FocusOut) {
      SaltoDesde = nullptr;
    }
  }
  if (Objeto == Label8 && Evento->type() == QEvent::MouseButtonRelease) {
    Label8Click();
    return true;
  }
  return TFormulario::eventFilter(Objeto, Evento);
}

// ---- Income or expense lines ----

TPantallaFacturas::TCamposContrapartida TPantallaFacturas::CamposContrapartida(int k) const {
  if (k == 0) return {SubcuentaDetalle, ConceptoDetalle, ImporteDetalle};
  if (k < 1 || k > RelacionSubcuentas.size()) return {};
  const TSubcuentasFacturas* l = RelacionSubcuentas.at(k - 1);
  return {l->SubcuentaDetalle, l->ConceptoDetalle, l->ImporteDetalle};
}

QList<TLineaContrapartida> TPantallaFacturas::LineasContrapartida() const {
  QList<TLineaContrapartida> lineas;
  for (int k = 0; k <= NumRelacionSubcuentas; ++k) {
    const TCamposContrapartida c = CamposContrapartida(k);
    if (c.Subcuenta) lineas.append({ValorTexto(c.Subcuenta), c.Concepto->Text(), c.Importe->V()});
  }
  return lineas;
}

QString TPantallaFacturas::TextoContrapartida() const {
  // The leading :: is needed: without it the name would resolve to this member and not to the free
  // function that makes the text.
  return ::TextoContrapartida(TipoConceptoContrapartida, TipodeFactura, ValorTexto(NumeroFactura),
                              ValorTexto(Nombre), ConceptoContrapartida);
}

void TPantallaFacturas::CalcularTotalCuentas() {
  // The total is taken afresh from the fields on each call. Code that reads TotalCuentas after
  // changing an amount has to call this first.
  QList<double> importes;
  for (const TLineaContrapartida& l : LineasContrapartida()) importes << l.Importe;
  TotalCuentas->setV(::CalcularTotalCuentas(importes));
}

void TPantallaFacturas::SubcuentaDetalleSalidaconCambio(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposContrapartida c = CamposContrapartida(k);
  if (!c.Subcuenta) return;
  const QString cuenta = ValorTexto(c.Subcuenta);
  // 1.
  if (cuenta.isEmpty()) {
    // Without a subaccount the line holds nothing, so its concept and amount go too and a leftover
    // amount cannot enter the total.
    c.Concepto->setText(QString());
    c.Importe->setV(0.0);
    return;
  }
  // 2.
  if (!LocalizarRegistro(FicheroSubcuentas, cuenta)) {
    // The message runs its own event loop, in which the field can be destroyed with its frame or
    // screen. The QPointer is tested afterwards, before the field is touched again.
    QPointer<TEntradaConsulta> campo(c.Subcuenta);
    MensajeAviso(QStringLiteral("Subcuenta no codificada"));
    if (!campo) return;
    campo->setText(QString());
    campo->Foco();
    return;
  }
  // 3.
  if (c.Importe->V() != 0.0) return;
  // 4 to 6.
  c.Concepto->setText(TextoContrapartida());
  // An amount already present ended the handler above, so only a line still at zero gets here and
  // its own entry in this list is 0. The concept and amount of a filled line therefore survive a
  // change of subaccount.
  QList<double> importes;
  for (const TLineaContrapartida& l : LineasContrapartida()) importes << l.Importe;
  c.Importe->setV(PropuestaContrapartida(TipodeFactura, TotalBasesIVA->V(), Suplidos->V(),
                                         lado.Recibida ? ImportePro : 0.0, importes, k));
  // 7.
  if (TipoConceptoContrapartida == 0)
    c.Concepto->Foco();
  else
    c.Importe->Foco();
}

void TPantallaFacturas::ConceptoDetalleSalidaconCambio(QObject* Sender) {
  const TCamposContrapartida c = CamposContrapartida(LineaDeControl(Sender));
  if (!c.Concepto) return;
  PonerConceptoPredefinido(c.Concepto);
}

void TPantallaFacturas::ImporteDetalleSalidaconCambio(QObject* Sender) {
  const TCamposContrapartida c = CamposContrapartida(LineaDeControl(Sender));
  if (!c.Importe) return;
  // 1 and 2.
  if (ValorTexto(c.Subcuenta).isEmpty()) {
    // An amount cannot stand without a subaccount to take it; it goes back to zero and no further
    // line is opened.
    c.Importe->setV(0.0);
    return;
  }
  if (c.Importe->V() == 0.0) return;
  // 3 and 4.
  CalcularTotalCuentas();
  if (FaltaContrapartida(TipodeFactura, TotalCuentas->V(), TotalBasesIVA->V(), Suplidos->V(),
                         lado.Recibida ? ImportePro : 0.0))
    BotonMasSubcuentasClick(BotonMasSubcuentas);
}

TSubcuentasFacturas* TPantallaFacturas::NuevaContrapartida() {
  // Frame names run one behind the line numbers: the first added line is k = 1 and its name is
  // FrameS0.
  const int k = NumRelacionSubcuentas + 1;
  // A frame of that name left from an earlier invoice goes first.
  const QString nombre = QStringLiteral("FrameS%1").arg(k - 1);
  // Discarded frames are only hidden and remain findable by name, so the old one has to go before
  // its successor is made. When there is none the cast gives null, and deleting null does nothing.
  delete dynamic_cast<TSubcuentasFacturas*>(FindComponent(nombre));
  auto* linea = new TSubcuentasFacturas(this, TableroSubcuentas, k, lado);
  ConectarContrapartida(linea);
  // The list and the counter must grow together: loops run to NumRelacionSubcuentas while
  // CamposContrapartida checks against the size of the list.
  RelacionSubcuentas.append(linea);
  NumRelacionSubcuentas = k;
  if (FicheroSubcuentas != 415) linea->SubcuentaDetalle->FicheroSalida = FicheroSubcuentas;
  // The look-up opens its file, as the fields made with the screen do.
  linea->SubcuentaDetalle->RefrescarFicherosTemporales();
  return linea;
}

void TPantallaFacturas::ConectarContrapartida(TSubcuentasFacturas* Linea) {
  Linea->SubcuentaDetalle->OnAntesdeLeer = [this](QObject* s) { SubcuentasAntesdeLeer(s); };
  Linea->SubcuentaDetalle->OnSalidaconCambio = [this](QObject* s) { SubcuentaDetalleSalidaconCambio(s); };
  Linea->ConceptoDetalle->OnSalidaconCambio = [this](QObject* s) { ConceptoDetalleSalidaconCambio(s); };
  Linea->ImporteDetalle->OnSalidaconCambio = [this](QObject* s) { ImporteDetalleSalidaconCambio(s); };
}

void TPantallaFacturas::BotonMasSubcuentasClick(QObject*) {
  // 1.
  const TCamposContrapartida ultima = CamposContrapartida(NumRelacionSubcuentas);
  // A new line is opened only when the last one has both a subaccount and an amount, so pressing
  // the button repeatedly does not pile up empty lines.
  if (!ultima.Subcuenta || ValorTexto(ultima.Subcuenta).isEmpty() || ultima.Importe->V() == 0.0) return;
  // 2 to 4.
  TSubcuentasFacturas* linea = NuevaContrapartida();
  // 5.
  linea->SubcuentaDetalle->Foco();
  // The panel takes 63 for the first line and 25 for each added one: with 2 added lines, 25 * 2 +
  // 63 = 113. The window is adjusted after the panel has its new height.
  TableroSubcuentas->setFixedHeight(25 * NumRelacionSubcuentas + 63);
  AjustarAlturaVentana();
}

void TPantallaFacturas::DescartarContrapartidas() {
  // The frames stay owned until a line of the same name replaces them.
  for (TSubcuentasFacturas* l : RelacionSubcuentas) Ocultar(l);
  RelacionSubcuentas.clear();
  NumRelacionSubcuentas = 0;
  TableroSubcuentas->setFixedHeight(63);
}

void TPantallaFacturas::RellenarContrapartida(bool Reemplazar) {
  // Without a default subaccount nothing is proposed and the lines stay as they are, even when a
  // replacement is asked for.
  if (CuentaporDefecto.isEmpty()) return;
  if (!Reemplazar) {
    CalcularTotalCuentas();
    // Lines that already add up to something are kept. If the only line is the default subaccount
    // with 700.00 and the bases become 900.00, it takes 900.00 and its concept is not touched. A
    // total of zero falls through and the lines are rebuilt, as with Reemplazar.
    if (TotalCuentas->V() != 0.0) {
      // Only the line holding the default subaccount takes the bases.
      for (int k = 0; k <= NumRelacionSubcuentas; ++k) {
        const TCamposContrapartida c = CamposContrapartida(k);
        if (ValorTexto(c.Subcuenta) == CuentaporDefecto) {
          c.Importe->setV(TotalBasesIVA->V());
          break;
        }
      }
      CalcularTotalCuentas();
      return;
    }
  }
  DescartarContrapartidas();
  AjustarAlturaVentana();
  SubcuentaDetalle->setText(CuentaporDefecto);
  ConceptoDetalle->setText(TextoContrapartida());
  ImporteDetalle->setV(TotalBasesIVA->V());
  CalcularTotalCuentas();
}

void TPantallaFacturas::LeerLineasFactura(bool SaltarCobros, const QString& Periodo, const QString& Serie,
                                          int Documento) {
  // 1 and 2.
  DescartarContrapartidas();
  const QList<TLineaContrapartida> lineas = LeerContrapartidasFactura(Periodo, Serie, Documento);
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const TLineaContrapartida& l = lineas.at(i);
    TCamposContrapartida c = CamposContrapartida(0);
    if (i > 0) {
      // From the second line on, the frame has to be created before its fields can be filled; the
      // first line goes into the fields of the screen itself.
      TSubcuentasFacturas* f = NuevaContrapartida();
      c = {f->SubcuentaDetalle, f->ConceptoDetalle, f->ImporteDetalle};
    }
    c.Subcuenta->setText(l.Subcuenta);
    c.Concepto->setText(l.Concepto);
    c.Importe->setV(l.Importe);
  }
  TableroSubcuentas->setFixedHeight(25 * NumRelacionSubcuentas + 63);
  // 3.
  NumCobrosAnteriores = 0;
  PeriodoCobrosAnteriores.fill(QString());
  SerieCobrosAnteriores.fill(QString());
  DocCobrosAnteriores.fill(0);
  DescartarPagos();
  BotonOtrosPagoNO->show();
  BotonOtrosPagoSI->hide();
  // 4.
  double suma = 0.0;
  if (!SaltarCobros) {
    const QList<TLineaPago> pagos = LeerPagosFactura(Periodo, Serie, Documento, TipodeFactura);
    for (qsizetype i = 0; i < pagos.size(); ++i) {
      const TLineaPago& p = pagos.at(i);
      // The frame must exist before CamposPago(i) is called; otherwise it would return null
      // pointers, which are used below without a test.
      if (i > 0) NuevoPago();
      const TCamposPago c = CamposPago(static_cast<int>(i));
      c.Periodo->setText(p.Periodo);
      c.Serie->setText(p.Serie);
      c.Documento->setVe(p.Documento);
      c.Subcuenta->setText(p.Subcuenta);
      c.Fecha->setVf(p.Fecha);
      c.Concepto->setText(p.Concepto);
      c.Importe->setV(p.Importe);
      if (c.Metalico) c.Metalico->setText(p.Metalico);
      c.Medio->setVe(p.Medio);
      c.Descripcion->setText(p.Descripcion);
      // A payment just read starts without the mark. MarcarPago puts "*" on it when one of its
      // fields is changed, which tells lines touched on the screen from those left as read.
      c.Modificado->setText(QString());
      MostrarOtrosDatosPago(static_cast<int>(i));
      // Rounding at each step keeps binary residues from building up before the sum is compared
      // with the invoice total.
      suma = RedondearImporte(suma + p.Importe);
      if (NumCobrosAnteriores < 100) {
        // The counter is raised before it is used as index, so the keys sit at 1 to 100 and
        // element 0 stays blank: the first payment goes to index 1. Raising the limit needs larger
        // arrays. Payments past the limit are still shown and added up.
        ++NumCobrosAnteriores;
        const auto n = static_cast<std::size_t>(NumCobrosAnteriores);
        PeriodoCobrosAnteriores[n] = p.Periodo;
        SerieCobrosAnteriores[n] = p.Serie;
        DocCobrosAnteriores[n] = p.Documento;
      }
    }
  }
  // 5.
  if (!ValorTexto(PeriodoPago).isEmpty() && !IgualImporte(suma, Total->V())) BotonMasPagosClick(nullptr);
  // 6.
  TableroPagos->setFixedHeight(25 * NumRelacionPagos + 63);
  AjustarAlturaVentana();
}

// ---- Due dates ----

QString TPantallaFacturas::ClaveVencimiento() const {
  QStringList valores;
  // The key is valid only when complete: one part that is empty, or that contains the separator
  // 0x00FF, makes the whole result empty, and FechaVencimientoSalidaconCambio then writes no line.
  for (TEntrada* c : ClavesVencimiento) {
    const QString t = c ? c->Text().trimmed() : QString();
    if (t.isEmpty() || t.contains(QChar(0x00FF))) return QString();
    valores << t;
  }
  return valores.join(QChar(0x00FF));
}

void TPantallaFacturas::DiasSalidaconCambio() {
  // Zero days proposes nothing, so a due date typed by hand is kept.
  if (Dias->Ve() == 0) return;
  const int base = FechaBaseVencimientos(FechaFactura->Vf(), Fecha->Vf());
  FechaVencimiento->setVf(CalcularFechaVencimiento(Dias->Ve(), base, VencimientoFijo1, VencimientoFijo2, 0));
  // The date was set by code, so the handler is called directly for the new date to reach the line
  // in the buffer.
  FechaVencimientoSalidaconCambio();
}

void TPantallaFacturas::FechaVencimientoSalidaconCambio() {
  // The line of the key shown, created when it is not there, takes the
  // days and the date.
  const QString clave = ClaveVencimiento();
  if (clave.isEmpty()) return;
  // Barra1 works on the buffer by the whole key, but the loop below finds the line by its number
  // alone, the fourth part of the key, since the buffer holds the lines of the invoice on the
  // screen.
  Barra1->InsertarRegistroDetalle(2, clave);
  TClientDataSet* b = Barra1->FicheroDetalle(2);
  if (!b || !b->Active()) return;
  for (b->First(); !b->Eof(); b->Next()) {
    if (b->FieldByName(QStringLiteral("NUM"))->AsInteger() != ClavesVencimiento[3]->Ve()) continue;
    b->Edit();
    b->FieldByName(QStringLiteral("DIAPLA"))->setValue(Dias->Ve());
    b->FieldByName(QStringLiteral("VEN"))->setValue(FechaVencimiento->Vf());
    b->Post();
    break;
  }
  // The line may be a new one, which changes how many share the total, so the amounts of all of
  // them are worked out again.
  RepartirVencimientos();
}

void TPantallaFacturas::RepartirVencimientos() {
  TClientDataSet* b = Barra1->FicheroDetalle(2);
  if (!b || !b->Active()) return;
  // 1 and 2.
  const int base = FechaBaseVencimientos(FechaFactura->Vf(), Fecha->Vf());
  int n = 0;
  // The lines are counted first because the total can only be divided once their number is known;
  // the second pass then hands out the shares in the same order.
  for (b->First(); !b->Eof(); b->Next()) ++n;
  const QList<double> importes = ::RepartirVencimientos(Total->V(), n);
  // 3: every line in one pass, in buffer order.
  int i = 0;
  for (b->First(); !b->Eof(); b->Next()) {
    b->Edit();
    // QList::value gives 0.0 past the end of the list, so a line without a share gets zero instead
    // of an out-of-range read.
    b->FieldByName(QStringLiteral("IMP"))->setValue(importes.value(i++));
    b->FieldByName(QStringLiteral("CLIPRO"))->setValue(ValorTexto(Subcuenta));
    b->FieldByName(QStringLiteral("FEC"))->setValue(base);
    b->FieldByName(QStringLiteral("FAC"))->setValue(ValorTexto(NumeroFactura));
    b->FieldByName(QStringLiteral("TIP"))->setValue(TipodeFactura);
    b->FieldByName(QStringLiteral("COBPAG"))->setValue(ValorTexto(CuentaVencimientos));
    b->FieldByName(QStringLiteral("TIPVEN"))->setValue(ValorTexto(Tipo));
    b->Post();
  }
  if (Barra4->Grid()) Barra4->Grid()->Refrescar();
  // 4.
  Barra4->NuevoDetalle(true);
}

void TPantallaFacturas::CalcularTotalVencimientos() {
  TotalVencimientos->setV(Barra1->Calculo(2, ImporteVencimiento));
}

void TPantallaFacturas::CambioVencimientos() {
  TClientDataSet* b = Barra1->FicheroDetalle(2);
  if (!b || !b->Active()) return;
  for (b->First(); !b->Eof(); b->Next()) {
    // Only the account and the type are rewritten; amounts, dates and numbers of the lines keep
    // their values.
    b->Edit();
    b->FieldByName(QStringLiteral("COBPAG"))->setValue(ValorTexto(CuentaVencimientos));
    b->FieldByName(QStringLiteral("TIPVEN"))->setValue(ValorTexto(Tipo));
    b->Post();
  }
  if (Barra4->Grid()) Barra4->Grid()->Refrescar();
}

void TPantallaFacturas::CuentaVencimientosAntesdeLeer(QObject* Sender) {
  auto* campo = dynamic_cast<TEntradaConsulta*>(Sender);
  if (!campo) return;
  // The account is expanded to the number of digits of the company's plan before the field reads
  // it, so that a shortened code can be found.
  campo->setText(ExpandirCuenta(ValorTexto(campo), ParametrosActual().DigitosPlan));
}

void TPantallaFacturas::ValidadoChange() {
  if (!Marcado(Validado->Text()) && Marcado(Contabilizar->Text())) {
    MensajeAviso(QStringLiteral("El vencimiento está contabilizado."),
                 QStringLiteral("No se puede quitar la marca de validado"));
    // A due date already posted has to stay validated, so the mark is put back. This does not run
    // the handler again, since Qt emits clicked for the user's clicks and not for a change made by
    // code. With the mark restored, the test below leaves the validation date alone.
    Validado->setText(QStringLiteral("*"));
  }
  if (!Marcado(Validado->Text())) FechaValidacion->setVf(0);
}

void TPantallaFacturas::ContabilizarChange() {
  // Only the removal of the mark on a due date that has its posting reference needs confirming. On
  // refusal the mark is restored and the reference stays untouched.
  if (Marcado(Contabilizar->Text()) || ValorTexto(EjercicioConta).isEmpty()) return;
  if (Confirmar(QStringLiteral("Confirme que desea marcar el vencimiento como no contabilizado"),
                QStringLiteral("Deberá borrar el asiento manualmente"), false)) {
    EjercicioConta->setText(QString());
    SerieConta->setText(QString());
    DocumentoConta->setText(QString());
    // The line takes the cleared marks.
    Barra4->SalidaCampoDetalle(Contabilizar, false);
    Barra4->SalidaCampoClave(4, ClavesVencimiento[3]);
  } else {
    Contabilizar->setText(QStringLiteral("*"));
  }
}

void TPantallaFacturas::Barra4Nuevo() { CalcularTotalVencimientos(); }

void TPantallaFacturas::Barra4Borrar() { CalcularTotalVencimientos(); }

// ---- Collection or payment lines ----

TPantallaFacturas::TCamposPago TPantallaFacturas::CamposPago(int k) const {
  if (k == 0)
    return {PeriodoPago, SeriePago,       DocumentoPago, SubcuentaPago,  FechaPago,        ConceptoPago,    ImportePago,
            MedioPago,   DescripcionPago, MetalicoPago,  ModificadoPago, BotonOtrosPagoSI, BotonOtrosPagoNO};
  if (k < 1 || k > RelacionPagos.size()) return {};
  const TPagosFacturas* l = RelacionPagos.at(k - 1);
  // In the register of received invoices an added line has a null Metalico, which is why code
  // reading that field tests it first.
  return {l->PeriodoPago,
          l->SeriePago,
          l->DocumentoPago,
          l->SubcuentaPago,
          l->FechaPago,
          l->ConceptoPago,
          l->ImportePago,
          l->MedioPago,
          l->DescripcionPago,
          lado.Recibida ? nullptr : l->MetalicoPago,
          l->ModificadoPago,
          l->BotonOtrosPagoSI,
          l->BotonOtrosPagoNO};
}

TLineaPago TPantallaFacturas::LineaPago(int k) const {
  const TCamposPago c = CamposPago(k);
  // A line number out of range gives an empty payment, so callers get blank values and not a
  // failure.
  if (!c.Periodo) return {};
  TLineaPago l;
  l.Periodo = ValorTexto(c.Periodo);
  l.Serie = ValorTexto(c.Serie);
  l.Documento = c.Documento->Ve();
  l.Subcuenta = ValorTexto(c.Subcuenta);
  l.Fecha = c.Fecha->Vf();
  l.Concepto = c.Concepto->Text();
  l.Importe = c.Importe->V();
  if (c.Metalico) l.Metalico = ValorTexto(c.Metalico);
  l.Medio = c.Medio->Ve();
  l.Descripcion = ValorTexto(c.Descripcion);
  l.Modificado = ValorTexto(c.Modificado);
  return l;
}

QList<TLineaPago> TPantallaFacturas::LineasPago() const {
  QList<TLineaPago> lineas;
  for (int k = 0; k <= NumRelacionPagos; ++k) lineas << LineaPago(k);
  return lineas;
}

void TPantallaFacturas::MarcarPago(int k) {
  if (TEntrada* m = CamposPago(k).Modificado) m->setText(QStringLiteral("*"));
}

void TPantallaFacturas::MostrarOtrosDatosPago(int k) {
  const TCamposPago c = CamposPago(k);
  if (!c.BotonSI) return;
  // The line is read back from its fields, so this has to be called after they are filled. Exactly
  // one of the two buttons is left visible.
  const bool otros = PagoConOtrosDatos(LineaPago(k), TipodeFactura);
  c.BotonSI->setVisible(otros);
  c.BotonNO->setVisible(!otros);
}

QString TPantallaFacturas::TextoConceptoCobro(const QString& Actual) const {
  return ::TextoConceptoCobro(TipoConceptoCobroSerie, TipodeFactura, ValorTexto(NumeroFactura), ValorTexto(Nombre),
                              ConceptoCobroSerie, Actual);
}

void TPantallaFacturas::ProponerDocumentoPago(int k) {
  const TCamposPago c = CamposPago(k);
  const TClaveAsientoPago factura{ValorTexto(Ejercicio), ValorTexto(Serie), Documento->Ve()};
  QList<TClaveAsientoPago> anteriores;
  // The keys of the lines above are passed along because they are not saved yet: the files alone
  // cannot tell that their documents are already taken. Lines below k are not considered.
  for (int j = 0; j < k; ++j) anteriores << LineaPago(j).Clave();
  // If the proposal fails, the user sees the message and the document is left at 0, which the rest
  // of the screen treats as not filled in.
  int documento = 0;
  try {
    documento = ::ProponerDocumentoPago(ValorTexto(c.Periodo), ValorTexto(c.Serie), factura, anteriores);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  c.Documento->setVe(documento);
}

bool TPantallaFacturas::FechaPagoFueraDePeriodo(int k) {
  const TCamposPago c = CamposPago(k);
  const int fecha = c.Fecha->Vf();
  // An empty date is not out of the period, and without a readable period there is nothing to
  // compare with. LeerPeriodo must run before PeriodoActual() is consulted, as it supplies the
  // limits used below.
  if (fecha == 0 || !LeerPeriodo(ValorTexto(c.Periodo))) return false;
  // Both ends belong to the period: a payment on its first or last day is accepted.
  if (fecha >= PeriodoActual().FechaInicial && fecha <= PeriodoActual().FechaFinal) return false;
  MensajeAviso(lado.Recibida ? QStringLiteral("La fecha de pago no se corresponde con el ejercicio contable")
                             : QStringLiteral("La fecha de cobro no se corresponde con el ejercicio contable"));
  // The date is cleared along with the warning; where the focus goes next is decided by the
  // caller.
  c.Fecha->setVf(0);
  return true;
}

void TPantallaFacturas::PeriodoPagoSalidaconCambio(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposPago c = CamposPago(k);
  if (!c.Periodo) return;
  MarcarPago(k);
  // 1.
  if (ValorTexto(c.Periodo).isEmpty()) {
    for (TEntradaConsulta* e : {c.Serie, c.Subcuenta}) e->setText(QString());
    // Metalico can be null here, so this group is tested one by one, unlike the two look-up fields
    // above.
    for (TEntrada* e : {c.Concepto, c.Descripcion, c.Metalico})
      if (e) e->setText(QString());
    c.Documento->setVe(0);
    c.Fecha->setVf(0);
    c.Importe->setV(0.0);
    c.Medio->setVe(0);
    MostrarOtrosDatosPago(k);
    return;
  }
  // The fields typed on the line before its period are kept; the period
  // proposes the others.
  const TLineaPago antes = LineaPago(k);
  const bool tecleada = PagoTecleado(k);
  // 2: a document typed is checked now that the line has its period.
  if (antes.Serie.isEmpty()) c.Serie->setText(SerieCaja);
  // The series is read again because the cash series just proposed may itself be empty, and
  // without a series there is no document to propose.
  if (ValorTexto(c.Serie).isEmpty()) {
    c.Documento->setVe(0);
  } else if (c.Documento->Ve() == 0) {
    ProponerDocumentoPago(k);
  } else if (ExisteAsientoPago(ValorTexto(c.Periodo), ValorTexto(c.Serie), c.Documento->Ve())) {
    MensajeAviso(QStringLiteral("El documento ya existe"));
    ProponerDocumentoPago(k);
  }
  // 3.
  if (antes.Subcuenta.isEmpty())
    c.Subcuenta->setText(!SubPagoDirecto.isEmpty() ? SubPagoDirecto : ParametrosActual().CuentaCaja.trimmed());
  // 4.
  if (antes.Fecha == 0) c.Fecha->setVf(k == 0 ? FechaBaseVencimientos(FechaFactura->Vf(), Fecha->Vf()) : 0);
  // 5.
  if (antes.Concepto.trimmed().isEmpty()) c.Concepto->setText(TextoConceptoCobro(c.Concepto->Text()));
  // 6.
  if (antes.Importe == 0.0) {
    QList<double> otros;
    // The line's own amount is left out, so the proposal is what the other lines, above and below,
    // leave pending of the invoice total.
    for (int j = 0; j <= NumRelacionPagos; ++j)
      if (j != k) otros << CamposPago(j).Importe->V();
    c.Importe->setV(ImportePendientePago(Total->V(), otros));
  }
  // 7.
  FechaPagoFueraDePeriodo(k);
  // 8: to the field still to fill; a line typed field by field, with all
  // of them there, goes on where its own keys take it.
  if (ValorTexto(c.Serie).isEmpty())
    c.Serie->Foco();
  else if (ValorTexto(c.Subcuenta).isEmpty())
    c.Subcuenta->Foco();
  else if (!tecleada || c.Fecha->Vf() == 0)
    c.Fecha->Foco();
}

// The period's own turn: left empty, by Tab or Return, on a line that holds
// something typed.
void TPantallaFacturas::PeriodoPagoExit(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposPago c = CamposPago(k);
  // A period with a pending change is left to its change handler, and nothing is asked when
  // HaciaLaClave() says so. What remains is a period left empty without being touched.
  if (!c.Periodo || c.Periodo->Cambiado() || HaciaLaClave() || !ValorTexto(c.Periodo).isEmpty()) return;
  if (!PagoTecleado(k)) return;
  // Moving the focus runs the exit handlers of other fields, which could close the screen, so it
  // is checked to be alive before the message is shown.
  QPointer<TPantallaFacturas> yo(this);
  EnfocarCampo(c.Periodo);
  if (!yo) return;
  MensajeAviso(TextoFaltaPeriodoPago());
}

bool TPantallaFacturas::PagoTecleado(int k) const {
  const TLineaPago l = LineaPago(k);
  // The period is not counted, as this serves to find lines filled in without one. The payment
  // method and the description do not count either.
  return !l.Serie.isEmpty() || l.Documento != 0 || !l.Subcuenta.isEmpty() || l.Fecha != 0 ||
         !l.Concepto.trimmed().isEmpty() || l.Importe != 0.0;
}

QString TPantallaFacturas::TextoFaltaPeriodoPago() const {
  return lado.Recibida ? QStringLiteral("Debe indicar el periodo contable del pago")
                       : QStringLiteral("Debe indicar el periodo contable del cobro");
}

void TPantallaFacturas::SeriePagoSalidaconCambio(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposPago c = CamposPago(k);
  if (!c.Serie) return;
  MarcarPago(k);
  const QString serie = ValorTexto(c.Serie);
  // An empty series is accepted. One containing 0x00FF, the character that separates the parts of
  // a key, is refused before the search, so it never becomes part of one.
  if (!serie.isEmpty() && (serie.contains(QChar(0x00FF)) || !LocalizarRegistro(4, serie))) {
    MensajeAviso(QStringLiteral("Serie no codificada"));
    c.Serie->setText(QString());
    c.Documento->setVe(0);
    c.Serie->Foco();
    return;
  }
  // With no period yet the series stands: the period, next on the line,
  // is asked for at its own turn and proposes the document.
  if (ValorTexto(c.Periodo).isEmpty()) return;
  if (serie.isEmpty())
    c.Documento->setVe(0);
  else
    ProponerDocumentoPago(k);
}

void TPantallaFacturas::DocumentoPagoSalidaconCambio(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposPago c = CamposPago(k);
  if (!c.Documento) return;
  MarcarPago(k);
  // Zero means no document and is not looked up. A number already in use is cleared and no other
  // is proposed in its place, unlike in the period handler.
  if (c.Documento->Ve() != 0 && ExisteAsientoPago(ValorTexto(c.Periodo), ValorTexto(c.Serie), c.Documento->Ve())) {
    MensajeAviso(QStringLiteral("El documento ya existe"));
    c.Documento->setVe(0);
  }
}

void TPantallaFacturas::SubcuentaPagoSalidaconCambio(QObject* Sender) { MarcarPago(LineaDeControl(Sender)); }

void TPantallaFacturas::FechaPagoSalidaconCambio(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposPago c = CamposPago(k);
  if (!c.Fecha) return;
  MarcarPago(k);
  if (FechaPagoFueraDePeriodo(k)) c.Fecha->Foco();
}

void TPantallaFacturas::ConceptoPagoSalidaconCambio(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposPago c = CamposPago(k);
  if (!c.Concepto) return;
  MarcarPago(k);
  PonerConceptoPredefinido(c.Concepto);
}

void TPantallaFacturas::ImportePagoSalidaconCambio(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposPago c = CamposPago(k);
  if (!c.Importe) return;
  MarcarPago(k);
  // An amount needs its date first: it is taken back to zero and the focus goes to the date, so
  // the user types the amount again afterwards.
  if (c.Importe->V() != 0.0 && c.Fecha->Vf() == 0) {
    c.Importe->setV(0.0);
    c.Fecha->Foco();
    return;
  }
  if (c.Importe->V() == 0.0) return;
  // A further line is opened only while the payments do not match the total. On an invoice of
  // 100.00 a first line of 60.00 opens another; once that one holds 40.00 no more are opened. The
  // sender is not null, so the focus moves to the new line.
  if (!IgualImporte(TotalPagos(LineasPago()), Total->V())) BotonMasPagosClick(c.Importe);
}

TPagosFacturas* TPantallaFacturas::NuevoPago() {
  const int k = NumRelacionPagos + 1;
  const QString nombre = QStringLiteral("FrameP%1").arg(k - 1);
  // As with the subaccount lines, a discarded frame of this name may still exist, hidden, and is
  // removed before the new one takes the name.
  delete dynamic_cast<TPagosFacturas*>(FindComponent(nombre));
  auto* linea = new TPagosFacturas(this, TableroPagos, k);
  ConectarPago(linea);
  RelacionPagos.append(linea);
  NumRelacionPagos = k;
  if (FicheroSubcuentas != 415) linea->SubcuentaPago->FicheroSalida = FicheroSubcuentas;
  for (TEntradaConsulta* c : {linea->PeriodoPago, linea->SeriePago, linea->SubcuentaPago}) c->RefrescarFicherosTemporales();
  return linea;
}

void TPantallaFacturas::ConectarPago(TPagosFacturas* l) {
  // The handlers know their line only by the Tag of the sender, so the controls of the frame must
  // carry the number k it was created with.
  l->PeriodoPago->OnSalidaconCambio = [this](QObject* s) { PeriodoPagoSalidaconCambio(s); };
  l->PeriodoPago->OnExit = [this](QObject* s) { PeriodoPagoExit(s); };
  l->SeriePago->OnSalidaconCambio = [this](QObject* s) { SeriePagoSalidaconCambio(s); };
  l->DocumentoPago->OnSalidaconCambio = [this](QObject* s) { DocumentoPagoSalidaconCambio(s); };
  l->SubcuentaPago->OnAntesdeLeer = [this](QObject* s) { SubcuentasAntesdeLeer(s); };
  l->SubcuentaPago->OnSalidaconCambio = [this](QObject* s) { SubcuentaPagoSalidaconCambio(s); };
  l->FechaPago->OnSalidaconCambio = [this](QObject* s) { FechaPagoSalidaconCambio(s); };
  l->ConceptoPago->OnSalidaconCambio = [this](QObject* s) { ConceptoPagoSalidaconCambio(s); };
  l->ImportePago->OnSalidaconCambio = [this](QObject* s) { ImportePagoSalidaconCambio(s); };
  for (QToolButton* b : {l->BotonOtrosPagoNO, l->BotonOtrosPagoSI})
    connect(b, &QToolButton::clicked, this, [this, b] { BotonOtrosPagoClick(b); });
}

void TPantallaFacturas::BotonMasPagosClick(QObject* Sender) {
  // Until the last line is complete no other is added, so at most the last line is left
  // unfinished.
  if (!LineaPagoCompleta(LineaPago(NumRelacionPagos))) return;
  TPagosFacturas* linea = NuevoPago();
  linea->BotonOtrosPagoNO->show();
  linea->BotonOtrosPagoSI->hide();
  // A line added on the screen is marked from the start, whereas the ones read with the invoice
  // begin unmarked.
  linea->ModificadoPago->setText(QStringLiteral("*"));
  // LeerLineasFactura passes null to add the line without taking the focus while an invoice is
  // being loaded.
  if (Sender) linea->PeriodoPago->Foco();
  TableroPagos->setFixedHeight(25 * NumRelacionPagos + 63);
  AjustarAlturaVentana();
}

void TPantallaFacturas::DescartarPagos() {
  for (TPagosFacturas* l : RelacionPagos) Ocultar(l);
  RelacionPagos.clear();
  NumRelacionPagos = 0;
  TableroPagos->setFixedHeight(63);
}

void TPantallaFacturas::Label8Click() {
  const int k = NumRelacionPagos;
  const TCamposPago c = CamposPago(k);
  // The label is a shortcut for the last line only, and only while its period is empty, so it does
  // not overwrite a line already started.
  if (!c.Periodo || !ValorTexto(c.Periodo).isEmpty()) return;
  c.Periodo->setText(ValorTexto(Ejercicio));
  // The handler is called by hand because the period was set by code; it proposes the rest of the
  // line. The focus then goes to the date, wherever the handler left it.
  PeriodoPagoSalidaconCambio(c.Periodo);
  c.Fecha->Foco();
}

void TPantallaFacturas::BotonOtrosPagoClick(QObject* Sender) {
  const int k = LineaDeControl(Sender);
  const TCamposPago c = CamposPago(k);
  if (!c.Periodo) return;
  // The casts give both branches the common base type, which the conditional operator needs to
  // yield a single pointer.
  TOtrosDatosCobro* dialogo = lado.Recibida ? static_cast<TOtrosDatosCobro*>(new TF08OtrosDatosCobro(this))
                                            : static_cast<TOtrosDatosCobro*>(new TF07OtrosDatosCobro(this));
  QPointer<TOtrosDatosCobro> vivo(dialogo);
  if (c.Metalico) dialogo->PagoMetalico = ValorTexto(c.Metalico);
  dialogo->MedioPago = c.Medio->Ve();
  dialogo->NombrePago = ValorTexto(c.Descripcion);
  dialogo->CuentaPago = ValorTexto(c.Subcuenta);
  QPointer<TPantallaFacturas> yo(this);
  dialogo->Ejecutar();
  // The dialog runs its own event loop, in which the screen may be closed. The fields in c belong
  // to the screen and the dialog is its child, so neither is touched unless both are still alive.
  if (!yo || !vivo) return;
  if (c.Metalico) c.Metalico->setText(dialogo->PagoMetalico);
  c.Medio->setVe(dialogo->MedioPago);
  c.Descripcion->setText(dialogo->NombrePago);
  delete dialogo;
  MostrarOtrosDatosPago(k);
}

void TPantallaFacturas::RellenarPagoDirecto() {
  if (!PagoDirecto) return;
  DescartarPagos();
  PeriodoPago->setText(ValorTexto(Ejercicio));
  SeriePago->setText(SerieCaja);
  int documento = 0;
  try {
    // Past the invoice's own key: the cash series may be the invoice's.
    documento = ::ProponerDocumentoPago(ValorTexto(PeriodoPago), ValorTexto(SeriePago),
                                        {ValorTexto(Ejercicio), ValorTexto(Serie), Documento->Ve()}, {});
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  DocumentoPago->setVe(documento);
  SubcuentaPago->setText(!SubPagoDirecto.isEmpty() ? SubPagoDirecto : ParametrosActual().CuentaCaja.trimmed());
  FechaPago->setVf(FechaBaseVencimientos(FechaFactura->Vf(), Fecha->Vf()));
  // The current concept is passed in, as TextoConceptoCobro takes it into account when making the
  // new text.
  ConceptoPago->setText(TextoConceptoCobro(ConceptoPago->Text()));
  ImportePago->setV(Total->V());
  // The line was made on the screen and not read from the files, so it carries the mark like one
  // typed by the user.
  ModificadoPago->setText(QStringLiteral("*"));
  AjustarAlturaVentana();
}
