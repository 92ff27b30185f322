#pragma once
// The two listings of the withholding-return screens (Modelos 111, 115
// and 123): the check listing, the received-invoice entries of the period
// (file 6) whose withholdings make up the return, in entry order; and the
// summary of the year's saved returns, ordinary ones before complementary
// ones. Each is one ordered query with its values bound; they read and
// show nothing else. The datasets' declarations, column designs and
// titles are here too, so that the screen only hands them to its report.

#include <QList>
#include <QString>
#include <QStringList>

#include "tax/data/withholding/CalculodeModelos.h"

class TClientDataSet;

// The days a listing reads: a month to its real last day (29 February in
// a leap year), a quarter to its last day; a period out of range reads 0
// to 0.
TRangoModelo RangoListadoRetenciones(int Ejercicio, int Periodo, bool Mensual);

// One entry of the check listing.
struct TFilaComprobacionRetenciones {
  int Linea = 0;
  QString Documento;  // EJE.SER.COD
  int Fecha = 0;
  QString Proveedor, Nombre, Factura;
  double Base = 0, Porcentaje = 0, Cuota = 0;
};
// The received invoices of the period with the model's withholding kinds
// (111: 1, 4, 5; 115: 2; 123: 6), unmarked in DOB, ordered by entry year,
// series and number, numbered from 1. Engine errors reach the caller as
// ErrorBaseDatos.
QList<TFilaComprobacionRetenciones> FilasComprobacionRetenciones(int Modelo, int Ejercicio, int Periodo,
                                                                 bool Mensual);

// One saved return of the summary.
struct TFilaResumenRetenciones {
  int Linea = 0;
  int TipoDeclaracion = 0;
  QString Periodo;
  QString NombreTipo;
  int Perceptores = 0;
  double Base = 0, Retenciones = 0;
  double Resultado = 0;  // the Modelo 111's box 28
  double AIngresar = 0;
  int FechaListado = 0, FechaFichero = 0;
};
// Every saved return of the year in the model's file in the order of year,
// period and kind, numbered from 1. The 111 adds its nine count, base and
// withheld boxes (the amounts rounded); the 115 and 123 take boxes 1 to 3.
// The period text follows the company's monthly setting of now.
QList<TFilaResumenRetenciones> FilasResumenRetenciones(int Modelo, int Ejercicio, bool Mensual);

// The month's name for a monthly filer, else "Primer trimestre" to "Cuarto
// trimestre"; empty for a period out of range.
QString PeriodoResumenRetenciones(int Periodo, bool Mensual);

// The in-memory datasets "Listado2_" + model and "Listado1_" + model,
// created, filled and left on their first row; the caller owns them.
TClientDataSet* TablaComprobacionRetenciones(int Modelo, const QList<TFilaComprobacionRetenciones>& Filas,
                                             const QString& Empresa, const QString& NombreEmpresa);
TClientDataSet* TablaResumenRetenciones(int Modelo, const QList<TFilaResumenRetenciones>& Filas,
                                        const QString& Empresa, const QString& NombreEmpresa);

QString DefinicionComprobacionRetenciones();
QString DefinicionResumenRetenciones(int Modelo);
QStringList CabeceraComprobacionRetenciones();
QStringList CabeceraResumenRetenciones(int Modelo);
// "Listado de comprobación modelo 111 segundo trimestre 2015",
// "Listado de comprobación modelo 115 Febrero 2016".
QString TituloComprobacionRetenciones(int Modelo, int Ejercicio, int Periodo, bool Mensual);
// "Resumen declaraciones modelo 115 ejercicio 2015".
QString TituloResumenRetenciones(int Modelo, int Ejercicio);
