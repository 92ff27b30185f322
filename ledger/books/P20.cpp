/*
 * Gathers the choices for a journal listing and sends the journal out as a paged report,
 * matrix-printer text, a workbook or a browsable table. The constructor lays out the fields and
 * connects the bar and the change handlers; the first activation then fills the defaults.
 * Barra1Funcion turns a function number into one of the four outputs, and each output reads the
 * fields afresh through Seleccion. The paged report works by callbacks: Informe1 calls the Chequeo
 * and Lista methods while it lists, and they share SerieDocumento and MesAnterior.
 * CambiarPeriodoDiario has to follow a change of period, because it sets the currency and the
 * subaccount file number that the report, the matrix text and the workbook use.
 */
#include "ledger/books/P20.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <memory>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "accounting/DiarioExcel.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "platform/xlsx/AutomatizacionExcel.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "ledger/CamposLedger.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The text that ticks a mark field; an empty text unticks it, as AcotacionSalidaconCambio does
// with Numero.
const QString kMarca = QStringLiteral("*");

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }

TEntrada* Casilla(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                  int Top) {
  return CasillaLedger(Pantalla, Padre, Nombre, Titulo, Left, Top, 160);
}

TEntrada* Opciones(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                   const QStringList& Items, int Left, int Top) {
  return OpcionesLedger(Pantalla, Padre, Nombre, Titulo, Items, Left, Top, 100);
}

// Every group takes left 4 and width 592, which leaves a margin of 4 on both sides of the 600-wide
// form.
QGroupBox* Grupo(QWidget* Padre, const char* Nombre, const QString& Titulo, int Top, int Alto) {
  return GrupoLedger(Padre, Nombre, Titulo, 4, Top, 592, Alto);
}

// QVariant::toInt gives 0 for an empty or unreadable value, so a blank field reads as 0. For
// Actividad that means no activity chosen.
int ValorEntero(const QVariant& v) { return v.toInt(); }

}  // namespace

// The order of the steps matters: the fields must exist before the bar is tied to Periodo, before
// the handlers are set on them and before ColocarCamposDiario moves them. No default values are
// set here; FormActivate does that on the first activation.
TF20::TF20(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F20"));
  setWindowTitle(QStringLiteral("Libro de diario"));
  setTag(20);
  resize(600, 500);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  QGroupBox* datos = Grupo(this, "GrupoDatos", QStringLiteral("Datos del Informe"), 44, 78);
  Periodo = CampoPeriodoLibro(this, datos,
                              {.Name = QStringLiteral("Periodo"),
                               .Left = 8,
                               .Top = 20,
                               .Titulo = QStringLiteral("Periodo Contable"),
                               .TituloEsp = 110});
  // Both option fields take this one list, so 1, 2 and 3 mean date, document and entry in each.
  // The switches in AcotacionSalidaconCambio and ListadoDiario depend on this order.
  const QStringList rangos{QStringLiteral("Por Fecha"), QStringLiteral("Por Documento"), QStringLiteral("Por Asiento")};
  Acotacion = Opciones(this, datos, "Acotacion", QStringLiteral("Acotación"), rangos, 8, 46);
  Ordenacion = Opciones(this, datos, "Ordenacion", QStringLiteral("Ordenación"), rangos, 300, 46);

  QGroupBox* filtrado = Grupo(this, "GrupoFiltrado", QStringLiteral("Filtrado de Datos"), 126, 100);
  // The two limits start as dates but do not stay so: AcotacionSalidaconCambio changes their
  // caption and type to whole numbers for documents and entries. Code that reads them must look at
  // Acotacion to know what they hold.
  NumeroInicial = CampoFechaLibro(this, filtrado, "NumeroInicial", QStringLiteral("Fecha inicial"), 8, 20, 100);
  NumeroFinal = CampoFechaLibro(this, filtrado, "NumeroFinal", QStringLiteral("Fecha final"), 300, 20, 100);
  Serie = CampoSerieLibro(this, filtrado, {.Left = 8, .Top = 50, .Field = QStringLiteral("SER"), .TituloEsp = 100});

  QGroupBox* configuracion = Grupo(this, "GrupoConfiguracion", QStringLiteral("Configuración del Informe"), 230, 156);
  TituloListado = new TEntrada(this, configuracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 20, .Barra = 1,
                                .LongitudEdit = 50, .Titulo = QStringLiteral("Título"), .TituloEsp = 100,
                                .EdicionWidth = 360});
  FechaListado = CampoFechaLibro(this, configuracion, "FechaListado", QStringLiteral("Fecha listado"), 8, 46, 100);
  PaginaListado = new TEntrada(this, configuracion,
                               {.Name = QStringLiteral("PaginaListado"), .Left = 300, .Top = 46, .Barra = 1,
                                .Tipo = Entero, .LongitudEdit = 4, .Titulo = QStringLiteral("1ª Página"),
                                .TituloEsp = 100});
  Letra = Opciones(this, configuracion, "Letra", QStringLiteral("Tamaño letra"),
                   {QStringLiteral("5 px"), QStringLiteral("6 px"), QStringLiteral("7 px"), QStringLiteral("8 px")}, 8,
                   72);
  Borrador = Casilla(this, configuracion, "Borrador", QStringLiteral("Formato Matricial"), 300, 72);
  PaginaMes = Casilla(this, configuracion, "PaginaMes", QStringLiteral("Nueva página cada mes"), 8, 98);
  Numero = Casilla(this, configuracion, "Numero", QStringLiteral("Imprimir nº documento"), 300, 98);
  TotalizarApuntes = Casilla(this, configuracion, "TotalizarApuntes", QStringLiteral("Totalizar Apuntes"), 8, 124);

  // The heights given to this panel and its fields are only a starting point; ColocarCamposDiario
  // closes the gaps left by the hidden fields.
  PanelOtros = Grupo(this, "PanelOtros", QStringLiteral("Otros Datos"), 390, 104);
  Actividad = CampoActividadLibro(this, PanelOtros, {.Left = 8, .Top = 20, .Obligatorio = true, .TituloEsp = 100});
  Doble = Opciones(this, PanelOtros, "Doble", QStringLiteral(" "),
                   {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}, 8, 46);
  Justificante = new TEntrada(this, PanelOtros,
                              {.Name = QStringLiteral("Justificante"), .Left = 300, .Top = 46, .Barra = 1,
                               .LongitudEdit = 10, .Mayusculas = true, .Titulo = QStringLiteral("Justificante"),
                               .TituloEsp = 100});
  Tercero = CampoTerceroLibro(this, PanelOtros, {.Left = 8, .Top = 72, .TituloEsp = 100});

  // A hidden look-up that shows the table filled by DiarioAccesible. The columns named here must
  // be fields of that table, and COD is the key handed back when a row is chosen.
  EntradaConsultaDiario = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("EntradaConsultaDiario"), .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("DES"),
       .CamposGrid =
           QStringLiteral("FEC(75/Fecha),SER(60/Serie),DOC(60/Docum.),DES(300/Concepto),IMP(100/Importe)"),
       .Columnas = QStringLiteral("0,F,4,M1"), .NoInicializar = true, .Visible = false});

  // The place in this list is the function number that Barra1Funcion receives: the fourth caption,
  // Excel, is function 4 and the sixth is the browsable journal. Moving a caption means changing
  // the numbers tested there.
  AplicarBarraLibro(
      Barra1, Periodo,
      {QStringLiteral("Pantalla*Listado por pantalla"), QStringLiteral("Listado*Listado por impresora"),
       QStringLiteral("Adobe*Listado en formato PDF"), QStringLiteral("Excel*Generación de fichero Excel"),
       QStringLiteral("Mail*Enviar informe por correo electrónico"),
       QStringLiteral("BAR38*Diario en formato accesible")});
  // The look-up files are opened here: the bar has no file of its own.
  for (TEntradaConsulta* c : {Periodo, Serie, Actividad, Tercero}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Serie->OnSalidaconCambio = [this](QObject*) { SerieSalidaconCambio(); };
  Actividad->OnSalidaconCambio = [this](QObject*) { ActividadSalidaconCambio(); };
  Acotacion->OnSalidaconCambio = [this](QObject*) { AcotacionSalidaconCambio(); };
  // Both limits share one handler, which is told the field just left so that it can reset that one
  // and not the other.
  NumeroInicial->OnSalidaconCambio = [this](QObject*) { NumeroInicialSalidaconCambio(NumeroInicial); };
  NumeroFinal->OnSalidaconCambio = [this](QObject*) { NumeroInicialSalidaconCambio(NumeroFinal); };
  EntradaConsultaDiario->OnTexto = [this](QObject*) { EntradaConsultaDiarioTexto(); };
  // Made once and kept with the screen; DiarioAccesible calls Crear on it again for each reading.
  FicheroDiario = std::make_unique<TFormaAccesible>(EntradaConsultaDiario);

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = 7;
  Informe1->Nombre = QStringLiteral("Libro de Diario");
  Informe1->Titulo = QStringLiteral("Libro de Diario");
  Informe1->NoLineasTotal = true;
  Informe1->Cabecera = DisenoListadoDiario();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  ColocarCamposDiario();
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

// Defined here because the header only declares TFormaAccesible, and unique_ptr needs the complete
// type to delete it.
TF20::~TF20() = default;

void TF20::PrimeraVez() { FormActivate(); }

bool TF20::event(QEvent* Evento) {
  // Later activations re-read the period's currency; the first one is
  // the screen's set-up (PrimeraVez).
  const bool activada = Activada();
  // The flag is read before the base handles the event, so it tells the state from before this
  // activation. Read afterwards, it could already be set on the first one.
  const bool r = TFormulario::event(Evento);
  // The currency is held by the application and the account statement screen writes it too, so
  // coming back here has to set it again from this screen's own period.
  if (Evento->type() == QEvent::WindowActivate && activada) MonedaPeriodoLibro(Periodo->Valor().toString());
  return r;
}

// The period goes in before CambiarPeriodoDiario, which reads it. That call puts the period's own
// dates in the limits and in InicioPeriodo and FinalPeriodo; the company's default dates replace
// them further down, so swapping the two steps would change the dates first shown.
void TF20::FormActivate() {
  const TParametrosActual& p = ParametrosActual();
  // Options count from 1, so 4 picks the last size in the list, 8 px.
  Letra->setValor(4);
  Periodo->setValor(p.PeriodoDefecto);
  CambiarPeriodoDiario();
  Ordenacion->setValor(1);
  Acotacion->setValor(1);
  Doble->setValor(1);
  Numero->setText(kMarca);
  NumeroInicial->setValor(p.InicioDefecto);
  NumeroFinal->setValor(p.FinalDefecto);
  InicioPeriodo = p.InicioDefecto;
  FinalPeriodo = p.FinalDefecto;
  FechaListado->setValor(FechaHoy());
  PaginaListado->setValor(1);
  // The title is made again here because the limits and the kind of range were filled in after
  // CambiarPeriodoDiario had made it.
  AsignarTituloDiario();
}

// Hides the fields the company does not use and moves the others up, one row every 26. With all of
// them, top goes 20, 46, 72, 98, so the panel is 106 high and, placed at 390, gives a form height
// of 502. With Tercero alone top ends at 46, the panel at 54 and the form at 450.
void TF20::ColocarCamposDiario() {
  const TParametrosActual& p = ParametrosActual();
  Doble->setVisible(p.AccesoaB);
  Justificante->setVisible(p.Justificante);
  Actividad->setVisible(DatosPrincipal().Actividades);
  // The fields shown close up; the panel and the form shorten with them.
  int top = 20;
  if (DatosPrincipal().Actividades) top += 26;
  Doble->move(8, top);
  Justificante->move(300, top);
  // Doble and Justificante share a row, so one of them or both add a single step.
  if (p.AccesoaB || p.Justificante) top += 26;
  Tercero->move(8, top);
  top += 26;
  PanelOtros->resize(PanelOtros->width(), top + 8);
  resize(width(), PanelOtros->y() + PanelOtros->height() + 6);
}

void TF20::CambiarPeriodoDiario() {
  // An unknown period changes nothing.
  if (!FechasPeriodoLibro(Periodo, NumeroInicial, NumeroFinal)) return;
  // Good only after the check above: PeriodoActual gives the period last read, which at this point
  // is the one in the field.
  const TPeriodosLeidos& p = PeriodoActual();
  AsignarTituloDiario();
  InicioPeriodo = p.FechaInicial;
  FinalPeriodo = p.FechaFinal;
  // Code 1 is pesetas and any other code is taken as euros.
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = p.Moneda == 1 ? MoPesetas : MoEuros;
  // The subaccount file goes by the first year of the period. The number is kept for the listings
  // and also given to the bar, so that both use the same chart of accounts.
  FicheroSubcuentas = FicherosPlanPeriodo(p.AnoInicial).Subcuentas;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
}

void TF20::PeriodoSalidaconCambio() { CambiarPeriodoDiario(); }

void TF20::SerieSalidaconCambio() {
  ActividadDeSerieLibro(Serie, Actividad);
  AsignarTituloDiario();
}

// Series and activity are alternative filters: a nonzero activity empties the series, while 0
// leaves it as it is. The heading in ListadoDiario follows the same rule and looks at the activity
// only when there is no series.
void TF20::ActividadSalidaconCambio() {
  if (ValorEntero(Actividad->Valor()) != 0) Serie->setValor(QString());
}

// The limits change meaning with the kind of range, so each case sets caption, type, values and a
// matching order together. The type is set before the value, so that the value enters a field
// already of its own kind.
void TF20::AcotacionSalidaconCambio() {
  const int acotacion = ValorEntero(Acotacion->Valor());
  switch (acotacion) {
    case 1: {
      NumeroInicial->setTitulo(QStringLiteral("Fecha inicial"));
      NumeroFinal->setTitulo(QStringLiteral("Fecha final"));
      NumeroInicial->setTipo(Fecha);
      NumeroFinal->setTipo(Fecha);
      const QString codigo = Periodo->Valor().toString().trimmed();
      // With an empty or unknown period the limits are left as they were; otherwise they become
      // the first and last day of the period.
      if (!codigo.isEmpty() && LeerPeriodo(codigo)) {
        NumeroInicial->setValor(PeriodoActual().FechaInicial);
        NumeroFinal->setValor(PeriodoActual().FechaFinal);
      }
      Ordenacion->setValor(1);
      Numero->setText(kMarca);
      Serie->setVisible(true);
      break;
    }
    case 2:
      NumeroInicial->setTitulo(QStringLiteral("Doc. inicial"));
      NumeroFinal->setTitulo(QStringLiteral("Doc. final"));
      NumeroInicial->setTipo(Entero);
      NumeroFinal->setTipo(Entero);
      NumeroInicial->setValor(0);
      NumeroFinal->setValor(0);
      Ordenacion->setValor(2);
      Numero->setText(kMarca);
      Serie->setVisible(true);
      break;
    case 3:
      NumeroInicial->setTitulo(QStringLiteral("Asto. inicial"));
      NumeroFinal->setTitulo(QStringLiteral("Asto. final"));
      NumeroInicial->setTipo(Entero);
      NumeroFinal->setTipo(Entero);
      NumeroInicial->setValor(0);
      NumeroFinal->setValor(0);
      Ordenacion->setValor(3);
      Numero->setText(QString());
      // Hiding the field is not enough: Seleccion reads Serie whether it is seen or not, so a
      // series left in it would still filter a listing by entry numbers.
      Serie->setValor(QString());
      Serie->setVisible(false);
      break;
    default: break;
  }
  AsignarTituloDiario();
}

// Document numbers are asked for within a series. If 150 is typed with Acotacion at 2 and Serie
// empty, the user is warned, the limit goes back to 0 and the cursor moves to Serie. The title is
// made last, so it shows the limit after that reset.
void TF20::NumeroInicialSalidaconCambio(TEntrada* Campo) {
  if (ValorEntero(Acotacion->Valor()) == 2 && Serie->Valor().toString().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar la Serie"));
    Campo->setValor(0);
    Serie->Foco();
  }
  AsignarTituloDiario();
}

// Overwrites whatever the title field holds, so a title typed by hand lasts until the period, the
// range or the series changes. It also reads the period again, which makes it the current one; if
// it cannot be read, the title is made with an empty name.
void TF20::AsignarTituloDiario() {
  QString nombre;
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (!codigo.isEmpty() && LeerPeriodo(codigo)) nombre = PeriodoActual().Nombre;
  TituloListado->setText(TituloDiario(ValorEntero(Acotacion->Valor()), ValorEntero(NumeroInicial->Valor()),
                                      ValorEntero(NumeroFinal->Valor()), Serie->Valor().toString().trimmed(), nombre));
}

TSeleccionDiario TF20::Seleccion() const {
  TSeleccionDiario s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.Serie = Serie->Valor().toString().trimmed();
  s.Actividad = ValorEntero(Actividad->Valor());
  // The condition groups as (visible or AccesoaB) ? field : 1. The parameter is tested as well
  // because isVisible is false for any field while its window is not shown. Without access the
  // value is 1, the first option, whatever the hidden field holds.
  s.Doble = Doble->isVisible() || ParametrosActual().AccesoaB ? ValorEntero(Doble->Valor()) : 1;
  s.Acotacion = ValorEntero(Acotacion->Valor());
  // The limits travel as plain integers, dates or numbers alike; Acotacion tells the reader which
  // they are.
  s.Inicial = ValorEntero(NumeroInicial->Valor());
  s.Final = ValorEntero(NumeroFinal->Valor());
  s.Tercero = Tercero->Valor().toString().trimmed();
  s.Justificante = Justificante->Text().trimmed();
  s.Ordenacion = ValorEntero(Ordenacion->Valor());
  return s;
}

void TF20::Barra1Funcion(int Funcion) {
  try {
    if (Funcion >= 1 && Funcion <= 5) {
      // The two special outputs are tested before the general one. Borrador counts for function 2
      // alone, so a ticked mark still gives a normal PDF; function 4 makes the monthly workbook
      // only with PaginaMes, and otherwise goes through Informe1 like the rest.
      if (Marcado(Borrador) && Funcion == 2)
        ImprimirDiarioMatricial();
      else if (Funcion == 4 && Marcado(PaginaMes))
        GenerarExcelDiario();
      else {
        // No month is 0, so the first group of every run counts as a new month. A value left from
        // the last run could equal the first month and hide that change.
        MesAnterior = 0;
        ListadoDiario(Funcion);
      }
    } else if (Funcion == 6) {
      DiarioAccesible();
    }
  } catch (const ErrorPrograma& e) {
    // The error may come out of a reading that still has its progress message open, so that is
    // closed before the warning appears.
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}

void TF20::ListadoDiario(int Funcion) {
  Informe1->OnChequeoCabecera1 = [this](int n, bool& si) { ChequeoCabeceraDiario(n, si); };
  Informe1->OnChequeoLinea = [this](bool& si) { ChequeoLineaDiario(si); };
  Informe1->OnListaLinea = [this](QObject* s, QString& v) { ListaLineaDiario(s, v); };
  Informe1->OnChequeoPie1 = [this](bool& si) { ChequeoPieDiario(si); };
  Informe1->Inicializar();
  AjustarListadoLibro(*Informe1, Funcion, ValorEntero(FechaListado->Valor()), ValorEntero(PaginaListado->Valor()),
                      TituloListado->Text(), ValorEntero(Letra->Valor()));

  const TSeleccionDiario s = Seleccion();
  if (!s.Justificante.isEmpty()) Informe1->Linea1 = QStringLiteral("Justif.: ") + s.Justificante;
  if (!s.Tercero.isEmpty())
    Informe1->Linea2 =
        QStringLiteral("Tercero: ") + s.Tercero + QStringLiteral(". ") + NombreRegistroLibro(71, s.Tercero);
  // A series typed that is not on file leaves the line empty.
  if (!s.Serie.isEmpty()) {
    // The braces tie the else to the outer test: a series that is not on file must leave the line
    // empty and not fall through to the activity.
    if (LocalizarRegistro(4, s.Serie))
      Informe1->Linea3 = QStringLiteral("Serie: ") + s.Serie + QStringLiteral(". ") + NombreRegistroLibro(4, s.Serie);
  } else if (s.Actividad != 0 && LocalizarRegistro(49, s.Actividad)) {
    Informe1->Linea3 = QStringLiteral("Actividad: %1. ").arg(s.Actividad) + NombreRegistroLibro(49, s.Actividad);
  }
  Informe1->Filtrado = FiltroListadoDiario(s);
  Informe1->PonerMarca(5, 13, QString::number(FicheroSubcuentas));
  // The mark is worded the other way round from the property: ticked means the total lines are
  // wanted.
  Informe1->NoLineasTotal = !Marcado(TotalizarApuntes);
  // In each case the fields closing the AsignarCabecera call also lead the order given to Listar,
  // for example FEC,SER,COD and then FEC,SER,COD,LIN. This keeps the lines of one entry together;
  // an order that began otherwise would split entries into several groups. Any other value lists
  // nothing.
  switch (s.Ordenacion) {
    case 1:
      Informe1->AsignarCabecera(1, QStringLiteral("ASI,DOB"), QStringLiteral("FEC,SER,COD"));
      Informe1->PonerMarca(0, 7, QStringLiteral("250"));
      Informe1->Listar(Funcion, QStringLiteral("FEC,SER,COD,LIN"));
      break;
    case 2:
      Informe1->AsignarCabecera(1, QStringLiteral("ASI,FEC,DOB"), QStringLiteral("SER,COD"));
      Informe1->PonerMarca(0, 7, QStringLiteral("250"));
      Informe1->Listar(Funcion, QStringLiteral("SER,COD,LIN"));
      break;
    case 3:
      Informe1->AsignarCabecera(1, QStringLiteral("SER,COD,FEC,DOB"), QStringLiteral("ASI"));
      Informe1->Listar(Funcion, QStringLiteral("ASI,LIN"));
      break;
    default: break;
  }
}

// Asks for a new page when the month differs from that of the group before: 20240131 followed by
// 20240201 goes from 1 to 2 and breaks. The test is for a different month, not a later one, so a
// listing by document breaks at every change in either direction.
void TF20::ChequeoCabeceraDiario(int, bool& SiImprime) {
  if (Marcado(PaginaMes)) {
    const int mes = DescomponerFecha(Informe1->CampoInforme(QStringLiteral("FEC")).toInt()).Mes;
    Informe1->SaltodePagina = mes != MesAnterior;
    if (mes != MesAnterior) MesAnterior = mes;
  }
  SerieDocumento = Informe1->CampoInforme(QStringLiteral("SER")).toString().trimmed() + QLatin1Char('.') +
                   Informe1->CampoInforme(QStringLiteral("COD")).toString().trimmed();
  SiImprime = true;
}

// The document text is made again at each line, so the one that ListaLineaDiario prints belongs to
// the line in hand. Series A and number 125 give A.125.
void TF20::ChequeoLineaDiario(bool& SiImprime) {
  SerieDocumento = Informe1->CampoInforme(QStringLiteral("SER")).toString().trimmed() + QLatin1Char('.') +
                   Informe1->CampoInforme(QStringLiteral("COD")).toString().trimmed();
  SiImprime = true;
}

void TF20::ListaLineaDiario(QObject* Sender, QString& Value) {
  // The cell is written in both cases: without the mark it is blanked instead of keeping the
  // report's own value.
  if (EtiquetaEmisor(Sender) == 4) Value = Marcado(Numero) ? SerieDocumento : QString();
}

void TF20::ChequeoPieDiario(bool& SiImprime) { SiImprime = true; }

// Does not go through Informe1: the lines are read and composed as text here. The title, listing
// date, first page and letter size fields therefore have no effect, and the date passed is
// today's. Printer index 0 is used when there is no application object.
void TF20::ImprimirDiarioMatricial() {
  const TSeleccionDiario s = Seleccion();
  const QStringList lineas =
      LineasDiarioMatricial(LeerApuntesMatricial(s, FicheroSubcuentas), s.Ordenacion, s.Inicial, s.Final, FechaHoy());
  const TAplicacion* a = ObtenerAplicacion();
  ImprimirLineasMatricial(lineas, a ? a->IMatricialIndice : 0);
}

void TF20::GenerarExcelDiario() {
  // The call below needs its leading :: to reach the free function; inside the class the plain
  // name would find this method, which takes no arguments.
  TExcel excel;
  ::GenerarExcelDiario(excel, Seleccion(), TituloListado->Text(), FicheroSubcuentas);
}

void TF20::DiarioAccesible() {
  if (!FicheroDiario->Crear(QStringLiteral("Diario"), DefinicionDiarioAccesible())) return;
  TClientDataSet* diario = FicheroDiario->Fichero();
  // The reading keeps a progress message going, and the screen may be gone when it ends. QPointer
  // turns null if the object is destroyed, which a plain this could not show.
  QPointer<TF20> yo(this);
  if (!LeerConProcesoLedger(QStringLiteral("Leyendo diario"), [&] {
        const TConsultaAbierta c(AbrirConsulta(6, QStringLiteral("FEC,SER,COD"),
                                               QStringLiteral("EJE,DES,DEB,HAB,ASITIP,TIPINT"), 0,
                                               FiltroCabecerasDiario(Seleccion())));
        if (c)
          for (c->First(); !c->Eof(); c->Next()) {
            const QString eje = c->FieldByName(QStringLiteral("EJE"))->AsString().trimmed();
            const QString ser = c->FieldByName(QStringLiteral("SER"))->AsString().trimmed();
            const qlonglong cod = c->FieldByName(QStringLiteral("COD"))->AsInteger();
            const int fec = static_cast<int>(c->FieldByName(QStringLiteral("FEC"))->AsInteger());
            // Year, series and number together make the key, such as 2024.A.125, since a number
            // alone can repeat in another series or year. The table stores at most its first 18
            // characters.
            const QString clave = eje + QLatin1Char('.') + ser + QLatin1Char('.') + QString::number(cod);
            // A cancel keeps what was read.
            if (ActualizarMensajeProceso(clave + QStringLiteral("  ") + FechaATexto(fec))) break;
            diario->Append();
            diario->FieldByName(QStringLiteral("COD"))->setValue(clave.left(18));
            diario->FieldByName(QStringLiteral("SER"))->setValue(ser);
            diario->FieldByName(QStringLiteral("DOC"))->setValue(cod);
            diario->FieldByName(QStringLiteral("FEC"))->setValue(fec);
            diario->FieldByName(QStringLiteral("DES"))
                ->setValue(c->FieldByName(QStringLiteral("DES"))->AsString().trimmed().left(40));
            // The grid has one amount column, which takes the debit of the entry.
            diario->FieldByName(QStringLiteral("IMP"))->setValue(c->FieldByName(QStringLiteral("DEB"))->AsFloat());
            // These two types are not among the grid columns; they stay in the table that
            // AbrirAsientoAccesible receives along with the chosen key.
            diario->FieldByName(QStringLiteral("ASITIP"))
                ->setValue(c->FieldByName(QStringLiteral("ASITIP"))->AsInteger());
            diario->FieldByName(QStringLiteral("TIPINT"))
                ->setValue(c->FieldByName(QStringLiteral("TIPINT"))->AsInteger());
            diario->Post();
          }
      }))
    return;
  // Tested before FicheroDiario is touched, because that member goes away with the screen.
  if (!yo) return;
  FicheroDiario->Abrir();
}

void TF20::EntradaConsultaDiarioTexto() {
  AbrirAsientoAccesible(EntradaConsultaDiario->Valor().toString(), FicheroDiario->Fichero(), TPasoFacturas::Diario);
}
