#include "common/ServiciosEscritorio.h"

#include <QFileInfo>
#include <QMimeDatabase>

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

bool EsFicheroEjecutable(const QString& Ruta) {
  const QFileInfo f(Ruta);
  if (f.isFile() && f.isExecutable()) return true;
  if (f.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0) return true;
  // By its name and by its content: a script keeps its first line whatever
  // it is called.
  const QMimeDatabase tipos;
  for (const QMimeType& t : {tipos.mimeTypeForFile(f, QMimeDatabase::MatchDefault),
                             tipos.mimeTypeForFile(f, QMimeDatabase::MatchContent)})
    for (const char* n : {"application/x-executable", "application/x-sharedlib", "application/x-pie-executable",
                          "application/x-shellscript", "application/x-desktop", "application/x-msdownload",
                          "application/x-ms-dos-executable", "text/x-python", "text/x-python3",
                          "application/x-perl", "application/x-ruby"})
      if (t.inherits(QLatin1String(n))) return true;
  return false;
}

bool AbrirDocumentoEscritorio(const QString& Ruta) {
  if (EsFicheroEjecutable(Ruta)) return false;
  return ServiciosEscritorio().AbrirDocumento(Ruta);
}
