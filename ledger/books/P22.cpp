/*
 * Builds the VAT book screen and turns its fields into a listing of issued or received invoices
 * between two dates. The constructor creates the fields and reports, and FormActivate fills in the
 * defaults once. A button of the bar enters Barra1Funcion, which reads the period, builds the two
 * filter conditions and leaves them in members, so the later steps depend on its order. From there
 * a run takes one of three paths: the cash-criterion book, the classic listing through working
 * file 40, or a look-up table whose chosen row opens the invoice in its own screen.
 */
#include "ledger/books/P22.h"

#include <QGroupBox>
#include <QPointer>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OpcionesCasilla.h"
#include "controls/OrdenTabulacion.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "ledger/books/LibroCriterioCajaPantalla.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

constexpr int kFicheroLibro = 40;
// The working files of the run: the classic table, the cash-criterion
// lines and their summaries.
constexpr int kFicherosTrabajo[] = {40, 458, 459};
// Window height once PanelOtros is hidden. PanelConfiguracion ends at 236 + 96 = 332, so 343
// leaves a margin of 11 pixels below it; moving the panels means changing this value too.
constexpr int kAlturaSinOtros = 343;
// The options' row: its margin on either side of the panel, and the least
// gap between one option's box and the next option's caption.
constexpr int kMargenOpciones = 8;
constexpr int kSeparacionMinimaOpciones = 16;

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }

// The first seven columns every classic layout shares.
TInforme* Listado(QObject* Propietario, const char* Nombre, bool Horizontal, const QStringList& Cabecera) {
  auto* i = new TInforme(Propietario);
  i->setObjectName(QLatin1String(Nombre));
  i->Fichero = kFicheroLibro;
  i->Horizontal = Horizontal;
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = 6;
  i->NoLineasTotal = true;
  i->Titulo = QStringLiteral("Libro de I.V.A.");
  i->Nombre = QStringLiteral("Libro de I.V.A.");
  i->Cabecera = Cabecera;
  return i;
}

}  // namespace

// The order matters in places: a panel exists before its fields, EntradaConsultaIVA before the
// ficheroIVA that is built on it, and all the fields before the two Ajustar methods, which move,
// hide and read them. Default values are not set here but in FormActivate.
TF22::TF22(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F22"));
  setWindowTitle(QStringLiteral("Libro de I.V.A."));
  setTag(22);
  resize(780, 414);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // The groups share a left edge of 4 and a width of 772, which leaves 4 pixels on the right of
  // the 780 window. Tops follow from heights with a gap of 2: 40 + 96 = 136, so the next one
  // starts at 138.
  auto grupo = [this](const char* Nombre, const QString& Titulo, int Top, int Alto) {
    return GrupoLedger(this, Nombre, Titulo, 4, Top, 772, Alto);
  };
  PanelDatos = grupo("PanelDatos", QStringLiteral("Datos del Informe"), 40, 96);
  Periodo = CampoPeriodoLibro(this, PanelDatos,
                              {.Name = QStringLiteral("Periodo"),
                               .Left = 8,
                               .Top = 18,
                               .Titulo = QStringLiteral("Periodo Contable"),
                               .TituloEsp = 120});
  FechaInicial = CampoFechaLibro(this, PanelDatos, "FechaInicial", QStringLiteral("  Fecha inicial"), 8, 44, 120);
  Fechafinal = CampoFechaLibro(this, PanelDatos, "Fechafinal", QStringLiteral("   Fecha final"), 340, 44, 100);
  TipoFacturas = new TEntrada(this, PanelDatos,
                              {.Name = QStringLiteral("TipoFacturas"), .Left = 8, .Top = 70, .Barra = 1,
                               .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo de Facturas"),
                               .TituloEsp = 120, .Items = {QStringLiteral("Expedidas"), QStringLiteral("Recibidas")}});
  // The value is the position in Items counted from 1, and other methods test it as a number: 1 is
  // "Fecha" and 5 is "Fecha real factura". Inserting or reordering items changes the meaning of
  // those tests in AjustarOrdenacion and LibroAccesible.
  Ordenacion = new TEntrada(this, PanelDatos,
                            {.Name = QStringLiteral("Ordenacion"), .Left = 340, .Top = 70, .Barra = 1,
                             .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Ordenación"),
                             .TituloEsp = 100,
                             .Items = {QStringLiteral("Fecha"), QStringLiteral("Serie-Documento"),
                                       QStringLiteral("Nº Factura"), QStringLiteral("Nº Registro"),
                                       QStringLiteral("Fecha real factura")}});
  PanelFiltrado = grupo("PanelFiltrado", QStringLiteral("Filtrado de Datos"), 138, 96);
  // Table 28 belongs to issued invoices, the type FormActivate selects; CambiarTipoFacturas
  // switches to table 13 for received ones.
  GrupoFacturas = new TEntrada(this, PanelFiltrado,
                               {.Name = QStringLiteral("GrupoFacturas"), .Left = 8, .Top = 16, .Barra = 1,
                                .TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 28,
                                .Titulo = QStringLiteral("Tipo de libro de I.V.A."), .TituloEsp = 140});
  Serie =
      CampoSerieLibro(this, PanelFiltrado, {.Left = 8, .Top = 42, .Field = QStringLiteral("SER"), .TituloEsp = 120});
  Subcuenta = new TEntradaConsulta(
      this, PanelFiltrado,
      {.Name = QStringLiteral("Subcuenta"), .Left = 8, .Top = 68, .Barra = 1, .FicheroSalida = 415,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"), .NoExiste = true, .CampoSubcuenta = true,
       .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 120});
  CIF = new TEntrada(this, PanelFiltrado,
                     {.Name = QStringLiteral("CIF"), .Left = 500, .Top = 42, .Barra = 1, .LongitudEdit = 14,
                      .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 50});
  PanelConfiguracion = grupo("PanelConfiguracion", QStringLiteral("Configuración del Informe"), 236, 96);
  TituloListado = new TEntrada(this, PanelConfiguracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 16, .Barra = 1,
                                .LongitudEdit = 100, .Titulo = QStringLiteral("Título"), .TituloEsp = 120,
                                .EdicionWidth = 540});
  FechaListado = CampoFechaLibro(this, PanelConfiguracion, "FechaListado", QStringLiteral("Fecha listado"), 8, 42, 120);
  // Laid out side by side by AjustarOrdenacion.
  auto casilla = [this](const char* Nombre, const QString& Titulo) {
    return new TEntrada(this, PanelConfiguracion,
                        {.Name = QLatin1String(Nombre), .Left = 8, .Top = 68, .Barra = 1, .TipoEntrada = TeCheck,
                         .Titulo = Titulo});
  };
  ImprimirNumero = casilla("ImprimirNumero", QStringLiteral("Imprimir nº documento"));
  SoloResumen = casilla("SoloResumen", QStringLiteral("Imprimir sólo resumen"));
  NoResumen = casilla("NoResumen", QStringLiteral("No imprimir resumen"));
  Renumerar = casilla("Renumerar", QStringLiteral("Renumerar documentos"));
  TotalesPorTrimestre = casilla("TotalesPorTrimestre", QStringLiteral("Totales por trimestre"));
  PanelOtros = grupo("PanelOtros", QStringLiteral("Otros Datos"), 334, 72);
  Actividad = CampoActividadLibro(this, PanelOtros, {.Left = 8, .Top = 16, .Obligatorio = true, .TituloEsp = 120});
  Doble = new TEntrada(this, PanelOtros,
                       {.Name = QStringLiteral("Doble"), .Left = 8, .Top = 42, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral(" "), .TituloEsp = 120,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});

  // The position of a caption is tied to the function number that Barra1Funcion receives: 4 has to
  // stay the workbook and 6 the accessible book, because the code branches on those numbers.
  AplicarBarraLibro(
      Barra1, Periodo,
      {QStringLiteral("Pantalla*Listado por Pantalla"), QStringLiteral("Listado*Listado por Impresora"),
       QStringLiteral("Adobe*Listado en formato PDF"), QStringLiteral("Excel*Generación de Fichero Excel"),
       QStringLiteral("Mail*Envío por Correo Electrónico"), QStringLiteral("BAR38*Libro de I.V.A. formato accesible")});
  for (TEntradaConsulta* c : {Periodo, Serie, Subcuenta, Actividad}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { CambiarPeriodo(); };
  FechaInicial->OnSalidaconCambio = [this](QObject*) { PonerTituloListado(); };
  Fechafinal->OnSalidaconCambio = [this](QObject*) { PonerTituloListado(); };
  TipoFacturas->OnSalidaconCambio = [this](QObject*) { CambiarTipoFacturas(); };
  Ordenacion->OnSalidaconCambio = [this](QObject*) { AjustarOrdenacion(); };
  Serie->OnSalidaconCambio = [this](QObject*) { ActividadDeSerieLibro(Serie, Actividad); };
  // A chosen activity empties the series, while an activity of 0 leaves the series as it is. The
  // handler of Serie works the other way and passes both fields to ActividadDeSerieLibro.
  Actividad->OnSalidaconCambio = [this](QObject*) {
    if (Actividad->Valor().toInt() != 0) Serie->setValor(QString());
  };

  // Invisible look-up field that serves as the window of the accessible book. Its entry column is
  // CLAVE, and the edit length of 18 matches the width LibroAccesible gives that column, so a
  // whole key fits.
  EntradaConsultaIVA = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("EntradaConsultaIVA"), .CampoEntrada1 = QStringLiteral("CLAVE"),
       .CampoSalida1 = QStringLiteral("FAC"),
       .CamposGrid = QStringLiteral("FEC(75/Fecha),SER(60/Serie),DOC(60/Docum.),FAC(150/Factura),"
                                    "CLIPRO(150/Cte-Prov.),CIFCLI(100/N.I.F.),TOTBAS(100/Base),TOTCUO(100/Cuota),"
                                    "TOTFAC(100/Total)"),
       .Columnas = QStringLiteral("0,F,6,M1,7,M1,8,M1"), .NoInicializar = true, .LongitudEdit = 18,
       .Visible = false});
  EntradaConsultaIVA->OnTexto = [this](QObject*) { EntradaConsultaIVATexto(); };
  ficheroIVA = std::make_unique<TFormaAccesible>(EntradaConsultaIVA);

  // The three layouts differ in orientation and columns. ListadoClasico uses the first when the
  // selection has surcharge data, the second when it has none, and the third for the workbook.
  Informe1 = Listado(this, "Informe1", true, DisenoListadoLibroIVA(1));
  Informe2 = Listado(this, "Informe2", false, DisenoListadoLibroIVA(2));
  Informe3 = Listado(this, "Informe3", true, DisenoListadoLibroIVA(3));
  LibroCriterioCaja = LibroCriterioCajaPantalla();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  // The working files are opened here once and then initialised again at the start of each run. A
  // failure is shown as a message and the loop ends there, but the window is still built.
  if (TAplicacion* a = ObtenerAplicacion()) {
    try {
      for (int f : kFicherosTrabajo) a->AbrirFicheroTemporal(f);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  AjustarPanelOtros();
  AjustarOrdenacion();
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

// The members are destroyed before the base class part of the form, so ficheroIVA goes while the
// look-up field it was built on still exists.
TF22::~TF22() = default;

void TF22::PrimeraVez() { FormActivate(); }

// Sets the defaults a single time, guarded by PrimerPaso, so a later call keeps what the user has
// typed. The period and the invoice type are set before CambiarPeriodo because that method derives
// the dates from the one and the title from the other.
void TF22::FormActivate() {
  if (PrimerPaso) return;
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  Doble->setValor(1);
  Ordenacion->setValor(1);
  TipoFacturas->setValor(1);
  GrupoFacturas->setTabladeOpciones(28);
  GrupoFacturas->EntradaenCombo(GrupoFacturas);
  CambiarPeriodo();
  ImprimirNumero->setText(QStringLiteral("*"));
  FechaListado->setValor(FechaHoy());
  AjustarOrdenacion();
  PrimerPaso = true;
}

// Takes both dates from the chosen period, then selects the subaccount file and rebuilds the
// title, in that order, since the title contains the new dates.
void TF22::CambiarPeriodo() {
  // An unknown period changes nothing, as on every other screen.
  if (!FechasPeriodoLibro(Periodo, FechaInicial, Fechafinal)) return;
  const TPeriodosLeidos& p = PeriodoActual();
  // The subaccount file depends on the first year of the period: 2007 gives file 5, 2008 and later
  // give 415. The bar is told the number so that the subaccount fields follow the period.
  FicheroSubcuentas = p.AnoInicial >= 2008 ? 415 : 5;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
  PonerTituloListado();
}

// Rebuilds the whole title from the type and the two dates, so a title typed by hand is replaced
// as soon as the period, a date or the type changes.
void TF22::PonerTituloListado() {
  TituloListado->setText((TipoFacturas->Valor().toInt() == 1 ? QStringLiteral("Facturas Expedidas del ")
                                                              : QStringLiteral("Facturas Recibidas del ")) +
                         FechaATexto(FechaInicial->Valor().toInt()) + QStringLiteral(" al ") +
                         FechaATexto(Fechafinal->Valor().toInt()));
}

// The book types differ between issued and received invoices, so the option table is exchanged
// first and EntradaenCombo called after it, the same sequence FormActivate uses.
void TF22::CambiarTipoFacturas() {
  GrupoFacturas->setTabladeOpciones(TipoFacturas->Valor().toInt() == 1 ? 28 : 13);
  GrupoFacturas->EntradaenCombo(GrupoFacturas);
  PonerTituloListado();
}

// Hides the options the company does not use and closes the gaps they leave. Without activities,
// Doble moves up to the place of Actividad; with neither field, the whole panel goes and the
// window shrinks.
void TF22::AjustarPanelOtros() {
  Doble->setVisible(ParametrosActual().AccesoaB);
  Actividad->setVisible(DatosPrincipal().Actividades);
  if (!DatosPrincipal().Actividades) Doble->move(Actividad->pos());
  // isVisibleTo asks whether a field would show if its panel did. The constructor calls this
  // before the window is on screen, when isVisible would be false for both fields and the panel
  // would always be hidden.
  if (!Doble->isVisibleTo(PanelOtros) && !Actividad->isVisibleTo(PanelOtros)) {
    PanelOtros->setVisible(false);
    resize(width(), kAlturaSinOtros);
  }
}

// Quarterly totals make sense for the two date orders only, so the box is offered for orders 1 and
// 5. Its mark is cleared on each call, otherwise a hidden mark would still reach ProcesarLibroIVA.
void TF22::AjustarOrdenacion() {
  TotalesPorTrimestre->setText(QString());
  const int o = Ordenacion->Valor().toInt();
  const bool porFecha = o == 1 || o == 5;
  TotalesPorTrimestre->setVisible(porFecha);
  QList<TEntrada*> casillas{ImprimirNumero, SoloResumen, NoResumen, Renumerar};
  if (porFecha) casillas << TotalesPorTrimestre;
  // The boxes were all created at the same position and are spread here. With a panel 772 wide and
  // a margin of 8 on each side, four or five boxes share 756 pixels.
  DisponerFilaOpciones(casillas, kMargenOpciones, PanelConfiguracion->width() - 2 * kMargenOpciones,
                       kSeparacionMinimaOpciones);
}

// Returns true when either date is 0, after telling the user, so the caller has only to stop.
bool TF22::FaltanFechas() {
  if (FechaInicial->Valor().toInt() != 0 && Fechafinal->Valor().toInt() != 0) return false;
  MensajeAviso(QStringLiteral("Debe indicar las fechas de inicio y final para generar el libro de I.V.A."),
               QString());
  return true;
}

// Tells whether at least one record meets the condition by looking at the start of the query,
// without reading through it. A query that could not be opened counts as no data.
bool TF22::HayDatos(int NumeroFichero, const TCadenaFiltro& Condicion) {
  const TConsultaAbierta c(AbrirConsulta(NumeroFichero, QString(), QStringLiteral("EJE,SER"), 0, Condicion));
  return c && !c->Eof();
}

bool TF22::HayRecargo() { return HayDatos(6, CondicionRecargo(Seleccion())); }

// Takes a fresh copy of the fields on each call, with texts trimmed so that blanks count as no
// filter. An invoice type other than 2 becomes 1, which keeps later code to two cases.
TSeleccionLibroIVA TF22::Seleccion() const {
  TSeleccionLibroIVA s;
  s.TipoFacturas = TipoFacturas->Valor().toInt() == 2 ? 2 : 1;
  s.Grupo = GrupoFacturas->Valor().toInt();
  s.Ordenacion = Ordenacion->Valor().toInt();
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = Fechafinal->Valor().toInt();
  s.Serie = Serie->Valor().toString().trimmed();
  s.Actividad = Actividad->Valor().toInt();
  s.Subcuenta = Subcuenta->Valor().toString().trimmed();
  s.CIF = CIF->Text().trimmed();
  s.Doble = Doble->Valor().toInt();
  return s;
}

void TF22::LineasCabecera() {
  const TSeleccionLibroIVA s = Seleccion();
  InformeLinea1 = TituloGrupoFacturas(s.TipoFacturas, s.Grupo);
  InformeLinea2 = LineaDobleLibroIVA(s.Doble, s.Ordenacion);
  InformeLinea3.clear();
  InformeLinea4.clear();
  // A series takes precedence over an activity. A code that is not found prints nothing: an
  // unknown series falls through to the activity, and if that is 0 or unknown too the line stays
  // empty.
  if (!s.Serie.isEmpty() && LocalizarRegistro(4, s.Serie)) {
    InformeLinea3 = QStringLiteral("Serie: ") + s.Serie + QStringLiteral(". ") + NombreRegistroLibro(4, s.Serie);
  } else if (s.Actividad != 0 && LocalizarRegistro(49, s.Actividad)) {
    InformeLinea3 = QStringLiteral("Actividad: %1. ").arg(s.Actividad) + NombreRegistroLibro(49, s.Actividad);
  }
  if (s.TipoFacturas == 2) InformeLinea4 = LineaProrrata(PeriodoActual().Prorrata, PeriodoActual().ProrrataFinal);
}

// Reads the invoices that meet CondicionAsientos, turns them into rows and stores those for the
// report. The condition must already have been built by Barra1Funcion, and Cortado tells
// ListadoClasico afterwards whether to go on.
void TF22::ProcesarLibroIVA() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const TSeleccionLibroIVA s = Seleccion();
  TOpcionesLibroIVA o;
  o.TipoFacturas = s.TipoFacturas;
  o.Ordenacion = s.Ordenacion;
  o.ImprimirNumero = Marcado(ImprimirNumero);
  o.TotalesPorTrimestre = Marcado(TotalesPorTrimestre);
  o.NoResumen = Marcado(NoResumen);
  o.SoloResumen = Marcado(SoloResumen);
  const QList<TFacturaLibroIVA> facturas = LeerFacturasLibroIVA(CondicionAsientos, s.Ordenacion, s.TipoFacturas);
  // The leading :: is required: inside the class the member of the same name hides the free
  // function, and the call would not find it.
  const QList<TFilaLibroIVA> filas = ::ProcesarLibroIVA(
      facturas, o, [](const QString& Texto) { return ActualizarMensajeProceso(Texto); }, Cortado);
  // Every row in one transaction.
  GrabarLibroIVA(*a, filas);
}

// Prepares the state shared by the three kinds of output and then picks one. Conditions, working
// files and Cortado are renewed on each run, so nothing carries over from the one before. An
// ErrorPrograma thrown by any step ends the run with its message.
void TF22::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 6) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  try {
    // Function 6 is exempt from this check, so the accessible book can be asked for without dates.
    if (Funcion <= 5 && FaltanFechas()) return;
    // The auxiliary files of the listing, fetched when missing.
    if (!ComprobarDescarga(QStringLiteral("IVACON"))) {
      MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar el modelo"),
                   QStringLiteral("Debe estar conectado a Internet para descargarlos"));
      return;
    }
    SiExcel = Funcion == 4;
    LeerPeriodo(Periodo->Valor().toString().trimmed());
    const TSeleccionLibroIVA s = Seleccion();
    CondicionAsientos = ::CondicionAsientos(s);
    CondicionCobPag = ::CondicionCobPag(s);
    for (int f : kFicherosTrabajo) a->InicializarFicheroTemporal(f);
    Cortado = false;
    // The extra test on SUB2 goes into a separate filter. Adding it to CondicionAsientos itself
    // would restrict the classic listing and the accessible book to those entries as well.
    TCadenaFiltro recc = CondicionAsientos;
    recc << Igual(QStringLiteral("SUB2"), QStringLiteral("*"));
    HayDatosCriterioCaja = HayDatos(6, recc);
    HayDatosCriterioCajaCobPag = HayDatos(76, CondicionCobPag);
    // The branch comes after both conditions are built, because LibroAccesible reads its two files
    // with them, and before LineasCabecera, whose heading lines it does not use.
    if (Funcion == 6) {
      LibroAccesible();
      return;
    }
    LineasCabecera();
    // One cash-criterion entry or one collection or payment in the selection is enough to replace
    // the classic listing with the cash-criterion book for the whole run.
    if (HayDatosCriterioCaja || HayDatosCriterioCajaCobPag) {
      if (LibroCriterioCaja) LibroCriterioCaja(*this, Funcion);
      return;
    }
    ListadoClasico(Funcion);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Renumbers if asked, fills the working file and prints it. Renumbering has to come first, since
// the invoices are read afterwards and must carry their new numbers.
void TF22::ListadoClasico(int Funcion) {
  const TSeleccionLibroIVA s = Seleccion();
  // The renumbering receives the two dates but none of the other filters, so a series, activity or
  // subaccount chosen on the screen does not narrow it.
  if (Marcado(Renumerar)) {
    const TVentanaProceso ventana(QStringLiteral("Renumerando Facturas"), true);
    auto progreso = [](const QString& Texto) { return ActualizarMensajeProceso(Texto); };
    if (s.TipoFacturas == 1)
      RenumerarExpedidas(s.FechaInicial, s.FechaFinal, progreso);
    else
      RenumerarRecibidas(s.FechaInicial, s.FechaFinal, progreso);
  }
  {
    // The surrounding block ends the life of the process window before the report is started.
    const TVentanaProceso ventana(QStringLiteral("Procesando Libro de I.V.A."), true);
    ProcesarLibroIVA();
  }
  if (Cortado) return;
  // The workbook uses its own layout whether or not there is a surcharge; HayRecargo is queried
  // for the other functions alone.
  TInforme* informe = Funcion == 4 ? Informe3 : (HayRecargo() ? Informe1 : Informe2);
  // The headings are assigned between Inicializar and Listar, so that they are in place when the
  // listing begins.
  informe->Inicializar();
  AjustarListadoLibro(*informe, Funcion, FechaListado->Valor().toInt(), 0, TituloListado->Text());
  informe->Linea1 = InformeLinea1;
  informe->Linea2 = InformeLinea2;
  informe->Linea3 = InformeLinea3;
  informe->Linea4 = InformeLinea4;
  if (!Marcado(ImprimirNumero)) informe->AsignarTitulo(1, QString());
  informe->Listar(Funcion, QStringLiteral("TIP,ORD"));
}

// Fills a temporary table with the invoices of file 6 followed by the collections or payments of
// file 76, then opens it in the look-up field. LIN runs on across both files and so keeps the
// reading order.
void TF22::LibroAccesible() {
  // The number after an S is the width of that text column. The left() calls in anadir cut to the
  // same widths, 18 for CLAVE or 20 for FAC for example, so a change here needs one there.
  if (!ficheroIVA->Crear(QStringLiteral("IVA"),
                         QStringLiteral("I_LIN*,S18_CLAVE,S5_SER,I_DOC,I_FEC,S14_CIFCLI,S20_FAC,S12_CLIPRO,R_TOTBAS,"
                                        "R_TOTCUO,R_TOTFAC,I_ASITIP,I_TIPINT")))
    return;
  TClientDataSet* iva = ficheroIVA->Fichero();
  // The pointer becomes null if the form is destroyed while the files are being read. It is tested
  // before ficheroIVA is used again, as that member would be gone with the form.
  QPointer<TF22> yo(this);
  const TSeleccionLibroIVA s = Seleccion();
  int lin = 0;
  auto anadir = [&](const QString& Clave, const QString& Serie, qlonglong Doc, int Fecha, const QString& Factura,
                    const QString& Cliente, const QString& Cif, double Base, double Cuota, double Total, int Asitip,
                    int Tipint) {
    iva->Append();
    iva->FieldByName(QStringLiteral("LIN"))->setValue(++lin);
    iva->FieldByName(QStringLiteral("CLAVE"))->setValue(Clave.left(18));
    iva->FieldByName(QStringLiteral("SER"))->setValue(Serie.left(5));
    iva->FieldByName(QStringLiteral("DOC"))->setValue(Doc);
    iva->FieldByName(QStringLiteral("FEC"))->setValue(Fecha);
    iva->FieldByName(QStringLiteral("FAC"))->setValue(Factura.left(20));
    iva->FieldByName(QStringLiteral("CLIPRO"))->setValue(Cliente.left(12));
    iva->FieldByName(QStringLiteral("CIFCLI"))->setValue(Cif.left(14));
    iva->FieldByName(QStringLiteral("TOTBAS"))->setValue(Base);
    iva->FieldByName(QStringLiteral("TOTCUO"))->setValue(Cuota);
    iva->FieldByName(QStringLiteral("TOTFAC"))->setValue(Total);
    iva->FieldByName(QStringLiteral("ASITIP"))->setValue(Asitip);
    iva->FieldByName(QStringLiteral("TIPINT"))->setValue(Tipint);
    iva->Post();
  };
  auto texto = [](TDataSet* c, const char* Columna) { return c->FieldByName(QLatin1String(Columna))->AsString().trimmed(); };
  auto entero = [](TDataSet* c, const char* Columna) { return c->FieldByName(QLatin1String(Columna))->AsInteger(); };
  auto real = [](TDataSet* c, const char* Columna) { return c->FieldByName(QLatin1String(Columna))->AsFloat(); };
  if (!LeerConProcesoLedger(QStringLiteral("Leyendo IVA"), [&] {
        {
          // The inner block limits this query to the first file, so it is released before the one
          // on file 76 is opened.
          const TConsultaAbierta c(AbrirConsulta(
              6, QStringLiteral("FEC,SER,COD"),
              QStringLiteral("EJE,FAC,FECFAC,CLIPRO,CIFCLI,TOTBAS,TOTCUO,TOTFAC,ASITIP,TIPINT"), 0, CondicionAsientos));
          if (c)
            for (c->First(); !c->Eof(); c->Next()) {
              // The key joins year, series and number with dots, as in 2024.A.15, and
              // EntradaConsultaIVATexto takes it apart again. An empty series gives 2024..15,
              // which still splits into three parts.
              const QString clave = texto(c.get(), "EJE") + QLatin1Char('.') + texto(c.get(), "SER") +
                                    QLatin1Char('.') + texto(c.get(), "COD");
              const int fec = static_cast<int>(entero(c.get(), "FEC"));
              // A cancel ends the reading of this file only.
              if (ActualizarMensajeProceso(clave + QStringLiteral("  ") + FechaATexto(fec))) break;
              // With order 5 the date column shows the invoice's own date, FECFAC, instead of FEC.
              // The progress text keeps FEC in both cases.
              anadir(clave, texto(c.get(), "SER"), entero(c.get(), "COD"),
                     s.Ordenacion == 5 ? static_cast<int>(entero(c.get(), "FECFAC")) : fec, texto(c.get(), "FAC"),
                     texto(c.get(), "CLIPRO"), texto(c.get(), "CIFCLI"), real(c.get(), "TOTBAS"),
                     real(c.get(), "TOTCUO"), real(c.get(), "TOTFAC"), static_cast<int>(entero(c.get(), "ASITIP")),
                     static_cast<int>(entero(c.get(), "TIPINT")));
            }
        }
        // The prefix counts towards the 20 characters of FAC: "COBRO - " takes 8 and leaves 12 for
        // the invoice number, "PAGO - " takes 7 and leaves 13.
        const QString prefijo = s.TipoFacturas == 1 ? QStringLiteral("COBRO - ") : QStringLiteral("PAGO - ");
        const TConsultaAbierta c(AbrirConsulta(
            76, QStringLiteral("FECPAG,SERPAG,DOCPAG"),
            QStringLiteral("EJE,SER,DOC,EJEPAG,FAC_6_EJE_SER_DOC,CLIPRO_6_EJE_SER_DOC,CIFCLI_6_EJE_SER_DOC,IMPPAG,"
                           "ASITIP_6_EJE_SER_DOC,TIPINT_6_EJE_SER_DOC"),
            0, CondicionCobPag));
        if (c)
          for (c->First(); !c->Eof(); c->Next()) {
            // The key names the invoice, not the payment, so choosing this row opens the invoice.
            // The payment's own series and number appear in SER and DOC.
            const QString clave = texto(c.get(), "EJE") + QLatin1Char('.') + texto(c.get(), "SER") + QLatin1Char('.') +
                                  texto(c.get(), "DOC");
            const int fec = static_cast<int>(entero(c.get(), "FECPAG"));
            // A cancel here stops the loop but not the method: the rows gathered so far stay in
            // the table and can still be shown.
            if (ActualizarMensajeProceso(clave + QStringLiteral("  ") + FechaATexto(fec))) break;
            // Base and tax are 0 because a collection or payment carries one amount, IMPPAG, which
            // goes into the total column.
            anadir(clave, texto(c.get(), "SERPAG"), entero(c.get(), "DOCPAG"), fec,
                   prefijo + texto(c.get(), "FAC_6_EJE_SER_DOC"), texto(c.get(), "CLIPRO_6_EJE_SER_DOC"),
                   texto(c.get(), "CIFCLI_6_EJE_SER_DOC"), 0, 0, real(c.get(), "IMPPAG"),
                   static_cast<int>(entero(c.get(), "ASITIP_6_EJE_SER_DOC")),
                   static_cast<int>(entero(c.get(), "TIPINT_6_EJE_SER_DOC")));
          }
      }))
    return;
  if (!yo) return;
  ficheroIVA->Abrir();
}

// Opens the invoice behind the row chosen in the accessible book. An empty value, a "0" or a table
// that does not exist means there is nothing to open.
void TF22::EntradaConsultaIVATexto() {
  const QString valor = EntradaConsultaIVA->Valor().toString().trimmed();
  TClientDataSet* iva = ficheroIVA->Fichero();
  if (valor.isEmpty() || valor == QLatin1String("0") || !iva) return;
  // The rows are keyed by CLAVE; an invoice opens in its register's screen.
  int pantalla = 0;
  // TIPINT and ASITIP of the row decide which screen opens. If the key is not in the table the
  // screen stays 0 and the method returns without opening one.
  if (iva->Locate(QStringLiteral("CLAVE"), valor))
    pantalla = PantallaAsientoDiario(static_cast<int>(iva->FieldByName(QStringLiteral("TIPINT"))->AsInteger()),
                                     static_cast<int>(iva->FieldByName(QStringLiteral("ASITIP"))->AsInteger()),
                                     TPasoFacturas::SoloFacturas);
  TAplicacion* a = ObtenerAplicacion();
  if (pantalla == 0 || !a) return;
  // The hand-over values are set while the screen opens and emptied after.
  TPasoPantalla paso;
  // Reverses the key built in LibroAccesible: 2024.A.15 gives year 2024, series A and number 15.
  // The order of the parts has to stay the same in both methods.
  paso.EjercicioPaso = valor.section(QLatin1Char('.'), 0, 0);
  paso.SeriePaso = valor.section(QLatin1Char('.'), 1, 1);
  paso.NumeroPaso = valor.section(QLatin1Char('.'), 2, 2).toInt();
  a->EntrarenOpcion(pantalla, paso);
}
