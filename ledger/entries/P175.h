#pragma once
// Screen 175, "Configuración cierre grupos 8 y 9": the counterpart of each
// subaccount of groups 8 and 9, edited in a working table and written to
// file 9 (rows of kind 99, accounting/Regularizacion89.h) when the screen
// closes; function 5 builds the default list from the official chart.

#include "ledger/entries/CabeceraPantalla.h"

class TF175 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF175(QWidget* Propietario = nullptr);
  ~TF175() override;

  TBarra* Barra1 = nullptr;
  TTabla* TablaAsignadas = nullptr;
  TEntradaConsulta* Codigo = nullptr;
  TEntradaConsulta* Cuenta = nullptr;
  TEntrada* Nombre1 = nullptr;
  TEntrada* Nombre2 = nullptr;

  bool Modificacion = false;
  TClientDataSet* FicheroTemporal = nullptr;
  int NumFicheroTemporal = 0;

  void Barra1Funcion(int Funcion);
  void LeerConfiguracion89();
  void GrabarConfiguracion89();

 protected:
  void PrimeraVez() override;

 private:
  void FormClose(TCloseAction& Action);
  // A code typed in Campo expanded to the chart's digits before it is read.
  void Expandir(TEntradaConsulta* Campo);
  // The name of an existing subaccount into Nombre, marking the change.
  void CopiarNombre(TEntradaConsulta* Campo, TEntrada* Nombre);
  void Cerrar();
};
