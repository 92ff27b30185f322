/*
 * Computes the yearly boxes for five VAT rates and supplies readers that the neighbouring years
 * use too. Invoices and settlements are read into a TFuentesModelo390, summed by rate slot,
 * written to the detail boxes and then totalled in the same map. The pro-rata percentage is looked
 * up separately and must be in Datos before the calculation, because it reduces the deductible
 * quotas. RellenarProrrata390_2010 comes after the calculation, since it copies finished totals.
 */
#include "tax/data/vat/CalculoModelo390_2010.h"

#include "accounting/CondicionesContables.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/vat/ComunCalculo390.h"

using namespace calculo390;

namespace {

// The recognised rates and their slot: 4, 7, 8, 16, 18.
constexpr double kTipos[5] = {4, 7, 8, 16, 18};

// Base and quota boxes of each rate slot, in the order of the form.
using TGrupo = int[5][2];
// Row i of every group belongs to kTipos[i], which is why the box numbers jump: 8 % is slot 2 and
// goes to 527 and 528, between the boxes of 7 % and 16 %. A change in the order of kTipos has to
// be made in every group of five and in the PRO names of LeerFuentesModelo390.
constexpr TGrupo kEmitidas = {{1, 2}, {3, 4}, {527, 528}, {5, 6}, {529, 530}};
constexpr TGrupo kInteriores = {{190, 191}, {192, 193}, {555, 556}, {194, 195}, {557, 558}};
constexpr TGrupo kInversion = {{196, 197}, {198, 199}, {563, 564}, {200, 201}, {565, 566}};
constexpr TGrupo kImportaciones = {{202, 203}, {204, 205}, {571, 572}, {206, 207}, {573, 574}};
constexpr TGrupo kImportacionesInversion = {{208, 209}, {210, 211}, {575, 576}, {212, 213}, {577, 578}};
constexpr TGrupo kIntraBienes = {{214, 215}, {216, 217}, {579, 580}, {218, 219}, {581, 582}};
constexpr TGrupo kIntraInversion = {{220, 221}, {222, 223}, {583, 584}, {224, 225}, {585, 586}};
constexpr TGrupo kIntraServicios = {{587, 588}, {589, 590}, {591, 592}, {593, 594}, {595, 596}};
constexpr TGrupo kServiciosDevengo = {{545, 546}, {547, 548}, {549, 550}, {551, 552}, {553, 554}};
constexpr TGrupo kBienesDevengo = {{21, 22}, {23, 24}, {541, 542}, {25, 26}, {543, 544}};
constexpr int kRecargoCasillas[4][2] = {{35, 36}, {37, 38}, {39, 40}, {41, 42}};
// The nine groups are matched by position and share one type, so two swapped names would still
// compile and send amounts to the wrong boxes.
constexpr TGruposRecibidas390<5> kRecibidas{kInteriores,   kInversion,      kImportaciones,
                                            kImportacionesInversion, kIntraBienes, kIntraInversion,
                                            kIntraServicios, kBienesDevengo,  kServiciosDevengo};

}  // namespace

// Dates are compared as whole numbers of the form year, month, day: 2010 gives 20100101 to
// 20101231, both days included.
TCadenaFiltro FiltroFacturas390(int Ano, int TipoAsiento) {
  return TCadenaFiltro{MayorIgual(QStringLiteral("FEC"), Ano * 10000 + 101),
                       MenorIgual(QStringLiteral("FEC"), Ano * 10000 + 1231),
                       Igual(QStringLiteral("ASITIP"), TipoAsiento), TCondicion(CondicionSinDoble)};
}
TCadenaFiltro FiltroLiquidaciones390(int Ano) { return TCadenaFiltro{Igual(QStringLiteral("ANO"), Ano)}; }

QList<TFactura390> LeerFacturas390(int Ano, int TipoAsiento) {
  return LeerFacturas390(FiltroFacturas390(Ano, TipoAsiento));
}

QList<TFactura390> LeerFacturas390(const TCadenaFiltro& Filtro) {
  QList<TFactura390> r;
  const TConsultaAbierta c(AbrirConsulta(
      6, QStringLiteral("EJE,FEC,SER,COD"),
      QStringLiteral("EJE,FEC,SER,COD,ASITIP,TIPFAC,PROIVA,DOB,BIVA1,BIVA2,BIVA3,BIVA4,PIVA1,PIVA2,PIVA3,PIVA4,"
                     "CIVA1,CIVA2,CIVA3,CIVA4,BREC1,BREC2,BREC3,BREC4,PREC1,PREC2,PREC3,PREC4,CREC1,CREC2,CREC3,CREC4"),
      0, Filtro));
  // A query that is not open and one without matching entries both give an empty list, so the
  // caller can't tell them apart.
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    TDataSet* d = c.get();
    TFactura390 f;
    f.TipoFactura = Entero(d, QStringLiteral("TIPFAC"));
    TField* pro = d->FindField(QStringLiteral("PROIVA"));
    // Only an exact "*" turns the pro-rata on; a missing field or any other text leaves the quota
    // fully deductible.
    f.ConProrrata = pro && pro->AsString() == QLatin1String("*");
    LeerLineasIVA390(d, f.Lineas, true);
    r << f;
  }
  return r;
}

// Pesetas are rounded to whole units and any other currency to two decimals, so the details and
// totals of one return must use the same Moneda.
double RedondearCasilla390(double x, TMoneda Moneda) {
  return Moneda == MoPesetas ? RedondearDecimal(0, x, "5") : RedondearDecimal(2, x, "4999");
}

void CalcularTotales390_2010(TCasillas390& c, TMoneda Moneda) {
  const TRedondeo R{Moneda};
  // Boxes 33 and 34 list bases and quotas in the same order, each quota box being its base box
  // plus 1 (527 and 528, for example). A box added to one list needs its partner in the other.
  c[33] = R(Suma(c, {1, 3, 527, 5, 529, 500, 502, 531, 504, 533, 7, 9, 535, 11, 537, 13, 539, 21, 23, 541, 25, 543,
                     545, 547, 549, 551, 553, 27, 29, 31}));
  c[34] = R(Suma(c, {2, 4, 528, 6, 530, 501, 503, 532, 505, 534, 8, 10, 536, 12, 538, 14, 540, 22, 24, 542, 26, 544,
                     546, 548, 550, 552, 554, 28, 30, 32}));
  c[47] = R(Suma(c, {34, 36, 38, 40, 42, 44, 46}));
  c[48] = R(Suma(c, {190, 192, 555, 194, 557}));
  c[49] = R(Suma(c, {191, 193, 556, 195, 558}));
  c[512] = R(Suma(c, {506, 508, 559, 510, 561}));
  c[513] = R(Suma(c, {507, 509, 560, 511, 562}));
  c[50] = R(Suma(c, {196, 198, 563, 200, 565}));
  c[51] = R(Suma(c, {197, 199, 564, 201, 566}));
  c[520] = R(Suma(c, {514, 516, 567, 518, 569}));
  c[521] = R(Suma(c, {515, 517, 568, 519, 570}));
  c[52] = R(Suma(c, {202, 204, 571, 206, 573}));
  c[53] = R(Suma(c, {203, 205, 572, 207, 574}));
  c[54] = R(Suma(c, {208, 210, 575, 212, 577}));
  c[55] = R(Suma(c, {209, 211, 576, 213, 578}));
  c[56] = R(Suma(c, {214, 216, 579, 218, 581}));
  c[57] = R(Suma(c, {215, 217, 580, 219, 582}));
  c[58] = R(Suma(c, {220, 222, 583, 224, 585}));
  c[59] = R(Suma(c, {221, 223, 584, 225, 586}));
  c[597] = R(Suma(c, {587, 589, 591, 593, 595}));
  c[598] = R(Suma(c, {588, 590, 592, 594, 596}));
  // This sum takes quota totals, not bases, and needs 49, 513, 51, 521, 53, 55, 57, 59 and 598
  // from the lines above. With 47 at 1000 and 64 at 1200, box 65 becomes -200 and 84 starts from
  // that same figure.
  c[64] = R(Suma(c, {49, 513, 51, 521, 53, 55, 57, 59, 598, 61, 62, 63, 522}));
  c[65] = R(c[47] - c[64]);
  c[84] = c[65];
  ResultadoTerritorio390(c, R, 605);
  // Box 102 has to be ready before 99, which takes the surcharge bases out of the ordinary ones.
  // Ordinary bases of 1000 with surcharge bases of 300 give 102 = 300 and 99 = 700; 108 then adds
  // both, so the 1000 counts once.
  c[102] = R(Suma(c, {35, 37, 39, 41}));
  c[99] = NoNegativo(R(Suma(c, {1, 3, 527, 5, 529}) - c[102]));
  c[108] = R(Suma(c, {99, 100, 101, 102, 103, 104, 105, 110, 112}) - c[106] - c[107] + c[227] + c[228]);
  SumasDeducibles390(c, R);
}

void CalcularModelo390_2010(const TDatosCalculo390& Datos, const TFuentesModelo390& Fuentes, TCasillas390& c) {
  const TRedondeo R{Datos.Moneda};

  // Pass 1: issued invoices.
  const TEmitidas390<5, 4> e = SumarEmitidas390<5, 4>(Fuentes.Emitidas, R, kTipos, false,
                                                       [](double P) { return Ranura(kRecargosHasta2011, P); });

  // Pass 2: received invoices. The deductible quota follows the pro-rata;
  // the accrued one is the invoice's own.
  TRecibidas390<5> r;
  for (const TFactura390& f : Fuentes.Recibidas) {
    for (const TLineaIVA390& l : f.Lineas) {
      // A line is skipped only when base and quota are both 0; a base without quota still reaches
      // Sumar, as does a quota without base.
      if (l.Base == 0 && l.Cuota == 0) continue;
      // A quota of 160 on an invoice marked for pro-rata, at 50 %, gives Q = 80 to deduct, while
      // QD stays at 160 for the accrued boxes. At 0 % nothing is deducted.
      const double Q = f.ConProrrata ? R(l.Cuota * Datos.PorcentajeProrrata / 100.0) : l.Cuota;
      const double QD = kDevengoCuotaIntegra390 ? l.Cuota : Q;
      r.Sumar(R, f.TipoFactura, Ranura(kTipos, l.Porcentaje), l.Porcentaje, l.Base, Q, QD);
    }
  }

  // Pass 3: the settlements of the year.
  const TLiquidacionesAno q = SumarLiquidaciones(Datos, Fuentes.Liquidaciones);

  // The detail boxes.
  Escribir(c, e.Ordinario, kEmitidas);
  Escribir(c, e.Recargo, kRecargoCasillas);
  // The amounts in q.Prorratas must follow the slot order of the received groups, since both are
  // matched by index.
  EscribirRecibidas390(c, R, r, kRecibidas, q.Prorratas);
  c[85] = q.Anterior;
  c[95] = q.Ingresos;
  c[96] = q.Devoluciones;
  c[97] = q.CompensarUltimo;
  c[98] = q.DevolverUltimo;
  c[103] = NoNegativo(e.EntregasIntra);
  c[104] = NoNegativo(e.Exportaciones);
  c[105] = e.Exentas;
  c[107] = e.Inversion;
  c[230] = NoNegativo(R(r.ExentasInteriores));
  c[109] = NoNegativo(R(r.ExentasIntra));
  c[231] = NoNegativo(R(r.ExentasImportaciones));
  // Box 522 is part of the sum in box 64, so it has to be set before the totals run.
  c[522] = q.Regularizacion;
  CalcularTotales390_2010(c, Datos.Moneda);
}

TFuentesModelo390 LeerFuentesModelo390(int Ano) {
  TFuentesModelo390 f;
  f.Emitidas = LeerFacturas390(Ano, 1);
  f.Recibidas = LeerFacturas390(Ano, 2);
  const TConsultaAbierta c(AbrirConsulta(409, QStringLiteral("ANO,PER"),
                                         QStringLiteral("ANO,PER,IMPING,DEV,IMPCOM,CAS41,CAS36,PRO4,PRO7,PRO8,PRO16,PRO18"),
                                         0, FiltroLiquidaciones390(Ano)));
  if (!c) return f;
  // The order of these names fixes the slot of each amount and must be that of kTipos: PRO8 is
  // slot 2, as 8 % is.
  static const char* const kProrratas[5] = {"PRO4", "PRO7", "PRO8", "PRO16", "PRO18"};
  for (c->First(); !c->Eof(); c->Next())
    f.Liquidaciones << LiquidacionFila409<TLiquidacion390>(c.get(), Entero(c.get(), QStringLiteral("PER")), kProrratas);
  return f;
}

void CalcularModelo390_2010(const TDatosCalculo390& Datos, TCasillas390& Casillas) {
  CalcularModelo390_2010(Datos, LeerFuentesModelo390(Datos.Ano), Casillas);
}

// Encontrada tells a period whose percentages are 0 from no period at all. A period from 1 July
// 2010 to 30 June 2011 answers for 2010, because 20101231 lies between its INI and FIN.
TProrrata390 LeerProrrata390(int Ano) {
  TProrrata390 p;
  if (Ano <= 0) return p;
  const int dia = Ano * 10000 + 1231;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("INI,COD"), QStringLiteral("COD,INI,FIN,PRO,PROFIN,TIPPRO"),
                                         0, TCadenaFiltro{MenorIgual(QStringLiteral("INI"), dia),
                                                          MayorIgual(QStringLiteral("FIN"), dia)}));
  if (!c) return p;
  c->First();
  if (c->Eof()) return p;
  p.Encontrada = true;
  p.Inicial = Real(c.get(), QStringLiteral("PRO"));
  p.Final = Real(c.get(), QStringLiteral("PROFIN"));
  p.Tipo = Entero(c.get(), QStringLiteral("TIPPRO"));
  return p;
}

// Filter and order repeat those of LeerProrrata390; if only one of them changed, the percentage
// and the calculation kind could come from different periods.
int LeerCalculoProrrata390(int Ano) {
  if (Ano <= 0) return 0;
  const int dia = Ano * 10000 + 1231;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("INI,COD"), QStringLiteral("COD,INI,FIN,CALPRO"), 0,
                                         TCadenaFiltro{MenorIgual(QStringLiteral("INI"), dia),
                                                       MayorIgual(QStringLiteral("FIN"), dia)}));
  if (!c) return 0;
  c->First();
  return c->Eof() ? 0 : Entero(c.get(), QStringLiteral("CALPRO"));
}

void RellenarProrrata390_2010(TCasillas390& c, const TProrrata390& Prorrata, const QString& NombreActividad,
                              const QString& CNAEActividad, TMoneda Moneda) {
  // With a final percentage of 0 the row is left as it was, including anything an earlier
  // calculation put there.
  if (Prorrata.Final == 0) return;
  const TRedondeo R{Moneda};
  c.Textos[46] = NombreActividad;
  c.Textos[55] = CNAEActividad.left(3);
  c[115] = c[108];
  // Exempt operations stay out of this box but are part of 108. With 99 = 700, 102 = 300, 103 =
  // 200, 105 = 50 and the rest 0, box 115 is 1250 and 116 is 1200.
  c[116] = R(Suma(c, {99, 102, 103, 104}));
  // A kind other than 1 or 2 leaves the text already in Textos[64].
  if (Prorrata.Tipo == 1) c.Textos[64] = QStringLiteral("G");
  if (Prorrata.Tipo == 2) c.Textos[64] = QStringLiteral("E");
  c.Numeros[47] = Prorrata.Final;
}
