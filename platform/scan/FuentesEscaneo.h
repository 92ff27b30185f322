#pragma once
// The scanning sources of this workstation, through SANE: the library is
// loaded when asked, initialised, its device names read in the order it
// reports them, and released again. Tests put a provider of their own in
// its place.

#include <QStringList>
#include <functional>

struct TFuentesEscaneo {
  enum TEstado {
    Correcto,
    SinBiblioteca,  // the scanning library cannot be loaded
    SinIniciar      // the library does not start
  };
  TEstado Estado = Correcto;
  QStringList Nombres;
};

TFuentesEscaneo ListarFuentesEscaneo();

using TProveedorFuentesEscaneo = std::function<TFuentesEscaneo()>;
// An empty provider brings SANE back.
void EstablecerProveedorFuentesEscaneo(TProveedorFuentesEscaneo Proveedor);
