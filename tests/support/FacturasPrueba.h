#pragma once
// Invoices for the posting tests.

#include <QString>

#include "accounting/Facturas.h"

// A cleared invoice of kind Tipo and group Grupo with its header filled in:
// series, date, number and counterpart.
RegistroFactura NuevaFactura(TiposdeFacturas Tipo, GruposdeFacturas Grupo, const QString& Serie, int Fecha,
                             const QString& Numero, const QString& Cuenta, const QString& Nombre,
                             const QString& Cif = QString());

// The received invoice of the worked case: two expense lines (100 and 50)
// at 21 % VAT, 181,50 due in 30 days.
RegistroFactura FacturaRecibida();
// An issued invoice: 1.000 of fees at 21 % VAT, on an existing customer.
RegistroFactura FacturaEmitida();
