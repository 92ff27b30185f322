#pragma once
// Plain text for matrix printers with pre-printed paper: lines composed
// column by column, written to the work file TEMP.TXT of the workstation
// (one byte a character, Windows-1252 after the printer's replacements, CR LF)
// and the file sent raw to a printer queue, so that the printer's own font
// and character set are used. One document at a time.
//
// The file is sent through the print command of the workstation settings
// (key IMPRESIONTEXTO of CONFIG), by default "lp -d {impresora} -o raw
// {fichero}", run with an argument vector. Printer faults are silent.

#include <QString>

// Creates (or empties) TEMP.TXT and clears the current line. A file that
// cannot be created raises ErrorFichero.
void AbrirImpresionTexto();
// Places a text at a column (from 0) of the current line: blanks up to the
// column, then the text; a line already that long gets the text at its end.
void PonerTextoImpresion(int Columna, const QString& Texto);
// The same, the text right-aligned in a field of the width (a longer text
// is placed whole).
void PonerTextoDerechaImpresion(int Columna, const QString& Texto, int Anchura);
// Writes the current line with its replacements and CR LF, and clears it.
// A write that fails raises ErrorFichero.
void EscribirLineaImpresion();
// Closes TEMP.TXT and sends it to the printer of that place in the system's
// printer list; an unknown printer or a refused job sends nothing and says
// nothing. A file that cannot be closed raises ErrorFichero.
void EnviarImpresionTexto(int Impresora);
// The same for a document that must not count as printed unless it was:
// false, with the reason in Error, when the printer is not in the list, the
// command is empty or the command could not run or ended with an error.
bool EnviarImpresionTextoComprobado(int Impresora, QString& Error);

// The current line, as placed so far.
QString LineaImpresion();
// The work file's path on this workstation.
QString FicheroImpresionTexto();
// Characters of the document that the printer's code page cannot hold
// (written as "?"), counted since AbrirImpresionTexto.
int CaracteresNoImpresos();
// A line as the printer receives it, line end included.
QByteArray BytesLineaImpresion(const QString& Linea, int* NoEscritos = nullptr);
