#pragma once
// The deduction tables of pages 16 to 18 of the corporate-tax return and
// their carry-forwards from the previous return (steps 19 to 24 of the
// chain). Each table has rows of an amount available, the amount applied
// in this return and the amount left pending; the applied amounts are
// taken row by row, in the form's order, within the table's limit (the
// limited application below). A table step recomputes from its start row
// Fila: the rows before it keep the applied amounts they hold and consume
// the limit with them.

#include <QList>

struct TContextoImpuesto200;

// A row of a deduction table: its available, applied and pending boxes
// (null: none).
struct TFilaDeduccion200 {
  const char *Disponible, *Aplicado, *Pendiente;
};

// The three running totals of a table, each rounded after every addition.
struct TTotalesDeduccion200 {
  double Disponible = 0, Aplicado = 0, Pendiente = 0;
};

// How a table writes its applied and pending boxes.
struct TReglasDeduccion200 {
  // A recomputed applied box is blanked when 0 (otherwise written, 0
  // included).
  bool AplicadoVacioEnCero = false;
  bool PendienteVacioEnCero = false;
};

// The limited application in row order: the limit below 0 becomes 0; each
// row before Fila takes R(limit - its applied amount); from Fila on each
// row's applied box takes its available amount, or what is left of the
// limit when the amount is larger (then the limit becomes 0; otherwise it
// decreases by the amount, unrounded); every row's pending box the
// rounded rest. Returns the totals over all the rows.
TTotalesDeduccion200 AplicarDeducciones200(TContextoImpuesto200& Contexto, const QList<TFilaDeduccion200>& Filas,
                                           double Limite, int Fila, const TReglasDeduccion200& Reglas);

// The negative bases of page 15: 17 rows (pending, applied, remainder).
const QList<TFilaDeduccion200>& FilasBasesNegativas200();
// The tables of the 2013 form.
const QList<TFilaDeduccion200>& FilasDeduccion42LIS200();      // page 16, 12 rows
const QList<TFilaDeduccion200>& FilasDeduccionesPagina17_200();  // page 17, 54 rows
const QList<TFilaDeduccion200>& FilasDeduccionesIDI200();      // page 18, 2 rows
const QList<TFilaDeduccion200>& FilasDonativos200();           // page 18, 11 rows
// The fields of file 166 that fill the available labels of page 17's rows
// 17 to 54, in row order.
const QList<const char*>& CamposDeduccionesPagina17_200();
// The 2012 form's page 17: 59 rows, the 44 from row 16 on generated from
// the fields of file 166 in row order.
const QList<TFilaDeduccion200>& FilasDeduccionesPagina17_2012();
const QList<const char*>& CamposDeduccionesPagina17_2012();

// The tables as a year's form has them: page 16 cut to the year's rows,
// page 17 of the year's form.
class TDiseno200;
QList<TFilaDeduccion200> FilasReinversion200(const TDiseno200& Diseno);
const QList<TFilaDeduccion200>& FilasPagina17_200(const TDiseno200& Diseno);
const QList<const char*>& CamposPagina17_200(const TDiseno200& Diseno);

// Page 16, the reinvestment deduction: 25 % of C0582 (50 % when LIM1 +
// LIM3 of the period's file 166 reach R(10 % of C0582)), at most R(C0582 -
// C0583); totals C0841, C1399, C0843, and C0585 with P0585.
void CalcularDeduccion42LIS(TContextoImpuesto200& Contexto, int Fila);
// Page 17: the generated rows from file 166, the limit shared with page
// 16 less what page 16 applied; subtotal of rows 28 to 53; totals C0831,
// C1358, C0832, and C0588 with P0588.
void CalcularDeduccionesPagina17(TContextoImpuesto200& Contexto);
// Page 18: research and innovation within the tax left (totals C1181,
// C1182, C1183, and C1082), and the donations within R(B0552 x 10 % x 35
// %) (x 15 % x 40 % with MECE of file 456 ticked) and the tax left (totals
// C0598, C1370, C0895, and C0565 with P0565).
void CalcularDeduccionesIDI(TContextoImpuesto200& Contexto, int Fila);
void CalcularDonativosPagina18(TContextoImpuesto200& Contexto, int Fila);

// The pending amounts of the previous return (FicheroSocA, period
// PeriodoAnterior): page 17's rows 1 to 15 from their pending boxes and
// row 16 (C0183) the sum of the 44 later pending boxes; page 18's
// donations moved up by one row. On the pre-calculation page only C0183
// (the previous C0832) and C0993 (the previous C0895). The 2012 form moves
// page 17's rows up by one instead (rows 1 to 14 from the previous rows 2
// to 15, row 15, C0960, the sum of 24 pending boxes of the previous form)
// and keeps each donation on its row.
void TraspasarPendientesPagina17(TContextoImpuesto200& Contexto);
void TraspasarPendientesPagina18(TContextoImpuesto200& Contexto);
// Page 18bis: the previous return's C0269 and C0546, when not 0, into the
// entries C0969 and C0503 (in both modes).
void TraspasarPendientesPagina18bis(TContextoImpuesto200& Contexto);
