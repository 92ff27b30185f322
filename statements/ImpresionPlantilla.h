#pragma once
// Printing a statement screen over the pages of its form template: the
// report emptied, each page of the template copied into it and made
// current, its picture, its items "Eti" emptied, the years, the company
// and the euros box, then every memo whose name ends in a box's name
// filled with that box (an amount not 0, a note not empty); the pages
// printed or made a PDF (the copies then removed), or sent by e-mail (the
// copies left until the next printing empties the report).

#include <QString>

class TFEstadoDocumento;

// How a statement prints over the pages of its form template: the
// template (".fr3", read from our definition of the same base name in the
// pack folder), its pages "Pagina" + n, the page picture of each, and the
// naming of the items it fills.
struct TImpresionPlantilla {
  QString Plantilla;
  int Paginas = 1;
  // The picture item ("Fondo_" + n, or "Fondo" alone) and the picture's
  // stem (+ n + ".JPG", or + ".JPG" alone).
  bool FondoPorPagina = true;
  // The company's and the years' items take "_" + page.
  bool SufijoPagina = true;
  // The operation that sets the company's items: 16 quiet, 1 says a
  // missing item.
  int OperacionEmpresa = 16;
  // The page whose "EtiEuros_" + page is crossed (0 none), or every page.
  int PaginaEuros = 0;
  bool EurosCadaPagina = false;
  // A memo belongs to the box named by this many last characters.
  int LongitudCasilla = 6;
  // The outputs name the pages copied.
  bool ListaPaginas = true;
  // The report name the outputs are called with (empty: none).
  QString NombreInforme;
  // "EtiAno2" only for an exercise after 2008.
  bool AnoAnteriorTras2008 = false;
};

// The print of a one-page statement of recognised income and expense over
// the template Plantilla, its picture alone: no page suffix nor list of
// pages, a missing company item said, memos of five-character boxes, the
// previous year only after 2008.
TImpresionPlantilla ImpresionPlantillaIngresosGastos(const QString& Plantilla);

// The statement of Pantalla printed where its Formato says (2 the
// printer, 3 a PDF in the viewer, 4 by e-mail) from the template of its
// member's pack. A missing pack, or a template without one of its pages,
// prints nothing and says "Faltan ficheros auxiliares para listar el
// modelo".
void ImprimirPlantillaEstado(TFEstadoDocumento& Pantalla, const TImpresionPlantilla& Impresion);
