#pragma once
// Screen 56, "Consolidación de Contabilidades": the group's companies kept
// as a list (stored in the company parameters, file 12, COD 1000 + line),
// the period, and function 5, which rebuilds the open company's chart and
// the period's entries from every listed company
// (accounting/ConsolidacionEmpresas.h).

#include <QString>

#include "ledger/entries/CabeceraPantalla.h"

class TF56 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF56(QWidget* Propietario = nullptr);
  ~TF56() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntradaConsulta* BD = nullptr;
  TEntrada* Nombre = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Tipo = nullptr;
  TTabla* Tabla1 = nullptr;

  // The list "Consolidar" and its slot.
  TClientDataSet* FicheroTabla = nullptr;
  int NumFicheroTabla = 0;
  // The last period found in the period file, and its start year.
  QString EjercicioAnterior;
  int AnoEjercicio = 0;

  void PeriodoSalidaconCambio();
  void BDSalidaconCambio();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;

 private:
  void LeerBasesConsolidar();
  void GrabarBasesConsolidar();
  void RestaurarPeriodo();
};
