#pragma once
// The fields and grids the ledger's small maintenance screens share: a
// text field bound to bar 1 (a code in upper case, or a description) and
// the record grid under the fields.

#include <QList>
#include <QString>
#include <QStringList>

#include <QObject>

#include "controls/Tabla.h"
#include "data/Condiciones.h"

class TEntrada;

// What a period or series code may hold: it becomes part of the names and
// folders of the entries' documents, so letters, digits and "-" only (no
// "_", which separates the parts of those names, nor separators or dots).
inline const QString kCaracteresCodigoDocumentos =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-");
class TEntradaConsulta;
class TFormulario;

// A text field of bar 1 on column Campo, Longitud characters.
TEntrada* CampoTextoLedger(TFormulario* Pantalla, const QString& Nombre, const QString& Campo, int Longitud,
                           const QString& Titulo, int Top, bool Mayusculas, bool Obligatorio);
// The analytic group look-up (file 443, "Grupo Explotación") on column
// GRU of bar Barra (1 the master, 2 its detail).
TEntradaConsulta* CampoGrupoAnalitica(TFormulario* Pantalla, int Barra, int Top);
// The record grid of bar 1 below the fields, with its columns.
TTabla* GridLedger(TFormulario* Pantalla, int Top, int Ancho, const QList<TColumna>& Columnas);
// A screen's listing as declared (Informe1): its file, title, column design
// and the conditions of the coming run, kept for the listing component.
class TListadoPantalla : public QObject {
 public:
  using QObject::QObject;
  int Fichero = 0;
  QString Titulo;
  QStringList Cabecera;
  TCadenaFiltro Filtrado;
};
TListadoPantalla* InformeLedger(TFormulario* Pantalla, int Fichero, const QString& Titulo,
                                const QStringList& Cabecera);
