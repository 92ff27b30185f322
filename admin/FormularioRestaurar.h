#pragma once
// The restore dialog "Recuperación de copia de seguridad": the backup file
// of the open company, checked by its name, put back on accepting.

#include <QString>
#include <functional>

#include "admin/FormularioCopias.h"

class QToolButton;
class TEntrada;

class TVentanaRestaurar final : public TVentanaCopia {
  Q_OBJECT

 public:
  explicit TVentanaRestaurar(QWidget* Parent = nullptr);

  // The backup file's full path.
  TEntrada* NombreFichero = nullptr;
  // Opens the file dialog.
  QToolButton* BotonFichero = nullptr;

  // The file dialog's start folder and filter.
  QString CarpetaInicial;
  QString Filtro;
  // The file dialog (tests replace it): the file chosen, empty for none.
  std::function<QString(TVentanaRestaurar&)> DialogoAbrir;
  // The restore replaced the company's files.
  bool Restaurada = false;

  void ElegirFichero();
  // The accept: the field typed is taken, then the restore runs.
  void Aceptar() override;

 private:
  void NombreFicheroSalidaconCambio();
};

class TFormularioRestaurar {
 public:
  // Shows the dialog modally; true when the company's files were replaced.
  bool Execute(QWidget* Propietario = nullptr);
};
