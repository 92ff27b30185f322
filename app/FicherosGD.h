#pragma once
// Documents stored for a record (a scanned invoice, a contract): fetched
// into the temporary folder for viewing or editing, stored back under a
// possibly new name, or deleted. Each change leaves a note in the program's
// GESDOC folder (DiscoPrograma + RutaRaiz + program code + "GESDOC") for the
// document uploader: a copy of each stored document under its GesDoc name,
// and for each one removed or renamed a note file "<name>_<first three
// characters of its extension>.TXT" holding the date "dd/mm/yyyy".
//
// Document names, extensions and sub-folders come from records: a name
// with a separator, "..", or wildcards counts as missing.

#include <QString>

struct TFIcheroGD {
  QString RutaGD;
  QString FicheroOrigen;
  QString ExtensionOrigen;  // with the dot, upper case
  QString CarpetaOrigen;    // "" the root itself
  QString FicheroDestino;
  QString ExtensionDestino;
  QString CarpetaDestino;   // empty: CarpetaOrigen
  QString FicheroOrigenGesDoc;
  QString ExtensionOrigenGesDoc;
  QString FicheroDestinoGesDoc;
  QString ExtensionDestinoGesDoc;
  bool CambiadoGrafico = false;
  bool BorradoGrafico = false;
  QString FicDocumentoTemporal;  // working copy in RutaTemporales
};

void InicializarFicheroGD(TFIcheroGD& F);
// 0 found (the working copy is in the temporary folder), 1 nothing stored
// under FicheroOrigen, 2 the copy to the temporary folder failed. With two
// stored files of that name, the last by name gives the extension.
int LeerFicheroGD(TFIcheroGD& F);
// Accion 0 deletes the stored document, 1 stores the working copy under
// FicheroDestino + ExtensionDestino. True when done.
bool GrabarFicheroGD(TFIcheroGD F, int Accion);
// The GESDOC side of a change; false on any failure.
bool AnotarDocumentoGesDoc(const QString& FicheroActual, const QString& ExtensionActual,
                           const QString& Temporal, int Accion, const QString& FicheroNuevo,
                           const QString& ExtensionNueva);
// The GESDOC folder, created when missing.
QString CarpetaGesDoc();
