#include "accounting/ParametrosProtegidos.h"

#include "common/Errores.h"
#include "common/ProteccionDatos.h"
#include "data/InsertarRegistros.h"
#include "data/ModificarRegistros.h"

namespace {

const QChar kSeparador(0x00FF);
constexpr int kFicheroParametros = 12;

int Registro(const QVariantMap& Fila) {
  bool ok = false;
  const int r = Fila.value(QStringLiteral("COD")).toString().trimmed().toInt(&ok);
  return ok ? r : 0;
}

}  // namespace

bool EsContrasenaParametros(int Registro, const QString& Columna) {
  const QString c = Columna.trimmed().toUpper();
  switch (Registro) {
    case 1: return c == QLatin1String("CONDOB");
    case 14: return c == QLatin1String("RES115") || c == QLatin1String("REPIV4");
    case 16: return c == QLatin1String("REPIV2");
    default: return false;
  }
}

QVariantMap DesprotegerFilaParametros(const QVariantMap& Fila) {
  const int r = Registro(Fila);
  QVariantMap fila = Fila;
  for (auto it = fila.begin(); it != fila.end(); ++it) {
    if (!EsContrasenaParametros(r, it.key()) || it.value().isNull()) continue;
    it.value() = DesprotegerDato(it.value().toString(), cpInstalacion);
  }
  return fila;
}

bool GrabarRegistroParametros(int Registro, const QStringList& Columnas, const QStringList& Valores) {
  if (Columnas.size() != Valores.size())
    throw ErrorConversion(QStringLiteral("El número de valores no coincide con el de campos del fichero 12"));
  QStringList valores;
  for (int i = 0; i < Columnas.size(); ++i) {
    QString v = Valores.at(i);
    if (v.contains(kSeparador))
      throw ErrorConversion(QStringLiteral("El valor del campo ") + Columnas.at(i) + QStringLiteral(" no es válido"));
    if (EsContrasenaParametros(Registro, Columnas.at(i))) {
      v = ProtegerDato(v, cpInstalacion);
      if (v.size() > LongitudContrasenaParametros)
        throw ErrorConversion(QStringLiteral("La contraseña es demasiado larga"));
    }
    valores.append(v);
  }
  const QString clave = QString::number(Registro);
  if (!InsertarRegistro(kFicheroParametros, clave)) return false;
  if (Columnas.isEmpty()) return true;
  return ModificarRegistro(kFicheroParametros, clave, Columnas.join(QLatin1Char(',')),
                           valores.join(kSeparador));
}
