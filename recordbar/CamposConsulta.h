#pragma once
// Look-ups that many screens place alike: the accounting period, the
// country and a company database of the installation, each its code typed
// in upper case and its name shown beside it.

#include "recordbar/EntradaConsulta.h"

class QWidget;
class TFormulario;

// A look-up of file Fichero on Padre with the rest of Propiedades: its code
// (column Codigo, typed in upper case, Longitud characters) with its name
// (column Nombre) beside it, and the grid Grid.
TEntradaConsulta* CampoCodigoNombre(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades,
                                    int Fichero, const QString& Codigo, const QString& Nombre, int Longitud,
                                    const QString& Grid);
// The period look-up on Padre with the rest of Propiedades (name, place,
// bar, captions and widths); its grid, unless Propiedades names one, the
// code 60 wide as "Ejercicio" and the name 250 wide as "Descripción".
TEntradaConsulta* CampoPeriodo(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// The country look-up (file 912, the tax code of 2 letters in upper case,
// the country's name beside it) on Padre with the rest of Propiedades; its
// grid, unless Propiedades names one, the code 50 wide as "Clave" and the
// name 300 wide as "País".
TEntradaConsulta* CampoPais(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// The database look-up on Padre with the rest of Propiedades; its grid the
// code 50 wide as "B.Datos" and the name 300 wide as "Denominación".
TEntradaConsulta* CampoBaseDatos(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// A subaccount typed short in Campo expanded to the chart's digits before
// the look-up reads it; what does not expand (not a number) is looked up
// as typed, and the text is only rewritten when the code changes.
void ExpandirSubcuentaEscrita(TEntradaConsulta* Campo);
