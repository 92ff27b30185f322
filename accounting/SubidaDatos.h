#pragma once
// The upload of the open company to its hosted copy: every data file of
// the program's file catalogue that is not a working table, in file-number
// order, copied record by record, in key order, into file N + 8000 (the
// second accounting database, which holds the hosted copy). A record
// missing from the copy is inserted, one present is overwritten column by
// column; nothing is deleted from the copy, so a record deleted in the
// company since an earlier upload stays there.
//
// Each file shows the progress window "N. name" with a cancel button and
// the key of every record as its second line; cancel ends that file's copy
// (what was copied stays) and the upload goes on with the next file. The
// records of a file are written in one transaction on the copy.
//
// Values travel typed and bound, key columns of every kind included, so a
// key or a value is never rebuilt from text. Engine errors reach the
// caller as ErrorBaseDatos; the file being copied then keeps nothing of
// this upload.

#include <QString>
#include <QStringList>
#include <QVariantList>

class TDataSet;

// The key of a record: the values of the key columns in key order, the
// text joined by "ÿ" and the text shown, joined by ".".
struct TClaveSubida {
  QVariantList Valores;
  QString Texto;
  QString Visible;
};
// The key of the current record of Registro over the columns Claves.
TClaveSubida ClaveSubida(TDataSet* Registro, const QStringList& Claves);

// Copies file Numero into file Numero + 8000, its progress window titled
// with Nombre. When the copy cannot be opened raises ErrorBaseDatos before
// anything is written.
void SubirFichero(int Numero, const QString& Nombre);

// Every non-temporary file of the catalogue, in file-number order.
void SubirDatosCopia();
