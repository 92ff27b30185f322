#pragma once
// What the comparative statement benchmarks share: the working year made on
// a fresh company with the statement lines of one kind, the yearly and the
// monthly comparison of period "2015" timed by the caller, and both beside
// the floor of one SQL pass over the year's entry lines (the closing entry
// of one kind left out) in the order the comparison reads them.

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

#include "ArnesBanco.h"
#include "analysis/data/ComparativaEjercicios.h"

// One comparative benchmark: the kind of its definitions and their lines,
// the closing entry's kind it leaves out, the order of the floor's pass and
// the names of its two printed lines.
struct TComparativaBanco {
  int Tipo = 0;
  QList<std::pair<int, const char*>> Lineas;
  int AsientoCierre = 0;
  const char* Orden = "CTA";
  const char* Anual = "";
  const char* Mensual = "";
};

// What the two comparisons gave: their times and the text each line shows.
struct TResultadoComparativaBanco {
  double Anual = 0;
  double Mensual = 0;
  QString TextoAnual;
  QString TextoMensual;
};

// Runs the benchmark: Calcular gets the year's slot and the chart's digits
// and times both comparisons.
int EjecutarComparativaBanco(
    int argc, char** argv, const TComparativaBanco& Banco,
    const std::function<TResultadoComparativaBanco(const TEjercicioComparado& Slot, int Digitos)>& Calcular);

// The steps of one kind's comparison, as its engine names them.
template <class TCuentas, class TSeleccion, class TDatos>
struct TPasosComparativaBanco {
  TCuentas (*Asignar)(int Formato);
  bool (*Chequear)(const TCuentas&, const TEjercicioComparado&, int Doble, int DigitosPlan, QString& Cuenta);
  bool (*Ejercicio)(const TCuentas&, const TSeleccion&, const TEjercicioComparado&, int Slot, TDatos&);
  void (*Meses)(const TCuentas&, const TSeleccion&, const TEjercicioComparado&, TDatos&);
};

// The yearly comparison (the accounts of format 1 read, their groups
// checked, the slot gathered) and the monthly one, each timed; Textos makes
// the two lines' texts from both results and the check.
template <class TCuentas, class TSeleccion, class TDatos, class TTextos>
TResultadoComparativaBanco CompararBanco(const TPasosComparativaBanco<TCuentas, TSeleccion, TDatos>& Pasos,
                                         const TSeleccion& Seleccion, const TEjercicioComparado& Slot, int Digitos,
                                         TTextos&& Textos) {
  TResultadoComparativaBanco r;
  QElapsedTimer t;
  t.restart();
  const TCuentas cuentas = Pasos.Asignar(1);
  QString cuenta;
  const bool cubiertas = Pasos.Chequear(cuentas, Slot, 1, Digitos, cuenta);
  TDatos anual;
  Pasos.Ejercicio(cuentas, Seleccion, Slot, 1, anual);
  r.Anual = Segundos(t);
  t.restart();
  TDatos mensual;
  Pasos.Meses(cuentas, Seleccion, Slot, mensual);
  r.Mensual = Segundos(t);
  const QString comprobacion = ComprobacionBanco(cubiertas, cuenta);
  Textos(anual, mensual, comprobacion, r);
  return r;
}
