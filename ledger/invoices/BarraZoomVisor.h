#pragma once
// The zoom strip under the invoice viewers (screens 180A and 180B): "-" and
// "+" either side of a sunken track from 40 to 160 along which a box is
// dragged, and the percentage shown. The viewers map box positions to zoom
// steps themselves; the strip only lays the controls out.

class QFrame;
class QLabel;
class QObject;
class QToolButton;
class QWidget;

namespace barra_zoom {
constexpr int kInicioBarra = 40;  // the track runs from 40 to 160
constexpr int kFinBarra = 160;
extern const char* const kCuadroSuelto;
extern const char* const kCuadroArrastrado;
}  // namespace barra_zoom

struct TBarraZoomVisor {
  QWidget* Panel = nullptr;  // "Panel1", to add under the viewer
  QToolButton* Menos = nullptr;
  QFrame* Barra = nullptr;
  QFrame* Cuadro = nullptr;
  QToolButton* Mas = nullptr;
  QLabel* Porcentaje = nullptr;
};

// The strip with its box at XCuadro; Filtro receives the box's mouse events.
TBarraZoomVisor CrearBarraZoomVisor(QWidget* Propietario, QObject* Filtro, int XCuadro);
