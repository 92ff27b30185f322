/*
 * Keeps a list of companies in a memory table edited through the bar, and consolidates them when
 * function 5 runs. The constructor loads the stored list into the table; after each save or delete
 * the whole table is written back. The period field is not part of a list line, so the last
 * accepted period is remembered and put back after the bar's read, save, delete and new
 * operations. Function 5 takes its companies from the table, not from the stored copy.
 */
#include "ledger/closing/P56.h"

#include "accounting/ConsolidacionEmpresas.h"
#include "accounting/EmpresaOrigen.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1 adds a company, delete 2 takes it out, new 3 starts a line;
// function 5 consolidates.
QStringList BotonesF56() {
  return DescripcionBotones(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Añadir base de datos"), QStringLiteral("Borrado*Quitar base de datos"),
       QStringLiteral("Nuevo*Nueva línea"), QString(), QStringLiteral("Proceso*Comenzar consolidación")});
}

}  // namespace

TF56::TF56(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F56"));
  setWindowTitle(QStringLiteral("Consolidación de Contabilidades"));
  resize(540, 420);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoEjercicioLedger(this, 0, 10, 48, 130);
  Periodo->setObjectName(QStringLiteral("Periodo"));
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Left = 10, .Top = 76, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .Titulo = QStringLiteral("Tipo de consolidación"), .TituloEsp = 130,
                       .ComboWidth = 120, .Items = {QStringLiteral("Resumida"), QStringLiteral("Detallada")},
                       .NoGrabar = true});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 116, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 3,
                         .Titulo = QStringLiteral("Nº"), .TituloEsp = 130, .EdicionWidth = 40});
  BD = CampoBaseDatos(this, this,
                      {.Name = QStringLiteral("BD"), .Left = 10, .Top = 144, .Barra = 1, .Field = QStringLiteral("BDAT"),
                       .Obligatorio = true, .Titulo = QStringLiteral("Base de datos"), .TituloEsp = 130,
                       .WidthEntrada = 60, .WidthSalida = 240});
  // Hidden field tied to NOM: BDSalidaconCambio fills it, so the company's name can be kept with
  // the line and shown in the grid without being typed.
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Barra = 1, .Field = QStringLiteral("NOM"),
                         .LongitudEdit = 40, .Titulo = QStringLiteral("Nombre"), .Visible = false});
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 180, .Width = 440, .Lineas = 10});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Nº"), 42, Qt::AlignRight},
                      {QStringLiteral("BDAT"), QStringLiteral("B.D."), 68, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral(" "), 282, Qt::AlignLeft}});
  // The column order matters: LeerBasesConsolidar writes by position, 0 for COD, 1 for BDAT and 2
  // for NOM. The grid and the other loops use the names, so a change here must keep both in step.
  FicheroTabla = CrearTablaMemoria(QStringLiteral("Consolidar"), QStringLiteral("I_COD*,S6_BDAT,S40_NOM"));
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesF56(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = BD,
                   .Construir = true});
  // The table must exist and be tied to the bar before the list is loaded, because
  // LeerBasesConsolidar ends by initialising the bar.
  Barra1->AsignarTemporalaBarra(FicheroTabla, NumFicheroTabla);
  LeerBasesConsolidar();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  // The list is stored as a whole after every saved line, so there is no separate step for keeping
  // the changes.
  Barra1->OnDespuesdeGrabar = [this](QObject*) {
    GrabarBasesConsolidar();
    RestaurarPeriodo();
  };
  Barra1->OnDespuesdeBorrar = [this](QObject*) {
    GrabarBasesConsolidar();
    RestaurarPeriodo();
  };
  Barra1->OnDespuesdeLeer = [this](QObject*) { RestaurarPeriodo(); };
  Barra1->OnNuevo = [this](QObject*) { RestaurarPeriodo(); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  BD->OnSalidaconCambio = [this](QObject*) { BDSalidaconCambio(); };
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTabla, NumFicheroTabla);
  Loaded();
}

// Releases the memory table through the same pointer and slot number that were given to
// CierreConTemporalLedger.
TF56::~TF56() { CerrarTemporalLedger(FicheroTabla, NumFicheroTabla); }

void TF56::PrimeraVez() {
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  // Called by hand so that the default period is recorded in EjercicioAnterior; otherwise the
  // first RestaurarPeriodo would put back an empty text.
  PeriodoSalidaconCambio();
  Tipo->setValor(1);
  // The open company is never offered.
  if (TAplicacion* a = ObtenerAplicacion()) BD->SQLGrid = FiltroEmpresasOrigen(a->BDatos);
}

// Records the period when its year can be found. A year of 0 means the code was not accepted, and
// the earlier period and year stay as they were for RestaurarPeriodo.
void TF56::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  const int ano = AnoPeriodoConsolidar(codigo);
  if (ano == 0) return;
  EjercicioAnterior = codigo;
  AnoEjercicio = ano;
}

// Copies the name of the chosen company into the hidden field. The search has to come first, as
// LeerTextoCampo is given no key and reads from the record just located. If nothing is found,
// Nombre keeps its value.
void TF56::BDSalidaconCambio() {
  const QString codigo = BD->Valor().toString().trimmed();
  if (!codigo.isEmpty() && LocalizarRegistro2Claves(921, 8, codigo))
    Nombre->setValor(LeerTextoCampo(921, "EMP").trimmed());
}

void TF56::RestaurarPeriodo() { Periodo->setValor(EjercicioAnterior); }

// Fills the memory table from the stored list, one inserted row per company. A program error is
// shown as a notice, rows already posted stay, and the bar is initialised in either case.
void TF56::LeerBasesConsolidar() {
  if (!FicheroTabla) return;
  try {
    // The leading :: is needed: without it the name would resolve to this class's own method,
    // which returns nothing.
    for (const TBaseConsolidar& l : ::LeerBasesConsolidar()) {
      FicheroTabla->Insert();
      FicheroTabla->FijarValorCampo(0, l.Codigo);
      FicheroTabla->FijarValorCampo(1, l.BDat);
      FicheroTabla->FijarValorCampo(2, l.Nombre);
      FicheroTabla->Post();
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Barra1->Inicializar(false, false);
}

// Writes the complete table over to the accounting function of the same name. An empty table
// produces an empty list, which is still passed on, so deleting the last company is stored too.
void TF56::GrabarBasesConsolidar() {
  if (!FicheroTabla) return;
  QList<TBaseConsolidar> lista;
  for (FicheroTabla->First(); !FicheroTabla->Eof(); FicheroTabla->Next())
    lista.append({static_cast<int>(FicheroTabla->FieldByName(QStringLiteral("COD"))->AsInteger()),
                  FicheroTabla->FieldByName(QStringLiteral("BDAT"))->AsString().trimmed(),
                  FicheroTabla->FieldByName(QStringLiteral("NOM"))->AsString().trimmed()});
  try {
    ::GrabarBasesConsolidar(lista);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Gathers number and database of each row and starts the consolidation for the period now in the
// field. The company name is passed empty here, unlike in GrabarBasesConsolidar.
void TF56::Barra1Funcion(int Funcion) {
  if (Funcion != 5) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a || !FicheroTabla) return;
  QList<TBaseConsolidar> lista;
  for (FicheroTabla->First(); !FicheroTabla->Eof(); FicheroTabla->Next())
    lista.append({static_cast<int>(FicheroTabla->FieldByName(QStringLiteral("COD"))->AsInteger()),
                  FicheroTabla->FieldByName(QStringLiteral("BDAT"))->AsString().trimmed(), QString()});
  Consolidar(*a, Periodo->Valor().toString().trimmed(), lista);
}
