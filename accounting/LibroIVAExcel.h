#pragma once
// The cash-criterion VAT book as a workbook: the detail rows of working
// file 458 over a grid of narrow sheet columns (each output column spans
// several), the quarter headings, and after each period group its summary
// rows of working file 459 in two halves side by side. The workbook is
// shown, not saved.

#include <QList>
#include <QMap>
#include <QString>

class TExcel;
class THojaExcel;

// The layouts' own names live apart: other units have a TColumna of their
// own.
namespace libro_iva {

// One output column: its heading, how many sheet columns it spans, its
// alignment ("I" left, "D" right), its kind ("T" text, "F" date, "I"
// amount, "N" number), its source column (empty for a filler) and bold.
struct TColumna {
  QString Titulo;
  int Ancho = 1;
  QString Alineacion = QStringLiteral("I");
  QString Tipo = QStringLiteral("T");
  QString Campo;
  bool Negrita = false;
  bool Subrayado = false;
};

struct TColumnas {
  QList<TColumna> Columna;
  int NColumnas() const { return int(Columna.size()); }
  // The sheet columns the layout covers.
  int NColumnasReales() const;
  void Anadir(const TColumna& c) { Columna << c; }
};

// The detail layout: 19 columns over 75 sheet columns with the surcharge
// columns, 16 over 65 without.
TColumnas ColumnasDetalleLibroIVA(bool Recargo);

// The three summary layouts over the halves of W sheet columns (the left
// half H = W div 2): a heading per half, code and title per half, and the
// amounts per half (a filler spanning the rest of each half).
struct TColumnasResumen {
  TColumnas Cabecera, CodigoTitulo, Importes;
};
TColumnasResumen DefinirColumnasResumen(int W, bool Recargo);

}  // namespace libro_iva

// The letters of sheet column n from 1: "A" to "Z", then "AA", "AB" ...
QString LetraColumna(int Columna);
// True when the text is not empty and every character is a digit 0 to 9.
bool EsSoloDigitos(const QString& Texto);

// Writes one output column of a row from sheet column Primera; the last
// sheet column it covers.
int EscribirColumna(THojaExcel& Hoja, int Fila, int Primera, const libro_iva::TColumna& Columna, const QString& Texto);
// Writes one summary row (the 459 columns by name): each half takes the
// amounts layout when it has an amount, else the heading layout for a
// code alone and the code-and-title layout for a title; a rule above
// when PINLIN is "*".
void EscribirLineaResumen(THojaExcel& Hoja, int Fila, const libro_iva::TColumnasResumen& Resumen, int W,
                          const QMap<QString, QString>& Valores);

// Writes files 458 and 459 into a new workbook "Datos" and shows it. A
// cancel of the progress window stops after the line being written, the
// summaries of its period group are still written, and nothing is shown
// (Cortado is set). A worksheet or heading the workbook refuses shows "No
// es posible generar más pestañas en el fichero excel" / "Deberá realizar
// la exportación por tramos". True when the workbook was shown. Engine
// errors reach the caller.
bool GenerarExcelLibroIVA(TExcel& Excel, const QString& TituloListado, bool TotalesPorTrimestre, bool Recargo,
                          bool& Cortado);
