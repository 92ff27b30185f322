#pragma once
// The zoom strip under the invoice viewers (screens 180A and 180B): "-" and
// "+" either side of a sunken track from 40 to 160 along which a box is
// dragged, and the percentage shown; and the viewers' frame over it. The
// viewers map box positions to zoom steps themselves.

#include <functional>

#include "controls/Formulario.h"

class QBoxLayout;
class QEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QObject;
class QToolButton;
class QWidget;

namespace barra_zoom {
constexpr int kInicioBarra = 40;  // the track runs from 40 to 160
constexpr int kFinBarra = 160;
extern const char* const kCuadroSuelto;
extern const char* const kCuadroArrastrado;
}  // namespace barra_zoom

// The drag of the strip's box: pressed it shows dragged, each move hands
// Mover the box's new left edge (before any snapping), released it shows
// loose again.
class TArrastreZoom {
 public:
  // True when Evento (Raton, a mouse event) was the box's and is handled.
  bool Filtrar(QFrame* Cuadro, QEvent* Evento, QMouseEvent* Raton, const std::function<void(int Posicion)>& Mover);

 private:
  int componenteX = 0;
  bool moviendo = false;
};

// What both invoice viewers are: the zoom strip under the picture, its
// buttons and the keys Esc (close), "+" and "-" (the viewer's own zoom
// steps), and the drag of its box.
class TVisorZoom : public TFormulario {
  Q_OBJECT

 public:
  using TFormulario::TFormulario;

  QToolButton* BotonmenosZoom = nullptr;
  QToolButton* BotonmasZoom = nullptr;
  QFrame* BarraZoom = nullptr;
  QFrame* CuadroZoom = nullptr;
  QLabel* EtiPorcentaje = nullptr;

  // The viewer's own steps up and down.
  virtual void BotonmasZoomClick() = 0;
  virtual void BotonmenosZoomClick() = 0;

 protected:
  // The strip ("Panel1") laid under Columna, its box at XCuadro.
  void MontarBarraZoom(QBoxLayout* Columna, int XCuadro);
  void keyPressEvent(QKeyEvent* Evento) override;

  TArrastreZoom arrastre;
};
