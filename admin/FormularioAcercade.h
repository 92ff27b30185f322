#pragma once
// The about box "Acerca de ...": the program's name, version and date from
// the program's version file.

#include "controls/Formulario.h"

class QLabel;
class TAplicacion;

class TVentanaAcercade final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaAcercade(QWidget* Parent = nullptr);

  QLabel* ImagenDatos = nullptr;
  QLabel* ImagenLogo = nullptr;
  QLabel* NombrePrograma1 = nullptr;
  QLabel* NombrePrograma2 = nullptr;
  QLabel* Version = nullptr;
  QLabel* Fecha = nullptr;

  // Fills the labels from the version file of the running program.
  void MostrarVersion(const TAplicacion& Aplicacion);
};

class TFormularioAcercade {
 public:
  // Shows the about box modally.
  bool Execute(QWidget* Propietario = nullptr);
};
