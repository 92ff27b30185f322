#pragma once
// The customer-area credentials dialog "Identificación de usuario": asks for
// the customer's user code and password for the update service and
// keeps them in the program settings ("USUVELT", and "PASSVELT" stored
// protected with the user's key).

#include <QString>

#include "controls/Formulario.h"

class QLabel;
class QToolButton;
class TEntrada;

class TVentanaUsuarioPassword final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaUsuarioPassword(QWidget* Parent = nullptr);
  void Loaded() override;

  QLabel* Fondo = nullptr;
  TEntrada* CampoUsuario = nullptr;
  TEntrada* CampoPassword = nullptr;
  // Takes no focus, so that a click leaves the field being typed in place
  // until the dialog moves the focus on.
  QToolButton* BotonAcceso = nullptr;
};

class TFormularioUsuarioPassword {
 public:
  // In and out: the values to use.
  QString Usuario;
  QString Password;
  // A field was changed.
  bool Cambiado = false;
  // Out: the access button was pressed with both fields filled.
  bool Repetir = false;

  // Shows the dialog modally; gives Repetir.
  bool Execute(QWidget* Propietario = nullptr);

 private:
  void CampoSalidaconCambio(TVentanaUsuarioPassword& Ventana);
  void BotonAccesoClick(TVentanaUsuarioPassword& Ventana);
};
