#include "statements/P102.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <cmath>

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
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/PerdidasGananciasAbreviada1990.h"

namespace {

const QString kInforme = QStringLiteral("PyGAbreviado");
const QString kMarca = QStringLiteral("*");
const QStringList kColumnas = {QStringLiteral("Actual"), QStringLiteral("Anterior")};

constexpr int kAltoFila = 22;
constexpr int kEspacioTitulo = 300;
constexpr int kAnchoImporte = 100;
constexpr int kEspacioAnterior = 40;
constexpr int kAnchoGrupo = kEspacioTitulo + 2 * kAnchoImporte + kEspacioAnterior + 30;

QStringList Botones() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Pantalla*Listado por pantalla") << QStringLiteral("Listado*Listado por impresora")
    << QStringLiteral("Adobe*Listado en formato PDF");
  while (l.size() < 36) l.append(QString());
  return l;
}

// The period current before a look-up made current again on leaving, also
// when the run stops early.
class TGuardaPeriodo {
 public:
  explicit TGuardaPeriodo(const QString& Codigo) : codigo_(Codigo) {}
  ~TGuardaPeriodo() {
    if (!codigo_.isEmpty() && PeriodoActual().Codigo != codigo_) LeerPeriodo(codigo_);
  }
  TGuardaPeriodo(const TGuardaPeriodo&) = delete;
  TGuardaPeriodo& operator=(const TGuardaPeriodo&) = delete;

 private:
  QString codigo_;
};

// The boxes of each group, by base name without "Campo", in screen order.
struct TGrupoPyG {
  int Pestana;
  const char* Titulo;
  QStringList Casillas;
};

QList<TGrupoPyG> Grupos() {
  auto lineas = [](int Desde, int Hasta) {
    QStringList l;
    for (int i = Desde; i <= Hasta; ++i) l << QString::number(i);
    return l;
  };
  return {
      {0, "Actividades ordinarias ",
       QStringList{"A", "1", "A2", "2", "3", "4", "5", "6", "IDebe", "A6"} + lineas(7, 12) +
           QStringList{"IIDebe", "IIIDebe"}},
      {0, "Gastos extraordinarios y resultados ",
       lineas(13, 17) + QStringList{"IVDebe", "VDebe", "18", "19", "VIDebe"}},
      {1, "Actividades ordinarias ",
       QStringList{"B", "B1", "101", "102", "IHaber", "B2"} + lineas(103, 107) + QStringList{"IIHaber", "IIIHaber"}},
      {1, "Beneficios extraordinarios y resultados ", lineas(108, 112) + QStringList{"IVHaber", "VHaber", "VIHaber"}},
  };
}

bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == kMarca; }

}  // namespace

TF102::TF102(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F102"));
  setWindowTitle(QStringLiteral("Pérdidas y ganancias"));
  setTag(102);
  resize(2 * kAnchoGrupo + 40, 640);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = new TEntradaConsulta(this, this,
                                 {.Name = QStringLiteral("Periodo"), .Left = 8, .Top = 44, .Barra = 1,
                                  .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM"),
                                  .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Ejercicio"),
                                  .TituloEsp = 100});
  Fechalistado = new TEntrada(this, this,
                              {.Name = QStringLiteral("Fechalistado"), .Left = 560, .Top = 44, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Fecha listado"), .TituloEsp = 100});
  Doble = new TEntrada(this, this,
                       {.Name = QStringLiteral("Doble"), .Left = 860, .Top = 44, .Barra = 1,
                        .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QString(), .TituloEsp = 0,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 8, .Top = 70, .Barra = 1, .Tipo = Fecha,
                             .Titulo = QStringLiteral("    A la fecha"), .TituloEsp = 100});
  AnteriorCompleto = new TEntrada(this, this,
                                  {.Name = QStringLiteral("AnteriorCompleto"), .Left = 560, .Top = 70, .Barra = 1,
                                   .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Ejercicio anterior completo"),
                                   .TituloEsp = 200});
  CrearCasillas();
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

TF102::~TF102() = default;

void TF102::CrearCasillas() {
  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->setGeometry(4, 100, width() - 8, height() - 104);
  QWidget* paginas[2] = {new QWidget(), new QWidget()};
  paginas[0]->setObjectName(QStringLiteral("PaginaGastos"));
  paginas[1]->setObjectName(QStringLiteral("PaginaIngresos"));
  Cuaderno->addTab(paginas[0], QStringLiteral("Gastos"));
  Cuaderno->addTab(paginas[1], QStringLiteral("Ingresos"));
  int indice = 0;
  int columna[2] = {0, 0};
  for (const TGrupoPyG& g : Grupos()) {
    ++indice;
    const int x = 4 + columna[g.Pestana]++ * (kAnchoGrupo + 8);
    auto* grupo = new QGroupBox(QString::fromUtf8(g.Titulo), paginas[g.Pestana]);
    grupo->setObjectName(QStringLiteral("Grupo%1").arg(indice));
    grupo->setGeometry(x, 4, kAnchoGrupo, 40 + g.Casillas.size() * kAltoFila);
    auto* ano = new QLabel(grupo);
    ano->setObjectName(QStringLiteral("AnoActual%1").arg(indice));
    ano->setGeometry(8 + kEspacioTitulo, 16, kAnchoImporte, 16);
    ano->setAlignment(Qt::AlignRight);
    AnoActual << ano;
    int fila = 0;
    for (const QString& base : g.Casillas) {
      const TCasillaPyGAbreviada c = CasillaPyGAbreviada1990(QStringLiteral("Campo") + base);
      const int y = 36 + fila++ * kAltoFila;
      const bool detalle = c.Definicion != 0;
      auto* ac = new TEntrada(this, grupo,
                              {.Name = QString(c.Nombre + kColumnas[0]), .Left = 8, .Top = y, .Barra = 1,
                               .Tipo = TEntradaTipo::Importe, .LongitudEdit = 12, .Titulo = c.Titulo,
                               .TituloEsp = kEspacioTitulo, .EdicionWidth = kAnchoImporte,
                               .EtiquetaNegrita = !detalle, .Enabled = detalle});
      auto* an = new TEntrada(this, grupo,
                              {.Name = QString(c.Nombre + kColumnas[1]), .Left = 8 + kEspacioTitulo + kAnchoImporte,
                               .Top = y, .Barra = 1, .Tipo = TEntradaTipo::Importe, .LongitudEdit = 12,
                               .Titulo = QString(), .TituloEsp = kEspacioAnterior, .EdicionWidth = kAnchoImporte,
                               .Enabled = detalle});
      if (fila == 1) primerosAnterior_ << an;
      for (TEntrada* e : {ac, an}) {
        e->Moneda = MEEuros;
        if (detalle) e->OnSalidaconCambio = [this](QObject*) { CalcularTotales(); };
        campos_.insert(e->objectName(), e);
      }
    }
  }
}

TEntrada* TF102::Campo(const QString& Nombre) const { return campos_.value(Nombre); }

double TF102::Importe(const QString& Nombre) const {
  const TEntrada* c = Campo(Nombre);
  return c ? c->Valor().toDouble() : 0.0;
}

void TF102::SeguirMonedaPeriodo(int Moneda) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  if (Moneda == 1) a->Moneda = MoPesetas;
  else if (Moneda == 0 || Moneda == 2) a->Moneda = MoEuros;
  else return;
  for (TEntrada* c : campos_) c->Moneda = Moneda == 1 ? MEPesetas : MEEuros;
}

bool TF102::event(QEvent* Evento) {
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) {
    const QString codigo = Periodo->Valor().toString().trimmed();
    if (!codigo.isEmpty() && LeerPeriodo(codigo)) SeguirMonedaPeriodo(PeriodoActual().Moneda);
  }
  return r;
}

void TF102::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  const QString codigo = p.PeriodoDefecto.trimmed();
  if (!codigo.isEmpty() && LeerPeriodo(codigo)) SeguirMonedaPeriodo(PeriodoActual().Moneda);
  Doble->setVisible(p.AccesoaB);
  Periodo->setValor(p.PeriodoDefecto);
  FechaInicial = p.InicioDefecto;
  FechaFinal->setValor(p.FinalDefecto);
  Doble->setValor(1);
  Fechalistado->setValor(FechaHoy());
  {
    TVentanaProceso proceso(MiembroPerdidasGananciasAbreviada1990().TextoProgreso, false);
    CargarEjercicio();
    CalcularDesdeContabilidad();
  }
  PrimerPaso = true;
}

void TF102::PeriodoSalidaconCambio() {
  // Emptied without raising its own computation.
  const bool antes = AnteriorCompleto->NoChequearCambios;
  AnteriorCompleto->NoChequearCambios = true;
  AnteriorCompleto->setText(QString());
  AnteriorCompleto->NoChequearCambios = antes;
  const QString codigo = Periodo->Valor().toString().trimmed();
  TVentanaProceso proceso(MiembroPerdidasGananciasAbreviada1990().TextoProgreso, false);
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) {
    PonerCeros();
    return;
  }
  const TPeriodosLeidos& p = PeriodoActual();
  FechaInicial = p.FechaInicial;
  FechaFinal->setValor(p.FechaFinal);
  SeguirMonedaPeriodo(p.Moneda);
  CargarEjercicio();
  CalcularDesdeContabilidad();
}

void TF102::FechaFinalSalidaconCambio() {
  TVentanaProceso proceso(MiembroPerdidasGananciasAbreviada1990().TextoProgreso, false);
  CargarEjercicio();
  CalcularDesdeContabilidad();
}

void TF102::AnteriorCompletoChange() { FechaFinalSalidaconCambio(); }

void TF102::DobleSalidaconCambio() {
  TVentanaProceso proceso(MiembroPerdidasGananciasAbreviada1990().TextoProgreso, false);
  CalcularDesdeContabilidad();
}

void TF102::CargarEjercicio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  ExisteAnterior = false;
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  const TPeriodosLeidos periodo = PeriodoActual();
  for (QLabel* l : AnoActual) l->setText(QString::number(periodo.AnoFinal));
  for (TEntrada* e : primerosAnterior_) e->setTitulo(QString());
  MonedaActual = periodo.Moneda;
  BDAnterior = periodo.BDAnterior;
  if (periodo.PeriodoAnterior.isEmpty()) {
    EjercicioAnterior.clear();
    return;
  }
  ExisteAnterior = true;
  EjercicioAnterior = periodo.PeriodoAnterior;
  FechaInicialAnterior = FechaFinalAnterior = 0;
  // The previous period is read for its dates only: the chosen one is
  // current again on leaving.
  TGuardaPeriodo guarda(codigo);
  if (!LeerPeriodo(EjercicioAnterior)) return;
  const TPeriodosLeidos anterior = PeriodoActual();
  FechaInicialAnterior = anterior.FechaInicial;
  AnoAnterior = anterior.AnoFinal;
  for (TEntrada* e : primerosAnterior_) e->setTitulo(QString::number(AnoAnterior));
  FechaFinalAnterior = ::FechaFinalAnterior(anterior, FechaFinal->Valor().toInt(), Marcado(AnteriorCompleto));
  MonedaAnterior = anterior.Moneda;
}

TSeleccionEstado TF102::Seleccion() const {
  TSeleccionEstado s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.FechaInicial = FechaInicial;
  s.FechaFinal = FechaFinal->Valor().toInt();
  s.Doble = Doble->Valor().toInt();
  s.DigitosPlan = ParametrosActual().DigitosPlan;
  return s;
}

void TF102::PonerCeros() {
  Actual.clear();
  Anterior.clear();
  for (TEntrada* c : campos_) c->setValor(0.0);
}

void TF102::CalcularDesdeContabilidad() {
  const TSeleccionEstado s = Seleccion();
  try {
    TCalculoEstado calculo(MiembroPerdidasGananciasAbreviada1990());
    calculo.LeerDefinicionLibro();
    if (!calculo.ComprobarCuentasAsignadas(s)) {
      // No figure of another range stays under this one's heading.
      PonerCeros();
      return;
    }
    Actual = calculo.SumarSaldosActual(s);
    Anterior.clear();
    if (ExisteAnterior && FechaFinalAnterior != 0)
      if (TAplicacion* a = ObtenerAplicacion()) {
        TSeleccionEstado sa = s;
        sa.Periodo = EjercicioAnterior;
        sa.FechaInicial = FechaInicialAnterior;
        sa.FechaFinal = FechaFinalAnterior;
        TGuardaPeriodo guarda(s.Periodo);
        Anterior = calculo.SumarSaldosAnterior(*a, sa, BDAnterior, MonedaActual, MonedaAnterior);
      }
  } catch (const ErrorPrograma& e) {
    PonerCeros();
    MensajeAviso(e.Mensaje());
    return;
  }
  TraspasarImportes();
}

void TF102::TraspasarImportes() {
  for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990()) {
    if (c.Definicion == 0) continue;
    if (TEntrada* e = Campo(c.Nombre + kColumnas[0])) e->setValor(Actual.value(c.Definicion));
    if (TEntrada* e = Campo(c.Nombre + kColumnas[1])) e->setValor(Anterior.value(c.Definicion));
  }
  CalcularTotales();
}

void TF102::CalcularTotales() {
  for (const QString& columna : kColumnas) {
    QMap<QString, double> i;
    for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990())
      if (c.Definicion != 0) i.insert(c.Nombre, Importe(c.Nombre + columna));
    CalcularTotalesPyGAbreviada1990(i, TRedondeoEstado());
    for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990())
      if (c.Definicion == 0)
        if (TEntrada* e = Campo(c.Nombre + columna)) e->setValor(i.value(c.Nombre));
  }
}

void TF102::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 3) return;
  const TAplicacion* a = ObtenerAplicacion();
  const int fechaFinal = FechaFinal->Valor().toInt();
  const int fechaListado = Fechalistado->Valor().toInt();
  ProcesarInformeRave(0, kInforme, QStringLiteral("Pagina1"), 1);
  ProcesarInformeRave(7, QStringLiteral("Campo"), QString(), 1);
  QString titulo = QStringLiteral("Cuenta de pérdidas y ganancias abreviada al ") + FechaATexto(fechaFinal);
  if (Marcado(AnteriorCompleto)) titulo += QStringLiteral(" (ejercicio anterior completo)");
  ProcesarInformeRave(1, QStringLiteral("Titulo"), titulo, 1);
  ProcesarInformeRave(1, QStringLiteral("Fecha"), fechaListado == 0 ? QString() : FechaATexto(fechaListado), 1);
  ProcesarInformeRave(1, QStringLiteral("NombreEmpresa"), a ? a->Empresa : QString(), 1);
  ProcesarInformeRave(1, QStringLiteral("CIFEmpresa"), a ? a->Cif : QString(), 1);
  const QString periodo = Periodo->Valor().toString().trimmed();
  ProcesarInformeRave(1, QStringLiteral("CampoEjercicioDebeActual"), periodo, 1);
  ProcesarInformeRave(1, QStringLiteral("CampoEjercicioHaberActual"), periodo, 1);
  if (!EjercicioAnterior.isEmpty()) {
    ProcesarInformeRave(1, QStringLiteral("CampoEjercicioDebeAnterior"), EjercicioAnterior, 1);
    ProcesarInformeRave(1, QStringLiteral("CampoEjercicioHaberAnterior"), EjercicioAnterior, 1);
  }
  for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990())
    for (const QString& columna : kColumnas) {
      const double v = Importe(c.Nombre + columna);
      if (std::llround(v * 100) != 0) ProcesarInformeRave(1, c.Nombre + columna, ImporteATexto(true, v), 1);
    }
  ProcesarInformeRave(Funcion == 1 ? 5 : Funcion == 2 ? 3 : 4, kInforme, QString(), 1);
}
