#include "data/ModificarRegistros.h"

#include <QHash>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "data/AccesoRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/LocalizarCampos.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/TablaSQL.h"

namespace {
constexpr int kMaximoClaves = 10;
constexpr int kMaximoColumnas = 200;
const QChar kSep(kSeparadorValores);

QStringList Columnas(const QString& Campos) {
  QStringList r;
  for (const QString& c : Campos.split(QLatin1Char(','), Qt::SkipEmptyParts)) r << c.trimmed();
  return r.mid(0, kMaximoColumnas);
}

struct TCambio {
  TFieldDef Definicion;
  QVariant Valor;  // invalid: absent, not written
};

// The named columns with their values converted by the columns' kinds.
QList<TCambio> Cambios(const TDataSet* conjunto, const QString& campos, const QString& valores) {
  const QStringList nombres = Columnas(campos);
  const QStringList textos = ValoresDeColumnas(valores, static_cast<int>(nombres.size()));
  QList<TCambio> r;
  for (int k = 0; k < nombres.size(); ++k) {
    TCambio c;
    c.Definicion = DefinicionDeColumna(conjunto, nombres.at(k));
    c.Valor = ValorParaColumna(textos.at(k), c.Definicion.DataType);
    r.append(c);
  }
  return r;
}

// The WHERE of a record by its key: the column at each key value's place.
QString CondicionClave(const QList<TFieldDef>& defs, const QVariantList& claves, QVariantList& enlazados) {
  TCadenaFiltro filtro;
  for (int k = 0; k < claves.size() && k < defs.size(); ++k)
    if (claves.at(k).isValid()) filtro << Igual(ColumnaSQL(defs.at(k).Name), claves.at(k));
  return filtro.Vacia() ? QString() : QStringLiteral("\nWHERE ") + filtro.Sql(EscritorLiteral(), enlazados);
}

QVariant Guardado(const TCambio& c) {
  if (c.Definicion.DataType != ftString) return c.Valor;
  return TextoParaGuardar(c.Valor.toString(), c.Definicion.Size);
}

// One edit and one post: every column or none.
void EditarEnCursor(TDataSet* conjunto, const QList<TCambio>& cambios) {
  try {
    conjunto->Edit();
    for (const TCambio& c : cambios)
      if (c.Valor.isValid()) conjunto->FijarValorCampo(conjunto->IndiceCampo(c.Definicion.Name), Guardado(c));
    conjunto->Post();
  } catch (const EDatabaseError& e) {
    if (conjunto->State() == dsEdit || conjunto->State() == dsInsert) conjunto->Cancel();
    throw ErrorBaseDatos(e.Mensaje);
  }
}

// The key values converted by the kinds of the columns at their places.
QVariantList Claves(const TDataSet* conjunto, const QString& valoresClave) {
  const QList<TFieldDef> defs = conjunto->FieldDefs();
  const QStringList items = ElementosLista(valoresClave, kMaximoClaves);
  QVariantList r;
  for (int k = 0; k < items.size(); ++k)
    r.append(k < defs.size() ? ValorParaColumna(items.at(k), defs.at(k).DataType) : QVariant());
  return r;
}

QString ClavesDelSlot(const TAccesoFichero& acceso) {
  return acceso.Slot >= 1 && acceso.Slot <= 300 ? acceso.Aplicacion->Claves[acceso.Slot] : QString();
}

// A value of a working table's column by its data kind.
QVariant ValorTemporal(const TCampo& c, const QString& texto) {
  switch (c.TipoDato) {
    case tdTexto: return c.Tamano > 0 ? texto.left(c.Tamano) : texto;
    case tdEntero: return QVariant(static_cast<qlonglong>(TextoAEntero(texto)));
    case tdReal: return TextoAReal(texto);
    case tdBooleano: return texto.left(1);
    default: return QVariant();
  }
}
}  // namespace

void ModificarRegistroExistente(int NumeroFichero, const QString& ValoresClave, const QString& Campos,
                                const QString& Valores) {
  if (!ModificarRegistro(NumeroFichero, ValoresClave, Campos, Valores))
    throw ErrorBaseDatos(TextoRegistroNoGrabado(NumeroFichero));
}

void EscribirRegistroFichero(int NumeroFichero, const std::function<bool()>& Escribir) {
  bool escrito = false;
  try {
    escrito = Escribir();
  } catch (const ErrorBaseDatos& e) {
    throw ErrorBaseDatos(TextoRegistroNoGrabado(NumeroFichero, e.Mensaje()));
  }
  if (!escrito) throw ErrorBaseDatos(TextoRegistroNoGrabado(NumeroFichero));
}

void InsertarYModificarRegistro(int NumeroFichero, const QString& ValoresClave, const QString& Campos,
                                const QString& Valores, int Aviso) {
  const int mostrado = Aviso != 0 ? Aviso : NumeroFichero;
  if (!InsertarRegistro(NumeroFichero, ValoresClave))
    throw ErrorBaseDatos(TextoRegistroNoGrabado(mostrado, UltimoErrorInsercion()));
  if (Campos.isEmpty()) return;
  EscribirRegistroFichero(mostrado, [&] { return ModificarRegistro(NumeroFichero, ValoresClave, Campos, Valores); });
}

bool ModificarRegistro(int NumeroFichero, const QString& ValoresClave, const QString& Campos, const QString& Valores) {
  TAccesoFichero acceso;
  if (!AccesoFichero(NumeroFichero, acceso)) return false;
  if (acceso.Via == TMotorFichero::Temporal) return ModificarRegistroSqlIte(NumeroFichero, ValoresClave, Campos, Valores);
  TDataSet* conjunto = acceso.Conjunto;
  if (!conjunto || (acceso.Via != TMotorFichero::Firebird && acceso.Via != TMotorFichero::Local && acceso.Via != TMotorFichero::Sistema && acceso.Via != TMotorFichero::SQLServer)) return false;

  const QVariantList claves = Claves(conjunto, ValoresClave);
  const QList<TCambio> cambios = Cambios(conjunto, Campos, Valores);
  // A key that finds no record writes nothing, and says so.
  if (!LocalizarRegistroCampos(NumeroFichero, ClavesDelSlot(acceso), ValoresClave)) return false;

  if (acceso.Via == TMotorFichero::Local || acceso.Via == TMotorFichero::Sistema) {
    EditarEnCursor(conjunto, cambios);
    return true;
  }
  QStringList sets;
  QVariantList enlazados;
  for (const TCambio& c : cambios) {
    if (!c.Valor.isValid()) continue;
    sets << ColumnaSQL(c.Definicion.Name) + QStringLiteral("=?");
    enlazados << Guardado(c);
  }
  // Nothing to write (only memo columns named): no statement.
  if (sets.isEmpty()) return true;
  QString sql = QStringLiteral("UPDATE ") + NombreTablaSQL(acceso.Tabla, acceso.Via) + QStringLiteral("\n SET ") +
                sets.join(QLatin1Char(','));
  sql += CondicionClave(conjunto->FieldDefs(), claves, enlazados);
  EjecutarSentencia(acceso.Conexion, sql, enlazados);
  return true;
}

bool ModificarRegistroMemo(int NumeroFichero, const QString& ValoresClave, const QString& Campo, const QString& Texto) {
  TAccesoFichero acceso;
  if (!AccesoFichero(NumeroFichero, acceso)) return false;
  if (acceso.Via == TMotorFichero::Temporal) return false;
  if (acceso.Via == TMotorFichero::Sistema) return true;
  if (!acceso.Tabla || (acceso.Via != TMotorFichero::Firebird && acceso.Via != TMotorFichero::Local && acceso.Via != TMotorFichero::SQLServer)) return false;
  const QVariantList claves = Claves(acceso.Tabla, ValoresClave);
  const TFieldDef memo = DefinicionDeColumna(acceso.Tabla, Campo.trimmed());
  if (!LocalizarRegistroCampos(NumeroFichero, ClavesDelSlot(acceso), ValoresClave)) return true;
  if (acceso.Via == TMotorFichero::Local) {
    TCambio c;
    c.Definicion = memo;
    c.Valor = Texto;
    EditarEnCursor(acceso.Tabla, {c});
    return true;
  }
  QVariantList enlazados{Texto};
  QString sql = QStringLiteral("UPDATE ") + NombreTablaSQL(acceso.Tabla, acceso.Via) + QStringLiteral("\n SET ") +
                ColumnaSQL(memo.Name) + QStringLiteral("=?");
  sql += CondicionClave(acceso.Tabla->FieldDefs(), claves, enlazados);
  EjecutarSentencia(acceso.Conexion, sql, enlazados);
  return true;
}

void ModificarRegistrosCondicion(int NumeroFichero, const QString& Campos, const QString& Valores,
                                 const TCadenaFiltro& Condiciones) {
  TAccesoFichero acceso;
  if (!AccesoFichero(NumeroFichero, acceso)) return;
  if (!acceso.Tabla || (acceso.Via != TMotorFichero::Firebird && acceso.Via != TMotorFichero::Local && acceso.Via != TMotorFichero::SQLServer)) return;
  const QStringList nombres = Columnas(Campos);
  QStringList sets;
  QVariantList enlazados;
  for (int k = 0; k < nombres.size(); ++k) {
    const TFieldDef d = DefinicionDeColumna(acceso.Tabla, nombres.at(k));
    const QVariant v = ValorParaColumna(Elemento(Valores, kSep, k), d.DataType);
    // A column of another kind is left out.
    if (!v.isValid()) continue;
    sets << ColumnaSQL(d.Name) + QStringLiteral("=?");
    enlazados << v;
  }
  if (sets.isEmpty()) return;
  QString sql = QStringLiteral("UPDATE ") + NombreTablaSQL(acceso.Tabla, acceso.Via) + QStringLiteral("\nSET ") +
                sets.join(QLatin1Char(','));
  if (!Condiciones.Vacia()) sql += QStringLiteral("\nWHERE ") + Condiciones.Sql(EscritorLiteral(), enlazados);
  EjecutarSentencia(acceso.Via == TMotorFichero::Local ? ConexionDeTabla(acceso.Tabla) : acceso.Conexion, sql, enlazados);
}

bool ModificarRegistroSqlIte(int NumeroFichero, const QString& ValoresClave, const QString& Campos,
                             const QString& Valores) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  TFichero* def = DefinicionTemporal(*a, NumeroFichero);
  if (!def) return false;
  const QStringList claves = DividirCadena(ValoresClave, kSep);
  QStringList columnas;
  for (const QString& c : DividirCadena(Campos, QLatin1Char(','))) columnas << c.trimmed();
  QStringList valores = DividirCadena(Valores, kSep);
  while (valores.size() < columnas.size()) valores.append(QString());

  // One value per name; a key column's value wins over a named one.
  QHash<QString, QVariant> porNombre;
  for (int i = 0; i < columnas.size(); ++i)
    porNombre.insert(columnas.at(i), ValorTemporal(def->GetCampo(columnas.at(i)), valores.at(i)));
  QStringList llaves;
  for (int k = 0; k < claves.size(); ++k) {
    const TCampo c = def->GetCampo(k + 1);
    llaves << c.Nombre;
    porNombre.insert(c.Nombre, ValorTemporal(c, claves.at(k)));
  }
  QVariantList enlazados;
  QString sql = QStringLiteral("UPDATE ") + ColumnaSQL(def->Nombre());
  if (!columnas.isEmpty()) {
    QStringList sets;
    for (const QString& c : columnas) {
      sets << ColumnaSQL(c) + QStringLiteral("=?");
      enlazados << porNombre.value(c);
    }
    sql += QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
  }
  if (!llaves.isEmpty()) {
    QStringList conds;
    for (const QString& c : llaves) {
      conds << ColumnaSQL(c) + QStringLiteral("=?");
      enlazados << porNombre.value(c);
    }
    sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
  }
  try {
    EjecutarTemporales(*a, sql, enlazados);
  } catch (const ErrorBaseDatos&) {
    return false;
  }
  return true;
}

TModificacionClave::TModificacionClave(int NumeroFichero, const QString& Campos) {
  TAccesoFichero acceso;
  if (!AccesoFichero(NumeroFichero, acceso)) return;
  const bool motor = acceso.Via == TMotorFichero::Local || acceso.Via == TMotorFichero::Firebird ||
                     acceso.Via == TMotorFichero::SQLServer;
  if (!acceso.Tabla || !acceso.Conjunto || !motor) return;
  const QStringList nombresClave = NombresDeLista(ClavesDelSlot(acceso));
  if (nombresClave.isEmpty()) return;
  QStringList sets, condiciones;
  for (const QString& c : Columnas(Campos)) {
    const TFieldDef d = DefinicionDeColumna(acceso.Conjunto, c);
    // Only columns of a plain kind, as ModificarRegistro writes them.
    if (d.DataType != ftString && d.DataType != ftInteger && d.DataType != ftFloat) continue;
    columnas << d;
    sets << ColumnaSQL(d.Name) + QStringLiteral("=?");
  }
  if (sets.isEmpty()) return;
  for (const QString& c : nombresClave) {
    const TFieldDef d = DefinicionDeColumna(acceso.Conjunto, c);
    claves << d;
    condiciones << ColumnaSQL(d.Name) + QStringLiteral("=?");
  }
  sql = QStringLiteral("UPDATE ") + NombreTablaSQL(acceso.Tabla, acceso.Via) + QStringLiteral("\n SET ") +
        sets.join(QLatin1Char(',')) + QStringLiteral("\nWHERE ") + condiciones.join(QStringLiteral(" AND "));
  conexion = acceso.ConexionSentencias();
}

void TModificacionClave::Modificar(const QVariantList& Claves, const QVariantList& Valores) {
  if (!conexion) return;
  QVariantList enlazados;
  enlazados.reserve(columnas.size() + claves.size());
  for (int k = 0; k < columnas.size(); ++k) {
    const TFieldDef& d = columnas.at(k);
    if (d.DataType == ftString) {
      // A text is stored as given, an absent one as empty.
      const QString t = Valores.value(k).toString();
      enlazados << TextoParaGuardar(t.isNull() ? QStringLiteral("") : t, d.Size);
    } else {
      enlazados << ClaveParaColumna(Valores.value(k), d.DataType);
    }
  }
  for (int k = 0; k < claves.size(); ++k) enlazados << ClaveParaColumna(Claves.value(k), claves.at(k).DataType);
  EjecutarSentencia(conexion, sql, enlazados);
}
