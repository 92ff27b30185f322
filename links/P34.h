#pragma once
// Screen 34, "Búsqueda de diferencias": the postings of the open company
// and of another accounting database of the installation that have no
// equal posting on the other side, over one period and optional date and
// subaccount ranges (accounting/DiferenciasContabilidades.h), listed to
// the five outputs of the bar's functions 1 to 5. The other database is
// attached for each comparison only.

#include <QString>

#include "controls/Formulario.h"

class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TF34 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF34(QWidget* Propietario = nullptr);
  ~TF34() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Origen = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntradaConsulta* SubcuentaInicial = nullptr;
  TEntradaConsulta* SubcuentaFinal = nullptr;
  TInforme* Informe1 = nullptr;

  bool PrimerPaso = false;
  // The user cancelled the last search.
  bool NoSeguir = false;
  int FicheroSubcuentas = 415;
  // The result table of the run under way ("FicInforme_34"); none between
  // runs.
  TClientDataSet* FicInforme = nullptr;

  void PeriodoSalidaconCambio();
  void OrigenPulsaBoton();
  void OrigenSalidaconCambio();
  void SubcuentaInicialAntesdeLeer();
  void SubcuentaFinalAntesdeLeer();
  void Barra1Funcion(int Funcion);
  void AsignarPeriodo();

 protected:
  void PrimeraVez() override;

 private:
  void Comparar(int Funcion);
};
