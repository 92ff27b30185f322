#pragma once
// The about boxes of the professional line and of the second brand: the
// version labels, and in the first the brand's contact links (settings
// TELEFONOGORVANTI, WEBGORVANTI, MAILGORVANTI).

#include "controls/Formulario.h"

class QLabel;
class TAplicacion;

class TVentanaAcercadeMarca final : public TFormulario {
  Q_OBJECT

 public:
  // Profesional: the professional line's box; otherwise the second brand's.
  TVentanaAcercadeMarca(bool Profesional, QWidget* Parent = nullptr);

  QLabel* NombrePrograma = nullptr;   // professional line
  QLabel* NombrePrograma1 = nullptr;  // second brand
  QLabel* NombrePrograma2 = nullptr;
  QLabel* Version = nullptr;
  QLabel* Fecha = nullptr;
  QLabel* Direccion = nullptr;
  QLabel* Mail = nullptr;

  void MostrarVersion(const TAplicacion& Aplicacion);

 private:
  bool profesional;
};

class TFormularioAcercadeGorvanti {
 public:
  bool Execute(QWidget* Propietario = nullptr);
};

class TFormularioAcercadeVelt {
 public:
  bool Execute(QWidget* Propietario = nullptr);
};
