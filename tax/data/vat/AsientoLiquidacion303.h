#pragma once
// The journal entry of a saved VAT settlement from 2014 (file 440 with its
// lines in 441): the output and input VAT of every settlement line
// cancelled against the tax office's account, the amount to pay, refund or
// compensate, the compensation of earlier periods and the non-deductible
// or prorrata VAT; then the entry's link (EJECON, SER, DOC) in the return.
//
// The entry is built from the stored rows by a pure routine and posted by
// ContabilizarLiquidacion303 inside the save's transaction, under the
// posting guard: a refusal raises ErrorRechazo and the save rolls back
// with the return, its lines and the entry.

#include <QList>
#include <QString>

#include "tax/data/vat/GrabacionLiquidacion303.h"
#include "tax/data/vat/LiquidacionIVA303.h"

// One line of the entry.
struct TApunte303 {
  QString Cuenta;
  double Debe = 0;
  double Haber = 0;
  QString Contra;
};

struct TAsiento303 {
  QString Concepto;
  QList<TApunte303> Apuntes;
  double Importe = 0;      // the sum of the debit lines (equal to the credits)
  double SumaCuotas = 0;   // every output, self-charged and input quota posted
  double DebeHacienda = 0;  // the tax office's debit (to refund or compensate)
};

// What the entry depends on beyond the lines and the boxes.
struct TDatosAsiento303 {
  int Ejercicio = 0;
  int Periodo = 0;
  int TipoDeclaracion = 1;
  bool Mensual = false;
  QString EjercicioContable;
  int FechaFinal = 0;             // the entry's date: the period's last day
  int TipoProrrata = 0;           // of the accounting period
  int TipoCalculoProrrata = 0;
  TParametrosAsiento303 Parametros;  // series and accounts
};

// "Liquidación I.V.A. Trimestre 2", "Liquidación I.V.A. Mes 5".
QString ConceptoLiquidacion303(int Periodo, bool Mensual);

// The group passed to BuscarCuentaIVA for a line: the output group of an
// output line or of the self-charged part of an input line (Autorrepercutido),
// else the input group. 0 for a kind outside the table (the general rows).
int GrupoLineaLiquidacion303(const TLineaLiquidacion& Linea, bool Autorrepercutido);

// What the entry takes from a return besides its lines.
struct TImportesAsiento {
  double AIngresar = 0;
  double ADevolver = 0;
  double ACompensar = 0;
  double Compensacion = 0;  // the earlier periods' amount used now
  // The input VAT not deducted: the received total less the deductible
  // boxes (left out under prorrata calculation kind 2).
  double NoDeducido = 0;
  // The regularisation by the final prorrata (box 36 up to 2013): a
  // negative one debited, a positive one credited to the prorrata account.
  double Regularizacion = 0;
};

// The settlement entry of any year: the VAT lines (by the group table,
// the self-charged output of kinds 4, 5, 6 and 9 first), the tax office,
// the compensation, the non-deductible part of the invoices and the
// prorrata part. False, with Error naming the line, when a line has no
// subaccount or the entry would not balance.
bool ConstruirAsientoLiquidacion(const QList<TLineaLiquidacion>& Lineas, const TImportesAsiento& Importes,
                                 const TDatosAsiento303& Datos, TAsiento303& Asiento, QString& Error);

// The entry from the lines and the boxes (RECTOT, 29 to 39, 67, the amounts
// to pay, refund and compensate), with the VAT subaccounts of the loaded
// table. False, with Error naming the line, when a line has no VAT
// subaccount or the entry would not balance.
bool ConstruirAsiento303(const QList<TLineaLiquidacion>& Lineas, const TCasillas303& Casillas,
                         const TDatosAsiento303& Datos, TAsiento303& Asiento, QString& Error);

// The link of a return to its entry.
struct TEnlace303 {
  QString EjercicioContable;
  QString Serie;
  int Documento = 0;
};

// Inside the save's transaction, after the return and its lines are
// written: the entry the stored return had is deleted and its link
// cleared; with Generar the entry is built from the stored rows and
// posted (the same series and number, or the next free one when another
// workstation holds it, or a new one), header first, then the lines, then
// the link. Returns the link written (empty when none). A refusal (the
// period closed or the month locked meanwhile, a missing subaccount, an
// unbalanced entry) raises ErrorRechazo; engine errors ErrorBaseDatos.
TEnlace303 ContabilizarLiquidacion303(const TDatosAsiento303& Datos, bool Generar);

// ---- The settlement up to 2013 (file 409 with its lines in 408) ----

// The result the entry would post: the lines' result (as
// ResultadoAsientoEsperado) less box 41 and less box 36, the
// regularisation by the final prorrata that the entry posts.
double ResultadoAsientoEsperado409(const QList<TLineaLiquidacion>& Lineas, int TipoProrrata, double Casilla41,
                                   double Casilla36);

// As ContabilizarLiquidacion303 for the settlement of Ejercicio and
// PeriodoFichero (the period, plus 100 for a complementary return) of
// file 409: the lines of 408, the compensation of box 41, the input VAT not
// deducted RECTOT less boxes 23 to 33, box 36 to the prorrata account, and
// the header's amount the sum of the quotas posted and of the tax office's
// debit, with entry kind 7.
TEnlace303 ContabilizarLiquidacion409(const TDatosAsiento303& Datos, int PeriodoFichero, bool Generar);
// The entry linked to the stored settlement deleted (inside the delete's
// transaction, so that the settlement and its entry go together).
void BorrarAsientoLiquidacion409(int Ejercicio, int PeriodoFichero);
