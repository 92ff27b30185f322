#include "corptax/P291.h"

#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/Impuesto2009.h"

TF291::TF291(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2009, QStringLiteral("Visualización de la declaración 2009")) {
  setObjectName(QStringLiteral("F291"));
  PartesAno.CompletarLectura = [this] { PonerBancosLeidos2010(Contexto()); };
  // Always as a calculation asked from the screen itself: nothing reads the
  // 2009 return again in place.
  PartesAno.Calcular = [this](bool) { EjecutarPasosLectura200(Contexto(), PasosLectura2009(), false); };
  PartesAno.Manejador = [this](const TDefinicionCasilla200& Casilla) {
    EjecutarEntrada2009(Contexto(), Casilla.Manejador);
  };
  // The 2009 ".200" file from the saved boxes; the offer of the agency's
  // page follows every written file.
  PartesAno.Fichero = [this](int) {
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
  };
  // Function 6: the draft of the 25 pages (the bar has no function 7).
  PartesAno.Borrador = [this] { ListarBorradorImpuesto200(Estado(), 25); };
}
