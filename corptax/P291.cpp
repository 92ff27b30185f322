#include "corptax/P291.h"

#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/Impuesto2009.h"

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
