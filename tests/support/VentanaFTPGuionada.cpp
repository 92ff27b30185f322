/*
 * Installs a factory that makes recording windows: each one counts itself in the shared script
 * object and copies the form's state there at every update.
 */
#include "support/VentanaFTPGuionada.h"

namespace {
class TVentana final : public IVentanaFTP {
 public:
  TVentana(TVentanaFTPGuionada& G, TFormularioFTP& C) : guion(G), componente(C) {}
  ~TVentana() override { ++guion.Cerradas; }
  void Mostrar() override { ++guion.Mostradas; }
  void Actualizar() override {
    guion.Estados.append(TEstadoVentanaFTP{componente.Mensaje, componente.Porcentaje1, componente.Porcentaje2,
                                           componente.NoProcesoTotal});
    // Runs after the append, so what the action changes in the form shows from the next update on.
    if (guion.AlActualizar) guion.AlActualizar(componente);
  }

 private:
  TVentanaFTPGuionada& guion;
  TFormularioFTP& componente;
};
}  // namespace

TVentanaFTPGuionada::TVentanaFTPGuionada() {
  EstablecerVentanaFTP([this](TFormularioFTP& c) -> std::unique_ptr<IVentanaFTP> {
    ++Creadas;
    TipoProceso = c.TipoProceso;
    BotonCancelar = c.BotonCancelar;
    return std::make_unique<TVentana>(*this, c);
  });
}

// The factory captures this, so it must not outlive the object.
TVentanaFTPGuionada::~TVentanaFTPGuionada() { EstablecerVentanaFTP(nullptr); }
