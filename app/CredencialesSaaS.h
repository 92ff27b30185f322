#pragma once
// The hosted user and password of a family program's company, as they
// travel to the hosted login: two fields, never joined into one text, never
// logged.

#include <QString>

struct TCredencialesSaaS {
  QString Usuario;
  QString Password;
};

class TAplicacion;

// TAplicacion::BuscarAplicacion in the hosted form: company BD of program
// NombreAplicacion located through the hosted login with these
// credentials; the same attachment state and slots as the other forms.
bool BuscarAplicacionSaaS(TAplicacion& Aplicacion, const QString& NombreAplicacion, const QString& Disco,
                          const QString& BD, const TCredencialesSaaS& Credenciales);
