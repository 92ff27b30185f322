/*
 * Computes the totals of the 2012 and 2013 return in place, on the box map. Totals are rounded
 * when stored and later rows read those stored boxes, so the statements must keep their order:
 * bases and quotas, deduction groups, result, then the volume of operations.
 */
#include "tax/data/vat/TotalesModelo390_2012.h"

#include <initializer_list>

#include "common/FuncionesNumeros.h"
#include "tax/data/vat/ComunCalculo390.h"

namespace {

using namespace calculo390;

// The seven rates of a deduction group: its base total from the bases and
// its quota total from the quota boxes, each one after its base.
void Deduccion(TCasillas390& c, const TRedondeo& R, int Total, std::initializer_list<int> Bases) {
  double base = 0, cuota = 0;
  for (int b : Bases) {
    // Relies on each quota box following its base: base 190 adds box 191 to the quotas, and total
    // 48 puts their sum in 49.
    base += c[b];
    cuota += c[b + 1];
  }
  c[Total] = R(base);
  c[Total + 1] = R(cuota);
}

}  // namespace

void CalcularTotales390_2012(TCasillas390& c, TMoneda Moneda) {
  const TRedondeo R{Moneda};
  c[33] = R(Suma(c, {1,   3,   527, 5,   529, 500, 502, 531, 504, 533, 7,   9,   535, 11,  537,
                     13,  539, 21,  23,  541, 25,  543, 545, 547, 549, 551, 553, 27,  29,  31}));
  c[34] = R(Suma(c, {2,   4,   528, 6,   530, 501, 503, 532, 505, 534, 8,   10,  536, 12,  538,
                     14,  540, 22,  24,  542, 26,  544, 546, 548, 550, 552, 554, 28,  30,  32}));
  c[47] = R(Suma(c, {34, 36, 38, 600, 40, 602, 42, 44, 46}));
  Deduccion(c, R, 48, {190, 192, 555, 603, 194, 557, 605});
  Deduccion(c, R, 512, {506, 508, 559, 607, 510, 561, 609});
  Deduccion(c, R, 50, {196, 198, 563, 611, 200, 565, 613});
  Deduccion(c, R, 520, {514, 516, 567, 615, 518, 569, 617});
  Deduccion(c, R, 52, {202, 204, 571, 619, 206, 573, 621});
  Deduccion(c, R, 54, {208, 210, 575, 623, 212, 577, 625});
  Deduccion(c, R, 56, {214, 216, 579, 627, 218, 581, 629});
  Deduccion(c, R, 58, {220, 222, 583, 631, 224, 585, 633});
  Deduccion(c, R, 597, {587, 589, 591, 635, 593, 595, 637});
  c[64] = R(Suma(c, {49, 513, 51, 521, 53, 55, 57, 59, 598, 61, 62, 63, 522}));
  c[65] = R(c[47] - c[64]);
  c[84] = c[65];
  ResultadoTerritorio390(c, R, 999);
  c[102] = R(Suma(c, {35, 37, 599, 39, 601, 41}));
  // Box 102 must be ready before this line. With general bases of 1000 and 1200 in box 102 the
  // result is 0, not -200.
  c[99] = NoNegativo(R(Suma(c, {1, 3, 527, 5, 529}) - c[102]));
  c[108] = R(Suma(c, {99, 100, 101, 102, 103, 104, 105, 110, 112, 227, 228}) - c[106] - c[107]);
  SumasDeducibles390(c, R);
}
