#include "admin/RegistroPantallas.h"

#include "admin/P55.h"
#include "admin/P55Digitalizacion.h"
#include "admin/P91.h"
#include "app/DialogosDigitalizacion.h"
#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasAdmin(TRegistroPantallas& Registro) {
  Registro.Registrar(55, QStringLiteral("TF55"), &CrearPantalla<TF55>);
  Registro.Registrar(91, QStringLiteral("TF91"), &CrearPantalla<TF91>);
  // The digitisation parameters, opened by the scanned-document panels of
  // other screens.
  EstablecerDialogoParametrosDigitalizacion([](int FichaOrigen, bool SoloEscaner) {
    auto* d = new TF55Digitalizacion;
    d->FichaOrigen = FichaOrigen;
    d->SoloEscaner = SoloEscaner;
    d->Execute();
  });
}
