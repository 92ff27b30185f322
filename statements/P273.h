#pragma once
// Screen 273 "Ingresos y Gastos Normal": the cooperatives' normal statement
// of recognised income and expense on its one official page, computed from
// the journal through kind 33 (line 1 from the closing entry, every other
// line from the ordinary entries; statements/data/IngresosGastosCooperativa.h),
// stored as document 40 and printed on the ECPN_A_NORMAL template; a new
// period or a new "A la fecha" starts over every series with the previous
// exercise to its own end; definitions on function 13 with page code 24.

#include "statements/EstadoCooperativa.h"

struct TMiembroIngresosGastos;

class TF273 : public TFEstadoCooperativa {
  Q_OBJECT

 public:
  explicit TF273(QWidget* Propietario = nullptr);

  void CargarPeriodo() override;
  void CalcularDesdeContabilidad() override;
  // A change of "A la fecha": the previous exercise taken to its own end,
  // every series, the closing state read again, then the sums.
  void FechaFinalCambio();
  using TFEstadoDocumento::Importe;
  // The amount of a line's box in a column ("AC" or "AN").
  double Importe(int Linea, const QString& Columna) const;

 private:
  const TMiembroIngresosGastos& ingresos_;
};
