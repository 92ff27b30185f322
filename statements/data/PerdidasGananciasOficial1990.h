#pragma once
// The official profit and loss account of the 1990 chart (screen 37) as a
// member of the statement engine: definition kind 1 on two sides (1 Debe,
// debit minus credit; 2 Haber, credit minus debit), lines 1 to 99 of each
// side, the check and the sums over the accounts from 600 to 799, the
// profit-and-loss entry (ASITIP 4) left out of the sums, the one-line
// message of the check. Then the printed form's numbered lines A1 to A16
// and B1 to B13, the totals A) and B), the results I to VI and the texts
// of its labels. Nothing of it is stored.

#include <QMap>
#include <QString>

#include "statements/data/CalculoEstado.h"

const TMiembroEstado& MiembroPerdidasGananciasOficial1990();

// Whether a definition line prints on the form: Debe 1 to 27, Haber 101
// to 124.
bool LineaImpresaPyG1990(int Numero);

// The form's sums of one column: A1 to A16 and B1 to B13 (index 0 unused),
// each form line the plain sum of its statement lines with their own
// signs (line 103 adds to B1 like 101 and 102); the totals A) and B); the
// results I to VI of each half, rounded, a negative result 0, so that of
// AI and BI (and each pair after) at most one is not 0.
struct TResultadosPyG1990 {
  double A[17] = {};
  double B[14] = {};
  double TotalA = 0;
  double TotalB = 0;
  // Index 1 to 6: the results I to VI (0 unused).
  double ResultadoDebe[7] = {};
  double ResultadoHaber[7] = {};
};
TResultadosPyG1990 ResultadosPyG1990(const QMap<int, double>& Lineas, const TRedondeoEstado& Redondeo);

// What the form prints besides the amounts.
struct TCabeceraPyG1990 {
  int FechaFinal = 0;
  // 0 prints no date.
  int FechaListado = 0;
  // The period's code heads the current columns, the previous one's (when
  // named) the previous columns.
  QString Periodo;
  QString EjercicioAnterior;
  QString Empresa;
  QString Cif;
};
// The texts of the form by label: the title "Cuenta de Pérdidas y
// Ganancias al " + date, the listing date, company and tax id, the heads,
// the Actual and Anterior labels of the printed lines, the totals
// ("CampoAActual" ...) and the results ("CampoIDebeActual" ...
// "CampoVIHaberAnterior") that are not 0 (thousands separators). Every
// other "Campo" label stays empty.
QMap<QString, QString> TextosPyG1990(const TCabeceraPyG1990& Cabecera, const QMap<int, double>& Actual,
                                     const QMap<int, double>& Anterior, const TRedondeoEstado& Redondeo);
