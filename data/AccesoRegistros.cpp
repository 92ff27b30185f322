/*
 * Gives one way of reading and writing an application file, whichever engine holds it.
 * AccesoFichero opens the file and EnVia resolves its table and, for a server engine, its
 * connection; the methods then build statements from the table's name and columns, and Ejecutar
 * and Leer run them on ConexionSentencias. The temporary working tables take a separate path
 * through EjecutarTemporales, on a Qt connection of their own. Engine errors that are reported
 * leave as ErrorBaseDatos, so callers need not know the engine's exception type.
 */
#include "data/AccesoRegistros.h"

#include <QRegularExpression>
#include <algorithm>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "data/Condiciones.h"
#include "data/SentenciasBorrado.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/db/TablaSQL.h"
#include "platform/rtl/FormatoRegional.h"

namespace {
const QChar kSep(kSeparadorValores);

[[noreturn]] void NoEsNumero(const QString& texto, const char* clase) {
  throw ErrorConversion(QStringLiteral("'%1' no es un valor %2 válido").arg(texto, QLatin1String(clase)));
}

// The whole trimmed text must be a base-10 integer: "12a" and an empty text throw instead of
// becoming 12 or 0. The message shows the text as it came, untrimmed.
qlonglong EnteroEstricto(const QString& texto) {
  bool ok = false;
  const qlonglong v = texto.trimmed().toLongLong(&ok, 10);
  if (!ok) NoEsNumero(texto, "entero");
  return v;
}

// A null stays null and does not turn into 0, which would be a different key. Text is parsed
// strictly but a real is truncated, so for a whole number the text "3.9" throws while the double
// 3.9 gives 3.
QVariant NumeroDeVariante(const QVariant& valor, bool entero) {
  if (!valor.isValid() || valor.isNull()) return QVariant();
  switch (valor.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
      return entero ? QVariant(EnteroEstricto(valor.toString())) : QVariant(RealDeTexto(valor.toString()));
    case QMetaType::Bool:
      return entero ? QVariant(qlonglong(valor.toBool() ? 1 : 0)) : QVariant(valor.toBool() ? 1.0 : 0.0);
    case QMetaType::Double:
    case QMetaType::Float:
      return entero ? QVariant(static_cast<qlonglong>(valor.toDouble())) : QVariant(valor.toDouble());
    default:
      return entero ? QVariant(valor.toLongLong()) : QVariant(valor.toDouble());
  }
}

QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
}  // namespace

// Accepts the program's decimal separator and nothing for thousands. With a comma as separator
// "1,5" gives 1.5, while "1.5" and "1.234,5" throw.
double RealDeTexto(const QString& Texto) {
  const QString t = Texto.trimmed();
  const QString decimal(FormatoRegional().SeparadorDecimal);
  // Digits, one sign and the program's decimal separator only.
  const QRegularExpression forma(QStringLiteral("^[-+]?[0-9]*(") + QRegularExpression::escape(decimal) +
                                 QStringLiteral("[0-9]*)?([eE][-+]?[0-9]+)?$"));
  // Needed because every part of the pattern is optional: an empty text, a lone sign or a lone
  // separator would match it.
  const bool hayDigito = std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
  if (!hayDigito || !forma.match(t).hasMatch()) NoEsNumero(Texto, "real");
  QString normal = t;
  normal.replace(decimal, QStringLiteral("."));
  bool ok = false;
  const double v = normal.toDouble(&ok);
  // Still reachable: "e5" has a digit and fits the pattern, but is not a number.
  if (!ok) NoEsNumero(Texto, "real");
  return v;
}

// Converts typed text by the column's type; a type outside these three gives an invalid QVariant,
// not an error.
QVariant ValorParaColumna(const QString& Texto_, TFieldType Tipo) {
  switch (Tipo) {
    case ftString: return Texto_;
    case ftInteger: return QVariant(static_cast<qlonglong>(TextoAEntero(Texto_)));
    case ftFloat: return RealDeTexto(Texto_);
    default: return QVariant();
  }
}

// Counterpart of ValorParaColumna for key values that arrive as variants: a null numeric key stays
// null, and a null text key becomes an empty text.
QVariant ClaveParaColumna(const QVariant& Valor, TFieldType Tipo) {
  switch (Tipo) {
    case ftString: return Texto(Valor);
    case ftInteger: return NumeroDeVariante(Valor, true);
    case ftFloat: return NumeroDeVariante(Valor, false);
    default: return QVariant();
  }
}

// Same conversion as ClaveParaColumna, chosen by the program's data type instead of the column's;
// booleans travel as text.
QVariant ClaveParaDato(const QVariant& Valor, int TipoDato) {
  switch (TipoDato) {
    case tdTexto:
    case tdBooleano: return Texto(Valor);
    case tdEntero: return NumeroDeVariante(Valor, true);
    case tdReal: return NumeroDeVariante(Valor, false);
    default: return QVariant();
  }
}

// Reals go through TextoAReal here, not through the RealDeTexto that ValorParaColumna uses, so the
// two must not be assumed to accept the same texts.
QVariant ValorParaDato(const QString& Texto_, int TipoDato) {
  switch (TipoDato) {
    case tdTexto:
    case tdBooleano: return Texto_;
    case tdEntero: return QVariant(static_cast<qlonglong>(TextoAEntero(Texto_)));
    case tdReal: return TextoAReal(Texto_);
    default: return QVariant();
  }
}

// A Tamano of 0 or less means no limit. The length is counted in QString's UTF-16 units, not in
// bytes.
QString TextoParaGuardar(const QString& Texto_, int Tamano) {
  QString t = Texto_;
  if (Tamano > 0 && t.size() > Tamano) t.truncate(Tamano);
  return t;
}

QStringList ElementosLista(const QString& Lista, int Maximo) {
  QStringList r = Lista.split(kSep);
  // A list closed by its separator splits into one empty piece too many, and only that one is
  // removed; empty elements in the middle keep their place. An empty list gives no elements.
  if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
  if (r.size() > Maximo) r = r.mid(0, Maximo);
  return r;
}

// Returns exactly Columnas values, so callers can pair them with columns by position: two pieces
// for three columns give an empty third, and surplus pieces are dropped.
QStringList ValoresDeColumnas(const QString& Valores, int Columnas) {
  if (Columnas <= 0) return {};
  // A single column takes the text whole, even if it contains the separator.
  if (Columnas == 1) return {Valores};
  const QStringList piezas = Valores.split(kSep);
  QStringList r;
  for (int k = 0; k < Columnas; ++k) r.append(piezas.value(k));
  return r;
}

// Accepts commas and semicolons mixed and drops blank names: "COD; NOM,," gives COD and NOM.
QStringList NombresDeLista(const QString& Lista) {
  QStringList r;
  for (const QString& n : Lista.split(QRegularExpression(QStringLiteral("[,;]")))) {
    const QString t = n.trimmed();
    if (!t.isEmpty()) r.append(t);
  }
  return r;
}

TConexionBD* ConexionDeFichero(TAplicacion& a, int NumeroFichero, TMotorFichero Via, TTablaSQL* Tabla) {
  const bool otro = NumeroFichero >= 1001 && NumeroFichero <= 98999;
  // The thousands select the external connection: file 14030 uses entry 14, while file 30 uses the
  // application's main connection.
  const int p = NumeroFichero / 1000;
  TConexionBD* c = nullptr;
  if (Via == TMotorFichero::Firebird) c = otro ? (p <= 100 ? a.BasedeDatosIBExt[p] : nullptr) : a.BasedeDatosIB;
  if (Via == TMotorFichero::SQLServer) c = otro ? (p <= 100 ? a.ConexionSQLExt[p] : nullptr) : a.ConexionSQL;
  // The table's own connection is the last resort. Its failure is turned into null, so here the
  // lack of a connection is a result for the caller to check; ConexionDeTabla throws instead.
  if (!c && Tabla) {
    try {
      c = Tabla->Conexion();
    } catch (const EDatabaseError&) {
      c = nullptr;
    }
  }
  return c;
}

TConexionBD* ConexionDeTabla(TTablaSQL* Tabla) {
  if (!Tabla) throw ErrorBaseDatos(TextoSinConexionBD());
  try {
    return Tabla->Conexion();
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

TAccesoFichero TAccesoFichero::DeSlot(TAplicacion& a, int NumeroFichero, int Slot) {
  // EsParadox supplies the engine itself, one of the TMotorFichero values, and not a yes or no as
  // its name suggests.
  return EnVia(a, NumeroFichero, Slot, a.EsParadox(NumeroFichero, Slot));
}

// Resolves table, data set and connection for a known engine. A slot outside 1 to 300 leaves the
// table null without an error, so that shows up later, when a statement needs the table.
TAccesoFichero TAccesoFichero::EnVia(TAplicacion& a, int NumeroFichero, int Slot, TMotorFichero Via) {
  TAccesoFichero r;
  r.Aplicacion = &a;
  r.Numero = NumeroFichero;
  r.Slot = Slot;
  r.Via = Via;
  const bool haySlot = Slot >= 1 && Slot <= 300;
  switch (r.Via) {
    case TMotorFichero::Firebird: r.Tabla = haySlot ? a.FicherosIB[Slot] : nullptr; break;
    case TMotorFichero::Local: r.Tabla = haySlot ? a.Ficheros[Slot] : nullptr; break;
    case TMotorFichero::SQLServer: r.Tabla = haySlot ? a.FicherosSQL[Slot] : nullptr; break;
    case TMotorFichero::Sistema:
      // System files are found by file number, not by slot, and have a data set but no Tabla.
      r.Conjunto = NumeroFichero >= 900 && NumeroFichero <= 940 ? a.Fichero900[NumeroFichero] : nullptr;
      break;
    default: break;
  }
  if (r.Tabla) {
    r.Conjunto = r.Tabla;
    // Only server engines get their connection here; for a local table Conexion is left alone and
    // ConexionSentencias asks the table.
    if (r.EsServidor()) r.Conexion = ConexionDeFichero(a, NumeroFichero, r.Via, r.Tabla);
  }
  return r;
}

bool AccesoFichero(int NumeroFichero, TAccesoFichero& Acceso) {
  // Cleared first, so a failed opening cannot leave the data of the file that Acceso described
  // before.
  Acceso = TAccesoFichero();
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  Acceso.Aplicacion = a;
  int slot = 0;
  // AbrirFicheroAplicacion returns true on failure, the reverse of this function's own result.
  if (a->AbrirFicheroAplicacion(NumeroFichero, slot)) return false;
  Acceso = TAccesoFichero::DeSlot(*a, NumeroFichero, slot);
  return true;
}

// Gives null both when the engine is another and when the table is not of this class, so callers
// can use it as a test. The two accessors below work alike.
TTable* TAccesoFichero::TablaLocal() const { return Via == TMotorFichero::Local ? qobject_cast<TTable*>(Tabla) : nullptr; }

TIBTable* TAccesoFichero::TablaIB() const {
  return Via == TMotorFichero::Firebird ? qobject_cast<TIBTable*>(Tabla) : nullptr;
}

TMSTable* TAccesoFichero::TablaSQLServer() const {
  return Via == TMotorFichero::SQLServer ? qobject_cast<TMSTable*>(Tabla) : nullptr;
}

TTable* TablaLocalDeSlot(TAplicacion& a, int Slot) { return Slot >= 1 && Slot <= 300 ? a.Ficheros[Slot] : nullptr; }

QString TAccesoFichero::NombreSQL() const { return NombreTablaSQL(Tabla, Via); }

QList<TFieldDef> TAccesoFichero::Columnas() const {
  if (!Tabla) return {};
  // The definitions are loaded from the engine only while the list is empty; later calls reuse
  // what the table holds.
  if (Tabla->FieldDefs().isEmpty()) {
    try {
      Tabla->UpdateFieldDefs();
    } catch (const EDatabaseError& e) {
      throw ErrorBaseDatos(e.Mensaje);
    }
  }
  return Tabla->FieldDefs();
}

// On the server engines the record is in the slot's read query, the one ConsultaLectura creates,
// and the next ConsultaLectura on that slot deletes it. A pointer obtained here must not be kept
// across that call.
TDataSet* TAccesoFichero::RegistroLeido() const {
  const bool haySlot = Aplicacion && Slot >= 1 && Slot <= 300;
  switch (Via) {
    case TMotorFichero::Firebird: return haySlot ? Aplicacion->QueryLeerIB[Slot] : nullptr;
    case TMotorFichero::SQLServer: return haySlot ? Aplicacion->QueryLeerSQL[Slot] : nullptr;
    case TMotorFichero::Local:
    case TMotorFichero::Sistema: return Conjunto;
    default: return nullptr;
  }
}

TFormaConsulta TAccesoFichero::Forma() const {
  switch (Via) {
    case TMotorFichero::Firebird: return fcIB;
    case TMotorFichero::SQLServer: return fcSQL;
    case TMotorFichero::Temporal: return fcSqlIte;
    default: return fcParadox;
  }
}

// Uses the connection resolved by EnVia, then looks it up again for a server file, and finally
// asks the table, which throws if there is none. The result is never a silent fallback to null
// from the first two attempts.
TConexionBD* TAccesoFichero::ConexionSentencias() const {
  if (Conexion) return Conexion;
  if (Aplicacion && EsServidor())
    if (TConexionBD* c = ConexionDeFichero(*Aplicacion, Numero, Via, Tabla)) return c;
  return ConexionDeTabla(Tabla);
}

TSentenciaGrabacion TAccesoFichero::Insertar(const QList<TValorControl>& Valores) const {
  return SentenciaInsertarMaestro(NombreSQL(), Columnas(), Valores);
}

TSentenciaGrabacion TAccesoFichero::Modificar(const QList<TValorControl>& Valores, const QVariantList& Claves) const {
  return SentenciaModificarMaestro(NombreSQL(), Columnas(), Valores, Claves);
}

TSentenciaGrabacion TAccesoFichero::Memos(const QList<TValorControl>& Memos_, const QVariantList& Claves) const {
  return SentenciaMemosMaestro(NombreSQL(), Columnas(), Memos_, Claves);
}

TSentenciaGrabacion TAccesoFichero::Borrar(const QVariantList& Claves) const {
  return SentenciaBorrarMaestro(NombreSQL(), Columnas(), Claves);
}

// The memo statement finds its row by the keys, so it comes after the insert or update of that
// row. Empty statements are left out, and the list may itself be empty.
QList<TSentenciaGrabacion> TAccesoFichero::GrabarMaestro(const TRegistroGrabacion& Registro) const {
  QList<TSentenciaGrabacion> r;
  const TSentenciaGrabacion s = Registro.Nuevo ? Insertar(Registro.Valores) : Modificar(Registro.Valores, Registro.Claves);
  if (!s.Vacia()) r << s;
  const TSentenciaGrabacion m = Memos(Registro.Memos, Registro.Claves);
  if (!m.Vacia()) r << m;
  return r;
}

TSentenciaGrabacion TAccesoFichero::LeerLineas(const QStringList& Claves, const QVariantList& Valores,
                                               const QString& Orden) const {
  return SentenciaLeerLineas(NombreSQL(), Columnas(), Claves, Valores, Orden);
}

TSentenciaGrabacion TAccesoFichero::BorrarLineas(const QStringList& Claves, const QVariantList& Valores) const {
  return SentenciaBorrarLineas(NombreSQL(), Columnas(), Claves, Valores);
}

// Replaces all the lines of a master: the delete goes first, since run later it would take the new
// lines with it. Each line's memos follow its own insert because they locate the line by its key.
QList<TSentenciaGrabacion> TAccesoFichero::GrabarLineas(const TLineasGrabacion& Lineas) const {
  QList<TSentenciaGrabacion> r;
  const TSentenciaGrabacion borrado = BorrarLineas(Lineas.ClavesMaestro, Lineas.ValoresMaestro);
  if (!borrado.Vacia()) r << borrado;
  const QString nombre = NombreSQL();
  const QList<TFieldDef> columnas = Columnas();
  for (const TLineaGrabacion& l : Lineas.Lineas) {
    const TSentenciaGrabacion s = SentenciaInsertarLinea(nombre, columnas, Lineas.Campos, l.Valores);
    if (!s.Vacia()) r << s;
    // Without memo fields or without line keys there is nothing to write or no way to find the
    // line, so only the insert is kept.
    if (Lineas.Memos.isEmpty() || Lineas.ClavesLinea.isEmpty()) continue;
    const TSentenciaGrabacion m = SentenciaMemosLinea(nombre, columnas, Lineas.Memos, l.Textos, Lineas.ClavesLinea,
                                                      l.Clave);
    if (!m.Vacia()) r << m;
  }
  return r;
}

TSentenciaGrabacion TAccesoFichero::LeerColumna(const QString& Columna) const {
  TSentenciaGrabacion s;
  s.SQL = QStringLiteral("SELECT ") + ColumnaSQL(Columna) + QStringLiteral(" FROM ") + NombreSQL();
  return s;
}

void TAccesoFichero::Ejecutar(const TSentenciaGrabacion& Sentencia) const {
  if (Sentencia.Vacia()) return;
  EjecutarSentencia(ConexionSentencias(), Sentencia.SQL, Sentencia.Valores);
}

// Runs the statements in list order and stops at the first exception. No transaction is opened
// here; a caller that needs all or nothing has to hold one around the call.
void TAccesoFichero::Ejecutar(const QList<TSentenciaGrabacion>& Sentencias) const {
  for (const TSentenciaGrabacion& s : Sentencias) Ejecutar(s);
}

TResultadoSQL TAccesoFichero::Leer(const TSentenciaGrabacion& Sentencia) const {
  // An empty statement gives an empty result without asking for a connection.
  if (Sentencia.Vacia()) return {};
  try {
    return ConexionSentencias()->Ejecutar(Sentencia.SQL, Sentencia.Valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

// Column names are compared without regard to case, as engines may report them in capitals. A
// missing data set and an unknown column end in the same exception, so the result is always a real
// definition.
TFieldDef DefinicionDeColumna(const TDataSet* Conjunto, const QString& Nombre) {
  if (Conjunto) {
    for (const TFieldDef& d : Conjunto->FieldDefs())
      if (d.Name.compare(Nombre, Qt::CaseInsensitive) == 0) return d;
  }
  throw ErrorBaseDatos(QStringLiteral("Field '%1' not found").arg(Nombre));
}

// Names cannot be bound as parameters and are joined into the SQL text, so each is checked to be
// an identifier first.
QString ColumnaSQL(const QString& Nombre) {
  if (!EsIdentificadorSQL(Nombre)) throw ErrorBaseDatos(QStringLiteral("Nombre de campo no válido: ") + Nombre);
  return Nombre;
}

QString NombreTablaSQL(const TTablaSQL* Tabla, TMotorFichero Via) {
  const QString nombre = Tabla ? Tabla->TableName() : QString();
  if (!EsIdentificadorSQL(nombre)) throw ErrorBaseDatos(QStringLiteral("Nombre de tabla no válido: ") + nombre);
  // Only local tables are quoted, and after the check, so the quotes are not part of the name
  // being tested.
  return Via == TMotorFichero::Local ? QLatin1Char('"') + nombre + QLatin1Char('"') : nombre;
}

// Runs a read and leaves the open query in the slot, where RegistroLeido picks it up. False means
// either no rows or a slot out of range. Engines other than Firebird use the SQL Server array.
bool ConsultaLectura(TAplicacion& a, int Slot, TMotorFichero Via, TConexionBD* Conexion, const QString& SQL,
                     const QVariantList& Valores) {
  if (Slot < 1 || Slot > 300) return false;
  TConsultaSQL* q = nullptr;
  if (Via == TMotorFichero::Firebird) {
    try {
      delete a.QueryLeerIB[Slot];
    } catch (...) {
    }
    auto* nueva = new TIBQuery(&a);
    // The slot is pointed at the new query before Open, which may throw, so after a failed Open it
    // does not keep the deleted one. The application is the query's parent and owns it beyond this
    // call.
    a.QueryLeerIB[Slot] = nueva;
    q = nueva;
  } else {
    try {
      delete a.QueryLeerSQL[Slot];
    } catch (...) {
    }
    auto* nueva = new TMSQuery(&a);
    a.QueryLeerSQL[Slot] = nueva;
    q = nueva;
  }
  q->Conexion = Conexion;
  q->SQL = SQL;
  q->Params = Valores;
  try {
    q->Open();
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
  return !q->IsEmpty();
}

void EjecutarSentencia(TConexionBD* Conexion, const QString& SQL, const QVariantList& Valores) {
  if (!Conexion) throw ErrorBaseDatos(TextoSinConexionBD());
  try {
    Conexion->Ejecutar(SQL, Valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

QSqlDatabase BaseTemporales(TAplicacion& a) {
  // The false stops Qt from opening the connection by itself; otherwise isOpen would already be
  // true below and the settings would be skipped.
  QSqlDatabase bd = QSqlDatabase::database(a.ConexionTemporales, false);
  if (!bd.isValid()) throw ErrorBaseDatos(QStringLiteral("No hay conexión de las tablas de trabajo"));
  if (!bd.isOpen()) {
    if (!bd.open()) throw ErrorBaseDatos(bd.lastError().text());
    // The working database lives on the workstation and is made anew on
    // every opening of the company: its commits wait for no disk and its
    // journal stays in memory (a rollback still undoes a transaction; a
    // crash leaves a file the next opening deletes). The company's own
    // files keep their full durability on their own connections.
    QSqlQuery q(bd);
    // These settings belong to the connection, not to the file, so they are applied on each
    // opening and not on each call.
    for (const char* ajuste : {"PRAGMA synchronous=OFF", "PRAGMA journal_mode=MEMORY", "PRAGMA temp_store=MEMORY"})
      if (!q.exec(QLatin1String(ajuste))) throw ErrorBaseDatos(q.lastError().text());
  }
  return bd;
}

TFieldType TipoDeDato(int TipoDato) {
  switch (TipoDato) {
    case tdTexto:
    case tdBooleano: return ftString;
    case tdEntero: return ftInteger;
    case tdReal: return ftFloat;
    default: return ftUnknown;
  }
}

TFichero* DefinicionTemporal(TAplicacion& a, int NumeroFichero) {
  int indice = 0;
  return a.CogerFicheroTratar(NumeroFichero, indice, true);
}

void CopiarFilaADefinicion(TFichero* Definicion, const QVariantList& Fila) {
  // Fields count from 1 and the row from 0, so field 1 takes position 0. A row that is too short
  // yields invalid variants, which become an empty text or 0.
  for (int i = 1; i <= Definicion->NumeroCampos(); ++i) {
    const QVariant v = Fila.value(i - 1);
    switch (Definicion->GetCampo(i).TipoDato) {
      case tdTexto:
      case tdBooleano: Definicion->SetValor(i, v.isNull() ? QString() : v.toString()); break;
      case tdEntero: Definicion->SetValor(i, v.toLongLong()); break;
      case tdReal: Definicion->SetValor(i, v.toDouble()); break;
      default: break;
    }
  }
}

// Serves reads and writes alike: a statement that returns no rows gives an empty list. Values are
// bound by position, so their order must be that of the placeholders in the SQL.
QList<QVariantList> EjecutarTemporales(TAplicacion& a, const QString& SQL, const QVariantList& Valores) {
  QSqlDatabase bd = BaseTemporales(a);
  QList<QVariantList> filas;
  // The error is kept as text and thrown after the block, when the query object has been destroyed
  // and no longer holds the statement.
  QString error;
  {
    QSqlQuery q(bd);
    if (!q.prepare(SQL)) {
      error = q.lastError().text();
    } else {
      for (int i = 0; i < Valores.size(); ++i) q.bindValue(i, Valores.at(i));
      if (!q.exec()) error = q.lastError().text();
      while (error.isEmpty() && q.next()) {
        QVariantList fila;
        for (int c = 0; c < q.record().count(); ++c) fila.append(q.value(c));
        filas.append(fila);
      }
    }
  }
  if (!error.isEmpty()) throw ErrorBaseDatos(error);
  return filas;
}

bool LeerFilaTemporal(TAplicacion& a, TFichero* Definicion, const TCadenaFiltro& Filtro) {
  QStringList campos;
  // The columns are named in the definition's field order, which CopiarFilaADefinicion relies on
  // to match them by position.
  for (const TCampo& c : Definicion->Campos) campos << ColumnaSQL(c.Nombre);
  QVariantList enlazados;
  QString sql = QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                ColumnaSQL(Definicion->Nombre());
  // Writing the condition also fills enlazados with its values, so this must come before the
  // execution below.
  if (!Filtro.Vacia()) sql += QStringLiteral("\n WHERE ") + Filtro.Sql(EscritorLiteral(), enlazados);
  const QList<QVariantList> filas = EjecutarTemporales(a, sql, enlazados);
  if (filas.isEmpty()) return false;
  // The query sets no order, so the filter should identify one row; with several, the first one
  // delivered is taken. When there are none, the definition keeps its former values.
  CopiarFilaADefinicion(Definicion, filas.first());
  return true;
}

void GrabarRegistroTemporal(TAplicacion& a, const TFichero& Definicion, const TRegistroGrabacion& Registro) {
  // Registro.Nuevo decides between insert and update; only the update uses the keys. A statement
  // that comes out empty is not run.
  const TSentenciaGrabacion s = Registro.Nuevo ? SentenciaInsertarTemporal(Definicion, Registro.Valores)
                                               : SentenciaModificarTemporal(Definicion, Registro.Valores, Registro.Claves);
  if (!s.Vacia()) EjecutarTemporales(a, s.SQL, s.Valores);
}

// Deletes by key on the working connection; an empty statement does nothing, so the caller gets no
// sign of whether a row was removed.
void BorrarRegistroTemporal(TAplicacion& a, const TFichero& Definicion, const QVariantList& Claves) {
  const TSentenciaGrabacion s = SentenciaBorrarTemporal(Definicion, Claves);
  if (!s.Vacia()) EjecutarTemporales(a, s.SQL, s.Valores);
}
