#pragma once
// The worked example of the 2014 statements: a company with DigitosPlan 8
// and euros, exercises "2013" (its previous exercise empty) and "2014" (the
// previous one "2013", same database), every line in series "A" with no D
// mark. The 2013 opening and ordinary entries and the 2014 ordinary
// entries are posted through the journal-entry object; the 2013
// regularisation and closing, the 2014 opening and the 2014 regularisation
// and closing come from the closing engine, so that 2014 ends closed. The
// definitions of the kinds the 2014 statements read go with it; each later
// statement adds its kinds here.

#include <QList>
#include <QString>

#include "support/EjemploEstados.h"

class TAplicacion;

// Writes the two exercises and their entries on the open company. False
// with the closing engine's text in Error.
bool PrepararEjemplo2014(TAplicacion& Aplicacion, QString& Error);
// The definition rows of kinds 14 and 16 (the PYME and abbreviated balance
// sheets: 43 trade debtors, "*47" other debtors and other creditors, 57
// cash, 100 capital, 11 reserves, 129 the result, 40 suppliers) and 13
// and 15 (the profit and loss: 70 turnover, 60 supplies).
QList<TDefinicionEjemplo> DefinicionesEjemplo2014();
// Replaces the rows of file 9 of every kind Definiciones names by them.
void EscribirDefinicionesEjemplo(const QList<TDefinicionEjemplo>& Definiciones);

// The lines the closing engine must generate, in account order: kind 4
// the regularisation, 5 the closing, 3 the opening of the exercise.
QList<TLineaEjemplo> AsientoFinalEjemplo2014(const QString& Ejercicio, int Tipo);
