#include "statements/data/BalanceAbreviado1990.h"

#include <QStringList>

#include "statements/data/AjustesMiembro.h"

// The boxes in print order (BalanceAbreviado1990.txt, built in as one
// text).
extern const char* const kTextoBalanceAbreviado1990;

namespace {

TMiembroEstado Construir() {
  TMiembroEstado m = MiembroEstado1990(108, 4, "Calculando balance de situación", true);
  m.LineasLado = 40;
  return m;
}

QList<TCasillaBalanceAbreviado> ConstruirCasillas() {
  QList<TCasillaBalanceAbreviado> r;
  for (const QString& linea : QString::fromUtf8(kTextoBalanceAbreviado1990).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (linea.startsWith(QLatin1Char('#'))) continue;
    const QStringList p = linea.split(QLatin1Char('|'));
    const QString marcas = p.value(3);
    r << TCasillaBalanceAbreviado{QStringLiteral("Campo") + p.at(0), p.value(1), p.value(2).toInt(),
                                  marcas.contains(QLatin1Char('T')), !marcas.contains(QLatin1Char('N'))};
  }
  return r;
}

}  // namespace

const TMiembroEstado& MiembroBalanceAbreviado1990() {
  static const TMiembroEstado m = Construir();
  return m;
}

const QList<TCasillaBalanceAbreviado>& CasillasBalanceAbreviado1990() {
  static const QList<TCasillaBalanceAbreviado> l = ConstruirCasillas();
  return l;
}

TCasillaBalanceAbreviado CasillaBalanceAbreviado1990(const QString& Nombre) {
  for (const TCasillaBalanceAbreviado& c : CasillasBalanceAbreviado1990())
    if (c.Nombre == Nombre) return c;
  return {};
}

void CalcularTotalesBalanceAbreviado1990(QMap<QString, double>& Importes, const TRedondeoEstado& R) {
  auto suma = [&Importes, &R](std::initializer_list<const char*> Bases) {
    double s = 0;
    for (const char* b : Bases) s = R(s + Importes.value(QStringLiteral("Campo") + QLatin1String(b)));
    return s;
  };
  auto fija = [&Importes](const char* Base, double Valor) {
    Importes.insert(QStringLiteral("Campo") + QLatin1String(Base), Valor);
  };
  fija("DebeB", suma({"DebeB1", "DebeB2", "DebeB3", "DebeB4", "DebeB5"}));
  fija("DebeD", suma({"DebeD1", "DebeD2", "DebeD3", "DebeD4", "DebeD5", "DebeD6"}));
  fija("TotalActivo", suma({"DebeA", "DebeB", "DebeC", "DebeD"}));
  fija("HaberA", suma({"HaberA1", "HaberA2", "HaberA3", "HaberA4", "HaberA5", "HaberA6", "HaberA7", "HaberA8"}));
  fija("TotalPasivo", suma({"HaberA", "HaberB", "HaberC", "HaberD", "HaberE"}));
}
