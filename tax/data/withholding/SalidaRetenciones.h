#pragma once
// What the self-assessment screens of Modelos 111 (file 199), 123 (file
// 406) and 130 (file 198, one return per partner) make of a saved return:
// the names of the agency file and of the payment-code file, the writers'
// records filled from the stored return and the declarant, the payment-code
// line's record, the day of the last paper and file output stamped in the
// stored return, the drafts' records read back from the stored return and
// the subject of the draft's e-mail.

#include <QString>

#include "accounting/ParametrosEmpresa.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/withholding/Modelo110.h"
#include "tax/data/withholding/Modelo123.h"
#include "tax/data/withholding/Modelo130.h"
#include "tax/data/batch/ModeloNRC.h"

// The key of a stored return; Socio only for the Modelo 130.
struct TClaveRetenciones {
  int Modelo = 111;  // 111, 123, 130
  int Ejercicio = 0;
  int Periodo = 0;
  int TipoDeclaracion = 1;
  int Socio = 0;
};

// The file of the model (199, 406, 198).
int FicheroRetenciones(int Modelo);

// "EMP1_2_2015.111", "EMP1_2_2015.123"; for the 130 the partner's number
// follows the company code: "EMP11_1_2015.130".
QString NombreFicheroRetenciones(const QString& Empresa, const TClaveRetenciones& Clave);
// "NRC111_EMP1_2_2015.TXT", "NRC130_EMP11_1_2015.TXT".
QString NombreFicheroNRCRetenciones(const QString& Empresa, const TClaveRetenciones& Clave);

// The stored return of the key (every column); false when there is none.
bool LeerDeclaracionRetenciones(const TClaveRetenciones& Clave, TFilaDatos& Fila);
// The partner (file 33, COD 1); false when there is none.
bool LeerSocioRetenciones(int Socio, TFilaDatos& Fila);

// What a writer's record is filled from.
struct TDatosSalidaRetenciones {
  TClaveRetenciones Clave;
  bool Mensual = false;
  bool Internet = false;    // the filing file (button 6); else the paper form (button 5)
  bool ConFichero = false;  // the paper form writes the agency file too (folder and name)
  QString Carpeta;          // the agency folder, with its final separator
  QString Empresa;          // the company code
  TFilaDatos Declaracion;   // the stored return
  TFilaDatos Socio;         // the partner (130)
};

// The company as the declarant, from its parameters: the label letters,
// the tax administration, the names, the address and the contact.
void DeclaranteParametros(const TParametrosActual& p, TDeclaranteAutoliquidacion& r);

// The payment mode stored with the return (1 cash, 2 charge to account,
// 3 direct debit).
int FormaPagoRetenciones(const TDatosSalidaRetenciones& Datos);
double ImporteRetenciones(const TDatosSalidaRetenciones& Datos);

RegistroModelo110 RegistroFichero111(const TDatosSalidaRetenciones& Datos, const TParametrosActual& Parametros);
// Before 2015 with the company's identity and address; from 2015 the names
// of the company's tax identity only.
RegistroModelo123 RegistroFichero123(const TDatosSalidaRetenciones& Datos, const TParametrosActual& Parametros,
                                     const TEmpresaActual& Empresa);
// The declarant is the partner: surnames and first name from NOMCOM.
RegistroModelo130 RegistroFichero130(const TDatosSalidaRetenciones& Datos, const TParametrosActual& Parametros);

// A payment-code line goes with the return for a charge to account with
// an N.R.C. and an amount to pay above nothing.
bool LlevaLineaNRCRetenciones(const TDatosSalidaRetenciones& Datos);
// The line's record: the declarant's tax id (the partner's for the 130)
// and the letters of the model record.
RegistroModeloNRC RegistroNRCRetenciones(const TDatosSalidaRetenciones& Datos, const TParametrosActual& Parametros,
                                         const QString& NIF, const QString& Letras);

// The day of the last output stamped in the stored return: the paper form
// (FECLIS) or the filing file (FECFIC).
void AnotarSalidaRetenciones(const TClaveRetenciones& Clave, bool Fichero, int Fecha);

// The drafts' records from the stored return of the key; false when there
// is none. The output fields stay as the initialiser leaves them.
bool LeerBorrador111(const TClaveRetenciones& Clave, bool Mensual, const TParametrosActual& Parametros,
                     RegistroBorrador111& Registro);
bool LeerBorrador123(const TClaveRetenciones& Clave, bool Mensual, const TParametrosActual& Parametros,
                     RegistroBorrador123& Registro);
bool LeerBorrador130(const TClaveRetenciones& Clave, RegistroBorrador130& Registro);

// "Modelo 111. Segundo trimestre 2015", "Modelo 111. Marzo 2015",
// "Modelo 130. Primer trimestre 2015".
QString AsuntoBorradorRetenciones(int Modelo, int Periodo, int Ejercicio, bool Mensual);
