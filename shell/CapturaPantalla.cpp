#include "shell/CapturaPantalla.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "app/HerramientasPrincipal.h"

QImage CapturarPantalla(QWidget* Ventana) {
  QWidget* principal = Ventana ? Ventana->window() : nullptr;
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    QScreen* pantalla = principal ? principal->screen() : QGuiApplication::primaryScreen();
    if (pantalla) {
      const QImage escritorio = pantalla->grabWindow(0).toImage();
      if (!escritorio.isNull()) return escritorio;
    }
  }
  // Other window systems do not hand out the desktop.
  return principal ? principal->grab().toImage() : QImage();
}

bool ImprimirPantallaDe(QWidget* Ventana) { return ImprimirPantalla(CapturarPantalla(Ventana)); }
