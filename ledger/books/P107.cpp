/*
 * Prints the trial balance of a period, or sends it to a workbook. The constructor builds the
 * fields, four bars and ten listings, and the first activation fills in the defaults. A change of
 * period drives the rest of the screen: dates, currency, layout, title and the chart files to
 * read. A bar function reaches Barra1Funcion, ListadoBalance picks and prepares one listing, and
 * while that runs it calls back into the screen, which takes the figures from Calculo. Those
 * callbacks depend on Informe and TipoInforme, so both must be set before Listar.
 */
#include "ledger/books/P107.h"

#include <QEvent>
#include <QGroupBox>
#include <QSet>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "accounting/BalanceExcel.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "platform/xlsx/AutomatizacionExcel.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OpcionesCasilla.h"
#include "controls/OrdenTabulacion.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "ledger/CamposLedger.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Marcar ticks a box by writing this text in it and clears the box with an empty one.
const QString kMarca = QStringLiteral("*");

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }
void Marcar(TEntrada* Casilla, bool Si) { Casilla->setText(Si ? kMarca : QString()); }
int ValorEntero(const QVariant& v) { return v.toInt(); }

TEntrada* Casilla(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                  int Top) {
  return CasillaLedger(Pantalla, Padre, Nombre, Titulo, Left, Top, 130);
}

TEntrada* Opciones(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                   const QStringList& Items, int Left, int Top, int TituloEsp = 100) {
  return OpcionesLedger(Pantalla, Padre, Nombre, Titulo, Items, Left, Top, TituloEsp);
}

QGroupBox* Grupo(QWidget* Padre, const char* Nombre, const QString& Titulo, int Left, int Top, int Ancho, int Alto) {
  return GrupoLedger(Padre, Nombre, Titulo, Left, Top, Ancho, Alto);
}

// A range field of a chart level, carried by bar Barra.
TEntradaConsulta* Rango(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Barra,
                        int Fichero, int Longitud, int Top) {
  // The field is created hidden, and ColocarRangosBalance shows the pair that belongs to the
  // chosen level. The file given here is a starting value, since the period decides which chart
  // file applies.
  return new TEntradaConsulta(Pantalla, Padre,
                              {.Name = QLatin1String(Nombre),
                               .Left = 8,
                               .Top = Top,
                               .Barra = Barra,
                               .FicheroSalida = Fichero,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD,NOM"),
                               .NoExiste = true,
                               .CampoSubcuenta = true,
                               .Tipo = ecEntero,
                               .LongitudEdit = Longitud,
                               .Titulo = Titulo,
                               .TituloEsp = 120,
                               .WidthSalida = 140,
                               .Visible = false});
}

TEntradaConsulta* RangoSubcuenta(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                                 int Top) {
  // The code is kept as text limited to digits, while the shorter levels are integers, and
  // Seleccion reads it as a string. The grid's condition names NULL apart because in SQL a NULL
  // compared with '*' is not true, and those subaccounts would drop out. The length of 8 lasts
  // until ColocarRangosBalance sets the company's own number of digits.
  return new TEntradaConsulta(Pantalla, Padre,
                              {.Name = QLatin1String(Nombre),
                               .Left = 8,
                               .Top = Top,
                               .Barra = 1,
                               .FicheroSalida = 5,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
                               .ColumnaOrden = 2,
                               .SQLGrid = TCadenaFiltro("(NOACT<>'*' OR NOACT IS NULL)"_sql),
                               .EntradaEspecial = ecSubcuenta,
                               .NoExiste = true,
                               .CampoSubcuenta = true,
                               .Caracteres = QStringLiteral("0123456789"),
                               .LongitudEdit = 8,
                               .Titulo = Titulo,
                               .TituloEsp = 120,
                               .WidthSalida = 140});
}

}  // namespace

TF107::TF107(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F107"));
  setWindowTitle(QStringLiteral("Balance de Sumas y Saldos"));
  setTag(107);
  resize(782, 413);
  // There are four bars because a bar is pointed at one chart file at a time. Barra1 carries the
  // subaccounts, and Barra2, Barra3 and Barra4 carry the subgroups, accounts and auxiliary
  // accounts; CambiarPeriodoBalance gives each its file.
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra2 = new TBarra(this, this, {.Name = QStringLiteral("Barra2")});
  Barra3 = new TBarra(this, this, {.Name = QStringLiteral("Barra3")});
  Barra4 = new TBarra(this, this, {.Name = QStringLiteral("Barra4")});

  GrupoDatos = Grupo(this, "GrupoDatos", QStringLiteral("Datos del Informe"), 4, 44, 384, 184);
  Periodo = CampoPeriodoLibro(this, GrupoDatos,
                              {.Name = QStringLiteral("Periodo"),
                               .Left = 8,
                               .Top = 20,
                               .Titulo = QStringLiteral("Periodo Contable"),
                               .TituloEsp = 120,
                               .WidthSalida = 140});
  Desde = CampoFechaLibro(this, GrupoDatos, "Desde", QStringLiteral("Fecha inicial"), 8, 46, 120);
  Hasta = CampoFechaLibro(this, GrupoDatos, "Hasta", QStringLiteral("Fecha final"), 8, 72, 120);
  Nivel = Opciones(this, GrupoDatos, "Nivel", QStringLiteral("Nivel del Listado"),
                   {QStringLiteral("Grupo"), QStringLiteral("Subgrupo"), QStringLiteral("Cuenta"),
                    QStringLiteral("Cuenta auxiliar"), QStringLiteral("Subcuenta")},
                   8, 98, 120);
  // The four pairs of range fields share the same two places, tops 124 and 150, so no more than
  // one pair may be visible. In these calls the numbers are bar, file, length and top: 4, 39, 4,
  // 124 is bar 4, file 39, four digits.
  SubgrupoInicial = Rango(this, GrupoDatos, "SubgrupoInicial", QStringLiteral("Subgrupo Inicial"), 2, 2, 2, 124);
  SubgrupoFinal = Rango(this, GrupoDatos, "SubgrupoFinal", QStringLiteral("Subgrupo Final"), 2, 2, 2, 150);
  CuentaInicial = Rango(this, GrupoDatos, "CuentaInicial", QStringLiteral("Cuenta Inicial"), 3, 3, 3, 124);
  CuentaFinal = Rango(this, GrupoDatos, "CuentaFinal", QStringLiteral("Cuenta Final"), 3, 3, 3, 150);
  CuentaAuxiliarInicial =
      Rango(this, GrupoDatos, "CuentaAuxiliarInicial", QStringLiteral("Cuenta Auxiliar Inicial"), 4, 39, 4, 124);
  CuentaAuxiliarFinal =
      Rango(this, GrupoDatos, "CuentaAuxiliarFinal", QStringLiteral("Cuenta Auxiliar Final"), 4, 39, 4, 150);
  SubcuentaInicial = RangoSubcuenta(this, GrupoDatos, "SubcuentaInicial", QStringLiteral("Subcuenta Inicial"), 124);
  SubcuentaFinal = RangoSubcuenta(this, GrupoDatos, "SubcuentaFinal", QStringLiteral("Subcuenta Final"), 150);

  GrupoConfiguracion =
      Grupo(this, "GrupoConfiguracion", QStringLiteral("Configuración del Informe"), 394, 44, 384, 158);
  FechaListado = CampoFechaLibro(this, GrupoConfiguracion, "FechaListado", QStringLiteral("Fecha listado"), 8, 20, 100);
  PaginaListado = new TEntrada(this, GrupoConfiguracion,
                               {.Name = QStringLiteral("PaginaListado"), .Left = 8, .Top = 46, .Barra = 1,
                                .Tipo = Entero, .LongitudEdit = 4, .Titulo = QStringLiteral("1ª Página"),
                                .TituloEsp = 100});
  TituloListado = new TEntrada(this, GrupoConfiguracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 72, .Barra = 1,
                                .LongitudEdit = 50, .Titulo = QStringLiteral("Título"), .TituloEsp = 100,
                                .EdicionWidth = 270});
  Letra = Opciones(this, GrupoConfiguracion, "Letra", QStringLiteral("Tamaño letra"),
                   {QStringLiteral("5 px"), QStringLiteral("6 px"), QStringLiteral("7 px"), QStringLiteral("8 px")}, 8,
                   98);
  Cabecera = Casilla(this, GrupoConfiguracion, "Cabecera", QStringLiteral("Repetir cabecera"), 8, 124);

  GrupoNiveles = Grupo(this, "GrupoNiveles", QStringLiteral("Niveles de Agrupación"), 394, 206, 384, 78);
  CampoGrupo = Casilla(this, GrupoNiveles, "CampoGrupo", QStringLiteral("Grupo"), 8, 20);
  CampoSubgrupo = Casilla(this, GrupoNiveles, "CampoSubgrupo", QStringLiteral("Subgrupo"), 200, 20);
  CampoCuenta = Casilla(this, GrupoNiveles, "CampoCuenta", QStringLiteral("Cuenta"), 8, 46);
  CampoCuentaAuxiliar = Casilla(this, GrupoNiveles, "CampoCuentaAuxiliar", QStringLiteral("Cuenta Auxiliar"), 200, 46);

  GrupoOpciones = Grupo(this, "GrupoOpciones", QStringLiteral("Opciones del listado"), 4, 290, 774, 104);
  Saldo0 = Casilla(this, GrupoOpciones, "Saldo0", QStringLiteral("Saldos a 0"), 8, 20);
  CampoPeriodo = Casilla(this, GrupoOpciones, "CampoPeriodo", QStringLiteral("Datos Periodo"), 270, 20);
  CampoAcumulado = Casilla(this, GrupoOpciones, "CampoAcumulado", QStringLiteral("Acumulado Ejercicio"), 530, 20);
  IncluirApertura = Casilla(this, GrupoOpciones, "IncluirApertura", QStringLiteral("Incluir Apertura"), 8, 46);
  IncluirPyG = Casilla(this, GrupoOpciones, "IncluirPyG", QStringLiteral("Incluir P. y G."), 270, 46);
  IncluirCierre = Casilla(this, GrupoOpciones, "IncluirCierre", QStringLiteral("Incluir cierre"), 530, 46);
  ColumnaSaldoInicial =
      Casilla(this, GrupoOpciones, "ColumnaSaldoInicial", QStringLiteral("Ver saldo inicial"), 8, 72);
  // Each box against its caption, the boxes of a column lined up.
  for (const QList<TEntrada*>& columna :
       {QList<TEntrada*>{CampoGrupo, CampoCuenta}, QList<TEntrada*>{CampoSubgrupo, CampoCuentaAuxiliar},
        QList<TEntrada*>{Saldo0, IncluirApertura, ColumnaSaldoInicial}, QList<TEntrada*>{CampoPeriodo, IncluirPyG},
        QList<TEntrada*>{CampoAcumulado, IncluirCierre}})
    AjustarColumnaOpciones(columna);

  PanelOtros = Grupo(this, "PanelOtros", QStringLiteral("Otros Datos"), 4, 398, 774, 63);
  Actividad = CampoActividadLibro(this, PanelOtros, {.Left = 8, .Top = 20, .Obligatorio = true, .TituloEsp = 100});
  // The values are 1, 2 and 3 in this order. Without AccesoaB the field is hidden and Seleccion
  // sends 1 whatever it holds.
  Doble = Opciones(this, PanelOtros, "Doble", QStringLiteral(" "),
                   {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}, 470, 20, 10);
  Moneda = Opciones(this, PanelOtros, "Moneda", QStringLiteral("Moneda"),
                    {QStringLiteral("Pesetas"), QStringLiteral("Euros")}, 610, 20, 60);
  // Hidden to begin with; CambiarPeriodoBalance shows it for a period kept in pesetas.
  Moneda->setVisible(false);

  BoxAnalitica = Grupo(this, "BoxAnalitica", QStringLiteral("Acotación de datos analítica"), 4, 465, 774, 63);
  GrupoAnalitica = CampoGrupoLibro(this, BoxAnalitica,
                                   {.Name = QStringLiteral("GrupoAnalitica"),
                                    .Left = 8,
                                    .Top = 20,
                                    .Obligatorio = true,
                                    .CamposGrid = QStringLiteral("COD,NOM"),
                                    .Titulo = QStringLiteral("Grupo Explotación"),
                                    .TituloEsp = 110,
                                    .WidthSalida = 150});
  // Made after GrupoAnalitica, whose pointer it takes to look subgroups up within the group typed.
  SubgrupoAnalitica = CampoSubgrupoLibro(this, BoxAnalitica,
                                         {.Name = QStringLiteral("SubgrupoAnalitica"),
                                          .Left = 400,
                                          .Top = 20,
                                          .Barra = 1,
                                          .Obligatorio = true,
                                          .EntradaSegundaCampo = GrupoAnalitica,
                                          .CamposGrid = QStringLiteral("SUB,NOM"),
                                          .Titulo = QStringLiteral("Subgrupo"),
                                          .TituloEsp = 80,
                                          .WidthSalida = 150});

  AplicarBarraListadosLibro(Barra1, Periodo);
  const QStringList ocultos{QStringLiteral("Pantalla*Listado por pantalla"),
                            QStringLiteral("Listado*Listado por impresora"),
                            QStringLiteral("Excel*Generación de hoja Excel")};
  // These bars exist for the fields they carry and are not shown themselves. Their functions go to
  // the same method as those of Barra1, so a function started from one of their fields gives the
  // same output.
  for (TBarra* b : {Barra2, Barra3, Barra4}) {
    b->Aplicar({.Name = b->objectName(), .Botones = BotonesFunciones(ocultos), .Construir = true});
    b->setVisible(false);
    b->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  }
  // The look-up files are opened here: the bars have no file of their own.
  for (TEntradaConsulta* c : {Periodo, Actividad, GrupoAnalitica, SubgrupoAnalitica}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Nivel->OnSalidaconCambio = [this](QObject*) { NivelSalidaconCambio(); };
  Desde->OnSalidaconCambio = [this](QObject*) { DesdeSalidaconCambio(); };
  Hasta->OnSalidaconCambio = [this](QObject*) { HastaSalidaconCambio(); };
  // The code is completed before the look-up reads it, because the look-up has to search for the
  // full code. The auxiliary accounts below are completed on leaving the field instead, since they
  // are handled as numbers.
  SubcuentaInicial->OnAntesdeLeer = [this](QObject*) { SubcuentaInicialAntesdeLeer(SubcuentaInicial); };
  SubcuentaFinal->OnAntesdeLeer = [this](QObject*) { SubcuentaInicialAntesdeLeer(SubcuentaFinal); };
  CuentaAuxiliarInicial->OnSalidaconCambio = [this](QObject*) {
    CuentaAuxiliarInicialSalidaconCambio(CuentaAuxiliarInicial);
  };
  CuentaAuxiliarFinal->OnSalidaconCambio = [this](QObject*) { CuentaAuxiliarInicialSalidaconCambio(CuentaAuxiliarFinal); };
  CampoPeriodo->OnChange = [this](QObject*) { CampoPeriodoChange(); };

  // The ten listings: levels 1 to 5 with six amount columns, then with five.
  for (int k = 0; k < 10; ++k) {
    // For k = 7 the level is 7 % 5 + 1 = 3 and seis is false, so the listing is Informe13.
    // ListadoBalance finds it again as 5 + 3 - 1 = 7; the two formulas must change together.
    const int nivel = k % 5 + 1;
    const bool seis = k < 5;
    auto* i = new TInforme(this);
    i->setObjectName(QStringLiteral("Informe%1").arg(seis ? nivel : 10 + nivel));
    i->TipoLetra = QStringLiteral("Arial");
    i->TamanoLetra = 7;
    i->NoLineasTotal = true;
    i->Titulo = QStringLiteral("Balance de Sumas y Saldos");
    i->Nombre = QStringLiteral("Balance de Sumas y Saldos");
    const bool dobles = !(nivel == 2 && !seis);
    i->DobleTotal1 = i->DobleTotal2 = i->DobleTotal3 = dobles;
    i->Cabecera = DisenoListadoBalance(nivel, seis);
    // The order in a run is start, then checks and texts for the lines and bands, then the end.
    // The start loads Calculo and the end releases it, so the callbacks between them can count on
    // it.
    i->OnInicioInforme = [this](bool& si) { InicioInformeBalance(si); };
    i->OnFinalInforme = [this](QObject*) { FinalInformeBalance(); };
    i->OnChequeoLinea = [this](bool& si) { ChequeoLineaBalance(si); };
    i->OnListaLinea = [this](QObject* s, QString& v) { ListaLineaBalance(s, v); };
    i->OnListaTotales = [this](QObject* s, QString& v) { ListaTotalesBalance(s, v); };
    // A listing has one band for each level above its own: none at level 1 and four at level 5.
    // One handler serves them all and tells them apart by the band number it receives.
    auto cabecera = [this](int n, bool& si) { ChequeoCabeceraBalance(n, si); };
    if (nivel >= 2) i->OnChequeoCabecera1 = cabecera;
    if (nivel >= 3) i->OnChequeoCabecera2 = cabecera;
    if (nivel >= 4) i->OnChequeoCabecera3 = cabecera;
    if (nivel >= 5) i->OnChequeoCabecera4 = cabecera;
    Informes[k] = i;
  }
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  // The visibility of these fields is settled before ColocarCamposBalance, which places the panels
  // and sizes the window according to what is hidden.
  Doble->setVisible(ParametrosActual().AccesoaB);
  Actividad->setVisible(DatosPrincipal().Actividades);
  ColocarCamposBalance();
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF107::~TF107() = default;

void TF107::PrimeraVez() { FormActivate(); }

bool TF107::event(QEvent* Evento) {
  // Later activations re-read the period's currency; the first one is
  // the screen's set-up (PrimeraVez).
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) MonedaPeriodoLibro(Periodo->Valor().toString());
  return r;
}

// The defaults are set in order of dependence: the period goes in before CambiarPeriodoBalance
// reads it, and the ranges are placed by an explicit call so as not to depend on a change event.
// With CampoPeriodo unmarked the listing type is 2, so an untouched screen prints level 5 with
// five columns, which is Informes[9].
void TF107::FormActivate() {
  Letra->setValor(3);
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  CambiarPeriodoBalance();
  Nivel->setValor(5);
  Doble->setValor(1);
  ColocarRangosBalance(5);
  for (TEntrada* c : {CampoGrupo, CampoSubgrupo, CampoCuenta, CampoCuentaAuxiliar}) Marcar(c, false);
  Marcar(Saldo0, true);
  Marcar(CampoPeriodo, false);
  Marcar(CampoAcumulado, true);
  FechaListado->setValor(FechaHoy());
  PaginaListado->setValor(1);
}

void TF107::ColocarCamposBalance() {
  // isHidden tells whether a field was hidden on purpose. isVisible would not do, as it is false
  // for every field while the window itself has not been shown, and the constructor already calls
  // this method.
  const bool actividad = !Actividad->isHidden();
  const bool doble = !Doble->isHidden();
  const bool moneda = !Moneda->isHidden();
  // Alone in its panel, the activity's name takes the space that the other two fields leave free.
  Actividad->setWidthSalida(!doble && !moneda ? 489 : 250);
  const bool otros = actividad || doble || moneda;
  PanelOtros->setVisible(otros);
  const bool analitica = ParametrosActual().Analitica;
  BoxAnalitica->setVisible(analitica);
  // The heights leave 19 below the last panel shown. With both panels the analytic one ends at 465
  // + 63 = 528, and the window is 547. With one panel, at 398, the end is 461 and the window 480.
  // With neither, the options end at 394 and the window is 413.
  if (otros) {
    BoxAnalitica->move(4, 465);
    resize(width(), analitica ? 547 : 480);
  } else {
    BoxAnalitica->move(4, 398);
    resize(width(), analitica ? 480 : 413);
  }
}

void TF107::AsignarTituloBalance() {
  // The whole title is rewritten at each change of period or date, so a title typed by hand lasts
  // until the next such change.
  TituloListado->setText(QStringLiteral("Balance de Sumas y Saldos del ") + FechaATexto(ValorEntero(Desde->Valor())) +
                         QStringLiteral(" al ") + FechaATexto(ValorEntero(Hasta->Valor())));
}

void TF107::CambiarPeriodoBalance() {
  // An unknown period changes nothing.
  if (!FechasPeriodoLibro(Periodo, Desde, Hasta)) return;
  // FechasPeriodoLibro has just loaded this record. No other period may be read between that call
  // and this line.
  const TPeriodosLeidos& p = PeriodoActual();
  const bool pesetas = p.Moneda == 1;
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = pesetas ? MoPesetas : MoEuros;
  // Shown or hidden before ColocarCamposBalance, which counts this field when it decides whether
  // the panel is needed.
  Moneda->setVisible(pesetas);
  Moneda->setValor(pesetas ? 1 : 0);
  ColocarCamposBalance();
  AsignarTituloBalance();
  // The chart files depend on the year in which the period starts, so the look-ups of all four
  // bars and the ten listings are pointed at them again. Leaving one out would mix codes of one
  // year's chart with names of another.
  FicherosPlan = FicherosPlanPeriodo(p.AnoInicial);
  Barra1->CambiarCamposSubcuenta(FicherosPlan.Subcuentas);
  Barra2->CambiarCamposSubcuenta(FicherosPlan.Subgrupos);
  Barra3->CambiarCamposSubcuenta(FicherosPlan.Cuentas);
  Barra4->CambiarCamposSubcuenta(FicherosPlan.Auxiliares);
  const TFicherosPlan& f = FicherosPlan;
  const int ficheros[5] = {f.Grupos, f.Subgrupos, f.Cuentas, f.Auxiliares, f.Subcuentas};
  // Both halves of the array run through the same five levels, so k = 3 and k = 8 alike take the
  // auxiliary accounts' file.
  for (int k = 0; k < 10; ++k) Informes[k]->Fichero = ficheros[k % 5];
}

void TF107::PeriodoSalidaconCambio() { CambiarPeriodoBalance(); }

void TF107::NivelSalidaconCambio() { ColocarRangosBalance(ValorEntero(Nivel->Valor())); }

// All eight fields are hidden first, so at level 1, or with a value out of range, none is left on
// view. Hidden fields keep what was typed in them and Seleccion still copies it; the listing's own
// filter uses just the pair of its level.
void TF107::ColocarRangosBalance(int NivelRangos) {
  for (TEntradaConsulta* c : {SubgrupoInicial, SubgrupoFinal, CuentaInicial, CuentaFinal, CuentaAuxiliarInicial,
                              CuentaAuxiliarFinal, SubcuentaInicial, SubcuentaFinal})
    c->setVisible(false);
  TEntradaConsulta* primero = nullptr;
  TEntradaConsulta* segundo = nullptr;
  const TParametrosActual& p = ParametrosActual();
  switch (NivelRangos) {
    case 2: primero = SubgrupoInicial, segundo = SubgrupoFinal; break;
    case 3: primero = CuentaInicial, segundo = CuentaFinal; break;
    case 4:
      primero = CuentaAuxiliarInicial, segundo = CuentaAuxiliarFinal;
      // The number of digits belongs to the company's chart, so the lengths given at construction
      // are corrected each time the level is shown.
      primero->setLongitudEdit(p.DigitosAuxiliar);
      segundo->setLongitudEdit(p.DigitosAuxiliar);
      break;
    case 5:
      primero = SubcuentaInicial, segundo = SubcuentaFinal;
      primero->setLongitudEdit(p.DigitosPlan);
      segundo->setLongitudEdit(p.DigitosPlan);
      break;
    default: return;
  }
  primero->setVisible(true);
  segundo->setVisible(true);
  // While the window is not yet on screen, as during construction, there is no field to move the
  // focus to.
  if (isVisible()) primero->Foco();
}

void TF107::DesdeSalidaconCambio() { AsignarTituloBalance(); }

void TF107::HastaSalidaconCambio() { AsignarTituloBalance(); }

void TF107::SubcuentaInicialAntesdeLeer(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  // An empty box stays empty, since that means no limit on its side of the range. Unlike
  // RangoSubcuentasLibro, this does not copy the start into the end.
  if (!texto.isEmpty()) Campo->setText(ExpandirCuenta(texto, ParametrosActual().DigitosPlan));
}

void TF107::CuentaAuxiliarInicialSalidaconCambio(TEntradaConsulta* Campo) {
  const int digitos = ParametrosActual().DigitosAuxiliar;
  // With four auxiliary digits, 430 becomes 4300, and 4300 stays as it is. Zero is left alone
  // because the listing takes it as no limit.
  const QString texto = QString::number(ValorEntero(Campo->Valor()));
  // Completed with zeros on the right up to the auxiliary digits.
  if (ValorEntero(Campo->Valor()) != 0 && texto.size() < digitos)
    Campo->setValor(TextoAEntero(texto + QString(digitos - texto.size(), QLatin1Char('0'))));
}

// The opening entry follows this mark both ways: asking for the period's figures includes it and
// withdrawing the mark takes it out. The user can still change IncluirApertura afterwards, until
// CampoPeriodo changes again.
void TF107::CampoPeriodoChange() { Marcar(IncluirApertura, Marcado(CampoPeriodo)); }

// An empty level reads as 0 and becomes 1. The limits keep the index into Informes between 0 and 9
// and the number of bands between none and four.
int TF107::NivelListado() const { return qBound(1, ValorEntero(Nivel->Valor()), 5); }

TSeleccionBalance TF107::Seleccion() const {
  const TParametrosActual& p = ParametrosActual();
  TSeleccionBalance s;
  // Copied from the member and not read from the period here, so ListadoBalance and
  // GenerarExcelBalance must set InicioPeriodo before they call this.
  s.InicioPeriodo = InicioPeriodo;
  s.Desde = ValorEntero(Desde->Valor());
  s.Hasta = ValorEntero(Hasta->Valor());
  s.Nivel = NivelListado();
  // Without CampoPeriodo the type is 2, whatever CampoAcumulado says. With both marks it is 1, the
  // layout of six amount columns, and with CampoPeriodo alone it is 3.
  s.Tipo = !Marcado(CampoPeriodo) ? 2 : Marcado(CampoAcumulado) ? 1 : 3;
  s.Doble = p.AccesoaB ? ValorEntero(Doble->Valor()) : 1;
  s.Actividad = ValorEntero(Actividad->Valor());
  s.SubgrupoInicial = ValorEntero(SubgrupoInicial->Valor());
  s.SubgrupoFinal = ValorEntero(SubgrupoFinal->Valor());
  s.CuentaInicial = ValorEntero(CuentaInicial->Valor());
  s.CuentaFinal = ValorEntero(CuentaFinal->Valor());
  s.AuxiliarInicial = ValorEntero(CuentaAuxiliarInicial->Valor());
  s.AuxiliarFinal = ValorEntero(CuentaAuxiliarFinal->Valor());
  s.SubcuentaInicial = SubcuentaInicial->Valor().toString().trimmed();
  s.SubcuentaFinal = SubcuentaFinal->Valor().toString().trimmed();
  s.Saldo0 = Marcado(Saldo0);
  s.IncluirApertura = Marcado(IncluirApertura);
  s.IncluirPyG = Marcado(IncluirPyG);
  s.IncluirCierre = Marcado(IncluirCierre);
  s.ColumnaSaldoInicial = Marcado(ColumnaSaldoInicial);
  s.Agrupacion = {Marcado(CampoGrupo), Marcado(CampoSubgrupo), Marcado(CampoCuenta), Marcado(CampoCuentaAuxiliar)};
  // A hidden currency field sends 0, so a choice made for an earlier period in pesetas does not
  // carry over to one in euros.
  s.Moneda = Moneda->isHidden() ? 0 : ValorEntero(Moneda->Valor());
  // Without analytic accounting both values keep their defaults, and the listing adds no group or
  // subgroup line to its heading.
  if (p.Analitica) {
    s.GrupoAnalitica = GrupoAnalitica->Valor().toString().trimmed();
    s.SubgrupoAnalitica = ValorEntero(SubgrupoAnalitica->Valor());
  }
  s.DigitosPlan = p.DigitosPlan;
  s.DigitosAuxiliar = p.DigitosAuxiliar;
  return s;
}

// Function 4 is the workbook, 1, 2, 3 and 5 are listings, and other numbers do nothing. The four
// bars all end here, so this is the one place where their errors are shown.
void TF107::Barra1Funcion(int Funcion) {
  try {
    if (Funcion == 4)
      GenerarExcelBalance();
    else if (Funcion == 1 || Funcion == 2 || Funcion == 3 || Funcion == 5)
      ListadoBalance(Funcion);
  } catch (const ErrorPrograma& e) {
    // The error may have come with the progress message still open or the calculation begun, so
    // both are ended before the warning appears. It may also have come before Iniciar, so Terminar
    // has to accept being called without it.
    CerrarMensajeProceso();
    Calculo.Terminar();
    MensajeAviso(e.Mensaje());
  }
}

// The work is done by the free function of the same name, called with the leading :: because this
// method hides it. InicioPeriodo is refreshed first since Seleccion copies it; for an unknown
// period it keeps its earlier value.
void TF107::GenerarExcelBalance() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (!codigo.isEmpty() && LeerPeriodo(codigo)) InicioPeriodo = PeriodoActual().FechaInicial;
  FechaInicial = ValorEntero(Desde->Valor());
  FechaFinal = ValorEntero(Hasta->Valor());
  TExcel excel;
  ::GenerarExcelBalance(excel, Seleccion(), FicherosPlan, TituloListado->Text());
}

void TF107::ListadoBalance(int Funcion) {
  AbrirMensajeProceso(QStringLiteral("Calculando Balance de Sumas y Saldos"), false);
  // Kept in a member because the callbacks need it later to know how many columns there are. The
  // rule is the same as for Tipo in Seleccion, and the two have to agree, or the figures would not
  // fit the layout.
  TipoInforme = !Marcado(CampoPeriodo) ? 2 : Marcado(CampoAcumulado) ? 1 : 3;
  const int nivel = NivelListado();
  const bool seis = TipoInforme == 1;
  // Level 3 with type 2 gives 5 + 3 - 1 = 7, the third of the five-column listings. With type 1 it
  // would be 2.
  Informe = Informes[(seis ? 0 : 5) + nivel - 1];
  // Done before the marks and titles below, which adapt the listing to this run.
  Informe->Inicializar();
  // The band names come from the period's chart.
  const int ficheros[4] = {FicherosPlan.Grupos, FicherosPlan.Subgrupos, FicherosPlan.Cuentas,
                           FicherosPlan.Auxiliares};
  const int columnas = seis ? 6 : 5;
  // Each band takes one place for its name and one for each amount, so bands start columnas + 1
  // apart: with five columns, band n = 1 starts at 6. Mark 13 there receives the file from which
  // the band's name is joined. Level 3 goes through n = 0 and n = 1, its group and subgroup bands.
  for (int n = 0; n < nivel - 1 && n < 4; ++n)
    Informe->PonerMarca(n * (columnas + 1), 13, QString::number(ficheros[n]));
  if (!seis) {
    // Titles are counted from one less than the labels, hence the subtraction. Title a heads the
    // opening balance, and a + 1 to a + 4 head the four amounts after it.
    const int a = PrimeraEtiquetaLinea(nivel, false) - 1;
    // The column stays in the layout when it is not wanted, with its heading blank.
    Informe->AsignarTitulo(a, Marcado(ColumnaSaldoInicial) ? QStringLiteral("Saldo inicial") : QString());
    const QStringList titulos =
        TipoInforme == 2 ? QStringList{QStringLiteral("Debe Acum."), QStringLiteral("Haber Acum."),
                                       QStringLiteral("Saldo Deudor"), QStringLiteral("Saldo Acreedor")}
                         : QStringList{QStringLiteral("Debe Periodo"), QStringLiteral("Haber Periodo"),
                                       QStringLiteral("Saldo Deudor"), QStringLiteral("Saldo Acreedor")};
    for (int k = 0; k < 4; ++k) Informe->AsignarTitulo(a + 1 + k, titulos.at(k));
  }
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (!codigo.isEmpty() && LeerPeriodo(codigo)) InicioPeriodo = PeriodoActual().FechaInicial;
  FechaInicial = ValorEntero(Desde->Valor());
  FechaFinal = ValorEntero(Hasta->Valor());
  Informe->CabeceraenTodas = Marcado(Cabecera);
  AjustarListadoLibro(*Informe, Funcion, ValorEntero(FechaListado->Valor()), ValorEntero(PaginaListado->Valor()),
                      TituloListado->Text(), ValorEntero(Letra->Valor()));
  const TSeleccionBalance s = Seleccion();
  if (s.Doble == 2) Informe->Linea1 = QStringLiteral("Normal + D");
  if (s.Doble == 3) Informe->Linea1 = QStringLiteral("D");
  // The listing's own range, as bound values.
  TCadenaFiltro f;
  // Each limit is added only if it was typed: a start alone lists from that code to the end, and
  // neither limit lists the whole level. For the numeric levels 0 counts as not typed, for
  // subaccounts an empty text does. Level 1 has no range.
  auto rango = [&f](const QVariant& Primero, const QVariant& Ultimo, bool Hay1, bool Hay2) {
    if (Hay1) f << MayorIgual(QStringLiteral("COD"), Primero);
    if (Hay2) f << MenorIgual(QStringLiteral("COD"), Ultimo);
  };
  switch (nivel) {
    case 2: rango(s.SubgrupoInicial, s.SubgrupoFinal, s.SubgrupoInicial != 0, s.SubgrupoFinal != 0); break;
    case 3: rango(s.CuentaInicial, s.CuentaFinal, s.CuentaInicial != 0, s.CuentaFinal != 0); break;
    case 4: rango(s.AuxiliarInicial, s.AuxiliarFinal, s.AuxiliarInicial != 0, s.AuxiliarFinal != 0); break;
    case 5:
      rango(s.SubcuentaInicial, s.SubcuentaFinal, !s.SubcuentaInicial.isEmpty(), !s.SubcuentaFinal.isEmpty());
      break;
    default: break;
  }
  Informe->Filtrado = f;
  // The names are for the heading only, and an unknown group simply leaves its line out. The
  // subgroup is looked up inside the branch of the group because its code has to be read together
  // with the group's.
  if (!s.GrupoAnalitica.isEmpty() && LocalizarRegistro(443, s.GrupoAnalitica)) {
    QVariant v;
    LeerCampo(443, QStringLiteral("NOM"), v);
    Informe->Linea2 = QStringLiteral("Grupo: ") + v.toString().trimmed();
    if (s.SubgrupoAnalitica != 0 && LocalizarRegistro2Claves(447, s.GrupoAnalitica, s.SubgrupoAnalitica)) {
      LeerCampo(447, QStringLiteral("NOM"), v);
      Informe->Linea3 = QStringLiteral("Subgrupo: ") + v.toString().trimmed();
    }
  }
  if (s.Actividad != 0 && LocalizarRegistro(49, s.Actividad)) {
    QVariant v;
    LeerCampo(49, QStringLiteral("NOM"), v);
    Informe->Linea4 = QStringLiteral("Actividad: %1. ").arg(s.Actividad) + v.toString().trimmed();
  }
  // Closed before the listing starts, since InicioInformeBalance opens a message of its own.
  CerrarMensajeProceso();
  // Subaccounts with movements and no record in the chart are listed too,
  // with an empty name, so that the balance always agrees with the journal.
  const TConsultaAbierta conHuerfanas(nivel == 5 ? SubcuentasConHuerfanas(s, FicherosPlan.Subcuentas, f) : nullptr);
  Informe->FicheroDataSet = conHuerfanas.get();
  Informe->Listar(Funcion, QStringLiteral("COD"));
  // The listing object outlives this call and is used again, so it must not keep a pointer to the
  // query that is destroyed on leaving.
  Informe->FicheroDataSet = nullptr;
}


void TF107::InicioInformeBalance(bool&) {
  AbrirMensajeProceso(QStringLiteral("Calculando Balance de sumas y saldos"), false);
  try {
    // The figures are worked out once, before the first line, and the callbacks only fetch them.
    // The selection is built anew here, so it still depends on InicioPeriodo having been set by
    // ListadoBalance.
    Calculo.Iniciar(Seleccion(), [](const QString& Texto) { ActualizarMensajeProceso(Texto); });
  } catch (...) {
    // The message is closed for an exception of any type, and the exception then continues on its
    // way to the caller.
    CerrarMensajeProceso();
    throw;
  }
  CerrarMensajeProceso();
}

void TF107::FinalInformeBalance() { Calculo.Terminar(); }

void TF107::ChequeoLineaBalance(bool& SiImprime) {
  // The check is also what tells Calculo which account is current: ListaLineaBalance later asks
  // for cells by column alone, without giving a code.
  SiImprime = Calculo.ChequeoLinea(Informe->CampoInforme(QStringLiteral("COD")).toString().trimmed());
}

void TF107::ChequeoCabeceraBalance(int NumeroCabecera, bool& SiImprime) {
  // The chart columns that hold the code of each band, in band order, so band 3 reads CTA. A
  // number outside 1 to 4 prints no band and never reaches this array.
  static const char* const columnas[4] = {"GRU", "SUB", "CTA", "CTAAUX"};
  if (NumeroCabecera < 1 || NumeroCabecera > 4) {
    SiImprime = false;
    return;
  }
  const QString codigo =
      Informe->CampoInforme(QString::fromLatin1(columnas[NumeroCabecera - 1])).toString().trimmed();
  SiImprime = Calculo.ChequeoCabecera(NumeroCabecera, codigo);
}

void TF107::ListaLineaBalance(QObject* Sender, QString& Value) {
  const int tag = EtiquetaEmisor(Sender);
  const bool seis = TipoInforme == 1;
  const int columnas = seis ? 6 : 5;
  const int nivel = NivelListado();
  // The line's own amounts have consecutive labels from a, so label a + 2 asks for cell 2,
  // counting from 0. The labels depend on level and layout, which is why both are worked out again
  // as ListadoBalance did.
  const int a = PrimeraEtiquetaLinea(nivel, seis);
  if (tag >= a && tag < a + columnas) {
    Value = Calculo.TextoCelda(tag - a);
    return;
  }
  // The remaining amounts belong to the bands above the line, and the band number tells Calculo
  // which subtotal to write. A label that falls in no group, such as a name, leaves Value as it
  // came.
  for (int n = 1; n < nivel && n <= 4; ++n) {
    const int b = PrimeraEtiquetaBanda(n, seis);
    if (tag >= b && tag < b + columnas) {
      Value = Calculo.TextoCelda(tag - b, n);
      return;
    }
  }
}

void TF107::ListaTotalesBalance(QObject* Sender, QString& Value) {
  // Total labels carry the line's numbers plus 100. If the line starts at a, label 100 + a is the
  // total of cell 0, so taking 100 away lets the same range check serve here.
  const int tag = EtiquetaEmisor(Sender) - 100;
  const bool seis = TipoInforme == 1;
  const int a = PrimeraEtiquetaLinea(NivelListado(), seis);
  if (tag >= a && tag < a + (seis ? 6 : 5)) Value = Calculo.TextoTotal(tag - a);
}
