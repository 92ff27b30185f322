#include "controls/Teclas.h"
#include "controls/EjecutarManejador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include "controls/ControlCompuesto.h"
#include "controls/ControlDatos.h"

namespace {

struct TTeclaVirtual {
  int Tecla;
  quint16 Codigo;
};

// The keypad keys that have codes of their own; its movement keys and
// Enter are the ordinary ones.
constexpr TTeclaVirtual kTeclado[] = {
    {Qt::Key_Asterisk, VK::Multiply}, {Qt::Key_Plus, VK::Add},       {Qt::Key_Minus, VK::Subtract},
    {Qt::Key_Period, VK::Decimal},    {Qt::Key_Comma, VK::Decimal}, {Qt::Key_Slash, VK::Divide},
};

// The other keys with a code, beside digits, letters and F1 to F12.
constexpr TTeclaVirtual kTeclas[] = {
    {Qt::Key_Backspace, VK::Back},
    {Qt::Key_Tab, VK::Tab},
    {Qt::Key_Backtab, VK::Tab},
    {Qt::Key_Return, VK::Return},
    {Qt::Key_Enter, VK::Return},
    {Qt::Key_Shift, VK::Shift},
    {Qt::Key_Control, VK::Control},
    {Qt::Key_Alt, VK::Menu},
    {Qt::Key_Pause, VK::Pause},
    {Qt::Key_CapsLock, VK::Capital},
    {Qt::Key_Escape, VK::Escape},
    {Qt::Key_Space, VK::Space},
    {Qt::Key_PageUp, VK::Prior},
    {Qt::Key_PageDown, VK::Next},
    {Qt::Key_End, VK::End},
    {Qt::Key_Home, VK::Home},
    {Qt::Key_Left, VK::Left},
    {Qt::Key_Up, VK::Up},
    {Qt::Key_Right, VK::Right},
    {Qt::Key_Down, VK::Down},
    {Qt::Key_Insert, VK::Insert},
    {Qt::Key_Delete, VK::Delete},
    // The digit row with Shift on the Spanish layout.
    {Qt::Key_Equal, '0'},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_QuoteDbl, '2'},
    {Qt::Key_periodcentered, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_Ampersand, '6'},
    {Qt::Key_Slash, '7'},
    {Qt::Key_ParenLeft, '8'},
    {Qt::Key_ParenRight, '9'},
    // The other keys of the Spanish layout.
    {Qt::Key_QuoteLeft, VK::Oem1},
    {Qt::Key_Dead_Grave, VK::Oem1},
    {Qt::Key_AsciiCircum, VK::Oem1},
    {Qt::Key_Dead_Circumflex, VK::Oem1},
    {Qt::Key_Plus, VK::OemPlus},
    {Qt::Key_Asterisk, VK::OemPlus},
    {Qt::Key_Comma, VK::OemComma},
    {Qt::Key_Semicolon, VK::OemComma},
    {Qt::Key_Minus, VK::OemMinus},
    {Qt::Key_Underscore, VK::OemMinus},
    {Qt::Key_Period, VK::OemPeriod},
    {Qt::Key_Colon, VK::OemPeriod},
    {Qt::Key_Ccedilla, VK::Oem2},
    {Qt::Key_Ntilde, VK::Oem3},
    {Qt::Key_Apostrophe, VK::Oem4},
    {Qt::Key_Question, VK::Oem4},
    {Qt::Key_masculine, VK::Oem5},
    {Qt::Key_ordfeminine, VK::Oem5},
    {Qt::Key_Backslash, VK::Oem5},
    {Qt::Key_exclamdown, VK::Oem6},
    {Qt::Key_questiondown, VK::Oem6},
    {Qt::Key_acute, VK::Oem7},
    {Qt::Key_Dead_Acute, VK::Oem7},
    {Qt::Key_diaeresis, VK::Oem7},
    {Qt::Key_Dead_Diaeresis, VK::Oem7},
    {Qt::Key_Less, VK::Oem102},
    {Qt::Key_Greater, VK::Oem102},
};

// The code of the key in the table; 0 when it is not there.
template <std::size_t N>
quint16 CodigoEnTabla(const TTeclaVirtual (&Tabla)[N], int Tecla) {
  for (const TTeclaVirtual& t : Tabla)
    if (t.Tecla == Tecla) return t.Codigo;
  return 0;
}

}  // namespace

quint16 CodigoTeclaVirtual(int Tecla, Qt::KeyboardModifiers Modificadores) {
  if (Modificadores & Qt::KeypadModifier) {
    if (Tecla >= Qt::Key_0 && Tecla <= Qt::Key_9)
      return static_cast<quint16>(VK::Numpad0 + (Tecla - Qt::Key_0));
    if (const quint16 codigo = CodigoEnTabla(kTeclado, Tecla)) return codigo;
  }
  if (Tecla >= Qt::Key_0 && Tecla <= Qt::Key_9) return static_cast<quint16>('0' + (Tecla - Qt::Key_0));
  if (Tecla >= Qt::Key_A && Tecla <= Qt::Key_Z) return static_cast<quint16>('A' + (Tecla - Qt::Key_A));
  if (Tecla >= Qt::Key_F1 && Tecla <= Qt::Key_F12) return static_cast<quint16>(VK::F1 + (Tecla - Qt::Key_F1));
  return CodigoEnTabla(kTeclas, Tecla);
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

namespace {
// A function key acts on what the screen shows: the field being typed is
// completed first, as leaving it would, so that the key runs with the
// value typed. F12 is the look-up of the field itself and takes the text
// as it stands; Escape closes without it. False when the field refused
// its value: its message stands and the key does nothing.
bool CompletarCampoEnfocado(const QPointer<TFormulario>& Formulario, quint16 Codigo) {
  if (Codigo < VK::F1 || Codigo > VK::F1 + 10) return true;
  return CompletarCampoEnfocado(Formulario.data()) && Formulario;
}
}  // namespace

bool CompletarCampoEnfocado(TFormulario* Formulario) {
  QPointer<TFormulario> formulario = Formulario;
  QWidget* foco = QApplication::focusWidget();
  if (!formulario || !foco || TFormulario::FormularioDe(foco) != formulario.data()) return true;
  TControlCompuesto* campo = TControlCompuesto::EnfocadoEn(foco);
  if (!campo) return true;
  return campo->Completar() && formulario;
}

bool TDespachadorTeclas::Despachar(QWidget* Receptor, QKeyEvent* Evento) {
  const int tecla = Evento->key();
  if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) return false;
  const quint16 codigo = CodigoTeclaVirtual(tecla, Evento->modifiers());
  if (codigo == 0) return false;
  const TShiftState shift = EstadoShift(Evento->modifiers());
  QPointer<TFormulario> formulario = TFormulario::FormularioDe(Receptor);
  if (!formulario) return false;

  // Enter on a focused button presses it, as in every dialog; the screen's
  // handler would take it as "next field" and move the focus on. A radio
  // button is chosen, and Enter then goes on as it does after a field; a
  // check box keeps Enter as a field does (Space marks it).
  if (codigo == VK::Return && !(shift & (ssCtrl | ssAlt)))
    if (auto* boton = qobject_cast<QAbstractButton*>(Receptor);
        boton && boton->isEnabled() && boton->hasFocus() && !qobject_cast<QCheckBox*>(boton)) {
      auto* opcion = qobject_cast<QRadioButton*>(boton);
      if (!opcion) {
        EjecutarManejador([boton] { boton->click(); });
        return true;
      }
      // Chosen as a click chooses it (one alone is not unmarked).
      if ((opcion->autoExclusive() || !opcion->isChecked()) && !EjecutarManejador([opcion] { opcion->click(); }))
        return true;
      if (!formulario || !formulario->isVisible() || QApplication::focusWidget() != Receptor) return true;
    }

  if ((codigo == VK::F4 && !(shift & ssAlt)) || codigo == VK::F10) {
    if (TInterfazBarra* barra = UltimaBarraDe(formulario)) {
      if (!CompletarCampoEnfocado(formulario, codigo)) return true;
      quint16 k = codigo;
      EjecutarManejador([barra, &k] { barra->InterceptarMensaje(k); });
      return true;
    }
  }

  if (!formulario->KeyPreview() || !formulario->OnKeyDown) return false;
  if (!CompletarCampoEnfocado(formulario, codigo)) return true;
  if (!formulario->KeyPreview() || !formulario->OnKeyDown) return true;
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

void TeclasEscapeIntro(TFormulario& Dialogo, std::function<void()> AlEscape, std::function<void()> AlIntro) {
  Dialogo.OnKeyDown = [AlEscape = std::move(AlEscape), AlIntro = std::move(AlIntro)](QObject*, quint16& Tecla,
                                                                                      TShiftState) {
    if (Tecla == VK::Escape) {
      Tecla = 0;
      AlEscape();
    } else if (Tecla == VK::Return && AlIntro) {
      Tecla = 0;
      AlIntro();
    }
  };
}

bool TeclaBarraVisor(QWidget& Ventana, QKeyEvent& Tecla, QAbstractButton* Imprimir) {
  if (Tecla.matches(QKeySequence::Print)) {
    if (Imprimir && Imprimir->isVisibleTo(&Ventana) && Imprimir->isEnabled()) Imprimir->click();
    return true;
  }
  if (Tecla.key() != Qt::Key_Return && Tecla.key() != Qt::Key_Enter) return false;
  // On a button reached by Tab, Enter presses it.
  auto* boton = qobject_cast<QAbstractButton*>(Ventana.focusWidget());
  if (!boton || !boton->isEnabled()) return false;
  boton->click();
  return true;
}
