#pragma once
// The layout of a statement screen whose boxes lie over its official pages,
// one page shown at a time: each page's panel height, the on-screen page
// definition that draws its picture, the rows of its lines (each row the
// current-year, previous-year and notes boxes at the screen's columns), the
// box that takes the focus when the page is turned to, and the boxes whose
// exit turns the page. The on-screen page definitions shipped under
// install/ place an item of each box's name on the same rectangle, so that
// the picture and the boxes come from one file; a test holds the two
// together.

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>

// A row of a page: its line's box name without the column ("C03",
// "C061100") and the top of its boxes in pixels.
struct TFilaPantalla {
  QString Linea;
  int Arriba = 0;
  // The width of its amount boxes (0: the layout's).
  int AnchoImporte = 0;
};

struct TPaginaPantalla {
  int Alto = 0;
  // The on-screen page definition and picture (without ".JSON"/".JPG").
  QString Imagen;
  QList<TFilaPantalla> Filas;
  // The box that takes the focus when the page is turned to.
  QString Foco;
};

// When leaving a box turns the page: always, or only while the notes
// column is hidden (the focus would otherwise go on into the notes).
enum class TCondicionSalida { Siempre, NotasOcultas };

struct TSalidaPagina {
  QString Casilla;
  TCondicionSalida Condicion = TCondicionSalida::Siempre;
  int Pagina = 0;
  QString Foco;
};

struct TDisposicionPaginas {
  // The window's height kind (AlturaVentana).
  int TipoAltura = 0;
  // The page panels' width, and the window's (0: the frame's own).
  int Ancho = 752;
  int AnchoVentana = 0;
  int XActual = 425;
  int XAnterior = 547;
  int XNotas = 668;
  int AnchoImporte = 120;
  int AnchoNota = 79;
  int AltoCasilla = 19;
  // The top of the year headings and of the notes heading.
  int ArribaAnos = 0;
  int ArribaNotas = 0;
  QString TituloNotas;
  QList<TPaginaPantalla> Paginas;
  QList<TSalidaPagina> Salidas;
  // The order in which the pages' boxes are declared (pages 1 on); empty
  // for page order. It decides the component order, and with it the box a
  // save always stores.
  QList<int> OrdenDeclaracion;
};

// The rectangle of a box of a row, by its column ("AC", "AN" or "NO").
QRect RectanguloCasilla(const TDisposicionPaginas& Disposicion, const TFilaPantalla& Fila, const QString& Columna);
// Every box of a page (1 on) with its rectangle, in the tab order: down the
// current-year column, then the previous-year column, then the notes.
QList<QPair<QString, QRect>> CasillasPagina(const TDisposicionPaginas& Disposicion, int Pagina);
// The page (1 on) that holds a box; 0 for none.
int PaginaDeCasilla(const TDisposicionPaginas& Disposicion, const QString& Casilla);

// The on-screen pages are drawn at the screen's 96 pixels an inch: a
// definition's millimetres and the screen's pixels.
double MilimetrosPantalla(int Pixeles);
int PixelesPantalla(double Milimetros);
