/*
 * Proposes the annual data of a period from its parameters, dates, closing record and saved note,
 * and computes a cooperative's results and taxable bases. Each source that gives nothing leaves
 * its fields at their defaults, so a partial proposal is normal.
 */
#include "corptax/data/OtrosDatosAnuales200.h"

#include <QMap>
#include <QVariantMap>

#include "accounting/Periodos.h"
#include "data/Importes.h"
#include "corptax/data/AnexosImpuesto200.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"

namespace {
double R(double x) { return RedondearImporte(x); }
}  // namespace

TPropuestaDatosAnuales ProponerDatosAnuales(const QString& Periodo, int FormatoLibros, int TipoPlan) {
  TPropuestaDatosAnuales p;
  // 1. The accounts format: the books' format, else the chart's.
  if (FormatoLibros != 0) p.Formato = FormatoLibros;
  // The chart's format counts only when the books' is 0; with both at 0 the format stays 0.
  if (p.Formato == 0 && TipoPlan != 0) p.Formato = TipoPlan;
  // 2. The period's dates.
  if (LeerPeriodo(Periodo)) {
    // Read only after LeerPeriodo succeeds; otherwise the dates stay unset, which differs from 0.
    p.FechaInicio = PeriodoActual().FechaInicial;
    p.FechaCierre = PeriodoActual().FechaFinal;
  }
  // 3. The staff of the closing data.
  QVariantMap cierre;
  if (LeerRegistroAnexo200(414, Periodo, {QStringLiteral("FIJ"), QStringLiteral("NOFIJ")}, cierre)) {
    p.Fijo = cierre.value(QStringLiteral("FIJ")).toDouble();
    p.NoFijo = cierre.value(QStringLiteral("NOFIJ")).toDouble();
  }
  // 4. The note on the application of the result, one ordered read.
  QMap<int, double> caja;
  const TConsultaAbierta c(AbrirConsulta(
      410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("CAS,IMP"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("DOC"), 27)}));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      const int cas = c->FieldByName(QStringLiteral("CAS"))->AsInteger();
      // Box 91004 is left out, and if a box comes twice the later row wins.
      if (cas >= 91000 && cas <= 91011 && cas != 91004) caja[cas] = c->FieldByName(QStringLiteral("IMP"))->AsFloat();
    }
  const auto b = [&caja](int n) { return caja.value(n, 0.0); };
  // The return keeps the format, dates and staff already proposed. A result of 0 is not a loss.
  if (b(91000) < 0) {
    // 6. A loss is not carried.
    p.Negativo = true;
    return p;
  }
  // 5.
  p.Resultado[1] = b(91000);
  p.Resultado[2] = b(91001);
  p.Resultado[3] = R(b(91002) + b(91003));
  // With 1000, 200 and 30 + 20 in the boxes, Resultado[3] is 50 and this total 1250.
  p.Resultado[4] = R(p.Resultado[1] + p.Resultado[2] + p.Resultado[3]);
  p.Aplicacion[1] = R(b(91005) + b(91006) + b(91007) + b(91008));
  p.Aplicacion[3] = b(91009);
  p.Aplicacion[6] = b(91010);
  p.Aplicacion[7] = b(91011);
  p.Aplicacion[8] = R(p.Aplicacion[1] + p.Aplicacion[3] + p.Aplicacion[6] + p.Aplicacion[7]);
  return p;
}

TResultadosCooperativa CalcularResultadosCooperativas(const TCooperativaAnual& c) {
  TResultadosCooperativa r;
  r.Resultado1 = R(c.Ingresos1 - c.GastosEs1 - c.GastosGen1 - c.GastosFondo1);
  r.Resultado2 = R(c.Ingresos2 - c.GastosEs2 - c.GastosGen2 + c.Variaciones2 - c.GastosFondo2);
  // Starts from the rounded result: 250 + 30 - 10 - 20 with a reserve of -40 gives 210.
  r.Base1 = R(r.Resultado1 + c.Aumentos1 - c.Disminuciones1 - c.Dotaciones1 + c.Reserva1 + c.Factor1);
  r.Base2 = R(r.Resultado2 + c.Aumentos2 - c.Disminuciones2 - c.Dotaciones2 + c.Factor2);
  return r;
}
