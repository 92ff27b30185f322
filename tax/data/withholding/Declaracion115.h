#pragma once
// The Modelo 115 return as its screen stores it (file 162): the five boxes
// and their totals, the stored row read back, and the records its outputs
// are filled from: the agency file's RegistroModelo115 (the older design's
// address block and contact up to 2014, the company name alone from 2015),
// the payment-code line's RegistroModeloNRC and the draft's
// RegistroBorrador115.

#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/withholding/Modelo115.h"
#include "tax/data/batch/ModeloNRC.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"

struct TEmpresaActual;

struct TDeclaracion115 : TDeclaracionCasillas<5> {};

// Box 5 box 3 less box 4 (never below 0), CasillaI box 5, rounded in
// Moneda. True when there is nothing to pay.
bool CalcularTotal115(TArreglo<double, 1, 5>& Casilla, double& CasillaI, TMoneda Moneda);

// The stored return of the key; false when there is none.
bool LeerDeclaracion115(int Ejercicio, int Periodo, int TipoDeclaracion, TDeclaracion115& Declaracion);

// The agency file's record (tpInternet, the file named by
// NombreFicheroRetenciones in Carpeta).
RegistroModelo115 RegistroFichero115(const TDeclaracion115& D, bool Mensual, const QString& BDatos,
                                     const QString& Carpeta, const TEmpresaActual& Empresa, bool HojaAdicional);
// Built by the design of the fiscal year: up to 2014 the older one, from
// 2015 the newer one.
TFicheroModelo ConstruirFichero115(const RegistroModelo115& Registro);
RegistroModeloNRC RegistroNRC115(const TDeclaracion115& D, bool Mensual, const QString& Carpeta,
                                 const TEmpresaActual& Empresa);
// The draft's record; CCC the chosen bank's account in the dotted layout.
RegistroBorrador115 RegistroBorrador115De(const TDeclaracion115& D, bool Mensual, const TEmpresaActual& Empresa,
                                          const QString& CCC);
