#include "common/NormalizacionCampos.h"

#include <QChar>
#include <cmath>

#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

bool enLista(char16_t c, const char* lista) {
  for (const char* p = lista; *p; ++p) {
    if (c == static_cast<unsigned char>(*p)) return true;
  }
  return false;
}

bool esDigito(char16_t c) { return c >= u'0' && c <= u'9'; }
bool esMayuscula(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool esMinuscula(char16_t c) { return c >= u'a' && c <= u'z'; }

bool tipoEnMayusculas(int tipo) {
  switch (tipo) {
    case 0: case 1: case 2: case 4: case 5: case 6: case 7: case 14: case 16:
      return true;
    default:
      return false;
  }
}

// The plain letter of an accented letter of ISO-8859-1 ("ã" "a", "Ô" "O",
// "ý" "y", "ø" "o"); Ñ, ñ, Ç and ç, and every other character, stay.
char16_t letraBase(char16_t c) {
  if (c < 0xC0 || c > 0xFF || c == u'Ñ' || c == u'ñ' || c == u'Ç' || c == u'ç') return c;
  if (c == u'Ø') return u'O';
  if (c == u'ø') return u'o';
  const QString d = QChar(c).decomposition();
  return d.isEmpty() ? c : d.at(0).unicode();
}

// a-z, ñ and ç to capitals; accented letters to the plain capital (the
// agency's rule: names without accents, never without their letters).
char16_t aMayuscula(char16_t c) {
  c = letraBase(c);
  if (esMinuscula(c)) return static_cast<char16_t>(c - 32);
  switch (c) {
    case u'ñ': return u'Ñ';
    case u'ç': return u'Ç';
    default: return c;
  }
}

bool seConserva(char16_t c, int tipo) {
  if (c > 255) return false;
  switch (tipo) {
    case 0:
      return esMayuscula(c) || enLista(c, " ,.:;");
    case 1:
      // 135 and 209 as the older code page wrote Ç and Ñ, and Ç as every
      // other agency file writes it.
      return (c >= 32 && c <= 128) || c == 135 || c == 199 || c == 209;
    case 2:
      return esDigito(c) || esMayuscula(c);
    case 3:
      return esDigito(c);
    case 4:
      return esDigito(c) || esMayuscula(c) || enLista(c, " *.:;");
    case 5:
      return esDigito(c) || esMayuscula(c) || enLista(c, " ,:;");
    case 6:
      return esMayuscula(c) || enLista(c, " ',-.") || c == 180 || c == 199 || c == 209;
    case 16:
      // The names of the informative returns: kind 6 with its digits, as
      // the designs call those fields alphanumeric ("COMUNIDAD PEÑALBA 12").
      return esDigito(c) || seConserva(c, 6);
    case 7:
    case 14:
      return esDigito(c) || esMayuscula(c) || enLista(c, " %&',-./:;_") || c == 180 ||
             c == 199 || c == 209;
    case 8:
      return esDigito(c) || c == u',' || c == u'-';
    case 9:
      return esDigito(c) || c == u'-' || c == FormatoRegional().SeparadorDecimal.unicode();
    case 10:
      return esMayuscula(c) || esMinuscula(c) || enLista(c, " ,.:;") || c == 130 || c == 144 ||
             (c >= 160 && c <= 165) || c == 181 || c == 214 || c == 224 || c == 233;
    case 11:
      return esDigito(c) || c == u'.';
    case 12:
      return enLista(c, " *-NPS");
    case 13:
      return c >= 32 && c <= 240;
    case 15:
      return (c >= 32 && c <= 240) || c == 241 || c == 243 || c == 250;
    default:
      return false;
  }
}

char16_t sinAcento(char16_t c) {
  switch (c) {
    case u'Ñ': return u'N';
    case u'ñ': return u'n';
    case u'Ç': return u'C';
    case u'ç': return u'c';
    default: return letraBase(c);
  }
}

// Whether every character is one of A-Z and a-z.
bool soloLetrasLatinas(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (QChar c : texto)
    if (!esMayuscula(c.unicode()) && !esMinuscula(c.unicode())) return false;
  return true;
}

// What NormalizarTexto appends of one character: the character as the
// kind writes it when the kind keeps it, else its plain letters; Perdida
// is set when a letter leaves out all or part of itself.
void anadirCaracter(QString& resultado, char16_t c, int tipo, bool mayusculas, bool& perdida) {
  char16_t escrito = mayusculas ? aMayuscula(c) : c;
  // Kind 15 writes every letter without its accent, before the set is
  // applied, so that no accented letter is lost.
  if (tipo == 15) escrito = sinAcento(escrito);
  if (seConserva(escrito, tipo)) {
    resultado.append(QChar(escrito));
    return;
  }
  // Only the kinds that write letters take plain letters: the flags of
  // kind 12 and the digits of kinds 3, 8, 9 and 11 take none.
  if (!seConserva(u'A', tipo)) return;
  const QString base = LetrasBase(QChar(c));
  if (base.isEmpty()) {
    if (EsLetraDeNombre(QChar(c))) perdida = true;
    return;
  }
  for (QChar b : base) {
    const char16_t l = mayusculas ? aMayuscula(b.unicode()) : b.unicode();
    if (seConserva(l, tipo))
      resultado.append(QChar(l));
    else
      perdida = true;
  }
}

// The text through the kind's set, before blanks are joined and the width
// applied; Perdidas gets each letter that has no place in it.
QString aplicarTipo(const QString& texto, int tipo, QString* perdidas) {
  QString resultado;
  resultado.reserve(texto.size());
  const bool mayusculas = tipoEnMayusculas(tipo);
  // A letter pasted with its combining mark ("n" and U+0303) is taken as the
  // one letter it makes ("ñ"), so that it is kept where the kind keeps it.
  QString entrada = texto.normalized(QString::NormalizationForm_C);
  // ß has no single plain letter: it is written "ss".
  if (entrada.contains(QChar(0xDF))) entrada.replace(QChar(0xDF), QStringLiteral("ss"));
  for (qsizetype i = 0; i < entrada.size(); ++i) {
    const QChar qc = entrada.at(i);
    // A character beyond the 16-bit range is never kept: a letter among
    // them is lost whole.
    if (qc.isHighSurrogate() && i + 1 < entrada.size() && entrada.at(i + 1).isLowSurrogate()) {
      const char32_t punto = QChar::surrogateToUcs4(qc, entrada.at(i + 1));
      if (perdidas && QChar::isLetter(punto)) perdidas->append(entrada.mid(i, 2));
      ++i;
      continue;
    }
    bool perdida = false;
    anadirCaracter(resultado, qc.unicode(), tipo, mayusculas, perdida);
    if (perdida && perdidas && !perdidas->contains(qc)) perdidas->append(qc);
  }
  return resultado;
}

// Kinds that write letters and blanks: the names, addresses and texts.
bool tipoDeNombre(int tipo) { return seConserva(u' ', tipo) && seConserva(u'A', tipo); }

}  // namespace

QString LetrasBase(QChar Letra) {
  switch (Letra.unicode()) {
    case u'Æ': return QStringLiteral("AE");
    case u'æ': return QStringLiteral("ae");
    case u'Œ': return QStringLiteral("OE");
    case u'œ': return QStringLiteral("oe");
    case u'Ø': return QStringLiteral("O");
    case u'ø': return QStringLiteral("o");
    case u'Ł': return QStringLiteral("L");
    case u'ł': return QStringLiteral("l");
    case u'Đ': case u'Ð': return QStringLiteral("D");
    case u'đ': case u'ð': return QStringLiteral("d");
    case u'Ħ': return QStringLiteral("H");
    case u'ħ': return QStringLiteral("h");
    case u'ı': return QStringLiteral("i");
    case u'Ŀ': return QStringLiteral("L");
    case u'ŀ': return QStringLiteral("l");
    case u'Þ': return QStringLiteral("TH");
    case u'þ': return QStringLiteral("th");
    case u'ß': return QStringLiteral("ss");
    case u'ẞ': return QStringLiteral("SS");
    case u'Ĳ': return QStringLiteral("IJ");
    case u'ĳ': return QStringLiteral("ij");
    case u'Ŋ': return QStringLiteral("N");
    case u'ŋ': return QStringLiteral("n");
    case u'Ŧ': return QStringLiteral("T");
    case u'ŧ': return QStringLiteral("t");
    case u'ſ': return QStringLiteral("s");
    case u'ƒ': return QStringLiteral("f");
    default:
      break;
  }
  if (!Letra.isLetter()) return QString();
  // The letter without its marks: "ř" is r and a caron, "Ǻ" A, a ring and
  // an acute.
  QString base;
  for (QChar c : QString(Letra).normalized(QString::NormalizationForm_D))
    if (!c.isMark()) base.append(c);
  return soloLetrasLatinas(base) ? base : QString();
}

bool EsLetraDeNombre(QChar Caracter) {
  // The ordinal marks of "2ª" and "Nº" are letters to Unicode, not to a name.
  return Caracter.isLetter() && Caracter != QChar(0xAA) && Caracter != QChar(0xBA);
}

QString LetrasSinCabida(const QString& Texto, int Tipo) {
  if (!seConserva(u'A', Tipo)) return QString();
  QString perdidas;
  aplicarTipo(Texto, Tipo, &perdidas);
  return perdidas;
}

bool QuedaEnBlanco(const QString& Texto, int Tipo) {
  return tipoDeNombre(Tipo) && !Texto.trimmed().isEmpty() && aplicarTipo(Texto, Tipo, nullptr).trimmed().isEmpty();
}

namespace {

QString unirBlancos(const QString& texto) {
  QString resultado;
  for (QChar c : texto.trimmed()) {
    if (c == QLatin1Char(' ') && resultado.endsWith(QLatin1Char(' '))) continue;
    resultado.append(c);
  }
  return resultado;
}

QString ceros(qsizetype cantidad) {
  return cantidad > 0 ? QString(cantidad, QLatin1Char('0')) : QString();
}

}  // namespace

QString NormalizarTexto(const QString& Texto, int Tipo, int Ancho) {
  QString resultado = aplicarTipo(Texto, Tipo, nullptr);
  // (Blanks here are only the ordinary blank: the sets keep no other.)
  if (Tipo == 6 || Tipo == 7 || Tipo == 16) resultado = unirBlancos(resultado);
  if (Ancho <= 0) return resultado;
  if (resultado.size() > Ancho) return resultado.left(Ancho);
  if (Tipo == 11) return resultado;
  const qsizetype falta = Ancho - resultado.size();
  if (Tipo == 3 || Tipo == 5) return ceros(falta) + resultado;
  return resultado + QString(falta, QLatin1Char(' '));
}

QString NormalizarImporte(int Ancho, int Decimales, QChar Signo, double Importe) {
  const TPartesImporte partes = DescomponerImporte(Importe);
  QString entero = QString::number(std::llabs(partes.Entero));
  // The sign is that of the amount as written, to the cent: -0.004 is a
  // zero, never "N000...".
  if (Redondear(2, Importe) >= 0) {
    entero.prepend(ceros(Ancho - entero.size()));
  } else {
    entero.prepend(ceros(Ancho - 1 - entero.size()));
    entero.prepend(Signo);
  }
  if (Decimales != 0) entero += EnteroATexto(partes.Centimos, Decimales);
  return entero;
}

QString NormalizarImporteSigno(int Ancho, int Decimales, QChar SignoPositivo, QChar SignoNegativo,
                               double Importe) {
  const QChar signo = Redondear(2, Importe) >= 0 ? SignoPositivo : SignoNegativo;
  QString texto;
  if (Decimales != 0) {
    const TPartesImporte partes = DescomponerImporte(Importe);
    texto = QString::number(std::llabs(partes.Entero));
    texto.prepend(ceros(Ancho - 1 - texto.size()));
    texto += EnteroATexto(partes.Centimos, Decimales);
  } else {
    texto = TextoGeneral(std::fabs(Importe), 15);
    texto.prepend(ceros(Ancho - 1 - texto.size()));
  }
  return signo + texto;
}

QString NormalizarImporteDecimales(int Ancho, int Decimales, double Valor) {
  // The integer and the decimal digits come from the same 12-digit text, so
  // 0.999999 gives 0 and 99999, never 1 and 99999.
  const QString texto = TextoGeneral(Valor, 12);
  const qsizetype punto = texto.indexOf(FormatoRegional().SeparadorDecimal);
  const QString entero = punto < 0 ? texto : texto.left(punto);
  QString decimales = punto < 0 ? QString() : texto.mid(punto + 1);
  decimales = decimales.left(qMax(Decimales, 0));
  decimales += ceros(Decimales - decimales.size());
  return EnteroATexto(entero.toLongLong(), Ancho) + decimales;
}

double TextoAImporte(const QString& Texto) {
  const QString normalizado = NormalizarTexto(Texto, 8, 15);
  QString numero = normalizado.trimmed();
  if (numero.isEmpty()) return 0.0;
  const QChar decimal = FormatoRegional().SeparadorDecimal;
  bool valido = numero != QLatin1String("-");
  if (decimal != QLatin1Char('.')) {
    if (numero.count(decimal) > 1) valido = false;
    numero.replace(decimal, QLatin1Char('.'));
  }
  bool ok = false;
  const double valor = valido ? numero.toDouble(&ok) : 0.0;
  if (!ok) {
    throw ErrorConversion(QStringLiteral("\"%1\" no es un importe válido").arg(Texto.trimmed()));
  }
  return valor;
}

int ProvinciaPostal(int Postal) {
  if (Postal >= 0 && Postal <= 99999) return Postal / 1000;
  return QStringLiteral("%1").arg(Postal, 5, 10, QLatin1Char('0')).left(2).toInt();
}
