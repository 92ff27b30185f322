#include "app/FormularioWebBrowser.h"

#include <QFileInfo>

#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "data/Configuracion.h"
#include "platform/win/Rutas.h"

bool TFormularioWebBrowser::Execute() {
  if (Pagina.trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Opción no disponible"));
    return false;
  }
  return AbrirDireccionEscritorio(Pagina.trimmed());
}

QSize TamanoVentanaWeb(int Alto, int Ancho, int AlturaPantalla) {
  if (Alto > 0 && Ancho > 0) return {Ancho, Alto};
  const int alto = AlturaPantalla > 1000 ? 840 : AlturaPantalla > 800 ? 734 : 570;
  return {900, alto};
}

QString TextoVersionConfiguracion(const QString& Disco, const QString& Ruta) {
  const QString fichero = RutaPlataforma(Disco + Ruta + QStringLiteral("\\VZKCFG\\VZKCFG.VZK"));
  if (!QFileInfo::exists(fichero)) return QString();
  QString v;
  for (const QString& l : LeerLineasFichero(fichero))
    if (ClaveLinea(l) == QLatin1String("VERSION")) v = ValorLinea(l).trimmed();
  if (v.isEmpty()) return QString();
  return QStringLiteral("Versión: ") + v.left(1) + QLatin1Char('.') + v.mid(1, 1) + QLatin1Char('.') + v.mid(2);
}
