#include "common/Mensajes.h"
#include "common/MensajesMostrados.h"

#include <cstdio>

namespace {

// Used while no window service is installed: what would be shown goes to
// the error output and every question is answered no.
class TMensajesConsola final : public TServicioMensajes {
 public:
  void Aviso(const QString& m1, const QString& m2, bool, const QString&, const QString&) override {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(m1), qPrintable(m2));
  }
  void Ayuda(const QString& m, int, int) override { std::fprintf(stderr, "%s\n", qPrintable(m)); }
  bool Confirmar(int, const QString& m1, const QString& m2, bool) override {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(m1), qPrintable(m2));
    return false;
  }
  void AbrirProceso(const QString&, bool) override {}
  bool ActualizarProceso(const QString&) override { return false; }
  void CerrarProceso() override {}
};

TMensajesConsola consola;
TServicioMensajes* servicioActual = nullptr;
bool procesoAbierto = false;
// Set by the first update that reports the cancel; stays set until the
// window closes.
bool procesoCancelado = false;
int mostrados = 0;
int avisos = 0;

TServicioMensajes& servicio() { return servicioActual ? *servicioActual : consola; }

}  // namespace

void EstablecerServicioMensajes(TServicioMensajes* s) {
  servicioActual = s;
  procesoAbierto = false;
  procesoCancelado = false;
}

TServicioMensajes* ServicioMensajes() { return &servicio(); }

void AbrirMensajeProceso(const QString& Texto, bool BotonCancelar) {
  CerrarMensajeProceso();
  procesoCancelado = false;
  servicio().AbrirProceso(Texto, BotonCancelar);
  procesoAbierto = true;
}

bool ActualizarMensajeProceso(const QString& Texto) {
  if (!procesoAbierto) return false;
  if (servicio().ActualizarProceso(Texto)) procesoCancelado = true;
  return procesoCancelado;
}

void CerrarMensajeProceso() {
  if (!procesoAbierto) return;
  procesoAbierto = false;
  procesoCancelado = false;
  servicio().CerrarProceso();
}

bool MensajeProcesoAbierto() { return procesoAbierto; }

int MensajesMostrados() { return mostrados; }

int AvisosMostrados() { return avisos; }

void MensajeAviso(const QString& Mensaje1, const QString& Mensaje2) {
  ++mostrados;
  ++avisos;
  servicio().Aviso(Mensaje1, Mensaje2, false, QString(), QString());
}

void MensajeAvisoEnlace(const QString& Mensaje1, const QString& Mensaje2, const QString& Titulo,
                        const QString& Direccion) {
  ++mostrados;
  ++avisos;
  servicio().Aviso(Mensaje1, Mensaje2, true, Titulo, Direccion);
}

void MensajeAyuda(const QString& Mensaje, int Ancho, int Lineas) {
  ++mostrados;
  servicio().Ayuda(Mensaje, Ancho, Lineas);
}

bool Confirmar(const QString& Mensaje1, const QString& Mensaje2, bool EsBotonSI) {
  return ConfirmarTipo(0, Mensaje1, Mensaje2, EsBotonSI);
}

bool ConfirmarTipo(int Tipo, const QString& Mensaje1, const QString& Mensaje2, bool EsBotonSI) {
  ++mostrados;
  return servicio().Confirmar(Tipo, Mensaje1, Mensaje2, EsBotonSI);
}
