#pragma once
// A flat picture button that also reports a right-button click.

#include <QToolButton>

#include "controls/Formulario.h"

class TBotonGrafico : public QToolButton, public TComponente {
  Q_OBJECT

 public:
  explicit TBotonGrafico(QWidget* Parent, TFormulario* Owner = nullptr);

  TNotifyEvent OnRightClick;

 protected:
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseReleaseEvent(QMouseEvent* Evento) override;
};
