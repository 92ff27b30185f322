#pragma once
// The working year of a mid-size company, made on either engine for the
// heavy books and their benchmarks: period "2015" in series "A", 600
// subaccounts, 2,000 third parties and blocks of 100 entry lines, each
// block 12 invoices (half issued, half received, three lines with their
// VAT columns), their 12 collections (two lines) and 10 ordinary entries
// of four lines, dated through the year. The full size is 1,000 blocks:
// 100,000 lines and 12,000 invoices. Every table is made from the shipped
// field catalogue with its secondary indexes, and the rows are written in
// one transaction per table.

#include <QList>

#include "support/EmpresaPantalla.h"

struct TTamanoTrabajo {
  int Bloques = 1000;
  int Subcuentas = 600;
  int Terceros = 2000;
};

// The files the working year fills.
QList<int> FicherosAnoTrabajo();
// Reads the shipped catalogue of those files (before the company's
// application object is made, as the tiny ledger's).
void LeerCatalogoAnoTrabajo();
// Creates and fills them on the company, and sets the company's
// parameters (ParametrosActual) to 8-digit subaccounts and period "2015".
// Returns the number of entry lines written.
int CrearAnoTrabajo(TEmpresaPantalla& Empresa, const TTamanoTrabajo& Tamano = TTamanoTrabajo());
