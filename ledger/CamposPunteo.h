#pragma once
// What the two manual ticking screens share: the period field, the
// subaccount look-up on the chart's subaccounts (a code typed short is
// expanded to the chart's digits before it is read), the hidden fields of
// the grid's columns, and the reading of the period typed.

#include "controls/ConversionesEntrada.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TFormulario;

// The period code field (Ejercicio), five characters in upper case.
TEntrada* EjercicioPunteo(TFormulario* Pantalla);
// The subaccount look-up (Subcuenta, "Subcuenta Inicial") of bar 1, not
// saved, on file 5 until a period gives its own chart.
TEntradaConsulta* SubcuentaPunteo(TFormulario* Pantalla);
// A hidden field of bar 1 on the working table's column Campo.
TEntrada* OcultoPunteo(TFormulario* Pantalla, const char* Nombre, const char* Campo, TEntradaTipo Tipo);
// Reads the period typed in Ejercicio: an unknown one says "Periodo
// contable inexistente" and leaves the field empty with the focus. False
// for an empty or unknown code.
bool LeerEjercicioPunteo(TEntrada* Ejercicio);
// With the period read: its chart's subaccount file, its first and last
// dates, and the bar's subaccount fields on that file.
void AplicarEjercicioPunteo(TBarra* Barra, int& FicheroSubcuentas, int& IniciodelPeriodo, int& FinaldelPeriodo);
