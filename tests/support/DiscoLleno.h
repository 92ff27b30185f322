#pragma once
// A folder on a full disk, for the tests of the file writers: a small tmpfs
// mounted for the test when it runs as root, filled to the last byte by
// Llenar. Where mounting is refused, the folder is an ordinary temporary
// one and Llenar hands the safe writer a file that refuses every byte
// (Inyectado() then says so). Vaciar gives the room back.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TDiscoLleno {
 public:
  TDiscoLleno();
  // The same disk, of Tamano ("8m"), over a folder that exists: the files
  // it holds are copied onto it (a company's data folder whose database
  // then lives on a full disk). Only when it runs as root; Inyectado()
  // otherwise, the folder left as it is.
  TDiscoLleno(const QString& Carpeta, const QString& Tamano);
  ~TDiscoLleno();
  TDiscoLleno(const TDiscoLleno&) = delete;
  TDiscoLleno& operator=(const TDiscoLleno&) = delete;

  bool Valido() const { return !raiz.isEmpty(); }
  bool Inyectado() const { return !montado; }
  // The disk's folder, and a path inside it.
  QString Carpeta() const { return raiz; }
  QString Ruta(const QString& Fichero) const;

  // Writes a file while there is room (its folders made).
  bool Crear(const QString& Fichero, const QByteArray& Bytes) const;
  QByteArray Bytes(const QString& Fichero) const;
  // The names in a folder of the disk, hidden ones too, but the filling.
  QStringList Ficheros(const QString& Subcarpeta = QString()) const;

  void Llenar();
  void Vaciar();

 private:
  QTemporaryDir punto;
  QString raiz;
  bool montado = false;
  bool lleno = false;
};
