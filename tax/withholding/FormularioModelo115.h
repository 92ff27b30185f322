#pragma once
// Screen 116, "Modelo 115": the withholdings on rents of a month or
// quarter (file 162) on the withholding-return frame. Its five boxes over
// the form's page with the company's address, the totals, the calculation
// from the journal offered for a return not yet saved, the payment entry of
// kind 10, the agency file of the fiscal year's design with its
// payment-code line, and the draft.

#include <QList>

#include "tax/withholding/FormularioRetenciones.h"
#include "tax/data/withholding/Declaracion115.h"

class TFModelo115 : public TFRetenciones {
  Q_OBJECT

 public:
  explicit TFModelo115(QWidget* Propietario = nullptr);

  TEntrada* Casilla[6] = {};  // Casilla[n] is box n
  QList<QLabel*> RotulosDomicilio;

  void CalcularTotal() override;
  void Casilla5Exit();
  void Calcular() override;
  bool GenerarFichero() override;
  void EmitirBorrador() override;

 protected:
  void RotulosEmpresa() override;
};
