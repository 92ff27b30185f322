#pragma once
// The head the 1990-chart statement screens share: the period they run
// in, its currency and the default dates.

#include <QString>

class TEntrada;
class TEntradaConsulta;

// The application's currency for a period's Moneda: 1 pesetas, 0 and 2
// euros; false, and nothing changed, for another value or with no
// application.
bool MonedaEstado1990(int Moneda);
// Period Codigo (blanks trimmed) made current; false when the code is
// blank or there is no such period.
bool LeerPeriodoEstado1990(const QString& Codigo);
// The head from the parameters' defaults: the second-book choice shown
// where the company has it and set to 1, the period, the final date and
// today as the issue date.
void PonerCabecera1990(TEntradaConsulta* Periodo, TEntrada* FechaFinal, TEntrada* Doble, TEntrada* Fechalistado);
