#pragma once
// The trial balances of the inventory book as listings: the chart of the
// year at the chosen level in code order, the group, subgroup and account
// headings above the lines, each with its year-to-date debit and credit
// sums and balance, the totals of the printed lines, written as one PDF of
// the books' run (the year, or a quarter cumulative from 1 January).

#include <QList>
#include <QString>
#include <QStringList>

#include "filing/data/PaginasLibros.h"
#include "filing/data/SumasSaldosLibros.h"

// The column design of a level (1 group, 2 subgroup, 3 account, 4
// subaccount): one heading line and five amount columns per heading
// level, then the code, the name and the five amount columns of the lines.
QStringList DisenoSumasSaldos(int Nivel);
// The first amount tag of the lines of a level (3, 9, 15, 27), and of its
// heading 1 to 3 (2, 8, 14; 0 for a heading the level has not).
int EtiquetaLineaSumasSaldos(int Nivel);
int EtiquetaCabeceraSumasSaldos(int Nivel, int Cabecera);
// The chart file of a level for the year: 411, 412, 413, 415 from 2008,
// 1, 2, 3, 5 before.
int FicheroNivelSumasSaldos(int Nivel, int AnoInicio);

// The sums and balance of a code at a level over the year's lines (in
// account order): a line adds every line of its range whose kind is not 4
// or 5 (a subaccount with none is not printed; a code with both sums 0 is
// not printed); a heading adds only those whose debit or credit is not 0,
// and prints when one was added.
TLineaSumasSaldos SumasCodigoSumasSaldos(const QList<TApunteSumasSaldos>& Apuntes, const QString& Codigo, int Nivel,
                                         int DigitosPlan, bool Cabecera);
// The same as the listing walks its rows in code order, forward only:
// Posicion is the first line no earlier code of this row or heading level
// has counted (0 at the listing's start), and moves past the code's range.
// The lines before it are not counted again, so a chart account of four or
// five digits listed after the three-digit account that holds it (4000
// after 400) finds its lines taken and is not printed, nor are the group
// and subgroup headings above it a second time: each line counts once.
TLineaSumasSaldos SumasCodigoSumasSaldos(const QList<TApunteSumasSaldos>& Apuntes, const QString& Codigo, int Nivel,
                                         int DigitosPlan, bool Cabecera, int& Posicion);

// The step of the books' run: "Generando balances" in the progress window
// (true, nothing written, when cancel was pressed), the listing of
// NivelSumasySaldos written to LIBROC15 (Trimestre 0) or LIBROC160 to
// LIBROC190, its pages counted and its file added to the inventory's list
// (the journal's on paper).
bool GenerarBalanceSumasySaldos(TPaginasLibros& L, int Trimestre, int NivelSumasySaldos);
