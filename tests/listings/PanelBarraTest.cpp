// The option panel and its pop-up: the rows each kind of pop-up shows, the
// function number each choice passes, the check that stops an action, the
// one pop-up of the program, the area the pointer may move in, the
// placement at the form's right edge, and the panel's own layout and
// states.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QTemporaryDir>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTest>
#include <memory>

#include "app/Aplicacion.h"
#include "controls/PintarCampos.h"
#include "listings/BarraConfigurable.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "support/widgets/Teclado.h"

namespace {

// The bench of these tests: a 600 by 400 form, the application object that holds the state of the
// open pop-up, and the function numbers the panels pass. A test makes its panels with Panel, sends
// pointer events by hand and then reads app and funciones to see what happened.
class Pantalla {
 public:
  Pantalla() {
    f = std::make_unique<QWidget>();
    f->resize(600, 400);
    f->show();
  }
  // The form goes first, while app and funciones are still alive, because its panels hold handlers
  // that write to funciones. The pending deferred deletions are then delivered by hand, so that no
  // closed pop-up is left over for the next test.
  ~Pantalla() {
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The panel belongs to the form, so the caller must not delete it. Its object name matters: it
  // is what NombreBarraPanelPropietario holds while the pop-up of this panel is open. The type
  // stays tbSinBarra until the test sets a type or an option.
  TPanelBarra* Panel(const QString& Nombre, int Left = 10) {
    auto* p = new TPanelBarra(f.get());
    p->setObjectName(Nombre);
    p->setTitulo(QStringLiteral("Impresión"));
    p->setNumIcono(12);
    p->move(Left, 0);
    p->show();
    // The handler keeps the address of this Pantalla, which therefore must stay where it is while
    // the panel lives. A test may assign its own handler afterwards; funciones then gets nothing
    // from that panel unless the new handler adds it.
    p->OnBotonPulsado = [this, p](QObject* s, int Funcion) {
      EXPECT_EQ(s, p);
      funciones << Funcion;
    };
    return p;
  }
  // The mouse comes over a widget at a point of it.
  static void Entrar(QWidget* w, QPoint Punto = QPoint(5, 5)) {
    // The event takes the same point three times: in the widget, in its window and on the screen.
    // It is sent straight to the widget and handled before the call returns; the real cursor does
    // not move.
    QEnterEvent e(Punto, w->mapTo(w->window(), Punto), w->mapToGlobal(Punto));
    QCoreApplication::sendEvent(w, &e);
  }
  // No button is held, so this is plain movement. Punto is in the coordinates of w, which may be
  // the form or a row of the pop-up.
  static void Mover(QWidget* w, QPoint Punto) {
    QMouseEvent e(QEvent::MouseMove, Punto, w->mapToGlobal(Punto), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  }
  TBarraConfigurable* Barra() const { return app.BarraConfigurable; }
  // The captions of the rows shown, top to bottom, with their tags.
  QList<QPair<QString, int>> Filas() const {
    // The rows are sorted by their y, so the result is the order seen on the screen, whatever
    // their tags. Hidden rows are left out by their own hidden flag, and a number with no row is
    // skipped.
    QList<QPair<int, QPair<QString, int>>> filas;
    for (int n = 1; n <= 5; ++n)
      if (QFrame* p = Barra()->Panel(n); p && !p->isHidden())
        filas.append({p->y(), {Barra()->Etiqueta(n)->text(), n}});
    std::sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QPair<QString, int>> r;
    for (const auto& f : filas) r << f.second;
    return r;
  }
  // A click on the row showing Texto.
  void Elegir(const QString& Texto) {
    for (int n = 1; n <= 5; ++n)
      if (QLabel* e = Barra()->Etiqueta(n); e && e->text() == Texto && !Barra()->Panel(n)->isHidden()) {
        // The function must return right after the click: the choice may close the pop-up and
        // leave Barra() null, and another turn of the loop would go through that null pointer.
        QTest::mouseClick(e, Qt::LeftButton);
        return;
      }
    // This marks the test as failed but does not stop it, so the checks that follow still run.
    ADD_FAILURE() << "no row " << Texto.toStdString();
  }
  // Checks a closed pop-up in two steps: first the application must have forgotten it, then, once
  // the deferred deletions are delivered, the form must have no pop-up among its children. Without
  // that delivery one already closed could still be found there.
  void EsperarCerrada() {
    EXPECT_EQ(app.BarraConfigurable, nullptr);
    EXPECT_FALSE(app.BarraConfigurableAbierta);
    EXPECT_TRUE(app.NombreBarraPanelPropietario.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f->findChildren<TBarraConfigurable*>().isEmpty());
  }
  // Declared before the form and so destroyed after it.
  TAplicacion app;
  std::unique_ptr<QWidget> f;
  // The numbers passed, in order of arrival, so a test sees both a missing call and a repeated
  // one.
  QList<int> funciones;
};

using Filas = QList<QPair<QString, int>>;

// ---- The output pop-up ----

struct CasoSalida {
  const char* nombre;
  // True hides the output, so a case with all five true would show no row.
  bool NoPantalla, NoImpresora, NoPDF, NoExcel, NoMail;
  bool OpenOffice;
  // The rows expected from top to bottom, each caption with its tag from 1 to 5.
  Filas filas;
  const char* elegida;
  // Not always 20 plus the tag: the spreadsheet has tag 4 and passes 25, the mail has tag 5 and
  // passes 24.
  int funcion;
};

class SalidasListado : public ::testing::TestWithParam<CasoSalida> {};

TEST_P(SalidasListado, MuestraLasFilasOfrecidasYPasaSuNumero) {
  const CasoSalida& c = GetParam();
  Pantalla s;
  s.app.OpenOffice = c.OpenOffice;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelImpresion"));
  // The type is set before the outputs, because a change of type may hide them again, as it does
  // on going to tbConfigurable.
  p->setTipoBarra(tbListados);
  p->NoPantalla = c.NoPantalla;
  p->NoImpresora = c.NoImpresora;
  p->NoPDF = c.NoPDF;
  p->NoExcel = c.NoExcel;
  p->NoMail = c.NoMail;
  Pantalla::Entrar(p);
  ASSERT_NE(s.Barra(), nullptr);
  EXPECT_TRUE(s.app.BarraConfigurableAbierta);
  EXPECT_EQ(s.app.NombreBarraPanelPropietario, QStringLiteral("PanelImpresion"));
  EXPECT_EQ(s.Filas(), c.filas);
  EXPECT_EQ(s.Barra()->NOpciones, c.filas.size());
  // The pop-up starts at the panel's left and at y 39, two pixels above the bottom of a panel 41
  // high, so the two overlap. Its height is 35 for each row plus 5: four rows give 145, one row
  // gives 40.
  EXPECT_EQ(s.Barra()->geometry(), QRect(10, 39, 160, 35 * static_cast<int>(c.filas.size()) + 5));
  s.Elegir(QString::fromUtf8(c.elegida));
  EXPECT_EQ(s.funciones, QList<int>{c.funcion});
  EXPECT_FALSE(s.app.BarraConfigurableEjecucion);
  s.EsperarCerrada();
}

const QString kCorreo = QStringLiteral("Correo Electrónico");

// The five flags come in the order screen, printer, PDF, spreadsheet, mail, and the sixth value is
// OpenOffice, which changes the caption of row 4 but not its number 25. The case names become part
// of the test names, so they must be unique and hold just ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, SalidasListado,
    ::testing::Values(
        CasoSalida{"SinExcelCorreo", false, false, false, true, false, false,
                   {{"Pantalla", 1}, {"Impresora", 2}, {"Fichero PDF", 3}, {kCorreo, 5}}, "Correo Electrónico", 24},
        CasoSalida{"SinExcelPDF", false, false, false, true, false, false,
                   {{"Pantalla", 1}, {"Impresora", 2}, {"Fichero PDF", 3}, {kCorreo, 5}}, "Fichero PDF", 23},
        CasoSalida{"TodasHoja", false, false, false, false, false, false,
                   {{"Pantalla", 1}, {"Impresora", 2}, {"Fichero PDF", 3}, {"Fichero Excel", 4}, {kCorreo, 5}},
                   "Fichero Excel", 25},
        CasoSalida{"OpenOffice", true, true, true, false, true, true, {{"Fichero OpenOffice", 4}},
                   "Fichero OpenOffice", 25},
        CasoSalida{"Pantalla", false, true, true, true, true, false, {{"Pantalla", 1}}, "Pantalla", 21},
        CasoSalida{"Impresora", false, false, true, true, true, false, {{"Pantalla", 1}, {"Impresora", 2}},
                   "Impresora", 22}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- The screen's options ----

TEST(PanelBarra, UnaOpcionVaciaNoTomaPosicion) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelCopiar"));
  p->setTextoOpcion(1, QStringLiteral("Copiar asiento"));
  // Option 2 is left empty on purpose. The third option then moves up to row 2, and its number
  // follows the row, not the option: 22 instead of 23.
  p->setIconoOpcion3(45);
  p->setTextoOpcion3(QStringLiteral("Copiar factura"));
  // Giving an option a text or an icon is enough to make the panel configurable; the type was not
  // set here.
  EXPECT_EQ(p->TipoBarra(), tbConfigurable);
  Pantalla::Entrar(p);
  ASSERT_NE(s.Barra(), nullptr);
  EXPECT_EQ(s.Filas(), (Filas{{"Copiar asiento", 1}, {"Copiar factura", 2}}));
  EXPECT_EQ(s.Barra()->height(), 75);
  s.Elegir(QStringLiteral("Copiar factura"));
  EXPECT_EQ(s.funciones, QList<int>{22});
  s.EsperarCerrada();
}

TEST(PanelBarra, UnaOpcionOcultaConservaSuPosicion) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelDocumento"));
  p->ActualizarOpcionConfigurable(1, 10, QStringLiteral("Uno"));
  p->ActualizarOpcionConfigurable(2, 11, QStringLiteral("Dos"));
  p->ActualizarOpcionConfigurable(3, 12, QStringLiteral("Tres"));
  // Hiding differs from leaving empty: option 3 keeps tag 3 and passes 23, although on the screen
  // it closes the gap and sits second, at y 35.
  p->OcultarOpcionConfigurable(2);
  Pantalla::Entrar(p);
  ASSERT_NE(s.Barra(), nullptr);
  EXPECT_EQ(s.Filas(), (Filas{{"Uno", 1}, {"Tres", 3}}));
  EXPECT_EQ(s.Barra()->Panel(3)->y(), 35);
  s.Elegir(QStringLiteral("Tres"));
  EXPECT_EQ(s.funciones, QList<int>{23});
}

TEST(PanelBarra, UnTextoLargoEnsanchaTodasLasFilas) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelLargo"));
  p->setTextoOpcion(1, QStringLiteral("Uno"));
  p->setTextoOpcion(2, QStringLiteral("Certificados de retenciones e ingresos a cuenta del ejercicio"));
  Pantalla::Entrar(p);
  ASSERT_NE(s.Barra(), nullptr);
  // The width depends on the font, so it is derived from the label as laid out, plus 50 for the
  // rest of the row.
  const int ancho = s.Barra()->Etiqueta(2)->width() + 50;
  // Stops the test if the text would fit in the usual 160, since the widths below would then prove
  // nothing.
  ASSERT_GT(ancho, 160);
  EXPECT_EQ(s.Barra()->width(), ancho);
  EXPECT_EQ(s.Barra()->Panel(1)->width(), ancho);
  EXPECT_EQ(s.Barra()->Panel(2)->width(), ancho);
}

// ---- The check before acting ----

TEST(PanelBarra, NoSeguirDejaLaBarraAbiertaSinAccion) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelImpresion"));
  p->setTipoBarra(tbListados);
  p->NoPantalla = false;
  int chequeos = 0;
  p->OnChequear = [&](QObject*, bool& NoSeguir) {
    ++chequeos;
    NoSeguir = true;
  };
  Pantalla::Entrar(p);
  // Kept to check afterwards that the pop-up is the same one, not another opened in its place.
  TBarraConfigurable* b = s.Barra();
  ASSERT_NE(b, nullptr);
  s.Elegir(QStringLiteral("Pantalla"));
  EXPECT_EQ(chequeos, 1);
  EXPECT_TRUE(s.funciones.isEmpty());
  EXPECT_EQ(s.Barra(), b);
  EXPECT_TRUE(s.app.BarraConfigurableAbierta);
  EXPECT_TRUE(b->isVisible());
}

TEST(PanelBarra, SinBarraPasaCeroSalvoNoSeguir) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelFicha"));
  EXPECT_EQ(p->TipoBarra(), tbSinBarra);
  bool parar = false;
  p->OnChequear = [&](QObject*, bool& NoSeguir) { NoSeguir = parar; };
  Pantalla::Entrar(p);
  EXPECT_EQ(s.Barra(), nullptr);
  // The click falls on the label, a child of the panel, and must count as a click on the panel.
  // With no pop-up to choose from, the number passed is 0.
  QTest::mouseClick(p->Etiqueta(), Qt::LeftButton);
  EXPECT_EQ(s.funciones, QList<int>{0});
  parar = true;
  // This time the click is on the panel itself and the check stops it, so the list still holds the
  // single 0 from before.
  QTest::mouseClick(p, Qt::LeftButton);
  EXPECT_EQ(s.funciones, QList<int>{0});
}

// ---- One pop-up for the whole program ----

TEST(PanelBarra, OtroPanelCierraLaBarraAbiertaYAbreLaSuya) {
  Pantalla s;
  TPanelBarra* a = s.Panel(QStringLiteral("PanelA"), 10);
  a->setTextoOpcion(1, QStringLiteral("Uno"));
  TPanelBarra* b = s.Panel(QStringLiteral("PanelB"), 300);
  b->setTextoOpcion(1, QStringLiteral("Otro"));
  Pantalla::Entrar(a);
  // Used below just as an address to compare: the pop-up it points to is closed when the pointer
  // enters the second panel.
  TBarraConfigurable* primera = s.Barra();
  ASSERT_NE(primera, nullptr);
  Pantalla::Entrar(b);
  ASSERT_NE(s.Barra(), nullptr);
  EXPECT_NE(s.Barra(), primera);
  EXPECT_EQ(s.app.NombreBarraPanelPropietario, QStringLiteral("PanelB"));
  // A closed pop-up may still be waiting for its deletion; it has to go before the children are
  // counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(s.f->findChildren<TBarraConfigurable*>().size(), 1);
  // A click on the first panel takes the pop-up back.
  QTest::mouseClick(a, Qt::LeftButton);
  EXPECT_EQ(s.app.NombreBarraPanelPropietario, QStringLiteral("PanelA"));
}

TEST(PanelBarra, NadaReaccionaMientrasCorreUnaAccion) {
  Pantalla s;
  TPanelBarra* a = s.Panel(QStringLiteral("PanelA"), 10);
  a->setTextoOpcion(1, QStringLiteral("Uno"));
  TPanelBarra* b = s.Panel(QStringLiteral("PanelB"), 300);
  // The 100 tells the panels apart: had the second one acted, its 0 would appear as 100 in the
  // list.
  b->OnBotonPulsado = [&](QObject*, int f) { s.funciones << 100 + f; };
  // Replaces the handler set by Panel so that the test can act while the action is still running.
  // The pop-up must stay open until this returns, and close after it.
  a->OnBotonPulsado = [&](QObject*, int f) {
    s.funciones << f;
    // During the action the pointer leaves and another panel is clicked.
    Pantalla::Mover(s.f.get(), QPoint(500, 300));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(s.app.BarraConfigurableEjecucion);
    EXPECT_TRUE(s.app.BarraConfigurableAbierta);
  };
  Pantalla::Entrar(a);
  s.Elegir(QStringLiteral("Uno"));
  EXPECT_EQ(s.funciones, QList<int>{21});
  s.EsperarCerrada();
}

// ---- Where the pointer may go ----

struct CasoDentro {
  const char* nombre;
  QPoint punto;
  bool dentro;
};

class DentroBarra : public ::testing::TestWithParam<CasoDentro> {};

TEST_P(DentroBarra, Regla) {
  // A panel 60 wide and 41 high at (100, 10), its pop-up at (100, 49).
  const QRect panel(100, 10, 60, 41);
  const QRect barra(100, 49, 160, 75);
  EXPECT_EQ(DentroDeBarra(panel, barra, GetParam().punto), GetParam().dentro);
}

// The upper and left limits are left out and the lower one is included. The panel starts at (100,
// 10), so x 100 and y 10 are outside; the pop-up ends at 49 + 75 = 124, so y 124 is inside and y
// 125 is outside.
INSTANTIATE_TEST_SUITE_P(Casos, DentroBarra,
                         ::testing::Values(CasoDentro{"EnElPanel", {130, 30}, true},
                                           CasoDentro{"BajandoAlBordeDeLaBarra", {130, 49}, true},
                                           CasoDentro{"EnLaBarra", {130, 60}, true},
                                           CasoDentro{"EnLaBarraFueraDelPanel", {240, 100}, true},
                                           CasoDentro{"AlLadoDelPanel", {170, 30}, false},
                                           CasoDentro{"EnElBordeIzquierdo", {100, 30}, false},
                                           CasoDentro{"EncimaDelPanel", {130, 10}, false},
                                           CasoDentro{"BajoLaBarra", {130, 125}, false},
                                           CasoDentro{"UltimaLineaDeLaBarra", {130, 124}, true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(PanelBarra, ElRatonFueraCierraLaBarraYDentroNo) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelImpresion"), 100);
  p->setTipoBarra(tbListados);
  // Rows 1 and 3 are shown, the two the pointer visits below.
  p->NoPantalla = p->NoPDF = false;
  Pantalla::Entrar(p);
  TBarraConfigurable* b = s.Barra();
  ASSERT_NE(b, nullptr);
  // Straight down from the panel into the pop-up.
  Pantalla::Mover(s.f.get(), QPoint(110, 20));
  Pantalla::Mover(s.f.get(), QPoint(110, 39));
  // From here the events go to the rows, with points in the row's own coordinates. They have to be
  // taken as positions within the pop-up, not within the form.
  Pantalla::Entrar(b->Panel(1), QPoint(20, 10));
  Pantalla::Mover(b->Panel(3), QPoint(20, 10));
  EXPECT_EQ(s.Barra(), b);
  // Sideways off the panel.
  Pantalla::Mover(s.f.get(), QPoint(100 + p->width() + 5, 20));
  s.EsperarCerrada();
}

TEST(PanelBarra, SalirDeLaVentanaCierraLaBarra) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelImpresion"));
  p->setTextoOpcion(1, QStringLiteral("Uno"));
  Pantalla::Entrar(p);
  ASSERT_NE(s.Barra(), nullptr);
  // Leaving the window brings no further move event over the form, so the Leave event has to close
  // the pop-up by itself.
  QEvent salida(QEvent::Leave);
  QCoreApplication::sendEvent(s.f.get(), &salida);
  s.EsperarCerrada();
}

TEST(PanelBarra, EnElBordeDerechoLaBarraAcabaEnElBorde) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelBorde"));
  p->setTipoBarra(tbListados);
  p->NoPantalla = false;
  p->move(600 - p->width(), 0);
  Pantalla::Entrar(p);
  ASSERT_NE(s.Barra(), nullptr);
  // Starting at the panel's left, a pop-up 160 wide would pass the form's edge at 600; it is moved
  // left to 600 - 160 = 440.
  EXPECT_EQ(s.Barra()->geometry(), QRect(440, 39, 160, 40));
}

TEST(PanelBarra, DentroDeOtroControlSeColocaBajoElPanel) {
  Pantalla s;
  auto* caja = new QWidget(s.f.get());
  caja->setGeometry(50, 100, 300, 60);
  caja->show();
  // The form is passed first and the box that holds the panel second. The pop-up must be a child
  // of the form, not of the box, which is just 60 high and would clip it.
  auto* p = new TPanelBarra(s.f.get(), caja);
  p->setTextoOpcion(1, QStringLiteral("Uno"));
  p->move(20, 0);
  p->show();
  Pantalla::Entrar(p);
  ASSERT_NE(s.Barra(), nullptr);
  EXPECT_EQ(s.Barra()->parentWidget(), s.f.get());
  // The position is in the form's coordinates: x is 50 + 20 = 70 and y is 100 + 0 + 39 = 139.
  EXPECT_EQ(s.Barra()->pos(), QPoint(70, 139));
}

// ---- The panel itself ----

TEST(PanelBarra, TipoBarraRestableceSalidasYOpciones) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("Panel"));
  EXPECT_TRUE(p->NoPantalla && p->NoImpresora && p->NoPDF && p->NoExcel && p->NoMail);
  p->setTipoBarra(tbListados);
  p->NoPantalla = p->NoMail = false;
  // An option makes the panel configurable, leaving the outputs as they are.
  p->setIconoOpcion(2, 7);
  EXPECT_EQ(p->TipoBarra(), tbConfigurable);
  EXPECT_FALSE(p->NoPantalla);
  // Back to outputs: the options go.
  p->setTipoBarra(tbListados);
  EXPECT_EQ(p->IconoOpcion(2), 0);
  p->NoPantalla = false;
  p->setTextoOpcion(4, QStringLiteral("Cuatro"));
  // Configurable again by the setter: the outputs are hidden.
  p->setTipoBarra(tbListados);
  p->setTipoBarra(tbConfigurable);
  EXPECT_TRUE(p->NoPantalla);
  p->setTextoOpcion(1, QStringLiteral("Uno"));
  p->OcultarOpcionConfigurable(1);
  p->setTipoBarra(tbSinBarra);
  EXPECT_TRUE(p->TextoOpcion(1).isEmpty());
  // The reset also undoes the hiding: an option given to the panel later is shown again without
  // further calls.
  EXPECT_TRUE(p->OpcionesConfigurables[1].Visible);
  EXPECT_TRUE(p->NoPantalla && p->NoMail);
}

TEST(PanelBarra, ColocarElementos) {
  Pantalla s;
  auto* p = new TPanelBarra(s.f.get());
  EXPECT_EQ(p->Titulo(), QStringLiteral("Opción de barra"));
  p->setNumIcono(5);
  // The caption's width depends on the font, so the positions below are written in terms of it.
  const int lw = p->Etiqueta()->width();
  EXPECT_EQ(p->Etiqueta()->pos(), QPoint(5, 12));
  EXPECT_EQ(p->Imagen()->geometry(), QRect(5 + lw + 5, 3, 30, 30));
  // With a caption 80 wide the image goes from 90 to 120 and the panel ends there, with no margin
  // after it.
  EXPECT_EQ(p->width(), 5 + lw + 30 + 5);
  p->setTituloPos(TPanelBarra::Derecha);
  EXPECT_EQ(p->Imagen()->x(), 5);
  EXPECT_EQ(p->Etiqueta()->x(), 40);
  // With the caption after the image there are 5 pixels left at the end: for a width of 80 the
  // caption goes from 40 to 120 and the panel is 125 wide.
  EXPECT_EQ(p->width(), 30 + lw + 15);
  // A caption of spaces counts as none. The image is then alone with 5 on both sides, 40 in all,
  // whichever side the caption is set to.
  p->setTitulo(QStringLiteral("  "));
  EXPECT_EQ(p->Etiqueta()->x(), 0);
  EXPECT_EQ(p->width(), 40);
  p->setTituloPos(TPanelBarra::Izquierda);
  EXPECT_EQ(p->Imagen()->x(), 5);
  EXPECT_EQ(p->width(), 40);
  p->setTitulo(QStringLiteral("Más páginas"));
  // The caption breaks at its space, and the label moves up from 12 to 4 to make room for the
  // second line.
  p->setTitulo2Lineas(true);
  EXPECT_EQ(p->Etiqueta()->y(), 4);
  // The caption marks its access letter, the first of its own: "M",
  // drawn underlined.
  EXPECT_EQ(p->Etiqueta()->text(), QStringLiteral("&Más\npáginas"));
  EXPECT_EQ(p->Imagen()->x(), 5 + p->Etiqueta()->width() + 5);
}

TEST(PanelBarra, DesactivadoNoReaccionaYActivadoVuelve) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("PanelFicha"));
  p->DesactivarPanel();
  EXPECT_FALSE(p->isEnabled());
  // The grey has to be on the label itself, whose palette is what the test reads; ActivarPanel
  // puts the other colour back.
  EXPECT_EQ(p->Etiqueta()->palette().color(QPalette::WindowText), ColorQt(0xC0C0C0));
  QTest::mouseClick(p, Qt::LeftButton);
  EXPECT_TRUE(s.funciones.isEmpty());
  p->ActivarPanel();
  EXPECT_TRUE(p->isEnabled());
  EXPECT_EQ(p->Etiqueta()->palette().color(QPalette::WindowText), ColorQt(0x800000));
  QTest::mouseClick(p, Qt::LeftButton);
  EXPECT_EQ(s.funciones, QList<int>{0});
}

TEST(PanelBarra, AlineacionEnSuPadre) {
  Pantalla s;
  TPanelBarra* p = s.Panel(QStringLiteral("Panel"));
  p->setAlineacion(taDerecha);
  p->VisualizarPanel();
  s.f->resize(620, 400);
  // Delivers what the resize may have left posted, since no event loop runs here.
  QCoreApplication::sendPostedEvents();
  // The right side of a QRect is its last column, so in a form 620 wide a panel touching the edge
  // gives 619.
  EXPECT_EQ(p->geometry().right(), 619);
  p->setAlineacion(taNinguna);
  p->move(30, 50);
  // Setting the icon lays the panel out again, and that takes y back to 0 even with no alignment;
  // the 50 given by move is lost.
  p->setNumIcono(6);
  EXPECT_EQ(p->y(), 0);
}

// ---- The listing run each output choice starts ----

struct CasoListado {
  const char* nombre;
  const char* elegida;
  // How many times each output is expected to be called, 0 or 1; a choice must not reach an output
  // other than its own.
  int previews, impresiones, hojas, correos;
  // Whether the PDF is expected on disk. It is for the mail too, which needs the file to attach.
  bool pdf;
};

class ListadoDelPanel : public ::testing::TestWithParam<CasoListado> {};

TEST_P(ListadoDelPanel, CadaSalidaElegidaCorreElListadoHaciaElla) {
  const CasoListado& c = GetParam();
  Pantalla s;
  QTemporaryDir dir;
  s.app.Aplicacion = QStringLiteral("DUVURO");
  s.app.VersionPrograma = 15000;
  s.app.PDFReader = true;
  s.app.RutaTemporales = dir.path() + QStringLiteral("/TEMP");
  // Ends in a slash, unlike the path above, because the check at the end joins the file name to it
  // directly.
  s.app.RutaTemporalesC = dir.path() + QStringLiteral("/TEMPC/");
  QDir().mkpath(s.app.RutaTemporales);
  QDir().mkpath(s.app.RutaTemporalesC);
  // Declared before the report, which keeps its address, so it outlives it.
  TClientDataSet datos;
  datos.AddFieldDef(QStringLiteral("COD"), ftString, 10);
  datos.CreateDataSet();
  datos.Insert();
  datos.FijarValorCampo(0, QStringLiteral("R1"));
  datos.Post();
  TInforme informe;
  informe.Titulo = QStringLiteral("Modelo 111");
  informe.Cabecera = {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1")};
  informe.FicheroDataSet = &datos;
  informe.VentanaCorreo = false;
  // The outputs are replaced by functions that count, so no window opens and nothing is printed or
  // sent.
  int previews = 0, impresiones = 0, hojas = 0, correos = 0;
  EstablecerPreviewListado([&](const TDatosReport&) { ++previews; });
  // The comma adds one to the counter and then returns true, as a print that went well.
  EstablecerImpresoraListado([&](const TDatosReport&, const QString&) { return ++impresiones, true; });
  EstablecerGeneradorExcel([&](TInforme&, const QString&) { ++hojas; });
  EstablecerCorreoListado([&](const QString&, const QString&, const QString&, const QString&) {
    ++correos;
    return false;
  });
  // The four functions are shared by the whole program and refer to this test's counters. They are
  // removed on leaving, also when an ASSERT returns early; otherwise a later test would write to
  // variables that no longer exist.
  const auto quitar = qScopeGuard([] {
    EstablecerPreviewListado({});
    EstablecerImpresoraListado({});
    EstablecerGeneradorExcel({});
    EstablecerCorreoListado({});
  });
  TPanelBarra* p = s.Panel(QStringLiteral("PanelImpresion"));
  p->setTipoBarra(tbListados);
  p->NoPantalla = p->NoImpresora = p->NoPDF = p->NoExcel = p->NoMail = false;
  AsignarListadoPanel(*p, informe, QStringLiteral("COD"));
  Pantalla::Entrar(p);
  ASSERT_NE(s.Barra(), nullptr);
  s.Elegir(QString::fromUtf8(c.elegida));
  EXPECT_EQ(previews, c.previews);
  EXPECT_EQ(impresiones, c.impresiones);
  EXPECT_EQ(hojas, c.hojas);
  EXPECT_EQ(correos, c.correos);
  // The title is "Modelo 111" and the file expected is Modelo.PDF.
  EXPECT_EQ(QFile::exists(s.app.RutaTemporalesC + QStringLiteral("Modelo.PDF")), c.pdf);
  s.EsperarCerrada();
}

INSTANTIATE_TEST_SUITE_P(Casos, ListadoDelPanel,
                         ::testing::Values(CasoListado{"Pantalla", "Pantalla", 1, 0, 0, 0, false},
                                           CasoListado{"Impresora", "Impresora", 0, 1, 0, 0, false},
                                           CasoListado{"PDF", "Fichero PDF", 0, 0, 0, 0, true},
                                           CasoListado{"Hoja", "Fichero Excel", 0, 0, 1, 0, false},
                                           CasoListado{"Correo", "Correo Electrónico", 0, 0, 0, 1, true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace

// ---- By keys ----

namespace {
// Letra must be a capital: the Qt key codes of the letters A to Z are those of the capitals. The
// key goes to the widget with the focus, as a real one would, or to the window when none has it.
void AltYLetra(QWidget* Ventana, QChar Letra) {
  QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : Ventana;
  QTest::keyClick(w, static_cast<Qt::Key>(Letra.unicode()), Qt::AltModifier);
}
}  // namespace

// Each panel of a form takes the first letter of its caption that no other
// takes, and shows it as its mnemonic; a caption whose letters are all
// taken shows none.
TEST(PanelBarra, CadaPanelTomaUnaLetraPropiaDeSuTitulo) {
  Pantalla s;
  TPanelBarra* a = s.Panel(QStringLiteral("PanelA"), 10);
  TPanelBarra* b = s.Panel(QStringLiteral("PanelB"), 150);
  TPanelBarra* c = s.Panel(QStringLiteral("PanelC"), 300);
  TPanelBarra* d = s.Panel(QStringLiteral("PanelD"), 450);
  // All four panels begin with the same caption, "Impresión", so the letters taken for it must be
  // free again once the captions change. In this order the first takes F, the second finds F taken
  // and goes on to I, the third takes L, and "IF" has none left.
  a->setTitulo(QStringLiteral("Fichero"));
  b->setTitulo(QStringLiteral("Fiscal & más"));
  c->setTitulo(QStringLiteral("Listados"));
  d->setTitulo(QStringLiteral("IF"));
  EXPECT_EQ(QString(a->LetraAcceso()) + b->LetraAcceso() + c->LetraAcceso(), QStringLiteral("FIL"));
  EXPECT_EQ(a->Etiqueta()->text(), QStringLiteral("&Fichero"));
  // In a label a single ampersand marks the letter after it, so the one in the caption is doubled
  // to be drawn as it is.
  EXPECT_EQ(b->Etiqueta()->text(), QStringLiteral("F&iscal && más"));
  EXPECT_TRUE(d->LetraAcceso().isNull());
  EXPECT_EQ(d->Etiqueta()->text(), QStringLiteral("IF"));
}

// Alt and the letter act as the click on a plain panel, and open the
// pop-up of the others for the keys: the first row marked, Down to the
// next row shown, Return chooses it; Escape closes with nothing done.
TEST(PanelBarra, AltYSuLetraPulsanElPanelYLasFlechasEligenLaOpcion) {
  Pantalla s;
  // Keys with Alt are handled as shortcuts, which need an active window; without one the rest
  // could not work.
  ASSERT_TRUE(MostrarActiva(s.f.get()));
  TPanelBarra* plano = s.Panel(QStringLiteral("PanelFicha"), 10);
  plano->setTitulo(QStringLiteral("Fichero"));
  TPanelBarra* p = s.Panel(QStringLiteral("PanelImpresion"), 200);
  p->setTitulo(QStringLiteral("Listado"));
  p->setTipoBarra(tbListados);
  // Rows 1, 3 and 5 are shown, so the arrows have gaps to jump.
  p->NoPantalla = p->NoPDF = p->NoMail = false;
  AltYLetra(s.f.get(), QLatin1Char('F'));
  EXPECT_EQ(s.funciones, QList<int>{0});
  EXPECT_EQ(s.Barra(), nullptr);
  AltYLetra(s.f.get(), QLatin1Char('L'));
  ASSERT_NE(s.Barra(), nullptr);
  EXPECT_TRUE(s.Barra()->PorTeclado());
  EXPECT_EQ(s.Barra()->OpcionActiva, 1);
  QTest::keyClick(s.f.get(), Qt::Key_Down);
  EXPECT_EQ(s.Barra()->OpcionActiva, 3);
  QTest::keyClick(s.f.get(), Qt::Key_Down);
  QTest::keyClick(s.f.get(), Qt::Key_Down);
  // Down from 1 goes to 3 and then to 5. Up then returns to 3, and Return passes 23, the PDF's
  // number.
  EXPECT_EQ(s.Barra()->OpcionActiva, 5);
  QTest::keyClick(s.f.get(), Qt::Key_Up);
  QTest::keyClick(s.f.get(), Qt::Key_Return);
  EXPECT_EQ(s.funciones, (QList<int>{0, 23}));
  s.EsperarCerrada();
  AltYLetra(s.f.get(), QLatin1Char('L'));
  ASSERT_NE(s.Barra(), nullptr);
  QTest::keyClick(s.f.get(), Qt::Key_Escape);
  // The list is the same as before the pop-up was opened again: Escape passes no number.
  EXPECT_EQ(s.funciones, (QList<int>{0, 23}));
  s.EsperarCerrada();
}
