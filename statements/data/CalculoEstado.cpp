/*
 * Turns journal lines into the box amounts of a balance sheet or a profit and loss account. Typed
 * conditions select the lines, SaldosPorCuenta folds them into one balance per account, and
 * ImportesDefinicion spreads those balances over the definition lines. TCalculoEstado keeps the
 * definition and the rounding of one run, so the definition must be in place before its check or
 * its sums are called. CalcularDesdeContabilidad drives the sequence: definition, account check,
 * current column, previous column, notes, transfer to named boxes. AplicarTotales and
 * BalanceCuadra then work on those boxes, and it calls neither.
 */
#include "statements/data/CalculoEstado.h"

#include <QSet>

#include "accounting/CondicionesContables.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/LibrosDiario.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

// Callers pass DigitosPlan - 3; the clamp turns a chart shorter than the three-digit prefix into
// no padding instead of a negative length.
QString Ceros(int n) { return QString(std::max(n, 0), QLatin1Char('0')); }

// When the activity yields no condition the filter stays as it was, so lines of any series pass.
void Series(TCadenaFiltro& f, int Actividad) {
  if (const std::optional<TCondicion> s = CondicionSerieActividad(QString(), Actividad)) f << *s;
}

// The lines of one exercise only, when one is named.
void Ejercicio(TCadenaFiltro& f, const QString& Codigo) {
  if (!Codigo.isEmpty()) f << Igual(QStringLiteral("EJE"), Codigo);
}

// Inside the body the name Doble means the parameter, which hides the function. An option with no
// condition adds nothing to the filter.
void Doble(TCadenaFiltro& f, int Doble) {
  if (const std::optional<TCondicion> d = CondicionDobleEstado(Doble)) f << *d;
}

// The profit and loss range: "600" followed by zeros to "799" followed by
// nines, to the chart's length.
void RangoPerdidasGanancias(TCadenaFiltro& f, int DigitosPlan) {
  // With 8 digits the range runs from "60000000" to "79999999". The bounds are text, so they need
  // the full length of the chart to take in the last accounts of group 79.
  f << MayorIgual(QStringLiteral("CTA"), QStringLiteral("600") + Ceros(DigitosPlan - 3))
    << MenorIgual(QStringLiteral("CTA"), QStringLiteral("799") + QString(std::max(DigitosPlan - 3, 0), QLatin1Char('9')));
}

}  // namespace

QStringList NombresLineas(std::initializer_list<const char*> Nombres) {
  QStringList r;
  for (const char* n : Nombres) r << QString::fromLatin1(n);
  return r;
}

bool ModoSinContabilidad(TSinContabilidad Modo, const QString& Aplicacion, int TipoInstalacion) {
  switch (Modo) {
    case TSinContabilidad::Nunca: return false;
    case TSinContabilidad::VeroVaOInstalacion:
      return Aplicacion == QLatin1String("VEROVA") || TipoInstalacion != 0;
    case TSinContabilidad::VeroVaOUnoTres:
      return Aplicacion == QLatin1String("VEROVA") || TipoInstalacion == 1 || TipoInstalacion == 3;
  }
  // Reached only by a value outside the enumerators; it counts as working with the ledger.
  return false;
}

bool ModoSinContabilidad(const TMiembroEstado& Miembro, const QString& Aplicacion, int TipoInstalacion) {
  return ModoSinContabilidad(Miembro.SinContabilidad, Aplicacion, TipoInstalacion);
}

std::optional<TCondicion> CondicionDobleEstado(int Doble) {
  if (Doble < 2) return TCondicion(CondicionSinDoble);
  // The ordinary mark may be stored as an empty text, a space or null, and null needs its own test
  // because SQL equality never matches it.
  if (Doble == 2) return TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL OR DOB='*')"_sql);
  if (Doble == 3) return TCondicion("DOB='*'"_sql);
  // From 4 upwards there is no condition, so lines are read whatever their DOB.
  return std::nullopt;
}

// Dates are integers in the form yyyymmdd, so the remainder by 10000 is month and day. With
// AnoFinal 2022 and FechaFinal 20230630 the result is 20220000 + 630 = 20220630; with Completo and
// a period ending on 31 December it is 20221231.
int FechaFinalAnterior(const TPeriodosLeidos& Anterior, int FechaFinal, bool Completo) {
  return Anterior.AnoFinal * 10000 + (Completo ? Anterior.MesFinal * 100 + Anterior.DiaFinal : FechaFinal % 10000);
}

TCadenaFiltro CondicionComprobacionEstado(const TMiembroEstado& Miembro, const TSeleccionEstado& s) {
  TCadenaFiltro f;
  // This flag must be tested first: ComprobacionBalance is true by default and would otherwise
  // win, leaving groups 8 and 9 unchecked. With 8 digits the accounts are those below "60000000"
  // or from "80000000" on.
  if (Miembro.ComprobacionFueraDeResultados)
    f << (Menor(QStringLiteral("CTA"), QStringLiteral("600") + Ceros(s.DigitosPlan - 3)) ||
          MayorIgual(QStringLiteral("CTA"), QStringLiteral("800") + Ceros(s.DigitosPlan - 3)));
  else if (Miembro.ComprobacionBalance)
    f << Menor(QStringLiteral("CTA"), QStringLiteral("600") + Ceros(s.DigitosPlan - 3));
  else
    RangoPerdidasGanancias(f, s.DigitosPlan);
  Ejercicio(f, s.Ejercicio);
  f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal);
  Doble(f, s.Doble);
  Series(f, s.Actividad);
  return f;
}

TCadenaFiltro CondicionSumasEstado(const TMiembroEstado& Miembro, const TSeleccionEstado& s) {
  TCadenaFiltro f;
  // A balance sheet sets no account range here; lines of groups 6 and 7 are read too and count
  // only where a definition item names their accounts.
  if (!Miembro.ComprobacionBalance) RangoPerdidasGanancias(f, s.DigitosPlan);
  Ejercicio(f, s.Ejercicio);
  f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal);
  Doble(f, s.Doble);
  // In SQL a null ASITIP compared with <> is not true, so without the second half the lines with
  // no entry type would drop out of the sums.
  f << (Distinto(QStringLiteral("ASITIP"), Miembro.TipoAsientoExcluido) || EsNulo(QStringLiteral("ASITIP")));
  Series(f, s.Actividad);
  return f;
}

TCadenaFiltro CondicionAperturaEstado(const TSeleccionEstado& s) {
  TCadenaFiltro f;
  // Restricting to the first day and to entry type 3 isolates the opening entry; neither the
  // account range nor the exercise of the selection is applied.
  f << Igual(QStringLiteral("FEC"), s.FechaInicial) << Igual(QStringLiteral("ASITIP"), 3);
  Doble(f, s.Doble);
  Series(f, s.Actividad);
  return f;
}

TCadenaFiltro CondicionAperturaPerdidas(const QString& PeriodoAnterior, int Doble) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("PER"), PeriodoAnterior);
  // TIP is compared as text. Option 2, like any above 3, adds no condition and so takes the rows
  // of both ledgers.
  if (Doble < 2) f << Igual(QStringLiteral("TIP"), QStringLiteral("0"));
  else if (Doble == 3) f << Igual(QStringLiteral("TIP"), QStringLiteral("1"));
  return f;
}

QList<TApunteEstado> LeerApuntesEstado(int Fichero, const TCadenaFiltro& Condicion, const QString& Orden) {
  const QString campos = QStringLiteral("CTA,DEB,HAB");
  QList<TApunteEstado> r;
  TResultadoSQL q;
  // The direct read is tried first; when it answers false the same query goes through a dataset
  // below. Both paths must fill the same three fields in the same order.
  if (LeerConsultaDirecta(Fichero, Orden, campos, 0, Condicion, q)) {
    // Column positions are looked up once by name. A column not found gives -1, for which value()
    // returns an empty variant, hence an empty account or a 0.
    const int cta = q.Columnas.indexOf(QStringLiteral("CTA"));
    const int deb = q.Columnas.indexOf(QStringLiteral("DEB")), hab = q.Columnas.indexOf(QStringLiteral("HAB"));
    r.reserve(q.Filas.size());
    for (const QVariantList& v : q.Filas)
      r.append({v.value(cta).toString(), v.value(deb).toDouble(), v.value(hab).toDouble()});
    return r;
  }
  const TConsultaAbierta c(AbrirConsulta(Fichero, Orden, campos, 0, Condicion));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r.append({c->FieldByName(QStringLiteral("CTA"))->AsString(), c->FieldByName(QStringLiteral("DEB"))->AsFloat(),
                c->FieldByName(QStringLiteral("HAB"))->AsFloat()});
  return r;
}

QStringList LeerCuentasEstado(int Fichero, const TCadenaFiltro& Condicion) {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("CTA"), QStringLiteral("CTA"), 2, Condicion));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) r << c->FieldByName(QStringLiteral("CTA"))->AsString();
  return r;
}

QList<TApunteEstado> LeerAperturaPerdidas(int Fichero, const TCadenaFiltro& Condicion) {
  QList<TApunteEstado> r;
  const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("TIP,PER,CTA"),
                                         QStringLiteral("CTA,ASIG_404_CTA,SALDEU,SALACR"), 0, Condicion));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    const QString asignada = c->FieldByName(QStringLiteral("ASIG_404_CTA"))->AsString().trimmed();
    // A blank assignment falls back to the row's own account. As an example, a row with SALACR 500
    // and SALDEU 0 becomes a line with 500 on the debit side, which SaldosPorCuenta turns into
    // +500 and a credit-minus-debit statement into -500.
    const QString cuenta = asignada.isEmpty() ? c->FieldByName(QStringLiteral("CTA"))->AsString() : asignada;
    // The entry closed the accounts: its credits were their debit
    // balances and the other way round.
    r.append({cuenta, c->FieldByName(QStringLiteral("SALACR"))->AsFloat(),
              c->FieldByName(QStringLiteral("SALDEU"))->AsFloat()});
  }
  return r;
}

TRedondeoEstado TRedondeoEstado::ADecimales(int Decimales) {
  // The constructor with a bool is used so that the application's currency is not read; decimales_
  // then takes precedence in operator().
  TRedondeoEstado r(false);
  r.decimales_ = Decimales;
  return r;
}

double ConvertirMonedaAnterior(double Importe, int MonedaActual, int MonedaAnterior) {
  // Past this point only the current code decides the direction. Into euros, 1663.86 pesetas give
  // 10.00; into pesetas, 10 euros give 1663.86, rounded to 1664.
  if (MonedaActual == MonedaAnterior) return Importe;
  constexpr double kPesetasEuro = 166.386;
  return MonedaActual == 2 ? Redondear(2, Importe / kPesetasEuro) : Redondear(0, Importe * kPesetasEuro);
}

TRedondeoEstado::TRedondeoEstado() {
  const TAplicacion* a = ObtenerAplicacion();
  // With no application object the run rounds as in euros. The value is kept, so a later change of
  // currency does not affect a run already started.
  pesetas_ = a && a->Moneda == MoPesetas;
}

double TRedondeoEstado::operator()(double Importe) const {
  // A number of decimals given explicitly, 0 included, overrides the currency; -1 means none was
  // given.
  if (decimales_ >= 0) return Redondear(decimales_, Importe);
  // As RedondearImporte does, with the currency of the run.
  return pesetas_ ? RedondearDecimal(0, Importe, "5") : RedondearDecimal(2, Importe, "4999");
}

QMap<QString, double> SaldosPorCuenta(const QList<TApunteEstado>& Apuntes, int DigitosPlan,
                                      const TRedondeoEstado& Redondeo) {
  QMap<QString, double> r;
  for (const TApunteEstado& a : Apuntes) {
    // Lines whose accounts normalise to the same code share one balance, which starts at 0 on
    // first access. The map keeps its keys sorted, and the prefix search of ImportesDefinicion
    // relies on that.
    double& s = r[CuentaNormalizada(a.Cuenta, DigitosPlan)];
    // Debit and credit are rounded in two separate steps. Joining them into one expression would
    // round once per line and could change the last digit of a balance.
    s = Redondeo(s + a.Debe);
    s = Redondeo(s - a.Haber);
  }
  return r;
}

QMap<int, double> ImportesDefinicion(const TDefinicionLibro& Definicion, const QMap<QString, double>& Saldos,
                                     TSignoEstado Signo, const TRedondeoEstado& Redondeo) {
  // The empty conversion tests as false and is skipped, so items and lines are added with the same
  // rounding.
  return ImportesDefinicion(Definicion, Saldos, Signo, Redondeo, {}, Redondeo);
}

QMap<int, double> ImportesDefinicion(const TDefinicionLibro& Definicion, const QMap<QString, double>& Saldos,
                                     TSignoEstado Signo, const TRedondeoEstado& Suma,
                                     const std::function<double(double)>& Conversion,
                                     const TRedondeoEstado& Redondeo) {
  QMap<int, double> r;
  const QMap<int, QList<TElementoLista>>& lineas = Definicion.Lineas();
  for (auto l = lineas.cbegin(); l != lineas.cend(); ++l) {
    const int lado = LadoLineaLibro(l.key()).Lado;
    // The natural direction of the line: debit minus credit on sides 1
    // and 3 of a balance sheet, credit minus debit elsewhere.
    const bool deudor = Signo == TSignoEstado::PorLado && (lado == 1 || lado == 3);
    double linea = 0;
    for (const TElementoLista& e : l.value()) {
      // Balances arrive as debit minus credit, so a debit line keeps the sign and a credit line
      // reverses it; a negative item reverses it again. An account at -300 gives 300 on a credit
      // line, and -300 there if the item is negative.
      const double signo = (deudor != e.Negativo) ? 1.0 : -1.0;
      double suma = 0;
      // The accounts come in order: the ones an item begins are a run.
      for (auto s = Saldos.lowerBound(e.Cuentas); s != Saldos.cend() && s.key().startsWith(e.Cuentas); ++s)
        suma = Suma(suma + signo * s.value());
      // The conversion acts on the item's finished sum, not on its accounts, so its rounding
      // happens once per item.
      if (Conversion) suma = Conversion(suma);
      // A "*" item counts only on the side where its sum is positive. An account at -50, named
      // with "*" on a debit line and on a credit line, adds nothing to the first and 50 to the
      // second.
      if (e.Saldo && !(suma > 0)) continue;
      linea = Redondeo(linea + suma);
    }
    // Lines without items, or whose items match no account, are still inserted with 0.
    r.insert(l.key(), linea);
  }
  return r;
}

QString CuentaNoAsignada(const TDefinicionLibro& Definicion, const QStringList& Cuentas, int DigitosPlan) {
  for (const QString& c : Cuentas) {
    // The account is normalised as SaldosPorCuenta does, so the check and the sums compare the
    // same code; that form is also the one returned.
    const QString n = CuentaNormalizada(c, DigitosPlan);
    if (!Definicion.Cubre(n)) return n;
  }
  return QString();
}

void AplicarTotales(const TMiembroEstado& Miembro, QMap<QString, double>& Importes, const TRedondeoEstado& Redondeo) {
  for (const QString& columna : {QStringLiteral("AC"), QStringLiteral("AN")})
    for (const TTotalMiembro& t : Miembro.Totales) {
      double suma = 0;
      // Totals are written back into the same map, so a later total may take an earlier one as a
      // component, and their order in the table matters. A missing component counts as 0.
      for (const QString& c : t.Componentes) suma += Importes.value(c + columna);
      // The sum is rounded once, after all components. The box is written even when no component
      // exists, so a column without figures gets totals of 0.
      Importes[t.Nombre + columna] = Redondeo(suma);
    }
}

void TraspasarImportes(const TMiembroEstado& Miembro, const QMap<int, double>& Actual,
                       const QMap<int, double>& Anterior, bool Ambas, QMap<QString, double>& Importes) {
  for (const TLineaMiembro& l : Miembro.Lineas) {
    // Totals are left to AplicarTotales, even if they carry a definition number.
    if (l.Definicion == 0 || l.Total) continue;
    // A definition line absent from the sums gives 0, which is how an empty map fills a whole
    // column with zeros.
    Importes[l.Nombre + QStringLiteral("AC")] = Actual.value(l.Definicion);
    if (Ambas) Importes[l.Nombre + QStringLiteral("AN")] = Anterior.value(l.Definicion);
  }
}

bool BalanceCuadra(const TMiembroEstado& Miembro, const QMap<QString, double>& Importes, const QString& Columna,
                   const TRedondeoEstado& Redondeo) {
  // A member with no assets total has nothing to compare and passes.
  if (Miembro.TotalActivo.isEmpty()) return true;
  const double d =
      Redondeo(Importes.value(Miembro.TotalActivo + Columna) - Importes.value(Miembro.TotalPasivo + Columna));
  // The comparison is made in whole cents, so a residue of floating point such as 0.0000001 does
  // not count as a difference.
  return std::llround(d * 100) == 0;
}

// The member is held by reference and must outlive this object. The default rounding reads the
// application's currency at this moment.
TCalculoEstado::TCalculoEstado(const TMiembroEstado& Miembro) : miembro_(Miembro) {}

void TCalculoEstado::LeerDefinicionLibro(bool SinContabilidad) {
  // Cleared first, so that an object used again without ledger does not keep the earlier
  // definition.
  definicion_ = TDefinicionLibro();
  if (SinContabilidad) return;
  if (miembro_.Lados <= 0 && !miembro_.SoloLineasPropias) {
    definicion_ = TDefinicionLibro::Leer(miembro_.Tipo);
    return;
  }
  // Only the lines of the member's sides: a NUM beyond them or a line 0
  // counts for nothing.
  QList<TFilaDefinicion> filas;
  for (const TFilaDefinicion& f : LeerTipoLibro(miembro_.Tipo)) {
    const TLadoLineaLibro l = LadoLineaLibro(f.Numero);
    // Lados is 0 here only for a member with SoloLineasPropias; the side filter is then off and
    // the selection below does the work.
    if (miembro_.Lados <= 0 ||
        (f.Numero > 0 && l.Lado >= 1 && l.Lado <= miembro_.Lados && l.Linea >= 1 && l.Linea <= miembro_.LineasLado))
      filas << f;
  }
  if (miembro_.SoloLineasPropias) {
    QSet<int> propias;
    // Total lines that carry a definition number are kept here, whereas LineasColocadasEstado
    // leaves them out. Their rows are therefore read and summed, but do not count as covering an
    // account in the check.
    for (const TLineaMiembro& l : miembro_.Lineas)
      if (l.Definicion > 0) propias.insert(l.Definicion);
    QList<TFilaDefinicion> leidas;
    // Sides 3 and 4 (NUM 201 to 400, line 100 of a side included) stay
    // whole where the member keeps them.
    for (const TFilaDefinicion& f : filas)
      if (propias.contains(f.Numero) || (miembro_.LadosOcultos && f.Numero > 200 && f.Numero <= 400)) leidas << f;
    filas = leidas;
  }
  definicion_ = TDefinicionLibro(filas, MarcasFamilia(FamiliaLibro(miembro_.Tipo)));
}

QSet<int> LineasColocadasEstado(const TMiembroEstado& Miembro) {
  QSet<int> r;
  for (const TLineaMiembro& l : Miembro.Lineas)
    if (l.Definicion > 0 && !l.Total) r.insert(l.Definicion);
  return r;
}

QString CuentaNoColocada(const TMiembroEstado& Miembro, const TDefinicionLibro& Definicion,
                         const QStringList& Cuentas, int DigitosPlan) {
  const QSet<int> colocadas = LineasColocadasEstado(Miembro);
  // With no placed lines the loop below would report the first account, so the check falls back to
  // the whole definition.
  if (colocadas.isEmpty()) return CuentaNoAsignada(Definicion, Cuentas, DigitosPlan);
  for (const QString& c : Cuentas) {
    const QString n = CuentaNormalizada(c, DigitosPlan);
    bool cubierta = false;
    for (auto l = Definicion.Lineas().cbegin(); l != Definicion.Lineas().cend() && !cubierta; ++l) {
      // Lines that reach no box are passed over, except those numbered 201 to 400 when the member
      // keeps its hidden sides.
      if (!colocadas.contains(l.key()) && !(Miembro.LadosOcultos && l.key() > 200 && l.key() <= 400)) continue;
      for (const TElementoLista& e : l.value())
        if (!e.Cuentas.isEmpty() && CoincideCuenta(n, e.Cuentas)) {
          cubierta = true;
          break;
        }
    }
    if (!cubierta) return n;
  }
  return QString();
}

bool TCalculoEstado::ComprobarCuentasAsignadas(const TSeleccionEstado& Seleccion) {
  // Needs the definition loaded beforehand. The condition does not exclude any entry type, so an
  // account used only in the entry the sums leave out must be assigned as well.
  const QString cuenta =
      CuentaNoColocada(miembro_, definicion_, LeerCuentasEstado(7, CondicionComprobacionEstado(miembro_, Seleccion)),
                       Seleccion.DigitosPlan);
  if (cuenta.isEmpty()) return true;
  MensajeAviso(QStringLiteral("La cuenta ") + cuenta +
                   QStringLiteral(" no está asignada a ningún apartado del Libro Oficial"),
               miembro_.AyudaCuentaNoAsignada);
  return false;
}

QMap<int, double> TCalculoEstado::Sumar(int Fichero, const TCadenaFiltro& Condicion, int DigitosPlan) {
  return ImportesDefinicion(definicion_, SaldosPorCuenta(LeerApuntesEstado(Fichero, Condicion), DigitosPlan, redondeo_),
                            miembro_.Signo, redondeo_);
}

QMap<int, double> TCalculoEstado::SumarSaldosActual(const TSeleccionEstado& Seleccion) {
  return Sumar(7, CondicionSumasEstado(miembro_, Seleccion), Seleccion.DigitosPlan);
}

QMap<int, double> TCalculoEstado::SumarSaldosAnterior(TAplicacion& Aplicacion, const TSeleccionEstado& Anterior,
                                                      const QString& BDAnterior) {
  // Reset on each call, so that the flag describes this read and not an earlier one.
  anteriorNoAdjuntado_ = false;
  const TCadenaFiltro condicion = CondicionSumasEstado(miembro_, Anterior);
  if (BDAnterior.isEmpty()) return Sumar(7, condicion, Anterior.DigitosPlan);
  // The previous period lives in another company's database: reached only
  // through the scoped helper, which checks the code; not attached, the
  // column stays 0.
  TEmpresaAdjunta adjunta(Aplicacion, BDAnterior, {7});
  anteriorNoAdjuntado_ = !adjunta.Abierta();
  // The empty result reads as 0 for any line when the boxes are filled.
  if (!adjunta.Abierta()) return {};
  return Sumar(adjunta.Fichero(7), condicion, Anterior.DigitosPlan);
}

QMap<int, double> TCalculoEstado::SumarConvertido(int Fichero, const TCadenaFiltro& Condicion, int DigitosPlan,
                                                  int MonedaActual, int MonedaAnterior) {
  if (MonedaActual == MonedaAnterior) return Sumar(Fichero, Condicion, DigitosPlan);
  // Balances and item sums keep 2 decimals in either direction. From pesetas to euros, an item of
  // 166386.00 becomes 1000.00, and the line then adds its items with the rounding of the run.
  const TRedondeoEstado dos = TRedondeoEstado::ADecimales(2);
  return ImportesDefinicion(definicion_, SaldosPorCuenta(LeerApuntesEstado(Fichero, Condicion), DigitosPlan, dos),
                            miembro_.Signo, dos,
                            [=](double v) { return ConvertirMonedaAnterior(v, MonedaActual, MonedaAnterior); },
                            redondeo_);
}

QMap<int, double> TCalculoEstado::SumarSaldosAnterior(TAplicacion& Aplicacion, const TSeleccionEstado& Anterior,
                                                      const QString& BDAnterior, int MonedaActual,
                                                      int MonedaAnterior) {
  anteriorNoAdjuntado_ = false;
  const TCadenaFiltro condicion = CondicionSumasEstado(miembro_, Anterior);
  if (BDAnterior.isEmpty()) return SumarConvertido(7, condicion, Anterior.DigitosPlan, MonedaActual, MonedaAnterior);
  // The attached database must stay open until the sums return, so this object has to live to the
  // end of the function.
  TEmpresaAdjunta adjunta(Aplicacion, BDAnterior, {7});
  anteriorNoAdjuntado_ = !adjunta.Abierta();
  if (!adjunta.Abierta()) return {};
  return SumarConvertido(adjunta.Fichero(7), condicion, Anterior.DigitosPlan, MonedaActual, MonedaAnterior);
}

QMap<int, double> TCalculoEstado::SumarSaldosApertura(const TSeleccionEstado& Seleccion) {
  return Sumar(7, CondicionAperturaEstado(Seleccion), Seleccion.DigitosPlan);
}

QMap<int, double> TCalculoEstado::SumarSaldosAperturaPerdidas(TAplicacion& Aplicacion, const QString& PeriodoAnterior,
                                                              int Doble, int DigitosPlan, const QString& BDAnterior) {
  const TCadenaFiltro condicion = CondicionAperturaPerdidas(PeriodoAnterior, Doble);
  // Shared by both databases, which differ only in the file number. File 23 holds balances instead
  // of journal lines, but once crossed they follow the same path as the rest.
  auto sumar = [&](int Fichero) {
    return ImportesDefinicion(definicion_,
                              SaldosPorCuenta(LeerAperturaPerdidas(Fichero, condicion), DigitosPlan, redondeo_),
                              miembro_.Signo, redondeo_);
  };
  if (BDAnterior.isEmpty()) return sumar(23);
  TEmpresaAdjunta adjunta(Aplicacion, BDAnterior, {23});
  if (!adjunta.Abierta()) return {};
  return sumar(adjunta.Fichero(23));
}

TResultadoEstado CalcularDesdeContabilidad(const TMiembroEstado& Miembro, const TEjercicioEstado& e) {
  TResultadoEstado r;
  const bool sin = e.SinContabilidad;
  TCalculoEstado calculo(Miembro);
  calculo.LeerDefinicionLibro(sin);
  const TSeleccionEstado& s = e.Actual;
  // Both maps start empty. Without ledger the current column is transferred as zeros, and with no
  // previous exercise the AN boxes of the definition lines are set to 0 as well.
  QMap<int, double> actual, anterior;
  if (!sin) {
    // A refused account leaves Calculado false and no amounts, and neither column is summed.
    if (!calculo.ComprobarCuentasAsignadas(s)) return r;
    actual = calculo.SumarSaldosActual(s);
  }
  TAplicacion* a = ObtenerAplicacion();
  if (e.ExisteAnterior) {
    if (sin) {
      const QMap<QString, double> an = ImportesDocumentoAnterior(
          Miembro.Familia, TDocumentoCuentasAnuales::Leer(e.EjercicioAnterior, Miembro.Documento, Miembro.Familia));
      for (const TLineaMiembro& l : Miembro.Lineas) {
        const QString campo = l.Nombre + QStringLiteral("AN");
        // Takes in the totals too, since the stored document supplies them; a box the document
        // lacks becomes 0.
        r.Importes.insert(campo, an.value(campo));
      }
    } else if (e.AnoActual == 2008) {
      if (Miembro.Apertura2008 == TAperturaEstado::PerdidasGananciasAnterior) {
        // The previous exercise's profit-and-loss entry, read with this
        // period current.
        if (a) anterior = calculo.SumarSaldosAperturaPerdidas(*a, e.EjercicioAnterior, s.Doble, s.DigitosPlan, e.BDAnterior);
      } else {
        // Uses the current selection, because the opening entry is dated on the first day of the
        // current period.
        anterior = calculo.SumarSaldosApertura(s);
      }
      r.AnteriorCompleto = true;
    } else {
      // The copy keeps the Doble option, the activity and the chart's digits, so that both columns
      // are computed on the same terms.
      TSeleccionEstado sa = s;
      sa.Periodo = e.EjercicioAnterior;
      sa.FechaInicial = e.FechaInicialAnterior;
      sa.FechaFinal = e.FechaFinalAnterior;
      // Without this the copy would still filter by the exercise of the current column while
      // asking for the previous year's dates.
      if (Miembro.CondicionEjercicio) sa.Ejercicio = e.EjercicioAnterior;
      if (a) anterior = calculo.SumarSaldosAnterior(*a, sa, e.BDAnterior);
    }
    if (e.EjercicioCerrado && Miembro.NotasAnterior)
      r.Notas = ::TraspasarNotasAnterior(
          Miembro.Familia, TDocumentoCuentasAnuales::Leer(e.EjercicioAnterior, Miembro.Documento, Miembro.Familia));
  }
  // Without ledger the previous boxes already hold the stored figures.
  TraspasarImportes(Miembro, actual, anterior, !e.ExisteAnterior || !sin, r.Importes);
  // Set last, so an exception on the way never leaves a result marked as calculated.
  r.Calculado = true;
  return r;
}

