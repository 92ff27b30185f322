#pragma once
// The engine of the banded reports: the filled model, the rows and the
// run's events give, once, the pages of the report as marks to draw in
// report units (1/144 inch from the page's top left). Every output
// (preview, printer, PDF, picture) draws these same pages.
//
// The walk: the title band on the first page (or every page when it is a
// page header), the second page header once switched on, the column
// header on every page; for each row the group breaks (a change at level
// n closes the footers 4 to n and opens the headers n to 4), the detail
// line and the sums of the printed lines; after the last row the footers
// and the summary; the page footer at the bottom of every page.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "platform/report/InformeBandas.h"

struct TMarcaPagina {
  enum Tipo { Texto, Linea, Rectangulo, Imagen };
  Tipo Clase = Texto;
  QString Banda;       // the band it belongs to
  QString Nombre;      // the control it comes from
  int Tag = 0;
  QRectF Caja;         // a line runs along the top of its box
  QString Cadena;
  QString Fuente;
  double Puntos = 8;
  bool Negrita = false, Cursiva = false;
  TAlineacionCelda Alineacion = TAlineacionCelda::Izquierda;
  bool Ajustar = false;
  // Black, made without a call: a page holds thousands of marks.
  QColor Color{QColor::Rgb, 0xffff, 0, 0, 0};
  QColor Relleno;
  double Grosor = 1;
  QImage Figura;
};

struct TPaginaBandas {
  int Numero = 0;
  double Ancho = 0, Alto = 0;  // report units
  QList<TMarcaPagina> Marcas;

  // The texts drawn, in order; those of one band.
  QStringList Textos() const;
  QStringList TextosBanda(const QString& Banda) const;
  // The first text mark with that text, or of that control.
  const TMarcaPagina* Marca(const QString& Cadena) const;
  const TMarcaPagina* Control(const QString& Nombre) const;
  // The fills of the bands of that name, in order.
  QList<QColor> RellenosBanda(const QString& Banda) const;
};

// What the engine asks of the run. Absent hooks answer true and do nothing.
struct TEventosReport {
  // Before anything prints; false prints nothing.
  std::function<bool()> Inicio;
  // At the start of page n (from 1), before its headers.
  std::function<void(int Pagina)> InicioPagina;
  // Before a detail line; false skips it. After it printed.
  std::function<bool()> ChequeoLinea;
  std::function<void()> LineaImpresa;
  // Before a group header and footer of level 1 to 4; false hides it.
  std::function<bool(int Nivel)> ChequeoCabecera;
  std::function<bool(int Nivel)> ChequeoPie;
  // Before the summary band; false hides it.
  std::function<bool()> ChequeoTotales;
  // The print handler of the cells that have one, with the text about to
  // print; it may change the text and the band's other cells.
  std::function<void(TBandaReport& Banda, TCeldaReport& Celda, QString& Texto)> Imprimir;
  // The same for a data text, given the value read rather than its text:
  // it writes the text to print (empty on entry). When absent, Imprimir
  // receives the value's text.
  std::function<void(TBandaReport& Banda, TCeldaReport& Celda, const QVariant& Valor, QString& Texto)> ImprimirValor;
  // The rows: to the first, past the last, to the next (none when absent).
  std::function<void()> Primera;
  std::function<bool()> Fin;
  std::function<void()> Siguiente;
  // The value of a field in the current row, and the text a data text
  // receives for a value (its plain text when absent).
  std::function<QVariant(const QString& Campo)> Valor;
  std::function<QString(const QVariant& Valor)> Texto;
  // At the end of every page, after its footer.
  std::function<void()> FinPagina;
  // After the last page.
  std::function<void()> Final;
};

// Width in report units of Texto in that font.
double AnchoTextoReport(const QString& Fuente, double Puntos, bool Negrita, bool Cursiva, const QString& Texto);

// Lays out the report over the rows from the first (with no rows the
// report prints its bands and no detail lines).
QList<TPaginaBandas> PrepararInformeBandas(TInformeBandas& Informe, const TEventosReport& Eventos);
