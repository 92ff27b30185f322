#pragma once
// The upper levels of the 1990 chart as its level screens read them:
// groups (file 1), subgroups (file 2) and accounts (file 3), and their
// official names in reference table 907 (kinds 1, 2 and 3).

#include <QString>

class TBarra;
class TEntrada;

// The file of a level: 1 group, 2 subgroup, 3 account.
int FicheroNivel1990(int Nivel);
// The name of a level's record in its file; false when the file lacks it.
bool NombreNivel1990(int Nivel, int Codigo, QString& Nombre);
// The official name of a level in table 907; false when the table lacks it.
bool NombreOficial1990(int Nivel, int Codigo, QString& Nombre);
// Function 6 of the group, subgroup and account screens: a code that is
// not 0 takes the official name of its level into Nombre; otherwise, or
// when 907 lacks it, Nombre keeps what was typed.
void InsertarDescripcionDefecto(int Nivel, TEntrada* Codigo, TEntrada* Nombre, TBarra* Barra);
// The messages of a missing upper level.
QString MensajeNivelNoCreado(int Nivel);
// The upper level of a subgroup or account read or typed: its name into
// Display; when file 1 or 2 lacks it, the message naming the level is shown
// and the bar starts over. False in that case.
bool ComprobarNivel1990(int Nivel, int Codigo, TEntrada* Display, TBarra* Barra);
