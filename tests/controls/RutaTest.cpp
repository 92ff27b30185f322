// The folder field: the length check of its value, the characters it
// accepts, a typed path kept as typed in its plain form, its layout, and
// the folder window driven as the user drives it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <memory>

#include "controls/EditVZK.h"
#include "controls/FormularioRuta.h"
#include "controls/Ruta.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Gives each test a real folder tree and an empty form. A test calls Campo first, may set a value
// or drop a handler, and then calls Mostrar, which needs the field already in place.
class Ruta : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpetas.isValid());
    ASSERT_TRUE(QDir(carpetas.path()).mkpath(QStringLiteral("Datos/AEAT")));
    form = std::make_unique<TFormulario>();
    form->resize(400, 200);
  }
  // The field's handlers write to eventos, which is declared after form and so would be destroyed
  // before it. Resetting the form here removes the field while the list still exists.
  void TearDown() override { form.reset(); }

  // Both handlers are installed from the start, so a setValor made before Mostrar is recorded too.
  // Tests of the field without OnTexto set it to null afterwards.
  TRuta* Campo(const PropiedadesRuta& p = {.LongitudEdit = 200}) {
    campo = new TRuta(form.get(), form.get(), p);
    campo->OnTexto = [this](QObject*) { eventos << QStringLiteral("OnTexto"); };
    campo->OnSalidaconCambio = [this](QObject*) { eventos << QStringLiteral("OnSalidaconCambio"); };
    return campo;
  }
  void Mostrar() {
    // Made after the field, so it is the next stop in Qt's focus chain and shows when the focus
    // has moved on.
    siguiente = new QLineEdit(form.get());
    siguiente->move(0, 100);
    form->Loaded();
    ASSERT_TRUE(MostrarActiva(form.get()));
  }
  // The folder button clicked; the screen is active again afterwards.
  void Pulsar(QToolButton* Boton) {
    // click() runs the handler at once and returns after the modal window has closed, so
    // ClicarYCerrar has to be called before this.
    Boton->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QString Carpeta(const QString& Relativa) const { return QDir(carpetas.path()).filePath(Relativa); }

  // Clicks a folder of the window's tree, then closes it with "Aceptar" or
  // with Escape.
  void ClicarYCerrar(const QString& Carpeta, bool Aceptar) {
    // The folder is captured by copy because the lambda runs later, when the window appears and
    // the caller's string may be gone.
    AlMostrarseModal([Carpeta, Aceptar](QWidget* v) {
      auto* ventana = qobject_cast<TVentanaRuta*>(v);
      ASSERT_NE(ventana, nullptr);
      EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Selección de carpeta"));
      // An empty folder means that nothing is clicked in the tree.
      if (!Carpeta.isEmpty()) {
        // The tree has to be brought to the folder first: visualRect gives no usable rectangle for
        // an item that is not laid out.
        ASSERT_TRUE(ventana->SituarEn(Carpeta));
        const QModelIndex i = ventana->Indice(Carpeta);
        QTest::mouseClick(ventana->Arbol->viewport(), Qt::LeftButton, {},
                          ventana->Arbol->visualRect(i).center());
      }
      if (Aceptar)
        ventana->BotonSi2->click();
      else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
  }

  QTemporaryDir carpetas;
  std::unique_ptr<TFormulario> form;
  TRuta* campo = nullptr;
  QLineEdit* siguiente = nullptr;
  QStringList eventos;
};

// "/home/ana1" has exactly 10 characters and fits. "/home/ana12" has 11, so it is refused with a
// message and the field is left empty instead of keeping the earlier value.
TEST_F(Ruta, ValorHastaLaLongitudSeAceptaYMasLargoSeRechaza) {
  Campo({.LongitudEdit = 10});
  campo->setValor(QStringLiteral("/home/ana1"));
  EXPECT_EQ(campo->Text(), QStringLiteral("/home/ana1"));
  EXPECT_EQ(campo->Edicion->text(), QStringLiteral("/home/ana1"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // The same value again: nothing happens.
  campo->setValor(QStringLiteral("/home/ana1"));
  EXPECT_EQ(eventos, QStringList{"OnTexto"});

  campo->setValor(QStringLiteral("/home/ana12"));
  EXPECT_EQ(campo->Text(), QString());
  EXPECT_EQ(campo->Edicion->text(), QString());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Ruta demasiado larga|Debe seleccionar una ruta que no supere los 10 caracteres"});
  // The second event comes from the refused value, which emptied a field that held text.
  EXPECT_EQ(eventos, (QStringList{"OnTexto", "OnTexto"}));
}

TEST_F(Ruta, CaracteresLimitaLoQueSeTeclea) {
  Campo({.Caracteres = QStringLiteral("0123456789")});
  int cambios = 0;
  campo->OnChange = [&](QObject*) { ++cambios; };
  Mostrar();
  campo->Foco();
  Teclado::Teclear(QStringLiteral("a1b2"));
  Teclado::Pulsar(Qt::Key_Backspace);
  EXPECT_EQ(campo->Edicion->text(), QStringLiteral("1"));
  // The two digits and the Backspace make three changes; the refused letters make none.
  EXPECT_EQ(cambios, 3);
}

// The doubled slash, the "." and the last slash go, and ".." cancels "aeat". The capitals stay as
// typed. A typed path is reported on leaving, not through OnTexto.
TEST_F(Ruta, LaRutaTecleadaSeGuardaSinMayusculasYEnSuFormaLlana) {
  Campo();
  Mostrar();
  campo->Foco();
  Teclado::Teclear(QStringLiteral("/home/Ana//aeat/./../Docs/"));
  Teclado::Salir();
  EXPECT_EQ(campo->Text(), QStringLiteral("/home/Ana/Docs"));
  EXPECT_EQ(campo->Edicion->text(), QStringLiteral("/home/Ana/Docs"));
  EXPECT_EQ(eventos, QStringList{"OnSalidaconCambio"});
  EXPECT_EQ(QApplication::focusWidget(), siguiente);
}

// The click in the tree is what chooses the folder, so Escape does not undo it. Without an OnTexto
// handler the focus goes on to the next control.
TEST_F(Ruta, LaCarpetaClicadaSeTomaAunqueSeCierreConEscape) {
  Campo();
  campo->OnTexto = nullptr;
  Mostrar();
  const QString aeat = Carpeta(QStringLiteral("Datos/AEAT"));
  ClicarYCerrar(aeat, false);
  Pulsar(campo->Boton);
  EXPECT_EQ(campo->Valor().toString(), aeat);
  EXPECT_EQ(campo->Edicion->text(), aeat);
  // The focus moved on, so the change was reported on leaving.
  EXPECT_EQ(QApplication::focusWidget(), siguiente);
  EXPECT_EQ(eventos, QStringList{"OnSalidaconCambio"});
  ASSERT_NE(campo->Formulario, nullptr);
  EXPECT_EQ(campo->Formulario->RutaLeida, aeat);
}

// With a handler the choice is reported through OnTexto at once and the focus stays in the field,
// so no leaving event follows.
TEST_F(Ruta, ConOnTextoElFocoVuelveAlCampo) {
  Campo();
  Mostrar();
  const QString datos = Carpeta(QStringLiteral("Datos"));
  ClicarYCerrar(datos, true);
  Pulsar(campo->Boton);
  EXPECT_EQ(campo->Text(), datos);
  EXPECT_EQ(eventos, QStringList{"OnTexto"});
  EXPECT_EQ(QApplication::focusWidget(), campo->Edicion);
}

// Choosing the folder already held raises no event, not even on leaving, yet the focus moves on as
// after a real choice.
TEST_F(Ruta, LaMismaCarpetaNoCambiaNadaYElFocoSigue) {
  Campo();
  campo->OnTexto = nullptr;
  const QString datos = Carpeta(QStringLiteral("Datos"));
  campo->setValor(datos);
  Mostrar();
  ClicarYCerrar(datos, true);
  Pulsar(campo->Boton);
  EXPECT_EQ(campo->Text(), datos);
  EXPECT_EQ(QApplication::focusWidget(), siguiente);
  EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(Ruta, UnaCarpetaQueYaNoExisteAbreLaVentanaYNadaCambia) {
  Campo();
  campo->setValor(Carpeta(QStringLiteral("Borrada")));
  // setValor has just raised OnTexto; clearing the list leaves what the window causes.
  eventos.clear();
  Mostrar();
  ClicarYCerrar(QString(), false);
  Pulsar(campo->Boton);
  EXPECT_EQ(campo->Text(), Carpeta(QStringLiteral("Borrada")));
  EXPECT_TRUE(eventos.isEmpty());
  // Nothing chosen: the field keeps the focus.
  EXPECT_EQ(QApplication::focusWidget(), campo->Edicion);
}

// One layout: the properties given and the expected width and height of the field, with the width
// of its button, 0 when it is hidden.
struct CasoDisposicion {
  const char* nombre;
  PropiedadesRuta propiedades;
  int ancho;
  int alto;
  int boton;
};

// Names the case in failure messages, where GoogleTest would otherwise print the struct's raw
// bytes. It has to stay in the namespace of the type to be found.
void PrintTo(const CasoDisposicion& c, std::ostream* os) { *os << c.nombre; }

// Ruta is already a Test, so the parameter comes from WithParamInterface; TestWithParam would
// bring in a second Test base.
class DisposicionRuta : public Ruta, public ::testing::WithParamInterface<CasoDisposicion> {};

TEST_P(DisposicionRuta, AnchoYAlto) {
  const CasoDisposicion& c = GetParam();
  Campo(c.propiedades);
  EXPECT_EQ(campo->width(), c.ancho);
  EXPECT_EQ(campo->height(), c.alto);
  EXPECT_EQ(campo->Boton->width(), c.boton);
  // A visible button starts one pixel after the edit; a hidden one has no position to check.
  if (c.boton > 0) {
    EXPECT_EQ(campo->Boton->x(), campo->Edicion->x() + campo->Edicion->width() + 1);
  }
}

// With the title on the left the width is 200 + 30 + 50 + 3 = 283. The small button takes 10 off,
// no button takes 30 off, and a title above removes the 50, giving 233. The large font raises 21
// to 29 on the left but leaves 35 above.
INSTANTIATE_TEST_SUITE_P(
    Casos, DisposicionRuta,
    ::testing::Values(
        CasoDisposicion{"Izquierda", {.WidthEntrada = 200}, 200 + 30 + 50 + 3, 21, 30},
        CasoDisposicion{"IzquierdaGrande", {.WidthEntrada = 200, .FontGrande = true}, 283, 29, 30},
        CasoDisposicion{"BotonPequeno", {.WidthEntrada = 200, .BotonPequeno = true}, 273, 21, 20},
        CasoDisposicion{"SinBoton", {.WidthEntrada = 200, .NoVisualizarBoton = true}, 253, 21, 0},
        CasoDisposicion{"Arriba", {.TituloPos = TTituloPos::Arriba, .WidthEntrada = 200}, 233, 35, 30},
        CasoDisposicion{"ArribaGrande",
                        {.TituloPos = TTituloPos::Arriba, .WidthEntrada = 200, .FontGrande = true}, 233, 35,
                        30}));

}  // namespace

namespace {

struct CasoRutaPlana {
  const char* tecleado;
  const char* plana;
};

class RutaPlanaTest : public ::testing::TestWithParam<CasoRutaPlana> {};

// The literals hold accented letters, so both sides are read as UTF-8.
TEST_P(RutaPlanaTest, FormaLlana) {
  EXPECT_EQ(RutaPlana(QString::fromUtf8(GetParam().tecleado)), QString::fromUtf8(GetParam().plana));
}

// The root keeps its slash although other trailing ones go. In "/srv/a/../../../etc" two ".." use
// up both folders and the third stays at the root, giving "/etc". Tabs and line breaks are removed
// even inside a name, outer spaces are trimmed, and the space within "Año 2015" is kept.
INSTANTIATE_TEST_SUITE_P(
    Casos, RutaPlanaTest,
    ::testing::Values(CasoRutaPlana{"", ""}, CasoRutaPlana{"   ", ""}, CasoRutaPlana{"/", "/"},
                      CasoRutaPlana{"/home/Ana/", "/home/Ana"}, CasoRutaPlana{" /home//Ana/./AEAT ", "/home/Ana/AEAT"},
                      CasoRutaPlana{"/srv/a/../../../etc", "/etc"}, CasoRutaPlana{"/..", "/"}, CasoRutaPlana{"/srv/da\ttos\n", "/srv/datos"},
                      CasoRutaPlana{"Año 2015/Ñ", "Año 2015/Ñ"}));

}  // namespace
