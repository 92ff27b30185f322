/*
 * Shows, in a modal window, the receipts that make up one grouped payment. The group number is
 * fixed at construction; the first showing sets the heading and loads the receipts into a private
 * table in memory, which a hidden bar presents in the grid. Nothing is written to the stored
 * payments.
 */
#include "ledger/entries/P172A.h"

#include <QLabel>
#include <QShowEvent>

#include "accounting/AgrupacionPagos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

// Only prepares the window; the receipts are read later, in PrimeraVez. Numero is set in the
// initialiser list and does not come from a control, so the caller must pass a valid group number.
TF172A::TF172A(QWidget* Propietario, int NumeroGrupo) : TFormulario(Propietario), Numero(NumeroGrupo) {
  setObjectName(QStringLiteral("F172A"));
  setWindowTitle(QStringLiteral("Desglose del recibo"));
  setModal(true);
  const TAplicacion* a = ObtenerAplicacion();
  // The height is 500 with the application's Tamano1024 setting on, and 300 with it off or with no
  // application object.
  resize(620, a && a->Tamano1024 ? 500 : 300);
  Etiqueta = new QLabel(this);
  Etiqueta->setObjectName(QStringLiteral("Etiqueta"));
  Etiqueta->setGeometry(10, 10, 600, 20);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // The user needs no buttons here, yet the bar must exist: it links the table to the grid, and
  // ActualizarGrid is called on it.
  Barra1->hide();
  Linea = new TEntrada(this, this,
                       {.Name = QStringLiteral("Linea"), .Barra = 1, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                        .Visible = false});
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 40, .Width = 600, .Lineas = 10});
  Tabla1->setColumns({{QStringLiteral("PER"), QStringLiteral("Periodo"), 60, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 50, Qt::AlignLeft},
                      {QStringLiteral("COD"), QStringLiteral("Documento"), 80, Qt::AlignRight},
                      {QStringLiteral("NUM"), QStringLiteral("Nº Vto."), 60, Qt::AlignRight},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha Fta."), 90, Qt::AlignLeft},
                      {QStringLiteral("FAC"), QStringLiteral("Nº Factura"), 130, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 100, Qt::AlignRight}});
  // LeerRecibosAgrupados passes its eight values in this order. LIN numbers the rows and serves as
  // the bar's first key field through Linea.
  FicTemporal = CrearTablaMemoria(QStringLiteral("FicTemporalP172A"),
                                  QStringLiteral("I_LIN*,S5_PER,S5_SER,I_COD,I_NUM,I_FEC,S40_FAC,R_IMP"));
  // The application is assigned before Aplicar configures the bar; without one, this step is left
  // out.
  if (TAplicacion* ap = ObtenerAplicacion()) Barra1->setAplicacion(ap);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({}),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Linea,
                   .Construir = true});
  // Hands the table to the bar and receives in NumFicTemporal the number that the closing code and
  // the destructor use.
  Barra1->AsignarTemporalaBarra(FicTemporal, NumFicTemporal);
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicTemporal, NumFicTemporal);
  Loaded();
}

// Passes on the table and the number that CierreConTemporalLedger was also given, so the release
// does not depend on how the dialog ends.
TF172A::~TF172A() { CerrarTemporalLedger(FicTemporal, NumFicTemporal); }

void TF172A::PrimeraVez() {
  Etiqueta->setText(QStringLiteral("Desglose de la agrupación Nº: ") + QString::number(Numero));
  LeerRecibosAgrupados();
}

// Reloads the table from the start: it is emptied and the rows are numbered from 1 again. A group
// with no receipts gives an empty grid, not an error.
void TF172A::LeerRecibosAgrupados() {
  if (!FicTemporal) return;
  try {
    FicTemporal->EmptyDataSet();
    int lin = 0;
    const QChar y(0x00FF);
    for (const TPagoAgrupable& p : RecibosAgrupados(Numero))
      InsertarRegistroConsulta(FicTemporal, QStringList{QString::number(++lin), p.Periodo, p.Serie,
                                                        QString::number(p.Documento), QString::number(p.Numero),
                                                        QString::number(p.FechaFactura), p.Factura,
                                                        ImporteATexto(false, p.Importe)}
                                                .join(y));
  } catch (const ErrorPrograma& e) {
    // Handled here because the dialog is opened from the row-read event of screen 172 and not
    // through its Barra1Funcion, where that screen catches program errors.
    MensajeAviso(e.Mensaje());
  }
  // Outside the try block so that the grid matches the table after a failure too; if the reading
  // of the receipts fails, that means an empty grid.
  Barra1->ActualizarGrid();
}
