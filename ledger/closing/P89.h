#pragma once
// Screen 89, "Importación de asientos": the entries of a period, series and
// dates brought from another company of the installation under their own
// numbers, with what hangs on them (accounting/ImportacionAsientos.h);
// started by the bar's function 1.

#include "ledger/entries/CabeceraPantalla.h"

class TF89 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF89(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Origen = nullptr;
  TEntrada* Opciones = nullptr;
  QGroupBox* GrupoDatos = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Analitica = nullptr;
  TEntrada* Vencimientos = nullptr;

  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};
