#pragma once
// The reference files and download packages the program needs. What the
// installation ships (install/) is looked for first; a download is a
// fallback that runs only when a download address is configured.
//
// A package is described by one line of the download list (CONN017.TXT for
// the accounting programs, FICN017.TXT for the others, in the reference
// folder; in hosted mode the utilities service gives it):
//   code, zip name, route, n, file 1, ..., file n, checksum
// The route is a folder below the installation root, its levels separated
// by "\", or "$PROGRAMA" for the program's own folder. The checksum,
// "SHA256:" and 64 hexadecimal digits, is what a downloaded zip must match
// before it is unpacked; a package without one is never unpacked. Routes,
// names and archive entries that would lead outside their folder are
// refused; nothing downloaded is ever run.

#include <QString>
#include <QStringList>

// While true, DescargarFicheroZip opens no window (neither the transfer's
// nor the unpacking's) and reports no unpacking error. Callers that show a
// progress window of their own set it around their call.
extern bool DescargaSinVentana;

// The most files a package lists; names beyond are ignored.
inline constexpr int kMaximoFicherosPaquete = 60;

// The legislation files of a program, in order (empty for an unknown one).
QStringList FicherosLegislacion(const QString& Programa);
// The name of the program's download list ("CONN017.TXT").
QString ListaDescargas(const QString& Programa);

// Downloads the program's legislation files from "/datoslegislacion": its
// settings file ("_A.VZK" at characters 7 to 12) into the program's
// settings folder, the others into the reference folder. Each file takes
// its place only once whole: one that fails leaves the file already there.
// True when the transfer failed, after telling the user; also true,
// silently, when no download address is configured.
bool InstalarFicherosLegislacion(const QString& Programa);

// Downloads "<Codigo>.zip" from "/descargas" into the program's temporary
// folder, checks it against the checksum of its package in the download
// list, creates the nested folders of SubCarpetas (";"-separated, below the
// installation root) and unpacks every file into Destino. True when the
// transfer or the check failed (the zip is deleted); an unpacking error is
// reported (unless DescargaSinVentana) and alone does not make it true.
bool DescargarFicheroZip(const QString& Codigo, const QString& Destino, const QString& SubCarpetas);

// True when every file of the package is in place, fetching the package
// first when one is missing or Forzar is set; false when the code is not in
// the list, the route is not acceptable, or the files are still missing
// after the fetch.
bool ObtenerFicherosDescarga(const QString& Codigo, bool Forzar);
bool ComprobarDescarga(const QString& Codigo);
