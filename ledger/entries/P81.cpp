#include "ledger/entries/P81.h"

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
#include "ledger/entries/CamposAsientos.h"
#include "ledger/entries/CamposPunteo.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

QStringList BotonesF81() {
  return BotonesFuncionesLedger({{1, QStringLiteral("Diskette*Grabar información del punteo")},
                                 {3, QStringLiteral("Proceso*Punteo automático de apuntes visualizados")},
                                 {5, QStringLiteral("Asiento*Acceder al asiento")},
                                 {7, QStringLiteral("Anterior*Subcuenta anterior")},
                                 {8, QStringLiteral("Siguiente*Subcuenta siguiente")},
                                 {10, QStringLiteral("Desmarcar*Despuntear todos los movimientos de la pantalla")},
                                 {12, QStringLiteral("Marcar*Puntear todos los movimientos de la pantalla")}});
}

TEntrada* Saldo(TFormulario* f, const char* Nombre, const char* Titulo) {
  return new TEntrada(f, f,
                      {.Name = QString::fromLatin1(Nombre), .Tipo = Importe, .LongitudEdit = 15,
                       .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 110, .Enabled = false});
}

}  // namespace

TF81::TF81(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F81"));
  setWindowTitle(QStringLiteral("Punteo Manual de Cuentas"));
  setTag(81);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);
  Ejercicio = EjercicioPunteo(this);
  Visualizar = VisualizarPunteo(this, {QStringLiteral("No punteados"), QStringLiteral("Punteados"),
                                          QStringLiteral("Todos")});
  Subcuenta = SubcuentaPunteo(this);
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 110});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 110});
  auto* cabecera = new QGridLayout;
  cabecera->addWidget(Ejercicio, 0, 0);
  cabecera->addWidget(Visualizar, 0, 1);
  cabecera->addWidget(Subcuenta, 1, 0, 1, 2);
  cabecera->addWidget(FechaInicial, 2, 0);
  cabecera->addWidget(FechaFinal, 2, 1);
  raiz->addLayout(cabecera);

  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Width = 880, .Lineas = 16,
                       .Columnas = QStringLiteral("1,F,5,N1,6,M1,7,M1,8,M1")});
  Tabla1->setColumns({{QStringLiteral("LIN"), QString(), 1, Qt::AlignLeft},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha"), 80, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 45, Qt::AlignLeft},
                      {QStringLiteral("DOC"), QStringLiteral("Doc."), 60, Qt::AlignRight},
                      {QStringLiteral("CON"), QStringLiteral("Concepto"), 220, Qt::AlignLeft},
                      {QStringLiteral("CTR"), QStringLiteral("Contrapartida"), 100, Qt::AlignLeft},
                      {QStringLiteral("DEB"), QStringLiteral("Debe"), 95, Qt::AlignRight},
                      {QStringLiteral("HAB"), QStringLiteral("Haber"), 95, Qt::AlignRight},
                      {QStringLiteral("SAL"), QStringLiteral("Saldo"), 95, Qt::AlignRight},
                      {QStringLiteral("PUN"), QStringLiteral("P"), 20, Qt::AlignLeft}});
  raiz->addWidget(Tabla1, 1);

  OcultosPunteo(this);
  FechaAsiento = OcultoPunteo(this, "FechaAsiento", "FEC", Fecha);

  SaldoTotal = Saldo(this, "SaldoTotal", "   Saldo total");
  SaldoPunteados0 = Saldo(this, "SaldoPunteados0", "Saldo punteados *");
  SaldoPunteados1 = Saldo(this, "SaldoPunteados1", "Saldo punteados 1");
  SaldoPunteados2 = Saldo(this, "SaldoPunteados2", "Saldo punteados 2");
  SaldonoPunteados = Saldo(this, "SaldonoPunteados", "Saldo no punteados");
  auto* saldos = new QGridLayout;
  saldos->addWidget(SaldoTotal, 0, 0);
  saldos->addWidget(SaldonoPunteados, 0, 1);
  saldos->addWidget(SaldoPunteados0, 1, 0);
  saldos->addWidget(SaldoPunteados1, 1, 1);
  saldos->addWidget(SaldoPunteados2, 1, 2);
  raiz->addLayout(saldos);

  FicheroTemporal = BarraPunteo(Barra1, BotonesF81(), Tabla1, Linea, Visualizar, NumFicheroTemporal);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Ejercicio->OnExit = [this](QObject*) {
    CargarEjercicio();
    Recargar();
  };
  EnlazarSubcuentaPunteo(Barra1, Subcuenta, Visualizar, SubcuentaAuxiliar, [this] { Recargar(); });
  for (TEntrada* e : {Visualizar, FechaInicial, FechaFinal}) e->OnSalidaconCambio = [this](QObject*) { Recargar(); };
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTemporal, NumFicheroTemporal);
  resize(900, 600);
  Loaded();
}

TF81::~TF81() { Cerrar(); }

void TF81::Cerrar() { CerrarTemporalLedger(FicheroTemporal, NumFicheroTemporal); }

void TF81::showEvent(QShowEvent* Evento) {
  // Each show makes the typed period current again; the first one then
  // sets the screen up (PrimeraVez).
  if (!Evento->spontaneous()) FormActivate();
  TFormulario::showEvent(Evento);
}

void TF81::FijarMoneda() {
  FijarMonedaPeriodo({SaldoTotal, SaldoPunteados0, SaldoPunteados1, SaldoPunteados2, SaldonoPunteados});
}

void TF81::FormActivate() {
  if (ReleerEjercicioPunteo(Ejercicio)) FijarMoneda();
}

void TF81::PrimeraVez() {
  Ejercicio->setText(ParametrosActual().PeriodoDefecto);
  CargarEjercicio();
  Subcuenta->setText(QString());
  Subcuenta->Foco();
  UltimoDocumento = 0;
}

void TF81::CargarEjercicio() {
  if (!LeerPeriodoTecleado(Ejercicio)) return;
  FijarMoneda();
  AplicarEjercicioPunteo(Barra1, FicheroSubcuentas, IniciodelPeriodo, FinaldelPeriodo);
}

void TF81::Recargar() {
  if (!DatosPunteo(Ejercicio, Subcuenta, Visualizar)) return;
  CargarMovimientos();
  CalcularSaldos();
}

namespace {

TPeticionPunteo PeticionDe(const TF81& f) {
  TPeticionPunteo p;
  p.Ejercicio = f.Ejercicio->Text().trimmed();
  p.Subcuenta = f.Subcuenta->Text().trimmed();
  p.FechaInicial = f.FechaInicial->Valor().toInt();
  p.FechaFinal = f.FechaFinal->Valor().toInt();
  p.IniciodelPeriodo = f.IniciodelPeriodo;
  p.FinaldelPeriodo = f.FinaldelPeriodo;
  p.Visualizar = f.Visualizar->Valor().toInt();
  return p;
}

}  // namespace

void TF81::Refrescar() {
  RefrescarPunteo(Barra1, Tabla1);
}

void TF81::CargarMovimientos() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  UltimoDocumento = 0;
  try {
    ::CargarMovimientos(FicheroTemporal, PeticionDe(*this));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Refrescar();
  QGuiApplication::restoreOverrideCursor();
}

void TF81::CalcularSaldos() {
  const TSaldosPunteo s = ::CalcularSaldos(FicheroTemporal);
  SaldoTotal->setValor(s.SaldoTotal);
  SaldoPunteados0->setValor(s.SaldoPunteados0);
  SaldoPunteados1->setValor(s.SaldoPunteados1);
  SaldoPunteados2->setValor(s.SaldoPunteados2);
  SaldonoPunteados->setValor(s.SaldonoPunteados);
}

void TF81::Barra1DespuesdeLeer() {
  const int fecha = FechaAsiento->Valor().toInt();
  if (fecha < IniciodelPeriodo || fecha > FinaldelPeriodo) return;
  Punteo->setText(SiguienteMarca(Punteo->Text()));
  UltimaSerie = Serie->Text().trimmed();
  UltimoDocumento = Documento->Valor().toInt();
  UltimaIntroduccion = TipoEntrada->Valor().toInt();
  UltimoTipo = TipoAsiento->Valor().toInt();
  Barra1->Grabacion();
  CalcularSaldos();
}

void TF81::Barra1Funcion(int Funcion) {
  const bool datos = !Ejercicio->Text().trimmed().isEmpty() && !Subcuenta->Text().trimmed().isEmpty();
  switch (Funcion) {
    case 1: {
      if (!datos || Visualizar->Valor().toInt() == 0) return;
      const TSaldosPunteo s = ::CalcularSaldos(FicheroTemporal);
      if ((s.SaldoPunteados0 != 0.0 || s.SaldoPunteados1 != 0.0 || s.SaldoPunteados2 != 0.0) &&
          !Confirmar(QStringLiteral("El saldo de los movimientos punteados no es igual a 0"),
                     QStringLiteral("Confirme que desea grabar el punteo"), false))
        return;
      QString error;
      if (!GrabarPunteo(FicheroTemporal, error)) {
        MensajeAviso(QStringLiteral("No se ha podido grabar el punteo. Las marcas no se han modificado"), error);
        return;
      }
      Visualizar->setValor(vpNoPunteados);
      CargarMovimientos();
      CalcularSaldos();
      return;
    }
    case 3:
      PunteoAutomatico(FicheroTemporal);
      Refrescar();
      CalcularSaldos();
      return;
    case 5: {
      if (UltimoDocumento == 0) return;
      int pantalla = 0;
      if (UltimaIntroduccion == 0 || (UltimaIntroduccion >= 2 && UltimaIntroduccion <= 10))
        pantalla = 6;
      else if (UltimaIntroduccion == 1)
        pantalla = UltimoTipo == 1 ? 7 : 8;
      TAplicacion* a = ObtenerAplicacion();
      if (pantalla == 0 || !a) return;
      TPasoPantalla paso;
      paso.EjercicioPaso = Ejercicio->Text().trimmed();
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
        codigo = SubcuentaConMovimientos(FicheroSubcuentas, PeticionDe(*this), Subcuenta->Text().trimmed(),
                                         Funcion == 7 ? -1 : 1);
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
      }
      if (codigo.isEmpty()) return;
      Subcuenta->setText(codigo);
      SubcuentaAuxiliar = codigo;
      CargarMovimientos();
      CalcularSaldos();
      return;
    }
    case 10:
      DespuntearTodos(FicheroTemporal);
      Refrescar();
      CalcularSaldos();
      return;
    case 12:
      PuntearTodos(FicheroTemporal);
      Refrescar();
      CalcularSaldos();
      return;
    default:
      return;
  }
}
