/*
 * Each message call fills a window's fields and then runs its Execute. Notices, help and
 * confirmations use a local window that ends with the call, while the progress window is held in
 * proceso between AbrirProceso and CerrarProceso.
 */
#include "controls/MensajesVentana.h"

#include "controls/FormularioAviso2.h"
#include "controls/FormularioAyuda.h"
#include "controls/FormularioConfirmar.h"
#include "controls/FormularioMensaje.h"
#include "controls/IdiomaVentanas.h"

TMensajesVentana::TMensajesVentana() = default;

// Defined here, where TFormularioMensaje is complete, because unique_ptr needs the full type to
// delete it.
TMensajesVentana::~TMensajesVentana() = default;

void TMensajesVentana::Aviso(const QString& Mensaje1, const QString& Mensaje2, bool VerLabel,
                             const QString& TituloLabel, const QString& DireccionLabel) {
  TFormularioAviso2 aviso;
  // Assigning through the base reference sets the TLineasMensaje part alone, its values in the
  // order of its members.
  static_cast<TLineasMensaje&>(aviso) = {Mensaje1, Mensaje2, VerLabel, TituloLabel, DireccionLabel};
  aviso.Execute();
}

void TMensajesVentana::Ayuda(const QString& Mensaje, int Ancho, int Lineas) {
  TFormularioAyuda ayuda;
  ayuda.Mensaje = Mensaje;
  ayuda.Ancho = Ancho;
  ayuda.Lineas = Lineas;
  ayuda.Execute();
}

bool TMensajesVentana::Confirmar(int Tipo, const QString& Mensaje1, const QString& Mensaje2,
                                 bool EsBotonSI) {
  TFormularioConfirmar confirmar;
  // Two lines, no link.
  static_cast<TLineasMensaje&>(confirmar) = {Mensaje1, Mensaje2};
  confirmar.Tipo = Tipo;
  confirmar.EsBotonSI = EsBotonSI;
  confirmar.Execute();
  return confirmar.Salida;
}

void TMensajesVentana::AbrirProceso(const QString& Texto, bool BotonCancelar) {
  // Just one progress window exists at a time: opening another closes the one before.
  CerrarProceso();
  proceso = std::make_unique<TFormularioMensaje>();
  proceso->Mensaje1 = Texto;
  proceso->Tamano = 0;
  proceso->BotonCancelar = BotonCancelar;
  proceso->Execute();
}

bool TMensajesVentana::ActualizarProceso(const QString& Texto) {
  // With no window open the answer is false, the same as not cancelled.
  if (!proceso) return false;
  proceso->Mensaje2 = Texto;
  proceso->Actualizar();
  return proceso->ProcesoCancelado;
}

void TMensajesVentana::CerrarProceso() {
  if (!proceso) return;
  proceso->Cerrar();
  proceso.reset();
}

void InstalarMensajesVentana() {
  // Static because the service is registered by address and has to outlive this call.
  static TMensajesVentana servicio;
  EstablecerServicioMensajes(&servicio);
  // The windows Qt draws beside ours speak the same language.
  IdiomaVentanasQt();
}
