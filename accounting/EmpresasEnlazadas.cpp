/*
 * Turns the chosen columns of a company into two parallel lists, names and values, and writes them
 * to a linked program's file as one record. Both lists are complete before the first database
 * call, so a refused value leaves the file untouched.
 */
#include "accounting/EmpresasEnlazadas.h"

#include "common/Errores.h"
#include "data/InsertarRegistros.h"
#include "data/ModificarRegistros.h"

namespace {
const QChar kSep(0x00FF);
}  // namespace

int TipoEmpresaEstimacion(int Tipo) {
  switch (Tipo) {
    case 4: return 2;
    case 5: return 1;
    case 6: return 4;
    case 7: return 5;
    default: return 0;
  }
}

void GrabarEmpresaEnlazada(int Fichero, const QString& Clave, const QList<TColumnaEnlazada>& Columnas, bool Todas,
                           const QStringList& Modificados) {
  QStringList campos, valores;
  for (const TColumnaEnlazada& c : Columnas) {
    // Skipped columns are not checked, so a separator in an unmodified value raises nothing.
    if (!Todas && !Modificados.contains(c.Control)) continue;
    // A value holding the separator would shift the ones after it.
    if (c.Valor.contains(kSep))
      throw ErrorConversion(QStringLiteral("Valor no válido en ") + c.Columna + QStringLiteral(": contiene ") +
                            QString(kSep));
    campos << c.Columna;
    valores << c.Valor;
  }
  // Returning before the insertion keeps a call without columns from adding a bare record.
  if (campos.isEmpty()) return;
  const QString error = QStringLiteral("No se ha podido grabar el fichero ") + QString::number(Fichero);
  if (!InsertarRegistro(Fichero, Clave)) throw ErrorBaseDatos(error);
  if (!ModificarRegistro(Fichero, Clave, campos.join(QLatin1Char(',')), valores.join(kSep)))
    throw ErrorBaseDatos(error);
}
