#pragma once
// Screen 110, "Gestión de punteo": takes a snapshot of the ticks of the
// journal lines of one or two periods (replacing the previous one), or,
// with "Recuperar punteo" ticked, puts the last snapshot back
// (accounting/PunteoAislado.h). F1 starts either after a confirmation.

#include "ledger/entries/CabeceraPantalla.h"

class TF110 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF110(QWidget* Propietario = nullptr);
  ~TF110() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* BDAislar1 = nullptr;
  TEntradaConsulta* BDAislar2 = nullptr;
  TEntrada* FechaAislar = nullptr;
  TEntrada* HoraAislar = nullptr;
  TEntrada* Recuperar = nullptr;
  TEntrada* FechaRecuperar = nullptr;
  TEntrada* HoraRecuperar = nullptr;
  TEntrada* BDRecuperar1 = nullptr;
  TEntrada* BDRecuperar2 = nullptr;

  void FormActivate();
  void RecuperarChange();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;

 private:
  void AhoraEnAislar();
};
