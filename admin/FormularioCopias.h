#pragma once
// The backup dialog "Realización de copia de seguridad": the destination
// folder of the open company's backup, and the copy made on accepting.

#include <QString>

#include "controls/Formulario.h"

class QLabel;
class QPushButton;
class TRuta;

class TVentanaCopias final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaCopias(QWidget* Parent = nullptr);

  // The header with the instructions.
  QLabel* Cabecera = nullptr;
  // The destination folder; its button opens the folder window.
  TRuta* RutaFichero = nullptr;
  QPushButton* BotonAceptar = nullptr;
  // The destination with a trailing separator, kept at the copy.
  QString RutaCopias;

  // The accept: the field typed is taken, then the copy runs.
  void Aceptar();

 private:
  void RutaFicheroSalidaconCambio();
};

class TFormularioCopias {
 public:
  // Shows the dialog modally with the program's folder proposed.
  bool Execute(QWidget* Propietario = nullptr);
};
