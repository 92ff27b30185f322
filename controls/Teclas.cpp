#include "controls/Teclas.h"
#include "controls/EjecutarManejador.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "controls/ControlDatos.h"

quint16 CodigoTeclaVirtual(int Tecla, Qt::KeyboardModifiers Modificadores) {
  if (Modificadores & Qt::KeypadModifier) {
    if (Tecla >= Qt::Key_0 && Tecla <= Qt::Key_9)
      return static_cast<quint16>(VK::Numpad0 + (Tecla - Qt::Key_0));
    switch (Tecla) {
      case Qt::Key_Asterisk:
        return VK::Multiply;
      case Qt::Key_Plus:
        return VK::Add;
      case Qt::Key_Minus:
        return VK::Subtract;
      case Qt::Key_Period:
      case Qt::Key_Comma:
        return VK::Decimal;
      case Qt::Key_Slash:
        return VK::Divide;
      default:
        break;  // the keypad's movement keys and Enter are the ordinary ones
    }
  }
  if (Tecla >= Qt::Key_0 && Tecla <= Qt::Key_9) return static_cast<quint16>('0' + (Tecla - Qt::Key_0));
  if (Tecla >= Qt::Key_A && Tecla <= Qt::Key_Z) return static_cast<quint16>('A' + (Tecla - Qt::Key_A));
  if (Tecla >= Qt::Key_F1 && Tecla <= Qt::Key_F12) return static_cast<quint16>(VK::F1 + (Tecla - Qt::Key_F1));
  switch (Tecla) {
    case Qt::Key_Backspace:
      return VK::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK::Return;
    case Qt::Key_Shift:
      return VK::Shift;
    case Qt::Key_Control:
      return VK::Control;
    case Qt::Key_Alt:
      return VK::Menu;
    case Qt::Key_Pause:
      return VK::Pause;
    case Qt::Key_CapsLock:
      return VK::Capital;
    case Qt::Key_Escape:
      return VK::Escape;
    case Qt::Key_Space:
      return VK::Space;
    case Qt::Key_PageUp:
      return VK::Prior;
    case Qt::Key_PageDown:
      return VK::Next;
    case Qt::Key_End:
      return VK::End;
    case Qt::Key_Home:
      return VK::Home;
    case Qt::Key_Left:
      return VK::Left;
    case Qt::Key_Up:
      return VK::Up;
    case Qt::Key_Right:
      return VK::Right;
    case Qt::Key_Down:
      return VK::Down;
    case Qt::Key_Insert:
      return VK::Insert;
    case Qt::Key_Delete:
      return VK::Delete;
    // The digit row with Shift on the Spanish layout.
    case Qt::Key_Equal:
      return '0';
    case Qt::Key_Exclam:
      return '1';
    case Qt::Key_QuoteDbl:
      return '2';
    case Qt::Key_periodcentered:
      return '3';
    case Qt::Key_Dollar:
      return '4';
    case Qt::Key_Percent:
      return '5';
    case Qt::Key_Ampersand:
      return '6';
    case Qt::Key_Slash:
      return '7';
    case Qt::Key_ParenLeft:
      return '8';
    case Qt::Key_ParenRight:
      return '9';
    // The other keys of the Spanish layout.
    case Qt::Key_QuoteLeft:
    case Qt::Key_Dead_Grave:
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Circumflex:
      return VK::Oem1;
    case Qt::Key_Plus:
    case Qt::Key_Asterisk:
      return VK::OemPlus;
    case Qt::Key_Comma:
    case Qt::Key_Semicolon:
      return VK::OemComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return VK::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Colon:
      return VK::OemPeriod;
    case Qt::Key_Ccedilla:
      return VK::Oem2;
    case Qt::Key_Ntilde:
      return VK::Oem3;
    case Qt::Key_Apostrophe:
    case Qt::Key_Question:
      return VK::Oem4;
    case Qt::Key_masculine:
    case Qt::Key_ordfeminine:
    case Qt::Key_Backslash:
      return VK::Oem5;
    case Qt::Key_exclamdown:
    case Qt::Key_questiondown:
      return VK::Oem6;
    case Qt::Key_acute:
    case Qt::Key_Dead_Acute:
    case Qt::Key_diaeresis:
    case Qt::Key_Dead_Diaeresis:
      return VK::Oem7;
    case Qt::Key_Less:
    case Qt::Key_Greater:
      return VK::Oem102;
    default:
      return 0;
  }
}

TShiftState EstadoShift(Qt::KeyboardModifiers Modificadores) {
  TShiftState estado = 0;
  if (Modificadores & Qt::ShiftModifier) estado |= ssShift;
  if (Modificadores & Qt::AltModifier) estado |= ssAlt;
  if (Modificadores & Qt::ControlModifier) estado |= ssCtrl;
  return estado;
}

namespace {
QList<TInterfazBarra*>& BarrasRegistradas() {
  static QList<TInterfazBarra*> barras;
  return barras;
}
}  // namespace

void RegistrarBarraTeclado(TInterfazBarra* Barra) {
  if (Barra && !BarrasRegistradas().contains(Barra)) BarrasRegistradas().append(Barra);
}

void RetirarBarraTeclado(TInterfazBarra* Barra) { BarrasRegistradas().removeAll(Barra); }

TInterfazBarra* UltimaBarraDe(const TFormulario* Formulario) {
  if (!Formulario) return nullptr;
  const QList<TInterfazBarra*>& barras = BarrasRegistradas();
  for (auto i = barras.size(); i > 0; --i) {
    if (barras.at(i - 1)->FormularioBarra() == Formulario) return barras.at(i - 1);
  }
  return nullptr;
}

namespace {
// Whether Padre is one of the widgets Qt offers an ignored key to after
// Hijo: its parents up to and including its window.
bool EsPadreEnLaVentana(const QWidget* Padre, const QWidget* Hijo) {
  for (const QWidget* w = Hijo; w && !w->isWindow(); w = w->parentWidget()) {
    if (w->parentWidget() == Padre) return true;
  }
  return false;
}
}  // namespace

bool TDespachadorTeclas::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::KeyRelease) FAtendida = {};
  if (Evento->type() != QEvent::KeyPress || !Objeto->isWidgetType()) return false;
  auto* receptor = static_cast<QWidget*>(Objeto);
  auto* tecla = static_cast<QKeyEvent*>(Evento);
  // Qt offers an ignored key again to every parent: act on the first
  // delivery only, to the focused widget (or the window without focus).
  // The press already handled is told by itself, not by the focus: a
  // handler that hid its window leaves nothing with the focus, and the
  // same press then reaching that window is not a new one.
  if (Evento == FAtendida.Evento && tecla->key() == FAtendida.Tecla && tecla->modifiers() == FAtendida.Modificadores &&
      EsPadreEnLaVentana(receptor, FAtendida.Receptor))
    return false;
  QWidget* foco = QApplication::focusWidget();
  if (foco ? receptor != foco : !receptor->isWindow()) return false;
  QPointer<QWidget> primero = receptor;
  const bool consumida = Despachar(receptor, tecla);
  FAtendida = {Evento, primero, tecla->key(), tecla->modifiers()};
  return consumida;
}

bool TDespachadorTeclas::Despachar(QWidget* Receptor, QKeyEvent* Evento) {
  const int tecla = Evento->key();
  if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) return false;
  const quint16 codigo = CodigoTeclaVirtual(tecla, Evento->modifiers());
  if (codigo == 0) return false;
  const TShiftState shift = EstadoShift(Evento->modifiers());
  QPointer<TFormulario> formulario = TFormulario::FormularioDe(Receptor);
  if (!formulario) return false;

  if ((codigo == VK::F4 && !(shift & ssAlt)) || codigo == VK::F10) {
    if (TInterfazBarra* barra = UltimaBarraDe(formulario)) {
      quint16 k = codigo;
      EjecutarManejador([barra, &k] { barra->InterceptarMensaje(k); });
      return true;
    }
  }

  if (!formulario->KeyPreview() || !formulario->OnKeyDown) return false;
  QPointer<QWidget> antes = QApplication::focusWidget();
  quint16 k = codigo;
  const TKeyEvent manejador = formulario->OnKeyDown;  // the handler may close the form
  // A handler that failed has shown why; the key goes no further.
  if (!EjecutarManejador([&] { manejador(formulario.data(), k, shift); })) return true;
  if (k == 0) return true;
  // Enter has done its work once the focus moved; the dialog's default
  // button must not take it as well.
  if (codigo == VK::Return && QApplication::focusWidget() != antes.data()) return true;
  return false;
}

void InstalarDespachadorTeclas() {
  static TDespachadorTeclas* despachador = nullptr;
  if (despachador || !qApp) return;
  despachador = new TDespachadorTeclas(qApp);
  qApp->installEventFilter(despachador);
}

void AceptarConF1(TFormulario& Dialogo, std::function<void()> Aceptar) {
  const TKeyEvent previo = Dialogo.OnKeyDown;
  Dialogo.setKeyPreview(true);
  Dialogo.OnKeyDown = [previo, Aceptar = std::move(Aceptar)](QObject* Sender, quint16& Tecla, TShiftState Shift) {
    if (Tecla == VK::F1) {
      Tecla = 0;
      if (Aceptar) Aceptar();
    } else if (previo) {
      previo(Sender, Tecla, Shift);
    }
  };
}
