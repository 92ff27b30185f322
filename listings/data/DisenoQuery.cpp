/*
 * Turns a report design record into the column lines, sort list, groups and filter that drive a
 * listing or a spreadsheet, and writes the design back. The field catalogue dataset runs through
 * nearly all of it: a field's kind decides how its values are parsed, compared, saved and shown,
 * and a lookup leaves the catalogue on the row found, which several functions then read.
 * FiltroQuery picks either the typed sentence, read by TLectorSentencia into a TCondicion, or the
 * four fixed conditions. PrepararInformeQuery loads the results into a TInforme, and
 * GenerarHojaExcelQuery calls it before opening the data and copying the records into cells.
 * Refusals travel as ErrorPrograma exceptions, so callers must be ready for them.
 */
#include "listings/data/DisenoQuery.h"

#include <QScopeGuard>
#include <memory>

#include "app/Aplicacion.h"
#include "app/SalidasInformes.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "common/ServiciosEscritorio.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "listings/data/CeldasListado.h"
#include "listings/data/ConsultaListado.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/win/Rutas.h"
#include "platform/xlsx/HojaCalc.h"

namespace {

QString N(int i) { return QString::number(i); }

// A field the dataset lacks reads as empty text, so a record without one of the numbered columns
// still loads.
QString Texto(TDataSet* d, const QString& Campo) {
  const TField* f = d->FindField(Campo);
  return f ? f->AsString() : QString();
}

// A missing field and a null one both read as 0, which the callers treat as "not set" (no kind, no
// related file, no relation).
int Entero(TDataSet* d, const QString& Campo) {
  const TField* f = d->FindField(Campo);
  return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : 0;
}

// Blank text counts as empty, but a numeric 0 does not: a condition on 0 is a real condition and
// has to be saved as one.
bool Vacio(const QVariant& v) {
  return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// Kind 0, a field the catalogue does not know, counts as text. TLectorSentencia refuses kind 0 and
// passwords in Columna, before this test is reached.
bool EsTextoQuery(int Tipo) {
  return Tipo == tqTexto || Tipo == tqBooleano || Tipo == tqMemo || Tipo == tqBlob || Tipo == tqNIF ||
         Tipo == tqContrasena || Tipo == 0;
}

// ---- The free SQL condition ----

enum TClaseSimbolo { csFin, csNombre, csNumero, csCadena, csOperador, csAbre, csCierra, csComa };

// For a string, Texto holds the content without its quotes, so Clase is what tells the literal
// 'AND' from the word AND.
struct TSimbolo {
  TClaseSimbolo Clase = csFin;
  QString Texto;
};

// Being noreturn lets Predicado end with a call to it and no return value.
[[noreturn]] void Rechazar(const QString& Detalle) {
  throw ErrorPrograma(QStringLiteral("La sentencia SQL no es válida: ") + Detalle);
}

// Where the digits from j on end, with their decimal part when there is one.
int FinNumero(const QString& s, int j) {
  const int n = static_cast<int>(s.size());
  while (j < n && s.at(j).isDigit()) ++j;
  if (j < n && s.at(j) == QLatin1Char('.')) {
    ++j;
    while (j < n && s.at(j).isDigit()) ++j;
  }
  // "12.5" and "12." are both taken whole. There is no exponent form: "1e5" gives the number 1 and
  // then the name e5, which the grammar refuses as left over.
  return j;
}

// Splits the whole sentence before any parsing, so an unknown character is refused even when an
// earlier part is also wrong. "IMP >= -5" gives the name IMP, the operator ">=", the number "-5"
// and the end symbol.
QList<TSimbolo> Simbolos(const QString& s) {
  QList<TSimbolo> r;
  int i = 0;
  const int n = static_cast<int>(s.size());
  while (i < n) {
    const QChar c = s.at(i);
    if (c.isSpace()) {
      ++i;
    } else if (c.isLetter() || c == QLatin1Char('_')) {
      int j = i;
      while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_'))) ++j;
      r.append({csNombre, s.mid(i, j - i)});
      i = j;
    } else if (c.isDigit()) {
      const int j = FinNumero(s, i);
      r.append({csNumero, s.mid(i, j - i)});
      i = j;
    } else if (c == QLatin1Char('\'')) {
      QString t;
      int j = i + 1;
      bool cerrada = false;
      while (j < n) {
        if (s.at(j) == QLatin1Char('\'')) {
          // Two quotes in a row inside a string stand for one: 'it''s' gives it's. Both are
          // skipped together, otherwise the second would be taken as the closing quote.
          if (j + 1 < n && s.at(j + 1) == QLatin1Char('\'')) {
            t += QLatin1Char('\'');
            j += 2;
            continue;
          }
          cerrada = true;
          ++j;
          break;
        }
        t += s.at(j++);
      }
      // The loop also stops at the end of the text, so the flag is what separates a closed string
      // from one that ran out.
      if (!cerrada) Rechazar(QStringLiteral("falta cerrar una comilla"));
      r.append({csCadena, t});
      i = j;
    } else if (c == QLatin1Char('(')) {
      r.append({csAbre, QStringLiteral("(")});
      ++i;
    } else if (c == QLatin1Char(')')) {
      r.append({csCierra, QStringLiteral(")")});
      ++i;
    } else if (c == QLatin1Char(',')) {
      r.append({csComa, QStringLiteral(",")});
      ++i;
    } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) {
      QString op(c);
      if (i + 1 < n && (s.at(i + 1) == QLatin1Char('=') || (c == QLatin1Char('<') && s.at(i + 1) == QLatin1Char('>'))))
        op += s.at(i + 1);
      // A "!" has a meaning only when joined to "=", so alone it is refused here and never reaches
      // Operador.
      if (op == QLatin1String("!")) Rechazar(QStringLiteral("\"!\""));
      r.append({csOperador, op});
      i += static_cast<int>(op.size());
    } else if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1).isDigit() &&
               (r.isEmpty() || r.last().Clase == csOperador || r.last().Clase == csAbre ||
                r.last().Clase == csComa || r.last().Clase == csNombre)) {
      // A negative number (after an operator, a parenthesis, a comma or a
      // word such as AND or BETWEEN).
      const int j = FinNumero(s, i + 1);
      r.append({csNumero, s.mid(i, j - i)});
      i = j;
    } else {
      // This also catches a "-" after a number, a string or a closing parenthesis: the grammar has
      // no arithmetic.
      Rechazar(QStringLiteral("\"") + c + QStringLiteral("\""));
    }
  }
  // The closing csFin symbol means the list is never empty and the parser can look at the current
  // symbol without checking for the end.
  r.append({csFin, QString()});
  return r;
}

// Recursive descent over the symbol list, from the loosest binding to the tightest: Expresion
// (OR), Termino (AND), Factor (NOT and parentheses), Predicado (one comparison). Each method
// starts with pos on its first symbol and leaves it on the first one it did not use. pos moves
// only past a symbol already recognised, so it never goes beyond csFin. Refusals can come from the
// constructor too, because the text is split there.
class TLectorSentencia {
 public:
  TLectorSentencia(const QString& Texto, int Fichero, TDataSet* Campos)
      : simbolos(Simbolos(Texto)), fichero(Fichero), campos(Campos) {}

  TCondicion Leer() {
    TCondicion c = Expresion();
    // Without this check a valid beginning would hide the rest: in "COD = 1 2" the comparison is
    // complete after 1, and the 2 must be refused rather than ignored.
    if (Actual().Clase != csFin) Rechazar(QStringLiteral("sobra \"") + Actual().Texto + QStringLiteral("\""));
    return c;
  }

 private:
  const TSimbolo& Actual() const { return simbolos.at(pos); }
  bool Palabra(const char* p) const {
    // Only names are compared with keywords, in either case, so a quoted 'or' stays a value.
    return Actual().Clase == csNombre && Actual().Texto.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
  }
  // Leaves pos untouched when the word is not there, which is what lets Predicado try IS, NOT,
  // LIKE, IN and BETWEEN one after another.
  bool Tomar(const char* p) {
    if (!Palabra(p)) return false;
    ++pos;
    return true;
  }
  void Exigir(TClaseSimbolo Clase, const QString& Que) {
    if (Actual().Clase != Clase) Rechazar(QStringLiteral("falta ") + Que);
    ++pos;
  }
  // Keeps keywords from being taken as columns, so "AND = 1" is refused as lacking a field before
  // the catalogue is asked.
  static bool Reservada(const QString& t) {
    static const QStringList r{"AND", "OR", "NOT", "LIKE", "IN", "BETWEEN", "IS", "NULL"};
    return r.contains(t.toUpper());
  }

  // "A=1 OR B=2 AND C=3" gives O(A=1, Y(B=2, C=3)), since each part is a whole Termino. A single
  // part is returned as it is, without a group around it.
  TCondicion Expresion() {
    QList<TCondicion> partes{Termino()};
    while (Tomar("OR")) partes << Termino();
    return partes.size() == 1 ? partes.first() : TCondicion::O(partes);
  }
  TCondicion Termino() {
    QList<TCondicion> partes{Factor()};
    while (Tomar("AND")) partes << Factor();
    return partes.size() == 1 ? partes.first() : TCondicion::Y(partes);
  }
  TCondicion Factor() {
    // NOT takes just the next factor: "NOT A=1 AND B=2" negates A=1 alone, and parentheses are
    // needed to negate both. Calling itself lets NOT be repeated.
    if (Tomar("NOT")) return TCondicion::No(Factor());
    if (Actual().Clase == csAbre) {
      ++pos;
      TCondicion c = Expresion();
      Exigir(csCierra, QStringLiteral("\")\""));
      return c;
    }
    return Predicado();
  }

  // A column of the file's catalogue, upper case; its kind in Tipo.
  bool EsColumna() const { return Actual().Clase == csNombre && !Reservada(Actual().Texto); }
  // A name gets into a condition only after being found in the catalogue for this file, and in the
  // upper case form used for that lookup. With a null catalogue every column has kind 0 and is
  // refused. The lookup also moves the catalogue's current row.
  QString Columna(int& Tipo) {
    if (!EsColumna()) Rechazar(QStringLiteral("se esperaba un campo"));
    const QString c = Actual().Texto.toUpper();
    Tipo = campos ? TipoCampoCatalogo(campos, fichero, c) : 0;
    if (Tipo == 0) Rechazar(QStringLiteral("el campo ") + c + QStringLiteral(" no es del fichero"));
    // As in the four conditions: a password is never compared.
    if (Tipo == tqContrasena) Rechazar(QStringLiteral("no se puede filtrar por un campo de contraseña: ") + c);
    ++pos;
    return c;
  }
  // A literal as the column's kind compares it.
  QVariant Literal(int Tipo, const QString& Columna) {
    // The column's kind decides the value's type, not the way it was written: 12 without quotes is
    // the text "12" for a text column, and '12' with quotes is a number for a numeric one.
    const TSimbolo s = Actual();
    if (s.Clase != csNumero && s.Clase != csCadena) Rechazar(QStringLiteral("se esperaba un valor"));
    ++pos;
    if (EsTextoQuery(Tipo)) return s.Texto;
    bool bien = false;
    const double v = s.Texto.trimmed().toDouble(&bien);  // "." as decimal point, as SQL writes it
    if (!bien) Rechazar(QStringLiteral("el valor '") + s.Texto + QStringLiteral("' no es un número para ") + Columna);
    // A whole value for an integer kind is bound as an integer; 12.5 stays a double, so the
    // comparison is not changed by rounding.
    if (TipoQueryEntero(Tipo) && v == static_cast<double>(static_cast<qlonglong>(v)))
      return static_cast<qlonglong>(v);
    return v;
  }
  // Invertir serves a sentence with the value on the left: "10 < IMP" means IMP > 10, so the sense
  // of the inequality flips while \"=\" and \"<>\" stay as they are.
  static TOperador Operador(const QString& o, bool Invertir) {
    if (o == QLatin1String("=")) return opIgual;
    if (o == QLatin1String("<>") || o == QLatin1String("!=")) return opDistinto;
    if (o == QLatin1String("<")) return Invertir ? opMayor : opMenor;
    if (o == QLatin1String("<=")) return Invertir ? opMayorIgual : opMenorIgual;
    if (o == QLatin1String(">")) return Invertir ? opMenor : opMayor;
    return Invertir ? opMenorIgual : opMayorIgual;
  }

  TCondicion Predicado() {
    if (Actual().Clase == csNumero || Actual().Clase == csCadena) {
      // A value compared with a column: the comparison turned round.
      const int inicio = pos;
      ++pos;
      if (Actual().Clase != csOperador) Rechazar(QStringLiteral("falta la comparación"));
      const QString op = Actual().Texto;
      ++pos;
      int tipo = 0;
      const QString c = Columna(tipo);
      const int fin = pos;
      // The value cannot be converted until the column's kind is known, so the first pass only
      // steps over it. Here pos goes back to the value for Literal and is then restored to just
      // after the column.
      pos = inicio;
      const QVariant v = Literal(tipo, c);
      pos = fin;
      return TCondicion::Campo(c, Operador(op, true), v);
    }
    int tipo = 0;
    const QString c = Columna(tipo);
    if (Actual().Clase == csOperador) {
      const QString op = Actual().Texto;
      ++pos;
      // Literal would refuse a column name as well, but this gives a message that says why.
      if (EsColumna()) Rechazar(QStringLiteral("solo se compara un campo con un valor"));
      return TCondicion::Campo(c, Operador(op, false), Literal(tipo, c));
    }
    if (Tomar("IS")) {
      const bool no = Tomar("NOT");
      if (!Tomar("NULL")) Rechazar(QStringLiteral("falta NULL"));
      return TCondicion::Campo(c, no ? opNoEsNulo : opEsNulo);
    }
    // An optional NOT before LIKE, IN or BETWEEN. Plain operators were handled above, so "COD NOT
    // = 5" finds none of the three and ends in the refusal below.
    const bool no = Tomar("NOT");
    if (Tomar("LIKE")) {
      // The pattern has to be quoted and is kept as text whatever the column's kind, so it does
      // not go through Literal.
      if (Actual().Clase != csCadena) Rechazar(QStringLiteral("LIKE lleva un texto entre comillas"));
      const QString patron = Actual().Texto;
      ++pos;
      return TCondicion::Campo(c, no ? opNoComo : opComo, patron);
    }
    if (Tomar("IN")) {
      Exigir(csAbre, QStringLiteral("\"(\""));
      // IN becomes equalities joined by OR: "COD IN (1, 2)" gives O(COD=1, COD=2). Reading the
      // first value before the loop makes an empty list an error.
      QList<TCondicion> valores{TCondicion::Campo(c, opIgual, Literal(tipo, c))};
      while (Actual().Clase == csComa) {
        ++pos;
        valores << TCondicion::Campo(c, opIgual, Literal(tipo, c));
      }
      Exigir(csCierra, QStringLiteral("\")\""));
      const TCondicion alguno = valores.size() == 1 ? valores.first() : TCondicion::O(valores);
      return no ? TCondicion::No(alguno) : alguno;
    }
    if (Tomar("BETWEEN")) {
      const QVariant desde = Literal(tipo, c);
      // This AND belongs to BETWEEN and is consumed here; left in place, Termino would take it as
      // joining two conditions. Both ends are included in the range.
      if (!Tomar("AND")) Rechazar(QStringLiteral("falta AND en BETWEEN"));
      const QVariant hasta = Literal(tipo, c);
      const TCondicion entre =
          TCondicion::Y({TCondicion::Campo(c, opMayorIgual, desde), TCondicion::Campo(c, opMenorIgual, hasta)});
      return no ? TCondicion::No(entre) : entre;
    }
    Rechazar(QStringLiteral("falta la comparación de ") + c);
  }

  QList<TSimbolo> simbolos;
  int pos = 0;
  int fichero;
  TDataSet* campos;
};

// ---- Spreadsheet ----

struct TColumnaHoja {
  // Empty for a related column, and that is how the row loop knows to write a description instead
  // of the field's own value.
  QString Campo;
  int Tipo = 0;
  bool Total = false;
  int Linea = 0;  // design line from 0
  // Points into the design's own array, so the design must outlive the list of sheet columns.
  const TColumnaQuery* Fila = nullptr;
};

// Splits a date kept as the number yyyymmdd: the remainder by 100 is the day, the next two digits
// the month and the rest the year, written dd.mm.yyyy with leading zeros. Zero or less means no
// date and gives empty text.
QString FechaHoja(qlonglong f) {
  if (f <= 0) return QString();
  return QStringLiteral("%1.%2.%3")
      .arg(f % 100, 2, 10, QLatin1Char('0'))
      .arg((f / 100) % 100, 2, 10, QLatin1Char('0'))
      .arg(f / 10000, 4, 10, QLatin1Char('0'));
}

// The description of a related column for the current row: brought by the
// query when it joined the file, otherwise looked up by the row's keys.
QString Relacionado(TInforme& Informe, const TColumnaHoja& c) {
  const TColumnaQuery& f = *c.Fila;
  // The line number must be the one the column has in CabeceraQuery's list, because the listing
  // component is asked by design line and not by design row.
  if (Informe.EnlazadoEnConsulta(c.Linea))
    return TextoValorCrudo(Informe.CampoSQL(Informe.AliasDescripcion(c.Linea)));
  TAplicacion* a = ObtenerAplicacion();
  int slot = 0;
  // A non-zero result from opening the file ends here with empty text, so a related file that
  // cannot be opened leaves blank cells and does not stop the sheet.
  if (!a || a->AbrirFicheroAplicacion(f.FicheroRelacion, slot)) return QString();
  const QVariant codigo = Informe.CampoSQL(f.Campo);
  bool hallado = false;
  if (!f.EnlaceA.isEmpty()) {
    // A link starting with "_" is a constant: "_A" gives the key "A". Any other link names a
    // column whose value is taken from the current record.
    const QVariant primera =
        f.EnlaceA.startsWith(QLatin1Char('_')) ? QVariant(f.EnlaceA.mid(1)) : Informe.CampoSQL(f.EnlaceA);
    // The keys go in the order first link, second link, the row's own code. The second link is
    // used only when there is a first one.
    hallado = f.EnlaceB.isEmpty()
                  ? LocalizarRegistro2Claves(f.FicheroRelacion, primera, codigo)
                  : LocalizarRegistro3Claves(f.FicheroRelacion, primera, Informe.CampoSQL(f.EnlaceB), codigo);
  } else {
    hallado = LocalizarRegistro(f.FicheroRelacion, codigo);
  }
  if (!hallado) return QString();
  QVariant v;
  LeerCampo(f.FicheroRelacion, f.CampoRelacionado, v);
  return TextoValorCrudo(v);
}

}  // namespace

bool TipoQueryEntero(int Tipo) {
  return Tipo == tqEntero || Tipo == tqFecha || Tipo == tqOpciones || Tipo == tqHora || Tipo == tqAnoMes ||
         Tipo == tqMesDia;
}

// Long integers are grouped with the reals, so their values travel as double in conditions, saved
// text and spreadsheet cells.
bool TipoQueryReal(int Tipo) {
  return Tipo == tqNumero || Tipo == tqEnteroLargo || Tipo == tqImporte || Tipo == tqNumeroCorto;
}

// A null catalogue or a blank field name is "not found" without a search. The name is trimmed and
// upper cased for the lookup; on success the catalogue stays on that row for the caller to read
// more of it.
bool LocalizarCampoCatalogo(TDataSet* Campos, int Fichero, const QString& Campo) {
  if (!Campos || Campo.trimmed().isEmpty()) return false;
  return Campos->Locate(QStringLiteral("FIC;CAM"), QVariantList{qlonglong(Fichero), Campo.trimmed().toUpper()});
}

int TipoCampoCatalogo(TDataSet* Campos, int Fichero, const QString& Campo) {
  if (!LocalizarCampoCatalogo(Campos, Fichero, Campo)) return 0;
  return Entero(Campos, QStringLiteral("TIP"));
}

QString MarcasQuery(const std::array<bool, kColumnasQuery>& Marcas) {
  QString r;
  for (bool m : Marcas) r += m ? QLatin1Char('*') : QLatin1Char(' ');
  return r;
}

std::array<bool, kColumnasQuery> LeerMarcasQuery(const QString& Texto) {
  const QString t = NormalizarTexto(Texto, 12, kColumnasQuery);
  std::array<bool, kColumnasQuery> r{};
  // Only "*" counts as ticked; the other letters that normalising lets through read as not ticked.
  for (int i = 0; i < kColumnasQuery && i < t.size(); ++i) r[i] = t.at(i) == QLatin1Char('*');
  return r;
}

// An empty numeric value is saved as empty text, whereas a real 0 is saved as a number, so the two
// stay distinct in the record.
QString TextoValorQuery(const QVariant& Valor, int Tipo) {
  QString t;
  if (TipoQueryReal(Tipo))
    t = Vacio(Valor) ? QString() : TextoValorCrudo(QVariant(Valor.toDouble()));
  else if (TipoQueryEntero(Tipo))
    t = Vacio(Valor) ? QString() : QString::number(Valor.toLongLong());
  else
    t = Valor.toString();
  // The saved column holds ten characters.
  return t.left(10);
}

// The reverse of TextoValorQuery, and it needs the same kind to give the same type back. Text is
// returned untouched, spaces included, and so is the value of a field with kind 0.
QVariant ValorTextoQuery(const QString& Texto, int Tipo) {
  if (TipoQueryReal(Tipo)) return TextoAReal(Texto);
  if (TipoQueryEntero(Tipo)) return static_cast<qlonglong>(TextoAEntero(Texto.trimmed()));
  return Texto;
}

TDisenoQuery LeerDisenoQuery(TDataSet* d, TDataSet* Campos) {
  TDisenoQuery r;
  r.Aplicacion = Texto(d, QStringLiteral("APL"));
  r.Codigo = Texto(d, QStringLiteral("COD"));
  r.Nombre = Texto(d, QStringLiteral("NOM"));
  // Read before the loops because every catalogue lookup below, for links and for the kinds of the
  // condition values, is made within this file.
  r.Fichero = Entero(d, QStringLiteral("FIC"));
  r.Titulo = Texto(d, QStringLiteral("TIT"));
  r.Orientacion = Entero(d, QStringLiteral("ORI"));
  r.Tamano = Entero(d, QStringLiteral("LET"));
  r.Interlineado = Entero(d, QStringLiteral("LIN"));
  r.SentenciaSQL = Texto(d, QStringLiteral("LINSQL"));
  const auto ord = LeerMarcasQuery(Texto(d, QStringLiteral("ORD")));
  const auto gru = LeerMarcasQuery(Texto(d, QStringLiteral("GRUA")));
  const auto tota = LeerMarcasQuery(Texto(d, QStringLiteral("TOTA")));
  const auto tot = LeerMarcasQuery(Texto(d, QStringLiteral("TOT")));
  for (int i = 0; i < kColumnasQuery; ++i) {
    TColumnaQuery& c = r.Columnas[i];
    c.Campo = Texto(d, QStringLiteral("CAM") + N(i + 1)).trimmed();
    c.Descripcion = Texto(d, QStringLiteral("DES") + N(i + 1));
    c.Posicion = Entero(d, QStringLiteral("POS") + N(i + 1));
    c.CampoRelacionado = Texto(d, QStringLiteral("CAMREL") + N(i + 1)).trimmed();
    c.Ordenado = ord[i];
    c.Encabezado = gru[i];
    c.TotalG = tota[i];
    c.Total = tot[i];
    // The links come from the catalogue and not from the record, so a change in the catalogue
    // reaches designs already saved. The three reads rely on the row the lookup has just found.
    if (LocalizarCampoCatalogo(Campos, r.Fichero, c.Campo)) {
      c.FicheroRelacion = Entero(Campos, QStringLiteral("FICENL"));
      c.EnlaceA = Texto(Campos, QStringLiteral("CAMEN1")).trimmed();
      c.EnlaceB = Texto(Campos, QStringLiteral("CAMEN2")).trimmed();
    }
    // Drops a related field whose column no longer links to a file, so it is not written back on
    // the next save either.
    if (c.FicheroRelacion == 0) c.CampoRelacionado.clear();
  }
  for (int i = 0; i < kCondicionesQuery; ++i) {
    TCondicionQuery& c = r.Condiciones[i];
    c.Campo = Texto(d, QStringLiteral("CAMINC") + N(i + 1)).trimmed();
    c.Comparacion = Entero(d, QStringLiteral("COMP") + N(i + 1));
    c.Valor = ValorTextoQuery(Texto(d, QStringLiteral("VAL") + N(i + 1)), TipoCampoCatalogo(Campos, r.Fichero, c.Campo));
    // The last condition has no next one to join, hence no REL field to read; GrabarDisenoQuery
    // skips it in the same way.
    if (i < kCondicionesQuery - 1) c.Relacion = Entero(d, QStringLiteral("REL") + N(i + 1));
  }
  return r;
}

bool GrabarDisenoQuery(TDataSet* d, const TDisenoQuery& D, TDataSet* Campos) {
  try {
    const QVariantList clave{D.Aplicacion, D.Codigo};
    // Program and code identify the record. The name is written only when the record is added, so
    // saving over an existing design keeps the name it had.
    if (d->Locate(QStringLiteral("APL;COD"), clave)) {
      d->Edit();
    } else {
      d->Insert();
      d->FieldByName(QStringLiteral("APL"))->setValue(D.Aplicacion);
      d->FieldByName(QStringLiteral("COD"))->setValue(D.Codigo);
      d->FieldByName(QStringLiteral("NOM"))->setValue(D.Nombre);
    }
    auto fijar = [d](const QString& Campo, const QVariant& Valor) { d->FieldByName(Campo)->setValue(Valor); };
    fijar(QStringLiteral("FIC"), D.Fichero);
    // Texts are cut to a fixed length before being stored: 40 characters for the title, 60 for the
    // sentence, 6 for field names and 20 for column descriptions. What is read back can therefore
    // be shorter than what was typed.
    fijar(QStringLiteral("TIT"), D.Titulo.left(40));
    fijar(QStringLiteral("ORI"), D.Orientacion);
    fijar(QStringLiteral("LET"), D.Tamano);
    fijar(QStringLiteral("LIN"), D.Interlineado);
    fijar(QStringLiteral("LINSQL"), D.SentenciaSQL.left(60));
    std::array<bool, kColumnasQuery> ord{}, gru{}, tota{}, tot{};
    for (int i = 0; i < kColumnasQuery; ++i) {
      const TColumnaQuery& c = D.Columnas[i];
      fijar(QStringLiteral("CAM") + N(i + 1), c.Campo.left(6));
      fijar(QStringLiteral("DES") + N(i + 1), c.Descripcion.left(20));
      fijar(QStringLiteral("POS") + N(i + 1), c.Posicion);
      fijar(QStringLiteral("CAMREL") + N(i + 1), c.CampoRelacionado.left(6));
      ord[i] = c.Ordenado;
      gru[i] = c.Encabezado;
      tota[i] = c.TotalG;
      tot[i] = c.Total;
    }
    fijar(QStringLiteral("ORD"), MarcasQuery(ord));
    fijar(QStringLiteral("GRUA"), MarcasQuery(gru));
    fijar(QStringLiteral("TOTA"), MarcasQuery(tota));
    fijar(QStringLiteral("TOT"), MarcasQuery(tot));
    for (int i = 0; i < kCondicionesQuery; ++i) {
      const TCondicionQuery& c = D.Condiciones[i];
      fijar(QStringLiteral("CAMINC") + N(i + 1), c.Campo.left(6));
      fijar(QStringLiteral("COMP") + N(i + 1), c.Comparacion);
      fijar(QStringLiteral("VAL") + N(i + 1), TextoValorQuery(c.Valor, TipoCampoCatalogo(Campos, D.Fichero, c.Campo)));
      if (i < kCondicionesQuery - 1) fijar(QStringLiteral("REL") + N(i + 1), c.Relacion);
    }
    d->Post();
    return true;
  } catch (const EDatabaseError& e) {
    // Drops the half-written record so the dataset does not stay in edit mode. Only database
    // errors are handled here; any other exception reaches the caller.
    d->Cancel();
    MensajeAviso(e.Mensaje);
    return false;
  }
}

// The sort priority is the order of the rows, not Posicion: rows 1 and 3 ticked with COD and NOM
// give "COD,NOM". With none ticked the result is empty.
QString OrdenQuery(const TDisenoQuery& D) {
  QStringList l;
  for (const TColumnaQuery& c : D.Columnas)
    if (c.Ordenado && !c.Campo.isEmpty()) l << c.Campo;
  return l.join(QLatin1Char(','));
}

QString GruposQuery(const TDisenoQuery& D) {
  QStringList l;
  for (const TColumnaQuery& c : D.Columnas)
    if (c.Encabezado && !c.Campo.isEmpty()) l << c.Campo;
  return l.join(QLatin1Char(','));
}

QStringList CabeceraQuery(const TDisenoQuery& D, TDataSet* Campos) {
  QStringList r;
  for (const TColumnaQuery& c : D.Columnas) {
    if (c.Campo.isEmpty()) continue;
    const int tipo = TipoCampoCatalogo(Campos, D.Fichero, c.Campo);
    // A row with field COD, description Grupo, position 1 and kind 2 gives
    // "{1}1{4}COD{5}Grupo{7}1{9}2", followed by the optional tags.
    QString l = QStringLiteral("{1}1{4}") + c.Campo + QStringLiteral("{5}") + c.Descripcion + QStringLiteral("{7}") +
                N(c.Posicion) + QStringLiteral("{9}") + N(tipo);
    // LON is read from the catalogue row that TipoCampoCatalogo has just found, so no other lookup
    // may come between the two.
    if (tipo == tqOpciones) l += QStringLiteral("{8}") + N(Entero(Campos, QStringLiteral("LON")));
    if (c.TotalG) l += QStringLiteral("{16}*");
    if (c.Total) l += QStringLiteral("{25}*");
    if (!c.CampoRelacionado.isEmpty() && c.FicheroRelacion != 0)
      l += QStringLiteral("{13}") + N(c.FicheroRelacion) + QStringLiteral("{14}") + c.CampoRelacionado +
           QStringLiteral("{15}") + c.EnlaceA + QStringLiteral("{20}") + c.EnlaceB + QStringLiteral("{32}*");
    r << l;
  }
  return r;
}

std::optional<TCondicion> CondicionesQuery(const TDisenoQuery& D, TDataSet* Campos) {
  // AND binds closer than OR, as it did in the SQL text the conditions
  // once made: "(A) AND (B) OR (C)" lists A and B together, or C.
  QList<TCondicion> o;
  // y collects the conditions of the AND group still open, and o the groups already closed. With
  // relations AND, OR, none: A and B gather in y, the OR moves Y(A, B) to o, then C closes alone,
  // giving O(Y(A, B), C).
  QList<TCondicion> y;
  for (int i = 0; i < kCondicionesQuery; ++i) {
    const TCondicionQuery& c = D.Condiciones[i];
    // An empty condition is passed over along with its own relation, so the relation of the last
    // filled one applies to the next: A AND, an empty row with OR, then C gives A AND C.
    if (c.Campo.isEmpty()) continue;
    const QString campo = c.Campo.toUpper();
    const int tipo = TipoCampoCatalogo(Campos, D.Fichero, campo);
    if (tipo == 0)
      throw ErrorPrograma(QStringLiteral("El campo ") + campo + QStringLiteral(" de la condición ") + N(i + 1) +
                          QStringLiteral(" no es del fichero"));
    if (tipo == tqContrasena)
      throw ErrorPrograma(QStringLiteral("No se puede filtrar por un campo de contraseña: ") + campo);
    static const TOperador ops[] = {opIgual, opDistinto, opMayor, opMayorIgual, opMenor, opMenorIgual};
    // Also keeps the index into ops within its six entries: comparison 3 takes ops[2], opMayor.
    if (c.Comparacion < 1 || c.Comparacion > 6)
      throw ErrorPrograma(QStringLiteral("Falta la comparación de la condición ") + N(i + 1));
    QVariant v;
    // The value may still be text or already a number. Text goes through the program's own number
    // parsing, so its number format is respected, and the result has the type that suits the
    // column.
    if (TipoQueryReal(tipo))
      v = c.Valor.typeId() == QMetaType::QString ? TextoAReal(c.Valor.toString()) : c.Valor.toDouble();
    else if (TipoQueryEntero(tipo))
      v = c.Valor.typeId() == QMetaType::QString ? qlonglong(TextoAEntero(c.Valor.toString().trimmed()))
                                                  : c.Valor.toLongLong();
    else
      v = c.Valor.toString();
    y << TCondicion::Campo(campo, ops[c.Comparacion - 1], v);
    const int relacion = i < kCondicionesQuery - 1 ? c.Relacion : 0;
    if (relacion == 1) continue;
    o << (y.size() == 1 ? y.first() : TCondicion::Y(y));
    y.clear();
    // A relation other than 1 or 2 ends the list: later conditions are neither used nor checked,
    // even when filled in.
    if (relacion != 2) break;
  }
  // A relation after the last condition joins nothing.
  if (!y.isEmpty()) o << (y.size() == 1 ? y.first() : TCondicion::Y(y));
  if (o.isEmpty()) return std::nullopt;
  return o.size() == 1 ? o.first() : TCondicion::O(o);
}

std::optional<TCondicion> SentenciaQuery(const QString& Sentencia, int Fichero, TDataSet* Campos) {
  if (Sentencia.trimmed().isEmpty()) return std::nullopt;
  return TLectorSentencia(Sentencia, Fichero, Campos).Leer();
}

std::optional<TCondicion> FiltroQuery(const TDisenoQuery& D, TDataSet* Campos) {
  // The sentence replaces the four conditions entirely; they are not combined with it, nor checked
  // for errors while it is there.
  if (!D.SentenciaSQL.trimmed().isEmpty()) return SentenciaQuery(D.SentenciaSQL, D.Fichero, Campos);
  return CondicionesQuery(D, Campos);
}

void PrepararInformeQuery(TInforme& I, const TDisenoQuery& D, TDataSet* Campos) {
  // The columns, the sort and the groups name only the file's fields.
  for (int i = 0; i < kColumnasQuery; ++i) {
    const QString& campo = D.Columnas[i].Campo;
    if (!campo.isEmpty() && TipoCampoCatalogo(Campos, D.Fichero, campo) == 0)
      throw ErrorPrograma(QStringLiteral("El campo ") + campo.toUpper() + QStringLiteral(" de la columna ") +
                          N(i + 1) + QStringLiteral(" no es del fichero"));
  }
  const std::optional<TCondicion> filtro = FiltroQuery(D, Campos);
  I.Fichero = D.Fichero;
  I.Horizontal = D.Orientacion == 2;
  // A size outside 1 to 3, such as the 0 of a design never set, prints at 8; in the same way,
  // unset orientation and line spacing mean vertical and normal.
  I.TamanoLetra = D.Tamano == 1 ? 7 : D.Tamano == 3 ? 10 : 8;
  I.Interlineado = D.Interlineado == 2 ? IIDobleEspacio : IINormal;
  I.Cabecera = CabeceraQuery(D, Campos);
  I.Titulo = D.Titulo;
  I.Inicializado = false;
  I.Inicializar();
  I.Inicializado = true;
  // All the ticked heading fields form a single group, level 1, with nothing in the header-only
  // list. Without ticked fields no group is made.
  if (const QString grupos = GruposQuery(D); !grupos.isEmpty()) I.AsignarCabecera(1, QString(), grupos);
  // Starts from an empty filter, so a condition from an earlier run on the same component does not
  // stay in force.
  I.Filtrado = TCadenaFiltro();
  if (filtro) I.Filtrado << *filtro;
}

bool GenerarHojaExcelQuery(TInforme& Informe, const TDisenoQuery& D, TDataSet* Campos) {
  std::unique_ptr<THojaCalc> hoja;
  try {
    hoja = std::make_unique<THojaCalc>(thcExcel, false);
  } catch (const ErrorHojaCalc&) {
  }
  // A constructor that throws leaves hoja null, so both ways of having no spreadsheet end in the
  // same message.
  if (!hoja || !hoja->DocLoaded()) {
    MensajeAviso(QStringLiteral("No está instalado el programa EXCEL en su ordenador"));
    return false;
  }
  // Comes before the progress message opens, so a refused design throws with no window to close.
  PrepararInformeQuery(Informe, D, Campos);
  TAplicacion* a = ObtenerAplicacion();
  EstablecerAperturaHojaCalc(AbrirDocumentoEscritorio);
  const QString corto = TituloCortoListado(D.Titulo);
  hoja->FileName = RutaPlataforma((a ? a->RutaTemporalesC : QString()) +
                                  (corto.isEmpty() ? QStringLiteral("Datos") : corto) + QStringLiteral(".xlsx"));

  AbrirMensajeProceso(QStringLiteral("Generando hoja de cálculo Excel"), false);
  // Covers an exception while the sheet is being filled: the progress message and the data are
  // closed on the way out. The normal path dismisses it and does the same two steps itself, before
  // the sheet is shown.
  auto cerrar = qScopeGuard([&Informe] {
    CerrarMensajeProceso();
    Informe.CerrarDatos();
  });
  hoja->ActivateSheetByIndex(1);
  hoja->setActiveSheetName(QStringLiteral("Datos"));
  // The leading apostrophe is the spreadsheet convention for text, so a title or code such as 007
  // is not turned into a number or a formula.
  hoja->SetCellText(1, 1, QLatin1Char('\'') + D.Titulo);
  hoja->Bold(1, 1);
  hoja->FontSize(1, 1, 12);
  hoja->FontColor(1, 1, 16711680);

  QList<TColumnaHoja> columnas;
  for (const TColumnaQuery& f : D.Columnas) {
    if (f.Campo.isEmpty()) continue;
    TColumnaHoja c;
    // Taken before the column is added, so it is the index from 0 of this column's line in
    // CabeceraQuery's list, as Relacionado needs.
    c.Linea = static_cast<int>(columnas.size());
    c.Fila = &f;
    // The same test by which CabeceraQuery writes the relation tags, negated; the two have to
    // agree. A related column keeps Campo empty, is treated as text and never gets a total.
    if (f.CampoRelacionado.isEmpty() || f.FicheroRelacion == 0) {
      c.Campo = f.Campo;
      c.Tipo = TipoCampoCatalogo(Campos, D.Fichero, f.Campo);
      c.Total = f.Total;
    } else {
      c.Tipo = tqTexto;
    }
    columnas << c;
    const int col = static_cast<int>(columnas.size());
    hoja->SetCellText(3, col, QLatin1Char('\'') + f.Descripcion);
    hoja->Bold(3, col);
    hoja->FontColor(3, col, 255);
    hoja->Underline(3, col);
    if (c.Tipo == tqTexto) hoja->ColumnWidth(col, 30);
    if (c.Tipo == tqEntero) hoja->ColumnWidth(col, 8);
    if (c.Tipo == tqImporte) hoja->ColumnWidth(col, 12);
  }

  Informe.AbrirDatos(OrdenQuery(D));
  TDataSet* datos = Informe.DatosListado();
  int k = 0;
  // With no dataset the loop does not run and the sheet keeps just its titles and total formulas.
  for (; datos && !datos->Eof(); datos->Next()) {
    ++k;
    // Record 1 goes to row 5, below the title in row 1 and the column titles in row 3.
    const int fila = k + 4;
    for (int i = 0; i < columnas.size(); ++i) {
      const TColumnaHoja& c = columnas[i];
      const int col = i + 1;
      if (c.Campo.isEmpty()) {
        const QString t = Relacionado(Informe, c);
        if (!t.isEmpty()) hoja->SetCellText(fila, col, QLatin1Char('\'') + t);
        continue;
      }
      const QVariant v = Informe.CampoSQL(c.Campo);
      switch (c.Tipo) {
        case tqTexto:
        case tqBooleano: hoja->SetCellText(fila, col, QLatin1Char('\'') + v.toString()); break;
        // These kinds are written as their stored integer, without hour or month formatting.
        case tqEntero:
        case tqOpciones:
        case tqHora:
        case tqAnoMes:
        case tqMesDia: hoja->SetCellText(fila, col, QString::number(v.toLongLong())); break;
        case tqNumero:
        case tqEnteroLargo:
        case tqImporte:
        case tqNumeroCorto: hoja->SendMoney(fila, col, v.toDouble(), false); break;
        case tqFecha: {
          const QString f = FechaHoja(v.toLongLong());
          if (!f.isEmpty()) hoja->SetCellText(fila, col, QLatin1Char('\'') + f);
          break;
        }
        default: break;  // passwords, memos, blobs and tax ids are not written
      }
    }
  }
  for (int i = 0; i < columnas.size(); ++i) {
    if (!columnas[i].Total) continue;
    const QString letra = LetraColumnaHoja(i + 1);
    // With three records in rows 5 to 7, k is 3 and the total of column C goes in row 9 as
    // =SUM(C5:C7).
    hoja->SetCellFormula(k + 6, i + 1,
                         QStringLiteral("=SUM(") + letra + QStringLiteral("5:") + letra + N(k + 4) + QLatin1Char(')'));
  }
  cerrar.dismiss();
  CerrarMensajeProceso();
  Informe.CerrarDatos();
  hoja->SelectedCell(1, 1);
  hoja->setVisible(true);
  if (hoja->FicheroMostrado().isEmpty())
    MensajeAviso(QStringLiteral("No se podra generar la hoja de calculo"), hoja->FileName);
  return true;
}

QList<QPair<QString, QString>> CamposDocumentoQuery(TInforme& Informe, const TDisenoQuery& D, TDataSet* Campos) {
  QList<QPair<QString, QString>> r;
  if (!Campos) return r;
  QStringList usados;
  for (const TColumnaQuery& c : D.Columnas)
    if (!c.Campo.isEmpty()) usados << c.Campo.toUpper();
  // Walks the whole catalogue, which sets the order of the result and leaves the dataset at its
  // end; a caller that needs a particular row must look it up again.
  for (Campos->First(); !Campos->Eof(); Campos->Next()) {
    if (Entero(Campos, QStringLiteral("FIC")) != D.Fichero) continue;
    if (Texto(Campos, QStringLiteral("CAR")).trimmed() != QLatin1String("*")) continue;
    const QString cam = Texto(Campos, QStringLiteral("CAM")).trimmed().toUpper();
    if (!usados.contains(cam)) continue;
    const QString valor = TextoValorCrudo(Informe.CampoSQL(cam));
    // The same value is offered under three names: COD gives "009_COD", "013_COD" and "025_COD".
    for (const char* p : {"009_", "013_", "025_"}) r.append({QLatin1String(p) + cam, valor});
  }
  return r;
}

QString PlantillaDocumentoQuery(const QString& Codigo) {
  const TAplicacion* a = ObtenerAplicacion();
  const QString nombre = QStringLiteral("DOC") + Codigo.trimmed() + QStringLiteral(".RTF");
  // The code becomes part of a file path, so the resulting name, "DOC12.RTF" for code 12, must be
  // a plain one without ".."; otherwise no template is returned.
  if (!a || Codigo.trimmed().isEmpty() || !NombreSimpleInforme(nombre) || nombre.contains(QLatin1String("..")))
    return QString();
  if ((a->DiscoPrograma + a->RutaRaiz).isEmpty() && (a->DiscoDatos + a->RutaRaiz).isEmpty()) return QString();
  // The program folder is searched first, and a template found there wins over one with the same
  // name in the data folder.
  if (!(a->DiscoPrograma + a->RutaRaiz).isEmpty()) {
    const QString r = BuscarSinMayusculas(RutaPlataforma(a->DiscoPrograma + a->RutaRaiz),
                                          QStringLiteral("VZKUTIL/FICHEROS/") + nombre);
    if (!r.isEmpty()) return r;
  }
  // Where the report's "Documento" keeps the model it edits.
  if ((a->DiscoDatos + a->RutaRaiz).isEmpty() || !NombreSimpleInforme(a->Aplicacion)) return QString();
  return BuscarSinMayusculas(RutaPlataforma(a->DiscoDatos + a->RutaRaiz),
                             a->Aplicacion + QStringLiteral("/DATOS/") + nombre);
}
