#include "common/RegistrosContables.h"

#include "common/Errores.h"
#include "common/FuncionesNumeros.h"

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
