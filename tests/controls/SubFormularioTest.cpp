// The sub-form of a screen: it shows the owner's values of the same names,
// gives back what was typed however it closes, and closes when another
// window of the program becomes active, unless NoCerrar is set.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/Entrada.h"
#include "controls/SubFormulario.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

class TDuena : public TFormulario {
 public:
  TDuena() {
    Nombre = new TEntrada(this, this, {.Name = QStringLiteral("Nombre"), .LongitudEdit = 20});
    Solo = new TEntrada(this, this, {.Name = QStringLiteral("Solo"), .LongitudEdit = 20});
    Loaded();
  }
  TEntrada* Nombre = nullptr;
  TEntrada* Solo = nullptr;
};

class TSub : public TSubFormulario {
 public:
  explicit TSub(TFormulario* Duena) : TSubFormulario(Duena) {
    Nombre = new TEntrada(this, this, {.Name = QStringLiteral("Nombre"), .LongitudEdit = 20});
    Otro = new TEntrada(this, this, {.Name = QStringLiteral("Otro"), .Top = 30, .LongitudEdit = 20});
    Loaded();
  }
  TEntrada* Nombre = nullptr;
  TEntrada* Otro = nullptr;
  int Devueltos = 0;

 protected:
  void Cargar() override { CopiarControles({QStringLiteral("Nombre"), QStringLiteral("Otro")}, true); }
  void Devolver() override {
    ++Devueltos;
    CopiarControles({QStringLiteral("Nombre"), QStringLiteral("Otro")}, false);
  }
};

// Activates another top-level window of the program and lets the form
// react.
void ActivarOtraVentana(QWidget& Otra) {
  Otra.show();
  Otra.activateWindow();
  (void)QTest::qWaitForWindowActive(&Otra);
  QTest::qWait(50);
}

TEST(SubFormulario, SeCierraAlActivarseOtraVentanaYDevuelveLoEscrito) {
  TDuena d;
  d.Nombre->setText(QStringLiteral("ANTES"));
  TSub s(&d);
  QWidget otra;
  otra.resize(100, 100);
  QString visto;
  AlMostrarseModal([&](QWidget*) {
    visto = s.Nombre->Text();
    s.Nombre->Foco();
    Teclado::Pulsar(Qt::Key_End);
    Teclado::Teclear(QStringLiteral(" Y DESPUES"));
    ActivarOtraVentana(otra);
  });
  s.Ejecutar();
  EXPECT_EQ(visto, QStringLiteral("ANTES"));
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(d.Nombre->Text(), QStringLiteral("ANTES Y DESPUES"));
  EXPECT_EQ(s.Devueltos, 1);
  // A name the owner does not hold is left out.
  EXPECT_EQ(d.Solo->Text(), QString());
}

TEST(SubFormulario, ConNoCerrarSigueAbiertaYEscapeLaCierra) {
  TDuena d;
  TSub s(&d);
  QWidget otra;
  otra.resize(100, 100);
  bool abierta = false;
  AlMostrarseModal([&](QWidget*) {
    s.NoCerrar = true;
    ActivarOtraVentana(otra);
    abierta = s.isVisible();
    s.activateWindow();
    (void)QTest::qWaitForWindowActive(&s);
    // Active again: the flag is cleared.
    EXPECT_FALSE(s.NoCerrar);
    s.Nombre->Foco();
    Teclado::Teclear(QStringLiteral("ESC"));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  s.Ejecutar();
  EXPECT_TRUE(abierta);
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(d.Nombre->Text(), QStringLiteral("ESC"));
  EXPECT_EQ(s.Devueltos, 1);
}

}  // namespace
