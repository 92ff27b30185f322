#pragma once
// What the VAT settlement screen from 2014 makes of a saved Modelo 303:
// the names of the agency file and of the payment-code file, the records
// of both filled from the return, the day of the last paper and file
// output stamped in the stored return, the draft's record read back from
// the stored return, and the rows of the year's summary of returns.

#include <QList>
#include <QString>

#include "tax/data/vat/FicheroLiquidacion303.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/vat/LiquidacionIVA303.h"
#include "tax/data/vat/Modelo303.h"
#include "tax/data/batch/ModeloNRC.h"

// "EMP1_303_2015_2T.303"; "EMP1_C303_2015_03.303" for a complementary
// return of March of a monthly filer.
QString NombreFichero303(const QString& Empresa, bool Complementaria, int Ejercicio, int Periodo, bool Mensual);
// The payment-code file is named as up to 2013 (NombreFicheroNRC303).

// The return as the screen holds it, with the company's data it needs.
struct TDatosFichero303 {
  QString Carpeta;  // the agency folder, with its final separator
  QString Empresa;  // the company code
  int Ejercicio = 0;
  int Periodo = 0;
  int TipoDeclaracion = 1;
  bool Mensual = false;
  int FormaPago = 0;  // 1 cash, 2 charge to account, 3 direct debit
  TCasillas303 Casillas;
  bool Marcas[18] = {};  // Marcas[1] to Marcas[17]
  int FechaConcurso = 0;
  QString Claves[7], Epigrafes[7];  // 1 to 6
  QString Justificante;
  QString NRC;
  int FechaEmision = 0;
  // The company.
  QString CIF;
  QString NombreEmpresa;
  int TipoEmpresa = 0;
  QString CCC;
  QString LetrasEtiqueta;
  int CodigoAdministracion = 0;
};

// A company of kind 4 gives the part of its name before the first comma as
// RazonSocial and the part after it as Nombre; any other the whole name.
void PartesNombre303(int TipoEmpresa, const QString& NombreEmpresa, QString& RazonSocial, QString& Nombre);

// The agency file's record, as the engine's writer takes it.
RegistroModelo303_2014 RegistroFichero303(const TDatosFichero303& Datos);

// A payment-code file goes with the return only for a charge to account
// with an N.R.C. typed and an amount to pay above nothing.
bool LlevaFicheroNRC303(const TDatosFichero303& Datos);
RegistroModeloNRC RegistroNRC303(const TDatosFichero303& Datos);

// The day of the last output, stamped in the stored return of the key
// (file 440): the paper pre-declaration (FECLIS) or the agency file
// (FECFIC). Zero clears it.
enum TSalida303 { sdListado, sdFichero };
void AnotarSalida303(int Ejercicio, int Periodo, int TipoDeclaracion, TSalida303 Salida, int Fecha);
// Both days cleared: the return changed since its outputs.
void BorrarSalidas303(int Ejercicio, int Periodo, int TipoDeclaracion);

// The draft's record from the stored return of the key; false when there
// is none. The company's tax id, name and account come from its parameters.
bool LeerBorrador303(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual, const QString& CIF,
                     const QString& Nombre, const QString& CCC, RegistroBorrador303_2014& Registro);

// One row of the summary of the year's returns.
struct TFilaResumen303 {
  int Linea = 0;
  int TipoDeclaracion = 0;
  QString Periodo;
  QString NombreTipo;
  double AIngresar = 0;
  int FechaListado = 0;
  int FechaFichero = 0;
};
// The month's name for a monthly filer, else "Primer trimestre" to "Cuarto
// trimestre"; empty for a period out of range.
QString PeriodoResumen303(int Periodo, bool Mensual);
// Every stored return of the year in the order of year, period and kind,
// numbered from 1.
QList<TFilaResumen303> FilasResumen303(int Ejercicio, bool Mensual);
// The dataset and heading lines of the summary listing.
inline constexpr const char* kDefinicionResumen303 = "I_LIN*,I_TIPDEC,S20_PER,S14_NOMTIP,R_IMPING,I_FECLIS,I_FECFIC";
QStringList CabeceraResumen303();
QString TituloResumen303(int Ejercicio);
