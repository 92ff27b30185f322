#pragma once
// A sub-form of a screen: a small modal window that edits a group of the
// screen's fields outside the screen's own layout. It keeps no data of its
// own: when it is shown it takes the values of the owning screen's
// controls of the same names, and when it closes (Escape, the close box,
// or as soon as another window of the program becomes active while
// NoCerrar is clear) it moves the focus on, so that the exit of the field
// being edited runs, and gives the values back, once.

#include <QStringList>

#include "controls/Formulario.h"

class TSubFormulario : public TFormulario {
  Q_OBJECT

 public:
  explicit TSubFormulario(TFormulario* Duena);

  // The screen whose controls the form mirrors.
  TFormulario* Duena() const { return FDuena; }

  // Shows the form modally: Cargar runs on showing, Devolver on closing.
  void Ejecutar();

  // While set, losing the activation does not close the form. Cleared
  // each time the form becomes active again.
  bool NoCerrar = false;

  // The value of the owner's control Nombre into this form's control of
  // the same name (Entrar), or back. A name missing on either side is
  // skipped. True when a value given back differs from the owner's.
  bool CopiarControl(const QString& Nombre, bool Entrar);
  // The same for a list of names; true when any value given back changed.
  bool CopiarControles(const QStringList& Nombres, bool Entrar);

 protected:
  // Loads the values from their source (by default nothing).
  virtual void Cargar() {}
  // Gives the values back (by default nothing).
  virtual void Devolver() {}

  bool event(QEvent* Evento) override;
  void done(int Resultado) override;

 private:
  // After a deactivation: closes unless the window now active is this
  // form or one opened over it (a message, a look-up).
  void ComprobarDesactivacion();
  TFormulario* FDuena = nullptr;
  bool FDevuelto = false;
};
