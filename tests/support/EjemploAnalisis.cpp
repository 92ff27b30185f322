/*
 * Writes the data of the analysis example as rows through the data layer: definitions in file 9,
 * periods in file 20 and entry lines in file 7. The functions are independent steps that a test
 * combines; AsientosEjemploAnalisis posts its four entries through EscribirAsientoAnalisis. No
 * totals are checked here, so whoever passes the lines must balance them.
 */
#include "support/EjemploAnalisis.h"

#include <QVariantList>

#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"

QList<TLineaDefinicionAnalisis> DefinicionesEjemploAnalisis() {
  return {{14, 2, "20"},    {14, 3, "21"},    {14, 9, "30"},    {14, 11, "43"},  {14, 15, "54"},
          {14, 17, "57"},   {14, 18, "55"},   {14, 104, "100"}, {14, 117, "17"}, {14, 126, "40"},
          {13, 1, "70"},    {13, 7, "62"},    {13, 20, "63"}};
}

void EscribirDefinicionesAnalisis() {
  // The old rows go first so that none is left beside the example's. A new kind added to the
  // definitions must be added to this list too.
  for (int tipo : {13, 14}) BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), tipo)});
  for (const TLineaDefinicionAnalisis& d : DefinicionesEjemploAnalisis())
    InsertarRegistroConCampos(9, {QString::number(d.Tipo), QString::number(d.Numero)}, {"CTAS"},
                              {QString::fromLatin1(d.Cuentas)});
}

void EscribirPeriodoAnalisis(const QString& Codigo, int Inicio, int Fin) {
  InsertarRegistroConCampos(20, {Codigo}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Ejercicio ") + Codigo, Inicio, Fin, 2});
}

void EscribirAsientoAnalisis(const QString& Periodo, int Numero, int Fecha, const QList<TApunteAnalisis>& Lineas,
                             int Tipo, const QString& Doble) {
  int lin = 0;
  // The line number is part of the key and starts at 1 in each entry, so Numero must differ
  // between entries of one period.
  for (const TApunteAnalisis& l : Lineas)
    InsertarRegistroConCampos(7, {Periodo, QStringLiteral("A"), QString::number(Numero), QString::number(++lin)},
                              {"FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
                              {Fecha, QString::fromLatin1(l.Cuenta), l.Debe, l.Haber, Doble, Tipo});
}

void AsientosEjemploAnalisis(const QString& Periodo, int Inicio, double Escala) {
  const double k = Escala;
  // Both sides of the opening add up to 400,000 times the scale; a changed amount needs its
  // counterpart changed.
  EscribirAsientoAnalisis(Periodo, 1, Inicio,
                          {{"20000000", 50000 * k, 0},
                           {"21000000", 200000 * k, 0},
                           {"30000000", 40000 * k, 0},
                           {"43000000", 100000 * k, 0},
                           {"54000000", 2000 * k, 0},
                           {"57200000", 8000 * k, 0},
                           {"10000000", 0, 180000 * k},
                           {"17000000", 0, 120000 * k},
                           {"40000000", 0, 100000 * k}},
                          3);
  // Dates are numbers of the form yyyymmdd, so adding 100 moves one month: 20150101 gives
  // 20150201. The last entry adds 300, so Inicio must fall in September or earlier.
  EscribirAsientoAnalisis(Periodo, 2, Inicio + 100, {{"55100000", 100000 * k, 0}, {"70000000", 0, 100000 * k}});
  EscribirAsientoAnalisis(Periodo, 3, Inicio + 200, {{"62000000", 70000 * k, 0}, {"55100000", 0, 70000 * k}});
  EscribirAsientoAnalisis(Periodo, 4, Inicio + 300, {{"63000000", 7500 * k, 0}, {"55100000", 0, 7500 * k}});
}
