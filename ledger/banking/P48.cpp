/*
 * Runs one document form for two screens: a header and its due-date lines, with the flag Pagos
 * choosing captions, look-up filters, series and due-date kind. Construir creates the controls,
 * ties them to the header bar and the line bar, and hooks the handlers. On first opening,
 * PrimeraVez sets the side's series and the default period, and the period's handler then passes
 * on to the document number. A change of days stores a line in the header bar's detail buffer and
 * splits the total again over all lines. Before a save the header's data are copied into every
 * line, while the current period and the application's currency are state shared beyond the form.
 */
#include "ledger/banking/P48.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>

#include "accounting/CabeceraFactura.h"
#include "accounting/LineasFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "accounting/Vencimientos.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "ledger/entries/CamposAsientos.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The document kind of every header these screens write.
constexpr int kAsientoSinContabilidad = 7;

// A template because it is called both with a TEntradaConsulta (Ejercicio) and with a TEntrada
// (Serie). Trimming makes a field of blanks count as empty in the callers' tests.
template <class TCampo>
QString ValorTexto(const TCampo* e) {
  return e->Text().trimmed();
}

// Save, delete and new record (functions 1 to 3), then functions 6 and 7.
QStringList BotonesDocumento() {
  // The two empty descriptions hold places 4 and 5, so that Anterior and Siguiente fall on 6 and
  // 7, the numbers Barra1Funcion tests. Taking one out would shift both buttons.
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
                            {QStringLiteral("Diskette*Grabar registro"), QStringLiteral("Borrado*Borrar registro"),
                             QStringLiteral("Nuevo*Insertar nuevo registro"), QString(), QString(),
                             QStringLiteral("Anterior*Número anterior"), QStringLiteral("Siguiente*Número siguiente")});
}

}  // namespace

TF48::TF48(QWidget* Propietario) : TF48(false, Propietario) {}

// Pagos is set in the initializer list, before the body runs, because Construir reads it from its
// first line. Both public constructors end here.
TF48::TF48(bool Pagos_, QWidget* Propietario) : TFormulario(Propietario), Pagos(Pagos_) { Construir(); }

TF48::~TF48() = default;

// Only the flag differs: what sets the payments screen apart is decided by tests of Pagos in the
// base class.
TF49::TF49(QWidget* Propietario) : TF48(true, Propietario) {}

// Order matters here: Barra1 is created first with just its name and gets its settings through
// Aplicar further down, since those settings hold pointers to fields that must exist by then.
void TF48::Construir() {
  const int numero = Pagos ? 49 : 48;
  setObjectName(QStringLiteral("F%1").arg(numero));
  setWindowTitle(Pagos ? QStringLiteral("Vencimientos no contables (pagos)")
                       : QStringLiteral("Vencimientos no contables (cobros)"));
  setTag(numero);
  resize(640, std::max(AlturaVentana(8, false), 480));
  // Must be set before CobroPago and ClienteProveedor are built, as both copy it into
  // FicheroSalida. Once a period is known, EjercicioSalidaconCambio changes it and repoints the
  // look-ups.
  FicheroSubcuentas = FicheroSubcuentas1990;
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 50, .Barra = 1,
                                    .Field = QStringLiteral("EJE"), .Obligatorio = true, .FicheroSalida = 20,
                                    .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = QStringLiteral("COD(60/Periodo),NOM(250/Descripción)"),
                                    // An unknown code reaches the period's own check and message.
                                    .NoExiste = true,
                                    .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Ejercicio"),
                                    .TituloEsp = 130, .WidthEntrada = 60, .WidthSalida = 180});
  // Hidden and disabled, in the same place as Documento: the user can't choose the series. It is
  // still the second part of the key, so EjercicioSalidaconCambio fills it from SerieDefecto.
  Serie = new TEntrada(this, this,
                       {.Name = QStringLiteral("Serie"), .Left = 460, .Top = 50, .Barra = 1,
                        .Field = QStringLiteral("SER"), .LongitudEdit = 5, .Mayusculas = true, .Obligatorio = true,
                        .Titulo = QStringLiteral("Serie"), .Enabled = false, .Visible = false});
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Left = 460, .Top = 50, .Barra = 1,
                            .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 5, .Obligatorio = true,
                            .Titulo = QStringLiteral("Nº"), .TituloEsp = 40, .EdicionWidth = 70});
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 8, .Top = 76, .Barra = 1,
                        .Field = QStringLiteral("FEC"), .Tipo = ::Fecha, .Obligatorio = true,
                        .Titulo = QStringLiteral("Fecha"), .TituloEsp = 130});
  // The header's concept column holds 40 characters.
  Concepto = new TEntrada(this, this,
                          {.Name = QStringLiteral("Concepto"), .Left = 8, .Top = 102, .Barra = 1,
                           .Field = QStringLiteral("DES"), .LongitudEdit = 40, .Titulo = QStringLiteral("Concepto"),
                           .TituloEsp = 130, .EdicionWidth = 380});
  Total = new TEntrada(this, this,
                       {.Name = QStringLiteral("Total"), .Left = 8, .Top = 128, .Barra = 1,
                        .Field = QStringLiteral("TOTFAC"), .Tipo = ::Importe, .LongitudEdit = 15,
                        .Titulo = QStringLiteral("Importe Total"), .TituloEsp = 130, .EdicionWidth = 110});
  // Hidden; it carries the header's document kind, which the handlers below set to
  // kAsientoSinContabilidad.
  TipoAsiento = new TEntrada(this, this,
                             {.Name = QStringLiteral("TipoAsiento"), .Left = 460, .Top = 128, .Barra = 1,
                              .Field = QStringLiteral("ASITIP"), .Tipo = Entero, .LongitudEdit = 2,
                              .Titulo = QStringLiteral("Tipo de Vencimiento"), .Visible = false});
  Tipo = new TEntradaConsulta(this, this,
                              {.Name = QStringLiteral("Tipo"), .Left = 8, .Top = 154, .Barra = 1,
                               .Field = QStringLiteral("TIPVEN"), .FicheroSalida = 28,
                               .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(80/Código),NOM(300/Nombre)"), .Mayusculas = true,
                               .LongitudEdit = 3, .Titulo = QStringLiteral("Tipo de Vencimiento"), .TituloEsp = 130,
                               .WidthEntrada = 50, .WidthSalida = 300});
  CobroPago = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("CobroPago"), .Left = 8, .Top = 180, .Barra = 1, .Field = QStringLiteral("CTAVEN"),
       .FicheroSalida = FicheroSubcuentas, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(120/Subcuenta),NOM(400/Nombre)"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 4)}, .CampoSubcuenta = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12,
       .Titulo = Pagos ? QStringLiteral("Subcuenta Pago") : QStringLiteral("Subcuenta Cobro"), .TituloEsp = 130,
       .WidthEntrada = 100, .WidthSalida = 300});
  // The grid offers subaccounts with TIP=2 on the payments screen and TIP=1 on the collections
  // screen. CobroPago above uses TIP 4 on both.
  ClienteProveedor = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("ClienteProveedor"), .Left = 8, .Top = 206, .Barra = 1,
       .Field = QStringLiteral("CLIPRO"), .Obligatorio = true, .FicheroSalida = FicheroSubcuentas,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(120/Subcuenta),NOM(400/Nombre)"),
       .SQLGrid = Pagos ? TCadenaFiltro("TIP=2"_sql) : TCadenaFiltro("TIP=1"_sql), .CampoSubcuenta = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12,
       .Titulo = Pagos ? QStringLiteral("Proveedor") : QStringLiteral("Cliente"), .TituloEsp = 130,
       .WidthEntrada = 100, .WidthSalida = 300});

  // The due dates' bar lies across the screen below the header.
  Barra2 = BarraLineasLedger(this, 0, 234, 640, 39);
  // Four hidden fields hold the line's key: the first three repeat the header's period, series and
  // document number, and Numero tells the lines of one document apart.
  EjercicioDetalle = OcultoLineasLedger(this, "EjercicioDetalle", "EJE", Texto);
  SerieDetalle = OcultoLineasLedger(this, "SerieDetalle", "SER", Texto);
  DocumentoDetalle = OcultoLineasLedger(this, "DocumentoDetalle", "DOC", Entero);
  Numero = OcultoLineasLedger(this, "Numero", "NUM", Entero);
  Dias = new TEntrada(this, this,
                      {.Name = QStringLiteral("Dias"), .Left = 8, .Top = 278, .Barra = 2, .TipodeBarra = Detalle,
                       .Field = QStringLiteral("DIAPLA"), .Tipo = Entero, .LongitudEdit = 3,
                       .Titulo = QStringLiteral("Días"), .TituloEsp = 40, .EdicionWidth = 50});
  FechaVencimiento = new TEntrada(this, this,
                                  {.Name = QStringLiteral("FechaVencimiento"), .Left = 120, .Top = 278, .Barra = 2,
                                   .TipodeBarra = Detalle, .Field = QStringLiteral("VEN"), .Tipo = ::Fecha,
                                   .Obligatorio = true, .Titulo = QStringLiteral("Vencimiento"), .TituloEsp = 80});
  // An amount typed here lasts until the next change of days, when RepartirTotal writes IMP anew
  // in every line.
  ImporteVencimiento = new TEntrada(this, this,
                                    {.Name = QStringLiteral("ImporteVencimiento"), .Left = 330, .Top = 278,
                                     .Barra = 2, .TipodeBarra = Detalle, .Field = QStringLiteral("IMP"),
                                     .Tipo = ::Importe, .LongitudEdit = 15, .Titulo = QStringLiteral("Importe"),
                                     .TituloEsp = 60, .EdicionWidth = 110, .UltimoDetalle = true});
  Entrada6 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada6"), .Left = 520, .Top = 278, .Barra = 2,
                           .TipodeBarra = Detalle, .TipoEntrada = TeCheck, .Field = QStringLiteral("VAL"),
                           .Titulo = QStringLiteral("Validado"), .TituloEsp = 70});
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 8, .Top = 306, .Width = 624, .Lineas = 6});

  // The key order is period, series, number. SalidaCampoClave(2) and SalidaCampoClave(3) in the
  // handlers refer to these positions, so reordering the key means changing those calls too.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 6,
                   .Botones = BotonesDocumento(),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Serie,
                   .CampoClaveTercera = Documento,
                   .CampoFoco = Fecha,
                   .Ultimo = true,
                   .Construir = true});
  AplicarBarraLineasLedger(
      Barra2, Barra1, Tabla1,
      {.Fichero = FicheroVencimientos,
       .Botones = BotonesDetalleLedger(QStringLiteral("Borrar línea"), QStringLiteral("Insertar nueva línea")),
       .CampoClavePrimera = EjercicioDetalle, .CampoClaveSegunda = SerieDetalle, .CampoClaveTercera = DocumentoDetalle,
       .CampoClaveCuarta = Numero, .CampoFoco = Dias, .CambiarPosicion = true});
  // The column names are the Field names of the four visible detail controls, which are also the
  // names the handlers use when they write to the buffer directly.
  Tabla1->setColumns({{QStringLiteral("DIAPLA"), QStringLiteral("Días"), 60, Qt::AlignRight},
                      {QStringLiteral("VEN"), QStringLiteral("Vencimiento"), 100, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 120, Qt::AlignRight},
                      {QStringLiteral("VAL"), QStringLiteral("Validado"), 70, Qt::AlignCenter}});

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnNuevo = [this](QObject*) { TipoAsiento->setVe(kAsientoSinContabilidad); };
  // Only when the bar is inserting: a document that was found keeps the kind it was read with
  // until it is saved.
  Barra1->OnDespuesdeLeer = [this](QObject*) {
    if (Barra1->Insertar) TipoAsiento->setVe(kAsientoSinContabilidad);
  };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { TipoAsiento->setVe(kAsientoSinContabilidad); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Concepto->OnSalidaconCambio = [this](QObject*) { ConceptoSalidaconCambio(); };
  Dias->OnSalidaconCambio = [this](QObject*) { DiasSalidaconCambio(); };
  // The field pointer is captured by value, so each handler keeps its own field after the loop has
  // moved on.
  for (TEntradaConsulta* c : {CobroPago, ClienteProveedor})
    c->OnAntesdeLeer = [this, c](QObject*) { ExpandirSubcuenta(c); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// SerieDefecto must be set before the period's handler is called, since that handler copies it
// into Serie. The handler may show a message, during which the form can be destroyed; the QPointer
// then turns null and nothing more of the form is touched.
void TF48::PrimeraVez() {
  QPointer<TF48> yo(this);
  TipoVencimiento = Pagos ? kTipoPagoSinAsiento : kTipoCobroSinAsiento;
  SerieDefecto = QString::fromLatin1(Pagos ? kSeriePagosSinAsiento : kSerieCobrosSinAsiento);
  Ejercicio->setText(ParametrosActual().PeriodoDefecto);
  EjercicioSalidaconCambio();
  if (!yo) return;
  TipoAsiento->setVe(kAsientoSinContabilidad);
}

bool TF48::event(QEvent* Evento) {
  // Read before the base class handles the event, because that handling may change the answer. The
  // currency is thus refreshed only if the form already counted as activated when the event
  // arrived.
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) MonedaPeriodo();
  return r;
}

// Period and currency are shared by the whole application, so another window may have changed them
// while this one was in the background. LeerPeriodo has to come before PeriodoActual, which it
// fills; with an empty or unknown period the currency is left as it is.
void TF48::MonedaPeriodo() {
  const QString periodo = ValorTexto(Ejercicio);
  if (periodo.isEmpty() || !LeerPeriodo(periodo)) return;
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
}

void TF48::EjercicioSalidaconCambio() {
  const QString periodo = ValorTexto(Ejercicio);
  if (periodo.isEmpty()) return;
  // An unknown code is cleared and the focus returned to the field; series, number and look-ups
  // stay untouched.
  if (!LeerPeriodo(periodo)) {
    QPointer<TF48> yo(this);
    MensajeAviso(QStringLiteral("Periodo contable no codificado"));
    if (!yo) return;
    Ejercicio->setText(QString());
    Ejercicio->Foco();
    return;
  }
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
  // The subaccount file depends on the period's first year, so the look-ups must be repointed
  // before a document of that period is read through them.
  FicheroSubcuentas = FicheroSubcuentasPeriodo(PeriodoActual().AnoInicial);
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
  // The series goes in first: leaving key field 2 makes the bar act on the period and series as
  // they stand then. The focus moves on to Fecha, past the number.
  Serie->setText(SerieDefecto);
  Barra1->SalidaCampoClave(2, Barra1);
  Fecha->Foco();
}

void TF48::ConceptoSalidaconCambio() {
  const QString codigo = CodigoConceptoPredefinido(Concepto->Text());
  // Text without a leading asterisk is free text and stays as typed.
  if (!Concepto->Text().startsWith(QLatin1Char('*'))) return;
  QString nombre;
  // An empty code is treated like an unknown one: message, field cleared, focus back.
  if (!codigo.isEmpty() && BuscarConceptoPredefinido(codigo, nombre)) {
    Concepto->setText(nombre);
    // An asterisk inside the predefined text marks where the user has to complete it. With "Recibo
    // *" the index is 7, so the field takes the focus again with the cursor at 7.
    const int asterisco = nombre.indexOf(QLatin1Char('*'));
    if (asterisco >= 0) {
      Concepto->Foco();
      Concepto->setPosicionar(asterisco);
    }
    return;
  }
  QPointer<TF48> yo(this);
  MensajeAviso(QStringLiteral("Concepto predefinido inexistente"));
  if (!yo) return;
  Concepto->setText(QString());
  Concepto->Foco();
}

// Hooked to OnAntesdeLeer of CobroPago and ClienteProveedor, so the subaccount as typed is
// expanded before the look-up reads it.
void TF48::ExpandirSubcuenta(TEntradaConsulta* Campo) { ExpandirSubcuentaEscrita(Campo); }

void TF48::Barra1Funcion(int Funcion) {
  // Without period and series the key has no beginning, so a step in the number would lead
  // nowhere.
  if (ValorTexto(Ejercicio).isEmpty() || ValorTexto(Serie).isEmpty()) return;
  if (Funcion == 6) {
    // From 5 this goes to 4; at 1 the number stays, yet the key field is still left, so document 1
    // is read again.
    if (Documento->Ve() != 1) Documento->setVe(Documento->Ve() - 1);
    Barra1->SalidaCampoClave(3, Barra1);
  } else if (Funcion == 7) {
    // The next number is taken without asking whether a document has it; the bar deals with the
    // key when the field is left.
    Documento->setVe(Documento->Ve() + 1);
    Barra1->SalidaCampoClave(3, Barra1);
  }
}

QString TF48::ClaveLinea() const {
  QStringList valores;
  for (TEntrada* c : {EjercicioDetalle, SerieDetalle, DocumentoDetalle, Numero}) {
    const QString t = c->Text().trimmed();
    if (t.isEmpty() || t.contains(QChar(0x00FF))) return QString();
    valores << t;
  }
  return valores.join(QChar(0x00FF));
}

// The steps depend on their order: the line must be in the buffer before RepartirTotal counts the
// lines, or the new one would get no share, and the next line is opened only after the split.
void TF48::DiasSalidaconCambio() {
  // 1: the due date counts the document date as its first day.
  FechaVencimiento->setVf(CalcularFechaVencimiento(Dias->Ve(), Fecha->Vf(), 0, 0, 0));
  // 2: the line stored in the buffer with its days and date.
  const QString clave = ClaveLinea();
  // With an incomplete key the date is still shown, but no line is stored, nothing is split and no
  // new line is opened.
  if (clave.isEmpty()) return;
  Barra1->InsertarRegistroDetalle(1, clave);
  TClientDataSet* b = Barra1->FicheroDetalle(1);
  if (!b || !b->Active()) return;
  for (b->First(); !b->Eof(); b->Next()) {
    // The buffer's lines share the other key parts, so NUM alone finds the one shown. Only its
    // days and date are written here; the split fills in the rest.
    if (b->FieldByName(QStringLiteral("NUM"))->AsInteger() != Numero->Ve()) continue;
    b->Edit();
    b->FieldByName(QStringLiteral("DIAPLA"))->setValue(Dias->Ve());
    b->FieldByName(QStringLiteral("VEN"))->setValue(FechaVencimiento->Vf());
    b->Post();
    break;
  }
  // 3 and 4.
  RepartirTotal();
  // 5.
  Barra2->NuevoDetalle(true);
}

// Needs two passes, as each share depends on the number of lines. A total of 100 over three lines,
// at two decimals, gives 33.33, 33.33 and 33.34. The buffer's cursor is left at the end, so
// callers can't count on the current record.
void TF48::RepartirTotal() {
  TClientDataSet* b = Barra1->FicheroDetalle(1);
  if (!b || !b->Active()) return;
  int n = 0;
  for (b->First(); !b->Eof(); b->Next()) ++n;
  const QList<double> importes = RepartirVencimientos(Total->V(), n);
  // The buffer is in key order: the last line takes the remainder.
  int i = 0;
  for (b->First(); !b->Eof(); b->Next()) {
    b->Edit();
    // QList::value returns 0 for an index past the end, so a list shorter than the buffer would
    // give a zero amount and not a failure.
    b->FieldByName(QStringLiteral("IMP"))->setValue(importes.value(i++));
    // The lines also take the header's data as it stands now; the concept is not among them and is
    // written only before the save.
    b->FieldByName(QStringLiteral("CLIPRO"))->setValue(ClienteProveedor->Text().trimmed());
    b->FieldByName(QStringLiteral("FEC"))->setValue(Fecha->Vf());
    b->FieldByName(QStringLiteral("TIP"))->setValue(TipoVencimiento);
    b->FieldByName(QStringLiteral("COBPAG"))->setValue(CobroPago->Text().trimmed());
    b->FieldByName(QStringLiteral("TIPVEN"))->setValue(Tipo->Text().trimmed());
    b->Post();
  }
  // The records were changed in the buffer and not through the controls, so the grid has to be
  // told to redraw.
  if (Barra2->Grid()) Barra2->Grid()->Refrescar();
}

// Picks up header changes made since the last split, which would otherwise not reach the lines.
// Amounts, days and due dates stay as the lines hold them. The parameter is left unnamed because
// this handler never stops the save.
void TF48::Barra1AntesdeGrabar(bool&) {
  TipoAsiento->setVe(kAsientoSinContabilidad);
  TClientDataSet* b = Barra1->FicheroDetalle(1);
  // With no open buffer there are no lines to update, and the save goes on with the header.
  if (!b || !b->Active()) return;
  // Every due date, validated ones too, takes the document's data.
  for (b->First(); !b->Eof(); b->Next()) {
    b->Edit();
    b->FieldByName(QStringLiteral("FEC"))->setValue(Fecha->Vf());
    b->FieldByName(QStringLiteral("CLIPRO"))->setValue(ClienteProveedor->Text().trimmed());
    b->FieldByName(QStringLiteral("COBPAG"))->setValue(CobroPago->Text().trimmed());
    b->FieldByName(QStringLiteral("TIP"))->setValue(TipoVencimiento);
    b->FieldByName(QStringLiteral("TIPVEN"))->setValue(Tipo->Text().trimmed());
    b->FieldByName(QStringLiteral("CON"))->setValue(Concepto->Text().trimmed());
    b->Post();
  }
}
