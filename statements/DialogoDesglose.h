#pragma once
// The statement screens' breakdown dialogs: modal, with no buttons and no
// cancel; Escape, the close button and the loss of activation all close
// them keeping what was typed (the focus moves on first, so that a box
// being edited takes its value).

#include "controls/Formulario.h"

class TDialogoDesglose : public TFormulario {
  Q_OBJECT

 public:
  explicit TDialogoDesglose(QWidget* Duena);

 protected:
  bool event(QEvent* Evento) override;
  void done(int Resultado) override;

  // Set while the dialog closes; a new showing clears it.
  bool cerrando_ = false;
};
