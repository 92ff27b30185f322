#pragma once
// A minimal FTP server on 127.0.0.1 for tests, on its own thread: one
// account, the folders given, passive transfers (EPSV and PASV), DELE and
// STOR in binary. It offers no TLS, so a client that asks for it goes on in
// the clear. The commands it received are recorded (PASS without its
// argument).

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>

#include "support/HiloEscucha.h"

class TServidorFTPPrueba {
 public:
  TServidorFTPPrueba(const QString& Usuario, const QString& Clave, const QStringList& Carpetas);
  ~TServidorFTPPrueba();
  TServidorFTPPrueba(const TServidorFTPPrueba&) = delete;
  TServidorFTPPrueba& operator=(const TServidorFTPPrueba&) = delete;

  // "127.0.0.1:port"
  QString Servidor() const;
  // A file already on the server ("descargas/a.zip").
  void Poner(const QString& Ruta, const QByteArray& Contenido);
  // The files on the server by path ("descargas/a.zip").
  QMap<QString, QByteArray> Ficheros() const;
  QStringList Ordenes() const;

 private:
  void Atender(QTcpSocket& Control);
  QString usuario;
  QString clave;
  QSet<QString> carpetas;
  mutable std::mutex cerrojo;
  QMap<QString, QByteArray> ficheros;
  QStringList ordenes;
  THiloEscucha escucha;
};
