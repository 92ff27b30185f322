#pragma once
// Screen 255 "Ingresos y Gastos Abreviado": the abbreviated statement of
// recognised income and expense of the 2014 forms (definition kind 21,
// document 3) over its official page "PECPN_A_ABREVIADO": line A from the
// closing entry of the dates and every other line from the ordinary
// entries (statements/data/CalculoIngresosGastos.h), with the options'
// dates, D mark and activity; no definition read nor journal summed for the
// deposit program or installation kinds 1 and 3; any exercise stored, only
// a closed one's document shown; printed over PatNet01 of
// CUENTAS2014ABREVIADO and handed back to the corporate-tax return that
// opened it; definitions on function 13 with page code 6.

#include "statements/EstadoPaginas.h"

struct TMiembroIngresosGastos;

class TF255 : public TFEstadoPaginas {
  Q_OBJECT

 public:
  explicit TF255(QWidget* Propietario = nullptr);

  void CargarPeriodo() override;
  void CalcularDesdeContabilidad() override;
  void ListarModelo() override;
  // A change of "A la fecha": the previous exercise taken to the same day,
  // every series, the closing state read again, then the sums.
  void FechaFinalCambio();

  using TFEstadoDocumento::Importe;
  // The amount of a line's box in a column ("AC" or "AN").
  double Importe(int Casilla, const QString& Columna) const;

 protected:
  // A member of the same screen with its own statement, frame member and
  // pages.
  TF255(const TMiembroIngresosGastos& Ingresos, const TMiembroEstado& Miembro, const TDisposicionPaginas& Disposicion,
        QWidget* Propietario);
  void PrimeraVez() override;
  const TMiembroIngresosGastos& Ingresos() const { return ingresos_; }
  QMap<int, double> ColumnaImportes(const QString& Columna) const;
  QMap<int, QString> Notas() const;

 private:
  const TMiembroIngresosGastos& ingresos_;
};
