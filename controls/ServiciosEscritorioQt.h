#pragma once
// The desktop services of the program: the desktop's default programs
// through QDesktopServices.

#include "common/ServiciosEscritorio.h"

class TServiciosEscritorioQt final : public TServiciosEscritorio {
 public:
  bool AbrirDireccion(const QString& Direccion) override;
  bool AbrirDocumento(const QString& Ruta) override;
};

// Installs the desktop services for the whole program (called once at start).
void InstalarServiciosEscritorio();
