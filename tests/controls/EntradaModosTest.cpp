// The input field's other modes (option list, check box, date with its
// calendar), the rebuild when the mode changes, the layout by title
// position and size, and the workstation's colours.

#include <gtest/gtest.h>

#include <utility>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "BarraPrueba.h"
#include "PantallaCampos.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/FormularioCalendario.h"
#include "controls/PanelVZK.h"
#include "controls/PintarCampos.h"
#include "controls/Tablero.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ImprimirQt.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

// Sits outside the unnamed namespace because googletest looks for PrintTo in the namespace of
// QDate, which is the global one; inside, a failed date comparison would not find it.
inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }

namespace {

// Goes between one field and the next in a row of the options file.
const QString Y = QString(QChar(0xFF));

// The fields' screen, with OnChange recorded too.
class Modos : public PantallaCampos {
 protected:
  void SetUp() override {
    PantallaCampos::SetUp();
    separacion = 40;
  }
  // OnChange goes into the same list as the exit events recorded by the base, so the tests can
  // check the order between them. Tests that want just the user's changes call this after
  // setValor, since writing a value can raise OnChange too.
  void Registrar(TEntrada* c) {
    PantallaCampos::Registrar(c);
    c->OnChange = [this](QObject*) { eventos.append("OnChange"); };
  }
  // Includes the empty first row, so the option with value n is at index n.
  static QStringList Opciones(QComboBox* lista) {
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i) textos << lista->itemText(i);
    return textos;
  }
};

// ---- Option list ----

// The options come from the program's option catalogue, read as the
// company opens.
class ListaOpciones : public Modos {
 protected:
  // The catalogue is on disk before the application reads it, and Aplicacion is set before
  // OpcionesdeCombos, whose file carries that name.
  void SetUp() override {
    Modos::SetUp();
    // The first field is the table number that TabladeOpciones refers to, the second a title, and
    // the options follow. The blank one between Efectivo and Talón isn't shown and takes no value,
    // so Talón is 2 and Transferencia 3.
    raiz.Escribir("DUVURO/CONFIG/DUVURO_O.VZK",
                  {QStringList({"5", "Formas de pago", "Efectivo", "", "Talón", "Transferencia"}).join(Y)});
    app = AplicacionEnRaiz(raiz);
    app->Aplicacion = "DUVURO";
    app->OpcionesdeCombos();
  }
  // The screen goes first, while the application its fields take their options from is still
  // alive.
  void TearDown() override {
    Modos::TearDown();
    app.reset();
  }
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> app;
};

// When both are given, the table wins over Items, and Items() then answers with the catalogue's
// options instead of Uno and Dos.
TEST_F(ListaOpciones, LaFilaDelCatalogoLlenaLaListaSeaCualSeaItems) {
  TEntrada* c = Campo({.TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 5,
                       .Items = {"Uno", "Dos"}});
  ASSERT_NE(c->ComboBox, nullptr);
  EXPECT_EQ(c->ComboBox->maxVisibleItems(), 30);
  EXPECT_FALSE(c->ComboBox->isEditable());
  c->setValor(3);
  EXPECT_EQ(Opciones(c->ComboBox), QStringList({"", "Efectivo", "Talón", "Transferencia"}));
  EXPECT_EQ(c->Items(), QStringList({"Efectivo", "Talón", "Transferencia"}));
  EXPECT_EQ(c->ComboBox->currentText(), "Transferencia");
  EXPECT_EQ(c->Valor().toInt(), 3);
  // Refilled every time it takes the focus.
  app->Opciones[5][2] = "Domiciliación";
  Mostrar();
  c->ComboBox->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Opciones(c->ComboBox), QStringList({"", "Efectivo", "Domiciliación", "Talón", "Transferencia"}));
  // The value stays 3 while its meaning moves: with Domiciliación filling the blank place, option
  // 3 is now Talón and no longer Transferencia.
  EXPECT_EQ(c->ComboBox->currentText(), "Talón");
}

TEST_F(ListaOpciones, SinTablaLaListaEsItems) {
  TEntrada* c = Campo({.TipoEntrada = TeOpciones, .Tipo = Entero, .Items = {"Uno", "Dos"}});
  Mostrar();
  c->ComboBox->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Opciones(c->ComboBox), QStringList({"", "Uno", "Dos"}));
  // Nothing has been chosen or written yet, which is index -1 and not 0, the row of the empty
  // option.
  EXPECT_EQ(c->ComboBox->currentIndex(), -1);
}

// A message shown from the list's own choice gives the focus back to the
// list while the list is still handling the choice: its rows must survive
// (emptying the list there freed the row its popup was releasing, and the
// program ended in a segmentation fault).
TEST_F(ListaOpciones, ElFocoDevueltoNoRehaceLasFilasDeLaEleccion) {
  TEntrada* c = Campo({.TipoEntrada = TeOpciones, .Tipo = Entero, .Items = {"Uno", "Dos", "Tres"}});
  Mostrar();
  c->ComboBox->setFocus(Qt::TabFocusReason);
  // A persistent index turns invalid when its row is removed, so it reveals a list emptied and
  // refilled with the same texts, which comparing the texts wouldn't.
  QPersistentModelIndex fila;
  // Stays -1 if the handler never ran and becomes -2 if the row was lost, so a failure tells the
  // two apart.
  int vuelta = -1;
  QObject::connect(c->ComboBox, &QComboBox::activated, c->ComboBox, [&](int Indice) {
    fila = QPersistentModelIndex(c->ComboBox->model()->index(Indice, 0));
    // The message closes and its window gives the focus back.
    QFocusEvent foco(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // sendEvent delivers at once, so the field handles the focus while the list is still inside
    // its activated signal; a posted event would arrive too late to reproduce the case.
    QApplication::sendEvent(c->ComboBox, &foco);
    vuelta = fila.isValid() ? fila.row() : -2;
  });
  c->ComboBox->setCurrentIndex(2);
  // setCurrentIndex alone doesn't emit activated, which Qt reserves for a user's choice, so it is
  // raised by hand.
  emit c->ComboBox->activated(2);
  EXPECT_EQ(vuelta, 2);
  EXPECT_EQ(Opciones(c->ComboBox), QStringList({"", "Uno", "Dos", "Tres"}));
  EXPECT_EQ(c->Ve(), 2);
}

// The same path as a user takes it on a return's page list: the list
// opened, "Página 14" chosen in its popup with the keys, and the choice's
// handler showing a message whose window gives the focus back to the list
// while the popup is still closing on the chosen row.
TEST_F(ListaOpciones, LaPaginaElegidaEnLaListaAbiertaConUnAvisoConservaLasFilas) {
  // Twenty-two options with the number in the text: after the empty first row, Página 14 is row 14
  // and value 14.
  QStringList paginas;
  for (int n = 1; n <= 22; ++n) paginas << QStringLiteral("Página %1").arg(n);
  TEntrada* c = Campo({.TipoEntrada = TeOpciones, .Tipo = Entero, .Items = paginas});
  int avisos = 0;
  // Assigned directly rather than through Registrar, because the handler has to show the message
  // and return the focus from inside the change.
  c->OnChange = [&](QObject*) {
    ++avisos;
    MensajeAviso(QStringLiteral(" Importe incorrecto "));
    QFocusEvent foco(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(c->ComboBox, &foco);
  };
  Mostrar();
  c->ComboBox->setFocus(Qt::TabFocusReason);
  c->ComboBox->showPopup();
  QAbstractItemView* vista = c->ComboBox->view();
  ASSERT_TRUE(vista->isVisible());
  // The row the popup closes on.
  const QPersistentModelIndex fila(c->ComboBox->model()->index(14, 0));
  // Moves the highlight in the popup; the choice itself is made by the Return that follows.
  vista->setCurrentIndex(fila);
  QTest::keyClick(vista, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(vista->isVisible());
  EXPECT_EQ(avisos, 1);
  // The scripted messages record the text with a | after it.
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral(" Importe incorrecto |")});
  EXPECT_EQ(c->Ve(), 14);
  EXPECT_TRUE(fila.isValid());
  EXPECT_EQ(fila.row(), 14);
  QStringList esperadas = paginas;
  esperadas.prepend(QString());
  EXPECT_EQ(Opciones(c->ComboBox), esperadas);
}

// The list opened with its keys (Alt+Down or Space) and a row chosen with
// Enter: the choice is stored and the focus stays on the list, as with the
// arrows on the closed list, so that the next Tab goes to the next field
// (a choice that moved on made that Tab skip a field) and the exit runs
// there, once.
class ListaAbiertaIntro : public ListaOpciones,
                          public ::testing::WithParamInterface<std::pair<Qt::Key, Qt::KeyboardModifier>> {};

TEST_P(ListaAbiertaIntro, EligeYElTabuladorAvanzaUnCampo) {
  TEntrada* c = Campo({.TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 5});
  // Comes back as the argument of OnSalidaModificada; a field that leaves it unset reports 0.
  c->NumerodeClave = 2;
  c->setValor(1);
  Registrar(c);
  Mostrar();
  c->Foco();
  Teclado::Pulsar(GetParam().first, GetParam().second);
  ASSERT_TRUE(c->ComboBox->view()->isVisible());
  // From option 1 the highlight goes to 2, and Return stores it without leaving the field.
  Teclado::Pulsar(Qt::Key_Down);
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_FALSE(c->ComboBox->view()->isVisible());
  EXPECT_EQ(c->Valor().toInt(), 2);
  EXPECT_EQ(QApplication::focusWidget(), c->ComboBox);
  EXPECT_EQ(eventos, QStringList({"OnChange"}));
  // Cleared so that what follows holds just the exit; a choice that had already run the exit
  // events would have shown in the check above.
  eventos.clear();
  Teclado::Salir();
  EXPECT_EQ(QApplication::focusWidget(), salida);
  EXPECT_EQ(eventos, QStringList({"OnExit", "OnSalida", "OnSalidaModificada(2)", "OnSalidaconCambio"}));
}

INSTANTIATE_TEST_SUITE_P(Apertura, ListaAbiertaIntro,
                         ::testing::Values(std::pair{Qt::Key_Down, Qt::AltModifier},
                                           std::pair{Qt::Key_Space, Qt::NoModifier}),
                         [](const auto& i) { return std::string(i.param.first == Qt::Key_Space ? "Espacio" : "AltAbajo"); });

// On the closed list the arrows and a letter browse the options, each
// choice stored at once, and the focus stays there until Tab leaves it (a
// choice that moved on made a second step down the list and the next Tab
// skip a field).
TEST_F(ListaOpciones, ElegirConLasTeclasGuardaYMarcaLaBarraYElTabuladorAvanza) {
  // The test bar takes the name Barra1, matching Barra = 1 of the field, and belongs to the form,
  // which deletes it.
  auto* barra = new TBarraPrueba(form.get(), 1);
  TEntrada* c = Campo({.Barra = 1, .TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 5});
  c->NumerodeClave = 2;
  c->setValor(1);
  Registrar(c);
  Mostrar();
  c->Foco();
  EXPECT_EQ(QApplication::focusWidget(), c->ComboBox);
  // A list is coloured through the Button role, where an edit box uses Base.
  EXPECT_EQ(c->ComboBox->palette().color(QPalette::Button), c->ColorActivo());
  Teclado::Pulsar(Qt::Key_Down);
  EXPECT_EQ(c->Valor().toInt(), 2);
  EXPECT_EQ(c->Text(), "2");
  EXPECT_EQ(QApplication::focusWidget(), c->ComboBox);
  EXPECT_TRUE(barra->hayModificacion);
  EXPECT_EQ(eventos, QStringList({"OnChange"}));
  Teclado::Pulsar(Qt::Key_Down);
  EXPECT_EQ(c->Valor().toInt(), 3);
  // "E" looks for "Efectivo".
  Teclado::Teclear(QStringLiteral("E"));
  EXPECT_EQ(c->Valor().toInt(), 1);
  EXPECT_EQ(QApplication::focusWidget(), c->ComboBox);
  eventos.clear();
  Teclado::Salir();
  EXPECT_EQ(QApplication::focusWidget(), salida);
  EXPECT_EQ(eventos, QStringList({"OnExit", "OnSalida", "OnSalidaModificada(2)", "OnSalidaconCambio"}));
  EXPECT_EQ(c->ComboBox->palette().color(QPalette::Button), c->ColorNormal());
}

// Backspace differs from the arrows: it picks the empty option and moves on by itself. The move
// comes before the notice, so the exit events stand ahead of OnChange in the list.
TEST_F(ListaOpciones, RetrocesoEligeElVacioYAvanza) {
  TEntrada* c = Campo({.TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 5});
  c->setValor(3);
  Registrar(c);
  Mostrar();
  c->Foco();
  Teclado::Pulsar(Qt::Key_Backspace);
  EXPECT_EQ(c->Valor().toInt(), 0);
  EXPECT_EQ(c->Text(), "");
  EXPECT_EQ(c->ComboBox->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), salida);
  EXPECT_EQ(eventos, QStringList({"OnExit", "OnSalida", "OnSalidaModificada(0)", "OnSalidaconCambio", "OnChange"}));
  // Choosing the item it already holds moves on without a change.
  eventos.clear();
  c->Foco();
  Teclado::Pulsar(Qt::Key_Backspace);
  EXPECT_EQ(QApplication::focusWidget(), salida);
  // OnChange is raised even with the value unchanged; what is missing is the pair that reports a
  // modification.
  EXPECT_EQ(eventos, QStringList({"OnExit", "OnSalida", "OnChange"}));
}

// EstaLeyendo holds back the bar's change mark and not the value: the choice goes from 2 to 3 all
// the same.
TEST_F(ListaOpciones, LaBarraQueLeeNoMarcaCambio) {
  auto* barra = new TBarraPrueba(form.get(), 1);
  TEntrada* c = Campo({.Barra = 1, .TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 5});
  Mostrar();
  barra->estaLeyendo = true;
  c->setValor(2);
  c->Foco();
  Teclado::Pulsar(Qt::Key_Down);
  EXPECT_EQ(c->Valor().toInt(), 3);
  EXPECT_FALSE(barra->hayModificacion);
}

// ---- Check box ----

TEST_F(Modos, CasillaConEspacioMarcaAsteriscoYLaBarra) {
  auto* barra = new TBarraPrueba(form.get(), 1);
  // A field ahead in the tab order, so that Tab from it shows whether the box is a stop.
  TEntrada* antes = Campo({});
  TEntrada* c = Campo({.Barra = 1, .TipoEntrada = TeCheck, .StopenCheck = true});
  Registrar(c);
  Mostrar();
  antes->Foco();
  Teclado::Salir();
  ASSERT_EQ(QApplication::focusWidget(), c->Casilla());
  Teclado::Pulsar(Qt::Key_Space);
  EXPECT_TRUE(c->Casilla()->isChecked());
  // The box has two values, * for ticked and the empty text for unticked.
  EXPECT_EQ(c->Valor().toString(), "*");
  EXPECT_TRUE(barra->hayModificacion);
  Teclado::Pulsar(Qt::Key_Space);
  EXPECT_EQ(c->Valor().toString(), "");
  Teclado::Salir();
  // Ticked and unticked again, the box ends as it began, and the exit still reports a
  // modification: it isn't decided by comparing the text on entering with the text on leaving.
  EXPECT_EQ(eventos, QStringList({"OnChange", "OnChange", "OnExit", "OnSalida", "OnSalidaModificada(0)",
                                  "OnSalidaconCambio"}));
}

TEST_F(Modos, CasillaSinStopenCheckNoEsParadaDelTabulador) {
  TEntrada* antes = Campo({});
  TEntrada* c = Campo({.TipoEntrada = TeCheck});
  Mostrar();
  EXPECT_EQ(c->Casilla()->width(), 13);
  EXPECT_TRUE(c->Casilla()->text().isEmpty());
  antes->Foco();
  Teclado::Salir();
  EXPECT_EQ(QApplication::focusWidget(), salida);
  // A click ticks it all the same.
  QTest::mouseClick(c->Casilla(), Qt::LeftButton);
  EXPECT_EQ(c->Text(), "*");
  c->setStopenCheck(true);
  EXPECT_EQ(c->Casilla()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(Modos, EscrituraDeLaBarraNoMarcaCambio) {
  auto* barra = new TBarraPrueba(form.get(), 1);
  TEntrada* c = Campo({.Barra = 1, .TipoEntrada = TeCheck});
  Registrar(c);
  // Writing the value marks itself as reading for the write.
  c->setValor("*");
  EXPECT_TRUE(c->Casilla()->isChecked());
  EXPECT_FALSE(barra->hayModificacion);
  // The sequence of writes matters, not the flag at the end: true then false proves that the field
  // raised it and put it back.
  EXPECT_EQ(barra->escriturasEstaLeyendo, QList<bool>({true, false}));
  EXPECT_EQ(eventos, QStringList({"OnChange"}));
  // The bar's own writes with NoChequearCambios raise nothing.
  eventos.clear();
  c->NoChequearCambios = true;
  // The tick must still follow the text, though neither OnChange nor the bar hears of it.
  c->setText("");
  // Left on, the flag would silence the writes checked below as well.
  c->NoChequearCambios = false;
  EXPECT_FALSE(c->Casilla()->isChecked());
  EXPECT_TRUE(eventos.isEmpty());
  EXPECT_FALSE(barra->hayModificacion);
  // A screen's own write is a change of the record.
  c->setText("*");
  EXPECT_TRUE(barra->hayModificacion);
  EXPECT_EQ(eventos, QStringList({"OnChange"}));
  // Any other text unticks it.
  c->setText("S");
  EXPECT_FALSE(c->Casilla()->isChecked());
}

// Even a key press by the user leaves the bar unmarked while it reads, but the tick is stored.
TEST_F(Modos, CasillaMientrasLaBarraLee) {
  auto* barra = new TBarraPrueba(form.get(), 1);
  TEntrada* c = Campo({.Barra = 1, .TipoEntrada = TeCheck, .StopenCheck = true});
  Mostrar();
  barra->estaLeyendo = true;
  c->Casilla()->setFocus();
  Teclado::Pulsar(Qt::Key_Space);
  EXPECT_EQ(c->Text(), "*");
  EXPECT_FALSE(barra->hayModificacion);
}

// ---- Date with its calendar ----

TEST_F(Modos, FechaConCalendarioEligeUnDiaConLasTeclas) {
  TAplicacion aplicacion;
  // Detalle adds OnSalidaDetalle to the exit events; the fields without it in the other tests
  // don't raise it.
  TEntrada* c = Campo({.TipodeBarra = Detalle, .TipoEntrada = TeFechaCalendar, .TituloEsp = 80,
                       .EdicionWidth = 100});
  c->NumerodeClave = 1;
  EXPECT_EQ(c->Tipo(), Fecha);
  ASSERT_NE(c->BotonCalendario(), nullptr);
  c->setValor(20150201);
  Registrar(c);
  Mostrar();
  // The screen is narrow: the window is pulled back inside it.
  QToolButton* boton = c->BotonCalendario();
  // Bottom right corner of the button in screen coordinates, the point the window is placed from.
  const QPoint esquina = boton->mapToGlobal(QPoint(boton->width(), boton->height()));
  // 100 to the right is too little and makes x stop at the width less 181; 300 below is enough, so
  // y stays one under the corner.
  aplicacion.AnchuraPantalla = esquina.x() + 100;
  aplicacion.AlturaPantalla = esquina.y() + 300;
  QPoint sitio;
  QDate mostrada;
  // Set before the click, which doesn't return until the modal window closes. The results go out
  // through captured variables, because by then the window may be gone.
  AlMostrarseModal([&](QWidget* v) {
    sitio = v->pos();
    auto* ventana = qobject_cast<TVentanaCalendario*>(v);
    ASSERT_NE(ventana, nullptr);
    mostrada = ventana->Calendario->selectedDate();
    Teclado::Pulsar(Qt::Key_Right);
    Teclado::Pulsar(Qt::Key_Return);
  });
  QTest::mouseClick(boton, Qt::LeftButton);
  // The desktop gives the screen the focus back.
  ASSERT_TRUE(MostrarActiva(form.get()));
  EXPECT_EQ(sitio, QPoint(aplicacion.AnchuraPantalla - 181, esquina.y() + 1));
  EXPECT_EQ(mostrada, QDate(2015, 2, 1));
  EXPECT_EQ(c->Vf(), 20150202);
  EXPECT_EQ(c->Text(), "02/02/2015");
  EXPECT_EQ(QApplication::focusWidget(), salida);
  // The choice raises the exit events without a change test; the move on
  // that follows is a plain exit.
  EXPECT_EQ(eventos, QStringList({"OnSalidaDetalle(true)", "OnSalida", "OnSalidaModificada(1)",
                                  "OnSalidaconCambio", "OnExit", "OnSalidaDetalle(true)", "OnSalida"}));
}

TEST_F(Modos, CalendarioCanceladoNoCambiaNada) {
  TEntrada* c = Campo({.TipoEntrada = TeFechaCalendar});
  Registrar(c);
  Mostrar();
  c->Foco();
  QDate mostrada;
  AlMostrarseModal([&](QWidget* v) {
    mostrada = qobject_cast<TVentanaCalendario*>(v)->Calendario->selectedDate();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  QTest::mouseClick(c->BotonCalendario(), Qt::LeftButton);
  EXPECT_EQ(mostrada, QDate(2015, 3, 10));  // an empty field opens on today
  EXPECT_EQ(c->Vf(), 0);
  EXPECT_EQ(c->Text(), "");
  EXPECT_TRUE(eventos.isEmpty());
}

struct CasoPosicion {
  QPoint esquina;
  QPoint sitio;
};

class PosicionDelCalendario : public ::testing::TestWithParam<CasoPosicion> {};

// The window goes one pixel right and down of the corner unless that passes the largest place that
// fits, 1024 - 181 = 843 across and 768 - 235 = 533 down. The axes are limited separately, so
// (300, 700) gives (301, 533).
TEST_P(PosicionDelCalendario, JuntoAlBotonDentroDeLaPantalla) {
  EXPECT_EQ(PosicionCalendario(GetParam().esquina, 1024, 768), GetParam().sitio);
}

// The third case lands exactly on both limits, 842 + 1 and 532 + 1, where no pulling back is
// needed.
INSTANTIATE_TEST_SUITE_P(Casos, PosicionDelCalendario,
                         ::testing::Values(CasoPosicion{{100, 200}, {101, 201}},
                                           CasoPosicion{{1000, 200}, {843, 201}},
                                           CasoPosicion{{842, 532}, {843, 533}},
                                           CasoPosicion{{300, 700}, {301, 533}},
                                           CasoPosicion{{1010, 760}, {843, 533}}));

// ---- Changing the input mode ----

struct CasoModo {
  const char* nombre;
  TTipoEntrada desde;
  TTipoEntrada hasta;
  // With this and the next both false, the edit box must not exist at all, as in the rows that end
  // in a check box.
  bool edicionVisible;
  bool edicionOculta;  // exists, hidden, width 0
  bool lista;
  bool casilla;
  bool boton;
  int longitud;
};

void PrintTo(const CasoModo& c, std::ostream* os) { *os << c.nombre; }

class CambioDeModo : public Modos, public ::testing::WithParamInterface<CasoModo> {};

// The controls are read from the field again after the switch, since those of the old mode may be
// gone.
TEST_P(CambioDeModo, RehaceLosControles) {
  const CasoModo& caso = GetParam();
  TEntrada* c = Campo({.TipoEntrada = caso.desde, .LongitudEdit = 10});
  c->setTipoEntrada(caso.hasta);
  EXPECT_EQ(c->Edicion != nullptr, caso.edicionVisible || caso.edicionOculta);
  if (c->Edicion) {
    // isHidden and not isVisible: the latter also depends on the parents being shown, which this
    // test doesn't ask for.
    EXPECT_EQ(!c->Edicion->isHidden(), caso.edicionVisible);
    if (caso.edicionOculta) {
      EXPECT_EQ(c->Edicion->width(), 0);
    }
  }
  EXPECT_EQ(c->ComboBox != nullptr, caso.lista);
  EXPECT_EQ(c->Casilla() != nullptr, caso.casilla);
  EXPECT_EQ(c->BotonCalendario() != nullptr, caso.boton);
  EXPECT_EQ(c->LongitudEdit(), caso.longitud);
  if (caso.hasta == TeFechaCalendar) {
    EXPECT_EQ(c->Tipo(), Fecha);
  }
}

// The twelve ordered pairs of the four modes. A list or a check box that becomes an edit or a date
// gets a length of 5 whatever it had; a date that becomes an edit keeps its 10, and so does a
// field that becomes a list or a check box.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CambioDeModo,
    ::testing::Values(CasoModo{"OpcionesAEdit", TeOpciones, TeEdit, true, false, false, false, false, 5},
                      CasoModo{"CheckAEdit", TeCheck, TeEdit, true, false, false, false, false, 5},
                      CasoModo{"CalendarioAEdit", TeFechaCalendar, TeEdit, true, false, false, false, false, 10},
                      CasoModo{"EditAOpciones", TeEdit, TeOpciones, false, true, true, false, false, 10},
                      CasoModo{"CheckAOpciones", TeCheck, TeOpciones, false, true, true, false, false, 10},
                      CasoModo{"CalendarioAOpciones", TeFechaCalendar, TeOpciones, false, true, true, false, false,
                               10},
                      CasoModo{"EditACheck", TeEdit, TeCheck, false, false, false, true, false, 10},
                      CasoModo{"OpcionesACheck", TeOpciones, TeCheck, false, false, false, true, false, 10},
                      CasoModo{"CalendarioACheck", TeFechaCalendar, TeCheck, false, false, false, true, false, 10},
                      CasoModo{"EditACalendario", TeEdit, TeFechaCalendar, true, false, false, false, true, 10},
                      CasoModo{"OpcionesACalendario", TeOpciones, TeFechaCalendar, true, false, false, false, true,
                               5},
                      CasoModo{"CheckACalendario", TeCheck, TeFechaCalendar, true, false, false, false, true, 5}),
    [](const ::testing::TestParamInfo<CasoModo>& i) { return std::string(i.param.nombre); });

TEST_F(Modos, DeOpcionesAEditQuedaUnaEdicionDeCincoCaracteres) {
  TEntrada* c = Campo({.TipoEntrada = TeOpciones});
  c->setTipoEntrada(TeEdit);
  Mostrar();
  c->Foco();
  EXPECT_EQ(QApplication::focusWidget(), c->Edicion);
  Teclado::Teclear("abcdefg");
  EXPECT_EQ(c->Edicion->text(), "abcde");
  c->setLongitudEdit(7);
  // Five letters are there and the length is now 7, so f and g enter and h doesn't.
  Teclado::Teclear("fgh");
  EXPECT_EQ(c->Edicion->text(), "abcdefg");
}

// Qt puts a new widget at the end of the tab order, so the box made by the switch must be moved to
// where the edit box was; otherwise Tab from the first field would skip to the third.
TEST_F(Modos, LaCasillaTomaElSitioDeLaEdicionEnElTabulador) {
  TEntrada* a = Campo({});
  TEntrada* c = Campo({.StopenCheck = true});
  TEntrada* b = Campo({});
  Mostrar();
  c->setTipoEntrada(TeCheck);
  a->Foco();
  Teclado::Salir();
  EXPECT_EQ(QApplication::focusWidget(), c->Casilla());
  Teclado::Salir();
  EXPECT_EQ(QApplication::focusWidget(), b->Edicion);
}

// ---- Layout and size ----

struct CasoDisposicion {
  const char* nombre;
  PropiedadesEntrada propiedades;
  QRect panel;    // size only: left and top are the field's own
  QRect control;  // the inner control inside the panel
  QRect boton;    // the calendar button; empty without it
};

void PrintTo(const CasoDisposicion& c, std::ostream* os) { *os << c.nombre; }

class Disposicion : public Modos, public ::testing::WithParamInterface<CasoDisposicion> {};

TEST_P(Disposicion, TamanosYSitios) {
  const CasoDisposicion& caso = GetParam();
  TEntrada* c = Campo(caso.propiedades);
  // The mode decides which control is measured. The casts give the branches the common type that
  // the conditional operator needs.
  QWidget* control = c->TipoEntrada() == TeOpciones ? static_cast<QWidget*>(c->ComboBox)
                     : c->TipoEntrada() == TeCheck  ? static_cast<QWidget*>(c->Casilla())
                                                    : c->Edicion;
  EXPECT_EQ(c->size(), caso.panel.size());
  EXPECT_EQ(control->geometry(), caso.control);
  // The row's {} makes a null rectangle, which means that there must be no button.
  if (caso.boton.isNull()) {
    EXPECT_EQ(c->BotonCalendario(), nullptr);
  } else {
    EXPECT_EQ(c->BotonCalendario()->geometry(), caso.boton);
  }
  EXPECT_EQ(c->Etiqueta->pos(), c->TituloPos() == TTituloPos::Arriba ? QPoint(0, 0) : QPoint(0, 3));
}

// The widths add up from the title space: 80 + 100 = 180, and with a calendar 1 of gap and a
// button of 23 make 204, so the button starts at 181. With the title above, its 14 goes on top of
// a box of 21, which makes 35; TituloArriba shows that TaPequeno doesn't shrink the box there.
INSTANTIATE_TEST_SUITE_P(
    Casos, Disposicion,
    ::testing::Values(
        CasoDisposicion{"TituloIzquierda", {.TituloEsp = 80, .EdicionWidth = 100}, {0, 0, 180, 21},
                        {80, 0, 100, 21}, {}},
        CasoDisposicion{"Pequeno", {.Tamano = TaPequeno, .TituloEsp = 80, .EdicionWidth = 100}, {0, 0, 180, 19},
                        {80, 0, 100, 19}, {}},
        CasoDisposicion{"Superpequeno", {.Tamano = TaSuperpequeno, .TituloEsp = 80, .EdicionWidth = 100},
                        {0, 0, 180, 13}, {80, 0, 100, 13}, {}},
        // The layout makes a large field 29 high; the size alone, 28.
        CasoDisposicion{"GrandeTrasDisponer", {.Tamano = TaGrande, .TituloEsp = 80, .EdicionWidth = 100},
                        {0, 0, 180, 29}, {80, 0, 100, 29}, {}},
        CasoDisposicion{"GrandeSoloTamano", {.Tamano = TaGrande}, {0, 0, 171, 28}, {50, 0, 121, 28}, {}},
        CasoDisposicion{"TituloArriba", {.Tamano = TaPequeno, .TituloPos = TTituloPos::Arriba, .EdicionWidth = 100},
                        {0, 0, 100, 35}, {0, 14, 100, 21}, {}},
        CasoDisposicion{"Opciones", {.TipoEntrada = TeOpciones, .TituloEsp = 80, .ComboWidth = 145},
                        {0, 0, 225, 21}, {80, 0, 145, 21}, {}},
        CasoDisposicion{"Casilla", {.TipoEntrada = TeCheck, .TituloEsp = 80}, {0, 0, 93, 21}, {80, 0, 13, 21}, {}},
        CasoDisposicion{"Calendario", {.TipoEntrada = TeFechaCalendar, .TituloEsp = 80, .EdicionWidth = 100},
                        {0, 0, 204, 21}, {80, 0, 100, 21}, {181, 0, 23, 21}},
        CasoDisposicion{"CalendarioArriba",
                        {.TipoEntrada = TeFechaCalendar, .TituloPos = TTituloPos::Arriba, .EdicionWidth = 100},
                        {0, 0, 124, 35}, {0, 14, 100, 21}, {101, 14, 23, 21}}),
    [](const ::testing::TestParamInfo<CasoDisposicion>& i) { return std::string(i.param.nombre); });

TEST_F(Modos, TituloCentradoSobreLaEdicion) {
  // The font is set before the field is made and the title is measured with the same one, so the
  // expected left side doesn't depend on the machine's default size.
  QFont letra = form->font();
  letra.setPointSize(10);
  form->setFont(letra);
  TEntrada* c = Campo({.CentrarTitulo = true, .Titulo = "Fecha", .TituloPos = TTituloPos::Arriba,
                       .EdicionWidth = 200});
  const int ancho = QFontMetrics(letra).horizontalAdvance("Fecha");
  EXPECT_EQ(c->Etiqueta->pos(), QPoint((200 - ancho) / 2, 0));
}

TEST_F(Modos, TamanoDaLetraVerdanaYBorde) {
  TEntrada* grande = Campo({.Tamano = TaGrande});
  TEntrada* mini = Campo({.Tamano = TaSuperpequeno});
  TEntrada* lista = Campo({.TipoEntrada = TeOpciones, .Tamano = TaPequeno});
  TEntrada* normal = Campo({});
  EXPECT_EQ(grande->Etiqueta->font().pointSize(), 12);
  EXPECT_EQ(grande->Edicion->font().family(), "Verdana");
  EXPECT_EQ(grande->Edicion->font().pointSize(), 12);
  EXPECT_TRUE(grande->Edicion->hasFrame());
  EXPECT_EQ(mini->Edicion->font().pointSize(), 7);
  EXPECT_FALSE(mini->Edicion->hasFrame());
  EXPECT_EQ(lista->ComboBox->font().family(), "Verdana");
  EXPECT_EQ(lista->ComboBox->font().pointSize(), 7);
  // Left at the normal size, the field keeps the fonts it inherits.
  EXPECT_NE(normal->Edicion->font().family(), "Verdana");
}

// ---- Workstation colours ----

struct CasoPintar {
  const char* nombre;
  // False leaves the test with no TAplicacion of its own, and the field must paint with the
  // default pair.
  bool hayAplicacion;
  bool formatoAntiguo;
  TTamano tamano;
  QColor normal;
  QColor activo;
};

void PrintTo(const CasoPintar& c, std::ostream* os) { *os << c.nombre; }

class Pintar : public Modos, public ::testing::WithParamInterface<CasoPintar> {};

TEST_P(Pintar, ColoresDelPuesto) {
  const CasoPintar& caso = GetParam();
  std::unique_ptr<TAplicacion> aplicacion;
  if (caso.hayAplicacion) {
    aplicacion = std::make_unique<TAplicacion>();
    aplicacion->FormatoAntiguo = caso.formatoAntiguo;
    aplicacion->ColorEntrada = 0x00E5F1FF;  // $00BBGGRR
  }
  TEntrada* c = Campo({.Tamano = caso.tamano});
  Mostrar();
  c->Pintar();
  EXPECT_EQ(c->ColorNormal(), caso.normal);
  EXPECT_EQ(c->ColorActivo(), caso.activo);
  EXPECT_EQ(c->Edicion->palette().color(QPalette::Base), caso.normal);
  EXPECT_FALSE(c->Edicion->font().bold());
  c->Foco();
  // Taking the focus is enough to change the background; the test doesn't call Pintar again.
  EXPECT_EQ(c->Edicion->palette().color(QPalette::Base), caso.activo);
}

// ColorEntrada counts just in the old format: 0x00E5F1FF has red in the low byte, so FF, F1, E5
// give 255, 241, 229. Without that format the same application paints a normal field white, and
// the smallest size has a pair of its own.
INSTANTIATE_TEST_SUITE_P(
    Casos, Pintar,
    ::testing::Values(
        CasoPintar{"SinAplicacion", false, false, TaNormal, QColor(255, 255, 255), QColor(192, 192, 192)},
        CasoPintar{"Actual", true, false, TaNormal, QColor(255, 255, 255), QColor(192, 192, 192)},
        CasoPintar{"ActualSuperpequeno", true, false, TaSuperpequeno, QColor(200, 220, 244),
                   QColor(255, 255, 255)},
        CasoPintar{"FormatoAntiguo", true, true, TaNormal, QColor(255, 241, 229), QColor(255, 255, 255)}),
    [](const ::testing::TestParamInfo<CasoPintar>& i) { return std::string(i.param.nombre); });

TEST_F(Modos, PintarLaListaYElDisenoBlanco) {
  TAplicacion aplicacion;
  InstalarPintorCampos(aplicacion);
  TEntrada* lista = Campo({.TipoEntrada = TeOpciones});
  TEntrada* casilla = Campo({.TipoEntrada = TeCheck});
  auto* panel = new TPanelVZK(form.get(), form.get(), {.Top = 200});
  auto* tablero = new TTablero(form.get(), form.get(), {.Top = 250});
  aplicacion.PintarCampos(form.get());
  EXPECT_EQ(lista->ComboBox->palette().color(QPalette::Button), QColor(255, 255, 255));
  EXPECT_FALSE(lista->ComboBox->font().bold());
  // Before the white design the field doesn't fill its own background; the loop below checks the
  // opposite on the same field.
  EXPECT_FALSE(lista->autoFillBackground());
  EXPECT_EQ(panel->frameShape(), QFrame::Panel);
  aplicacion.DisenoBlanco = true;
  aplicacion.PintarCampos(form.get());
  // Covers a list, a check box, a panel and a board. Both checks are needed, because a white
  // Window colour isn't painted by a child widget that doesn't fill its background.
  for (QWidget* w : std::initializer_list<QWidget*>{lista, casilla, panel, tablero}) {
    EXPECT_TRUE(w->autoFillBackground()) << w->metaObject()->className();
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 255));
  }
  EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
}

}  // namespace
