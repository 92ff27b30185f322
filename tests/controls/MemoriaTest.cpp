// The rich-text memo, offscreen: F8 and F11 on the cursor's line, the
// related memo kept line by line, the colours on entering and leaving, and
// the styles chosen in the style window applied to the selection.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

#include "app/Aplicacion.h"
#include "controls/Formulario.h"
#include "controls/Memoria.h"
#include "controls/MemoriaPropiedades.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Sets up a form with a plain edit and two memos side by side. The edit gives the focus somewhere
// to go, and the memos carry names because one is tied to the other by name.
class Memoria : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    f.resize(600, 400);
    otro = new QLineEdit(&f);
    texto = new TMemoria(&f, &f);
    texto->setName(QStringLiteral("Texto"));
    texto->setGeometry(0, 30, 300, 200);
    importes = new TMemoria(&f, &f);
    importes->setName(QStringLiteral("Importes"));
    importes->setGeometry(300, 30, 200, 200);
    // Focus and typed keys reach a widget only in the active window, so a form that fails to
    // activate stops the test here.
    ASSERT_TRUE(MostrarActiva(&f));
  }
  QColor Fondo(TMemoria* m) const { return m->palette().color(QPalette::Base); }

  // Members are destroyed in reverse order: the form goes before the application, and the
  // temporary root goes last.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  TFormulario f;
  QLineEdit* otro = nullptr;
  TMemoria* texto = nullptr;
  TMemoria* importes = nullptr;
};

// F8 spreads "A B C" from 5 to 9 characters, two more spaces in each gap, and leaves the line
// above alone. F11 cuts a line of 29 characters to "Una línea" and does not wrap the rest onto a
// new line.
TEST_F(Memoria, F8JustificaYF11AjustaLaLineaDelCursor) {
  texto->setMaxLongitud(20);
  texto->setLineas({QStringLiteral("primera"), QStringLiteral("A B C")});
  texto->setFocus();
  // Blocks count from 0, so this is the second line.
  QTextCursor c(texto->document()->findBlockByNumber(1));
  texto->setTextCursor(c);
  QTest::keyClick(texto, Qt::Key_F8);
  EXPECT_EQ(texto->Lineas(), (QStringList{QStringLiteral("primera"), QStringLiteral("A   B   C")}));
  texto->setLineas({QStringLiteral("Una línea más larga que nueve")});
  texto->moveCursor(QTextCursor::End);
  QTest::keyClick(texto, Qt::Key_F11);
  EXPECT_EQ(texto->Lineas(), QStringList{QStringLiteral("Una línea")});
}

TEST_F(Memoria, CalculoYDevolverEurosSobreSusLineas) {
  // The filler puts the amounts in the 11 characters after the 49th. A trailing minus makes an
  // amount negative and the line without one adds nothing: 166386 - 1234.5 = 165151.5.
  const QString t = QString(49, QLatin1Char('x'));
  texto->setLineas({t + QStringLiteral("  1.234,50-"), t + QStringLiteral("    166.386"), QStringLiteral("texto")});
  EXPECT_DOUBLE_EQ(texto->Calculo(), 166386 - 1234.50);
  texto->DevolverEuros();
  // 166386 / 166.386 = 1000, written back right-aligned in the same 11 characters.
  EXPECT_EQ(texto->Lineas().at(1), t + QStringLiteral("   1.000,00"));
  EXPECT_EQ(texto->Lineas().at(2), QStringLiteral("texto"));
}

TEST_F(Memoria, ElMemoRelacionadoSigueLineaALinea) {
  texto->setMemoRelacionado(QStringLiteral("Importes"));
  texto->SetFocus();
  // Entering gives the empty related memo its line.
  EXPECT_EQ(importes->Lineas(), QStringList{QString()});
  EXPECT_EQ(Fondo(texto), QColor(Qt::white));
  Teclado::Teclear(QStringLiteral("uno"));
  QTest::keyClick(texto, Qt::Key_Return);
  Teclado::Teclear(QStringLiteral("dos"));
  QTest::keyClick(texto, Qt::Key_Return);
  // Two words and two Returns leave three lines, the last one empty, and the related memo has as
  // many.
  EXPECT_EQ(importes->Lineas().size(), 3);
  EXPECT_EQ(importes->textCursor().blockNumber(), 2);
  QTest::keyClick(texto, Qt::Key_Up);
  EXPECT_EQ(importes->textCursor().blockNumber(), 1);
  // Delete on an empty line takes the related line away too.
  texto->moveCursor(QTextCursor::End);
  QTest::keyClick(texto, Qt::Key_Delete);
  EXPECT_EQ(importes->Lineas().size(), 2);
  otro->setFocus();
  EXPECT_EQ(Fondo(texto), texto->ColorCampoNormal);
}

TEST_F(Memoria, ColorNormalCremaYActivoBlanco) {
  // 15069695 = $00E5F1FF: red 255, green 241, blue 229.
  EXPECT_EQ(texto->ColorCampoNormal, QColor(255, 241, 229));
  EXPECT_EQ(texto->ColorCampoActivo, QColor(Qt::white));
}

TEST_F(Memoria, AzulEnLaVentanaDeEstilosYModificarStilos) {
  texto->setPlainText(QStringLiteral("texto azul"));
  QTextCursor c(texto->document());
  c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  texto->setTextCursor(c);
  // Registered before CrearPanel, which does not return until the modal window is closed.
  AlMostrarseModal([](QWidget* w) {
    auto* v = qobject_cast<TForm_MemoriaPropiedades*>(w);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Propiedades del Texto Seleccionado"));
    v->TipoLetra->setCurrentIndex(1);
    v->Color->setCurrentIndex(2);
    v->Aceptar();
  });
  texto->CrearPanel();
  // Blue sits in the highest byte: 16711680 = 255 * 65536, which the format below shows as
  // QColor(0, 0, 255).
  EXPECT_EQ(texto->FColorFuente, 16711680u);
  EXPECT_EQ(texto->FFuente, QStringLiteral("Arial"));
  texto->ModificarStilos();
  QTextCursor dentro(texto->document());
  // charFormat reads the character before the cursor, so position 3 looks at the third letter,
  // inside the selection.
  dentro.setPosition(3);
  const QTextCharFormat fmt = dentro.charFormat();
  EXPECT_EQ(fmt.foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(fmt.fontPointSize(), 10);
  EXPECT_EQ(fmt.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
}

TEST_F(Memoria, F12CierraLaVentanaSinGuardar) {
  AlMostrarseModal([](QWidget* w) {
    auto* v = qobject_cast<TForm_MemoriaPropiedades*>(w);
    v->Color->setCurrentIndex(1);
    QTest::keyClick(v, Qt::Key_F12);
  });
  texto->CrearPanel();
  // The colour picked before F12 is dropped and the initial 0 stays.
  EXPECT_EQ(texto->FColorFuente, 0u);
}

}  // namespace
