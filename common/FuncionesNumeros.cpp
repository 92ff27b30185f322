#include "common/FuncionesNumeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/rtl/FormatoRegional.h"

QString EnteroATexto(qint64 Valor, int Ancho) {
  QString texto = QString::number(Valor);
  if (Ancho > 0) {
    if (texto.size() < Ancho) texto.prepend(QString(Ancho - texto.size(), QLatin1Char('0')));
    texto.truncate(Ancho);
  }
  return texto;
}

qint64 TextoAEntero(const QString& Texto) {
  // Plain digits with an optional minus, at most 18: read directly.
  const qsizetype n = Texto.size();
  if (n > 0 && n <= 18) {
    const QChar* c = Texto.constData();
    const bool negativo = c[0] == QLatin1Char('-');
    qsizetype i = negativo ? 1 : 0;
    qint64 valor = 0;
    if (i < n) {
      for (; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u < u'0' || u > u'9') break;
        valor = valor * 10 + (u - u'0');
      }
      if (i == n) return negativo ? -valor : valor;
    }
  }
  bool ok = false;
  const qint64 valor = Texto.trimmed().toLongLong(&ok, 10);
  return ok ? valor : 0;
}

namespace {

// The common form read without the general reader: an optional minus,
// digits (no leading zero but a lone one) and the separator between
// digits, at most 15 digits in all. The digits as an integer and the power
// of ten are then exact doubles, so their quotient is the correctly
// rounded value the general reader gives.
bool leerRealSimple(QStringView t, QChar decimal, double& valor) {
  static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                          1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  qsizetype i = 0;
  const bool negativo = !t.isEmpty() && t[0] == QLatin1Char('-');
  if (negativo) ++i;
  qint64 cifras = 0;
  int total = 0, enteras = 0, decimales = 0;
  bool separador = false;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    if (c >= u'0' && c <= u'9') {
      if (++total > 15) return false;
      if (separador) {
        ++decimales;
      } else {
        if (enteras == 1 && cifras == 0) return false;  // a leading zero
        ++enteras;
      }
      cifras = cifras * 10 + (c - u'0');
    } else if (c == decimal.unicode() && !separador && enteras > 0) {
      separador = true;
    } else {
      return false;
    }
  }
  if (enteras == 0 || (separador && decimales == 0)) return false;
  valor = double(cifras) / kPotencias[decimales];
  if (negativo) valor = -valor;
  return true;
}

double leerReal(const QString& texto, QChar decimal) {
  double simple = 0;
  if (leerRealSimple(QStringView(texto).trimmed(), decimal, simple)) return simple;
  QString t = texto.trimmed();
  if (t.isEmpty()) return 0.0;
  // Only digits, one sign, the separator and an exponent: the C-locale
  // reader below must not see the program's thousands separator as a point.
  for (QChar c : t) {
    if (!(c.isDigit() || c == decimal || c == QLatin1Char('-') || c == QLatin1Char('+') ||
          c == QLatin1Char('e') || c == QLatin1Char('E')))
      return 0.0;
  }
  if (decimal != QLatin1Char('.')) t.replace(decimal, QLatin1Char('.'));
  bool ok = false;
  const double valor = t.toDouble(&ok);
  if (!ok || !std::isfinite(valor)) return 0.0;
  return valor;
}

QString agruparMiles(const QString& digitos) {
  QString resultado;
  const int n = static_cast<int>(digitos.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) resultado.append(FormatoRegional().SeparadorMiles);
    resultado.append(digitos.at(i));
  }
  return resultado;
}

// Sign removed, then split at the program's decimal separator.
struct TPartesTexto {
  bool negativo = false;
  QString entero;
  QString decimales;
};

// The general format with the given significant digits, in fixed notation
// where it would write an exponent: whole digits for large values, at most
// five decimals for tiny ones.
QString textoSinExponente(double valor, int digitos) {
  QString texto = TextoGeneral(valor, digitos);
  if (!texto.contains(QLatin1Char('e'))) return texto;
  if (std::fabs(valor) >= 1) {
    texto = QString::number(valor, 'f', 0);
  } else {
    texto = QString::number(valor, 'f', 5);
    while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
    if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
    if (texto == QLatin1String("-0")) texto = QStringLiteral("0");
  }
  texto.replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
  return texto;
}

TPartesTexto partirTexto(double valor, int digitos) {
  TPartesTexto partes;
  QString texto = textoSinExponente(valor, digitos);
  partes.negativo = texto.startsWith(QLatin1Char('-'));
  texto.remove(QLatin1Char('-'));
  const qsizetype coma = texto.indexOf(FormatoRegional().SeparadorDecimal);
  if (coma < 0) {
    partes.entero = texto;
  } else {
    partes.entero = texto.left(coma);
    partes.decimales = texto.mid(coma + 1);
  }
  return partes;
}

}  // namespace

double TextoAReal(const QString& Texto) { return leerReal(Texto, FormatoRegional().SeparadorDecimal); }

double DecimalXSAReal(const QString& Texto) { return leerReal(Texto, QLatin1Char('.')); }

namespace {
// An amount of whole cents below 10^13 in the general format of 15 digits
// without the general writer: the double nearest to n/100 (n cents) is
// within half a unit of its last bit of n/100, far closer than the half
// unit of the 15th digit, so the 15 digits are n/100's own, trailing
// zeros dropped; zero is "0". False for any other value (and -0).
bool textoCentimos(double Valor, QString& Texto) {
  if (!(std::fabs(Valor) < 1e13)) return false;
  if (Valor == 0) {
    if (std::signbit(Valor)) return false;
    Texto = QStringLiteral("0");
    return true;
  }
  const qint64 n = std::llround(Valor * 100.0);
  if (n == 0 || double(n) / 100.0 != Valor) return false;
  const qint64 a = n < 0 ? -n : n;
  char texto[32];
  char* p = texto;
  if (n < 0) *p++ = '-';
  p = std::to_chars(p, texto + sizeof texto, a / 100).ptr;
  const int centimos = int(a % 100);
  if (centimos != 0) {
    *p++ = '.';
    *p++ = char('0' + centimos / 10);
    if (centimos % 10 != 0) *p++ = char('0' + centimos % 10);
  }
  Texto = QString::fromLatin1(texto, p - texto);
  return true;
}
}  // namespace

QString TextoGeneral(double Valor, int Digitos) {
  QString texto;
  if (Digitos == 15 && textoCentimos(Valor, texto)) {
    texto.replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
    return texto;
  }
  texto = QString::number(Valor, 'g', Digitos);
  // The general format keeps fixed notation down to 0.00001, where Qt's
  // 'g' already writes an exponent below 0.0001.
  const double magnitud = std::fabs(Valor);
  if (magnitud >= 1e-5 && magnitud < 1e-4 && texto.contains(QLatin1Char('e'))) {
    texto = QString::number(Valor, 'f', Digitos + 4);
    while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
    if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
  }
  texto.replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
  return texto;
}

namespace {

// The nearest double to the decimal Cifras × 10^Exponente.
double leerDecimal(const std::string& cifras, int exponente) {
  const std::string texto = cifras + 'e' + std::to_string(exponente);
  double valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

}  // namespace

double RedondearDecimal(int Decimales, double Valor, const char* Umbral) {
  if (!std::isfinite(Valor) || Valor == 0.0) return std::isfinite(Valor) ? 0.0 : Valor;
  // The shortest decimal text that reads back as the value: "d.ddde±x".
  char texto[64];
  const auto fin = std::to_chars(texto, texto + sizeof texto, std::fabs(Valor),
                                 std::chars_format::scientific).ptr;
  char* e = std::find(texto, fin, 'e');
  std::string cifras(1, texto[0]);
  if (texto + 1 < e) cifras.append(texto + 2, e);
  int exponente = 0;
  std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), fin, exponente);
  // Digits kept: the integer digits (exponente + 1) and the decimals.
  const long long guardadas = static_cast<long long>(exponente) + 1 + Decimales;
  if (guardadas >= static_cast<long long>(cifras.size())) return Valor;  // nothing below the place
  qint64 entero = 0;
  for (long long i = 0; i < guardadas; ++i) entero = entero * 10 + (cifras[i] - '0');
  // The rest rounds away from zero once the decimal threshold (kept digits,
  // then Umbral) reads as this double or less: a half that the double
  // cannot tell from its neighbours counts as reached.
  const std::string umbral(Umbral);
  const std::string base = guardadas > 0 ? std::to_string(entero) : std::string();
  const double limite = leerDecimal(base + umbral, -Decimales - static_cast<int>(umbral.size()));
  if (limite <= std::fabs(Valor)) ++entero;
  const double resultado = entero == 0 ? 0.0 : leerDecimal(std::to_string(entero), -Decimales);
  return Valor < 0 && resultado != 0.0 ? -resultado : resultado;
}

double Redondear(int Decimales, double Valor) { return RedondearDecimal(Decimales, Valor, "5"); }

int RedondearArriba(double Valor) {
  if (Valor == 0) return 0;
  const double entero = std::trunc(Valor);
  if (Valor > 0) {
    if (Valor < 1) return 1;
    return static_cast<int>(entero == Valor ? Valor : entero + 1);
  }
  if (Valor > -1) return 0;
  return static_cast<int>(entero == Valor ? Valor : entero + 1);
}

TPartesImporte DescomponerImporte(double Importe) {
  const double redondeado = Redondear(2, Importe);
  TPartesImporte partes;
  // Beyond 10^15 a double holds no cents; the integer part is kept in range.
  if (!(std::fabs(redondeado) < 1e15)) {
    if (std::isnan(redondeado)) return partes;
    partes.Entero = std::fabs(redondeado) < 9e18 ? static_cast<qint64>(redondeado)
                    : redondeado > 0             ? std::numeric_limits<qint64>::max()
                                                 : std::numeric_limits<qint64>::min();
    return partes;
  }
  partes.Entero = static_cast<qint64>(std::trunc(redondeado));
  const qint64 enCentimos = std::llround(std::fabs(redondeado) * 100.0);
  partes.Centimos = static_cast<int>(enCentimos - std::llabs(partes.Entero) * 100);
  return partes;
}

QString FormatearNumero(int Decimales, const QString& Separador, bool Agrupar, int AnchoEntero,
                        double Valor) {
  // Every decimal in the program's separator, ungrouped: an amount of whole
  // cents is its general text (two decimals at most).
  if (Decimales == 99 && Separador.isEmpty() && !Agrupar && AnchoEntero == 0) {
    QString texto;
    if (textoCentimos(Valor, texto)) {
      const QChar separador = FormatoRegional().SeparadorDecimal;
      if (separador != QLatin1Char('.')) texto.replace(QLatin1Char('.'), separador);
      return texto;
    }
  }
  TPartesTexto partes = partirTexto(Valor, 15);
  partes.decimales.truncate(5);
  const bool todos = Decimales == 99;
  if (todos) Decimales = static_cast<int>(partes.decimales.size());
  QString entero = partes.entero;
  if (AnchoEntero != 0) entero = EnteroATexto(TextoAEntero(entero), AnchoEntero);
  if (Agrupar) entero = agruparMiles(entero);
  QString separador;
  if (Separador.isEmpty()) {
    separador = FormatoRegional().SeparadorDecimal;
  } else if (Separador != QLatin1String("0")) {
    separador = Separador;
  }
  QString texto = entero;
  if (Decimales > 0) {
    QString digitos = partes.decimales.left(Decimales);
    if (!todos) digitos.append(QString(Decimales - digitos.size(), QLatin1Char('0')));
    texto += separador + digitos;
  }
  return partes.negativo ? QLatin1Char('-') + texto : texto;
}

QString FormatearNumeroDecimales(int Decimales, double Valor) {
  return FormatearNumero(Decimales, QString(), true, 0, Valor);
}

QString FormatearNumeroMiles(double Valor) { return FormatearNumero(99, QString(), true, 0, Valor); }

QString PesetasAEurosTexto(int Decimales, bool Agrupar, double Pesetas) {
  const double euros = Redondear(Decimales, Pesetas / 166.386);
  TPartesTexto partes = partirTexto(euros, 15);
  QString texto = Agrupar ? agruparMiles(partes.entero) : partes.entero;
  QString decimales = partes.decimales;
  if (Decimales == 2 || Decimales == 3)
    decimales.append(QString(Decimales - decimales.size(), QLatin1Char('0')));
  if (!decimales.isEmpty()) texto += FormatoRegional().SeparadorDecimal + decimales;
  return partes.negativo ? QLatin1Char('-') + texto : texto;
}

QString CentenaEnLetra(int Numero, bool Masculino) {
  static const char* const kCentenasMasculino[] = {"ciento",       "doscientos", "trescientos",
                                                   "cuatrocientos", "quinientos", "seiscientos",
                                                   "setecientos",  "ochocientos", "novecientos"};
  static const char* const kCentenasFemenino[] = {"ciento",       "doscientas", "trescientas",
                                                  "cuatrocientas", "quinientas", "seiscientas",
                                                  "setecientas",  "ochocientas", "novecientas"};
  static const char* const kUnidades[] = {"uno",  "dos",   "tres",  "cuatro", "cinco",
                                          "seis", "siete", "ocho",  "nueve",  "diez",
                                          "once", "doce",  "trece", "catorce", "quince"};
  static const char* const kDecenas[] = {"dieci",     "veinti",    "treinta",
                                         "cuarenta",  "cincuenta", "sesenta",
                                         "setenta",   "ochenta",   "noventa"};
  auto unidad = [&](int u) {
    return (u == 1 && !Masculino) ? QStringLiteral("una") : QString::fromLatin1(kUnidades[u - 1]);
  };
  if (Numero <= 0 || Numero > 999) return QString();
  if (Numero == 100) return QStringLiteral(" cien ");
  QString texto;
  const int centenas = Numero / 100;
  if (centenas >= 1) {
    texto += QString::fromLatin1(Masculino ? kCentenasMasculino[centenas - 1]
                                           : kCentenasFemenino[centenas - 1]) +
             QLatin1Char(' ');
  }
  const int resto = Numero % 100;
  if (resto == 20) {
    texto += QStringLiteral(" veinte ");
  } else if (resto >= 1 && resto <= 15) {
    texto += unidad(resto);
  } else if (resto >= 16) {
    const int decena = resto / 10;
    const int unidades = resto % 10;
    texto += QLatin1Char(' ') + QString::fromLatin1(kDecenas[decena - 1]);
    if (decena > 2 && unidades != 0) texto += QStringLiteral(" y ");
    if (unidades != 0) texto += unidad(unidades);
  }
  return texto;
}

namespace {

// The words of a count of thousands or millions: before "mil" and
// "millones" the masculine "uno" is shortened ("veintiun mil", "ciento un
// millones"); the feminine keeps "una" ("veintiuna mil").
QString cuentaEnLetra(qint64 n, bool masculino) {
  QString texto = CentenaEnLetra(static_cast<int>(n), masculino);
  if (masculino && texto.endsWith(QLatin1String("uno"))) texto.chop(1);
  return texto;
}

// Millions beyond 999 (amounts of 1,000 million or more) are written as
// thousands of millions.
QString millaresEnLetra(qint64 n, bool masculino) {
  QString texto;
  const qint64 miles = n / 1000;
  if (miles == 1) {
    texto += QStringLiteral(" mil ");
  } else if (miles > 1) {
    texto += cuentaEnLetra(miles % 1000, masculino) + QStringLiteral(" mil ");
  }
  texto += cuentaEnLetra(n % 1000, masculino);
  return texto;
}

}  // namespace

QString ImporteEnLetra(bool Mayusculas, bool Masculino, double Importe) {
  const TPartesImporte partes = DescomponerImporte(Importe);
  // The integer part is taken from the amount rounded to cents, like the
  // cents: 1.999 reads "dos", not "uno".
  const qint64 entero = std::llabs(partes.Entero);
  QString texto;
  if (Importe < 0) texto = QStringLiteral("menos ");
  // An amount below one unit (and zero) starts with "cero".
  if (entero == 0) texto += QStringLiteral("cero");
  const qint64 millones = entero / 1000000;
  const qint64 miles = (entero % 1000000) / 1000;
  const qint64 unidades = entero % 1000;
  if (millones == 1) {
    texto += QStringLiteral(" un millon ");
  } else if (millones > 1) {
    texto += millaresEnLetra(millones, Masculino) + QStringLiteral(" millones ");
  }
  if (miles == 1) {
    texto += QStringLiteral(" mil ");
  } else if (miles > 1) {
    texto += cuentaEnLetra(miles, Masculino) + QStringLiteral(" mil ");
  }
  if (unidades > 0) texto += CentenaEnLetra(static_cast<int>(unidades), Masculino);
  const int centimos = partes.Centimos;
  if (centimos != 0) {
    // Cents below 10 carry "cero" in both forms: "coma cinco" would read as
    // half a unit.
    if (Masculino) {
      texto += centimos >= 10 ? QStringLiteral(" con ") : QStringLiteral(" con cero ");
    } else {
      texto += centimos >= 10 ? QStringLiteral(" coma ") : QStringLiteral(" coma cero ");
    }
    texto += CentenaEnLetra(centimos, Masculino);
  }
  QString compacto;
  compacto.reserve(texto.size());
  for (QChar c : texto) {
    if (c == QLatin1Char(' ') && (compacto.isEmpty() || compacto.back() == QLatin1Char(' '))) continue;
    compacto.append(c);
  }
  if (Mayusculas) {
    for (QChar& c : compacto) {
      if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    }
  } else if (!compacto.isEmpty() && compacto.at(0) >= QLatin1Char('a') &&
             compacto.at(0) <= QLatin1Char('z')) {
    compacto[0] = QChar(compacto.at(0).unicode() - 32);
  }
  return compacto;
}
