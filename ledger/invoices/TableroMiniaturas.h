#pragma once
// The board of thumbnails of the scanning screens: a widget in a scroll
// area, filled row by row with thumbnails of one size.

#include <QSize>

class QRect;
class QScrollArea;
class QWidget;

struct TTableroMiniaturas {
  TTableroMiniaturas(const QSize& Tamano, int AltoInicial) : Miniatura(Tamano), AltoTablero(AltoInicial) {}

  QScrollArea* Contenedor = nullptr;
  QWidget* Tablero = nullptr;
  // The cell (from 1) of the last thumbnail; none yet at column 0.
  int Fila = 1;
  int Columna = 0;
  // The size of a thumbnail, and the board's.
  QSize Miniatura;
  int AltoTablero = 0;
  int AnchoTablero = 0;

  // The scroll area ("Contenedor", no frame) at Sitio of Pantalla and the
  // board ("Tablero") in it, Ancho wide and AltoTablero high.
  void MontarTablero(QWidget* Pantalla, const QRect& Sitio, int Ancho);
  // Pixels of a column or row (from 1) of the board.
  int PosicionColumna(int Columna) const;
  int PosicionFila(int Fila) const;
  // The cell of the next thumbnail, Columnas a row; past FilasSinBarra
  // rows the board grows with them and leaves room for the scroll bar.
  void SiguienteCelda(int Columnas, int FilasSinBarra);
};
