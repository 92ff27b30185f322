#pragma once
// The company of the whole-program tests of Modelo 202, on the company the
// program opened: periods 2014 and 2015, the corporate-tax result (box
// 599) of 2013 and 2014, the company's tax id, name and account, payment
// by debit ("Adeudo en cuenta"), and the agency's files written to
// Carpeta.

#include <QString>

#include "accounting/ParametrosEmpresa.h"
#include "support/programa/FilasPrograma.h"

inline void EmpresaModelo202(const QString& Carpeta) {
  InsertarEnPrograma(20, {{"COD", "2014"}, {"NOM", "Año 2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
  InsertarEnPrograma(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
  InsertarEnPrograma(140, {{"ANO", "2014"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "12.000,00"}});
  InsertarEnPrograma(140, {{"ANO", "2013"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "99.999,00"}});
  TParametrosActual& p = ParametrosActual();
  p.CIF = QStringLiteral("B12345674");
  p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
  p.CCC = QStringLiteral("ES9121000418450200051332");
  p.ModalidadPagoAEAT = 2;  // proposes "Adeudo en cuenta"
  p.CaracteristicasSociedades.clear();
  p.RutaFicherosAEAT = Carpeta + QLatin1Char('/');
}
