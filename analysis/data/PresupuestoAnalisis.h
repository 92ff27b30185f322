#pragma once
// The budget against the actual figures of screen 201: up to ten budget
// codes (slots), each with twelve months and a total of budgeted, posted
// and deviation amounts. The budget lines of the codes (file 450) and the
// actual lines whose account begins with one of them (file 25 with an
// analytic group, else file 7 without the profit and loss and closing
// entries) are read in one ordered query each and matched with the slots
// in one forward pass. Every code is a bound value ("%" and "_" escaped in
// the prefix patterns).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "data/Condiciones.h"

constexpr int MaximoCuentasPresupuesto = 10;

// One slot: its code (empty: no code) and Importes [row][column], rows 0
// budgeted, 1 posted, 2 deviation %; columns 0 to 11 the months, 12 the
// total.
struct TCuentas {
  QString Codigo;
  double Importes[3][13] = {};
};

struct TSeleccionPresupuestoAnalisis {
  QString Periodo;
  int FechaInicial = 0;
  int FechaFinal = 0;
  // "Acumulados": each month carries the earlier ones and the total is
  // December's; otherwise months apart and the total their sum.
  bool Acumulados = true;
  int Doble = 1;
  QString Grupo;
  int Subgrupo = 0;
};

// The conditions of the budget lines and of the actual lines of the slots'
// codes.
TCadenaFiltro CondicionPresupuestoAnalisis(const TSeleccionPresupuestoAnalisis& Seleccion, const QStringList& Codigos);
TCadenaFiltro CondicionRealAnalisis(const TSeleccionPresupuestoAnalisis& Seleccion, const QStringList& Codigos);

// The progress text of each line read; true to cancel.
using TProgresoAnalisisPresupuesto = std::function<bool(const QString& Texto)>;

// The budgeted and posted amounts of the slots (every amount set to 0
// first); false when the user cancelled (the slots keep what was read).
bool CalcularPresupuestoReal(const TSeleccionPresupuestoAnalisis& Seleccion, QList<TCuentas>& Cuentas,
                             const TProgresoAnalisisPresupuesto& Progreso = {});
// The deviation row of every slot by the base (1 over the budget, 2 over
// the posted amount); 0 where the base is 0.
void CalcularDesviaciones(QList<TCuentas>& Cuentas, int Calculo);
// The deviation line of the chart for a column: budgeted - posted over the
// budget, posted - budgeted over the posted amount.
double DesviacionGrafica(const TCuentas& Cuenta, int Columna, int Calculo);
// The annual totals: the rounded sums of the ten slots' budgeted and
// posted totals, and the deviation of those two totals by the base.
struct TTotalesAnuales {
  double Presupuestado = 0;
  double Contabilizado = 0;
  double Desviacion = 0;
};
TTotalesAnuales TotalesAnuales(const QList<TCuentas>& Cuentas, int Calculo);

// The month names ("Enero" … "Diciembre") and their chart labels ("ENE").
QString NombreMesPresupuesto(int Mes);
QString EtiquetaMesPresupuesto(int Mes);
