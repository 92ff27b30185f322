#pragma once
// The definitions file of the reports users design with the report
// generator: DiscoDatos + RutaRaiz + "\" + program + "\DATOS\" + program +
// "IF.VZK", one line per report, its 68 fields separated by "ÿ" (U+00FF)
// with none at the end, integers in decimal; UTF-8, lines ended by CR LF.
// The lines of every program of the family share the file; a program
// edits its own and writes the others back as they were read.
//
// The same 68 fields are the columns of the in-memory dataset
// "InformesX" (EspecificacionInformes), keyed by APL and COD.

#include <QString>

class TClientDataSet;

// The dataset's column specification (68 columns).
extern const QString EspecificacionInformes;

// The definitions file of the running program, as a path of this platform
// (empty without an application object).
QString FicheroDefinicionesInformes();
// A new open "InformesX" dataset (the caller frees it).
TClientDataSet* CrearDefinicionesInformes();
// Loads the file into the dataset: its folder created when missing, an
// empty file created when there is none; each line split at "ÿ" (a missing
// field empty, a number that cannot be read 0), added under its key unless
// the key is already there (a second line of the same report is dropped),
// its other columns set in table order. Empty lines are no reports. False
// when the folder or the file cannot be made or read.
bool CargarDefinicionesInformes(TClientDataSet* Datos, const QString& Fichero);
// Rewrites the file from every row of the dataset (its filter set aside
// meanwhile), in the order of APL and COD, through a temporary file that
// takes the file's name only once whole: a failed write leaves the file
// as it was. False when it fails.
bool GrabarDefinicionesInformes(TClientDataSet* Datos, const QString& Fichero);
// The line of the dataset's current row.
QString LineaDefinicionInforme(TClientDataSet* Datos);
