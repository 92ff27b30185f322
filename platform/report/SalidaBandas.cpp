#include "platform/report/SalidaBandas.h"

#include "platform/report/RenderizadorInforme.h"

namespace {
// Report units to the layer's millimetres.
constexpr double kMm = 1.0 / kUnidadesMilimetro;

QRectF Milimetros(const QRectF& r) { return QRectF(r.x() * kMm, r.y() * kMm, r.width() * kMm, r.height() * kMm); }

// What a mark of each kind carries, copied between a band page's mark and
// a laid-out page's stroke (the two name these fields alike); the box and
// the text's alignment are each side's own.
template <class De, class A>
void CopiarMarca(const De& de, A& a) {
  a.Nombre = de.Nombre;
  switch (de.Clase) {
    case De::Texto:
      a.Clase = A::Texto;
      a.Cadena = de.Cadena;
      CopiarLetra(de, a);
      a.Ajustar = de.Ajustar;
      a.Color = de.Color;
      break;
    case De::Linea:
      a.Clase = A::Linea;
      a.Grosor = de.Grosor;
      a.Color = de.Color;
      break;
    case De::Rectangulo:
      a.Clase = A::Rectangulo;
      a.Grosor = de.Grosor;
      a.Relleno = de.Relleno;
      break;
    case De::Imagen:
      a.Clase = A::Imagen;
      a.Figura = de.Figura;
      break;
  }
}

TPaginaMaquetada Maquetada(const TPaginaBandas& p) {
  TPaginaMaquetada m;
  m.Nombre = QStringLiteral("Pagina%1").arg(p.Numero);
  m.Ancho = p.Ancho * kMm;
  m.Alto = p.Alto * kMm;
  for (const TMarcaPagina& marca : p.Marcas) {
    TTrazo t;
    CopiarMarca(marca, t);
    t.Caja = Milimetros(marca.Caja);
    if (marca.Clase == TMarcaPagina::Texto)
      t.Alineacion = Qt::AlignTop | (marca.Alineacion == TAlineacionCelda::Derecha  ? Qt::AlignRight
                                     : marca.Alineacion == TAlineacionCelda::Centro ? Qt::AlignHCenter
                                                                                    : Qt::AlignLeft);
    m.Trazos << t;
  }
  return m;
}

QList<TPaginaMaquetada> Maquetadas(const QList<TPaginaBandas>& Paginas) {
  QList<TPaginaMaquetada> r;
  for (const TPaginaBandas& p : Paginas) r << Maquetada(p);
  return r;
}
}  // namespace

void DibujarPaginaBandas(QPainter& Pintor, const TPaginaBandas& Pagina) {
  DibujarPaginaInforme(Pintor, Maquetada(Pagina));
}

bool DibujarPaginasBandas(QPagedPaintDevice& Dispositivo, const QList<TPaginaBandas>& Paginas) {
  return DibujarPaginasInforme(Dispositivo, Maquetadas(Paginas));
}

bool EscribirPdfBandas(const QList<TPaginaBandas>& Paginas, const QString& Fichero) {
  return EscribirPdfInforme(Maquetadas(Paginas), Fichero);
}

QImage ImagenPaginaBandas(const TPaginaBandas& Pagina, int Ppp) { return ImagenPaginaInforme(Maquetada(Pagina), Ppp); }

QList<TPaginaBandas> PaginasBandasDeMaquetadas(const QList<TPaginaMaquetada>& Paginas) {
  auto unidades = [](const QRectF& r) {
    return QRectF(r.x() * kUnidadesMilimetro, r.y() * kUnidadesMilimetro, r.width() * kUnidadesMilimetro,
                  r.height() * kUnidadesMilimetro);
  };
  QList<TPaginaBandas> r;
  for (const TPaginaMaquetada& m : Paginas) {
    TPaginaBandas p;
    p.Numero = static_cast<int>(r.size()) + 1;
    p.Ancho = m.Ancho * kUnidadesMilimetro;
    p.Alto = m.Alto * kUnidadesMilimetro;
    if (!m.Fondo.isNull()) {
      TMarcaPagina f;
      f.Clase = TMarcaPagina::Imagen;
      f.Caja = QRectF(0, 0, p.Ancho, p.Alto);
      f.Figura = m.Fondo;
      p.Marcas << f;
    }
    for (const TTrazo& t : m.Trazos) {
      TMarcaPagina marca;
      CopiarMarca(t, marca);
      marca.Caja = unidades(t.Caja);
      if (t.Clase == TTrazo::Texto)
        marca.Alineacion = (t.Alineacion & Qt::AlignRight)     ? TAlineacionCelda::Derecha
                           : (t.Alineacion & Qt::AlignHCenter) ? TAlineacionCelda::Centro
                                                               : TAlineacionCelda::Izquierda;
      p.Marcas << marca;
    }
    r << p;
  }
  return r;
}
