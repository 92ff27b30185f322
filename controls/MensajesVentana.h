#pragma once
// The message service of the program: the routines of common/Mensajes.h
// drawn as the message windows.

#include <memory>

#include "common/Mensajes.h"

class TFormularioMensaje;

class TMensajesVentana final : public TServicioMensajes {
 public:
  TMensajesVentana();
  ~TMensajesVentana() override;

  void Aviso(const QString& Mensaje1, const QString& Mensaje2, bool VerLabel,
             const QString& TituloLabel, const QString& DireccionLabel) override;
  void Ayuda(const QString& Mensaje, int Ancho, int Lineas) override;
  bool Confirmar(int Tipo, const QString& Mensaje1, const QString& Mensaje2,
                 bool EsBotonSI) override;
  void AbrirProceso(const QString& Texto, bool BotonCancelar) override;
  bool ActualizarProceso(const QString& Texto) override;
  void CerrarProceso() override;

  // The open progress window's component; null while none is open.
  TFormularioMensaje* Proceso() const { return proceso.get(); }

 private:
  std::unique_ptr<TFormularioMensaje> proceso;
};

// Installs the windows as the program's message service (called once at
// start, after the application is created).
void InstalarMensajesVentana();
