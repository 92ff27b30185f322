/*
 * Configures the shared return frame for 2010 by filling its table of per-year functions. The
 * frame calls them later to complete a reading, calculate, react to a box, write the file or
 * print, and each one works on the state the frame holds at that moment.
 */
#include "corptax/P299.h"

#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
#include "corptax/data/Impuesto2010.h"
#include "corptax/data/IdentificacionImpuesto200.h"

TF299::TF299(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2010, QStringLiteral("Visualización de la declaración 2010")) {
  setObjectName(QStringLiteral("F299"));
  PartesAno.CompletarLectura = [this] { PonerBancosLeidos2010(Contexto()); };
  PartesAno.Calcular = [this](bool Directo) { EjecutarPasosLectura200(Contexto(), PasosLectura2010(), Directo); };
  PartesAno.Manejador = [this](const TDefinicionCasilla200& Casilla) {
    EjecutarEntrada2010(Contexto(), Casilla.Manejador);
  };
  // The lambdas capture r, f and this frame's locals by reference, so EscribirFicheroImpuesto has
  // to use them before this function returns.
  PartesAno.Fichero = [this](int Funcion) {
    RegistroModelo200_2010 r;
    TFicheroAgencia200 f;
    f.Rellenar = [&](QString& Linea1, QString& Linea2) {
      InicializarModelo200_2010(r);
      RellenarCasillasFichero2010(Casillas(), EmpresaFichero2010(Estado()), r);
      QStringList rechazos;
      // Rejections are gathered in a list and shown one per line; a single one makes Rellenar
      // return false.
      LeerTablasFichero2010(Casillas(), Estado(), r, rechazos);
      Linea1 = rechazos.join(QLatin1Char('\n'));
      Linea2 = QStringLiteral("No se ha generado el fichero");
      return rechazos.isEmpty();
    };
    f.Escribir = [&] { return GenerarFicheroModelo200_2010(r); };
    f.FicheroPagina = [&] { return FicheroGenerado2010(r); };
    f.Aviso = [&] { return QStringLiteral("Se ha generado el fichero ") + FicheroGenerado2010(r); };
    // Only function 5 passes true as the second argument.
    return EscribirFicheroImpuesto(f, Funcion == 5);
  };
  // Functions 6 and 7: the draft of the 25 pages and the pre-calculation.
  PartesAno.Borrador = [this] { ListarBorradorImpuesto200(Estado(), 25); };
  PartesAno.Resumen = [this] { ListarResumenImpuesto200(Estado(), false); };
}
