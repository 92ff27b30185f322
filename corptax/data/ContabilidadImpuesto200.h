#pragma once
// The accounting result and the tax on profit of a corporate-tax return
// read from the company's ledger: from the saved profit and loss document
// (file 410, lines 21 and 20) of a closed year, otherwise summed from the
// period's journal lines (file 7) through the definition of the official
// profit and loss statement (file 9, kind 13, or 15 for the abridged
// model), after checking that every income and expense account with lines
// in the period belongs to some line of it.
//
// The journal is read once per pass, in account order (one query for the
// check, one for the sums): each account's lines are summed with the
// rounding after each addition and each distinct account is then matched
// against the prefixes, which gives the same cents as matching line by
// line.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "statements/data/DefinicionesLibro.h"

struct TContextoImpuesto200;

// The accounting period of the fiscal year as the reader finds it: the
// first period (in code order) whose start falls in the year.
struct TPeriodoContable200 {
  QString Codigo;  // empty: none
  int Inicio = 0, Fin = 0;
  bool Cerrado = false;  // DOCCIE not 0
};
TPeriodoContable200 BuscarPeriodoContable200(int Ejercicio);

// Whether file 410 holds a row of the period's document.
bool ExisteDocumentoPyG(const QString& Periodo, int Documento);
// Lines 20 (tax on profit) and 21 (result) of the saved document; a
// missing line leaves its figure as it was.
void LeerDocumentoPyG(const QString& Periodo, int Documento, double& ImpSociedades, double& ResultadoCon);
// The definition of kind Tipo with only the "-" mark read; lines whose NUM
// lies outside 1 to 100 are left out. Empty under the deposit-of-accounts
// program.
TDefinicionLibro LeerDefinicionPyG(int Tipo);
// The journal of the period as both passes read it: accounts from "600" +
// zeros to "799" + nines at DigitosPlan digits, FEC within the period, no
// second-ledger mark.
struct TSeleccionPyG200 {
  int DigitosPlan = 0;
  int Inicio = 0, Fin = 0;
};
// True when every account with lines in the period (entries of kind 4
// included) begins with a non-empty prefix of the definition.
bool ComprobarCuentasPyG(const TDefinicionLibro& Definicion, const TSeleccionPyG200& Seleccion);
// The amount of every line with items: each item adds the credit minus
// debit of the accounts it begins (debit minus credit for a "-" item),
// leaving out entries of kind 4, rounded after each addition; an account
// matching items of two lines adds to both.
QMap<int, double> SumarCuentasPyG(const TDefinicionLibro& Definicion, const TSeleccionPyG200& Seleccion);
// The same sum over lines already read (account, debit, credit).
struct TApuntePyG200 {
  QString Cuenta;
  double Debe = 0, Haber = 0;
};
QMap<int, double> SumarApuntesPyG(const TDefinicionLibro& Definicion, const QList<TApuntePyG200>& Apuntes,
                                  int DigitosPlan);
// The subtotal lines of the statement, in order: kind 15 for the abridged
// model (Abreviado), kind 13 otherwise.
void CalcularTotalesPyG(QMap<int, double>& Actual, bool Abreviado);

// Finds the period and fills ResultadoCon and ImpSociedades of the state;
// returns the error text ("No existe periodo contable para el ejercicio",
// "Existen cuentas en Contabilidad sin asignar a todas las partidas de
// Pérdidas y Ganancias"), empty on success. The progress window's second
// line shows "Leyendo datos de Contabilidad".
QString LeerDatosContabilidad(TContextoImpuesto200& Contexto);
