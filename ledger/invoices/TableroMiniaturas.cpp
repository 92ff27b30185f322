/*
 * Lays thumbnails of one size out in a grid inside a scroll area. MontarTablero builds the board
 * that SiguienteCelda later resizes, so it must run first; the two position methods depend on the
 * thumbnail size alone.
 */
#include "ledger/invoices/TableroMiniaturas.h"

#include <QFrame>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

void TTableroMiniaturas::MontarTablero(QWidget* Pantalla, const QRect& Sitio, int Ancho) {
  Contenedor = new QScrollArea(Pantalla);
  Contenedor->setObjectName(QStringLiteral("Contenedor"));
  Contenedor->setWidgetResizable(false);
  Contenedor->setFrameShape(QFrame::NoFrame);
  Contenedor->setGeometry(Sitio);
  Tablero = new QWidget;
  Tablero->setObjectName(QStringLiteral("Tablero"));
  AnchoTablero = Ancho;
  Tablero->setGeometry(0, 0, AnchoTablero, AltoTablero);
  Contenedor->setWidget(Tablero);
}

int TTableroMiniaturas::PosicionColumna(int C) const { return C <= 1 ? 10 : (C - 1) * (Miniatura.width() + 15) + 10; }

int TTableroMiniaturas::PosicionFila(int F) const { return F <= 1 ? 10 : (F - 1) * (Miniatura.height() + 10) + 10; }

void TTableroMiniaturas::SiguienteCelda(int Columnas, int FilasSinBarra) {
  if (++Columna > Columnas) {
    Columna = 1;
    ++Fila;
  }
  // With thumbnails 100 high and Fila at 4, the board becomes 110 * 4 + 10 = 450 high.
  if (Fila > FilasSinBarra) Tablero->resize(AnchoTablero - 17, (Miniatura.height() + 10) * Fila + 10);
}
