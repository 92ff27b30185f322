/*
 * Runs the entry screen for advance invoices, issued or received, from one class whose differences
 * come from a TLadoAnticipo. Period, series and number form the key, and the bar's callbacks,
 * wired in FormCreate, drive reading, saving and deleting. Activation loads the period, the
 * default series and the VAT tables; these feed new invoices and the amounts derived from the
 * total and the rate. A save is checked, checked again just before writing, and then posted.
 * Several handlers hold a QPointer to the form, because a message or a focus change can run events
 * that destroy it.
 */
#include "ledger/invoices/PantallaAnticipos.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QVariant>
#include <QVBoxLayout>

#include "accounting/CabeceraFactura.h"
#include "accounting/CalculoFacturas.h"
#include "accounting/CuentasIVA.h"
#include "accounting/FacturasAnticipo.h"
#include "accounting/ImportesFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "accounting/TiposIVA.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/CamposLedger.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "controls/OrdenTabulacion.h"

namespace {

constexpr int kAncho = 720;
constexpr int kAlto = 470;
constexpr int kTitulo = 150;  // the titles of the left column

// A missing field reads as empty text. Trimming means that the isEmpty tests in this code also
// take a field of blanks as empty.
QString TextoDe(const TCampoTitulado* Campo) { return Campo ? Campo->Text().trimmed() : QString(); }

// Flags are stored as an asterisk: "*" and "* " count as set, while an empty or any other text
// does not.
bool Marcado(const QString& Valor) { return Valor.trimmed() == QLatin1String("*"); }

// Save 1, delete 2, print none, new 3; 5 and 6 step between invoices.
QStringList BotonesAnticipo() {
  // The empty fourth entry keeps the place of function 4, so that Anterior and Siguiente reach
  // Barra1Funcion as 5 and 6. Removing it would shift both numbers.
  return DescripcionBotones(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Grabar factura"), QStringLiteral("Borrado*Borrar factura"),
       QStringLiteral("Nuevo*Insertar nuevo factura"), QString(), QStringLiteral("Anterior*Anterior Factura"),
       QStringLiteral("Siguiente*Siguiente Factura")});
}

QGroupBox* Grupo(QWidget* Padre, const char* Nombre, const QString& Titulo, const QRect& Sitio) {
  return GrupoLedger(Padre, Nombre, Titulo, Sitio.x(), Sitio.y(), Sitio.width(), Sitio.height());
}

}  // namespace

const TLadoAnticipo& LadoAnticiposEmitidos() {
  // Built on the first call and alive until the program ends, so references to it stay valid for
  // every screen. TipodeFactura 1 is written to new invoices and compared with each one read;
  // NoEsDeSuTipo is the message when they differ.
  static const TLadoAnticipo l{.Pantalla = 86,
                               .TipodeFactura = 1,
                               .Nombre = QStringLiteral("F86"),
                               .Titulo = QStringLiteral("Introducción de Facturas Emitidas de Anticipos"),
                               .OpcionesClasificacion = 12,
                               .TituloClasificacion = QStringLiteral("Tipo de factura (modelo 303)"),
                               .TituloFechaFactura = QStringLiteral("Fecha expedición"),
                               .TituloClienteProveedor = QStringLiteral("Cliente"),
                               .TituloConceptoCliente = QStringLiteral("Concepto Cliente/I.V.A"),
                               .NoEsDeSuTipo = QStringLiteral("El asiento no es una Factura Emitida")};
  return l;
}

const TLadoAnticipo& LadoAnticiposRecibidos() {
  // Type 2 does more than change the titles: CrearCampos also uses it to filter the third party's
  // accounts and to choose when the invoice date is created.
  static const TLadoAnticipo l{.Pantalla = 87,
                               .TipodeFactura = 2,
                               .Nombre = QStringLiteral("F87"),
                               .Titulo = QStringLiteral("Introducción de Facturas Recibidas de Anticipos"),
                               .OpcionesClasificacion = 13,
                               .TituloClasificacion = QStringLiteral("Tipo de factura"),
                               .TituloFechaFactura = QStringLiteral("Fecha Factura"),
                               .TituloClienteProveedor = QStringLiteral("Proveedor"),
                               .TituloConceptoCliente = QStringLiteral("Concepto Proveedor/I.V.A"),
                               .NoEsDeSuTipo = QStringLiteral("El asiento no es una Factura Recibida")};
  return l;
}

TPantallaAnticipos::TPantallaAnticipos(const TLadoAnticipo& Lado, QWidget* Parent) : TFormulario(Parent), lado(Lado) {
  // lado is already set by the initializer list, and FormCreate depends on it for titles, option
  // tables and filters.
  setObjectName(lado.Nombre);
  setWindowTitle(lado.Titulo);
  setKeyPreview(true);
  FormCreate();
}

// ---- Layout ----

void TPantallaAnticipos::CrearCampos() {
  QWidget* p = new QWidget(this);
  p->setObjectName(QStringLiteral("PanelDatos"));
  layout()->addWidget(p);
  const bool recibida = lado.TipodeFactura == 2;
  // The form is passed first and the visual parent second, so fields inside a group box still
  // belong to the form, and MonedaPeriodo can reach them through Components().
  auto campo = [this](QWidget* Padre, const PropiedadesEntrada& Props) { return new TEntrada(this, Padre, Props); };
  auto consulta = [this, p](const char* Nombre, int Top, const char* Columna, const QString& Titulo,
                            const TCadenaFiltro& Condicion) {
    // Shared by the treasury and the third party lookups, which differ in position, column, title
    // and account filter. Both are marked CampoSubcuenta, as the accounts file depends on the
    // period and is switched in ActivarEjercicio. Only digits are accepted, 12 at most.
    return new TEntradaConsulta(
        this, p,
        {.Name = QString::fromLatin1(Nombre), .Left = 8, .Top = Top, .Barra = 1, .Field = QString::fromLatin1(Columna),
         .Obligatorio = true, .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"),
         .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM,NOMCOM,NIF"), .ColumnaOrden = 2,
         .SQLGrid = Condicion, .CampoSubcuenta = true,
         .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12, .Titulo = Titulo, .TituloEsp = kTitulo,
         .WidthEntrada = 110, .WidthSalida = 260});
  };

  // In the received form's order; the issued form has the invoice date last.
  Documento = campo(p, {.Name = QStringLiteral("Documento"), .Left = 470, .Top = 8, .Barra = 1,
                        .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 5, .Obligatorio = true,
                        .Titulo = QStringLiteral("Número"), .TituloEsp = 60, .EdicionWidth = 70});
  // The scope operator is needed because inside this class Fecha names the entry itself; ::Fecha
  // is the field type.
  Fecha = campo(p, {.Name = QStringLiteral("Fecha"), .Left = 8, .Top = 36, .Barra = 1, .Field = QStringLiteral("FEC"),
                    .Tipo = ::Fecha, .Obligatorio = true, .Titulo = QStringLiteral("       Fecha"),
                    .TituloEsp = kTitulo, .EdicionWidth = 90});
  NumeroFactura = campo(p, {.Name = QStringLiteral("NumeroFactura"), .Left = 8, .Top = 64, .Barra = 1,
                            .Field = QStringLiteral("FAC"), .LongitudEdit = 15, .Titulo = QStringLiteral("Nº Factura"),
                            .TituloEsp = kTitulo, .EdicionWidth = 130});
  Serie = campo(p, {.Name = QStringLiteral("Serie"), .Left = 260, .Top = 8, .Barra = 1, .Field = QStringLiteral("SER"),
                    .LongitudEdit = 5, .Mayusculas = true, .Obligatorio = true,
                    .Titulo = QStringLiteral("    Serie"), .TituloEsp = 70, .EdicionWidth = 60});
  CifClienteProveedor = campo(p, {.Name = QStringLiteral("CifClienteProveedor"), .Left = 470, .Top = 148, .Barra = 1,
                                  .Field = QStringLiteral("CIFCLI"), .LongitudEdit = 14, .Mayusculas = true,
                                  .Titulo = QStringLiteral("C.I.F."), .TituloEsp = 60, .EdicionWidth = 130});
  // A lambda, because the moment of creation depends on the side while the field itself is the
  // same. Exactly one of the two calls runs, and FormCreate relies on that when it wires the field
  // without a null test.
  auto crearFechaFactura = [&] {
    FechaFactura = campo(p, {.Name = QStringLiteral("FechaFactura"), .Left = 300, .Top = 36, .Barra = 1,
                             .Field = QStringLiteral("FECFAC"), .Tipo = ::Fecha, .Titulo = lado.TituloFechaFactura,
                             .TituloEsp = 120, .EdicionWidth = 90});
  };
  if (recibida) crearFechaFactura();
  Ejercicio = campo(p, {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 8, .Barra = 1,
                        .Field = QStringLiteral("EJE"), .LongitudEdit = 5, .Mayusculas = true, .Obligatorio = true,
                        .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = kTitulo, .EdicionWidth = 60});
  ConceptoCliente = campo(p, {.Name = QStringLiteral("ConceptoCliente"), .Left = 8, .Top = 204, .Barra = 1,
                              .Field = QStringLiteral("DES"), .LongitudEdit = 40, .Titulo = lado.TituloConceptoCliente,
                              .TituloEsp = kTitulo, .EdicionWidth = 330});
  Justificante = campo(p, {.Name = QStringLiteral("Justificante"), .Left = 300, .Top = 64, .Barra = 1,
                           .Field = QStringLiteral("JUS"), .LongitudEdit = 10, .Mayusculas = true,
                           .Titulo = QStringLiteral("      Justificante"), .TituloEsp = 120, .EdicionWidth = 110});
  ClasificacionFactura = campo(p, {.Name = QStringLiteral("ClasificacionFactura"), .Left = 8, .Top = 232, .Barra = 1,
                                   .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPFAC"), .Tipo = Entero,
                                   .TabladeOpciones = lado.OpcionesClasificacion,
                                   .Titulo = lado.TituloClasificacion, .TituloPos = TTituloPos::Arriba,
                                   .ComboWidth = 300});
  Doble = campo(p, {.Name = QStringLiteral("Doble"), .Left = 640, .Top = 8, .Barra = 1, .TipoEntrada = TeCheck,
                    .Field = QStringLiteral("DOB"), .Titulo = QStringLiteral(" D"), .TituloEsp = 24});

  QGroupBox* grupoTotal = Grupo(p, "GrupoTotal", QStringLiteral("Total Factura"), QRect(8, 330, 150, 76));
  Total = campo(grupoTotal, {.Name = QStringLiteral("Total"), .Left = 10, .Top = 36, .Barra = 1,
                             .Field = QStringLiteral("TOTFAC"), .Tipo = Importe, .TituloEsp = 0,
                             .EdicionWidth = 120});
  QGroupBox* grupoIVA = Grupo(p, "GrupoIVA", QStringLiteral("I.V.A."), QRect(166, 330, 270, 76));
  // Quota and base are disabled because CopiarImportes calculates them; the user types only the
  // total and the rate.
  CuotaIVA = campo(grupoIVA, {.Name = QStringLiteral("CuotaIVA"), .Left = 170, .Top = 18, .Barra = 1,
                              .Field = QStringLiteral("CIVA1"), .Tipo = Importe, .Titulo = QStringLiteral("     Cuotas"),
                              .TituloPos = TTituloPos::Arriba, .EdicionWidth = 90, .Enabled = false});
  BaseIVA = campo(grupoIVA, {.Name = QStringLiteral("BaseIVA"), .Left = 10, .Top = 18, .Barra = 1,
                             .Field = QStringLiteral("BIVA1"), .Tipo = Importe, .Titulo = QStringLiteral("        Bases"),
                             .TituloPos = TTituloPos::Arriba, .EdicionWidth = 90, .Enabled = false});
  PorcentajeIVA = campo(grupoIVA, {.Name = QStringLiteral("PorcentajeIVA"), .Left = 108, .Top = 18, .Barra = 1,
                                   .Field = QStringLiteral("PIVA1"), .Tipo = Entero, .LongitudEdit = 5,
                                   .Titulo = QStringLiteral("       %"), .TituloPos = TTituloPos::Arriba,
                                   .EdicionWidth = 50});
  // Kept as a member because the whole group is shown or hidden with RecargoEquivalencia.
  PanelRecargo = Grupo(p, "PanelRecargo", QStringLiteral("Recargo Equivalencia"), QRect(444, 330, 270, 76));
  CuotaRecargo = campo(PanelRecargo, {.Name = QStringLiteral("CuotaRecargo"), .Left = 170, .Top = 18, .Barra = 1,
                                      .Field = QStringLiteral("CREC1"), .Tipo = Importe,
                                      .Titulo = QStringLiteral("     Cuotas"), .TituloPos = TTituloPos::Arriba,
                                      .EdicionWidth = 90, .Enabled = false});
  // Numero and not Entero, since a surcharge rate can have a fraction, such as 5.2.
  PorcentajeRecargo = campo(PanelRecargo, {.Name = QStringLiteral("PorcentajeRecargo"), .Left = 108, .Top = 18,
                                           .Barra = 1, .Field = QStringLiteral("PREC1"), .Tipo = Numero,
                                           .Titulo = QStringLiteral("       %"), .TituloPos = TTituloPos::Arriba,
                                           .EdicionWidth = 50, .Enabled = false});
  BaseRecargo = campo(PanelRecargo, {.Name = QStringLiteral("BaseRecargo"), .Left = 10, .Top = 18, .Barra = 1,
                                     .Field = QStringLiteral("BREC1"), .Tipo = Importe,
                                     .Titulo = QStringLiteral("        Bases"), .TituloPos = TTituloPos::Arriba,
                                     .EdicionWidth = 90, .Enabled = false});
  // Hidden but bound to ASITIP, so it carries the type into the saved record and brings it back on
  // reading, where Barra1DespuesdeLeer compares it.
  TipoFacturas = campo(p, {.Name = QStringLiteral("TipoFacturas"), .Barra = 1, .Field = QStringLiteral("ASITIP"),
                           .Tipo = Entero, .LongitudEdit = 2, .Titulo = QStringLiteral("Tipo"), .Visible = false});
  SubcuentaTesoreria = consulta("SubcuentaTesoreria", 92, "COBPAG", QStringLiteral("Cuenta Tesorería"),
                                TCadenaFiltro("TIP=4"));
  // The filter keeps each side to its own accounts: TIP=2 for the supplier on the received side,
  // TIP=1 for the customer on the issued side. The treasury account above uses TIP=4.
  ClienteProveedor = consulta("ClienteProveedor", 120, "CLIPRO", lado.TituloClienteProveedor,
                              recibida ? TCadenaFiltro("TIP=2") : TCadenaFiltro("TIP=1"));
  NombreClienteProveedor = campo(p, {.Name = QStringLiteral("NombreClienteProveedor"), .Left = 8, .Top = 148,
                                     .Barra = 1, .Field = QStringLiteral("NOMCLI"), .LongitudEdit = 40,
                                     .Titulo = QStringLiteral(" "), .TituloEsp = kTitulo, .EdicionWidth = 300});
  // These totals are never shown, yet each is bound to a column, so what CopiarImportes puts in
  // them is part of the invoice's record.
  auto oculto = [&](const char* Nombre, const char* Columna, const QString& Titulo) {
    return campo(p, {.Name = QString::fromLatin1(Nombre), .Barra = 1, .Field = QString::fromLatin1(Columna),
                     .Tipo = Importe, .Titulo = Titulo, .Visible = false});
  };
  TotalBasesIVA = oculto("TotalBasesIVA", "TOTBAS", QStringLiteral("Total Bases"));
  TotalBasesRecargo = oculto("TotalBasesRecargo", "TOTBRE", QStringLiteral("Bases Recargo"));
  TotalCuotas = oculto("TotalCuotas", "TOTCUO", QStringLiteral("Total cuotas."));
  ConceptoTesoreria = campo(p, {.Name = QStringLiteral("ConceptoTesoreria"), .Left = 8, .Top = 176, .Barra = 1,
                                .Field = QStringLiteral("CONTES"), .LongitudEdit = 40,
                                .Titulo = QStringLiteral("Concepto Tesorería"), .TituloEsp = kTitulo,
                                .EdicionWidth = 330});
  ClaveOperacion = campo(p, {.Name = QStringLiteral("ClaveOperacion"), .Left = 8, .Top = 280, .Barra = 1,
                             .TipoEntrada = TeOpciones, .Field = QStringLiteral("CLAOP"), .Tipo = Entero,
                             .TabladeOpciones = 43, .Titulo = QStringLiteral("Clave de operación (modelo 340)"),
                             .TituloPos = TTituloPos::Arriba, .ComboWidth = 300});
  if (!recibida) crearFechaFactura();
}

void TPantallaAnticipos::FormCreate() {
  resize(kAncho, kAlto);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(2, 2, 2, 2);
  columna->setSpacing(2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  columna->addWidget(Barra1);
  CrearCampos();
  // Must follow CrearCampos, because the bar takes pointers to the three key fields. Their order,
  // period, series and number, is the one ExisteAsiento uses to search the same file 6, and the
  // positions 1 to 3 are what SalidaCampoClave receives.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 6,
                   .Botones = BotonesAnticipo(),
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Serie,
                   .CampoClaveTercera = Documento,
                   .CampoFoco = Documento,
                   .Construir = true});
  // Fixed once the buttons are built, so the spare height of the column goes to the data panel.
  Barra1->setFixedHeight(Barra1->height());

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  // A starting value only; ActivarEjercicio replaces it with the accounts file of the period.
  FicheroSubcuentas = 5;
  RecargoEquivalencia = false;
  // Stays false until the first FormActivate, and until then event() ignores window activations,
  // so the first one comes through PrimeraVez.
  PrimerPaso = false;

  // The handlers are wired only after all the controls exist, since each assignment goes through a
  // field's pointer. OnSalidaconCambio handlers are for a changed value, while OnExit handlers
  // also run when the value is the same.
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnAntesdeLeer = [this](QObject*, bool& NoLeer) { Barra1AntesdeLeer(NoLeer); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnAntesdeEscribir = [this](QObject*) { Barra1AntesdeEscribir(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  Barra1->OnBorrar = [this](QObject*) { Barra1Borrar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1DespuesdeBorrar(); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnNuevo = [this](QObject*) { Barra1Nuevo(); };
  Ejercicio->OnExit = [this](QObject*) { EjercicioExit(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Serie->OnExit = [this](QObject*) { SerieExit(); };
  // Hooked before the lookup reads, so that the account code is expanded first and the search uses
  // the full code.
  ClienteProveedor->OnAntesdeLeer = [this](QObject*) { ClienteProveedorExit(); };
  SubcuentaTesoreria->OnAntesdeLeer = [this](QObject*) { SubcuentaTesoreriaAntesdeLeer(); };
  ClienteProveedor->OnSalidaconCambio = [this](QObject*) { ClienteProveedorSalidaconCambio(); };
  NombreClienteProveedor->OnSalidaconCambio = [this](QObject*) { NombreClienteProveedorSalidaconCambio(); };
  NumeroFactura->OnExit = [this](QObject*) { NumeroFacturaExit(); };
  ConceptoCliente->OnSalidaconCambio = [this](QObject*) { ConceptoClienteSalidaconCambio(); };
  ConceptoTesoreria->OnSalidaconCambio = [this](QObject*) { ConceptoTesoreriaSalidaconCambio(); };
  Fecha->OnSalidaconCambio = [this](QObject*) { FechaSalidaconCambio(); };
  FechaFactura->OnSalidaconCambio = [this](QObject*) { FechaFacturaSalidaconCambio(); };
  Total->OnSalidaconCambio = [this](QObject*) { TotalSalidaconCambio(); };
  // Wired to the exit and not to a change, so the amounts are calculated again even when the
  // proposed rate is accepted as it stands.
  PorcentajeIVA->OnExit = [this](QObject*) { SalidaTiposIVA(); };
  // Tab follows the layout, not the order the controls were made in.
  OrdenarTabulacion(this);
  Loaded();
}

// ---- Activation ----

bool TPantallaAnticipos::event(QEvent* Evento) {
  // Later activations load this screen's period again, because PeriodoActual is shared and another
  // window may have read a different one. The base class still receives the event in every case.
  if (Evento->type() == QEvent::WindowActivate && PrimerPaso && isVisible()) FormActivate();
  return TFormulario::event(Evento);
}

void TPantallaAnticipos::PrimeraVez() { FormActivate(); }

// Call it only after LeerPeriodo has succeeded, since it works from PeriodoActual. Currency 1 sets
// the amount fields to pesetas and any other value, such as 2, to euros. Entries of other types,
// such as the rates, are left alone.
void TPantallaAnticipos::MonedaPeriodo() {
  if (TAplicacion* app = ObtenerAplicacion()) app->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
  const TMonedaEntrada m = PeriodoActual().Moneda == 1 ? MEPesetas : MEEuros;
  for (TComponente* c : Components())
    if (auto* e = dynamic_cast<TEntrada*>(c); e && e->Tipo() == Importe) e->Moneda = m;
}

void TPantallaAnticipos::FormActivate() {
  // Becomes null if the form is destroyed while a message or a focus change is being handled.
  // After such a call no member may be touched until yo has been tested.
  QPointer<TPantallaAnticipos> yo(this);
  const QString periodo = TextoDe(Ejercicio);
  // Runs on every activation, before the test of PrimerPaso, so the currency is right again on
  // returning from another window.
  if (!periodo.isEmpty() && LeerPeriodo(periodo)) MonedaPeriodo();
  if (PrimerPaso) return;
  // The first activation; marked done before the period is read, whose
  // reading may activate the window again.
  PrimerPaso = true;
  const TParametrosActual& par = ParametrosActual();
  TipodeFactura = lado.TipodeFactura;
  // This visibility has a second use: NumeroFacturaExit copies the invoice number into the field
  // only when it is shown.
  Justificante->setVisible(par.Justificante);
  Doble->setVisible(par.AccesoaB);
  PanelRecargo->hide();
  // Everything the reads below may fill is cleared first, so a failed or missing record leaves
  // zeros and empty texts, not undefined defaults.
  IvaporDefecto = 0.0;
  TablaIVAporDefecto = 0;
  TipoConceptoPartida = TipoConceptoContrapartida = 0;
  ConceptoPartida.clear();
  ConceptoContrapartida.clear();
  PorcentajesIVA = {};
  PorcentajesRecargo = {};
  SerieporDefecto.clear();
  try {
    SerieporDefecto = SerieporDefectoFacturas(TipodeFactura);
    // Record 1 of file 12 holds four VAT rates, each with its surcharge. The two arrays are
    // parallel: PIVA2 and PREC2 both go to index 1, and that pairing must be kept because
    // RecargoAnticipo receives both arrays. If the record is not found, all eight stay at zero.
    if (LocalizarRegistro(12, 1)) {
      static const char* const piva[] = {"PIVA1", "PIVA2", "PIVA3", "PIVA4"};
      static const char* const prec[] = {"PREC1", "PREC2", "PREC3", "PREC4"};
      for (std::size_t i = 0; i < 4; ++i) {
        QVariant v;
        LeerCampo(12, QString::fromLatin1(piva[i]), v);
        PorcentajesIVA[i] = v.toDouble();
        LeerCampo(12, QString::fromLatin1(prec[i]), v);
        PorcentajesRecargo[i] = v.toDouble();
      }
    }
  } catch (const ErrorPrograma& e) {
    // The error is only reported and activation goes on, so the screen still opens with the values
    // read up to then.
    MensajeAviso(e.Mensaje());
  }
  // The default period goes in before ActivarEjercicio, which takes the period from this field and
  // does nothing if it is empty.
  Ejercicio->setText(par.PeriodoDefecto);
  ActivarEjercicio();
  if (!yo) return;
  TipoFacturas->setVe(TipodeFactura);
  // Zero means no date yet. FechaSalidaconCambio later keeps the last date entered here, and the
  // next new invoice starts with it.
  FechaActual = 0;
  try {
    CargarCuentasIVA(true);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TPantallaAnticipos::ActivarEjercicio() {
  const QString periodo = TextoDe(Ejercicio);
  if (periodo.isEmpty()) return;
  QPointer<TPantallaAnticipos> yo(this);
  // An unknown period is cleared and gets the focus back, and none of the steps below run, since
  // they all rely on PeriodoActual being this period.
  if (!LeerPeriodo(periodo)) {
    MensajeAviso(QStringLiteral("Periodo contable inexistente"));
    if (!yo) return;
    Ejercicio->setText(QString());
    Ejercicio->Foco();
    return;
  }
  MonedaPeriodo();
  // The accounts file depends on the period's first year. The lookups on screen and the searches
  // made here through FicheroSubcuentas have to change together, or an account picked in one
  // year's file would be looked for in another's.
  FicheroSubcuentas = FicheroSubcuentasPeriodo(PeriodoActual().AnoInicial);
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
  // With a default series the key is known up to its second field, so field 2 is reported as left
  // and the user starts at the date. Without one, only field 1 is done and the user has to enter
  // the series.
  if (!SerieporDefecto.isEmpty()) {
    Serie->setText(SerieporDefecto);
    // Loaded before the key field is left, because Barra1DespuesdeLeer gives a new invoice the
    // rate in IvaporDefecto.
    CargarDatosSerie();
    Barra1->SalidaCampoClave(2, Barra1);
    if (yo) Fecha->Foco();
  } else {
    Barra1->SalidaCampoClave(1, Barra1);
    if (yo) Serie->Foco();
  }
}

void TPantallaAnticipos::CargarDatosSerie() {
  // If the read throws, d keeps its initial values and these are still copied below, so nothing of
  // the previous series remains in use.
  TDatosSerieFactura d;
  try {
    // Asks for the data as of today, since the invoice may have no date yet; ActualizarTipoIVA
    // looks up the rate again for the invoice date.
    d = LeerDatosSerie(TextoDe(Serie), TipodeFactura, FechaHoy());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  TablaIVAporDefecto = d.TablaIVAporDefecto;
  IvaporDefecto = d.IvaporDefecto;
  TipoConceptoPartida = d.TipoConceptoPartida;
  TipoConceptoContrapartida = d.TipoConceptoContrapartida;
  ConceptoPartida = d.ConceptoPartida;
  ConceptoContrapartida = d.ConceptoContrapartida;
}

void TPantallaAnticipos::EjercicioExit() {
  const QString periodo = TextoDe(Ejercicio);
  if (periodo.isEmpty()) return;
  // LeerPeriodo does more than test that the period exists: it also fills PeriodoActual, from
  // which MonedaPeriodo takes the currency.
  if (LeerPeriodo(periodo)) {
    MonedaPeriodo();
    return;
  }
  QPointer<TPantallaAnticipos> yo(this);
  MensajeAviso(QStringLiteral("Periodo contable inexistente"));
  if (!yo) return;
  Ejercicio->setText(QString());
  Ejercicio->Foco();
}

void TPantallaAnticipos::EjercicioSalidaconCambio() {
  if (TextoDe(Ejercicio).isEmpty()) return;
  // A change of period brings back the default series; without one, the series already typed is
  // kept. Its data is loaded before the bar is told that key field 2 was left, as in
  // ActivarEjercicio.
  if (!SerieporDefecto.isEmpty()) Serie->setText(SerieporDefecto);
  CargarDatosSerie();
  Barra1->SalidaCampoClave(2, Barra1);
}

// Done on every exit, so the rate and the description rules in use are those of the series shown.
void TPantallaAnticipos::SerieExit() { CargarDatosSerie(); }

// ---- Reading ----

bool TPantallaAnticipos::ExisteAsiento(int Numero, bool& EsD) const {
  // EsD means something only when the function returns true; for a number that does not exist it
  // is false. Callers therefore test the result first and the flag second.
  EsD = false;
  if (!LocalizarRegistro3Claves(6, TextoDe(Ejercicio), TextoDe(Serie), Numero)) return false;
  // Reads the record that the search has just found in file 6, so no other search of that file may
  // come between the two lines.
  EsD = Marcado(LeerTextoCampo(6, "DOB"));
  return true;
}

void TPantallaAnticipos::Barra1AntesdeLeer(bool& NoLeer) {
  NoLeer = false;
  bool esD = false;
  // Only an existing D entry is refused, and only without AccesoaB. A free number passes, since
  // that is how a new invoice begins.
  if (ExisteAsiento(Documento->Ve(), esD) && esD && !ParametrosActual().AccesoaB) {
    MensajeAviso(QStringLiteral("No se puede acceder al asiento D"));
    // An empty invoice of the same period and series instead.
    Barra1->SalidaCampoClave(2, Barra1);
  }
}

void TPantallaAnticipos::Barra1DespuesdeLeer() {
  QPointer<TPantallaAnticipos> yo(this);
  // Cleared for each record, so that the surcharge of the previous invoice's third party does not
  // carry over.
  RecargoEquivalencia = false;
  if (Barra1->Insertar) {
    // A free number gives a new invoice, which starts with this side's type, the series' default
    // rate and the last date used. The invoice date starts equal to the entry date.
    TipoFacturas->setVe(TipodeFactura);
    ClasificacionFactura->setVe(1);
    ClaveOperacion->setVe(1);
    PorcentajeIVA->setVe(static_cast<int>(IvaporDefecto));
    Fecha->setVf(FechaActual);
    FechaFactura->setVf(Fecha->Vf());
  } else if (TipoFacturas->Ve() != TipodeFactura) {
    // File 6 can hold entries of other types. One with ASITIP 2 opened on the issued screen, whose
    // type is 1, is reported and replaced by an empty invoice, so that it cannot be edited here.
    MensajeAviso(lado.NoEsDeSuTipo);
    if (!yo) return;
    Barra1->SalidaCampoClave(2, Barra1);
    return;
  } else if (const QString cuenta = TextoDe(ClienteProveedor); !cuenta.isEmpty()) {
    // The surcharge flag is taken from the third party's account and not from the invoice, so the
    // panel follows what the account says now.
    if (LocalizarRegistro(FicheroSubcuentas, cuenta))
      RecargoEquivalencia = Marcado(LeerTextoCampo(FicheroSubcuentas, "REC"));
  }
  if (yo) PanelRecargo->setVisible(RecargoEquivalencia);
}

void TPantallaAnticipos::Barra1Nuevo() {
  // The same starting values as for a new record in Barra1DespuesdeLeer, except that the dates are
  // not touched here. The surcharge panel stays hidden until a third party with the REC mark is
  // chosen.
  TipoFacturas->setVe(TipodeFactura);
  ClasificacionFactura->setVe(1);
  ClaveOperacion->setVe(1);
  PanelRecargo->hide();
  PorcentajeIVA->setVe(static_cast<int>(IvaporDefecto));
}

// ---- Third party and descriptions ----

void TPantallaAnticipos::ClienteProveedorExit() {
  // DigitosPlan, the length of the company's account codes, governs the expansion, so every later
  // search by this field uses a complete code.
  ClienteProveedor->setText(ExpandirCuenta(TextoDe(ClienteProveedor), ParametrosActual().DigitosPlan));
}

void TPantallaAnticipos::SubcuentaTesoreriaAntesdeLeer() {
  SubcuentaTesoreria->setText(ExpandirCuenta(TextoDe(SubcuentaTesoreria), ParametrosActual().DigitosPlan));
}

void TPantallaAnticipos::ClienteProveedorSalidaconCambio() {
  QPointer<TPantallaAnticipos> yo(this);
  RecargoEquivalencia = false;
  const QString codigo = TextoDe(ClienteProveedor);
  // An empty code is refused like an unknown one. Code, name and tax number are cleared together,
  // so that no details of the former third party stay beside an empty account.
  if (codigo.isEmpty() || !LocalizarRegistro(FicheroSubcuentas, codigo)) {
    MensajeAviso(QStringLiteral("Subcuenta no codificada"));
    if (!yo) return;
    ClienteProveedor->setText(QString());
    NombreClienteProveedor->setText(QString());
    CifClienteProveedor->setText(QString());
    ClienteProveedor->Foco();
    return;
  }
  // The three reads use the record found by the search above. They come before the call to Foco,
  // whose handlers could move the same file to another record.
  NombreClienteProveedor->setText(LeerTextoCampo(FicheroSubcuentas, "NOM").trimmed());
  CifClienteProveedor->setText(LeerTextoCampo(FicheroSubcuentas, "NIF").trimmed());
  RecargoEquivalencia = Marcado(LeerTextoCampo(FicheroSubcuentas, "REC"));
  // Moving the focus can run other handlers, hence the test of yo before the panel and the
  // descriptions are touched.
  FechaFactura->Foco();
  if (!yo) return;
  PanelRecargo->setVisible(RecargoEquivalencia);
  ProponerConceptos(false);
}

void TPantallaAnticipos::NombreClienteProveedorSalidaconCambio() { ProponerConceptos(false); }

void TPantallaAnticipos::ProponerConceptos(bool SalidaNumero) {
  // TipoConceptoPartida and the two texts come from the series; SalidaNumero tells the rule
  // whether the invoice number has just been left or the third party has changed.
  const TConceptosAnticipo c =
      ConceptosAnticipo(TipoConceptoPartida, SalidaNumero, TipodeFactura, TextoDe(NumeroFactura),
                        NombreClienteProveedor->Text().trimmed(), ConceptoPartida, ConceptoContrapartida);
  // Without a change both descriptions stay as typed; with one, both are overwritten, never just
  // one of them.
  if (!c.Cambia) return;
  ConceptoCliente->setText(c.Cliente);
  ConceptoTesoreria->setText(c.Tesoreria);
}

void TPantallaAnticipos::NumeroFacturaExit() {
  QPointer<TPantallaAnticipos> yo(this);
  ProponerConceptos(true);
  // isVisibleTo(this) asks whether the field itself is hidden within the form, so the answer does
  // not depend on the window being on screen at that moment.
  if (Justificante->isVisibleTo(this)) Justificante->setText(TextoDe(NumeroFactura));
  // Type 0 goes to the description and types 1 to 4 go straight to the treasury account. Any other
  // type leaves the focus to the normal tab order.
  if (TipoConceptoPartida == 0)
    ConceptoCliente->Foco();
  else if (TipoConceptoPartida >= 1 && TipoConceptoPartida <= 4)
    SubcuentaTesoreria->Foco();
}

void TPantallaAnticipos::ConceptoPredefinido(TEntrada* Campo) {
  // Text that does not hold a predefined code, or holds one that is not found, is left as the user
  // typed it.
  const QString codigo = CodigoConceptoPredefinido(Campo->Text().trimmed());
  QString nombre;
  if (codigo.isEmpty() || !BuscarConceptoPredefinido(codigo, nombre)) return;
  Campo->setText(nombre);
  // An asterisk in the stored text marks where the user is to continue. In "Factura * de" it is at
  // index 8, so position 9 is passed; without an asterisk no position is set.
  const qsizetype asterisco = nombre.indexOf(QLatin1Char('*'));
  if (asterisco >= 0) Campo->setPosicionar(static_cast<int>(asterisco) + 1);
}

void TPantallaAnticipos::ConceptoClienteSalidaconCambio() { ConceptoPredefinido(ConceptoCliente); }

void TPantallaAnticipos::ConceptoTesoreriaSalidaconCambio() { ConceptoPredefinido(ConceptoTesoreria); }

// ---- Dates and amounts ----

void TPantallaAnticipos::FechaSalidaconCambio() {
  QPointer<TPantallaAnticipos> yo(this);
  const int fecha = Fecha->Vf();
  // LeerPeriodo runs first because the limits compared are those it loads into PeriodoActual. Both
  // ends belong to the period: if it ends on 31 December, that day passes and 1 January does not.
  // When the period cannot be read, the date is not tested.
  if (LeerPeriodo(TextoDe(Ejercicio)) &&
      (fecha < PeriodoActual().FechaInicial || fecha > PeriodoActual().FechaFinal)) {
    MensajeAviso(QStringLiteral("La fecha no está incluida en el periodo contable"));
    if (!yo) return;
    Fecha->setVf(0);
    Fecha->Foco();
  }
  // Read back from the field and not from the local variable: after a refusal the field holds 0,
  // so the refused date is neither kept for the next invoice nor copied to the invoice date.
  FechaActual = Fecha->Vf();
  FechaFactura->setVf(Fecha->Vf());
  ActualizarTipoIVA();
}

void TPantallaAnticipos::FechaFacturaSalidaconCambio() { ActualizarTipoIVA(); }

void TPantallaAnticipos::ActualizarTipoIVA() {
  try {
    // The rate depends on the invoice date, not on the entry date. If the lookup throws, the
    // assignment does not happen, and the former rate and amounts stay.
    IvaporDefecto = BuscarTipoIVA(TablaIVAporDefecto, FechaFactura->Vf());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  // With the same rate nothing needs recalculating, and returning here also avoids the jump of
  // focus to the rate that TotalSalidaconCambio makes.
  if (IgualTipo(PorcentajeIVA->Ve(), IvaporDefecto)) return;
  PorcentajeIVA->setVe(static_cast<int>(IvaporDefecto));
  TotalSalidaconCambio();
}

void TPantallaAnticipos::CopiarImportes(double Importe, double Porcentaje, double Recargo, bool ConTipoCero) {
  // Every derived field, shown or hidden, is filled from this one result, so bases, quotas and
  // totals cannot come from different calculations. Only the surcharge rate is copied straight
  // from the argument.
  const TImportesAnticipo d = ImportesAnticipo(Importe, Porcentaje, Recargo, ConTipoCero);
  PorcentajeRecargo->setV(Recargo);
  BaseIVA->setV(d.BaseIVA);
  CuotaIVA->setV(d.CuotaIVA);
  BaseRecargo->setV(d.BaseRecargo);
  CuotaRecargo->setV(d.CuotaRecargo);
  TotalBasesIVA->setV(d.TotalBasesIVA);
  TotalBasesRecargo->setV(d.TotalBasesRecargo);
  TotalCuotas->setV(d.TotalCuotas);
}

void TPantallaAnticipos::TotalSalidaconCambio() {
  const double p = PorcentajeIVA->Ve();
  // The surcharge rate is worked out from the VAT rate, the third party's flag and the paired
  // tables loaded in FormActivate. ConTipoCero is false here because the focus goes on to the
  // rate, and leaving that field calculates again with true.
  CopiarImportes(Total->V(), p, RecargoAnticipo(p, RecargoEquivalencia, PorcentajesIVA, PorcentajesRecargo), false);
  PorcentajeIVA->Foco();
}

void TPantallaAnticipos::SalidaTiposIVA() {
  const double p = PorcentajeIVA->Ve();
  // The same calculation as for the total, now with ConTipoCero true, since the user has been
  // through the rate and a 0 in it is the value entered. The focus is not moved, so the user can
  // leave the field.
  CopiarImportes(Total->V(), p, RecargoAnticipo(p, RecargoEquivalencia, PorcentajesIVA, PorcentajesRecargo), true);
}

// ---- Saving and deleting ----

TDatosAnticipo TPantallaAnticipos::DatosAnticipo() const {
  // Copies the screen into a plain struct used by both the check before saving and the posting. A
  // new field that matters to either must be added here.
  TDatosAnticipo d;
  // The member is assigned in the first activation; while it is 0, the type of the side is used.
  d.TipodeFactura = TipodeFactura != 0 ? TipodeFactura : lado.TipodeFactura;
  d.ClasificacionFactura = ClasificacionFactura->Ve();
  d.Ejercicio = TextoDe(Ejercicio);
  d.Serie = TextoDe(Serie);
  d.Documento = Documento->Ve();
  d.Fecha = Fecha->Vf();
  d.NumeroFactura = TextoDe(NumeroFactura);
  d.ConceptoTesoreria = ConceptoTesoreria->Text().trimmed();
  d.ConceptoCliente = ConceptoCliente->Text().trimmed();
  d.Doble = TextoDe(Doble);
  d.SubcuentaTesoreria = TextoDe(SubcuentaTesoreria);
  d.ClienteProveedor = TextoDe(ClienteProveedor);
  d.NombreClienteProveedor = NombreClienteProveedor->Text().trimmed();
  d.CifClienteProveedor = TextoDe(CifClienteProveedor);
  d.Justificante = TextoDe(Justificante);
  d.Total = Total->V();
  d.BaseIVA = BaseIVA->V();
  d.PorcentajeIVA = PorcentajeIVA->Ve();
  d.CuotaIVA = CuotaIVA->V();
  d.BaseRecargo = BaseRecargo->V();
  d.PorcentajeRecargo = PorcentajeRecargo->V();
  d.CuotaRecargo = CuotaRecargo->V();
  return d;
}

void TPantallaAnticipos::Barra1AntesdeGrabar(bool& NoGrabar) {
  QPointer<TPantallaAnticipos> yo(this);
  const TComprobacionAnticipo c = ComprobarGrabacionAnticipo(DatosAnticipo());
  // No message means no objection, and NoGrabar is left as the bar passed it.
  if (c.Mensaje.isEmpty()) return;
  // An unbalanced entry is refused unless the company allows them, which
  // asks first.
  if (c.Descuadre && ParametrosActual().PermitirDescuadres) {
    const bool si = Confirmar(c.Mensaje.value(0), QStringLiteral("¿Desea continuar con la grabación?"), false);
    // If the form was closed while the question was open, the save is stopped just as with a no.
    // The return then skips the plain refusal below.
    if (!yo || !si) NoGrabar = true;
    return;
  }
  // value() gives an empty string when the list has no second line, where plain indexing would be
  // out of range.
  MensajeAviso(c.Mensaje.value(0), c.Mensaje.value(1));
  NoGrabar = true;
}

void TPantallaAnticipos::Barra1AntesdeEscribir() {
  // A question may have stayed on screen while another workstation closed
  // the period or locked the month.
  const QStringList m = ComprobarBorradoAnticipo(TextoDe(Ejercicio), Fecha->Vf());
  // This callback has no flag to set, so an exception is its way to stop the write. The check is
  // the one used for deleting, as both depend on the period and the date.
  if (!m.isEmpty()) throw ErrorRechazo(m.value(0), m.value(1));
}

void TPantallaAnticipos::Barra1OtrosProcesos() {
  // Filled in by the posting with the reason for a refusal. If it comes back empty, the general
  // text below is used, so the user is always told something.
  QString incidencias;
  // A refusal of the posting rolls the whole save back.
  if (ContabilizarAnticipo(DatosAnticipo(), incidencias) != 0)
    throw ErrorRechazo(incidencias.isEmpty() ? QStringLiteral("El asiento generado por la factura no se ha grabado")
                                             : incidencias,
                       QString());
}

void TPantallaAnticipos::Barra1DespuesdeGrabar() { TipoFacturas->setVe(TipodeFactura); }

void TPantallaAnticipos::Barra1AntesdeBorrar(bool& NoBorrar) {
  // The first of two barriers: here a refusal is only a message and the flag, before anything is
  // deleted. Barra1Borrar can still refuse by throwing.
  const QStringList m = ComprobarBorradoAnticipo(TextoDe(Ejercicio), Fecha->Vf());
  if (m.isEmpty()) return;
  MensajeAviso(m.value(0), m.value(1));
  NoBorrar = true;
}

void TPantallaAnticipos::Barra1Borrar() {
  // A false result becomes an exception, so the bar does not carry on as if the invoice had been
  // deleted. The period may have been closed after Barra1AntesdeBorrar looked at it.
  if (!BorrarAnticipo(TextoDe(Ejercicio), TextoDe(Serie), Documento->Ve()))
    throw ErrorRechazo(QStringLiteral("El periodo contable está cerrado"),
                       QStringLiteral("No es posible realizar ninguna modificación"));
}

void TPantallaAnticipos::Barra1DespuesdeBorrar() {
  const QString periodo = TextoDe(Ejercicio);
  const QString serie = TextoDe(Serie);
  // Without a period and a series there is no numbering to follow, so no number is proposed.
  if (periodo.isEmpty() || serie.isEmpty()) return;
  // Puts in the next number of the same period and series, then reports key field 3 as left, so
  // that the bar handles it as if the user had typed it.
  Documento->setVe(SiguienteNumeroAnticipo(periodo, serie));
  Barra1->SalidaCampoClave(3, Barra1);
}

// ---- Previous and next ----

void TPantallaAnticipos::Barra1Funcion(int Funcion) {
  // Both steps move within one period and series, so without them there is nothing to search.
  // Numbers other than 5 and 6 do nothing here.
  if (TextoDe(Ejercicio).isEmpty() || TextoDe(Serie).isEmpty()) return;
  const bool accesoB = ParametrosActual().AccesoaB;
  try {
    if (Funcion == 5) {
      // Nothing comes before number 1, so the focus is not moved either.
      if (Documento->Ve() == 1) return;
      // Leaves the field being edited before the number changes, so that its exit handler still
      // works on the invoice shown.
      Ejercicio->Foco();
      // Goes back over gaps and over D entries the user may not see. From 7, with 6 missing and 5
      // a D entry without access, it opens 4.
      while (Documento->Ve() > 1) {
        Documento->setVe(Documento->Ve() - 1);
        bool esD = false;
        if (ExisteAsiento(Documento->Ve(), esD) && (!esD || accesoB)) {
          Barra1->SalidaCampoClave(3, Barra1);
          return;
        }
      }
    } else if (Funcion == 6) {
      Ejercicio->Foco();
      // Unlike the way back, this stops at a free number too and skips only D entries the user may
      // not see. From 7, with 8 such an entry and 9 unused, it opens 9 as a new invoice. The stop
      // at a free number is also what ends the loop after the last invoice.
      for (;;) {
        Documento->setVe(Documento->Ve() + 1);
        bool esD = false;
        if (!(ExisteAsiento(Documento->Ve(), esD) && esD && !accesoB)) break;
      }
      Barra1->SalidaCampoClave(3, Barra1);
    }
  } catch (const ErrorPrograma& e) {
    // Covers the searches as well as the reading started by SalidaCampoClave, so an error while
    // stepping ends as a message.
    MensajeAviso(e.Mensaje());
  }
}
