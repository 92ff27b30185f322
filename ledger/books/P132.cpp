/*
 * Enters and lists the budget of an accounting period, one record per account code with twelve
 * monthly amounts and a total, optionally split by analytic group and subgroup. Barra1 edits the
 * stored lines under the key of period, group, stored subgroup and code; Barra2 only browses a
 * temporary list of the groups already budgeted and copies the chosen one into that key. Changing
 * the period settles the chart files first, then the analytic state, then the key.
 * RecargarAnalitica and CargadoPlan mark which of the two tables in memory are out of date.
 * Visibility also counts as state, since the layout is worked out from it.
 */
#include "ledger/books/P132.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <memory>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Presupuestos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/AlturaVentanas.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/Tablero.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Held as UTF-8 and indexed from 0, while the fields of the file count from 1: entry 0, Enero,
// goes with MES1 and entry 11 with MES12. The names serve as control names, captions and report
// headings.
const char* const kNombresMeses[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                       "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

constexpr int kAnchoFormulario = 700;
constexpr int kAltoAnalitica = 112;

// Builds the report columns in a fixed order, which Barra1Funcion relies on when it changes the
// first two by index. The twelve months are generated with a step of 100: 240 for month 1, 1340
// for month 12, and the total carries on at 1440.
QStringList DisenoListado132() {
  QStringList d{QStringLiteral("{1}1{4}GRU{5}Grupo{7}2000{9}1{13}443{14}NOM"),
                QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}2000{8}99{9}2{13}447{14}NOM{15}GRU"),
                QStringLiteral("{1}1{4}CTA{5}Cuenta{7}1{9}1"), QStringLiteral("{1}1{4}NOM{5}Nombre{7}100{9}1")};
  for (int j = 1; j <= 12; ++j)
    d << QStringLiteral("{1}1{4}MES%1{5}%2{7}%3{8}99{9}14")
             .arg(j)
             .arg(QString::fromUtf8(kNombresMeses[j - 1]))
             .arg(140 + 100 * j);
  d << QStringLiteral("{1}1{4}TOT{5}Total{7}1440{8}99{9}14");
  return d;
}

}  // namespace

// Creates the fields before the two bars that use them as keys, and the tables in memory before
// they are assigned. The analytic controls start hidden and are shown later according to the
// period.
TF132::TF132(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F132"));
  setWindowTitle(QStringLiteral("Introducción de presupuesto"));
  setTag(132);
  resize(kAnchoFormulario, 560);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  TableroSuperior = new TTablero(this, this,
                                 {.Name = QStringLiteral("TableroSuperior"), .Left = 0, .Top = 44,
                                  .Width = kAnchoFormulario, .Height = 46});
  Periodo = CampoPeriodoLibro(this, TableroSuperior,
                              {.Name = QStringLiteral("Periodo"),
                               .Left = 10,
                               .Top = 10,
                               .Field = QStringLiteral("EJE"),
                               .Obligatorio = true,
                               .Titulo = QStringLiteral("Periodo contable"),
                               .TituloEsp = 130});
  Analitica = new TEntrada(this, TableroSuperior,
                           {.Name = QStringLiteral("Analitica"), .Left = 560, .Top = 10, .TipoEntrada = TeCheck,
                            .Titulo = QStringLiteral("Analítica"), .TituloEsp = 70, .Visible = false});
  Grupo = CampoGrupoLibro(this, TableroSuperior,
                          {.Name = QStringLiteral("Grupo"),
                           .Left = 10,
                           .Top = 34,
                           .Field = QStringLiteral("GRU"),
                           .Obligatorio = true,
                           .CamposGrid = QStringLiteral("COD(70),NOM(300)"),
                           .Titulo = QStringLiteral("Grupo analítica"),
                           .TituloEsp = 130,
                           .Visible = false});
  Subgrupo = CampoSubgrupoLibro(this, TableroSuperior,
                                {.Name = QStringLiteral("Subgrupo"),
                                 .Left = 10,
                                 .Top = 58,
                                 .EntradaSegundaCampo = Grupo,
                                 .CamposGrid = QStringLiteral("SUB(70),NOM(300)"),
                                 .Titulo = QStringLiteral("Subgrupo analítica"),
                                 .TituloEsp = 130,
                                 .Visible = false});
  // The subgroup exists twice. This hidden field is bound to SUB and holds the stored number that
  // takes part in the key; the visible Subgrupo has no field of its own and is only what the user
  // types or sees.
  SubgrupoREAL = new TEntrada(this, this,
                              {.Name = QStringLiteral("SubgrupoREAL"), .Barra = 1, .Field = QStringLiteral("SUB"),
                               .Tipo = Entero, .LongitudEdit = 6, .Titulo = QStringLiteral("Subgrupo REAL"),
                               .Visible = false});
  // Bound to ANALIT and filled by Barra1AntesdeGrabar, so that each saved line carries the
  // analytic mark of its budget.
  AnaliticaGrabar = new TEntrada(this, this,
                                 {.Name = QStringLiteral("AnaliticaGrabar"), .Barra = 1,
                                  .Field = QStringLiteral("ANALIT"), .LongitudEdit = 1, .Visible = false});

  TableroAnalitica = new TTablero(this, this,
                                  {.Name = QStringLiteral("TableroAnalitica"), .Left = 0, .Top = 90,
                                   .Width = kAnchoFormulario, .Height = kAltoAnalitica, .Visible = false});
  Barra2 = new TBarra(this, TableroAnalitica, {.Name = QStringLiteral("Barra2")});
  // The bar stays out of sight; it is there to tie the grid to the temporary table and to report
  // the row that was read.
  Barra2->setVisible(false);
  Tabla2 = new TTabla(this, TableroAnalitica,
                      {.Name = QStringLiteral("Tabla2"), .Left = 10, .Top = 4, .Width = 670, .Lineas = 4});
  // The grid shows SUBTXT instead of the number in SUB, so the line of a whole group appears with
  // an empty subgroup and not with 0.
  Tabla2->setColumns({{QStringLiteral("GRU"), QStringLiteral("Grupo"), 60, Qt::AlignLeft},
                      {QStringLiteral("NOMGRU"), QStringLiteral("Nombre"), 250, Qt::AlignLeft},
                      {QStringLiteral("SUBTXT"), QStringLiteral("Subgrupo"), 70, Qt::AlignRight},
                      {QStringLiteral("NOMSUB"), QStringLiteral("Nombre"), 250, Qt::AlignLeft}});
  // These two receive the group and subgroup of the row read by Barra2; Barra2DespuesdeLeer copies
  // them from here into the key of Barra1.
  GrupoAux = new TEntrada(this, TableroAnalitica,
                          {.Name = QStringLiteral("GrupoAux"), .Barra = 2, .Field = QStringLiteral("GRU"),
                           .LongitudEdit = 3, .Visible = false});
  SubgrupoAux = new TEntrada(this, TableroAnalitica,
                             {.Name = QStringLiteral("SubgrupoAux"), .Barra = 2, .Field = QStringLiteral("SUB"),
                              .Tipo = Entero, .LongitudEdit = 6, .Visible = false});
  Linea = new TEntrada(this, TableroAnalitica,
                       {.Name = QStringLiteral("Linea"), .Barra = 2, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                        .LongitudEdit = 6, .Visible = false});

  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 96, .Width = 680, .Lineas = 9});
  Tabla1->setColumns({{QStringLiteral("CTA"), QStringLiteral("Código plan"), 110, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QString(), 380, Qt::AlignLeft},
                      {QStringLiteral("TOT"), QStringLiteral("Importe"), 130, Qt::AlignRight}});

  TableroDetalle = new TTablero(this, this,
                                {.Name = QStringLiteral("TableroDetalle"), .Left = 0, .Top = 330,
                                 .Width = kAnchoFormulario, .Height = 150});
  Codigo = new TEntradaConsulta(this, TableroDetalle,
                                {.Name = QStringLiteral("Codigo"),
                                 .Left = 10,
                                 .Top = 8,
                                 .Barra = 1,
                                 .Field = QStringLiteral("CTA"),
                                 .Obligatorio = true,
                                 .CampoEntrada1 = QStringLiteral("COD"),
                                 .CampoSalida1 = QStringLiteral("NOM"),
                                 .CamposGrid = QStringLiteral("COD(92/Código plan),NOM(300/Descripción),"
                                                              "NOMCOM(300/Nombre comercial),NIF(100/N.I.F.)"),
                                 .Caracteres = QStringLiteral("0123456789"),
                                 .LongitudEdit = 12,
                                 .Titulo = QStringLiteral("Código plan"),
                                 .TituloEsp = 90,
                                 .WidthEntrada = 100,
                                 .WidthSalida = 260});
  // Hidden, but bound to NOM: the description is saved with the line and the report reads it from
  // there, without going back to the chart.
  Nombre = new TEntrada(this, TableroDetalle,
                        {.Name = QStringLiteral("Nombre"), .Barra = 1, .Field = QStringLiteral("NOM"),
                         .LongitudEdit = 40, .Titulo = QStringLiteral("Descripción"), .Visible = false});
  Total = new TEntrada(this, TableroDetalle,
                       {.Name = QStringLiteral("Total"), .Left = 520, .Top = 8, .Barra = 1,
                        .Field = QStringLiteral("TOT"), .Tipo = ::Importe, .LongitudEdit = 12,
                        .Obligatorio = true, .Titulo = QStringLiteral("Total"), .TituloEsp = 40,
                        .EdicionWidth = 110});
  // Two rows of six. For j = 7, Agosto, the left is 10 + 1 * 112 = 122, the top is 44 + 1 * 50 =
  // 94 and the field is MES8.
  for (int j = 0; j < 12; ++j) {
    const QString nombre = QString::fromUtf8(kNombresMeses[j]);
    ControlesMeses[j] =
        new TEntrada(this, TableroDetalle,
                     {.Name = nombre, .Left = 10 + (j % 6) * 112, .Top = 44 + (j / 6) * 50, .Barra = 1,
                      .Field = QStringLiteral("MES%1").arg(j + 1), .Tipo = ::Importe, .LongitudEdit = 12,
                      .CentrarTitulo = true, .Titulo = nombre, .TituloPos = TTituloPos::Arriba, .TituloEsp = 104,
                      .EdicionWidth = 104});
    ControlesMeses[j]->setToolTip(nombre);
  }

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = kFicheroPresupuesto;
  Informe1->Titulo = QStringLiteral("Informe presupuesto");
  Informe1->Nombre = QStringLiteral("Informe presupuesto");
  Informe1->Horizontal = true;
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 7;
  Informe1->SiLineasGrupos = false;
  Informe1->NoLineasTotal = false;
  Informe1->Cabecera = DisenoListado132();

  if (TAplicacion* a = ObtenerAplicacion()) {
    Barra1->setAplicacion(a);
    Barra2->setAplicacion(a);
  }
  // The chart look-up of the code field, registered so that the field can
  // name it as its file.
  PlandeCuentas = CrearTablaMemoria(QStringLiteral("Plan_132"), QStringLiteral("S12_COD*,S40_NOM,S40_NOMCOM,S14_NIF"));
  PlandeCuentas->CreateDataSet();
  // The code field gets the table and its number only when the application has accepted it; the
  // call reports a failure with a non-zero value. Without an application the table is still
  // created, but the field is not linked to it.
  if (TAplicacion* a = ObtenerAplicacion(); a && !a->AbrirFicheroClientDataSet(PlandeCuentas, NumPlandeCuentas)) {
    Codigo->FicheroDataSet = PlandeCuentas;
    Codigo->FicheroSalida = NumPlandeCuentas;
  }

  // The common set of buttons is taken and three of its entries replaced by position. The list has
  // to hold at least 24 entries, since indexing does not make it grow.
  QStringList botones = BotonesMaestroLedger(QStringLiteral("Informe presupuestaria"));
  botones[20] = QStringLiteral("Diskette*Grabar registro");
  botones[22] = QStringLiteral("Nuevo*Nuevo registro");
  botones[23] = QStringLiteral("BAR59*Informe presupuestaria");
  // The stored subgroup, not the visible one, is the third key. The calls to SalidaCampoClave(3,
  // SubgrupoREAL) elsewhere depend on this position.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = kFicheroPresupuesto,
                   .Botones = botones,
                   .Grid = Tabla1,
                   .CampoClavePrimera = Periodo,
                   .CampoClaveSegunda = Grupo,
                   .CampoClaveTercera = SubgrupoREAL,
                   .CampoClaveCuarta = Codigo,
                   .CampoFoco = Total,
                   .Construir = true});

  // SUBREA keeps the subgroup as stored and SUB the one shown, where a whole group is 0. LIN,
  // numbered on loading, is the key the grid moves by.
  FicheroTemporal = CrearTablaMemoria(QStringLiteral("Temporal_132"),
                                      QStringLiteral("I_LIN*,S3_GRU,I_SUBREA,I_SUB,S40_NOMGRU,S6_SUBTXT,S40_NOMSUB"));
  FicheroTemporal->CreateDataSet();
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Botones = BotonesFunciones({}),
                   .Grid = Tabla2,
                   .CampoClavePrimera = Linea,
                   .Construir = true,
                   .NoDejarOrdenarGrid = true});
  Barra2->AsignarTemporalaBarra(FicheroTemporal, NFicheroTemporal);

  Barra1->OnNuevo = [this](QObject*) { Barra1Nuevo(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool&) { Barra1AntesdeGrabar(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  // Deleting shares the handler of saving, because both can change which groups have a budget and
  // whether the period has one at all.
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra2->OnDespuesdeLeer = [this](QObject*) { Barra2DespuesdeLeer(); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Analitica->OnChange = [this](QObject*) { AnaliticaChange(); };
  Grupo->OnSalidaconCambio = [this](QObject*) { GrupoSalidaconCambio(); };
  Subgrupo->OnSalidaconCambio = [this](QObject*) { SubgrupoSalidaconCambio(); };
  Codigo->OnAntesdeLeer = [this](QObject*) { CodigoAntesdeLeer(); };
  // The look-up button can be pressed after a period change has made the chart out of date, so it
  // is read again here if needed.
  Codigo->OnPulsaBoton = [this](QObject*) {
    if (!CargadoPlan) CargarPlanPresupuesto();
  };
  Codigo->OnSalidaconCambio = [this](QObject*) { CodigoSalidaconCambio(); };
  // One handler serves the twelve months, since a change in one of them means adding them all
  // again.
  for (TEntrada* m : ControlesMeses) m->OnSalidaconCambio = [this](QObject*) { EneroSalidaconCambio(); };
  Total->OnSalidaconCambio = [this](QObject*) { TotalSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  ColocarTableros();
  Loaded();
}

// With an application the chart table is closed through it, the counterpart of the opening in the
// constructor; without one it was never registered and is deleted here.
TF132::~TF132() {
  if (TAplicacion* a = ObtenerAplicacion()) {
    if (PlandeCuentas) a->CerrarFicheroClientDataSet(PlandeCuentas, NumPlandeCuentas);
  } else {
    delete PlandeCuentas;
  }
  PlandeCuentas = nullptr;
  CerrarTemporalLedger(FicheroTemporal, NFicheroTemporal);
}

// The period must have its value before PeriodoSalidaconCambio reads it, and the chart is loaded
// last because the files to read depend on that period.
void TF132::PrimeraVez() {
  RecargarAnalitica = true;
  Analitica->setVisible(ParametrosActual().Analitica);
  Grupo->setVisible(false);
  Subgrupo->setVisible(false);
  TableroAnalitica->setVisible(false);
  ColocarTableros();
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  PeriodoSalidaconCambio();
  CargarPlanPresupuesto();
}

// Stacks the boards from top to bottom according to what is visible, so it has to be called after
// each change of visibility. Without analytic data the upper board ends at 44 + 46 = 90 and the
// grid starts at 94; with it, 44 + 86 + 112 = 242 and the grid starts at 246.
void TF132::ColocarTableros() {
  TableroSuperior->resize(TableroSuperior->width(), Grupo->isVisible() ? 86 : 46);
  int top = TableroSuperior->y() + TableroSuperior->height();
  if (TableroAnalitica->isVisible()) {
    TableroAnalitica->move(0, top);
    top += TableroAnalitica->height();
  }
  Tabla1->move(10, top + 4);
  TableroDetalle->move(0, Tabla1->y() + Tabla1->height() + 6);
  // The window does not shrink below the height given by AlturaVentana, even when the boards need
  // less.
  resize(width(), std::max(AlturaVentana(8, false), TableroDetalle->y() + TableroDetalle->height() + 6));
}

// Chooses the chart files by the year in which the period starts. With no period the previous
// choice stands.
void TF132::AsignarFicherosPlanPresupuesto() {
  const QString periodo = Periodo->Valor().toString().trimmed();
  if (periodo.isEmpty()) return;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD,INI"), 0,
                                         {Igual(QStringLiteral("COD"), periodo)}));
  // A period missing from file 20 leaves the chart as it was.
  if (!c || c->Eof()) return;
  const int ano = DescomponerFecha(static_cast<int>(c->FieldByName(QStringLiteral("INI"))->AsInteger())).Ano;
  const TFicherosPlan f = FicherosPlanPeriodo(ano);
  const bool nuevo = ano > 2007;
  // The loaded chart is discarded only when the start year crosses the limit between 2007 and
  // 2008. Going from 2007 to 2008 forces a new reading; going from 2009 to 2012 keeps the codes
  // already loaded.
  if (nuevo != Plannuevo) {
    Plannuevo = nuevo;
    CargadoPlan = false;
  }
  FicherosPlan = f;
}

void TF132::PeriodoSalidaconCambio() {
  try {
    AsignarFicherosPlanPresupuesto();
    ActualizarAnaliticaPresupuesto(true);
    // The call comes last because the group and the stored subgroup have just been reset: the bar
    // must leave the third key with the values of the new period.
    Barra1->SalidaCampoClave(3, SubgrupoREAL);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Brings the analytic state and the controls into line with what is stored for the period. With
// Inicializar the group and subgroup start again, as after a change of period; without it they are
// kept, so that entry can go on in the same group after saving or deleting.
void TF132::ActualizarAnaliticaPresupuesto(bool Inicializar) {
  const QString periodo = Periodo->Valor().toString().trimmed();
  AnaliticaPresupuesto.clear();
  PeriodoPresupuestado = PeriodoConPresupuesto(periodo);
  // The mark is asked for only when the period already has a budget; otherwise it stays empty,
  // which means not analytic.
  if (PeriodoPresupuestado) AnaliticaPresupuesto = ComprobarPeriodoActualConAnalitica(periodo);
  const bool analitico = AnaliticaPresupuesto == QLatin1String("*");
  // Once the period has lines the kind of budget is settled, so the mark can be changed only while
  // there are none.
  Analitica->setEnabled(!PeriodoPresupuestado);
  TableroAnalitica->setVisible(analitico);
  Grupo->setVisible(analitico);
  Subgrupo->setVisible(analitico);
  // CargarLineasAnalitica does nothing unless this flag is raised, and the lines may belong to
  // another period by now.
  RecargarAnalitica = true;
  CargarLineasAnalitica();
  // A budget that is not analytic keeps the group "-", which file 443
  // does not hold; an analytic one needs an existing group.
  Grupo->NoExiste = !analitico;
  if (Inicializar) {
    if (Grupo->isVisible()) {
      Grupo->setValor(QString());
      SubgrupoREAL->setValor(0);
    } else {
      // Without analytic data the hidden key fields still need values: the group \"-\" and the
      // subgroup number that stands for a whole group.
      Grupo->setValor(QString::fromLatin1(kGrupoSinAnalitica));
      SubgrupoREAL->setValor(kSubgrupoGrupo);
    }
    Subgrupo->setValor(0);
  }
  SituarTabla2();
  // Written only when it differs, so that a refresh that changes nothing does not touch the field
  // watched by AnaliticaChange, which resets the group.
  if (Analitica->Text().trimmed() != AnaliticaPresupuesto) Analitica->setText(AnaliticaPresupuesto);
  // Shown only where the company uses analytic accounting, and then while it can still be chosen
  // or when the budget is analytic. A period with a plain budget does not show it.
  Analitica->setVisible(ParametrosActual().Analitica && (Analitica->isEnabled() || analitico));
  ColocarTableros();
  Tabla1->viewport()->update();
}

// Moves the upper grid to the row of the current key. It goes through the temporary table
// comparing with SUBREA, because SubgrupoREAL holds the stored number; if no row matches, as with
// a group not yet budgeted, nothing is changed.
void TF132::SituarTabla2() {
  if (!FicheroTemporal) return;
  const QString grupo = Grupo->Valor().toString().trimmed();
  const int sub = SubgrupoREAL->Valor().toInt();
  for (FicheroTemporal->First(); !FicheroTemporal->Eof(); FicheroTemporal->Next()) {
    if (FicheroTemporal->FieldByName(QStringLiteral("GRU"))->AsString().trimmed() != grupo ||
        FicheroTemporal->FieldByName(QStringLiteral("SUBREA"))->AsInteger() != sub)
      continue;
    // The line number and both auxiliary fields are filled before the key is left, so that they
    // already agree with the row when Barra2 reads it.
    Linea->setValor(FicheroTemporal->FieldByName(QStringLiteral("LIN"))->AsInteger());
    GrupoAux->setValor(grupo);
    SubgrupoAux->setValor(FicheroTemporal->FieldByName(QStringLiteral("SUB"))->AsInteger());
    Barra2->SalidaCampoClave(1, Linea);
    return;
  }
}

// Rebuilds the list of groups and subgroups that have a budget in the period. It returns at once
// if the company has no analytic accounting or the list is up to date, so callers raise
// RecargarAnalitica first.
void TF132::CargarLineasAnalitica() {
  if (!ParametrosActual().Analitica || !RecargarAnalitica || !FicheroTemporal) return;
  FicheroTemporal->EmptyDataSet();
  // The pairs are collected and sorted before being written, since the order wanted is not that of
  // the stored numbers.
  struct TPar {
    QString Grupo;
    qint64 Sub = 0;
  };
  QList<TPar> pares;
  {
    const TConsultaAbierta c(AbrirConsulta(kFicheroPresupuesto, QStringLiteral("GRU,SUB"), QString(), 2,
                                           {Igual(QStringLiteral("EJE"), Periodo->Valor().toString().trimmed())}));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        pares.append({c->FieldByName(QStringLiteral("GRU"))->AsString().trimmed(),
                      c->FieldByName(QStringLiteral("SUB"))->AsInteger()});
  }
  // Within each group the whole group's line (shown as subgroup 0) first.
  std::stable_sort(pares.begin(), pares.end(), [](const TPar& a, const TPar& b) {
    if (a.Grupo != b.Grupo) return a.Grupo < b.Grupo;
    // The number for a whole group is compared as 0: stored 3, 999999 and 1 come out as 999999, 1
    // and 3. If a stored 0 is also present both compare equal, and the last comparison puts the 0
    // first.
    const qint64 sa = a.Sub == kSubgrupoGrupo ? 0 : a.Sub;
    const qint64 sb = b.Sub == kSubgrupoGrupo ? 0 : b.Sub;
    return sa != sb ? sa < sb : a.Sub < b.Sub;
  });
  int lin = 0;
  for (const TPar& p : pares) {
    const qint64 sub = p.Sub == kSubgrupoGrupo ? 0 : p.Sub;
    QString nombreGrupo, nombreSub;
    {
      const TConsultaAbierta g(AbrirConsulta(443, QStringLiteral("COD"), QStringLiteral("NOM"), 0,
                                             {Igual(QStringLiteral("COD"), p.Grupo)}));
      // A group missing from file 443 is still listed, with an empty name.
      if (g && !g->Eof()) nombreGrupo = g->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
    }
    // A whole group has no subgroup to look up, so its name stays empty and the query is spared.
    if (sub != 0) {
      const TConsultaAbierta s(AbrirConsulta(447, QStringLiteral("GRU,SUB"), QStringLiteral("NOM"), 0,
                                             {Igual(QStringLiteral("GRU"), p.Grupo), Igual(QStringLiteral("SUB"), sub)}));
      if (s && !s->Eof()) nombreSub = s->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
    }
    FicheroTemporal->Insert();
    // Numbering in sorted order, from 1, makes the key of the table reproduce that order in the
    // grid.
    FicheroTemporal->FieldByName(QStringLiteral("LIN"))->setValue(++lin);
    FicheroTemporal->FieldByName(QStringLiteral("GRU"))->setValue(p.Grupo);
    FicheroTemporal->FieldByName(QStringLiteral("SUBREA"))->setValue(p.Sub);
    FicheroTemporal->FieldByName(QStringLiteral("SUB"))->setValue(sub);
    FicheroTemporal->FieldByName(QStringLiteral("NOMGRU"))->setValue(nombreGrupo);
    FicheroTemporal->FieldByName(QStringLiteral("SUBTXT"))->setValue(sub == 0 ? QString() : QString::number(sub));
    FicheroTemporal->FieldByName(QStringLiteral("NOMSUB"))->setValue(nombreSub);
    FicheroTemporal->Post();
  }
  Barra2->ActualizarGrid();
  Tabla2->viewport()->update();
  // Lowered only at the end: if a query throws on the way, the flag stays raised and the next call
  // loads the list again.
  RecargarAnalitica = false;
}

// Reacts to the check box while the period has no budget yet. Only \"*\" counts as analytic; any
// other text is taken as not analytic.
void TF132::AnaliticaChange() {
  AnaliticaPresupuesto = Analitica->Text().trimmed() == QLatin1String("*") ? QStringLiteral("*") : QString();
  if (AnaliticaPresupuesto.isEmpty()) {
    TableroAnalitica->setVisible(false);
    Grupo->setVisible(false);
    Subgrupo->setVisible(false);
    Grupo->NoExiste = true;
    Grupo->setValor(QString::fromLatin1(kGrupoSinAnalitica));
    SubgrupoREAL->setValor(kSubgrupoGrupo);
    // The key is complete without asking the user anything, so it can be left at once and the
    // lines of the plain budget read.
    Barra1->SalidaCampoClave(3, SubgrupoREAL);
    ColocarTableros();
    return;
  }
  TableroAnalitica->setVisible(true);
  Grupo->setVisible(true);
  Subgrupo->setVisible(true);
  Grupo->NoExiste = false;
  // Here the key is still incomplete, so it is not left; the focus goes to the group, whose own
  // exit handler does that.
  Grupo->setValor(QString());
  ColocarTableros();
  Grupo->Foco();
}

void TF132::GrupoSalidaconCambio() {
  RecargarAnalitica = true;
  // A group chosen without a subgroup means the whole group. A subgroup number that is already set
  // is respected.
  if (SubgrupoREAL->Valor().toInt() == 0) SubgrupoREAL->setValor(kSubgrupoGrupo);
  Barra1->SalidaCampoClave(3, SubgrupoREAL);
  SituarTabla2();
}

void TF132::SubgrupoSalidaconCambio() {
  RecargarAnalitica = true;
  // An empty or zero subgroup is turned into the stored number for the whole group before the key
  // is left; otherwise the bar would look for lines under 0.
  SubgrupoREAL->setValor(SubgrupoGuardado(Subgrupo->Valor().toInt()));
  Barra1->SalidaCampoClave(3, SubgrupoREAL);
  // Left empty the field shows the stored 999999.
  Subgrupo->setValor(SubgrupoREAL->Valor().toInt());
  SituarTabla2();
}

// Runs when a row of the upper grid is read: its group and subgroup become the key of Barra1, and
// the focus goes to the code so that entry can begin.
void TF132::Barra2DespuesdeLeer() {
  Grupo->setValor(GrupoAux->Valor().toString().trimmed());
  // The row gives 0 for a whole group, so it is converted back to the stored number; the visible
  // field below receives the 0 unchanged.
  SubgrupoREAL->setValor(SubgrupoGuardado(SubgrupoAux->Valor().toInt()));
  Barra1->SalidaCampoClave(3, SubgrupoREAL);
  Subgrupo->setValor(SubgrupoAux->Valor().toInt());
  Codigo->Foco();
  Tabla1->viewport()->update();
}

// Fills the look-up table of the code field from the files chosen for the period, emptying it
// first so that codes of the earlier chart do not remain.
void TF132::CargarPlanPresupuesto() {
  if (!PlandeCuentas) return;
  PlandeCuentas->EmptyDataSet();
  {
    // The inner block closes the progress window as soon as the reading ends.
    TVentanaProceso ventana(QStringLiteral("Leyendo plan de cuentas"), false);
    const QList<TCodigoPlan> plan =
        LeerPlanPresupuesto(FicherosPlan.Grupos, FicherosPlan.Subgrupos, FicherosPlan.Cuentas,
                            FicherosPlan.Auxiliares, FicherosPlan.Subcuentas,
                            ParametrosActual().DigitosAuxiliar);
    for (const TCodigoPlan& c : plan) {
      // A code twice (a subaccount written like an account) is kept once.
      if (PlandeCuentas->Locate(QStringLiteral("COD"), c.Codigo)) continue;
      PlandeCuentas->Insert();
      PlandeCuentas->FieldByName(QStringLiteral("COD"))->setValue(c.Codigo);
      PlandeCuentas->FieldByName(QStringLiteral("NOM"))->setValue(c.Nombre);
      PlandeCuentas->FieldByName(QStringLiteral("NOMCOM"))->setValue(c.NombreComercial);
      PlandeCuentas->FieldByName(QStringLiteral("NIF"))->setValue(c.NIF);
      PlandeCuentas->Post();
    }
  }
  PlandeCuentas->First();
  // Set after the whole reading, so a failure half way leaves the chart marked as not loaded and
  // it is read again at the next use.
  CargadoPlan = true;
}

// Runs before the code is looked up: it makes sure the chart matches the period and turns what was
// typed into a full code, using the digits configured for the company.
void TF132::CodigoAntesdeLeer() {
  if (!CargadoPlan) CargarPlanPresupuesto();
  const TParametrosActual& p = ParametrosActual();
  const QString tecleado = Codigo->Text().trimmed();
  try {
    const QString codigo = CodigoPresupuestoTecleado(tecleado, p.DigitosAuxiliar, p.DigitosPlan);
    // The field is rewritten only if the conversion changed the text.
    if (codigo != tecleado) Codigo->setValor(codigo);
  } catch (const ErrorPrograma&) {
    // A code that is not a number is left for the look-up to refuse.
  }
}

// Copies the description of the code from the chart. An empty code, or one the chart does not
// hold, leaves the description as it was.
void TF132::CodigoSalidaconCambio() {
  const QString codigo = Codigo->Valor().toString().trimmed();
  if (PlandeCuentas && !codigo.isEmpty() && PlandeCuentas->Locate(QStringLiteral("COD"), codigo))
    Nombre->setValor(PlandeCuentas->FieldByName(QStringLiteral("NOM"))->AsString().trimmed());
}

// Mes counts from 0 to 11 and is not checked, so callers have to stay within that range.
double TF132::ValorMes(int Mes) const { return ControlesMeses[Mes]->Valor().toDouble(); }

void TF132::EneroSalidaconCambio() {
  double total = 0.0;
  // Rounding after each addition keeps binary fractions from building up over the twelve months.
  for (int j = 0; j < 12; ++j) total = RedondearImporte(total + ValorMes(j));
  // A total typed by hand is replaced as soon as a month changes, because the months then rule.
  Total->setValor(total);
}

// Settles a typed total that does not match the months. With twelve months of 100 and a total of
// 1500, accepting sets the months to 0 and keeps 1500; declining puts back 1200.
void TF132::TotalSalidaconCambio() {
  double meses[12];
  for (int j = 0; j < 12; ++j) meses[j] = ValorMes(j);
  const double suma = SumaMesesPresupuesto(meses);
  const double total = Total->Valor().toDouble();
  // With no month the typed total stands alone.
  if (suma == 0.0 || std::llround(suma * 100.0) == std::llround(total * 100.0)) return;
  if (Confirmar(QStringLiteral("El importe total indicado no se corresponde con la suma mensual"),
                QStringLiteral("¿Desea continuar?"), false)) {
    // With the months at 0 the total no longer contradicts them, and the next check returns early.
    for (TEntrada* m : ControlesMeses) m->setValor(0.0);
    return;
  }
  Total->setValor(suma);
}

// A new record takes its analytic mark from the lines already stored for the period. With no
// budget yet, the choice made in the check box is kept.
void TF132::Barra1Nuevo() {
  if (ParametrosActual().Analitica && PeriodoPresupuestado)
    Analitica->setText(ComprobarPeriodoActualConAnalitica(Periodo->Valor().toString().trimmed()));
}

void TF132::Barra1AntesdeGrabar() {
  // The hidden field takes the state in use rather than the text of the check box, which may be
  // hidden or disabled.
  AnaliticaGrabar->setValor(AnaliticaPresupuesto);
  // The code's name goes with the line, however the code was reached.
  if (Nombre->Valor().toString().trimmed().isEmpty()) CodigoSalidaconCambio();
}

// Forces the upper list to be read again, since other processes of the bar may leave it out of
// date.
void TF132::Barra1OtrosProcesos() {
  RecargarAnalitica = true;
  CargarLineasAnalitica();
}

void TF132::Barra1DespuesdeGrabar() {
  try {
    // The argument keeps the current group and subgroup, while the list, the mark and the layout
    // are refreshed. After the last line is deleted, the kind of budget can be chosen again.
    ActualizarAnaliticaPresupuesto(false);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Lists the whole budget of the period, not just the group on screen: the query filters by period
// alone. The lines are copied into a table in memory because the subgroup is changed on the way.
void TF132::Barra1Funcion(int Funcion) {
  if (Funcion < 21 || Funcion > 25) return;
  const QString periodo = Periodo->Valor().toString().trimmed();
  try {
    // The table belongs to this function and is freed on leaving the block, also if the listing
    // throws.
    std::unique_ptr<TClientDataSet> tabla(CrearTablaMemoria(
        QStringLiteral("FicListado_132"),
        QStringLiteral("S3_GRU*,I_SUB*,S12_CTA*,S40_NOM,R_MES1,R_MES2,R_MES3,R_MES4,R_MES5,R_MES6,R_MES7,R_MES8,"
                       "R_MES9,R_MES10,R_MES11,R_MES12,R_TOT")));
    tabla->CreateDataSet();
    {
      const TConsultaAbierta c(AbrirConsulta(
          kFicheroPresupuesto, QStringLiteral("GRU,SUB,CTA"),
          QStringLiteral("GRU,SUB,CTA,NOM,MES1,MES2,MES3,MES4,MES5,MES6,MES7,MES8,MES9,MES10,MES11,MES12,TOT"), 0,
          {Igual(QStringLiteral("EJE"), periodo)}));
      if (c)
        for (c->First(); !c->Eof(); c->Next()) {
          tabla->Insert();
          const qint64 sub = c->FieldByName(QStringLiteral("SUB"))->AsInteger();
          tabla->FieldByName(QStringLiteral("GRU"))->setValue(c->FieldByName(QStringLiteral("GRU"))->AsString());
          // The whole group's lines list under subgroup 0.
          tabla->FieldByName(QStringLiteral("SUB"))->setValue(sub == kSubgrupoGrupo ? 0 : sub);
          for (const char* campo : {"CTA", "NOM"})
            tabla->FieldByName(QLatin1String(campo))->setValue(c->FieldByName(QLatin1String(campo))->AsString());
          for (int j = 1; j <= 12; ++j) {
            // The same name is used in the file, the memory table and the report layout, so one
            // loop copies the twelve months.
            const QString mes = QStringLiteral("MES%1").arg(j);
            tabla->FieldByName(mes)->setValue(c->FieldByName(mes)->AsFloat());
          }
          tabla->FieldByName(QStringLiteral("TOT"))->setValue(c->FieldByName(QStringLiteral("TOT"))->AsFloat());
          tabla->Post();
        }
    }
    Informe1->Inicializar();
    Informe1->Linea1 = QStringLiteral("Período contable: ") + periodo;
    // Only an analytic budget is divided by group and subgroup; a plain one has the single group
    // \"-\", which would add nothing to the listing.
    if (Analitica->Text().trimmed() == QLatin1String("*")) {
      Informe1->AsignarCabecera(1, QString(), QStringLiteral("GRU,SUB"));
      // Indexes 0 and 1 are the GRU and SUB lines, the first two that DisenoListado132 returns.
      // They start with 2000 in this mark and get 1 and 400 for the analytic listing.
      Informe1->PonerMarca(0, 7, QStringLiteral("1"));
      Informe1->PonerMarca(1, 7, QStringLiteral("400"));
    }
    if (Funcion == 24) Informe1->EMail = ParametrosActual().EMail;
    ListarTablaLedger(*Informe1, Funcion, tabla.get(), QStringLiteral("GRU,SUB,CTA"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
