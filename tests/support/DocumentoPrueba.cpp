/*
 * Builds small word-processing packages in memory and writes bytes to disk for tests. DocxPrueba
 * and OdtPrueba wrap the caller's body XML in the fixed parts each format needs and hand the named
 * parts to ZipPrueba, which gives the package bytes. ParrafoDocx makes body XML for the first of
 * them. Text goes in unescaped throughout, so an ampersand must arrive already escaped.
 */
#include "DocumentoPrueba.h"

#include <QFile>
#include <QList>

#include "ZipPrueba.h"

QByteArray DocxPrueba(const QByteArray& Cuerpo) {
  const QByteArray tipos =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/word/document.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
      "</Types>";
  // The target here, the override in the content types and the entry name in the zip must stay the
  // same path, or a reader cannot find the body.
  const QByteArray relaciones =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"word/document.xml\"/></Relationships>";
  // The section properties close the body because the format wants them as its last child, so
  // Cuerpo goes before them.
  const QByteArray documento =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
      Cuerpo + "<w:sectPr/></w:body></w:document>";
  return ZipPrueba({{"[Content_Types].xml", tipos}, {"_rels/.rels", relaciones}, {"word/document.xml", documento}});
}

QByteArray OdtPrueba(const QByteArray& Cuerpo) {
  const QByteArray contenido =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
      "<office:body><office:text>" +
      Cuerpo + "</office:text></office:body></office:document-content>";
  const QByteArray manifiesto =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
      "manifest:version=\"1.2\"><manifest:file-entry manifest:full-path=\"/\" "
      "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
      "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
      "</manifest:manifest>";
  // OpenDocument wants mimetype as the first entry of the package, so it heads the list.
  return ZipPrueba({{"mimetype", "application/vnd.oasis.opendocument.text"},
                    {"content.xml", contenido},
                    {"META-INF/manifest.xml", manifiesto}});
}

QByteArray ParrafoDocx(const QList<QByteArray>& Runs) {
  QByteArray p = "<w:p>";
  // Each run is bold, and xml:space keeps blanks at its ends: "a " and "b" read as "a b". An empty
  // list gives an empty paragraph.
  for (const QByteArray& r : Runs) p += "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">" + r + "</w:t></w:r>";
  return p + "</w:p>";
}

bool EscribirFicheroPrueba(const QString& Fichero, const QByteArray& Datos) {
  QFile f(Fichero);
  return f.open(QIODevice::WriteOnly) && f.write(Datos) == Datos.size();
}
