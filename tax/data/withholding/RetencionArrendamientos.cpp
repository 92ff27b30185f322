#include "tax/data/withholding/RetencionArrendamientos.h"

#include <algorithm>
#include <cmath>

namespace {

// Rates on rents of urban property (personal income tax regulation, art.
// 100 and 101; Real Decreto-ley 20/2011 for 2012 to 2014; Real Decreto-ley
// 9/2015 from 12 July 2015; Ley 26/2014 from 2016). The reduced rate is
// the half of the general one, for rents in Ceuta and Melilla.
struct TTramoRetencion {
  int Desde;  // yyyymmdd
  int Hasta;  // yyyymmdd, 0: still in force
  double General;
  double Reducido;
};

constexpr TTramoRetencion kTramos[] = {
    {20070101, 20111231, 19.0, 9.5},
    {20120101, 20141231, 21.0, 10.5},
    {20150101, 20150711, 20.0, 10.0},
    {20150712, 20151231, 19.5, 9.75},
    {20160101, 0, 19.0, 9.5},
};

bool igual(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

}  // namespace

QList<double> TiposRetencionArrendamiento(int Ejercicio) {
  const int inicio = Ejercicio * 10000 + 101;
  const int fin = Ejercicio * 10000 + 1231;
  QList<double> tipos;
  for (const TTramoRetencion& t : kTramos) {
    if (t.Desde > fin || (t.Hasta != 0 && t.Hasta < inicio)) continue;
    for (double tipo : {t.General, t.Reducido})
      if (std::none_of(tipos.begin(), tipos.end(), [tipo](double x) { return igual(x, tipo); })) tipos.append(tipo);
  }
  std::sort(tipos.begin(), tipos.end());
  return tipos;
}

bool TipoRetencionArrendamientoValido(int Ejercicio, double Porcentaje) {
  const QList<double> tipos = TiposRetencionArrendamiento(Ejercicio);
  return std::any_of(tipos.begin(), tipos.end(), [Porcentaje](double t) { return igual(t, Porcentaje); });
}

QString MensajeTipoRetencionArrendamiento(int Ejercicio) {
  QStringList textos;
  for (double t : TiposRetencionArrendamiento(Ejercicio)) textos << QString::number(t) + QLatin1Char('%');
  QString lista = textos.join(QStringLiteral(", "));
  if (textos.size() > 1) {
    const QString ultimo = textos.takeLast();
    lista = textos.join(QStringLiteral(", ")) + QStringLiteral(" o ") + ultimo;
  }
  return QStringLiteral("Porcentaje de retención o ingreso a cuenta incorrecto. Debe ser ") + lista;
}
