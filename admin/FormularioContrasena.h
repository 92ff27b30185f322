#pragma once
// The password prompt "Contraseña": asks for a password before something
// protected is opened or changed and tells the caller whether it was right.
// Kind 3 takes the typed password with no check.

#include <QString>

#include "controls/Formulario.h"

class QLabel;
class QPushButton;
class TEntrada;

class TVentanaContrasena final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaContrasena(QWidget* Parent = nullptr);

  QLabel* Texto = nullptr;
  TEntrada* CampoContrasena = nullptr;
  QPushButton* BotonAcceso = nullptr;
};

class TFormularioContrasena {
 public:
  // The password to check against; for Tipo 3, on return, the one typed.
  QString Contrasena;
  // Which explanation the window shows.
  int Tipo = 0;
  // The password was right (Tipo 3: a password was accepted).
  bool Valido = false;
  // Explanation for Tipo 10.
  QString TextoEtiqueta;

  // Shows the prompt modally; the caller reads Valido.
  bool Execute(QWidget* Propietario = nullptr);

  // The explanation of a kind.
  static QString Explicacion(int Tipo, const QString& TextoEtiqueta);

 private:
  void ComprobarContrasena(TVentanaContrasena& Ventana);
};
