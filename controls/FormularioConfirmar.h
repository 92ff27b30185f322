#pragma once
// The yes/no confirmation window. The selected answer is highlighted and
// taken by Enter; the arrows and Tab move the selection; Escape and the
// close box answer no. Other keys typed while it is shown are no answer:
// they go to the field that had the focus once it is answered.

#include <QDialog>
#include <QObject>
#include <QPointer>

#include "controls/PiezasMensaje.h"

class QLabel;
class TEtiquetaPulsable;

class TVentanaConfirmar : public QDialog {
  Q_OBJECT

 public:
  explicit TVentanaConfirmar(QWidget* Padre = nullptr);

  QLabel* Image1;
  QLabel* EtiquetaMensaje1;
  QLabel* EtiquetaMensaje2;
  TEtiquetaPulsable* BotonSI;        // yes, not selected
  TEtiquetaPulsable* BotonSIActivo;  // yes, selected
  TEtiquetaPulsable* BotonNo;        // no, not selected
  TEtiquetaPulsable* BotonNOActivo;  // no, selected
  TEtiquetaPulsable* EtiquetaDireccion;

 protected:
  void keyPressEvent(QKeyEvent* Evento) override;

 private:
  friend class TFormularioConfirmar;
  class TFormularioConfirmar* formulario = nullptr;
  // Keys typed that are not answers: back to the field once answered.
  TTeclasRetenidas retenidas;
};

class TFormularioConfirmar : public QObject, public TLineasMensaje {
  Q_OBJECT

 public:
  explicit TFormularioConfirmar(QObject* Padre = nullptr);

  bool Salida = false;    // the answer: true for yes
  bool EsBotonSI = true;  // the selected answer, kept current by the window
  int Tipo = 0;           // button style: 0 the designed pictures, 1 to 4

  // Shows the window modally; returns when it closes (read Salida).
  bool Execute();

  void SeleccionarSi();
  void SeleccionarNo();

  // The window while it is shown.
  TVentanaConfirmar* Ventana() const { return ventana; }

 private:
  friend class TVentanaConfirmar;
  void Responder(bool Respuesta);
  // True for a key that answers or selects.
  bool TeclaPulsada(int Tecla);
  QPointer<TVentanaConfirmar> ventana;
};
