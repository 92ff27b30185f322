#include "platform/net/DireccionRed.h"

#include <QHostAddress>

QUrl DireccionConfigurada(const QString& Texto) {
  const QString t = Texto.trimmed();
  if (t.isEmpty()) return QUrl();
  if (t.contains(QLatin1String("://"))) return QUrl(t, QUrl::StrictMode);
  return QUrl(QStringLiteral("https://") + t, QUrl::StrictMode);
}

bool EsDireccionLocal(const QUrl& Direccion) {
  const QString host = Direccion.host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress ip(host);
  return !ip.isNull() && ip.isLoopback();
}

bool DireccionWebAdmitida(const QUrl& Direccion, QString* Motivo) {
  auto no = [&](const QString& m) {
    if (Motivo) *Motivo = m;
    return false;
  };
  if (!Direccion.isValid() || Direccion.host().isEmpty())
    return no(QStringLiteral("Dirección no válida"));
  const QString esquema = Direccion.scheme().toLower();
  if (esquema == QLatin1String("https")) return true;
  if (esquema == QLatin1String("http") && EsDireccionLocal(Direccion)) return true;
  return no(QStringLiteral("Sólo se admiten direcciones https"));
}
