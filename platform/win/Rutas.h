#pragma once
// Where the installation lives and how the program's paths become paths of
// this platform.
//
// The program builds its paths as disk + root + "\" fragments
// (DiscoPrograma + RutaRaiz + "\DUVURO\CONFIG\DUVURO_R.VZK"). Here a disk is
// an absolute folder and a root "/" + a folder name, so that disk + root is
// the installation root; RutaPlataforma turns the result into a path of this
// platform.

#include <QString>

// The installation root: the folder named by DUVURO_RAIZ, or "duvuro/VZK"
// under the user's data folder.
QString RaizInstalacion();
// The workstation root: DUVURO_RAIZ_PUESTO, or the installation root.
QString RaizPuesto();
// The folder where network shares ("\\server\share") are mounted:
// DUVURO_RED, or "/mnt".
QString CarpetaRed();

// Splits a root folder into its disk (the parent folder) and its root
// ("/" + its last name): "/home/u/datos/VZK" gives "/home/u/datos" and "/VZK".
void DividirRaiz(const QString& Raiz, QString& Disco, QString& Ruta);

// A path built with "\" or "/" separators as a path of this platform: every
// "\" becomes "/", repeated separators are folded, a leading "\\" (a
// network path) is placed under CarpetaRed().
QString RutaPlataforma(const QString& Ruta);

// Creates a folder and its parents when missing; false when it cannot.
bool CrearCarpeta(const QString& Ruta);

// The existing file or folder below Base whose relative path (its parts
// separated by "/" or "\") matches Relativa without regard to case, each
// part matched in its folder (the exact name first); empty when there is
// none. A part "." or ".." never matches.
QString BuscarSinMayusculas(const QString& Base, const QString& Relativa);

// The workstation's local work folder of the current user, where the
// agency's printing module and generators exchange their files with the
// program (MOD.TXT, E, A.PDF, CAR347.TXT, ...): "duvuro/local" under
// XDG_STATE_HOME (or ~/.local/state), created with mode 0700. Empty when it
// cannot be made private to the user: not a folder of ours (a link, another
// owner) or its mode cannot be set.
QString CarpetaTrabajoLocal();
