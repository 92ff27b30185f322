#pragma once
// The agenda's print dialog, "Impresión": the first and last date of the
// range and the output (F1 screen, F2 printer, F3 PDF file, F4 e-mail).
// Both dates are required; Esc or closing leaves the output 0.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;

class TF280C : public TFormulario {
  Q_OBJECT

 public:
  // The range and the output, read on the first activation and written
  // when an output is chosen.
  TF280C(int& FecIniImpresion, int& FecFinImpresion, int& TipoImpresion, QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;

  void Barra1Funcion(int Funcion);
  // Shows the dialog modally; the output chosen (0 none).
  int Execute();

 protected:
  void PrimeraVez() override;

 private:
  int& FecIni;
  int& FecFin;
  int& Tipo;
};
