// The shared show and close handlers of the screens.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <memory>

#include "app/Aplicacion.h"
#include "app/MenuAcceso.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "support/MensajesGuionados.h"
#include "PantallasBarra.h"

namespace {

// One form name and the number expected from it. The number is read from the second character to
// the end: "F06" gives 6 and "F401" gives 401, while "F60A" gives 0 rather than 60 because a
// letter follows the digits, and "F" gives 0 because nothing is left to read.
struct CasoNombre {
  const char* nombre;
  int numero;
};
class NumeroDePantalla : public ::testing::TestWithParam<CasoNombre> {};
TEST_P(NumeroDePantalla, DesdeElSegundoCaracter) {
  EXPECT_EQ(NumeroPantallaFormulario(QString::fromUtf8(GetParam().nombre)), GetParam().numero);
}
INSTANTIATE_TEST_SUITE_P(Nombres, NumeroDePantalla,
                         ::testing::Values(CasoNombre{"F06", 6}, CasoNombre{"F60A", 0}, CasoNombre{"F401", 401},
                                           CasoNombre{"F", 0}));

// Two top menus: the first holds two submenus, the second holds its leaves directly, so one call
// shows how far a match reaches in both layouts.
TEST(DesmarcarOpcionMenu, PrimeraDeCadaSubmenuYPrimeraHojaDelMenu) {
  TMenuAcceso m;
  TElementoMenu* arriba = m.Raiz.Anadir(QStringLiteral("Ficheros"));
  TElementoMenu* sub = arriba->Anadir(QStringLiteral("Maestros"));
  // The leaf with 5 comes first, so clearing by position instead of by number would be noticed;
  // the repeated 6 shows what happens to a duplicate.
  for (int t : {5, 6, 6}) sub->Anadir(QStringLiteral("x"), t)->Checked = true;
  TElementoMenu* sub2 = arriba->Anadir(QStringLiteral("Otros"));
  sub2->Anadir(QStringLiteral("y"), 6)->Checked = true;
  TElementoMenu* otro = m.Raiz.Anadir(QStringLiteral("Procesos"));
  for (int t : {6, 6}) otro->Anadir(QStringLiteral("z"), t)->Checked = true;

  DesmarcarOpcionMenu(m, 6);
  EXPECT_TRUE(sub->Items(0)->Checked);
  // Of the leaves 5, 6, 6 the first 6 loses its check. The second 6 keeps it, since one match ends
  // the search inside that submenu.
  EXPECT_FALSE(sub->Items(1)->Checked);
  EXPECT_TRUE(sub->Items(2)->Checked);
  // A match in one submenu does not stop the search in its sibling under the same top menu.
  EXPECT_FALSE(sub2->Items(0)->Checked);
  // A leaf ends the search in its top menu.
  EXPECT_FALSE(otro->Items(0)->Checked);
  EXPECT_TRUE(otro->Items(1)->Checked);
}

// A screen with two master bars that have a save button and changes.
class Cierre : public ::testing::Test {
 protected:
  // The name gives the screen number 6, which the menu test relies on. Both bars start with
  // unsaved changes, so a close asks twice unless an answer stops it or a test withdraws a change
  // first.
  void SetUp() override {
    f.setObjectName(QStringLiteral("F06"));
    b1 = new TBarra(&f, &f, {.Name = QStringLiteral("Barra1"), .Botones = BotonesMaestroPrueba(), .Construir = true});
    b2 = new TBarra(&f, &f, {.Name = QStringLiteral("Barra2"), .Botones = BotonesMaestroPrueba(), .Construir = true});
    b1->setHayModificacion(true);
    b2->setHayModificacion(true);
  }
  // Declared before the screen so that it is built first and destroyed last: members go in reverse
  // order, and the screen never outlives the application object.
  TAplicacion a;
  TFormulario f;
  TBarra* b1 = nullptr;
  TBarra* b2 = nullptr;
};

// The answers given in order, the number of questions that must appear and whether the close ends
// in caFree (true) or caNone (false).
struct CasoCierre {
  const char* nombre;
  QList<bool> respuestas;
  int preguntas;
  bool libera;
};
class CierreConCambios : public Cierre, public ::testing::WithParamInterface<CasoCierre> {};

TEST_P(CierreConCambios, PreguntaPorCadaBarraHastaElPrimerNo) {
  // Queued before the call, because the handler asks its questions while it runs.
  for (bool r : GetParam().respuestas) Mensajes().Responder(r);
  // Starts at a value that neither outcome expects, so both caFree and caNone prove that the
  // handler wrote the action.
  TCloseAction accion = caHide;
  ConfirmarCierreVentana(&f, accion);
  const QList<TMensajeMostrado> p = Mensajes().Confirmaciones();
  // An assert, not an expect: the loop and the final action mean little when the number of
  // questions is wrong.
  ASSERT_EQ(p.size(), GetParam().preguntas);
  for (const TMensajeMostrado& m : p) {
    EXPECT_EQ(m.linea1, QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación"));
    EXPECT_EQ(m.linea2, QStringLiteral("Confirme si desea cerrar la ventana"));
    EXPECT_FALSE(m.botonSi);
  }
  EXPECT_EQ(accion, GetParam().libera ? caFree : caNone);
}

// In "SiYNo" the first bar is accepted and the second refused: two questions and caNone. In
// "PrimeroNo" the second bar is never asked, though it has changes too.
INSTANTIATE_TEST_SUITE_P(Respuestas, CierreConCambios,
                         ::testing::Values(CasoCierre{"SiYNo", {true, false}, 2, false},
                                           CasoCierre{"SiYSi", {true, true}, 2, true},
                                           CasoCierre{"PrimeroNo", {false}, 1, false}),
                         [](const ::testing::TestParamInfo<CasoCierre>& i) { return std::string(i.param.nombre); });

// Closing the window for real: "No" leaves the screen open and working,
// on its own and as a child of the main window's document area.
class CierreReal : public Cierre, public ::testing::WithParamInterface<bool> {
 protected:
  // The window the user closes: the screen or its document window.
  QWidget* Ventana() { return sub ? static_cast<QWidget*>(sub) : &f; }
  // Called from the test body before Ventana(), which returns the screen itself until sub is set.
  // The real handler is hooked here, so close() reaches it through the window's own close event.
  void Abrir() {
    f.OnClose = ConfirmarCierreVentana;
    if (GetParam()) {
      area = std::make_unique<QMdiArea>();
      sub = area->addSubWindow(&f);
      area->show();
      sub->show();
    }
    f.show();
    ASSERT_TRUE(f.isVisible());
  }
  void TearDown() override {
    // The screen lives on the stack: take it back from the area.
    if (sub && sub->widget() == &f) sub->setWidget(nullptr);
    f.setParent(nullptr);
  }
  // A member of the derived class, so it is destroyed before the fixture's f. An area deletes its
  // document windows and their contents, which is why the screen has to be out of it by then.
  std::unique_ptr<QMdiArea> area;
  QMdiSubWindow* sub = nullptr;
};

TEST_P(CierreReal, NoDejaLaPantallaAbierta) {
  Abrir();
  Mensajes().Responder(false);
  // One answer is enough for two changed bars, since the first "No" ends the questions. close()
  // returns false when the close event is refused.
  EXPECT_FALSE(Ventana()->close());
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(Ventana()->isVisible());
  // Were this attribute left set by a refused close, Qt would delete the screen at the next
  // accepted one.
  EXPECT_FALSE(f.testAttribute(Qt::WA_DeleteOnClose));
  // Still working: its bar keeps the change, and a second close asks again.
  EXPECT_TRUE(b1->HayModificacion());
  // The first answer has been used up, so the second close needs its own. The confirmations add
  // up, hence 2 below and not 1.
  Mensajes().Responder(false);
  EXPECT_FALSE(Ventana()->close());
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 2);
  EXPECT_TRUE(f.isVisible());
}

TEST_P(CierreReal, SiCierraLaPantalla) {
  Abrir();
  // Leaves one bar with changes, so the single "Yes" covers the whole close.
  b2->setHayModificacion(false);
  Mensajes().Responder(true);
  // Freed on close: keep the screen alive for the fixture.
  f.OnClose = [](QObject* Sender, TCloseAction& Accion) {
    ConfirmarCierreVentana(Sender, Accion);
    if (Accion == caFree) Accion = caHide;
  };
  EXPECT_TRUE(Ventana()->close());
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_FALSE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ventanas, CierreReal, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "EnElAreaDeDocumentos" : "Suelta");
                         });

// A bar on a file whose save runs through the screen's function keys names
// no save button, but its row shows the save picture: it asks too; a bar of
// a process (no save picture) or with no file does not.
QStringList BotonesSinGrabarPropio(const QString& Icono1) {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l << QString();
  l << Icono1;
  while (l.size() < 36) l << QString();
  return l;
}

// The icon text at position 20, the file number of the bar (0 for none) and the questions
// expected.
struct CasoGrabacionPropia {
  const char* nombre;
  const char* icono;
  int fichero;
  int preguntas;
};
class CierreGrabacionPropia : public ::testing::TestWithParam<CasoGrabacionPropia> {};

TEST_P(CierreGrabacionPropia, PreguntaSiLaBarraGraba) {
  TAplicacion a;
  TFormulario f;
  auto* b = new TBarra(&f, &f,
                       {.Name = QStringLiteral("Barra1"),
                        .Fichero = GetParam().fichero,
                        .Botones = BotonesSinGrabarPropio(QString::fromUtf8(GetParam().icono)),
                        .Construir = true});
  // Precondition of the cases: with no save button named, a question can come only from the
  // picture in the row.
  ASSERT_EQ(b->BotonGrabar, 0);
  b->setHayModificacion(true);
  // Goes unused in the two cases that expect no question.
  Mensajes().Responder(false);
  TCloseAction accion = caHide;
  ConfirmarCierreVentana(&f, accion);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), GetParam().preguntas);
  // The count doubles as a flag: 1 question, answered "No", keeps the screen with caNone; 0
  // questions let it go with caFree.
  EXPECT_EQ(accion, GetParam().preguntas ? caNone : caFree);
}

INSTANTIATE_TEST_SUITE_P(Barras, CierreGrabacionPropia,
                         ::testing::Values(CasoGrabacionPropia{"ConDibujoDeGrabar", "Diskette*Grabar subcuenta", 401, 1},
                                           CasoGrabacionPropia{"DeUnProceso", "Proceso*Crear nuevo plan", 401, 0},
                                           // Its screen saves what it shows by hand.
                                           CasoGrabacionPropia{"SinFichero", "Diskette*Grabar características", 0, 0}),
                         [](const ::testing::TestParamInfo<CasoGrabacionPropia>& i) {
                           return std::string(i.param.nombre);
                         });

// With no pending changes the handler asks nothing, clears the check of the leaf whose number
// matches the screen name ("F06" and 6) and frees the screen.
TEST_F(Cierre, DesmarcaLaOpcionDeLaPantalla) {
  TMenuAcceso* menu = NuevoMenuAcceso(a);
  TElementoMenu* hoja = menu->Raiz.Anadir(QStringLiteral("Ficheros"))->Anadir(QStringLiteral("Seis"), 6);
  hoja->Checked = true;
  b1->setHayModificacion(false);
  b2->setHayModificacion(false);
  TCloseAction accion = caHide;
  ConfirmarCierreVentana(&f, accion);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty());
  EXPECT_FALSE(hoja->Checked);
  EXPECT_EQ(accion, caFree);
}

// "F60A" gives number 0, so the leaf 60 must keep its check; reading just the leading digits would
// clear it. The close itself goes on as usual.
TEST_F(Cierre, NombreSinNumeroCierraNormalmente) {
  f.setObjectName(QStringLiteral("F60A"));
  TMenuAcceso* menu = NuevoMenuAcceso(a);
  TElementoMenu* hoja = menu->Raiz.Anadir(QStringLiteral("Ficheros"))->Anadir(QStringLiteral("Sesenta"), 60);
  hoja->Checked = true;
  // Two answers, because both bars still have the changes set in SetUp.
  Mensajes().Responder(true);
  Mensajes().Responder(true);
  TCloseAction accion = caHide;
  ConfirmarCierreVentana(&f, accion);
  EXPECT_TRUE(hoja->Checked);
  EXPECT_EQ(accion, caFree);
}

TEST(MostrarVentana, PantallaMasAnchaQueLaPantallaQuedaAIzquierdaNegativa) {
  // Half the difference, cut towards zero: (800 - 1001) / 2 is -100.5 and gives -100, not -101. A
  // screen that fits gets a positive left: (1024 - 600) / 2 = 212.
  EXPECT_EQ(IzquierdaCentrada(800, 1001), -100);
  EXPECT_EQ(IzquierdaCentrada(1024, 600), 212);
  TAplicacion a;
  TFormulario f;
  const int ancho = f.screen()->geometry().width();
  // 200 wider than the display, whatever its size, so the expected left is -200 / 2 = -100 on
  // every machine.
  f.resize(ancho + 200, 100);
  MostrarVentana(&f);
  EXPECT_EQ(f.x(), -100);
  EXPECT_EQ(f.y(), 2);
}

TEST(MostrarVentana, BarraSinAplicacionAvisaYSigue) {
  TFormulario f;
  TBarra b(&f, &f, {.Name = QStringLiteral("Barra1")});
  // Precondition: no TAplicacion is alive here, unlike in the other tests that show or close a
  // screen.
  ASSERT_EQ(ObtenerAplicacion(), nullptr);
  MostrarVentana(&f);
  // The bar named "Barra1" is reported as "Barra 1". The text after the "|" is the second line of
  // the message, empty here.
  EXPECT_EQ(Mensajes().Textos(), QStringList({QStringLiteral("Propiedad Aplicacion no asignada en Barra 1|")}));
}

}  // namespace
