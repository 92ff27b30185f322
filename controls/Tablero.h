#pragma once
// The board panel that fills a form or a region of it and carries the other
// controls.

#include <QFrame>

#include "controls/Alinear.h"
#include "controls/Formulario.h"

struct PropiedadesTablero {
  QString Name{};
  int Left = 0;
  int Top = 0;
  int Width = 185;
  int Height = 41;
  TAlign Align = alNone;
  bool Visible = true;
};

class TTablero : public QFrame, public TComponente {
  Q_OBJECT

 public:
  TTablero(TFormulario* Owner, QWidget* Parent, const PropiedadesTablero& Propiedades = {});
  void Aplicar(const PropiedadesTablero& Propiedades);

  TAlign Align() const { return AlignDe(this); }
  void setAlign(TAlign Valor) { EstablecerAlign(this, Valor); }
};
