#pragma once
// The quarterly income-tax instalment of a person with an economic
// activity, Modelo 130: a fixed "130" record in four designs, up to 2006
// (with the address), 2007 and the first quarter of 2008, the rest of 2008
// (without the housing deduction) and from 2009.

#include <QString>

#include "tax/data/ModelosAgencia.h"

struct TDiseno;

// Periodo: the quarter 1 to 4.
struct RegistroModelo130 : TDeclaranteAutoliquidacion {
  double Ingresos = 0.0;
  double Gastos = 0.0;
  double Rendimiento = 0.0;
  double Veintepor100 = 0.0;
  double SumaPagos = 0.0;
  double Retenciones = 0.0;
  double Fraccionado = 0.0;
  double IngresosAgr = 0.0;
  double Dospor100Agr = 0.0;
  double RetencionesAgr = 0.0;
  double FraccionadoAgr = 0.0;
  double TotalFraccion = 0.0;
  double Deduccion400 = 0.0;
  double Diferencia1 = 0.0;
  double Negativos = 0.0;
  double Vivienda = 0.0;
  double Diferencia2 = 0.0;
  double Resultado = 0.0;
  double ADeducir = 0.0;
  double AIngresar = 0.0;
  bool Negativa = false;
  bool MarcaDeducir = false;
  bool Complementaria = false;
  QString Localidad;
};

void InicializarModelo130(RegistroModelo130& Registro);

// The design the fiscal year and the quarter call for.
const TDiseno& DisenoModelo130(int Ejercicio, int Periodo);

TFicheroModelo ConstruirModelo130(const RegistroModelo130& Registro);

// By TipodeProceso: the listing kind through the printing module of the
// folder year (up to 2012 "MIPF32", from 2013 the batch file); otherwise
// the agency file (tpLinea and tpDiskette only the line) and the check of
// the bank account. Fills LineaModelo, Errores and Listado.
void GenerarModelo130(RegistroModelo130& Registro);

const TDiseno& Diseno130_2006();
const TDiseno& Diseno130_2007();
const TDiseno& Diseno130_2008();
const TDiseno& Diseno130_2009();
