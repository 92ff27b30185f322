#pragma once
// The about boxes of the professional line and of the second brand: the
// version labels, and in the first the brand's contact links (settings
// TELEFONOGORVANTI, WEBGORVANTI, MAILGORVANTI). The brand's picture is
// ACERCAGORVANTI.JPG or ACERCAVELT.JPG of the program's folder.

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
  QLabel* Imagen = nullptr;  // the brand's picture

  void MostrarVersion(const TAplicacion& Aplicacion);

  // The links' colours: the one under the mouse red, the other blue
  // (none: both blue).
  void ResaltarEnlace(QLabel* Enlace);

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  bool profesional;
  QString web, mail;
};

class TFormularioAcercadeGorvanti {
 public:
  bool Execute(QWidget* Propietario = nullptr);
};

class TFormularioAcercadeVelt {
 public:
  bool Execute(QWidget* Propietario = nullptr);
};
