#pragma once
// The movements of the fixed-assets note (document 15) from the company's
// fixed-asset register: the intangible (type 2), tangible (3) and
// real-estate (4) assets of file 55 with their depreciation rows of file
// 56, read in two ordered queries, and the end dates of the periods in one
// read of file 20, so that no period is made current to find them.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

struct TActivoAnexo {
  int Tipo = 0;
  QString Codigo;
  double Precio = 0;
  int FechaCompra = 0;
  // 0 when not sold.
  int FechaBaja = 0;
  // The depreciation rows in code and key order: their period and amount.
  QList<QPair<QString, double>> Amortizaciones;
};

// The assets of types 2, 3 and 4 ordered by type and code, each with its
// depreciation rows.
QList<TActivoAnexo> LeerActivosAnexo();
// The end date (yyyymmdd) of every period of file 20, by code.
QMap<QString, int> FinalesPeriodos();

// The boxes the register fills, by box number: rows 1 to 9 of the three
// columns (intangible 50x, tangible 52x, real-estate 54x), for the period
// Periodo from Inicio to Final. A depreciation row of another period
// counts in the accumulated amount when that period ends on or before
// Final; a period that FinalesPeriodos does not know is left out. Every
// addition rounded.
QMap<int, double> MovimientosInmovilizado(const QList<TActivoAnexo>& Activos, const QString& Periodo, int Inicio,
                                          int Final, const QMap<QString, int>& Finales);
