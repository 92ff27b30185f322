#pragma once
// Steps of the corporate-tax return over its box store, shared by every
// year: each reads the boxes as they show (labels through their rounded
// captions) and writes its results back; a year that differs in a formula
// reads its switch from the design. R(x) below is RedondearImporte.

class TCasillasImpuesto;
struct TEstadoImpuesto200;

// The taxable base: B0552 = R(B0550 - B0547); C0027 marked "X" when it is
// not positive; copied to P0552 (the pre-calculation page, in the years
// that have it), to C1369 for a joint venture and to C1361.
void CalcularBaseImponible(TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado);

// Page 18bis: Importe43 = R((C0175 - C1176 - C0177 - C0178 + C0179) x 30 /
// 100), never below 0, into the state and C1043; then Salida18bis_4.
void CalcularImporte43(TCasillasImpuesto& Casillas, TEstadoImpuesto200& Estado);

// Page 18bis: A = R(C0249 - C0252), never below 0, into C0253; C1043 the
// larger of Importe43 and R(A + C0258) (A alone in a year whose switch
// leaves C0258 out).
void Salida18bis_4(TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado);

// Page 18bis, the exit of C0253 (also run by the exit of C0258): C1043
// takes Importe43 while it exceeds R(C0253 + C0258), otherwise that sum.
// It runs no step of the chain.
void Calculo43(TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado);
