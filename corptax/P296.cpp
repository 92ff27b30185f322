#include "corptax/P296.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2012.h"

TF296::TF296(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2012, QStringLiteral("Visualización de la declaración 2012")) {
  setObjectName(QStringLiteral("F296"));
}

bool TF296::GenerarFicheroImpuesto(int Funcion) {
  RegistroModelo200_2012 r;
  TFicheroAgencia200 f;
  f.Rellenar = [&](QString& Linea1, QString&) {
    TAplicacion* a = ObtenerAplicacion();
    return RellenarRegistro2012(Casillas(), Estado(), ParametrosActual(), a ? a->BDatos : QString(), r, Linea1);
  };
  f.Escribir = [&] { return GenerarFicheroModelo200_2012(r); };
  f.Aviso = [&] { return QStringLiteral("Ficheros generados: ") + r.RutaInternet + r.NombreFichero; };
  return EscribirFicheroImpuesto(f, Funcion == 5);
}

void TF296::ListarBorradorImpuesto() { ListarBorradorImpuesto200(Estado(), 24); }

void TF296::ListarResumenImpuesto() { ListarResumenImpuesto200(Estado(), false); }
