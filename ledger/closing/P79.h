#pragma once
// Screen 79, "Importación de subcuentas": subaccounts of a range brought
// from another company of the installation, converted to the open
// company's digits, with the chart levels above them
// (accounting/ImportacionSubcuentas.h); started by the bar's function 1.

#include "ledger/entries/CabeceraPantalla.h"

class TF79 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF79(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Origen = nullptr;
  QGroupBox* GrupoDatos = nullptr;
  TEntrada* SubcuentaInicial = nullptr;
  TEntrada* SubcuentaFinal = nullptr;
  TEntrada* Opciones = nullptr;
  TEntrada* Plan = nullptr;

  // The origin's chart digits, read when Origen is left after a change.
  int DigitosOrigen = 0;

  void OrigenSalidaconCambio();
  void SubcuentaSalidaconCambio(TEntrada* Campo);
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};
