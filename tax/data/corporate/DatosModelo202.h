#pragma once
// What a new Modelo 202 declaration is prepared from in the company's
// files: box "C0599" of the corporate-tax return (file 140) of the year
// the period takes its base from, and the start of the accounting period
// (file 20) that holds the instalment's day.

// Box C0599 of year Ejercicio - 2 for period 1, Ejercicio - 1 for periods
// 2 and 3 (the period code of file 140 being the year's digits), its
// text read as an amount; false (Base untouched) when the
// row is missing.
bool LeerBaseModelo202(int Ejercicio, int Periodo, double& Base);

// INI of the first accounting period (in INI, COD order) whose INI and FIN
// hold the instalment's day; false (Inicio untouched) when none does.
bool LeerInicioModelo202(int Ejercicio, int Periodo, int& Inicio);
