#pragma once
// The spreadsheet operations the book writers use, by their automation
// names, over the program's one sheet model (THojaCalc): an application
// holding one workbook, its worksheets, ranges of cells with their font,
// width, alignment, merging, edges and number format, and the workbook
// shown on the desktop or saved.
//
// What the writers rely on:
// - WorkBooks().Add(-4167) gives a workbook of one worksheet;
// - WorkSheetsAdd() puts a new worksheet before the active one and makes
//   it active; Move(After) moves a worksheet after another;
// - a text starting with an apostrophe is stored as text without it;
//   numbers are numbers and every other text stays text;
// - a column's settings are the default of every cell of the column, and
//   later settings of a cell are laid over them;
// - colours are the program's numbers (blue in the high byte: 255 red,
//   16711680 blue);
// - number formats come in the codes a Spanish workstation types and are
//   stored in the file's own codes (FormatoNumeroExcel);
// - a sheet name that is empty, longer than 31 characters, repeated or
//   holding []:*?/\ is refused, as is a cell beyond the sheet's limits:
//   the operation throws ErrorHojaCalc.

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/xlsx/HojaCalc.h"

// The sheet's limits.
constexpr int kFilasHojaExcel = 1048576;
constexpr int kColumnasHojaExcel = 16384;

// Automation constants the writers pass.
constexpr int xlWBATWorksheet = -4167;
constexpr int xlLeft = -4131;
constexpr int xlCenter = -4108;
constexpr int xlRight = -4152;
constexpr int xlEdgeTop = 8;
constexpr int xlEdgeBottom = 9;
constexpr int xlContinuous = 1;
constexpr int xlThin = 2;
constexpr int xlMedium = -4138;
constexpr int xlThick = 4;

// A number format as a Spanish workstation gives it ("#,00",
// "#.##0,00;-#.##0,00;#", "mm/dd/aaaa") in the file's codes ("#.00",
// "#,##0.00;-#,##0.00;#", "mm/dd/yyyy"): decimal comma and thousands dot
// swapped, the year letter "a" as "y"; text between double quotes is kept.
QString FormatoNumeroExcel(const QString& CodigoLocal);

// Whether a worksheet may take the name: 1 to 31 characters, none of
// []:*?/\.
bool NombreHojaExcelValido(const QString& Nombre);

class TLibroExcel;
class TRangoExcel;

// A worksheet of the workbook; it stays the same sheet when others are
// added or moved.
class THojaExcel {
 public:
  THojaExcel() = default;
  bool Valida() const { return libro != nullptr; }

  QString Name() const;
  // Refused (ErrorHojaCalc) when invalid or the name of another sheet.
  void setName(const QString& Nombre);
  // Moved after the worksheet After.
  void Move(const THojaExcel& After);

  TRangoExcel Cells(int Fila, int Columna) const;
  // "A4:J4", "A2" or "G:H".
  TRangoExcel Range(const QString& Direccion) const;
  TRangoExcel Range(const QString& Primera, const QString& Ultima) const;
  // The whole column, by letters ("G") or number from 1.
  TRangoExcel Columns(const QString& Letras) const;
  TRangoExcel Columns(int Columna) const;

  bool operator==(const THojaExcel& Otra) const { return libro == Otra.libro && id == Otra.id; }

 private:
  friend class TLibroExcel;
  friend class TRangoExcel;
  THojaExcel(TLibroExcel* Libro, int Id) : libro(Libro), id(Id) {}
  THojaModelo& Modelo() const;
  TLibroExcel* libro = nullptr;
  int id = 0;
};

// A block of cells of one worksheet, or whole columns.
class TRangoExcel {
 public:
  // A number (int, long long, double) is stored as a number; a text is
  // stored as text, without its leading apostrophe; an invalid value
  // empties the cells.
  void setValue(const QVariant& Valor) const;
  QVariant Value() const;

  // The font.
  class TFuente {
   public:
    void setSize(double Tamano) const;
    void setBold(bool Valor) const;
    void setItalic(bool Valor) const;
    void setUnderline(bool Valor) const;
    void setColor(int Color) const;

   private:
    friend class TRangoExcel;
    explicit TFuente(const TRangoExcel* Rango) : rango(Rango) {}
    const TRangoExcel* rango;
  };
  TFuente Font() const { return TFuente(this); }

  // One edge of the range (xlEdgeTop, xlEdgeBottom).
  class TBorde {
   public:
    // xlContinuous draws the line (thin until a weight is given); any
    // other style clears it.
    void setLineStyle(int Estilo) const;
    // xlThin, xlMedium, xlThick.
    void setWeight(int Grosor) const;

   private:
    friend class TRangoExcel;
    TBorde(const TRangoExcel* Rango, int Borde) : rango(Rango), borde(Borde) {}
    void Poner(int Grosor) const;
    const TRangoExcel* rango;
    int borde;
  };
  TBorde Borders(int Borde) const { return TBorde(this, Borde); }

  // The width of the range's columns, in characters.
  void setColumnWidth(double Ancho) const;
  // 2 or xlLeft left, 3 or xlCenter centre, 4 or xlRight right, 1 general.
  void setHorizontalAlignment(int Alineacion) const;
  // True: the range is shown as one cell holding the first cell's value.
  void setMergeCells(bool Valor) const;
  // In the workstation's codes (FormatoNumeroExcel); empty: general.
  void setNumberFormat(const QString& Formato) const;

 private:
  friend class THojaExcel;
  TRangoExcel(const THojaExcel& Hoja, int Fila1, int Columna1, int Fila2, int Columna2, bool Columnas);
  // Applies Cambio to every cell of the range: for whole columns to their
  // default format and to every cell already written in them.
  void Aplicar(const std::function<void(TCeldaHoja&)>& Cambio) const;
  THojaExcel hoja;
  int fila1, columna1, fila2, columna2;
  bool columnas;
};

class TLibroExcel {
 public:
  // The worksheet at position Indice (from 1), or by name (any case); an
  // invalid THojaExcel when there is none.
  THojaExcel WorkSheets(int Indice);
  THojaExcel WorkSheets(const QString& Nombre);
  int WorkSheetsCount() const;
  // A new worksheet before the active one, made active.
  THojaExcel WorkSheetsAdd();
  THojaExcel ActiveSheet();

  THojaCalc& Modelo() { return *hoja; }

 private:
  friend class TExcel;
  friend class THojaExcel;
  friend class TRangoExcel;
  TLibroExcel();
  int Indice(int Id) const;
  std::unique_ptr<THojaCalc> hoja;
  QList<int> ids;  // the sheets' identities, in the workbook's order
  int siguiente = 1;
  int filas = kFilasHojaExcel;
};

// "Excel.Application": not visible, with no workbook until one is added.
class TExcel {
 public:
  TExcel();
  ~TExcel();
  TExcel(const TExcel&) = delete;
  TExcel& operator=(const TExcel&) = delete;

  // The folder a shown workbook is written to and its name without
  // extension; a name taken there gets " (2)", " (3)" and so on.
  QString Carpeta;
  QString NombreLibro = QStringLiteral("Libro");
  // The rows a worksheet of the next workbook takes (the file format's
  // limit; a smaller one tries the refusal on a small sheet).
  int FilasHoja = kFilasHojaExcel;

  // A new workbook; -4167 (any template here) gives one worksheet.
  TLibroExcel& WorkBooksAdd(int Plantilla = xlWBATWorksheet);
  TLibroExcel* WorkBook() { return libro.get(); }

  // True writes the workbook to Carpeta and opens it on the desktop.
  // False when it could not be written.
  bool setVisible(bool Valor);
  bool Visible() const { return visible; }
  // The file a shown workbook was written to.
  QString FicheroMostrado() const { return mostrado; }
  // Writes the workbook to Nombre (".xlsx" added when it has no
  // extension), through a temporary file renamed once whole.
  bool SaveAs(const QString& Nombre);
  // The workbook is let go, unwritten when it was never shown or saved.
  void Quit();

 private:
  std::unique_ptr<TLibroExcel> libro;
  bool visible = false;
  QString mostrado;
};
