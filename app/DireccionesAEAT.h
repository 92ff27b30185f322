#pragma once
// The tax agency's addresses for filing and printing each tax model: one of
// the agency's hosts (settings by role, see TValoresConfigurados) followed
// by a fixed path and query. A host that is not set gives an empty address.

#include <QString>

// The address for the model and year, with Fichero (percent-encoded) as the
// file to file or print; Borrador asks for the draft-printing service.
// Models and years outside the table give the agency's home page.
QString ObtenerUrlAEAT(int Ejercicio, int Modelo, const QString& Fichero, bool Borrador);
QString ObtenerUrlPresentacionAEAT(int Ejercicio, int Modelo, const QString& Fichero);
