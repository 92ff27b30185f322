/*
 * Opening a query runs its statement with the bound values, rebuilds the field definitions from
 * the result and keeps its rows in memory; a statement without rows runs through ExecSQL.
 */
#include "platform/db/ConsultaSQL.h"

int TConsultaSQL::ExecSQL() {
  if (!Conexion) throw EDatabaseError(QStringLiteral("%1: no connection").arg(objectName()));
  return Conexion->Ejecutar(SQL, Params).Afectadas;
}

void TConsultaSQL::AntesDeAbrir() {
  if (!Conexion) throw EDatabaseError(QStringLiteral("%1: no connection").arg(objectName()));
  TResultadoSQL r = Conexion->Ejecutar(SQL, Params);
  ClearFieldDefs();
  // A column with no reported type becomes ftString.
  for (int i = 0; i < r.Columnas.size(); ++i)
    AddFieldDef(r.Columnas.at(i).trimmed(), r.Tipos.value(i, ftString));
  CargarFilas(std::move(r.Filas));
}

void TConsultaSQL::ComprobarModificable() const {
  throw EDatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(objectName()));
}
