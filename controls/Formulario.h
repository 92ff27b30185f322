#pragma once
// The base of every screen and dialog: the owner's list of components in
// creation order (walked "in component order"), lookup by name, the pass
// run once every property is set, focus moves, the key preview handler and
// the show and close events.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>

class TFormulario;

// Modifier keys held with a key.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TKeyEvent = std::function<void(QObject* Sender, quint16& Key, TShiftState Shift)>;

// What a form does once it is closed.
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(QObject* Sender, TCloseAction& Action)>;

// A component owned by a form. Each control derives from its widget class
// first and from this second, and joins its owner's list from its
// constructor.
class TComponente {
 public:
  TComponente(TFormulario* Owner, QObject* Objeto);
  virtual ~TComponente();
  TComponente(const TComponente&) = delete;
  TComponente& operator=(const TComponente&) = delete;

  TFormulario* Owner() const { return FOwner; }
  QObject* Objeto() const { return FObjeto; }
  QString Name() const;
  void setName(const QString& Nombre);

  int Tag() const { return FTag; }
  void setTag(int Valor) { FTag = Valor; }

  // Run once by the owner after every property is set.
  virtual void Loaded() {}

 private:
  friend class TFormulario;
  TFormulario* FOwner = nullptr;
  QObject* FObjeto = nullptr;
  int FTag = 0;
};

class TFormulario : public QDialog, public TComponente {
  Q_OBJECT

 public:
  explicit TFormulario(QWidget* Parent = nullptr);
  ~TFormulario() override;

  // The owned components in creation order.
  const QList<TComponente*>& Components() const { return FComponentes; }
  int ComponentCount() const { return static_cast<int>(FComponentes.size()); }
  TComponente* FindComponent(const QString& Nombre) const;

  // Runs Loaded on every component in order; only the first call works.
  // Showing a form that was not loaded runs it.
  void Loaded() override;
  bool EstaCargado() const { return FCargado; }

  // Moves the focus to the next (or previous) control of the form.
  void SelectNext(bool Adelante = true);

  // Closes the form, or the subwindow it is embedded in.
  void Close();

  bool KeyPreview() const { return FKeyPreview; }
  void setKeyPreview(bool Valor) { FKeyPreview = Valor; }

  int Left() const { return x(); }
  void setLeft(int Valor) { move(Valor, y()); }
  int Top() const { return y(); }
  void setTop(int Valor) { move(x(), Valor); }

  // Keys of the whole form, before its controls see them (with KeyPreview).
  TKeyEvent OnKeyDown;
  TNotifyEvent OnShow;
  TCloseEvent OnClose;

  // The form a widget belongs to: the nearest form among its parents,
  // across windows (a list's popup belongs to the list's form).
  static TFormulario* FormularioDe(const QWidget* Widget);

  // Whether the form's first activation (PrimeraVez) has run.
  bool Activada() const { return FActivada; }

 protected:
  // Run once: the first time the form is shown by the program (after
  // OnShow) or, if it was shown before it could take it, the first time it
  // is activated while visible. A screen sets up here what needs the open
  // company and its parameters.
  virtual void PrimeraVez() {}

  bool event(QEvent* Evento) override;
  void showEvent(QShowEvent* Evento) override;
  void closeEvent(QCloseEvent* Evento) override;
  // Escape and Enter are the screen's to handle, not the dialog's.
  void keyPressEvent(QKeyEvent* Evento) override;

 private:
  friend class TComponente;
  void Anadir(TComponente* Componente);
  void Quitar(TComponente* Componente);

  QList<TComponente*> FComponentes;
  bool FCargado = false;
  bool FCargando = false;
  bool FKeyPreview = false;
  bool FActivada = false;
  void Activar();
};
