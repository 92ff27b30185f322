#pragma once
// Prepared pages for the previews' tests.

#include <QList>
#include <QString>

#include "platform/report/MotorBandas.h"

// n A4 pages with their number, portrait or landscape.
inline QList<TPaginaBandas> PaginasDe(int n, bool Horizontal = false) {
  QList<TPaginaBandas> r;
  for (int p = 1; p <= n; ++p) {
    TPaginaBandas pagina;
    pagina.Numero = p;
    pagina.Ancho = (Horizontal ? 297 : 210) * kUnidadesMilimetro;
    pagina.Alto = (Horizontal ? 210 : 297) * kUnidadesMilimetro;
    TMarcaPagina m;
    m.Cadena = QString("Página %1").arg(p);
    m.Caja = QRectF(100, 100, 300, 20);
    m.Fuente = "Arial";
    pagina.Marcas << m;
    r << pagina;
  }
  return r;
}
