/*
 * Works out the boxes of the corporate-tax instalment and a few values proposed for its form. Each
 * exit function recomputes its own block and then calls CalculoModelo, which picks the block that
 * counts and sets the amount to pay. All of them work in place on one TCasillas202, so a block
 * must be up to date before the result is taken. The remaining functions are independent lookups
 * from year, period, company marks or rate code.
 */
#include "tax/data/corporate/CalculoModelo202.h"

#include <cmath>

#include "data/Importes.h"

namespace {

double R(double x) { return RedondearImporte(x); }
// Comparisons are made in whole cents, so a residue such as 0.004 counts as zero.
qint64 Centimos(double x) { return std::llround(x * 100.0); }
bool Cero(double x) { return Centimos(x) == 0; }

}  // namespace

void CalcularBloque1Modelo202(TCasillas202& c) {
  double& b = c.Casilla[3];
  b = R(R(c.Casilla[1] * 18 / 100) - c.Casilla[2]);
  if (Centimos(b) < 0) b = 0;
}

void CalcularAjustesModelo202(TCasillas202& c) {
  const double* k = c.Casilla;
  c.Casilla[38] = R(R(k[5] + k[36]) + k[7]);
  c.Casilla[39] = R(R(k[6] + k[37]) + k[8]);
  // Box 13 is summed from the single boxes, not from 38 and 39, rounding at each step. With 1000
  // in box 4, 200 in box 5 and 50 in box 6 it gives 1150.
  double t = R(k[4] + k[5]);
  for (double x : {-k[6], k[36], -k[37], k[7], -k[8], k[9]}) t = R(t + x);
  c.Casilla[13] = t;
}

void CalcularBloque2Modelo202(TCasillas202& c) {
  c.Casilla[18] = R(R(c.Casilla[16] * c.Casilla[17] / 100) - c.Casilla[40]);
  c.Casilla[29] = 100;
}

void CalcularBloque3Modelo202(TCasillas202& c) {
  double* k = c.Casilla;
  k[23] = R(k[19] - k[20]);
  // The default rates must be set before boxes 22 and 25 use them. With 1000 in box 19 and 400 in
  // box 20, box 23 is 600, the rates become 17 and 21, and the parts are 68 and 126.
  if (!Cero(k[20]) && Cero(k[21])) k[21] = 17;
  if (!Cero(k[23]) && Cero(k[24])) k[24] = 21;
  k[22] = R(k[20] * k[21] / 100);
  k[25] = R(k[23] * k[24] / 100);
  k[26] = R(R(k[22] + k[25]) - k[42]);
  k[29] = 100;
}

void Casilla33SalidaconCambio(TCasillas202& c) {
  double* k = c.Casilla;
  // The larger of the two wins: 500 in box 32 and 800 in box 33 give 800. On a tie box 32 is
  // taken.
  k[34] = Centimos(R(k[33] - k[32])) > 0 ? k[33] : k[32];
  c.ImporteIngreso = k[34];
  c.Negativa = Cero(c.ImporteIngreso);
}

void CalculoModelo(TCasillas202& c) {
  double* k = c.Casilla;
  k[34] = 0;
  // A first block with an amount decides the result alone. Box 34 stays 0, which is how
  // AIngresarFicheroModelo202 knows to use box 3.
  if (!Cero(k[3])) {
    c.ImporteIngreso = k[3];
    c.Negativa = false;
    return;
  }
  const double x = !Cero(k[18]) ? k[18] : k[26];
  double b = R(R(R(R(x - k[27]) - k[28]) * k[29] / 100 - k[30]) - k[31]);
  if (Centimos(b) < 0) b = 0;
  k[32] = b;
  Casilla33SalidaconCambio(c);
}

void Casilla1SalidaconCambio(TCasillas202& c) {
  CalcularBloque1Modelo202(c);
  CalculoModelo(c);
}

void SalidaBloqueB(TCasillas202& c) {
  CalcularAjustesModelo202(c);
  CalculoModelo(c);
}

void SalidaBloque2(TCasillas202& c) {
  CalcularBloque2Modelo202(c);
  CalculoModelo(c);
}

void SalidaBloque3(TCasillas202& c) {
  CalcularBloque3Modelo202(c);
  CalculoModelo(c);
}

bool PeriodoModelo202Admitido(int Ejercicio, int Periodo) {
  if (Ejercicio <= 2011) return false;
  if (Ejercicio == 2012 && Periodo >= 1) return false;
  if (Ejercicio == 2013 && Periodo < 3) return false;
  return true;
}

int PeriodoPropuestoModelo202(int Mes) { return Mes <= 4 ? 1 : Mes <= 10 ? 2 : 3; }

int FechaPeriodoModelo202(int Ejercicio, int Periodo) {
  static constexpr int kDias[] = {420, 1020, 1220};
  return Periodo >= 1 && Periodo <= 3 ? Ejercicio * 10000 + kDias[Periodo - 1] : 0;
}

int EjercicioBaseModelo202(int Ejercicio, int Periodo) { return Periodo == 1 ? Ejercicio - 2 : Ejercicio - 1; }

TGravamenModelo202 GravamenModelo202(const QString& CaracteristicasSOC) {
  const QString t = CaracteristicasSOC.leftJustified(60, QLatin1Char(' '));
  // Positions count from 1. The size test matters because one rule looks at position 63, beyond
  // the 60 characters of padding.
  auto marca = [&t](int Posicion) { return Posicion <= t.size() && t.at(Posicion - 1) == QLatin1Char('*'); };
  TGravamenModelo202 g;
  g.Reducida = marca(6);
  struct TRegla {
    int Posiciones[2];
    int Codigo;
  };
  // Order decides: with marks at 1 and 6 the code is 2, though Reducida is still true. A repeated
  // position means that the rule has just one.
  static constexpr TRegla kReglas[] = {{{1, 1}, 2},   {{2, 5}, 4},   {{3, 4}, 1},   {{34, 34}, 6}, {{17, 18}, 0},
                                       {{48, 48}, 0}, {{63, 63}, 13}, {{56, 56}, 7}, {{6, 6}, 10}};
  for (const TRegla& r : kReglas)
    if (marca(r.Posiciones[0]) || marca(r.Posiciones[1])) {
      g.TipoGravamen = r.Codigo;
      return g;
    }
  g.TipoGravamen = 5;
  return g;
}

int FormaPagoPropuestaModelo202(int ModalidadPagoAEAT, const QString& IBANHacienda) {
  if (ModalidadPagoAEAT != 0) return ModalidadPagoAEAT - 1;
  return IBANHacienda.trimmed().isEmpty() ? 0 : 1;
}

namespace {

// Indexed by code less 1, so code 5 gives "30"; the order must not change.
const char* const kGravamenes[] = {"01", "10", "19", "25", "30", "35", "20/25", "04/30", "20/30",
                                   "25/30", "35/30", "00", "15/20"};

}  // namespace

QString GravamenFicheroModelo202(int Codigo) {
  return Codigo >= 1 && Codigo <= 13 ? QString::fromLatin1(kGravamenes[Codigo - 1]) : QString();
}

QString GravamenBorradorModelo202(int Codigo) {
  if (Codigo == 12) return QStringLiteral("0");
  return GravamenFicheroModelo202(Codigo);
}

QString NombreFicheroModelo202(const QString& Empresa, bool Complementaria, int Ejercicio, int Periodo) {
  return Empresa + QLatin1Char('_') + (Complementaria ? QStringLiteral("C") : QString()) + QStringLiteral("202_") +
         QString::number(Ejercicio) + QLatin1Char('_') + QString::number(Periodo) + QStringLiteral("P.202");
}

double AIngresarFicheroModelo202(const TCasillas202& c) {
  return !Cero(c.Casilla[34]) ? c.Casilla[34] : c.Casilla[3];
}
