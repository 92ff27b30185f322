#include "platform/word/DocumentoWord.h"

#include <zip.h>

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kTexto = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QByteArray kMimeOdt = "application/vnd.oasis.opendocument.text";

// A document larger than this, unpacked, is not a template of ours.
constexpr zip_uint64_t kMaximoBytes = 256ull * 1024 * 1024;

// A run of text as the XML holds it: where its characters lie in the part
// and what they read as.
struct TFragmento {
  qsizetype Inicio = 0;
  qsizetype Fin = 0;
  QString Texto;
};

struct TAnalisis {
  bool Correcto = false;
  QList<TFragmento> Fragmentos;
  // The fragments of each paragraph, in order.
  QList<QList<int>> Parrafos;
};

// The text runs of a part, paragraph by paragraph. A .docx paragraph is
// w:p and its text the w:t elements inside it; an OpenDocument paragraph
// is text:p or text:h and its text every character inside it. A paragraph
// nested in another (a text box, a note) is a paragraph of its own.
TAnalisis Analizar(const QString& Xml, TDocumentoWord::TFormato Formato) {
  TAnalisis a;
  QXmlStreamReader r(Xml);
  r.setNamespaceProcessing(true);
  QList<int> pila;
  QList<QPair<QString, QString>> elementos;
  auto esParrafo = [Formato](const QStringView Ns, const QStringView Nombre) {
    if (Formato == TDocumentoWord::Docx) return Ns == kW && Nombre == QLatin1String("p");
    return Ns == kTexto && (Nombre == QLatin1String("p") || Nombre == QLatin1String("h"));
  };
  qsizetype antes = 0;
  while (!r.atEnd()) {
    r.readNext();
    const qsizetype despues = r.characterOffset();
    switch (r.tokenType()) {
      case QXmlStreamReader::StartElement:
        elementos.append(QPair<QString, QString>(r.namespaceUri().toString(), r.name().toString()));
        if (esParrafo(r.namespaceUri(), r.name())) {
          a.Parrafos.append(QList<int>());
          pila.append(int(a.Parrafos.size()) - 1);
        }
        break;
      case QXmlStreamReader::EndElement:
        if (esParrafo(r.namespaceUri(), r.name()) && !pila.isEmpty()) pila.removeLast();
        if (!elementos.isEmpty()) elementos.removeLast();
        break;
      case QXmlStreamReader::Characters: {
        if (pila.isEmpty() || r.isCDATA() || elementos.isEmpty()) break;
        const bool texto = Formato == TDocumentoWord::Docx
                               ? elementos.last().first == kW && elementos.last().second == QLatin1String("t")
                               : true;
        if (!texto) break;
        // The reader has already taken the "<" that ends the text; the
        // text itself holds none.
        qsizetype fin = Xml.indexOf(QLatin1Char('<'), antes);
        if (fin < 0 || fin > despues) fin = despues;
        // Text the reader gives in pieces (around a character reference)
        // is one run's text.
        if (!a.Fragmentos.isEmpty() && a.Fragmentos.last().Fin == fin && !a.Parrafos[pila.last()].isEmpty() &&
            a.Parrafos[pila.last()].last() == int(a.Fragmentos.size()) - 1) {
          a.Fragmentos.last().Texto += r.text();
          break;
        }
        a.Fragmentos.append({antes, fin, r.text().toString()});
        a.Parrafos[pila.last()].append(int(a.Fragmentos.size()) - 1);
        break;
      }
      default:
        break;
    }
    antes = despues;
  }
  a.Correcto = !r.hasError();
  return a;
}

// The value as XML character data: markup characters escaped, characters
// XML cannot hold left out.
QString EscaparXml(const QString& Valor) { return CaracteresXmlValidos(Valor).toHtmlEscaped(); }

}  // namespace

bool TDocumentoWord::Abrir(const QString& Fichero) {
  formato = Ninguno;
  partes.clear();
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(Fichero).constData(), ZIP_RDONLY, &codigo);
  if (!z) return false;
  QList<QPair<QString, QByteArray>> leidas;
  zip_uint64_t total = 0;
  bool correcto = true;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n && correcto; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      correcto = false;
      break;
    }
    const QString nombre = QString::fromUtf8(st.name);
    QByteArray datos;
    if (!nombre.endsWith(QLatin1Char('/'))) {
      total += (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
      if (total > kMaximoBytes) {
        correcto = false;
        break;
      }
      zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
      if (!f) {
        correcto = false;
        break;
      }
      char bloque[16384];
      zip_int64_t leidos;
      while ((leidos = zip_fread(f, bloque, sizeof bloque)) > 0) {
        datos.append(bloque, qsizetype(leidos));
        if (zip_uint64_t(datos.size()) > kMaximoBytes) break;
      }
      if (leidos < 0 || zip_uint64_t(datos.size()) > kMaximoBytes) correcto = false;
      zip_fclose(f);
    }
    leidas.append({nombre, datos});
  }
  zip_discard(z);
  if (!correcto) return false;
  auto tiene = [&leidas](const QString& Nombre) {
    return std::any_of(leidas.cbegin(), leidas.cend(), [&](const auto& p) { return p.first == Nombre; });
  };
  TFormato hallado = Ninguno;
  if (tiene(QStringLiteral("word/document.xml"))) {
    hallado = Docx;
  } else if (tiene(QStringLiteral("content.xml"))) {
    for (const auto& p : leidas)
      if (p.first == QLatin1String("mimetype") && p.second.trimmed() == kMimeOdt) hallado = Odt;
  }
  if (hallado == Ninguno) return false;
  formato = hallado;
  partes = leidas;
  return true;
}

bool TDocumentoWord::EsParteTexto(const QString& Nombre) const {
  if (formato == Docx) {
    if (!Nombre.startsWith(QLatin1String("word/")) || !Nombre.endsWith(QLatin1String(".xml"))) return false;
    const QString base = Nombre.mid(5);
    if (base.contains(QLatin1Char('/'))) return false;
    return base == QLatin1String("document.xml") || base == QLatin1String("footnotes.xml") ||
           base == QLatin1String("endnotes.xml") || base.startsWith(QLatin1String("header")) ||
           base.startsWith(QLatin1String("footer"));
  }
  if (formato == Odt) return Nombre == QLatin1String("content.xml") || Nombre == QLatin1String("styles.xml");
  return false;
}

int TDocumentoWord::Reemplazar(const QString& Texto, const QString& Valor) {
  if (!Abierto()) return -1;
  if (Texto.isEmpty()) return 0;
  int total = 0;
  bool error = false;
  for (auto& parte : partes) {
    if (!EsParteTexto(parte.first)) continue;
    QString xml = QString::fromUtf8(parte.second);
    const TAnalisis a = Analizar(xml, formato);
    if (!a.Correcto) {
      error = true;
      continue;
    }
    // The new text of each fragment touched.
    QMap<int, QString> nuevos;
    for (const QList<int>& parrafo : a.Parrafos) {
      QString unido;
      QList<int> dueno;  // the fragment of each character of the paragraph
      for (int f : parrafo) {
        unido += a.Fragmentos.at(f).Texto;
        dueno.append(QList<int>(a.Fragmentos.at(f).Texto.size(), f));
      }
      qsizetype desde = 0;
      bool cambiado = false;
      for (;;) {
        const qsizetype pos = unido.indexOf(Texto, desde, Qt::CaseInsensitive);
        if (pos < 0) break;
        const int primero = dueno.at(pos);
        unido.replace(pos, Texto.size(), Valor);
        dueno.remove(pos, Texto.size());
        dueno.insert(pos, Valor.size(), primero);
        // Word goes on after the text it put in; it never looks in it.
        desde = pos + Valor.size();
        ++total;
        cambiado = true;
      }
      if (!cambiado) continue;
      for (int f : parrafo) nuevos[f] = QString();
      for (qsizetype i = 0; i < unido.size(); ++i) nuevos[dueno.at(i)].append(unido.at(i));
    }
    if (nuevos.isEmpty()) continue;
    // From the end, so the earlier positions stay valid.
    for (auto it = nuevos.constEnd(); it != nuevos.constBegin();) {
      --it;
      const TFragmento& f = a.Fragmentos.at(it.key());
      if (it.value() == f.Texto) continue;
      xml.replace(f.Inicio, f.Fin - f.Inicio, EscaparXml(it.value()));
    }
    parte.second = xml.toUtf8();
  }
  return error ? -1 : total;
}

bool TDocumentoWord::Grabar(const QString& Fichero) const {
  if (!Abierto()) return false;
  // libzip writes a temporary beside the file and renames it on closing.
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(Fichero).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  if (!z) return false;
  // OpenDocument wants its mime type as the first entry, stored.
  QList<const QPair<QString, QByteArray>*> orden;
  for (const auto& p : partes)
    if (p.first == QLatin1String("mimetype")) orden.append(&p);
  for (const auto& p : partes)
    if (p.first != QLatin1String("mimetype")) orden.append(&p);
  for (const auto* p : orden) {
    const QByteArray nombre = p->first.toUtf8();
    if (p->first.endsWith(QLatin1Char('/'))) {
      if (zip_dir_add(z, nombre.constData(), ZIP_FL_ENC_UTF_8) < 0) {
        zip_discard(z);
        return false;
      }
      continue;
    }
    zip_source_t* fuente = zip_source_buffer(z, p->second.constData(), zip_uint64_t(p->second.size()), 0);
    if (!fuente) {
      zip_discard(z);
      return false;
    }
    const zip_int64_t i = zip_file_add(z, nombre.constData(), fuente, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (i < 0) {
      zip_source_free(fuente);
      zip_discard(z);
      return false;
    }
    if (p->first == QLatin1String("mimetype")) zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
  }
  if (zip_close(z) != 0) {
    zip_discard(z);
    return false;
  }
  return true;
}

QString TDocumentoWord::Texto() const {
  QStringList lineas;
  for (const auto& parte : partes) {
    if (!EsParteTexto(parte.first)) continue;
    const QString xml = QString::fromUtf8(parte.second);
    const TAnalisis a = Analizar(xml, formato);
    for (const QList<int>& parrafo : a.Parrafos) {
      QString linea;
      for (int f : parrafo) linea += a.Fragmentos.at(f).Texto;
      lineas << linea;
    }
  }
  return lineas.join(QLatin1Char('\n'));
}

QByteArray TDocumentoWord::Parte(const QString& Nombre) const {
  for (const auto& p : partes)
    if (p.first == Nombre) return p.second;
  return {};
}

QString CaracteresXmlValidos(const QString& Texto) {
  QString r;
  r.reserve(Texto.size());
  for (qsizetype i = 0; i < Texto.size(); ++i) {
    const QChar c = Texto.at(i);
    const char16_t u = c.unicode();
    if (c.isHighSurrogate() && i + 1 < Texto.size() && Texto.at(i + 1).isLowSurrogate()) {
      r += c;
      r += Texto.at(++i);
      continue;
    }
    if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD)) r += c;
  }
  return r;
}
