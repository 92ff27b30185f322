#include "data/Condiciones.h"

#include "common/Errores.h"
#include "platform/db/ConexionBD.h"

namespace {
const QChar kSeparador(0x00FF);

QString TextoOperador(TOperador o) {
  switch (o) {
    case opIgual: return QStringLiteral("=");
    case opDistinto: return QStringLiteral("<>");
    case opMenor: return QStringLiteral("<");
    case opMenorIgual: return QStringLiteral("<=");
    case opMayor: return QStringLiteral(">");
    case opMayorIgual: return QStringLiteral(">=");
    case opComo: return QStringLiteral(" LIKE ");
    case opNoComo: return QStringLiteral(" NOT LIKE ");
    case opEsNulo: return QStringLiteral(" IS NULL");
    case opNoEsNulo: return QStringLiteral(" IS NOT NULL");
  }
  return QString();
}

// Integers travel as 64-bit integers, other numbers as doubles.
QVariant ValorEnlazado(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::LongLong:
      return QVariant(v.toLongLong());
    case QMetaType::Float:
      return QVariant(v.toDouble());
    default:
      return v;
  }
}
}  // namespace

TCondicion::TCondicion(TTextoSQL Texto) : clase(ccTexto), texto(Texto.Texto()) {}

TCondicion::TCondicion(TTextoSQL Texto, const QVariantList& Valores) : clase(ccTexto), texto(Texto.Texto()) {
  int marcas = 0;
  bool entreComillas = false;
  for (const QChar c : texto) {
    if (c == QLatin1Char('\'')) entreComillas = !entreComillas;
    if (c == QLatin1Char('?') && !entreComillas) ++marcas;
  }
  if (marcas != Valores.size())
    throw ErrorBaseDatos(QStringLiteral("La condición espera %1 valores y recibe %2: ").arg(marcas).arg(Valores.size()) +
                         texto);
  for (const QVariant& v : Valores) valoresTexto.append(ValorEnlazado(v));
}

TCondicion TCondicion::Campo(const QString& Columna, TOperador Operador, const QVariant& Valor) {
  if (!EsIdentificadorSQL(Columna))
    throw ErrorBaseDatos(QStringLiteral("Nombre de campo no válido: ") + Columna);
  TCondicion c;
  c.clase = ccComparacion;
  c.columna = Columna;
  c.operador = Operador;
  c.valor = ValorEnlazado(Valor);
  return c;
}

TCondicion TCondicion::Y(const QList<TCondicion>& Partes) {
  TCondicion c;
  c.clase = ccY;
  c.partes = Partes;
  return c;
}

TCondicion TCondicion::O(const QList<TCondicion>& Partes) {
  TCondicion c;
  c.clase = ccO;
  c.partes = Partes;
  return c;
}

TCondicion TCondicion::No(const TCondicion& Parte) {
  TCondicion c;
  c.clase = ccNo;
  c.partes = {Parte};
  return c;
}

QStringList TCondicion::ColumnasComparadas() const {
  QStringList r;
  if (clase == ccComparacion) r << columna;
  for (const TCondicion& p : partes) r << p.ColumnasComparadas();
  return r;
}

QStringList TCondicion::Textos() const {
  QStringList r;
  if (clase == ccTexto) r << texto;
  for (const TCondicion& p : partes) r << p.Textos();
  return r;
}

QString TCondicion::Sql(const TEscritorCondicion& Escritor, QVariantList& Valores) const {
  switch (clase) {
    case ccTexto:
      Valores.append(valoresTexto);
      return Escritor.Texto ? Escritor.Texto(texto) : texto;
    case ccComparacion: {
      const QString col = Escritor.Columna ? Escritor.Columna(columna) : columna;
      if (operador == opEsNulo || operador == opNoEsNulo) return col + TextoOperador(operador);
      Valores.append(valor);
      return col + TextoOperador(operador) + QStringLiteral("?");
    }
    case ccNo:
      return QStringLiteral("NOT (") + partes.at(0).Sql(Escritor, Valores) + QStringLiteral(")");
    case ccY:
    case ccO: {
      if (partes.isEmpty()) return clase == ccY ? QStringLiteral("(1=1)") : QStringLiteral("(1=0)");
      QStringList trozos;
      for (const TCondicion& p : partes) trozos << p.Sql(Escritor, Valores);
      return QStringLiteral("(") + trozos.join(clase == ccY ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) +
             QStringLiteral(")");
    }
  }
  return QString();
}

TCondicion Igual(const QString& Columna, const QVariant& Valor) { return TCondicion::Campo(Columna, opIgual, Valor); }
TCondicion Distinto(const QString& Columna, const QVariant& Valor) {
  return TCondicion::Campo(Columna, opDistinto, Valor);
}
TCondicion Menor(const QString& Columna, const QVariant& Valor) { return TCondicion::Campo(Columna, opMenor, Valor); }
TCondicion MenorIgual(const QString& Columna, const QVariant& Valor) {
  return TCondicion::Campo(Columna, opMenorIgual, Valor);
}
TCondicion Mayor(const QString& Columna, const QVariant& Valor) { return TCondicion::Campo(Columna, opMayor, Valor); }
TCondicion MayorIgual(const QString& Columna, const QVariant& Valor) {
  return TCondicion::Campo(Columna, opMayorIgual, Valor);
}
TCondicion Como(const QString& Columna, const QString& Patron) { return TCondicion::Campo(Columna, opComo, Patron); }
TCondicion EsNulo(const QString& Columna) { return TCondicion::Campo(Columna, opEsNulo); }
TCondicion operator&&(const TCondicion& a, const TCondicion& b) { return TCondicion::Y({a, b}); }
TCondicion operator||(const TCondicion& a, const TCondicion& b) { return TCondicion::O({a, b}); }
TCondicion operator!(const TCondicion& a) { return TCondicion::No(a); }

TCondicion TCondicion::PiezaDeLiteral(const QString& Texto) {
  TCondicion c;
  c.clase = ccTexto;
  c.texto = Texto;
  return c;
}

TCadenaFiltro::TCadenaFiltro(TTextoSQL Texto) {
  // Each "ÿ"-separated piece is a condition of its own, taken as written.
  for (const QString& trozo : Texto.Texto().split(kSeparador, Qt::KeepEmptyParts))
    if (!trozo.isEmpty()) condiciones.append(TCondicion::PiezaDeLiteral(trozo));
}

TCadenaFiltro::TCadenaFiltro(const TCondicion& Condicion) { condiciones.append(Condicion); }

TCadenaFiltro::TCadenaFiltro(std::initializer_list<TCondicion> Lista) {
  for (const TCondicion& c : Lista) condiciones.append(c);
}

TCadenaFiltro& TCadenaFiltro::Anadir(const TCondicion& Condicion) {
  condiciones.append(Condicion);
  return *this;
}

TCadenaFiltro& TCadenaFiltro::Anadir(const TCadenaFiltro& Otra) {
  condiciones.append(Otra.condiciones);
  return *this;
}

QString TCadenaFiltro::Sql(const TEscritorCondicion& Escritor, QVariantList& Valores) const {
  QStringList trozos;
  for (const TCondicion& c : condiciones) trozos << c.Sql(Escritor, Valores);
  return trozos.join(QStringLiteral(" AND "));
}

TEscritorCondicion EscritorLiteral() { return {}; }
