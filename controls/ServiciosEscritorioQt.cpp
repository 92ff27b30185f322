#include "controls/ServiciosEscritorioQt.h"

#include <QDesktopServices>
#include <QUrl>

bool TServiciosEscritorioQt::AbrirDireccion(const QString& Direccion) {
  const QUrl direccion = QUrl::fromUserInput(Direccion.trimmed());
  if (!direccion.isValid() || direccion.isEmpty()) return false;
  return QDesktopServices::openUrl(direccion);
}

bool TServiciosEscritorioQt::AbrirDocumento(const QString& Ruta) {
  if (Ruta.isEmpty()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Ruta));
}

void InstalarServiciosEscritorio() {
  static TServiciosEscritorioQt servicio;
  EstablecerServiciosEscritorio(&servicio);
}
