#include "corptax/P299.h"

#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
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

bool TF299::GenerarFicheroImpuesto(int Funcion) {
  RegistroModelo200_2010 r;
  TFicheroAgencia200 f;
  f.Rellenar = [&](QString& Linea1, QString& Linea2) {
    InicializarModelo200_2010(r);
    RellenarCasillasFichero2010(Casillas(), EmpresaFichero2010(Estado()), r);
    QStringList rechazos;
    LeerTablasFichero2010(Casillas(), Estado(), r, rechazos);
    Linea1 = rechazos.join(QLatin1Char('\n'));
    Linea2 = QStringLiteral("No se ha generado el fichero");
    return rechazos.isEmpty();
  };
  f.Escribir = [&] { return GenerarFicheroModelo200_2010(r); };
  f.FicheroPagina = [&] { return FicheroGenerado2010(r); };
  f.Aviso = [&] { return QStringLiteral("Se ha generado el fichero ") + FicheroGenerado2010(r); };
  return EscribirFicheroImpuesto(f, Funcion == 5);
}

void TF299::ListarBorradorImpuesto() { ListarBorradorImpuesto200(Estado(), 25); }

void TF299::ListarResumenImpuesto() { ListarResumenImpuesto200(Estado(), false); }
