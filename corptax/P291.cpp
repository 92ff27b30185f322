#include "corptax/P291.h"

#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/Impuesto2009.h"
#include "tax/data/RutaFicherosAgencia.h"

TF291::TF291(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2009, QStringLiteral("Visualización de la declaración 2009")) {
  setObjectName(QStringLiteral("F291"));
}

void TF291::IdentificarDeclaracion() { LeerDatosIdentificacion(Contexto()); }

void TF291::CompletarLectura() { PonerBancosLeidos2010(Contexto()); }

// Always as a calculation asked from the screen itself: nothing reads the
// 2009 return again in place.
void TF291::CalcularDeclaracion(bool) { EjecutarPasosLectura200(Contexto(), PasosLectura2009(), false); }

void TF291::EjecutarManejador(const TDefinicionCasilla200& Casilla) {
  if (!Casilla.Manejador.isEmpty()) EjecutarEntrada2009(Contexto(), Casilla.Manejador);
}

bool TF291::GenerarFicheroImpuesto(int) {
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  AbrirMensajeProceso(QStringLiteral("Generando fichero del impuesto"), false);
  RegistroModelo200_2009 r;
  InicializarModelo200_2009(r);
  RellenarCasillasFichero2009(Casillas(), EmpresaFichero2010(Estado()), r);
  QStringList rechazos;
  LeerTablasFichero2009(Casillas(), Estado(), r, rechazos);
  if (!rechazos.isEmpty()) {
    CerrarMensajeProceso();
    MensajeAviso(rechazos.join(QLatin1Char('\n')), QStringLiteral("No se ha generado el fichero"));
    return false;
  }
  const bool escrito = GenerarFicheroModelo200_2009(r);
  CerrarMensajeProceso();
  // A refused or failed file has shown its message: nothing is offered.
  if (!escrito) return false;
  const QString fichero = FicheroGenerado2009(r);
  if (Confirmar(QStringLiteral("Se ha generado el fichero ") + fichero,
                QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
    // Only a secure address is opened, through the desktop, never a shell.
    const QString direccion = ObtenerUrlAEAT(2009, 200, fichero, false);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return true;
}

void TF291::ListarBorradorImpuesto() { ListarBorradorImpuesto200(Estado(), 25); }
