#pragma once
// The Modelo 123 return as its screen stores it (file 406): the eight
// boxes and their totals, the stored row read back, and the records its
// outputs are filled from: the agency file's RegistroModelo123 (the older
// design's address block up to 2014; from 2015 the company named by its
// surname and first-name fields), the payment-code line and the draft.

#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/withholding/Modelo123.h"
#include "tax/data/batch/ModeloNRC.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"

struct TEmpresaActual;

struct TDeclaracion123 : TDeclaracionCasillas<8> {};

// Box 6 box 3 plus box 5, box 8 box 6 less box 7 (never below 0),
// CasillaI box 8, rounded in Moneda. True when there is nothing to pay.
bool CalcularTotal123(TArreglo<double, 1, 8>& Casilla, double& CasillaI, TMoneda Moneda);

bool LeerDeclaracion123(int Ejercicio, int Periodo, int TipoDeclaracion, TDeclaracion123& Declaracion);

RegistroModelo123 RegistroFichero123(const TDeclaracion123& D, bool Mensual, const QString& BDatos,
                                     const QString& Carpeta, const TEmpresaActual& Empresa, bool HojaAdicional);
// Up to 2014 the older design, from 2015 the newer one.
TFicheroModelo ConstruirFichero123(const RegistroModelo123& Registro);
RegistroModeloNRC RegistroNRC123(const TDeclaracion123& D, bool Mensual, const QString& Carpeta,
                                 const TEmpresaActual& Empresa);
RegistroBorrador123 RegistroBorrador123De(const TDeclaracion123& D, bool Mensual, const TEmpresaActual& Empresa,
                                          const QString& CCC);
