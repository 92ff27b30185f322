#pragma once
// A member's lines, totals and breakdowns read from its text table (the
// .txt tables of this folder, built in as strings). One row a line:
// "NAME|caption|definition line|marks", the caption verbatim (spaces
// kept), the definition line empty for none, the marks any of T (a total),
// O (hidden), N (bold), S (further right) and a page digit (page 1 when
// none, page 0 for a hidden line). "=NAME|A,B,C" is a total of the lines
// named, in order. "+TAG|LINE|title|A,B,C" a breakdown dialog of the line:
// its boxes in order, a box marked T a subtotal, N one left out of the sum.
// Lines starting with "#" say where the table comes from.

#include <QList>
#include <QString>
#include <QStringList>

#include "statements/data/CalculoEstado.h"

struct TCasillaTabla {
  QString Nombre;
  bool Total = false;
  bool NoSumar = false;
};
struct TDesgloseTabla {
  int Tag = 0;
  QString Linea;
  QString Titulo;
  QList<TCasillaTabla> Casillas;
};
struct TTablaMiembro {
  QList<TLineaMiembro> Lineas;
  QList<TTotalMiembro> Totales;
  QList<TDesgloseTabla> Desgloses;
  // The caption of the line; empty for a name of no line.
  QString Titulo(const QString& Nombre) const;
};

// Throws ErrorPrograma naming the row that does not read.
TTablaMiembro LeerTablaMiembro(const char* Texto);
