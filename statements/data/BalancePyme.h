#pragma once
// The balance sheet PYME of the 2010 forms as a member of the statement
// engine: document 5, definition kind 14, its 61 lines with their captions
// verbatim, the hidden breakdown boxes CA30 to CA39, the 13 totals in
// order, the check of CA18 against CP34, its breakdown buttons and its
// printed pages.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "statements/data/CalculoEstado.h"
#include "statements/data/TablaMiembro.h"

const TMiembroEstado& MiembroBalancePyme();

// A breakdown button: its tag (1 to 5, +10 for the previous year), the
// line it breaks down, the dialog's caption and its two boxes.
struct TDesgloseMiembro {
  int Tag = 0;
  QString Linea;
  QString Titulo;
  QString Titulo1;
  QString Campo1;
  QString Titulo2;
  QString Campo2;
};
// The five breakdowns of the current year (tags 1 to 5); tag + 10 is the
// same line in the previous year.
const QList<TDesgloseMiembro>& DesglosesBalancePyme();
// What the 2010 balance sheets (PYME and abbreviated) share: one engine
// setting per side, the balance check, three pages, the lines and totals
// of the member's table; and the breakdown dialogs of the table (two boxes
// each, with their lines' captions).
TMiembroEstado MiembroBalance2010(const TTablaMiembro& Tabla);
QList<TDesgloseMiembro> DesglosesBalance(const TTablaMiembro& Tabla);

// The text items "Eti" + field that printing the member sets on a page:
// every line of the page with its AC, AN and NO columns, plus the items of
// every page ("EtiAno1", "EtiAno2", "EtiNif", "EtiNombre1", "EtiNombre2")
// and "EtiEuros" on page 1 of a member that crosses it.
QStringList EtiquetasPagina(const TMiembroEstado& Miembro, int Pagina);

// The texts printing sets on a page from the amounts and notes by field
// name (CA17AC, CA17NO): "Eti" + field for every amount other than 0 (with
// thousands separators) and every note not empty; "EtiEuros" "X" on page
// 1 of a member that crosses it. Items left out stay blank.
QMap<QString, QString> TextosPagina(const TMiembroEstado& Miembro, int Pagina, const QMap<QString, double>& Importes,
                                    const QMap<QString, QString>& Notas);
