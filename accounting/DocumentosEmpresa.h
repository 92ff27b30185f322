#pragma once
// The documents of a company (deeds, powers, certificates): their
// descriptions in file 457 of the open company's database, keyed by the
// code of the company they belong to and a number, and their files in the
// documents folder of the document-management parameters, named
// "<open company>_CON_205_DOCUMENTO_<company>_0_<number><EXT>". While the
// company screen works on a document its file is a copy of that name in
// the workstation's temporaries folder; it goes back to the documents
// folder only when the company is saved.

#include <QString>
#include <functional>

class TClientDataSet;

// The definition of the list "FicDocumentos_P91".
QString DefinicionDocumentos();

// The stored name of document Numero of company Mostrada, with the
// extension (".PDF") in upper case.
QString NombreDocumentoEmpresa(const QString& Actual, const QString& Mostrada, int Numero, const QString& Extension);

// Where a document's file is looked for.
enum TLugarDocumento { ldNinguno, ldDocumentos, ldTemporales };

// The stored name of the document with Extension; looked for in the
// documents folder or the temporaries folder unless Lugar is ldNinguno. An
// empty Extension accepts any (the first by name). Gives the name found,
// Extension then being its extension in upper case, or empty when there is
// none; with ldNinguno the name built.
QString LocalizarDocumento(const QString& Mostrada, int Numero, TLugarDocumento Lugar, QString& Extension);

// The folders: the documents folder of the parameters, empty when none is
// configured, and the workstation's temporaries folder.
QString CarpetaDocumentosEmpresa();
QString CarpetaTemporalesDocumentos();

// The documents of company Codigo from file 457 in number order into the
// list (emptied first), with their number and description.
void CargarDocumentosEmpresa(TClientDataSet* Lista, const QString& Codigo);

// The copy of a file (CopiarFichero's arguments and results).
using TCopiaDocumento =
    std::function<int(const QString& Origen, const QString& Nombre, const QString& Destino, bool Copiar,
                      const QString& NuevoNombre)>;

// Stores the list of company Codigo: the stored files of documents
// deleted, or whose file was removed, are deleted from both folders; the
// changed files of the others are copied from the temporaries folder into
// the documents folder (a failure says why; an open file is tried once
// more after the user has closed it); then, in one transaction on the
// company's database, the rows of file 457 of the company are replaced by
// the list's rows not marked deleted, with or without a file. Engine errors
// reach the caller with file 457 as it was.
void GrabarDocumentosEmpresa(TClientDataSet* Lista, const QString& Codigo, const TCopiaDocumento& Copiar = {});

// The documents of company Codigo, deleted with it: with a documents
// folder configured, each stored file of its rows in number order is
// deleted (and noted for document management) under the progress window
// "Borrando documentos asociados..."; then its rows of file 457. Engine
// errors reach the caller.
void BorrarDocumentosEmpresa(const QString& Codigo);
