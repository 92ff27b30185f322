/*
 * Turns the value of one report cell into the text that gets printed. ImprimirCelda is the core
 * behind both ImprimirCeldaListado overloads: it names the sender, runs the totals event on the
 * raw text, formats by the design line's marks, adds a looked-up description, runs the line event
 * and finally places the description cell. Formatting goes through TextoSegunMarcas, or through
 * TextoDirecto when a value can skip its text form. Descriptions found, and codes not found, are
 * kept in the TInforme so that repeated codes are not searched again.
 */
#include "listings/data/CeldasListado.h"

#include <QObject>
#include <charconv>
#include <cmath>

#include "app/Aplicacion.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "listings/data/DisenoListado.h"
#include "platform/report/MotorBandas.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

// The text reads as a number in the program's format (an optional sign,
// digits, the decimal separator and digits; no thousands separator).
bool LeeComoNumero(const QString& Texto) {
  const QStringView s = QStringView(Texto).trimmed();
  if (s.isEmpty()) return false;
  const QChar d = FormatoRegional().SeparadorDecimal;
  qsizetype i = 0;
  if (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) ++i;
  qsizetype enteros = 0, decimales = 0;
  bool separador = false;
  for (; i < s.size(); ++i) {
    if (s[i].isDigit()) {
      ++(separador ? decimales : enteros);
    } else if (s[i] == d && !separador) {
      separador = true;
    } else {
      return false;
    }
  }
  // With a comma as separator, "-12,5" and ",5" pass, while "1.234,5" fails at the point. A lone
  // sign or separator has no digits and fails here.
  return enteros > 0 || decimales > 0;
}

// The first test keeps text that is not a number from counting as zero, whatever TextoAReal makes
// of it.
bool LeeComoCero(const QString& Texto) { return LeeComoNumero(Texto) && TextoAReal(Texto) == 0; }

QString TextoPlano(double Valor) { return TextoValorCrudo(QVariant(Valor)); }

// 75 gives "01:15h", -90 gives "-01:30h" and 6005 gives "100:05h". The sign is taken off first
// because division and remainder of a negative number would both carry it.
QString Horas(qint64 Minutos) {
  const bool negativo = Minutos < 0;
  const qint64 m = negativo ? -Minutos : Minutos;
  const qint64 h = m / 60;
  return (negativo ? QStringLiteral("-") : QString()) + QStringLiteral("%1").arg(h, h >= 100 ? 3 : 2, 10, QLatin1Char('0')) +
         QLatin1Char(':') + QStringLiteral("%1").arg(m % 60, 2, 10, QLatin1Char('0')) + QLatin1Char('h');
}

// The number is checked while still 64 bits wide, so a huge value cannot wrap into the range when
// cut to int. Outside the table the text is empty.
QString Opcion(int Tabla, qint64 Numero) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || Tabla < 1 || Tabla > 100 || Numero < 1 || Numero > 24) return QString();
  return a->Opciones[Tabla][int(Numero)];
}

}  // namespace

// Null and invalid values give empty text, which the formatting below treats differently from a
// zero.
QString TextoValorCrudo(const QVariant& Valor) {
  if (!Valor.isValid() || Valor.isNull()) return QString();
  switch (Valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return FormatearNumero(99, QString(), false, 0, Valor.toDouble());
    case QMetaType::Bool: return Valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QString: return *static_cast<const QString*>(Valor.constData());
    // Whole numbers in plain decimal digits, as QString::number writes them.
    case QMetaType::LongLong:
    case QMetaType::Int: {
      // The longest 64-bit number takes 20 characters with its sign, so the buffer cannot run out.
      // to_chars writes no end mark, so the length is passed on.
      char texto[24];
      const char* fin = std::to_chars(texto, texto + sizeof texto, Valor.toLongLong()).ptr;
      return QString::fromLatin1(texto, fin - texto);
    }
    default: return Valor.toString();
  }
}

namespace {

// TextoSegunTipo with the line's tags 9 (kind), 8 (parameter) and 34
// (decimals) already read.
QString TextoSegunMarcas(int Tipo, int Parametro, int Decimales, const QString& Valor, bool Total,
                         TMonedaInforme Moneda) {
  // A value is blanked for zero only with parameter 99.
  auto blanco = [&] { return Parametro == 99 && LeeComoCero(Valor); };
  switch (Tipo) {
    case 2:
    case 10:
      if (blanco()) return QString();
      // Parameter 99 marks the blank zero, so it is kept from reaching EnteroATexto as a format
      // argument.
      if (Parametro != 0 && Parametro != 99) return EnteroATexto(TextoAEntero(Valor), Parametro);
      return Valor;
    case 3:
    case 15:
      if (blanco()) return QString();
      // Zero decimals means the text is left as it came, not rounded to a whole number.
      if (Decimales != 0) return TextoPlano(Redondear(Decimales, TextoAReal(Valor)));
      return Valor;
    case 4: return FechaATexto(double(TextoAEntero(Valor)));
    case 6: return Opcion(Parametro, TextoAEntero(Valor));
    case 8:
      if (blanco()) return QString();
      return Horas(TextoAEntero(Valor));
    case 9: {
      if (blanco()) return QString();
      const qint64 v = TextoAEntero(Valor);
      if (v == 0) return Valor;
      // 202403 is split into 3 and 2024, written on either side of the slash.
      return EnteroATexto(v % 100, 2) + QLatin1Char('/') + EnteroATexto(v / 100, 4);
    }
    case 14: {
      if (Valor.isEmpty()) return Valor;
      // The text read once: it decides the blank and gives the amount.
      double v = TextoAReal(Valor);
      // A total prints its zero even with parameter 99; a data cell leaves it blank. The text must
      // also read as a number, so unreadable text is not blanked.
      const bool cero = Parametro == 99 && v == 0 && LeeComoNumero(Valor);
      if (cero && !Total) return QString();
      if (Decimales != 0) v = Redondear(Decimales, v);
      // The report's currency picks the format. For MiPesetas the application's own currency
      // decides too: under MoEuros the plain number is printed, and with no decimals set, the text
      // exactly as it came.
      switch (Moneda) {
        case MiaEuros: return PesetasAEurosTexto(2, true, v);
        case MiPesetas: {
          const TAplicacion* a = ObtenerAplicacion();
          if (a && a->Moneda == MoEuros) return Decimales != 0 ? TextoPlano(v) : Valor;
          return ImporteATexto(true, v);
        }
        default: return ImporteATexto(true, v);
      }
    }
    default: return Valor;
  }
}

}  // namespace

QString TextoSegunTipo(const QString& Linea, const QString& Valor, bool Total, TMonedaInforme Moneda) {
  return TextoSegunMarcas(MarcaEntera(Linea, 9), MarcaEntera(Linea, 8), MarcaEntera(Linea, 34), Valor, Total, Moneda);
}

// An expression with Tag 205 belongs to column 5, while a data cell's Tag is its column as it
// stands. Columns count from 1.
int ColumnaDeControl(const TCeldaReport& Celda) {
  return Celda.Clase == TClaseCelda::Expresion ? Celda.Tag % 100 : Celda.Tag;
}

namespace {

// The description of a code looked up in its joined file by the row's keys.
void BuscarDescripcion(TInforme& Informe, const QString& Linea, QString& Valor) {
  // An empty or zero code stands for no code, so it is printed without a search and without
  // "Inexistente".
  if (Valor.isEmpty() || Valor == QLatin1String("0") || Valor == QLatin1String(" ")) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) a = Informe.Aplicacion;
  if (!a) return;
  const int fichero = MarcaEntera(Linea, 13);
  const QString primera = ValorMarca(Linea, 15);
  const QString segunda = ValorMarca(Linea, 20);
  QVariant clave1, clave2;
  if (!primera.isEmpty()) {
    // A leading underscore marks a fixed key: "_7" searches with 7. Any other text names a field
    // of the current row.
    clave1 = primera.startsWith(QLatin1Char('_')) ? QVariant(primera.mid(1)) : Informe.CampoSQL(primera);
    if (!segunda.isEmpty()) clave2 = Informe.CampoSQL(segunda);
  }
  // With a first key the code is read from the row again, because Valor may already have been
  // formatted for printing.
  const QVariant codigo = primera.isEmpty() ? QVariant(Valor) : Informe.CampoSQL(ValorMarca(Linea, 4));
  const QChar sep(0x1F);
  // The separator keeps the parts apart; without it, keys 1 and 23 would make the same entry as 12
  // and 3.
  const QString clave = QString::number(fichero) + sep + ValorMarca(Linea, 14) + sep + clave1.toString() + sep +
                        clave2.toString() + sep + codigo.toString();
  auto buscada = Informe.DescripcionesBuscadas.constFind(clave);
  TInforme::TDescripcionBuscada d;
  if (buscada != Informe.DescripcionesBuscadas.constEnd()) {
    d = *buscada;
  } else {
    int slot = 0;
    // A file that does not open leaves the value as it is and stores nothing, so the next cell
    // tries again.
    if (a->AbrirFicheroAplicacion(fichero, slot)) return;
    if (!primera.isEmpty()) {
      if (!segunda.isEmpty())
        d.Hallada = LocalizarRegistro3Claves(fichero, clave1, clave2, codigo);
      else
        d.Hallada = LocalizarRegistro2Claves(fichero, clave1, codigo);
    } else {
      d.Hallada = LocalizarRegistro(fichero, Valor);
    }
    if (d.Hallada) {
      QVariant v;
      // LeerCampo gets no key, so it relies on the record the search has just found.
      LeerCampo(fichero, ValorMarca(Linea, 14), v);
      switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: d.Texto = FormatearNumeroMiles(v.toDouble()); break;
        default: d.Texto = v.toString(); break;
      }
    }
    // Codes not found are stored as well, which spares a repeated search for each row that carries
    // them.
    Informe.DescripcionesBuscadas.insert(clave, d);
  }
  // Code 12 described as Norte prints "12 Norte", or just "Norte" with parameter 99. A code not
  // found gives "12 Inexistente" or "Inexistente".
  const bool soloDescripcion = MarcaEntera(Linea, 8) == 99;
  if (!d.Hallada) {
    Valor = soloDescripcion ? QStringLiteral("Inexistente") : Valor + QStringLiteral(" Inexistente");
    return;
  }
  const QString& descripcion = d.Texto;
  Valor = soloDescripcion ? descripcion : Valor + QLatin1Char(' ') + descripcion;
}

// The description cell of a query-joined code goes right after the code.
void ColocarDescripcion(TInforme& Informe, TBandaReport& Banda, const TCeldaReport& Codigo, const QString& Texto) {
  const QStringList& diseno = Informe.DisenoListado;
  const int columna = Codigo.Tag;
  const TInforme::TMarcasImpresion& m = Informe.MarcasImpresion(columna - 1);
  const bool fija = m.DescripcionFija;
  const int hueco = m.Hueco;
  // The first three letters give way to the new prefix: RELCliente leads to CampoEdicionCliente.
  // The name is built once and kept in the marks.
  if (m.NombreDescripcion.isNull()) m.NombreDescripcion = QStringLiteral("CampoEdicion") + Codigo.Nombre.mid(3);
  TCeldaReport* d = nullptr;
  // The remembered index is checked against size and name before use, since the band passed in may
  // hold other cells at that place.
  if (m.CeldaDescripcion >= 0 && m.CeldaDescripcion < Banda.Celdas.size() &&
      Banda.Celdas[m.CeldaDescripcion].Nombre == m.NombreDescripcion) {
    d = &Banda.Celdas[m.CeldaDescripcion];
  } else {
    d = Banda.Celda(m.NombreDescripcion);
    if (!d) return;
    m.CeldaDescripcion = int(d - Banda.Celdas.data());
  }
  // A code at 100 whose text is 60 wide puts the description at 200 with the default gap of 40. A
  // fixed description keeps its place.
  if (!fija)
    d->Izquierda = Codigo.Izquierda +
                   AnchoTextoReport(Banda.Fuente, Banda.Puntos, Codigo.Negrita, Codigo.Cursiva, Texto) +
                   (hueco == 0 ? 40 : hueco);
  if (d->AutoAjuste) return;
  if (columna == diseno.size()) {
    d->AutoAjuste = true;
    return;
  }
  // Marks count from 0 and columns from 1, so this index is the next column. If that starts at 500
  // and the description at 200, the width is 290; with no room left, the cell adjusts itself.
  const int siguiente = Informe.MarcasImpresion(columna).Izquierda;
  if (siguiente > d->Izquierda)
    d->Ancho = siguiente - d->Izquierda - 10;
  else
    d->AutoAjuste = true;
}

}  // namespace

namespace {

// The text of a data cell's value by its line's kind, without passing
// through the value's text, for the values whose text would be read back
// as the same value: an amount of whole cents (written with at most two
// decimals in the program's separator, it reads back as itself) and a
// whole-number date. False for anything else, which then takes its text.
bool TextoDirecto(const TInforme::TMarcasImpresion& m, const QVariant& Crudo, TMonedaInforme Moneda,
                  QString& Texto) {
  if (m.Tipo != 4 && m.Tipo != 14) return false;
  const int tipo = Crudo.typeId();
  if (m.Tipo == 4) {
    if ((tipo != QMetaType::LongLong && tipo != QMetaType::Int) || Crudo.isNull()) return false;
    Texto = FechaATexto(double(Crudo.toLongLong()));
    return true;
  }
  // The pesetas currency may print the value's own text.
  if (tipo != QMetaType::Double || Moneda == MiPesetas || Crudo.isNull()) return false;
  const QChar separador = FormatoRegional().SeparadorDecimal;
  if (separador != QLatin1Char(',') && separador != QLatin1Char('.')) return false;
  double v = *static_cast<const double*>(Crudo.constData());
  // The negated comparison also turns away NaN, and the limit keeps the cents well inside what
  // llround can return. 12.34 becomes 1234 and comes back equal, so it passes; 0.125 comes back as
  // 0.13 and takes the text route, as does negative zero.
  if (!(std::fabs(v) < 1e13) || (v == 0 && std::signbit(v)) || double(std::llround(v * 100.0)) / 100.0 != v)
    return false;
  // There is no test for totals because only data cells arrive here with their value still
  // pending.
  if (m.Parametro == 99 && v == 0) {
    Texto.clear();
    return true;
  }
  if (m.Decimales != 0) v = Redondear(m.Decimales, v);
  Texto = Moneda == MiaEuros ? PesetasAEurosTexto(2, true, v) : ImporteATexto(true, v);
  return true;
}

// The handler; Crudo, when given, is a data cell's value, whose text Valor
// does not hold yet.
void ImprimirCelda(TInforme& Informe, TBandaReport& Banda, TCeldaReport& Celda, const QVariant* Crudo,
                   QString& Valor, QObject& Emisor, TEmisorListado* Listado) {
  const QStringList& diseno = Informe.DisenoListado;
  const bool expresion = Celda.Clase == TClaseCelda::Expresion;
  const bool dato = Celda.Clase == TClaseCelda::Dato;
  const int columna = ColumnaDeControl(Celda);
  // A sender that already carries the cell's name (the same text) keeps it.
  if (Listado) {
    // Comparing the buffer and length is enough, since the sender's copy shares the cell's text
    // and keeps that buffer alive. Equal text in another buffer merely sets the name again.
    if (Listado->NombreCelda.constData() != Celda.Nombre.constData() ||
        Listado->NombreCelda.size() != Celda.Nombre.size() || Listado->NombreCelda.isNull()) {
      const QString nombre = Emisor.objectName();
      if (nombre.constData() != Celda.Nombre.constData() || nombre.size() != Celda.Nombre.size())
        Emisor.setObjectName(Celda.Nombre);
      Listado->NombreCelda = Celda.Nombre;
    }
    Listado->Tag = Celda.Tag;
  } else {
    const QString nombre = Emisor.objectName();
    if (nombre.constData() != Celda.Nombre.constData() || nombre.size() != Celda.Nombre.size())
      Emisor.setObjectName(Celda.Nombre);
    if (auto* e = qobject_cast<TEmisorListado*>(&Emisor)) e->Tag = Celda.Tag;
    else Emisor.setProperty("Tag", Celda.Tag);
  }
  // The value's text, unless the kind's conversion goes without it.
  bool pendiente = Crudo != nullptr;
  auto textoCrudo = [&] {
    if (!pendiente) return;
    Valor = TextoValorCrudo(*Crudo);
    pendiente = false;
  };
  // Expressions are tested as numbers and the totals event receives the text, so both need it now;
  // other data cells can wait for TextoDirecto.
  if (!dato || (Celda.Tag > 200 && Informe.OnListaTotales)) textoCrudo();
  if (expresion && !LeeComoNumero(Valor)) Valor = QStringLiteral("0");
  // This event gets the value before formatting, while OnListaLinea below gets it formatted and
  // with its description.
  if ((expresion || Celda.Tag > 200) && Informe.OnListaTotales) Informe.OnListaTotales(&Emisor, Valor);
  const bool enDiseno = columna >= 1 && columna <= diseno.size();
  if (enDiseno) {
    const TInforme::TMarcasImpresion& m = Informe.MarcasImpresion(columna - 1);
    // Columns from 100 up skip the conversion by kind and print their raw text.
    if (columna < 100) {
      if (pendiente && TextoDirecto(m, *Crudo, Informe.Moneda, Valor)) {
        pendiente = false;
      } else {
        textoCrudo();
        Valor = TextoSegunMarcas(m.Tipo, m.Parametro, m.Decimales, Valor, expresion, Informe.Moneda);
      }
    }
    textoCrudo();
    if (dato && m.Fichero != 0 && !Informe.EnlazadoImpresion(columna - 1)) BuscarDescripcion(Informe, m.Linea, Valor);
  }
  textoCrudo();
  if (dato && Informe.OnListaLinea) Informe.OnListaLinea(&Emisor, Valor);
  // Comes last because the description is placed by the width of the final text.
  if (dato && enDiseno && Celda.Nombre.size() >= 3 && Celda.Nombre.at(0) == QLatin1Char('R') &&
      Celda.Nombre.startsWith(QLatin1String("REL")))
    ColocarDescripcion(Informe, Banda, Celda, Valor);
}

}  // namespace

void ImprimirCeldaListado(TInforme& Informe, TBandaReport& Banda, TCeldaReport& Celda, QString& Valor,
                          QObject& Emisor) {
  // Valor already holds the text here, so no raw value is passed and nothing is pending.
  ImprimirCelda(Informe, Banda, Celda, nullptr, Valor, Emisor, nullptr);
}

void ImprimirCeldaListado(TInforme& Informe, TBandaReport& Banda, TCeldaReport& Celda, const QVariant& Crudo,
                          QString& Valor, TEmisorListado& Emisor) {
  // The sender goes in twice: as the QObject for the events and as its own type, so that name and
  // Tag are set without a cast.
  ImprimirCelda(Informe, Banda, Celda, &Crudo, Valor, Emisor, &Emisor);
}
