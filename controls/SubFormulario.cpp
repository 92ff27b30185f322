#include "controls/SubFormulario.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "controls/ControlCompuesto.h"
#include "controls/ControlDatos.h"
#include "controls/EjecutarManejador.h"
#include "controls/Entrada.h"
#include "controls/Teclas.h"

TSubFormulario::TSubFormulario(TFormulario* Duena) : TFormulario(Duena), FDuena(Duena) {
  setModal(true);
  setKeyPreview(true);
  TeclasEscapeIntro(*this, [this] { Close(); });
}

void TSubFormulario::Ejecutar() {
  FDevuelto = false;
  NoCerrar = false;
  Cargar();
  exec();
}

bool TSubFormulario::CopiarControl(const QString& Nombre, bool Entrar) {
  if (!FDuena) return false;
  auto* aqui = dynamic_cast<TControlDatos*>(FindComponent(Nombre));
  auto* alli = dynamic_cast<TControlDatos*>(FDuena->FindComponent(Nombre));
  if (!aqui || !alli) return false;
  // Edit fields carry their text, so that what shows is what was shown.
  auto* ea = dynamic_cast<TEntrada*>(aqui);
  auto* eb = dynamic_cast<TEntrada*>(alli);
  if (ea && eb) {
    if (Entrar) {
      ea->setText(eb->Text());
      return false;
    }
    if (ea->Text() == eb->Text()) return false;
    eb->setText(ea->Text());
    return true;
  }
  if (Entrar) {
    aqui->setValor(alli->Valor());
    return false;
  }
  if (aqui->Valor() == alli->Valor()) return false;
  alli->setValor(aqui->Valor());
  return true;
}

bool TSubFormulario::CopiarControles(const QStringList& Nombres, bool Entrar) {
  bool cambio = false;
  for (const QString& n : Nombres) cambio = CopiarControl(n, Entrar) || cambio;
  return cambio;
}

bool TSubFormulario::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowActivate) NoCerrar = false;
  if (Evento->type() == QEvent::WindowDeactivate && isVisible() && !NoCerrar) {
    QPointer<TSubFormulario> yo(this);
    // The window taking the activation is known once the event loop runs.
    QTimer::singleShot(0, this, [yo] {
      if (yo) yo->ComprobarDesactivacion();
    });
  }
  return TFormulario::event(Evento);
}

void TSubFormulario::ComprobarDesactivacion() {
  if (!isVisible() || NoCerrar) return;
  QWidget* activa = QApplication::activeWindow();
  if (activa == this) return;
  // A window opened over the form (a message, a look-up window) is the
  // form's own; so is a modal window above it.
  for (QWidget* w = activa; w; w = w->parentWidget())
    if (w == this) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != this) return;
  if (!activa) return;
  Close();
}

void TSubFormulario::done(int Resultado) {
  if (!FDevuelto) {
    FDevuelto = true;
    QPointer<TSubFormulario> yo(this);
    if (isActiveWindow()) {
      const QWidget* antes = QApplication::focusWidget();
      SelectNext(true);
      if (!yo) return;
      // From the last field the focus may have nowhere to go on: back.
      if (antes && QApplication::focusWidget() == antes) SelectNext(false);
      if (!yo) return;
    } else if (QWidget* foco = focusWidget()) {
      // Closed by another window taking the activation: no focus moves
      // here, so the field being typed is left by hand.
      for (TComponente* c : Components())
        if (auto* compuesto = dynamic_cast<TControlCompuesto*>(c);
            compuesto && compuesto->Dentro() && compuesto->Contiene(foco)) {
          EjecutarManejador([compuesto] { compuesto->DoExit(); });
          break;
        }
      if (!yo) return;
    }
    Devolver();
    if (!yo) return;
  }
  TFormulario::done(Resultado);
}
