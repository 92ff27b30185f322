#pragma once
// Screen 109, "Listado Plan Cuentas Oficial": the accounts of the official
// chart under headings of their group and subgroup, each level printed or
// not by its check field.

#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TClientDataSet;
class TEntrada;
class TInforme;

class TF109 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF109(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoNiveles = nullptr;
  TEntrada* Grupos = nullptr;
  TEntrada* Subgrupos = nullptr;
  TEntrada* Cuentas = nullptr;
  TInforme* Informe1 = nullptr;

  bool PrimerPaso = false;
  // The listing's dataset while a run lasts.
  TClientDataSet* FicheroTemporal = nullptr;

  void Barra1Funcion(int Funcion);
  void GenerarPlanOficial();
  void ChequeoCabeceraPlanOficial(int NumeroCabecera, bool& SiImprime);
  void ChequeoLineaPlanOficial(bool& SiImprime);

 protected:
  void PrimeraVez() override;
};
