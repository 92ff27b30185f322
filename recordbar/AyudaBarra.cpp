// The help button of the record bar.

#include "app/AyudaPantalla.h"
#include "controls/Formulario.h"
#include "recordbar/Barra.h"

void TBarra::GenerarAyuda() {
  const TFormulario* f = Owner();
  GenerarAyudaPantalla(f ? f->objectName().toUpper() : QString());
}
