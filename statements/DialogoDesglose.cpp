#include "statements/DialogoDesglose.h"

#include <QEvent>

#include "controls/ControlCompuesto.h"
#include "controls/Teclas.h"

TDialogoDesglose::TDialogoDesglose(QWidget* Duena) : TFormulario(Duena) {
  setModal(true);
  setKeyPreview(true);
  OnKeyDown = [this](QObject*, quint16& Tecla, TShiftState) {
    if (Tecla == VK::Escape) {
      Tecla = 0;
      Close();
    }
  };
}

bool TDialogoDesglose::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowDeactivate && isVisible() && !cerrando_) Close();
  return TFormulario::event(Evento);
}

void TDialogoDesglose::done(int Resultado) {
  if (!cerrando_) {
    cerrando_ = true;
    // A box still being edited leaves first and marks its change.
    SelectNext();
    // A dialog no longer active cannot move the focus: the box still
    // entered leaves here.
    if (!isActiveWindow())
      for (QWidget* w : findChildren<QWidget*>())
        if (auto* c = dynamic_cast<TControlCompuesto*>(w); c && c->Dentro()) c->Abandonar();
  }
  TFormulario::done(Resultado);
}
