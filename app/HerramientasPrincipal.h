#pragma once
// The tools of the main window shared by the ribbon and the quick-button
// bar: the program manual, the calculator and the web pages. Addresses and
// the calculator's command are settings of SERVICIOS.VZK; an empty one
// means the tool is not available here.

#include <QString>

class QImage;

class TAplicacion;

// A value (trimmed) of the installation's SERVICIOS.VZK; empty when absent.
QString ValorServicio(const TAplicacion& a, const QString& Clave);

// The manual's file names: root folder without its "\" + active program
// code from its fourth character (+ the version's first two characters)
// + ".pdf".
struct TNombresManual {
  QString Versionado;
  QString Simple;
};
TNombresManual NombresManual(const QString& RutaRaiz, const QString& AplicacionActiva, const QString& Version);

// The professional line's news page (URLAREACLIENTESGORVANTI + its path);
// empty without a site.
QString DireccionNovedades(const TAplicacion& a);

// The manual of the program in the viewer (the professional line: its
// news page in the browser): the installed copy, or one
// downloaded from the server's "/Manuales" when a download server is set.
// True when it was shown.
bool MostrarManual(TAplicacion& a);

// Runs the configured calculator (CALCULADORA), not waiting for it. No
// command: nothing happens and false.
bool EjecutarCalculadora(TAplicacion& a);

enum class TPaginaWeb {
  SEPE,             // WEBSEPE
  SeguridadSocial,  // WEBSEGURIDADSOCIAL
  AEAT,             // the tax agency's home host (AEATINICIO)
  WebMarca,         // the brand's home: WEBVELT or WEB
  WebLinea,         // by product line: WEBGORVANTIVENTA, WEBGORVANTI, WEB, WEBVELTSAAS, WEBVELT
};

// The page's configured address (a bare host gets "https://"); empty
// when none is configured.
QString DireccionPaginaWeb(const TAplicacion& a, TPaginaWeb Pagina);

// Opens the page in the desktop's browser; without an address it says
// "Opción no disponible". True when the desktop took it.
bool AbrirPaginaWeb(const TAplicacion& a, TPaginaWeb Pagina);

// The quick-button bar's web button: opens the product line's page, then
// the program ends (exit logged) unless ProgramaWeb is 4-6 or it runs in
// hosted mode. True when the program is to end.
bool PaginaWebyTerminar(TAplicacion& a);

// Print screen: the picture goes into "Pantalla" of the page "Pagina1" of
// the report "ImpresionPantalla" (the program's report definitions), kept
// in proportion inside that frame, and the page is shown in the viewer.
// False when the picture is empty or the report could not be loaded.
bool ImprimirPantalla(const QImage& Pantalla);
