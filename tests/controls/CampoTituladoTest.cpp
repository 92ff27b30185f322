// What every titled field does with its title and its size: a title wider
// than its space is drawn whole inside it, never cut nor under the boxes,
// and a field put in a layout keeps the size it gives itself, so that it
// shows and takes what is typed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "controls/Entrada.h"
#include "controls/Iban.h"
#include "controls/LetraPrograma.h"
#include "controls/Ruta.h"
#include "support/widgets/Teclado.h"

namespace {

// Eight capital I's: each is one stroke, so the strokes drawn count the
// letters shown.
const QString kTituloLargo = QStringLiteral("I I I I I I I I");
constexpr int kLetras = 8;

// The runs of inked columns of the label as drawn on white.
int TrazosDibujados(QLabel* Etiqueta) {
  QImage imagen(Etiqueta->size(), QImage::Format_ARGB32);
  imagen.fill(Qt::white);
  Etiqueta->render(&imagen);
  int trazos = 0;
  bool dentro = false;
  for (int x = 0; x < imagen.width(); ++x) {
    bool tinta = false;
    for (int y = 0; y < imagen.height() && !tinta; ++y) tinta = qGray(imagen.pixel(x, y)) < 200;
    if (tinta && !dentro) ++trazos;
    dentro = tinta;
  }
  return trazos;
}

struct CasoTitulo {
  const char* nombre;
  // Makes the field with the long title in the form; the title's space
  // (from the field's corner) and the box that follows or lies under it.
  std::function<TCampoTitulado*(TFormulario*)> crear;
  QRect espacio;
};

void PrintTo(const CasoTitulo& c, std::ostream* os) { *os << c.nombre; }

class TituloAncho : public ::testing::TestWithParam<CasoTitulo> {};

TEST_P(TituloAncho, SeDibujaEnteroDentroDeSuEspacio) {
  TFormulario form;
  form.setFont(LetraPrograma());
  form.resize(500, 200);
  TCampoTitulado* campo = GetParam().crear(&form);
  form.show();
  QLabel* etiqueta = campo->Etiqueta;
  // The case is one where the text does not fit its space.
  ASSERT_GT(etiqueta->fontMetrics().horizontalAdvance(kTituloLargo), GetParam().espacio.width());
  EXPECT_TRUE(GetParam().espacio.contains(etiqueta->geometry()))
      << etiqueta->geometry().x() << "," << etiqueta->geometry().width();
  EXPECT_FALSE(etiqueta->geometry().intersects(campo->Edicion->geometry()));
  EXPECT_EQ(TrazosDibujados(etiqueta), kLetras);
}

INSTANTIATE_TEST_SUITE_P(
    Campos, TituloAncho,
    ::testing::Values(
        CasoTitulo{"EntradaIzquierda",
                   [](TFormulario* f) -> TCampoTitulado* {
                     return new TEntrada(f, f, {.Titulo = kTituloLargo, .TituloEsp = 30, .EdicionWidth = 80});
                   },
                   {0, 0, 30, 21}},
        CasoTitulo{"EntradaArriba",
                   [](TFormulario* f) -> TCampoTitulado* {
                     return new TEntrada(
                         f, f, {.Titulo = kTituloLargo, .TituloPos = TTituloPos::Arriba, .EdicionWidth = 25});
                   },
                   {0, 0, 25, 14}},
        CasoTitulo{"RutaIzquierda",
                   [](TFormulario* f) -> TCampoTitulado* {
                     return new TRuta(f, f, {.Titulo = kTituloLargo, .TituloEsp = 30});
                   },
                   {0, 0, 30, 21}},
        CasoTitulo{"IbanArriba",
                   [](TFormulario* f) -> TCampoTitulado* {
                     return new TIban(f, f,
                                      {.Titulo = kTituloLargo, .TituloPos = TTituloPos::Arriba, .EdicionWidth = 20,
                                       .SalidaWidth = 1});
                   },
                   {0, 0, 22, 14}}),
    [](const ::testing::TestParamInfo<CasoTitulo>& i) { return std::string(i.param.nombre); });

// A title that fits is drawn as it is, at the left of its space.
TEST(TituloCorto, SeDibujaASuAnchoNatural) {
  TFormulario form;
  form.setFont(LetraPrograma());
  auto* campo = new TEntrada(&form, &form, {.Titulo = kTituloLargo, .TituloEsp = 200, .EdicionWidth = 80});
  form.show();
  EXPECT_EQ(campo->Etiqueta->geometry(), QRect(0, 3, 200, campo->Etiqueta->sizeHint().height()));
  EXPECT_EQ(TrazosDibujados(campo->Etiqueta), kLetras);
  QImage imagen(campo->Etiqueta->size(), QImage::Format_ARGB32);
  imagen.fill(Qt::white);
  campo->Etiqueta->render(&imagen);
  int derecha = 0;
  for (int x = 0; x < imagen.width(); ++x)
    for (int y = 0; y < imagen.height(); ++y)
      if (qGray(imagen.pixel(x, y)) < 200) derecha = x;
  const int natural = campo->Etiqueta->fontMetrics().horizontalAdvance(kTituloLargo);
  EXPECT_LE(derecha, natural);
  EXPECT_GE(derecha, natural - 6);
}

// Fields in a group box laid out by a column: each is as high as it makes
// itself, shown, and typed into.
struct CasoEnColumna {
  const char* nombre;
  std::function<TCampoTitulado*(TFormulario*, QWidget*)> crear;
  QSize tamano;
};

void PrintTo(const CasoEnColumna& c, std::ostream* os) { *os << c.nombre; }

class CampoEnColumna : public ::testing::TestWithParam<CasoEnColumna> {};

TEST_P(CampoEnColumna, TieneSuTamanoYSeEscribe) {
  TFormulario form;
  form.setFont(LetraPrograma());
  auto* raiz = new QVBoxLayout(&form);
  auto* grupo = new QGroupBox(QStringLiteral("Grupo"), &form);
  auto* columna = new QVBoxLayout(grupo);
  TCampoTitulado* campo = GetParam().crear(&form, grupo);
  auto* otro = new TEntrada(&form, grupo, {.Name = QStringLiteral("Otro"), .Titulo = QStringLiteral("Otro")});
  columna->addWidget(campo);
  columna->addWidget(otro);
  raiz->addWidget(grupo);
  raiz->addStretch();
  form.resize(500, 300);
  form.Loaded();
  ASSERT_TRUE(MostrarActiva(&form));
  QCoreApplication::processEvents();
  EXPECT_EQ(campo->size(), GetParam().tamano);
  EXPECT_TRUE(grupo->contentsRect().contains(campo->geometry()));
  EXPECT_FALSE(campo->geometry().intersects(otro->geometry()));
  EXPECT_TRUE(campo->Edicion->isVisible());
  EXPECT_GT(campo->Edicion->height(), 0);
  campo->Edicion->setFocus(Qt::TabFocusReason);
  Teclado::Teclear(QStringLiteral("abc"));
  EXPECT_EQ(campo->Edicion->text(), QStringLiteral("abc"));
}

INSTANTIATE_TEST_SUITE_P(
    Campos, CampoEnColumna,
    ::testing::Values(
        CasoEnColumna{"Entrada",
                      [](TFormulario* f, QWidget* p) -> TCampoTitulado* {
                        return new TEntrada(f, p, {.Titulo = QStringLiteral("Serie"), .TituloEsp = 90,
                                                   .EdicionWidth = 100});
                      },
                      {190, 21}},
        CasoEnColumna{"EntradaArriba",
                      [](TFormulario* f, QWidget* p) -> TCampoTitulado* {
                        return new TEntrada(f, p, {.Titulo = QStringLiteral("Serie"),
                                                   .TituloPos = TTituloPos::Arriba, .EdicionWidth = 100});
                      },
                      {100, 35}},
        CasoEnColumna{"Ruta",
                      [](TFormulario* f, QWidget* p) -> TCampoTitulado* {
                        return new TRuta(f, p, {.Titulo = QStringLiteral("Carpeta"), .TituloEsp = 60,
                                                .WidthEntrada = 150});
                      },
                      {60 + 150 + 30 + 3, 21}}),
    [](const ::testing::TestParamInfo<CasoEnColumna>& i) { return std::string(i.param.nombre); });

}  // namespace
