/*
 * Makes the statement of a range of subaccounts, as a report, a workbook or a table to browse. The
 * constructor builds three report layouts that share one set of callbacks, and ListadoExtracto
 * points Informe at the one in use before listing, since the callbacks read their data through
 * that pointer. The opening balances of the whole range are worked out first and kept in Saldos.
 * The header callback loads those of one subaccount into the fields, the line callback adds the
 * movements to them, and the cell callbacks print the results. A change of first date must go
 * through PeriodoFechaInicial and AsignarFicheroyTitulo, which keep the opening data and the chart
 * of accounts in step with it.
 */
#include "ledger/books/P21.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "accounting/ExtractoExcel.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "platform/xlsx/AutomatizacionExcel.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/CeldasListado.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "ledger/CamposLedger.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QString kMarca = QStringLiteral("*");

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }

// A blank or unreadable value gives 0, which the code below takes as no activity, no row or no
// date.
int ValorEntero(const QVariant& v) { return v.toInt(); }

TEntrada* Casilla(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                  int Top) {
  return CasillaLedger(Pantalla, Padre, Nombre, Titulo, Left, Top, 160);
}

TEntrada* Opciones(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                   const QStringList& Items, int Left, int Top) {
  return OpcionesLedger(Pantalla, Padre, Nombre, Titulo, Items, Left, Top, 110);
}

QGroupBox* Grupo(QWidget* Padre, const char* Nombre, const QString& Titulo, int Top, int Alto) {
  return GrupoLedger(Padre, Nombre, Titulo, 4, Top, 592, Alto);
}

// SoloActivas limits the choice in the grid to active subaccounts. The two range fields ask for
// it; the contra account does not, so there an inactive one can still be picked.
TEntradaConsulta* CampoSubcuenta(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                                 int Top, bool SoloActivas) {
  PropiedadesEntradaConsulta p{.Name = QLatin1String(Nombre),
                               .Left = 8,
                               .Top = Top,
                               .Titulo = Titulo,
                               .TituloEsp = 110,
                               .WidthEntrada = 100,
                               .WidthSalida = 300};
  // The NULL test is needed: in SQL, NULL<>'*' is not true, so without it the subaccounts whose
  // NOACT was never filled would drop out of the list.
  if (SoloActivas) p.SQLGrid = TCadenaFiltro("(NOACT<>'*' OR NOACT IS NULL)"_sql);
  return CampoSubcuentaLibro(Pantalla, Padre, p);
}

// The three layouts share file, title, font and the rest of the set-up made here; they differ in
// name, columns, orientation and whether they have the second total.
TInforme* NuevoInforme(TFormulario* Pantalla, const char* Nombre, const QStringList& Cabecera, bool Horizontal,
                       bool DobleTotal) {
  auto* i = new TInforme(Pantalla);
  i->setObjectName(QLatin1String(Nombre));
  i->Fichero = 7;
  i->Nombre = QStringLiteral("Extracto de Cuenta");
  i->Titulo = QStringLiteral("Extracto de Cuenta");
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = 8;
  i->Horizontal = Horizontal;
  i->NoLineasTotal = true;
  i->DobleTotal1 = DobleTotal;
  i->Cabecera = Cabecera;
  return i;
}

QString ImporteTexto(double Valor) { return ImporteATexto(true, Valor); }

}  // namespace

// Fields come first, then the bar and the handlers, then the reports, and last the closing up of
// the lower panel, which needs its fields to exist. Values are left to PrimeraVez.
TF21::TF21(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F21"));
  setWindowTitle(QStringLiteral("Extracto de Cuenta"));
  setTag(21);
  resize(600, 560);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  QGroupBox* datos = Grupo(this, "GrupoDatos", QStringLiteral("Datos del Informe"), 44, 130);
  FechaInicial = CampoFechaLibro(this, datos, "FechaInicial", QStringLiteral("Fecha inicial"), 8, 20, 110);
  Fechafinal = CampoFechaLibro(this, datos, "Fechafinal", QStringLiteral("Fecha final"), 300, 20, 110);
  Ordenacion = Opciones(this, datos, "Ordenacion", QStringLiteral("Ordenación"),
                        {QStringLiteral("Por Fecha"), QStringLiteral("Por Serie/Documento")}, 8, 46);
  // The code tests these options by position: 2 picks the wide layout in ListadoExtracto, and 3
  // makes InformeChequeoLinea add up the lines without printing them. A new option belongs at the
  // end, or those tests must change.
  Tipo = Opciones(this, datos, "Tipo", QStringLiteral("Tipo de Listado"),
                  {QStringLiteral("Abreviado"), QStringLiteral("Extendido"), QStringLiteral("Sólo totales")}, 300, 46);
  SubcuentaInicial = CampoSubcuenta(this, datos, "SubcuentaInicial", QStringLiteral("Subcuenta Inicial"), 72, true);
  SubcuentaFinal = CampoSubcuenta(this, datos, "SubcuentaFinal", QStringLiteral("Subcuenta Final"), 98, true);

  QGroupBox* filtrado = Grupo(this, "GrupoFiltrado", QStringLiteral("Filtrado de Datos"), 178, 78);
  SubcuentaContrapartida =
      CampoSubcuenta(this, filtrado, "SubcuentaContrapartida", QStringLiteral("Contrapartida"), 20, false);
  Serie =
      CampoSerieLibro(this, filtrado, {.Left = 8, .Top = 46, .TituloEsp = 110, .WidthEntrada = 60, .WidthSalida = 60});
  TipoPunteo = Opciones(this, filtrado, "TipoPunteo", QStringLiteral("Opción de punteo"),
                        {QStringLiteral("Visualizar todos"), QStringLiteral("Sólo los no punteados"),
                         QStringLiteral("Sólo los punteados")},
                        300, 46);

  QGroupBox* configuracion = Grupo(this, "GrupoConfiguracion", QStringLiteral("Configuración del Informe"), 260, 156);
  TituloListado = new TEntrada(this, configuracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 20, .Barra = 1,
                                .LongitudEdit = 50, .Titulo = QStringLiteral("Título"), .TituloEsp = 110,
                                .EdicionWidth = 360});
  FechaListado = CampoFechaLibro(this, configuracion, "FechaListado", QStringLiteral("Fecha listado"), 8, 46, 110);
  PaginaListado = new TEntrada(this, configuracion,
                               {.Name = QStringLiteral("PaginaListado"), .Left = 300, .Top = 46, .Barra = 1,
                                .Tipo = Entero, .LongitudEdit = 4, .Titulo = QStringLiteral("1ª Página"),
                                .TituloEsp = 110});
  Letra = Opciones(this, configuracion, "Letra", QStringLiteral("Tamaño letra"),
                   {QStringLiteral("5 px"), QStringLiteral("6 px"), QStringLiteral("7 px"), QStringLiteral("8 px")}, 8,
                   72);
  PaginaSubcuenta = Casilla(this, configuracion, "PaginaSubcuenta", QStringLiteral("Página por Subcuenta"), 300, 72);
  Agrupar = Casilla(this, configuracion, "Agrupar", QStringLiteral("Agrupar Contrapartidas"), 8, 98);
  Asiento = Casilla(this, configuracion, "Asiento", QStringLiteral("Indicar Nº asiento"), 300, 98);
  Saldosa0 = Casilla(this, configuracion, "Saldosa0", QStringLiteral("Imprimir Saldos a 0"), 8, 124);

  PanelOtros = Grupo(this, "PanelOtros", QStringLiteral("Otros Datos"), 420, 104);
  Actividad = CampoActividadLibro(this, PanelOtros,
                                  {.Left = 8, .Top = 20, .TituloEsp = 110, .WidthEntrada = 50, .WidthSalida = 100});
  Doble = Opciones(this, PanelOtros, "Doble", QStringLiteral(" "),
                   {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}, 300, 20);
  Justificante = new TEntrada(this, PanelOtros,
                              {.Name = QStringLiteral("Justificante"), .Left = 8, .Top = 46, .Barra = 1,
                               .LongitudEdit = 10, .Mayusculas = true, .Titulo = QStringLiteral("Justificante"),
                               .TituloEsp = 110});
  Tercero = CampoTerceroLibro(
      this, PanelOtros,
      {.Left = 8, .Top = 72, .Mayusculas = true, .TituloEsp = 110, .WidthEntrada = 120, .WidthSalida = 250});

  // Shows the table that ExtractoPorTabla fills, so the columns listed must exist there. Its key
  // is a whole number because COD holds the row number and not a document key.
  EntradaConsultaExtracto = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("EntradaConsultaExtracto"), .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("DES"),
       .CamposGrid = QStringLiteral("FEC(75/Fecha),SER(50/Serie),DOC(60/Docum.),DES(250/Concepto),"
                                    "CONTRA(70/Contrap.),DEB(80/Debe),HAB(80/Haber),SAL(80/Saldo)"),
       .Columnas = QStringLiteral("0,F,5,M1,6,M1,7,M1"), .NoInicializar = true, .Tipo = ecEntero,
       .Titulo = QStringLiteral("Título"), .Visible = false});

  // The place in the list is the function number passed to Barra1Funcion, so Excel is 4 and the
  // browsable statement is 6.
  AplicarBarraLibro(
      Barra1, SubcuentaInicial,
      {QStringLiteral("Pantalla*Listado por pantalla"), QStringLiteral("Listado*Listado por impresora"),
       QStringLiteral("Adobe*Listado en formato PDF"), QStringLiteral("Excel*Generación de Fichero Excel"),
       QStringLiteral("Mail*Enviar informe por correo electrónico"),
       QStringLiteral("BAR38*Extracto de Cuenta formato accesible")});
  for (TEntradaConsulta* c : {SubcuentaInicial, SubcuentaFinal, SubcuentaContrapartida, Serie, Actividad, Tercero})
    c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  FechaInicial->OnSalidaconCambio = [this](QObject*) { FechaInicialSalidaconCambio(); };
  Fechafinal->OnSalidaconCambio = [this](QObject*) { FechafinalSalidaconCambio(); };
  Serie->OnSalidaconCambio = [this](QObject*) { SerieSalidaconCambio(); };
  Actividad->OnSalidaconCambio = [this](QObject*) { ActividadSalidaconCambio(); };
  RangoSubcuentasLibro(SubcuentaInicial, SubcuentaFinal, SubcuentaContrapartida);
  EntradaConsultaExtracto->OnTexto = [this](QObject*) { EntradaConsultaExtractoTexto(); };
  FicheroExtracto = std::make_unique<TFormaAccesible>(EntradaConsultaExtracto);

  // Informe1 is the upright layout for the short and totals-only types, Informe2 the landscape one
  // for the extended type, and Informe3 the one grouped by contra account, without a second total.
  Informe1 = NuevoInforme(this, "Informe1", DisenoListadoExtracto(1), false, true);
  Informe2 = NuevoInforme(this, "Informe2", DisenoListadoExtracto(2), true, true);
  Informe3 = NuevoInforme(this, "Informe3", DisenoListadoExtracto(3), false, false);
  // The callbacks are the same for the three reports and are not told which one calls. They go by
  // Informe and by the fields of the screen, so Informe must point at the report that is running.
  for (TInforme* i : {Informe1, Informe2, Informe3}) {
    i->OnChequeoCabecera1 = [this](int n, bool& si) { InformeChequeoCabecera1(n, si); };
    i->OnChequeoLinea = [this](bool& si) { InformeChequeoLinea(si); };
    i->OnChequeoPie1 = [this](bool& si) { InformeChequeoPie1(si); };
    i->OnListaLinea = [this](QObject* s, QString& v) { InformeListaLinea(s, v); };
    i->OnListaTotales = [this](QObject* s, QString& v) { InformeListaTotales(s, v); };
  }
  // Gives the pointer a target before any listing has chosen one.
  Informe = Informe1;
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  ConfigurarOtrosDatos();
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF21::~TF21() = default;

// The pointer is tested first because it is null until the constructor has made the object.
bool TF21::DataSetAbierto() const { return FicheroExtracto && FicheroExtracto->Abierto(); }

bool TF21::event(QEvent* Evento) {
  // The first activation runs PrimeraVez inside the base's handling.
  const bool yaActivada = Activada();
  // The flag has to be read before this call and used after it. Read later, it could already be
  // set on the first activation, and FormActivate would run twice, once from PrimeraVez and once
  // here.
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && yaActivada) FormActivate();
  return r;
}

// Reading the default period also makes it the one PeriodoActual gives. An empty or unknown period
// leaves the currency as it was.
void TF21::FormActivate() {
  const TParametrosActual& p = ParametrosActual();
  // The company's default period, on every activation.
  if (!p.PeriodoDefecto.trimmed().isEmpty() && LeerPeriodo(p.PeriodoDefecto.trimmed()))
    if (TAplicacion* a = ObtenerAplicacion()) {
      // Code 1 is pesetas, 0 and 2 are euros, and any other code leaves the application's currency
      // unchanged.
      const int moneda = PeriodoActual().Moneda;
      if (moneda == 1) a->Moneda = MoPesetas;
      else if (moneda == 0 || moneda == 2) a->Moneda = MoEuros;
    }
}

// The dates go in first because the steps at the end read them: AsignarFicheroyTitulo takes the
// year from the first date and the title from both, and PeriodoFechaInicial looks up the opening
// data for the first date.
void TF21::PrimeraVez() {
  FormActivate();
  const TParametrosActual& p = ParametrosActual();
  FechaInicial->setValor(p.InicioDefecto);
  Fechafinal->setValor(p.FinalDefecto);
  Ordenacion->setValor(1);
  Tipo->setValor(1);
  Doble->setValor(1);
  // This 0 is none of the three options, which count from 1. InformeListaLinea gives it a meaning
  // of its own and blanks a cell for 0 but not for 1, although neither adds a note to the heading.
  TipoPunteo->setValor(0);
  Letra->setValor(4);
  FechaListado->setValor(FechaHoy());
  PaginaListado->setValor(1);
  Saldosa0->setText(kMarca);
  FicheroSubcuentas = 415;
  // Set before PeriodoFechaInicial, which hands the present start of the period to
  // LeerPeriodoExtracto by way of PeriodoInicio.
  ComienzoPeriodo = p.InicioDefecto;
  AsignarFicheroyTitulo();
  PeriodoFechaInicial(false);
  SubcuentaInicial->Foco();
}

// Closes up the lower panel in rows of 26. With every field shown, top goes 20, 46, 72, 98, which
// gives a panel 106 high and, from 420, a form of 532. With Tercero alone the panel is 54 and the
// form 480.
void TF21::ConfigurarOtrosDatos() {
  const TParametrosActual& p = ParametrosActual();
  const bool actividades = DatosPrincipal().Actividades;
  Doble->setVisible(p.AccesoaB);
  Justificante->setVisible(p.Justificante);
  Actividad->setVisible(actividades);
  // The fields shown close up; with no activity the entry set takes its
  // place, and the panel and the form shorten with them.
  int top = 20;
  Actividad->move(8, top);
  // Doble stands to the right of Actividad, or at the left margin when there is no activity. The
  // row is counted if either of them is shown.
  Doble->move(actividades ? 300 : 8, top);
  if (actividades || p.AccesoaB) top += 26;
  Justificante->move(8, top);
  if (p.Justificante) top += 26;
  Tercero->move(8, top);
  top += 26;
  PanelOtros->resize(PanelOtros->width(), top + 8);
  resize(width(), PanelOtros->y() + PanelOtros->height() + 6);
}

// The present values go in and the result is copied back whole, so anything LeerPeriodoExtracto
// does not change keeps its former value. A field added to TPeriodoExtracto has to be copied both
// here and in PeriodoInicio.
void TF21::PeriodoFechaInicial(bool CambiarComienzo) {
  TPeriodoExtracto p = PeriodoInicio();
  LeerPeriodoExtracto(ValorEntero(FechaInicial->Valor()), CambiarComienzo, p);
  EjercicioInicio = p.EjercicioInicio;
  ComienzoPeriodo = p.ComienzoPeriodo;
  ExisteAperturaA = p.ExisteAperturaA;
  ExisteAperturaB = p.ExisteAperturaB;
}

void TF21::AsignarFicheroyTitulo() {
  // Dates are integers in the form yyyymmdd, so dividing by 10000 leaves the year: 20240315 gives
  // 2024. A range that runs over two years uses the chart of the first.
  FicheroSubcuentas = FicherosPlanPeriodo(ValorEntero(FechaInicial->Valor()) / 10000).Subcuentas;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
  FechafinalSalidaconCambio();
}

// A change of the first date renews the opening data, the chart file and the title; the title
// comes through FechafinalSalidaconCambio, called at the end of AsignarFicheroyTitulo.
void TF21::FechaInicialSalidaconCambio() {
  PeriodoFechaInicial(true);
  AsignarFicheroyTitulo();
}

// Writes over the title field, so a title typed by hand is lost at the next change of either date.
void TF21::FechafinalSalidaconCambio() {
  TituloListado->setText(TituloExtracto(ValorEntero(FechaInicial->Valor()), ValorEntero(Fechafinal->Valor())));
}

void TF21::SerieSalidaconCambio() {
  ActividadDeSerieLibro(Serie, Actividad);
}

void TF21::ActividadSalidaconCambio() {
  // Choosing an activity drops the series, since the two are alternative filters; going back to 0
  // changes nothing.
  if (ValorEntero(Actividad->Valor()) != 0) Serie->setValor(QString());
}

TSeleccionExtracto TF21::Seleccion() const {
  TSeleccionExtracto s;
  s.FechaInicial = ValorEntero(FechaInicial->Valor());
  s.FechaFinal = ValorEntero(Fechafinal->Valor());
  s.SubcuentaInicial = SubcuentaInicial->Valor().toString().trimmed();
  s.SubcuentaFinal = SubcuentaFinal->Valor().toString().trimmed();
  s.SubcuentaContrapartida = SubcuentaContrapartida->Valor().toString().trimmed();
  s.Serie = Serie->Valor().toString().trimmed();
  s.Actividad = ValorEntero(Actividad->Valor());
  // Without access the field is hidden, so its value is ignored and 1, the first option, is used.
  s.Doble = ParametrosActual().AccesoaB ? ValorEntero(Doble->Valor()) : 1;
  s.Justificante = Justificante->Text().trimmed();
  s.Tercero = Tercero->Valor().toString().trimmed();
  s.TipoPunteo = ValorEntero(TipoPunteo->Valor());
  s.Saldosa0 = Marcado(Saldosa0);
  return s;
}

TPeriodoExtracto TF21::PeriodoInicio() const {
  TPeriodoExtracto p;
  p.EjercicioInicio = EjercicioInicio;
  p.ComienzoPeriodo = ComienzoPeriodo;
  p.ExisteAperturaA = ExisteAperturaA;
  p.ExisteAperturaB = ExisteAperturaB;
  return p;
}

void TF21::Barra1Funcion(int Funcion) {
  try {
    // Function 4 is tested first because it also falls within 1 to 5; after the range test it
    // would go to the paged report.
    if (Funcion == 4)
      GenerarExcelExtracto();
    else if (Funcion >= 1 && Funcion <= 5)
      ListadoExtracto(Funcion);
    else if (Funcion == 6)
      ExtractoPorTabla();
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}

// The selection says which movements go in and the options how they are set out, so the same
// Seleccion serves the three outputs. The leading :: in the last call reaches the free function,
// which this method's own name would otherwise hide.
void TF21::GenerarExcelExtracto() {
  NoSeguir = false;
  TOpcionesExtractoExcel o;
  o.Ordenacion = ValorEntero(Ordenacion->Valor());
  o.Tipo = ValorEntero(Tipo->Valor());
  o.Agrupar = Marcado(Agrupar);
  o.PaginaSubcuenta = Marcado(PaginaSubcuenta);
  o.Asiento = Marcado(Asiento);
  o.Titulo = TituloListado->Text();
  o.FicheroSubcuentas = FicheroSubcuentas;
  TExcel excel;
  ::GenerarExcelExtracto(excel, Seleccion(), PeriodoInicio(), o);
}

void TF21::ListadoExtracto(int Funcion) {
  const TSeleccionExtracto s = Seleccion();
  const bool agrupar = Marcado(Agrupar);
  const int tipo = ValorEntero(Tipo->Valor());
  // Grouping wins over the type: with Agrupar ticked the type has no say in the layout. Types 1
  // and 3 share Informe1, and type 3 differs by holding back its lines.
  Informe = agrupar ? Informe3 : (tipo == 2 ? Informe2 : Informe1);
  Informe->SaltoGrupo = Marcado(PaginaSubcuenta);
  Informe->Inicializar();
  AjustarListadoLibro(*Informe, Funcion, ValorEntero(FechaListado->Valor()), ValorEntero(PaginaListado->Valor()),
                      TituloListado->Text(), ValorEntero(Letra->Valor()));
  const QString subcuentas = QString::number(FicheroSubcuentas);
  // The chart file number changes with the first date, so it is put into the layout for every run.
  // The extended and grouped layouts need it in a second place as well.
  Informe->PonerMarca(0, 13, subcuentas);
  if (Informe == Informe2) Informe->PonerMarca(10, 13, subcuentas);
  if (Informe == Informe3) Informe->PonerMarca(1, 13, subcuentas);
  // The column title must agree with what InformeChequeoLinea puts in Documento, which is the
  // entry number under this same mark. The title goes to 4 or 7 while InformeListaLinea fills
  // cells 5 or 8, so a moved column needs both changed.
  if (Marcado(Asiento)) Informe->AsignarTitulo(agrupar ? 4 : 7, QStringLiteral("Asiento"));

  // The closing space parts this text from the note on ticked movements that may be added after
  // it.
  if (!s.Justificante.isEmpty()) Informe->Linea1 = QStringLiteral("Justif.: ") + s.Justificante + QLatin1Char(' ');
  if (s.TipoPunteo == 2) Informe->Linea1 += QStringLiteral("Movimientos no punteados");
  if (s.TipoPunteo == 3) Informe->Linea1 += QStringLiteral("Movimientos punteados");
  if (!s.Tercero.isEmpty())
    Informe->Linea2 =
        QStringLiteral("Tercero: ") + s.Tercero + QStringLiteral(". ") + NombreRegistroLibro(71, s.Tercero);
  // The series comes first and the activity is named only when there is none; an activity that is
  // not on file adds nothing.
  if (!s.Serie.isEmpty())
    Informe->Linea3 = QStringLiteral("Serie: ") + s.Serie + QStringLiteral(". ") + NombreRegistroLibro(4, s.Serie);
  else if (s.Actividad != 0 && LocalizarRegistro(49, s.Actividad))
    Informe->Linea3 = QStringLiteral("Actividad: %1. ").arg(s.Actividad) + NombreRegistroLibro(49, s.Actividad);
  Informe->Filtrado = FiltroListadoExtracto(s);
  // The balances of the whole range in one pass; the header reads them.
  Saldos = CalcularSaldoAnterior(s, PeriodoInicio());
  // Any value other than 2 sorts by date, so an unset option still gives a usable order.
  const bool porFecha = ValorEntero(Ordenacion->Valor()) != 2;
  QString orden = porFecha ? QStringLiteral("CTA,FEC,SER,COD,LIN") : QStringLiteral("CTA,SER,COD,LIN");
  // Position 4 is just after "CTA,", so CTA,FEC,SER,COD,LIN becomes CTA,CONTRA,FEC,SER,COD,LIN.
  // The subaccount has to stay first, because the running balances are loaded at each header and
  // would start again if the lines of two subaccounts were mixed.
  if (agrupar) orden.insert(4, QStringLiteral("CONTRA,"));
  Informe->Listar(Funcion, orden + QStringLiteral(",EJE"));
}

// Loads the figures brought forward and clears those of the period, so nothing carries over from
// the subaccount before. NoSacarCuenta is kept in a field because the line and foot callbacks need
// the same answer: a subaccount left out must lose its lines and total along with its header.
void TF21::InformeChequeoCabecera1(int, bool& SiImprime) {
  SiImprime = true;
  const TSaldoAnterior a = Saldos.Cuenta(Informe->CampoInforme(QStringLiteral("CTA")).toString().trimmed());
  DebeAnterior = a.Debe;
  HaberAnterior = a.Haber;
  SaldoAnterior = a.Saldo;
  ExisteApertura = a.ExisteApertura;
  SaldoPeriodo = DebePeriodo = HaberPeriodo = 0;
  AcumuladoDebe = AcumuladoHaber = 0;
  NoSacarCuenta = a.NoSacarCuenta;
  if (NoSacarCuenta) SiImprime = false;
}

// Decides whether a line counts and, if so, adds it to the balances. ImprimeLineaExtracto is given
// just the two flags of the header's balance, together with the line's type and date, the first
// date and the ticking option.
void TF21::InformeChequeoLinea(bool& SiImprime) {
  TSaldoAnterior a;
  a.ExisteApertura = ExisteApertura;
  a.NoSacarCuenta = NoSacarCuenta;
  const int tipo = Informe->CampoInforme(QStringLiteral("ASITIP")).toInt();
  const int fecha = Informe->CampoInforme(QStringLiteral("FEC")).toInt();
  SiImprime = ImprimeLineaExtracto(a, tipo, fecha, ValorEntero(FechaInicial->Valor()), ValorEntero(TipoPunteo->Valor()));
  // Leaving here keeps a rejected line out of the balances too, so the printed balance matches the
  // lines above it.
  if (!SiImprime) return;
  // With the mark the cell shows the entry number; without it, series and number joined by a
  // point, such as A.125.
  Documento = Marcado(Asiento) ? Informe->CampoInforme(QStringLiteral("ASI")).toString().trimmed()
                               : Informe->CampoInforme(QStringLiteral("SER")).toString().trimmed() + QLatin1Char('.') +
                                     Informe->CampoInforme(QStringLiteral("COD")).toString().trimmed();
  ImporteDebe = Informe->CampoInforme(QStringLiteral("DEB")).toDouble();
  ImporteHaber = Informe->CampoInforme(QStringLiteral("HAB")).toDouble();
  // From here on SaldoAnterior is the running balance, no longer the one brought forward: 100.00
  // with a debit of 50.25 and a credit of 30.10 goes to 150.25 and then 120.15. Rounding after
  // each step stops the small errors of binary fractions from building up over a long account.
  SaldoAnterior = RedondearImporte(RedondearImporte(SaldoAnterior + ImporteDebe) - ImporteHaber);
  SaldoPeriodo = RedondearImporte(RedondearImporte(SaldoPeriodo + ImporteDebe) - ImporteHaber);
  // For totals only, the line is held back after it has entered the balances. Its debit and credit
  // are added up here by hand, and InformeListaTotales prints these sums instead of the report's.
  if (ValorEntero(Tipo->Valor()) == 3) {
    SiImprime = false;
    DebePeriodo = RedondearImporte(DebePeriodo + ImporteDebe);
    HaberPeriodo = RedondearImporte(HaberPeriodo + ImporteHaber);
  }
}

void TF21::InformeChequeoPie1(bool& SiImprime) { SiImprime = !NoSacarCuenta; }

// Fills cells by their tag; a tag not named here keeps the value the report gave it. The grouped
// layout numbers its cells differently, so it is dealt with first and leaves before the switch,
// where the same tags mean other things.
void TF21::InformeListaLinea(QObject* Sender, QString& Value) {
  const int columna = EtiquetaEmisor(Sender);
  const bool sinPunteo = ValorEntero(TipoPunteo->Valor()) == 0;
  if (Marcado(Agrupar)) {
    if (columna == 5) Value = Documento;
    if (columna == 9 && sinPunteo) Value = QStringLiteral(" ");
    return;
  }
  const bool extendido = ValorEntero(Tipo->Valor()) == 2;
  switch (columna) {
    case 2: Value = QStringLiteral("Saldo a ") + FechaATexto(ValorEntero(FechaInicial->Valor())) + QStringLiteral(" ....."); break;
    case 3: Value = ImporteTexto(DebeAnterior); break;
    case 4: Value = ImporteTexto(HaberAnterior); break;
    // This prints the balance brought forward as long as no line has been added yet; cells 13 and
    // 14 use the same field later, when it is the running balance.
    case 5: Value = ImporteTexto(SaldoAnterior); break;
    case 8: Value = Documento; break;
    // The extended layout has one more column, which moves the balance from cell 13 to 14 and the
    // cell to be blanked from 14 to 15. That is why both cases look at the type.
    case 13:
      if (!extendido) Value = ImporteTexto(SaldoAnterior);
      break;
    case 14:
      if (extendido) Value = ImporteTexto(SaldoAnterior);
      else if (sinPunteo) Value = QStringLiteral(" ");
      break;
    case 15:
      if (extendido && sinPunteo) Value = QStringLiteral(" ");
      break;
    default: break;
  }
}

// Tags from 1110 belong to the total of the period and those from 2110 to the total of the year,
// which adds what was brought forward. The grouped layout keeps the report's own totals.
void TF21::InformeListaTotales(QObject* Sender, QString& Value) {
  if (Marcado(Agrupar)) return;
  const int tipo = ValorEntero(Tipo->Valor());
  // The extended layout has its amounts one column further right.
  const int celda = EtiquetaEmisor(Sender) - (tipo == 2 ? 1 : 0);
  // In the extended layout tag 1112 less 1 gives 1111, the debit, so one set of cases serves both
  // layouts.
  switch (celda) {
    case 1110: Value = QStringLiteral("Total Periodo ...."); break;
    case 1111:
      // For types 1 and 2 the report has already added up the column; its text is read back as a
      // number and kept for the total of the year. Cell 1111 must therefore be asked for before
      // 2111, and 1112 before 2112.
      if (tipo == 3) Value = TextoValorCrudo(QVariant(DebePeriodo));
      else AcumuladoDebe = TextoAReal(Value);
      break;
    case 1112:
      if (tipo == 3) Value = TextoValorCrudo(QVariant(HaberPeriodo));
      else AcumuladoHaber = TextoAReal(Value);
      break;
    case 1113: Value = TextoValorCrudo(QVariant(SaldoPeriodo)); break;
    case 2110: Value = QStringLiteral("Total Ejercicio .."); break;
    case 2111:
      // The debit brought forward plus that of the period: 1000.00 and 250.50 give 1250.50. The
      // period's part comes from the hand-made sum for type 3 and from the text read back for the
      // others.
      Value = ImporteTexto(RedondearImporte(DebeAnterior + (tipo == 3 ? DebePeriodo : AcumuladoDebe)));
      break;
    case 2112:
      Value = ImporteTexto(RedondearImporte(HaberAnterior + (tipo == 3 ? HaberPeriodo : AcumuladoHaber)));
      break;
    // At the foot all the lines have been added, so this is the closing balance.
    case 2113: Value = ImporteTexto(SaldoAnterior); break;
    default: break;
  }
}

void TF21::ExtractoPorTabla() {
  const TSeleccionExtracto s = Seleccion();
  // The table has a single balance column and no field for the subaccount, so movements of several
  // could not be told apart.
  if (!UnaSolaSubcuenta(s)) {
    MensajeAviso(MensajeUnaSubcuenta());
    return;
  }
  if (!FicheroExtracto->Crear(QStringLiteral("Extracto"), DefinicionExtractoTabla())) return;
  TClientDataSet* extracto = FicheroExtracto->Fichero();
  QPointer<TF21> yo(this);
  // The rows are collected in a local list and reach the table only after the reading has ended
  // and the screen is known to exist.
  QList<TFilaExtracto> filas;
  if (!LeerConProcesoLedger(QStringLiteral("Leyendo movimientos de la subcuenta"), [&] {
        // The callback shows the row and date being read and hands back what
        // ActualizarMensajeProceso returns, so that the reader can learn of a cancel.
        filas = LeerExtractoTabla(s, PeriodoInicio(), [](int Fila, int Fecha) {
          return ActualizarMensajeProceso(QString::number(Fila) + QStringLiteral("  ") + FechaATexto(Fecha));
        });
      }))
    return;
  // The table belongs to an object this screen owns, so the pointer taken above may be used only
  // if the screen is still there.
  if (!yo) return;
  for (const TFilaExtracto& f : filas) {
    extracto->Append();
    // COD is the row number that EntradaConsultaExtractoTexto searches for when a row is chosen.
    extracto->FieldByName(QStringLiteral("COD"))->setValue(f.Cod);
    extracto->FieldByName(QStringLiteral("EJE"))->setValue(f.Eje);
    extracto->FieldByName(QStringLiteral("SER"))->setValue(f.Ser);
    extracto->FieldByName(QStringLiteral("DOC"))->setValue(f.Doc);
    extracto->FieldByName(QStringLiteral("FEC"))->setValue(f.Fec);
    extracto->FieldByName(QStringLiteral("DES"))->setValue(f.Des.left(40));
    extracto->FieldByName(QStringLiteral("CONTRA"))->setValue(f.Contra);
    extracto->FieldByName(QStringLiteral("DEB"))->setValue(f.Deb);
    extracto->FieldByName(QStringLiteral("HAB"))->setValue(f.Hab);
    extracto->FieldByName(QStringLiteral("SAL"))->setValue(f.Sal);
    // These two are not shown in the grid; they are stored so that a chosen row can tell which
    // screen opens its entry.
    extracto->FieldByName(QStringLiteral("ASITIP"))->setValue(f.AsiTip);
    extracto->FieldByName(QStringLiteral("TIPINT"))->setValue(f.TipInt);
    extracto->Post();
  }
  FicheroExtracto->Abrir();
}

void TF21::EntradaConsultaExtractoTexto() {
  TClientDataSet* f = FicheroExtracto->Fichero();
  // An empty look-up gives 0, so the test on 1 below also covers the case where nothing was
  // chosen.
  const int fila = ValorEntero(EntradaConsultaExtracto->Valor());
  // Row 1 is the balance brought forward.
  if (!f || fila <= 1 || !f->Locate(QStringLiteral("COD"), fila)) return;
  // The two types of the stored row decide the screen, and 0 means there is none to open, in which
  // case nothing happens.
  const int pantalla =
      PantallaAsientoDiario(static_cast<int>(f->FieldByName(QStringLiteral("TIPINT"))->AsInteger()),
                            static_cast<int>(f->FieldByName(QStringLiteral("ASITIP"))->AsInteger()),
                            TPasoFacturas::SoloFacturas);
  TAplicacion* a = ObtenerAplicacion();
  if (pantalla == 0 || !a) return;
  // Year, series and number identify the entry for the screen that is opened; they come from the
  // table row, so the movement is not read again here.
  TPasoPantalla paso;
  paso.EjercicioPaso = f->FieldByName(QStringLiteral("EJE"))->AsString().trimmed();
  paso.SeriePaso = f->FieldByName(QStringLiteral("SER"))->AsString().trimmed();
  paso.NumeroPaso = static_cast<int>(f->FieldByName(QStringLiteral("DOC"))->AsInteger());
  a->EntrarenOpcion(pantalla, paso);
}
