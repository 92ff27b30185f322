#pragma once
// The program's one object for writing spreadsheets. The cells, their
// formats and the column widths are kept in memory, sheet by sheet, and
// written as an .xlsx file (libxlsxwriter, whose cells take their format
// when written) when the document is saved, shown or left to the user.
// Showing the document writes it to the temporary folder and opens it with
// the desktop's default program. Rows and columns count from 1.
//
// Colours are the program's colour values (blue in the high byte, red in
// the low one) and are turned into RGB on writing. Number formats are the
// format codes the file stores ("#,##0.00", shown by a Spanish workstation
// as "#.##0,00").

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <stdexcept>

enum TTipoHojaCalc { thcError, thcNone, thcExcel, thcOpenOffice };

// A failed operation, with the message the caller reports.
class ErrorHojaCalc : public std::runtime_error {
 public:
  explicit ErrorHojaCalc(const QString& Mensaje);
  QString Mensaje() const { return mensaje; }

 private:
  QString mensaje;
};

// What a cell holds and how it is shown.
struct TCeldaHoja {
  enum TClase { chVacia, chTexto, chNumero, chFormula };
  TClase Clase = chVacia;
  QString Texto;  // the text, or the formula with its "="
  double Numero = 0;
  QString Formato;  // number format code; empty: general
  bool Negrita = false;
  bool Cursiva = false;
  bool Subrayado = false;
  double Tamano = 0;      // 0: the default size
  QString Fuente;         // the font's name; empty: the default font
  int ColorLetra = -1;    // program colour; -1: automatic
  int ColorFondo = -1;
  int AlineacionH = -1;   // 0 left, 1 centre, 2 right; -1 general
  int AlineacionV = -1;   // 0 top, 1 centre, 2 bottom; -1 default
  // The cell's edges: 0 none, 1 thin, 2 medium, 3 thick (continuous line).
  int BordeIzquierdo = 0;
  int BordeSuperior = 0;
  int BordeInferior = 0;
  int BordeDerecho = 0;
};

// A block of cells, rows and columns from 1, both corners included.
struct TRangoCeldas {
  int Fila1 = 0;
  int Columna1 = 0;
  int Fila2 = 0;
  int Columna2 = 0;
};

struct THojaModelo {
  QString Nombre;
  // Keyed by (row, column).
  QMap<QPair<int, int>, TCeldaHoja> Celdas;
  QMap<int, double> Anchos;  // column → width in characters
  // Cells shown as one, the value in the first.
  QList<TRangoCeldas> Combinadas;
  // The format a column gives every cell of it (no value kept): a cell
  // first written in the column starts from it.
  QMap<int, TCeldaHoja> FormatosColumna;
};

// The date serial a spreadsheet stores for a day (1 = 1 January 1900, with
// the day count of the 1900 system).
int SerieFechaHoja(const QDate& Fecha);
// The letters of a column counted from 1: A to Z, then AA, AB and so on.
QString LetraColumnaHoja(int Columna);
// A program colour (blue, green, red from the high byte down) as RGB.
unsigned ColorHojaRGB(int Color);

class THojaCalc {
 public:
  // A new empty document of one sheet. thcNone asks for the default kind
  // (thcExcel); the kind is kept for the captions and texts that name it.
  THojaCalc(TTipoHojaCalc MyTipo, bool MakeVisible);
  // The document of the .xlsx file Name, read into the model.
  THojaCalc(const QString& Name, bool MakeVisible);
  // Unless fKeepAlive, the document is dropped unwritten. With fKeepAlive,
  // a document not yet shown is written and left to the user: opened on
  // the desktop.
  ~THojaCalc();
  THojaCalc(const THojaCalc&) = delete;
  THojaCalc& operator=(const THojaCalc&) = delete;

  bool fKeepAlive = false;
  TTipoHojaCalc Tipo = thcNone;
  QString FileName;

  bool ProgLoaded() const { return Tipo == thcExcel || Tipo == thcOpenOffice; }
  bool DocLoaded() const { return cargado; }
  bool IsExcel() const { return Tipo == thcExcel; }
  bool IsOpenOffice() const { return Tipo == thcOpenOffice; }
  int CountSheets() const;
  QString ActiveSheetName() const;
  void setActiveSheetName(const QString& Nombre);
  bool Visible() const { return fVisible; }
  // True: the document is written to the temporary folder (or to
  // FileName once saved) and opened on the desktop.
  void setVisible(bool Valor);

  bool SaveDoc();
  // Writes the document as Name (an existing file is replaced). AsExcel97
  // has no other form here: the file is always .xlsx.
  bool SaveDocAs(const QString& Name, bool AsExcel97 = false);
  // Printing: the sheets are written to a file of their own in the
  // document folder and handed to the printing the program installs (see
  // EstablecerImpresionHojaCalc); the file is removed afterwards. False
  // when no document is loaded, no printing is installed or it failed.
  // The whole document.
  bool PrintDoc();
  // Shows the document (its program's own preview).
  void ShowPrintPreview();
  // The active sheet alone. A Calc document refuses it with an
  // ErrorHojaCalc, as Calc's automation never offered it.
  bool PrintActiveSheet();
  // The sheets before the first sheet from the second on whose name is
  // LastSheetName (any case), in one job; that sheet itself is not
  // printed. False, printing nothing, with fewer than two sheets or no such
  // sheet. A Calc document refuses it with an ErrorHojaCalc.
  bool PrintSheetsUntil(const QString& LastSheetName);

  bool ActivateSheetByIndex(int nIndex);
  bool ActivateSheetByName(const QString& SheetName, bool CaseSensitive);
  bool IsActiveSheetProtected() const;
  void AddNewSheet(const QString& NewName);

  QString GetCellText(int Fila, int Columna) const;
  // As a user types it: "'" keeps the rest as text, "=" starts a formula,
  // a number ("." as decimal separator) is a number, anything else text.
  void SetCellText(int Fila, int Columna, const QString& Txt);
  QString GetCellFormula(int Fila, int Columna) const;
  // Formulas in the English syntax ("=SUM(C6:C8)"); a text not beginning
  // with "=" is taken as SetCellText takes it.
  void SetCellFormula(int Fila, int Columna, const QString& Txt);
  void SendNumber(int Fila, int Columna, double Valor);
  // The amount with the format "#,##0.00" (plus " €" with MoneyLetter),
  // aligned right.
  void SendMoney(int Fila, int Columna, double Valor, bool MoneyLetter);
  // A date given as yyyymmdd, as a date shown "dd/mm/yyyy"; 0 writes
  // nothing.
  void SendDate(int Fila, int Columna, int Valor);
  void SelectedCell(int Fila, int Columna);
  void VerticalAlignment(int Fila, int Columna, int Align);
  void HorizontalAlignment(int Fila, int Columna, int Align);
  // A cell by its address ("B3", or "Hoja!B3"): the sheet is looked up
  // ignoring case and the active sheet is kept.
  QString GetCellTextByName(const QString& Rango);
  void SetCellTextByName(const QString& Rango, const QString& Txt);
  void BackgroundColor(int Fila, int Columna, int Color);
  void FontColor(int Fila, int Columna, int Color);
  void FontSize(int Fila, int Columna, double Tamano);
  void FontName(int Fila, int Columna, const QString& Nombre);
  void Bold(int Fila, int Columna);
  void Italic(int Fila, int Columna);
  void Underline(int Fila, int Columna);
  void ColumnWidth(int Columna, double Ancho);
  // A continuous line of Grosor (1 thin, 2 medium, 3 thick) along the
  // outer edges of the range from (Fila1, Columna1) to (Fila2, Columna2):
  // the left edge of its first column, the top of its first row, the
  // bottom of its last row and the right edge of its last column.
  void BordeRango(int Fila1, int Columna1, int Fila2, int Columna2, int Grosor);

  // The name a sheet gets: ":", "/", "\", "?", "*", "[", "]" and the
  // double quote become "_"; empty or blank, "Plan" + the sheet count; at
  // most 31 characters.
  QString CleanSheetName(const QString& Nombre) const;
  // The model, as it will be written.
  const QList<THojaModelo>& Hojas() const { return hojas; }
  // The sheet at Indice (from 0), to be changed in place; the active one's
  // index; a new sheet at Posicion (from 0), made active; a sheet moved
  // to another position, the active one following its sheet.
  THojaModelo& HojaModelo(int Indice) { return hojas[Indice]; }
  int ActiveSheetIndex() const { return activa; }
  void InsertSheet(int Posicion, const QString& Nombre);
  void MoveSheet(int Desde, int Hasta);
  // The file a shown document was written to.
  QString FicheroMostrado() const { return mostrado; }

 private:
  TCeldaHoja& Celda(int Fila, int Columna);
  const TCeldaHoja* CeldaLeida(int Fila, int Columna) const;
  // The cell a name addresses, its sheet made active; (0, 0) when the
  // name is not an address.
  QPair<int, int> CeldaPorNombre(const QString& Rango);
  bool Escribir(const QString& Fichero) { return EscribirHojas(Fichero, hojas); }
  bool EscribirHojas(const QString& Fichero, const QList<THojaModelo>& Libro) const;
  bool Mostrar();
  bool Imprimir(const QList<THojaModelo>& Libro) const;

  bool fVisible = false;
  bool cargado = false;
  QList<THojaModelo> hojas;
  int activa = 0;
  QString mostrado;
};

// The folder a shown document is written to (the system's temporary one
// unless a caller sets another), and the way it is opened (none: nothing
// is opened). The program installs the desktop's opener.
void EstablecerCarpetaHojaCalc(const QString& Carpeta);
void EstablecerAperturaHojaCalc(std::function<bool(const QString& Fichero)> Abrir);
// The way a written document is printed: given its .xlsx file, true when
// it was printed. None installed: the print operations answer false.
void EstablecerImpresionHojaCalc(std::function<bool(const QString& Fichero)> Imprimir);
