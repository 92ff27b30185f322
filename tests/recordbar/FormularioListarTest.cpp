// The listing-choice window: F1 to F5 choose pictures 1 to 5 (the hidden
// fourth too), a click on a picture chooses it, Escape chooses nothing, and
// without the spreadsheet the fifth picture goes and the window is shorter;
// the bar's AbrirListado hands its NoExcel to the window.

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/Aplicacion.h"
#include "recordbar/Barra.h"
#include "recordbar/FormularioBusqueda.h"
#include "recordbar/FormularioListar.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

TVentanaListar* Ventana(QWidget* w) { return qobject_cast<TVentanaListar*>(w); }

struct CasoTecla {
  const char* nombre;
  Qt::Key tecla;
  int tipo;
};

class TeclaDeListado : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(TeclaDeListado, EligeSuImagen) {
  TFormularioListar f;
  AlMostrarseModal([](QWidget* w) {
    ASSERT_NE(Ventana(w), nullptr);
    Teclado::Pulsar(GetParam().tecla);
  });
  // A picture closes the window without OK: the choice is in Tipo.
  EXPECT_FALSE(f.Execute());
  EXPECT_EQ(f.Tipo, GetParam().tipo);
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclaDeListado,
                         ::testing::Values(CasoTecla{"F1Pantalla", Qt::Key_F1, 1}, CasoTecla{"F3PDF", Qt::Key_F3, 3},
                                           CasoTecla{"F4LaCuartaOculta", Qt::Key_F4, 4},
                                           CasoTecla{"F5Excel", Qt::Key_F5, 5},
                                           CasoTecla{"EscapeNinguna", Qt::Key_Escape, 0}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(FormularioListar, CincoImagenesConLaCuartaOcultaYUnClicEligeLaSuya) {
  TFormularioListar f;
  f.Tipo = 9;  // cleared by the run
  QStringList visibles;
  QSize tamano;
  QString titulo;
  AlMostrarseModal([&](QWidget* w) {
    TVentanaListar* v = Ventana(w);
    ASSERT_NE(v, nullptr);
    titulo = w->windowTitle();
    tamano = w->size();
    for (int n = 1; n <= 5; ++n)
      if (v->Imagen(n)->isVisible()) visibles << v->Etiqueta(n)->text();
    QTest::mouseClick(v->Imagen(2), Qt::LeftButton);
  });
  f.Execute();
  EXPECT_EQ(titulo, QStringLiteral("Gestión de listados"));
  EXPECT_EQ(tamano, QSize(258, 296));
  EXPECT_EQ(visibles, (QStringList{"F1. Pantalla", "F2. Impresora", "F3. PDF", "F5. Excel"}));
  EXPECT_EQ(f.Tipo, 2);
}

TEST(FormularioListar, SinExcelLaBarraLoPasaYLaVentanaEsMasCorta) {
  TFormulario p;
  TBarra b(&p, &p, {.Name = QStringLiteral("Barra1"), .NoExcel = true});
  int alto = 0;
  bool quintaVisible = true;
  AlMostrarseModal([&](QWidget* w) {
    alto = w->height();
    quintaVisible = Ventana(w)->Imagen(5)->isVisible();
    Teclado::Pulsar(Qt::Key_F3);
  });
  EXPECT_EQ(b.AbrirListado(), 3);
  EXPECT_EQ(alto, 250);
  EXPECT_FALSE(quintaVisible);
}

TEST(FormularioListar, EnLaLineaProfesionalEstaVentanaYLaDeBusquedaSonGrises) {
  auto app = std::make_unique<TAplicacion>();
  const QColor gris(120, 120, 120);
  EXPECT_NE(TVentanaListar(false).palette().color(QPalette::Window), gris);
  app->Gorvanti = true;
  EXPECT_EQ(TVentanaListar(false).palette().color(QPalette::Window), gris);
  const TVentanaBusqueda busqueda({QStringLiteral("COD")}, {QStringLiteral("Código")}, {QStringLiteral("1")},
                                  QStringLiteral("COD"));
  EXPECT_EQ(busqueda.palette().color(QPalette::Window), gris);
}

}  // namespace
