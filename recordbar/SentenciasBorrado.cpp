/*
 * Builds DELETE statements by key and runs none of them. The master version takes its condition
 * and values from CondicionClaveMaestro, while the working-table version makes them here from the
 * table's definition. In both, an empty statement means there was no key to delete by.
 */
#include "recordbar/SentenciasBorrado.h"

#include <cmath>

#include "app/Fichero.h"
#include "common/FuncionesNumeros.h"
#include "data/AccesoRegistros.h"

namespace {
bool Nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A key value as the working table's column stores it.
QVariant ValorClaveTemporal(const QVariant& Valor, int TipoDato) {
  switch (TipoDato) {
    case tdTexto:
    case tdBooleano:
      return Nulo(Valor) ? QString() : Valor.toString();
    case tdEntero:
      // A null key stays a null of the column's own type, so it is not mistaken for key 0.
      if (Nulo(Valor)) return QVariant(QMetaType::fromType<qlonglong>());
      if (EsNumero(Valor)) return QVariant(static_cast<qlonglong>(std::llround(Valor.toDouble())));
      return QVariant(static_cast<qlonglong>(TextoAEntero(Valor.toString())));
    case tdReal:
      if (Nulo(Valor)) return QVariant(QMetaType::fromType<double>());
      if (EsNumero(Valor)) return QVariant(Valor.toDouble());
      return QVariant(TextoAReal(Valor.toString()));
    default:
      return QVariant();
  }
}
}  // namespace

TSentenciaGrabacion SentenciaBorrarMaestro(const QString& Tabla, const QList<TFieldDef>& Columnas,
                                           const QVariantList& Claves) {
  TSentenciaGrabacion s = CondicionClaveMaestro(Columnas, Claves);
  // Adding DELETE FROM to an empty condition would address every row of the table.
  if (s.Vacia()) return s;
  s.SQL = QStringLiteral("DELETE FROM ") + Tabla + QLatin1Char(' ') + s.SQL;
  return s;
}

TSentenciaGrabacion SentenciaBorrarTemporal(const TFichero& Definicion, const QVariantList& Claves) {
  TSentenciaGrabacion s;
  QStringList partes;
  // Keys pair with the definition's fields by position, and keys beyond the last field are
  // ignored.
  for (int i = 0; i < Claves.size() && i < Definicion.Campos.size(); ++i) {
    const TCampo& c = Definicion.Campos.at(i);
    const QString nombre = ColumnaSQL(c.Nombre);
    // The column name is also its placeholder, so a column X gives "X=:X".
    partes << nombre + QStringLiteral("=:") + nombre;
    s.Valores << ValorClaveTemporal(Claves.at(i), c.TipoDato);
  }
  if (partes.isEmpty()) return s;
  s.SQL = QStringLiteral("DELETE FROM ") + ColumnaSQL(Definicion.Nombre()) + QStringLiteral("\nWHERE ") +
          partes.join(QStringLiteral(" AND "));
  return s;
}
