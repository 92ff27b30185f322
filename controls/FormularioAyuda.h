#pragma once
// The help window: free text in a panel, shown modally.

#include <QDialog>
#include <QObject>
#include <QPointer>

class QFrame;
class QLabel;

class TVentanaAyuda : public QDialog {
  Q_OBJECT

 public:
  explicit TVentanaAyuda(QWidget* Padre = nullptr);

  QFrame* PanelGeneral;
  QLabel* ProgramIcon;
  QLabel* EtiquetaMensaje;

 protected:
  // Escape closes it (as the close box does).
  void keyPressEvent(QKeyEvent* Evento) override;
};

class TFormularioAyuda : public QObject {
  Q_OBJECT

 public:
  explicit TFormularioAyuda(QObject* Padre = nullptr);

  QString Mensaje;
  int Ancho = 0;   // window width in pixels; 0 the designed one
  int Lineas = 0;  // lines of text; 0 the designed height
  bool BotonCancelar = false;
  bool ProcesoCancelado = false;

  // Shows the window modally; returns when it closes.
  bool Execute();
  void Cerrar();

  // The window while it is shown.
  TVentanaAyuda* Ventana() const { return ventana; }

 private:
  QPointer<TVentanaAyuda> ventana;
};
