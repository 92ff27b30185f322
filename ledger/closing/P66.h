#pragma once
// Screen 66, "Borrado de Asientos": the entries of a period in a range of
// dates or document numbers, of one series or all, deleted by function 1
// after a confirmation (accounting/BorradoAsientos.h).

#include "ledger/entries/CabeceraPantalla.h"

class TF66 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF66(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Tipo = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* Inicial = nullptr;
  TEntrada* Final = nullptr;

  void Barra1Funcion(int Funcion);
  void TipoSalidaconCambio();

 protected:
  void PrimeraVez() override;
};
