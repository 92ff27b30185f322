#pragma once
// The total statement of changes in equity of cooperatives, normal model
// (screen 274): a grid of 27 rows by 12 columns, boxes "Cas" + row + column
// (four digits, the stored box number row x 100 + column), filled from the
// closing entry of N-2 and the opening and closing entries of N-1 and N
// through definition kind 34 (the grid engine of the changes in equity
// reads them), its movements derived, kept totalled as it is typed by its
// own seven steps and stored as document 41.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "statements/data/CambiosPatrimonio.h"

// A row: its number, its caption as designed, the caption's stem given a
// year at each load (with the year's offset from N; empty for none) and
// whether it is computed only.
struct TFilaPatrimonioCooperativa {
  int Fila;
  const char* Titulo;
  const char* TituloAno;
  int Desplazamiento;
  bool Calculada;
};

const QList<TFilaPatrimonioCooperativa>& FilasPatrimonioCooperativa();
// The twelve column headings, verbatim.
const QStringList& EncabezadosPatrimonioCooperativa();
// The grid engine's member of the statement (document 41, kind 34, columns
// 1 to 12), for the definition and the ledger's sums.
const TMiembroPatrimonio& MiembroPatrimonioCooperativa();

// The box name "Cas" + row + column, two digits each.
QString NombreCasillaCooperativa(int Fila, int Columna);
// The caption of a row for the exercise of year N.
QString TituloFilaCooperativa(const TFilaPatrimonioCooperativa& Fila, int AnoEjercicio);

// The balances into the grid (A 01, B 04, C 14, D 17, E 27; non-zero sums
// only) and the movements: in column 06 (13) := −B, (26) := −D, (05) := C
// and (18) := E; in every other column (13) := C − B and (26) := E − D.
void TraspasarImportesCooperativa(const QList<TLineaPatrimonio>& Lineas, const QList<TSaldosPatrimonio>& Saldos,
                                  TRejillaPatrimonio& Rejilla, const TRedondeoEstado& Redondeo);
// The totals after box (Fila, Columna) changed: in its column B (only for
// rows 1 to 3 and while A is not 0), II of N-1, C, D (only for rows 1 to
// 16), II of N and E; then every row's total in column 12.
void CalcularTotalesCooperativa(int Fila, int Columna, TRejillaPatrimonio& Rejilla, const TRedondeoEstado& Redondeo);
// The totals of a grid just computed from the ledger, as if the first box
// of each of Columnas had changed; the balance rows B), C), D) and E) keep
// the ledger's own figures (the steps that would chain them again from A)
// are left out), then every row's total in column 12.
void TotalesCalculadosCooperativa(const QList<int>& Columnas, TRejillaPatrimonio& Rejilla,
                                  const TRedondeoEstado& Redondeo);
// The grid as the document's rows: every box in screen order (row by row),
// the first always and every other only when not 0.
QList<TFilaDocumento> FilasDocumentoCooperativa(const TRejillaPatrimonio& Rejilla);
// The year items of the print: "EtiAno1" to "EtiAno3" N-2, "EtiAno4" to
// "EtiAno7" N-1, "EtiAno8" and "EtiAno9" N.
QMap<QString, QString> AnosImpresosCooperativa(int AnoEjercicio);
