#pragma once
// The self-assessment of income-tax withholdings, Modelo 111 (and its older
// quarterly form, Modelo 110), in nine groups of recipients. One record
// gives every design: the fixed "110" record for quarterly returns up to
// 2010 (up to 2006 with the address and seven groups; 2007 to 2010), and
// the tagged page 01 of model 111 for monthly returns up to 2010 and every
// return from 2011.

#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/ModelosAgencia.h"

struct TDiseno;

struct RegistroModelo110 : TDeclaranteAutoliquidacion {
  TiposdePeriodo TipodePeriodo = tpTrimestral;
  TArreglo<int, 1, 9> Perceptores;
  TArreglo<double, 1, 9> Percepciones;
  TArreglo<double, 1, 9> Retenciones;
  double TotRetenciones = 0.0;
  double ADeducir = 0.0;
  double AIngresar = 0.0;
  bool Negativa = false;
  bool Complementaria = false;
  QString Localidad;
};

void InicializarModelo110(RegistroModelo110& Registro);

// The design the fiscal year and the period kind call for.
const TDiseno& DisenoModelo110(int Ejercicio, TiposdePeriodo TipodePeriodo);

// The line of the design and the checks of the agency file.
TFicheroModelo ConstruirModelo110(const RegistroModelo110& Registro);

// Writes the return by TipodeProceso: the listing kind up to 2012 through
// the printing module; otherwise the agency file RutaInternet /
// NombreFichero (tpLinea and tpDiskette only the line) and the checks.
// Fills LineaModelo, Errores and Listado.
void GenerarModelo110(RegistroModelo110& Registro);

const TDiseno& Diseno110_2006();
const TDiseno& Diseno110_2007();
const TDiseno& Diseno111_2010();
const TDiseno& Diseno111_2011();
