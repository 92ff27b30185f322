#include "ledger/closing/P99.h"

#include <QGroupBox>

#include "accounting/EmpresaOrigen.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/TraspasoAsientos.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "ledger/CamposLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

QStringList BotonesF99() { return BotonesFunciones({QStringLiteral("Proceso*Comenzar Proceso de Consolidación")}); }

// A company of the registry (file 921): its code shown with its name.
TEntradaConsulta* CampoEmpresa(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const char* Titulo, int Top) {
  return CampoBaseDatos(Pantalla, Padre,
                        {.Name = QString::fromLatin1(Nombre), .Left = 10, .Top = Top,
                         .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 90, .WidthEntrada = 60,
                         .WidthSalida = 250});
}

}  // namespace

TF99::TF99(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F99"));
  setWindowTitle(QStringLiteral("Traspaso de Vencimientos entre Contabilidades"));
  resize(460, 330);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  GrupoContabilidades = GrupoLedger(this, "GrupoContabilidades", QStringLiteral("Contabilidades"), 8, 44, 444, 90);
  Origen = CampoEmpresa(this, GrupoContabilidades, "Origen", "B.D. Origen", 22);
  Destino = CampoEmpresa(this, GrupoContabilidades, "Destino", "B.D. Destino", 54);
  GrupoDatos = GrupoLedger(this, "GrupoDatos", QStringLiteral("Datos a Traspasar"), 8, 140, 444, 150);
  Periodo = CampoPeriodoGrupoLedger(this, GrupoDatos, QStringLiteral("Periodo"), 0, 10, 22,
                                    QStringLiteral("Ejercicio"), 90);
  Serie = CampoSerieLedger(this, GrupoDatos,
                           {.Name = QStringLiteral("Serie"),
                            .Left = 10,
                            .Top = 52,
                            .Titulo = QStringLiteral("Serie"),
                            .TituloEsp = 90,
                            .WidthEntrada = 60,
                            .WidthSalida = 250});
  FechaInicial = new TEntrada(this, GrupoDatos,
                              {.Name = QStringLiteral("FechaInicial"),
                               .Left = 10,
                               .Top = 82,
                               .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha inicial"),
                               .TituloEsp = 90,
                               .Enabled = false});
  FechaFinal = new TEntrada(this, GrupoDatos,
                            {.Name = QStringLiteral("FechaFinal"),
                             .Left = 10,
                             .Top = 112,
                             .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha Final"),
                             .TituloEsp = 90,
                             .Enabled = false});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF99(), .CampoFoco = Origen, .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Origen->OnSalidaconCambio = [this](QObject*) { OrigenSalidaconCambio(); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF99::PrimeraVez() {
  // The open company is never offered as the origin.
  if (TAplicacion* a = ObtenerAplicacion()) Origen->SQLGrid = FiltroEmpresasOrigen(a->BDatos);
  const TParametrosActual& p = ParametrosActual();
  DigitosOrigen = p.DigitosPlan;
  Periodo->setValor(p.PeriodoDefecto);
  FechaInicial->setValor(p.InicioDefecto);
  FechaFinal->setValor(p.FinalDefecto);
}

void TF99::OrigenSalidaconCambio() {
  DigitosOrigen = ParametrosActual().DigitosPlan;
  TAplicacion* a = ObtenerAplicacion();
  const QString codigo = Origen->Valor().toString().trimmed();
  if (!a || codigo.isEmpty() || codigo == a->BDatos) return;
  TEmpresaOrigen origen(*a, {});
  if (origen.Elegir(codigo)) DigitosOrigen = origen.DigitosOrigen();
}

void TF99::PeriodoSalidaconCambio() {
  // The dates follow the period chosen, so that none of its entries is
  // left out; an unknown code leaves them as they were.
  LeerPeriodo(Periodo->Valor().toString().trimmed());
  FechaInicial->setValor(PeriodoActual().FechaInicial);
  FechaFinal->setValor(PeriodoActual().FechaFinal);
}

void TF99::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  TraspasarAsientos(*a, TPeticionTraspaso{Origen->Valor().toString().trimmed(), Destino->Valor().toString().trimmed(),
                                          Periodo->Valor().toString().trimmed(), Serie->Valor().toString().trimmed(),
                                          FechaInicial->Valor().toInt(), FechaFinal->Valor().toInt()});
}
