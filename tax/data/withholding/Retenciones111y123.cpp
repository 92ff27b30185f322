/*
 * Adds up the withholdings of one period and places them in the boxes of the Modelo 111 or the
 * Modelo 123. Both follow one path: the period becomes a range of days, the range a filter, the
 * filter a list of invoice entries, and the list three sums that fill the boxes before the totals
 * are worked out. The 123 also adds dividends, found by first listing the partners' subaccounts
 * and then reading the journal lines that touch them. Reading and adding are kept apart, so the
 * functions that fill boxes take plain lists and sums.
 */
#include "tax/data/withholding/Retenciones111y123.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "accounting/CondicionesContables.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/FilasCalculo.h"
#include "tax/data/PeriodosDeclaracion.h"

namespace {

using namespace filas_calculo;


// Both ends of the range are included. The two models differ in Tipos alone, so a change to the
// other conditions here reaches both.
TCadenaFiltro FiltroFacturas(const TRangoRetenciones& Rango, const TCondicion& Tipos) {
  return TCadenaFiltro{MayorIgual(QStringLiteral("FEC"), Rango.Desde), MenorIgual(QStringLiteral("FEC"), Rango.Hasta),
                       TCondicion("ASITIP=2"_sql), Tipos, TCondicion(CondicionSinDoble)};
}

}  // namespace

TRangoRetenciones RangoRetenciones(int Ejercicio, int Periodo, bool Mensual) {
  // The 0 to 0 range of a rejected period still goes into the filters as dates, where it matches
  // nothing but entries dated 0.
  if (Periodo < 1 || Periodo > UltimoPeriodoDeclaracion(Mensual)) return {};
  return {PrimerDiaPeriodoDeclaracion(Ejercicio, Periodo, Mensual),
          UltimoDiaPeriodoDeclaracion(Ejercicio, Periodo, Mensual)};
}

TSumaRetenciones SumarRetenciones(const QList<TFacturaRetencion>& Facturas) {
  TSumaRetenciones s;
  QSet<QString> perceptores;
  for (const TFacturaRetencion& f : Facturas) {
    Sumar(s.Base, f.Base);
    Sumar(s.Retenciones, f.Retencion);
    // The set stops growing at the limit while the sums go on: 130 entries with 130 different ids
    // give 100 perceptors and the base of all 130.
    if (perceptores.size() < kMaximoPerceptores) perceptores.insert(f.Nif);
  }
  s.Perceptores = static_cast<int>(perceptores.size());
  return s;
}

// ---- Modelo 111 ----

void CalculoTotal(TCasillas111& c) {
  double total = 0;
  for (int n = 3; n <= 27; n += 3) Sumar(total, c.Casilla[n]);
  // Withholdings adding up to -50 leave 0 in both boxes and in the amount to pay, and therefore
  // set the mark below.
  if (total < 0) total = 0;
  c.Casilla[28] = total;
  c.Casilla[30] = total;
  c.Ingreso = total;
  // Compared in whole cents, so a tiny floating-point remainder still counts as zero.
  c.Negativa = Centimos(c.Ingreso) == 0;
}

TCadenaFiltro FiltroRetenciones111(const TRangoRetenciones& Rango) {
  return FiltroFacturas(Rango, TCondicion("(TIPRET=1 OR TIPRET=4 OR TIPRET=5)"_sql));
}

TCadenaFiltro FiltroRetenciones123(const TRangoRetenciones& Rango) {
  return FiltroFacturas(Rango, TCondicion("TIPRET=6"_sql));
}

QList<TFacturaRetencion> LeerFacturasRetencion(const TCadenaFiltro& Filtro) {
  QList<TFacturaRetencion> r;
  const TConsultaAbierta c(AbrirConsulta(6, QStringLiteral("FEC,EJE,SER,COD"),
                                         QStringLiteral("FEC,EJE,SER,COD,BASRET,CUORET,CLIPRO,CIFCLI"), 0, Filtro));
  // A query that did not open gives an empty list, which the callers turn into zero boxes just as
  // for a period without invoices.
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r << TFacturaRetencion{Real(c.get(), QStringLiteral("BASRET")), Real(c.get(), QStringLiteral("CUORET")),
                           Texto(c.get(), QStringLiteral("CIFCLI"))};
  return r;
}

TCasillas111 CasillasRetenciones111(const QList<TFacturaRetencion>& Facturas) {
  const TSumaRetenciones s = SumarRetenciones(Facturas);
  TCasillas111 c;
  // The invoices of all three kinds go together into the third group. The other groups stay at 0,
  // so box 28 equals box 9 unless that is negative.
  c.Casilla[7] = s.Perceptores;
  c.Casilla[8] = s.Base;
  c.Casilla[9] = s.Retenciones;
  CalculoTotal(c);
  return c;
}

TCasillas111 CalcularRetenciones111(int Ejercicio, int Periodo, bool Mensual) {
  return CasillasRetenciones111(
      LeerFacturasRetencion(FiltroRetenciones111(RangoRetenciones(Ejercicio, Periodo, Mensual))));
}

// ---- Modelo 123 ----

void CalcularTotal(TCasillas123& c) {
  // There is no floor at zero here, unlike in CalculoTotal: 100 in box 3 and -150 in box 5 give
  // -50.
  c.Casilla[6] = R(c.Casilla[3] + c.Casilla[5]);
  c.Ingreso = c.Casilla[6];
  c.Negativa = Centimos(c.Ingreso) == 0;
}

TDividendosSocios SumarDividendos(const QStringList& CuentasSocios, const QString& CuentaRetencion,
                                  const QList<TLineaDividendo>& Lineas) {
  // One pass over the lines, each partner's sums kept apart in line order.
  struct TSumas {
    double Dividendos = 0, Retenido = 0;
  };
  QHash<QString, TSumas> sumas;
  // Keys are trimmed here and at each lookup below, so padding in a stored account does not hide a
  // match.
  for (const QString& c : CuentasSocios) sumas.insert(c.trimmed(), TSumas());
  const QString retencion = CuentaRetencion.trimmed();
  for (const TLineaDividendo& l : Lineas) {
    const QString cta = l.Cuenta.trimmed();
    // A payment of 1000 with 190 withheld arrives as two lines: the debit of 1000 on the partner's
    // subaccount adds to Dividendos, and the credit of 190 on the withholding subaccount, whose
    // contra account is the partner's, adds to Retenido.
    if (auto i = sumas.find(cta); i != sumas.end()) Sumar(i->Dividendos, l.Debe);
    if (cta == retencion)
      if (auto i = sumas.find(l.Contrapartida.trimmed()); i != sumas.end()) Sumar(i->Retenido, l.Haber);
  }
  TDividendosSocios r;
  for (const QString& c : CuentasSocios) {
    const TSumas s = sumas.value(c.trimmed());
    // Only the debits make a perceptor; a partner with withholdings but no dividends still adds to
    // Retenciones.
    if (Centimos(s.Dividendos) != 0) ++r.Perceptores;
    Sumar(r.Base, s.Dividendos);
    Sumar(r.Retenciones, s.Retenido);
  }
  return r;
}

TCadenaFiltro FiltroDividendos(const TRangoRetenciones& Rango, const QStringList& CuentasSocios,
                               const QString& CuentaRetencion) {
  // The withholding subaccount belongs in the list because the withheld amounts are on its lines,
  // not on the partners'.
  QList<TCondicion> cuentas{Igual(QStringLiteral("CTA"), CuentaRetencion.trimmed())};
  for (const QString& c : CuentasSocios) cuentas << Igual(QStringLiteral("CTA"), c.trimmed());
  return TCadenaFiltro{MayorIgual(QStringLiteral("FEC"), Rango.Desde), MenorIgual(QStringLiteral("FEC"), Rango.Hasta),
                       TCondicion(CondicionTipoAsientoDividendos), TCondicion(CondicionSinDoble),
                       TCondicion::O(cuentas)};
}

TCasillas123 CasillasRetenciones123(const QList<TFacturaRetencion>& Facturas, const TDividendosSocios& Dividendos) {
  const TSumaRetenciones s = SumarRetenciones(Facturas);
  TCasillas123 c;
  // The limit on perceptors applies to the invoices alone: 100 of them and 3 partners give 103.
  c.Casilla[1] = s.Perceptores + Dividendos.Perceptores;
  c.Casilla[2] = R(s.Base + Dividendos.Base);
  c.Casilla[3] = R(s.Retenciones + Dividendos.Retenciones);
  CalcularTotal(c);
  return c;
}

TCasillas123 CalcularRetenciones123(int Ejercicio, int Periodo, bool Mensual, const QString& CuentaDividendosSocios) {
  const TRangoRetenciones rango = RangoRetenciones(Ejercicio, Periodo, Mensual);
  const QList<TFacturaRetencion> facturas = LeerFacturasRetencion(FiltroRetenciones123(rango));
  TDividendosSocios dividendos;
  if (!CuentaDividendosSocios.trimmed().isEmpty()) {
    QStringList socios;
    {
      const TConsultaAbierta c(AbrirConsulta(
          33, QStringLiteral("COD,NUM"), QStringLiteral("COD,NUM,DIVPAG"), 0,
          TCadenaFiltro{TCondicion("COD=1"_sql), TCondicion("(DIVPAG<>'' AND DIVPAG IS NOT NULL)"_sql)}));
      if (c)
        for (c->First(); !c->Eof(); c->Next()) {
          const QString cuenta = Texto(c.get(), QStringLiteral("DIVPAG")).trimmed();
          // A DIVPAG of blanks is dropped here, since an empty key would match journal lines
          // without an account.
          if (!cuenta.isEmpty()) socios << cuenta;
        }
    }
    // Without partners there is nothing to match, so the journal is not read and the dividends
    // stay at zero.
    if (!socios.isEmpty()) {
      QList<TLineaDividendo> lineas;
      const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("FEC,EJE,SER,COD,LIN"),
                                             QStringLiteral("FEC,EJE,SER,COD,LIN,CTA,DEB,HAB,CONTRA"), 0,
                                             FiltroDividendos(rango, socios, CuentaDividendosSocios)));
      if (c)
        for (c->First(); !c->Eof(); c->Next())
          lineas << TLineaDividendo{Texto(c.get(), QStringLiteral("CTA")), Texto(c.get(), QStringLiteral("CONTRA")),
                                    Real(c.get(), QStringLiteral("DEB")), Real(c.get(), QStringLiteral("HAB"))};
      dividendos = SumarDividendos(socios, CuentaDividendosSocios, lineas);
    }
  }
  return CasillasRetenciones123(facturas, dividendos);
}
