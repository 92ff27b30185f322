#pragma once
// File transfers with their progress window: downloads from the download
// server over HTTPS, uploads to the FTP server. A transfer is started with
// IniciarTransferencia, filled with AnadirFicheroTransferencia and run with
// EjecutarTransferencia; one transfer at a time.
//
// Results: 0 every file transferred; 1 (upload) no connection to the
// server; 2 (upload) the remote folder could not be entered; 3 the user
// cancelled (over any other value); 1000 + n (upload) the local file of
// entry n is missing; 2000 + n entry n failed. With several failures the
// last one stays.
//
// A download is written under a temporary name and takes its own name only
// once whole, so a failed or cut download leaves no file behind. Names that
// come from outside (the origin's file name, a destination without folder)
// must be plain names; any other entry fails.

#include <QList>
#include <QString>

struct RFicheroFTP {
  // Upload: local path of the file to send; download: name on the server.
  QString FicheroOrigen;
  // Upload: name on the server; download: local path to write.
  QString FicheroDestino;
  // Upload: size of the local file in whole KB.
  double TamanoKb = 0;
  // A name that is not a plain file name: the entry fails without a
  // request.
  bool NombreRechazado = false;
};

// The result of the last transfer, stored by its callers.
extern int ResultadoTransferencia;

// Direccion: 0 upload, 1 download. Carpeta: the remote folder
// ("/datoslegislacion"). Creates the progress component and its window.
void IniciarTransferencia(int Direccion, const QString& Carpeta, bool NoProcesoTotal, bool SinVentana,
                          bool BotonCancelar);
// Adds one file. Download: the origin's file name is asked for; a
// destination without folder goes to the application's temporary folder
// (the origin's name when empty). Upload: the destination's file name (the
// origin's when empty) is written on the server. Another direction adds
// nothing.
void AnadirFicheroTransferencia(const QString& Origen, const QString& Destino);
// Runs the transfer and closes its window.
int EjecutarTransferencia();

// The files of the current transfer.
const QList<RFicheroFTP>& FicherosTransferencia();
