// The record bar on a shown screen: its panel, its buttons, the function
// keys through the key dispatcher, the detail bars, pages and F4/F10.

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "controls/Alinear.h"
#include "controls/Teclas.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "support/MensajesGuionados.h"
#include "PantallasBarra.h"
#include "support/widgets/Teclado.h"

namespace {

// Drives a record bar by two routes, clicks on its buttons and keys sent to the focused field, and
// checks that both end in the same work and the same function number. Most tests build a
// TPantallaBarra, whose observed bars keep counters and lists of saves, deletes, new records,
// listings and functions. Those lists are compared whole, so a repeated or stray event fails as
// surely as a missing one. Tests that press keys show the screen with MostrarActiva and then focus
// a field, because the key is delivered to the focused widget. The later tests cover detail bars,
// several screens at once, pages, the grid, query mode and a bar that is destroyed.
TEST(BarraPanel, BotonesColocadosYApagadosAlCrearse) {
  TFormulario f;
  TBarra b(&f, &f, {.Name = QStringLiteral("Barra1")});
  EXPECT_EQ(b.height(), 39);
  EXPECT_EQ(AlignDe(&b), alTop);
  EXPECT_EQ(b.Tag(), 1);
  for (int n = 1; n <= 16; ++n) {
    QToolButton* i = b.Icono(n);
    ASSERT_NE(i, nullptr);
    // Buttons count from 1 and stand 35 pixels apart: button 1 starts at x 0, button 3 at 70 and
    // button 16 at 525.
    EXPECT_EQ(i->geometry(), QRect(35 * (n - 1), 5, 35, 30)) << n;
    EXPECT_FALSE(i->isEnabled());
    EXPECT_EQ(i->property("Tag").toInt(), n);
  }
  EXPECT_EQ(b.IconoAyuda->x(), 500);
  // The help button lies outside the run of 16 and carries 100, the number its click reports as a
  // function.
  EXPECT_EQ(b.IconoAyuda->property("Tag").toInt(), 100);
  for (int d = 1; d <= 6; ++d) {
    ASSERT_NE(b.FicheroDetalle(d), nullptr);
    EXPECT_EQ(b.DataSourceDetalle(d)->DataSet(), b.FicheroDetalle(d));
  }
  // Only details 1 to 6 exist; a number past the end gives null, so callers that compute the
  // number must check it.
  EXPECT_EQ(b.FicheroDetalle(7), nullptr);
}

// A detail bar stands on the left and runs downwards, so button 3 lies at y 70; changing the
// position puts it at the top and moves the same offset to x. A master bar keeps its place and its
// buttons whatever the setting.
TEST(BarraPanel, OrientacionSegunTipoYPosicion) {
  TFormulario f;
  f.resize(600, 400);
  TBarra detalle(&f, &f, {.Name = QStringLiteral("Barra2"), .TipoBarra = Detalle1});
  EXPECT_EQ(AlignDe(&detalle), alLeft);
  EXPECT_EQ(detalle.width(), 39);
  EXPECT_EQ(detalle.Icono(3)->pos(), QPoint(0, 70));
  detalle.setCambiarPosicion(true);
  EXPECT_EQ(AlignDe(&detalle), alTop);
  EXPECT_EQ(detalle.height(), 39);
  EXPECT_EQ(detalle.Icono(3)->pos(), QPoint(70, 0));

  TBarra maestro(&f, &f, {.Name = QStringLiteral("Barra1")});
  // Taken before the change, so the check compares the bar with itself and not with fixed numbers.
  const QRect antes = maestro.Icono(3)->geometry();
  maestro.setCambiarPosicion(true);
  EXPECT_EQ(AlignDe(&maestro), alTop);
  EXPECT_EQ(maestro.Icono(3)->geometry(), antes);
}

// In a vertical bar the buttons are 35 high, equal to the step between them, so they touch. A
// horizontal bar takes its step from the width and keeps the height of 30.
TEST(BarraPanel, AlturaDeLosBotonesDeUnaBarraDeDetalleVertical) {
  TFormulario f;
  TBarra detalle(&f, &f, {.Name = QStringLiteral("Barra2"), .Botones = BotonesDetallePrueba(), .TipoBarra = Detalle1,
                          .Construir = true});
  EXPECT_EQ(detalle.Icono(1)->height(), 35);
  TBarra maestro(&f, &f, {.Name = QStringLiteral("Barra1"), .Botones = BotonesMaestroPrueba(), .Construir = true});
  EXPECT_EQ(maestro.Icono(1)->height(), 30);
}

// The numbers of the save, delete, print and new buttons come from the first description lines,
// the pictures and hints from the button lines after them. A button without a picture, such as 14,
// stays off and keeps the arrow cursor.
TEST(BarraBotones, DescripcionAplicada) {
  TPantallaBarra p;
  TBarraObservada* b = p.Barra1;
  EXPECT_EQ(b->BotonGrabar, 1);
  EXPECT_EQ(b->BotonBorrar(), 2);
  EXPECT_EQ(b->BotonImprimir, 4);
  EXPECT_EQ(b->BotonNuevo(), 3);
  EXPECT_EQ(b->Icono(4)->toolTip(), QStringLiteral("Listado de grupos (F4)"));
  // Only twelve buttons have a function key, so the hint of button 13 gets no key name, while
  // button 4 gets "(F4)".
  EXPECT_EQ(b->Icono(13)->toolTip(), QStringLiteral("Subir"));
  EXPECT_TRUE(b->Icono(13)->isEnabled());
  EXPECT_FALSE(b->Icono(14)->isEnabled());
  EXPECT_EQ(b->Icono(1)->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(b->Icono(14)->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(b->RecursoIcono(1), QStringLiteral("BAR15"));
  EXPECT_FALSE(b->Icono(1)->icon().isNull());
  EXPECT_TRUE(b->Icono(14)->icon().isNull());
}

// The detail bar numbers its own buttons: delete is 1, new is 2, and 0 means it has no save
// button. Its hints name no key, since F1 on a line field saves the whole record instead of
// pressing button 1 of this bar.
TEST(BarraBotones, BarraDeDetalleSinTeclasEnLasAyudas) {
  TPantallaBarra p(true);
  TBarraObservada* d = p.Barra2;
  EXPECT_EQ(d->BotonGrabar, 0);
  EXPECT_EQ(d->BotonBorrar(), 1);
  EXPECT_EQ(d->BotonNuevo(), 2);
  EXPECT_EQ(d->Icono(1)->toolTip(), QStringLiteral("Borrar línea"));
  EXPECT_EQ(d->Icono(2)->toolTip(), QStringLiteral("Insertar nueva línea"));
}

TEST(BarraBotones, OpenOfficeCambiaElBotonDeHojaDeCalculo) {
  TAplicacion app;
  // Set before the screen is built, so the bar already finds the option when it describes its
  // buttons.
  app.OpenOffice = true;
  TPantallaBarra p;
  EXPECT_EQ(p.Barra1->RecursoIcono(7), QStringLiteral("BAR44"));
  EXPECT_EQ(p.Barra1->Icono(7)->toolTip(), QStringLiteral("Generación de fichero OpenOffice (F7)"));
}

// Two lines give only the save and delete numbers. The print number is missing and reads as 0, and
// with no button lines all 16 buttons stay off, even button 1, which the first line names as save.
TEST(BarraBotones, DescripcionCortaNoRompe) {
  TFormulario f;
  TBarra b(&f, &f, {.Name = QStringLiteral("Barra1"), .Botones = {QStringLiteral("1*"), QStringLiteral("2*")},
                    .Construir = true});
  EXPECT_EQ(b.BotonGrabar, 1);
  EXPECT_EQ(b.BotonImprimir, 0);
  for (int n = 1; n <= 16; ++n) EXPECT_FALSE(b.Icono(n)->isEnabled()) << n;
}

TEST(BarraBotones, ActivarDesactivarYCambiarTexto) {
  TPantallaBarra p;
  TBarraObservada* b = p.Barra1;
  // Turning a button off also wipes its picture, hint and hand cursor, not just its enabled state.
  b->DesactivarIcono(5);
  EXPECT_FALSE(b->Icono(5)->isEnabled());
  EXPECT_TRUE(b->Icono(5)->icon().isNull());
  EXPECT_EQ(b->Icono(5)->toolTip(), QString());
  EXPECT_EQ(b->Icono(5)->cursor().shape(), Qt::ArrowCursor);
  // Nothing is passed but the number: the picture and the hint come back from the bar's
  // description.
  b->ActivarIcono(5);
  EXPECT_TRUE(b->Icono(5)->isEnabled());
  EXPECT_EQ(b->RecursoIcono(5), QStringLiteral("BAR12"));
  EXPECT_EQ(b->Icono(5)->toolTip(), QStringLiteral("Buscar (F5)"));
  // The caller gives the bare text and the bar adds the key name, so a text that already held
  // "(F3)" would show it twice.
  b->CambiarTextoFuncion(3, QStringLiteral("Otro"));
  EXPECT_EQ(b->Icono(3)->toolTip(), QStringLiteral("Otro (F3)"));
  b->CambiarTextoFuncion(14, QStringLiteral("Otro"));
  EXPECT_EQ(b->Icono(14)->toolTip(), QStringLiteral("Otro"));
  // An unknown picture name clears the button's picture instead of leaving the old one, and the
  // stored resource name becomes empty with it.
  b->SacarGraficoIcono(6, QStringLiteral("Inexistente"));
  EXPECT_EQ(b->RecursoIcono(6), QString());
  EXPECT_TRUE(b->Icono(6)->icon().isNull());
  b->SacarGraficoIcono(6, QStringLiteral("BAR59"));
  EXPECT_EQ(b->RecursoIcono(6), QStringLiteral("BAR59"));
  EXPECT_FALSE(b->Icono(6)->icon().isNull());
}

TEST(BarraBotones, BotonDeAyuda) {
  TPantallaBarra p;
  TBarraObservada* b = p.Barra1;
  b->resize(640, 39);
  // The place depends on the current width, so it is worked out again after the resize: 640 wide
  // puts the button at 600, 40 pixels from the right edge.
  b->ColocarBotonAyuda();
  EXPECT_TRUE(b->IconoAyuda->isEnabled());
  EXPECT_EQ(b->IconoAyuda->x(), 600);
  EXPECT_EQ(b->IconoAyuda->toolTip(), QStringLiteral("Visualizar la Ayuda de la Pantalla"));
  EXPECT_EQ(b->RecursoIcono(100), QStringLiteral("BAR36"));
  b->IconoAyuda->click();
  EXPECT_EQ(b->ayudas, 1);
  // Help both opens and reports its function, so a screen's handler must expect 100 besides the
  // numbers of the ordinary buttons.
  EXPECT_EQ(b->funciones, QList<int>({100}));
}

// ---- Clicks ----

TEST(BarraClic, CadaBotonHaceLoSuyoYDaSuFuncion) {
  // Buttons 1 to 4 do the bar's own work and also report their number; button 9 has no such work
  // here and only reports. The list therefore ends as 1, 2, 3, 4, 9 in click order.
  TPantallaBarra p;
  TBarraObservada* b = p.Barra1;
  b->Icono(1)->click();
  EXPECT_EQ(b->grabaciones, 1);
  b->Icono(2)->click();
  EXPECT_EQ(b->borrados, QList<bool>({true}));
  b->Icono(3)->click();
  EXPECT_EQ(b->nuevos, QList<bool>({true}));
  b->Icono(4)->click();
  EXPECT_EQ(b->listados, 1);
  b->Icono(9)->click();
  EXPECT_EQ(b->funciones, QList<int>({1, 2, 3, 4, 9}));
  // A button that is off does nothing.
  b->Icono(14)->click();
  EXPECT_EQ(b->funciones.size(), 5);
}

TEST(BarraClic, ListadoRehusadoNoDaFuncion) {
  TPantallaBarra p;
  TBarraObservada* b = p.Barra1;
  // The handler answers through its reference argument. A false stops the listing and also holds
  // back function 4, so the screen is not told of a listing that did not happen.
  b->OnComprobarListado = [](QObject*, bool& siListar) { siListar = false; };
  b->Icono(4)->click();
  EXPECT_EQ(b->listados, 0);
  EXPECT_TRUE(b->funciones.isEmpty());
}

// The detail bar's delete and new work on lines and are counted apart from those of whole records.
// The empty lists on both bars show that no record was deleted by the line button.
TEST(BarraClic, BotonesDeLaBarraDeDetalle) {
  TPantallaBarra p(true);
  p.Barra2->Icono(1)->click();
  EXPECT_EQ(p.Barra2->borradosDetalle, 1);
  EXPECT_TRUE(p.Barra2->borrados.isEmpty());
  EXPECT_TRUE(p.Barra1->borrados.isEmpty());
  p.Barra2->Icono(2)->click();
  EXPECT_EQ(p.Barra2->nuevosDetalle, QList<bool>({true}));
  EXPECT_EQ(p.Barra2->funciones, QList<int>({1, 2}));
}

// A button clicked while a date is being typed acts on the date typed, as
// its key does; a date the field refuses stops the click with the field's
// warning. The bar's buttons take no focus, so the field is still entered.
struct CasoClicTecleando {
  // Becomes the last part of the test's name, so it may hold only letters and digits.
  const char* nombre;
  const char* tecleado;
  int visto;          // the date the button's function finds; -1 when it does not run
  const char* aviso;  // the field's warning, or ""
};

class BarraClicTecleando : public ::testing::TestWithParam<CasoClicTecleando> {};

// The click is made by code and moves no focus, so the field never gets an ordinary exit. The bar
// itself has to make the field take its text before the function runs, or the handler would still
// read 20150101.
TEST_P(BarraClicTecleando, ElBotonTomaLaFechaTecleada) {
  const CasoClicTecleando& c = GetParam();
  Mensajes().Limpiar();
  TPantallaBarra p;
  auto* fecha = new TEntrada(&p, &p, {.Name = QStringLiteral("Fecha"), .Left = 10, .Top = 300, .Tipo = Fecha});
  fecha->setValor(20150101);
  ASSERT_TRUE(MostrarActiva(&p));
  // Stays at -1 if function 9 never runs, which tells a stopped click from one that ran with the
  // old date.
  int visto = -1;
  p.Barra1->OnFuncion = [&](QObject*, int f) {
    if (f == 9) visto = fecha->Valor().toInt();
  };
  fecha->Edicion->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(fecha->Dentro());
  Teclado::Teclear(QString::fromLatin1(c.tecleado));
  p.Barra1->Icono(9)->click();
  EXPECT_EQ(visto, c.visto) << Mensajes().Textos().join('\n').toStdString();
  // Compared whole, so the good date must raise no message and the bad one exactly one.
  EXPECT_EQ(Mensajes().Textos(), c.aviso[0] ? QStringList{QString::fromUtf8(c.aviso)} : QStringList());
  // Holds in both cases: after a refused date the user can correct it at once, and after a good
  // one typing can go on.
  EXPECT_TRUE(fecha->isAncestorOf(QApplication::focusWidget()));
}

// Dates are typed day, month, year and stored as year, month, day: 15032015 becomes 20150315.
// 30022015 names a day that February 2015 lacks, so the function does not run and -1 remains.
INSTANTIATE_TEST_SUITE_P(
    Clic, BarraClicTecleando,
    ::testing::Values(CasoClicTecleando{"FechaTecleada", "15032015", 20150315, ""},
                      CasoClicTecleando{"FechaQueNoExisteNoEjecuta", "30022015", -1,
                                        "El mes de Febrero tiene 28 días |"}),
    [](const ::testing::TestParamInfo<CasoClicTecleando>& i) { return std::string(i.param.nombre); });

// Nothing touches the dataset between Close and the check except the click, so it is the bar that
// opens it again. This is asked for with the Temporal engine set on the bar.
TEST(BarraClic, ReabreLaConsultaCerradaDeUnaTablaDeTrabajo) {
  TPantallaBarra p;
  p.Barra1->Motor = TMotorFichero::Temporal;
  p.Datos->Close();
  p.Barra1->Icono(9)->click();
  EXPECT_TRUE(p.Datos->Active());
}

// ---- Function keys on a shown screen ----

class TeclasPantalla : public ::testing::TestWithParam<std::tuple<Qt::Key, Qt::KeyboardModifiers, int>> {};

// A list of exactly one number shows that the key was handled once, even though it can pass
// through the field, the form and the dispatcher.
TEST_P(TeclasPantalla, CadaTeclaDaSuFuncion) {
  const auto [tecla, modificadores, funcion] = GetParam();
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Nombre->Foco();
  Teclado::Pulsar(tecla, modificadores);
  EXPECT_EQ(p.Barra1->funciones, QList<int>({funcion}));
}

// A plain function key gives its own number and Shift adds 100, so Shift+F5 gives 105 and
// Shift+F11 gives 111. F12 is the exception and gives 12 with or without Shift. The moving keys
// have numbers above 12 and cannot be taken for a button.
INSTANTIATE_TEST_SUITE_P(
    FuncionesYMayusculas, TeclasPantalla,
    ::testing::Values(std::make_tuple(Qt::Key_F1, Qt::NoModifier, 1), std::make_tuple(Qt::Key_F2, Qt::NoModifier, 2),
                      std::make_tuple(Qt::Key_F3, Qt::NoModifier, 3), std::make_tuple(Qt::Key_F4, Qt::NoModifier, 4),
                      std::make_tuple(Qt::Key_F5, Qt::NoModifier, 5), std::make_tuple(Qt::Key_F6, Qt::NoModifier, 6),
                      std::make_tuple(Qt::Key_F7, Qt::NoModifier, 7), std::make_tuple(Qt::Key_F8, Qt::NoModifier, 8),
                      std::make_tuple(Qt::Key_F9, Qt::NoModifier, 9), std::make_tuple(Qt::Key_F10, Qt::NoModifier, 10),
                      std::make_tuple(Qt::Key_F11, Qt::NoModifier, 11),
                      std::make_tuple(Qt::Key_F12, Qt::NoModifier, 12),
                      std::make_tuple(Qt::Key_F5, Qt::ShiftModifier, 105),
                      std::make_tuple(Qt::Key_F11, Qt::ShiftModifier, 111),
                      std::make_tuple(Qt::Key_F12, Qt::ShiftModifier, 12),
                      std::make_tuple(Qt::Key_PageUp, Qt::NoModifier, 31),
                      std::make_tuple(Qt::Key_Home, Qt::NoModifier, 33),
                      std::make_tuple(Qt::Key_Down, Qt::NoModifier, 44)));

// The keys must end in the same work as the clicks on buttons 1 to 4. Nothing has been typed, so
// F3 starts a new record without asking.
TEST(TeclasPantallaBarra, LasTeclasDeGrabarBorrarNuevoYListarHacenLoSuyo) {
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Nombre->Foco();
  TBarraObservada* b = p.Barra1;
  Teclado::Pulsar(Qt::Key_F1);
  Teclado::Pulsar(Qt::Key_F2);
  Teclado::Pulsar(Qt::Key_F3);
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(b->grabaciones, 1);
  EXPECT_EQ(b->borrados, QList<bool>({true}));
  EXPECT_EQ(b->nuevos, QList<bool>({true}));
  EXPECT_EQ(b->listados, 1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// A print button numbered like the save, delete or new key still opens the
// listing bar from its key, after that key's own work.
TEST(TeclasPantallaBarra, UnBotonDeListarDeUnoATresAbreElListadoConSuTecla) {
  for (int impresion = 1; impresion <= 3; ++impresion) {
    // A fresh form and bar each turn, so the counters start from zero for every print number.
    TFormulario f;
    QStringList botones = BotonesMaestroPrueba();
    // Save 5, delete 6, new 7: F1 to F3 keep their functions.
    botones[0] = QStringLiteral("5*");
    botones[1] = QStringLiteral("6*");
    botones[2] = QString::number(impresion) + QLatin1Char('*');
    botones[3] = QStringLiteral("7*");
    TBarraObservada b(&f, &f, {.Name = QStringLiteral("Barra1"), .Botones = botones, .Construir = true});
    // Turns 1, 2 and 3 into F1, F2 and F3, the key whose number the print button shares.
    quint16 tecla = static_cast<quint16>(VK::F1 + impresion - 1);
    b.SetOnTeclado(&b, tecla, 0);
    EXPECT_EQ(b.listados, 1) << impresion;
    // The three counts add up to 1 when the key did its own work exactly once: a save for F1, a
    // delete for F2 or a new record for F3, though those buttons are numbered 5, 6 and 7.
    EXPECT_EQ(b.grabaciones + static_cast<int>(b.borrados.size()) + static_cast<int>(b.nuevos.size()), 1)
        << impresion;
  }
}

TEST(TeclasPantallaBarra, TeclaDeBotonApagadoNoDaNada) {
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Nombre->Foco();
  p.Barra1->DesactivarIcono(5);
  Teclado::Pulsar(Qt::Key_F5);
  // Shift+F5 would report 105, but it depends on button 5 as well, so turning that button off
  // silences both.
  Teclado::Pulsar(Qt::Key_F5, Qt::ShiftModifier);
  p.Barra1->DesactivarIcono(1);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(p.Barra1->funciones.isEmpty());
  EXPECT_EQ(p.Barra1->grabaciones, 0);
}

TEST(TeclasPantallaBarra, NuevoConCambiosPreguntaYRespondidoNoSoloDaLaFuncion) {
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Nombre->Foco();
  Teclado::Teclear(QStringLiteral("AB"));
  EXPECT_TRUE(p.Barra1->HayModificacion());
  // The answer is queued before the key, because the question is asked and answered while the key
  // is being handled.
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F3);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación|"
                                        "Confirme si desea inicializar la pantalla")}));
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_FALSE(Mensajes().Confirmaciones().at(0).botonSi);
  EXPECT_TRUE(p.Barra1->nuevos.isEmpty());
  // Answering no prevents the new record but not the function: the screen's handler still gets 3
  // and must not take it as proof that the screen was cleared.
  EXPECT_EQ(p.Barra1->funciones, QList<int>({3}));

  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F3);
  EXPECT_EQ(p.Barra1->nuevos, QList<bool>({true}));
}

// The veto holds for the key as it does for the click: neither the listing nor function 4 comes
// through.
TEST(TeclasPantallaBarra, ListadoRehusadoNoDaFuncion) {
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Nombre->Foco();
  p.Barra1->OnComprobarListado = [](QObject*, bool& siListar) { siListar = false; };
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(p.Barra1->listados, 0);
  EXPECT_TRUE(p.Barra1->funciones.isEmpty());
}

// Escape has two exclusive results. With the setting on, the screen stays open and the bar reports
// 27; with it off, the screen closes and nothing is reported, which is why the list still has one
// entry at the end.
TEST(TeclasPantallaBarra, EscapeCierraSalvoConDesactivarEscape) {
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Barra1->setDesactivarEscape(true);
  p.Nombre->Foco();
  Teclado::Pulsar(Qt::Key_Escape);
  EXPECT_EQ(p.Barra1->funciones, QList<int>({27}));
  EXPECT_TRUE(p.isVisible());
  p.Barra1->setDesactivarEscape(false);
  Teclado::Pulsar(Qt::Key_Escape);
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(p.Barra1->funciones.size(), 1);
}

TEST(TeclasPantallaBarra, IntroPasaAlCampoSiguienteYMayusculasMarcaCampoAtras) {
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Codigo->Foco();
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_TRUE(p.Nombre->isAncestorOf(QApplication::focusWidget()));
  // Enter is used up by the move between fields and must not show up as a function.
  EXPECT_TRUE(p.Barra1->funciones.isEmpty());
  // Shift, then Shift+Tab: Tab never reaches the bar, so the field's exit
  // handlers see CampoAtras.
  QList<bool> atras;
  // Reads the flag during the exit itself, since a later key may already have cleared it.
  p.Nombre->OnSalida = [&p, &atras](QObject*) { atras.append(p.Barra1->CampoAtras()); };
  // Shift is pressed and released apart from the Backtab, so it is held while the field is left.
  // The focused widget is asked for again each time because the Backtab moves the focus to Codigo.
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_TRUE(p.Barra1->CampoAtras());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
  EXPECT_EQ(atras, QList<bool>({true}));
  EXPECT_TRUE(p.Codigo->isAncestorOf(QApplication::focusWidget()));
  // Set by hand, so that the check after F9 can only pass if that key cleared it.
  p.Barra1->setCampoAtras(true);
  // Any other key clears it.
  Teclado::Pulsar(Qt::Key_F9);
  EXPECT_FALSE(p.Barra1->CampoAtras());
}

// ---- Detail bars ----

TEST(TeclasDetalle, F1EnUnCampoDeLineaGrabaElRegistroEntero) {
  TPantallaBarra p(true);
  ASSERT_TRUE(MostrarActiva(&p));
  p.Linea->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(p.Barra1->grabaciones, 1);
  EXPECT_EQ(p.Barra1->funciones, QList<int>({1}));
  // F2 follows the same rule as F1: from a line field it deletes the whole record, and the line's
  // own delete counter stays at 0.
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(p.Barra1->borrados, QList<bool>({true}));
  EXPECT_EQ(p.Barra2->borradosDetalle, 0);
}

// Handing the key straight to the detail bar shows the passing on: the master does the work, and
// both bars report the number.
TEST(TeclasDetalle, LaBarraDeDetallePasaGrabarYBorrarASuMaestroYDaSuFuncion) {
  TPantallaBarra p(true);
  quint16 k = VK::F1;
  p.Barra2->SetOnTeclado(p.Barra2, k, 0);
  EXPECT_EQ(p.Barra1->grabaciones, 1);
  EXPECT_EQ(p.Barra1->funciones, QList<int>({1}));
  EXPECT_EQ(p.Barra2->funciones, QList<int>({1}));
  k = VK::F1 + 1;
  p.Barra2->SetOnTeclado(p.Barra2, k, 0);
  EXPECT_EQ(p.Barra1->borrados, QList<bool>({true}));
  EXPECT_EQ(p.Barra2->funciones, QList<int>({1, 2}));
  // Without its own button of that number the key gives nothing.
  k = VK::F1 + 2;
  p.Barra2->SetOnTeclado(p.Barra2, k, 0);
  EXPECT_EQ(p.Barra2->funciones, QList<int>({1, 2}));
  // F3 is not passed on as F1 and F2 are, so the master starts no new record either.
  EXPECT_TRUE(p.Barra1->nuevos.isEmpty());
}

// F4 goes to the last bar of the screen, here Barra2, even with the focus in a master field. That
// bar has no button 4, and the key does not fall back to Barra1, so neither bar reports anything.
TEST(TeclasDetalle, F4VaALaUltimaBarraDeLaPantallaQueNoTieneBoton4) {
  TPantallaBarra p(true);
  ASSERT_TRUE(MostrarActiva(&p));
  p.Nombre->Foco();
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(p.Barra1->listados, 0);
  EXPECT_TRUE(p.Barra1->funciones.isEmpty());
  EXPECT_TRUE(p.Barra2->funciones.isEmpty());
}

// ---- F4 and F10 between screens ----

TEST(TeclasPantallas, F4YF10VanALaBarraDeLaPantallaActiva) {
  // Both screens live at once, and the active one must get the key. The second half separates this
  // from creation order: segunda was created later, yet F10 goes to primera once that is active
  // again.
  TPantallaBarra primera;
  TPantallaBarra segunda;
  ASSERT_TRUE(MostrarActiva(&primera));
  ASSERT_TRUE(MostrarActiva(&segunda));
  segunda.Nombre->Foco();
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(segunda.Barra1->funciones, QList<int>({4}));
  EXPECT_TRUE(primera.Barra1->funciones.isEmpty());

  ASSERT_TRUE(MostrarActiva(&primera));
  primera.Nombre->Foco();
  Teclado::Pulsar(Qt::Key_F10);
  EXPECT_EQ(primera.Barra1->funciones, QList<int>({10}));
  // Still only the earlier 4, so the F10 did not reach the other screen as well.
  EXPECT_EQ(segunda.Barra1->funciones, QList<int>({4}));
}

TEST(TeclasPantallas, F4SinPantallaCreadaDespuesYAltF4NoLlega) {
  TPantallaBarra primera;
  {
    // Its bar must be forgotten when it is destroyed; otherwise F4 could be sent to a bar that no
    // longer exists.
    TPantallaBarra segunda;  // created later, then gone
  }
  ASSERT_TRUE(MostrarActiva(&primera));
  primera.Nombre->Foco();
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(primera.Barra1->funciones, QList<int>({4}));
  // Alt+F4 must not be read as F4, so the list keeps its single 4.
  Teclado::Pulsar(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(primera.Barra1->funciones, QList<int>({4}));
}

// Shift+F10 gives 10 and not 110, unlike Shift+F5, which gives 105.
TEST(TeclasPantallas, F10ConModificadoresTambienLlega) {
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Nombre->Foco();
  Teclado::Pulsar(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(p.Barra1->funciones, QList<int>({10}));
}

// ---- Pages ----

TEST(BarraPaginas, CambioALaPaginaDeLaBarraDaElFocoYOnCuaderno) {
  TPantallaBarra p(false, true);
  ASSERT_TRUE(MostrarActiva(&p));
  QList<int> paginas;
  p.Barra1->OnCuaderno = [&paginas](QObject*, int pagina) { paginas.append(pagina); };
  p.Paginas->setCurrentIndex(1);
  // Page indexes start at 0, so the second page is reported as 1.
  EXPECT_EQ(paginas, QList<int>({1}));
  EXPECT_TRUE(p.Nombre->isAncestorOf(QApplication::focusWidget()));
  // Page Up turns back once, with a single page change.
  Teclado::Pulsar(Qt::Key_PageUp);
  EXPECT_EQ(p.Paginas->currentIndex(), 0);
  EXPECT_EQ(paginas, QList<int>({1, 0}));
  // At the first page nothing turns.
  p.Codigo->Foco();
  Teclado::Pulsar(Qt::Key_PageUp);
  EXPECT_EQ(p.Paginas->currentIndex(), 0);
  EXPECT_EQ(paginas, QList<int>({1, 0}));
  // Function 31 is reported for both presses, also for the one that found no earlier page, so it
  // does not tell a handler that a page turned.
  EXPECT_EQ(p.Barra1->funciones, QList<int>({31, 31}));
}

// ---- The grid of a bar ----

TEST(BarraGrid, GridDeUnaBarraDeDetalleSinNumeroQuedaEnBlanco) {
  // The text of the first column depends on the bar's type: the same cell reads "001" under the
  // master bar and empty once the bar is a detail bar, with no reload in between.
  TPantallaBarra p;
  EXPECT_EQ(p.Grid->BarraDeLaTabla(), p.Barra1);
  EXPECT_EQ(p.Grid->model()->index(0, 0).data().toString(), QStringLiteral("001"));
  p.Barra1->setTipoBarra(TbDetalle);
  EXPECT_EQ(p.Grid->model()->index(0, 0).data().toString(), QString());
  // The unformatted column keeps its own text.
  EXPECT_EQ(p.Grid->model()->index(0, 1).data().toString(), QStringLiteral("UNO"));
}

// Assigning a key field works both ways: the bar finds the field by number, and the field learns
// that number and gets an exit handler.
TEST(BarraGrid, ClaveAsignadaConoceSuNumeroYSaleALaBarra) {
  TPantallaBarra p;
  EXPECT_EQ(p.Barra1->CampoClave(1), p.Codigo);
  EXPECT_EQ(p.Codigo->NumerodeClave, 1);
  EXPECT_TRUE(static_cast<bool>(p.Codigo->OnSalidaModificada));
}

}  // namespace

namespace {

// With BarraConsulta on, moving keys move the dataset and the grid's row follows it: record 2 is
// row 1, as rows count from 0. Enter chooses the current column.
TEST(BarraConsultaPantalla, MueveElFicheroEligeLaFilaYDaLasLetras) {
  TPantallaBarra p;
  p.Barra1->BarraConsulta = true;
  QStringList elegidas;
  p.Grid->OnEntrada = [&elegidas](const TColumna& c) { elegidas.append(c.FieldName); };
  ASSERT_TRUE(MostrarActiva(&p));
  p.Nombre->Foco();
  Teclado::Pulsar(Qt::Key_Down);
  EXPECT_EQ(p.Datos->FieldByName(QStringLiteral("COD"))->AsInteger(), 2);
  EXPECT_EQ(p.Grid->currentIndex().row(), 1);
  Teclado::Pulsar(Qt::Key_PageDown);
  EXPECT_EQ(p.Datos->FieldByName(QStringLiteral("COD"))->AsInteger(), 3);
  Teclado::Pulsar(Qt::Key_Home);
  EXPECT_EQ(p.Datos->FieldByName(QStringLiteral("COD"))->AsInteger(), 1);
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(elegidas, QStringList({QStringLiteral("COD")}));
  Teclado::Pulsar(Qt::Key_K);
  Teclado::Pulsar(Qt::Key_7, Qt::KeypadModifier);
  Teclado::Pulsar(Qt::Key_F12);
  // The moving keys and Enter leave no entry. Letters and keypad digits arrive as their character
  // codes, and F12 arrives as 123 here, not as the 12 of an ordinary bar.
  EXPECT_EQ(p.Barra1->funciones, QList<int>({'K', '7', 123}));
}

}  // namespace

namespace {

TEST(BarraPrevisualizacion, SoloBarra1MaestraTomaLasTeclasDeSuPantalla) {
  TFormulario f;
  f.resize(500, 200);
  TBarraObservada otra(&f, &f, {.Name = QStringLiteral("Barra2"), .Botones = BotonesMaestroPrueba(), .Construir = true});
  TEntrada campo(&f, &f, {.Name = QStringLiteral("Campo"), .Left = 10, .Top = 60});
  // The numbers are gathered by hand here; without this handler the list would stay empty and the
  // F5 check would prove nothing.
  otra.OnFuncion = [&otra](QObject*, int n) { otra.funciones.append(n); };
  f.Loaded();
  // Loaded has run by now and left the preview off, because this master bar is not called Barra1.
  // F5 therefore stays with the field, while F4 takes its own way to the last bar.
  EXPECT_FALSE(f.KeyPreview());
  ASSERT_TRUE(MostrarActiva(&f));
  campo.Foco();
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_TRUE(otra.funciones.isEmpty());
  // F4 still reaches the last bar of the screen.
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(otra.funciones, QList<int>({4}));
}

TEST(BarraPrevisualizacion, LaPantallaOlvidaLaBarraQueSeVa) {
  TPantallaBarra p;
  ASSERT_TRUE(MostrarActiva(&p));
  EXPECT_TRUE(p.KeyPreview());
  p.Nombre->Foco();
  delete p.Barra1;
  // The screen's pointer would otherwise still point at the deleted bar.
  p.Barra1 = nullptr;
  EXPECT_FALSE(static_cast<bool>(p.OnKeyDown));
  // These presses must find no bar: F5 would come through the form's handler and F4 through the
  // search for the last bar, and both routes have to be cut.
  Teclado::Pulsar(Qt::Key_F5);
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_EQ(UltimaBarraDe(&p), nullptr);
}

}  // namespace
