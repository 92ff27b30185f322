/*
 * Works out where the boxes of a paged screen lie, which page holds a box, and how pixels convert
 * to millimetres and back.
 */
#include "statements/data/PaginasPantalla.h"

#include <cmath>

QRect RectanguloCasilla(const TDisposicionPaginas& d, const TFilaPantalla& Fila, const QString& Columna) {
  const int ancho = Fila.AnchoImporte > 0 ? Fila.AnchoImporte : d.AnchoImporte;
  if (Columna == QLatin1String("AC")) return QRect(d.XActual, Fila.Arriba, ancho, d.AltoCasilla);
  if (Columna == QLatin1String("AN")) return QRect(d.XAnterior, Fila.Arriba, ancho, d.AltoCasilla);
  // A column other than AC or AN ends here as notes, and the row's own amount width has no effect.
  return QRect(d.XNotas, Fila.Arriba, d.AnchoNota, d.AltoCasilla);
}

QList<QPair<QString, QRect>> CasillasPagina(const TDisposicionPaginas& d, int Pagina) {
  QList<QPair<QString, QRect>> r;
  if (Pagina < 1 || Pagina > d.Paginas.size()) return r;
  const TPaginaPantalla& p = d.Paginas.at(Pagina - 1);
  for (const char* c : {"AC", "AN", "NO"})
    for (const TFilaPantalla& f : p.Filas)
      r << qMakePair(f.Linea + QLatin1String(c), RectanguloCasilla(d, f, QLatin1String(c)));
  return r;
}

int PaginaDeCasilla(const TDisposicionPaginas& d, const QString& Casilla) {
  // Drops the two-letter column, so C03AC is looked up as row C03; the column itself is not
  // checked.
  const QString linea = Casilla.left(Casilla.size() - 2);
  for (int p = 0; p < d.Paginas.size(); ++p)
    for (const TFilaPantalla& f : d.Paginas.at(p).Filas)
      if (f.Linea == linea) return p + 1;
  return 0;
}

double MilimetrosPantalla(int Pixeles) { return Pixeles * 25.4 / 96.0; }

// Rounds to the nearest pixel: 10 mm gives 37.8, so 38.
int PixelesPantalla(double Milimetros) { return static_cast<int>(std::lround(Milimetros * 96.0 / 25.4)); }
