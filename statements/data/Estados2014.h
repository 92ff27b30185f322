#pragma once
// The balance sheets and profit and loss accounts of the 2014 forms: each
// is the 2014 edition of the 2010 member of the same document (screens 80,
// 67, 105 and 23), with the same lines, definition NUMs, totals in order
// and hidden breakdown boxes, its own captions, page rows and pack, and
// the 2014 frame's switches: boxes over the official pages, the sums and
// the check of the exercise's own lines (EJE), every box emptied before a
// calculation, the definition read kept to the lines a box shows (sides 3
// and 4 of a balance sheet read, checked and summed though no box shows
// them), and a save that always writes what the screen shows.

#include <deque>
#include <memory>

#include <QByteArray>
#include <QList>
#include <QString>

#include "statements/data/CalculoEstado.h"
#include "statements/data/PaginasPantalla.h"

// A visible line of a 2014 page: its line (CA01, C12), its caption on the
// 2014 form, its page and the top of its boxes on that page.
struct TFila2014 {
  const char* Linea;
  const char* Titulo;
  int Pagina;
  int Arriba;
};

// The rows and totals of a text table of the 2014 frame's members (the
// .txt tables of this folder, built in as strings): "LINE|caption|page|top"
// a row, the caption verbatim (spaces kept); "=LINE|A,B,C" a total of the
// lines named, in order; lines starting with "#" say where the table comes
// from. The rows' texts live as long as the table.
struct TTabla2014 {
  QList<TFila2014> Filas;
  QList<TTotalMiembro> Totales;
  std::shared_ptr<const std::deque<QByteArray>> Textos;
};
// Throws ErrorPrograma naming the row that does not read.
TTabla2014 LeerTabla2014(const char* Texto);

// The definition NUM of a box line (CA07 7, CP07 107, C07 7): its number,
// plus 100 on the equity and liabilities side.
int NumeroLinea2014(const QString& Nombre);

// What a 2014 member sets beyond its 2010 edition.
struct TDatos2014 {
  int Pantalla = 0;
  int Paso = 0;
  QString TextoProgreso;
  QString TextoProgresoActividad;
  // The last definition line the transfer writes into a box (40, 42, 100,
  // 58): a box line beyond it is filled by no definition.
  int UltimaLinea = 0;
  // Printing: the pack, its folder, report, picture family and pages.
  QString Descarga;
  QString CarpetaImpresion;
  QString Informe;
  QString Fondo;
  bool FondoPorPagina = true;
  int Paginas = 1;
  bool EtiquetaEuros = false;
  QString AsuntoCorreo;
  QString NombrePdf;
};

// The 2014 member built from its 2010 edition Base, the 2014 rows Filas
// (every visible line of Base, in Base's order) and Datos.
TMiembroEstado MiembroEstado2014(const TMiembroEstado& Base, const QList<TFila2014>& Filas, const TDatos2014& Datos);

// What a 2014 layout sets on its pages.
struct TPaginas2014 {
  int TipoAltura = 15;
  // The window's width; the pages are 752 wide.
  int Ancho = 780;
  int XActual = 425;
  int XAnterior = 547;
  // The amount boxes' width on each page (1 on).
  QList<int> AnchoImporte;
  // The screen's page pictures, one per page.
  QStringList Imagenes;
  // The box focused on each page.
  QStringList Focos;
  // The exits of each page but the last: the last previous-year box
  // (turns while the notes are hidden) and the last notes box.
  QList<QPair<QString, QString>> Salidas;
};
// The layout of a 2014 member's pages from its rows: 750 pixels a page,
// the boxes at the form's columns, 19 pixels high, notes 79 wide.
TDisposicionPaginas DisposicionEstado2014(const QList<TFila2014>& Filas, const TPaginas2014& Paginas);
