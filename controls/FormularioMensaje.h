#pragma once
// The progress window: what is being done, the current step and an optional
// cancel button. It stays up while the process runs in the same thread.

#include <QDialog>
#include <QObject>
#include <QElapsedTimer>
#include <QPointer>

class QLabel;
class TEtiquetaPulsable;

class TVentanaMensaje : public QDialog {
  Q_OBJECT

 public:
  explicit TVentanaMensaje(QWidget* Padre = nullptr);

  QLabel* Image1;
  QLabel* EtiquetaMensaje;
  QLabel* EtiquetaProceso;
  TEtiquetaPulsable* Boton;

  // Back in front whenever the window loses activation.
  void FormDeactivate();

 protected:
  void changeEvent(QEvent* Evento) override;
  // Only the process closes it.
  void closeEvent(QCloseEvent* Evento) override;
  // Escape presses the cancel button when there is one.
  void reject() override;
};

class TFormularioMensaje : public QObject {
  Q_OBJECT

 public:
  explicit TFormularioMensaje(QObject* Padre = nullptr);
  ~TFormularioMensaje() override;

  QString Mensaje1;
  QString Mensaje2;
  int Tamano = 0;  // 0 the designed width, 1 narrow (400), 2 wide (800)
  bool BotonCancelar = false;
  bool ProcesoCancelado = false;

  // Shows the window without waiting (the result carries nothing).
  bool Execute();
  // Shows Mensaje2; with the cancel button, lets pending input through.
  // The window is repainted at most every 100 ms: a long process that
  // updates it after each record spends its time on the records; a cancel
  // pressed meanwhile stays set and is seen at the next call.
  void Actualizar();
  void Cerrar();
  void CancelacionPulsada();

  TVentanaMensaje* Ventana() const { return ventana; }

 private:
  // Waits, briefly and attending no input, until the window system shows
  // the window, then paints it.
  void Mostrar();
  QPointer<TVentanaMensaje> ventana;
  QElapsedTimer pintado;
};
