#include "common/RegistrosContables.h"

#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/ParametrosEmpresa.h"
#include "data/Condiciones.h"

#include <exception>

ParametrosCon& ParametrosConActual() {
  static ParametrosCon parametros;
  return parametros;
}

void InicializarRegistroCuenta(RegistroCuenta& Cuenta) { Cuenta = RegistroCuenta(); }
void InicializarRegistroMaestro(RegistroMaestro& Maestro) { Maestro = RegistroMaestro(); }
void InicializarRegistroDetalle(RegistroDetalle& Detalle) { Detalle = RegistroDetalle(); }

QString ExpandirCuenta(const QString& Cuenta, int Digitos) {
  return ExpandirCuentaPrefijo(Cuenta, Digitos, 3);
}

QString ExpandirCuentaPrefijo(const QString& Cuenta, int Digitos, int Prefijo) {
  if (Cuenta.isEmpty() || Cuenta == QLatin1String("0")) return QString();
  const int p = Prefijo == 0 ? 3 : Prefijo;

  bool esNumero = false;
  const qint64 cuenta = Cuenta.left(p).toLongLong(&esNumero);
  if (!esNumero)
    throw ErrorConversion(QStringLiteral("'%1' no es un valor entero válido").arg(Cuenta.left(p)));

  // The number after the prefix: 0 when absent or not a number; it keeps at
  // most its first Digitos - p digits.
  const qint64 resto = Cuenta.mid(p).toLongLong(&esNumero);
  const int ancho = Digitos - p;
  qint64 numero = 0;
  qint64 potencia = 1;
  if (ancho > 0) {
    numero = esNumero ? TextoAEntero(EnteroATexto(resto, ancho)) : 0;
    for (int i = 0; i < ancho; ++i) potencia *= 10;
  }
  return QString::number(cuenta * potencia + numero);
}

namespace {

// DIG of parameter row 1 of a parameter file; false when there is no row.
bool DigitosDe(int Fichero, int& Digitos) {
  const QList<TFilaDatos> filas = LeerFilasFichero(Fichero, QString(), 0, Igual(QStringLiteral("COD"), 1));
  if (filas.isEmpty()) return false;
  const QVariant v = filas.first().value(QStringLiteral("DIG"));
  Digitos = static_cast<int>(v.typeId() == QMetaType::QString ? TextoAEntero(v.toString()) : v.toLongLong());
  return true;
}

}  // namespace

int LeerDigitosPlan() {
  int digitos = 0;
  // No second accounting database open (no file, or it cannot be read):
  // the company's own parameters.
  try {
    if (DigitosDe(8012, digitos)) return digitos;
  } catch (const std::exception&) {
  }
  DigitosDe(12, digitos);
  return digitos;
}
