#include "app/FormularioFTP.h"

#include <QCoreApplication>

namespace {
TFabricaVentanaFTP& Fabrica() {
  static TFabricaVentanaFTP f;
  return f;
}
}  // namespace

void EstablecerVentanaFTP(TFabricaVentanaFTP F) { Fabrica() = std::move(F); }

TFormularioFTP::TFormularioFTP() = default;
TFormularioFTP::~TFormularioFTP() = default;

void TFormularioFTP::Execute() {
  ventana.reset();
  Mensaje.clear();
  Porcentaje1 = 0;
  if (Fabrica()) ventana = Fabrica()(*this);
  if (ventana && !SinVentana) ventana->Mostrar();
  ProcesoCancelado = false;
}

void TFormularioFTP::Actualizar() {
  if (ventana) ventana->Actualizar();
  QCoreApplication::processEvents();
}

void TFormularioFTP::Cerrar() { ventana.reset(); }
