#pragma once
// Screen 93, "Sincronización de datos con Dostria": the web outbox refilled
// with the open company's master files and one period's entries
// (accounting/SincronizacionWeb.h), whole or, when cancelled, not at all.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;

class TF93 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF93(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  bool PrimerPaso = false;

  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};
