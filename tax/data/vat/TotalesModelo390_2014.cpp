/*
 * Computes the totals of the return from 2014 on the box map, fills the activity lines of page 6
 * and tells whether every activity carries one of two codes. The totals run from the general
 * regime through the simplified one to the volume of operations, with later rows reading boxes
 * stored earlier. The page 6 functions recompute box 108 and the lines, so an edit there leaves
 * the deduction and result totals alone.
 */
#include "tax/data/vat/TotalesModelo390_2014.h"

#include <initializer_list>

#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesNumeros.h"
#include "tax/data/vat/ComunCalculo390.h"
#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"

namespace {

using namespace calculo390;

// One activity of the simplified regime: the modules' sum, the result,
// the minimum quota and the greater of the two.
void Actividad(TCasillas390& c, const TRedondeo& R, int Primero, int Devengada, int Soportada, int Resultado,
               int Minima, int Suma74, int Final, int Indice, int Porcentaje) {
  // Takes seven consecutive boxes from Primero: 733 to 739 for the first activity.
  double s = 0;
  for (int n = Primero; n < Primero + 7; ++n) s += c[n];
  c[Devengada] = R(s);
  // An index of 0 counts as not set and is left out, since multiplying by it would wipe the
  // result. With 1000 in Devengada, 300 in Soportada and index 0.9 the result is 630; at 20 per
  // cent and 10 in Suma74 the minimum is 200 x 0.9 + 10 = 190, so 630 is kept.
  const double ic = c.Numeros[Indice];
  c[Resultado] = ic == 0 ? R(c[Devengada] - c[Soportada]) : R((c[Devengada] - c[Soportada]) * ic);
  const double base = c[Devengada] * c.Numeros[Porcentaje] / 100.0;
  c[Minima] = ic == 0 ? R(base + c[Suma74]) : R(base * ic + c[Suma74]);
  c[Final] = R(c[Resultado] - c[Minima]) > 0 ? c[Resultado] : c[Minima];
}

}  // namespace

void CalcularTotales390_2014(TCasillas390& c, TMoneda Moneda) {
  const TRedondeo R{Moneda};
  c[33] = R(Suma(c, {1, 3, 5, 500, 502, 504, 643, 645, 647, 7, 9, 11, 13, 21, 23, 25, 545, 547, 551, 27, 29, 649, 31}));
  c[34] = R(Suma(c, {2, 4, 6, 501, 503, 505, 644, 646, 648, 8, 10, 12, 14, 22, 24, 26, 546, 548, 552, 28, 30, 650, 32}));
  c[47] = R(Suma(c, {34, 36, 600, 602, 42, 44, 46}));
  c[48] = R(Suma(c, {190, 192, 555, 603, 194, 557, 605}));
  c[49] = R(Suma(c, {191, 193, 556, 604, 195, 558, 606}));
  c[512] = R(Suma(c, {506, 508, 559, 607, 510, 561, 609}));
  c[513] = R(Suma(c, {507, 509, 560, 608, 511, 562, 610}));
  c[50] = R(Suma(c, {196, 198, 563, 611, 200, 565, 613}));
  c[51] = R(Suma(c, {197, 199, 564, 612, 201, 566, 614}));
  c[520] = R(Suma(c, {514, 516, 567, 615, 518, 569, 617}));
  c[521] = R(Suma(c, {515, 517, 568, 616, 519, 570, 618}));
  c[52] = R(Suma(c, {202, 204, 571, 619, 206, 573, 621}));
  c[53] = R(Suma(c, {203, 205, 572, 620, 207, 574, 622}));
  c[54] = R(Suma(c, {208, 210, 575, 623, 212, 577, 625}));
  c[55] = R(Suma(c, {209, 211, 576, 624, 213, 578, 626}));
  c[56] = R(Suma(c, {214, 216, 579, 627, 218, 581, 629}));
  c[57] = R(Suma(c, {215, 217, 580, 628, 219, 582, 630}));
  c[58] = R(Suma(c, {220, 222, 583, 631, 224, 585, 633}));
  c[59] = R(Suma(c, {221, 223, 584, 632, 225, 586, 634}));
  c[597] = R(Suma(c, {587, 589, 591, 635, 593, 595, 637}));
  c[598] = R(Suma(c, {588, 590, 592, 636, 594, 596, 638}));
  c[64] = R(Suma(c, {49, 513, 51, 521, 53, 55, 57, 59, 598, 61, 62, 652, 63, 522}));
  c[65] = R(c[47] - c[64]);
  Actividad(c, R, 733, 740, 741, 742, 744, 743, 745, 20, 21);
  Actividad(c, R, 746, 753, 754, 755, 757, 756, 758, 22, 23);
  Actividad(c, R, 659, 666, 667, 668, 670, 669, 671, 31, 32);
  Actividad(c, R, 672, 679, 680, 681, 683, 682, 684, 40, 41);
  // Needs the four activities computed above; their final boxes feed 74, then 79, 83 and 84.
  c[74] = R(Suma(c, {745, 758, 671, 684}));
  c[75] = R(Suma(c, {700, 701, 702, 703, 704}));
  c[79] = R(Suma(c, {74, 75, 76, 77, 78}));
  c[82] = R(c[80] + c[81]);
  c[83] = R(c[79] - c[82]);
  c[84] = R(c[65] + c[83]);
  ResultadoTerritorio390(c, R, 999);
  c[102] = R(Suma(c, {35, 599, 601, 41}));
  // Reads box 102 just stored and feeds 108 below, so these three lines cannot be swapped.
  c[99] = NoNegativo(R(Suma(c, {1, 3, 5}) - c[102]));
  c[108] = R(Suma(c, {99, 653, 100, 101, 102, 103, 104, 105, 110, 112}) - c[106] - c[107] + c[227] + c[228]);
  SumasDeducibles390(c, R);
}

void CalculosPagina6_390(TCasillas390& c, const QList<TProrrataActividad390>& Actividades, TMoneda Moneda) {
  const TRedondeo R{Moneda};
  c[108] = R(Suma(c, {99, 653, 100, 101, 102, 103, 104, 105, 110, 112}) - c[106] - c[107] + c[227] + c[228]);
  LineasActividades390(c, Actividades, Moneda);
}

void LineasActividades390(TCasillas390& c, const QList<TProrrataActividad390>& Actividades, TMoneda Moneda) {
  // With no activities the lines and boxes 115 and 116 keep what they had.
  if (Actividades.isEmpty()) return;
  c[115] = c[108];
  c[116] = TRedondeo{Moneda}(Suma(c, {99, 102, 103, 104}));
  // There is room for five lines and later activities are ignored. The first one writes texts 46
  // and 64 and number 47, and clears text 55.
  for (int i = 1; i <= Actividades.size() && i <= 5; ++i) {
    const TProrrataActividad390& a = Actividades[i - 1];
    c.Textos[45 + i] = a.Nombre;
    c.Textos[54 + i] = QString();
    c.Textos[63 + i] = a.Tipo;
    c.Numeros[46 + i] = a.Porcentaje;
  }
}

void Calculo653_390(TCasillas390& c, const QList<TProrrataActividad390>& Actividades, TMoneda Moneda) {
  c[654] = c[653];
  CalculosPagina6_390(c, Actividades, Moneda);
}

void Calculo654_390(TCasillas390& c, const QList<TProrrataActividad390>& Actividades, TMoneda Moneda) {
  // Boxes 653 and 654 mirror each other. Only 653 enters box 108, so it must be copied before the
  // recalculation.
  c[653] = c[654];
  CalculosPagina6_390(c, Actividades, Moneda);
}

bool EpigrafeArrendamiento390(const QString& Epigrafe) {
  const QString n = NormalizarTexto(Epigrafe, 3, 4);
  return n == QLatin1String("8611") || n == QLatin1String("8612");
}

bool ExentaModelo390(const QStringList& Epigrafes) {
  // An empty list needs its own answer, as the loop below would let it through as true.
  if (Epigrafes.isEmpty()) return false;
  for (const QString& e : Epigrafes)
    if (!EpigrafeArrendamiento390(e)) return false;
  return true;
}

QStringList EpigrafesActividades390() {
  QStringList r;
  // Gives one entry per row read, in COD order, with repeated and blank codes kept.
  for (const TFilaDatos& f : LeerFilasFicheroCampos(49, QStringLiteral("COD"), QStringLiteral("COD,EPI"), 0, TCadenaFiltro()))
    r << f.value(QStringLiteral("EPI")).toString().trimmed();
  return r;
}
