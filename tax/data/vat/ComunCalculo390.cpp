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

TEmitidasHasta2009 SumarEmitidasHasta2009(const QList<TFactura390>& Emitidas, TMoneda Moneda) {
  const TRedondeo R{Moneda};
  auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };
  TEmitidasHasta2009 e;
  for (const TFactura390& f : Emitidas) {
    for (const TLineaIVA390& l : f.Lineas) {
      if (l.Base == 0) continue;
      const double B = l.Base, P = l.Porcentaje, SQ = l.CuotaRecargo;
      const double SB = l.BaseRecargo != 0 ? l.BaseRecargo : (SQ != 0 ? l.Base : 0.0);
      const double SP = SB != 0 ? l.PorcentajeRecargo : 0.0;
      const int k = f.TipoFactura;
      if (k == 0 || k == 1 || k == 4 || k == 5) {
        if (P == 0)
          sumar(e.Exentas, B);
        else if (const int i = Ranura(kTiposHasta2009, P); i >= 0)
          e.Ordinario.Sumar(R, i, B, l.Cuota);
        if (k == 4 && P != 0) sumar(e.Inversion, B);
      }
      if (k == 2 || k == 7) sumar(e.EntregasIntra, B);
      if (k == 3) sumar(e.Exportaciones, B);
      if (const int j = Ranura(kRecargosHasta2011, SP); j >= 0) e.Recargo.Sumar(R, j, SB, SQ);
    }
  }
  return e;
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
    if (q.Periodo == 1 && q.Casilla41 != 0) s.Anterior = q.Casilla41;
    if (q.Periodo != ultimo) continue;
    if (!Datos.DevolucionMensual) {
      if (q.Devolucion != 0) s.DevolverUltimo = q.Devolucion;
      if (q.Compensar != 0) s.CompensarUltimo = q.Compensar;
    }
    s.Regularizacion = q.Casilla36;
    for (int i = 0; i < 5; ++i) s.Prorratas[i] = q.Prorratas[i];
  }
  return s;
}

}  // namespace calculo390
