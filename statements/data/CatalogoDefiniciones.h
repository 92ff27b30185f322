#pragma once
// The catalogue of the definition lines of the 2007-chart statements, the
// cooperative statements and the notes annexes: for each kind (TIP of file
// 9) its field prefix, family and tab, the headings and lines in screen
// order (captions verbatim, also where they hold a typo), the breakdown
// buttons and their hidden lines, and the breakdown dialogs. The
// definition screen, the definition checks and the listings read this one
// table.

#include <QList>
#include <QString>

// A kind as the definition screen shows it.
struct TTipoCatalogo {
  int Tipo = 0;
  // Field prefix: prefix + NUM names a line's field ("Cuentas104").
  QString Prefijo;
  // The family page and its notebook, the statement tab.
  QString PaginaFamilia;
  QString TituloFamilia;
  QString Cuaderno;
  QString Pagina;
  QString TituloPagina;
  // The characters a line's field accepts: 150 on the statements (typed
  // upper case), 255 on the annexes.
  int Caracteres = 150;
  bool Mayusculas = true;
  // The equity-changes kinds: one field per column of the grid.
  bool Columnas = false;
};

// A row of a kind's catalogue: a heading (Numero 0) or a line.
struct TFilaCatalogo {
  int Tipo = 0;
  int Numero = 0;
  QString Texto;
  // Indentation level of the caption (0 the outermost).
  int Sangria = 0;
  // The Tag of the breakdown button beside the line (0 none).
  int Desglose = 0;
  // A hidden line: the breakdown lines (reached through their dialog) and
  // kind 17's line 140.
  bool Oculta = false;
  // A breakdown line: the NUM of the line whose button opens it.
  int Junto = 0;
};

// A line of a breakdown dialog: a heading (Numero 0) or a breakdown line.
struct TLineaDesglose {
  int Numero = 0;
  QString Texto;
  bool Sangrada = false;
};

struct TDesgloseCatalogo {
  int Tipo = 0;
  int Tag = 0;
  // The statement line the button stands beside.
  int Junto = 0;
  QString Titulo;
  QList<TLineaDesglose> Lineas;
};

// The kinds in the screen's loading order: 14, 13, 23, 16, 15, 21, 22, 17,
// 18, 19, 20, 60, 70, 50, 24 to 34.
const QList<TTipoCatalogo>& TiposCatalogo();
// The kind's entry; null for a kind the screen does not edit.
const TTipoCatalogo* TipoCatalogo(int Tipo);
// The kind's headings and lines in screen order, the hidden lines after
// them; empty for a kind the screen does not edit.
const QList<TFilaCatalogo>& FilasCatalogo(int Tipo);
// The NUM of every line of the kind (hidden ones included), in the order
// of FilasCatalogo.
QList<int> LineasCatalogo(int Tipo);
// The line, or null when the kind has no such NUM.
const TFilaCatalogo* LineaCatalogo(int Tipo, int Numero);
// The field name of a line: prefix + NUM.
QString CampoCatalogo(int Tipo, int Numero);
// The kind and NUM a field name stands for; false for a name of no line.
bool LineaDeCampo(const QString& Campo, int& Tipo, int& Numero);
// The lines of every kind: 940.
int TotalLineasCatalogo();

// The breakdown dialog of a kind's button; null when there is none.
const TDesgloseCatalogo* DesgloseCatalogo(int Tipo, int Tag);
// The breakdown dialogs of a kind, by Tag.
QList<const TDesgloseCatalogo*> DesglosesCatalogo(int Tipo);

// The NUM of a notes-annex grid cell (kinds 60 and 70).
constexpr int NumeroRejilla(int Termino, int Columna, int Fila) { return Termino * 100 + Columna * 10 + Fila; }
