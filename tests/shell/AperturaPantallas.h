#pragma once
// What a test that opens every registered screen in turn gives the company
// and the program before each screen, so that no screen closes at opening.

#include <QDir>
#include <QStringList>
#include <QVariantList>

#include "accounting/ParametrosEmpresa.h"
#include "app/DatosPrincipal.h"
#include "controls/RegistroPantallas.h"
#include "data/InsertarRegistros.h"
#include "shell/CrearFormulario.h"
#include "support/programa/EntornoPrograma.h"

// What the screens that close at opening on a company without it need: the
// import screen, an import layout; the transfer to the new chart, a period
// of 2008; the 2013 corporate-tax return, a period of 2013; the
// digitisation board, a document store folder.
inline void PrepararAperturaPantallas(TEntornoPrograma& Entorno) {
  InsertarRegistroConCampos(58, {QStringLiteral("1")}, {"FIC"}, {QStringLiteral("facturas.txt")});
  InsertarRegistroConCampos(20, {QStringLiteral("2008")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2008"), 20080101, 20081231, 2});
  InsertarRegistroConCampos(20, {QStringLiteral("2013")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2013"), 20130101, 20131231, 2});
  ParametrosActual().RutaGestionDocumental = Entorno.Raiz.Ruta(QStringLiteral("GESTION"));
  QDir().mkpath(ParametrosActual().RutaGestionDocumental);
}

// The program version a screen opens at: its own, or an earlier one for a
// screen of an earlier version. The Modelo 390 screens of 2010-2011 and
// 2012-2013 hand any other year over and close: each is given a year it
// serves.
inline int PrepararPantalla(const TEntradaPantalla& E, int Version) {
  if (E.Numero == 136) DatosPrincipal().Modelo390Paso = 2010;
  if (E.Numero == 138) DatosPrincipal().Modelo390Paso = 2012;
  for (int v : {Version, 15200, 15100})
    if (ClaseDePantalla(E.Numero, v) == E.Clase) return v;
  return Version;
}
