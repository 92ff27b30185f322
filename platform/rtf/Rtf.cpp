#include "platform/rtf/Rtf.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <cctype>
#include <cmath>

namespace {

// ---- Writing ----

// Windows-1252 bytes 0x80 to 0x9F; the other bytes are Latin-1.
constexpr char16_t k1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar De1252(int Byte) {
  if (Byte >= 0x80 && Byte <= 0x9F) return QChar(k1252[Byte - 0x80]);
  return QChar(char16_t(Byte));
}

void EscribirTexto(QByteArray& r, const QString& Texto) {
  for (const QChar c : Texto) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      r += '\\';
      r += char(u);
    } else if (u == u'\t') {
      r += "\\tab ";
    } else if (u == 0x2028 || u == u'\n') {
      r += "\\line ";
    } else if (u >= 0x20 && u < 0x80) {
      r += char(u);
    } else if (u < 0x20) {
      // Other control characters are not text of a letter.
    } else {
      r += "\\u" + QByteArray::number(int(qint16(u))) + '?';
    }
  }
}

QString Familia(const QTextCharFormat& f, const QTextDocument& d) {
  const QStringList familias = f.fontFamilies().toStringList();
  if (!familias.isEmpty() && !familias.first().isEmpty()) return familias.first();
  return d.defaultFont().family();
}

double Puntos(const QTextCharFormat& f, const QTextDocument& d) {
  if (f.fontPointSize() > 0) return f.fontPointSize();
  return d.defaultFont().pointSizeF() > 0 ? d.defaultFont().pointSizeF() : 12;
}

QByteArray Imagen(const QTextDocument& d, const QTextImageFormat& f, QSize& Tamano) {
  const QVariant v = d.resource(QTextDocument::ImageResource, QUrl(f.name()));
  QImage imagen;
  if (v.canConvert<QImage>()) imagen = v.value<QImage>();
  if (imagen.isNull() && v.typeId() == QMetaType::QByteArray) imagen.loadFromData(v.toByteArray());
  if (imagen.isNull()) return {};
  Tamano = imagen.size();
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  imagen.save(&b, "PNG");
  return png;
}

}  // namespace

QString CampoRtf(const QTextFormat& Formato) { return Formato.property(PropiedadCampoRtf).toString(); }

void CombinarCamposRtf(QTextDocument& Documento, const TValorCampoRtf& Valor) {
  // The fields are found first and replaced from the last, so that the
  // positions of those before stay as they were.
  struct TCampo {
    int Desde, Hasta;
    QString Texto;
    QTextCharFormat Formato;
  };
  QList<TCampo> campos;
  for (QTextBlock b = Documento.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QString nombre = CampoRtf(f.charFormat());
      if (nombre.isEmpty()) continue;
      bool conocido = false;
      const QString texto = Valor(nombre, conocido);
      if (!conocido) continue;
      QTextCharFormat formato = f.charFormat();
      formato.clearProperty(PropiedadCampoRtf);
      formato.clearForeground();
      campos.append({f.position(), f.position() + f.length(), texto, formato});
    }
  for (auto c = campos.crbegin(); c != campos.crend(); ++c) {
    QTextCursor cursor(&Documento);
    cursor.setPosition(c->Desde);
    cursor.setPosition(c->Hasta, QTextCursor::KeepAnchor);
    cursor.insertText(c->Texto, c->Formato);
  }
}

void InsertarCampoRtf(QTextCursor& Cursor, const QString& Nombre) {
  const QTextCharFormat propio = Cursor.charFormat();
  QTextCharFormat campo = propio;
  campo.setProperty(PropiedadCampoRtf, Nombre);
  campo.setForeground(QColor(Qt::red));
  Cursor.insertText(QLatin1Char('[') + Nombre + QLatin1Char(']'), campo);
  QTextCharFormat despues = propio;
  despues.clearProperty(PropiedadCampoRtf);
  Cursor.setCharFormat(despues);
}

QByteArray EscribirRtf(const QTextDocument& Documento, const TPaginaRtf& Pagina) {
  QStringList fuentes;
  QList<QRgb> colores;
  auto fuente = [&fuentes](const QString& f) {
    qsizetype i = fuentes.indexOf(f);
    if (i < 0) {
      fuentes << f;
      i = fuentes.size() - 1;
    }
    return int(i);
  };
  auto color = [&colores](const QTextCharFormat& f) {
    if (f.foreground().style() == Qt::NoBrush) return 0;
    const QRgb c = f.foreground().color().rgb() | 0xFF000000u;
    qsizetype i = colores.indexOf(c);
    if (i < 0) {
      colores << c;
      i = colores.size() - 1;
    }
    return int(i) + 1;
  };

  QByteArray cuerpo;
  for (QTextBlock b = Documento.begin(); b.isValid(); b = b.next()) {
    // A paragraph that begins a page: the page break ends the one before.
    if (b != Documento.begin() && (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
      cuerpo += "\\page\n";
    cuerpo += "\\pard";
    switch (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
      case Qt::AlignRight: cuerpo += "\\qr"; break;
      case Qt::AlignHCenter: cuerpo += "\\qc"; break;
      case Qt::AlignJustify: cuerpo += "\\qj"; break;
      default: cuerpo += "\\ql"; break;
    }
    cuerpo += '\n';
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const QTextCharFormat f = fr.charFormat();
      if (f.isImageFormat()) {
        const QTextImageFormat fi = f.toImageFormat();
        for (qsizetype n = 0; n < fr.text().size(); ++n) {
          QSize tamano;
          const QByteArray png = Imagen(Documento, fi, tamano);
          if (png.isEmpty()) continue;
          const int ancho = qRound((fi.width() > 0 ? fi.width() : tamano.width()) * TwipsPorPixelRtf);
          const int alto = qRound((fi.height() > 0 ? fi.height() : tamano.height()) * TwipsPorPixelRtf);
          cuerpo += "{\\pict\\pngblip\\picw" + QByteArray::number(tamano.width()) + "\\pich" +
                    QByteArray::number(tamano.height()) + "\\picwgoal" + QByteArray::number(ancho) + "\\pichgoal" +
                    QByteArray::number(alto) + '\n';
          const QByteArray hex = png.toHex();
          for (qsizetype i = 0; i < hex.size(); i += 128) cuerpo += hex.mid(i, 128) + '\n';
          cuerpo += "}\n";
        }
        continue;
      }
      QByteArray propiedades = "\\plain\\f" + QByteArray::number(fuente(Familia(f, Documento))) + "\\fs" +
                               QByteArray::number(qRound(Puntos(f, Documento) * 2));
      if (f.fontWeight() >= QFont::DemiBold) propiedades += "\\b";
      if (f.fontItalic()) propiedades += "\\i";
      if (f.fontUnderline()) propiedades += "\\ul";
      if (f.fontStrikeOut()) propiedades += "\\strike";
      const int c = color(f);
      if (c > 0) propiedades += "\\cf" + QByteArray::number(c);
      const QString campo = CampoRtf(f);
      if (!campo.isEmpty()) {
        // Fields of the same name side by side share one fragment.
        const QString marca = QLatin1Char('[') + campo + QLatin1Char(']');
        QString texto = fr.text();
        while (texto.startsWith(marca)) {
          QByteArray nombre;
          EscribirTexto(nombre, campo);
          cuerpo += "{\\field{\\*\\fldinst MERGEFIELD " + nombre + "}{\\fldrslt{" + propiedades + ' ';
          EscribirTexto(cuerpo, marca);
          cuerpo += "}}}\n";
          texto.remove(0, marca.size());
        }
        if (texto.isEmpty()) continue;
        // Text typed into a field's mark is text of its own.
        cuerpo += '{' + propiedades + ' ';
        EscribirTexto(cuerpo, texto);
        cuerpo += "}\n";
        continue;
      }
      cuerpo += '{' + propiedades + ' ';
      EscribirTexto(cuerpo, fr.text());
      cuerpo += "}\n";
    }
    const QTextBlock siguiente = b.next();
    if (siguiente.isValid() &&
        !(siguiente.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
      cuerpo += "\\par\n";
  }

  QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
  if (fuentes.isEmpty()) fuentes << Documento.defaultFont().family();
  for (qsizetype i = 0; i < fuentes.size(); ++i) {
    r += "{\\f" + QByteArray::number(i) + "\\fnil ";
    EscribirTexto(r, fuentes.at(i));
    r += ";}";
  }
  r += "}\n{\\colortbl;";
  for (QRgb c : colores)
    r += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
         QByteArray::number(qBlue(c)) + ';';
  r += "}\n\\paperw" + QByteArray::number(Pagina.Ancho) + "\\paperh" + QByteArray::number(Pagina.Alto) + "\\margl" +
       QByteArray::number(Pagina.MargenIzquierdo) + "\\margr" + QByteArray::number(Pagina.MargenDerecho) +
       "\\margt" + QByteArray::number(Pagina.MargenSuperior) + "\\margb" + QByteArray::number(Pagina.MargenInferior) +
       "\n";
  r += cuerpo;
  r += "}\n";
  return r;
}

// ---- Reading ----

namespace {

enum TDestino { dTexto, dSaltar, dFuentes, dColores, dImagen, dInstruccion, dResultadoCampo };

struct TEstado {
  TDestino Destino = dTexto;
  bool Negrita = false;
  bool Cursiva = false;
  bool Subrayado = false;
  bool Tachado = false;
  int Fuente = 0;
  int MedioPuntos = 24;
  int Color = 0;
  int Uc = 1;
  // The field group this group belongs to (-1 none).
  int Campo = -1;
};

struct TCampoLeido {
  QString Instruccion;
  bool Combinacion = false;
  QString Nombre;
  bool HayFormato = false;
  TEstado Formato;
  int Nivel = 0;
};

struct TImagenLeida {
  QByteArray Hex;
  bool Soportada = false;
  int Ancho = 0;
  int Alto = 0;
  int AnchoObjetivo = 0;
  int AltoObjetivo = 0;
  int EscalaX = 100;
  int EscalaY = 100;
};

class TLector {
 public:
  TLector(const QByteArray& Rtf, QTextDocument& Documento, TPaginaRtf& Pagina)
      : rtf(Rtf), doc(Documento), pagina(Pagina), cursor(&Documento) {}

  bool Leer() {
    doc.clear();
    cursor = QTextCursor(&doc);
    if (!rtf.startsWith("{\\rtf")) return false;
    qsizetype i = 0;
    while (i < rtf.size()) {
      const char c = rtf.at(i);
      if (c == '{') {
        pila.append(estado);
        ++i;
        continue;
      }
      if (c == '}') {
        // A "}" with no group open is not RTF.
        if (pila.isEmpty()) break;
        CerrarGrupo();
        estado = pila.takeLast();
        ++i;
        // The document's own group has closed: what follows is not read.
        if (pila.isEmpty()) return FinDocumento(true);
        continue;
      }
      if (c == '\\') {
        i = Control(i + 1);
        continue;
      }
      if (c == '\r' || c == '\n') {
        ++i;
        continue;
      }
      Caracter(QChar(char16_t(uchar(c))));
      ++i;
    }
    return FinDocumento(false);
  }

 private:
  bool FinDocumento(bool Cerrado) {
    TerminarTexto();
    AplicarParrafo();
    return Cerrado;
  }

  // A control word or symbol after "\" at position i; the position after it.
  qsizetype Control(qsizetype i) {
    if (i >= rtf.size()) return i;
    const char c = rtf.at(i);
    if (!std::isalpha(uchar(c))) {
      switch (c) {
        case '\\':
        case '{':
        case '}':
          Caracter(QChar(char16_t(c)));
          return i + 1;
        case '\'': {
          bool ok = false;
          const int b = rtf.mid(i + 1, 2).toInt(&ok, 16);
          if (ok) Caracter(De1252(b));
          return i + 3;
        }
        case '~': Caracter(QChar(0x00A0)); return i + 1;
        case '_': Caracter(QChar(0x2011)); return i + 1;
        case '-': return i + 1;
        case '*': asterisco = true; return i + 1;
        case '\n':
        case '\r':
          Palabra("par", false, 0);
          return i + 1;
        default: return i + 1;
      }
    }
    qsizetype j = i;
    while (j < rtf.size() && std::isalpha(uchar(rtf.at(j)))) ++j;
    const QByteArray palabra = rtf.mid(i, j - i);
    bool hayNumero = false;
    int numero = 0;
    qsizetype k = j;
    if (k < rtf.size() && (rtf.at(k) == '-' || std::isdigit(uchar(rtf.at(k))))) {
      qsizetype m = k + 1;
      while (m < rtf.size() && std::isdigit(uchar(rtf.at(m)))) ++m;
      bool ok = false;
      numero = rtf.mid(k, m - k).toInt(&ok);
      hayNumero = ok;
      k = m;
    }
    if (k < rtf.size() && rtf.at(k) == ' ') ++k;
    Palabra(palabra, hayNumero, numero);
    return k;
  }

  void Palabra(const QByteArray& p, bool HayNumero, int n) {
    const bool ignorable = asterisco;
    asterisco = false;
    const bool activo = HayNumero ? n != 0 : true;
    // Destinations.
    if (p == "fonttbl") return Destino(dFuentes);
    if (p == "colortbl") {
      colores.clear();
      return Destino(dColores);
    }
    if (p == "pict") {
      if (estado.Destino == dSaltar) return;
      imagen = TImagenLeida();
      return Destino(dImagen);
    }
    if (p == "fldinst") {
      if (estado.Campo < 0 || estado.Destino == dSaltar) return Destino(dSaltar);
      return Destino(dInstruccion);
    }
    if (p == "fldrslt") {
      if (estado.Campo < 0 || estado.Destino == dSaltar) return;
      TCampoLeido& c = campos[estado.Campo];
      const QStringList partes =
          c.Instruccion.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (partes.size() >= 2 && partes.first().compare(QLatin1String("MERGEFIELD"), Qt::CaseInsensitive) == 0) {
        c.Combinacion = true;
        c.Nombre = partes.at(1);
        if (c.Nombre.size() >= 2 && c.Nombre.startsWith(QLatin1Char('"')) && c.Nombre.endsWith(QLatin1Char('"')))
          c.Nombre = c.Nombre.mid(1, c.Nombre.size() - 2);
        return Destino(dResultadoCampo);
      }
      return;
    }
    if (p == "field") {
      if (estado.Destino == dSaltar) return;
      TCampoLeido c;
      c.Nivel = int(pila.size());
      campos.append(c);
      estado.Campo = int(campos.size()) - 1;
      return;
    }
    if (p == "shppict") return;
    if (p == "nonshppict" || p == "stylesheet" || p == "info" || p == "header" || p == "footer" ||
        p == "headerl" || p == "headerr" || p == "headerf" || p == "footerl" || p == "footerr" || p == "footerf" ||
        p == "footnote" || p == "object" || p == "listtable" || p == "listoverridetable" || p == "themedata" ||
        p == "colorschememapping" || p == "latentstyles" || p == "datastore" || p == "xmlnstbl" ||
        p == "generator" || p == "rsidtbl" || p == "mmathPr" || p == "pgdsctbl" || p == "fchars" || p == "lchars")
      return Destino(dSaltar);
    if (ignorable) return Destino(dSaltar);

    if (estado.Destino == dImagen) {
      if (p == "pngblip" || p == "jpegblip") imagen.Soportada = true;
      else if (p == "picw") imagen.Ancho = n;
      else if (p == "pich") imagen.Alto = n;
      else if (p == "picwgoal") imagen.AnchoObjetivo = n;
      else if (p == "pichgoal") imagen.AltoObjetivo = n;
      else if (p == "picscalex") imagen.EscalaX = n;
      else if (p == "picscaley") imagen.EscalaY = n;
      else if (p == "bin") estado.Destino = dSaltar;
      return;
    }
    if (estado.Destino == dColores) {
      if (p == "red") colorActual.setRed(n);
      else if (p == "green") colorActual.setGreen(n);
      else if (p == "blue") colorActual.setBlue(n);
      hayColor = true;
      return;
    }
    if (estado.Destino == dFuentes) {
      if (p == "f") fuenteActual = n;
      return;
    }

    // Page.
    if (p == "paperw") pagina.Ancho = n;
    else if (p == "paperh") pagina.Alto = n;
    else if (p == "margl") pagina.MargenIzquierdo = n;
    else if (p == "margr") pagina.MargenDerecho = n;
    else if (p == "margt") pagina.MargenSuperior = n;
    else if (p == "margb") pagina.MargenInferior = n;
    // Paragraphs.
    else if (p == "par") NuevoParrafo();
    else if (p == "page") NuevoParrafo(true);
    else if (p == "pard") alineacion = Qt::AlignLeft;
    else if (p == "ql") alineacion = Qt::AlignLeft;
    else if (p == "qr") alineacion = Qt::AlignRight;
    else if (p == "qc") alineacion = Qt::AlignHCenter;
    else if (p == "qj") alineacion = Qt::AlignJustify;
    else if (p == "line") Caracter(QChar(0x2028));
    else if (p == "tab") Caracter(QLatin1Char('\t'));
    else if (p == "cell" || p == "row") Caracter(QLatin1Char('\t'));
    else if (p == "emdash") Caracter(QChar(0x2014));
    else if (p == "endash") Caracter(QChar(0x2013));
    else if (p == "bullet") Caracter(QChar(0x2022));
    else if (p == "lquote") Caracter(QChar(0x2018));
    else if (p == "rquote") Caracter(QChar(0x2019));
    else if (p == "ldblquote") Caracter(QChar(0x201C));
    else if (p == "rdblquote") Caracter(QChar(0x201D));
    // Characters.
    else if (p == "plain") {
      const TDestino d = estado.Destino;
      const int campo = estado.Campo;
      const int uc = estado.Uc;
      estado = TEstado();
      estado.Destino = d;
      estado.Campo = campo;
      estado.Uc = uc;
    } else if (p == "b") estado.Negrita = activo;
    else if (p == "i") estado.Cursiva = activo;
    else if (p == "ul") estado.Subrayado = activo;
    else if (p == "ulnone") estado.Subrayado = false;
    else if (p == "strike") estado.Tachado = activo;
    else if (p == "f") estado.Fuente = n;
    else if (p == "fs") estado.MedioPuntos = HayNumero && n > 0 ? n : 24;
    else if (p == "cf") estado.Color = n;
    else if (p == "uc") estado.Uc = std::max(0, n);
    else if (p == "u") {
      Caracter(QChar(char16_t(n < 0 ? n + 65536 : n)));
      saltarFallback = estado.Uc;
    }
  }

  void Destino(TDestino d) {
    if (estado.Destino == dSaltar) return;
    estado.Destino = d;
  }

  void Caracter(QChar c) {
    if (saltarFallback > 0) {
      --saltarFallback;
      return;
    }
    switch (estado.Destino) {
      case dTexto: {
        // A change of format ends the text read so far.
        if (hayPendiente && !MismoFormato(formatoPendiente, estado)) TerminarTexto();
        textoPendiente += c;
        formatoPendiente = estado;
        hayPendiente = true;
        return;
      }
      case dFuentes:
        if (c == QLatin1Char(';')) {
          nombresFuente[fuenteActual] = nombreFuente.trimmed();
          nombreFuente.clear();
        } else {
          nombreFuente += c;
        }
        return;
      case dColores:
        if (c == QLatin1Char(';')) {
          colores.append(hayColor ? colorActual : QColor());
          colorActual = QColor(0, 0, 0);
          hayColor = false;
        }
        return;
      case dImagen:
        if (std::isxdigit(uchar(c.toLatin1()))) imagen.Hex += c.toLatin1();
        return;
      case dInstruccion:
        if (estado.Campo >= 0) campos[estado.Campo].Instruccion += c;
        return;
      case dResultadoCampo:
        if (estado.Campo >= 0 && !campos[estado.Campo].HayFormato) {
          campos[estado.Campo].HayFormato = true;
          campos[estado.Campo].Formato = estado;
        }
        return;
      case dSaltar:
        return;
    }
  }

  // The text read so far goes into the document with its format, before a
  // change of format, a paragraph, a picture or a field.
  void TerminarTexto() {
    if (!hayPendiente) return;
    cursor.insertText(textoPendiente, Formato(formatoPendiente));
    textoPendiente.clear();
    hayPendiente = false;
  }

  QTextCharFormat Formato(const TEstado& e) const {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{nombresFuente.value(e.Fuente, QStringLiteral("Arial"))});
    f.setFontPointSize(e.MedioPuntos / 2.0);
    f.setFontWeight(e.Negrita ? QFont::Bold : QFont::Normal);
    f.setFontItalic(e.Cursiva);
    f.setFontUnderline(e.Subrayado);
    f.setFontStrikeOut(e.Tachado);
    if (e.Color >= 0 && e.Color < colores.size() && colores.at(e.Color).isValid())
      f.setForeground(colores.at(e.Color));
    return f;
  }

  static bool MismoFormato(const TEstado& a, const TEstado& b) {
    return a.Negrita == b.Negrita && a.Cursiva == b.Cursiva && a.Subrayado == b.Subrayado && a.Tachado == b.Tachado &&
           a.Fuente == b.Fuente && a.MedioPuntos == b.MedioPuntos && a.Color == b.Color;
  }

  // What ends with the group: a picture, a font's name, a field.
  void CerrarGrupo() {
    if (estado.Destino == dImagen && (pila.isEmpty() || pila.last().Destino != dImagen)) InsertarImagen();
    if (estado.Destino == dFuentes && !nombreFuente.trimmed().isEmpty()) {
      nombresFuente[fuenteActual] = nombreFuente.trimmed();
      nombreFuente.clear();
    }
    if (estado.Campo >= 0 && (pila.isEmpty() || pila.last().Campo != estado.Campo)) {
      TerminarTexto();
      const TCampoLeido c = campos.at(estado.Campo);
      if (c.Combinacion && !c.Nombre.isEmpty()) {
        QTextCharFormat f = Formato(c.HayFormato ? c.Formato : estado);
        f.setProperty(PropiedadCampoRtf, c.Nombre);
        f.setForeground(QColor(Qt::red));
        cursor.insertText(QLatin1Char('[') + c.Nombre + QLatin1Char(']'), f);
      }
    }
  }

  void InsertarImagen() {
    TerminarTexto();
    if (!imagen.Soportada || imagen.Hex.isEmpty()) return;
    QImage img;
    if (!img.loadFromData(QByteArray::fromHex(imagen.Hex))) return;
    const QString nombre = QStringLiteral("rtf-imagen-%1").arg(++numeroImagen);
    doc.addResource(QTextDocument::ImageResource, QUrl(nombre), img);
    QTextImageFormat f;
    f.setName(nombre);
    int ancho = imagen.AnchoObjetivo > 0 ? imagen.AnchoObjetivo * imagen.EscalaX / 100 : 0;
    int alto = imagen.AltoObjetivo > 0 ? imagen.AltoObjetivo * imagen.EscalaY / 100 : 0;
    f.setWidth(ancho > 0 ? double(ancho) / TwipsPorPixelRtf : img.width());
    f.setHeight(alto > 0 ? double(alto) / TwipsPorPixelRtf : img.height());
    cursor.insertImage(f);
    imagen = TImagenLeida();
  }

  void AplicarParrafo() {
    QTextBlockFormat b = cursor.blockFormat();
    b.setAlignment(alineacion);
    cursor.setBlockFormat(b);
  }

  // A page break ("\\page") also ends the paragraph; the next one begins
  // the new page.
  void NuevoParrafo(bool Pagina = false) {
    if (estado.Destino != dTexto) return;
    TerminarTexto();
    AplicarParrafo();
    QTextBlockFormat nuevo;
    if (Pagina) nuevo.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(nuevo, QTextCharFormat());
  }

  const QByteArray& rtf;
  QTextDocument& doc;
  TPaginaRtf& pagina;
  QTextCursor cursor;
  TEstado estado;
  QList<TEstado> pila;
  bool asterisco = false;
  int saltarFallback = 0;
  QHash<int, QString> nombresFuente;
  int fuenteActual = 0;
  QString nombreFuente;
  QList<QColor> colores;
  QColor colorActual{0, 0, 0};
  bool hayColor = false;
  TImagenLeida imagen;
  int numeroImagen = 0;
  QList<TCampoLeido> campos;
  Qt::Alignment alineacion = Qt::AlignLeft;
  QString textoPendiente;
  TEstado formatoPendiente;
  bool hayPendiente = false;
};

}  // namespace

bool LeerRtf(const QByteArray& Rtf, QTextDocument& Documento, TPaginaRtf* Pagina) {
  TPaginaRtf pagina;
  TLector lector(Rtf, Documento, pagina);
  const bool correcto = lector.Leer();
  if (Pagina) *Pagina = pagina;
  return correcto;
}
