#pragma once
// The deductions for double taxation of page 15 and the cooperatives'
// deduction of page 14 of the corporate-tax return (steps 12 to 16 of the
// chain), the same computation in every year that has them: each step
// applies its rows in order within the gross tax B0562 left after the six
// bonification boxes and the applied totals of the steps before it, and
// leaves its applied total on page 14 (C0570, C0571, C0572, C0573, C0577)
// for the later steps. Rows' deductions, applied and pending parts show
// empty when zero; generated boxes, totals and rates always show their
// value. Rates are rounded to 4 decimals, running totals after each
// addition. The annex files 131 and 124 are read by period (EJE bound),
// in line order.

#include <QList>

struct TContextoImpuesto200;

// A typed row of page 15: amount, rate of origin (percentage), the
// deduction at this period's rate, applied and pending (null for row 1).
struct TFilaDobleImposicion200 {
  const char *Importe, *Porcentaje, *Deduccion, *Aplicado, *Pendiente;
};
// The internal (8 rows) and international (11 rows) tables.
const QList<TFilaDobleImposicion200>& FilasDobleImposicionInterna200();
const QList<TFilaDobleImposicion200>& FilasDobleImposicionInternacional200();

// The effective rate in percent form (R4(B0562 / B0552 x 100)) or in
// fraction form (R4(B0562 / B0552) when both are above 0, else R4(B0558 /
// 100)).
double TipoEfectivoPorcentaje200(const TContextoImpuesto200& Contexto);
double TipoEfectivoFraccion200(const TContextoImpuesto200& Contexto);
// The gross tax left for a step: B0562 minus the rounded sum of the six
// bonification boxes and the applied totals of the steps before step
// Paso (1 to 5), rounded, never below 0.
double CuotaDisponible200(const TContextoImpuesto200& Contexto, int Paso);

void CalcularDobleImposicionInterna(TContextoImpuesto200& Contexto);
void CalcularDobleImposicionInternaAnexo(TContextoImpuesto200& Contexto);
void CalcularDobleImposicionInternacional(TContextoImpuesto200& Contexto);
void CalcularDobleImposicionInternacionalAnexo(TContextoImpuesto200& Contexto);
// The cooperatives' deduction from file 124 (also called
// CalcularDeduccionCooperativas): the sum of DED, at most the tax left,
// into C0577; 0 unless B0552 and B0562 are above 0.
void CalcularDeduccionesAnexo(TContextoImpuesto200& Contexto);
