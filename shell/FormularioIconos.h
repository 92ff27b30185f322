#pragma once
// The icon chooser "Gráficos disponibles": the 174 quick-button pictures in
// rows of 17; a click picks one and closes, Esc closes with no change.

#include <QList>

#include "controls/Formulario.h"

class QToolButton;

class TVentanaIconos final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaIconos(QWidget* Parent = nullptr);

  // Boton1 to Boton174.
  QList<QToolButton*> Botones;
  // Loads picture "NUE" + n into button n.
  void CargarIconos();
};

class TFormularioIconos {
 public:
  // In, the current picture; out, the chosen one.
  int Activado = 0;
  void Execute(QWidget* Propietario = nullptr);
};
