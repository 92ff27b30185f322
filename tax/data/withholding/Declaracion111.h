#pragma once
// The Modelo 111 return as its screen stores it (file 199): the thirty
// boxes and their totals, the stored row read back, and the records its
// outputs are filled from: the agency file's RegistroModelo110, the
// payment-code line's RegistroModeloNRC and the draft's RegistroBorrador111.

#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/withholding/Modelo110.h"
#include "tax/data/batch/ModeloNRC.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"

struct TEmpresaActual;

// The boxes of the nine groups: the count is box 3g-2, the paid amount
// 3g-1 and the withheld amount 3g of group g.
inline int CasillaPerceptores111(int Grupo) { return 3 * Grupo - 2; }
inline int CasillaPercepciones111(int Grupo) { return 3 * Grupo - 1; }
inline int CasillaRetenciones111(int Grupo) { return 3 * Grupo; }

struct TDeclaracion111 : TDeclaracionCasillas<30> {};

// Box 28 the rounded sum of the withheld boxes, box 30 box 28 less box 29
// (never below 0), CasillaI box 30, rounded in Moneda. True when there is
// nothing to pay.
bool CalcularTotal111(TArreglo<double, 1, 30>& Casilla, double& CasillaI, TMoneda Moneda);

// The stored return of the key; false when there is none.
bool LeerDeclaracion111(int Ejercicio, int Periodo, int TipoDeclaracion, TDeclaracion111& Declaracion);

// The agency file's record (tpInternet, the file named by
// NombreFicheroRetenciones in Carpeta), company data from Empresa.
RegistroModelo110 RegistroFichero111(const TDeclaracion111& D, bool Mensual, const QString& BDatos,
                                     const QString& Carpeta, const TEmpresaActual& Empresa, bool HojaAdicional);
// The payment-code line's record.
RegistroModeloNRC RegistroNRC111(const TDeclaracion111& D, bool Mensual, const QString& Carpeta,
                                 const TEmpresaActual& Empresa);
// The draft's record, the account shown for payment forms 2 and 3 when a
// bank is chosen (CCC formatted).
RegistroBorrador111 RegistroBorrador111De(const TDeclaracion111& D, bool Mensual, const TEmpresaActual& Empresa,
                                          const QString& CCC);
