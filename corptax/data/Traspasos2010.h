#pragma once
// The amounts the 2010 return carries from the previous period's stored
// return (FicheroSocA, period PeriodoAnterior) into the openings of its
// tables: each a list of pairs (this return's opening, the previous
// return's box), a box not stored or stored as 0 leaving the opening as it
// is, and the rule's extra step. Run only by a full calculation. The 2011
// return's pairs are chosen by its year: the international double
// taxation, the cooperatives' negative quotas (each row from the next row
// of the 2010 return, a negative 2010 B0560 added to row 15), a tenth
// reinvestment pair, a fourteenth activities pair with the sum of 32
// boxes into C0960; no negative bases carried for a cooperative.

struct TContextoImpuesto200;

void LeerBasesNegativasPendientes2010(TContextoImpuesto200& Contexto);
void LeerDobleImposicionInternaPendiente2010(TContextoImpuesto200& Contexto);
void LeerDobleImposicionInternacionalPendiente2010(TContextoImpuesto200& Contexto);
void LeerDeduccion42LISPendiente2010(TContextoImpuesto200& Contexto);
// Cooperatives only.
void LeerCuotasNegativasPendientes2010(TContextoImpuesto200& Contexto);
// The activities carry a stored 0 as well, and C0945 always takes the sum
// of the 26 pending boxes of the generated rows that were stored (the 2009
// form: 12 pairs, and C0531 the sum of 21 boxes).
void LeerDeduccionesActividadesPendientes2010(TContextoImpuesto200& Contexto);
// The 2009 form's negative quotas (cooperatives only): each of 13 amounts
// the previous return left pending opens the row of the year its quota
// arose (1995 to 2007 into rows 1 to 13, a later one of the same year
// replacing an earlier one; other years and a year box not holding a
// whole number are not carried), and a negative B0562 opens row 14
// (C0907).
void LeerCuotasNegativasPendientes2009(TContextoImpuesto200& Contexto);
