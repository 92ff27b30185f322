#pragma once
// The progress component of a file transfer: the text line, the two bars
// and the cancel request, drawn by a window that the program installs
// (TVentanaFTP) or that a test scripts. With no window installed the
// transfer runs the same, unseen.

#include <QString>
#include <functional>
#include <memory>

class TFormularioFTP;

// The window as the progress component drives it. It is made for one
// transfer with the component's TipoProceso and BotonCancelar, reads the
// component's fields on each update and calls CancelacionPulsada when the
// cancel image is clicked. Destroying it closes it.
class IVentanaFTP {
 public:
  virtual ~IVentanaFTP() = default;
  // Shows it, application-modal (nothing else of the program can be used
  // while the transfer processes events).
  virtual void Mostrar() = 0;
  // Shows the component's Mensaje, Porcentaje1 and Porcentaje2, and hides
  // the second bar when NoProcesoTotal is set.
  virtual void Actualizar() = 0;
};

using TFabricaVentanaFTP = std::function<std::unique_ptr<IVentanaFTP>(TFormularioFTP& Componente)>;

// Installs the window factory (an empty one removes it).
void EstablecerVentanaFTP(TFabricaVentanaFTP Fabrica);

class TFormularioFTP {
 public:
  TFormularioFTP();
  ~TFormularioFTP();
  TFormularioFTP(const TFormularioFTP&) = delete;
  TFormularioFTP& operator=(const TFormularioFTP&) = delete;

  QString Mensaje;
  int Porcentaje1 = 0;
  int Porcentaje2 = 0;
  bool BotonCancelar = false;
  bool ProcesoCancelado = false;
  bool NoProcesoTotal = false;
  bool SinVentana = false;
  // 1 upload, 2 download, 0 other.
  int TipoProceso = 0;

  // Makes the window and, unless SinVentana, shows it; clears the cancel
  // request.
  void Execute();
  // Puts the fields on the window and lets the application process its
  // pending events (which is when a click on the cancel image is seen).
  void Actualizar();
  // Closes the window.
  void Cerrar();
  void CancelacionPulsada() { ProcesoCancelado = true; }

 private:
  std::unique_ptr<IVentanaFTP> ventana;
};
