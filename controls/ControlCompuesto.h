#pragma once
// Entering and leaving of a control made of several widgets (a titled
// field with its edit box, list or buttons): entered when the focus moves
// into it from elsewhere on its form, left when the focus moves from it to
// another control of the same form. Focus taken by another window (a
// message, a look-up window, another screen) is neither: when it comes back
// the control is still the one entered.

class QWidget;

class TControlCompuesto {
 public:
  explicit TControlCompuesto(QWidget* Panel);
  virtual ~TControlCompuesto();
  TControlCompuesto(const TControlCompuesto&) = delete;
  TControlCompuesto& operator=(const TControlCompuesto&) = delete;

  virtual void DoEnter() = 0;
  virtual void DoExit() = 0;

  QWidget* Panel() const { return FPanel; }
  // The focus is (or was last, on this form) inside the control.
  bool Dentro() const { return FDentro; }
  // Whether the widget is the panel or one of its inner widgets (a list's
  // popup counts as inside).
  bool Contiene(const QWidget* Widget) const;
  // Leaves the control now, as a move of the focus to another control of
  // its form would (for a window that closes while it is not active, where
  // the focus cannot move); nothing when it is not entered.
  void Abandonar();
  // Completes the control as leaving it would, while the focus stays in
  // it: its exit runs with the change made since it was entered, and it is
  // entered again (so a later exit finds nothing changed). False when the
  // exit refused the value (it warned the user why), or freed the control.
  bool Completar();
  // The innermost control entered that holds the widget; null when none.
  static TControlCompuesto* EnfocadoEn(const QWidget* Widget);

 protected:
  // Syncs the entered state with where the focus is now (after the control
  // moved the focus itself).
  void ActualizarDentro();

 private:
  friend class TSeguimientoFoco;
  QWidget* FPanel = nullptr;
  bool FDentro = false;
};
