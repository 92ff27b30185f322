#pragma once
// How much of a drawn page is ink: the dark dots of a picture of the page
// inside a rectangle given in millimetres.

#include <QImage>
#include <QRectF>

inline int TintaEnImagen(const QImage& Imagen, const QRectF& Mm, int Ppp = 100) {
  int oscuros = 0;
  const double k = Ppp / 25.4;
  for (int y = int(Mm.top() * k); y < int(Mm.bottom() * k); ++y)
    for (int x = int(Mm.left() * k); x < int(Mm.right() * k); ++x)
      if (qGray(Imagen.pixel(x, y)) < 128) ++oscuros;
  return oscuros;
}
