#include "listings/data/PlantillaReport.h"

namespace {
TCeldaReport Etiqueta(const QString& nombre, double izquierda, double arriba, const QString& texto = QString()) {
  TCeldaReport c = NuevaCelda(TClaseCelda::Etiqueta, nombre, 0, izquierda, arriba);
  c.Texto = texto;
  c.AutoAjuste = true;
  return c;
}

// A bold title centred over the band.
TCeldaReport TituloCentrado(const QString& nombre, double arriba, double puntos) {
  TCeldaReport t = Etiqueta(nombre, 0, arriba);
  t.AutoAjuste = false;
  t.Ancho = 1049;
  t.Alto = 26;
  t.Alineacion = TAlineacionCelda::Centro;
  t.Negrita = true;
  t.Puntos = puntos;
  return t;
}

TCeldaReport Linea(const QString& nombre, double arriba, double grosor = 1) {
  TCeldaReport c = NuevaCelda(TClaseCelda::Linea, nombre, 0, 0, arriba);
  c.ConManejador = false;
  c.Ancho = 1049;
  c.Alto = 0;
  c.Grosor = grosor;
  return c;
}

TBandaReport Banda(const QString& nombre, double alto, bool habilitada = true) {
  TBandaReport b;
  b.Nombre = nombre;
  b.Alto = alto;
  b.Habilitada = habilitada;
  return b;
}
}  // namespace

TPlantillaReport::TPlantillaReport() {
  // Title band: the title centred, the company identity beside the logo,
  // the header lines on the right and the date at the top right.
  BandadeTitulo = Banda(QStringLiteral("BandadeTitulo"), 125);
  {
    QList<TCeldaReport>& c = BandadeTitulo.Celdas;
    TCeldaReport imagen;
    imagen.Clase = TClaseCelda::Imagen;
    imagen.Nombre = QStringLiteral("Imagen");
    imagen.Izquierda = 0;
    imagen.Arriba = 5;
    imagen.Ancho = 100;
    imagen.Alto = 80;
    c << imagen;
    c << TituloCentrado(QStringLiteral("LTitulo1"), 92, 12);
    const char* identidad[] = {"LEmpresa", "LDireccion", "LPoblacion", "LProvincia", "LCIF"};
    for (int i = 0; i < 5; ++i) {
      TCeldaReport e = Etiqueta(QString::fromLatin1(identidad[i]), 110, 5 + 17 * i);
      e.Negrita = true;
      c << e;
    }
    for (int i = 0; i < 4; ++i) c << Etiqueta(QStringLiteral("LLinea%1").arg(i + 1), 700, 5 + 17 * i);
    TCeldaReport fecha = Etiqueta(QStringLiteral("LFecha"), 900, 5);
    fecha.AutoAjuste = false;
    fecha.Ancho = 140;
    fecha.Alineacion = TAlineacionCelda::Derecha;
    c << fecha;
    c << Linea(QStringLiteral("QRShape2"), 121);
  }
  BandadePagina = Banda(QStringLiteral("BandadePagina"), 40, false);
  BandadePagina.Celdas << TituloCentrado(QStringLiteral("LTitulo2"), 5, 10) << Linea(QStringLiteral("QRShape5"), 36);
  BandadeCabecera = Banda(QStringLiteral("BandadeCabecera"), 37);
  BandadeCabecera.Celdas << Linea(QStringLiteral("QRShape3"), 32);
  // The group bands, shaded grey, silver and light grey.
  const QColor sombras[4] = {QColor(128, 128, 128), QColor(192, 192, 192), QColor(211, 211, 211),
                             QColor(211, 211, 211)};
  for (int n = 0; n < 4; ++n) {
    Grupo[n] = Banda(QStringLiteral("Grupo%1").arg(n + 1), 25, false);
    Grupo[n].Color = sombras[n];
    PiedeGrupo[n] = Banda(QStringLiteral("PiedeGrupo%1").arg(n + 1), 35, false);
    if (n < 3) PiedeGrupo[n].Celdas << Linea(QStringLiteral("QRShape%1").arg(6 + n), 2, 2);
    PiedeGrupo[n].Celdas << Etiqueta(QStringLiteral("EtiquetaTotalGrupo%1").arg(n + 1), 10, 14, QStringLiteral("Total"));
  }
  BandadeDetalle = Banda(QStringLiteral("BandadeDetalle"), 25);
  {
    TCeldaReport separacion = Linea(QStringLiteral("LineaSeparacion"), 0);
    separacion.Visible = false;
    BandadeDetalle.Celdas << separacion;
  }
  BandaResumen = Banda(QStringLiteral("BandaResumen"), 35, false);
  BandaResumen.Celdas << Linea(QStringLiteral("QRShape9"), 2, 2)
                      << Etiqueta(QStringLiteral("EtiquetaTotal"), 10, 14, QStringLiteral("Total"));
  QRBand1 = Banda(QStringLiteral("QRBand1"), 30);
  {
    TCeldaReport pagina = Etiqueta(QStringLiteral("LPagina"), 970, 8, QStringLiteral("Página"));
    pagina.AutoAjuste = false;
    pagina.Ancho = 79;
    pagina.Alineacion = TAlineacionCelda::Derecha;
    QRBand1.Celdas << Linea(QStringLiteral("QRShape4"), 3) << pagina;
  }
}

void TPlantillaReport::InformeEndPage() { BandadePagina.Habilitada = true; }
