#include "data/InsertarRegistros.h"

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "data/AccesoRegistros.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"

#include <QHash>

namespace {
constexpr int kMaximoValores = 10;
constexpr int kMaximoNombrados = 200;
constexpr int kMaximoMemos = 10;
constexpr int kMaximoClaves = 7;
const QChar kSep(kSeparadorValores);

// The values of the list converted by the kinds of the dataset's columns,
// by position (absent: invalid QVariant).
QVariantList Convertir(const QStringList& items, const QList<TFieldDef>& defs) {
  QVariantList r;
  for (int i = 0; i < items.size(); ++i)
    r.append(i < defs.size() ? ValorParaColumna(items.at(i), defs.at(i).DataType) : QVariant());
  return r;
}

bool Presente(const QVariantList& v, int i) { return i < v.size() && v.at(i).isValid(); }

// A value as the web outbox keeps it.
QString TextoDeValor(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QString();
  if (v.typeId() == QMetaType::Double) return TextoGeneral(v.toDouble(), 15);
  return v.toString();
}

// A value as stored through a cursor or a statement: texts cut to the
// column's width, apostrophes kept (every value is bound).
QVariant Guardado(const QVariant& v, const TFieldDef& d) {
  if (d.DataType != ftString || !v.isValid()) return v;
  return TextoParaGuardar(v.toString(), d.Size);
}

// Inserts the present values with the dataset's own cursor.
void InsertarEnCursor(TDataSet* conjunto, const QVariantList& valores) {
  const QList<TFieldDef> defs = conjunto->FieldDefs();
  try {
    conjunto->Insert();
    for (int i = 0; i < valores.size() && i < defs.size(); ++i)
      if (valores.at(i).isValid()) conjunto->FijarValorCampo(i, Guardado(valores.at(i), defs.at(i)));
    conjunto->Post();
  } catch (const EDatabaseError& e) {
    if (conjunto->State() == dsInsert) conjunto->Cancel();
    throw ErrorBaseDatos(e.Mensaje);
  }
}

// The columns of the present values, a marker each and the values bound.
void ColumnasPresentes(const QList<TFieldDef>& defs, const QVariantList& valores, QStringList& columnas,
                       QStringList& marcas, QVariantList& enlazados) {
  for (int i = 0; i < valores.size() && i < defs.size(); ++i) {
    if (!valores.at(i).isValid()) continue;
    columnas << ColumnaSQL(defs.at(i).Name);
    marcas << QStringLiteral("?");
    enlazados << Guardado(valores.at(i), defs.at(i));
  }
}

// INSERT of the present values on a server.
void InsertarEnServidor(const TAccesoFichero& acceso, const QVariantList& valores) {
  const QList<TFieldDef> defs = acceso.Tabla->FieldDefs();
  QStringList columnas, marcas;
  QVariantList enlazados;
  ColumnasPresentes(defs, valores, columnas, marcas, enlazados);
  const QString sql = QStringLiteral("INSERT INTO ") + NombreTablaSQL(acceso.Tabla, acceso.Via) +
                      QStringLiteral("\n(") + columnas.join(QLatin1Char(',')) + QStringLiteral(")\nVALUES (") +
                      marcas.join(QLatin1Char(',')) + QLatin1Char(')');
  EjecutarSentencia(acceso.Conexion, sql, enlazados);
}
}  // namespace

namespace {
QString& ultimoError() {
  static QString e;
  return e;
}
}  // namespace

QString UltimoErrorInsercion() { return ultimoError(); }

QString TextoRegistroNoGrabado(int NumeroFichero, const QString& Motivo) {
  const QString motivo = Motivo.trimmed();
  // A record lost with the connection says that first.
  if (EsConexionPerdida(motivo)) return TextoSinConexionBD(motivo);
  QString texto = QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(NumeroFichero);
  if (!motivo.isEmpty()) texto += QLatin1Char('\n') + motivo;
  return texto;
}

namespace {
bool Insertar(int NumeroFichero, const QString& Valores, bool SoloNuevo) {
  ultimoError().clear();
  TAccesoFichero acceso;
  if (!AccesoFichero(NumeroFichero, acceso)) return false;
  if (acceso.Via == TMotorFichero::Temporal) return InsertarRegistroSqlIte(NumeroFichero, Valores);
  // A file whose dataset could not be had writes nothing.
  if (!acceso.Conjunto) return false;
  const QVariantList valores = Convertir(ElementosLista(Valores, kMaximoValores), acceso.Conjunto->FieldDefs());

  try {
    int k = 1;
    if (Presente(valores, 1)) {
      k = 2;
      while (k < kMaximoClaves && Presente(valores, k)) ++k;
    }
    if (LocalizarRegistroClaves(NumeroFichero, valores.mid(0, k))) return !SoloNuevo;
    switch (acceso.Via) {
      case TMotorFichero::Firebird:
      case TMotorFichero::SQLServer: InsertarEnServidor(acceso, valores); break;
      case TMotorFichero::Local:
      case TMotorFichero::Sistema: InsertarEnCursor(acceso.Conjunto, valores); break;
      default: break;
    }
    if (NumeroFichero < 1000) {
      QStringList t;
      for (int i = 0; i < 6; ++i) t << (Presente(valores, i) ? TextoDeValor(valores.at(i)) : QString());
      acceso.Aplicacion->SubirOperacionaWeb(1, NumeroFichero, t.at(0), t.at(1), t.at(2), t.at(3), t.at(4), t.at(5));
    }
  } catch (const EDatabaseError& e) {
    ultimoError() = e.Mensaje;
    return false;
  } catch (const ErrorPrograma& e) {
    ultimoError() = e.Mensaje();
    return false;
  } catch (const std::exception& e) {
    ultimoError() = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}
}  // namespace

bool InsertarRegistro(int NumeroFichero, const QString& Valores) { return Insertar(NumeroFichero, Valores, false); }

bool InsertarRegistroNuevo(int NumeroFichero, const QString& Valores) { return Insertar(NumeroFichero, Valores, true); }

bool InsertarRegistroSqlIte(int NumeroFichero, const QString& Valores) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  try {
    TFichero* def = DefinicionTemporal(*a, NumeroFichero);
    if (!def) return false;
    const QStringList items = Valores.split(kSep);
    QVariant claves[kMaximoClaves];
    for (int k = 0; k < kMaximoClaves && k < items.size(); ++k) {
      const QVariant v = ValorParaDato(items.at(k), def->GetCampo(k + 1).TipoDato);
      if (v.isValid()) claves[k] = v;
    }
    if (LocalizarRegistroSqlIte(NumeroFichero, claves[0], claves[1], claves[2], claves[3], claves[4], claves[5],
                                claves[6]))
      return false;
    const int n = std::min(static_cast<int>(items.size()), def->NumeroCampos());
    QStringList nombres, marcas;
    QVariantList enlazados;
    for (int i = 1; i <= n; ++i) {
      const TCampo c = def->GetCampo(i);
      nombres << ColumnaSQL(c.Nombre);
      marcas << QStringLiteral("?");
      const QVariant v = ValorParaDato(items.at(i - 1), c.TipoDato);
      enlazados << (v.isValid() ? v : QVariant());
    }
    QString sql = QStringLiteral("INSERT INTO ") + ColumnaSQL(def->Nombre());
    if (n > 0)
      sql += QStringLiteral(" (") + nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
             marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    else
      sql += QStringLiteral(" DEFAULT VALUES");
    EjecutarTemporales(*a, sql, enlazados);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void InsertarRegistroMemos(int NumeroFichero, const QString& Valores, const QString& CamposNombrados,
                           const QString& ValoresNombrados, const QString& CamposMemo, const QString& TextosMemo) {
  TAccesoFichero acceso;
  if (!AccesoFichero(NumeroFichero, acceso)) return;
  if (acceso.Via != TMotorFichero::Firebird && acceso.Via != TMotorFichero::Local && acceso.Via != TMotorFichero::SQLServer) return;
  if (!acceso.Tabla) return;
  TTablaSQL* tabla = acceso.Tabla;
  const QList<TFieldDef> defs = tabla->FieldDefs();
  const QVariantList valores = Convertir(ElementosLista(Valores, kMaximoValores), defs);

  QStringList columnas, marcas;
  QVariantList enlazados;
  ColumnasPresentes(defs, valores, columnas, marcas, enlazados);
  // Named columns: texts go whole as parameters, numbers as their values;
  // a column of another kind is left out.
  QStringList nombrados = CamposNombrados.split(QLatin1Char(','), Qt::SkipEmptyParts);
  nombrados = nombrados.mid(0, kMaximoNombrados);
  for (int k = 0; k < nombrados.size(); ++k) {
    const TFieldDef d = DefinicionDeColumna(tabla, nombrados.at(k).trimmed());
    const QVariant v = ValorParaColumna(Elemento(ValoresNombrados, kSep, k), d.DataType);
    if (!v.isValid()) continue;
    columnas << ColumnaSQL(d.Name);
    marcas << QStringLiteral("?");
    enlazados << v;
  }
  QStringList memos = CamposMemo.split(QLatin1Char(','), Qt::SkipEmptyParts);
  memos = memos.mid(0, kMaximoMemos);
  const QStringList textos = memos.size() == 1 ? QStringList{TextosMemo} : TextosMemo.split(kSep);
  for (int k = 0; k < memos.size(); ++k) {
    columnas << ColumnaSQL(memos.at(k).trimmed());
    marcas << QStringLiteral("?");
    enlazados << textos.value(k);
  }
  const QString sql = QStringLiteral("INSERT INTO ") + NombreTablaSQL(tabla, acceso.Via) + QStringLiteral("\n(") +
                      columnas.join(QLatin1Char(',')) + QStringLiteral(")\nVALUES (") + marcas.join(QLatin1Char(',')) +
                      QLatin1Char(')');
  EjecutarSentencia(acceso.Via == TMotorFichero::Local ? ConexionDeTabla(tabla) : acceso.Conexion, sql, enlazados);
}

void InsertarRegistroMemo(int NumeroFichero, const QString& Valores, const QString& CamposNombrados,
                          const QString& ValoresNombrados) {
  InsertarRegistroMemos(NumeroFichero, Valores, CamposNombrados, ValoresNombrados, QString(), QString());
}

namespace {
// The key columns of a cursor's table when they are its leading columns.
bool ClaveEnCabeza(TTablaSQL* tabla, int& n) {
  const QStringList claves = tabla->IndexFieldList();
  const QList<TFieldDef>& defs = tabla->FieldDefs();
  n = static_cast<int>(claves.size());
  if (n == 0 || n > defs.size()) return false;
  for (int k = 0; k < n; ++k)
    if (claves.at(k).compare(defs.at(k).Name, Qt::CaseInsensitive) != 0) return false;
  return true;
}

// A typed value for a column: numbers go as numbers to number columns,
// anything else through the column's conversion of its text.
QVariant ValorTipado(const QVariant& v, const TFieldDef& d) {
  if (!v.isValid()) return v;
  const int tipo = v.typeId();
  const bool numero = tipo == QMetaType::LongLong || tipo == QMetaType::Int || tipo == QMetaType::Double;
  if (numero && d.DataType == ftInteger) return tipo == QMetaType::Double ? QVariant(qlonglong(v.toDouble())) : QVariant(v.toLongLong());
  if (numero && d.DataType == ftFloat) return v.toDouble();
  return ValorParaColumna(TextoDeValor(v), d.DataType);
}

// The connection a record is written on in one statement: the local
// engine's through its cursor, Firebird's on its path; none elsewhere.
TConexionBD* ConexionUnaSentencia(const TAccesoFichero& acceso) {
  if (!acceso.Tabla) return nullptr;
  if (acceso.Via == TMotorFichero::Local) {
    TConexionBD* c = ConexionDeTabla(acceso.Tabla);
    return c && c->Motor() == mbLocal ? c : nullptr;
  }
  if (acceso.Via == TMotorFichero::Firebird) return acceso.Conexion && acceso.Conexion->Motor() == mbFirebird ? acceso.Conexion : nullptr;
  return nullptr;
}

// The statement of InsertarRegistroConCampos by table, columns named and
// form, built once, with the positions of the named columns among the
// table's (-1: none of that name).
struct TSentenciaConCampos {
  QString Sql;
  QList<int> Posiciones;
};
QHash<QString, TSentenciaConCampos>& SentenciasConCampos() {
  static QHash<QString, TSentenciaConCampos> sentencias;
  return sentencias;
}

// Whether the access writes file N in one statement, and on which
// connection; the key's width in n.
TConexionBD* UnaSentencia(const TAccesoFichero& acceso, int ColumnasClave, int& n) {
  if (!acceso.Tabla || acceso.Aplicacion->SubiraWeb) return nullptr;
  TConexionBD* c = ConexionUnaSentencia(acceso);
  return c && ClaveEnCabeza(acceso.Tabla, n) && n == ColumnasClave ? c : nullptr;
}
}  // namespace

bool AdmiteInsertarConCampos(int NumeroFichero, int ColumnasClave) {
  TAccesoFichero acceso;
  if (!AccesoFichero(NumeroFichero, acceso)) return false;
  int n = 0;
  try {
    return UnaSentencia(acceso, ColumnasClave, n) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

bool InsertarRegistroConCampos(int NumeroFichero, const QStringList& Clave, const QStringList& Campos,
                               const QVariantList& Valores, bool SoloNuevo) {
  TAccesoFichero acceso;
  int n = 0;
  TConexionBD* conexion = nullptr;
  try {
    if (AccesoFichero(NumeroFichero, acceso)) conexion = UnaSentencia(acceso, static_cast<int>(Clave.size()), n);
  } catch (const std::exception&) {
    conexion = nullptr;
  }
  if (!conexion) return false;
  TTablaSQL* tabla = acceso.Tabla;
  const bool local = conexion->Motor() == mbLocal;
  const QList<TFieldDef>& defs = tabla->FieldDefs();
  // The named columns' places, found once per table and list; a table
  // whose columns changed since is looked up again.
  const QString forma = SoloNuevo ? QStringLiteral("N") : QStringLiteral("C");
  const QString llave =
      tabla->TableName() + QLatin1Char(' ') + QString::number(CodigoMotor(acceso.Via)) + forma + Campos.join(QLatin1Char(','));
  TSentenciaConCampos& sentencia = SentenciasConCampos()[llave];
  bool vigente = sentencia.Posiciones.size() == Campos.size();
  for (int i = 0; vigente && i < Campos.size(); ++i) {
    const int p = sentencia.Posiciones.at(i);
    vigente = p < defs.size() && (p < 0 || defs.at(p).Name.compare(Campos.at(i), Qt::CaseInsensitive) == 0);
  }
  if (!vigente) {
    sentencia = TSentenciaConCampos();
    for (const QString& c : Campos) {
      int p = -1;
      for (int k = 0; k < defs.size() && p < 0; ++k)
        if (defs.at(k).Name.compare(c, Qt::CaseInsensitive) == 0) p = k;
      sentencia.Posiciones << p;
    }
  }
  QVariantList enlazados;
  for (int k = 0; k < n; ++k)
    enlazados << Guardado(ValorParaColumna(Clave.at(k), defs.at(k).DataType), defs.at(k));
  QList<int> escritas;
  for (int i = 0; i < Campos.size() && i < Valores.size(); ++i) {
    const int p = sentencia.Posiciones.at(i);
    if (p < 0) throw ErrorBaseDatos(QStringLiteral("Field '%1' not found").arg(Campos.at(i)));
    const TFieldDef& d = defs.at(p);
    const QVariant v = ValorTipado(Valores.at(i), d);
    if (!v.isValid()) continue;
    escritas << p;
    enlazados << Guardado(v, d);
  }
  // The statement for the columns written this time (a value that is not
  // written leaves its column out).
  const bool todas = escritas.size() == Campos.size();
  if (!todas || sentencia.Sql.isEmpty()) {
    QStringList columnas;
    for (const int p : escritas) columnas << ColumnaSQL(defs.at(p).Name);
    QStringList claves, marcas, cambios;
    for (int k = 0; k < n; ++k) claves << ColumnaSQL(defs.at(k).Name);
    const QStringList todasLasColumnas = claves + columnas;
    for (int i = 0; i < todasLasColumnas.size(); ++i) marcas << QStringLiteral("?");
    for (const QString& c : columnas) cambios << c + QStringLiteral("=excluded.") + c;
    const QString valores = QStringLiteral(" (") + todasLasColumnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                            marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    const QString nombre = NombreTablaSQL(tabla, acceso.Via);
    QString sql;
    if (SoloNuevo) {
      sql = QStringLiteral("INSERT INTO ") + nombre + valores;
    } else if (local) {
      sql = QStringLiteral("INSERT INTO ") + nombre + valores + QStringLiteral(" ON CONFLICT (") +
            claves.join(QLatin1Char(',')) +
            (cambios.isEmpty() ? QStringLiteral(") DO NOTHING")
                               : QStringLiteral(") DO UPDATE SET ") + cambios.join(QLatin1Char(',')));
    } else {
      // Firebird's own form: the row matched by its key is updated (the
      // key columns with their own values), else inserted.
      sql = QStringLiteral("UPDATE OR INSERT INTO ") + nombre + valores + QStringLiteral(" MATCHING (") +
            claves.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    if (!todas) {
      EjecutarSentencia(conexion, sql, enlazados);
      return true;
    }
    sentencia.Sql = sql;
  }
  EjecutarSentencia(conexion, sentencia.Sql, enlazados);
  return true;
}

bool RetenerRegistro(int NumeroFichero, const QStringList& Clave) {
  TAccesoFichero acceso;
  if (!AccesoFichero(NumeroFichero, acceso) || acceso.Via != TMotorFichero::Firebird || !acceso.Tabla) return false;
  TConexionBD* conexion = acceso.Conexion;
  if (!conexion || conexion->Motor() != mbFirebird) return false;
  const QList<TFieldDef>& defs = acceso.Tabla->FieldDefs();
  if (Clave.isEmpty() || Clave.size() > defs.size()) return false;
  QStringList condiciones;
  QVariantList enlazados;
  for (int k = 0; k < Clave.size(); ++k) {
    condiciones << ColumnaSQL(defs.at(k).Name) + QStringLiteral("=?");
    enlazados << Guardado(ValorParaColumna(Clave.at(k), defs.at(k).DataType), defs.at(k));
  }
  // Held by changing it to what it is: the engine holds a changed row for
  // the transaction, and one changed by another since it began is a clash.
  const QString columna = ColumnaSQL(defs.at(0).Name);
  const QString sql = QStringLiteral("UPDATE ") + NombreTablaSQL(acceso.Tabla, acceso.Via) + QStringLiteral(" SET ") +
                      columna + QLatin1Char('=') + columna + QStringLiteral(" WHERE ") +
                      condiciones.join(QStringLiteral(" AND "));
  try {
    return conexion->Ejecutar(sql, enlazados).Afectadas > 0;
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}
