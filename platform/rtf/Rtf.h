#pragma once
// Rich Text Format for the letter models: a QTextDocument written as RTF
// and read back, covering what the letter editor produces — paragraphs with
// their alignment, character formats (font, size, bold, italic, underline,
// strike-out, colour), tabs, line and page breaks, pictures (PNG or JPEG, with
// their size) and merge fields. The file is plain RTF 1 as word processors
// read it: a merge field is a MERGEFIELD field whose shown result is the
// field's name between "[" and "]".
//
// In the document a merge field is the text "[" + name + "]" whose
// character format carries the name in the property PropiedadCampoRtf.
// Reading skips what this unit does not cover (style sheets, document
// information, tables' properties, headers, objects of other kinds) and
// keeps the text of every paragraph.

#include <QByteArray>
#include <QString>
#include <QTextFormat>
#include <functional>

class QTextCursor;
class QTextDocument;

// The page, in twips.
struct TPaginaRtf {
  int Ancho = 11906;
  int Alto = 16838;
  int MargenIzquierdo = 880;
  int MargenDerecho = 880;
  int MargenSuperior = 440;
  int MargenInferior = 440;
};

// The character-format property holding a merge field's name.
constexpr int PropiedadCampoRtf = QTextFormat::UserProperty + 0x7501;
// Twips per pixel of the document (96 pixels an inch).
constexpr int TwipsPorPixelRtf = 15;

QByteArray EscribirRtf(const QTextDocument& Documento, const TPaginaRtf& Pagina = {});
// Replaces the document's content with the RTF text. False (the document
// then holds what could be read) when the text is not RTF or its groups do
// not close. Pagina, when given, takes the page the file declares.
bool LeerRtf(const QByteArray& Rtf, QTextDocument& Documento, TPaginaRtf* Pagina = nullptr);

// Inserts at the cursor the merge field Nombre: "[" + Nombre + "]" in red,
// marked with its name, followed by the cursor's own format again.
void InsertarCampoRtf(QTextCursor& Cursor, const QString& Nombre);
// The name of the merge field of a character format; empty when it is not
// one.
QString CampoRtf(const QTextFormat& Formato);
// Fills the document's merge fields: every field whose name Valor knows
// (Conocido) becomes its text, in the field's format without its mark and
// colour; a field Valor does not know stays as it is.
using TValorCampoRtf = std::function<QString(const QString& Campo, bool& Conocido)>;
void CombinarCamposRtf(QTextDocument& Documento, const TValorCampoRtf& Valor);
