/*
 * Lists grouped supplier payments in a working table and lets the user look into one or undo it. A
 * search fills the table; reading a row through the bar puts its group number in the hidden field
 * Numero and opens the dialog with its receipts. Releasing works on that same field, so a row must
 * have been read before it does anything. Only the release changes stored data, and it asks first.
 */
#include "ledger/entries/P172.h"

#include <QPointer>
#include <QShowEvent>

#include "accounting/AgrupacionPagos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/CamposLedger.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "ledger/entries/P172A.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No standard buttons; functions 1 and 5.
QStringList BotonesF172() {
  // Position gives the function number: the release is first, and three blanks put the search in
  // fifth place, matching the tests in Barra1Funcion.
  return BotonesFunciones({QStringLiteral("Borrado*Liberar agrupación"), QString(), QString(), QString(),
                           QStringLiteral("Lupa*Localización de vencimientos")});
}

}  // namespace

// Creates the fields and the working table before AplicarBarraTemporalLedger, which connects them
// all to the bar and receives NFicheroTemporal. The events are set once that is done.
TF172::TF172(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F172"));
  setWindowTitle(QStringLiteral("Desagrupado de Pagos"));
  resize(900, 560);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  SubcuentaProveedor = CampoProveedorLedger(this, 10, 50);
  DocumentoInicial = CampoSeleccionLedger(this, "DocumentoInicial", "Doc.inicial", 10, 78, Entero);
  DocumentoFinal = CampoSeleccionLedger(this, "DocumentoFinal", "Doc.final", 230, 78, Entero);
  FechaInicial = CampoSeleccionLedger(this, "FechaInicial", "Fecha inicial", 10, 106, Fecha);
  FechaFinal = CampoSeleccionLedger(this, "FechaFinal", "Fecha final", 230, 106, Fecha);
  Linea = CampoLineaTemporalLedger(this);
  // Invisible field tied to column NUM, through which the row read reaches Barra1DespuesdeLeer and
  // LiberarAgrupacion. Without it they would have no group number to work with.
  Numero = new TEntrada(this, this,
                        {.Name = QStringLiteral("Numero"), .Barra = 1, .Field = QStringLiteral("NUM"), .Tipo = Entero,
                         .Visible = false});
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 140, .Width = 875, .Lineas = 15});
  Tabla1->setColumns({{QStringLiteral("PRO"), QStringLiteral("Cta. Proveedor"), 110, Qt::AlignLeft},
                      {QStringLiteral("NOMPRO"), QString(), 230, Qt::AlignLeft},
                      {QStringLiteral("NUM"), QStringLiteral("Nº Vto."), 60, Qt::AlignRight},
                      {QStringLiteral("NOMTIP"), QStringLiteral("Tipo Vencimiento"), 110, Qt::AlignLeft},
                      {QStringLiteral("COBPAG"), QStringLiteral("Subcta. Pago"), 110, Qt::AlignLeft},
                      {QStringLiteral("FECVTO"), QStringLiteral("Fecha Vto."), 90, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 110, Qt::AlignRight}});
  // LocalizarAgrupaciones supplies its values in this column order. LIN is a running number used
  // as the key for deleting a row; the group's own number is NUM.
  FicheroTemporal = CrearTablaMemoria(QStringLiteral("TemporalDesagrupa"),
                                      QStringLiteral("I_LIN*,I_NUM,I_FECVTO,R_IMP,S10_TIPVEN,S14_COBPAG,S14_PRO,S50_NOMPRO,S40_NOMTIP"));
  AplicarBarraTemporalLedger(Barra1, BotonesF172(), Tabla1, Linea, SubcuentaProveedor, FicheroTemporal,
                             NFicheroTemporal);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTemporal, NFicheroTemporal);
  Loaded();
}

TF172::~TF172() { CerrarTemporalLedger(FicheroTemporal, NFicheroTemporal); }

void TF172::PrimeraVez() {
  AvisoResolucion1024();
  SubcuentaProveedor->Foco();
}

// Turns program errors of both functions into a message, so neither method needs a handler of its
// own.
void TF172::Barra1Funcion(int Funcion) {
  try {
    if (Funcion == 5) LocalizarAgrupaciones();
    if (Funcion == 1) LiberarAgrupacion();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Fills only the supplier and the two ranges of TSeleccionPagos; its type, period, series and
// situation are left as the structure starts them, since this screen has no fields for them.
void TF172::LocalizarAgrupaciones() {
  TSeleccionPagos s;
  s.Proveedor = SubcuentaProveedor->Valor().toString().trimmed();
  s.DocumentoInicial = DocumentoInicial->Ve();
  s.DocumentoFinal = DocumentoFinal->Ve();
  s.FechaInicial = FechaInicial->Ve();
  s.FechaFinal = FechaFinal->Ve();
  const TVentanaProceso ventana(QStringLiteral("Localizado vencimientos"), false);
  FicheroTemporal->EmptyDataSet();
  int lin = 0;
  const QChar y(0x00FF);
  // The :: reaches the accounting function that shares this method's name. Both names lose the
  // separator character before joining: one inside the supplier's name would push the type's name
  // out of its column.
  for (const TPagoAgrupable& p : ::LocalizarAgrupaciones(s))
    InsertarRegistroConsulta(FicheroTemporal,
                             QStringList{QString::number(++lin), QString::number(p.Numero), QString::number(p.Vencimiento),
                                         ImporteATexto(false, p.Importe), p.TipoVencimiento, p.CuentaPago,
                                         p.Proveedor, QString(p.NombreProveedor).remove(y), QString(p.NombreTipo).remove(y)}
                                 .join(y));
  Barra1->ActualizarGrid();
}

// Runs after the bar reads a row. An insertion, or a number of 0 or less, means that no group is
// selected and no dialog opens. The dialog is a local object, and exec holds this method until the
// user closes it.
void TF172::Barra1DespuesdeLeer() {
  if (Barra1->Insertar || Numero->Ve() <= 0) return;
  TF172A ventana(this, Numero->Ve());
  ventana.exec();
}

// Undoes the selected group and drops its row from the list without repeating the search.
void TF172::LiberarAgrupacion() {
  // Both numbers are copied before the question is asked, so the group released and the row
  // deleted are the ones selected when the function was called.
  const int numero = Numero->Ve();
  const int lin = Linea->Ve();
  if (numero <= 0) return;
  if (!Confirmar(QStringLiteral("¿Está seguro que desea borrar esta agrupación"),
                 QStringLiteral("y liberar los recibos agrupados?"), false))
    return;
  ::LiberarAgrupacion(numero);
  // Comes after the release on purpose: if that throws, the row stays in the list and
  // Barra1Funcion reports the error.
  BorrarRegistroConsulta(FicheroTemporal, QString::number(lin));
  // Forgets the released group, so function 1 returns at once, without asking, until another row
  // is read.
  Numero->setValor(0);
  Barra1->ActualizarGrid();
}
