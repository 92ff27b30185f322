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
