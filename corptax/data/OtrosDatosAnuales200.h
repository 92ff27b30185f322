#pragma once
// The other annual data of a period (file 456): the values proposed for a
// period that has no record yet, from the company's parameters, the
// period, the closing data (file 414) and the saved note on the
// application of the result (document 27 of file 410); and the results and
// taxable bases of a cooperative.

#include <QString>
#include <optional>

#include "common/TiposBasicos.h"

struct TPropuestaDatosAnuales {
  int Formato = 0;
  // The period's dates (yyyymmdd), when the period exists.
  std::optional<int> FechaInicio;
  std::optional<int> FechaCierre;
  // The staff of the closing data, when the period has them.
  std::optional<double> Fijo;
  std::optional<double> NoFijo;
  // Resultado[1..4] and Aplicacion[1..8] (2, 4 and 5 are never proposed).
  TArreglo<double, 1, 4> Resultado{};
  TArreglo<double, 1, 8> Aplicacion{};
  // The note holds a loss: nothing of it is carried.
  bool Negativo = false;
};

// Proposal for Periodo. FormatoLibros and TipoPlan as the company's
// parameters hold them.
TPropuestaDatosAnuales ProponerDatosAnuales(const QString& Periodo, int FormatoLibros, int TipoPlan);

struct TCooperativaAnual {
  double Ingresos1 = 0, Ingresos2 = 0;      // ICCOP, ICEXT
  double GastosEs1 = 0, GastosEs2 = 0;      // GECOO, GEEXT
  double GastosGen1 = 0, GastosGen2 = 0;    // GGCOP, GGEXT
  double GastosFondo1 = 0, GastosFondo2 = 0;  // GASFO1, GASFO2
  double Variaciones2 = 0;                  // INYDIS
  double Aumentos1 = 0, Aumentos2 = 0;      // AUMCOO, AUMEXT
  double Disminuciones1 = 0, Disminuciones2 = 0;  // DISCOO, DISEXT
  double Dotaciones1 = 0, Dotaciones2 = 0;  // DOTCOO, DOTEXT
  double Reserva1 = 0;                      // RESINV
  double Factor1 = 0, Factor2 = 0;          // FACCOO, FACEXT
};

struct TResultadosCooperativa {
  double Resultado1 = 0, Resultado2 = 0;  // RESCOO, RESEXT
  double Base1 = 0, Base2 = 0;            // BICOO, BIEXT
};

// The cooperative and extra-cooperative results and bases, each rounded;
// the Canary reserve and the depletion factor are added as typed (a
// reduction is typed negative).
TResultadosCooperativa CalcularResultadosCooperativas(const TCooperativaAnual& c);
