#include "corptax/P291.h"

#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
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

// The offer of the agency's page follows every written file.
bool TF291::GenerarFicheroImpuesto(int) {
  RegistroModelo200_2009 r;
  TFicheroAgencia200 f;
  f.Rellenar = [&](QString& Linea1, QString& Linea2) {
    InicializarModelo200_2009(r);
    RellenarCasillasFichero2009(Casillas(), EmpresaFichero2010(Estado()), r);
    QStringList rechazos;
    LeerTablasFichero2009(Casillas(), Estado(), r, rechazos);
    Linea1 = rechazos.join(QLatin1Char('\n'));
    Linea2 = QStringLiteral("No se ha generado el fichero");
    return rechazos.isEmpty();
  };
  f.Escribir = [&] { return GenerarFicheroModelo200_2009(r); };
  f.FicheroPagina = [&] { return FicheroGenerado2009(r); };
  f.Aviso = [&] { return QStringLiteral("Se ha generado el fichero ") + FicheroGenerado2009(r); };
  return EscribirFicheroImpuesto(f, true);
}

void TF291::ListarBorradorImpuesto() { ListarBorradorImpuesto200(Estado(), 25); }
