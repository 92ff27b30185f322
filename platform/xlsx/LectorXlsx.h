#pragma once
// Reading an .xlsx file: the sheets in order, with each cell's value,
// formula and the parts of its format the program writes (number format,
// bold, italic, underline, size, font name, colours, alignment, edges) and the column
// widths. Serves imports from spreadsheets and checks of written files.

#include <QMap>
#include <QPair>
#include <QString>
#include <QList>
#include <QStringList>

struct TCeldaXlsx {
  QString Valor;     // the text, or the number as the file stores it
  bool EsNumero = false;
  QString Formula;   // without its "="
  QString Formato;   // number format code ("General" when none)
  bool Negrita = false;
  bool Cursiva = false;
  bool Subrayado = false;
  double Tamano = 0;
  QString Fuente;      // the font's name
  QString ColorLetra;  // "RRGGBB"; empty: automatic
  QString ColorFondo;
  QString AlineacionH;  // "left", "center", "right"; empty: general
  QString AlineacionV;
  // The style of each edge ("thin", "medium", ...); empty: none.
  QString BordeIzquierdo;
  QString BordeSuperior;
  QString BordeInferior;
  QString BordeDerecho;
};

struct THojaXlsx {
  QString Nombre;
  QMap<QPair<int, int>, TCeldaXlsx> Celdas;  // (row, column) from 1
  QMap<int, double> Anchos;                  // column from 1 → width
  QStringList Combinadas;                    // merged blocks ("A5:D5")
  const TCeldaXlsx* Celda(int Fila, int Columna) const;
};

struct TLibroXlsx {
  QList<THojaXlsx> Hojas;
  QString Error;
};

// False, with Libro.Error set, when the file is missing or not a workbook.
bool LeerXlsx(const QString& Fichero, TLibroXlsx& Libro);
