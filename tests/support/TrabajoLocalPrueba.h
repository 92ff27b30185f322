#pragma once
// The user's local work folder of one test: XDG_STATE_HOME points at a new
// temporary folder until the object goes away.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TTrabajoLocalPrueba {
 public:
  TTrabajoLocalPrueba();
  ~TTrabajoLocalPrueba();
  TTrabajoLocalPrueba(const TTrabajoLocalPrueba&) = delete;
  TTrabajoLocalPrueba& operator=(const TTrabajoLocalPrueba&) = delete;

  // The base folder (XDG_STATE_HOME) and the work folder made below it.
  QString Base() const { return carpeta.path(); }
  QString Carpeta() const;

 private:
  QTemporaryDir carpeta;
  QByteArray anterior;
  bool habia = false;
};
