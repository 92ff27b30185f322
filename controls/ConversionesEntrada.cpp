/*
 * Turns the text typed in a field into the text to show and a value, and turns values back into
 * text to edit. ConvertirTexto picks a converter by field type; the converter fills Mostrado, plus
 * V for numbers or Vf for dates, hours and months as a single integer. A result can also come back
 * as constructed, which stands for an empty field, or refused, with Rechazado and a message.
 * TextoParaTeclear goes the other way and writes bare digits in the order in which the converters
 * cut them by position, so the two sides must change together.
 */
#include "controls/ConversionesEntrada.h"

#include <QRegularExpression>
#include <cmath>

#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/rtl/Reloj.h"

// Fills in just the separators and today's date; the type and the remaining options stay as
// constructed until the caller sets them.
TOpcionesConversion OpcionesConversionActuales() {
  TOpcionesConversion o;
  o.SeparadorDecimal = FormatoRegional().SeparadorDecimal;
  o.SeparadorMiles = FormatoRegional().SeparadorMiles;
  o.SeparadorFecha = FormatoRegional().SeparadorFecha;
  o.Hoy = FechaHoy();
  return o;
}

// A value outside the range of int gives 0 instead of a wrapped number: 3000000000 becomes 0.
int EnteroDeTexto(const QString& Texto) {
  const qint64 v = TextoAEntero(Texto);
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return 0;
  return static_cast<int>(v);
}

// Which number means "empty" depends on ValorCero: without it 0 gives an empty text and -1 is
// written out; with it 0 is a real value and -1 gives the empty text.
QString TextoDeEntero(int Valor, bool Ceros, bool ValorCero, int Longitud) {
  if (Valor == 0 && !ValorCero) return QString();
  if (Valor == -1 && ValorCero) return QString();
  if (Ceros) return EnteroATexto(Valor, Longitud);
  return QString::number(Valor);
}

namespace {

QString Cifras(int Valor, int Ancho) { return EnteroATexto(Valor, Ancho); }

// A plain number with the decimal separator given: optional "-", digits,
// optional separator and digits, at least one digit.
bool EsNumeroSencillo(const QString& Texto, QChar Decimal) {
  // The separator is escaped because a bare "." in the pattern would match any character.
  static const QString patron = QStringLiteral("^-?[0-9]*(%1[0-9]*)?$");
  const QRegularExpression re(patron.arg(QRegularExpression::escape(QString(Decimal))));
  if (!re.match(Texto).hasMatch()) return false;
  // The pattern alone also lets "", "-" and "-," through, hence the search for one digit.
  for (QChar c : Texto)
    if (c.isDigit()) return true;
  return false;
}

double LeerNumero(const QString& Texto, QChar Decimal) {
  QString t = Texto;
  t.replace(Decimal, QLatin1Char('.'));
  return t.toDouble();
}

// The parts stay as text so that zeros keep their place: the fraction of "1,05" is "05", not 5.
struct TPartesNumero {
  bool Negativo = false;
  QString Entera;
  QString Fraccion;
  bool HayFraccion = false;
};

// Sign and split of a number typed with "." or "," as separator: the
// fraction is at most Cifras characters after the first separator.
TPartesNumero PartirNumero(QString Texto, int CifrasFraccion) {
  TPartesNumero p;
  p.Negativo = Texto.startsWith(QLatin1Char('-'));
  Texto.remove(QLatin1Char('-'));
  QChar separador;
  if (Texto.contains(QLatin1Char('.')))
    separador = QLatin1Char('.');
  else if (Texto.contains(QLatin1Char(',')))
    separador = QLatin1Char(',');
  if (separador.isNull()) {
    p.Entera = Texto;
    return p;
  }
  const auto pos = Texto.indexOf(separador);
  p.Entera = Texto.left(pos);
  p.Fraccion = Texto.mid(pos + 1, CifrasFraccion);
  p.Entera.remove(separador);
  p.Fraccion.remove(separador);
  // A separator with nothing after it is no fraction, so ConvertirNumero shows "12," as "12".
  p.HayFraccion = !p.Fraccion.isEmpty();
  return p;
}

// Mostrado and Conservar stay as constructed here, unlike in the refusal that ConvertirImporte
// builds for itself to keep the typed text.
TResultadoConversion Rechazo(const QString& Mensaje) {
  TResultadoConversion r;
  r.Rechazado = true;
  r.Mensaje = Mensaje;
  return r;
}

QString MensajeDias(int Mes, int Dias) {
  return QStringLiteral("El mes de ") + NombreMes(Mes, false) + QStringLiteral(" tiene ") +
         QString::number(Dias) + QStringLiteral(" días ");
}

const QString kMesIncorrecto = QStringLiteral(" Mes incorrecto ");

// Accepts "." or "," and rewrites it with the configured separator: when that is ",", "3.14" is
// shown as "3,14" and V is 3.14. Decimals past the eighth are cut, not rounded.
TResultadoConversion ConvertirNumero(const QString& Texto, const TOpcionesConversion& o) {
  TResultadoConversion r;
  const TPartesNumero p = PartirNumero(Texto, 8);
  QString t = (p.Negativo ? QStringLiteral("-") : QString()) + p.Entera;
  if (p.HayFraccion) t += o.SeparadorDecimal + p.Fraccion;
  if (!EsNumeroSencillo(t, o.SeparadorDecimal)) return r;  // reads as no number: empty
  r.Mostrado = t;
  r.V = LeerNumero(t, o.SeparadorDecimal);
  return r;
}

// The text is not split first, so only the configured separator is accepted and the text is shown
// just as typed, leading zeros included.
TResultadoConversion ConvertirEnteroLargo(const QString& Texto, const TOpcionesConversion& o) {
  TResultadoConversion r;
  if (!EsNumeroSencillo(Texto, o.SeparadorDecimal)) return r;
  r.Mostrado = Texto;
  r.V = LeerNumero(Texto, o.SeparadorDecimal);
  return r;
}

// The digits after the separator are the last six of a number in the millions, and the head is one
// less than its millions: "2,5" is padded to "2,500000" and gives V = 3.5 * 1000000 = 3500000.
// TextoCientificoDeValor undoes this, so both must keep the same offset.
TResultadoConversion ConvertirCientifico(const QString& Texto, const TOpcionesConversion& o) {
  TResultadoConversion r;
  TPartesNumero p = PartirNumero(Texto, 8);
  if (!p.HayFraccion) p.Fraccion = QStringLiteral("000000");
  while (p.Fraccion.size() < 6) p.Fraccion.append(QLatin1Char('0'));
  const QString signo = p.Negativo ? QStringLiteral("-") : QString();
  const QString t = signo + p.Entera + o.SeparadorDecimal + p.Fraccion;
  if (!EsNumeroSencillo(t, o.SeparadorDecimal)) return r;
  r.Mostrado = t;
  // p.Entera carries no sign, so the 1 is added to the magnitude and the sign goes in front
  // afterwards: "-2,5" gives -3500000. A signed head would lose the minus of "-0,5".
  const qint64 entera = TextoAEntero(p.Entera);
  const QString valor = signo + QString::number(entera + 1) + QLatin1Char('.') + p.Fraccion;
  r.V = valor.toDouble() * 1000000.0;
  return r;
}

QString AgruparMiles(const QString& Entera, QChar Miles) {
  QString resultado = Entera;
  // Goes from right to left so that an insertion does not shift the positions still to come:
  // "1234567" gets a separator at 4, then at 1. Entera must come without its sign, or "-123" would
  // become "-.123".
  for (auto i = resultado.size() - 3; i > 0; i -= 3) resultado.insert(i, Miles);
  return resultado;
}

// True when every group after the first point of Entera is three digits
// ("12.345.678"): the points set off thousands.
bool GruposDeMiles(const QString& Entera) {
  const QStringList grupos = Entera.split(QLatin1Char('.'));
  // The first group may have any length but may not be empty, so ".345.678" does not pass. Digits
  // are not checked here; EsNumeroSencillo does that later on the joined text.
  if (grupos.size() < 2 || grupos.first().isEmpty()) return false;
  for (qsizetype i = 1; i < grupos.size(); ++i)
    if (grupos.at(i).size() != 3) return false;
  return true;
}

// The integer part and the fraction of an amount typed as accountants type
// it: "," is the decimal comma and "." set off thousands when a comma
// follows them ("1.210,00") or when they group by three ("12.345.678");
// one point alone is a decimal point (the keypad's key: "1234.5"). False
// when the text is no amount ("1,2.3", "1.2.3", "1,2,3").
bool PartesImporte(const QString& Texto, QString& Entera, QString& Fraccion, bool& HayFraccion) {
  // The three outputs are written even when the answer is false, so they mean something only after
  // true.
  Entera = Texto;
  Fraccion.clear();
  HayFraccion = false;
  const qsizetype comas = Texto.count(QLatin1Char(','));
  const qsizetype puntos = Texto.count(QLatin1Char('.'));
  qsizetype separador = -1;
  if (comas > 1) return false;
  if (comas == 1) {
    separador = Texto.indexOf(QLatin1Char(','));
    const QString antes = Texto.left(separador);
    if (Texto.indexOf(QLatin1Char('.'), separador) >= 0) return false;
    if (puntos > 0 && !GruposDeMiles(antes)) return false;
  } else if (puntos == 1) {
    // Without a comma, a single point is decimal even before three digits: "1.210" is 1.21,
    // whereas "1.210," is 1210.
    separador = Texto.indexOf(QLatin1Char('.'));
  } else if (puntos > 1 && !GruposDeMiles(Texto)) {
    return false;
  }
  if (separador >= 0) {
    Entera = Texto.left(separador);
    // Five decimals at most; the rest are cut, not rounded.
    Fraccion = Texto.mid(separador + 1, 5);
    HayFraccion = !Fraccion.isEmpty();
  }
  Entera.remove(QLatin1Char('.'));
  return true;
}

TResultadoConversion ConvertirImporte(const QString& Texto, const TOpcionesConversion& o) {
  TResultadoConversion r;
  // A text that begins with "=" stays as typed, whatever signs follow.
  if (Texto.startsWith(QLatin1Char('='))) {
    // V is not set: the text is passed on without being read as a number.
    r.Mostrado = Texto;
    return r;
  }
  // A text that is no amount stays in the field, refused, so that the user
  // mends it rather than lose it to a zero.
  TResultadoConversion rechazo;
  rechazo.Mostrado = Texto;
  rechazo.Mensaje = QStringLiteral(" Importe incorrecto ");
  rechazo.Rechazado = true;
  rechazo.Conservar = true;

  QString t = Texto;
  // A sign after the first character ("5-3", "-5-3") makes the text no
  // amount.
  for (qsizetype i = 1; i < t.size(); ++i)
    if (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')) return rechazo;
  // The sign is noted before it is stripped, so that entera can be grouped without it; it is put
  // back in both llano and Mostrado.
  const bool negativo = t.startsWith(QLatin1Char('-'));
  for (QChar c : {QLatin1Char('='), QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('*'),
                  QLatin1Char('/')})
    t.remove(c);
  QString entera;
  QString fraccion;
  bool hayFraccion = false;
  if (!PartesImporte(t, entera, fraccion, hayFraccion)) return rechazo;
  const QString signo = negativo ? QStringLiteral("-") : QString();
  // llano is the amount without thousands separators, the form that EsNumeroSencillo and
  // LeerNumero can read; the separators go into Mostrado alone.
  QString llano = signo + entera;
  if (hayFraccion) llano += o.SeparadorDecimal + fraccion;
  if (!EsNumeroSencillo(llano, o.SeparadorDecimal)) return rechazo;
  // A text too long for a double reads as infinity, which the limit below refuses as well.
  const double valor = LeerNumero(llano, o.SeparadorDecimal);
  // An amount beyond what an amount holds to the cent is no amount either.
  if (!(std::fabs(valor) < kLimiteImportes)) return rechazo;
  // Zero counts as an empty field: "0" and "0,00" return with nothing shown and no value set.
  if (valor == 0.0) return r;
  // Only the shown text is padded, V being already computed: "5" shows "5,00" and "5,1" shows
  // "5,10", while "5,123" keeps its three decimals.
  if (o.Moneda == MEEuros) {
    if (!hayFraccion) fraccion = QStringLiteral("00");
    else if (fraccion.size() == 1) fraccion.append(QLatin1Char('0'));
    hayFraccion = true;
  }
  r.Mostrado = signo + AgruparMiles(entera, o.SeparadorMiles);
  if (hayFraccion) r.Mostrado += o.SeparadorDecimal + fraccion;
  r.V = valor;
  return r;
}

// Hoy is yyyymmdd. With 20250310, year 0 becomes 2025, 49 becomes 2049 and 50 becomes 1950; years
// from 100 up are left as they are.
int AnoConSiglo(int Ano, int Hoy) {
  const int anoHoy = Hoy / 10000;
  if (Ano == 0) return anoHoy;
  if (Ano < 100) return Ano >= 50 ? 1900 + Ano : Ano + 100 * (anoHoy / 100);
  return Ano;
}

// Gives 0 when nothing matches, which ConvertirFecha refuses as a wrong month. The comparison is
// exact, case included, as it is in MesDeNombre.
int MesDeAbreviatura(const QString& Palabra) {
  for (int m = 1; m <= 12; ++m)
    if (NombreMesIdioma(m, false, 5) == Palabra) return m;
  return 0;
}

int MesDeNombre(const QString& Palabra) {
  for (int m = 1; m <= 12; ++m)
    if (NombreMes(m, false) == Palabra) return m;
  return 0;
}

// Reads bare digits in day, month, year order, or the worded form that TeCorta and TeLarga
// themselves show, so that a date already shown converts again to the same value.
TResultadoConversion ConvertirFecha(const QString& Texto, const TOpcionesConversion& o) {
  int dia = 0;
  int mes = 0;
  int ano = 0;
  auto normal = [&](QString t) {
    // The cuts are by position, so day and month take two digits each: "050324" is day 5, month 3,
    // year 24.
    t.remove(o.SeparadorFecha);
    dia = static_cast<int>(TextoAEntero(t.mid(0, 2)));
    mes = static_cast<int>(TextoAEntero(t.mid(2, 2)));
    ano = static_cast<int>(TextoAEntero(t.mid(4, 4)));
  };
  auto partes = [&](const QString& separador, bool recortar, int (*buscarMes)(const QString&)) {
    const auto pos = Texto.indexOf(separador);
    dia = static_cast<int>(TextoAEntero(Texto.left(pos)));
    const QString resto = Texto.mid(pos + separador.size());
    QString palabra;
    // With a single separator there is no month word: palabra stays empty, no month matches and
    // the date is refused.
    if (const auto pos2 = resto.indexOf(separador); pos2 >= 0) {
      palabra = resto.left(pos2);
      if (recortar) palabra = palabra.trimmed();
      ano = static_cast<int>(TextoAEntero(resto.mid(pos2 + separador.size())));
    } else {
      ano = static_cast<int>(TextoAEntero(resto));
    }
    mes = buscarMes(palabra);
  };
  if (o.SalidaFecha == TeCorta && Texto.contains(QLatin1Char('-')))
    partes(QStringLiteral("-"), true, MesDeAbreviatura);
  else if (o.SalidaFecha == TeLarga && Texto.contains(QStringLiteral(" de ")))
    partes(QStringLiteral(" de "), false, MesDeNombre);
  else
    normal(Texto);

  ano = AnoConSiglo(ano, o.Hoy);
  if (mes < 1 || mes > 12) return Rechazo(kMesIncorrecto);
  // The month must be checked before this, since DiasMes and the message both depend on it. The
  // year can still be 0 when Hoy carries none, and year 1 is used then.
  const int dias = DiasMes(mes, ano == 0 ? 1 : ano);
  if (dia < 1 || dia > dias) return Rechazo(MensajeDias(mes, dias));

  TResultadoConversion r;
  switch (o.SalidaFecha) {
    case TeNormal:
      r.Mostrado = Cifras(dia, 2) + o.SeparadorFecha + Cifras(mes, 2) + o.SeparadorFecha + Cifras(ano, 4);
      break;
    case TeCorta:
      r.Mostrado = QString::number(dia) + QLatin1Char('-') + NombreMesIdioma(mes, false, 5) +
                QLatin1Char('-') + QString::number(ano);
      break;
    case TeLarga:
      r.Mostrado = QString::number(dia) + QStringLiteral(" de ") + NombreMes(mes, false) +
                QStringLiteral(" de ") + QString::number(ano);
      break;
  }
  // Packed as yyyymmdd, so that dates compare as plain integers: 5 March 2024 is 20240305.
  r.Vf = ano * 10000 + mes * 100 + dia;
  return r;
}

TResultadoConversion ConvertirHora(const QString& Texto) {
  QString t = Texto;
  const bool negativo = t.contains(QLatin1Char('-'));
  t.remove(QLatin1Char('-'));
  // With the sign and colon gone, hours and minutes sit at fixed positions; a final "h", as in the
  // shown "08:30h", falls beyond the cuts and does no harm.
  t.remove(QLatin1Char(':'));
  const int horas = static_cast<int>(TextoAEntero(t.mid(0, 2)));
  const int minutos = static_cast<int>(TextoAEntero(t.mid(2, 2)));
  if (horas < 0 || horas > 23) return Rechazo(QStringLiteral(" Hora incorrecta "));
  if (minutos < 0 || minutos > 59) return Rechazo(QStringLiteral(" Minutos incorrectos "));
  TResultadoConversion r;
  r.Mostrado = (negativo ? QStringLiteral("-") : QString()) + Cifras(horas, 2) + QLatin1Char(':') +
            Cifras(minutos, 2) + QLatin1Char('h');
  // Vf is a signed count of minutes, not packed digits: "-01:30" gives -90.
  r.Vf = (horas * 60 + minutos) * (negativo ? -1 : 1);
  return r;
}

TResultadoConversion ConvertirAnoMes(const QString& Texto, const TOpcionesConversion& o) {
  QString t = Texto;
  t.remove(QLatin1Char('/'));
  const int mes = static_cast<int>(TextoAEntero(t.mid(0, 2)));
  int ano = static_cast<int>(TextoAEntero(t.mid(2, 4)));
  const int anoHoy = o.Hoy / 10000;
  if (ano == 0) ano = anoHoy;
  // Years are completed from today's: in 2025, 24 becomes 2024 and 124 becomes 2124. There is no
  // turn at 50 as in AnoConSiglo, so 75 becomes 2075.
  if (ano < 100) ano += 100 * (anoHoy / 100);
  if (ano < 1000) ano += 1000 * (anoHoy / 1000);
  if (mes < 1 || mes > 12) return Rechazo(kMesIncorrecto);
  TResultadoConversion r;
  r.Mostrado = Cifras(mes, 2) + o.SeparadorFecha + Cifras(ano, 4);
  r.Vf = ano * 100 + mes;
  return r;
}

TResultadoConversion ConvertirMesDia(const QString& Texto, const TOpcionesConversion& o) {
  QString t = Texto;
  t.remove(QLatin1Char('/'));
  const int dia = static_cast<int>(TextoAEntero(t.mid(0, 2)));
  const int mes = static_cast<int>(TextoAEntero(t.mid(2, 2)));
  if (mes < 1 || mes > 12) return Rechazo(kMesIncorrecto);
  const int dias = DiasMes(mes, 2000);  // February always has 29 days here
  if (dia < 1 || dia > dias) return Rechazo(MensajeDias(mes, dias));
  TResultadoConversion r;
  r.Mostrado = Cifras(dia, 2) + o.SeparadorFecha + Cifras(mes, 2);
  // Typed day first but packed month first, so that values sort by calendar: "2902" gives 229.
  r.Vf = mes * 100 + dia;
  return r;
}

TResultadoConversion ConvertirEntero(const QString& Texto, const TOpcionesConversion& o) {
  TResultadoConversion r;
  const int ve = EnteroDeTexto(Texto);
  // Without ValorCero a zero is an empty field; a number too large for int also arrives here as 0.
  if (ve == 0 && !o.ValorCero) return r;
  r.Mostrado = o.Ceros ? EnteroATexto(ve, o.LongitudEdit) : QString::number(ve);
  r.V = ve;
  return r;
}

}  // namespace

TResultadoConversion ConvertirTexto(const QString& Cadena, const TOpcionesConversion& Opciones) {
  switch (Opciones.Tipo) {
    case Entero:
      return ConvertirEntero(Cadena, Opciones);
    case Numero:
    case NumeroCorto:
      return ConvertirNumero(Cadena, Opciones);
    case EnteroLargo:
      return ConvertirEnteroLargo(Cadena, Opciones);
    case Importe:
      return ConvertirImporte(Cadena, Opciones);
    case Cientifico:
      return ConvertirCientifico(Cadena, Opciones);
    case Fecha:
      return ConvertirFecha(Cadena, Opciones);
    case Hora:
      return ConvertirHora(Cadena);
    case AnoMes:
      return ConvertirAnoMes(Cadena, Opciones);
    case MesDia:
      return ConvertirMesDia(Cadena, Opciones);
    case Texto:
    case Contrasena:
    case NIF:
      break;
  }
  // The text types leave the switch and are shown unchanged, with no value set.
  TResultadoConversion r;
  r.Mostrado = Cadena;
  return r;
}

namespace {
// General format with the given significant digits and "." as separator,
// never in exponent form (a typed-back exponent would not read).
QString General(double V, int Cifras) {
  QString t = QString::number(V, 'g', Cifras);
  // The "g" format turns to an exponent for very small or very large values. 0.00002 with 15
  // digits comes as "2e-05"; it has -4 integer digits, so it is rewritten with 19 decimals and
  // trimmed to "0.00002". Zero is never written with an exponent, so log10 is not asked for it.
  if (t.contains(QLatin1Char('e'))) {
    const int cifrasEnteras = static_cast<int>(std::floor(std::log10(std::fabs(V)))) + 1;
    t = QString::number(V, 'f', std::max(0, Cifras - cifrasEnteras));
    // Zeros are trimmed only after a point; in a whole number they are part of the value.
    if (t.contains(QLatin1Char('.'))) {
      while (t.endsWith(QLatin1Char('0'))) t.chop(1);
      if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
  }
  return t;
}

QString General10(double V) { return General(V, 10); }
}  // namespace

QString TextoParaTeclear(TEntradaTipo Tipo, double V, int Vf) {
  switch (Tipo) {
    case Numero:
    case NumeroCorto:
    case Importe:
      // Fifteen digits: with ten, entering and leaving a field of a large
      // amount would change it (123456789,12 would come back as 123456789,1).
      return V == 0.0 ? QString() : General(V, 15);
    case Fecha:
      if (Vf == 0) return QString();
      // Unpacks yyyymmdd into the order typed: 20240305 gives day 5, month 3 and year 2024.
      return Cifras(Vf % 100, 2) + Cifras(Vf / 100 % 100, 2) + Cifras(Vf / 10000, 4);
    case Hora: {
      if (Vf == 0) return QString();
      // Split without the sign, since / and % of a negative number would put a minus in both
      // parts: -90 gives "-", 1 and 30.
      const int absoluto = std::abs(Vf);
      return (Vf < 0 ? QStringLiteral("-") : QString()) + Cifras(absoluto / 60, 2) +
             Cifras(absoluto % 60, 2);
    }
    case AnoMes:
      return Vf == 0 ? QString() : Cifras(Vf % 100, 2) + Cifras(Vf / 100, 4);
    case MesDia:
      return Vf == 0 ? QString() : Cifras(Vf % 100, 2) + Cifras(Vf / 100, 2);
    default:
      return QString();
  }
}

QString TextoCientificoDeValor(double V, QChar SeparadorDecimal) {
  // Values below a million, or with decimals, do not fit the head-and-six-digits form and are
  // written plainly.
  if (std::fabs(V) < 1000000.0 || V != std::trunc(V)) return General10(V);
  const QString t = General10(V);
  // The head moves one towards zero, undoing the 1 that ConvertirCientifico added: 3500000 has
  // head 3, giving 2 and the text "2,500000" when the separator is ",". General10 writes whole
  // numbers with all their digits, so the last six can be cut off by position.
  const qint64 cabeza = TextoAEntero(t.left(t.size() - 6)) + (V > 0 ? -1 : 1);
  // -1xxxxxx gives a head of 0, which still carries the sign.
  const QString signo = V < 0 && cabeza == 0 ? QStringLiteral("-") : QString();
  return signo + QString::number(cabeza) + SeparadorDecimal + t.right(6);
}
