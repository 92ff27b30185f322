// The window of the work area a screen lies in: directly, through the
// scroll area of a large screen, and never for a dialog the screen owns.

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "controls/VentanaPantalla.h"

namespace {

TEST(VentanaPantalla, LaDeLaPantallaNuncaLaDeSuDialogo) {
  QMdiArea area;
  auto* pantalla = new QWidget;
  QMdiSubWindow* ventana = area.addSubWindow(pantalla);
  auto* grande = new QWidget;
  auto* desplazamiento = new QScrollArea;
  desplazamiento->setWidget(grande);
  QMdiSubWindow* otra = area.addSubWindow(desplazamiento);
  // A dialog the screen owns is a window of its own: closing it must not
  // close the screen's window.
  QDialog dialogo(pantalla);

  EXPECT_EQ(VentanaDePantalla(pantalla), ventana);
  EXPECT_EQ(VentanaDePantalla(grande), otra);
  EXPECT_EQ(VentanaDePantalla(&dialogo), nullptr);
  EXPECT_EQ(VentanaDePantalla(&area), nullptr);
}

}  // namespace
