#pragma once
// Writing zip archives over libzip, and listing an archive's entries
// without unpacking it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A file to store: its name in the archive and where it is read from.
struct TFicheroZip {
  QString Nombre;
  QString Ruta;
};

// Writes Archivo with those files, each under its name, every entry
// AES-256 encrypted with Clave when it is not empty. The archive is written
// beside its final name and takes it only once whole, so a failure leaves
// an archive already there as it was. False with the reason in Error.
bool CrearZip(const QString& Archivo, const QList<TFicheroZip>& Ficheros, const QByteArray& Clave,
              QString* Error = nullptr);

struct TEntradasZip {
  bool Correcto = false;
  QString Error;
  // The entry names as stored, in the archive's order.
  QStringList Nombres;
  // Some entry is encrypted.
  bool Cifrado = false;
};

// The entries of an archive, checked for consistency (a truncated or
// damaged archive is not Correcto).
TEntradasZip LeerEntradasZip(const QString& Archivo);
