#pragma once
// The backup dialog "Realización de copia de seguridad": the destination
// folder of the open company's backup, and the copy made on accepting.

#include <QString>

#include "controls/Formulario.h"

class QLabel;
class QPushButton;
class TRuta;

// The window the backup and the restore share: a header with the
// instructions, one field and the accept button; Enter accepts and Escape
// closes.
class TVentanaCopia : public TFormulario {
  Q_OBJECT

 public:
  TVentanaCopia(QWidget* Parent, const QString& Nombre, const QString& Titulo, const QString& Instrucciones);

  QLabel* Cabecera = nullptr;
  QPushButton* BotonAceptar = nullptr;

  virtual void Aceptar() = 0;
};

class TVentanaCopias final : public TVentanaCopia {
  Q_OBJECT

 public:
  explicit TVentanaCopias(QWidget* Parent = nullptr);

  // The destination folder; its button opens the folder window.
  TRuta* RutaFichero = nullptr;
  // The destination with a trailing separator, kept at the copy.
  QString RutaCopias;

  // The accept: the field typed is taken, then the copy runs.
  void Aceptar() override;

 private:
  void RutaFicheroSalidaconCambio();
};

class TFormularioCopias {
 public:
  // Shows the dialog modally with the program's folder proposed.
  bool Execute(QWidget* Propietario = nullptr);
};
