#pragma once
// Screen 202 "Gráfica comparativa de Pérdidas y Ganancias": one line of the
// official profit and loss (PYMES or abridged) charted over the chosen
// period and up to four earlier ones ("Anual") or over the months of the
// period ("Mensual"), from the postings or their analytic distribution
// (analysis/data/ComparativaPerdidas.h); printed with one chart per
// account of the line through the reports "GraficaInformesAnuales" and
// "GraficaInformesMensuales".

#include <QList>
#include <QString>

#include "analysis/data/ComparativaPerdidas.h"
#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class QWidget;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TGrafica;
struct RDatosGrafica;

class TF202 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF202(QWidget* Propietario = nullptr);
  ~TF202() override;

  TBarra* Barra1 = nullptr;
  QWidget* Tablero1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Comparativa = nullptr;
  TEntrada* Formato = nullptr;
  TEntradaConsulta* SeleccionPartida = nullptr;
  TEntrada* Nivel = nullptr;
  TEntrada* Doble = nullptr;
  QGroupBox* PanelAnalitica = nullptr;
  TEntradaConsulta* GrupoAnalitica = nullptr;
  TEntradaConsulta* SubgrupoAnalitica = nullptr;
  TGrafica* Grafica = nullptr;
  TGrafica* GraficaAux = nullptr;
  QWidget* TableroTotalesANUAL = nullptr;
  QWidget* TableroTotalesMENSUAL = nullptr;
  // Index 0 for 1.
  QList<QLabel*> Ano, Importe, Mes, MesImp;

  // The line list "FicSeleccionPartida_202" and the gathered data
  // "FicPartidas_202", "FicTemporalCta_202".
  TClientDataSet* FicSeleccionPartida = nullptr;
  int NFicSeleccionPartida = 0;
  TClientDataSet* FicTemporalPartidas = nullptr;
  TClientDataSet* FicTemporalCtas = nullptr;

  bool HayDatos = false;
  int PartidaAnteriorSeleccionada = 0;
  bool SiAsignadoCuentas = false;
  bool SiChequeadoCuentas = false;
  // The slots of the last run (slot 1 first).
  QList<TEjercicioComparado> Ejercicios;
  int NAnos() const { return static_cast<int>(Ejercicios.size()); }
  TCuentasLineasPyG Cuentas;

  void Barra1Funcion(int Funcion);
  void PeriodoSalidaconCambio();
  void FormatoSalidaconCambio();
  void ComparativaSalidaconCambio();
  void Redibujar();
  void NivelSalidaconCambio();
  void SeleccionPartidaSalidaconCambio();
  void SeleccionPartidaPulsaBoton();
  void CargarPartidasPYMES();
  void CargarPartidasAbreviado();
  void BuscarPartidaConDatos();

  void ComparativaAnual(int Funcion);
  void ComparativaMensual(int Funcion);
  void AsignarCuentas();
  // True when every account of groups 6 and 7 posted in the slot is
  // covered; otherwise the first that is not in Cuenta.
  bool ChequearCuentas(int Slot, QString& Cuenta);
  bool MostrarGrafica(int TipoSalida, bool Imprimir, bool SoloPrueba);
  void DibujarGrafica(const RDatosGrafica& Datos, bool Imprimir);

 protected:
  void PrimeraVez() override;

 private:
  void CargarPartidas(int Formato);
  TSeleccionComparativaPyG Seleccion(bool Imprimir) const;
  int PartidaSeleccionada(bool* Negativa = nullptr) const;
  void GuardarDatos(const TDatosComparativaPyG& Datos, bool Mensual);
  void OcultarTotales(bool Mensual);
  bool Mensual() const;
  void Colocar();
};
