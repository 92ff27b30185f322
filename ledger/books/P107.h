#pragma once
// Screen 107, "Balance de Sumas y Saldos": the trial balance of one
// accounting period at the level of groups, subgroups, accounts, auxiliary
// accounts or subaccounts, with the date range's and the period's
// cumulative sums and balances, optional group header lines, from the
// entry lines or from the analytic distribution. Functions 1, 2, 3 and 5
// send the listing to the screen, a printer, a PDF or by e-mail; the
// calculation is the books' engine's.

#include <QString>
#include <array>

#include "accounting/CalculoBalance.h"
#include "accounting/LibrosDiario.h"
#include "controls/Formulario.h"

class TClientDataSet;

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TF107 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF107(QWidget* Propietario = nullptr);
  ~TF107() override;

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TBarra* Barra3 = nullptr;
  TBarra* Barra4 = nullptr;
  QGroupBox* GrupoDatos = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Desde = nullptr;
  TEntrada* Hasta = nullptr;
  TEntrada* Nivel = nullptr;
  TEntradaConsulta* SubgrupoInicial = nullptr;
  TEntradaConsulta* SubgrupoFinal = nullptr;
  TEntradaConsulta* CuentaInicial = nullptr;
  TEntradaConsulta* CuentaFinal = nullptr;
  TEntradaConsulta* CuentaAuxiliarInicial = nullptr;
  TEntradaConsulta* CuentaAuxiliarFinal = nullptr;
  TEntradaConsulta* SubcuentaInicial = nullptr;
  TEntradaConsulta* SubcuentaFinal = nullptr;
  QGroupBox* GrupoConfiguracion = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* PaginaListado = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* Letra = nullptr;
  TEntrada* Cabecera = nullptr;
  QGroupBox* GrupoNiveles = nullptr;
  TEntrada* CampoGrupo = nullptr;
  TEntrada* CampoSubgrupo = nullptr;
  TEntrada* CampoCuenta = nullptr;
  TEntrada* CampoCuentaAuxiliar = nullptr;
  QGroupBox* GrupoOpciones = nullptr;
  TEntrada* Saldo0 = nullptr;
  TEntrada* CampoPeriodo = nullptr;
  TEntrada* CampoAcumulado = nullptr;
  TEntrada* IncluirApertura = nullptr;
  TEntrada* IncluirPyG = nullptr;
  TEntrada* IncluirCierre = nullptr;
  TEntrada* ColumnaSaldoInicial = nullptr;
  QGroupBox* BoxAnalitica = nullptr;
  TEntradaConsulta* GrupoAnalitica = nullptr;
  TEntradaConsulta* SubgrupoAnalitica = nullptr;
  QGroupBox* PanelOtros = nullptr;
  TEntradaConsulta* Actividad = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* Moneda = nullptr;
  // Informe1 to Informe5 (kind 1), then Informe11 to Informe15.
  std::array<TInforme*, 10> Informes{};

  int TipoInforme = 2;
  int InicioPeriodo = 0;
  int FechaInicial = 0;
  int FechaFinal = 0;
  // The chart's files of the period (the 1990 chart's until one is read).
  TFicherosPlan FicherosPlan{1, 2, 3, 39, 5};
  TInforme* Informe = nullptr;
  // The calculation of the run, its ContadorConsultas settable from tests.
  TCalculoBalance Calculo;

  void FormActivate();
  void Barra1Funcion(int Funcion);
  void PeriodoSalidaconCambio();
  void NivelSalidaconCambio();
  void DesdeSalidaconCambio();
  void HastaSalidaconCambio();
  void SubcuentaInicialAntesdeLeer(TEntradaConsulta* Campo);
  void CuentaAuxiliarInicialSalidaconCambio(TEntradaConsulta* Campo);
  void CampoPeriodoChange();

  void ColocarCamposBalance();
  void CambiarPeriodoBalance();
  void ColocarRangosBalance(int NivelListado);
  void ListadoBalance(int Funcion);
  // Function 4: the trial balance as a workbook, shown on the desktop.
  void GenerarExcelBalance();

  void InicioInformeBalance(bool& SiImprime);
  void FinalInformeBalance();
  void ChequeoLineaBalance(bool& SiImprime);
  void ChequeoCabeceraBalance(int NumeroCabecera, bool& SiImprime);
  void ListaLineaBalance(QObject* Sender, QString& Value);
  void ListaTotalesBalance(QObject* Sender, QString& Value);

  // The selection the fields hold.
  TSeleccionBalance Seleccion() const;

 protected:
  void PrimeraVez() override;
  // Every activation after the first makes the chosen period current again.
  bool event(QEvent* Evento) override;

 private:
  void AsignarTituloBalance();
  int NivelListado() const;
};
