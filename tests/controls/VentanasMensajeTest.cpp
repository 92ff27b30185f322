// The message windows, offscreen: keys, clicks, layout and the service that
// the message routines use in the program.

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "common/Mensajes.h"
#include "controls/FormularioAviso2.h"
#include "controls/FormularioAyuda.h"
#include "controls/FormularioConfirmar.h"
#include "controls/FormularioMensaje.h"
#include "controls/MensajesVentana.h"
#include "controls/PiezasMensaje.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"

namespace {

// Runs the action on the modal window once it is shown; a window still open
// two seconds later is closed so that a failing test cannot hang.
void AlMostrarse(std::function<void(QWidget*)> accion) {
  // Has to be called before the blocking Execute or message routine: the zero timer fires once
  // that call's own event loop runs, when the modal window is already up.
  QTimer::singleShot(0, [accion] {
    QWidget* ventana = QApplication::activeModalWidget();
    if (!ventana) {
      ADD_FAILURE() << "no modal window";
      return;
    }
    accion(ventana);
    // QPointer turns null when the window is destroyed, so the late callback does not touch a
    // window that was answered long before.
    QPointer<QWidget> guardia(ventana);
    QTimer::singleShot(2000, [guardia] {
      if (guardia && guardia->isVisible()) {
        ADD_FAILURE() << "the window did not close";
        guardia->close();
      }
    });
  });
}

// Queues one key for the next modal window, so it goes before the call that opens that window.
void Tecla(Qt::Key tecla) {
  AlMostrarse([tecla](QWidget* v) { QTest::keyClick(v, tecla); });
}

void Entrar(QWidget* w) {
  const QPointF centro(w->width() / 2.0, w->height() / 2.0);
  // The enter event is built and sent directly, so hovering does not depend on a real pointer.
  // sendEvent delivers it before returning, and the selection has changed by the time the next key
  // is sent.
  QEnterEvent evento(centro, w->mapToGlobal(centro), w->mapToGlobal(centro));
  QApplication::sendEvent(w, &evento);
}

// Asks one question and returns the answer, true for yes. The action is queued before Execute,
// which blocks until the window closes; Salida is read after that.
bool Confirmacion(bool esBotonSI, std::function<void(QWidget*)> accion, int tipo = 0) {
  TFormularioConfirmar f;
  f.Mensaje1 = QStringLiteral("¿Borrar el asiento?");
  f.EsBotonSI = esBotonSI;
  f.Tipo = tipo;
  AlMostrarse(accion);
  f.Execute();
  return f.Salida;
}

std::function<void(QWidget*)> Teclas(QList<Qt::Key> teclas) {
  // The keys are captured by value because the action runs later, from the timer.
  return [teclas](QWidget* v) {
    for (Qt::Key t : teclas) QTest::keyClick(v, t);
  };
}

// A text whose width in the lines' font is just above the given pixels.
QString TextoDeAncho(int pixeles) {
  QLabel muestra;
  // Gives the sample label the font of the message lines, so the measured width matches what the
  // windows compute.
  PrepararEtiquetaMensaje(&muestra);
  const QFontMetrics medida(muestra.font());
  // The loop stops at the first width over the limit, so the text without its last letter is at
  // most pixeles wide. AvisoAnchuraYEnlace relies on this to test both sides of the 300 pixel
  // limit.
  QString texto;
  while (medida.horizontalAdvance(texto) <= pixeles) texto += QLatin1Char('m');
  return texto;
}

}  // namespace

TEST(VentanasMensaje, ConfirmarConTeclas) {
  // Each case holds the initially selected answer, the keys pressed in order, the expected answer
  // and the text printed on failure.
  struct Caso { bool esBotonSI; QList<Qt::Key> teclas; bool salida; const char* que; };
  const Caso casos[] = {
      {true, {Qt::Key_Escape}, false, "Escape with yes selected"},
      {false, {Qt::Key_Escape}, false, "Escape with no selected"},
      {true, {Qt::Key_Return}, true, "Enter takes yes"},
      {false, {Qt::Key_Return}, false, "Enter takes no"},
      {true, {Qt::Key_Right, Qt::Key_Return}, false, "Right from yes selects no"},
      {false, {Qt::Key_Left, Qt::Key_Enter}, true, "Left from no selects yes"},
      {true, {Qt::Key_Left, Qt::Key_Return}, true, "Left with yes selected changes nothing"},
      {false, {Qt::Key_Right, Qt::Key_Return}, false, "Right with no selected changes nothing"},
      {true, {Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}, true, "and back"},
      {true, {Qt::Key_Tab, Qt::Key_Return}, false, "Tab from yes selects no"},
      {false, {Qt::Key_Tab, Qt::Key_Return}, true, "Tab from no selects yes"},
      {true, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, true, "Tab twice comes back to yes"},
      {true, {Qt::Key_Backtab, Qt::Key_Enter}, false, "Shift+Tab from yes selects no"},
      {false, {Qt::Key_Backtab, Qt::Key_Return}, true, "Shift+Tab from no selects yes"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Confirmacion(c.esBotonSI, Teclas(c.teclas)), c.salida) << c.que;
}

TEST(VentanasMensaje, ConfirmarConRatonYCierre) {
  // The close box answers no.
  EXPECT_FALSE(Confirmacion(true, [](QWidget* v) { v->close(); }));
  // A click on either picture of an answer gives it.
  EXPECT_TRUE(Confirmacion(false, [](QWidget* v) {
    QTest::mouseClick(v->findChild<QWidget*>("BotonSI"), Qt::LeftButton);
  }));
  EXPECT_FALSE(Confirmacion(false, [](QWidget* v) {
    // With no selected at the start, this is the highlighted picture of no; the click above went
    // to the plain picture of yes.
    QTest::mouseClick(v->findChild<QWidget*>("BotonNOActivo"), Qt::LeftButton);
  }));
  // The mouse over the no picture selects no, whatever the initial selection.
  EXPECT_FALSE(Confirmacion(true, [](QWidget* v) {
    // Yes is selected at first, so the plain picture is the one of no on show. Entering it moves
    // the selection, and Enter then takes no.
    Entrar(v->findChild<QWidget*>("BotonNo"));
    QTest::keyClick(v, Qt::Key_Return);
  }));
  EXPECT_TRUE(Confirmacion(false, [](QWidget* v) {
    Entrar(v->findChild<QWidget*>("BotonSI"));
    QTest::keyClick(v, Qt::Key_Return);
  }));
}

TEST(VentanasMensaje, ConfirmarSeleccionVisibleYEstilos) {
  // Has to run while the window is open, since isVisible() is false for the children of a closed
  // window. Each answer has a plain and a highlighted picture, and one of each pair is expected to
  // show.
  auto visibles = [](QWidget* v) {
    QStringList nombres;
    for (const char* n : {"BotonSI", "BotonSIActivo", "BotonNo", "BotonNOActivo"}) {
      if (v->findChild<QWidget*>(n)->isVisible()) nombres << n;
    }
    return nombres;
  };
  QStringList alAbrir, trasFlecha;
  Confirmacion(true, [&](QWidget* v) {
    alAbrir = visibles(v);
    QTest::keyClick(v, Qt::Key_Right);
    trasFlecha = visibles(v);
    v->close();
  });
  EXPECT_EQ(alAbrir, QStringList({"BotonSIActivo", "BotonNo"}));
  EXPECT_EQ(trasFlecha, QStringList({"BotonSI", "BotonNOActivo"}));

  QStringList recursos;
  Confirmacion(
      true,
      [&](QWidget* v) {
        for (const char* n : {"BotonSI", "BotonSIActivo", "BotonNo", "BotonNOActivo"})
          recursos << v->findChild<TEtiquetaPulsable*>(n)->Recurso();
        v->close();
      },
      4);
  // Style 4 has its own pictures for yes but shares those of style 3 for no, which is why
  // TIPO4NOON has to give a null image below.
  EXPECT_EQ(recursos, QStringList({"TIPO4SIOFF", "TIPO4SION", "TIPO3NOOFF", "TIPO3NOON"}));
  for (const QString& r : recursos) EXPECT_EQ(ImagenMensaje(r).size(), QSize(117, 44)) << r.toStdString();
  EXPECT_TRUE(ImagenMensaje("TIPO4NOON").isNull());
}

TEST(VentanasMensaje, ConfirmarAnchura) {
  TFormularioConfirmar f;
  f.Mensaje1 = TextoDeAncho(300);
  int ancho = 0, izquierdaSi = 0, izquierdaNo = 0, etiqueta = 0, anchoVentana = 0;
  // Geometry is copied into locals while the window is open and checked after Execute returns. The
  // static_cast is unchecked: it relies on the modal window being the one this form opens.
  AlMostrarse([&](QWidget* v) {
    auto* forma = static_cast<TVentanaConfirmar*>(v);
    etiqueta = forma->EtiquetaMensaje1->width();
    izquierdaSi = forma->BotonSIActivo->x();
    izquierdaNo = forma->BotonNo->x();
    anchoVentana = forma->width();
    ancho = QFontMetrics(forma->EtiquetaMensaje1->font()).horizontalAdvance(f.Mensaje1);
    QTest::keyClick(v, Qt::Key_Escape);
  });
  f.Execute();
  EXPECT_GT(ancho, 300);
  EXPECT_EQ(etiqueta, ancho);
  // The pair of 117 pixel pictures takes 234 pixels, centred on the text. A text 310 wide puts yes
  // at (310 - 234) / 2 + 140 = 178 and no at 295, in a window of 470.
  EXPECT_EQ(izquierdaSi, (ancho - 234) / 2 + 140);
  EXPECT_EQ(izquierdaNo, izquierdaSi + 117);
  EXPECT_EQ(anchoVentana, ancho + 160);
}

TEST(VentanasMensaje, AvisoTeclasYDisposicion) {
  TFormularioAviso2 f;
  f.Mensaje1 = QStringLiteral("Fichero copiado");
  bool abiertaTrasEscape = false;
  int arriba1 = 0, arriba2 = 0, anchoVentana = 0;
  QString titulo;
  AlMostrarse([&](QWidget* v) {
    auto* forma = static_cast<TVentanaAviso2*>(v);
    titulo = forma->windowTitle();
    arriba1 = forma->EtiquetaMensaje1->y();
    arriba2 = forma->EtiquetaMensaje2->y();
    anchoVentana = forma->width();
    QTest::keyClick(v, Qt::Key_Escape);  // its one button
    abiertaTrasEscape = v->isVisible();
    // If Escape left the window open, Enter closes it at once, so the test fails on its own check
    // and not on the two second guard.
    if (abiertaTrasEscape) QTest::keyClick(v, Qt::Key_Return);
  });
  f.Execute();
  EXPECT_EQ(titulo, "Mensaje informativo");
  EXPECT_FALSE(abiertaTrasEscape);
  EXPECT_EQ(arriba1, 27);  // a single line sits in the middle
  EXPECT_EQ(arriba2, 45);
  EXPECT_EQ(anchoVentana, 448);

  TFormularioAviso2 dos;
  dos.Mensaje1 = QStringLiteral("Uno");
  dos.Mensaje2 = QStringLiteral("Dos");
  AlMostrarse([&](QWidget* v) {
    arriba1 = static_cast<TVentanaAviso2*>(v)->EtiquetaMensaje1->y();
    QTest::mouseClick(v->findChild<QWidget*>("BotonOK"), Qt::LeftButton);
  });
  dos.Execute();
  // With a second line the first one moves up from 27 to 17.
  EXPECT_EQ(arriba1, 17);
}

TEST(VentanasMensaje, AvisoAnchuraYEnlace) {
  TFormularioAviso2 f;
  f.Mensaje1 = QStringLiteral("Corto");
  // The long text is the second line, so the layout has to follow the wider of the two and not
  // just the first.
  f.Mensaje2 = TextoDeAncho(300);
  int anchoVentana = 0, izquierdaOk = 0, ancho = 0;
  AlMostrarse([&](QWidget* v) {
    auto* forma = static_cast<TVentanaAviso2*>(v);
    anchoVentana = forma->width();
    izquierdaOk = forma->BotonOK->x();
    ancho = QFontMetrics(forma->EtiquetaMensaje1->font()).horizontalAdvance(f.Mensaje2);
    v->close();
  });
  f.Execute();
  EXPECT_EQ(anchoVentana, ancho + 160);
  // One picture of 117 pixels is centred here: for a text 310 wide, (310 - 117) / 2 gives 96, and
  // the button lands at 236 in a window of 470.
  EXPECT_EQ(izquierdaOk, (ancho - 117) / 2 + 140);

  // A line of at most 300 pixels keeps the designed layout.
  TFormularioAviso2 justo;
  QString texto = TextoDeAncho(300);
  // Dropping the last letter brings the width back to 300 or less, the longest text of this kind
  // that must not widen the window.
  texto.chop(1);
  justo.Mensaje1 = texto;
  AlMostrarse([&](QWidget* v) {
    anchoVentana = v->width();
    izquierdaOk = v->findChild<QWidget*>("BotonOK")->x();
    v->close();
  });
  justo.Execute();
  EXPECT_EQ(anchoVentana, 448);
  EXPECT_EQ(izquierdaOk, 230);

  TFormularioAviso2 enlace;
  enlace.Mensaje1 = QStringLiteral("Presentación");
  // Showing the link label selects a wider layout, 533 against 448, even though the message itself
  // is short.
  enlace.VerLabel = true;
  enlace.TituloLabel = QStringLiteral("Sede electrónica");
  enlace.DireccionLabel = QStringLiteral("https://sede.example/modelo303");
  QString caption;
  bool visible = false;
  AlMostrarse([&](QWidget* v) {
    auto* forma = static_cast<TVentanaAviso2*>(v);
    anchoVentana = forma->width();
    caption = forma->EtiquetaDireccion->text();
    visible = forma->EtiquetaDireccion->isVisible();
    // The click on the link and the answer are separate steps; Enter is sent afterwards to end
    // Execute.
    QTest::mouseClick(forma->EtiquetaDireccion, Qt::LeftButton);
    QTest::keyClick(v, Qt::Key_Enter);
  });
  enlace.Execute();
  EXPECT_TRUE(visible);
  EXPECT_EQ(caption, QString::fromUtf8("Sede electrónica"));
  EXPECT_EQ(anchoVentana, 533);
  // The scripted desktop records the address that would be opened. The whole list is compared, so
  // a second opening or a leftover address would fail too.
  EXPECT_EQ(Escritorio().direcciones, QStringList({"https://sede.example/modelo303"}));
}

TEST(VentanasMensaje, Ayuda) {
  TFormularioAyuda f;
  f.Mensaje = QStringLiteral("F4 busca, F10 graba.");
  // Ten lines give a label 150 high; the panel adds 15 and the window another 50, which makes 215.
  f.Lineas = 10;
  int etiqueta = 0, panel = 0, ventana = 0, anchoVentana = 0;
  AlMostrarse([&](QWidget* v) {
    auto* forma = static_cast<TVentanaAyuda*>(v);
    etiqueta = forma->EtiquetaMensaje->height();
    panel = forma->PanelGeneral->height();
    ventana = forma->height();
    anchoVentana = forma->width();
    QTest::keyClick(v, Qt::Key_Escape);
  });
  f.Execute();
  EXPECT_EQ(etiqueta, 150);
  EXPECT_EQ(panel, 165);
  EXPECT_EQ(ventana, 215);
  EXPECT_EQ(anchoVentana, 492);

  TFormularioAyuda ancha;
  // Just the width is set, so the height is the default 281. The panel is 30 pixels narrower than
  // the window and the label 100 narrower.
  ancha.Ancho = 600;
  int anchoPanel = 0, anchoEtiqueta = 0;
  QString titulo;
  AlMostrarse([&](QWidget* v) {
    auto* forma = static_cast<TVentanaAyuda*>(v);
    titulo = forma->windowTitle();
    anchoVentana = forma->width();
    anchoPanel = forma->PanelGeneral->width();
    anchoEtiqueta = forma->EtiquetaMensaje->width();
    ventana = forma->height();
    v->close();
  });
  ancha.Execute();
  EXPECT_EQ(titulo, QString::fromUtf8("Ventana de información"));
  EXPECT_EQ(anchoVentana, 600);
  EXPECT_EQ(anchoPanel, 570);
  EXPECT_EQ(anchoEtiqueta, 500);
  EXPECT_EQ(ventana, 281);
}

namespace {
QList<TVentanaMensaje*> VentanasProcesoVisibles() {
  QList<TVentanaMensaje*> lista;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Filters by type and visibility, so other windows, and progress windows that are hidden, are
    // not counted.
    if (auto* v = qobject_cast<TVentanaMensaje*>(w); v && v->isVisible()) lista << v;
  }
  return lista;
}
}  // namespace

TEST(VentanasMensaje, ProcesoPorLasRutinas) {
  InstalarMensajesVentana();
  AbrirMensajeProceso("Copiando ficheros", true);
  // Opening again while a process window is up must reuse it with the new text, so one window is
  // expected below.
  AbrirMensajeProceso("Calculando saldos", true);
  QList<TVentanaMensaje*> ventanas = VentanasProcesoVisibles();
  ASSERT_EQ(ventanas.size(), 1);
  TVentanaMensaje* v = ventanas.first();
  EXPECT_EQ(v->windowTitle(), "Proceso en curso ....");
  EXPECT_EQ(v->EtiquetaMensaje->text(), "Calculando saldos");
  EXPECT_TRUE(v->Boton->isVisible());
  EXPECT_EQ(v->EtiquetaMensaje->y(), 17);
  // The result says whether the user has cancelled: false until the button is clicked, then true
  // on each later update until the process is closed.
  EXPECT_FALSE(ActualizarMensajeProceso("Cuenta 430"));
  EXPECT_EQ(v->EtiquetaProceso->text(), "Cuenta 430");
  QTest::mouseClick(v->Boton, Qt::LeftButton);
  EXPECT_TRUE(ActualizarMensajeProceso("Cuenta 431"));
  EXPECT_TRUE(ActualizarMensajeProceso("Cuenta 432"));
  CerrarMensajeProceso();
  EXPECT_TRUE(VentanasProcesoVisibles().isEmpty());
  // After closing, the earlier cancel must not linger: an update with no process open reports
  // false.
  EXPECT_FALSE(ActualizarMensajeProceso("Cuenta 433"));

  AbrirMensajeProceso("Sin cancelar", false);
  ventanas = VentanasProcesoVisibles();
  ASSERT_EQ(ventanas.size(), 1);
  EXPECT_FALSE(ventanas.first()->Boton->isVisible());
  // Without the cancel button the message sits lower, at 27 and not at 17.
  EXPECT_EQ(ventanas.first()->EtiquetaMensaje->y(), 27);
  EXPECT_EQ(ventanas.first()->EtiquetaProceso->y(), 45);
  EXPECT_EQ(ventanas.first()->width(), 544);
  ventanas.first()->close();  // only the process closes it
  EXPECT_EQ(VentanasProcesoVisibles().size(), 1);
  CerrarMensajeProceso();
  EXPECT_TRUE(VentanasProcesoVisibles().isEmpty());
}

// Escape is the progress window's cancel button, when it has one; without
// it Escape does nothing and the window stays.
TEST(VentanasMensaje, EscapeCancelaElProcesoSiTieneBotonDeCancelar) {
  for (bool cancelar : {true, false}) {
    TFormularioMensaje f;
    f.Mensaje1 = QStringLiteral("Proceso");
    f.BotonCancelar = cancelar;
    // Unlike the questions, this Execute returns with the window still open, so the test sends
    // keys directly and has to call Cerrar itself.
    f.Execute();
    TVentanaMensaje* v = f.Ventana();
    ASSERT_TRUE(v);
    QTest::keyClick(v, Qt::Key_Escape);
    // The flag has to equal cancelar: Escape sets it when the button exists and leaves it false
    // otherwise. In both cases the window stays until Cerrar.
    EXPECT_EQ(f.ProcesoCancelado, cancelar);
    EXPECT_TRUE(v->isVisible());
    f.Cerrar();
  }
}

// The process runs right after the window opens, attending no events: the
// window is already on the screen, with its caption and text, by then.
TEST(VentanasMensaje, ElProcesoSeVeConSuTextoAlAbrirse) {
  TFormularioMensaje f;
  f.Mensaje1 = QStringLiteral("Realizando copia de seguridad");
  f.Execute();
  TVentanaMensaje* v = f.Ventana();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->windowHandle());
  // The test processes no events between Execute and this check, so Execute itself must have
  // brought the window to the screen.
  EXPECT_TRUE(v->windowHandle()->isExposed());
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Proceso en curso ...."));
  EXPECT_EQ(v->EtiquetaMensaje->text(), QStringLiteral("Realizando copia de seguridad"));
  // Setting the field changes nothing on screen by itself; Actualizar copies it to the label.
  f.Mensaje2 = QStringLiteral("Creando Fichero 1 de 3");
  f.Actualizar();
  EXPECT_EQ(v->EtiquetaProceso->text(), QStringLiteral("Creando Fichero 1 de 3"));
  f.Cerrar();
}

TEST(VentanasMensaje, TamanosDelProceso) {
  // Tamano 1 is the narrow layout of 400 pixels and 2 the wide one of 800; both labels and the
  // button move with it.
  for (int tamano : {1, 2}) {
    TFormularioMensaje f;
    f.Mensaje1 = QStringLiteral("Proceso");
    f.Tamano = tamano;
    f.BotonCancelar = true;
    f.Execute();
    TVentanaMensaje* v = f.Ventana();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->width(), tamano == 1 ? 400 : 800);
    EXPECT_EQ(v->EtiquetaMensaje->width(), tamano == 1 ? 245 : 644);
    EXPECT_EQ(v->EtiquetaProceso->width(), tamano == 1 ? 245 : 644);
    EXPECT_EQ(v->Boton->x(), tamano == 1 ? 207 : 403);
    f.Cerrar();
    // After Cerrar the form gives back no window, so the pointer v taken before must not be used
    // any more.
    EXPECT_FALSE(f.Ventana());
  }
}

TEST(VentanasMensaje, RutinasConVentanas) {
  InstalarMensajesVentana();
  // Each queued key serves one window, so every Tecla is paired with the blocking call that
  // follows it. Queuing two in a row would send both to the first window.
  Tecla(Qt::Key_Return);
  EXPECT_TRUE(Confirmar("¿Continuar?", "", true));
  Tecla(Qt::Key_Escape);
  // Yes is the initial selection here, so a false result shows that Escape answers no and does not
  // take the selected button.
  EXPECT_FALSE(ConfirmarTipo(2, "¿Continuar?", "Segunda línea", true));
  Tecla(Qt::Key_Return);
  MensajeAviso("Hecho", "");
  Tecla(Qt::Key_Escape);
  MensajeAyuda("Ayuda", 0, 0);
  // A question in the middle of a process is answered over the progress window.
  AbrirMensajeProceso("Proceso", true);
  // The progress window is already open, and the key has to reach the question on top of it:
  // activeModalWidget() must return the question.
  Tecla(Qt::Key_Return);
  EXPECT_TRUE(Confirmar("¿Seguir?", "", true));
  CerrarMensajeProceso();
}

// A user typing on while a question or a message appears: the keys that
// are no answer are not taken by the window nor dropped, but reach the
// field that had the focus once the window is answered.
TEST(VentanasMensaje, LasTeclasQueNoSonRespuestaLleganAlCampo) {
  struct Caso {
    const char* que;
    bool pregunta;
    Qt::Key respuesta;
  };
  const Caso casos[] = {{"question answered with Escape", true, Qt::Key_Escape},
                        {"question answered with Enter", true, Qt::Key_Return},
                        {"message closed with Enter", false, Qt::Key_Return}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QWidget ventana;
    auto* campo = new QLineEdit(&ventana);
    ventana.show();
    ventana.activateWindow();
    // The field can hold the keyboard focus only in an active window; without this wait there
    // might be no focused field for the keys to come back to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    campo->setFocus();
    const Qt::Key respuesta = c.respuesta;
    AlMostrarse([respuesta](QWidget* v) {
      // The digits are sent to the message window, not to the field, and before the answer, so
      // they have to be kept until the window closes.
      QTest::keyClicks(v, QStringLiteral("2015"));
      QTest::keyClick(v, respuesta);
    });
    bool salida = true;
    if (c.pregunta) {
      TFormularioConfirmar f;
      f.Mensaje1 = QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación");
      // With no selected, Enter and Escape both answer false, so one expectation covers both
      // question cases.
      f.EsBotonSI = false;
      f.Execute();
      salida = f.Salida;
    } else {
      TFormularioAviso2 f;
      f.Mensaje1 = QStringLiteral("Aviso");
      f.Execute();
      // A message has no answer; setting false lets it share the check below with the questions.
      salida = false;
    }
    EXPECT_FALSE(salida);
    // An exact match: the digits arrive once and in order.
    EXPECT_EQ(campo->text().toStdString(), "2015");
  }
}
