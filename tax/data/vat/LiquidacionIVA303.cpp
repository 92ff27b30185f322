/*
 * Works out the VAT settlement in two stages and checks its accounting entry.
 * CalcularLiquidacionIVA reads the earlier returns, the payments and the invoices, and hands them
 * to CalcularLineas303, which opens no file and yields rate totals, informative boxes and
 * settlement lines. TraspasarLineasACasillas then spreads the lines over the boxes and ends in
 * CalculoModelo, which derives the totals and has to run again after a box it reads changes.
 * ResultadoAsientoEsperado reaches the result from the lines by another way, for AsientoCoincide
 * to compare with the boxes.
 */
#include "tax/data/vat/LiquidacionIVA303.h"

#include <QHash>
#include <cmath>

#include "accounting/CondicionesContables.h"
#include "accounting/LibroCriterioCaja.h"
#include "common/FuncionesNumeros.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ConjuntoDatos.h"

namespace {

using namespace campos_liquidacion;

// Position of a box among the seven informative ones, or -1. sumarCasilla indexes with the result
// unchecked, so it must be given a box of that list.
int IndiceInformativa(int Casilla) {
  for (int i = 0; i < 7; ++i)
    if (kCasillasInformativas303[i] == Casilla) return i;
  return -1;
}

void SumarTipo(QList<TTipoLiquidacion303>& Tabla, double Porcentaje, double Base, double Cuota, double Prorrata) {
  TTipoLiquidacion303& t = FilaDePorcentaje(Tabla, Porcentaje);
  Sumar(t.Base, Base);
  Sumar(t.Cuota, Cuota);
  Sumar(t.Prorrata, Prorrata);
}

// Payments and invoices are matched through this key, so both sides must build it here. The
// separator keeps series "1" with document 23 apart from series "12" with document 3, and trimming
// keeps padding from parting a payment from its invoice.
QString ClavePago(const QString& Ejercicio, const QString& Serie, int Documento) {
  return Ejercicio.trimmed() + QChar(0x1f) + Serie.trimmed() + QChar(0x1f) + QString::number(Documento);
}

}  // namespace

// Box 67 is held apart because it comes from an earlier return, not from the invoices; a box
// outside the list reads as 0.
double TResultado303::Casilla(int n) const {
  if (n == 67) return Casilla67;
  const int i = IndiceInformativa(n);
  return i < 0 ? 0 : Casillas[i];
}

TResultado303 CalcularLineas303(const TPeticion303& q, const QList<TFactura303>& Facturas,
                                const TAnteriores303& Anteriores) {
  TResultado303 r;
  const TProrrataLiquidacion& p = q.Prorrata;
  const int desde = q.Desde();
  // 30 September as a yyyymmdd number, 20140930 for 2014: later invoices take no part in the
  // prorrata adjustment below.
  const int limiteRegularizacion = q.Ejercicio * 10000 + 930;
  const bool ultimoPeriodo = q.Periodo == 4 || q.Periodo == 12;
  QList<TLineaLiquidacion> tabla;
  auto sumarCasilla = [&r](int Casilla, double Valor) { Sumar(r.Casillas[IndiceInformativa(Casilla)], Valor); };

  for (const TFactura303& x : Facturas) {
    const TFacturaLiquidacion& f = x.Datos;
    const int lado = f.TipoAsiento;
    if (lado != 1 && lado != 2) continue;
    const bool recibida = lado == 2;
    const bool enRango = f.Fecha >= desde && f.Fecha <= q.FechaFinal;
    // An invoice dated before the range counts only on cash basis, through
    // its payments of the range: the VAT accrues when it is paid.
    const bool pagadaAhora = !enRango && x.CriterioCaja && f.Fecha < desde && !EsCero(x.Pagado);
    if (!enRango && !pagadaAhora) continue;
    // An unset kind counts as 1, and a deductible share of 0 counts as fully deductible, like 100.
    const int tipo = f.TipoFactura == 0 ? 1 : f.TipoFactura;
    const bool parcial = f.Deducible != 0 && f.Deducible != 100;
    // Without the earlier lines only the period's own entries (and the
    // cash-basis ones paid in it) make lines.
    const bool sinClase = !q.AcumuladoLineas && !pagadaAhora &&
                          (f.Fecha < q.FechaInicial || f.Fecha > q.FechaFinal);

    // Cash basis: the whole invoice dated in the range goes to the cash
    // boxes; what was paid in the range makes its lines.
    const bool caja = x.CriterioCaja;
    if (caja && recibida) r.HayCriterioCaja = true;
    if (caja && enRango) {
      if (!recibida) {
        sumarCasilla(62, x.TotalBase);
        sumarCasilla(63, x.TotalCuota);
      } else {
        sumarCasilla(74, x.TotalBase);
        // With calculation type 1 a marked invoice enters box 75 at its prorrata share: 210.00 at
        // 80 gives 168.00.
        sumarCasilla(75, p.TipoCalculoProrrata == 1 && f.ConProrrata
                             ? R(x.TotalCuota * p.PorcentajeProrrata / 100.0)
                             : x.TotalCuota);
      }
    }
    // An invoice paid to the cent takes its stored amounts as they are, so splitting adds no
    // rounding difference.
    const bool entera = !caja || Centimos(x.Pagado) == Centimos(x.TotalFactura);
    // What was collected or paid accrues slot by slot: base, quota and
    // surcharge each in its share of what is owed (withholding off).
    TParteCobro partes[4];
    if (!entera)
      for (int i = 0; i < 4; ++i)
        partes[i] = PartesCobroPago(x.Pagado, x.TotalFactura, f.BaseIVA[i], f.CuotaIVA[i], f.CuotaRecargo[i]);
    // Serves the surcharge bases: 605.00 paid of 1210.00 gives 0.5. The test avoids a division by
    // zero.
    const double parte = x.TotalFactura == 0 ? 0 : x.Pagado / x.TotalFactura;

    for (int i = 0; i < 4; ++i) {
      const double porcentaje = f.PorcentajeIVA[i];
      double base = f.BaseIVA[i];
      double cuota = f.CuotaIVA[i];
      if (!entera) {
        base = partes[i].Base;
        cuota = partes[i].Cuota;
      }
      if (EsCero(base) && EsCero(cuota)) continue;
      double pro = 0;
      if (parcial) {
        // Under a prorrata a partly deducted invoice is taken whole with no
        // prorrata amount; without one the part left out is its amount.
        if (p.TipoProrrata == 0) {
          // The full quota is kept before it is cut: base 1000.00 and quota 210.00 at 50 become
          // 500.00 and 105.00, with pro 105.00.
          const double entero = cuota;
          base = R(base * f.Deducible / 100.0);
          cuota = R(cuota * f.Deducible / 100.0);
          pro = R(entero - cuota);
        }
      } else if (recibida) {
        pro = ProrrataCuotaLiquidacion(p, f.ConProrrata, cuota);
      }
      if (f.ConProrrata && ultimoPeriodo && f.Fecha <= limiteRegularizacion) {
        // Difference between deducting at the final and at the initial percentage, each side
        // rounded first: quota 210.00 with 80 initial and 90 final adds 189.00 - 168.00 = 21.00.
        // It uses the quota as left by the steps above.
        const double g = R(R(cuota * p.ProrrataFinal / 100.0) - R(cuota * p.ProrrataInicial / 100.0));
        Sumar(r.ImporteProrratas[IndiceProrrataLiquidacion(porcentaje)], g);
      }
      QList<TTipoLiquidacion303>& tipos = r.TiposIVA[lado - 1];
      const bool conCuota = !EsCero(cuota);
      // Class 0 means no settlement line. The other values are the TipoFactura that
      // TraspasarLineasACasillas later switches on, so both places must agree.
      int clase = 0;
      if (!recibida) {
        // Kinds 2, 7, 3 and 6 feed a box and give no line. Kind 4 shares the rate table with 1 and
        // 5 but gets its own class; kind 9 makes a line without entering that table.
        switch (tipo) {
          case 1:
          case 4:
          case 5:
            if (conCuota) {
              SumarTipo(tipos, porcentaje, base, cuota, pro);
              clase = tipo == 4 ? 2 : 1;
            }
            break;
          case 2:
          case 7: if (!pagadaAhora) sumarCasilla(59, base); break;
          case 3: if (!pagadaAhora) sumarCasilla(60, base); break;
          case 6: if (!pagadaAhora) sumarCasilla(61, base); break;
          case 9: if (conCuota) clase = 11; break;
          default: break;
        }
      } else {
        switch (tipo) {
          case 1:
          case 5:
            if (conCuota) {
              SumarTipo(tipos, porcentaje, base, cuota, pro);
              clase = 1;
            }
            break;
          case 2: clase = 4; break;
          case 3: clase = 7; break;
          case 4: if (conCuota) clase = 2; break;
          case 6:
            if (conCuota) {
              // The rate row gets no prorrata here though the line does, so ProrrataAsiento303,
              // which sums the rate rows, leaves this kind's amount out.
              SumarTipo(tipos, porcentaje, base, cuota, 0);
              clase = 9;
            }
            break;
          case 7: clase = 6; break;
          case 8: clase = 5; break;
          case 9: clase = 8; break;
          case 11: clase = 10; break;
          case 12: clase = 13; break;
          default: break;
        }
      }
      // Cleared last, after the rate tables and boxes have taken the amounts, so an earlier
      // invoice counts in those totals without making a line.
      if (sinClase) clase = 0;
      if (clase != 0) SumarLineaDeTabla(tabla, lado, clase, porcentaje, base, cuota, pro);
    }

    if (tipo != 1 && tipo != 4 && tipo != 5 && tipo != 9) continue;
    for (int j = 0; j < 4; ++j) {
      const double porcentaje = f.PorcentajeRecargo[j];
      const double base = entera ? f.BaseRecargo[j] : R(f.BaseRecargo[j] * parte);
      double cuota = entera ? f.CuotaRecargo[j] : partes[j].Recargo;
      if (EsCero(cuota)) continue;
      const double pro = recibida ? ProrrataCuotaLiquidacion(p, f.ConProrrata, cuota) : 0;
      int clase = 12;
      if (tipo != 9) {
        SumarTipo(r.TiposRecargo[lado - 1], porcentaje, base, cuota, pro);
        clase = 3;
      }
      if (sinClase) continue;
      SumarLineaDeTabla(tabla, lado, clase, porcentaje, base, cuota, pro);
    }
  }

  // Rate slots left empty are dropped; the earlier periods are subtracted
  // from the boxes and from the lines that are still there.
  for (int lado = 0; lado < 2; ++lado)
    for (QList<TTipoLiquidacion303>* t : {&r.TiposIVA[lado], &r.TiposRecargo[lado]})
      t->removeIf([](const TTipoLiquidacion303& x) { return EsCero(x.Base) && EsCero(x.Cuota); });
  for (int i = 0; i < 7; ++i) r.Casillas[i] = R(r.Casillas[i] - Anteriores.Casillas[i]);
  r.Lineas = LineasNetasLiquidacion(std::move(tabla), Anteriores.Lineas);
  return r;
}

// ---- Reading the company's files ----

QString ColumnasFacturas303() {
  return QStringLiteral(
      "EJE,SER,COD,FEC,TIPFAC,ASITIP,IMP2,PROIVA,BIVA1,BIVA2,BIVA3,BIVA4,PIVA1,PIVA2,PIVA3,PIVA4,CIVA1,CIVA2,CIVA3,"
      "CIVA4,BREC1,BREC2,BREC3,BREC4,PREC1,PREC2,PREC3,PREC4,CREC1,CREC2,CREC3,CREC4,SUB2,TOTBAS,TOTCUO,TOTFAC");
}

TCadenaFiltro FiltroFacturas303(const TPeticion303& q) {
  return TCadenaFiltro{MayorIgual(QStringLiteral("FEC"), q.Desde()), MenorIgual(QStringLiteral("FEC"), q.FechaFinal),
                       TCondicion(CondicionSinDoble), TCondicion("(ASITIP=1 OR ASITIP=2)"_sql)};
}

// Takes dates before Desde while FiltroFacturas303 starts at Desde, so no invoice comes through
// both. There is no lower limit: a payment of the range may belong to an invoice of any earlier
// year.
TCadenaFiltro FiltroFacturasCaja303(const TPeticion303& q) {
  return TCadenaFiltro{Menor(QStringLiteral("FEC"), q.Desde()), Igual(QStringLiteral("SUB2"), QStringLiteral("*")),
                       TCondicion(CondicionSinDoble), TCondicion("(ASITIP=1 OR ASITIP=2)"_sql)};
}

TCadenaFiltro FiltroPagos303(const TPeticion303& q) {
  return TCadenaFiltro{MayorIgual(QStringLiteral("FECPAG"), q.Desde()),
                       MenorIgual(QStringLiteral("FECPAG"), q.FechaFinal)};
}

bool OrdinariasAnterioresCompletas303(int Ejercicio, int Periodo) {
  // The first period has none before it. Period 3 needs ordinary returns for 2 distinct periods; a
  // query that does not open counts as incomplete.
  if (Periodo <= 1) return true;
  const TConsultaAbierta c(AbrirConsulta(440, QStringLiteral("ANO,PER,TIPDEC"), QStringLiteral("ANO,PER,TIPDEC"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio),
                                                       Igual(QStringLiteral("TIPDEC"), 1),
                                                       MayorIgual(QStringLiteral("PER"), 1),
                                                       MenorIgual(QStringLiteral("PER"), Periodo - 1)}));
  if (!c) return false;
  return PeriodosDistintosLiquidacion(c.get()) == Periodo - 1;
}

namespace {

// IMPCOM of the first key found: the periods in the order given, and in
// each the declaration kinds in the order given (an empty list: the file
// has no kind in its key).
double Compensar(int Fichero, int Ano, const QList<int>& Periodos, const QList<int>& Tipos) {
  const QString columnas = Tipos.isEmpty() ? QStringLiteral("ANO,PER,IMPCOM") : QStringLiteral("ANO,PER,TIPDEC,IMPCOM");
  const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("ANO,PER"), columnas, 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), Ano)}));
  if (!c) return 0;
  for (int per : Periodos) {
    // A file without kinds gets one pass with a dummy 0. Rescanning the rows for each wanted key
    // makes the order of the lists decide, not the order of the rows.
    for (int tipo : Tipos.isEmpty() ? QList<int>{0} : Tipos)
      for (c->First(); !c->Eof(); c->Next())
        if (Entero(c.get(), QStringLiteral("PER")) == per &&
            (Tipos.isEmpty() || Entero(c.get(), QStringLiteral("TIPDEC")) == tipo))
          return Real(c.get(), QStringLiteral("IMPCOM"));
  }
  return 0;
}

TAnteriores303 LeerAnteriores(const TPeticion303& q) {
  TAnteriores303 a;
  if (!q.Acumulado || q.Periodo <= 1) return a;
  {
    QString columnas = QStringLiteral("ANO,PER,TIPDEC");
    for (int n : kCasillasInformativas303) columnas += QStringLiteral(",CAS") + QString::number(n);
    const TConsultaAbierta c(AbrirConsulta(440, QStringLiteral("ANO,PER,TIPDEC"), columnas, 0,
                                           FiltroPeriodosAnteriores(QStringLiteral("ANO"), q.Ejercicio, q.Periodo)));
    if (c) {
      // Each earlier period counts once: its complementary return, else its ordinary one.
      QHash<int, QList<double>> porPeriodo;
      QHash<int, int> tipoVisto;
      for (c->First(); !c->Eof(); c->Next()) {
        const int per = Entero(c.get(), QStringLiteral("PER"));
        const int tipo = Entero(c.get(), QStringLiteral("TIPDEC"));
        if (tipo != 1 && tipo != 2) continue;
        // A complementary return already taken is not replaced, while an ordinary one gives way to
        // it, whichever row comes first.
        if (tipoVisto.value(per) == 2) continue;
        QList<double> v;
        for (int n : kCasillasInformativas303) v << Real(c.get(), QStringLiteral("CAS") + QString::number(n));
        porPeriodo[per] = v;
        tipoVisto[per] = tipo;
      }
      for (const QList<double>& v : porPeriodo)
        for (int i = 0; i < 7; ++i) Sumar(a.Casillas[i], v[i]);
    }
  }
  if (!q.AcumuladoLineas) return a;
  // The earlier quarters' input lines count at the final percentage in the fourth.
  const bool alFinal = ProrrataFinalAnteriores(q.Prorrata, q.Periodo, q.ModelosMensuales);
  TCadenaFiltro filtro = FiltroPeriodosAnteriores(QStringLiteral("EJE"), q.Ejercicio, q.Periodo);
  filtro << Igual(QStringLiteral("TIPDEC"), 1);
  const TConsultaAbierta c(AbrirConsulta(441, QStringLiteral("EJE,PER,TIPDEC,LIN"),
                                         QStringLiteral("EJE,PER,TIPDEC,LIN,TIPIVA,TIPFAC,BAS,POR,CUO,PRO"), 0, filtro));
  if (c) SumarLineasAnteriores(c.get(), a.Lineas, alFinal, true, q.Prorrata.ProrrataFinal);
  return a;
}

TFactura303 LeerFactura(TDataSet* d) {
  TFactura303 x;
  x.Ejercicio = Texto(d, QStringLiteral("EJE"));
  x.Serie = Texto(d, QStringLiteral("SER"));
  x.Codigo = Entero(d, QStringLiteral("COD"));
  TFacturaLiquidacion& f = x.Datos;
  LeerImportesFacturaLiquidacion(d, f);
  f.ConProrrata = Texto(d, QStringLiteral("PROIVA")).trimmed() == QLatin1String("*");
  x.CriterioCaja = Texto(d, QStringLiteral("SUB2")).trimmed() == QLatin1String("*");
  x.TotalBase = Real(d, QStringLiteral("TOTBAS"));
  x.TotalCuota = Real(d, QStringLiteral("TOTCUO"));
  x.TotalFactura = Real(d, QStringLiteral("TOTFAC"));
  return x;
}

// The payments of the range, summed by invoice entry (one ordered query).
QHash<QString, double> LeerPagos(const TPeticion303& q) {
  QHash<QString, double> r;
  const TConsultaAbierta c(AbrirConsulta(76, QStringLiteral("EJE,SER,DOC,LIN"),
                                         QStringLiteral("EJE,SER,DOC,LIN,FECPAG,IMPPAG"), 0, FiltroPagos303(q)));
  if (!c) return r;
  // A key seen for the first time starts at 0, so partial payments of one invoice add up under it.
  for (c->First(); !c->Eof(); c->Next())
    Sumar(r[ClavePago(Texto(c.get(), QStringLiteral("EJE")), Texto(c.get(), QStringLiteral("SER")),
                      Entero(c.get(), QStringLiteral("DOC")))],
          Real(c.get(), QStringLiteral("IMPPAG")));
  return r;
}

QList<TFactura303> LeerFacturas(const TPeticion303& q) {
  // Read once and looked up per invoice, which spares a query for each.
  const QHash<QString, double> pagos = LeerPagos(q);
  QList<TFactura303> r;
  auto leer = [&](const TCadenaFiltro& Filtro, bool SoloPagadas) {
    const TConsultaAbierta c(
        AbrirConsulta(6, QStringLiteral("EJE,SER,COD"), ColumnasFacturas303(), 0, Filtro));
    if (!c) return;
    for (c->First(); !c->Eof(); c->Next()) {
      TFactura303 x = LeerFactura(c.get());
      // An invoice with no payment in the range gets 0; in the first pass that drops it.
      if (x.CriterioCaja) x.Pagado = pagos.value(ClavePago(x.Ejercicio, x.Serie, x.Codigo));
      if (SoloPagadas && EsCero(x.Pagado)) continue;
      r << x;
    }
  };
  // The earlier cash-basis invoices paid in the range come first: they
  // are older than every invoice of the range.
  leer(FiltroFacturasCaja303(q), true);
  leer(FiltroFacturas303(q), false);
  return r;
}

}  // namespace

double Casilla67Anterior(int Ejercicio, int Periodo) {
  if (Periodo == 1) {
    // Returns up to 2013 are in file 409, so period 1 of 2014 looks there, while 2015 looks for
    // 2014 in 440. December is tried before period 4, so a monthly filer's April is not taken for
    // the last quarter when December is stored.
    if (Ejercicio <= 2014) return Compensar(409, Ejercicio - 1, {12, 4}, {});
    return Compensar(440, Ejercicio - 1, {12, 4}, {1});
  }
  return Compensar(440, Ejercicio, {Periodo - 1}, {2, 1});
}

TResultado303 CalcularLiquidacionIVA(const TPeticion303& Peticion) {
  const TAnteriores303 anteriores = LeerAnteriores(Peticion);
  TResultado303 r = CalcularLineas303(Peticion, LeerFacturas(Peticion), anteriores);
  r.Casilla67 = Casilla67Anterior(Peticion.Ejercicio, Peticion.Periodo);
  return r;
}

// ---- Boxes from lines ----

bool TraspasarLineasACasillas(const QList<TLineaLiquidacion>& Lineas, int TipoProrrata,
                              const double (&ImporteProrratas)[7], const TContexto303& Contexto,
                              TCasillas303& Casillas, QString& Error) {
  QList<TFilaModelo> repercutido, recargo;
  TArreglo<double, 1, 88> s{};  // the sums, in their boxes
  double recibidas = 0;
  for (const TLineaLiquidacion& l : Lineas) {
    if (l.TipoIVA == 1) {
      switch (l.TipoFactura) {
        case 1:
        case 2: SumarFilaModelo(repercutido, l); break;
        case 3: SumarFilaModelo(recargo, l); break;
        case 11:
          Sumar(s[14], l.Base);
          Sumar(s[15], l.Cuota);
          break;
        case 12:
          Sumar(s[25], l.Base);
          Sumar(s[26], l.Cuota);
          break;
        default: break;
      }
      continue;
    }
    if (l.TipoIVA != 2) continue;
    // The meaning of Prorrata depends on the setting: under a prorrata it is the deductible part,
    // without one it is the part already left out of the quota.
    const double deducible = TipoProrrata != 0 ? l.Prorrata : l.Cuota;
    // Adds the line's base to the boxes of the first list, the deductible amount to the second and
    // the whole quota to the third; Total also counts the whole quota in RecibidasTotal.
    auto poner = [&](std::initializer_list<int> Bases, std::initializer_list<int> Deducibles,
                     std::initializer_list<int> Cuotas, bool Total) {
      for (int c : Bases) Sumar(s[c], l.Base);
      for (int c : Deducibles) Sumar(s[c], deducible);
      for (int c : Cuotas) Sumar(s[c], l.Cuota);
      if (Total) Sumar(recibidas, l.Cuota);
    };
    switch (l.TipoFactura) {
      case 1: poner({28}, {29}, {}, true); break;
      case 3: poner({}, {29}, {}, true); break;
      case 2: poner({30}, {31}, {}, true); break;
      case 4:
      case 6: poner({10, 36}, {37}, {11}, true); break;
      case 5: poner({10, 38}, {39}, {11}, true); break;
      case 7: poner({32}, {33}, {}, true); break;
      case 8: poner({34}, {35}, {}, true); break;
      // The self-charged output quota of a reverse charge is the whole
      // quota; only the deduction follows the prorrata.
      case 9: poner({12, 28}, {29}, {13}, true); break;
      case 10: poner({}, {}, {42}, false); break;
      case 13: poner({40}, {}, {41}, false); break;
      default: break;
    }
  }
  QList<TFilaModelo> filas, filasRecargo;
  // The sums were kept in s until here, so when this step fails Casillas is still untouched.
  if (!FilasFormularioLiquidacion(repercutido, recargo, filas, filasRecargo, Error)) return false;
  auto& k = Casillas.Casilla;
  // Cleared first, as a calculation with fewer rates would leave rows of the previous one.
  for (int c = 1; c <= 9; ++c) k[c] = 0;
  for (int c = 16; c <= 24; ++c) k[c] = 0;
  for (int n = 0; n < filas.size(); ++n) {
    // Three boxes per row: the second row fills 4, 5 and 6. Three rows fit, since a fourth would
    // start at box 10.
    k[3 * n + 1] = filas[n].Base;
    k[3 * n + 2] = filas[n].Porcentaje;
    k[3 * n + 3] = filas[n].Cuota;
  }
  for (int n = 0; n < filasRecargo.size(); ++n) {
    k[3 * n + 16] = filasRecargo[n].Base;
    k[3 * n + 17] = filasRecargo[n].Porcentaje;
    k[3 * n + 18] = filasRecargo[n].Cuota;
  }
  for (int c : {10, 11, 12, 13, 14, 15, 25, 26}) k[c] = s[c];
  // Box 43 is not written, so CalculoModelo adds whatever value it already holds.
  for (int c = 28; c <= 42; ++c) k[c] = s[c];
  Casillas.RecibidasTotal = recibidas;
  k[44] = R(TraspasarProrratas(ImporteProrratas, Casillas.Prorratas));
  CalculoModelo(Casillas, Contexto);
  return true;
}

// Order matters, as each total feeds the next. With 27 at 2100.00, 45 at 1500.00, 67 at 100.00 and
// the other inputs at 0, box 46 is 600.00, 69 and 71 are 500.00, and that amount is to pay.
void CalculoModelo(TCasillas303& c, const TContexto303& x) {
  auto& k = c.Casilla;
  k[27] = R(k[3] + k[6] + k[9] + k[11] + k[13] + k[15] + k[18] + k[21] + k[24] + k[26]);
  k[45] = R(k[29] + k[31] + k[33] + k[35] + k[37] + k[39] + k[41] + k[42] + k[43] + k[44]);
  k[46] = R(k[27] - k[45]);
  k[64] = R(k[46] + k[76]);
  k[65] = 100;
  k[66] = k[65] != 0 ? R(k[64] * k[65] / 100.0) : k[64];
  k[69] = R(k[66] + k[77] - k[67] + k[68]);
  k[71] = R(k[69] - k[70]);
  c.AIngresar = c.ACompensar = c.ADevolver = 0;
  c.SinActividad = false;
  const qint64 resultado = Centimos(k[71]);
  if (resultado > 0) {
    c.AIngresar = k[71];
  } else if (resultado == 0) {
    c.SinActividad = true;
  } else {
    // A negative result is refunded in the last period of the year or under the monthly scheme,
    // otherwise carried forward; ModelosMensuales tells the fourth quarter from April. The amount
    // is stored positive: -350.00 gives 350.00.
    const bool devolver = x.DevolucionMensual || (x.Periodo == 4 && !x.ModelosMensuales) ||
                          (x.Periodo == 12 && x.ModelosMensuales);
    (devolver ? c.ADevolver : c.ACompensar) = R(-k[71]);
  }
}

void CalculoActividades(TCasillas303& c) {
  auto& k = c.Casilla;
  k[88] = R(k[80] + k[81] + k[82] + k[83] + k[84] + k[85] + k[86] - k[87]);
}

void Casilla44SalidaconCambio(TCasillas303& c, const TContexto303& x) {
  for (double& p : c.Prorratas) p = 0;
  // A typed box 44 has no split by rate, so the whole amount goes to the last slot and the seven
  // still add up to the box.
  c.Prorratas[6] = c.Casilla[44];
  CalculoModelo(c, x);
}

void ACompensarSalidaconCambio(TCasillas303& c) {
  if (Centimos(c.Casilla[71]) >= 0) {
    c.ACompensar = 0;
    return;
  }
  // With box 71 at -350.00, a positive amount to carry forward stays as typed and clears the
  // refund; 0 or less turns the whole 350.00 into a refund.
  if (Centimos(c.ACompensar) > 0) {
    c.ADevolver = 0;
    return;
  }
  c.ACompensar = 0;
  c.ADevolver = R(-c.Casilla[71]);
}

double ResultadoAsientoEsperado(const QList<TLineaLiquidacion>& Lineas, int TipoProrrata, double Casilla67) {
  double r = 0;
  for (const TLineaLiquidacion& l : Lineas) {
    if (l.TipoIVA == 1) {
      Sumar(r, l.Cuota);
      continue;
    }
    if (l.TipoIVA != 2) continue;
    const int k = l.TipoFactura;
    if (k == 13) {
      Sumar(r, -l.Cuota);
    } else if (TipoProrrata == 0) {
      // Classes 4, 5, 6 and 9 charge and deduct the same quota, so without a prorrata they cancel
      // out and are left out here; with one, the non-deductible rest remains, 210.00 - 168.00 =
      // 42.00.
      if (k == 1 || k == 2 || k == 3 || k == 7 || k == 8 || k == 10) Sumar(r, -l.Cuota);
    } else if (k == 4 || k == 5 || k == 6 || k == 9) {
      Sumar(r, R(l.Cuota - l.Prorrata));
    } else {
      Sumar(r, -l.Prorrata);
    }
  }
  return R(r - Casilla67);
}

bool AsientoCoincide(double Esperado, const TCasillas303& c) {
  // Expected amounts are matched in cents: positive against the amount to pay, negative against
  // refund and carry-forward together, as the expected result does not tell these apart.
  const qint64 e = Centimos(Esperado);
  if (e > 0) return e == Centimos(c.AIngresar);
  if (e < 0) return -e == Centimos(R(c.ADevolver + c.ACompensar));
  return Centimos(R(c.AIngresar + c.ADevolver + c.ACompensar)) == 0;
}

double ProrrataAsiento303(const TResultado303& r) {
  double s = 0;
  // Empty rates were removed, so the list may hold fewer than three rows. Index 1 is the received
  // side.
  for (int i = 0; i < 3 && i < r.TiposIVA[1].size(); ++i) s += r.TiposIVA[1][i].Prorrata;
  for (int i = 0; i < 3 && i < r.TiposRecargo[1].size(); ++i) s += r.TiposRecargo[1][i].Prorrata;
  return R(s);
}
