#pragma once
// The rates of withholding on the rent of urban property, with the dates
// they were in force: the general rate and the reduced one of rents in
// Ceuta and Melilla. The Modelo 180 checks each lessor's rate against the
// rates of its fiscal year.

#include <QList>
#include <QString>
#include <QStringList>

// The rates in force on some day of the fiscal year, lowest first.
QList<double> TiposRetencionArrendamiento(int Ejercicio);
// Whether Porcentaje (to the hundredth) is one of them.
bool TipoRetencionArrendamientoValido(int Ejercicio, double Porcentaje);
// "Porcentaje de retención o ingreso a cuenta incorrecto. Debe ser 10.5% o
// 21%", with the rates of the year.
QString MensajeTipoRetencionArrendamiento(int Ejercicio);
