#pragma once
// What the Modelo 202 screen from 2013/3P makes of a saved declaration
// (file 431): the agency file's record filled from the stored row and the
// company's tax identity, the draft's record read back from the stored
// row, the day of the last save and the subject of the draft's e-mail.
// Page 1's activity code is the company's CNAEDeclaracion in both records.

#include <QString>

#include "accounting/ParametrosEmpresa.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/corporate/Modelo202.h"

// The stored declaration of the key (every column); false when none.
bool LeerDeclaracion202(int Ejercicio, int Periodo, int TipoDeclaracion, TFilaDatos& Fila);

// The record of the agency file for the folder Carpeta (with its final
// separator) and the company code Empresa: the boxes in the writer's
// order, the percentages, the marks, the rate's text and the amount to pay
// (box 34 when not 0, else box 3).
RegistroModelo202 RegistroFichero202(const TFilaDatos& Declaracion, const TEmpresaActual& Empresa,
                                     const TParametrosActual& Parametros, const QString& Carpeta,
                                     const QString& CodigoEmpresa);

// The draft's record of the stored declaration of the key; false when
// there is none. The output fields stay as the initialiser leaves them.
bool LeerBorrador202(int Ejercicio, int Periodo, int TipoDeclaracion, const TEmpresaActual& Empresa,
                     RegistroBorrador202& Registro);

// FECGRA of the stored declaration of the key.
void AnotarGrabacion202(int Ejercicio, int Periodo, int TipoDeclaracion, int Fecha);

// "Modelo 202 2/P. Ejercicio 2015", with " (Complementaria)" for type 2.
QString AsuntoBorrador202(int Periodo, int Ejercicio, bool Complementaria);
