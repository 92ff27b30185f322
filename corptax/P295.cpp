#include "corptax/P295.h"

#include <algorithm>

#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/Impuesto2010.h"

TF295::TF295(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2011, QStringLiteral("Visualización de la declaración 2011")) {
  setObjectName(QStringLiteral("F295"));
  PartesAno.CompletarLectura = [this] { PonerBancosLeidos2010(Contexto()); };
  // The 2010 steps on the 2011 rows and switches of the design.
  PartesAno.Calcular = [this](bool Directo) { EjecutarPasosLectura200(Contexto(), PasosLectura2010(), Directo); };
  PartesAno.Manejador = [this](const TDefinicionCasilla200& Casilla) {
    EjecutarEntrada2010(Contexto(), Casilla.Manejador, std::max(Casilla.Tag, 1));
  };
  // Function 5 (behind the program version the frame checks), then page 1.
  PartesAno.Fichero = [this](int Funcion) {
    RegistroModelo200_2011 r;
    TFicheroAgencia200 f;
    f.Rellenar = [&](QString& Linea1, QString& Linea2) {
      InicializarModelo200_2011(r);
      RellenarCasillasFichero2011(Casillas(), EmpresaFichero2010(Estado()), r);
      QStringList rechazos;
      LeerTablasFichero2011(Casillas(), Estado(), r, rechazos);
      Linea1 = rechazos.join(QLatin1Char('\n'));
      Linea2 = QStringLiteral("No se ha generado el fichero");
      return rechazos.isEmpty();
    };
    f.Escribir = [&] { return GenerarFicheroModelo200_2011(r); };
    // The agency's page of 2011 is given the file's path too.
    f.FicheroPagina = [&] { return FicheroGenerado2011(r); };
    f.Aviso = [&] { return QStringLiteral("Se ha generado el fichero ") + FicheroGenerado2011(r); };
    const bool escrito = EscribirFicheroImpuesto(f, Funcion == 5);
    // Whatever came of it, the screen goes back to page 1.
    MostrarPagina(1);
    return escrito;
  };
  // Functions 6 and 7: the draft of the 23 pages and the pre-calculation.
  PartesAno.Borrador = [this] { ListarBorradorImpuesto200(Estado(), 23); };
  PartesAno.Resumen = [this] { ListarResumenImpuesto200(Estado(), false); };
}
