#include "accounting/Vencimientos.h"

namespace {

const QString kTip = QStringLiteral("TIP");

TCondicion Tipos(int Base) {
  return TCondicion::O({Igual(kTip, Base), Igual(kTip, Base * 10), Igual(kTip, Base * 100), Igual(kTip, Base * 1000)});
}

}  // namespace

TCondicion CondicionCobros() { return Tipos(1); }

TCondicion CondicionPagos() { return Tipos(2); }

TCondicion CondicionLado(bool Pagos) { return Pagos ? CondicionPagos() : CondicionCobros(); }

bool MarcaPuesta(const QVariant& Valor) {
  if (Valor.isNull()) return false;
  QString t = Valor.toString();
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t == QStringLiteral("*");
}

QString TextoMarca(bool Puesta) { return Puesta ? QStringLiteral("*") : QString(); }

TCondicion CondicionMarcaVacia(const QString& Columna) {
  return TCondicion::O({Igual(Columna, QStringLiteral("")), Igual(Columna, QStringLiteral(" ")), EsNulo(Columna)});
}

TCondicion CondicionMarcaPuesta(const QString& Columna) { return Igual(Columna, QStringLiteral("*")); }
