#pragma once
// The columns of a dataset's current row as the books, listings and returns
// read them: the text without its outer blanks, the whole number and the
// real as the field gives them (no rounding). A column the dataset lacks
// raises the dataset's error. A unit brings the three names in with
// "using namespace columnas;" beside readers of its own rows.

#include <QString>

class TDataSet;

namespace columnas {

QString Texto(TDataSet* Conjunto, const QString& Columna);
int Entero(TDataSet* Conjunto, const QString& Columna);
qlonglong EnteroLargo(TDataSet* Conjunto, const QString& Columna);
double Real(TDataSet* Conjunto, const QString& Columna);

}  // namespace columnas

// The same readers where a query may leave the column out: empty text or 0
// when the dataset lacks it.
namespace columnas_opcionales {

QString Texto(TDataSet* Conjunto, const QString& Columna);
int Entero(TDataSet* Conjunto, const QString& Columna);
qlonglong EnteroLargo(TDataSet* Conjunto, const QString& Columna);
double Real(TDataSet* Conjunto, const QString& Columna);

}  // namespace columnas_opcionales
