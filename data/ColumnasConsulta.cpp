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
