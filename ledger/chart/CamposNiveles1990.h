#pragma once
// The fields of the group, subgroup and account screens of the 1990
// chart: the official name offered for a code, and the upper level of a
// code read or typed.

class TBarra;
class TEntrada;

// Function 6 of the group, subgroup and account screens: a code that is
// not 0 takes the official name of its level into Nombre; otherwise, or
// when 907 lacks it, Nombre keeps what was typed.
void InsertarDescripcionDefecto(int Nivel, TEntrada* Codigo, TEntrada* Nombre, TBarra* Barra);
// The upper level of a subgroup or account read or typed: its name into
// Display; when file 1 or 2 lacks it, the message naming the level is shown
// and the bar starts over. False in that case.
bool ComprobarNivel1990(int Nivel, int Codigo, TEntrada* Display, TBarra* Barra);
