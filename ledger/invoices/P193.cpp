/*
 * Shows one delivery of invoices in a grid held in memory and runs its collection from the button
 * bar. The constructor builds the controls, opens the memory dataset, ties it to the bar and
 * writes record 1, which the grid then displays. Function 1 reads that record back, runs the
 * issued phase before the received one and hands the resulting lines to the report. An
 * ErrorPrograma raised on the way ends as a message in the function handler. The dataset and its
 * number are shared by the constructor, the run and the destructor.
 */
#include "ledger/invoices/P193.h"

#include <memory>

#include "accounting/RecogidaFacturas.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Joins the values given to ModificarCampos into one string. It must be a character that the
// values never contain, which holds for plain numbers.
const QChar kSeparador(0x00FF);

// No standard buttons; function 1 runs the collection.
QStringList BotonesF193() { return BotonesFunciones({QStringLiteral("Proceso*Recoger facturas")}); }

// The delivery shown in the grid's row.
TEntregaFacturas EntregaGrid(TClientDataSet* Grid) {
  TEntregaFacturas e;
  // Without a dataset, or if record 1 is not found, the caller gets the struct's own defaults.
  // Otherwise the search has placed the dataset on the record that the four reads below use.
  if (!Grid || !BuscarClaveConsulta(Grid, QStringLiteral("1"))) return e;
  e.Envio = static_cast<int>(Grid->FieldByName(QStringLiteral("FEC1"))->AsInteger());
  e.Procesado = static_cast<int>(Grid->FieldByName(QStringLiteral("FEC2"))->AsInteger());
  e.Emitidas = static_cast<int>(Grid->FieldByName(QStringLiteral("NUM1"))->AsInteger());
  e.Recibidas = static_cast<int>(Grid->FieldByName(QStringLiteral("NUM2"))->AsInteger());
  return e;
}

}  // namespace

TF193::TF193(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F193"));
  setWindowTitle(QStringLiteral("Recogida de facturas"));
  resize(540, AlturaVentana(7, false));
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // The bar needs a key field and a focus field, and this hidden entry serves as both; the user
  // has no key to type here.
  Linea = new TEntrada(this, this,
                       {.Name = QStringLiteral("Linea"), .Barra = 1, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                        .Titulo = QStringLiteral("Línea"), .Visible = false});
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 50, .Width = 510, .Lineas = 10,
                       .Columnas = QStringLiteral("0,F,1,F"), .Multiseleccion = false});
  Tabla1->setColumns({{QStringLiteral("FEC1"), QStringLiteral("Fecha envío"), 85, Qt::AlignCenter},
                      {QStringLiteral("FEC2"), QStringLiteral("Fecha procesado"), 104, Qt::AlignCenter},
                      {QStringLiteral("NUM1"), QStringLiteral("Nº facturas emitidas"), 140, Qt::AlignCenter},
                      {QStringLiteral("NUM2"), QStringLiteral("Nº facturas recibidas"), 140, Qt::AlignCenter}});
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Titulo = QStringLiteral("Recogida de facturas");
  Informe1->Cabecera = {QStringLiteral("{1}1{3}1{4}TIP{5}Tipo{7}2000{9}2"), QStringLiteral("{1}1{3}0{4}ERR{5}Tipo{7}1"),
                        QStringLiteral("{1}1{4}LIN{5}Línea{7}2000{9}2"), QStringLiteral("{1}1{4}TEX{7}1{9}1")};
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  // Comes after Linea and Tabla1 are created, because the bar takes their pointers here.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesF193(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = Linea,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;

  // The grid's dataset and its one fixed delivery.
  FicheroGrid = CrearTablaMemoria(QStringLiteral("Grid193"), QStringLiteral("I_LIN*,I_FEC1,I_FEC2,I_NUM1,I_NUM2"));
  // The dataset must be open before the record is inserted below.
  FicheroGrid->Open();
  Barra1->AsignarTemporalaBarra(FicheroGrid, NumFicheroGrid);
  // The figures of the fixed delivery are the struct's defaults, the same ones EntregaGrid falls
  // back on.
  const TEntregaFacturas entrega;
  // The record is created first with only its key; ModificarCampos then finds it by that key. The
  // field names and the joined values must stay in the same order.
  InsertarRegistroConsulta(FicheroGrid, QStringLiteral("1"));
  ModificarCampos(FicheroGrid, QStringLiteral("1"), QStringLiteral("FEC1,FEC2,NUM1,NUM2"),
                  QStringList{QString::number(entrega.Envio), QString::number(entrega.Procesado),
                              QString::number(entrega.Emitidas), QString::number(entrega.Recibidas)}
                      .join(kSeparador));
  Tabla1->Refrescar();
  CierreConTemporalLedger(this, FicheroGrid, NumFicheroGrid);
  Loaded();
}

TF193::~TF193() { CerrarTemporalLedger(FicheroGrid, NumFicheroGrid); }

void TF193::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  try {
    RecogerFacturas();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF193::RecogerFacturas() {
  // Read from the dataset at each run, so the counts used are those the grid shows.
  const TEntregaFacturas entrega = EntregaGrid(FicheroGrid);
  // A cancel stops only the phase in progress.
  ContabilizarFase(QStringLiteral("Contabilizando facturas emitidas"), EtiquetasFacturasEmitidas(entrega.Emitidas));
  ContabilizarFase(QStringLiteral("Contabilizando facturas recibidas"), EtiquetasFacturasRecibidas(entrega.Recibidas));
  // The dataset is owned by this function and Informe1 only borrows it, so the pointer is cleared
  // after listing; otherwise the report would keep the address of a deleted dataset.
  std::unique_ptr<TClientDataSet> informe(CrearInformeRecogida(LineasInformeRecogida(entrega)));
  Informe1->Inicializar();
  Informe1->FicheroDataSet = informe.get();
  Informe1->Listar(3, QStringLiteral("TIP,LIN"));
  Informe1->FicheroDataSet = nullptr;
}
