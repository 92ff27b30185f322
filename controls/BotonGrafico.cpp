#include "controls/BotonGrafico.h"

#include <QMouseEvent>

TBotonGrafico::TBotonGrafico(QWidget* Parent, TFormulario* Owner)
    : QToolButton(Parent), TComponente(Owner, this) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);  // a speed button never takes the focus
}

void TBotonGrafico::mousePressEvent(QMouseEvent* Evento) {
  if (Evento->button() == Qt::RightButton) {
    if (OnRightClick) OnRightClick(this);
    Evento->accept();
    return;
  }
  QToolButton::mousePressEvent(Evento);
}

void TBotonGrafico::mouseReleaseEvent(QMouseEvent* Evento) {
  if (Evento->button() == Qt::RightButton) {
    Evento->accept();
    return;
  }
  QToolButton::mouseReleaseEvent(Evento);
}
