#pragma once
// The exit handlers of the corporate-tax return's boxes, by the name the
// year's catalogue gives each box: page 18bis's own sums (no chain step),
// the check of an amount typed in an applied box of the four carry-forward
// tables (against what is left of the table's limit after the rows above,
// and against the row's pending amount), the chain's entry points and the
// marks of the last page. Every handler of a return page marks the return
// changed, page 18bis's included, so that closing asks before figures
// typed only there are lost.

#include <QString>

class TCasillasImpuesto;
struct TContextoImpuesto200;
struct TDefinicionCasilla200;

// Runs the handler the box names (its Tag the row); false for a name that
// is not one of the year's handlers.
bool EjecutarManejador200(TContextoImpuesto200& Contexto, const TDefinicionCasilla200& Casilla);
bool ManejadorConocido200(const QString& Manejador);

// The thirteen handlers of the pre-calculation page ("P0335SalidaconCambio"
// ... "P0615SalidaconCambio"): each shows its typed figures on the official
// pages, computes its small totals and runs the part of the chain that
// depends on them (never the typed double-taxation steps; the cooperative
// steps only for a cooperative), with the joint venture's split of the
// base after a new base. False for another name.
bool EjecutarPrecalculo200(TContextoImpuesto200& Contexto, const QString& Manejador);

// Page 18bis: the sums and differences of its boxes (each read back from
// its label).
void Salida18bis_1(TCasillasImpuesto& Casillas);
void Salida18bis_2(TCasillasImpuesto& Casillas);
void Salida18bis_3(TCasillasImpuesto& Casillas);
void Salida18bis_5(TCasillasImpuesto& Casillas);

// The limit of a carry-forward table as its applied-box handler computes
// it ("SalidaAplicadoBasesNegativas", "SalidaAplicado42LIS",
// "SalidaAplicadoDonativos", "SalidaAplicadoIDI"); 0 for another name.
double LimiteAplicado200(const TContextoImpuesto200& Contexto, const QString& Manejador);
// The check of the amount typed in row Fila's applied box of that table:
// above what is left of the limit it shows "No se puede aplicar un importe
// superior al límite" and takes the limit (then, silently, the pending
// amount when smaller); otherwise above the pending amount it shows "No se
// puede aplicar un importe superior al pendiente" and takes it.
void ComprobarAplicado200(TContextoImpuesto200& Contexto, const QString& Manejador, int Fila);
