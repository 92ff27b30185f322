#include "data/Importes.h"

#include <cmath>

#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"
#include "platform/rtl/FormatoRegional.h"

namespace {
TMoneda MonedaActual() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->Moneda : MoPesetas;
}
}  // namespace

double RedondearImporte(double Importe) {
  double r;
  if (MonedaActual() == MoPesetas) {
    r = std::trunc(Importe >= 0 ? Importe + 0.5 : Importe - 0.5);
  } else {
    const double a = std::fabs(Importe);
    const double b = a * 100.0 + 0.5;
    const double c = std::trunc(b + 0.0001);
    r = c / 100.0;
    if (Importe < 0) r = -r;
  }
  return r == 0.0 ? 0.0 : r;
}

QString ImporteATexto(bool ConSeparadores, double Importe) {
  const TFormatoRegional& formato = FormatoRegional();
  const int d = MonedaActual() == MoPesetas ? 0 : 2;
  QString s = TextoGeneral(Importe, 11);
  // Very large or very small amounts: fixed notation instead of exponents.
  if (s.contains(QLatin1Char('e'))) {
    s = QString::number(Importe, 'f', d);
    if (QString(s).remove(QLatin1Char('-')).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
      s.remove(QLatin1Char('-'));
  }
  const bool negativo = s.startsWith(QLatin1Char('-'));
  s.remove(QLatin1Char('-'));
  s.replace(QLatin1Char('.'), formato.SeparadorDecimal);

  QString entero = s;
  QString fraccion;
  const int coma = s.indexOf(formato.SeparadorDecimal);
  if (coma >= 0) {
    entero = s.left(coma);
    fraccion = s.mid(coma, 6);
  }
  if (d != 0) {
    if (fraccion.isEmpty())
      fraccion = formato.SeparadorDecimal + QString(d, QLatin1Char('0'));
    else if (fraccion.size() == 2)
      fraccion += QString(d - 1, QLatin1Char('0'));
  }
  if (ConSeparadores) {
    QString grupos;
    while (entero.size() > 3) {
      grupos.prepend(formato.SeparadorMiles + entero.right(3));
      entero.chop(3);
    }
    entero += grupos;
  }
  return (negativo ? QStringLiteral("-") : QString()) + entero + fraccion;
}
