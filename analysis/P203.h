#pragma once
// Screen 203 "Gráfica comparativa de Balance de situación": one line of the
// balance sheet (PYMES or abridged) charted over the chosen period and up
// to four earlier ones, each read from its own database ("Anual"), or
// over the months of the period ("Mensual"), from the postings or their
// analytic distribution (analysis/data/ComparativaBalance.h); printed with
// one chart per account of the line through the reports
// "GraficaInformesAnuales" and "GraficaInformesMensuales".

#include <QList>
#include <QString>
#include <QStringList>

#include "analysis/data/ComparativaBalance.h"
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

class TF203 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF203(QWidget* Propietario = nullptr);
  ~TF203() override;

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

  // The line list "FicSeleccionPartida_203" and the gathered data
  // "FicPartidas_203", "FicTemporalCta_203".
  TClientDataSet* FicSeleccionPartida = nullptr;
  int NFicSeleccionPartida = 0;
  TClientDataSet* FicTemporalPartidas = nullptr;
  TClientDataSet* FicTemporalCtas = nullptr;

  bool HayDatos = false;
  bool CuentasAsignadas = false;
  // The periods compared (slot 1 first), whether each passed its check,
  // and the first account of each found in no line.
  QList<TEjercicioComparado> Ejercicios;
  QList<bool> ChequeoCuentasCorrecto;
  QStringList CuentaError;
  int NAnos() const { return static_cast<int>(Ejercicios.size()); }
  TCuentasLineasBalance Cuentas;

  void Barra1Funcion(int Funcion);
  void PeriodoSalidaconCambio();
  void FormatoSalidaconCambio();
  void ComparativaSalidaconCambio();
  void Redibujar();
  void NivelSalidaconCambio();
  void SeleccionPartidaSalidaconCambio();
  void CargarPartidasPYMES();
  void CargarPartidasAbreviado();
  void CargarEjercicios();

  void ComparativaAnual(int Funcion);
  void ComparativaMensual(int Funcion);
  void AsignarCuentas();
  // True when every account of groups 1 to 5 posted in period k is
  // covered; otherwise the first that is not goes into CuentaError.
  bool ChequearCuentas(int k);
  bool MostrarGrafica(int TipoSalida, bool Imprimir, bool SoloPrueba);
  void DibujarGrafica(const RDatosGrafica& Datos, bool Imprimir);

 protected:
  void PrimeraVez() override;

 private:
  void CargarPartidas(int Formato);
  TSeleccionComparativaBalance Seleccion(bool Imprimir) const;
  // The selected line's part and line (0 none or a heading row).
  int PartidaSeleccionada(int* Tipo = nullptr) const;
  void GuardarDatos(const TDatosComparativaBalance& Datos, bool Mensual);
  void ChequearEjercicios();
  void OcultarTotales(bool Mensual);
  bool Mensual() const;
  void Colocar();
};
