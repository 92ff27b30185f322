#include "corptax/P299.h"

#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
#include "corptax/data/Impuesto2010.h"
#include "tax/data/RutaFicherosAgencia.h"
#include "corptax/data/IdentificacionImpuesto200.h"

TF299::TF299(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2010, QStringLiteral("Visualización de la declaración 2010")) {
  setObjectName(QStringLiteral("F299"));
}

void TF299::IdentificarDeclaracion() { LeerDatosIdentificacion(Contexto()); }

void TF299::CompletarLectura() { PonerBancosLeidos2010(Contexto()); }

void TF299::CalcularDeclaracion(bool Directo) { EjecutarPasosLectura200(Contexto(), PasosLectura2010(), Directo); }

void TF299::EjecutarManejador(const TDefinicionCasilla200& Casilla) {
  if (!Casilla.Manejador.isEmpty()) EjecutarEntrada2010(Contexto(), Casilla.Manejador);
}

bool TF299::GenerarFicheroImpuesto(int Funcion) {
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  AbrirMensajeProceso(QStringLiteral("Generando fichero del impuesto"), false);
  RegistroModelo200_2010 r;
  InicializarModelo200_2010(r);
  RellenarCasillasFichero2010(Casillas(), EmpresaFichero2010(Estado()), r);
  QStringList rechazos;
  LeerTablasFichero2010(Casillas(), Estado(), r, rechazos);
  if (!rechazos.isEmpty()) {
    CerrarMensajeProceso();
    MensajeAviso(rechazos.join(QLatin1Char('\n')), QStringLiteral("No se ha generado el fichero"));
    return false;
  }
  const bool escrito = GenerarFicheroModelo200_2010(r);
  CerrarMensajeProceso();
  // A refused or failed file has shown its message: nothing is offered.
  if (!escrito) return false;
  if (Funcion == 5) {
    const QString fichero = FicheroGenerado2010(r);
    if (Confirmar(QStringLiteral("Se ha generado el fichero ") + fichero,
                  QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
      // Only a secure address is opened, through the desktop, never a shell.
      const QString direccion = ObtenerUrlAEAT(2010, 200, fichero, false);
      if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
    }
  }
  return true;
}

void TF299::ListarBorradorImpuesto() { ListarBorradorImpuesto200(Estado(), 25); }

void TF299::ListarResumenImpuesto() { ListarResumenImpuesto200(Estado(), false); }
