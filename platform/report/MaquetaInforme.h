#pragma once
// One layout pass: the pages a report run produces, as the marks to draw on
// each, in millimetres. A table item flows its rows through its rectangle,
// with its headings on every page, a total line at each change of group
// and a final total; rows that do not fit go on a copy of the page.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include "platform/report/ModeloInforme.h"

struct TTrazo {
  enum Tipo { Texto, Rectangulo, Linea, Imagen };
  Tipo Clase = Texto;
  QString Nombre;      // the item it comes from
  QRectF Caja;         // mm; a line runs from its top left to its bottom right
  QString Cadena;
  QString Fuente;
  double Puntos = 9;
  bool Negrita = false, Cursiva = false;
  Qt::Alignment Alineacion = Qt::AlignLeft | Qt::AlignVCenter;
  bool Ajustar = false;  // memo: wraps its text
  bool Html = false;     // rich text: Cadena is HTML
  // Black, made without a call: a page holds thousands of marks.
  QColor Color{QColor::Rgb, 0xffff, 0, 0, 0};
  QColor Relleno;
  double Grosor = 1;
  QImage Figura;
};

// A text's letter (font, points, bold, italic) copied from one of the
// report's models to another, which name these fields alike.
template <class De, class A>
void CopiarLetra(const De& de, A& a) {
  a.Fuente = de.Fuente;
  a.Puntos = de.Puntos;
  a.Negrita = de.Negrita;
  a.Cursiva = de.Cursiva;
}

struct TPaginaMaquetada {
  QString Nombre;
  double Ancho = 210, Alto = 297;
  QImage Fondo;
  int Bandeja = 0;
  QList<TTrazo> Trazos;

  // The texts drawn, in order (for tests and searches).
  QStringList Textos() const;
  const TTrazo* Trazo(const QString& Cadena) const;
};

// An amount in cents as "1.234,56" (the program's format).
QString TextoCentimos(qint64 Centimos);

// Lays out the pages of Informe in its run order.
QList<TPaginaMaquetada> MaquetarInforme(const TInformeDefinido& Informe);
