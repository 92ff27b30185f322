#include "corptax/P299.h"

#include "corptax/data/Impuesto2010.h"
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
