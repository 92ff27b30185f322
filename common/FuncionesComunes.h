#pragma once
// Text, list and file routines that the whole program uses, and the way in
// to the number, date and fixed-width routines. Positions in texts count
// from 1, list indexes from 0; no routine fails on a short text.

#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"

// Texts.
QString Izquierda(const QString& Texto, int Cantidad);
// Cantidad characters from Posicion; 0 means up to the end.
QString Subcadena(const QString& Texto, int Posicion, int Cantidad);
// Cut to Longitud characters or padded with blanks on the right.
QString AjustarLongitud(const QString& Texto, int Longitud);
QString Espacios(int Cantidad);
QString RepetirCaracter(QChar Caracter, int Cantidad);
// Every occurrence replaced, left to right, without rescanning the
// replacement; unchanged when Buscado is empty.
QString ReemplazarTexto(const QString& Texto, const QString& Buscado, const QString& Reemplazo);
// The folder with the path separator at its end; empty stays empty.
QString AnadirBarraRuta(const QString& Carpeta);

// Lists of items at a one-character separator.
// Separators plus 1 when text follows the last one or ContarFinal is set.
int NumeroElementos(const QString& Texto, QChar Separador, bool ContarFinal = false);
QString Elemento(const QString& Texto, QChar Separador, int Indice);
// Cuts the text at every separator (no empty last item); with a quote
// character (not null) the quotes are removed and the separators between
// them do not cut.
QStringList DividirCadena(const QString& Texto, QChar Separador, QChar Comillas = QChar());

// Lines.
// The text broken at blanks into Lineas lines of at most Ancho characters
// (always Lineas entries; what does not fit is dropped).
QStringList DividirTexto(const QString& Texto, int Ancho, int Lineas);
// One line of a long text printed in pieces starting at Posicion.
QString CortarLineaTexto(const QString& Texto, int Posicion, int Ancho);

// The condition with the prefix (a table alias with its point) before every
// field name; text between single quotes is left alone.
QString PrefijarCamposFiltro(const QString& Condicion, const QString& Prefijo);
// False for an integer 0 and for a text that is blank; true otherwise.
bool TieneValor(const QVariant& Valor);

// Returns after the given seconds, processing pending events meanwhile;
// through the program's waiter when one is set (platform/rtl/Reloj.h).
void EsperarSegundos(int Segundos);

// Copies (or, within one folder and without Copiar, renames) Origen/Nombre
// to Destino/NuevoNombre. Result 0 done, 1 no origin folder, 2 no destination
// folder, 3 no origin file (or a name that is not a plain file name), 4 the
// copy or the rename failed.
int CopiarFichero(const QString& Origen, const QString& Nombre, const QString& Destino,
                  bool Copiar, const QString& NuevoNombre);
