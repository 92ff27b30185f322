/*
 * Computes the boxes for years in which old and new VAT rates meet: five issued rates, seven
 * received ones and six surcharges, each with its own slot table. Invoices come from the 2014
 * reader and settlements from file 409; three passes sum them, the detail boxes are written and
 * CalcularTotales390_2012 closes the map. The settlement pass already writes some boxes directly,
 * so the map passed in matters from that point on. The overload taking TDatosCalculo390 converts
 * the data, reads the sources and starts this chain.
 */
#include "tax/data/vat/CalculoModelo390_2012.h"

#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/vat/ComunCalculo390.h"
#include "tax/data/vat/TotalesModelo390_2012.h"

using namespace calculo390;

namespace {

// Issued rates and their boxes (base, quota).
constexpr double kEmitidos[5] = {4, 8, 10, 18, 21};
// Slots follow the rate, not the box number: 10 % uses boxes 3 and 4 and 21 % uses 5 and 6, which
// the 2010 tables give to 7 % and 16 %.
constexpr int kEmitidasCasillas[5][2] = {{1, 2}, {527, 528}, {3, 4}, {529, 530}, {5, 6}};

// Surcharge slots and their boxes.
constexpr double kRecargos[6] = {0.5, 1, 1.4, 4, 5.2, 1.75};
// Runs parallel to kRecargos. The whole rates 1 and 4 have an exact binary form and can be
// compared directly; 1.4 or 5.2 do not, so they need the rounded difference.
constexpr bool kRecargoExacto[6] = {false, true, false, true, false, false};
constexpr int kRecargoCasillas[6][2] = {{35, 36}, {37, 38}, {599, 600}, {39, 40}, {601, 602}, {41, 42}};

// Received rates 4, 7, 8, 10, 16, 18, 21 and the deductible boxes by kind.
constexpr double kRecibidos[7] = {4, 7, 8, 10, 16, 18, 21};
using TGrupo = int[7][2];
constexpr TGrupo kInteriores = {{190, 191}, {192, 193}, {555, 556}, {603, 604}, {194, 195}, {557, 558}, {605, 606}};
constexpr TGrupo kInversion = {{196, 197}, {198, 199}, {563, 564}, {611, 612}, {200, 201}, {565, 566}, {613, 614}};
constexpr TGrupo kImportaciones = {{202, 203}, {204, 205}, {571, 572}, {619, 620},
                                   {206, 207}, {573, 574}, {621, 622}};
constexpr TGrupo kImportacionesInversion = {{208, 209}, {210, 211}, {575, 576}, {623, 624},
                                            {212, 213}, {577, 578}, {625, 626}};
constexpr TGrupo kIntraBienes = {{214, 215}, {216, 217}, {579, 580}, {627, 628}, {218, 219}, {581, 582}, {629, 630}};
constexpr TGrupo kIntraInversion = {{220, 221}, {222, 223}, {583, 584}, {631, 632},
                                    {224, 225}, {585, 586}, {633, 634}};
constexpr TGrupo kIntraServicios = {{587, 588}, {589, 590}, {591, 592}, {635, 636},
                                    {593, 594}, {595, 596}, {637, 638}};
// Accrued boxes by received rate; 0 where the rate accrues nothing (7, 16).
constexpr TGrupo kBienesDevengo = {{21, 22}, {0, 0}, {541, 542}, {23, 24}, {0, 0}, {543, 544}, {25, 26}};
constexpr TGrupo kServiciosDevengo = {{545, 546}, {0, 0}, {549, 550}, {547, 548}, {0, 0}, {553, 554}, {551, 552}};
constexpr TGruposRecibidas390<7> kRecibidas{kInteriores,   kInversion,      kImportaciones,
                                            kImportacionesInversion, kIntraBienes, kIntraInversion,
                                            kIntraServicios, kBienesDevengo,  kServiciosDevengo};

}  // namespace

// The first match in slot order wins. In euros, 1.4000001 still finds slot 2 because the
// difference rounds to 0, whereas 1.0000001 finds no slot, as 1 must be equal.
int RanuraRecargo390_2012(double Porcentaje, TMoneda Moneda) {
  const TRedondeo R{Moneda};
  for (int i = 0; i < 6; ++i)
    if (kRecargoExacto[i] ? Porcentaje == kRecargos[i] : R(Porcentaje - kRecargos[i]) == 0) return i;
  return -1;
}

void CalcularModelo390_2012(const TDatosCalculo390_2012& Datos, const TFuentesModelo390_2012& Fuentes,
                            TCasillas390& c) {
  const TRedondeo R{Datos.Moneda};
  // Rounding after each addition keeps binary residue from building up: 0.1 + 0.2 is stored as 0.3
  // to two decimals.
  auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };

  // Pass 1: issued invoices.
  const TEmitidas390<5, 6> e = SumarEmitidas390<5, 6>(
      Fuentes.Emitidas, R, kEmitidos, false, [&Datos](double P) { return RanuraRecargo390_2012(P, Datos.Moneda); });

  // Pass 2: received invoices. The deductible quota follows the pro-rata
  // (which wins over the invoice's own percentage) or the invoice's own
  // percentage; the accrued one is the invoice's whole quota.
  TRecibidas390<7> r;
  for (const TFactura390_2014& f : Fuentes.Recibidas) {
    for (const TLineaIVA390& l : f.Lineas) {
      if (l.Base == 0 && l.Cuota == 0) continue;
      // The order of the tests matters. A quota of 210 with the pro-rata mark, a final pro-rata of
      // 80 and its own percentage of 50 deducts 168; without the mark it deducts 105. An own
      // percentage of 0 means none is set and deducts the full 210.
      const double Q = f.ConProrrata        ? R(l.Cuota * Datos.ProrrataFinal / 100.0)
                       : f.Deduccion != 0 ? R(l.Cuota * f.Deduccion / 100.0)
                                          : l.Cuota;
      const double QD = kDevengoCuotaIntegra390 ? l.Cuota : Q;
      r.Sumar(R, f.TipoFactura, Ranura(kRecibidos, l.Porcentaje), l.Porcentaje, l.Base, Q, QD);
    }
  }

  // Pass 3: the settlements; the last period's values come from its record.
  const int ultimo = Datos.ModelosMensuales ? 12 : 4;
  double ingresos = 0, devoluciones = 0, casilla36 = 0;
  // Starts at 0 and stays so if no settlement of the last period turns up, in which case the
  // quotas are written without any pro-rata adjustment.
  double prorratas[7] = {0, 0, 0, 0, 0, 0, 0};
  for (const TLiquidacion390_2012& q : Fuentes.Liquidaciones) {
    sumar(ingresos, q.Ingreso);
    // With monthly refunds every period's refund adds to box 96; otherwise only the last period's
    // counts, and it goes to box 98.
    if (Datos.DevolucionMensual) sumar(devoluciones, q.Devolucion);
    if (q.Periodo == 1 && q.Casilla41 != 0) c[85] = q.Casilla41;
    // ModelosMensuales has to agree with the stored periods: with quarterly records and the flag
    // set, none has period 12 and the values below are never taken.
    if (q.Periodo != ultimo) continue;
    if (!Datos.DevolucionMensual) {
      if (q.Devolucion != 0) c[98] = q.Devolucion;
      if (q.Compensar != 0) c[97] = q.Compensar;
    }
    casilla36 = q.Casilla36;
    // The amounts are replaced, not added, so if the last period appears twice the later record
    // wins.
    for (int j = 0; j < 7; ++j) prorratas[j] = q.Prorratas[j];
  }

  // The write-out.
  Escribir(c, e.Ordinario, kEmitidasCasillas);
  Escribir(c, e.Recargo, kRecargoCasillas);
  c[105] = e.Exentas;
  c[107] = e.Inversion;
  c[103] = NoNegativo(e.EntregasIntra);
  c[104] = NoNegativo(e.Exportaciones);
  c[110] = e.SujetoPasivo;
  // The local array is passed in the order of kRecibidos, the same order in which
  // LeerFuentesModelo390_2012 names the PRO columns.
  EscribirRecibidas390(c, R, r, kRecibidas, prorratas);
  c[230] = NoNegativo(r.ExentasInteriores);
  c[231] = NoNegativo(r.ExentasImportaciones);
  c[109] = NoNegativo(r.ExentasIntra);
  c[95] = ingresos;
  c[96] = devoluciones;
  c[522] = casilla36;
  CalcularTotales390_2012(c, Datos.Moneda);
}

// Each name in kProrratas below must also appear here, since the amounts are taken from the rows
// of this query.
QString ColumnasLiquidaciones390_2012() {
  return QStringLiteral("ANO,PER,IMPING,DEV,IMPCOM,CAS41,CAS36,PRO4,PRO7,PRO8,PRO10,PRO16,PRO18,PRO21");
}

TFuentesModelo390_2012 LeerFuentesModelo390_2012(int Ano) {
  TFuentesModelo390_2012 f;
  if (Ano <= 0) return f;
  f.Emitidas = LeerFacturas390_2014(Ano, 1);
  f.Recibidas = LeerFacturas390_2014(Ano, 2);
  static const char* const kProrratas[7] = {"PRO4", "PRO7", "PRO8", "PRO10", "PRO16", "PRO18", "PRO21"};
  const TConsultaAbierta c(
      AbrirConsulta(409, QStringLiteral("ANO,PER"), ColumnasLiquidaciones390_2012(), 0, FiltroLiquidaciones390(Ano)));
  if (!c) return f;
  // The period is read as an amount, cut to its whole part.
  for (c->First(); !c->Eof(); c->Next())
    f.Liquidaciones << LiquidacionFila409<TLiquidacion390_2012>(
        c.get(), static_cast<int>(Real(c.get(), QStringLiteral("PER"))), kProrratas);
  return f;
}

// Fields are copied one by one and PorcentajeProrrata becomes ProrrataFinal; a field added to the
// 2012 data keeps its default until it is copied here too.
void CalcularModelo390_2012(const TDatosCalculo390& Datos, TCasillas390& Casillas) {
  TDatosCalculo390_2012 d;
  d.Ano = Datos.Ano;
  d.ProrrataFinal = Datos.PorcentajeProrrata;
  d.DevolucionMensual = Datos.DevolucionMensual;
  d.ModelosMensuales = Datos.ModelosMensuales;
  d.Moneda = Datos.Moneda;
  CalcularModelo390_2012(d, LeerFuentesModelo390_2012(Datos.Ano), Casillas);
}

// The heading is tested before the kind, so " 861.2 " with kind 1 gives "3", while "861" with kind
// 1 gives "1". Lines must be handled in order, because an unlisted kind takes over the key passed
// in Anterior.
QString ClaveActividad390_2012(int Tipo, const QString& Epigrafe, const QString& Anterior) {
  const QString e = Epigrafe.trimmed();
  if (e == QLatin1String("862") || e == QLatin1String("861.2")) return QStringLiteral("3");
  switch (Tipo) {
    case 1: return QStringLiteral("1");
    case 2:
    case 3: return QStringLiteral("2");
    case 4: return QStringLiteral("4");
    default: return Anterior;
  }
}
