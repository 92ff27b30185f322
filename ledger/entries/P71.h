#pragma once
// Screen 71, "Punteo Manual de Cuentas": the lines of a subaccount within
// the dates of a period (accounting/Punteo.h, tick-only form), unticked,
// ticked or all; choosing a row flips its tick ("*" or a blank) and writes
// it into its journal line at once, under the line's own period code; the
// sums of the ticked rows follow. F5 opens the entry of the last row
// chosen (screen 6, 7 or 8 by its origin and kind), F7 and F8 step to the
// previous or next subaccount.

#include "ledger/entries/PantallaPunteo.h"

class TF71 : public TPantallaPunteo {
  Q_OBJECT

 public:
  explicit TF71(QWidget* Propietario = nullptr);

  TEntrada* EjercicioLinea = nullptr;
  TEntrada* SumaDebe = nullptr;
  TEntrada* SumaHaber = nullptr;
  TEntrada* SumaSaldo = nullptr;

  QString UltimoEjercicio;

  void CargarApuntes();
  void CalcularSumas();
  void Barra1DespuesdeLeer() override;
  void Barra1Funcion(int Funcion) override;
  // The screen that shows an entry of this origin and kind (0: none).
  static int PantallaAsiento(int Origen, int Tipo);

 protected:
  void CargarLineas() override { CargarApuntes(); }
  void CalcularTotales() override { CalcularSumas(); }
  void FijarMoneda() override;
};
