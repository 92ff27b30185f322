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
  const bool pesetas = MonedaActual() == MoPesetas;
  // An amount already whole in its unit (a sum of amounts, as most are) is
  // its own rounding: the double nearest a whole number of cents has no
  // digit below the cent in its shortest decimal text. Below 10^13 the
  // product and the quotient are exact enough to tell.
  if (std::fabs(Importe) < 1e13) {
    const double escala = pesetas ? 1.0 : 100.0;
    if (std::nearbyint(Importe * escala) / escala == Importe) return Importe == 0 ? 0.0 : Importe;
  }
  if (pesetas) return RedondearDecimal(0, Importe, "5");
  return RedondearDecimal(2, Importe, "4999");
}

namespace {
// An amount of whole cents below 10^13 (or zero) written straight into its
// text, one character at a time: the general format's digits of n/100 are
// n's own (trailing zero cents dropped), so the text is the one the general
// path below builds. False for any other amount.
bool TextoCentimos(bool ConSeparadores, double Importe, int d, const TFormatoRegional& formato, QString& r) {
  if (!(std::fabs(Importe) < 1e13) || (std::signbit(Importe) && Importe == 0)) return false;
  const qint64 n = std::llround(Importe * 100.0);
  if (double(n) / 100.0 != Importe) return false;
  const QChar separador = formato.SeparadorDecimal;
  const QChar miles = formato.SeparadorMiles;
  if (separador.isDigit() || separador == QLatin1Char('-')) return false;
  const bool negativo = n < 0;
  const qint64 a = negativo ? -n : n;
  qint64 entero = a / 100;
  const int centimos = int(a % 100);
  char16_t cifras[16];
  int k = 0;
  do {
    cifras[k++] = char16_t(u'0' + entero % 10);
    entero /= 10;
  } while (entero != 0);
  // Pesetas keep the decimals as they come (none, one or two); euros two.
  const int decimales = d != 0 ? 2 : centimos == 0 ? 0 : centimos % 10 == 0 ? 1 : 2;
  const int grupos = ConSeparadores ? (k - 1) / 3 : 0;
  r = QString(qsizetype(negativo) + k + grupos + (decimales != 0 ? 1 + decimales : 0), Qt::Uninitialized);
  char16_t* p = reinterpret_cast<char16_t*>(r.data());
  if (negativo) *p++ = u'-';
  for (int i = 0; i < k; ++i) {
    if (ConSeparadores && i > 0 && (k - i) % 3 == 0) *p++ = miles.unicode();
    *p++ = cifras[k - 1 - i];
  }
  if (decimales != 0) {
    *p++ = separador.unicode();
    *p++ = char16_t(u'0' + centimos / 10);
    if (decimales == 2) *p++ = char16_t(u'0' + centimos % 10);
  }
  return true;
}
}  // namespace

QString ImporteATexto(bool ConSeparadores, double Importe) {
  const TFormatoRegional& formato = FormatoRegional();
  const int d = MonedaActual() == MoPesetas ? 0 : 2;
  QString r;
  if (TextoCentimos(ConSeparadores, Importe, d, formato, r)) return r;
  // Fifteen significant digits: every cent of an amount below 10^13.
  QString s = TextoGeneral(Importe, 15);
  // Very large or very small amounts: fixed notation instead of exponents.
  if (s.contains(QLatin1Char('e'))) {
    s = QString::number(Importe, 'f', d);
    if (QString(s).remove(QLatin1Char('-')).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
      s.remove(QLatin1Char('-'));
    s.replace(QLatin1Char('.'), formato.SeparadorDecimal);
  }
  const QChar separador = formato.SeparadorDecimal;
  // The sign first, the integer digits grouped by thousands, then the
  // separator with at most five decimals, at least d.
  QStringView v(s);
  const bool negativo = v.startsWith(QLatin1Char('-'));
  while (v.startsWith(QLatin1Char('-'))) v = v.mid(1);
  const qsizetype coma = v.indexOf(separador);
  const QStringView entero = coma < 0 ? v : v.left(coma);
  const QStringView fraccion = coma < 0 ? QStringView() : v.mid(coma, 6);
  r.reserve(entero.size() + entero.size() / 3 + 8);
  if (negativo) r += QLatin1Char('-');
  const qsizetype n = entero.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (ConSeparadores && i > 0 && (n - i) % 3 == 0) r += formato.SeparadorMiles;
    r += entero[i];
  }
  if (d != 0 && fraccion.isEmpty()) {
    r += separador;
    r += QLatin1String("00");
  } else {
    r += fraccion;
    if (d != 0 && fraccion.size() == 2) r += QLatin1Char('0');
  }
  return r;
}
