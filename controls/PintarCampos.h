#pragma once
// The workstation's look for a screen's input controls: each control that
// can paint itself takes the application's display settings, and with the
// white design the screen's panels turn white. The application object
// calls it through its painter when a screen is shown.

#include <QColor>

#include "common/TiposBasicos.h"

class QObject;
class TAplicacion;

// A control that applies the workstation's colours and fonts to itself.
class TControlPintable {
 public:
  virtual ~TControlPintable() = default;
  virtual void Pintar() = 0;
};

// A stored colour ($00BBGGRR) as a Qt colour.
QColor ColorQt(TColor Color);

// Paints every control of the form (a TFormulario) and, with DisenoBlanco,
// whitens its panels: board, titled and group panels.
void PintarCamposFormulario(QObject* Formulario, bool DisenoBlanco);

// Makes the application object paint screens through PintarCamposFormulario.
void InstalarPintorCampos(TAplicacion& Aplicacion);
