#include "data/ColumnasConsulta.h"

#include "platform/db/ConjuntoDatos.h"

namespace columnas {

QString Texto(TDataSet* Conjunto, const QString& Columna) {
  return Conjunto->FieldByName(Columna)->AsString().trimmed();
}

int Entero(TDataSet* Conjunto, const QString& Columna) {
  return static_cast<int>(Conjunto->FieldByName(Columna)->AsInteger());
}

qlonglong EnteroLargo(TDataSet* Conjunto, const QString& Columna) {
  return Conjunto->FieldByName(Columna)->AsInteger();
}

double Real(TDataSet* Conjunto, const QString& Columna) { return Conjunto->FieldByName(Columna)->AsFloat(); }

}  // namespace columnas

namespace columnas_opcionales {

QString Texto(TDataSet* Conjunto, const QString& Columna) {
  const TField* f = Conjunto->FindField(Columna);
  return f ? f->AsString().trimmed() : QString();
}

int Entero(TDataSet* Conjunto, const QString& Columna) {
  const TField* f = Conjunto->FindField(Columna);
  return f ? static_cast<int>(f->AsInteger()) : 0;
}

qlonglong EnteroLargo(TDataSet* Conjunto, const QString& Columna) {
  const TField* f = Conjunto->FindField(Columna);
  return f ? f->AsInteger() : 0;
}

double Real(TDataSet* Conjunto, const QString& Columna) {
  const TField* f = Conjunto->FindField(Columna);
  return f ? f->AsFloat() : 0.0;
}

}  // namespace columnas_opcionales
