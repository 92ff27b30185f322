#include "common/ServiciosEscritorio.h"

namespace {

class TSinEscritorio final : public TServiciosEscritorio {
 public:
  bool AbrirDireccion(const QString&) override { return false; }
  bool AbrirDocumento(const QString&) override { return false; }
};

TSinEscritorio sinEscritorio;
TServiciosEscritorio* servicioActual = nullptr;

}  // namespace

void EstablecerServiciosEscritorio(TServiciosEscritorio* Servicio) { servicioActual = Servicio; }

TServiciosEscritorio& ServiciosEscritorio() {
  return servicioActual ? *servicioActual : sinEscritorio;
}

bool AbrirDireccionEscritorio(const QString& Direccion) {
  return ServiciosEscritorio().AbrirDireccion(Direccion);
}

bool AbrirDocumentoEscritorio(const QString& Ruta) { return ServiciosEscritorio().AbrirDocumento(Ruta); }
