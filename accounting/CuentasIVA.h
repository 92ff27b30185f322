#pragma once
// The VAT subaccounts of the company (file 401, rows of COD 1) kept in
// memory, and the subaccount of an operation kind and a rate.

#include <QString>

#include "common/TiposBasicos.h"

struct TCuentaIVA {
  int Tipo = 0;             // table type 1 to 15
  double Porcentaje = 0.0;  // 0: any rate
  QString Soportado;        // input VAT (IVASOP)
  QString Repercutido;      // output VAT (IVAREP)
};

// The rows in file order (COD, NUM) and their count (0 to 100).
TArreglo<TCuentaIVA, 1, 100>& TablaCuentasIVA();
int& NumeroCuentasIVA();

// Reloads the table from file 401 (8401 when Actual is false); rows past
// the 100th are ignored. The table belongs to the company it was loaded
// for: once another company is open it reads as empty.
void CargarCuentasIVA(bool Actual);
// Empties the table (when a company is opened).
void VaciarCuentasIVA();
// True when the table holds rows of the open company.
bool HayCuentasIVA();

// The output (Repercutido) or input subaccount for the operation kind Tipo
// and the rate; empty when no row serves.
QString BuscarCuentaIVA(bool Repercutido, int Tipo, double Porcentaje);
