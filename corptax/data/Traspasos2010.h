#pragma once
// The amounts the 2010 return carries from the previous period's stored
// return (FicheroSocA, period PeriodoAnterior) into the openings of its
// tables: each a list of pairs (this return's opening, the previous
// return's box), a box not stored or stored as 0 leaving the opening as it
// is, and the rule's extra step. Run only by a full calculation.

struct TContextoImpuesto200;

void LeerBasesNegativasPendientes2010(TContextoImpuesto200& Contexto);
void LeerDobleImposicionInternaPendiente2010(TContextoImpuesto200& Contexto);
void LeerDobleImposicionInternacionalPendiente2010(TContextoImpuesto200& Contexto);
void LeerDeduccion42LISPendiente2010(TContextoImpuesto200& Contexto);
// Cooperatives only.
void LeerCuotasNegativasPendientes2010(TContextoImpuesto200& Contexto);
// The activities carry a stored 0 as well, and C0945 always takes the sum
// of the 26 pending boxes of the generated rows that were stored.
void LeerDeduccionesActividadesPendientes2010(TContextoImpuesto200& Contexto);
