#pragma once
// The movement test of the customers and suppliers listing, with no
// window: the distinct subaccounts that have entry lines in a period
// (one SELECT DISTINCT of CTA over file 7, in CTA order, whatever the
// entry set), walked forward as the listing goes through the subaccounts
// in code order. The result is the one of walking every line of the
// period.

#include <QString>
#include <QStringList>

#include "data/Condiciones.h"

class TMovimientosClientes {
 public:
  TMovimientosClientes() = default;
  // From the subaccounts already read, in ascending order.
  explicit TMovimientosClientes(QStringList Cuentas) : cuentas(std::move(Cuentas)) {}
  // Reads the subaccounts with lines in the period on the company's engine.
  static TMovimientosClientes Leer(const QString& Periodo);

  // The subaccount has a line: the walk moves on while the current code
  // is not greater than Codigo and never moves back, so the codes must
  // come in ascending order.
  bool ConMovimientos(const QString& Codigo);

  const QStringList& Cuentas() const { return cuentas; }

 private:
  QStringList cuentas;
  qsizetype posicion = 0;
};

// The condition of the movements query: EJE equal to the period, bound.
TCadenaFiltro CondicionMovimientosClientes(const QString& Periodo);
