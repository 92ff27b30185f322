/*
 * Computes a partner's quarterly instalment and keeps its boxes consistent when one of them is
 * edited. CalcularPagoFraccionado130 reads the partner, the earlier returns, the journal lines and
 * the activities, and PagoFraccionado130 turns them into the input boxes without touching the
 * database. CalculoTotal then derives the remaining boxes in dependency order. The SalidaconCambio
 * functions enter that same chain further down, so boxes above the entry point keep their values.
 * Amounts are rounded with R and mostly compared as whole cents through Centimos, which keeps
 * floating-point residue from deciding a case.
 */
#include "tax/data/withholding/PagoFraccionado130.h"

#include <algorithm>
#include <cmath>

#include "accounting/CondicionesContables.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/FilasCalculo.h"
#include "tax/data/PeriodosDeclaracion.h"

namespace {

using namespace filas_calculo;

bool Marca(const QString& x) { return x.trimmed() == QLatin1String("*"); }

// Steps of the chain, in the order CalculoTotal runs them.
void Casillas3a7(TCasillas130& c) {
  // Box 04 is zero on a loss, but box 07 may go negative. With 10000 of income and 4000 of
  // expenses, box 03 is 6000 and box 04 is 1200; 300 in box 05 and 100 in box 06 leave 800.
  c.Casilla[3] = R(c.Casilla[1] - c.Casilla[2]);
  c.Casilla[4] = c.Casilla[3] >= 0 ? R(c.Casilla[3] * 20 / 100) : 0;
  c.Casilla[7] = R(c.Casilla[4] - c.Casilla[5] - c.Casilla[6]);
}
void Casilla9(TCasillas130& c) { c.Casilla[9] = R(c.Casilla[8] * 2 / 100); }
void Casillas11a14(TCasillas130& c) {
  c.Casilla[11] = R(c.Casilla[9] - c.Casilla[10]);
  // The floor applies to the sum, so a negative box 07 still offsets box 11: -50 and 80 give 30.
  // Box 14 has no floor and can fall below zero.
  c.Casilla[12] = std::max(0.0, R(c.Casilla[7] + c.Casilla[11]));
  c.Casilla[14] = R(c.Casilla[12] - c.Casilla[13]);
}
void Casilla14(TCasillas130& c) { c.Casilla[14] = R(c.Casilla[12] - c.Casilla[13]); }
void Casilla15(TCasillas130& c) {
  // Uses the smaller of the pending negatives and box 14. Against a box 14 of 100, negatives of
  // 120 give 100 and negatives of 60 give 60. The reset to zero removes the previous figure when
  // nothing can be offset.
  c.Casilla[15] = 0;
  if (Centimos(c.ResultadosNegativos) != 0 && Centimos(c.Casilla[14]) > 0)
    c.Casilla[15] = Centimos(R(c.ResultadosNegativos - c.Casilla[14])) > 0 ? c.Casilla[14] : c.ResultadosNegativos;
}
void Casilla17(TCasillas130& c, int Periodo) {
  c.Casilla[17] = R(c.Casilla[14] - c.Casilla[15] - c.Casilla[16]);
  CalcularResultado130(c, Periodo);
}

}  // namespace

TSocio130 AjustesSocio130(const TFichaSocio130& f) {
  TSocio130 s;
  // A partner not found keeps the defaults; the share of 0 later turns every amount taken from the
  // journal into zero.
  if (!f.Encontrado) return s;
  s.TieneVivienda = Marca(f.Vivienda);
  if (Marca(f.Deduccion400) && Centimos(f.Base400) != 0) {
    s.Aplicar400 = true;
    s.Importe400 = f.Base400;
  }
  if (Marca(f.DeduccionEmpleo) && Centimos(f.BaseEmpleo) != 0) s.LimiteEmpleo = R(f.BaseEmpleo / 2);
  s.Porcentaje = f.Participacion;
  return s;
}

TSocio130 SocioExit(int Socio) {
  TFichaSocio130 f;
  const TConsultaAbierta c(AbrirConsulta(33, QStringLiteral("COD,NUM"),
                                         QStringLiteral("COD,NUM,SOCPOR,DEDVIV,DED400,BAS400,DEDEMP,BASEMP"), 0,
                                         TCadenaFiltro{TCondicion("COD=1"_sql), Igual(QStringLiteral("NUM"), Socio)}));
  if (c) {
    c->First();
    if (!c->Eof()) {
      f.Encontrado = true;
      f.Vivienda = Texto(c.get(), QStringLiteral("DEDVIV"));
      f.Deduccion400 = Texto(c.get(), QStringLiteral("DED400"));
      f.DeduccionEmpleo = Texto(c.get(), QStringLiteral("DEDEMP"));
      f.Base400 = Real(c.get(), QStringLiteral("BAS400"));
      f.BaseEmpleo = Real(c.get(), QStringLiteral("BASEMP"));
      f.Participacion = Real(c.get(), QStringLiteral("SOCPOR"));
    }
  }
  // A query that does not open and one without rows both arrive here with Encontrado false, so
  // they give the same default settings.
  return AjustesSocio130(f);
}

TAnteriores130 SumarAnteriores130(const QList<TDeclaracion130>& Declaraciones, int Periodo) {
  QList<TDeclaracion130> d = Declaraciones;
  std::stable_sort(d.begin(), d.end(),
                   [](const TDeclaracion130& a, const TDeclaracion130& b) { return a.Periodo < b.Periodo; });
  TAnteriores130 r;
  for (const TDeclaracion130& x : d) {
    if (x.Periodo < 1 || x.Periodo >= Periodo) continue;
    // A return whose box 07 is not positive adds no payment, yet its boxes 15, 16 and 19 are still
    // taken into account below.
    if (Centimos(x.Casilla7) > 0) Sumar(r.Pagos, R(x.Casilla7 - x.Casilla16));
    if (Centimos(x.Casilla19) < 0) Sumar(r.Negativos, -x.Casilla19);
    // Negatives already used are taken off: a first quarter of -100 and a second that applied 60
    // in box 15 leave 40 for the third.
    r.Negativos = R(r.Negativos - x.Casilla15);
    Sumar(r.DeduccionesVivienda, x.Casilla16);
  }
  return r;
}

QList<TDeclaracion130> LeerAnteriores130(int Ejercicio, int Periodo, int Socio) {
  QList<TDeclaracion130> r;
  const TConsultaAbierta c(AbrirConsulta(
      198, QStringLiteral("ANO,PER,TIPDEC,SOC"), QStringLiteral("ANO,PER,TIPDEC,SOC,CAS7,CASI15,DEDVIV,CAS18"), 0,
      TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Menor(QStringLiteral("PER"), Periodo),
                    TCondicion("TIPDEC=1"_sql), Igual(QStringLiteral("SOC"), Socio)}));
  if (!c) return r;
  // The values fill TDeclaracion130 by position, so they must follow its field order. Column CAS18
  // goes to Casilla19 and DEDVIV to Casilla16.
  for (c->First(); !c->Eof(); c->Next())
    r << TDeclaracion130{Entero(c.get(), QStringLiteral("PER")), Real(c.get(), QStringLiteral("CAS7")),
                         Real(c.get(), QStringLiteral("CASI15")), Real(c.get(), QStringLiteral("DEDVIV")),
                         Real(c.get(), QStringLiteral("CAS18"))};
  return r;
}

// ---- The chain ----

// Boxes 3 to 7, then all that follows from box 8.
void CalculoTotal(TCasillas130& c, const TContexto130& x) {
  // Must come first: the steps after it read box 07, and the home deduction reads box 03.
  Casillas3a7(c);
  Casilla8SalidaconCambio(c, x);
}

void Casilla8SalidaconCambio(TCasillas130& c, const TContexto130& x) {
  Casilla9(c);
  Casillas11a14(c);
  Casilla15(c);
  // The deduction is limited by boxes 14 and 15 and is subtracted in box 17, so it has to sit
  // between those steps.
  c.Casilla[16] = CalcularDeduccionVivienda(c, x);
  Casilla17(c, x.Periodo);
}

// Box 16 is left as it stands here; boxes 11 to 15 and the result are recomputed around it.
void Casilla10SalidaconCambio(TCasillas130& c, const TContexto130& x) {
  Casillas11a14(c);
  Casilla15(c);
  Casilla17(c, x.Periodo);
}

void Casilla13SalidaconCambio(TCasillas130& c, const TContexto130& x) {
  Casilla14(c);
  Casilla15(c);
  Casilla17(c, x.Periodo);
}

// Starts at box 17, since recomputing boxes 15 or 16 would overwrite the figure just typed.
void Casilla15SalidaconCambio(TCasillas130& c, const TContexto130& x) { Casilla17(c, x.Periodo); }

void Casilla18SalidaconCambio(TCasillas130& c, const TContexto130& x) { CalcularResultado130(c, x.Periodo); }

double CalcularDeduccionVivienda(const TCasillas130& c, const TContexto130& x) {
  if (!x.TieneVivienda || x.Ejercicio < 2009 || Centimos(c.Casilla[14]) <= 0) return 0;
  // With 10000 in box 03 and nothing in box 08 this gives 200. A box 14 of 150 and an empty box 15
  // cut it to 150, and 600 deducted in earlier quarters cuts it again to 60.14.
  double d = R(R(c.Casilla[3] + c.Casilla[8]) * 2 / 100);
  if (Centimos(R(c.Casilla[15] + d)) > Centimos(c.Casilla[14])) d = R(c.Casilla[14] - c.Casilla[15]);
  // The annual limit holds whatever box 03 is.
  const double anteriores = x.DeduccionesViviendaAnteriores;
  if (Centimos(R(d + anteriores)) > Centimos(kLimiteDeduccionVivienda)) d = R(kLimiteDeduccionVivienda - anteriores);
  // Earlier deductions above the limit, or a loss in box 03, can make the amount negative; it then
  // becomes 0.
  return Centimos(d) < 0 ? 0 : d;
}

void CalcularResultado130(TCasillas130& c, int Periodo) {
  c.Casilla[19] = R(c.Casilla[17] - c.Casilla[18]);
  c.Ingreso = Centimos(c.Casilla[19]) < 0 ? 0 : c.Casilla[19];
  // Both marks are cleared because the function runs again after each edit. A result of -50 sets
  // ADeducir in quarters 1 to 3 and Negativa in the fourth; an exact zero sets Negativa in any
  // quarter.
  c.Negativa = false;
  c.ADeducir = false;
  const qint64 resultado = Centimos(c.Casilla[19]);
  if (resultado == 0) c.Negativa = true;
  if (resultado < 0) {
    if (Periodo >= 1 && Periodo <= 3)
      c.ADeducir = true;
    else
      c.Negativa = true;
  }
}

double ReduccionArticulo80bis(int Ejercicio, int Periodo, const TSocio130& s) {
  if (Ejercicio == 2008) return Periodo == 2 ? 200 : Periodo == 3 || Periodo == 4 ? 100 : 0;
  if (Ejercicio == 2009) return 100;
  if (!s.Aplicar400 || Ejercicio < 2010) return 0;
  // The limits are in cents: 8000 and 12000. Between them the quarterly amount falls from 100 to
  // 0, so a base of 10000 gives (400 - 200) / 4 = 50.
  const qint64 base = Centimos(s.Importe400);
  if (base <= 800000) return 100;
  if (base <= 1200000) return R((400 - (s.Importe400 - 8000) * 0.1) / 4);
  return 0;
}

// ---- The calculation ----

TCasillas130 PagoFraccionado130(int Ejercicio, int Periodo, const QList<TLinea130>& Lineas,
                                const QHash<int, int>& Actividades, const TSocio130& Socio,
                                const TAnteriores130& Anteriores, const TParametros130& Parametros) {
  const int inicio = PrimerDiaPeriodoDeclaracion(Ejercicio, Periodo, false);
  const QString retenciones = Parametros.CuentaRetenciones.trimmed();
  double gastos = 0, ingresos = 0, agricola = 0, retenido = 0;
  for (const TLinea130& l : Lineas) {
    const int actividad = l.Actividad == 0 ? 1 : l.Actividad;
    // An activity missing from the map gets kind 0 and is treated as not agricultural.
    const bool esAgricola = Actividades.value(actividad, 0) == kActividadAgricola;
    const QString cta = l.Cuenta.trimmed();
    if (cta.startsWith(QLatin1Char('6')) && !esAgricola) Sumar(gastos, R(l.Debe - l.Haber));
    if (cta.startsWith(QLatin1Char('7'))) {
      if (!esAgricola)
        Sumar(ingresos, R(l.Haber - l.Debe));
      else if (l.Fecha >= inicio)
        Sumar(agricola, R(l.Haber - l.Debe));
    }
    // Withholdings are added whatever the line's activity. The check for an empty setting matters
    // because lines with a blank account would otherwise match it.
    if (!retenciones.isEmpty() && cta == retenciones) Sumar(retenido, R(l.Debe - l.Haber));
  }
  gastos = R(gastos * Socio.Porcentaje / 100);
  ingresos = R(ingresos * Socio.Porcentaje / 100);
  agricola = R(agricola * Socio.Porcentaje / 100);
  retenido = R(retenido * Socio.Porcentaje / 100);
  if (Centimos(Socio.LimiteEmpleo) != 0 && Centimos(R(ingresos - gastos)) > 0) {
    // The reduction is 20 % of the profit up to the partner's limit, and it is added to the
    // expenses. Income of 10000, expenses of 6000 and a limit of 500 give 800, cut to 500, so
    // expenses become 6500.
    const double reduccion = std::min(R((ingresos - gastos) * 20 / 100), Socio.LimiteEmpleo);
    Sumar(gastos, reduccion);
  }
  TCasillas130 c;
  c.Casilla[1] = ingresos;
  // Works on the profit left after the previous reduction: 5 % of 3500 is 175, and box 02 ends at
  // 6675. A loss adds nothing.
  if (Parametros.RegimenFiscal == 3 && Centimos(ingresos) > Centimos(gastos))
    Sumar(gastos, R((ingresos - gastos) * 5 / 100));
  c.Casilla[2] = gastos;
  // Boxes 01 and 02 run from 1 January, so the earlier quarters' payments have to be subtracted
  // again here.
  c.Casilla[5] = Anteriores.Pagos;
  c.Casilla[6] = retenido;
  c.Casilla[8] = agricola;
  c.Casilla[13] = ReduccionArticulo80bis(Ejercicio, Periodo, Socio);
  c.ResultadosNegativos = Anteriores.Negativos;
  CalculoTotal(c, TContexto130{Ejercicio, Periodo, Socio.TieneVivienda, Anteriores.DeduccionesVivienda});
  return c;
}

TCadenaFiltro FiltroLineas130(int Ejercicio, int Periodo) {
  // Dates are yyyymmdd integers: for 2012 the lower bound is 20120101.
  return TCadenaFiltro{MayorIgual(QStringLiteral("FEC"), Ejercicio * 10000 + 101),
                       MenorIgual(QStringLiteral("FEC"), UltimoDiaPeriodoDeclaracion(Ejercicio, Periodo, false)),
                       TCondicion(CondicionSinDoble),
                       // The year's income and expenses, without the
                       // regularisation and closing entries.
                       TCondicion("(ASITIP IS NULL OR (ASITIP<>4 AND ASITIP<>5))"_sql)};
}

QList<TLinea130> LeerLineas130(int Ejercicio, int Periodo) {
  QList<TLinea130> r;
  const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("SER,COD,LIN"),
                                         QStringLiteral("SER,COD,LIN,FEC,CTA,DEB,HAB,ACT_4_SER"), 0,
                                         FiltroLineas130(Ejercicio, Periodo)));
  // A query that does not open gives an empty list, which the calculation takes as a year without
  // entries.
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r << TLinea130{Entero(c.get(), QStringLiteral("FEC")), Texto(c.get(), QStringLiteral("CTA")),
                   Real(c.get(), QStringLiteral("DEB")), Real(c.get(), QStringLiteral("HAB")),
                   Entero(c.get(), QStringLiteral("ACT_4_SER"))};
  return r;
}

QHash<int, int> LeerActividades130() {
  QHash<int, int> r;
  const TConsultaAbierta c(AbrirConsulta(49, QStringLiteral("COD"), QStringLiteral("COD,TIP"), 0));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r.insert(Entero(c.get(), QStringLiteral("COD")), Entero(c.get(), QStringLiteral("TIP")));
  return r;
}

TCasillas130 CalcularPagoFraccionado130(int Ejercicio, int Periodo, int Socio, const TParametros130& Parametros) {
  const TSocio130 socio = SocioExit(Socio);
  // The period limits the query and is checked again in the sum, which also accepts lists that
  // were not filtered.
  const TAnteriores130 anteriores = SumarAnteriores130(LeerAnteriores130(Ejercicio, Periodo, Socio), Periodo);
  return PagoFraccionado130(Ejercicio, Periodo, LeerLineas130(Ejercicio, Periodo), LeerActividades130(), socio,
                            anteriores, Parametros);
}
