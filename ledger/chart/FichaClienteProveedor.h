#pragma once
// The card of a customer or supplier subaccount, shared by the chart
// screen's customer and supplier page and the customers and suppliers
// screen: the report "FichaClienteProveedor" shown as a PDF, and the sheet
// "Datos" written as a spreadsheet in the workstation's temporary folder
// and opened on the desktop (the user may save it elsewhere from there).
// Both read the subaccount from its file (415 or 5).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class THojaCalc;

// What the card shows of a subaccount.
struct TDatosFicha {
  QString Codigo;
  QString Nombre;
  int Tipo = 0;
  QString NIF;
  QString NombreComercial;
  QString Domicilio;
  int Postal = 0;
  QString Poblacion;
  QString Provincia;
  QString Telefono;
  QString Pais;
  QString NombrePais;  // NOM of the country in table 912
  int TipoRetencion = 0;
  double Retencion = 0;
  int Subclave = 0;
  int TipoFactura = 0;
  double Iva[3] = {0, 0, 0};
  QString FormaPago;
  QString Observaciones;
  QString CuentaAsociada;
  QString NombreCuentaAsociada;
};

// The subaccount Codigo of Fichero with the names it refers to; false when
// it is not stored.
bool LeerDatosFicha(int Fichero, const QString& Codigo, TDatosFicha& Datos);

// "FICHA DE CLIENTE" for kind 1, "FICHA DE PROVEEDOR" otherwise.
QString TituloFicha(const TDatosFicha& Datos);
// The withholding text: the kind's text of option table 8, " " + the
// percentage + "%", " Subclave: " + the subkey as 2 digits, each when not
// 0; empty when kind and percentage are both 0.
QString TextoRetencionFicha(const TDatosFicha& Datos);
// The invoice text: the kind's text of option table 29 + ". ", then
// " Porcentajes de I.V.A: " and " " + each non-zero percentage + "%".
QString TextoFacturaFicha(const TDatosFicha& Datos);
// The country code and name; empty without a country.
QString TextoPaisFicha(const TDatosFicha& Datos);
// The default expense or income subaccount and its title; empty without.
QString TextoCuentaAsociadaFicha(const TDatosFicha& Datos);
// The remarks as printed: 250 characters cut into pieces of 75, 75, 75
// and 25 (their trailing blanks dropped).
QStringList PiezasObservaciones(const QString& Observaciones);

// The labels of the report "FichaClienteProveedor" and their texts, in
// the order they are filled.
QList<QPair<QString, QString>> EtiquetasFicha(const TDatosFicha& Datos);
// The report's labels filled and the report shown as a PDF.
void ImprimirFichaClienteProveedor(int Fichero, const QString& Codigo);
// The sheet "Datos" of the card written into Hoja (its active sheet).
void RellenarHojaFicha(THojaCalc& Hoja, const TDatosFicha& Datos);
// The card as a spreadsheet in the temporary folder, opened on the
// desktop, with the progress window "Generando hoja de cálculo Excel".
void ExportarExcelSubcuentas(int Fichero, const QString& Codigo);
