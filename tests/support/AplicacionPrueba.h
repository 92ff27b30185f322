#pragma once
// The application object of a test on a temporary installation root.

#include <QString>
#include <memory>

class TAplicacion;
class TRaizTemporal;

// Points the program disk and root path of Aplicacion at Raiz.
void SituarEnRaiz(TAplicacion& Aplicacion, const TRaizTemporal& Raiz);

// A new application object on Raiz.
std::unique_ptr<TAplicacion> AplicacionEnRaiz(const TRaizTemporal& Raiz);

// A new application object of the program "DUVURO" on Raiz, its data disk
// the program's.
std::unique_ptr<TAplicacion> AplicacionDuvuroEnRaiz(const TRaizTemporal& Raiz);


// The application object of the program "DUVURO" on Raiz with company BD
// on the engine TipoBD, connected as the opening leaves it: its data
// folder, database, temporary folders and lock marker. True when the
// connection step failed.
bool ConectarEmpresaEnRaiz(TAplicacion& Aplicacion, const TRaizTemporal& Raiz, const QString& BD, int TipoBD);
