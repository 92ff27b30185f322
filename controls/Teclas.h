#pragma once
// The one key dispatcher of the program: every key press, once, in the
// virtual-key codes the screens and the record bars work with. F4 and F10
// go to the last live record bar of the screen in front; then the screen's
// key preview handler sees the key. Tab and Shift+Tab are left to focus
// navigation.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <Qt>
#include <functional>

#include "controls/Formulario.h"

class QAbstractButton;
class QKeyEvent;
class TInterfazBarra;

// Virtual-key codes.
namespace VK {
constexpr quint16 Back = 8;
constexpr quint16 Tab = 9;
constexpr quint16 Return = 13;
constexpr quint16 Shift = 16;
constexpr quint16 Control = 17;
constexpr quint16 Menu = 18;
constexpr quint16 Pause = 19;
constexpr quint16 Capital = 20;
constexpr quint16 Escape = 27;
constexpr quint16 Space = 32;
constexpr quint16 Prior = 33;
constexpr quint16 Next = 34;
constexpr quint16 End = 35;
constexpr quint16 Home = 36;
constexpr quint16 Left = 37;
constexpr quint16 Up = 38;
constexpr quint16 Right = 39;
constexpr quint16 Down = 40;
constexpr quint16 Insert = 45;
constexpr quint16 Delete = 46;
constexpr quint16 Numpad0 = 96;
constexpr quint16 Multiply = 106;
constexpr quint16 Add = 107;
constexpr quint16 Separator = 108;
constexpr quint16 Subtract = 109;
constexpr quint16 Decimal = 110;
constexpr quint16 Divide = 111;
constexpr quint16 F1 = 112;
constexpr quint16 F4 = 115;
constexpr quint16 F10 = 121;
constexpr quint16 F12 = 123;
constexpr quint16 Oem1 = 186;
constexpr quint16 OemPlus = 187;
constexpr quint16 OemComma = 188;
constexpr quint16 OemMinus = 189;
constexpr quint16 OemPeriod = 190;
constexpr quint16 Oem2 = 191;
constexpr quint16 Oem3 = 192;  // the "Ñ" key
constexpr quint16 Oem4 = 219;
constexpr quint16 Oem5 = 220;
constexpr quint16 Oem6 = 221;
constexpr quint16 Oem7 = 222;
constexpr quint16 Oem102 = 226;
}  // namespace VK

// The virtual-key code of a Qt key (0 for a key without one). The keypad
// keys are told apart by Qt::KeypadModifier.
quint16 CodigoTeclaVirtual(int Tecla, Qt::KeyboardModifiers Modificadores);
TShiftState EstadoShift(Qt::KeyboardModifiers Modificadores);

// Bars register themselves on creation and leave on destruction; the last
// live one of the screen in front takes F4 and F10.
void RegistrarBarraTeclado(TInterfazBarra* Barra);
void RetirarBarraTeclado(TInterfazBarra* Barra);
TInterfazBarra* UltimaBarraDe(const TFormulario* Formulario);

class TDespachadorTeclas : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  // Handles one key press; true when it was consumed.
  bool Despachar(QWidget* Receptor, QKeyEvent* Evento);

 private:
  // The press last handled and the widget it was handled on, until its
  // release: its later deliveries to that widget's parents are skipped.
  struct TTeclaAtendida {
    const QEvent* Evento = nullptr;
    QPointer<QWidget> Receptor;
    int Tecla = 0;
    Qt::KeyboardModifiers Modificadores;
  };
  TTeclaAtendida FAtendida;
};

// Installs the dispatcher on the application (once).
void InstalarDespachadorTeclas();

// Completes the form's field being typed as leaving it would, while the
// focus stays in it, so that an action run now takes the value typed.
// False when the field's exit refused the value (its warning stands) or
// the form went away: the action must not run.
bool CompletarCampoEnfocado(TFormulario* Formulario);

// A dialog accepted with F1 as its accept button does; its other keys go
// on to the handler it had (its record bar's).
void AceptarConF1(TFormulario& Dialogo, std::function<void()> Aceptar);
// Escape, and Enter when AlIntro is given, taken by the dialog itself (the
// key goes no further) and answered by AlEscape and AlIntro; its handler
// of the other keys is none.
void TeclasEscapeIntro(TFormulario& Dialogo, std::function<void()> AlEscape, std::function<void()> AlIntro = {});

// The keys of a viewer's button bar, in the window Ventana: Ctrl+P presses
// Imprimir when it is shown and enabled (and does nothing else), Enter
// presses the enabled button the focus is on. True when the key was one of
// them and is done.
bool TeclaBarraVisor(QWidget& Ventana, QKeyEvent& Tecla, QAbstractButton* Imprimir);
