#pragma once
// A file object that takes the first bytes and then refuses the rest, as a
// full disk does part of the way through a rewrite: tests hand it to the
// safe-file factory of the settings and file writers.

#include <QSaveFile>

class TFicheroQueFalla : public QSaveFile {
 public:
  // Limite: the bytes written before every write fails.
  TFicheroQueFalla(const QString& nombre, qint64 limite);

 protected:
  qint64 writeData(const char* datos, qint64 longitud) override;

 private:
  qint64 restantes;
};
