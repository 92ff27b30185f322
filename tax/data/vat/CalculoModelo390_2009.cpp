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

void CalcularTotales390_2009(TCasillas390& c, TMoneda Moneda) {
  auto R = [Moneda](double x) { return RedondearCasilla390(x, Moneda); };
  c[33] = R(Suma(c, {1, 3, 5, 500, 502, 504, 7, 9, 11, 13, 21, 23, 25, 27, 29, 31}));
  c[34] = R(Suma(c, {2, 4, 6, 501, 503, 505, 8, 10, 12, 14, 22, 24, 26, 28, 30, 32}));
  c[47] = R(Suma(c, {34, 36, 38, 40, 42, 44, 46}));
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
  c[64] = R(Suma(c, {49, 513, 51, 521, 53, 55, 57, 59, 61, 62, 63, 522}));
  c[65] = R(c[47] - c[64]);
  c[84] = c[65];
  c[86] = R(c[84] - c[85]);
  c[605] = c.Numeros[1] != 0 ? c[84] : 0.0;
  c[92] = R(c[605] * c.Numeros[1] / 100.0);
  c[94] = R(c[92] - c[93]);
  c[102] = R(Suma(c, {35, 37, 39, 41}));
  c[99] = R(Suma(c, {1, 3, 5}) - c[102]);
  c[108] = R(Suma(c, {99, 100, 101, 102, 103, 104, 105, 110, 112}) - c[106] - c[107] + c[227] + c[228]);
}

void CalcularModelo390_2009(const TDatosCalculo390& Datos, const TFuentesModelo390& Fuentes, TCasillas390& c) {
  const TMoneda M = Datos.Moneda;
  const TRedondeo R{M};
  auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };

  // Pass 1: issued invoices; a line counts only with a base.
  const TEmitidasHasta2009 emitidas = SumarEmitidasHasta2009(Fuentes.Emitidas, M);

  // Pass 2: received invoices. The deductible quota follows the pro-rata;
  // the accrued one (27/28, 21 to 26) is the invoice's own.
  TRanuras<3> interiores, bienesInversion, importaciones, importacionesInversion;
  TRanuras<3> intraBienes, intraInversion, intraDevengo;
  double devengoBase = 0, devengoCuota = 0, exentasIntra = 0, exentasIntraInversion = 0;
  for (const TFactura390& f : Fuentes.Recibidas) {
    for (const TLineaIVA390& l : f.Lineas) {
      if (l.Base == 0) continue;
      const double B = l.Base;
      const double Q = f.ConProrrata ? R(l.Cuota * Datos.PorcentajeProrrata / 100.0) : l.Cuota;
      const double QD = kDevengoCuotaIntegra390 ? l.Cuota : Q;
      const int k = f.TipoFactura;
      const int i = Ranura(kTiposHasta2009, l.Porcentaje);
      const bool cero = l.Porcentaje == 0;
      if (k == 0 || k == 1 || k == 5 || k == 6 || k == 7) {
        if (i >= 0) interiores.Sumar(R, i, B, Q);
      } else if (k == 4) {
        if (i >= 0) bienesInversion.Sumar(R, i, B, Q);
      } else if (k == 3) {
        if (i >= 0) importaciones.Sumar(R, i, B, Q);
      } else if (k == 9) {
        if (i >= 0) importacionesInversion.Sumar(R, i, B, Q);
      } else if (k == 2 || k == 8) {
        if (cero) {
          sumar(k == 2 ? exentasIntra : exentasIntraInversion, B);
        } else if (i >= 0) {
          (k == 2 ? intraBienes : intraInversion).Sumar(R, i, B, Q);
          intraDevengo.Sumar(R, i, B, QD);
        }
      }
      if (k == 6 || k == 7) {
        sumar(devengoBase, B);
        sumar(devengoCuota, QD);
      }
    }
  }

  // Pass 3: the settlements of the year.
  const TLiquidacionesAno q = SumarLiquidaciones(Datos, Fuentes.Liquidaciones);

  // The detail boxes.
  Escribir(c, emitidas.Ordinario, kEmitidas);
  Escribir(c, intraDevengo, kIntraDevengo);
  c[27] = devengoBase;
  c[28] = devengoCuota;
  for (int j = 0; j < 4; ++j) {
    c[kRecargoCasillas[j][0]] = emitidas.Recargo.Base[j];
    c[kRecargoCasillas[j][1]] = emitidas.Recargo.Cuota[j];
  }
  for (int i = 0; i < 3; ++i) {
    c[kInteriores[i][0]] = interiores.Base[i];
    c[kInteriores[i][1]] = R(interiores.Cuota[i] - q.Prorratas[kProrrataDeRanura[i]]);
  }
  Escribir(c, bienesInversion, kInversion);
  Escribir(c, importaciones, kImportaciones);
  Escribir(c, importacionesInversion, kImportacionesInversion);
  Escribir(c, intraBienes, kIntraBienes);
  Escribir(c, intraInversion, kIntraInversion);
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
  c[109] = R(exentasIntra + exentasIntraInversion);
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
    q.Prorratas[3] = Real(d, QStringLiteral("PRO16"));
    f.Liquidaciones << q;
  }
  return f;
}

void CalcularModelo390_2009(const TDatosCalculo390& Datos, TCasillas390& Casillas) {
  CalcularModelo390_2009(Datos, LeerFuentesModelo390_2009(Datos.Ano), Casillas);
}
