#pragma once
// Unpacking zip archives over libzip: the one way the program extracts an
// archive. Nothing extracted is ever run.
//
// Every entry is checked before anything is written: an absolute name, a
// drive letter, a ".." part, a control character, a symbolic link or a name
// that would land outside the destination refuses the whole archive.
// Entry names written with "\" are taken as written with "/".

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TResultadoZip {
  bool Correcto = false;
  // What failed (empty when Correcto).
  QString Error;
  // The files written, as relative paths with "/", in the archive's order.
  QStringList Ficheros;
  // An encrypted entry could not be opened: no password, or a wrong one.
  bool ClaveIncorrecta = false;
};

// Unpacks every file of the archive into Destino (created when missing),
// creating the folders its entries name and overwriting files already
// there; each file takes its name only once whole. Clave opens encrypted
// entries (empty: none). A read error (a damaged archive or entry, a wrong
// password) stops the unpacking: the files already written stay.
TResultadoZip ExtraerZip(const QString& Archivo, const QString& Destino, const QByteArray& Clave = QByteArray());

// The entry name as a relative path with "/" separators, or empty when the
// name is not acceptable (absolute, drive letter, "..", control characters,
// empty). A trailing "/" (a folder entry) is kept.
QString NombreEntradaSeguro(const QString& Nombre);
