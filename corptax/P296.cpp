#include "corptax/P296.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2012.h"

TF296::TF296(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2012, QStringLiteral("Visualización de la declaración 2012")) {
  setObjectName(QStringLiteral("F296"));
  // The agency's 2012 file from the saved boxes, the company's registers
  // and the annex files, in the company's folder for the agency's files;
  // with function 5 a written file offers the agency's page.
  PartesAno.Fichero = [this](int Funcion) {
    RegistroModelo200_2012 r;
    TFicheroAgencia200 f;
    f.Rellenar = [&](QString& Linea1, QString&) {
      TAplicacion* a = ObtenerAplicacion();
      return RellenarRegistro2012(Casillas(), Estado(), ParametrosActual(), a ? a->BDatos : QString(), r, Linea1);
    };
    f.Escribir = [&] { return GenerarFicheroModelo200_2012(r); };
    f.Aviso = [&] { return QStringLiteral("Ficheros generados: ") + r.RutaInternet + r.NombreFichero; };
    return EscribirFicheroImpuesto(f, Funcion == 5);
  };
  // Functions 6 and 7: the draft of the 24 pages and the summary.
  PartesAno.Borrador = [this] { ListarBorradorImpuesto200(Estado(), 24); };
  PartesAno.Resumen = [this] { ListarResumenImpuesto200(Estado(), false); };
}
