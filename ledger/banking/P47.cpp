/*
 * Runs the screen where payment remittances are entered: a header with period, number, series and
 * issue date, and payments that each gather up to ten due dates. A document or due-date number
 * typed in a row is looked up, its data copied to the row and the payment, and the total worked
 * out again before the line goes to Barra2. The period has to be read first, because it selects
 * the subaccount file shared by the fields, the report, the documents and the posting. Several
 * methods hold a QPointer to the form, since it may be gone when a message or question returns.
 */
#include "ledger/banking/P47.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include "accounting/DocumentosRemesa.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "accounting/Vencimientos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/CamposLedger.h"
#include "ledger/banking/PasoProtegido.h"
#include "ledger/entries/CamposAsientos.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1, delete 2, new 3; the listing 5, the documents 6 and 7 and the
// posting 9.
QStringList BotonesCabecera() {
  // The position in the second list is the function number that Barra1Funcion receives: the
  // listing stands fifth, so it arrives as 5. The empty strings hold places 4 and 8; removing one
  // would shift the buttons after it to other functions.
  return DescripcionBotones(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Grabar Remesa de pagos"), QStringLiteral("Borrado*Borrar Remesa de pagos"),
       QStringLiteral("Nuevo*Nueva Remesa de pagos"), QString(), QStringLiteral("Pantalla*Informe de la remesa"),
       QStringLiteral("Listado*Listado de pagarés o recibos de la remesa"),
       QStringLiteral("Documento*Emisión de pagaré o recibo seleccionado"), QString(),
       QStringLiteral("Proceso*Contabilización remesa")});
}

// Builds the numbered names of a row's controls and fields: Col("DOC", 3) gives DOC3.
QString Col(const char* Nombre, int n) { return QString::fromLatin1(Nombre) + QString::number(n); }

}  // namespace

// The controls are created first and the bars configured afterwards, because Aplicar and
// AplicarBarraLineasLedger receive pointers to the key and focus fields. Loaded comes last, when
// fields, bars and handlers are all in place.
TF47::TF47(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F47"));
  setWindowTitle(QStringLiteral("Creación de Remesas de pagos"));
  setTag(47);
  resize(880, 716);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = CampoEjercicioBancoLedger(this, 1, 8, 50, QStringLiteral("Ejercicio"), 90, 200);
  Numero = new TEntrada(this, this,
                        {.Name = QStringLiteral("Numero"), .Left = 8, .Top = 76, .Barra = 1,
                         .Field = QStringLiteral("NUM"), .Tipo = Entero, .LongitudEdit = 5,
                         .Titulo = QStringLiteral("Nº Remesa"), .TituloEsp = 90, .EdicionWidth = 60});
  Serie = new TEntradaConsulta(this, this,
                               {.Name = QStringLiteral("Serie"), .Left = 8, .Top = 102, .Barra = 1,
                                .Field = QStringLiteral("SER"), .Obligatorio = true, .FicheroSalida = 4,
                                .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"),
                                .NoExiste = true, .Mayusculas = true, .LongitudEdit = 5,
                                .Titulo = QStringLiteral("Serie Facturas"), .TituloEsp = 90, .WidthEntrada = 60,
                                .WidthSalida = 200});
  Emision = new TEntrada(this, this,
                         {.Name = QStringLiteral("Emision"), .Left = 470, .Top = 50, .Barra = 1,
                          .Field = QStringLiteral("FECEMI"), .Tipo = ::Fecha, .Obligatorio = true,
                          .Titulo = QStringLiteral("Fecha emisión"), .TituloEsp = 170, .EdicionWidth = 90});
  // Period in which the invoices are looked up, which may differ from the remittance's own.
  // EmisionSalidaconCambio fills it and the user can then change it.
  EjercicioVencimiento = new TEntrada(this, this,
                                      {.Name = QStringLiteral("EjercicioVencimiento"), .Left = 470, .Top = 76,
                                       .Barra = 1, .Field = QStringLiteral("EJEVEN"), .LongitudEdit = 5,
                                       .Mayusculas = true, .Titulo = QStringLiteral("Ejercicio de las facturas"),
                                       .TituloEsp = 170, .EdicionWidth = 60});

  // The payments' bar stands upright at the left of their grid; the
  // payment's keys follow the header.
  Barra2 = BarraLineasLedger(this, 8, 134, 39, 134);
  // Makes the hidden fields of the payment's bar: they take no place on the screen but carry
  // values to the line's record.
  auto oculto = [this](const char* nombre, const char* campo, TEntradaTipo tipo, bool obligatorio = false) {
    return new TEntrada(this, this,
                        {.Name = QString::fromLatin1(nombre), .Barra = 2, .TipodeBarra = Detalle,
                         .Field = QString::fromLatin1(campo), .Tipo = tipo, .LongitudEdit = 50,
                         .Obligatorio = obligatorio, .Visible = false});
  };
  EjercicioDetalle = oculto("EjercicioDetalle", "EJE", ::Texto);
  NumeroDetalle = oculto("NumeroDetalle", "NUM", Entero);
  // Obligatory although hidden: the user can't type it, so CalcularTotalPago has to fill it from
  // the rows. FechaVencimientoExit also reads it to tell whether the payment has any content.
  Texto = oculto("Texto", "TEX", ::Texto, true);
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 52, .Top = 134, .Width = 816, .Lineas = 10});

  // Disabled, so the payment number isn't typed here. Zero means that no payment is selected,
  // which EmitirDocumentoPago and FechaVencimientoExit both test.
  Pago = new TEntrada(this, this,
                      {.Name = QStringLiteral("Pago"), .Left = 8, .Top = 376, .Barra = 2, .TipodeBarra = Detalle,
                       .Field = QStringLiteral("PAG"), .Tipo = Entero, .LongitudEdit = 3, .Obligatorio = true,
                       .Titulo = QStringLiteral("Nº Pago"), .TituloEsp = 70, .EdicionWidth = 40, .Enabled = false});
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 160, .Top = 376, .Barra = 2, .TipodeBarra = Detalle,
                        .Field = QStringLiteral("FEC"), .Tipo = ::Fecha, .Obligatorio = true,
                        .Titulo = QStringLiteral("Fecha de pago"), .TituloEsp = 100, .EdicionWidth = 90});
  // Disabled because it is derived: CalcularTotalPago writes it from the rows.
  Total = new TEntrada(this, this,
                       {.Name = QStringLiteral("Total"), .Left = 420, .Top = 376, .Barra = 2, .TipodeBarra = Detalle,
                        .Field = QStringLiteral("TOT"), .Tipo = ::Importe, .LongitudEdit = 15, .Obligatorio = true,
                        .Titulo = QStringLiteral("Total pago"), .TituloEsp = 80, .EdicionWidth = 110,
                        .Enabled = false});
  // Filled together with NumeroControl by NumerarDocumento when the first due date is accepted; a
  // number typed by hand beforehand is kept.
  NumDocumentoOficial = new TEntrada(this, this,
                                     {.Name = QStringLiteral("NumDocumentoOficial"), .Left = 650, .Top = 376,
                                      .Barra = 2, .TipodeBarra = Detalle, .Field = QStringLiteral("NUMOFI"),
                                      .Tipo = Entero, .LongitudEdit = 8, .Titulo = QStringLiteral("Doc Oficial"),
                                      .TituloEsp = 90, .EdicionWidth = 90});
  // The search grid offers the subaccounts of type 2. File 5 is a starting value:
  // ComprobarEjercicio replaces it with the file of the period read.
  Proveedor = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Proveedor"), .Left = 8, .Top = 402, .Barra = 2, .Field = QStringLiteral("PRO"),
       .TipodeBarra = Detalle, .FicheroSalida = 5, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(92),NOM"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 2)}, .CampoSubcuenta = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12, .Titulo = QStringLiteral("Proveedor"),
       .TituloEsp = 70, .WidthEntrada = 100, .WidthSalida = 240});
  NumeroControl = new TEntrada(this, this,
                               {.Name = QStringLiteral("NumeroControl"), .Left = 650, .Top = 402, .Barra = 2,
                                .TipodeBarra = Detalle, .Field = QStringLiteral("CTRL"), .Tipo = Entero,
                                .LongitudEdit = 1, .Titulo = QStringLiteral("Ctrl"), .TituloEsp = 90,
                                .EdicionWidth = 30});
  // Same arrangement as the supplier, with the grid limited to subaccounts of type 4; its file is
  // also replaced by ComprobarEjercicio.
  Banco = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Banco"), .Left = 8, .Top = 428, .Barra = 2, .Field = QStringLiteral("BAN"),
       .TipodeBarra = Detalle, .FicheroSalida = 5, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(92),NOM"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 4)}, .CampoSubcuenta = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12, .Titulo = QStringLiteral("Banco"),
       .TituloEsp = 70, .WidthEntrada = 100, .WidthSalida = 240});

  // The ten rows of the payment, under their column headings.
  QGroupBox* incluidos = GrupoLedger(this, "GrupoVencimientos", QStringLiteral("Vencimientos incluidos"), 8, 458,
                                     430, 250);
  // The left positions and widths repeat those given to the row fields below, so a column moved
  // here must be moved there too. The last heading is wider than its check box, 40 against 24.
  const struct {
    const char* titulo;
    int left;
    int ancho;
  } columnas[] = {{"Documento", 10, 66}, {"Nº Vto.", 82, 44}, {"Vencimiento", 132, 96}, {"Importe", 234, 110},
                  {"N.c.", 356, 40}};
  for (const auto& c : columnas) {
    auto* l = new QLabel(QString::fromUtf8(c.titulo), incluidos);
    // The object name keeps just the unaccented letters of the heading: "Nº Vto." becomes
    // TituloNVto and "N.c." becomes TituloNc.
    l->setObjectName(QStringLiteral("Titulo") + QString::fromUtf8(c.titulo).remove(QRegularExpression("[^A-Za-z]")));
    l->setGeometry(c.left, 20, c.ancho, 16);
  }
  // Found by the name derived in the loop above, and used without a null test: if the text "N.c."
  // changes, this name must change with it.
  incluidos->findChild<QLabel*>(QStringLiteral("TituloNc"))->setToolTip(QStringLiteral("Indicar si es un documento no contable"));
  for (int n = 1; n <= FilasPago; ++n) {
    // Rows are 21 pixels apart: row 1 starts at 38 and row 10 at 38 + 21 * 9 = 227, which still
    // fits the box's height of 250.
    const int top = 38 + 21 * (n - 1);
    // Rows are numbered from 1 in names, fields and handlers, but the arrays start at 0. The same
    // conversion is repeated in each method that takes a row number.
    const size_t i = static_cast<size_t>(n - 1);
    auto fila = [&](const char* nombre, const char* campo, TEntradaTipo tipo, int longitud, int left, int ancho,
                    TTipoEntrada entrada = TeEdit) {
      return new TEntrada(this, incluidos,
                          {.Name = Col(nombre, n), .Left = left, .Top = top, .Barra = 2, .TipodeBarra = Detalle,
                           .TipoEntrada = entrada, .Field = Col(campo, n), .Tipo = tipo, .LongitudEdit = longitud,
                           .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = ancho});
    };
    Documentos[i] = fila("Documento", "DOC", Entero, 5, 10, 66);
    Vencimientos[i] = fila("Vencimiento", "VEN", Entero, 3, 82, 44);
    Fechas[i] = fila("Fecha", "FEC", ::Fecha, 10, 132, 96);
    Importes[i] = fila("Importe", "IMP", ::Importe, 15, 234, 110);
    Ncs[i] = fila("Nc", "NC", ::Texto, 1, 356, 24, TeCheck);
    Ncs[i]->setToolTip(QStringLiteral("Indicar si es un documento no contable"));
    // The handlers copy n, because they run long after the loop variable has gone. Capturing it by
    // reference, as the local fila does for its immediate use, would not do here.
    Documentos[i]->OnSalidaconCambio = [this, n](QObject*) { SalidaDocumentos(n); };
    Documentos[i]->OnExit = [this, n](QObject*) { ExitDocumentos(n); };
    Vencimientos[i]->OnSalidaconCambio = [this, n](QObject*) { SalidaVencimientos(n); };
    Fechas[i]->OnSalidaconCambio = [this, n](QObject*) { SalidaFechaVencimiento(n); };
    Fechas[i]->OnExit = [this, n](QObject*) { FechaVencimientoExit(n); };
    Importes[i]->OnSalidaconCambio = [this, n](QObject*) { SalidaImporteVencimientos(n); };
  }

  // Written by the posting only.
  QGroupBox* contabilizacion =
      GrupoLedger(this, "GrupoContabilizacion", QStringLiteral("Contabilización"), 460, 458, 300, 56);
  SerieContabilizar = new TEntrada(this, contabilizacion,
                                   {.Name = QStringLiteral("SerieContabilizar"), .Left = 10, .Top = 24, .Barra = 2,
                                    .TipodeBarra = Detalle, .Field = QStringLiteral("SERCON"), .LongitudEdit = 5,
                                    .Mayusculas = true, .Titulo = QStringLiteral("Serie"), .TituloEsp = 45,
                                    .EdicionWidth = 60, .Enabled = false});
  Entrada1 = new TEntrada(this, contabilizacion,
                          {.Name = QStringLiteral("Entrada1"), .Left = 140, .Top = 24, .Barra = 2,
                           .TipodeBarra = Detalle, .Field = QStringLiteral("DOCCON"), .Tipo = Entero,
                           .LongitudEdit = 9, .Titulo = QStringLiteral("Doc."), .TituloEsp = 40, .EdicionWidth = 90,
                           .Enabled = false});

  // Owned by the form as its Qt parent, so it is destroyed with it. ListarRemesa uses this one
  // object for each listing.
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = FicheroPagosRemesa;

  // Period and number are the remittance's keys, and Barra2 is tied to this bar as its related
  // one, so the payments follow the header.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = FicheroRemesasPagares,
                   .Botones = BotonesCabecera(),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Numero,
                   .CampoFoco = Serie,
                   .Ultimo = true,
                   .Construir = true});
  // The first two keys are the hidden copies of the header's period and number; the payment number
  // completes the key of a line.
  AplicarBarraLineasLedger(Barra2, Barra1, Tabla1,
                           {.Fichero = FicheroPagosRemesa, .CampoClavePrimera = EjercicioDetalle,
                            .CampoClaveSegunda = NumeroDetalle, .CampoClaveTercera = Pago, .CampoFoco = Proveedor});
  Tabla1->setColumns({{QStringLiteral("PAG"), QStringLiteral("Nº Pago"), 60, Qt::AlignRight},
                      {QStringLiteral("TEX"), QStringLiteral("Vencimientos incluidos"), 300, Qt::AlignLeft},
                      {QStringLiteral("PRO"), QStringLiteral("Proveedor"), 100, Qt::AlignLeft},
                      {QStringLiteral("BAN"), QStringLiteral("Banco"), 100, Qt::AlignLeft},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha pago"), 90, Qt::AlignLeft},
                      {QStringLiteral("TOT"), QStringLiteral("Importe pago"), 110, Qt::AlignRight}});

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  // The due dates are marked inside the save, before its commit, so that
  // the marks and the remittance are written together.
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Ejercicio->OnExit = [this](QObject*) { Protegido([this] { ComprobarEjercicio(); }); };
  Emision->OnSalidaconCambio = [this](QObject*) { EmisionSalidaconCambio(); };
  EjercicioVencimiento->OnSalidaconCambio = [this](QObject*) { EjercicioVencimientoSalidaconCambio(); };
  Proveedor->OnAntesdeLeer = [this](QObject*) { ProveedorAntesdeLeer(); };
  Banco->OnAntesdeLeer = [this](QObject*) { BancoAntesdeLeer(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// Starts with the default period and checks it before leaving the first key field, so that the
// subaccount file and the currency are already set when the bar goes on. PrimerPaso becomes true
// once both steps are done, and stays unset if the form has gone in between.
void TF47::PrimeraVez() {
  QPointer<TF47> yo(this);
  Ejercicio->setText(ParametrosActual().PeriodoDefecto);
  Protegido([this] { ComprobarEjercicio(); });
  if (!yo) return;
  Barra1->SalidaCampoClave(1, Barra1);
  PrimerPaso = true;
}

// Returns false without touching anything else when the period can't be read, so the previous
// currency and subaccount file stay in force. PeriodoActual is consulted after that reading,
// because the file depends on the starting year of the period just read.
bool TF47::ComprobarEjercicio() {
  if (!LeerPeriodoTecleado(Ejercicio)) return false;
  // The ten row amounts and the payment total go in one list, so that they share the period's
  // currency settings.
  FijarMonedaPeriodo(QList<TEntrada*>(Importes.begin(), Importes.end()) << Total);
  FicheroSubcuentas = FicheroSubcuentasPeriodo(PeriodoActual().AnoInicial);
  Proveedor->FicheroSalida = FicheroSubcuentas;
  Banco->FicheroSalida = FicheroSubcuentas;
  // The grid needs the same file as the two fields; otherwise its subaccount columns would be read
  // from another period's accounts.
  Barra2->CambiarCamposSubcuenta(FicheroSubcuentas);
  return true;
}

// Accepts an issue date from the first to the last day of the remittance's period, both included.
// An accepted date also resets the invoices' period to the remittance's own, so a different one
// has to be typed after the date.
void TF47::EmisionSalidaconCambio() {
  QPointer<TF47> yo(this);
  const int f = Emision->Vf();
  // The period is read again here because other fields can have loaded a different one.
  // PeriodoActual is compared only when that reading succeeds, and a period that can't be read
  // gives the same message as a date out of range.
  if (!LeerPeriodo(Ejercicio->Text().trimmed()) || f < PeriodoActual().FechaInicial ||
      f > PeriodoActual().FechaFinal) {
    MensajeAviso(QStringLiteral("La fecha no está incluida en el periodo contable"));
    if (!yo) return;
    // The date and the invoices' period are cleared together, so that no period derived from an
    // earlier date remains.
    Emision->setVf(0);
    EjercicioVencimiento->setText(QString());
    Emision->Foco();
    return;
  }
  EjercicioVencimiento->setText(Ejercicio->Text().trimmed());
}

// An empty period is accepted: ComprobarVencimiento replaces it with the remittance's period when
// a row is looked up. One that doesn't exist is cleared and the focus returns to the field.
void TF47::EjercicioVencimientoSalidaconCambio() {
  const QString periodo = EjercicioVencimiento->Text().trimmed();
  if (periodo.isEmpty() || LeerPeriodo(periodo)) return;
  QPointer<TF47> yo(this);
  MensajeAviso(QStringLiteral("Periodo contable inexistente"));
  if (!yo) return;
  EjercicioVencimiento->setText(QString());
  EjercicioVencimiento->Foco();
}

void TF47::ProveedorAntesdeLeer() { ExpandirSubcuentaLedger(Proveedor); }
void TF47::BancoAntesdeLeer() { ExpandirSubcuentaLedger(Banco); }

// Series in which the row's document is looked up. It comes from the header's series and the row's
// Nc box, the one value set in this otherwise default row, so the box counts at the moment the
// number is checked.
QString TF47::SerieDeFila(int n) const {
  TFilaPago f;
  f.NoContable = CasillaMarcada(Ncs[static_cast<size_t>(n - 1)]);
  return SerieFila(Serie->Text(), f);
}

// Copies the payment from the screen into a plain structure for the accounting functions. Text and
// total aren't copied, since CalcularTotalPago derives them, and neither are the series and
// document left by the posting.
TPagoRemesa TF47::PagoPantalla() const {
  TPagoRemesa p;
  p.Ejercicio = Ejercicio->Text().trimmed();
  p.Numero = Numero->Ve();
  p.Pago = Pago->Ve();
  p.Proveedor = Proveedor->Text().trimmed();
  p.Banco = Banco->Text().trimmed();
  p.Fecha = Fecha->Vf();
  for (int n = 1; n <= FilasPago; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    p.Filas[i].Documento = Documentos[i]->Ve();
    p.Filas[i].Vencimiento = Vencimientos[i]->Ve();
    p.Filas[i].Fecha = Fechas[i]->Vf();
    p.Filas[i].Importe = Importes[i]->V();
    p.Filas[i].NoContable = CasillaMarcada(Ncs[i]);
  }
  p.NumeroOficial = NumDocumentoOficial->Ve();
  p.Control = NumeroControl->Ve();
  return p;
}

// Takes the header as it stands on the screen, which can differ from the stored one if it was
// edited after the last save.
TRemesaPagares TF47::RemesaPantalla() const {
  TRemesaPagares r;
  r.Ejercicio = Ejercicio->Text().trimmed();
  r.Numero = Numero->Ve();
  r.Serie = Serie->Text().trimmed();
  r.Emision = Emision->Vf();
  r.EjercicioVencimiento = EjercicioVencimiento->Text().trimmed();
  return r;
}

// Hands the payment on the screen to its bar. Callers must have set the fields before, as
// CalcularTotalPago does with text and total.
void TF47::GuardarLinea() {
  if (Barra2) Barra2->SalidaCampoDetalle(Barra2, false);
}

// Works on a copy of the payment: the global function of the same name, called with the leading
// colons, fills its text and total. Both go back to the fields before GuardarLinea, so the line is
// kept with the new values.
void TF47::CalcularTotalPago() {
  TPagoRemesa p = PagoPantalla();
  ::CalcularTotalPago(p);
  Texto->setText(p.Texto);
  Total->setV(p.Total);
  GuardarLinea();
}

// Empties a row after a failed or declined lookup. With DesdeDocumento the document goes too and
// takes the focus; without it the document stays and the user is left on the due-date number. The
// total isn't touched here: the exit handlers that started the lookup recalculate it afterwards.
void TF47::LimpiarFila(int n, bool DesdeDocumento) {
  const size_t i = static_cast<size_t>(n - 1);
  if (DesdeDocumento) Documentos[i]->setVe(0);
  Vencimientos[i]->setVe(0);
  Fechas[i]->setVf(0);
  Importes[i]->setV(0.0);
  (DesdeDocumento ? Documentos[i] : Vencimientos[i])->Foco();
}

// Numbers a payment once: the second and later due dates find a number already there and leave it
// and its control digit alone. The digit is worked out from the number just obtained, so the order
// of the two calls matters.
void TF47::NumerarDocumento() {
  if (NumDocumentoOficial->Ve() != 0) return;
  const qint64 numero = SiguienteNumeroOficial();
  NumDocumentoOficial->setVe(static_cast<int>(numero));
  NumeroControl->setVe(SiguienteDigitoControl(numero));
}

// Tries the due date on a copy of the payment, and writes row date, amount and official number
// only if it is accepted. Comparar is true when the due date needed no confirmation and false when
// the user agreed to include it.
void TF47::IncluirVencimiento(int n, const TVencimientoRemesa& v, bool Comparar) {
  const size_t i = static_cast<size_t>(n - 1);
  TPagoRemesa p = PagoPantalla();
  if (!AplicarVencimientoPago(p, v, Comparar)) {
    // Supplier, bank and payment date are written back on a refusal too; the row is cleared after
    // the message, if the form still exists.
    QPointer<TF47> yo(this);
    // The values taken a moment before stay.
    Proveedor->setText(p.Proveedor);
    Banco->setText(p.Banco);
    Fecha->setVf(p.Fecha);
    MensajeAviso(QString::fromUtf8(kVencimientoNoCoincide));
    if (yo) LimpiarFila(n, false);
    return;
  }
  Proveedor->setText(p.Proveedor);
  Banco->setText(p.Banco);
  Fecha->setVf(p.Fecha);
  Fechas[i]->setVf(v.Fecha);
  Importes[i]->setV(v.Importe);
  NumerarDocumento();
}

// Looks up a row's due date and decides whether it enters directly, after a question, or not at
// all. PorDocumento tells that the document number was typed, in which case due date 1 is tried;
// otherwise the number in the row is used.
void TF47::ComprobarVencimiento(int n, bool PorDocumento) {
  QPointer<TF47> yo(this);
  const size_t i = static_cast<size_t>(n - 1);
  if (EjercicioVencimiento->Text().trimmed().isEmpty()) EjercicioVencimiento->setText(Ejercicio->Text().trimmed());
  const QString ejercicio = EjercicioVencimiento->Text().trimmed();
  const QString serie = SerieDeFila(n);
  const qint64 documento = Documentos[i]->Ve();
  if (PorDocumento) {
    // An unknown document empties the whole row, whereas the later failures keep the document and
    // clear just the due date.
    if (!ExisteDocumentoContable(ejercicio, serie, documento)) {
      MensajeAviso(QString::fromUtf8(kDocumentoNoCodificado));
      if (yo) LimpiarFila(n, true);
      return;
    }
    // Proposes the first due date: typing document 120 looks for 120 with number 1. If that one
    // can't be used, the row keeps 120 and the focus goes to the due-date number.
    Vencimientos[i]->setVe(1);
  }
  TVencimientoRemesa v;
  if (!LeerVencimientoRemesa(ejercicio, serie, documento, Vencimientos[i]->Ve(), v)) {
    // There is no message when the missing number was the proposed 1, because the user didn't type
    // it.
    if (!PorDocumento) MensajeAviso(QString::fromUtf8(kVencimientoInexistente));
    if (yo) LimpiarFila(n, false);
    return;
  }
  // Tested before the dates, so a due date already remitted and also earlier than the issue date
  // brings up one question, not two.
  if (v.Remesado()) {
    // By its document a remitted due date is not taken: the user types its
    // number, and is asked.
    if (PorDocumento ||
        !Confirmar(QStringLiteral("El vencimiento está remesado en la remesa nº ") + v.EjercicioRemesa +
                       QStringLiteral(".") + QString::number(v.Remesa),
                   QStringLiteral("Confirme si desea volver a incluir el vencimiento en esta remesa"), false)) {
      if (yo) LimpiarFila(n, false);
      return;
    }
    if (yo) IncluirVencimiento(n, v, false);
    return;
  }
  // A due date equal to the issue date counts as valid. With an issue date of 10 March, one of 10
  // March goes straight in and one of 9 March has to be confirmed.
  if (v.Fecha >= Emision->Vf()) {
    IncluirVencimiento(n, v, true);
    return;
  }
  if (!Confirmar(QStringLiteral("La fecha de vencimiento es menor que la fecha de emisión del pagaré"),
                 QStringLiteral("Confirme si desea incluir el vencimiento en esta remesa"), false)) {
    if (yo) LimpiarFila(n, false);
    return;
  }
  if (yo) IncluirVencimiento(n, v, false);
}

// A document of zero skips the lookup and leaves the row's date and amount as they are, but the
// total is still recalculated. The form is tested first because the lookup may have shown
// messages.
void TF47::SalidaDocumentos(int n) {
  QPointer<TF47> yo(this);
  if (Documentos[static_cast<size_t>(n - 1)]->Ve() != 0) Protegido([&] { ComprobarVencimiento(n, true); });
  if (yo) CalcularTotalPago();
}

void TF47::ExitDocumentos(int n) {
  // A manual row: a date and an amount without a document, so the row's
  // due-date number is skipped when the user goes on to it; a click
  // elsewhere keeps its place.
  const size_t i = static_cast<size_t>(n - 1);
  if (Documentos[i]->Ve() == 0 && Vencimientos[i]->Contiene(QApplication::focusWidget())) Fechas[i]->Foco();
}

// Same path as the document's exit, but with the number the user typed, so a missing due date is
// reported and a remitted one can be confirmed.
void TF47::SalidaVencimientos(int n) {
  QPointer<TF47> yo(this);
  if (Vencimientos[static_cast<size_t>(n - 1)]->Ve() != 0) Protegido([&] { ComprobarVencimiento(n, false); });
  if (yo) CalcularTotalPago();
}

// The first date typed in a row becomes the payment date if there is none. If row 1 has the 15th
// and row 2 the 30th, the payment stays on the 15th until the user changes it.
void TF47::SalidaFechaVencimiento(int n) {
  if (Fecha->Vf() == 0) Fecha->setVf(Fechas[static_cast<size_t>(n - 1)]->Vf());
  CalcularTotalPago();
}

void TF47::FechaVencimientoExit(int n) {
  // A row left without a date ends the payment.
  const size_t i = static_cast<size_t>(n - 1);
  if (Fechas[i]->Vf() != 0 || Documentos[i]->Ve() != 0) return;
  // A payment without number or text has nothing to keep, so leaving its empty row doesn't start
  // another one.
  if (Pago->Ve() == 0 || Texto->Text().trimmed().isEmpty()) return;
  QPointer<TF47> yo(this);
  // The current payment has to be handed over before NuevoDetalle prepares the next, which begins
  // at the supplier.
  GuardarLinea();
  if (!yo) return;
  Barra2->NuevoDetalle(false);
  if (yo) Proveedor->Foco();
}

// The row number isn't needed, because the total is worked out from all the rows.
void TF47::SalidaImporteVencimientos(int) { CalcularTotalPago(); }

// Collects the official numbers of the payments held in the bar's detail set and passes them to
// the global function, so that it can take them into account when choosing the next. With no
// active set the list is empty.
qint64 TF47::SiguienteNumeroOficial() {
  QList<qint64> retenidos;
  if (TClientDataSet* b = Barra1->FicheroDetalle(1); b && b->Active()) {
    // The loop moves the cursor of the set that the bar itself uses, so the position is marked and
    // restored; otherwise the current payment would be lost at the end of the set.
    const TBookmark marca = b->GetBookmark();
    for (b->First(); !b->Eof(); b->Next()) retenidos << b->FieldByName(QStringLiteral("NUMOFI"))->AsInteger();
    if (b->BookmarkValid(marca)) b->GotoBookmark(marca);
  }
  return ::SiguienteNumeroOficial(retenidos);
}

// Like the search for the next number, but each held number travels with its control digit,
// because the digit depends on the pair.
int TF47::SiguienteDigitoControl(qint64 Numero) {
  QList<TNumeroOficial> retenidos;
  if (TClientDataSet* b = Barra1->FicheroDetalle(1); b && b->Active()) {
    const TBookmark marca = b->GetBookmark();
    for (b->First(); !b->Eof(); b->Next())
      retenidos << TNumeroOficial{b->FieldByName(QStringLiteral("NUMOFI"))->AsInteger(),
                                  static_cast<int>(b->FieldByName(QStringLiteral("CTRL"))->AsInteger())};
    if (b->BookmarkValid(marca)) b->GotoBookmark(marca);
  }
  return ::SiguienteDigitoControl(Numero, retenidos);
}

void TF47::Barra1OtrosProcesos() { MarcarVencimientosRemesa(RemesaPantalla()); }

// Lets through the four functions handled here and ignores the rest. The stored header is read
// just to prove that the remittance exists; the steps that follow take the header from the screen.
void TF47::Barra1Funcion(int Funcion) {
  if (Funcion != 5 && Funcion != 6 && Funcion != 7 && Funcion != 9) return;
  const TRemesaPagares r = RemesaPantalla();
  TRemesaPagares guardada;
  // A remittance never saved has no header in file 63 yet.
  if (!LeerRemesaPagares(r.Ejercicio, r.Numero, guardada)) {
    MensajeAviso(QString::fromUtf8(kRemesaSinGrabar));
    return;
  }
  if (Funcion == 5) Protegido([this] { ListarRemesa(); });
  if (Funcion == 6) Protegido([this] { EmitirDocumentosRemesa(); });
  if (Funcion == 7) Protegido([this] { EmitirDocumentoPago(); });
  if (Funcion == 9) Protegido([this] { ContabilizarRemesa(); });
}

// Lists the payments from their file, filtered by period and number so that one remittance comes
// out, ordered by bank and then by payment number.
void TF47::ListarRemesa() {
  // Banks and suppliers are named from the remittance's own subaccount
  // file, as every other read of the screen.
  const QString nombres = QStringLiteral("{13}%1{14}NOM").arg(FicheroSubcuentas);
  // The report object is reused, so it is reset before its file, titles, columns and filter are
  // set again.
  Informe1->Inicializar();
  Informe1->Fichero = FicheroPagosRemesa;
  Informe1->Titulo = QStringLiteral("Remesa de pagos ") + Ejercicio->Text().trimmed() + QStringLiteral(". ") +
                     QString::number(Numero->Ve());
  Informe1->Linea1 = QStringLiteral("Serie: ") + Serie->Text().trimmed();
  Informe1->Linea2 = QStringLiteral("Fecha emisión: ") + FechaATexto(Emision->Vf());
  Informe1->Cabecera = {QStringLiteral("{1}1{3}1{4}BAN{5}Banco{7}1{9}1") + nombres,
                        QStringLiteral("{1}1{4}PAG{5}Nº Pago{7}60{9}2"),
                        QStringLiteral("{1}1{4}TEX{5}Vencimientos incluidos{7}120{9}1"),
                        QStringLiteral("{1}1{4}PRO{5}Proveedor{7}420{9}1") + nombres,
                        QStringLiteral("{1}1{4}FEC{5}Fecha pago{7}700{9}4"),
                        QStringLiteral("{1}1{4}TOT{5}Importe pago{7}830{9}14{16}*")};
  Informe1->Filtrado = TCadenaFiltro{Igual(QStringLiteral("EJE"), Ejercicio->Text().trimmed()),
                                     Igual(QStringLiteral("NUM"), Numero->Ve())};
  Informe1->Listar(2, QStringLiteral("BAN,PAG"));
}

// Needs both the series and the account for the bills from the parameters; if either is empty,
// nothing is posted. After the attempt, successful or not, the remittance is read again.
void TF47::ContabilizarRemesa() {
  QPointer<TF47> yo(this);
  // Emptied first, so that values of an earlier posting can't pass for current ones when the
  // parameters' record isn't found.
  SerieEfectos.clear();
  CuentaEfectos.clear();
  for (const TFilaDatos& f :
       LeerFilasFichero(12, QString(), 0, TCadenaFiltro{Igual(QStringLiteral("COD"), 1)})) {
    SerieEfectos = f.value(QStringLiteral("SEREFE")).toString().trimmed();
    CuentaEfectos = f.value(QStringLiteral("EFEPAG")).toString().trimmed();
  }
  if (SerieEfectos.isEmpty() || CuentaEfectos.isEmpty()) {
    MensajeAviso(QString::fromUtf8(kSinParametrosEfectos));
    if (yo) SerieContabilizar->Foco();
    return;
  }
  QString mensaje;
  bool hecho = false;
  {
    // The progress window lives as long as the inner braces, so it has gone before any message is
    // shown. It must keep a name: an unnamed object would be destroyed at the end of its own line.
    const TVentanaProceso ventana(QStringLiteral("Contabilizando remesa"), false);
    hecho = ::ContabilizarRemesa(RemesaPantalla(), SerieEfectos, CuentaEfectos, FicheroSubcuentas, mensaje,
                                 [](const QString& t) { ActualizarMensajeProceso(t); });
  }
  // A posting that doesn't complete and leaves no text ends without a message.
  if (!hecho && !mensaje.isEmpty()) MensajeAviso(mensaje);
  if (!yo) return;
  // The remittance read again shows each payment's series and document.
  Barra1->SalidaCampoClave(2, Barra1);
}

// Issues the document of one payment, or those of the whole remittance when NumeroPago is 0. The
// model comes from the parameters and stays 0 if their record isn't found.
void TF47::EmitirDocumentos(int NumeroPago) {
  int modelo = 0;
  for (const TFilaDatos& f : LeerFilasFichero(12, QString(), 0, TCadenaFiltro{Igual(QStringLiteral("COD"), 1)}))
    modelo = f.value(QStringLiteral("MODPAG")).toInt();
  const TAplicacion* a = ObtenerAplicacion();
  QStringList errores;
  {
    const TVentanaProceso ventana(NumeroPago == 0 ? QStringLiteral("Listando documentos de pago")
                                                  : QStringLiteral("Listando documento de pago"),
                                  false);
    // Without an application object the printer index passed is -1. Errors are gathered in the
    // list rather than shown one by one, and reported once the progress window has closed.
    EmitirPagosRemesa(RemesaPantalla(), NumeroPago, modelo, FicheroSubcuentas, a ? a->IMatricialIndice : -1,
                      errores, [](const QString& t) { ActualizarMensajeProceso(t); });
  }
  // The first error is the message and the others its detail: with three errors, the second and
  // third go below, one per line.
  if (!errores.isEmpty())
    MensajeAviso(errores.first(), errores.size() > 1 ? errores.mid(1).join(QLatin1Char('\n')) : QString());
}

void TF47::EmitirDocumentosRemesa() { EmitirDocumentos(0); }

void TF47::EmitirDocumentoPago() {
  // Zero has to be stopped here, because EmitirDocumentos would take it as an order to issue every
  // payment.
  if (Pago->Ve() == 0) {
    QPointer<TF47> yo(this);
    MensajeAviso(QStringLiteral("Se debe de seleccionar un Nº de Pago"));
    if (yo) Pago->Foco();
    return;
  }
  EmitirDocumentos(Pago->Ve());
}
