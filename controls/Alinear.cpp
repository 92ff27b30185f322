#include "controls/Alinear.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {
const char* const kPropiedadAlign = "duvuroAlign";

// Keeps the aligned child's own height or width: the layout reads them
// back from the widget's geometry, so a Height written later is honoured.
class TVigilanteTamano : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Evento->type() == QEvent::Show || Evento->type() == QEvent::Hide ||
        Evento->type() == QEvent::Resize) {
      if (auto* w = qobject_cast<QWidget*>(Objeto); w && w->parentWidget())
        if (auto* d = qobject_cast<TDisposicionAlign*>(w->parentWidget()->layout())) d->invalidate();
    }
    return false;
  }
};
}  // namespace

void EstablecerAlign(QWidget* Control, TAlign Align) {
  if (!Control) return;
  const TAlign antes = AlignDe(Control);
  Control->setProperty(kPropiedadAlign, static_cast<int>(Align));
  QWidget* padre = Control->parentWidget();
  if (!padre) return;
  auto* disposicion = qobject_cast<TDisposicionAlign*>(padre->layout());
  if (Align != alNone && !disposicion) {
    if (padre->layout()) return;  // the parent is laid out by another layout
    disposicion = new TDisposicionAlign(padre);
  }
  if (!disposicion) return;
  if (antes == alNone && Align != alNone) {
    disposicion->addWidget(Control);
    Control->installEventFilter(new TVigilanteTamano(Control));
  } else if (antes != alNone && Align == alNone) {
    disposicion->removeWidget(Control);
  }
  disposicion->Realinear();
}

TAlign AlignDe(const QWidget* Control) {
  if (!Control) return alNone;
  const QVariant v = Control->property(kPropiedadAlign);
  return v.isValid() ? static_cast<TAlign>(v.toInt()) : alNone;
}

TDisposicionAlign::TDisposicionAlign(QWidget* Padre) : QLayout(Padre) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
  setSizeConstraint(QLayout::SetNoConstraint);
}

TDisposicionAlign::~TDisposicionAlign() {
  while (!elementos.isEmpty()) delete elementos.takeFirst();
}

void TDisposicionAlign::addItem(QLayoutItem* Item) { elementos.append(Item); }

QLayoutItem* TDisposicionAlign::itemAt(int Indice) const {
  return Indice >= 0 && Indice < elementos.size() ? elementos.at(Indice) : nullptr;
}

QLayoutItem* TDisposicionAlign::takeAt(int Indice) {
  return Indice >= 0 && Indice < elementos.size() ? elementos.takeAt(Indice) : nullptr;
}

int TDisposicionAlign::count() const { return static_cast<int>(elementos.size()); }

QSize TDisposicionAlign::sizeHint() const {
  return parentWidget() ? parentWidget()->size() : QSize();
}

QSize TDisposicionAlign::minimumSize() const { return QSize(0, 0); }

void TDisposicionAlign::Realinear() {
  if (parentWidget()) setGeometry(parentWidget()->contentsRect());
}

void TDisposicionAlign::setGeometry(const QRect& Rect) {
  QLayout::setGeometry(Rect);
  QWidget* padre = parentWidget();
  if (!padre) return;
  // Creation order is the order of the parent's children.
  QList<QWidget*> hijos;
  for (QLayoutItem* item : std::as_const(elementos)) {
    QWidget* w = item->widget();
    if (w && !w->isHidden() && AlignDe(w) != alNone) hijos.append(w);
  }
  const QObjectList& orden = padre->children();
  std::stable_sort(hijos.begin(), hijos.end(), [&](QWidget* a, QWidget* b) {
    return orden.indexOf(a) < orden.indexOf(b);
  });
  QRect resto = Rect;
  for (TAlign tipo : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (QWidget* w : std::as_const(hijos)) {
      if (AlignDe(w) != tipo) continue;
      QRect r;
      switch (tipo) {
        case alTop:
          r = QRect(resto.left(), resto.top(), resto.width(), w->height());
          resto.setTop(resto.top() + w->height());
          break;
        case alBottom:
          r = QRect(resto.left(), resto.bottom() + 1 - w->height(), resto.width(), w->height());
          resto.setBottom(resto.bottom() - w->height());
          break;
        case alLeft:
          r = QRect(resto.left(), resto.top(), w->width(), resto.height());
          resto.setLeft(resto.left() + w->width());
          break;
        case alRight:
          r = QRect(resto.right() + 1 - w->width(), resto.top(), w->width(), resto.height());
          resto.setRight(resto.right() - w->width());
          break;
        case alClient:
          r = QRect(resto.left(), resto.top(), std::max(0, resto.width()),
                    std::max(0, resto.height()));
          break;
        case alNone:
          break;
      }
      w->setGeometry(r);
    }
  }
}
