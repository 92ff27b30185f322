#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "BarraPrueba.h"
#include "ImpresionQt.h"
#include "controls/Teclas.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

struct CasoTecla {
  const char* nombre;
  int tecla;
  Qt::KeyboardModifiers modificadores;
  quint16 codigo;
};

class CodigoVirtual : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(CodigoVirtual, TraduceLaTecla) {
  const CasoTecla& c = GetParam();
  EXPECT_EQ(CodigoTeclaVirtual(c.tecla, c.modificadores), c.codigo);
}

constexpr Qt::KeyboardModifiers kNada = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kTeclado = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Tabla, CodigoVirtual,
    ::testing::Values(CasoTecla{"Retroceso", Qt::Key_Backspace, kNada, 8},
                      CasoTecla{"Intro", Qt::Key_Return, kNada, 13},
                      CasoTecla{"IntroDelTeclado", Qt::Key_Enter, kTeclado, 13},
                      CasoTecla{"Mayusculas", Qt::Key_Shift, Qt::ShiftModifier, 16},
                      CasoTecla{"Control", Qt::Key_Control, kNada, 17},
                      CasoTecla{"Escape", Qt::Key_Escape, kNada, 27},
                      CasoTecla{"Espacio", Qt::Key_Space, kNada, 32},
                      CasoTecla{"RePag", Qt::Key_PageUp, kNada, 33},
                      CasoTecla{"AvPag", Qt::Key_PageDown, kNada, 34},
                      CasoTecla{"Fin", Qt::Key_End, kNada, 35},
                      CasoTecla{"Inicio", Qt::Key_Home, kNada, 36},
                      CasoTecla{"InicioDelTecladoSinBloqNum", Qt::Key_Home, kTeclado, 36},
                      CasoTecla{"Izquierda", Qt::Key_Left, kNada, 37},
                      CasoTecla{"Arriba", Qt::Key_Up, kNada, 38},
                      CasoTecla{"Derecha", Qt::Key_Right, kNada, 39},
                      CasoTecla{"Abajo", Qt::Key_Down, kNada, 40},
                      CasoTecla{"Insertar", Qt::Key_Insert, kNada, 45},
                      CasoTecla{"Suprimir", Qt::Key_Delete, kNada, 46},
                      CasoTecla{"Cero", Qt::Key_0, kNada, 48},
                      CasoTecla{"Nueve", Qt::Key_9, kNada, 57},
                      CasoTecla{"ExclamacionEsUno", Qt::Key_Exclam, Qt::ShiftModifier, 49},
                      CasoTecla{"A", Qt::Key_A, kNada, 65},
                      CasoTecla{"Z", Qt::Key_Z, Qt::ShiftModifier, 90},
                      CasoTecla{"CeroDelTeclado", Qt::Key_0, kTeclado, 96},
                      CasoTecla{"CincoDelTeclado", Qt::Key_5, kTeclado, 101},
                      CasoTecla{"PorDelTeclado", Qt::Key_Asterisk, kTeclado, 106},
                      CasoTecla{"MasDelTeclado", Qt::Key_Plus, kTeclado, 107},
                      CasoTecla{"MenosDelTeclado", Qt::Key_Minus, kTeclado, 109},
                      CasoTecla{"PuntoDelTeclado", Qt::Key_Period, kTeclado, 110},
                      CasoTecla{"BarraDelTeclado", Qt::Key_Slash, kTeclado, 111},
                      CasoTecla{"F1", Qt::Key_F1, kNada, 112},
                      CasoTecla{"F4", Qt::Key_F4, kNada, 115},
                      CasoTecla{"F12", Qt::Key_F12, kNada, 123},
                      CasoTecla{"Enye", Qt::Key_Ntilde, kNada, 192},
                      // The full stop and the minus are not Delete and Insert.
                      CasoTecla{"Punto", Qt::Key_Period, kNada, 190},
                      CasoTecla{"Menos", Qt::Key_Minus, kNada, 189},
                      CasoTecla{"Coma", Qt::Key_Comma, kNada, 188},
                      CasoTecla{"Mas", Qt::Key_Plus, kNada, 187},
                      CasoTecla{"Cedilla", Qt::Key_Ccedilla, kNada, 191},
                      CasoTecla{"SinCodigo", Qt::Key_Launch0, kNada, 0}),
    [](const ::testing::TestParamInfo<CasoTecla>& i) { return std::string(i.param.nombre); });

// The keys of the Spanish layout and the rarer keys, each to its code.
INSTANTIATE_TEST_SUITE_P(
    Disposicion, CodigoVirtual,
    ::testing::Values(CasoTecla{"Tabulador", Qt::Key_Tab, kNada, 9},
                      CasoTecla{"TabuladorAtras", Qt::Key_Backtab, Qt::ShiftModifier, 9},
                      CasoTecla{"Alt", Qt::Key_Alt, kNada, 18},
                      CasoTecla{"Pausa", Qt::Key_Pause, kNada, 19},
                      CasoTecla{"BloqMayus", Qt::Key_CapsLock, kNada, 20},
                      CasoTecla{"IgualEsCero", Qt::Key_Equal, Qt::ShiftModifier, 48},
                      CasoTecla{"ComillasEsDos", Qt::Key_QuoteDbl, Qt::ShiftModifier, 50},
                      CasoTecla{"PuntoAltoEsTres", Qt::Key_periodcentered, Qt::ShiftModifier, 51},
                      CasoTecla{"DolarEsCuatro", Qt::Key_Dollar, Qt::ShiftModifier, 52},
                      CasoTecla{"PorcentajeEsCinco", Qt::Key_Percent, Qt::ShiftModifier, 53},
                      CasoTecla{"YEsSeis", Qt::Key_Ampersand, Qt::ShiftModifier, 54},
                      CasoTecla{"BarraEsSiete", Qt::Key_Slash, Qt::ShiftModifier, 55},
                      CasoTecla{"ParentesisEsOcho", Qt::Key_ParenLeft, Qt::ShiftModifier, 56},
                      CasoTecla{"CierreEsNueve", Qt::Key_ParenRight, Qt::ShiftModifier, 57},
                      CasoTecla{"ComaDelTeclado", Qt::Key_Comma, kTeclado, 110},
                      CasoTecla{"AcentoGrave", Qt::Key_Dead_Grave, kNada, 186},
                      CasoTecla{"Circunflejo", Qt::Key_AsciiCircum, Qt::ShiftModifier, 186},
                      CasoTecla{"Asterisco", Qt::Key_Asterisk, Qt::ShiftModifier, 187},
                      CasoTecla{"PuntoYComa", Qt::Key_Semicolon, Qt::ShiftModifier, 188},
                      CasoTecla{"Subrayado", Qt::Key_Underscore, Qt::ShiftModifier, 189},
                      CasoTecla{"DosPuntos", Qt::Key_Colon, Qt::ShiftModifier, 190},
                      CasoTecla{"Apostrofo", Qt::Key_Apostrophe, kNada, 219},
                      CasoTecla{"Interrogacion", Qt::Key_Question, Qt::ShiftModifier, 219},
                      CasoTecla{"Ordinal", Qt::Key_masculine, kNada, 220},
                      CasoTecla{"BarraInvertida", Qt::Key_Backslash, kNada, 220},
                      CasoTecla{"AbreExclamacion", Qt::Key_exclamdown, kNada, 221},
                      CasoTecla{"AbreInterrogacion", Qt::Key_questiondown, Qt::ShiftModifier, 221},
                      CasoTecla{"AcentoAgudo", Qt::Key_Dead_Acute, kNada, 222},
                      CasoTecla{"Dieresis", Qt::Key_Dead_Diaeresis, Qt::ShiftModifier, 222},
                      CasoTecla{"Menor", Qt::Key_Less, kNada, 226},
                      CasoTecla{"Mayor", Qt::Key_Greater, Qt::ShiftModifier, 226},
                      CasoTecla{"F12DelTeclado", Qt::Key_F12, kTeclado, 123}),
    [](const ::testing::TestParamInfo<CasoTecla>& i) { return std::string(i.param.nombre); });

// A screen with an edit box and the next one, and its key preview handler
// recording what it is given.
struct Pantalla {
  Pantalla() {
    form = std::make_unique<TFormulario>();
    primero = new QLineEdit(form.get());
    segundo = new QLineEdit(form.get());
    form->setKeyPreview(true);
    form->OnKeyDown = [this](QObject* s, quint16& k, TShiftState shift) {
      teclas.append(k);
      estados.append(shift);
      emisor = s;
      if (alPulsar) alPulsar(k);
    };
  }
  bool Activar() {
    if (!MostrarActiva(form.get())) return false;
    primero->setFocus();
    return QApplication::focusWidget() == primero;
  }
  std::unique_ptr<TFormulario> form;
  QLineEdit* primero = nullptr;
  QLineEdit* segundo = nullptr;
  QList<quint16> teclas;
  QList<TShiftState> estados;
  QObject* emisor = nullptr;
  std::function<void(quint16&)> alPulsar;
};

TEST(Despachador, LaPantallaVeCadaTeclaUnaVez) {
  Pantalla p;
  ASSERT_TRUE(p.Activar());
  // The edit box ignores F5, which Qt then offers to every parent.
  // Pressing Shift is a key of its own (the bar moves backwards with it).
  Teclado::Pulsar(Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_EQ(p.teclas, QList<quint16>({16, 116}));
  EXPECT_EQ(p.estados.last(), ssShift);
  EXPECT_EQ(p.emisor, p.form.get());
}

TEST(Despachador, TabuladorNuncaLlegaALaPantalla) {
  Pantalla p;
  ASSERT_TRUE(p.Activar());
  Teclado::Pulsar(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.segundo);
  Teclado::Pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), p.primero);
  EXPECT_EQ(p.teclas, QList<quint16>({16}));  // the Shift key alone
}

TEST(Despachador, TeclaACeroSeConsume) {
  Pantalla p;
  ASSERT_TRUE(p.Activar());
  p.alPulsar = [](quint16& k) {
    if (k == 'A') k = 0;
  };
  Teclado::Teclear("ab");
  EXPECT_EQ(p.primero->text(), "b");
  EXPECT_EQ(p.teclas, QList<quint16>({65, 66}));
}

TEST(Despachador, IntroSeConsumeCuandoElFocoSeHaMovido) {
  Pantalla p;
  ASSERT_TRUE(p.Activar());
  QSignalSpy introPrimero(p.primero, &QLineEdit::returnPressed);
  QSignalSpy introSegundo(p.segundo, &QLineEdit::returnPressed);
  p.alPulsar = [&](quint16& k) {
    if (k == 13) p.form->SelectNext();
  };
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p.segundo);
  EXPECT_EQ(introPrimero.count(), 0);
  EXPECT_EQ(introSegundo.count(), 0);
  // When the focus stays, Enter reaches the control.
  p.alPulsar = nullptr;
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(introSegundo.count(), 1);
}

// Enter on a focused push button presses it once, whether or not the
// button is a dialog's automatic default, and the screen's handler, which
// would take it as "next field", does not see it; Enter in the edit box
// still goes to the handler and moves on.
class IntroEnBoton : public ::testing::TestWithParam<bool> {};

TEST_P(IntroEnBoton, PulsaElBotonYNoPasaAlSiguiente) {
  Pantalla p;
  auto* boton = new QPushButton(QStringLiteral("Aceptar"), p.form.get());
  boton->setAutoDefault(GetParam());
  QSignalSpy pulsado(boton, &QPushButton::clicked);
  p.alPulsar = [&](quint16& k) {
    if (k == 13) p.form->SelectNext();
  };
  ASSERT_TRUE(p.Activar());
  boton->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), boton);
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(pulsado.count(), 1);
  EXPECT_EQ(QApplication::focusWidget(), boton);
  Teclado::Pulsar(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(pulsado.count(), 2);
  EXPECT_TRUE(p.teclas.isEmpty());
  // In the edit box Enter is the handler's and moves on.
  p.primero->setFocus();
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p.segundo);
  EXPECT_EQ(p.teclas, QList<quint16>({13}));
  EXPECT_EQ(pulsado.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Botones, IntroEnBoton, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "PredeterminadoAutomatico" : "Corriente");
                         });

// Enter on each kind of button the focus is on: a tool button (a picture
// of a dialog) is pressed as a push button is, and the handler does not
// see the key; a radio button is chosen, and Enter then goes on to the
// handler, which moves on as after a field; a check box is not marked by
// Enter (Space marks it): the handler has the key and moves on.
struct TCasoIntroBoton {
  const char* Nombre;
  std::function<QAbstractButton*(QWidget* Padre)> Crear;
  int Pulsaciones;
  bool Marcado;
  bool Avanza;
};

class IntroSegunElBoton : public ::testing::TestWithParam<TCasoIntroBoton> {};

TEST_P(IntroSegunElBoton, PulsarEsLoPropioDelBoton) {
  const TCasoIntroBoton& c = GetParam();
  Pantalla p;
  QAbstractButton* boton = c.Crear(p.form.get());
  boton->setFocusPolicy(Qt::StrongFocus);
  QWidget::setTabOrder(p.primero, boton);
  QWidget::setTabOrder(boton, p.segundo);
  QSignalSpy pulsado(boton, &QAbstractButton::clicked);
  p.alPulsar = [&](quint16& k) {
    if (k == 13) p.form->SelectNext();
  };
  ASSERT_TRUE(p.Activar());
  boton->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), boton);
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(pulsado.count(), c.Pulsaciones);
  EXPECT_EQ(boton->isChecked(), c.Marcado);
  EXPECT_EQ(QApplication::focusWidget(), c.Avanza ? static_cast<QWidget*>(p.segundo) : boton);
  EXPECT_EQ(p.teclas, c.Avanza ? QList<quint16>({13}) : QList<quint16>());
}

INSTANTIATE_TEST_SUITE_P(
    Botones, IntroSegunElBoton,
    ::testing::Values(
        TCasoIntroBoton{"Herramienta", [](QWidget* w) -> QAbstractButton* { return new QToolButton(w); }, 1, false,
                        false},
        TCasoIntroBoton{"Opcion",
                        [](QWidget* w) -> QAbstractButton* { return new QRadioButton(QStringLiteral("Pantalla"), w); },
                        1, true, true},
        TCasoIntroBoton{"Casilla",
                        [](QWidget* w) -> QAbstractButton* { return new QCheckBox(QStringLiteral("Marca"), w); }, 0,
                        false, true}),
    [](const ::testing::TestParamInfo<TCasoIntroBoton>& i) { return std::string(i.param.Nombre); });

TEST(Despachador, SinVistaPreviaLaPantallaNoVeTeclas) {
  Pantalla p;
  p.form->setKeyPreview(false);
  ASSERT_TRUE(p.Activar());
  Teclado::Teclear("x");
  EXPECT_TRUE(p.teclas.isEmpty());
  EXPECT_EQ(p.primero->text(), "x");
}

TEST(Despachador, F4YF10ALaUltimaBarraDeLaPantallaActiva) {
  Pantalla a;
  auto* barraA = new TBarraPrueba(a.form.get(), 1);
  Pantalla b;
  auto* barraB1 = new TBarraPrueba(b.form.get(), 1);
  auto* barraB2 = new TBarraPrueba(b.form.get(), 2);
  // A third screen created last, with no bar: F4 there reaches no other
  // screen's bar and goes on as an ordinary key.
  Pantalla c;

  ASSERT_TRUE(a.Activar());
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(barraA->interceptadas, QList<quint16>({115}));
  EXPECT_TRUE(barraB2->interceptadas.isEmpty());
  EXPECT_TRUE(a.teclas.isEmpty());  // taken by the bar, not the screen

  ASSERT_TRUE(b.Activar());
  Teclado::Pulsar(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(barraB2->interceptadas, QList<quint16>({121}));
  EXPECT_TRUE(barraB1->interceptadas.isEmpty());
  // Alt+F4 is not the bar's.
  Teclado::Pulsar(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(barraB2->interceptadas.size(), 1);
  EXPECT_EQ(b.teclas, QList<quint16>({16, 18, 115}));  // Shift, Alt, F4
  // A destroyed bar is never reached.
  delete barraB2;
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(barraB1->interceptadas, QList<quint16>({115}));

  ASSERT_TRUE(c.Activar());
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(c.teclas, QList<quint16>({115}));
  EXPECT_EQ(barraA->interceptadas.size(), 1);
  EXPECT_EQ(barraB1->interceptadas.size(), 1);
}

// A dialog shown modally over a screen, whose key preview handler takes F2
// as its function: with an edit box that has the focus or with no control
// to focus at all. The function may close the dialog or disable the edit
// box, either of which leaves nothing with the focus while Qt still offers
// the ignored key to the edit box's parents.
enum class Funcion { Seguir, Cerrar, Desactivar };

struct CasoDialogo {
  const char* nombre;
  bool conEdicion;
  Funcion funcion;
};

class DialogoModal : public ::testing::TestWithParam<CasoDialogo> {};

TEST_P(DialogoModal, CadaTeclaDeFuncionLlegaUnaVez) {
  const CasoDialogo& c = GetParam();
  Pantalla p;
  ASSERT_TRUE(p.Activar());
  TFormulario dialogo(p.form.get());
  QLineEdit* edicion = c.conEdicion ? new QLineEdit(&dialogo) : nullptr;
  dialogo.setKeyPreview(true);
  int funciones = 0;
  dialogo.OnKeyDown = [&](QObject*, quint16& k, TShiftState) {
    if (k != VK::F1 + 1) return;
    ++funciones;
    if (c.funcion == Funcion::Cerrar) dialogo.Close();
    if (c.funcion == Funcion::Desactivar) edicion->setEnabled(false);
  };
  AlMostrarseModal([&](QWidget* w) {
    EXPECT_EQ(QApplication::focusWidget(), edicion);
    Teclado::Pulsar(Qt::Key_F2);
    if (!w || !w->isVisible()) return;
    // Pressed again, whatever has the focus now.
    Teclado::Pulsar(Qt::Key_F2);
    EXPECT_EQ(funciones, 2);
    dialogo.Close();
  });
  dialogo.exec();
  EXPECT_EQ(funciones, c.funcion == Funcion::Cerrar ? 1 : 2);
  EXPECT_TRUE(p.teclas.isEmpty());  // the screen underneath saw no key
}

INSTANTIATE_TEST_SUITE_P(Casos, DialogoModal,
                         ::testing::Values(CasoDialogo{"EdicionQueSigue", true, Funcion::Seguir},
                                           CasoDialogo{"EdicionQueCierra", true, Funcion::Cerrar},
                                           CasoDialogo{"EdicionQueSeDesactiva", true, Funcion::Desactivar},
                                           CasoDialogo{"SinFocoQueSigue", false, Funcion::Seguir},
                                           CasoDialogo{"SinFocoQueCierra", false, Funcion::Cerrar}),
                         [](const ::testing::TestParamInfo<CasoDialogo>& i) { return std::string(i.param.nombre); });

}  // namespace
