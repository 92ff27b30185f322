#include "controls/Tablero.h"

TTablero::TTablero(TFormulario* Owner, QWidget* Parent, const PropiedadesTablero& Propiedades)
    : QFrame(Parent), TComponente(Owner, this) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  Aplicar(Propiedades);
}

void TTablero::Aplicar(const PropiedadesTablero& Propiedades) {
  if (!Propiedades.Name.isEmpty()) setName(Propiedades.Name);
  setGeometry(Propiedades.Left, Propiedades.Top, Propiedades.Width, Propiedades.Height);
  setAlign(Propiedades.Align);
  if (!Propiedades.Visible) hide();
}
