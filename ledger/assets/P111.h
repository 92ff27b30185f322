#pragma once
// Screen 111, "Listado de Elementos de Inmovilizado": the asset cards
// (file 55) listed as the depreciation realised in a period (kind 1), as
// the forecast for a period (kind 2) or as the cards in service on a date
// (kind 3), ungrouped, by subaccount or by type of element, in nine
// layouts (Informe1 to Informe9). The rows, their groups and totals come
// from accounting/ListadoInmovilizado.h and are listed from an in-memory
// table, so that a group is printed only when one of its cards is.
// Functions 1 to 5 send the listing to the screen, a printer, a PDF, a
// spreadsheet or by e-mail. The screen writes nothing.

#include <QString>

#include "accounting/ListadoInmovilizado.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF111 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF111(QWidget* Propietario = nullptr);
  ~TF111() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntrada* Agrupar = nullptr;
  TEntrada* TipoListado = nullptr;
  TEntrada* FechaAlta = nullptr;
  // Kind 1: Informe5 ungrouped, Informe2 by subaccount, Informe1 by type;
  // kind 2: Informe9, Informe7, Informe8; kind 3: Informe6, Informe4,
  // Informe3.
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;
  TInforme* Informe3 = nullptr;
  TInforme* Informe4 = nullptr;
  TInforme* Informe5 = nullptr;
  TInforme* Informe6 = nullptr;
  TInforme* Informe7 = nullptr;
  TInforme* Informe8 = nullptr;
  TInforme* Informe9 = nullptr;

  // The layout of the last run, the listing period's dates and the year
  // of its start.
  TInforme* Informe = nullptr;
  int InicioPeriodo = 0;
  int FinalPeriodo = 0;
  int Ejercicio = 0;
  // The rows of the last run.
  TListadoInmovilizado Listado;

  // The layout of a kind (1 to 3) and grouping (1 to 3).
  TInforme* InformeDe(int Tipo, int Agrupacion) const;
  // What the fields ask for.
  TPeticionInmovilizado Peticion() const;
  void PeriodoSalidaconCambio();
  void TipoListadoSalidaconCambio();
  // Functions 1 to 5: the listing to that output.
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;

 private:
  TInforme* NuevoInforme(const char* Nombre, int Tipo, int Agrupacion);
  void Listar(int Funcion);
};
