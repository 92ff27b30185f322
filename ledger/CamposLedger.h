#pragma once
// The fields and grids the ledger's small maintenance screens share: a
// text field bound to bar 1 (a code in upper case, or a description) and
// the record grid under the fields.

#include <QList>
#include <QString>
#include <QStringList>

#include "controls/Tabla.h"

class TEntrada;
class TFormulario;
class TInforme;

// A text field of bar 1 on column Campo, Longitud characters.
TEntrada* CampoTextoLedger(TFormulario* Pantalla, const QString& Nombre, const QString& Campo, int Longitud,
                           const QString& Titulo, int Top, bool Mayusculas, bool Obligatorio);
// The record grid of bar 1 below the fields, with its columns.
TTabla* GridLedger(TFormulario* Pantalla, int Top, int Ancho, const QList<TColumna>& Columnas);
// The screen's listing (Informe1) on file Fichero with its title and the
// column design as declared.
TInforme* InformeLedger(TFormulario* Pantalla, int Fichero, const QString& Titulo, const QStringList& Cabecera);
