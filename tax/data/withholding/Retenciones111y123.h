#pragma once
// The self-assessments of withholdings of the older screens: the Modelo 111
// from the withholdings of received invoices of professionals and of the
// agricultural kinds, the Modelo 123 from those on capital income plus the
// dividends paid to the partners, and the totals both keep while their
// boxes are typed.
//
// Each calculation reads the invoice entries of file 6 in one ordered
// query; the Modelo 123 adds one query of the partners (file 33) and one
// ordered query of the journal lines (file 7) for all of them.

#include <QList>
#include <QString>

#include "common/TiposBasicos.h"
#include "data/Condiciones.h"

// The days a return of the year and period reads: the month for a monthly
// filer, the quarter otherwise; a period outside them reads 0 to 0.
struct TRangoRetenciones {
  int Desde = 0, Hasta = 0;
};
TRangoRetenciones RangoRetenciones(int Ejercicio, int Periodo, bool Mensual);

// One invoice entry as the withholding returns read it.
struct TFacturaRetencion {
  double Base = 0;       // BASRET
  double Retencion = 0;  // CUORET
  QString Nif;           // CIFCLI
};

// Perceptors distinct by their tax id, compared exactly (an empty one
// counts as one), at most 100; the sums take every entry, rounded at once.
inline constexpr int kMaximoPerceptores = 100;
struct TSumaRetenciones {
  int Perceptores = 0;
  double Base = 0, Retenciones = 0;
};
TSumaRetenciones SumarRetenciones(const QList<TFacturaRetencion>& Facturas);

// ---- Modelo 111 ----

// Boxes 1 to 30 (29 is typed and not used by the totals), the amount to
// pay and the negative-return mark.
struct TCasillas111 {
  TArreglo<double, 1, 30> Casilla{};
  double Ingreso = 0;     // IMPING
  bool Negativa = false;  // LabelNegativa "X"
};

// Box 28, the withholdings of the nine groups, never below 0; box 30 and
// the amount to pay are box 28.
void CalculoTotal(TCasillas111& Casillas);

// The filter of the invoice entries of the Modelo 111: received invoices
// of withholding kinds 1, 4 and 5 dated in the range, of the official books.
TCadenaFiltro FiltroRetenciones111(const TRangoRetenciones& Rango);
// The same for the Modelo 123: kind 6.
TCadenaFiltro FiltroRetenciones123(const TRangoRetenciones& Rango);

// The invoice entries of a filter, in the order FEC, EJE, SER, COD (one
// query). Engine errors reach the caller as ErrorBaseDatos.
QList<TFacturaRetencion> LeerFacturasRetencion(const TCadenaFiltro& Filtro);

// Boxes 7, 8 and 9 from the entries, then the totals.
TCasillas111 CasillasRetenciones111(const QList<TFacturaRetencion>& Facturas);
// The whole calculation from file 6.
TCasillas111 CalcularRetenciones111(int Ejercicio, int Periodo, bool Mensual);

// ---- Modelo 123 ----

struct TCasillas123 {
  TArreglo<double, 1, 7> Casilla{};  // 7 is typed and not used by the totals
  double Ingreso = 0;
  bool Negativa = false;
};

// Box 6 and the amount to pay: boxes 3 and 5 (box 4 counts for neither).
void CalcularTotal(TCasillas123& Casillas);

// A journal line as the dividends of the partners read it.
struct TLineaDividendo {
  QString Cuenta;        // CTA
  QString Contrapartida; // CONTRA
  double Debe = 0, Haber = 0;
};

// The entry kinds the dividends leave out (closing, regularisation and
// opening entries).
inline constexpr TTextoSQL CondicionTipoAsientoDividendos =
    "((ASITIP<>3 AND ASITIP <> 4 AND ASITIP<>5) OR ASITIP IS NULL)"_sql;

// The dividends of the partners: for each partner's dividends-payable
// subaccount, in the order given, the debits of that subaccount and the
// credits of the withholding subaccount against it, each summed with
// rounding at every addition. A partner paid dividends counts as one
// perceptor more (beside the invoices' list and its limit).
struct TDividendosSocios {
  int Perceptores = 0;
  double Base = 0, Retenciones = 0;
};
TDividendosSocios SumarDividendos(const QStringList& CuentasSocios, const QString& CuentaRetencion,
                                  const QList<TLineaDividendo>& Lineas);

// The filter of the lines those sums read: the range, the entry kinds and
// the official books, and the subaccounts of the partners or the
// withholding one.
TCadenaFiltro FiltroDividendos(const TRangoRetenciones& Rango, const QStringList& CuentasSocios,
                               const QString& CuentaRetencion);

// Boxes 1, 2 and 3 from the invoice entries and the dividends, then the totals.
TCasillas123 CasillasRetenciones123(const QList<TFacturaRetencion>& Facturas, const TDividendosSocios& Dividendos);
// The whole calculation from files 6, 33 and 7; no dividends when the
// withholding subaccount is empty.
TCasillas123 CalcularRetenciones123(int Ejercicio, int Periodo, bool Mensual, const QString& CuentaDividendosSocios);
