#pragma once
// The corporate-tax instalment, Modelo 202, in instalments 1 to 3 of the
// year: the fixed "202" record up to 2009 (with the address), page 01 of
// the pre-filing record for 2010, 2011 and the first instalment of 2012,
// and pages 01 and 02, each its own line, of 600 characters up to the
// second instalment of 2013 and of 700 from the third.

#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/ModelosAgencia.h"

struct TDiseno;

// Periodo: the instalment 1 to 3.
struct RegistroModelo202 : TDeclaranteAutoliquidacion {
  QString CNAE;
  double AIngresar = 0.0;
  int FechaInicio = 0;
  bool Navieras = false;
  bool GranEmpresa = false;
  bool Reducida = false;
  bool Volumen = false;
  int Cooperativa = 0;  // one digit
  QString TipoGravamen;  // up to five characters
  int CifraNegocios = 0;  // one digit
  bool Entidades = false;
  TArreglo<double, 1, 32> Casillas;
  TArreglo<double, 1, 4> Porcentajes;
};

void InicializarModelo202(RegistroModelo202& Registro);

// The designs the fiscal year and the instalment call for: one, or pages
// 01 and 02 in that order.
std::vector<const TDiseno*> DisenosModelo202(int Ejercicio, int Periodo);

// The lines of the design and the check of the bank account.
TFicheroModelo ConstruirModelo202(const RegistroModelo202& Registro);

// By TipodeProceso: the listing kind up to 2012 through the printing
// module (up to 2009 asking first when the module is missing); otherwise
// the agency file (tpLinea and tpDiskette only the lines) and the check.
// LineaModelo holds the last page written.
void GenerarModelo202(RegistroModelo202& Registro);

const TDiseno& Diseno202_2009();
const TDiseno& Diseno202_2010();
const TDiseno& Diseno202Pagina01_2012();
const TDiseno& Diseno202Pagina02_2012();
const TDiseno& Diseno202Pagina01_2013();
const TDiseno& Diseno202Pagina02_2013();
