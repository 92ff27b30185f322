/*
 * Computes an abbreviated statement for a period and its previous one from the ledger, shows both
 * columns and prints them. A description supplies the boxes, the totals formula and the report. A
 * change of period or date goes through CargarEjercicio, which sets the dates of both ranges, then
 * CalcularDesdeContabilidad, which sums the balances, and TraspasarImportes, which fills the boxes
 * and has the totals computed. Typing in a box reruns the totals alone, and the listing reads what
 * the boxes hold.
 */
#include "statements/EstadoAbreviado1990.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <utility>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/Cabecera1990.h"
#include "statements/data/CalculoEstado.h"

namespace {

const QString kMarca = QStringLiteral("*");
const QStringList kColumnas = {QStringLiteral("Actual"), QStringLiteral("Anterior")};

constexpr int kAltoFila = 22;
constexpr int kEspacioTitulo = 300;
constexpr int kAnchoImporte = 100;
constexpr int kEspacioAnterior = 40;
// 300 for the caption, two amounts of 100, 40 between them and 30 to spare make 570; the window,
// two groups wide plus 40, is 1180.
constexpr int kAnchoGrupo = kEspacioTitulo + 2 * kAnchoImporte + kEspacioAnterior + 30;

QStringList Botones() {
  return BotonesFunciones({QStringLiteral("Pantalla*Listado por pantalla"), QStringLiteral("Listado*Listado por impresora"),
                           QStringLiteral("Adobe*Listado en formato PDF")});
}

// A ticked check holds an asterisk as its text; anything else counts as not ticked.
bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == kMarca; }

}  // namespace

int TEstadoAbreviado1990::AnchoGrupo() { return kAnchoGrupo; }

TEstadoAbreviado1990::TEstadoAbreviado1990(QWidget* Propietario, TDescripcionAbreviada1990 Descripcion,
                                           const QString& Nombre, const QString& Titulo, int Tag, int Alto)
    : TFormularioEstado1990(Propietario, Nombre, Titulo, Tag, 2 * kAnchoGrupo + 40, Alto, 100),
      descripcion_(std::move(Descripcion)) {
  Fechalistado = CrearFechalistado(560, 44, 100);
  Doble = CrearDoble(860, 44);
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 8, .Top = 70, .Barra = 1, .Tipo = Fecha,
                             .Titulo = QStringLiteral("    A la fecha"), .TituloEsp = 100});
  AnteriorCompleto = new TEntrada(this, this,
                                  {.Name = QStringLiteral("AnteriorCompleto"), .Left = 560, .Top = 70, .Barra = 1,
                                   .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Ejercicio anterior completo"),
                                   .TituloEsp = 200});
}

TEstadoAbreviado1990::~TEstadoAbreviado1990() = default;

// Second stage of construction, apart from the constructor so that groups of boxes can be created
// before Loaded() runs.
void TEstadoAbreviado1990::Completar() {
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = Botones(), .CampoFoco = Periodo, .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  FechaFinal->OnSalidaconCambio = [this](QObject*) { FechaFinalSalidaconCambio(); };
  Doble->OnSalidaconCambio = [this](QObject*) { DobleSalidaconCambio(); };
  AnteriorCompleto->OnChange = [this](QObject*) { AnteriorCompletoChange(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// An unknown name gives a default box instead of an error.
TCasillaAbreviada1990 TEstadoAbreviado1990::Casilla(const QString& Nombre) const {
  for (const TCasillaAbreviada1990& c : descripcion_.Casillas)
    if (c.Nombre == Nombre) return c;
  return {};
}

QGroupBox* TEstadoAbreviado1990::CrearGrupo(QWidget* Padre, const QString& Titulo, int Indice, int Columna,
                                            const QStringList& Casillas) {
  auto* grupo = new QGroupBox(Titulo, Padre);
  grupo->setObjectName(QStringLiteral("Grupo%1").arg(Indice));
  // The second group (Columna 1) starts at 4 + 578 = 582, and ten lines make it 40 + 220 = 260
  // high.
  grupo->setGeometry(4 + Columna * (kAnchoGrupo + 8), 4, kAnchoGrupo, 40 + Casillas.size() * kAltoFila);
  auto* ano = new QLabel(grupo);
  ano->setObjectName(QStringLiteral("AnoActual%1").arg(Indice));
  ano->setGeometry(8 + kEspacioTitulo, 16, kAnchoImporte, 16);
  ano->setAlignment(Qt::AlignRight);
  EtiquetasAno << ano;
  int fila = 0;
  for (const QString& base : Casillas) {
    const TCasillaAbreviada1990 c = Casilla(QStringLiteral("Campo") + base);
    // The counter moves on here, so from this point it holds the lines placed so far: the third
    // line stands at 36 + 44 = 80 and leaves it at 3.
    const int y = 36 + fila++ * kAltoFila;
    auto* ac = new TEntrada(this, grupo,
                            {.Name = QString(c.Nombre + kColumnas[0]), .Left = 8, .Top = y, .Barra = 1,
                             .Tipo = TEntradaTipo::Importe, .LongitudEdit = 12, .Titulo = c.Titulo,
                             .TituloEsp = kEspacioTitulo, .EdicionWidth = kAnchoImporte,
                             .EtiquetaNegrita = c.Calculada, .Enabled = !c.Calculada});
    auto* an = new TEntrada(this, grupo,
                            {.Name = QString(c.Nombre + kColumnas[1]), .Left = 8 + kEspacioTitulo + kAnchoImporte,
                             .Top = y, .Barra = 1, .Tipo = TEntradaTipo::Importe, .LongitudEdit = 12,
                             .Titulo = QString(), .TituloEsp = kEspacioAnterior, .EdicionWidth = kAnchoImporte,
                             .Enabled = !c.Calculada});
    // The first line's previous-year box is remembered because its caption doubles as the heading
    // of that column: CargarEjercicio writes the previous year in it.
    if (fila == 1) primerosAnterior_ << an;
    for (TEntrada* e : {ac, an}) {
      e->Moneda = MEEuros;
      // Calculated boxes are disabled and get no handler; their values come from CalcularTotales.
      if (!c.Calculada) e->OnSalidaconCambio = [this](QObject*) { CalcularTotales(); };
      campos_.insert(e->objectName(), e);
    }
  }
  return grupo;
}

TEntrada* TEstadoAbreviado1990::Campo(const QString& Nombre) const { return campos_.value(Nombre); }

double TEstadoAbreviado1990::Importe(const QString& Nombre) const {
  const TEntrada* c = Campo(Nombre);
  // A name without a box counts as zero.
  return c ? c->Valor().toDouble() : 0.0;
}

void TEstadoAbreviado1990::SeguirMonedaPeriodo(int Moneda) {
  // A currency that is not accepted leaves the boxes as they are; of the accepted ones, 1 means
  // pesetas and the rest euros.
  if (!MonedaEstado1990(Moneda)) return;
  for (TEntrada* c : campos_) c->Moneda = Moneda == 1 ? MEPesetas : MEEuros;
}

void TEstadoAbreviado1990::PrimeraVez() {
  LeerPeriodoMoneda(ParametrosActual().PeriodoDefecto);
  // The header is filled before the exercise is loaded, because CargarEjercicio takes the period
  // and the closing date from these fields.
  PonerCabecera1990(Periodo, FechaFinal, Doble, Fechalistado);
  FechaInicial = ParametrosActual().InicioDefecto;
  {
    TVentanaProceso proceso(descripcion_.Miembro->TextoProgreso, false);
    CargarEjercicio();
    CalcularDesdeContabilidad();
  }
  PrimerPaso = true;
}

void TEstadoAbreviado1990::PeriodoSalidaconCambio() {
  // Emptied without raising its own computation.
  const bool antes = AnteriorCompleto->NoChequearCambios;
  AnteriorCompleto->NoChequearCambios = true;
  AnteriorCompleto->setText(QString());
  AnteriorCompleto->NoChequearCambios = antes;
  const QString codigo = Periodo->Valor().toString().trimmed();
  TVentanaProceso proceso(descripcion_.Miembro->TextoProgreso, false);
  // With no readable period the boxes and both sets of sums go to zero, so that no amounts of the
  // earlier period remain.
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) {
    PonerCeros();
    return;
  }
  const TPeriodosLeidos& p = PeriodoActual();
  FechaInicial = p.FechaInicial;
  // Set before CargarEjercicio, which derives the end of the previous range from this date.
  FechaFinal->setValor(p.FechaFinal);
  SeguirMonedaPeriodo(p.Moneda);
  CargarEjercicio();
  CalcularDesdeContabilidad();
}

void TEstadoAbreviado1990::FechaFinalSalidaconCambio() {
  TVentanaProceso proceso(descripcion_.Miembro->TextoProgreso, false);
  // The previous range depends on the closing date and on the check for the complete exercise, so
  // a change in either works out the dates again before summing.
  CargarEjercicio();
  CalcularDesdeContabilidad();
}

void TEstadoAbreviado1990::AnteriorCompletoChange() { FechaFinalSalidaconCambio(); }

void TEstadoAbreviado1990::DobleSalidaconCambio() {
  TVentanaProceso proceso(descripcion_.Miembro->TextoProgreso, false);
  // The dates do not depend on this field, so the sums alone are redone.
  CalcularDesdeContabilidad();
}

void TEstadoAbreviado1990::CargarEjercicio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  // Cleared before any early return, so that an unreadable period leaves the previous column out
  // of the calculation.
  ExisteAnterior = false;
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  // Kept as a copy, because reading the previous period further down replaces the current one.
  const TPeriodosLeidos periodo = PeriodoActual();
  AnoActual = periodo.AnoFinal;
  for (QLabel* l : EtiquetasAno) l->setText(QString::number(AnoActual));
  for (TEntrada* e : primerosAnterior_) e->setTitulo(QString());
  MonedaActual = periodo.Moneda;
  BDAnterior = periodo.BDAnterior;
  if (periodo.PeriodoAnterior.isEmpty()) {
    EjercicioAnterior.clear();
    return;
  }
  ExisteAnterior = true;
  EjercicioAnterior = periodo.PeriodoAnterior;
  // Zeroed before the read: if the previous period cannot be read, the zero closing date makes
  // CalcularDesdeContabilidad leave its column at zero although ExisteAnterior is set.
  FechaInicialAnterior = FechaFinalAnterior = 0;
  // The previous period is read for its dates only: the chosen one is
  // current again on leaving.
  TGuardaPeriodo guarda(codigo);
  if (!LeerPeriodo(EjercicioAnterior)) return;
  const TPeriodosLeidos anterior = PeriodoActual();
  FechaInicialAnterior = anterior.FechaInicial;
  AnoAnterior = anterior.AnoFinal;
  for (TEntrada* e : primerosAnterior_) e->setTitulo(QString::number(AnoAnterior));
  // The leading colons are needed: the member of the same name hides the function inside the
  // class.
  FechaFinalAnterior = ::FechaFinalAnterior(anterior, FechaFinal->Valor().toInt(), Marcado(AnteriorCompleto));
  MonedaAnterior = anterior.Moneda;
}

TSeleccionEstado TEstadoAbreviado1990::Seleccion() const {
  TSeleccionEstado s = SeleccionEstado1990(Periodo, FechaInicial, FechaFinal, Doble);
  // For such statements the sums are limited to the chosen period's own exercise.
  if (descripcion_.SoloEjercicio) s.Ejercicio = s.Periodo;
  return s;
}

// Empties the sums along with the boxes, totals included, so that both stay in step.
void TEstadoAbreviado1990::PonerCeros() {
  Actual.clear();
  Anterior.clear();
  for (TEntrada* c : campos_) c->setValor(0.0);
}

void TEstadoAbreviado1990::CalcularDesdeContabilidad() {
  const TSeleccionEstado s = Seleccion();
  try {
    TCalculoEstado calculo(*descripcion_.Miembro);
    // The definition is read before the check and the sums, which work from it.
    calculo.LeerDefinicionLibro();
    if (!calculo.ComprobarCuentasAsignadas(s)) {
      // No figure of another range stays under this one's heading.
      PonerCeros();
      return;
    }
    Actual = calculo.SumarSaldosActual(s);
    Anterior.clear();
    // The previous column needs a previous period with a known closing date; otherwise its sums
    // stay empty and are shown as zeros.
    if (ExisteAnterior && FechaFinalAnterior != 0)
      if (TAplicacion* a = ObtenerAplicacion()) {
        // A copy with the previous range's period and dates; the remaining choices stay those of
        // the current column.
        TSeleccionEstado sa = s;
        sa.Periodo = EjercicioAnterior;
        sa.FechaInicial = FechaInicialAnterior;
        sa.FechaFinal = FechaFinalAnterior;
        // Every line dated in the previous range, whatever its exercise.
        sa.Ejercicio.clear();
        // Brings the chosen period back on leaving the block, also when the sum throws.
        TGuardaPeriodo guarda(s.Periodo);
        Anterior = calculo.SumarSaldosAnterior(*a, sa, BDAnterior, MonedaActual, MonedaAnterior);
      }
  } catch (const ErrorPrograma& e) {
    // Cleared before the message, so that a failed calculation leaves no partial figures behind
    // it.
    PonerCeros();
    MensajeAviso(e.Mensaje());
    return;
  }
  TraspasarImportes();
}

void TEstadoAbreviado1990::TraspasarImportes() {
  for (const TCasillaAbreviada1990& c : descripcion_.Casillas) {
    // Boxes with definition 0 take nothing from the ledger: they are either calculated or keep
    // what they hold.
    if (c.Definicion == 0) continue;
    // A definition without a balance gives 0, which also wipes the figure of an earlier
    // calculation.
    if (TEntrada* e = Campo(c.Nombre + kColumnas[0])) e->setValor(Actual.value(c.Definicion));
    if (TEntrada* e = Campo(c.Nombre + kColumnas[1])) e->setValor(Anterior.value(c.Definicion));
  }
  CalcularTotales();
}

void TEstadoAbreviado1990::CalcularTotales() {
  for (const QString& columna : kColumnas) {
    // The map uses names without the column, so one formula serves both years. It starts with the
    // entered boxes alone; the formula adds the calculated ones, which are then copied back to the
    // screen.
    QMap<QString, double> i;
    for (const TCasillaAbreviada1990& c : descripcion_.Casillas)
      if (!c.Calculada) i.insert(c.Nombre, Importe(c.Nombre + columna));
    descripcion_.Totales(i, TRedondeoEstado());
    for (const TCasillaAbreviada1990& c : descripcion_.Casillas)
      if (c.Calculada)
        if (TEntrada* e = Campo(c.Nombre + columna)) e->setValor(i.value(c.Nombre));
  }
}

void TEstadoAbreviado1990::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 3) return;
  // Nothing is sent to the report unless this check passes.
  if (!ComprobarAntesDeListar()) return;
  const TAplicacion* a = ObtenerAplicacion();
  const int fechaFinal = FechaFinal->Valor().toInt();
  const int fechaListado = Fechalistado->Valor().toInt();
  ProcesarInformeRave(0, descripcion_.Informe, QStringLiteral("Pagina1"), 1);
  ProcesarInformeRave(7, QStringLiteral("Campo"), QString(), 1);
  QString titulo = descripcion_.TituloListado + FechaATexto(fechaFinal);
  if (Marcado(AnteriorCompleto)) titulo += QStringLiteral(" (ejercicio anterior completo)");
  ProcesarInformeRave(1, QStringLiteral("Titulo"), titulo, 1);
  // A listing date of 0 prints as blank.
  ProcesarInformeRave(1, QStringLiteral("Fecha"), fechaListado == 0 ? QString() : FechaATexto(fechaListado), 1);
  ProcesarInformeRave(1, QStringLiteral("NombreEmpresa"), a ? a->Empresa : QString(), 1);
  ProcesarInformeRave(1, QStringLiteral("CIFEmpresa"), a ? a->Cif : QString(), 1);
  const QString periodo = Periodo->Valor().toString().trimmed();
  ProcesarInformeRave(1, QStringLiteral("CampoEjercicioDebeActual"), periodo, 1);
  ProcesarInformeRave(1, QStringLiteral("CampoEjercicioHaberActual"), periodo, 1);
  // With no previous exercise its two headings are not sent.
  if (!EjercicioAnterior.isEmpty()) {
    ProcesarInformeRave(1, QStringLiteral("CampoEjercicioDebeAnterior"), EjercicioAnterior, 1);
    ProcesarInformeRave(1, QStringLiteral("CampoEjercicioHaberAnterior"), EjercicioAnterior, 1);
  }
  for (const QString& columna : kColumnas)
    for (const TCasillaAbreviada1990& c : descripcion_.Casillas) {
      if (!c.Impresa) continue;
      const double v = Importe(c.Nombre + columna);
      // Amounts that round to zero cents are left out: 0.004 becomes 0 and is not sent, while 0.01
      // becomes 1 and is.
      if (std::llround(v * 100) != 0) ProcesarInformeRave(1, c.Nombre + columna, ImporteATexto(true, v), 1);
    }
  // Comes last, once the fields are filled: function 1 (screen) sends 5, function 2 (printer) 3
  // and function 3 (PDF) 4.
  ProcesarInformeRave(Funcion == 1 ? 5 : Funcion == 2 ? 3 : 4, descripcion_.Informe, QString(), 1);
}
