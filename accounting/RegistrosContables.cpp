#include "accounting/RegistrosContables.h"

#include <QSet>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"

#include <exception>

ParametrosCon& ParametrosConActual() {
  static ParametrosCon parametros;
  return parametros;
}

void InicializarRegistroCuenta(RegistroCuenta& Cuenta) { Cuenta = RegistroCuenta(); }
void InicializarRegistroMaestro(RegistroMaestro& Maestro) { Maestro = RegistroMaestro(); }
void InicializarRegistroDetalle(RegistroDetalle& Detalle) { Detalle = RegistroDetalle(); }

RegistroDetalle LineaAsiento(const RegistroMaestro& Asiento, int Linea, int Fecha, const QString& Cuenta,
                             const QString& Contra, const QString& Concepto, double Debe, double Haber) {
  RegistroDetalle d;
  d.Periodo = Asiento.Periodo;
  d.Serie = Asiento.Serie;
  d.Documento = Asiento.Documento;
  d.Linea = Linea;
  d.Fecha = Fecha;
  d.Cuenta = Cuenta;
  d.Contra = Contra;
  d.Concepto = Concepto;
  d.Debe = Debe;
  d.Haber = Haber;
  return d;
}

QString ExpandirCuenta(const QString& Cuenta, int Digitos) {
  return ExpandirCuentaPrefijo(Cuenta, Digitos, 3);
}

namespace {

// 10 to the power of Ancho (1 when Ancho is not positive).
qint64 Potencia10(int Ancho) {
  qint64 potencia = 1;
  for (int i = 0; i < Ancho; ++i) potencia *= 10;
  return potencia;
}

// A code typed with a point ("430.1"): the digits before it are the
// account, those after it the number, with zeros between them up to
// Digitos digits; the number keeps at most the digits that fit.
QString ExpandirCuentaConPunto(const QString& Cuenta, int Digitos) {
  const qsizetype punto = Cuenta.indexOf(QLatin1Char('.'));
  const QString antes = Cuenta.left(punto);
  bool esNumero = false;
  const qint64 cuenta = antes.toLongLong(&esNumero);
  if (antes.isEmpty() || !esNumero || antes.startsWith(QLatin1Char('-')) || antes.startsWith(QLatin1Char('+')))
    throw ErrorConversion(QStringLiteral("'%1' no es un valor entero válido").arg(antes));
  QString despues;
  for (QChar c : Cuenta.mid(punto + 1)) {
    if (!c.isDigit()) break;
    despues.append(c);
  }
  const int ancho = Digitos - static_cast<int>(antes.size());
  if (ancho <= 0) return QString::number(cuenta);
  const qint64 numero = despues.isEmpty() ? 0 : despues.left(ancho).toLongLong();
  return QString::number(cuenta * Potencia10(ancho) + numero);
}

}  // namespace

QString ExpandirCuentaPrefijo(const QString& Cuenta, int Digitos, int Prefijo) {
  if (Cuenta.isEmpty() || Cuenta == QLatin1String("0")) return QString();
  if (Cuenta.contains(QLatin1Char('.'))) return ExpandirCuentaConPunto(Cuenta, Digitos);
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
  // With a second accounting database its parameters give the digits, and
  // a failure to read them reaches the caller: the open company's digits
  // would build subaccount codes of the wrong length there.
  const TAplicacion* a = ObtenerAplicacion();
  if (a && a->ExisteAplicacion[8] && !a->BDAPlicacion[8].isEmpty()) {
    if (!DigitosDe(8012, digitos))
      throw ErrorBaseDatos(QStringLiteral("No se han podido leer los dígitos del plan de la contabilidad ") +
                           a->BDAPlicacion[8]);
    return digitos;
  }
  DigitosDe(12, digitos);
  return digitos;
}

namespace {

const QChar kSeparador(0x00FF);

// Inserts the row keyed by Clave (nothing when it exists); a row the
// engine refused raises with the engine's reason, so that a posting around
// it rolls back whole, and is run again when another workstation inserted
// the same row meanwhile.
void InsertarFila(int Fichero, const QString& Clave) {
  if (!InsertarRegistro(Fichero, Clave)) throw ErrorBaseDatos(TextoRegistroNoGrabado(Fichero, UltimoErrorInsercion()));
}

// Group, subgroup or account: inserted when missing, named from the
// official plans' file at its level; an existing row is not touched. With
// Hechos, a level already there or made in this run is not looked for
// again.
void CrearNivel(int Fichero, int Codigo, int Nivel, QSet<qint64>* Hechos = nullptr) {
  const qint64 clave = qint64(Fichero) * 1000000000LL + Codigo;
  if (Hechos && Hechos->contains(clave)) return;
  if (Hechos) Hechos->insert(clave);
  if (LocalizarRegistro(Fichero, Codigo)) return;
  const QString texto = QString::number(Codigo);
  InsertarFila(Fichero, texto);
  if (!LocalizarRegistro2Claves(907, Nivel, Codigo)) return;
  QVariant nombre;
  LeerCampo(907, QStringLiteral("NOM"), nombre);
  ModificarRegistroExistente(Fichero, texto, QStringLiteral("NOM"), nombre.toString());
}

void GrabarUnaSubcuenta(bool Actual, bool PlanNuevo, const RegistroCuenta& Cuenta, QSet<qint64>* Hechos);

}  // namespace

void GrabarSubcuenta(bool Actual, bool PlanNuevo, const RegistroCuenta& Cuenta) {
  GrabarUnaSubcuenta(Actual, PlanNuevo, Cuenta, nullptr);
}

void GrabarSubcuentas(bool Actual, bool PlanNuevo, const QList<RegistroCuenta>& Cuentas) {
  QSet<qint64> hechos;
  for (const RegistroCuenta& c : Cuentas) GrabarUnaSubcuenta(Actual, PlanNuevo, c, &hechos);
}

namespace {

void GrabarUnaSubcuenta(bool Actual, bool PlanNuevo, const RegistroCuenta& Cuenta, QSet<qint64>* Hechos) {
  const int desplazamiento = Actual ? 0 : 8000;
  const int ficheroGrupo = (PlanNuevo ? 411 : 1) + desplazamiento;
  const int ficheroSubgrupo = (PlanNuevo ? 412 : 2) + desplazamiento;
  const int ficheroCuenta = (PlanNuevo ? 413 : 3) + desplazamiento;
  const int ficheroSubcuenta = (PlanNuevo ? 415 : 5) + desplazamiento;
  const int nivel = PlanNuevo ? 11 : 1;

  int grupo = 0;
  int subgrupo = 0;
  int cuenta = 0;
  QString codigo;
  if (!Cuenta.NCuenta.isEmpty()) {
    grupo = static_cast<int>(TextoAEntero(Cuenta.NCuenta.left(1)));
    subgrupo = static_cast<int>(TextoAEntero(Cuenta.NCuenta.left(2)));
    cuenta = static_cast<int>(TextoAEntero(Cuenta.NCuenta.left(3)));
    codigo = Cuenta.NCuenta;
  } else {
    grupo = Cuenta.Cuenta / 100;
    subgrupo = Cuenta.Cuenta / 10;
    cuenta = Cuenta.Cuenta;
    codigo = ExpandirCuenta(QString::number(Cuenta.Cuenta) + QString::number(Cuenta.Numero), LeerDigitosPlan());
  }

  const bool existia = LocalizarRegistro(ficheroSubcuenta, codigo);
  if (Cuenta.NoRegrabar && existia) return;

  CrearNivel(ficheroGrupo, grupo, nivel, Hechos);
  CrearNivel(ficheroSubgrupo, subgrupo, nivel + 1, Hechos);
  CrearNivel(ficheroCuenta, cuenta, nivel + 2, Hechos);

  InsertarFila(ficheroSubcuenta, codigo);
  // The columns and their values. On an existing subaccount an empty text
  // or a 0 postcode keeps what is stored (a caller that fills only the name
  // must not wipe the tax id, the address or the telephone).
  struct TColumna {
    const char* nombre;
    QString valor;
    bool vacio;
  };
  const TColumna columnas[] = {
      {"GRU", QString::number(grupo), false},
      {"SUB", QString::number(subgrupo), false},
      {"CTA", QString::number(cuenta), false},
      {"NOM", Cuenta.Nombre, Cuenta.Nombre.isEmpty()},
      {"NIF", Cuenta.Nif, Cuenta.Nif.isEmpty()},
      {"NOMCOM", Cuenta.Comercial, Cuenta.Comercial.isEmpty()},
      {"DIR", Cuenta.Direccion, Cuenta.Direccion.isEmpty()},
      {"POS", QString::number(Cuenta.Postal), Cuenta.Postal == 0},
      {"POB", Cuenta.Poblacion, Cuenta.Poblacion.isEmpty()},
      {"PRO", Cuenta.Provincia, Cuenta.Provincia.isEmpty()},
      {"TEL", Cuenta.Telefono, Cuenta.Telefono.isEmpty()},
      {"TIP", QString::number(static_cast<int>(Cuenta.Tipo)), false},
  };
  QStringList nombres;
  QStringList valores;
  for (const TColumna& c : columnas) {
    if (existia && c.vacio) continue;
    if (c.valor.contains(kSeparador)) {
      // A text holding the list separator is written on its own, whole.
      ModificarRegistroExistente(ficheroSubcuenta, codigo, QLatin1String(c.nombre), c.valor);
      continue;
    }
    nombres << QLatin1String(c.nombre);
    valores << c.valor;
  }
  if (!nombres.isEmpty())
    ModificarRegistroExistente(ficheroSubcuenta, codigo, nombres.join(QLatin1Char(',')), valores.join(kSeparador));
}

}  // namespace
