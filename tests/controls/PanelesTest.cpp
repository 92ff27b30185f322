/*
 * Checks four small controls by reading back the state Qt holds for them: the panel's title strip,
 * the edit's alignment, the graphic button's clicks and the board's fill of its form. Panels and
 * the board are built on a local form passed as both first arguments, while the edit and the
 * button stand alone without a parent. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "ImpresionQt.h"
#include "controls/BotonGrafico.h"
#include "controls/EditVZK.h"
#include "controls/PanelVZK.h"
#include "controls/Tablero.h"

namespace {

TEST(PanelVZK, TituloYFranja) {
  TFormulario f;
  auto* panel = new TPanelVZK(&f, &f);
  EXPECT_EQ(panel->Titulo(), "Panel");
  QLabel* franja = panel->EtiquetaTitulo();
  EXPECT_EQ(franja->geometry(), QRect(6, 0, 173, 17));
  EXPECT_EQ(franja->text(), "Panel");
  EXPECT_EQ(franja->palette().color(QPalette::WindowText), QColor(153, 51, 51));
  panel->setWidth(300);
  EXPECT_EQ(panel->Width(), 300);
  EXPECT_EQ(franja->x(), 6);
  // The strip keeps 6 pixels free on both sides: 300 - 2 * 6 = 288.
  EXPECT_EQ(franja->width(), 288);
  panel->setTitulo("Datos de cobro");
  EXPECT_EQ(franja->text(), "Datos de cobro");
  // The same title again does not touch the strip.
  franja->setText("otro");
  panel->setTitulo("Datos de cobro");
  EXPECT_EQ(franja->text(), "otro");
}

TEST(PanelVZK, DesdePropiedades) {
  TFormulario f;
  auto* panel = new TPanelVZK(&f, &f, {.Name = "PanelCobro", .Width = 250, .Titulo = "Datos de cobro"});
  EXPECT_EQ(f.FindComponent("PanelCobro"), panel);
  // A width given at construction leaves the same margins: 250 - 12 = 238.
  EXPECT_EQ(panel->EtiquetaTitulo()->width(), 238);
  EXPECT_EQ(panel->EtiquetaTitulo()->text(), "Datos de cobro");
}

TEST(EditVZK, Alineacion) {
  TEditVZK edit(nullptr);
  EXPECT_EQ(edit.Alineacion(), taLeftJustify);
  // alignment() can hold a vertical flag too, so the horizontal one is tested with a mask.
  EXPECT_TRUE(edit.alignment() & Qt::AlignLeft);
  edit.setAlineacion(taRightJustify);
  EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
  edit.setAlineacion(taCenter);
  EXPECT_TRUE(edit.alignment() & Qt::AlignHCenter);
}

TEST(BotonGrafico, ClicDerecho) {
  TBotonGrafico boton(nullptr);
  boton.resize(30, 30);
  boton.show();
  QSignalSpy clics(&boton, &QAbstractButton::clicked);
  // Without a handler a right click does nothing.
  QTest::mouseClick(&boton, Qt::RightButton);
  EXPECT_EQ(clics.count(), 0);
  int derechos = 0;
  QObject* emisor = nullptr;
  boton.OnRightClick = [&](QObject* s) {
    ++derechos;
    emisor = s;
  };
  QTest::mouseClick(&boton, Qt::RightButton);
  EXPECT_EQ(derechos, 1);
  EXPECT_EQ(emisor, &boton);
  // QAbstractButton emits clicked for the left button; the right one reaches the handler alone.
  EXPECT_EQ(clics.count(), 0);
  QTest::mouseClick(&boton, Qt::LeftButton);
  EXPECT_EQ(clics.count(), 1);
  EXPECT_EQ(derechos, 1);
}

TEST(Tablero, AlineadoAlCliente) {
  TFormulario f;
  f.resize(300, 200);
  auto* tablero = new TTablero(&f, &f, {.Name = "Tablero1", .Align = alClient});
  f.show();
  // Lets pending show and layout events run before the geometry is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(tablero->geometry(), QRect(0, 0, 300, 200));
  EXPECT_EQ(tablero->Align(), alClient);
}

}  // namespace
