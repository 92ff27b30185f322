#pragma once
// The deduction tables of pages 16 and 17 of the 2010 return, on the
// engine's limited application: the reinvestment table of page 16 within
// the quota less C0583 (zero written), the activities table with the
// amounts generated in the year from file 166 within 35 or 50 per cent of
// the quota and the special row within 35 per cent (blank when zero), and
// the donations within what the other tables left (zero written); and the
// donations pending in the previous period's stored return. The 2009
// form's rows: its reinvestment and donations tables are the 2010 ones
// less their last row (boxes its form lacks), its activities table has 39
// rows with two special rows, 26 and 27, and its donations carry rows 1 to
// 7 only. The 2011 form's: an eleventh reinvestment row and row 1 with no
// pending box in that table and the activities; 39 activities rows, 15
// typed, the special row 23, the share 35, 50 or (a period begun on 6
// March 2011 or later) 60 per cent by LIM1 alone, DED26 written only when
// positive; ten donation rows, rows 1 to 9 carried.

struct TContextoImpuesto200;

void CalcularDeduccion42LIS2010(TContextoImpuesto200& Contexto);
void CalcularDeduccionesActividades2010(TContextoImpuesto200& Contexto);
void CalcularDeduccionesDonativos2010(TContextoImpuesto200& Contexto);
// Rows 1 to 8 of the donations open with what their pending boxes held in
// the previous return (FicheroSocA, period PeriodoAnterior); a box not
// stored leaves the opening as it is; row 9 is never carried.
void LeerDonativosPendientes2010(TContextoImpuesto200& Contexto);
