#pragma once
// The program body: the splash window, the application title, the main
// window and the hidden page forms, the start-up and the message loop.

#include <functional>

class TF00;
class TInformacionSistema;
class TRegistroPantallas;

struct TOpcionesPrograma {
  // Draw the message windows (off on a display-less platform, where they go
  // to the error output, and in tests, which script them).
  bool VentanasMensaje = true;
  // Open addresses and documents with the desktop's programs (tests script
  // them).
  bool ServiciosEscritorio = true;
  // The machine's screen and printers; null: as the display reports them.
  TInformacionSistema* Sistema = nullptr;
  // Run once the main window is built, before its start-up (the dialogs of
  // the screen folders are installed here).
  std::function<void(TF00& Principal)> AlCrear;
  // Run once the message loop has started with the main window shown.
  std::function<void(TF00& Principal)> AlEntrar;
};

// Runs the program; its exit code.
int EjecutarPrograma(const TRegistroPantallas& Registro, const TOpcionesPrograma& Opciones = {});
