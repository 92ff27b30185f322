#pragma once
// The 2010 corporate-tax return on the one engine: the steps of its
// calculation as a list (each named, the ones that carry amounts from the
// previous period's stored return marked), run in order by one runner, and
// the few reads that are the 2010 form's own: the settlement data of
// file 169 straight into page 14, the result's distribution of page 18,
// the page headings written as the calculation goes, and the bank texts of
// a stored return. The statements, the corrections, the cooperative and
// the joint venture are the engine's steps with the 2010 rows of the
// design.

#include <QList>
#include <QString>
#include <functional>

struct TContextoImpuesto200;

// A step of a year's calculation: its name, what it does (empty: a step
// whose rules are not built yet, which does nothing) and whether it loads
// amounts pending from the previous period's return, so that it runs only
// when that return exists (FicheroSocA not 0) and Directo is false.
struct TPasoLectura200 {
  const char* Nombre;
  std::function<void(TContextoImpuesto200&)> Funcion;
  bool Previo = false;
};

// The 2010 calculation after the identification and FicheroSocA (the 2011
// return's too, with the rows its year chooses), in its order: statements, result, corrections, base, settlement data, negative
// bases, taxable base, page 18, cooperatives, joint venture, the box
// rules, the complementary return's C0619 and the result of the return.
const QList<TPasoLectura200>& PasosLectura2010();
// An exit handler of the 2010 boxes and its steps, in order.
struct TManejador2010 {
  const char* Nombre;
  QList<TPasoLectura200> Pasos;
};
const QList<TManejador2010>& ManejadoresEntrada2010();
// Runs the handler's steps and marks the return changed; false for a name
// the table does not hold. The 2011 form's negative bases are typed boxes
// with their row (1 to 16) as Fila: "SalidaBasesNegativas" distributes
// from that row (the rows above keep what they apply), and
// "SalidaAplicadoBasesNegativas" cuts the amount typed to what is left of
// B0550 after the rows above ("No se puede aplicar un importe superior al
// límite") or to its opening ("No se puede aplicar un importe superior al
// pendiente"), distributes from the next row and runs the rest of the
// openings' list.
bool EjecutarEntrada2010(TContextoImpuesto200& Contexto, const QString& Manejador, int Fila = 1);
// The same over a year's list of handlers.
bool EjecutarManejadorLista200(TContextoImpuesto200& Contexto, const QList<TManejador2010>& Lista,
                               const QString& Manejador);
// Runs a step list with its conditions.
void EjecutarPasosLectura200(TContextoImpuesto200& Contexto, const QList<TPasoLectura200>& Pasos, bool Directo);

// File 169, when the period has its record: RET into C0595, PAG1 to PAG3
// into C0601, C0603 and C0605, INCPER into C0615, INTDEM into C0617, each
// as an amount, 0 as well.
void LeerDatosLiquidacion2010(TContextoImpuesto200& Contexto);
// File 456, when the period has its record: RES1 to RES4 into C1650 to
// C1653, APL1 to APL3 into C1654 to C1656, APL4 and APL5 into C1659 and
// C1660, APL6 to APL8 into C1664 to C1666.
void LeerDistribucionResultado2010(TContextoImpuesto200& Contexto);
// The company's tax id and name into the headings NIFn and Nombren.
void PonerCabeceras200(TContextoImpuesto200& Contexto, const QList<int>& Paginas);
// A stored return read back: Banco1 (refund) or Banco2 (direct debit) by
// the sign of C0621 show the company's account as a formatted CCC; both
// blank at 0.
void PonerBancosLeidos2010(TContextoImpuesto200& Contexto);
