#pragma once
// Conditions of the record routines and the query builder.
//
// No outside value ever becomes SQL text. A condition is one of:
// - a comparison (column, operator, value): the value is bound to a "?";
// - constant SQL text written in the code, which only a string literal can
//   give ("EJE=2014"_sql): a text built at run time does not compile;
// - AND, OR and NOT over other conditions, written between parentheses.
// A filter string (TCadenaFiltro) is the list of conditions a query
// requires, all of them (joined with AND); its constant form is the
// "ÿ"-joined text the record routines use ("FIC=6ÿTEM='*'"_sql).

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>

// SQL text fixed in the program: only a string literal converts to it.
class TTextoSQL {
 public:
  template <std::size_t N>
  consteval TTextoSQL(const char (&Texto)[N]) : texto(Texto), longitud(N - 1) {}
  QString Texto() const { return QString::fromUtf8(texto, static_cast<qsizetype>(longitud)); }

 private:
  friend consteval TTextoSQL operator""_sql(const char* Texto, std::size_t Longitud);
  consteval TTextoSQL(const char* Texto, std::size_t Longitud) : texto(Texto), longitud(Longitud) {}
  const char* texto;
  std::size_t longitud;
};

consteval TTextoSQL operator""_sql(const char* Texto, std::size_t Longitud) {
  return TTextoSQL(Texto, Longitud);
}

enum TOperador {
  opIgual,
  opDistinto,
  opMenor,
  opMenorIgual,
  opMayor,
  opMayorIgual,
  opComo,    // LIKE, "%" and "_" as wildcards
  opNoComo,  // NOT LIKE
  opEsNulo,
  opNoEsNulo
};

// How a condition's pieces become SQL for one query: a column name of a
// comparison, and a constant text, as the query writes them.
struct TEscritorCondicion {
  std::function<QString(const QString& Columna)> Columna;
  std::function<QString(const QString& Texto)> Texto;
};

class TCondicion {
 public:
  enum TClase { ccComparacion, ccTexto, ccY, ccO, ccNo };

  // Constant SQL text.
  TCondicion(TTextoSQL Texto);
  // Constant SQL text with "?" placeholders, bound in order to Valores;
  // a count that does not match raises ErrorBaseDatos.
  TCondicion(TTextoSQL Texto, const QVariantList& Valores);
  // Column Operador Valor. The column must be an identifier (a column of the
  // file or a joined field "NOM_415_CTA"); anything else raises
  // ErrorBaseDatos. The value is never written into the text.
  static TCondicion Campo(const QString& Columna, TOperador Operador, const QVariant& Valor = QVariant());
  static TCondicion Y(const QList<TCondicion>& Partes);
  static TCondicion O(const QList<TCondicion>& Partes);
  static TCondicion No(const TCondicion& Parte);

  TClase Clase() const { return clase; }
  QString Columna() const { return columna; }
  TOperador Operador() const { return operador; }
  QVariant Valor() const { return valor; }
  QString Texto() const { return texto; }
  // The values of the "?" of a constant text.
  const QVariantList& ValoresTexto() const { return valoresTexto; }
  const QList<TCondicion>& Partes() const { return partes; }

  // The columns named by comparisons, and the constant texts, of this
  // condition and those inside it.
  QStringList ColumnasComparadas() const;
  QStringList Textos() const;

  // The SQL of the condition, with a "?" for every value, appended in order
  // to Valores.
  QString Sql(const TEscritorCondicion& Escritor, QVariantList& Valores) const;

 private:
  friend class TCadenaFiltro;
  TCondicion() = default;
  // A piece of a constant text (a filter string literal cut at "ÿ").
  static TCondicion PiezaDeLiteral(const QString& Texto);
  TClase clase = ccTexto;
  QString columna;
  TOperador operador = opIgual;
  QVariant valor;
  QString texto;
  QVariantList valoresTexto;
  QList<TCondicion> partes;
};

// Shorthands for the usual comparisons.
TCondicion Igual(const QString& Columna, const QVariant& Valor);
TCondicion Distinto(const QString& Columna, const QVariant& Valor);
TCondicion Menor(const QString& Columna, const QVariant& Valor);
TCondicion MenorIgual(const QString& Columna, const QVariant& Valor);
TCondicion Mayor(const QString& Columna, const QVariant& Valor);
TCondicion MayorIgual(const QString& Columna, const QVariant& Valor);
TCondicion Como(const QString& Columna, const QString& Patron);
TCondicion EsNulo(const QString& Columna);
TCondicion operator&&(const TCondicion& a, const TCondicion& b);
TCondicion operator||(const TCondicion& a, const TCondicion& b);
TCondicion operator!(const TCondicion& a);

// The conditions a query requires, all of them.
class TCadenaFiltro {
 public:
  TCadenaFiltro() = default;
  // "ÿ"-joined constant conditions; a trailing separator adds nothing.
  TCadenaFiltro(TTextoSQL Texto);
  TCadenaFiltro(const TCondicion& Condicion);
  TCadenaFiltro(std::initializer_list<TCondicion> Lista);

  TCadenaFiltro& Anadir(const TCondicion& Condicion);
  TCadenaFiltro& operator<<(const TCondicion& Condicion) { return Anadir(Condicion); }
  // The conditions of another filter string, after these.
  TCadenaFiltro& Anadir(const TCadenaFiltro& Otra);

  bool Vacia() const { return condiciones.isEmpty(); }
  const QList<TCondicion>& Condiciones() const { return condiciones; }

  // The conditions joined with " AND ", values bound in order.
  QString Sql(const TEscritorCondicion& Escritor, QVariantList& Valores) const;

 private:
  QList<TCondicion> condiciones;
};

// A writer that leaves column names and texts as they are.
TEscritorCondicion EscritorLiteral();
