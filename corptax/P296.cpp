#include "corptax/P296.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2012.h"
#include "tax/data/RutaFicherosAgencia.h"

TF296::TF296(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2012, QStringLiteral("Visualización de la declaración 2012")) {
  setObjectName(QStringLiteral("F296"));
}

bool TF296::GenerarFicheroImpuesto(int Funcion) {
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  AbrirMensajeProceso(QStringLiteral("Generando fichero del impuesto"), false);
  TAplicacion* a = ObtenerAplicacion();
  RegistroModelo200_2012 r;
  QString mensaje;
  if (!RellenarRegistro2012(Casillas(), Estado(), ParametrosActual(), a ? a->BDatos : QString(), r, mensaje)) {
    // A name that would leave the folder, or a list longer than the file
    // holds: nothing is written.
    CerrarMensajeProceso();
    MensajeAviso(mensaje, QString());
    return false;
  }
  const bool escrito = GenerarFicheroModelo200_2012(r);
  CerrarMensajeProceso();
  // A refused or failed file has shown its message: nothing is offered.
  if (!escrito) return false;
  if (Funcion == 5 &&
      Confirmar(QStringLiteral("Ficheros generados: ") + r.RutaInternet + r.NombreFichero,
                QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
    // Only a secure address is opened, through the desktop, never a shell.
    const QString direccion = ObtenerUrlAEAT(2012, 200, QString(), false);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return true;
}

void TF296::ListarBorradorImpuesto() { ListarBorradorImpuesto200(Estado(), 24); }

void TF296::ListarResumenImpuesto() { ListarResumenImpuesto200(Estado(), false); }
