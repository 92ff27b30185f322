#include "platform/report/SalidaBandas.h"

#include "platform/report/RenderizadorInforme.h"

namespace {
// Report units to the layer's millimetres.
constexpr double kMm = 1.0 / kUnidadesMilimetro;

QRectF Milimetros(const QRectF& r) { return QRectF(r.x() * kMm, r.y() * kMm, r.width() * kMm, r.height() * kMm); }

TPaginaMaquetada Maquetada(const TPaginaBandas& p) {
  TPaginaMaquetada m;
  m.Nombre = QStringLiteral("Pagina%1").arg(p.Numero);
  m.Ancho = p.Ancho * kMm;
  m.Alto = p.Alto * kMm;
  for (const TMarcaPagina& marca : p.Marcas) {
    TTrazo t;
    t.Nombre = marca.Nombre;
    t.Caja = Milimetros(marca.Caja);
    switch (marca.Clase) {
      case TMarcaPagina::Texto:
        t.Clase = TTrazo::Texto;
        t.Cadena = marca.Cadena;
        t.Fuente = marca.Fuente;
        t.Puntos = marca.Puntos;
        t.Negrita = marca.Negrita;
        t.Cursiva = marca.Cursiva;
        t.Alineacion = Qt::AlignTop | (marca.Alineacion == TAlineacionCelda::Derecha  ? Qt::AlignRight
                                       : marca.Alineacion == TAlineacionCelda::Centro ? Qt::AlignHCenter
                                                                                      : Qt::AlignLeft);
        t.Ajustar = marca.Ajustar;
        t.Color = marca.Color;
        break;
      case TMarcaPagina::Linea:
        t.Clase = TTrazo::Linea;
        t.Grosor = marca.Grosor;
        t.Color = marca.Color;
        break;
      case TMarcaPagina::Rectangulo:
        t.Clase = TTrazo::Rectangulo;
        t.Grosor = marca.Grosor;
        t.Relleno = marca.Relleno;
        break;
      case TMarcaPagina::Imagen:
        t.Clase = TTrazo::Imagen;
        t.Figura = marca.Figura;
        break;
    }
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
      marca.Nombre = t.Nombre;
      marca.Caja = unidades(t.Caja);
      switch (t.Clase) {
        case TTrazo::Texto:
          marca.Clase = TMarcaPagina::Texto;
          marca.Cadena = t.Cadena;
          marca.Fuente = t.Fuente;
          marca.Puntos = t.Puntos;
          marca.Negrita = t.Negrita;
          marca.Cursiva = t.Cursiva;
          marca.Alineacion = (t.Alineacion & Qt::AlignRight)     ? TAlineacionCelda::Derecha
                             : (t.Alineacion & Qt::AlignHCenter) ? TAlineacionCelda::Centro
                                                                 : TAlineacionCelda::Izquierda;
          marca.Ajustar = t.Ajustar;
          marca.Color = t.Color;
          break;
        case TTrazo::Linea:
          marca.Clase = TMarcaPagina::Linea;
          marca.Grosor = t.Grosor;
          marca.Color = t.Color;
          break;
        case TTrazo::Rectangulo:
          marca.Clase = TMarcaPagina::Rectangulo;
          marca.Grosor = t.Grosor;
          marca.Relleno = t.Relleno;
          break;
        case TTrazo::Imagen:
          marca.Clase = TMarcaPagina::Imagen;
          marca.Figura = t.Figura;
          break;
      }
      p.Marcas << marca;
    }
    r << p;
  }
  return r;
}
