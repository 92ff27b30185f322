#pragma once
// Opening a web or mail address, or a document, with the desktop's default
// program. The program installs the desktop implementation; tests install
// one that records what would have been opened.

#include <QString>

class TServiciosEscritorio {
 public:
  virtual ~TServiciosEscritorio() = default;
  // A web address ("https://..."), a mail address ("mailto:...") or a
  // local file given as an address. True when the desktop took it.
  virtual bool AbrirDireccion(const QString& Direccion) = 0;
  // A document of the file system, with the program the desktop gives it.
  virtual bool AbrirDocumento(const QString& Ruta) = 0;
};

// Installs the service (not owned); with none installed nothing is opened
// and the routines answer false.
void EstablecerServiciosEscritorio(TServiciosEscritorio* Servicio);
TServiciosEscritorio& ServiciosEscritorio();

bool AbrirDireccionEscritorio(const QString& Direccion);
// A file that is executable (a program, a script, a desktop entry, or one
// with an execute bit) is never handed to the desktop: false.
bool AbrirDocumentoEscritorio(const QString& Ruta);
bool EsFicheroEjecutable(const QString& Ruta);
