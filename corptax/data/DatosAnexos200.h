#pragma once
// The annex records of the period into a corporate-tax return: the
// corrections to the accounting result (file 143) with their totals, the
// settlement data (file 169), the cooperative's figures of the annual data
// (file 456) and the temporary joint venture's bases, deduction lines
// (file 120) and partners (file 33). Amounts are shown with thousands
// separators unless said otherwise; a missing record leaves its labels as
// they were. Every query value is bound.

#include <QList>

struct TContextoImpuesto200;

// A column of file 143 and the label it fills.
struct TAjusteAnexo200 {
  int Numero;  // AUMn or DISn
  const char* Etiqueta;
};
// The year's map of the corrections: increases, decreases, and the
// columns left out of each total.
struct TTablaAjustes200 {
  QList<TAjusteAnexo200> Aumentos, Disminuciones;
  int Columnas = 78;  // AUM1 ... AUMn and DIS1 ... DISn
  QList<int> FueraAumentos, FueraDisminuciones;
  // A column of 0 leaves its label as it was, but those listed here.
  bool SoloNoCero = false;
  QList<int> SiempreAumentos, SiempreDisminuciones;
};
const TTablaAjustes200& TablaAjustes200(int Ejercicio);
// The corrections of the 2010 form, and of 2009 (the 2010 ones with
// AUM50 and DIS50 in B1401 and B1402).
TTablaAjustes200 Ajustes2010();
TTablaAjustes200 Ajustes2009();
// The 2011 form's: the 2010 rows less the increases 46, 53 and 57 and the
// decreases 46 and 57, which its pages have no box for and its totals
// leave out.
TTablaAjustes200 Ajustes2011();

// File 143: each mapped column into its label (0 written as well); the
// totals of increases and decreases, each addition rounded, into T1417 and
// T1418 and the pre-calculation boxes P1417 and P1418, whether the record
// exists or not.
void LeerAjustesExtracontables200(TContextoImpuesto200& Contexto);
// File 169: the instalments into P0601, P0603, P0605 when the record
// exists; the labels C0601, C0603, C0605 then show those boxes; the
// withholdings and the other columns into their labels (C0595, C0596,
// C0597, C0408, C0150, C0615 with P0615, C0617 with P0617); always T14_3
// the rounded sum of C0601, C0603, C0605 and T14_4 of C0615 and C0617.
void LeerDatosLiquidacion200(TContextoImpuesto200& Contexto);
// A cooperative's figures of file 456 into C1316 ... C1375; then for every
// company B0553/P0553 from C1374 and B0554/P0554 from C1375.
void LeerDatosCooperativa200(TContextoImpuesto200& Contexto);
// The joint venture (only when UTE): the first four internal and four
// international deduction lines of file 120 (ordered by period and line),
// the bases of file 456, the first eleven partners of file 33 in runs of
// eight labels (their part of the base from C1369) with every partner's
// share summed into B0060, C1368 and C1369, and the split of the base
// B0555/P0555 (resident partners) and B0556/P0556.
void LeerDatosUTE200(TContextoImpuesto200& Contexto);
