#pragma once
// Where the save dialogs of PDF documents open: in the folder the user
// last saved one to during the session, else in the user's documents
// folder (the home folder when there is none), never in the program's own
// working folder.

#include <QString>

// The path the save dialog proposes for a document named Nombre (a bare
// name, or empty for the folder alone); a name that already carries its
// folder is kept as it is.
QString RutaPropuestaGrabarPDF(const QString& Nombre);
// The folder of a document just saved, proposed by the next save.
void AnotarCarpetaGrabarPDF(const QString& Fichero);
// Forgets the folder noted (a new session).
void OlvidarCarpetaGrabarPDF();
