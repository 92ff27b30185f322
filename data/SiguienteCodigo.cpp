/*
 * Answers questions about the codes of a numbered file with one statement whose first row is read:
 * the highest code plus one, the code after a given key, or the code before it. SiguienteCodigo
 * and AnteriorCodigo choose the route: temporary SQLite files have a path of their own, the rest
 * go through Codigo. Both routes gather the key names and kinds as parallel lists, cut the value
 * text and pass them to SentenciaSiguienteCodigo. That routine picks the form of the question by
 * comparing the number of values with the number of keys, and the callers repeat the comparison
 * when they read the row, so the tests must stay in step.
 */
#include "data/SiguienteCodigo.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "data/AccesoRegistros.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"
#include "platform/rtl/FormatoRegional.h"

namespace {
const QChar kSeparador(0x00FF);

// The bound below which next-free proposals stay: markers at or above it
// are left out.
const QString kTopeTexto = QStringLiteral("zzzzzzzzzzzz");
constexpr qlonglong kTopeNumero = 999999999999LL;

// A table's kind of one column (unknown when it has none).
TFieldType TipoColumna(const QList<TFieldDef>& defs, const QString& nombre) {
  for (const TFieldDef& d : defs)
    if (d.Name.compare(nombre, Qt::CaseInsensitive) == 0) return d.DataType;
  return ftUnknown;
}

// Kinds that can stand in a condition. A key column of another kind, or one the table does not
// have, gets no condition at all instead of raising.
bool Comparable(TFieldType t) { return t == ftString || t == ftInteger || t == ftFloat; }

// Next free from the highest value read.
QVariant MasUno(const QVariant& alto, TFieldType tipo) {
  // A decimal column keeps its fraction (7.5 gives 8.5). A text column yields a number, so the
  // leading zeros of a code such as "0041" are not carried into the result.
  if (tipo == ftFloat) return alto.toDouble() + 1.0;
  if (tipo == ftString) return TextoAEntero(alto.toString()) + 1;
  return alto.toLongLong() + 1;
}

struct TTablaSlot {
  TFormaConsulta Forma = fcParadox;
  TTablaSQL* Tabla = nullptr;
};

// The table of the slot on the file's path; none for another path.
TTablaSlot TablaDeSlot(TAplicacion& a, int numero, int slot) {
  TTablaSlot t;
  const TAccesoFichero acceso = TAccesoFichero::DeSlot(a, numero, slot);
  // For a path that is no table engine Tabla stays null, which Codigo takes as the sign to return
  // without touching Resultado.
  if (!EsMotorTabla(acceso.Via)) return t;
  t.Forma = acceso.Forma();
  t.Tabla = acceso.Tabla;
  return t;
}

TResultadoSQL Ejecutar(TConexionBD* c, const TSentenciaConsulta& s) {
  try {
    return c->EjecutarLectura(s.SQL, s.Valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

void Codigo(int NumeroFichero, const QString& Valores, QVariant& Resultado, bool anterior) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  int slot = 0;
  const bool fallo = a->AbrirFicheroAplicacion(NumeroFichero, slot);
  // Only the next code answers 0 on a failed open. The previous code goes on to the slot test,
  // where slot 0 leaves Resultado as the caller had it.
  if (fallo && !anterior) {
    Resultado = 0;
    return;
  }
  if (slot == 0) return;
  const TTablaSlot t = TablaDeSlot(*a, NumeroFichero, slot);
  if (!t.Tabla) return;
  const QStringList claves = a->Claves[slot].split(QLatin1Char(';'), Qt::SkipEmptyParts);
  if (claves.isEmpty()) return;
  QList<TFieldType> tipos;
  // Keeps tipos index for index with claves; a key name not found in the table enters as
  // ftUnknown, so the positions never shift.
  for (const QString& c : claves) tipos << TipoColumna(t.Tabla->FieldDefs(), c);
  const QStringList valores = anterior ? ValoresAnteriorCodigo(Valores) : ValoresSiguienteCodigo(Valores);
  // The target of the previous code is the key at the last value's position, so more values than
  // keys would index past the end of claves and tipos.
  if (anterior && valores.size() > claves.size()) return;
  // The query reads the engine itself, as committed and as written in this
  // transaction: the table's cursor need not be read again first.
  const TSentenciaConsulta s =
      SentenciaSiguienteCodigo(t.Forma, t.Tabla->TableName(), t.Forma == fcParadox ? QStringLiteral("\"") : QString(),
                               claves, tipos, valores, anterior);
  const TResultadoSQL r = Ejecutar(t.Tabla->Conexion(), s);
  const int n = static_cast<int>(claves.size());
  // The previous code takes the kind at the last value's position; that index is never -1, because
  // splitting even an empty text gives one piece. The other two branches aim at the last key: a
  // differing count means next free (1 when no row comes), an equal count means next existing (a
  // null QVariant when none follows).
  if (anterior) {
    const TFieldType tipo = tipos.at(valores.size() - 1);
    Resultado = r.Filas.isEmpty() ? QVariant(0) : ValorSegunTipo(r.Filas.first().value(0), tipo);
  } else if (valores.size() != n) {
    const TFieldType tipo = tipos.last();
    Resultado = r.Filas.isEmpty() ? QVariant(1) : MasUno(r.Filas.first().value(0), tipo);
  } else {
    Resultado = r.Filas.isEmpty() ? QVariant() : ValorSegunTipo(r.Filas.first().value(0), tipos.last());
  }
}
}  // namespace

QStringList ValoresSiguienteCodigo(const QString& Valores) {
  QStringList v = Valores.split(kSeparador);
  // Only one empty piece is dropped: "Aÿ" gives one value, "Aÿÿ" still gives two, the second
  // empty. The count matters, since it decides between next free and next existing.
  if (!v.isEmpty() && v.last().isEmpty()) v.removeLast();
  return v;
}

QStringList ValoresAnteriorCodigo(const QString& Valores) { return Valores.split(kSeparador); }

// Numbers are read from the trimmed text, but a text key is returned untrimmed, so its spaces take
// part in the comparison. An empty piece is no number and raises for integer and decimal columns.
QVariant ValorClaveDeTexto(const QString& Texto, TFieldType Tipo) {
  const QString t = Texto.trimmed();
  bool ok = false;
  if (Tipo == ftInteger) {
    const qlonglong v = t.toLongLong(&ok);
    if (!ok) throw ErrorConversion(QStringLiteral("'%1' no es un valor entero válido").arg(Texto));
    return v;
  }
  if (Tipo == ftFloat) {
    QString n = t;
    n.replace(FormatoRegional().SeparadorDecimal, QLatin1Char('.'));
    const double v = n.toDouble(&ok);
    if (!ok) throw ErrorConversion(QStringLiteral("'%1' no es un valor numérico válido").arg(Texto));
    return v;
  }
  return Texto;
}

TSentenciaConsulta SentenciaSiguienteCodigo(TFormaConsulta Forma, const QString& Tabla, const QString& Sep,
                                            const QStringList& Claves, const QList<TFieldType>& Tipos,
                                            const QStringList& Valores, bool Anterior) {
  const int n = static_cast<int>(Claves.size());
  const int m = static_cast<int>(Valores.size());
  if (n == 0 || Tipos.size() != Claves.size())
    throw ErrorBaseDatos(QStringLiteral("Fichero sin clave: ") + Tabla);
  // Next free when fewer (or more) values than key fields are given.
  const bool libre = !Anterior && m != n;
  // With two keys, the values "A" and 41 aim at the second key in every form, while "A" alone aims
  // at the first key for Anterior and at the second for next free. Anterior needs m no greater
  // than n, which Codigo checks beforehand.
  const int posicion = Anterior ? std::max(m, 1) : n;  // 1-based target field
  const QString T = Claves.at(posicion - 1);
  const TFieldType tipoT = Tipos.at(posicion - 1);

  TCadenaFiltro filtro;
  // The key columns before the target, each held equal to a value.
  bool prefijoIgual = true;
  for (int p = 1; p < posicion; ++p)
    if (p > m || !Comparable(Tipos.at(p - 1))) prefijoIgual = false;
  // Leading values become equalities and the last one a bound. For keys C1, C2 and values "A", 41
  // the filter is C1 = "A" with C2 > 41 for the next code, or C2 < 41 for the previous one. With
  // only "A" given, next free holds C1 = "A" and the limit on C2 is added below.
  for (int p = 1; p <= m && p <= n; ++p) {
    const TFieldType tipo = Tipos.at(p - 1);
    if (!Comparable(tipo)) continue;
    const QVariant v = ValorClaveDeTexto(Valores.at(p - 1), tipo);
    const bool ultimo = Anterior ? p == m : p == n;
    const TOperador op = ultimo ? (Anterior ? opMenor : opMayor) : opIgual;
    filtro << TCondicion::Campo(Claves.at(p - 1), op, v);
  }
  if (libre) {
    if (tipoT == ftString)
      filtro << Menor(T, kTopeTexto);
    else if (tipoT == ftInteger)
      filtro << Menor(T, kTopeNumero);
    else if (tipoT == ftFloat)
      filtro << Menor(T, static_cast<double>(kTopeNumero));
  }

  TSentenciaConsulta s;
  // Descending order puts the highest code first, for next free, or the nearest one below, for the
  // previous. Next existing needs the nearest one above, hence ascending.
  const bool descendente = Anterior || libre;
  if (Forma == fcSqlIte) {
    // The working tables: a plain statement on the table's own name.
    ComprobarIdentificadorSQL(Tabla);
    // The table name is joined into the text unquoted, which is why it is checked first; the
    // compared values travel in s.Valores.
    s.SQL = QStringLiteral(" SELECT ") + T + QStringLiteral(" FROM ") + Tabla;
    if (!filtro.Vacia()) s.SQL += QStringLiteral("\nWHERE ") + filtro.Sql(EscritorLiteral(), s.Valores);
    s.SQL += QStringLiteral("\nORDER BY ") + T + (descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    s.SQL += QStringLiteral(" LIMIT 1");
    return s;
  }
  TPeticionConsulta pet;
  pet.Forma = Forma;
  pet.Tabla = Tabla;
  pet.Sep = Sep;
  pet.Campos = T;
  pet.Orden = T;
  // Firebird walks an index in one direction only: the descending order
  // names the whole key, which the numbering's descending index holds (the
  // columns before the target are held equal, so the rows come the same).
  if (Forma == fcIB && descendente && prefijoIgual) pet.Orden = Claves.mid(0, posicion).join(QLatin1Char(','));
  pet.Opciones = descendente ? 1 : 0;
  pet.Filtro = filtro;
  s = ConstruirConsulta(pet);
  // Only the first row is read.
  switch (Forma) {
    // The limit is appended as text, so the built statement has to end with its ORDER BY. SQL
    // Server accepts OFFSET ... FETCH only after one, and pet.Orden is filled in every case.
    case fcParadox: s.SQL += QStringLiteral(" LIMIT 1"); break;
    case fcIB: s.SQL += QStringLiteral(" ROWS 1"); break;
    case fcSQL: s.SQL += QStringLiteral(" OFFSET 0 ROWS FETCH NEXT 1 ROWS ONLY"); break;
    default: break;
  }
  return s;
}

void SiguienteCodigo(int NumeroFichero, const QString& Valores, QVariant& Resultado) {
  TAplicacion* a = ObtenerAplicacion();
  // A missing application object falls through to Codigo, which returns without a result.
  if (a && a->TipoBD > 10 && a->EsTemporalSqlIte(NumeroFichero)) {
    SiguienteCodigoSqlIte(NumeroFichero, Valores, Resultado);
    return;
  }
  Codigo(NumeroFichero, Valores, Resultado, false);
}

void AnteriorCodigo(int NumeroFichero, const QString& Valores, QVariant& Resultado) {
  TAplicacion* a = ObtenerAplicacion();
  if (a && a->TipoBD > 10 && a->EsTemporalSqlIte(NumeroFichero)) return;
  Codigo(NumeroFichero, Valores, Resultado, true);
}

void SiguienteCodigoSqlIte(int NumeroFichero, const QString& Valores, QVariant& Resultado) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  TFichero* f = DefinicionTemporal(*a, NumeroFichero);
  if (!f) {
    Resultado = 0;
    return;
  }
  QStringList claves;
  QList<TFieldType> tipos;
  // The key order is the order of the fields in the definition, and the values of the text are
  // matched to it by position.
  for (const TCampo& c : f->Campos)
    if (c.EsClave) {
      claves << c.Nombre;
      tipos << TipoDeDato(c.TipoDato);
    }
  if (claves.isEmpty()) return;
  const QStringList valores = ValoresSiguienteCodigo(Valores);
  const TSentenciaConsulta s =
      SentenciaSiguienteCodigo(fcSqlIte, f->Nombre(), QString(), claves, tipos, valores, false);
  QSqlQuery q(BaseTemporales(*a));
  if (!q.prepare(s.SQL)) throw ErrorBaseDatos(q.lastError().text());
  // Binding is positional, so the order of s.Valores must be that of the conditions in the
  // statement.
  for (const QVariant& v : s.Valores) q.addBindValue(v);
  if (!q.exec()) throw ErrorBaseDatos(q.lastError().text());
  const bool hay = q.next();
  if (valores.size() != claves.size())
    Resultado = hay ? MasUno(q.value(0), tipos.last()) : QVariant(1);
  else
    Resultado = hay ? ValorSegunTipo(q.value(0), tipos.last()) : QVariant();
}
