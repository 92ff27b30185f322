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
  // On the decimal value of the amount: whole units from half a unit up; in
  // euros the cent from 0.4999 of a cent up, so that an amount computed a
  // hair below a half cent (a product such as 2.8449999999999998) still
  // rounds up as the half it stands for.
  if (MonedaActual() == MoPesetas) return RedondearDecimal(0, Importe, "5");
  return RedondearDecimal(2, Importe, "4999");
}

QString ImporteATexto(bool ConSeparadores, double Importe) {
  const TFormatoRegional& formato = FormatoRegional();
  const int d = MonedaActual() == MoPesetas ? 0 : 2;
  // Fifteen significant digits: every cent of an amount below 10^13.
  QString s = TextoGeneral(Importe, 15);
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
