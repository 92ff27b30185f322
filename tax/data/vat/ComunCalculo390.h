#pragma once
// What the Modelo 390 calculations of the several years share: the
// rounding of a run, the sums of boxes, the rate slots and their
// accumulators, the reads of a query's columns, the issued-invoice pass of
// the forms of three rates (up to 2009) and the pass over the settlements
// of file 409 (2009 to 2011).

#include <initializer_list>

#include <QList>
#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/vat/CalculoModelo390_2010.h"

class TDataSet;

namespace calculo390 {

// Rounding in the currency read at the start of a run.
struct TRedondeo {
  TMoneda Moneda;
  double operator()(double x) const { return RedondearCasilla390(x, Moneda); }
};

// The plain sum of some boxes, in the order given.
double Suma(const TCasillas390& c, std::initializer_list<int> Casillas);
double NoNegativo(double x);

// The slot of a rate among Tipos (compared exactly); -1 when none.
template <int N>
int Ranura(const double (&Tipos)[N], double Porcentaje) {
  for (int i = 0; i < N; ++i)
    if (Porcentaje == Tipos[i]) return i;
  return -1;
}

// The rates of the forms up to 2009 (4, 7, 16) and the surcharge rates of
// the forms up to 2011 (0.5, 1, 4, 1.75).
inline constexpr double kTiposHasta2009[3] = {4, 7, 16};
inline constexpr double kRecargosHasta2011[4] = {0.5, 1, 4, 1.75};

// Accumulators per rate slot, each addition rounded.
template <int N>
struct TRanuras {
  double Base[N] = {};
  double Cuota[N] = {};
  void Sumar(const TRedondeo& R, int i, double B, double Q) {
    Base[i] = R(Base[i] + B);
    Cuota[i] = R(Cuota[i] + Q);
  }
  // The slots added together in order, then rounded.
  double Bases(const TRedondeo& R) const { return R(Total(Base)); }
  double Cuotas(const TRedondeo& R) const { return R(Total(Cuota)); }

 private:
  static double Total(const double (&x)[N]) {
    double s = x[0];
    for (int i = 1; i < N; ++i) s += x[i];
    return s;
  }
};

// The slots into their base and quota boxes; a slot whose boxes are 0 is
// not on the form.
template <int N>
void Escribir(TCasillas390& c, const TRanuras<N>& s, const int (&Grupo)[N][2]) {
  for (int i = 0; i < N; ++i) {
    if (Grupo[i][0] == 0) continue;
    c[Grupo[i][0]] = s.Base[i];
    c[Grupo[i][1]] = s.Cuota[i];
  }
}
// The same where several rates share boxes: the boxes start at 0 and each
// slot adds into them once more, rounded.
template <int N>
void Acumular(TCasillas390& c, const TRedondeo& R, const TRanuras<N>& s, const int (&Grupo)[N][2]) {
  for (int i = 0; i < N; ++i) c[Grupo[i][0]] = c[Grupo[i][1]] = 0;
  for (int i = 0; i < N; ++i) {
    c[Grupo[i][0]] = R(c[Grupo[i][0]] + s.Base[i]);
    c[Grupo[i][1]] = R(c[Grupo[i][1]] + s.Cuota[i]);
  }
}

// A column of the current row; 0 or empty when the query lacks it.
double Real(TDataSet* d, const QString& Columna);
int Entero(TDataSet* d, const QString& Columna);
QString Texto(TDataSet* d, const QString& Columna);

// The four VAT lines of the current row of file 6 (BIVA1..4, PIVA1..4,
// CIVA1..4 and, with ConRecargo, the surcharge's BREC, PREC, CREC).
void LeerLineasIVA390(TDataSet* d, TLineaIVA390 (&Lineas)[4], bool ConRecargo);

// A settlement record L of file 409 (the forms of 2009 to 2013) from the
// current row: the period given, the income, refund and amount to set
// off, boxes 41 and 36 and the pro-rata columns of its form.
template <typename L, int N>
L LiquidacionFila409(TDataSet* d, int Periodo, const char* const (&Prorratas)[N]) {
  L q;
  q.Periodo = Periodo;
  q.Ingreso = Real(d, QStringLiteral("IMPING"));
  q.Devolucion = Real(d, QStringLiteral("DEV"));
  q.Compensar = Real(d, QStringLiteral("IMPCOM"));
  q.Casilla41 = Real(d, QStringLiteral("CAS41"));
  q.Casilla36 = Real(d, QStringLiteral("CAS36"));
  for (int i = 0; i < N; ++i) q.Prorratas[i] = Real(d, QLatin1String(Prorratas[i]));
  return q;
}

// The issued invoices: the ordinary rates by slot (N rates), the
// surcharges by slot (M rates, the slot of a surcharge rate from
// RanuraRecargo), the exempt, intra-community, export, investment-goods
// and reverse-charge bases. A line counts with a base, or (not
// SoloConBase) with a base or a quota.
template <int N, int M>
struct TEmitidas390 {
  TRanuras<N> Ordinario;
  TRanuras<M> Recargo;
  double EntregasIntra = 0, Exportaciones = 0, Exentas = 0, Inversion = 0, SujetoPasivo = 0;
};
template <int N, int M, typename Factura, typename F>
TEmitidas390<N, M> SumarEmitidas390(const QList<Factura>& Emitidas, const TRedondeo& R, const double (&Tipos)[N],
                                    bool SoloConBase, F RanuraRecargo) {
  auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };
  TEmitidas390<N, M> e;
  for (const Factura& f : Emitidas) {
    for (const TLineaIVA390& l : f.Lineas) {
      if (l.Base == 0 && (SoloConBase || l.Cuota == 0)) continue;
      const double B = l.Base, P = l.Porcentaje, SQ = l.CuotaRecargo;
      const double SB = l.BaseRecargo != 0 ? l.BaseRecargo : (SQ != 0 ? l.Base : 0.0);
      const double SP = SB != 0 ? l.PorcentajeRecargo : 0.0;
      const int k = f.TipoFactura;
      if (k == 0 || k == 1 || k == 4 || k == 5) {
        if (P == 0)
          sumar(e.Exentas, B);
        else if (const int i = Ranura(Tipos, P); i >= 0)
          e.Ordinario.Sumar(R, i, B, l.Cuota);
        if (k == 4 && P != 0) sumar(e.Inversion, B);
      }
      if (k == 2 || k == 7) sumar(e.EntregasIntra, B);
      if (k == 3) sumar(e.Exportaciones, B);
      if (k == 6) sumar(e.SujetoPasivo, B);
      if (const int j = RanuraRecargo(SP); j >= 0) e.Recargo.Sumar(R, j, SB, SQ);
    }
  }
  return e;
}

// The issued invoices of the forms up to 2009: a line counts only with a
// base, at the rates 4, 7 and 16 and the surcharges up to 2011.
using TEmitidasHasta2009 = TEmitidas390<3, 4>;
TEmitidasHasta2009 SumarEmitidasHasta2009(const QList<TFactura390>& Emitidas, TMoneda Moneda);

// The received invoices of the forms up to 2009: a line counts only with a
// base; the deductible quota follows the pro-rata, the accrued one (27/28,
// 21 to 26) is the invoice's own. The kinds 8 (intra-community investment
// goods) and 9 (imported investment goods) are on the forms from 2009
// (ConInversion); before them such an invoice counts nowhere.
struct TRecibidasHasta2009 {
  TRanuras<3> Interiores, BienesInversion, Importaciones, ImportacionesInversion;
  TRanuras<3> IntraBienes, IntraInversion, IntraDevengo;
  double DevengoBase = 0, DevengoCuota = 0, ExentasIntra = 0, ExentasIntraInversion = 0;
};
TRecibidasHasta2009 SumarRecibidasHasta2009(const QList<TFactura390>& Recibidas, double PorcentajeProrrata,
                                            TMoneda Moneda, bool ConInversion);

// The received invoices of the forms from 2010 by rate slot (N rates):
// the deductible quota Q of a line and its accrued quota QD, by kind of
// invoice, with the exempt bases of each group.
template <int N>
struct TRecibidas390 {
  TRanuras<N> Interiores, BienesInversion, Importaciones, ImportacionesInversion, IntraBienes, IntraInversion;
  TRanuras<N> IntraServicios, BienesDevengo, ServiciosDevengo;
  double SujetoBase = 0, SujetoCuota = 0, CompensacionBase = 0, CompensacionCuota = 0;
  double ExentasInteriores = 0, ExentasIntra = 0, ExentasImportaciones = 0;

  // One line of an invoice of kind k, rate P in slot i (-1 when the form
  // does not know it), base B.
  void Sumar(const TRedondeo& R, int k, int i, double P, double B, double Q, double QD) {
    auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };
    auto porTipo = [&](TRanuras<N>& Ranuras, double& Exentas, bool ExentaCuenta) {
      if (P == 0) {
        if (ExentaCuenta) sumar(Exentas, B);
      } else if (i >= 0) {
        Ranuras.Sumar(R, i, B, Q);
      }
    };
    if (k == 0 || k == 1 || k == 5 || k == 6) porTipo(Interiores, ExentasInteriores, k != 6);
    if (k == 4) porTipo(BienesInversion, ExentasInteriores, true);
    if (k == 3) porTipo(Importaciones, ExentasImportaciones, true);
    if (k == 9) porTipo(ImportacionesInversion, ExentasImportaciones, true);
    if (k == 2) porTipo(IntraBienes, ExentasIntra, true);
    if (k == 8) porTipo(IntraInversion, ExentasIntra, true);
    if (k == 7) porTipo(IntraServicios, ExentasIntra, true);
    if ((k == 2 || k == 8) && P != 0 && i >= 0) BienesDevengo.Sumar(R, i, B, QD);
    if (k == 7 && P != 0 && i >= 0) ServiciosDevengo.Sumar(R, i, B, QD);
    if (k == 6) {
      sumar(SujetoBase, B);
      sumar(SujetoCuota, QD);
    }
    if (k == 11) {
      sumar(CompensacionBase, B);
      sumar(CompensacionCuota, Q);
    }
  }
};

// The boxes of each group of received invoices from 2010, by rate slot.
template <int N>
struct TGruposRecibidas390 {
  using TGrupo = int[N][2];
  const TGrupo &Interiores, &Inversion, &Importaciones, &ImportacionesInversion, &IntraBienes, &IntraInversion;
  const TGrupo &IntraServicios, &BienesDevengo, &ServiciosDevengo;
};

// The received groups into their boxes: the domestic deductible quotas
// less the last period's pro-rata amounts, the other groups as summed,
// the reverse-charge (27, 28) and compensation (60, 61) boxes.
template <int N>
void EscribirRecibidas390(TCasillas390& c, const TRedondeo& R, const TRecibidas390<N>& s,
                          const TGruposRecibidas390<N>& g, const double (&Prorratas)[N]) {
  for (int i = 0; i < N; ++i) {
    c[g.Interiores[i][0]] = s.Interiores.Base[i];
    c[g.Interiores[i][1]] = R(s.Interiores.Cuota[i] - Prorratas[i]);
  }
  Escribir(c, s.BienesInversion, g.Inversion);
  Escribir(c, s.Importaciones, g.Importaciones);
  Escribir(c, s.ImportacionesInversion, g.ImportacionesInversion);
  Escribir(c, s.IntraBienes, g.IntraBienes);
  Escribir(c, s.IntraInversion, g.IntraInversion);
  Escribir(c, s.IntraServicios, g.IntraServicios);
  Escribir(c, s.BienesDevengo, g.BienesDevengo);
  Escribir(c, s.ServiciosDevengo, g.ServiciosDevengo);
  c[27] = s.SujetoBase;
  c[28] = s.SujetoCuota;
  c[60] = s.CompensacionBase;
  c[61] = s.CompensacionCuota;
}

// The result boxes of the forms up to 2014 after box 84: 86, the common
// territory's base (in box Territorio) and share 92, and 94.
void ResultadoTerritorio390(TCasillas390& c, const TRedondeo& R, int Territorio);
// The totals the forms up to 2009 share: the accrued quotas (33, 34, 47),
// then after the deductible groups the deductions (64), the result (65,
// 84 and the common territory's share in 605) and the volume of the
// general regime (102, 99, which may come out negative).
void DevengadoHasta2009(TCasillas390& c, const TRedondeo& R);
void ResultadoHasta2009(TCasillas390& c, const TRedondeo& R);

// The sums of the three deductible groups of the annual summary (boxes
// 155, 172 and 189), each over its quota boxes in order.
void SumasDeducibles390(TCasillas390& c, const TRedondeo& R);

// The settlements of file 409 of a year: the income (and, with monthly
// refunds, the refunds) and the CAS34 set-offs summed over every record;
// the previous year's quotas from the first period; the amounts to set off
// and to refund, the regularisation (CAS36) and the pro-rata amounts from
// the last period's record, a later record over an earlier one.
struct TLiquidacionesAno {
  double Ingresos = 0, Compensacion = 0, Devoluciones = 0, Anterior = 0;
  double CompensarUltimo = 0, DevolverUltimo = 0, Regularizacion = 0;
  double Prorratas[5] = {0, 0, 0, 0, 0};
};
TLiquidacionesAno SumarLiquidaciones(const TDatosCalculo390& Datos, const QList<TLiquidacion390>& Liquidaciones);

}  // namespace calculo390
