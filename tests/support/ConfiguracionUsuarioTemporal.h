#pragma once
// A temporary configuration folder of the user for one test: XDG_CONFIG_HOME
// points at a new folder until the object goes away, so that the user's key
// files of a test never touch the real ones.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TConfiguracionUsuarioTemporal {
 public:
  TConfiguracionUsuarioTemporal();
  ~TConfiguracionUsuarioTemporal();
  TConfiguracionUsuarioTemporal(const TConfiguracionUsuarioTemporal&) = delete;
  TConfiguracionUsuarioTemporal& operator=(const TConfiguracionUsuarioTemporal&) = delete;

  QString Carpeta() const { return carpeta.path(); }

 private:
  QTemporaryDir carpeta;
  QByteArray anterior;
  bool habia = false;
};
