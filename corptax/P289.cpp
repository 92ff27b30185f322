#include "corptax/P289.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2013.h"

TF289::TF289(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2013, QStringLiteral("Visualización de la declaración 2013")) {
  setObjectName(QStringLiteral("F289"));
  // The agency's file from the saved boxes, the company's registers and
  // the annex files, in the company's folder for the agency's files; with
  // function 5 a written file offers the agency's page.
  PartesAno.Fichero = [this](int Funcion) {
    RegistroModelo200_2013 r;
    TFicheroAgencia200 f;
    f.Rellenar = [&](QString& Linea1, QString&) {
      TAplicacion* a = ObtenerAplicacion();
      return RellenarRegistro2013(Casillas(), Estado(), ParametrosActual(), a ? a->BDatos : QString(), r, Linea1);
    };
    f.Escribir = [&] { return GenerarFicheroModelo200_2013(r); };
    f.Aviso = [&] { return QStringLiteral("Ficheros generados: ") + r.RutaInternet + r.NombreFichero; };
    return EscribirFicheroImpuesto(f, Funcion == 5);
  };
  PartesAno.Borrador = [this] { ListarBorradorImpuesto200(Estado(), 24); };
  PartesAno.Resumen = [this] { ListarResumenImpuesto200(Estado(), false); };
  PartesAno.Precalculo = [this] { ListarResumenImpuesto200(Estado(), true); };
}
