#include "statements/DialogoDesglose.h"

#include <QEvent>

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
  }
  TFormulario::done(Resultado);
}
