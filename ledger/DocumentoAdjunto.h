#pragma once
// The scanned or loaded document shown beside an entry or a treasury
// document: its working copy in the temporary folder, the viewer's bar
// (Barra7) and the document store's save and delete, the same for the
// entry screen and the treasury screen.

#include <QString>
#include <QStringList>

#include "app/FicherosGD.h"

class QFileInfo;
class TBarra;
class TVisorDocumento;

// The program's temporary folder.
QString TemporalesDocumento();
// A plain file name of one folder.
bool NombrePlanoDocumento(const QString& Nombre);
// The viewer bar's buttons; Nuevo is the hint of function 3.
QStringList BotonesPanelDocumento(const QString& Nuevo);
// The viewer emptied and its outputs (4, 6, 7 and 9) disabled.
void VaciarVisorDocumento(TVisorDocumento* Visor, TBarra* Barra);
// The outputs enabled for the document shown, 9's hint naming its kind.
void ActivarVisorDocumento(TVisorDocumento* Visor, TBarra* Barra);
// A new working copy about to be made: where it will be stored (Destino,
// Extension, Carpeta), the old copy removed, and its name Temporal +
// Extension (none while Temporal is empty).
void PrepararDocumento(TFIcheroGD& F, const QString& Destino, const QString& Extension, const QString& Carpeta,
                       const QString& Temporal);
// The scan just made becomes the working copy; false when it cannot.
bool MoverEscaneadoDocumento(const TFIcheroGD& F);
// The file chosen copied in as the working copy; false when it cannot.
bool CopiarElegidoDocumento(const TFIcheroGD& F, const QFileInfo& Elegido);
// Function 4: the document printed, or the user told to print it outside.
void ImprimirVisorDocumento(TVisorDocumento* Visor);
// Function 9: a PDF in the viewer window titled Titulo, any other file with
// its desktop program (Word and Excel files may be changed there, so they
// are stored again).
void AbrirVisorDocumento(TVisorDocumento* Visor, const QString& Titulo, TFIcheroGD& F);
// The working copy stored (or the stored one deleted when BorradoGrafico)
// under Destino in Carpeta, GesDoc its uploader's name; failures noted in
// Avisos.
void GrabarDocumentoAdjunto(TFIcheroGD& F, const QString& Destino, const QString& GesDoc, const QString& Carpeta,
                            QStringList& Avisos);
// The stored document deleted; a failure noted in Avisos.
void BorrarDocumentoAdjunto(TFIcheroGD& F, QStringList& Avisos);
// The notes of the last save or delete shown, and forgotten.
void MostrarAvisosDocumento(QStringList& Avisos);
