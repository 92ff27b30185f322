/*
 * Turns invoice and settlement rows into rounded totals, and totals into the numbered boxes of the
 * form. The passes over the lists accumulate by rate slot or by period, rounding after each
 * addition. The box formulas read boxes filled earlier and write new ones, so their order matters:
 * DevengadoHasta2009 sets box 47, ResultadoHasta2009 needs it for box 65, and
 * ResultadoTerritorio390 then starts from box 84.
 */
#include "tax/data/vat/ComunCalculo390.h"

#include "platform/db/ConjuntoDatos.h"

namespace calculo390 {

double Suma(const TCasillas390& c, std::initializer_list<int> Casillas) {
  double s = 0;
  for (int n : Casillas) s += c[n];
  return s;
}

double NoNegativo(double x) { return x < 0 ? 0.0 : x; }

double Real(TDataSet* d, const QString& Columna) {
  TField* f = d->FindField(Columna);
  return f ? f->AsFloat() : 0.0;
}
int Entero(TDataSet* d, const QString& Columna) {
  TField* f = d->FindField(Columna);
  return f ? static_cast<int>(f->AsInteger()) : 0;
}
QString Texto(TDataSet* d, const QString& Columna) {
  TField* f = d->FindField(Columna);
  return f ? f->AsString() : QString();
}

// Without ConRecargo the three surcharge fields keep whatever the caller's lines already held.
void LeerLineasIVA390(TDataSet* d, TLineaIVA390 (&Lineas)[4], bool ConRecargo) {
  for (int i = 0; i < 4; ++i) {
    const QString n = QString::number(i + 1);
    TLineaIVA390& l = Lineas[i];
    l.Base = Real(d, QStringLiteral("BIVA") + n);
    l.Porcentaje = Real(d, QStringLiteral("PIVA") + n);
    l.Cuota = Real(d, QStringLiteral("CIVA") + n);
    if (!ConRecargo) continue;
    l.BaseRecargo = Real(d, QStringLiteral("BREC") + n);
    l.PorcentajeRecargo = Real(d, QStringLiteral("PREC") + n);
    l.CuotaRecargo = Real(d, QStringLiteral("CREC") + n);
  }
}

TEmitidasHasta2009 SumarEmitidasHasta2009(const QList<TFactura390>& Emitidas, TMoneda Moneda) {
  return SumarEmitidas390<3, 4>(Emitidas, TRedondeo{Moneda}, kTiposHasta2009, true,
                                [](double P) { return Ranura(kRecargosHasta2011, P); });
}

TRecibidasHasta2009 SumarRecibidasHasta2009(const QList<TFactura390>& Recibidas, double PorcentajeProrrata,
                                            TMoneda Moneda, bool ConInversion) {
  const TRedondeo R{Moneda};
  auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };
  TRecibidasHasta2009 s;
  for (const TFactura390& f : Recibidas) {
    const int k = f.TipoFactura;
    if (!ConInversion && (k == 8 || k == 9)) continue;
    for (const TLineaIVA390& l : f.Lineas) {
      if (l.Base == 0) continue;
      const double B = l.Base;
      // Rounded line by line, before it is added up: a quota of 160 at a pro-rata of 50 gives 80.
      // The base B is not reduced.
      const double Q = f.ConProrrata ? R(l.Cuota * PorcentajeProrrata / 100.0) : l.Cuota;
      const double QD = kDevengoCuotaIntegra390 ? l.Cuota : Q;
      const int i = Ranura(kTiposHasta2009, l.Porcentaje);
      if (k == 0 || k == 1 || k == 5 || k == 6 || k == 7) {
        if (i >= 0) s.Interiores.Sumar(R, i, B, Q);
      } else if (k == 4) {
        if (i >= 0) s.BienesInversion.Sumar(R, i, B, Q);
      } else if (k == 3) {
        if (i >= 0) s.Importaciones.Sumar(R, i, B, Q);
      } else if (k == 9) {
        if (i >= 0) s.ImportacionesInversion.Sumar(R, i, B, Q);
      } else if (k == 2 || k == 8) {
        // Rate 0 has no slot in kTiposHasta2009, so i is -1 here and the exempt case must be
        // tested before the slot.
        if (l.Porcentaje == 0) {
          sumar(k == 2 ? s.ExentasIntra : s.ExentasIntraInversion, B);
        } else if (i >= 0) {
          (k == 2 ? s.IntraBienes : s.IntraInversion).Sumar(R, i, B, Q);
          s.IntraDevengo.Sumar(R, i, B, QD);
        }
      }
      // Kinds 6 and 7 were already offered to Interiores above. This second count feeds the
      // accrued side and does not ask for a known rate.
      if (k == 6 || k == 7) {
        sumar(s.DevengoBase, B);
        sumar(s.DevengoCuota, QD);
      }
    }
  }
  return s;
}

// With box 84 at 1000, box 85 at 200 and Numeros[1] at 60, box 86 is 800, the territory box 1000
// and box 92 600. When Numeros[1] is 0, the territory box and 92 are 0 and 94 is box 93 negated.
void ResultadoTerritorio390(TCasillas390& c, const TRedondeo& R, int Territorio) {
  c[86] = R(c[84] - c[85]);
  c[Territorio] = c.Numeros[1] != 0 ? c[84] : 0.0;
  c[92] = R(c[Territorio] * c.Numeros[1] / 100.0);
  c[94] = R(c[92] - c[93]);
}

void DevengadoHasta2009(TCasillas390& c, const TRedondeo& R) {
  c[33] = R(Suma(c, {1, 3, 5, 500, 502, 504, 7, 9, 11, 13, 21, 23, 25, 27, 29, 31}));
  c[34] = R(Suma(c, {2, 4, 6, 501, 503, 505, 8, 10, 12, 14, 22, 24, 26, 28, 30, 32}));
  // Box 34 is part of this sum, so it has to be computed first.
  c[47] = R(Suma(c, {34, 36, 38, 40, 42, 44, 46}));
}

void ResultadoHasta2009(TCasillas390& c, const TRedondeo& R) {
  c[64] = R(Suma(c, {49, 513, 51, 521, 53, 55, 57, 59, 61, 62, 63, 522}));
  c[65] = R(c[47] - c[64]);
  c[84] = c[65];
  ResultadoTerritorio390(c, R, 605);
  c[102] = R(Suma(c, {35, 37, 39, 41}));
  c[99] = R(Suma(c, {1, 3, 5}) - c[102]);
}

// The three groups lie 17 boxes apart: with d = 17 the quotas of boxes 157 to 171 add up into box
// 172.
void SumasDeducibles390(TCasillas390& c, const TRedondeo& R) {
  for (int d : {0, 17, 34})
    c[155 + d] = R(Suma(c, {140 + d, 142 + d, 144 + d, 146 + d, 148 + d, 150 + d, 152 + d, 153 + d, 154 + d}));
}

TLiquidacionesAno SumarLiquidaciones(const TDatosCalculo390& Datos, const QList<TLiquidacion390>& Liquidaciones) {
  const TRedondeo R{Datos.Moneda};
  auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };
  const int ultimo = Datos.ModelosMensuales ? 12 : 4;
  TLiquidacionesAno s;
  for (const TLiquidacion390& q : Liquidaciones) {
    sumar(s.Ingresos, q.Ingreso);
    sumar(s.Compensacion, q.Casilla34);
    if (Datos.DevolucionMensual) sumar(s.Devoluciones, q.Devolucion);
    // A zero does not overwrite a quota found in an earlier record, and the same holds for the two
    // amounts below.
    if (q.Periodo == 1 && q.Casilla41 != 0) s.Anterior = q.Casilla41;
    if (q.Periodo != ultimo) continue;
    if (!Datos.DevolucionMensual) {
      if (q.Devolucion != 0) s.DevolverUltimo = q.Devolucion;
      if (q.Compensar != 0) s.CompensarUltimo = q.Compensar;
    }
    // Unlike those amounts, the regularisation and the pro-rata values are taken even when they
    // are 0.
    s.Regularizacion = q.Casilla36;
    for (int i = 0; i < 5; ++i) s.Prorratas[i] = q.Prorratas[i];
  }
  return s;
}

}  // namespace calculo390
