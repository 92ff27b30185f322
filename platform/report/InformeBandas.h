#pragma once
// The banded report model: a title band, a second page header, a column
// header, four group levels with their headers and footers, a detail band,
// a summary and a page footer, each with its labels, data texts, sum
// expressions, lines and pictures, in report units of 1/144 inch (an A4
// page less margins of 10 and 15 mm is 1049 wide). The engine
// (MotorBandas.h) lays it out over rows into pages.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Report units per inch and per millimetre.
constexpr double kUnidadesPulgada = 144.0;
constexpr double kUnidadesMilimetro = kUnidadesPulgada / 25.4;

enum class TClaseCelda { Etiqueta, Dato, Expresion, Linea, Imagen };
enum class TAlineacionCelda { Izquierda, Centro, Derecha };

// A control of a band: a label, a data text on a field of the run's
// dataset, a sum expression, a horizontal line or a picture.
struct TCeldaReport {
  TClaseCelda Clase = TClaseCelda::Etiqueta;
  QString Nombre;
  int Tag = 0;
  QString Texto;             // a label's caption
  QString Campo;             // a data text's field; the summed field of an expression ("" for none)
  bool ReiniciarTrasImprimir = false;  // an expression that restarts after each print
  double Izquierda = 0, Arriba = 0, Ancho = 65, Alto = 17;
  bool AutoAjuste = false;   // the width follows the text
  TAlineacionCelda Alineacion = TAlineacionCelda::Izquierda;
  bool Ajustar = false;      // word wrap (fixed-size cells are clipped to the band)
  bool Negrita = false, Cursiva = false;
  double Puntos = 0;         // 0: the band's size
  bool Visible = true;
  bool ConManejador = false; // the cell passes through the print handler
  double Grosor = 1;         // lines
  QImage Figura;             // pictures
};

// A control of that class, name and tag at its place; data texts,
// expressions and total labels (tags over 200) pass through the print
// handler.
TCeldaReport NuevaCelda(TClaseCelda Clase, const QString& Nombre, int Tag, double Izquierda, double Arriba);

struct TBandaReport {
  QString Nombre;
  bool Habilitada = true;
  double Alto = 25;
  QString Fuente = QStringLiteral("Arial");
  double Puntos = 8;
  QColor Color = Qt::white;
  QList<TCeldaReport> Celdas;
  // Group bands: the fields whose values, taken together, break the group,
  // and a new page at every break.
  QStringList Expresion;
  bool NuevaPagina = false;

  TCeldaReport* Celda(const QString& Nombre);
  const TCeldaReport* Celda(const QString& Nombre) const;
};

// A banded report: its page and its bands in the order they print.
struct TInformeBandas {
  // Page: A4 in millimetres, margins in millimetres.
  bool Horizontal = false;
  double MargenSuperior = 10, MargenInferior = 15, MargenIzquierdo = 10, MargenDerecho = 15;
  // The title band is a page header (every page) rather than a title band
  // (first page only).
  bool TituloEnTodasLasPaginas = false;

  TBandaReport BandadeTitulo;
  TBandaReport BandadePagina;  // the second page header, printed while switched on
  TBandaReport BandadeCabecera;
  TBandaReport Grupo[4];
  TBandaReport BandadeDetalle;
  TBandaReport PiedeGrupo[4];
  TBandaReport BandaResumen;
  TBandaReport QRBand1;        // the page footer

  // Every band, in the order of the report.
  QList<TBandaReport*> Bandas();
  // The label or cell of that name on any band.
  TCeldaReport* Control(const QString& Nombre);
  // Page size and printable width in report units.
  double AnchoPagina() const;
  double AltoPagina() const;
  double AnchoUtil() const;
};

// A colour held as the system's integers (blue, green, red from the high
// byte down) as a colour to draw.
QColor ColorDeEntero(quint32 Color);
