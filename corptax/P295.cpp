#include "corptax/P295.h"

#include <algorithm>

#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/Impuesto2010.h"
#include "tax/data/RutaFicherosAgencia.h"

TF295::TF295(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2011, QStringLiteral("Visualización de la declaración 2011")) {
  setObjectName(QStringLiteral("F295"));
}

void TF295::IdentificarDeclaracion() { LeerDatosIdentificacion(Contexto()); }

void TF295::CompletarLectura() { PonerBancosLeidos2010(Contexto()); }

// The 2010 steps on the 2011 rows and switches of the design.
void TF295::CalcularDeclaracion(bool Directo) { EjecutarPasosLectura200(Contexto(), PasosLectura2010(), Directo); }

void TF295::EjecutarManejador(const TDefinicionCasilla200& Casilla) {
  if (!Casilla.Manejador.isEmpty()) EjecutarEntrada2010(Contexto(), Casilla.Manejador, std::max(Casilla.Tag, 1));
}

bool TF295::GenerarFicheroImpuesto(int Funcion) {
  const bool escrito = EscribirFichero2011(Funcion);
  MostrarPagina(1);
  return escrito;
}

bool TF295::EscribirFichero2011(int Funcion) {
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  AbrirMensajeProceso(QStringLiteral("Generando fichero del impuesto"), false);
  RegistroModelo200_2011 r;
  InicializarModelo200_2011(r);
  RellenarCasillasFichero2011(Casillas(), EmpresaFichero2010(Estado()), r);
  QStringList rechazos;
  LeerTablasFichero2011(Casillas(), Estado(), r, rechazos);
  if (!rechazos.isEmpty()) {
    CerrarMensajeProceso();
    MensajeAviso(rechazos.join(QLatin1Char('\n')), QStringLiteral("No se ha generado el fichero"));
    return false;
  }
  const bool escrito = GenerarFicheroModelo200_2011(r);
  CerrarMensajeProceso();
  // A refused or failed file has shown its message: nothing is offered.
  if (escrito && Funcion == 5) {
    const QString fichero = FicheroGenerado2011(r);
    if (Confirmar(QStringLiteral("Se ha generado el fichero ") + fichero,
                  QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
      // Only a secure address is opened, through the desktop, never a shell.
      const QString direccion = ObtenerUrlAEAT(2011, 200, fichero, false);
      if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
    }
  }
  return escrito;
}

void TF295::ListarBorradorImpuesto() { ListarBorradorImpuesto200(Estado(), 23); }

void TF295::ListarResumenImpuesto() { ListarResumenImpuesto200(Estado(), false); }
