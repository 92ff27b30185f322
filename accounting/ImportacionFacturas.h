#pragma once
// Import of issued invoices from a text file with one invoice a line and
// every field at fixed character positions (the layout of file 58, record
// 1): each line becomes an invoice posted with ContabilizarFactura. A line
// whose fields cannot be read stops the import; the invoices of the lines
// before it stay posted. An invoice that the posting refuses is kept in the
// list of refusals and the import goes on.

#include <QList>
#include <QString>
#include <functional>

#include "accounting/Facturas.h"

// A field's first and last character positions, 1-based and both included;
// 0 in either means the field is not in the file.
struct TPosicionesCampo {
  int Desde = 0;
  int Hasta = 0;
  bool Dado() const { return Desde > 0 && Hasta > 0; }
};

// The layout of the file, record 1 of file 58.
struct TDisenoImportacion {
  TPosicionesCampo Serie, Documento, Factura, Fecha, Cuenta, Nombre, Cif;
  TPosicionesCampo Base1, Porcentaje1, Cuota1, Base2, Porcentaje2, Cuota2, Base3, Porcentaje3, Cuota3;
  TPosicionesCampo Total, CuentaIngresos, Concepto;
  QString Directorio;
  QString Fichero;
  QString Separador;
};

// The column pairs of file 58, in the order of the layout screen, with
// their captions.
struct TParCampos {
  const char* Prefijo;  // "FFEC": columns FFEC1 and FFEC2
  const char* Titulo;
  TPosicionesCampo TDisenoImportacion::*Campo;
};
const QList<TParCampos>& ParesDiseno();

// Layout 1 read from file 58; false when it is not there.
bool LeerDisenoImportacion(TDisenoImportacion& Diseno);

// The part of a line between two positions, as it is (shorter, or empty,
// when the line ends before).
QString CortarCampo(const QString& Linea, TPosicionesCampo Posiciones);
// A date text read by its length: 6 ddmmyy (20yy when yy <= 30, else
// 19yy), 8 ddmmyyyy, 10 dd?mm?yyyy with any separators. yyyymmdd, or 0
// when it cannot be read (another length, not digits, not a calendar day).
int FechaImportacion(const QString& Texto);
// An amount text, trimmed, with Separador as the decimal separator and no
// thousands separators; 0 when it is not a number. Independent of the
// program's number format.
double ImporteImportacion(const QString& Texto, const QString& Separador);

// The defaults of the import: series and income subaccount of the default
// series of issued invoices (file 67, TIP 1, DEF "*", first in COD, SER
// order); both empty when there is none.
struct TDefectosImportacion {
  QString SerieEmitidas;
  QString CuentaEmitidas;
};
TDefectosImportacion LeerDefectosImportacion();

// The invoice of one line. False, with the two lines of the message, when a
// field cannot be read.
bool FacturaDeLinea(const TDisenoImportacion& Diseno, const TDefectosImportacion& Defectos, const QString& Linea,
                    int Numero, RegistroFactura& Factura, QString& Error1, QString& Error2);

// An invoice the posting refused: its line, number and the reason.
struct TFacturaRechazada {
  int Linea = 0;
  QString Factura;
  QString Incidencia;
};

struct TResultadoImportacion {
  int Lineas = 0;          // lines read, the failing one included
  int Contabilizadas = 0;  // invoices posted
  QList<TFacturaRechazada> Rechazadas;
  // The message of the line that stopped the import; empty when the whole
  // file was read.
  QString Error1;
  QString Error2;
};

// The lines of the file's text (Windows-1252): CR LF or LF ends a line; a
// line break at the very end ends the last line and adds none.
QStringList LineasFichero(const QByteArray& Contenido);

// Posts every line of the file under layout Diseno. Progreso, when given,
// is told the number of each line as it is read.
TResultadoImportacion ImportarFacturas(const QStringList& Lineas, const TDisenoImportacion& Diseno,
                                       const TDefectosImportacion& Defectos,
                                       const std::function<void(int)>& Progreso = {});

// The message that lists the refused invoices, one a line.
QString TextoRechazadas(const QList<TFacturaRechazada>& Rechazadas);
