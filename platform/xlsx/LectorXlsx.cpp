#include "platform/xlsx/LectorXlsx.h"

#include <zip.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// The archive's entries as bytes; a missing entry reads empty.
class TZipLectura {
 public:
  explicit TZipLectura(const QString& Fichero) {
    int error = 0;
    zip = zip_open(QFile::encodeName(Fichero).constData(), ZIP_RDONLY, &error);
  }
  ~TZipLectura() {
    if (zip) zip_discard(zip);
  }
  bool Abierto() const { return zip != nullptr; }
  QByteArray Leer(const QString& Nombre) const {
    QByteArray r;
    zip_stat_t st;
    zip_stat_init(&st);
    if (!zip || zip_stat(zip, Nombre.toUtf8().constData(), 0, &st) != 0) return r;
    zip_file_t* f = zip_fopen(zip, Nombre.toUtf8().constData(), 0);
    if (!f) return r;
    char bloque[16384];
    zip_int64_t n;
    while ((n = zip_fread(f, bloque, sizeof bloque)) > 0) r.append(bloque, qsizetype(n));
    zip_fclose(f);
    return r;
  }

 private:
  zip_t* zip = nullptr;
};

// The number formats every workbook has without listing them.
QString FormatoIncorporado(int Id) {
  static const QHash<int, QString> t{
      {0, "General"},       {1, "0"},          {2, "0.00"},         {3, "#,##0"},
      {4, "#,##0.00"},      {9, "0%"},         {10, "0.00%"},       {11, "0.00E+00"},
      {14, "m/d/yyyy"},     {15, "d-mmm-yy"},  {16, "d-mmm"},       {17, "mmm-yy"},
      {18, "h:mm AM/PM"},   {19, "h:mm:ss AM/PM"}, {20, "h:mm"},    {21, "h:mm:ss"},
      {22, "m/d/yyyy h:mm"}, {49, "@"}};
  return t.value(Id, QStringLiteral("General"));
}

struct TFuente {
  bool Negrita = false, Cursiva = false, Subrayado = false;
  double Tamano = 0;
  QString Nombre;
  QString Color;
};
struct TEstilo {
  QString Formato = QStringLiteral("General");
  int Fuente = 0;
  int Relleno = 0;
  int Borde = 0;
  QString H, V;
};
// The styles of the left, top, bottom and right edges.
struct TBorde {
  QString Izquierdo, Superior, Inferior, Derecho;
};

// "FF0000FF" → "0000FF".
QString Rgb(const QString& Argb) { return Argb.size() == 8 ? Argb.mid(2).toUpper() : Argb.toUpper(); }

QPair<int, int> Referencia(const QString& Texto) {
  static const QRegularExpression re(QStringLiteral("^([A-Z]+)([0-9]+)$"));
  const auto m = re.match(Texto);
  if (!m.hasMatch()) return {0, 0};
  int col = 0;
  for (const QChar c : m.captured(1)) col = col * 26 + (c.unicode() - 'A' + 1);
  return {m.captured(2).toInt(), col};
}

// The text of an <si> or <is>: its <t> parts joined.
QString TextoCadena(QXmlStreamReader& x) {
  const QString fin = x.name().toString();
  QString r;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QLatin1String("t")) r += x.readElementText();
    else if (x.isEndElement() && x.name() == fin) break;
  }
  return r;
}

QStringList CadenasCompartidas(const QByteArray& Xml) {
  QStringList r;
  QXmlStreamReader x(Xml);
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QLatin1String("si")) r.append(TextoCadena(x));
  }
  return r;
}

void LeerEstilos(const QByteArray& Xml, QList<TEstilo>& Estilos, QList<TFuente>& Fuentes, QStringList& Rellenos,
                 QList<TBorde>& Bordes) {
  QHash<int, QString> propios;
  QXmlStreamReader x(Xml);
  QString seccion;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isEndElement() && (x.name() == QLatin1String("fonts") || x.name() == QLatin1String("cellXfs") ||
                             x.name() == QLatin1String("fills") || x.name() == QLatin1String("borders")))
      seccion.clear();
    if (!x.isStartElement()) continue;
    const auto n = x.name();
    const auto a = x.attributes();
    if (n == QLatin1String("numFmt")) {
      propios.insert(a.value("numFmtId").toInt(), a.value("formatCode").toString());
    } else if (n == QLatin1String("fonts") || n == QLatin1String("cellXfs") || n == QLatin1String("fills") ||
               n == QLatin1String("cellStyleXfs") || n == QLatin1String("borders")) {
      seccion = n.toString();
    } else if (seccion == QLatin1String("borders")) {
      if (n == QLatin1String("border")) Bordes.append(TBorde());
      else if (Bordes.isEmpty()) continue;
      else if (n == QLatin1String("left")) Bordes.last().Izquierdo = a.value("style").toString();
      else if (n == QLatin1String("top")) Bordes.last().Superior = a.value("style").toString();
      else if (n == QLatin1String("bottom")) Bordes.last().Inferior = a.value("style").toString();
      else if (n == QLatin1String("right")) Bordes.last().Derecho = a.value("style").toString();
    } else if (seccion == QLatin1String("fonts")) {
      if (n == QLatin1String("font")) Fuentes.append(TFuente());
      else if (Fuentes.isEmpty()) continue;
      else if (n == QLatin1String("b")) Fuentes.last().Negrita = true;
      else if (n == QLatin1String("i")) Fuentes.last().Cursiva = true;
      else if (n == QLatin1String("u")) Fuentes.last().Subrayado = true;
      else if (n == QLatin1String("sz")) Fuentes.last().Tamano = a.value("val").toDouble();
      else if (n == QLatin1String("name")) Fuentes.last().Nombre = a.value("val").toString();
      else if (n == QLatin1String("color") && a.hasAttribute("rgb")) Fuentes.last().Color = Rgb(a.value("rgb").toString());
    } else if (seccion == QLatin1String("fills")) {
      if (n == QLatin1String("fill")) Rellenos.append(QString());
      else if (n == QLatin1String("fgColor") && !Rellenos.isEmpty() && a.hasAttribute("rgb"))
        Rellenos.last() = Rgb(a.value("rgb").toString());
    } else if (seccion == QLatin1String("cellXfs")) {
      if (n == QLatin1String("xf")) {
        TEstilo e;
        const int id = a.value("numFmtId").toInt();
        e.Formato = propios.contains(id) ? propios.value(id) : FormatoIncorporado(id);
        e.Fuente = a.value("fontId").toInt();
        e.Relleno = a.value("fillId").toInt();
        e.Borde = a.value("borderId").toInt();
        Estilos.append(e);
      } else if (n == QLatin1String("alignment") && !Estilos.isEmpty()) {
        Estilos.last().H = a.value("horizontal").toString();
        Estilos.last().V = a.value("vertical").toString();
      }
    }
  }
}

void LeerHoja(const QByteArray& Xml, const QStringList& Cadenas, const QList<TEstilo>& Estilos,
              const QList<TFuente>& Fuentes, const QStringList& Rellenos, const QList<TBorde>& Bordes,
              THojaXlsx& Hoja) {
  QXmlStreamReader x(Xml);
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) continue;
    if (x.name() == QLatin1String("col")) {
      const auto a = x.attributes();
      for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c)
        Hoja.Anchos.insert(c, a.value("width").toDouble());
      continue;
    }
    if (x.name() == QLatin1String("mergeCell")) {
      Hoja.Combinadas.append(x.attributes().value("ref").toString());
      continue;
    }
    if (x.name() != QLatin1String("c")) continue;
    const auto a = x.attributes();
    const auto ref = Referencia(a.value("r").toString());
    const QString tipo = a.value("t").toString();
    TCeldaXlsx c;
    const int s = a.value("s").toInt();
    if (s >= 0 && s < Estilos.size()) {
      const TEstilo& e = Estilos[s];
      c.Formato = e.Formato;
      c.AlineacionH = e.H;
      c.AlineacionV = e.V;
      if (e.Relleno >= 0 && e.Relleno < Rellenos.size()) c.ColorFondo = Rellenos[e.Relleno];
      if (e.Borde >= 0 && e.Borde < Bordes.size()) {
        const TBorde& b = Bordes[e.Borde];
        c.BordeIzquierdo = b.Izquierdo;
        c.BordeSuperior = b.Superior;
        c.BordeInferior = b.Inferior;
        c.BordeDerecho = b.Derecho;
      }
      if (e.Fuente >= 0 && e.Fuente < Fuentes.size()) {
        const TFuente& f = Fuentes[e.Fuente];
        c.Negrita = f.Negrita;
        c.Cursiva = f.Cursiva;
        c.Subrayado = f.Subrayado;
        c.Tamano = f.Tamano;
        c.Fuente = f.Nombre;
        c.ColorLetra = f.Color;
      }
    } else {
      c.Formato = QStringLiteral("General");
    }
    QString valor;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isEndElement() && x.name() == QLatin1String("c")) break;
      if (!x.isStartElement()) continue;
      if (x.name() == QLatin1String("v")) valor = x.readElementText();
      else if (x.name() == QLatin1String("f")) c.Formula = x.readElementText();
      else if (x.name() == QLatin1String("is")) valor = TextoCadena(x);
    }
    if (tipo == QLatin1String("s")) {
      const int i = valor.toInt();
      c.Valor = i >= 0 && i < Cadenas.size() ? Cadenas[i] : QString();
    } else {
      c.Valor = valor;
      c.EsNumero = tipo.isEmpty() || tipo == QLatin1String("n");
      if (c.EsNumero && valor.isEmpty() && !c.Formula.isEmpty()) c.EsNumero = false;
    }
    if (ref.first > 0) Hoja.Celdas.insert(ref, c);
  }
}

}  // namespace

const TCeldaXlsx* THojaXlsx::Celda(int Fila, int Columna) const {
  const auto i = Celdas.constFind({Fila, Columna});
  return i == Celdas.constEnd() ? nullptr : &i.value();
}

bool LeerXlsx(const QString& Fichero, TLibroXlsx& Libro) {
  Libro = TLibroXlsx();
  const TZipLectura zip(Fichero);
  const QByteArray libro = zip.Abierto() ? zip.Leer(QStringLiteral("xl/workbook.xml")) : QByteArray();
  if (libro.isEmpty()) {
    Libro.Error = QStringLiteral("No es un libro de hoja de cálculo: ") + Fichero;
    return false;
  }
  // Relation id → the sheet's part.
  QHash<QString, QString> destinos;
  {
    QXmlStreamReader x(zip.Leer(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("Relationship")) {
        QString t = x.attributes().value("Target").toString();
        t = t.startsWith(QLatin1Char('/')) ? t.mid(1) : QStringLiteral("xl/") + t;
        destinos.insert(x.attributes().value("Id").toString(), t);
      }
    }
  }
  const QStringList cadenas = CadenasCompartidas(zip.Leer(QStringLiteral("xl/sharedStrings.xml")));
  QList<TEstilo> estilos;
  QList<TFuente> fuentes;
  QStringList rellenos;
  QList<TBorde> bordes;
  LeerEstilos(zip.Leer(QStringLiteral("xl/styles.xml")), estilos, fuentes, rellenos, bordes);

  QXmlStreamReader x(libro);
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement() || x.name() != QLatin1String("sheet")) continue;
    THojaXlsx h;
    h.Nombre = x.attributes().value("name").toString();
    QString id;
    for (const auto& a : x.attributes())
      if (a.name() == QLatin1String("id")) id = a.value().toString();
    LeerHoja(zip.Leer(destinos.value(id)), cadenas, estilos, fuentes, rellenos, bordes, h);
    Libro.Hojas.append(h);
  }
  return true;
}
