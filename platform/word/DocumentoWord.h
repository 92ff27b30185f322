#pragma once
// A word-processing document (.docx, or OpenDocument text .odt) held in
// memory: its package read whole with libzip, the marks of its text
// replaced, the package written back. Only the parts that hold the text a
// user reads are touched (the body, headers and footers, notes); every other
// part, and every byte of a part outside the text changed, stays as read.
//
// Word and LibreOffice split a paragraph's text into runs wherever the
// formatting, the spelling check or the editing history says so, so a mark
// typed in one go may lie across several runs. A replacement joins the text
// of each paragraph before it looks for the mark; the value takes the place
// of the mark in the run where the mark began, with that run's formatting.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class TDocumentoWord {
 public:
  enum TFormato { Ninguno, Docx, Odt };

  // Reads the package; false (and the document empty) when the file is
  // missing, is not a zip package or holds neither a .docx body
  // ("word/document.xml") nor an OpenDocument text ("content.xml" with the
  // text mime type).
  bool Abrir(const QString& Fichero);
  // Writes the package to Fichero (its parts in the order read, "mimetype"
  // first and stored as OpenDocument asks); the file takes its name only
  // once whole. False when there is no document or the write fails.
  bool Grabar(const QString& Fichero) const;

  // Replaces every occurrence of Texto, ignoring case, by Valor in the text
  // of the document; Valor is XML-escaped (and characters that XML cannot
  // hold dropped). The number of occurrences replaced; -1 with no document
  // or when a text part cannot be read as XML (that part is left as it is).
  int Reemplazar(const QString& Texto, const QString& Valor);

  TFormato Formato() const { return formato; }
  bool Abierto() const { return formato != Ninguno; }
  // The text of the document, paragraphs joined by "\n" (for checks).
  QString Texto() const;
  // A part of the package as it stands (empty when absent).
  QByteArray Parte(const QString& Nombre) const;

 private:
  bool EsParteTexto(const QString& Nombre) const;
  TFormato formato = Ninguno;
  QList<QPair<QString, QByteArray>> partes;
};

// The text without the characters XML cannot hold: control characters but
// tab, line feed and carriage return, halves of a surrogate pair standing
// alone, U+FFFE and U+FFFF.
QString CaracteresXmlValidos(const QString& Texto);
