#pragma once
// A line of a test entry: the entry's period, series, number and date, on
// a subaccount with its debit and credit (no concept, no new subaccount).

#include <QString>

#include "accounting/RegistrosContables.h"

inline RegistroDetalle LineaDeAsiento(const RegistroMaestro& m, int linea, const QString& cuenta, double debe,
                                      double haber) {
  RegistroDetalle d;
  InicializarRegistroDetalle(d);
  d.Periodo = m.Periodo;
  d.Serie = m.Serie;
  d.Documento = m.Documento;
  d.Linea = linea;
  d.Fecha = m.Fecha;
  d.Cuenta = cuenta;
  d.Debe = debe;
  d.Haber = haber;
  return d;
}
