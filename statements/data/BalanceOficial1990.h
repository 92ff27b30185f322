#pragma once
// The official balance sheet of the 1990 chart (screen 38) as a member of
// the statement engine: definition kind 2 on four sides (1 and 3 assets,
// debit minus credit; 2 and 4 liabilities, credit minus debit), lines 1
// to 99 of each side, the closing entry (ASITIP 5) left out of the sums,
// the check over every account outside groups 6 and 7 with its one-line
// message. Nothing of it is stored as a document.

#include <QMap>
#include <QString>

#include "statements/data/CalculoEstado.h"

const TMiembroEstado& MiembroBalanceOficial1990();

// The base of the amount labels that print a definition line on the two
// page forms (the base + "Actual" and + "Anterior"): CampoDebeA, Campo1 to
// Campo25, Campo101, CampoHaberF and so on by the forms' rule; empty for a
// line that is computed but never printed.
QString EtiquetaLinea1990(int Numero);
// The page that prints a line: 1 for sides 1 and 2, 2 for sides 3 and 4,
// 0 for a line never printed.
int PaginaLinea1990(int Numero);

// The two grand totals of the forms, over the printed lines only and
// rounded: the assets (sides 1 and 3, "CampoDebe") and the liabilities
// (sides 2 and 4, "CampoHaber"); they are not compared with each other.
struct TTotalesBalance1990 {
  double Debe = 0;
  double Haber = 0;
};
TTotalesBalance1990 TotalesBalance1990(const QMap<int, double>& Importes, const TRedondeoEstado& Redondeo);

// What the two page forms print besides the amounts.
struct TCabeceraBalance1990 {
  int FechaFinal = 0;
  // 0 prints no date.
  int FechaListado = 0;
  int AnoActual = 0;
  int AnoAnterior = 0;
  // A previous period is named (its year heads the second columns).
  bool ConAnterior = false;
  QString Empresa;
  QString Cif;
};
// The texts of page 1 or 2 by label: the title "Balance al " + date +
// " (Página n)", the listing date, company and tax id, the year heads, the
// Actual and Anterior labels of the page's mapped lines that are not 0
// (thousands separators) and, on page 2, the four totals that are not 0
// ("CampoDebeActual", "CampoDebeAnterior", "CampoHaberActual",
// "CampoHaberAnterior"). Every other "Campo" label stays empty.
QMap<QString, QString> TextosPagina1990(int Pagina, const TCabeceraBalance1990& Cabecera,
                                        const QMap<int, double>& Actual, const QMap<int, double>& Anterior,
                                        const TRedondeoEstado& Redondeo);
