#pragma once
// The non-visual steps of the start-up processes of a company's opening:
// the product menu, the listing logo, the 1990 books flag, the design years
// of the tax forms, the legislation data's versions, and the small services
// that screens call (the count of entry headers and the layout file name).

#include <QString>

class TAplicacion;
struct TDatosPrincipal;

// The installation kind and product menu from the product flags (the
// second pair for a company marked SoloDepSoc): both "VZKDYS" 3, deposit
// "VZKCUE" 1, corporate tax "VZKSOD" 2, neither empty 0.
void TipoProducto(bool Deposito, bool Sociedades, int& TipoInstalacion, QString& OtroMenu);

// The design years from the program's version (15300: VersionAno 15,
// VersionProg 3, books 2014, versions 2014/2015/2015).
void AnosDiseno(int VersionPrograma, TDatosPrincipal& Datos);

// The first listing logo that exists: <RutaDatos>/<BDatos>_L.JPG, _L.BMP,
// then LOGO.JPG and LOGO.BMP of the local root; empty when none.
QString FicheroLogotipo(const TAplicacion& Aplicacion);

// The 1990 books flag of the company: record 13 of file 12 loses SOPIV2
// and the flag is cleared in memory while the company stays open.
void LimpiarLibrosdel90();

// The legislation version of a CONN000.TXT text: the version number of its
// last "VERSION" line, 100 when there is none. With Datos, the changes of
// the versions above VersionInstalada are appended to LineaActualizacion
// (30 at most; the later ones are dropped).
int VersionLegislacion(const QString& Texto, int VersionInstalada = 0, TDatosPrincipal* Datos = nullptr);
// The installed copy's version (100 when the file or the line is missing).
int VersionLegislacionInstalada(const TAplicacion& Aplicacion);
// The server copy's version, fetched from "/datoslegislacion" into the
// temporary folder; the announced changes above VersionInstalada in
// LineaActualizacion. 100 (nothing to install) when no download server is
// configured or the transfer fails.
int LeerVersionInternetFicheros(int VersionInstalada);
// The help window's text announcing the installed changes.
QString TextoModificacionesLegislacion(const TDatosPrincipal& Datos);

// The number of entry headers (file 6) of the period; all when empty.
int ContarAsientos(const QString& Ejercicio);

// The report layout file of a model: <root>/<code>/REPORTS/<code>[NNN]_<name>.fr3
// (no number for model 1).
QString NombreFicheroFastReport(const QString& Programa, int Modelo, const QString& NombreReport);
QString FicheroFastReport(const TAplicacion& Aplicacion, int Modelo, const QString& NombreReport);

// Starts the document uploader for a company held on the web: the
// customer-area user is validated and the user name (never the password)
// written to the installation settings; SubiraWeb is set. No uploader
// command is configured on this platform, so none is started.
void ArrancarSubidaWeb(TAplicacion& Aplicacion);

// The legislation-data check of the start-up: when the server's version is
// above the installed one, the program's legislation files are installed
// and the announced changes shown in the help window.
void ComprobarLegislacion(TAplicacion& Aplicacion);

// The companies of a program in the company registry (file 921), and their
// distinct tax ids.
int ContarEmpresasPrograma(int Programa);
int ContarNifsEmpresas(int Programa);
