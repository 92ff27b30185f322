#include "platform/db/ConexionBD.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/db/Firebird.h"

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <string>

namespace {
// Connections are opened from several threads (a workstation per thread in
// the tests, the web services' workers): each takes a name of its own.
std::atomic<int> contadorConexiones{0};
// Statements kept prepared per connection before the cache starts again.
constexpr int kMaximoPreparadas = 256;

// Kind of a column from its declared SQLite type.
TFieldDef DefinicionDeTipoDeclarado(const QString& nombre, const QString& declarado) {
  TFieldDef d;
  d.Name = nombre;
  const QString t = declarado.toUpper();
  static const QRegularExpression tamano(QStringLiteral("\\(\\s*(\\d+)"));
  if (t.contains(QLatin1String("INT"))) {
    d.DataType = ftInteger;
  } else if (t.contains(QLatin1String("CHAR"))) {
    d.DataType = ftString;
    const auto m = tamano.match(t);
    d.Size = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (d.Size == 0) d.DataType = ftMemo;
  } else if (t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT"))) {
    d.DataType = ftMemo;
  } else if (t.isEmpty() || t.contains(QLatin1String("BLOB"))) {
    d.DataType = ftBlob;
  } else if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
             t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("DEC")) ||
             t.contains(QLatin1String("NUM"))) {
    d.DataType = ftFloat;
  } else {
    d.DataType = ftString;
  }
  return d;
}

TFieldType TipoDeMetaTipo(int tipo, int longitud) {
  switch (tipo) {
    case QMetaType::QString:
      return longitud > 0 && longitud <= 8000 ? ftString : ftMemo;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
      return ftInteger;
    case QMetaType::Double:
    case QMetaType::Float:
      return ftFloat;
    case QMetaType::QByteArray:
      return ftBlob;
    default:
      return ftString;
  }
}

struct TGrupoLocal {
  QHash<QString, TConexionBD*> conexiones;
  // The same connections by the absolute folder asked for, as given (no
  // path work on the next call).
  QHash<QString, TConexionBD*> porCarpeta;
  QHash<QString, QString> alias;  // alias of an open TDatabase -> folder
  // Counts the aliases opened and closed: each thread's folders of names
  // (CarpetaDeAlias) are found anew after a change.
  std::atomic<int> cambiosAlias{0};
  // Files being made by a first opening: own name -> temporary name.
  QHash<QString, QString> nuevas;
};
TGrupoLocal& Grupo() {
  static TGrupoLocal grupo;
  return grupo;
}

class TConexionLocal final : public TConexionBD {
 public:
  explicit TConexionLocal(const QString& fichero) : TConexionBD(mbLocal) { Abrir(fichero); }
  void Abrir(const QString& fichero) {
    AbrirQt(QStringLiteral("QSQLITE"), fichero, QString(), QString(),
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaBloqueoLocal));
    Ejecutar(QStringLiteral("PRAGMA journal_mode=DELETE"));
    Ejecutar(QStringLiteral("PRAGMA synchronous=FULL"));
    Ejecutar(QStringLiteral("PRAGMA case_sensitive_like=ON"));
    Ejecutar(QStringLiteral("PRAGMA busy_timeout=%1").arg(EsperaBloqueoLocal));
  }
};
}  // namespace

bool EsConexionPerdida(const QString& Texto) {
  // The engines' own words (Firebird's messages of those errors, the
  // ODBC link failure), and this layer's for a connection closed.
  static const char* const kTextos[] = {"Error reading data from the connection",
                                        "Error writing data to the connection",
                                        "Unable to complete network request",
                                        "Failed to establish a connection",
                                        "connection shutdown",
                                        "connection lost",
                                        "lost connection",
                                        "Communication link failure",
                                        "The database is not connected"};
  for (const char* t : kTextos)
    if (Texto.contains(QLatin1String(t), Qt::CaseInsensitive)) return true;
  // isc_shutdown: "database <name> shutdown".
  static const QRegularExpression cerrada(QStringLiteral("\\bdatabase\\b.*\\bshutdown\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  return cerrada.match(Texto).hasMatch();
}

QString TextoSinConexionBD(const QString& Motivo) {
  QString texto = QString::fromUtf8(kTextoSinConexionBD);
  const QString motivo = Motivo.trimmed();
  if (motivo.startsWith(texto)) return motivo;
  if (!motivo.isEmpty()) texto += QLatin1Char('\n') + motivo;
  return texto;
}

QString TextoErrorBD(const QSqlError& Error) {
  const QString texto = Error.text();
  return EsConexionPerdida(texto) ? TextoSinConexionBD(texto) : texto;
}

bool EsIdentificadorSQL(const QString& nombre) {
  if (nombre.isEmpty() || nombre.size() > 128) return false;
  const QChar primero = nombre.at(0);
  if (!primero.isLetter() && primero != QLatin1Char('_')) return false;
  for (const QChar c : nombre)
    if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('$')) return false;
  return true;
}

void ComprobarIdentificadorSQL(const QString& nombre) {
  if (!EsIdentificadorSQL(nombre))
    throw EDatabaseError(QStringLiteral("Invalid name: '%1'").arg(nombre));
}

QString CitarIdentificador(TMotorBD motor, const QString& nombre) {
  ComprobarIdentificadorSQL(nombre);
  // The three drivers quote a checked identifier the same way, in double
  // quotes; Firebird keeps names made without quotes in upper case. No
  // connection is asked, so any thread may quote.
  const QString guardado = motor == mbFirebird ? nombre.toUpper() : nombre;
  return QLatin1Char('"') + guardado + QLatin1Char('"');
}

QString DeclaracionColumna(TMotorBD motor, TFieldType tipo, int tamano) {
  return TDialectoBD::De(motor).DeclaracionColumna(tipo, tamano);
}

QString SentenciaCrearTabla(TMotorBD motor, const QString& tabla, const QList<TFieldDef>& campos,
                            const QStringList& claves) {
  return TDialectoBD::De(motor).SentenciaCrearTabla(tabla, campos, claves);
}

// ----------------------------------------------------------- TConexionBD

TConexionBD::TConexionBD(TMotorBD m, QObject* owner) : QObject(owner), motor(m) {}

TConexionBD::~TConexionBD() { Close(); }

bool TConexionBD::Connected() const {
  return !nombreQt.isEmpty() && QSqlDatabase::database(nombreQt, false).isOpen();
}

void TConexionBD::AbrirQt(const QString& driver, const QString& baseDatos, const QString& usuario,
                          const QString& clave, const QString& opciones) {
  CerrarQt();
  const QString nombre = QStringLiteral("duvuro_%1").arg(++contadorConexiones);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, nombre);
    db.setDatabaseName(baseDatos);
    if (!usuario.isEmpty()) db.setUserName(usuario);
    if (!clave.isEmpty()) db.setPassword(clave);
    db.setConnectOptions(opciones);
    if (motor == mbFirebird) db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!db.open()) {
      // The opening's own words, as its callers tell them.
      const QString texto = db.lastError().text();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(nombre);
      motivoCierre = texto;
      // A server connection that was open and could not be made again is
      // gone: the next statement or posting tries again.
      if (motor != mbLocal && abierta) perdida = true;
      throw EDatabaseError(texto);
    }
  }
  motivoCierre.clear();
  perdida = false;
  abierta = true;
  nombreQt = nombre;
}

void TConexionBD::Close() {
  perdida = false;
  abierta = false;
  CerrarQt();
}

void TConexionBD::AnotarError(const QString& Texto) {
  // Whatever failed, a server connection that was open and is no longer
  // is gone too.
  if (motor != mbLocal && (EsConexionPerdida(Texto) || (abierta && !Connected()))) perdida = true;
}

void TConexionBD::Recuperar() {
  if (!perdida || enTransaccion || transaccionPropia || reconectando || motor == mbLocal) return;
  reconectando = true;
  try {
    Reconectar();
  } catch (const EDatabaseError&) {
    // Still gone: its statements tell the engine's refusal.
    perdida = true;
  }
  reconectando = false;
}

namespace {
std::function<QString(TConexionBD*)>& PruebaRespuestaConfirmacion() {
  static std::function<QString(TConexionBD*)> prueba;
  return prueba;
}
}  // namespace

void FijarPruebaRespuestaConfirmacion(std::function<QString(TConexionBD*)> Prueba) {
  PruebaRespuestaConfirmacion() = std::move(Prueba);
}

bool TConexionBD::TerminarTransaccion(bool Confirmando, QString& Error) {
  QSqlDatabase db = QSqlDatabase::database(nombreQt, false);
  if (Confirmando ? db.commit() : db.rollback()) {
    if (!Confirmando || motor == mbLocal || !PruebaRespuestaConfirmacion()) return true;
    // A copy runs: the test may take its own function away while it runs.
    const std::function<QString(TConexionBD*)> prueba = PruebaRespuestaConfirmacion();
    Error = prueba(this);
    return Error.isEmpty();
  }
  Error = db.lastError().text();
  AnotarError(Error);
  return false;
}

void TConexionBD::CerrarQt() {
  // Every statement is finalised before its connection closes.
  preparadas.clear();
  lecturas.clear();
  manejador = nullptr;
  enTransaccion = false;
  if (nombreQt.isEmpty()) return;
  {
    QSqlDatabase db = QSqlDatabase::database(nombreQt, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(nombreQt);
  nombreQt.clear();
}

void TConexionBD::FijarTransaccion(bool Abierta) {
  if (motor == mbLocal) return;
  enTransaccion = Abierta;
  if (!Abierta) preparadas.clear();
}

sqlite3* TConexionBD::Manejador() {
  if (motor != mbLocal || nombreQt.isEmpty()) return nullptr;
  if (!manejador) {
    const QSqlDatabase db = QSqlDatabase::database(nombreQt, false);
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) manejador = *static_cast<sqlite3* const*>(h.data());
  }
  return manejador;
}

void TConexionBD::FijarEsperaBloqueo(int Milisegundos) {
  if (motor != mbLocal || !Connected()) return;
  if (sqlite3* bd = Manejador()) {
    sqlite3_busy_timeout(bd, Milisegundos);
    return;
  }
  Ejecutar(QStringLiteral("PRAGMA busy_timeout=%1").arg(Milisegundos));
}

QString TConexionBD::CitarIdentificador(const QString& nombre) const {
  ComprobarIdentificadorSQL(nombre);
  const QSqlDatabase bd = nombreQt.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(nombreQt, false);
  if (bd.isValid() && bd.driver()) return bd.driver()->escapeIdentifier(nombre, QSqlDriver::TableName);
  return QLatin1Char('"') + nombre + QLatin1Char('"');
}

namespace {
// Whether a statement that returns no rows counts them: only writes do
// (the Firebird driver warns on anything else).
bool EsEscritura(const QString& sql) {
  const QString verbo = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
  return verbo == QLatin1String("INSERT") || verbo == QLatin1String("UPDATE") || verbo == QLatin1String("DELETE");
}
}  // namespace

namespace {
// Binds the values on a statement of the engine's own interface so that
// the engine gets what the QtSql driver gives it (a null of any kind or a
// null text or byte array as NULL, texts, integers and reals by kind);
// false, nothing run, for a value of another kind. With Copiar the engine
// keeps copies of every text (a statement stepped while others run).
// Several rows go one after another: row r's values take the parameters
// after those of the rows before it.
bool EnlazarFilas(sqlite3_stmt* s, const QVariantList* filas, int cuantas, bool Copiar) {
  // Every value starts as NULL, so a null needs no binding of its own.
  sqlite3_clear_bindings(s);
  // ASCII texts are copied once into this thread's buffer, which stays as
  // it is until the statement has run and its values are cleared (every
  // caller clears them before the next binding); it is sized for every row
  // before any is bound.
  thread_local std::string ascii;
  qsizetype espacio = 0;
  for (int r = 0; r < cuantas; ++r)
    for (const QVariant& v : filas[r])
      if (v.data_ptr().typeId() == QMetaType::QString) espacio += static_cast<const QString*>(v.constData())->size();
  if (static_cast<qsizetype>(ascii.size()) < espacio) ascii.resize(static_cast<size_t>(espacio));
  qsizetype usado = 0;
  int k = 0;
  for (int r = 0; r < cuantas; ++r) {
    for (const QVariant& v : filas[r]) {
      ++k;
      int rc = SQLITE_OK;
      // The kind and the null mark read in place: every kind bound here is
      // a plain value, so a null of it is the variant's own mark.
      const QVariant::Private& d = v.data_ptr();
      const int tipo = d.typeId();
      // A null of any kind is NULL, as the driver binds it.
      if (tipo == QMetaType::UnknownType || (tipo != QMetaType::QString && d.is_null)) continue;
      switch (tipo) {
        case QMetaType::QString: {
          const QString* t = static_cast<const QString*>(v.constData());
          if (t->isNull()) break;
          // The engine keeps texts as UTF-8: a text without surrogates goes
          // in that form (the same bytes the engine's own translation makes),
          // plain ASCII byte for byte; any other through UTF-16 as the driver
          // binds it.
          // Read in place (utf16() would copy a literal to end it with a
          // zero; every binding below is given the length).
          const auto* u = reinterpret_cast<const char16_t*>(t->constData());
          const qsizetype n = t->size();
          bool esAscii = true, sustitutos = false;
          for (qsizetype c = 0; c < n; ++c)
            if (u[c] >= 0x80) {
              esAscii = false;
              if (u[c] >= 0xD800 && u[c] <= 0xDFFF) sustitutos = true;
            }
          if (esAscii) {
            char* texto = ascii.data() + usado;
            for (qsizetype c = 0; c < n; ++c) texto[c] = static_cast<char>(u[c]);
            usado += n;
            rc = sqlite3_bind_text(s, k, texto, static_cast<int>(n), Copiar ? SQLITE_TRANSIENT : SQLITE_STATIC);
          } else if (!sustitutos) {
            const QByteArray texto = t->toUtf8();
            rc = sqlite3_bind_text(s, k, texto.constData(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
          } else {
            rc = sqlite3_bind_text16(s, k, u, static_cast<int>(n * sizeof(QChar)), SQLITE_TRANSIENT);
          }
          break;
        }
        case QMetaType::Int: rc = sqlite3_bind_int(s, k, *static_cast<const int*>(v.constData())); break;
        case QMetaType::Bool: rc = sqlite3_bind_int(s, k, *static_cast<const bool*>(v.constData()) ? 1 : 0); break;
        case QMetaType::UInt: rc = sqlite3_bind_int64(s, k, *static_cast<const uint*>(v.constData())); break;
        case QMetaType::LongLong:
          rc = sqlite3_bind_int64(s, k, *static_cast<const qlonglong*>(v.constData()));
          break;
        case QMetaType::Double: rc = sqlite3_bind_double(s, k, *static_cast<const double*>(v.constData())); break;
        case QMetaType::QByteArray: {
          const QByteArray* b = static_cast<const QByteArray*>(v.constData());
          rc = b->isNull() ? sqlite3_bind_null(s, k)
                           : sqlite3_bind_blob(s, k, b->constData(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
          break;
        }
        default: return false;
      }
      if (rc != SQLITE_OK) return false;
    }
  }
  return true;
}

bool EnlazarDirecto(sqlite3_stmt* s, const QVariantList& valores, bool Copiar = false) {
  return EnlazarFilas(s, &valores, 1, Copiar);
}

// The kind the QtSql driver gives a column declared so.
int MetaTipoDeclarado(const char* declarado) {
  const QByteArray t = QByteArray(declarado).toLower();
  if (t == "integer" || t == "int") return QMetaType::Int;
  if (t == "double" || t == "float" || t == "real" || t.startsWith("numeric")) return QMetaType::Double;
  if (t == "blob") return QMetaType::QByteArray;
  if (t == "boolean" || t == "bool") return QMetaType::Bool;
  return QMetaType::QString;
}

// A column's value as the QtSql driver reads it: integers as 64 bits, reals
// as doubles, texts, byte arrays, NULL as a null text.
// A text column's value as the QtSql driver reads it: plain ASCII is the
// same in either form, taken as it is stored; any other text through the
// engine's own UTF-16 form, as the driver takes it.
QString TextoDriver(sqlite3_stmt* s, int i) {
  const auto* p = sqlite3_column_text(s, i);
  const int n = sqlite3_column_bytes(s, i);
  bool ascii = true;
  for (int k = 0; k < n && ascii; ++k) ascii = p[k] < 0x80;
  if (ascii) return QString::fromLatin1(reinterpret_cast<const char*>(p), n);
  const auto* u = static_cast<const QChar*>(sqlite3_column_text16(s, i));
  return QString(u, sqlite3_column_bytes16(s, i) / static_cast<int>(sizeof(QChar)));
}

QVariant ValorDriver(sqlite3_stmt* s, int i, int tipo) {
  switch (tipo) {
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i));
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, i));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default: return TextoDriver(s, i);
  }
}

// Runs a bound query and reads its rows with the names, kinds and values
// the QtSql driver gives them; the statement is reset afterwards. Raises
// EDatabaseError with the driver's words when the engine stops.
void LeerComoDriver(sqlite3* bd, sqlite3_stmt* s, TResultadoSQL& r) {
  struct TReinicio {
    sqlite3_stmt* s;
    ~TReinicio() {
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
  } reinicio{s};
  int rc = sqlite3_step(s);
  const int n = sqlite3_column_count(s);
  r.Columnas.reserve(n);
  r.Tipos.reserve(n);
  for (int i = 0; i < n; ++i) {
    QString nombre = QString::fromUtf8(sqlite3_column_name(s, i));
    nombre.remove(QLatin1Char('"'));
    r.Columnas.append(nombre);
    // The declared type, or else the first row's value (nothing without
    // rows); the driver gives no length, so a text is a memo.
    const char* declarado = sqlite3_column_decltype(s, i);
    int tipo = QMetaType::UnknownType;
    if (declarado && *declarado) {
      tipo = MetaTipoDeclarado(declarado);
    } else if (rc == SQLITE_ROW) {
      switch (sqlite3_column_type(s, i)) {
        case SQLITE_INTEGER: tipo = QMetaType::Int; break;
        case SQLITE_FLOAT: tipo = QMetaType::Double; break;
        case SQLITE_BLOB: tipo = QMetaType::QByteArray; break;
        case SQLITE_TEXT: tipo = QMetaType::QString; break;
        default: break;
      }
    }
    r.Tipos.append(TipoDeMetaTipo(tipo, -1));
  }
  for (; rc == SQLITE_ROW; rc = sqlite3_step(s)) {
    QVariantList fila(n);
    QVariant* v = fila.data();
    for (int i = 0; i < n; ++i) v[i] = ValorDriver(s, i, sqlite3_column_type(s, i));
    r.Filas.append(std::move(fila));
  }
  if (rc != SQLITE_DONE) {
    // The engine's specific words come with the reset.
    sqlite3_reset(s);
    throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(bd)) + QStringLiteral(" Unable to fetch row"));
  }
}
}  // namespace

TSentenciaSQLite::TSentenciaSQLite(const QString& NombreConexion, const QString& Sql) {
  const QSqlDatabase db = QSqlDatabase::database(NombreConexion, false);
  const QVariant h = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
  sqlite3* bd = *static_cast<sqlite3* const*>(h.data());
  if (!bd) return;
  const QByteArray texto = Sql.toUtf8();
  const char* resto = nullptr;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(bd, texto.constData(), static_cast<int>(texto.size()), &s, &resto) != SQLITE_OK || !s) return;
  if ((resto && !QByteArray(resto).trimmed().isEmpty()) || sqlite3_column_count(s) != 0) {
    sqlite3_finalize(s);
    return;
  }
  base = bd;
  sentencia = s;
}

TSentenciaSQLite::~TSentenciaSQLite() {
  if (sentencia) sqlite3_finalize(sentencia);
}

bool TSentenciaSQLite::Ejecutar(const QVariantList& Valores) { return EjecutarFilas(&Valores, 1); }

bool TSentenciaSQLite::EjecutarFilas(const QVariantList* Filas, int Cuantas) {
  if (!sentencia) return false;
  qsizetype valores = 0;
  for (int r = 0; r < Cuantas; ++r) valores += Filas[r].size();
  if (sqlite3_bind_parameter_count(sentencia) != valores || !EnlazarFilas(sentencia, Filas, Cuantas, false)) {
    sqlite3_clear_bindings(sentencia);
    return false;
  }
  const int rc = sqlite3_step(sentencia);
  // The driver's words for a row the engine refused.
  const QString error = rc == SQLITE_DONE || rc == SQLITE_ROW
                            ? QString()
                            : QString::fromUtf8(sqlite3_errmsg(base)) + QStringLiteral(" Unable to fetch row");
  sqlite3_reset(sentencia);
  sqlite3_clear_bindings(sentencia);
  if (!error.isEmpty()) throw EDatabaseError(error);
  return true;
}

namespace {
// The end of a statement's rows: a fetch the engine could not answer (a
// server gone after the statement ran) is an error, not the last row; one
// refused for the statement's own values (Firebird's -802: a value wider
// than the column it is compared with) matches no row, as always.
void ComprobarLectura(TConexionBD& c, const QSqlQuery& q) {
  const QSqlError e = q.lastError();
  if (e.type() == QSqlError::NoError || e.nativeErrorCode() == QLatin1String("-802")) return;
  c.AnotarError(e.text());
  throw EDatabaseError(TextoErrorBD(e));
}

// A statement's error as it is raised, the connection marked gone when the
// error says so.
EDatabaseError ErrorSentencia(TConexionBD& c, const QSqlError& e) {
  c.AnotarError(e.text());
  return EDatabaseError(TextoErrorBD(e));
}
}  // namespace

TResultadoSQL TConexionBD::Ejecutar(const QString& sql, const QVariantList& valores) {
  // The first statement after a loss, outside a transaction, makes the
  // connection again.
  Recuperar();
  if (!Connected())
    throw EDatabaseError(
        TextoSinConexionBD(motivoCierre.isEmpty() ? QStringLiteral("The database is not connected") : motivoCierre));
  ++SentenciasEjecutadas;
  TResultadoSQL r;
  // The local engine keeps its statements prepared; a server engine's
  // statement lives in its transaction, so it is kept only inside the one
  // the connection is told of.
  const bool guardar = motor == mbLocal || enTransaccion;
  TPreparada propia;
  auto it = guardar ? preparadas.find(sql) : preparadas.end();
  if (it == preparadas.end()) {
    // A local statement that returns no rows runs on the engine's own
    // interface (no driver work per value); the others through QtSql.
    if (sqlite3* bd = Manejador()) {
      sqlite3_stmt* s = nullptr;
      const char* resto = nullptr;
      const QByteArray texto = sql.toUtf8();
      if (sqlite3_prepare_v2(bd, texto.constData(), static_cast<int>(texto.size()), &s, &resto) == SQLITE_OK && s) {
        // One statement only (the driver refuses a text holding more).
        const bool sola = !resto || QByteArray(resto).trimmed().isEmpty();
        if (sola && sqlite3_bind_parameter_count(s) == valores.size()) {
          if (sqlite3_column_count(s) == 0)
            propia.Directa = std::shared_ptr<sqlite3_stmt>(s, sqlite3_finalize);
          else
            propia.Lectura = std::shared_ptr<sqlite3_stmt>(s, sqlite3_finalize);
        } else {
          sqlite3_finalize(s);
        }
      }
    }
    if (!propia.Directa && !propia.Lectura) {
      propia.Consulta = std::make_shared<QSqlQuery>(QSqlDatabase::database(nombreQt, false));
      propia.Consulta->setForwardOnly(true);
      if (!propia.Consulta->prepare(sql)) throw ErrorSentencia(*this, propia.Consulta->lastError());
    }
    propia.Escritura = EsEscritura(sql);
    if (guardar) {
      if (preparadas.size() >= kMaximoPreparadas) preparadas.clear();
      it = preparadas.insert(sql, propia);
    }
  }
  TPreparada& p = guardar ? it.value() : propia;
  if (sqlite3_stmt* s = p.Directa.get()) {
    if (sqlite3_bind_parameter_count(s) == valores.size() && EnlazarDirecto(s, valores)) {
      const int rc = sqlite3_step(s);
      if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        // The driver's words for a statement the engine refused.
        const QString texto = QString::fromUtf8(sqlite3_errmsg(manejador)) + QStringLiteral(" Unable to fetch row");
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        throw EDatabaseError(texto);
      }
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      if (p.Escritura) r.Afectadas = sqlite3_changes(manejador);
      return r;
    }
    // Values of another kind: this statement goes through QtSql from now on.
    sqlite3_clear_bindings(s);
    p.Directa.reset();
  }
  if (sqlite3_stmt* s = p.Lectura.get(); s && LecturaDirecta) {
    if (sqlite3_bind_parameter_count(s) == valores.size() && EnlazarDirecto(s, valores)) {
      LeerComoDriver(manejador, s, r);
      return r;
    }
    sqlite3_clear_bindings(s);
    p.Lectura.reset();
  }
  if (!p.Consulta) {
    p.Consulta = std::make_shared<QSqlQuery>(QSqlDatabase::database(nombreQt, false));
    p.Consulta->setForwardOnly(true);
    if (!p.Consulta->prepare(sql)) throw ErrorSentencia(*this, p.Consulta->lastError());
  }
  QSqlQuery& q = *p.Consulta;
  // Releases the statement's read of the engine when the call ends.
  struct TFin {
    QSqlQuery& q;
    ~TFin() { q.finish(); }
  } fin{q};
  for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores.at(i));
  if (!q.exec()) throw ErrorSentencia(*this, q.lastError());
  if (q.isSelect()) {
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    for (int i = 0; i < n; ++i) {
      const QSqlField campo = rec.field(i);
      r.Columnas.append(campo.name());
      r.Tipos.append(TipoDeMetaTipo(campo.metaType().id(), campo.length()));
    }
    while (q.next()) {
      QVariantList fila;
      fila.reserve(n);
      for (int i = 0; i < n; ++i) fila.append(q.value(i));
      r.Filas.append(fila);
    }
    ComprobarLectura(*this, q);
  } else if (p.Escritura) {
    r.Afectadas = q.numRowsAffected();
  }
  return r;
}

TResultadoSQL TConexionBD::EjecutarLectura(const QString& sql, const QVariantList& valores) {
  sqlite3* bd = Connected() ? Manejador() : nullptr;
  if (!bd) return Ejecutar(sql, valores);
  auto it = lecturas.find(sql);
  if (it == lecturas.end()) {
    sqlite3_stmt* s = nullptr;
    const char* resto = nullptr;
    const QByteArray texto = sql.toUtf8();
    if (sqlite3_prepare_v2(bd, texto.constData(), static_cast<int>(texto.size()), &s, &resto) != SQLITE_OK || !s ||
        (resto && !QByteArray(resto).trimmed().isEmpty())) {
      if (s) sqlite3_finalize(s);
      // The driver says why it cannot run it.
      return Ejecutar(sql, valores);
    }
    if (lecturas.size() >= kMaximoPreparadas) lecturas.clear();
    it = lecturas.insert(sql, std::shared_ptr<sqlite3_stmt>(s, sqlite3_finalize));
  }
  sqlite3_stmt* s = it.value().get();
  if (sqlite3_bind_parameter_count(s) != valores.size() || !EnlazarDirecto(s, valores)) {
    sqlite3_clear_bindings(s);
    return Ejecutar(sql, valores);
  }
  ++SentenciasEjecutadas;
  TResultadoSQL r;
  const int n = sqlite3_column_count(s);
  for (int i = 0; i < n; ++i) {
    QString nombre = QString::fromUtf8(sqlite3_column_name(s, i));
    nombre.remove(QLatin1Char('"'));
    r.Columnas.append(nombre.mid(nombre.lastIndexOf(QLatin1Char('.')) + 1));
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    QVariantList fila(n);
    QVariant* v = fila.data();
    for (int i = 0; i < n; ++i)
      if (const int tipo = sqlite3_column_type(s, i); tipo != SQLITE_NULL) v[i] = ValorDriver(s, i, tipo);
    r.Filas.append(std::move(fila));
  }
  const QString error = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(bd));
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  if (!error.isEmpty()) throw EDatabaseError(error + QStringLiteral(" Unable to fetch row"));
  return r;
}

TLectorFilas::TLectorFilas(TConexionBD& Conexion, const QString& Sql, const QVariantList& Valores)
    : conexion(Conexion), sql(Sql) {
  conexion.Recuperar();
  sqlite3* bd = conexion.Connected() ? conexion.Manejador() : nullptr;
  if (bd) {
    std::shared_ptr<sqlite3_stmt> s = conexion.lecturas.take(sql);
    if (!s) {
      sqlite3_stmt* p = nullptr;
      const char* resto = nullptr;
      const QByteArray texto = sql.toUtf8();
      if (sqlite3_prepare_v2(bd, texto.constData(), static_cast<int>(texto.size()), &p, &resto) == SQLITE_OK && p &&
          (!resto || QByteArray(resto).trimmed().isEmpty()))
        s = std::shared_ptr<sqlite3_stmt>(p, sqlite3_finalize);
      else if (p)
        sqlite3_finalize(p);
    }
    // Texts bound as copies: other statements bind and run between steps.
    if (s && sqlite3_bind_parameter_count(s.get()) == Valores.size() && EnlazarDirecto(s.get(), Valores, true)) {
      directa = std::move(s);
      ++conexion.SentenciasEjecutadas;
      columnas = sqlite3_column_count(directa.get());
      for (int i = 0; i < columnas; ++i) {
        QString nombre = QString::fromUtf8(sqlite3_column_name(directa.get(), i));
        nombre.remove(QLatin1Char('"'));
        Columnas.append(nombre.mid(nombre.lastIndexOf(QLatin1Char('.')) + 1));
      }
      return;
    }
    if (s) {
      sqlite3_clear_bindings(s.get());
      conexion.lecturas.insert(sql, s);
    }
  }
  const QSqlDatabase db =
      conexion.nombreQt.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(conexion.nombreQt, false);
  if (!bd && db.isOpen() && conexion.Connected()) {
    ++conexion.SentenciasEjecutadas;
    consulta = std::make_unique<QSqlQuery>(db);
    consulta->setForwardOnly(true);
    if (!consulta->prepare(sql)) throw ErrorSentencia(conexion, consulta->lastError());
    for (int i = 0; i < Valores.size(); ++i) consulta->bindValue(i, Valores.at(i));
    if (!consulta->exec()) throw ErrorSentencia(conexion, consulta->lastError());
    const QSqlRecord rec = consulta->record();
    columnas = rec.count();
    for (int i = 0; i < columnas; ++i) Columnas.append(rec.fieldName(i));
    return;
  }
  // A connection without an engine under it (or the driver's own words
  // for a text the engine refuses): the rows Ejecutar gives, in turn.
  leidas = conexion.Ejecutar(sql, Valores);
  Columnas = leidas.Columnas;
  columnas = static_cast<int>(Columnas.size());
}

TLectorFilas::~TLectorFilas() {
  if (directa) {
    sqlite3_reset(directa.get());
    sqlite3_clear_bindings(directa.get());
    if (conexion.lecturas.size() >= kMaximoPreparadas) conexion.lecturas.clear();
    if (!conexion.lecturas.contains(sql)) conexion.lecturas.insert(sql, directa);
  }
  if (consulta) consulta->finish();
}

bool TLectorFilas::Siguiente() {
  if (directa) {
    if (terminada) return false;
    const int rc = sqlite3_step(directa.get());
    if (rc == SQLITE_ROW) return true;
    terminada = true;
    if (rc == SQLITE_DONE) return false;
    const QString error = QString::fromUtf8(sqlite3_errmsg(conexion.Manejador()));
    sqlite3_reset(directa.get());
    throw EDatabaseError(error + QStringLiteral(" Unable to fetch row"));
  }
  if (consulta) {
    if (consulta->next()) return true;
    ComprobarLectura(conexion, *consulta);
    return false;
  }
  if (siguiente >= leidas.Filas.size()) return false;
  actual = siguiente++;
  return true;
}

QVariant TLectorFilas::Valor(int i) const {
  if (i < 0 || i >= columnas) return QVariant();
  if (directa) {
    const int tipo = sqlite3_column_type(directa.get(), i);
    return tipo == SQLITE_NULL ? QVariant() : ValorDriver(directa.get(), i, tipo);
  }
  if (consulta) return consulta->value(i);
  return actual >= 0 ? leidas.Filas.at(actual).value(i) : QVariant();
}

bool TLectorFilas::Numerico(int i) const {
  if (directa) {
    if (i < 0 || i >= columnas) return true;
    const int tipo = sqlite3_column_type(directa.get(), i);
    return tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT || tipo == SQLITE_NULL;
  }
  const QVariant v = Valor(i);
  switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return v.isNull();
  }
}

double TLectorFilas::Real(int i) const {
  if (directa) return i >= 0 && i < columnas ? sqlite3_column_double(directa.get(), i) : 0;
  return Valor(i).toDouble();
}

qlonglong TLectorFilas::Entero(int i) const {
  if (directa) {
    if (i < 0 || i >= columnas) return 0;
    if (sqlite3_column_type(directa.get(), i) == SQLITE_FLOAT) return std::llround(sqlite3_column_double(directa.get(), i));
    return sqlite3_column_int64(directa.get(), i);
  }
  const QVariant v = Valor(i);
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return std::llround(v.toDouble());
  return v.toLongLong();
}

QString TLectorFilas::Texto(int i) const {
  if (directa && i >= 0 && i < columnas && sqlite3_column_type(directa.get(), i) == SQLITE_TEXT)
    return TextoDriver(directa.get(), i);
  return Valor(i).toString();
}

const QVariantList& TLectorFilas::Fila() const {
  fila.resize(columnas);
  QVariant* v = fila.data();
  if (!directa) {
    for (int i = 0; i < columnas; ++i) v[i] = Valor(i);
    return fila;
  }
  sqlite3_stmt* s = directa.get();
  for (int i = 0; i < columnas; ++i) {
    // A number in the place of one of its kind is written over it.
    switch (sqlite3_column_type(s, i)) {
      case SQLITE_FLOAT:
        if (v[i].typeId() == QMetaType::Double)
          *static_cast<double*>(v[i].data()) = sqlite3_column_double(s, i);
        else
          v[i] = QVariant(sqlite3_column_double(s, i));
        break;
      case SQLITE_INTEGER:
        if (v[i].typeId() == QMetaType::LongLong)
          *static_cast<qlonglong*>(v[i].data()) = sqlite3_column_int64(s, i);
        else
          v[i] = QVariant(static_cast<qlonglong>(sqlite3_column_int64(s, i)));
        break;
      case SQLITE_NULL:
        if (v[i].isValid()) v[i] = QVariant();
        break;
      case SQLITE_TEXT: v[i] = TextoDriver(s, i); break;
      default: v[i] = ValorDriver(s, i, SQLITE_BLOB);
    }
  }
  return fila;
}

QList<TFieldDef> TConexionBD::Definiciones(const QString& tabla) {
  QList<TFieldDef> defs;
  if (motor == mbLocal) {
    const TResultadoSQL r = Ejecutar(TDialectoBD::De(motor).ConsultaColumnas(tabla));
    for (const QVariantList& f : r.Filas) {
      TFieldDef d = DefinicionDeTipoDeclarado(f.at(1).toString(), f.at(2).toString());
      d.Required = f.at(3).toInt() != 0;
      defs.append(d);
    }
    return defs;
  }
  ComprobarIdentificadorSQL(tabla);
  const QSqlRecord rec = QSqlDatabase::database(nombreQt, false).record(tabla);
  for (int i = 0; i < rec.count(); ++i) {
    TFieldDef d;
    d.Name = rec.fieldName(i);
    d.DataType = TipoDeMetaTipo(rec.field(i).metaType().id(), rec.field(i).length());
    if (d.DataType == ftString) d.Size = rec.field(i).length();
    defs.append(d);
  }
  return defs;
}

QStringList TConexionBD::ClavePrimaria(const QString& tabla) {
  if (motor == mbLocal) {
    QList<QPair<int, QString>> claves;
    const TResultadoSQL r = Ejecutar(TDialectoBD::De(motor).ConsultaColumnas(tabla));
    for (const QVariantList& f : r.Filas)
      if (f.at(5).toInt() > 0) claves.append({f.at(5).toInt(), f.at(1).toString()});
    std::sort(claves.begin(), claves.end());
    QStringList lista;
    for (const auto& c : claves) lista.append(c.second);
    return lista;
  }
  ComprobarIdentificadorSQL(tabla);
  const QSqlIndex indice = QSqlDatabase::database(nombreQt, false).primaryIndex(tabla);
  QStringList lista;
  for (int i = 0; i < indice.count(); ++i) lista.append(indice.fieldName(i));
  return lista;
}

// ------------------------------------------------------------ local engine

QString FicheroLocalDeCarpeta(const QString& carpeta) {
  const QString limpia = QDir::cleanPath(carpeta);
  return limpia + QLatin1Char('/') + QFileInfo(limpia).fileName() + QStringLiteral(".db3");
}

TConexionBD* ConexionLocal(const QString& carpeta, bool crear) {
  TGrupoLocal& g = Grupo();
  if (TConexionBD* c = g.porCarpeta.value(carpeta)) return c;
  const QString fichero = QFileInfo(FicheroLocalDeCarpeta(carpeta)).absoluteFilePath();
  const bool absoluta = QDir::isAbsolutePath(carpeta);
  if (TConexionBD* c = g.conexiones.value(fichero)) {
    if (absoluta) g.porCarpeta.insert(carpeta, c);
    return c;
  }
  if (!QFileInfo(QFileInfo(fichero).absolutePath()).isDir())
    throw EDatabaseError(QStringLiteral("Directory does not exist: %1").arg(carpeta));
  if (!crear && !QFileInfo::exists(fichero))
    throw EDatabaseError(QStringLiteral("Database file does not exist: %1").arg(fichero));
  auto* c = new TConexionLocal(fichero);
  g.conexiones.insert(fichero, c);
  if (absoluta) g.porCarpeta.insert(carpeta, c);
  return c;
}

TConexionBD* ConexionLocalNueva(const QString& carpeta) {
  TGrupoLocal& g = Grupo();
  const QString fichero = QFileInfo(FicheroLocalDeCarpeta(carpeta)).absoluteFilePath();
  if (g.conexiones.contains(fichero) || QFileInfo::exists(fichero)) return ConexionLocal(carpeta, false);
  if (!QFileInfo(QFileInfo(fichero).absolutePath()).isDir())
    throw EDatabaseError(QStringLiteral("Directory does not exist: %1").arg(carpeta));
  const QString nueva = fichero + QStringLiteral(".nueva");
  // What an opening stopped half-way left is not a start.
  QFile::remove(nueva + QStringLiteral("-journal"));
  if (QFileInfo::exists(nueva) && !QFile::remove(nueva))
    throw EDatabaseError(QStringLiteral("Cannot remove %1").arg(nueva));
  auto* c = new TConexionLocal(nueva);
  g.conexiones.insert(fichero, c);
  if (QDir::isAbsolutePath(carpeta)) g.porCarpeta.insert(carpeta, c);
  g.nuevas.insert(fichero, nueva);
  return c;
}

void ConfirmarConexionLocalNueva(const QString& carpeta) {
  TGrupoLocal& g = Grupo();
  const QString fichero = QFileInfo(FicheroLocalDeCarpeta(carpeta)).absoluteFilePath();
  if (!g.nuevas.contains(fichero)) return;
  auto* c = static_cast<TConexionLocal*>(g.conexiones.value(fichero));
  const QString nueva = g.nuevas.take(fichero);
  if (!c) return;
  // Closed first: no statement nor journal of the old name stays behind.
  c->Close();
  if (QFileInfo::exists(fichero) || !QFile::rename(nueva, fichero)) {
    c->Abrir(nueva);
    g.nuevas.insert(fichero, nueva);
    throw EDatabaseError(QStringLiteral("Cannot rename %1 to %2").arg(nueva, fichero));
  }
  c->Abrir(fichero);
}

void DescartarConexionLocalNueva(const QString& carpeta) {
  TGrupoLocal& g = Grupo();
  const QString fichero = QFileInfo(FicheroLocalDeCarpeta(carpeta)).absoluteFilePath();
  if (!g.nuevas.contains(fichero)) return;
  const QString nueva = g.nuevas.take(fichero);
  CerrarConexionLocal(carpeta);
  QFile::remove(nueva);
  QFile::remove(nueva + QStringLiteral("-journal"));
}

void CerrarConexionesLocales() {
  TGrupoLocal& g = Grupo();
  const auto todas = g.conexiones.values();
  g.conexiones.clear();
  g.porCarpeta.clear();
  g.nuevas.clear();
  qDeleteAll(todas);
}

void CerrarConexionLocal(const QString& carpeta) {
  TGrupoLocal& g = Grupo();
  const QString fichero = QFileInfo(FicheroLocalDeCarpeta(carpeta)).absoluteFilePath();
  TConexionBD* c = g.conexiones.take(fichero);
  if (!c) return;
  // Every folder name that led to it goes too, so the next opening makes a
  // new connection instead of finding the closed one.
  for (auto i = g.porCarpeta.begin(); i != g.porCarpeta.end();)
    i = i.value() == c ? g.porCarpeta.erase(i) : std::next(i);
  c->Close();
  c->deleteLater();
}

TDatabase::TDatabase(QObject* owner) : QObject(owner) {}

TDatabase::~TDatabase() { Close(); }

void TDatabase::Open(bool crear) {
  if (alias.isEmpty() || carpeta.isEmpty()) throw EDatabaseError(QStringLiteral("Database name or directory missing"));
  ConexionLocal(carpeta, crear);
  Grupo().alias.insert(alias.toUpper(), carpeta);
  ++Grupo().cambiosAlias;
  conectada = true;
}

void TDatabase::Close() {
  if (!conectada) return;
  Grupo().alias.remove(alias.toUpper());
  ++Grupo().cambiosAlias;
  conectada = false;
}

TConexionBD* TDatabase::Conexion() const {
  if (!conectada) throw EDatabaseError(QStringLiteral("Database %1 is not open").arg(alias));
  return ConexionLocal(carpeta);
}

QString CarpetaDeAlias(const QString& nombre) {
  TGrupoLocal& g = Grupo();
  // Every table asks on every statement: the name as given is looked up
  // in this thread's own list first, without changing its case each time.
  thread_local QHash<QString, QString> carpetas;
  thread_local int cambios = -1;
  if (const int actual = g.cambiosAlias.load(); actual != cambios) {
    carpetas.clear();
    cambios = actual;
  }
  if (const auto i = carpetas.constFind(nombre); i != carpetas.constEnd()) return *i;
  const QString carpeta = g.alias.value(nombre.toUpper(), nombre);
  carpetas.insert(nombre, carpeta);
  return carpeta;
}

// ----------------------------------------------------------------- Firebird

void TIBDatabase::Open() {
  if (baseDatos.isEmpty()) throw EDatabaseError(QStringLiteral("Database name missing"));
  PrepararFirebirdEmbebido();
  const TSenalesTerminacion senales;
  AbrirQt(QStringLiteral("QIBASE"), baseDatos, usuario, clave, QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
  // Read on the first commit that may need it (RecordarSesion): a
  // statement here would start a transaction on every opening.
  sesion = QVariant();
}

void TIBDatabase::RecordarSesion() {
  if (sesion.isValid() || !Connected()) return;
  sesion = Ejecutar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).Filas.value(0).value(0);
}

void TIBDatabase::Reconectar() {
  QVariant propia;
  // An attachment already found gone is asked nothing (a server that ended
  // it may never answer), only dropped.
  if (Connected() && !Perdida()) {
    // Asked of the driver itself: a statement of the connection would
    // start making it again. An attachment that answers nothing more is
    // dropped as it is.
    QSqlQuery q(QSqlDatabase::database(nombreQt, false));
    if (q.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")) && q.next()) propia = q.value(0);
  }
  if (propia.isValid()) {
    TIBDatabase otra;
    otra.setDatabaseName(baseDatos);
    otra.setUsuario(usuario);
    otra.setClave(clave);
    otra.Open();
    otra.Ejecutar(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"), {propia});
    otra.Close();
  }
  Open();
}

bool TIBDatabase::SesionTerminada(const QVariant& Numero) {
  if (!Numero.isValid() || !Connected()) return false;
  try {
    return Ejecutar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"), {Numero})
               .Filas.value(0)
               .value(0)
               .toInt() == 0;
  } catch (const EDatabaseError&) {
    return false;
  }
}

QList<TFieldDef> TIBDatabase::Definiciones(const QString& tabla) {
  ComprobarIdentificadorSQL(tabla);
  const TResultadoSQL r = Ejecutar(QStringLiteral(
      "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH, "
      "F.RDB$FIELD_SCALE, RF.RDB$NULL_FLAG FROM RDB$RELATION_FIELDS RF "
      "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
      "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"),
      {tabla.toUpper()});
  QList<TFieldDef> defs;
  for (const QVariantList& f : r.Filas) {
    TFieldDef d;
    d.Name = f.at(0).toString().trimmed();
    const int tipo = f.at(1).toInt();
    const int escala = f.at(4).toInt();
    switch (tipo) {
      case 7:
      case 8:
      case 16:
        d.DataType = escala < 0 ? ftFloat : ftInteger;
        break;
      case 10:
      case 27:
        d.DataType = ftFloat;
        break;
      case 14:
      case 37:
        d.DataType = ftString;
        d.Size = f.at(3).toInt();
        break;
      case 261:
        d.DataType = f.at(2).toInt() == 1 ? ftMemo : ftBlob;
        break;
      default:
        d.DataType = ftString;
        break;
    }
    d.Required = f.at(5).toInt() != 0;
    defs.append(d);
  }
  return defs;
}

QStringList TIBDatabase::ClavePrimaria(const QString& tabla) {
  ComprobarIdentificadorSQL(tabla);
  const TResultadoSQL r = Ejecutar(QStringLiteral(
      "SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC "
      "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
      "WHERE RC.RDB$RELATION_NAME = ? AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
      "ORDER BY S.RDB$FIELD_POSITION"),
      {tabla.toUpper()});
  QStringList claves;
  for (const QVariantList& f : r.Filas) claves.append(f.at(0).toString().trimmed());
  return claves;
}

// --------------------------------------------------------------- SQL Server

QString TMSConnection::CadenaConexion() const {
  static const QRegularExpression prohibidos(QStringLiteral("[;{}=]"));
  if (Server.contains(prohibidos) || Database.contains(prohibidos))
    throw EDatabaseError(QStringLiteral("Invalid server or database name"));
  return QStringLiteral("DRIVER={FreeTDS};SERVER=%1;DATABASE=%2;TDS_Version=7.4;ClientCharset=UTF-8")
      .arg(Server, Database);
}

void TMSConnection::Open() {
  AbrirQt(QStringLiteral("QODBC"), CadenaConexion(), Username, Password, QString());
}

QString ClavesDeIndexKeys(const QString& indexKeys) {
  QString claves = indexKeys;
  claves.replace(QLatin1Char(','), QLatin1Char(';'));
  claves.remove(QLatin1Char(' '));
  return claves;
}

QString SentenciaIndicesSQLServer() { return QStringLiteral("EXEC sp_helpindex ?"); }

QString ClavesSQLServer(TConexionBD* conexion, const QString& tabla) {
  ComprobarIdentificadorSQL(tabla);
  const TResultadoSQL r = conexion->Ejecutar(SentenciaIndicesSQLServer(), {tabla});
  if (r.Filas.isEmpty()) return QString();
  int columna = -1;
  for (int i = 0; i < r.Columnas.size(); ++i)
    if (r.Columnas.at(i).compare(QLatin1String("index_keys"), Qt::CaseInsensitive) == 0) columna = i;
  if (columna < 0) columna = r.Filas.first().size() > 2 ? 2 : -1;
  if (columna < 0 || columna >= r.Filas.first().size()) return QString();
  return ClavesDeIndexKeys(r.Filas.first().at(columna).toString());
}
