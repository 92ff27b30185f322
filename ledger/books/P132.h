#pragma once
// Screen 132, "Introducción de presupuesto": the budget of an accounting
// period (file 450), one line per chart code with its twelve months and its
// total for the year. For a company with analytic accounting a period's
// budget may be kept per analytic group and subgroup instead: the first
// line saved in the period decides, and the check box stays disabled until
// its last line is deleted. The listing button lists the period's budget.

#include <QString>

#include "accounting/LibrosDiario.h"
#include "controls/Formulario.h"

class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TTabla;
class TTablero;

class TF132 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF132(QWidget* Propietario = nullptr);
  ~TF132() override;

  TTablero* TableroSuperior = nullptr;
  TTablero* TableroAnalitica = nullptr;
  TTablero* TableroDetalle = nullptr;
  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Analitica = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;
  TEntrada* SubgrupoREAL = nullptr;
  TEntrada* AnaliticaGrabar = nullptr;
  TEntradaConsulta* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* ControlesMeses[12] = {};
  TEntrada* Total = nullptr;
  TTabla* Tabla1 = nullptr;
  TBarra* Barra2 = nullptr;
  TTabla* Tabla2 = nullptr;
  TEntrada* GrupoAux = nullptr;
  TEntrada* SubgrupoAux = nullptr;
  TEntrada* Linea = nullptr;
  TInforme* Informe1 = nullptr;

  // The form's state.
  TClientDataSet* PlandeCuentas = nullptr;
  int NumPlandeCuentas = 0;
  bool CargadoPlan = false;
  bool Plannuevo = true;
  // The chart's files of the period.
  TFicherosPlan FicherosPlan;
  TClientDataSet* FicheroTemporal = nullptr;
  int NFicheroTemporal = 0;
  bool RecargarAnalitica = true;
  bool PeriodoPresupuestado = false;
  QString AnaliticaPresupuesto;

  void PeriodoSalidaconCambio();
  void AnaliticaChange();
  void GrupoSalidaconCambio();
  void SubgrupoSalidaconCambio();
  void Barra2DespuesdeLeer();
  void CodigoAntesdeLeer();
  void CodigoSalidaconCambio();
  void EneroSalidaconCambio();
  void TotalSalidaconCambio();
  void Barra1Nuevo();
  void Barra1AntesdeGrabar();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1Funcion(int Funcion);

  void ActualizarAnaliticaPresupuesto(bool Inicializar);
  void CargarLineasAnalitica();
  void CargarPlanPresupuesto();
  void AsignarFicherosPlanPresupuesto();

 protected:
  void PrimeraVez() override;

 private:
  void ColocarTableros();
  void SituarTabla2();
  double ValorMes(int Mes) const;
};
