#pragma once
// Screen 148 from program version 15300, "Modelo 111": the withholdings on
// work and professional income of a month or quarter (file 199) on the
// withholding-return frame. Its thirty boxes over the form's page, the
// totals kept while the withheld boxes and the amount to deduct are typed,
// the calculation from the journal offered for a return not yet saved, the
// agency file with its payment-code line, and the draft.

#include "tax/withholding/FormularioRetenciones.h"
#include "tax/data/withholding/Declaracion111.h"

class TFModelo111 : public TFRetenciones {
  Q_OBJECT

 public:
  explicit TFModelo111(QWidget* Propietario = nullptr);

  TEntrada* Casilla[31] = {};  // Casilla[n] is box n

  void CalcularTotal() override;
  void Calcular() override;
  bool GenerarFichero() override;
  void EmitirBorrador() override;

  // The page item each box is laid on.
  static QString ElementoCasilla(int Casilla);
};
