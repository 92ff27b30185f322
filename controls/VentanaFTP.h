#pragma once
// The window of a file transfer: an upload or download banner, the process
// line and two bars (the current file and the whole transfer), and the
// cancel image. It cannot be closed by the user and is application-modal
// while it is shown.

#include <QDialog>
#include <memory>

#include "app/FormularioFTP.h"

class QLabel;
class QProgressBar;
class TEtiquetaPulsable;

class TVentanaFTP : public QDialog, public IVentanaFTP {
  Q_OBJECT

 public:
  explicit TVentanaFTP(TFormularioFTP& Componente, QWidget* Padre = nullptr);

  QLabel* ImagenSubiendo;
  QLabel* ImagenDescargando;
  QLabel* EtiquetaProceso;
  QProgressBar* BarraProgreso1;
  QProgressBar* BarraProgreso2;
  TEtiquetaPulsable* Boton;

  void Mostrar() override;
  void Actualizar() override;
  // Back in front whenever the window loses activation.
  void FormDeactivate();

 protected:
  void changeEvent(QEvent* Evento) override;
  void closeEvent(QCloseEvent* Evento) override;
  void reject() override {}

 private:
  TFormularioFTP& componente;
};

// Installs the window as the one file transfers show (called once at
// start).
void InstalarVentanaFTP();
