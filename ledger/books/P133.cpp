/*
 * Builds and runs a listing form that compares budgeted with actual figures. Its field handlers
 * keep the period, the chart files and the layout in step, and Seleccion turns the fields into one
 * plain record. Barra1Funcion checks that record, has the comparison rows generated and passes
 * them to Listar, which copies them into a temporary table and prints it through one of two report
 * objects. The list of budgeted codes is shared by the range look-ups and the report's names; it
 * is filled on demand, and CargadoPlan says whether it is current.
 */
#include "ledger/books/P133.h"

#include <QGroupBox>
#include <memory>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/Presupuestos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/TablasMemoria.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "ledger/books/CamposPresupuesto.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Indexed from 0, while the MES fields count from 1, so month j reads entry j - 1. The column
// layout decodes the names with fromUtf8.
const char* const kNombresMeses[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                       "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// Where the fields and groups stand below the bar.
constexpr int kMarcoTop = 44;

// One string per column. The names CTA, NOM, PRES, REAL and DESV must match the fields that Listar
// defines for the annual table, so a column renamed here has to be renamed there too.
QStringList DisenoAnual() {
  return {QStringLiteral("{1}1{4}CTA{5}Cuenta{7}1{9}1"), QStringLiteral("{1}1{4}NOM{5}Descripción{7}120{9}1"),
          QStringLiteral("{1}1{4}PRES{5}Presupuesto{7}600{9}14{25}*"),
          QStringLiteral("{1}1{4}REAL{5}Importe{7}770{9}14{25}*"),
          QStringLiteral("{1}1{4}DESV{5}% Desviación{7}940{9}3")};
}

// Columns of the monthly report, matched by name to the CTA, NOM, TXT and MES1 to MES13 fields
// that Listar creates.
QStringList DisenoMensual() {
  QStringList d{QStringLiteral("{1}1{3}1{4}CTA{5}Cuenta{7}1{9}1"), QStringLiteral("{1}1{3}0{4}NOM{5}Descripción{7}120{9}1"),
                QStringLiteral("{1}1{4}TXT{7}1{9}1")};
  // The third argument grows by 100 per month: 240 for Enero (140 + 100 * 1), up to 1340 for
  // Diciembre.
  for (int j = 1; j <= 12; ++j)
    d << QStringLiteral("{1}1{4}MES%1{5}%2{7}%3{8}99{9}14")
             .arg(j)
             .arg(QString::fromUtf8(kNombresMeses[j - 1]))
             .arg(140 + 100 * j);
  // The total takes the thirteenth slot of the same progression, 140 + 100 * 13 = 1440. A change
  // to the month spacing has to be carried over to this literal.
  d << QStringLiteral("{1}1{4}MES13{5}Total{7}1440{8}99{9}14");
  return d;
}

// Holds the settings both reports share, so they differ only in name, orientation, letter size and
// columns. The data set is not set here: Listar attaches it for the length of one listing.
TInforme* NuevoInforme(TFormulario* Pantalla, const char* Nombre, bool Horizontal, int Letra,
                       const QStringList& Cabecera) {
  auto* i = new TInforme(Pantalla);
  i->setObjectName(QLatin1String(Nombre));
  i->Fichero = kFicheroPresupuesto;
  i->Nombre = QStringLiteral("Listado de presupuesto");
  i->Horizontal = Horizontal;
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = Letra;
  i->NoLineasTotal = true;
  i->Cabecera = Cabecera;
  return i;
}

}  // namespace

// Creates the controls first, then the reports and the code table, and connects the handlers last,
// just before Loaded. The handlers use nearly all of these members, so none is connected while one
// of them is still null. Starting values are left to PrimeraVez.
TF133::TF133(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F133"));
  setWindowTitle(QStringLiteral("Listado de presupuesto"));
  setTag(133);
  resize(700, kMarcoTop + 340);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Marco = new QWidget(this);
  Marco->setObjectName(QStringLiteral("Marco"));
  Marco->setGeometry(0, kMarcoTop, 700, 340);

  GrupoDatosInforme = GrupoLedger(Marco, "GrupoDatosInforme", QStringLiteral("Datos del informe"), 6, 10, 686, 177);
  Periodo = CampoPeriodoPresupuesto(this, GrupoDatosInforme, "Periodo", QStringLiteral("Periodo contable"), 8, 20, 120);
  Tipo = OpcionesLedger(this, GrupoDatosInforme, "Tipo", QStringLiteral("Tipo presupuesto"),
                        {QStringLiteral("Mensual"), QStringLiteral("Anual")}, 410, 20, 110);
  TipoListado = OpcionesLedger(this, GrupoDatosInforme, "TipoListado", QStringLiteral("Tipo listado"),
                               {QStringLiteral("Datos acumulados"), QStringLiteral("Datos mensuales")}, 8, 55, 120);
  Mes = new TEntradaConsulta(this, GrupoDatosInforme,
                             {.Name = QStringLiteral("Mes"),
                              .Left = 410,
                              .Top = 55,
                              .Barra = 1,
                              .FicheroSalida = 901,
                              .CampoEntrada1 = QStringLiteral("COD"),
                              .CampoSalida1 = QStringLiteral("NOM"),
                              .CamposGrid = QStringLiteral("COD(40/Mes),NOM(150/ )"),
                              .Tipo = ecEntero,
                              .LongitudEdit = 2,
                              .Titulo = QStringLiteral("Mes"),
                              .TituloEsp = 110,
                              .WidthEntrada = 40,
                              .WidthSalida = 80});
  // Runs over the addresses of the two members, so one block creates both range fields; only the
  // name, the top and the title depend on which one it is. The tops 94 and 133 are the monthly
  // positions that TipoSalidaconCambio restores.
  for (TEntradaConsulta** c : {&SubcuentaInicial, &SubcuentaFinal}) {
    const bool inicial = c == &SubcuentaInicial;
    *c = new TEntradaConsulta(this, GrupoDatosInforme,
                              {.Name = inicial ? QStringLiteral("SubcuentaInicial") : QStringLiteral("SubcuentaFinal"),
                               .Left = 8,
                               .Top = inicial ? 94 : 133,
                               .Barra = 1,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(92/Código plan),NOM(380/Descripción)"),
                               .NoExiste = true,
                               .Caracteres = QStringLiteral("0123456789"),
                               .LongitudEdit = 12,
                               .Titulo = inicial ? QStringLiteral("Cuenta Inicial") : QStringLiteral("Cuenta Final"),
                               .TituloEsp = 120,
                               .WidthEntrada = 100,
                               .WidthSalida = 140});
  }
  Calculo = OpcionesLedger(this, GrupoDatosInforme, "Calculo", QStringLiteral("Calculo desviación"),
                           {QStringLiteral("s/ presupuesto"), QStringLiteral("s/ contabilizado")}, 410, 94, 110);

  GrupoConfiguracionInforme =
      GrupoLedger(Marco, "GrupoConfiguracionInforme", QStringLiteral("Configuración del Informe"), 6, 191, 686, 67);
  FechaListado =
      CampoFechaLibro(this, GrupoConfiguracionInforme, "FechaListado", QStringLiteral("Fecha listado"), 8, 16, 120);
  PaginaListado = new TEntrada(this, GrupoConfiguracionInforme,
                               {.Name = QStringLiteral("PaginaListado"), .Left = 300, .Top = 16, .Barra = 1,
                                .Tipo = Entero, .LongitudEdit = 4, .Titulo = QStringLiteral("1ª Página"),
                                .TituloEsp = 70, .EdicionWidth = 50});
  Doble = new TEntrada(this, GrupoConfiguracionInforme,
                       {.Name = QStringLiteral("Doble"), .Left = 460, .Top = 16, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QString(), .TituloEsp = 0, .ComboWidth = 180,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});
  TituloListado = new TEntrada(this, GrupoConfiguracionInforme,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 40, .Barra = 1,
                                .LongitudEdit = 50, .Titulo = QStringLiteral("Título"), .TituloEsp = 120,
                                .EdicionWidth = 460});

  PanelAnalitica = GrupoLedger(Marco, "PanelAnalitica", QStringLiteral("Acotación de datos analítica"), 6, 262, 686, 70);
  Grupo = CampoGrupoPresupuesto(this, PanelAnalitica, 8, 18, 120);
  Subgrupo = CampoSubgrupoPresupuesto(this, PanelAnalitica, Grupo, 8, 44, 120);
  // Starts hidden; PeriodoSalidaconCambio shows it when the period's budget calls for it.
  PanelAnalitica->setVisible(false);

  Informe1 = NuevoInforme(this, "Informe1", false, 8, DisenoAnual());
  Informe2 = NuevoInforme(this, "Informe2", true, 7, DisenoMensual());

  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  // The budgeted codes of the period: the look-up of the code range.
  PlandeCuentas = CrearTablaMemoria(QStringLiteral("Plan_133"), QStringLiteral("S12_COD*,S40_NOM,S40_NOMCOM,S14_NIF"));
  PlandeCuentas->CreateDataSet();
  // A zero result means the table was opened. Only then do both range fields take it as their
  // source, together with the number that the destructor later hands back to close it.
  if (TAplicacion* a = ObtenerAplicacion(); a && !a->AbrirFicheroClientDataSet(PlandeCuentas, NumPlandeCuentas)) {
    for (TEntradaConsulta* c : {SubcuentaInicial, SubcuentaFinal}) {
      c->FicheroDataSet = PlandeCuentas;
      c->FicheroSalida = NumPlandeCuentas;
    }
  }
  AplicarBarraListadosLibro(Barra1, Periodo);
  for (TEntradaConsulta* c : {Periodo, Mes, SubcuentaInicial, SubcuentaFinal, Grupo, Subgrupo})
    c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  // Marks the code list as stale without reading anything; the next look-up or listing refills it.
  Grupo->OnSalidaconCambio = [this](QObject*) { CargadoPlan = false; };
  Subgrupo->OnSalidaconCambio = [this](QObject*) { CargadoPlan = false; };
  for (TEntradaConsulta* c : {SubcuentaInicial, SubcuentaFinal}) {
    // The field is captured by value: c is the loop's own variable and is gone by the time the
    // handler runs.
    c->OnAntesdeLeer = [this, c](QObject*) { SubcuentaAntesdeLeer(c); };
    // The button opens the list without a read of the typed code, so it needs its own check that
    // the list is filled.
    c->OnPulsaBoton = [this](QObject*) {
      if (!CargadoPlan) CargarCuentasPresupuestadas();
    };
  }
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// With an application the table is closed through it, under its number; without one the form
// deletes the table itself.
TF133::~TF133() {
  if (TAplicacion* a = ObtenerAplicacion())
    a->CerrarFicheroClientDataSet(PlandeCuentas, NumPlandeCuentas);
  else
    delete PlandeCuentas;
}

// Sets the starting values and calls the change handlers explicitly. TipoSalidaconCambio runs a
// second time, after Tipo has its value, because the layout depends on it. Option fields count
// from 1: Tipo 1 is monthly, Calculo 1 is on the budget, Doble 1 is normal entries.
void TF133::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  const TParametrosActual& p = ParametrosActual();
  Doble->setVisible(p.AccesoaB);
  // Provisional: the period handler below decides again from the period's own budget, and this
  // value remains only if changing the period throws.
  PanelAnalitica->setVisible(p.Analitica);
  Periodo->setValor(p.PeriodoDefecto);
  PeriodoSalidaconCambio();
  Mes->setValor(12);
  TipoListado->setValor(1);
  Doble->setValor(1);
  Calculo->setValor(1);
  Tipo->setValor(1);
  TipoSalidaconCambio();
  FechaListado->setValor(FechaHoy());
  PaginaListado->setValor(1);
  AsignarTitulo();
}

// Replaces whatever title was typed, so a change of period discards a custom one.
void TF133::AsignarTitulo() {
  TituloListado->setValor(QStringLiteral("Listado comparativo presupuesto. Periodo contable ") +
                          Periodo->Valor().toString().trimmed());
}

// LeerPeriodo must come first, since PeriodoActual then supplies the first year that selects the
// chart files. The bar's subaccount fields are moved to that chart, and the code list is marked
// stale because it belongs to the former period.
void TF133::CambiarPeriodoComparativo() {
  const QString periodo = Periodo->Valor().toString().trimmed();
  // A period missing from file 20 leaves the chart and the current period.
  if (periodo.isEmpty() || !LeerPeriodo(periodo)) return;
  FicheroSubcuentas = FicherosPlanPeriodo(PeriodoActual().AnoInicial).Subcuentas;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
  CargadoPlan = false;
}

// Group, subgroup and code range are emptied because they were chosen for the former period. An
// ErrorPrograma is shown as a notice and does not stop the layout and title from being refreshed.
void TF133::PeriodoSalidaconCambio() {
  try {
    CambiarPeriodoComparativo();
    PanelAnalitica->setVisible(false);
    Grupo->setValor(QString());
    Subgrupo->setValor(0);
    SubcuentaInicial->setValor(QString());
    SubcuentaFinal->setValor(QString());
    PanelAnalitica->setVisible(PanelAnaliticaPresupuesto(Periodo->Valor().toString()));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // Runs after the panel's visibility is settled, because the window height depends on it.
  TipoSalidaconCambio();
  AsignarTitulo();
}

// Any value but 2 counts as monthly. Annual mode hides the listing type and the month and moves
// everything below up into the freed row.
void TF133::TipoSalidaconCambio() {
  const bool mensual = Tipo->Valor().toInt() != 2;
  TipoListado->setVisible(mensual);
  Mes->setVisible(mensual);
  // Also runs on a change of period, so a month chosen earlier goes back to 12.
  if (mensual) Mes->setValor(12);
  SubcuentaInicial->move(SubcuentaInicial->x(), mensual ? 94 : 55);
  SubcuentaFinal->move(SubcuentaFinal->x(), mensual ? 133 : 94);
  Calculo->move(410, mensual ? 94 : 55);
  GrupoDatosInforme->resize(GrupoDatosInforme->width(), mensual ? 177 : 139);
  GrupoConfiguracionInforme->move(GrupoConfiguracionInforme->x(), mensual ? 191 : 153);
  PanelAnalitica->move(PanelAnalitica->x(), mensual ? 262 : 222);
  // The last visible group sets the height. Monthly with the analytic panel gives 262 + 70 + 6 =
  // 338 for the frame and 382 for the window; annual without it gives 153 + 67 + 6 = 226 and 270.
  const QWidget* ultimo = PanelAnalitica->isVisible() ? static_cast<QWidget*>(PanelAnalitica) : GrupoConfiguracionInforme;
  const int alto = ultimo->y() + ultimo->height() + 6;
  Marco->resize(Marco->width(), alto);
  resize(width(), kMarcoTop + alto);
}

// Refills the whole table from the period's budgeted codes; callers test CargadoPlan first to
// avoid repeating the read.
void TF133::CargarCuentasPresupuestadas() {
  if (!PlandeCuentas) return;
  PlandeCuentas->EmptyDataSet();
  {
    const TVentanaProceso ventana(QStringLiteral("Leyendo plan de cuentas"), false);
    for (const auto& [codigo, nombre] : CuentasPresupuestadas(Periodo->Valor().toString())) {
      PlandeCuentas->Insert();
      PlandeCuentas->FieldByName(QStringLiteral("COD"))->setValue(codigo);
      PlandeCuentas->FieldByName(QStringLiteral("NOM"))->setValue(nombre);
      PlandeCuentas->Post();
    }
  }
  PlandeCuentas->First();
  // Set last, so a load that throws halfway leaves the flag false and the next use starts again
  // from an empty table.
  CargadoPlan = true;
}

// Runs before the field looks up its code. The typed text is converted using the company's digit
// counts and written back only when it differs. An ErrorPrograma raised while loading the list
// ends in the same catch.
void TF133::SubcuentaAntesdeLeer(TEntradaConsulta* Campo) {
  try {
    if (!CargadoPlan) CargarCuentasPresupuestadas();
    const TParametrosActual& p = ParametrosActual();
    const QString tecleado = Campo->Text().trimmed();
    const QString codigo = CodigoPresupuestoTecleado(tecleado, p.DigitosAuxiliar, p.DigitosPlan);
    if (codigo != tecleado) Campo->setValor(codigo);
  } catch (const ErrorPrograma&) {
    // A code that is not a number stands as typed.
  }
}

// Normalises the fields so the generators need not know which controls are hidden. SiExcel is not
// filled in here; Barra1Funcion adds it.
TSeleccionComparativo TF133::Seleccion() const {
  TSeleccionComparativo s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.Tipo = Tipo->Valor().toInt();
  s.TipoListado = TipoListado->Valor().toInt() == 2 ? 2 : 1;
  s.Mes = Mes->Valor().toInt();
  s.SubcuentaInicial = SubcuentaInicial->Valor().toString().trimmed();
  s.SubcuentaFinal = SubcuentaFinal->Valor().toString().trimmed();
  s.Calculo = Calculo->Valor().toInt();
  // Without AccesoaB the field is hidden and the value is forced to 1; with it, an empty field (0)
  // also becomes 1.
  s.Doble = ParametrosActual().AccesoaB ? std::max(1, Doble->Valor().toInt()) : 1;
  if (PanelAnalitica->isVisible()) {
    s.Grupo = Grupo->Valor().toString().trimmed();
    // A subgroup means nothing without its group: an empty group with subgroup 3 yields 0.
    s.Subgrupo = s.Grupo.isEmpty() ? 0 : Subgrupo->Valor().toInt();
  }
  return s;
}

bool TF133::ComprobarDatosComparativo() {
  // The leading :: is required. Without it the name would resolve to this member function, which
  // takes no argument, and not to the free function that returns the error text, empty when the
  // selection is valid.
  const QString error = ::ComprobarDatosComparativo(Seleccion());
  if (error.isEmpty()) return false;
  MensajeAviso(error);
  return true;
}

// Blanks only a text that is exactly 0 once trimmed: " 0 " becomes empty, while "0,00" or "10" is
// left alone.
void TF133::ListaLineaComparativo(QString& Value) {
  if (Value.trimmed() == QLatin1String("0")) Value.clear();
}

// Validation comes before the progress window and any generation. Functions outside 1 to 5 are
// ignored, and an ErrorPrograma from any later step is shown as a notice.
void TF133::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  if (ComprobarDatosComparativo()) return;
  try {
    TSeleccionComparativo s = Seleccion();
    SiExcel = Funcion == 4;
    s.SiExcel = SiExcel;
    NoSeguir = false;
    // The names below come from this table, so a listing launched without touching the range
    // fields has to fill it here.
    if (!CargadoPlan) CargarCuentasPresupuestadas();
    QHash<QString, QString> nombres;
    for (PlandeCuentas->First(); !PlandeCuentas->Eof(); PlandeCuentas->Next())
      nombres.insert(PlandeCuentas->FieldByName(QStringLiteral("COD"))->AsString().trimmed(),
                     PlandeCuentas->FieldByName(QStringLiteral("NOM"))->AsString().trimmed());
    const bool mensual = s.Tipo == 1;
    // Declared outside the block so the rows outlive the progress window, which is destroyed
    // before the report is launched.
    TComparativo datos;
    {
      const TVentanaProceso ventana(QStringLiteral("Generando informe comparativo de presupuesto"), true);
      const auto progreso = [](const QString& Texto) { return ActualizarMensajeProceso(Texto); };
      datos = mensual ? GenerarComparativoMensual(s, nombres, progreso) : GenerarComparativoAnual(s, nombres, progreso);
    }
    // A cancelled run prints nothing, not even the rows already gathered.
    NoSeguir = datos.Cancelado;
    if (NoSeguir) return;
    Listar(Funcion, datos, mensual);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// The table lives only for this call, and the report merely borrows it. Its fields depend on the
// mode: annual rows carry three figures, monthly rows a line number, a text and thirteen amounts.
void TF133::Listar(int Funcion, const TComparativo& Datos, bool Mensual) {
  QString definicion = QStringLiteral("S12_CTA*,S40_NOM,R_PRES,R_REAL,R_DESV");
  if (Mensual) {
    definicion = QStringLiteral("S12_CTA*,I_LIN*,S40_NOM,S30_TXT");
    for (int j = 1; j <= 13; ++j) definicion += QStringLiteral(",R_MES") + QString::number(j);
  }
  std::unique_ptr<TClientDataSet> tabla(CrearTablaMemoria(QStringLiteral("Informe_133"), definicion));
  tabla->CreateDataSet();
  for (const TFilaComparativo& f : Datos.Filas) {
    tabla->Insert();
    tabla->FieldByName(QStringLiteral("CTA"))->setValue(f.Cuenta);
    // Cut to 40 characters, the width given to NOM in both definitions.
    tabla->FieldByName(QStringLiteral("NOM"))->setValue(f.Nombre.left(40));
    if (Mensual) {
      tabla->FieldByName(QStringLiteral("LIN"))->setValue(f.Linea);
      tabla->FieldByName(QStringLiteral("TXT"))->setValue(f.Texto);
      // Meses counts from 0, so Meses[0] goes to MES1 and Meses[12] to MES13, the column headed
      // Total.
      for (int j = 1; j <= 13; ++j) tabla->FieldByName(QStringLiteral("MES") + QString::number(j))->setValue(f.Meses[j - 1]);
    } else {
      tabla->FieldByName(QStringLiteral("PRES"))->setValue(f.Presupuesto);
      tabla->FieldByName(QStringLiteral("REAL"))->setValue(f.Real);
      tabla->FieldByName(QStringLiteral("DESV"))->setValue(f.Desviacion);
    }
    tabla->Post();
  }
  FicheroTemporal = tabla.get();
  InformeTratar = Mensual ? Informe2 : Informe1;
  TInforme* i = InformeTratar;
  i->Inicializar();
  i->OnListaLinea = [](QObject*, QString& Value) { ListaLineaComparativo(Value); };
  const QString grupo = Grupo->Valor().toString().trimmed();
  const int subgrupo = Subgrupo->Valor().toInt();
  // The report objects survive between listings, so both lines are cleared first; otherwise a
  // listing without a group would still carry the previous one's heading.
  i->Linea1.clear();
  i->Linea2.clear();
  // With group 5 and subgroup 3 the lines read "5. " and "3. ", each followed by its name. The
  // subgroup is looked up with its group because its number alone does not identify it.
  if (PanelAnalitica->isVisible() && !grupo.isEmpty()) {
    i->Linea1 = grupo + QStringLiteral(". ") +
                NombreFiltroLibro(443, {Igual(QStringLiteral("COD"), grupo)}, QStringLiteral("COD"));
    if (subgrupo != 0)
      i->Linea2 = QString::number(subgrupo) + QStringLiteral(". ") +
                  NombreFiltroLibro(447, {Igual(QStringLiteral("GRU"), grupo), Igual(QStringLiteral("SUB"), subgrupo)},
                                    QStringLiteral("GRU,SUB"));
  }
  i->Linea4 = Calculo->Valor().toInt() == 2 ? QStringLiteral("Desviación calculada sobre contabilizado")
                                           : QStringLiteral("Desviación calculada sobre presupuesto");
  AjustarListadoLibro(*i, Funcion, FechaListado->Valor().toInt(), PaginaListado->Valor().toInt(),
                      TituloListado->Valor().toString().trimmed());
  i->FicheroDataSet = tabla.get();
  // Declared after tabla and therefore destroyed before it, on a normal return or an exception
  // alike. The report and the form thus drop their pointers while the table still exists.
  // InformeTratar must not change during Listar, since the destructor reads it to find the report
  // to detach.
  const struct Fin {
    TF133* p;
    ~Fin() {
      p->InformeTratar->FicheroDataSet = nullptr;
      p->FicheroTemporal = nullptr;
    }
  } fin{this};
  // Monthly listings have several rows per code, so the line number is needed next to the code to
  // keep them in sequence; annual ones have a single row.
  i->Listar(Funcion, Mensual ? QStringLiteral("CTA,LIN") : QStringLiteral("CTA"));
}
