#pragma once
// Screen 201 "Análisis contable": a period's budget against the postings
// (analysis/data/PresupuestoAnalisis.h), month by month for one budget code
// ("Mensual") or year by year for ten ("Anual"), charted with the
// deviation and totalled in the panels under the chart; printed through the
// report "GraficaPresupuesto".

#include <QList>
#include <QString>

#include "analysis/data/PresupuestoAnalisis.h"
#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class QWidget;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TGrafica;

class TF201 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF201(QWidget* Propietario = nullptr);
  ~TF201() override;

  TBarra* Barra1 = nullptr;
  QWidget* TableroSuperior = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Tipo = nullptr;
  TEntradaConsulta* Codigo = nullptr;
  TEntrada* Calculo = nullptr;
  TEntrada* TipoListado = nullptr;
  TEntrada* Doble = nullptr;
  QGroupBox* PanelAnalitica = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;
  QLabel* EtiTitulo = nullptr;
  TGrafica* Grafica = nullptr;
  QWidget* TableroTotales = nullptr;
  QWidget* TableroMensual = nullptr;
  QWidget* TableroAnual = nullptr;
  // Index 0 for month 1 (or code 1), 12 the total; rows 0 budgeted,
  // 1 posted, 2 deviation.
  QList<QLabel*> Mes;
  QList<QList<QLabel*>> Ano;
  QList<QLabel*> Cuenta;
  QList<QList<QLabel*>> Cta;
  QList<QLabel*> AnoMensual;

  TClientDataSet* PlandeCuentas = nullptr;
  int NumPlandeCuentas = 0;
  TClientDataSet* PlandeCuentasAnual = nullptr;
  int NumPlandeCuentasAnual = 0;
  int FicheroSubcuentas = 415;
  bool CargadoPlan = false;
  bool NoSeguir = false;
  QString CuentaGeneral;
  QList<TCuentas> Cuentas;

  void PeriodoSalidaconCambio();
  void TipoSalidaconCambio();
  void CambioAcotacion();
  void TipoListadoSalidaconCambio();
  void CalculoSalidaconCambio();
  void CodigoAntesdeLeer();
  void CodigoSalidaconCambio();
  void Barra1Funcion(int Funcion);

  void CargarPlanPresupuesto();
  bool SeleccionarCuentas(int Funcion);
  void AsignarFicherosPlan();
  void CalcularPresupuestoReal();
  void DibujarPresupuesto();
  void LimpiarTotales();
  void LimpiarGrafica();
  // The report filled (the chart written as a picture first); false when
  // the report cannot be opened.
  bool LlenarGraficaPresupuesto();
  void ImprimirGraficaPresupuesto(int Funcion);

  bool Mensual() const;

 protected:
  void PrimeraVez() override;

 private:
  void ColocarTablero();
};
