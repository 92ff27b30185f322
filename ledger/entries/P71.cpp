#include "ledger/entries/P71.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/Punteo.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "ledger/chart/PantallasPlan.h"
#include "ledger/entries/CamposAsientos.h"
#include "ledger/entries/CamposPunteo.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

QStringList BotonesF71() {
  return BotonesFuncionesLedger({{5, QStringLiteral("Asiento*Acceso al asiento")},
                                 {7, QStringLiteral("Anterior*Subcuenta anterior")},
                                 {8, QStringLiteral("Siguiente*Subcuenta siguiente")}});
}

TEntrada* Suma(TFormulario* f, const char* Nombre, const char* Titulo) {
  return new TEntrada(f, f,
                      {.Name = QString::fromLatin1(Nombre), .Tipo = Importe, .LongitudEdit = 15,
                       .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 90, .Enabled = false});
}

}  // namespace

TF71::TF71(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F71"));
  setWindowTitle(QStringLiteral("Punteo Manual de Cuentas"));
  setTag(71);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);
  Ejercicio = EjercicioPunteo(this);
  Visualizar = VisualizarPunteo(this, {QStringLiteral("Movimientos no punteados"),
                                          QStringLiteral("Movimientos punteados"),
                                          QStringLiteral("Todos los movimientos")});
  Subcuenta = SubcuentaPunteo(this);
  auto* cabecera = new QGridLayout;
  cabecera->addWidget(Ejercicio, 0, 0);
  cabecera->addWidget(Visualizar, 0, 1);
  cabecera->addWidget(Subcuenta, 1, 0, 1, 2);
  raiz->addLayout(cabecera);

  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Width = 880, .Lineas = 16,
                       .Columnas = QStringLiteral("1,F,5,N1,6,M1,7,M1")});
  Tabla1->setColumns({{QStringLiteral("LIN"), QString(), 1, Qt::AlignLeft},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha"), 80, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 45, Qt::AlignLeft},
                      {QStringLiteral("DOC"), QStringLiteral("Documento"), 75, Qt::AlignRight},
                      {QStringLiteral("CON"), QStringLiteral("Concepto"), 200, Qt::AlignLeft},
                      {QStringLiteral("CTR"), QStringLiteral("Contrapartida"), 100, Qt::AlignLeft},
                      {QStringLiteral("DEB"), QStringLiteral("Debe"), 100, Qt::AlignRight},
                      {QStringLiteral("HAB"), QStringLiteral("Haber"), 100, Qt::AlignRight},
                      {QStringLiteral("PUN"), QStringLiteral("Punteado"), 60, Qt::AlignCenter}});
  raiz->addWidget(Tabla1, 1);

  OcultosPunteo(this);
  EjercicioLinea = OcultoPunteo(this, "EjercicioLinea", "EJE", Texto);

  SumaDebe = Suma(this, "SumaDebe", "Suma debe");
  SumaHaber = Suma(this, "SumaHaber", "Suma haber");
  SumaSaldo = Suma(this, "SumaSaldo", "Saldo");
  auto* sumas = new QHBoxLayout;
  sumas->addWidget(SumaDebe);
  sumas->addWidget(SumaHaber);
  sumas->addWidget(SumaSaldo);
  raiz->addLayout(sumas);

  FicheroTemporal = BarraPunteo(Barra1, BotonesF71(), Tabla1, Linea, Visualizar, NumFicheroTemporal);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Ejercicio->OnExit = [this](QObject*) {
    ComprobarPeriodo();
    Recargar();
  };
  EnlazarSubcuentaPunteo(Barra1, Subcuenta, Visualizar, SubcuentaAuxiliar, [this] { Recargar(); });
  Visualizar->OnSalidaconCambio = [this](QObject*) { Recargar(); };
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTemporal, NumFicheroTemporal);
  resize(900, 600);
  Loaded();
}

TF71::~TF71() { CerrarTemporalLedger(FicheroTemporal, NumFicheroTemporal); }

void TF71::showEvent(QShowEvent* Evento) {
  // Each show makes the typed period current again; the first one then
  // sets the screen up (PrimeraVez).
  if (!Evento->spontaneous()) FormActivate();
  TFormulario::showEvent(Evento);
}

void TF71::FijarMoneda() {
  FijarMonedaPeriodo({SumaDebe, SumaHaber, SumaSaldo});
}

void TF71::FormActivate() {
  if (ReleerEjercicioPunteo(Ejercicio)) FijarMoneda();
}

void TF71::PrimeraVez() {
  Subcuenta->setText(QString());
  Ejercicio->setText(ParametrosActual().PeriodoDefecto);
  ComprobarPeriodo();
  Subcuenta->Foco();
  UltimoDocumento = 0;
}

void TF71::ComprobarPeriodo() {
  if (!LeerPeriodoTecleado(Ejercicio)) return;
  FijarMoneda();
  AplicarEjercicioPunteo(Barra1, FicheroSubcuentas, IniciodelPeriodo, FinaldelPeriodo);
}

void TF71::Recargar() {
  if (!DatosPunteo(Ejercicio, Subcuenta, Visualizar)) return;
  CargarApuntes();
  CalcularSumas();
}

void TF71::Refrescar() {
  RefrescarPunteo(Barra1, Tabla1);
}

void TF71::CargarApuntes() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  UltimoDocumento = 0;
  try {
    if (LeerPeriodo(Ejercicio->Text().trimmed())) {
      IniciodelPeriodo = PeriodoActual().FechaInicial;
      FinaldelPeriodo = PeriodoActual().FechaFinal;
    }
    TPeticionPunteo p;
    p.Ejercicio = Ejercicio->Text().trimmed();
    p.Subcuenta = Subcuenta->Text().trimmed();
    p.IniciodelPeriodo = IniciodelPeriodo;
    p.FinaldelPeriodo = FinaldelPeriodo;
    p.Visualizar = Visualizar->Valor().toInt();
    p.SoloMarca = true;
    ::CargarMovimientos(FicheroTemporal, p);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Refrescar();
  QGuiApplication::restoreOverrideCursor();
}

void TF71::CalcularSumas() {
  const TSumasPunteo s = ::CalcularSumas(FicheroTemporal);
  SumaDebe->setValor(s.SumaDebe);
  SumaHaber->setValor(s.SumaHaber);
  SumaSaldo->setValor(s.SumaSaldo);
}

void TF71::Barra1DespuesdeLeer() {
  const QString marca = MarcaContraria(Punteo->Text());
  UltimoEjercicio = EjercicioLinea->Text().trimmed();
  UltimaSerie = Serie->Text().trimmed();
  UltimoDocumento = Documento->Valor().toInt();
  UltimaIntroduccion = TipoEntrada->Valor().toInt();
  UltimoTipo = TipoAsiento->Valor().toInt();
  // The line's own period code, kept in the row: a line of another code
  // dated inside the period is ticked on its own key.
  try {
    GrabarMarcaLinea(UltimoEjercicio, UltimaSerie, UltimoDocumento,
                     LineaDetalle->Valor().toInt(), marca);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  Punteo->setText(marca);
  Barra1->Grabacion();
  CalcularSumas();
}

int TF71::PantallaAsiento(int Origen, int Tipo) {
  if (Origen == 0 || (Origen >= 2 && Origen <= 10)) return 6;
  // An issued invoice's entry is of kind 1; an entry of origin 1 of any
  // other kind is shown by the received-invoice screen.
  if (Origen == 1) return Tipo == 1 ? 7 : 8;
  if (Origen >= 11) return 8;
  return 0;
}

void TF71::Barra1Funcion(int Funcion) {
  const bool datos = !Ejercicio->Text().trimmed().isEmpty() && !Subcuenta->Text().trimmed().isEmpty();
  switch (Funcion) {
    case 5: {
      if (UltimoDocumento == 0) return;
      const int pantalla = PantallaAsiento(UltimaIntroduccion, UltimoTipo);
      TAplicacion* a = ObtenerAplicacion();
      if (pantalla == 0 || !a) return;
      TPasoPantalla paso;
      // The entry is found under its line's own period code.
      paso.EjercicioPaso = UltimoEjercicio.isEmpty() ? Ejercicio->Text().trimmed() : UltimoEjercicio;
      paso.SeriePaso = UltimaSerie;
      paso.NumeroPaso = UltimoDocumento;
      a->EntrarenOpcion(pantalla, paso);
      return;
    }
    case 7:
    case 8: {
      if (!datos) return;
      QString codigo;
      try {
        codigo = CodigoVecino(FicheroSubcuentas, Subcuenta->Text().trimmed(), Funcion == 8);
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
      }
      if (codigo.isEmpty()) return;
      Subcuenta->setText(codigo);
      SubcuentaAuxiliar = codigo;
      CargarApuntes();
      CalcularSumas();
      return;
    }
    default:
      return;
  }
}
