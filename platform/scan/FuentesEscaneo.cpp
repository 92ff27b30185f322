#include "platform/scan/FuentesEscaneo.h"

#include <QLibrary>

#include "platform/scan/InterfazSane.h"

namespace {

TProveedorFuentesEscaneo& Proveedor() {
  static TProveedorFuentesEscaneo p;
  return p;
}

TFuentesEscaneo FuentesSane() {
  TFuentesEscaneo r;
  QLibrary biblioteca(QStringLiteral("sane"), 1);
  if (!biblioteca.load()) {
    r.Estado = TFuentesEscaneo::SinBiblioteca;
    return r;
  }
  auto iniciar = reinterpret_cast<TSaneInit>(biblioteca.resolve("sane_init"));
  auto dispositivos = reinterpret_cast<TSaneGetDevices>(biblioteca.resolve("sane_get_devices"));
  auto terminar = reinterpret_cast<TSaneExit>(biblioteca.resolve("sane_exit"));
  if (!iniciar || !dispositivos || !terminar) {
    r.Estado = TFuentesEscaneo::SinBiblioteca;
    biblioteca.unload();
    return r;
  }
  int version = 0;
  if (iniciar(&version, nullptr) != kCorrecto) {
    r.Estado = TFuentesEscaneo::SinIniciar;
    biblioteca.unload();
    return r;
  }
  const TDispositivoSane** lista = nullptr;
  if (dispositivos(&lista, 0) == kCorrecto && lista)
    for (int i = 0; lista[i]; ++i) r.Nombres << QString::fromUtf8(lista[i]->name);
  terminar();
  biblioteca.unload();
  return r;
}

}  // namespace

TFuentesEscaneo ListarFuentesEscaneo() { return Proveedor() ? Proveedor()() : FuentesSane(); }

void EstablecerProveedorFuentesEscaneo(TProveedorFuentesEscaneo P) { Proveedor() = std::move(P); }
