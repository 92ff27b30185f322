#include "tax/data/vat/CalculoModelo390_2008.h"

#include "accounting/CondicionesContables.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/vat/ComunCalculo390.h"

using namespace calculo390;

void CalcularTotales390_2008(TCasillas390& c, TMoneda Moneda) {
  const TRedondeo R{Moneda};
  DevengadoHasta2009(c, R);
  ResultadoHasta2009(c, R);
  c[108] = R(Suma(c, {99, 100, 101, 102, 103, 104, 105, 110, 112}) - c[106] - c[107]);
}

void CalcularModelo390_2008(const TDatosCalculo390& Datos, const TFuentesModelo390_2008& Fuentes, TCasillas390& c) {
  const TMoneda M = Datos.Moneda;
  const TRedondeo R{M};
  auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };

  // Step 1: issued invoices; a line counts only with a base.
  const TEmitidasHasta2009 emitidas = SumarEmitidasHasta2009(Fuentes.Emitidas, M);

  // Step 2: received invoices; the forms before 2009 know no kinds 8 and 9.
  const TRecibidasHasta2009 recibidas =
      SumarRecibidasHasta2009(Fuentes.Recibidas, Datos.PorcentajeProrrata, M, false);

  // Step 3: the period's settlements; the fourth quarter gives the last
  // period's boxes, a later record over an earlier one.
  double ingresos = 0, anterior = 0, compensarUltimo = 0, devolverUltimo = 0, regularizacion = 0;
  for (const TLiquidacion390_2008& q : Fuentes.Liquidaciones) {
    sumar(ingresos, q.Ingreso);
    if (q.Periodo == 1 && q.Compensacion != 0) anterior = q.Compensacion;
    if (q.Periodo != 4) continue;
    if (q.Devolucion != 0) devolverUltimo = q.Devolucion;
    if (q.Compensar != 0) compensarUltimo = q.Compensar;
    regularizacion = q.Regularizacion;
  }

  // Step 4: the boxes. The intra-community acquisitions are accrued in
  // full (21 to 26) and deducted as the pro-rata allows (56, 57).
  for (int i = 0; i < 3; ++i) {
    c[1 + 2 * i] = emitidas.Ordinario.Base[i];
    c[2 + 2 * i] = emitidas.Ordinario.Cuota[i];
    c[21 + 2 * i] = recibidas.IntraDevengo.Base[i];
    c[22 + 2 * i] = recibidas.IntraDevengo.Cuota[i];
  }
  c[27] = recibidas.DevengoBase;
  c[28] = recibidas.DevengoCuota;
  for (int j = 0; j < 4; ++j) {
    c[35 + 2 * j] = emitidas.Recargo.Base[j];
    c[36 + 2 * j] = emitidas.Recargo.Cuota[j];
  }
  // The final pro-rata's regularisation has a box of its own (522) from the
  // design of 2008; the designs before it have none, so the deductible
  // quotas of box 49 keep it and box 64 sums only what the file lists.
  const bool Casilla522 = Datos.Ano >= 2008;
  if (!Casilla522) regularizacion = 0;
  c[48] = recibidas.Interiores.Bases(R);
  c[49] = R(recibidas.Interiores.Cuotas(R) - regularizacion);
  c[50] = recibidas.BienesInversion.Bases(R);
  c[51] = recibidas.BienesInversion.Cuotas(R);
  c[52] = recibidas.Importaciones.Bases(R);
  c[53] = recibidas.Importaciones.Cuotas(R);
  c[56] = recibidas.IntraBienes.Bases(R);
  c[57] = recibidas.IntraBienes.Cuotas(R);
  c[85] = anterior;
  c[95] = ingresos;
  c[97] = compensarUltimo;
  c[98] = devolverUltimo;
  c[103] = emitidas.EntregasIntra;
  c[104] = emitidas.Exportaciones;
  c[105] = emitidas.Exentas;
  c[107] = emitidas.Inversion;
  c[109] = recibidas.ExentasIntra;
  c[522] = regularizacion;
  CalcularTotales390_2008(c, M);
}

TCadenaFiltro FiltroFacturas390_2008(const QString& Periodo, int TipoAsiento) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("ASITIP"), TipoAsiento),
                       TCondicion(CondicionSinDoble)};
}

TFuentesModelo390_2008 LeerFuentesModelo390_2008(const QString& Periodo) {
  TFuentesModelo390_2008 f;
  f.Emitidas = LeerFacturas390(FiltroFacturas390_2008(Periodo, 1));
  f.Recibidas = LeerFacturas390(FiltroFacturas390_2008(Periodo, 2));
  const TConsultaAbierta c(AbrirConsulta(29, QStringLiteral("EJE,PER"),
                                         QStringLiteral("EJE,PER,IMPING,DEV,IMPCOM,COM,CASPRO"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo)}));
  if (!c) return f;
  auto real = [&c](const char* Columna) {
    TField* x = c->FindField(QLatin1String(Columna));
    return x ? x->AsFloat() : 0.0;
  };
  for (c->First(); !c->Eof(); c->Next()) {
    TLiquidacion390_2008 q;
    TField* per = c->FindField(QStringLiteral("PER"));
    q.Periodo = per ? static_cast<int>(per->AsInteger()) : 0;
    q.Ingreso = real("IMPING");
    q.Devolucion = real("DEV");
    q.Compensar = real("IMPCOM");
    q.Compensacion = real("COM");
    q.Regularizacion = real("CASPRO");
    f.Liquidaciones << q;
  }
  return f;
}
