#pragma once
// What the VAT settlement screens do alike around their settlement entry:
// its series and accounts from the company's parameters, its data for the
// period, and the question when it does not match the return.

#include <QString>

#include "tax/data/vat/AsientoLiquidacion303.h"
#include "tax/data/vat/CalculoLiquidacionIVA.h"
#include "tax/data/vat/GrabacionLiquidacion303.h"
#include "tax/data/vat/LiquidacionIVA303.h"

// The fiscal year another screen handed over to the settlement screens
// (taken once), else Ano.
int EjercicioPasoLiquidacion(int Ano);

// The company's VAT accounts read for the screen; an error is shown.
void CargarCuentasIVALiquidacion();

// The company's series for automatic processes (Serie instead, when it is
// not empty) and its debtor, creditor and prorrata accounts.
TParametrosAsiento303 ParametrosAsientoLiquidacion(const QString& Serie = QString());

// The entry of a period, dated FechaFinal, with the accounting period's
// prorrata and the parameters of Serie as above.
TDatosAsiento303 DatosAsientoLiquidacion(int Ejercicio, int Periodo, bool Mensual, const QString& EjercicioContable,
                                         int FechaFinal, const TProrrataLiquidacion& Prorrata, const QString& Serie);

// Whether the entry is posted: when it matches the return's result, or
// when the user answers "SI" to "El asiento contable no coincide con la
// liquidación".
bool GenerarAsientoLiquidacion(double Esperado, const TCasillas303& Resultado);
