#pragma once
// The pending documents of the digitisation board: paper invoices scanned
// or imported into the company's scans folder, waiting to be posted. A
// document is "D" + 8 digits + its extension (BMP, JPG, JPEG, PNG or PDF,
// any case); a PDF's first page is kept beside it as "I" + the same digits
// + ".JPEG". The documents chosen for posting are joined into one
// temporary PDF, "FTEMP.PDF", and handed to the invoice or entry screen;
// the files handed over are remembered, so that once that screen saves its
// record exactly those are deleted, whatever the board shows by then.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QFile;
class QIODevice;

struct TDocumentoPendiente {
  bool Pdf = false;
  QString NombreDocumento;  // file name in the scans folder
  QString NombreImagen;     // a PDF's first-page image
  int Numero = 0;
  bool Seleccionado = false;
};

// The scans folder of the open company, RutaImportacionesPendientes +
// "ESCANEOS" + the company code; empty when the code is not valid.
QString CarpetaEscaneosEmpresa();
// The folder of the page images of a build, RutaTemporales + "ESCANEOS".
QString CarpetaTemporalEscaneos();
// The number of a "D" file (0 when its digits are not a number); -1 for a
// name that is not "D" + digits + an extension.
int NumeroDocumentoPendiente(const QString& Nombre);
// The documents of Carpeta in name order and, in NDocPendientes, the
// highest number of any "D" file there. A PDF without its first-page image
// gets one rendered; a PDF that cannot be rendered is left out.
QList<TDocumentoPendiente> LeerDocumentosPendientes(const QString& Carpeta, int& NDocPendientes);
// A new document file of Carpeta written by Escribir under the next number
// after NDocPendientes (created exclusively: a number another workstation
// took meanwhile is passed over); its name, or empty when it cannot be
// written. NDocPendientes becomes its number.
QString GuardarDocumentoPendiente(const QString& Carpeta, int& NDocPendientes, const QString& Extension,
                                  const std::function<bool(QIODevice&)>& Escribir);
// A scanned page saved as the next ".BMP" document.
QString GuardarPaginaEscaneada(const QString& Carpeta, int& NDocPendientes, const QImage& Pagina);

// The import of the files of Origen: what was taken and what failed.
struct TImportacionPendientes {
  QStringList Importados;  // names given in the scans folder
  QStringList Fallidos;    // the user's file names that could not be copied
  bool Vacia = false;      // Origen holds no file
};
// Each picture or PDF of Origen (not folders, not symbolic links) copied
// into Carpeta under the next number, through a temporary name renamed
// once whole; the user's file is deleted only then. Seguir, asked before
// each file with its name, stops the import when it answers false; Copiar
// (tests) copies an open file into the new one in place of the plain copy.
TImportacionPendientes ImportarDocumentosPendientes(const QString& Origen, const QString& Carpeta,
                                                   int& NDocPendientes,
                                                   const std::function<bool(const QString&)>& Seguir = {},
                                                   const std::function<bool(QFile&, QIODevice&)>& Copiar = {});

// The selected documents of Carpeta joined into Temporales/"FTEMP.PDF": a
// single PDF copied unchanged, otherwise every page (pictures as they are,
// PDF pages rendered) through the report "GenerarPDF", in board order.
// False when nothing is selected or it cannot be built.
bool JuntarDocumentosPendientes(const QList<TDocumentoPendiente>& Documentos, const QString& Carpeta,
                                const QString& Temporales);

// The files handed over with the last joined PDF, kept until the receiving
// screen saves its record.
void AnotarDocumentosEntregados(const QStringList& Nombres);
QStringList DocumentosEntregados();
// The files handed over deleted from Carpeta (with their first-page
// images), and the note cleared.
void BorrarDocumentosEntregados(const QString& Carpeta);
// Every file of Carpeta deleted (only plain files of that folder).
void BorrarTodosDocumentosPendientes(const QString& Carpeta);
