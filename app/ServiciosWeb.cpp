#include "app/ServiciosWeb.h"

#include "app/ServicioFicheros.h"
#include "app/ServicioUtiles.h"
#include "common/Errores.h"

namespace {
TFabricaServicioFicheros& FabricaFicheros() {
  static TFabricaServicioFicheros f;
  return f;
}
TFabricaServicioUtiles& FabricaUtiles() {
  static TFabricaServicioUtiles f;
  return f;
}
const QString kNoDisponible = QStringLiteral("El servicio web no está disponible");
}  // namespace

QString OpcionWeb::Propiedad(const QString& Nombre) const {
  if (!Nombre.startsWith(QLatin1String("OPC"))) return QString();
  bool ok = false;
  const int j = Nombre.mid(3).toInt(&ok);
  return ok && j >= 1 && j <= Opc.size() ? Opc.at(j - 1) : QString();
}

void EstablecerServicioFicheros(TFabricaServicioFicheros Fabrica) { FabricaFicheros() = std::move(Fabrica); }
void EstablecerServicioUtiles(TFabricaServicioUtiles Fabrica) { FabricaUtiles() = std::move(Fabrica); }

std::shared_ptr<IServicioFicheros> ObtenerServicioFicheros(bool UsarWSDL, const QString& Direccion) {
  std::shared_ptr<IServicioFicheros> s;
  s = FabricaFicheros() ? FabricaFicheros()(UsarWSDL, Direccion) : ServicioFicherosSOAP(UsarWSDL, Direccion);
  if (!s) throw ErrorPrograma(kNoDisponible);
  return s;
}

std::shared_ptr<IServicioUtiles> ObtenerServicioUtiles(bool UsarWSDL, const QString& Direccion) {
  std::shared_ptr<IServicioUtiles> s;
  s = FabricaUtiles() ? FabricaUtiles()(UsarWSDL, Direccion) : ServicioUtilesSOAP(UsarWSDL, Direccion);
  if (!s) throw ErrorPrograma(kNoDisponible);
  return s;
}
