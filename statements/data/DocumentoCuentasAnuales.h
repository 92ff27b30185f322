#pragma once
// The saved statement documents of file 410: one row per box (EJE the
// period code, DOC the document, CAS the box, IMP an amount or TEX a note
// reference). The box of a field comes from its name alone, by the box
// family of its screen, both ways; a screen's fields are stored pass by
// pass under one of three storage rules; a save is one transaction that
// replaces the whole document.

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

enum class TFamiliaCasillas {
  // CA/CP + nn + AC/AN/NO: nn, +1000, +2000 (CA); +3000, +4000, +5000 (CP).
  Balance,
  // C + nn + AC/AN/NO: nn, +1000, +2000.
  Linea,
  // Cas + five digits + AC/AN/NO: the box, +100000, +200000.
  CincoDigitos,
  // C + six digits + AC/AN/NO: the number, +100000, +200000.
  SeisDigitos,
  // Cas + four digits of row and two of column (amounts only).
  Rejilla6,
  // Cas + two digits of row and two of column (amounts only).
  Rejilla4,
  // Cas + three digits (amounts only).
  Notas3,
  // Cas + five digits (amounts only).
  Notas5,
};

// Which boxes a save stores.
enum class TReglaDocumento {
  // Amounts other than 0 and notes not empty; the first field of the
  // first pass always, so that a saved document has at least one row.
  NoNulas,
  // Every box of every pass, zero amounts and empty notes included.
  Todas,
  // Every box, zero amounts included (the notes screens).
  TodasConCeros,
};

// A field's box: its CAS, the pass that stores it (0 first) and whether
// it is a note (TEX) rather than an amount (IMP).
struct TCasillaCampo {
  int Casilla = 0;
  int Pasada = 0;
  bool Nota = false;
};
// The box of a field name in a family; none when the name is not one of
// the family's boxes.
std::optional<TCasillaCampo> CasillaDeCampo(TFamiliaCasillas Familia, const QString& Nombre);
// The field name of a box, the number written back with its family's
// digits; empty for a box outside the family's ranges.
QString CampoDeCasilla(TFamiliaCasillas Familia, int Casilla);
// Whether a box holds a note (TEX).
bool CasillaNota(TFamiliaCasillas Familia, int Casilla);
// The number of passes of a family's save (balance 6; line, five- and
// six-digit 3; grids and notes 1).
int PasadasFamilia(TFamiliaCasillas Familia);

// A field of the screen as the save and the read see it.
struct TCampoDocumento {
  QString Nombre;
  double Importe = 0;
  QString Texto;
};
// A row of the document.
struct TFilaDocumento {
  int Casilla = 0;
  bool Nota = false;
  double Importe = 0;
  QString Texto;
};

// The rows a save writes from the fields (in the screen's component
// order), pass by pass, under the rule.
QList<TFilaDocumento> FilasDocumento(TFamiliaCasillas Familia, TReglaDocumento Regla,
                                     const QList<TCampoDocumento>& Campos);
// The fields of a document's rows: the field name of each box with its
// amount or note; rows whose box has no name in the family are left out.
QList<TCampoDocumento> CamposDocumento(TFamiliaCasillas Familia, const QList<TFilaDocumento>& Filas);

// The previous-year amounts from the previous period's document: only its
// current-year boxes (balance 1-999 and 3001-3999; line and the five- and
// six-digit families below 1000 or 100000), each into the AN field of the
// same line. The previous document's own AN and NO rows are ignored.
QMap<QString, double> ImportesDocumentoAnterior(TFamiliaCasillas Familia, const QList<TFilaDocumento>& Filas);
// The note rows of the previous period's document (balance 2001-2999 and
// 5001-5999; line 2001-2999), each with the note field of this screen.
QList<TCampoDocumento> NotasDocumentoAnterior(TFamiliaCasillas Familia, const QList<TFilaDocumento>& Filas);
// The note references to copy: at the first note that is not empty one
// question (yes the default); "No" copies none, "Yes" that one and every
// later one.
QList<TCampoDocumento> TraspasarNotasAnterior(TFamiliaCasillas Familia, const QList<TFilaDocumento>& Filas);

// The document operations of file 410. EJE is always a bound text.
class TDocumentoCuentasAnuales {
 public:
  // Whether at least one row of the period and document exists.
  static bool Existe(const QString& Periodo, int Documento);
  // Deletes the document's rows. Engine errors reach the caller.
  static void Borrar(const QString& Periodo, int Documento);
  // Replaces the document by Filas in one transaction: the old rows
  // deleted, every new row inserted with its value bound. False with the
  // engine's text in TextoError, and then the old document is whole.
  static bool Grabar(const QString& Periodo, int Documento, const QList<TFilaDocumento>& Filas,
                     QString& TextoError);
  // The document's rows in box order ("EJE,DOC,CAS"), with the family
  // telling which are notes.
  static QList<TFilaDocumento> Leer(const QString& Periodo, int Documento,
                                    TFamiliaCasillas Familia = TFamiliaCasillas::Balance);
  // Deletes the period's documents of the list (the closing computation
  // and the period maintenance: 3 to 7) with one condition.
  static void BorrarDocumentos(const QString& Periodo, const QList<int>& Documentos);
};
