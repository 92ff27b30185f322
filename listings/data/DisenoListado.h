#pragma once
// The column design of a listing: one line per column, a run of tags
// "{n}value" ("{1}1{4}COD{5}Grupo{7}1{8}1{9}2"). A tag's value is the text
// after its first occurrence up to the next "{" or the end of the line; an
// absent tag reads as empty, 0 or false.

#include <QString>
#include <QStringList>

// Most columns a design may hold.
constexpr int kMaximoLineasDiseno = 70;

QString ValorMarca(const QString& Linea, int Numero);
// The value as an integer; 0 when empty or not a number.
int MarcaEntera(const QString& Linea, int Numero);
// True exactly when the value is "*".
bool MarcaBooleana(const QString& Linea, int Numero);

// The line without the tag and its value (unchanged when it lacks it).
QString QuitarMarcaLinea(const QString& Linea, int Numero);
// The tag removed and then appended at the end with the value.
QString PonerMarcaLinea(const QString& Linea, int Numero, const QString& Valor);

// The tag that marks the members of group level 1 to 4 (3, 21, 22, 26); 0
// for any other level.
int MarcaGrupo(int Grupo);

// Makes the columns named in the two ","-lists the members of group level
// Grupo: the first list shown in the header only (value "0"), the second
// ones in break order (1, 2, ...), the last of them moved to the level's
// position. Up to five names each; a trailing empty name of the first list
// is dropped, of the second kept; an empty name matches no column. A level
// outside 1 to 4 changes nothing.
void AsignarGrupoDiseno(QStringList& Diseno, int Grupo, const QString& CabecerasinOrden,
                        const QString& CabeceraconOrden);
