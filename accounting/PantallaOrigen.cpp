#include "accounting/PantallaOrigen.h"

#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"

int PantallaOrigen(int TipoIntroduccion, int TipoAsiento, bool AbreOrigen13) {
  if (TipoIntroduccion == 13 && AbreOrigen13) return 6;
  if (TipoIntroduccion == 0 || (TipoIntroduccion >= 2 && TipoIntroduccion <= 10)) return 6;
  if (TipoIntroduccion == 1) return TipoAsiento == 1 ? 7 : 8;
  return 0;
}

void AbrirPantallaAsiento(int Pantalla, const QString& Ejercicio, const QString& Serie, int Numero) {
  TAplicacion* a = ObtenerAplicacion();
  if (Pantalla == 0 || !a) return;
  TPasoPantalla paso;
  paso.EjercicioPaso = Ejercicio;
  paso.SeriePaso = Serie;
  paso.NumeroPaso = Numero;
  // EntrarenOpcion holds the hand-over fields while the screen opens and
  // clears them afterwards.
  a->EntrarenOpcion(Pantalla, paso);
}

void AbrirPantallaOrigen(const QString& Ejercicio, const QString& Serie, int Numero, int TipoIntroduccion,
                         int TipoAsiento, bool AbreOrigen13) {
  AbrirPantallaAsiento(PantallaOrigen(TipoIntroduccion, TipoAsiento, AbreOrigen13), Ejercicio, Serie, Numero);
}
