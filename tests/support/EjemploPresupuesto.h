#pragma once
// Budget lines (file 450) and journal lines (files 7 and 25) written on the
// open company through the data layer, for the budget-against-postings
// tests of the analysis; series "A", period and dates as given.

#include <QList>
#include <QString>

// A budget line of period Periodo: twelve months and the total, group "-"
// and subgroup 999999 unless given.
void EscribirPresupuesto(const QString& Periodo, const QString& Cuenta, const QList<double>& Meses, double Total,
                         const QString& Nombre = QString(), const QString& Grupo = QStringLiteral("-"),
                         int Subgrupo = 999999, const QString& Analitica = QString());
// One journal line of entry Numero (its line Linea), of kind Tipo.
void EscribirApuntePresupuesto(const QString& Periodo, int Numero, int Linea, int Fecha, const QString& Cuenta,
                               double Debe, double Haber, int Tipo = 0);
// One analytic line of file 25.
void EscribirAnaliticaPresupuesto(const QString& Periodo, int Numero, int Linea, int Fecha, const QString& Cuenta,
                                  double Debe, double Haber, const QString& Grupo, int Subgrupo);
// Twelve months of Importe each.
QList<double> MesesIguales(double Importe);
