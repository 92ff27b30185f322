#pragma once
// The web window and the brands' about-box texts. The page opens in the
// desktop's default browser; the window's size is still worked out here
// for an embedded view.

#include <QSize>
#include <QString>

class TAplicacion;

class TFormularioWebBrowser {
 public:
  QString Pagina;
  int Alto = 0;   // 0: automatic
  int Ancho = 0;  // 0: automatic
  bool Automatico = false;
  // Opens Pagina; without one it says "Opción no disponible". True when
  // the desktop took it.
  bool Execute();
};

// 900 wide and 570, 734 (screen over 800) or 840 (over 1000) high, unless
// both Alto and Ancho are given.
QSize TamanoVentanaWeb(int Alto, int Ancho, int AlturaPantalla);

// "Versión: 1.5.03" from the key VERSION (1503) of the configuration
// program's settings file; empty when that file is missing.
QString TextoVersionConfiguracion(const QString& Disco, const QString& Ruta);
