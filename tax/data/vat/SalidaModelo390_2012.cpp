/*
 * Produces the agency's XML file in the 2012 design while reusing most of the 2014 output.
 * GenerarFicheroXML390_2012 settles the folder first, then initialises and fills a local record,
 * and last hands it to EscribirFicheroXML390 with the 2012 writer as a function pointer, so the
 * checks, the question and the web page are those of the later years.
 */
#include "tax/data/vat/SalidaModelo390_2012.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "tax/data/vat/CeldasModelo390.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/RutaFicherosAgencia.h"
#include "tax/data/vat/SalidaModelo390.h"

QString NombreFichero390_2012(int Ano, const QString& BDatos) {
  return QStringLiteral("390__") + QString::number(Ano) + QLatin1Char('_') + BDatos + QStringLiteral(".XML");
}

void RellenarModelo390_2012(RegistroModelo390& r, const TDatosSalida390& d, const TParametrosActual& p,
                            const QList<TRepresentante390>& Representantes, const QString& BDatos) {
  // The folder is always checked first, so it is never empty here.
  r.RutaFichero = CarpetaFichero390_2014(p.RutaFicherosAEAT, true);
  r.NombreFichero = NombreFichero390_2012(d.Ano, BDatos);
  // A zero wait leaves the value the record already holds.
  if (p.TiempoEsperaAEAT != 0) r.TiempoEspera = p.TiempoEsperaAEAT;
  r.FechaEmision = d.FechaEmision;
  r.Ejercicio = d.Ano;
  r.Administracion = p.CodigoAdministracion;
  DeclaranteModelo390(r, p, Representantes);
  CopiarCeldas390(d.Celdas, r);
}

bool GenerarFicheroXML390_2012(TInforme& Listado, const TDatosSalida390& d) {
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  const TParametrosActual& p = ParametrosActual();
  const TAplicacion* a = ObtenerAplicacion();
  RegistroModelo390 r;
  {
    // The block closes this window before EscribirFicheroXML390 opens the one of its checks.
    TVentanaProceso390 ventana(QStringLiteral("Generando modelo 390"));
    InicializarModelo390(r);
    RellenarModelo390_2012(r, d, p, LeerRepresentantes390(), a ? a->BDatos : QString());
  }
  return EscribirFicheroXML390(Listado, r, d.Internet, &GenerarXML390_2012);
}
