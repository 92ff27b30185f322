/*
 * Adds up the year's invoice lines and settlements by VAT rate into numbered boxes and derives the
 * total boxes from them. The two-argument CalcularModelo390_2009 reads the company's files into a
 * TFuentesModelo390 and hands it to the three-argument one, which sums the three sources, writes
 * the detail boxes and calls CalcularTotales390_2009 last. The box map is what links these steps:
 * the totals read back what was written there.
 */
#include "tax/data/vat/CalculoModelo390_2009.h"

#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/vat/ComunCalculo390.h"

using namespace calculo390;

namespace {

// The slot of each 2009 rate among the settlements' pro-rata amounts.
constexpr int kProrrataDeRanura[3] = {0, 1, 3};

using TGrupo = int[3][2];
// In each group the row is the rate slot (4, 7, 16) and the column picks base or quota:
// kInteriores[2] sends the 16 % base to box 194 and its quota to 195.
constexpr TGrupo kEmitidas = {{1, 2}, {3, 4}, {5, 6}};
constexpr TGrupo kInteriores = {{190, 191}, {192, 193}, {194, 195}};
constexpr TGrupo kInversion = {{196, 197}, {198, 199}, {200, 201}};
constexpr TGrupo kImportaciones = {{202, 203}, {204, 205}, {206, 207}};
constexpr TGrupo kImportacionesInversion = {{208, 209}, {210, 211}, {212, 213}};
constexpr TGrupo kIntraBienes = {{214, 215}, {216, 217}, {218, 219}};
constexpr TGrupo kIntraInversion = {{220, 221}, {222, 223}, {224, 225}};
constexpr TGrupo kIntraDevengo = {{21, 22}, {23, 24}, {25, 26}};
constexpr int kRecargoCasillas[4][2] = {{35, 36}, {37, 38}, {39, 40}, {41, 42}};

}  // namespace

// Boxes 512, 513, 520 and 521 add up 506 to 511 and 514 to 519, which the calculation below does
// not write, so they rest on what the map already held.
void CalcularTotales390_2009(TCasillas390& c, TMoneda Moneda) {
  const TRedondeo R{Moneda};
  DevengadoHasta2009(c, R);
  c[48] = R(Suma(c, {190, 192, 194}));
  c[49] = R(Suma(c, {191, 193, 195}));
  c[512] = R(Suma(c, {506, 508, 510}));
  c[513] = R(Suma(c, {507, 509, 511}));
  c[50] = R(Suma(c, {196, 198, 200}));
  c[51] = R(Suma(c, {197, 199, 201}));
  c[520] = R(Suma(c, {514, 516, 518}));
  c[521] = R(Suma(c, {515, 517, 519}));
  c[52] = R(Suma(c, {202, 204, 206}));
  c[53] = R(Suma(c, {203, 205, 207}));
  c[54] = R(Suma(c, {208, 210, 212}));
  c[55] = R(Suma(c, {209, 211, 213}));
  c[56] = R(Suma(c, {214, 216, 218}));
  c[57] = R(Suma(c, {215, 217, 219}));
  c[58] = R(Suma(c, {220, 222, 224}));
  c[59] = R(Suma(c, {221, 223, 225}));
  ResultadoHasta2009(c, R);
  c[108] = R(Suma(c, {99, 100, 101, 102, 103, 104, 105, 110, 112}) - c[106] - c[107] + c[227] + c[228]);
}

void CalcularModelo390_2009(const TDatosCalculo390& Datos, const TFuentesModelo390& Fuentes, TCasillas390& c) {
  const TMoneda M = Datos.Moneda;
  const TRedondeo R{M};

  // Pass 1: issued invoices; a line counts only with a base.
  const TEmitidasHasta2009 emitidas = SumarEmitidasHasta2009(Fuentes.Emitidas, M);

  // Pass 2: received invoices.
  const TRecibidasHasta2009 r = SumarRecibidasHasta2009(Fuentes.Recibidas, Datos.PorcentajeProrrata, M, true);

  // Pass 3: the settlements of the year.
  const TLiquidacionesAno q = SumarLiquidaciones(Datos, Fuentes.Liquidaciones);

  // The detail boxes.
  Escribir(c, emitidas.Ordinario, kEmitidas);
  Escribir(c, r.IntraDevengo, kIntraDevengo);
  c[27] = r.DevengoBase;
  c[28] = r.DevengoCuota;
  Escribir(c, emitidas.Recargo, kRecargoCasillas);
  for (int i = 0; i < 3; ++i) {
    c[kInteriores[i][0]] = r.Interiores.Base[i];
    // The settlements' pro-rata amount comes off the quota of the same rate; the base stays whole.
    // For 16 %, i is 2 but the settlement slot is 3: a quota of 160 with an amount of 10 leaves
    // 150 in box 195.
    c[kInteriores[i][1]] = R(r.Interiores.Cuota[i] - q.Prorratas[kProrrataDeRanura[i]]);
  }
  Escribir(c, r.BienesInversion, kInversion);
  Escribir(c, r.Importaciones, kImportaciones);
  Escribir(c, r.ImportacionesInversion, kImportacionesInversion);
  Escribir(c, r.IntraBienes, kIntraBienes);
  Escribir(c, r.IntraInversion, kIntraInversion);
  // These boxes are assigned even when the amount is 0, so a second calculation on the same map
  // replaces the figures of the first.
  c[61] = q.Compensacion;
  c[85] = q.Anterior;
  c[95] = q.Ingresos;
  c[96] = q.Devoluciones;
  c[97] = q.CompensarUltimo;
  c[98] = q.DevolverUltimo;
  c[103] = emitidas.EntregasIntra;
  c[104] = emitidas.Exportaciones;
  c[105] = emitidas.Exentas;
  c[107] = emitidas.Inversion;
  c[109] = R(r.ExentasIntra + r.ExentasIntraInversion);
  c[522] = q.Regularizacion;
  CalcularTotales390_2009(c, M);
}

TFuentesModelo390 LeerFuentesModelo390_2009(int Ano) {
  TFuentesModelo390 f;
  f.Emitidas = LeerFacturas390(Ano, 1);
  f.Recibidas = LeerFacturas390(Ano, 2);
  const TConsultaAbierta c(AbrirConsulta(
      409, QStringLiteral("ANO,PER"), QStringLiteral("ANO,PER,IMPING,DEV,IMPCOM,CAS41,CAS36,CAS34,PRO4,PRO7,PRO16"), 0,
      FiltroLiquidaciones390(Ano)));
  // Without a settlements query the invoices already read are still returned, and the calculation
  // runs with an empty settlement list.
  if (!c) return f;
  for (c->First(); !c->Eof(); c->Next()) {
    TDataSet* d = c.get();
    TLiquidacion390 q;
    TField* per = d->FindField(QStringLiteral("PER"));
    q.Periodo = per ? static_cast<int>(per->AsInteger()) : 0;
    q.Ingreso = Real(d, QStringLiteral("IMPING"));
    q.Devolucion = Real(d, QStringLiteral("DEV"));
    q.Compensar = Real(d, QStringLiteral("IMPCOM"));
    q.Casilla41 = Real(d, QStringLiteral("CAS41"));
    q.Casilla36 = Real(d, QStringLiteral("CAS36"));
    q.Casilla34 = Real(d, QStringLiteral("CAS34"));
    q.Prorratas[0] = Real(d, QStringLiteral("PRO4"));
    q.Prorratas[1] = Real(d, QStringLiteral("PRO7"));
    // PRO16 must sit in the slot that kProrrataDeRanura gives for 16 %; slots 2 and 4 stay at
    // their initial 0.
    q.Prorratas[3] = Real(d, QStringLiteral("PRO16"));
    f.Liquidaciones << q;
  }
  return f;
}

void CalcularModelo390_2009(const TDatosCalculo390& Datos, TCasillas390& Casillas) {
  CalcularModelo390_2009(Datos, LeerFuentesModelo390_2009(Datos.Ano), Casillas);
}
