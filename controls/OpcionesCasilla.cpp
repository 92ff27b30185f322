#include "controls/OpcionesCasilla.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "controls/Entrada.h"

namespace {

// The gap between a caption's text and its box.
constexpr int kHuecoTitulo = 4;

int AnchoTitulo(const TEntrada* Opcion) {
  return Opcion->Etiqueta->fontMetrics().horizontalAdvance(Opcion->Etiqueta->text()) + kHuecoTitulo;
}

void AjustarColumna(const QList<TEntrada*>& Columna) {
  int ancho = 0;
  for (const TEntrada* o : Columna) ancho = std::max(ancho, AnchoTitulo(o));
  for (TEntrada* o : Columna) o->setTituloEsp(ancho);
}

// Fits a column again whenever the font of one of its captions changes
// (the screen's own, once it is shown in the main window's area); it lives
// as long as the column's first option.
class TSeguirLetra : public QObject {
 public:
  explicit TSeguirLetra(const QList<TEntrada*>& Columna) : QObject(Columna.first()) {
    for (TEntrada* o : Columna) {
      columna << o;
      o->Etiqueta->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Evento->type() == QEvent::FontChange) {
      QList<TEntrada*> vivas;
      for (const QPointer<TEntrada>& o : std::as_const(columna))
        if (o) vivas << o.data();
      AjustarColumna(vivas);
    }
    return QObject::eventFilter(Objeto, Evento);
  }

 private:
  QList<QPointer<TEntrada>> columna;
};

}  // namespace

void AjustarColumnaOpciones(const QList<TEntrada*>& Columna) {
  AjustarColumna(Columna);
  if (!Columna.isEmpty()) new TSeguirLetra(Columna);
}

void DisponerFilaOpciones(const QList<TEntrada*>& Fila, int Izquierda, int Ancho, int SeparacionMinima) {
  if (Fila.isEmpty()) return;
  const int huecos = static_cast<int>(Fila.size()) - 1;
  int cajas = 0;
  int textos = 0;
  QList<int> titulos;
  for (const TEntrada* o : Fila) {
    cajas += o->width() - o->TituloEsp();
    titulos << AnchoTitulo(o);
    textos += titulos.last();
  }
  // Captions too wide for the row together are narrowed alike, their texts
  // drawn condensed, so that the row keeps within Ancho.
  const int paraTitulos = Ancho - cajas - SeparacionMinima * huecos;
  if (textos > paraTitulos && paraTitulos > 0)
    for (int& t : titulos) t = static_cast<int>(qint64(t) * paraTitulos / textos);
  int ocupado = 0;
  for (int i = 0; i < Fila.size(); ++i) {
    Fila.at(i)->setTituloEsp(titulos.at(i));
    ocupado += Fila.at(i)->width();
  }
  // The spare width shared out whole: the last box ends at the row's end.
  const int libre = huecos > 0 ? std::max(SeparacionMinima * huecos, Ancho - ocupado) : 0;
  int x = Izquierda;
  for (int i = 0; i < Fila.size(); ++i) {
    TEntrada* o = Fila.at(i);
    o->move(x + (huecos > 0 ? i * libre / huecos : 0), o->y());
    x += o->width();
  }
}
