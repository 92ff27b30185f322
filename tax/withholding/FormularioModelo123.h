#pragma once
// Screen 75 from program version 15300, "Modelo 123": the withholdings on
// capital income of a month or quarter (file 406) on the withholding-return
// frame. Its eight boxes over the form's page, the totals, the calculation
// from the journal offered for a return not yet saved, no checks and no
// entry on a save, the agency file of the fiscal year's design with its
// payment-code line, and the draft.

#include "tax/withholding/FormularioRetenciones.h"
#include "tax/data/withholding/Declaracion123.h"

class TFModelo123 : public TFRetenciones {
  Q_OBJECT

 public:
  explicit TFModelo123(QWidget* Propietario = nullptr);

  TEntrada* Casilla[9] = {};  // Casilla[n] is box n

  void CalcularTotal() override;
  void Calcular() override;
  bool GenerarFichero() override;
  void EmitirBorrador() override;
};
