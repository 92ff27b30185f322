#include "ledger/entries/CamposAsientos.h"

#include <QPointer>
#include <QRect>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Pestana.h"
#include "data/LeerCampos.h"
#include "ledger/CamposLedger.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"

std::optional<int> FechasPeriodoAsientos(const QString& Codigo, TEntrada* FechaInicial, TEntrada* FechaFinal) {
  if (Codigo.isEmpty() || !LocalizarRegistro(20, Codigo)) return std::nullopt;
  QVariant inicio, fin;
  LeerCampo(20, QStringLiteral("INI"), inicio);
  LeerCampo(20, QStringLiteral("FIN"), fin);
  FechaInicial->setValor(inicio.toInt());
  FechaFinal->setValor(fin.toInt());
  return inicio.toInt();
}

namespace {

template <typename TCampo>
bool LeerPeriodoDe(TCampo* Campo) {
  const QString codigo = Campo->Text().trimmed();
  if (codigo.isEmpty()) return false;
  if (LeerPeriodo(codigo)) return true;
  QPointer<TCampo> campo(Campo);
  MensajeAviso(QStringLiteral("Periodo contable inexistente"));
  if (!campo) return false;
  campo->setText(QString());
  campo->Foco();
  return false;
}

}  // namespace

bool LeerPeriodoTecleado(TEntrada* Campo) { return LeerPeriodoDe(Campo); }

bool LeerPeriodoTecleado(TEntradaConsulta* Campo) { return LeerPeriodoDe(Campo); }

void FijarMonedaPeriodo(const QList<TEntrada*>& Importes) {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
  const TMonedaEntrada m = PeriodoActual().Moneda == 1 ? MEPesetas : MEEuros;
  for (TEntrada* e : Importes) e->Moneda = m;
}

bool EnlazarListaConsulta(TClientDataSet* Lista, int& Slot, TEntradaConsulta* Consulta) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || a->AbrirFicheroClientDataSet(Lista, Slot)) return false;
  Consulta->FicheroDataSet = Lista;
  Consulta->FicheroSalida = Slot;
  return true;
}

void LiberarListaConsulta(TClientDataSet* Lista, int Slot) {
  TAplicacion* a = ObtenerAplicacion();
  if (a && Slot)
    a->CerrarFicheroClientDataSet(Lista, Slot);
  else
    delete Lista;
}

bool AbrirExtractoConsulta(const QString& Nombre, const QString& Definicion, TEntradaConsulta* Consulta,
                           TClientDataSet*& Tabla, int& Slot, bool& Abierto) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  std::unique_ptr<TClientDataSet> tabla(CrearTablaMemoria(Nombre, Definicion));
  tabla->CreateDataSet();
  int slot = 0;
  if (a->AbrirFicheroClientDataSet(tabla.get(), slot)) return false;
  Tabla = tabla.release();
  Slot = slot;
  Abierto = true;
  Consulta->FicheroDataSet = Tabla;
  Consulta->FicheroSalida = slot;
  Consulta->RefrescarFicherosTemporales();
  return true;
}

bool LeerExtractoConsulta(const std::function<void()>& Leer) {
  return LeerConProcesoLedger(QStringLiteral("Leyendo movimientos de la subcuenta"), Leer);
}

void CerrarExtractoConsulta(TEntradaConsulta* Consulta, TClientDataSet*& Tabla, int& Slot, bool& Abierto) {
  if (!Abierto) return;
  Abierto = false;
  if (Consulta) {
    Consulta->FicheroDataSet = nullptr;
    Consulta->PrimeraPasada = false;
  }
  if (TAplicacion* a = ObtenerAplicacion())
    a->CerrarFicheroClientDataSet(Tabla, Slot);
  else
    delete Tabla;
  Tabla = nullptr;
  Slot = 0;
}

QList<QWidget*> CuadernoPestanasAsientos(QWidget* Pantalla, QTabWidget*& Cuaderno, const QStringList& Titulos,
                                         const QRect& Sitio, const QRect& SitioTiras, int Ancho,
                                         const std::function<void(int)>& AlPulsar, QList<QLabel*>& PestanasON,
                                         QList<QLabel*>& PestanasOFF) {
  Cuaderno = new QTabWidget(Pantalla);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->tabBar()->hide();
  Cuaderno->setGeometry(Sitio);
  QList<QWidget*> paginas;
  for (int i = 0; i < Titulos.size(); ++i) {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("Pagina%1").arg(i));
    Cuaderno->addTab(p, Titulos.at(i));
    paginas << p;
  }
  auto* tiras = new QWidget(Pantalla);
  tiras->setObjectName(QStringLiteral("PanelPestanas"));
  tiras->setGeometry(SitioTiras);
  CrearPestanas(tiras, Titulos, Ancho, AlPulsar, PestanasON, PestanasOFF);
  return paginas;
}

bool PasarPaginaCuaderno(QTabWidget* Cuaderno, int Pagina) {
  if (Pagina < 0 || Pagina >= Cuaderno->count()) return false;
  const QSignalBlocker silencio(Cuaderno);
  Cuaderno->setCurrentIndex(Pagina);
  return true;
}
