#pragma once
// The lines of one Modelo 340 book read from a prepared file: the rows of
// a spreadsheet sheet or the lines of a text file of ";"-terminated
// fields. Each record is read field by field in the book's layout and
// checked; it becomes the next line of the book or, with its messages,
// incidents of the import.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/ConexionBD.h"

// One record as read: its row or line number and its fields' texts.
struct TRegistroImportado340 {
  int Linea = 0;
  QStringList Campos;
};

struct TIncidencia340 {
  int Linea = 0;  // LINFIC
  QString Descripcion;  // DES
};

struct TResultadoImportacion340 {
  // The book's lines with the key ANO, TIPDEC, PER, NUM first, for the
  // screen's line buffer.
  TResultadoSQL Lineas;
  QList<TIncidencia340> Incidencias;
  bool Cancelado = false;
};

// The label of column Columna (from 1) of book Libro (1 to 4), as the
// messages name it; empty outside the layout.
QString EtiquetaCampo340(int Libro, int Columna);

// The fields of a text line: each ends at its ";"; a field with no ";"
// after it reads as empty, and so do all after it.
QStringList CamposLineaTexto340(const QString& Linea, int Numero);

// The import of the records into book Libro of the return Ano, Tipo,
// Periodo. Recortar trims each field after cutting it to its width (the
// spreadsheet's cells; a text line's fields are cut only). Avance is told
// each record's number before it is read and returns true once the user
// cancelled: the record being read is the last.
TResultadoImportacion340 ImportarRegistros340(int Libro, int Ano, int Tipo, int Periodo,
                                              const QList<TRegistroImportado340>& Registros, bool Recortar,
                                              const std::function<bool(int Linea)>& Avance = {});

struct THojaXlsx;
// The text a sheet's cell shows: a number in the program's form without
// thousands separators ("1210,5"), a date format as dd/mm/yyyy, any other
// cell as it is stored.
QString TextoCelda340(const THojaXlsx& Hoja, int Fila, int Columna);
// The rows Desde to Hasta of the sheet as records of book Libro (none when
// Desde is above Hasta).
QList<TRegistroImportado340> RegistrosHoja340(const THojaXlsx& Hoja, int Libro, int Desde, int Hasta);

// The records of a text file decoded as Windows-1252, one per line from 1.
// False when the file cannot be read.
bool LeerTexto340(const QString& Fichero, int Libro, QList<TRegistroImportado340>& Registros);
