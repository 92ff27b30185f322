#include "support/MaquetaPaginas.h"

#include <QTextStream>

QString MaquetaPaginas(const QList<TPaginaBandas>& Paginas) {
  QString r;
  QTextStream t(&r);
  const auto n = [](double v) { return QString::number(v, 'f', 3); };
  for (const TPaginaBandas& p : Paginas) {
    t << "P " << p.Numero << ' ' << p.Ancho << ' ' << p.Alto << '\n';
    for (const TMarcaPagina& m : p.Marcas)
      t << int(m.Clase) << '|' << m.Banda << '|' << m.Nombre << '|' << n(m.Caja.x()) << ',' << n(m.Caja.y()) << ','
        << n(m.Caja.width()) << ',' << n(m.Caja.height()) << '|' << m.Cadena << '|' << m.Fuente << '|' << m.Puntos
        << '|' << m.Negrita << m.Cursiva << '|' << int(m.Alineacion) << '|' << m.Ajustar << '\n';
  }
  return r;
}
