/*
 * Adds up the movements of a trial balance, line by line and band by band, and gives the texts and
 * column layout of its listing. Iniciar stores the selection and reads the first chunk of
 * movements in subaccount order. The lines and each chosen band then walk those chunks forward on
 * cursors of their own, so codes must be asked for in ascending order within each level. Chunks
 * are read on demand and dropped once no open cursor needs them. Amounts stay in the object for
 * TextoCelda and TextoTotal until they are overwritten.
 */
#include "accounting/CalculoBalance.h"

#include <QSet>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesNumeros.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

// Zeros on the left bring the code to the width of its level, then Relleno on the right brings it
// to the plan's length. Code "5" with width 2, 8 digits and filler "9" becomes "05" and then
// "05999999". A longer code is not cut.
QString Rellenar(const QString& Codigo, int Ancho, int Digitos, QChar Relleno) {
  QString c = Codigo.trimmed();
  if (c.size() < Ancho) c = QString(Ancho - c.size(), QLatin1Char('0')) + c;
  if (c.size() < Digitos) c += QString(Digitos - c.size(), Relleno);
  return c;
}

// A bound of levels 2 to 4: 0 reaches to all zeros or all nines.
QString Limite(int Codigo, int Ancho, int Digitos, QChar Relleno) {
  if (Codigo == 0) return QString(Digitos, Relleno);
  // The number has lost any leading zeros, and the width gives them back; account 430 as an upper
  // bound of 8 digits is "43099999".
  return Rellenar(QString::number(Codigo), Ancho, Digitos, Relleno);
}

// Rounding at each addition stops binary remainders from piling up, which the comparisons with
// exactly 0 further down depend on.
double Sumar(double Suma, double Importe) { return RedondearImporte(Suma + Importe); }

// Each amount of i added to Suma.
void Acumular(TImportesBalance& Suma, const TImportesBalance& i) {
  Suma.Apertura = Sumar(Suma.Apertura, i.Apertura);
  Suma.DebePeriodo = Sumar(Suma.DebePeriodo, i.DebePeriodo);
  Suma.HaberPeriodo = Sumar(Suma.HaberPeriodo, i.HaberPeriodo);
  // Debtor and creditor balances are added as they come, not netted: a line with a debtor balance
  // of 100 and one with a creditor balance of 40 total 100 and 40, not 60 and 0.
  Suma.SaldoPerDeudor = Sumar(Suma.SaldoPerDeudor, i.SaldoPerDeudor);
  Suma.SaldoPerAcreedor = Sumar(Suma.SaldoPerAcreedor, i.SaldoPerAcreedor);
  Suma.SaldoPeriodo = Sumar(Suma.SaldoPeriodo, i.SaldoPeriodo);
  Suma.DebeAcumulado = Sumar(Suma.DebeAcumulado, i.DebeAcumulado);
  Suma.HaberAcumulado = Sumar(Suma.HaberAcumulado, i.HaberAcumulado);
  Suma.SaldoAcuDeudor = Sumar(Suma.SaldoAcuDeudor, i.SaldoAcuDeudor);
  Suma.SaldoAcuAcreedor = Sumar(Suma.SaldoAcuAcreedor, i.SaldoAcuAcreedor);
  Suma.SaldoAcumulado = Sumar(Suma.SaldoAcumulado, i.SaldoAcumulado);
}

// No debit or credit in the period or the year.
bool SinMovimientos(const TImportesBalance& i) {
  // Looks at debits and credits, not at balances: 100 against 100 still counts as movement.
  return i.DebePeriodo == 0 && i.HaberPeriodo == 0 && i.DebeAcumulado == 0 && i.HaberAcumulado == 0;
}

// Without the zero-balance choice, a line leaves the listing when it has
// no balance its kind shows: kind 1 neither the period's nor the year's, 2
// not the year's, 3 not the period's.
bool SinSaldoPedido(const TSeleccionBalance& s, double Periodo, double Acumulado) {
  if (s.Saldo0) return false;
  // With a period balance of 0 and a year balance of 50, kinds 1 and 2 keep the line and kind 3
  // drops it.
  if (s.Tipo == 1) return Periodo == 0 && Acumulado == 0;
  if (s.Tipo == 2) return Acumulado == 0;
  return s.Tipo == 3 && Periodo == 0;
}

}  // namespace

// Serves both the level of the lines and the number of a band, since bands 1 to 4 have the same
// widths as levels 1 to 4.
int AnchoNivelBalance(int Nivel, int DigitosAuxiliar, int DigitosPlan) {
  switch (Nivel) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return DigitosAuxiliar;
    default: return DigitosPlan;
  }
}

// The subaccounts below a code: "43" of width 2 in a plan of 8 digits gives "43000000" to
// "43999999". The bounds are compared as text, so they follow numeric order only among codes of
// equal length.
TRangoSubcuentas RangoSubcuentas(const QString& Codigo, int Ancho, int DigitosPlan) {
  // A code of full width stands for itself, and both bounds are the same.
  if (Ancho >= DigitosPlan) return {Codigo.trimmed(), Codigo.trimmed()};
  return {Rellenar(Codigo, Ancho, DigitosPlan, QLatin1Char('0')), Rellenar(Codigo, Ancho, DigitosPlan, QLatin1Char('9'))};
}

TRangoSubcuentas RangoSeleccionBalance(const TSeleccionBalance& s) {
  const int d = s.DigitosPlan;
  const QChar cero = QLatin1Char('0'), nueve = QLatin1Char('9');
  switch (s.Nivel) {
    case 1: return {QString(d, cero), QString(d, nueve)};
    // The final code is filled with nines so that the subaccounts under it are included: subgroups
    // 40 to 43 reach "43999999".
    case 2: return {Limite(s.SubgrupoInicial, 2, d, cero), Limite(s.SubgrupoFinal, 2, d, nueve)};
    case 3: return {Limite(s.CuentaInicial, 3, d, cero), Limite(s.CuentaFinal, 3, d, nueve)};
    case 4:
      return {Limite(s.AuxiliarInicial, s.DigitosAuxiliar, d, cero), Limite(s.AuxiliarFinal, s.DigitosAuxiliar, d, nueve)};
    default:
      // An empty bound leaves that end of the range open.
      return {s.SubcuentaInicial.trimmed().isEmpty() ? QString(d, cero) : s.SubcuentaInicial.trimmed(),
              s.SubcuentaFinal.trimmed().isEmpty() ? QString(d, nueve) : s.SubcuentaFinal.trimmed()};
  }
}

// Decides which file the movements come from: Leer uses file 25 when this is true and file 7
// otherwise.
bool AnaliticaBalance(const TSeleccionBalance& s) { return !s.GrupoAnalitica.isEmpty() || s.SubgrupoAnalitica != 0; }

namespace {

// The movement condition with the range starting at subaccount Desde
// (after it when Despues) instead of the range's own first one, so that a
// chunk's read starts there on the index rather than filtering from the
// range's start.
TCadenaFiltro CondicionDesde(const TSeleccionBalance& s, const QString& Desde, bool Despues) {
  TCadenaFiltro f;
  // Starts at InicioPeriodo, not at Desde, because the year's amounts need the earlier movements
  // too; Contar separates those of the period.
  f << MayorIgual(QStringLiteral("FEC"), s.InicioPeriodo) << MenorIgual(QStringLiteral("FEC"), s.Hasta);
  if (const std::optional<TCondicion> d = CondicionDoble(s.Doble, TLecturaDoble::Pantalla)) f << *d;
  const TRangoSubcuentas r = RangoSeleccionBalance(s);
  // A start before the range falls back to the range's first subaccount, so a read cannot widen
  // the selection.
  if (Desde.isEmpty() || Desde < r.Primera)
    f << MayorIgual(QStringLiteral("CTA"), r.Primera);
  else
    f << (Despues ? Mayor(QStringLiteral("CTA"), Desde) : MayorIgual(QStringLiteral("CTA"), Desde));
  f << MenorIgual(QStringLiteral("CTA"), r.Ultima);
  if (s.Actividad != 0)
    if (const std::optional<TCondicion> a = CondicionSerieActividad(QString(), s.Actividad)) f << *a;
  if (!s.GrupoAnalitica.isEmpty()) {
    TCondicion grupo = Igual(QStringLiteral("GRU"), s.GrupoAnalitica);
    if (s.SubgrupoAnalitica != 0) grupo = grupo && Igual(QStringLiteral("SUB"), s.SubgrupoAnalitica);
    // A movement with a distribution table passes whatever its own group, since its share for the
    // chosen group is only known when Contar applies the percentages.
    f << (grupo || TCondicion("TABREP<>''"_sql));
  }
  return f;
}

}  // namespace

TCadenaFiltro CondicionApuntes(const TSeleccionBalance& s) { return CondicionDesde(s, QString(), false); }

QList<TMovimientoBalance> TCalculoBalance::Leer(const TCadenaFiltro& Filtro, int Limite, bool& Limitada) {
  QList<TMovimientoBalance> filas;
  // Stays false on the fallback path below, which reads without a bound; LeerTrozo then knows that
  // the rows are complete.
  Limitada = false;
  const int fichero = analitica_ ? 25 : 7;
  const QString orden = QStringLiteral("CTA");
  const QString campos = analitica_ ? QStringLiteral("FEC,TABREP,IMPDEB,IMPHAB") : QStringLiteral("ASITIP,FEC,DEB,HAB");
  const QString deb = analitica_ ? QStringLiteral("IMPDEB") : QStringLiteral("DEB");
  const QString hab = analitica_ ? QStringLiteral("IMPHAB") : QStringLiteral("HAB");
  TLecturaDirecta r;
  if (r.Abrir(fichero, orden, QStringLiteral("CTA,") + campos, 0, Filtro, Limite)) {
    // Says that a bound was in force, not that it was reached; LeerTrozo compares the row count to
    // find that out.
    Limitada = Limite > 0;
    const int cta = r.Columna(QStringLiteral("CTA")), fec = r.Columna(QStringLiteral("FEC"));
    // Just one of these two columns is requested, depending on the file, hence the tests for a
    // negative index in the loop.
    const int tip = r.Columna(QStringLiteral("ASITIP")), tab = r.Columna(QStringLiteral("TABREP"));
    const int d = r.Columna(deb), h = r.Columna(hab);
    if (Limite > 0) filas.reserve(Limite);
    while (r.Siguiente()) {
      TMovimientoBalance m;
      m.Cuenta = r.Texto(cta).trimmed();
      m.Fecha = static_cast<int>(r.Entero(fec));
      if (tip >= 0) m.TipoAsiento = static_cast<int>(r.Entero(tip));
      if (tab >= 0) m.Tabla = r.Texto(tab).trimmed();
      m.Debe = r.Real(d);
      m.Haber = r.Real(h);
      filas.append(std::move(m));
    }
    return filas;
  }
  // When the direct read does not open, the same rows are read through an ordinary query, whole
  // and in the same order.
  const TConsultaAbierta c(AbrirConsulta(fichero, orden, QStringLiteral("CTA,") + campos, 0, Filtro));
  if (!c) return filas;
  for (c->First(); !c->Eof(); c->Next()) {
    TMovimientoBalance m;
    m.Cuenta = c->FieldByName(QStringLiteral("CTA"))->AsString().trimmed();
    m.Fecha = static_cast<int>(c->FieldByName(QStringLiteral("FEC"))->AsInteger());
    if (!analitica_) m.TipoAsiento = static_cast<int>(c->FieldByName(QStringLiteral("ASITIP"))->AsInteger());
    if (analitica_) m.Tabla = c->FieldByName(QStringLiteral("TABREP"))->AsString().trimmed();
    m.Debe = c->FieldByName(deb)->AsFloat();
    m.Haber = c->FieldByName(hab)->AsFloat();
    filas.append(m);
  }
  return filas;
}

void TCalculoBalance::LeerTrozo() {
  const TCadenaFiltro f = CondicionDesde(seleccion_, desde_, despues_);
  // Without a positive ContadorConsultas there is no bound, and everything arrives in one chunk.
  const int limite = ContadorConsultas > 0 ? ContadorConsultas : 0;
  bool limitada = false;
  QList<TMovimientoBalance> filas = Leer(f, limite, limitada);
  // Fewer rows than the bound means that the range is exhausted. Exactly as many may hide more, so
  // one further read follows, which can come back empty.
  if (!limitada || filas.size() < limite) {
    leidoTodo_ = true;
  } else {
    // The last subaccount may go on past the bound: it is left to the next
    // chunk, or read whole when it fills the chunk alone.
    const QString ultima = filas.constLast().Cuenta;
    while (!filas.isEmpty() && filas.constLast().Cuenta == ultima) filas.removeLast();
    // With a bound of 1000 and the last 30 rows belonging to "43000005", those 30 are discarded
    // and the next read starts again at that subaccount. No subaccount is therefore split between
    // two chunks.
    desde_ = ultima;
    // If nothing is left, the subaccount filled the chunk; it is read whole just below, and the
    // next chunk must start after it or it would be counted twice.
    despues_ = filas.isEmpty();
    if (filas.isEmpty()) {
      // Built on condicion_, the selection's full condition, so dates and other filters still
      // apply; only the bound is lifted.
      TCadenaFiltro una = condicion_;
      una << Igual(QStringLiteral("CTA"), ultima);
      filas = Leer(una, 0, limitada);
    }
  }
  trozos_.append(std::make_shared<const QList<TMovimientoBalance>>(std::move(filas)));
}

const QList<TMovimientoBalance>* TCalculoBalance::Trozo(int k) {
  while (trozos_.size() <= k && !leidoTodo_) LeerTrozo();
  // Null tells Recorrer that there are no more movements. A dropped chunk would give null as well,
  // but Liberar keeps those that open cursors still have ahead.
  return k < trozos_.size() ? trozos_.at(k).get() : nullptr;
}

void TCalculoBalance::Liberar() {
  // Looks for the earliest chunk on which an open cursor stands. With the lines on chunk 5 and the
  // groups on chunk 3, chunks 0 to 2 can go. An open cursor that is not advanced holds back every
  // chunk from its own onwards.
  int primero = lineas_.Abierta ? lineas_.Trozo : trozos_.size();
  for (const TCorriente& c : niveles_)
    if (c.Abierta) primero = std::min(primero, c.Trozo);
  // The entries are emptied but not removed, because the cursors refer to chunks by index.
  for (int k = 0; k < primero && k < trozos_.size(); ++k) trozos_[k].reset();
}

void TCalculoBalance::Iniciar(const TSeleccionBalance& Seleccion, const std::function<void(const QString&)>& Progreso) {
  seleccion_ = Seleccion;
  importes_ = TImportesBalance();
  bandas_.fill(TImportesBalance());
  totales_ = TTotalesBalance();
  // The cached percentages depend on the chosen group and subgroup, so they cannot outlive the
  // selection.
  tablas_.clear();
  analitica_ = AnaliticaBalance(Seleccion);
  condicion_ = CondicionApuntes(Seleccion);
  if (!analitica_ && Progreso) Progreso(QStringLiteral("Leyendo subcuentas"));
  trozos_.clear();
  leidoTodo_ = false;
  desde_.clear();
  despues_ = false;
  lineas_ = TCorriente();
  lineas_.Abierta = true;
  // The first read is done here, right after the progress message for it, rather than on the first
  // line asked for.
  Trozo(0);
  static const char* const kTextos[4] = {"Leyendo grupos", "Leyendo subgrupos", "Leyendo cuentas",
                                         "Leyendo cuentas auxiliares"};
  // Every level stream walks the same ordered chunks on a cursor of its own.
  for (int n = 0; n < 4; ++n) {
    // Reset before the test, so that a level open in an earlier run is closed if it is not chosen
    // now. A closed cursor reads nothing and holds back no chunk.
    niveles_[n] = TCorriente();
    if (!Seleccion.Agrupacion[n]) continue;
    if (Progreso) Progreso(QString::fromUtf8(kTextos[n]));
    niveles_[n].Abierta = true;
  }
}

// Drops the movements but leaves totals, bands and the last line's amounts in place, so their
// texts can still be asked for.
void TCalculoBalance::Terminar() {
  lineas_ = TCorriente();
  for (TCorriente& c : niveles_) c = TCorriente();
  trozos_.clear();
}

// The percentages of one table that fall to the chosen group and subgroup; there may be several,
// one for each matching row.
QList<double> TCalculoBalance::Porcentajes(const QString& Tabla) {
  const auto i = tablas_.constFind(Tabla);
  if (i != tablas_.constEnd()) return *i;
  TCadenaFiltro f;
  f << Igual(QStringLiteral("COD"), Tabla) << Igual(QStringLiteral("GRU"), seleccion_.GrupoAnalitica);
  if (seleccion_.SubgrupoAnalitica != 0) f << Igual(QStringLiteral("SUB"), seleccion_.SubgrupoAnalitica);
  QList<double> r;
  const TConsultaAbierta c(AbrirConsulta(44, QStringLiteral("COD,LIN"), QStringLiteral("GRU,SUB,POR"), 0, f));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) r << c->FieldByName(QStringLiteral("POR"))->AsFloat();
  // An empty result is cached too, so a table with nothing for the group is not queried again for
  // each movement.
  tablas_.insert(Tabla, r);
  return r;
}

// Adds one movement to i. Movimientos is only ever set to true, so the caller must start it at
// false.
bool TCalculoBalance::Contar(const TMovimientoBalance& m, TImportesBalance& i, bool& Movimientos) {
  const TSeleccionBalance& s = seleccion_;
  // The upper date needs no test because the query already stops at Hasta.
  const bool enPeriodo = m.Fecha >= s.Desde;
  if (analitica_) {
    double debe = m.Debe, haber = m.Haber;
    if (!m.Tabla.isEmpty()) {
      // The shares replace the full amount: a debit of 200 with percentages 25 and 10 counts as 50
      // + 20 = 70. A table with no rows for the group leaves 0.
      debe = 0;
      haber = 0;
      for (double por : Porcentajes(m.Tabla)) {
        debe = Sumar(debe, RedondearImporte(m.Debe * por / 100));
        haber = Sumar(haber, RedondearImporte(m.Haber * por / 100));
      }
    }
    i.DebeAcumulado = Sumar(i.DebeAcumulado, debe);
    i.HaberAcumulado = Sumar(i.HaberAcumulado, haber);
    if (enPeriodo) {
      i.DebePeriodo = Sumar(i.DebePeriodo, debe);
      i.HaberPeriodo = Sumar(i.HaberPeriodo, haber);
    }
    // Set even when the share is 0. Entry types and the opening amount play no part in the
    // analytical reading.
    Movimientos = true;
    return true;
  }
  const int t = m.TipoAsiento;
  // Types 4 and 5 reach the year's amounts only when the selection includes them; the other types
  // always do.
  const bool acumulado = t == 4 ? s.IncluirPyG : t == 5 ? s.IncluirCierre : true;
  // Types 4 and 5 never enter the period, whatever the selection says. Type 3 enters it only with
  // IncluirApertura. Whatever counts here has also counted for the year, so Movimientos needs no
  // setting in this branch.
  const bool periodo = enPeriodo && (t == 3 ? s.IncluirApertura : t != 4 && t != 5);
  if (acumulado) {
    i.DebeAcumulado = Sumar(i.DebeAcumulado, m.Debe);
    i.HaberAcumulado = Sumar(i.HaberAcumulado, m.Haber);
    Movimientos = true;
  }
  if (periodo) {
    i.DebePeriodo = Sumar(i.DebePeriodo, m.Debe);
    i.HaberPeriodo = Sumar(i.HaberPeriodo, m.Haber);
  }
  // Kept apart from both sums: an opening debit of 1000 gives Apertura 1000 even when
  // IncluirApertura leaves it out of the period.
  if (t == 3) i.Apertura = Sumar(i.Apertura, m.Debe - m.Haber);
  return acumulado || periodo || t == 3;
}

// Hands Tomar the movements of Rango and leaves the cursor after them. The cursor never goes back,
// so the ranges given to one cursor must ascend; a range behind it finds nothing.
void TCalculoBalance::Recorrer(TCorriente& c, const TRangoSubcuentas& Rango,
                               const std::function<void(const TMovimientoBalance&)>& Tomar) {
  if (!c.Abierta) return;
  for (;;) {
    const QList<TMovimientoBalance>* filas = Trozo(c.Trozo);
    if (!filas) return;
    // Also steps over an empty chunk, which a last read without rows can leave.
    if (c.Posicion >= filas->size()) {
      ++c.Trozo;
      c.Posicion = 0;
      // Must follow the step to the next chunk, or this cursor would still hold the finished one.
      // The call may destroy the list behind filas, so the loop fetches it again.
      Liberar();
      continue;
    }
    const TMovimientoBalance& m = filas->at(c.Posicion);
    if (m.Cuenta > Rango.Ultima) return;  // stays for the next code
    // Movements below the range belong to codes that were not asked for; they are passed over for
    // good.
    if (m.Cuenta >= Rango.Primera) Tomar(m);
    ++c.Posicion;
  }
}

// Derives the balances from debits and credits already added. Debit 150 and credit 200 give debtor
// 0, creditor 50 and a signed balance of -50; equal sums give 0 in all three.
void TCalculoBalance::Saldos(TImportesBalance& i) const {
  auto redondeo = [this](double x) { return seleccion_.Moneda == 2 ? Redondear(2, x) : RedondearImporte(x); };
  const bool deudorPer = i.DebePeriodo > i.HaberPeriodo;
  i.SaldoPerDeudor = deudorPer ? redondeo(i.DebePeriodo - i.HaberPeriodo) : 0;
  i.SaldoPerAcreedor = deudorPer ? 0 : redondeo(i.HaberPeriodo - i.DebePeriodo);
  const bool deudorAcu = i.DebeAcumulado > i.HaberAcumulado;
  i.SaldoAcuDeudor = deudorAcu ? redondeo(i.DebeAcumulado - i.HaberAcumulado) : 0;
  i.SaldoAcuAcreedor = deudorAcu ? 0 : redondeo(i.HaberAcumulado - i.DebeAcumulado);
  i.SaldoPeriodo = redondeo(i.DebePeriodo - i.HaberPeriodo);
  i.SaldoAcumulado = redondeo(i.DebeAcumulado - i.HaberAcumulado);
}

// Fills importes_ for one code and uses up its movements. A second call for the same code finds
// the cursor past them and returns false with zero amounts.
bool TCalculoBalance::SumarLinea(const QString& Codigo) {
  const TSeleccionBalance& s = seleccion_;
  importes_ = TImportesBalance();
  const TRangoSubcuentas rango =
      RangoSubcuentas(Codigo, AnchoNivelBalance(s.Nivel, s.DigitosAuxiliar, s.DigitosPlan), s.DigitosPlan);
  bool movimientos = false;
  Recorrer(lineas_, rango, [&](const TMovimientoBalance& m) { Contar(m, importes_, movimientos); });
  return movimientos;
}

bool TCalculoBalance::ChequeoLinea(const QString& Codigo) {
  const TSeleccionBalance& s = seleccion_;
  // SumarLinea has to stay first in the condition: it moves the cursor and fills importes_ at
  // every level, while the early exit is for level 5 only.
  if (!SumarLinea(Codigo) && s.Nivel == 5) return false;
  TImportesBalance& i = importes_;
  Saldos(i);
  // A line without debits or credits is dropped even when zero balances are asked for; Saldo0 only
  // keeps lines whose movements cancel out.
  if (SinMovimientos(i) || SinSaldoPedido(s, i.SaldoPeriodo, i.SaldoAcumulado)) return false;
  // Comes after Saldos because the balances are added too, and after the filters so that the
  // totals match the lines accepted.
  Acumular(totales_, i);
  return true;
}

// Same sums as ChequeoLinea but with no filter and no effect on the totals. Both advance the line
// cursor, so a code can go through only one of them.
bool TCalculoBalance::MovimientosLinea(const QString& Codigo) {
  const bool movimientos = SumarLinea(Codigo);
  Saldos(importes_);
  return movimientos;
}

bool TCalculoBalance::ChequeoCabecera(int NumeroCabecera, const QString& Codigo) {
  const TSeleccionBalance& s = seleccion_;
  if (NumeroCabecera < 1 || NumeroCabecera > 4 || !s.Agrupacion[NumeroCabecera - 1]) return false;
  TImportesBalance& banda = bandas_[NumeroCabecera - 1];
  // Cleared before counting, so a band that ends up with nothing does not show the amounts of the
  // previous code.
  banda = TImportesBalance();
  const TRangoSubcuentas rango =
      RangoSubcuentas(Codigo, AnchoNivelBalance(NumeroCabecera, s.DigitosAuxiliar, s.DigitosPlan), s.DigitosPlan);
  bool impresa = false;
  // Each movement is judged on its own.
  Recorrer(niveles_[NumeroCabecera - 1], rango, [&](const TMovimientoBalance& m) {
    TImportesBalance uno;
    bool movimientos = false;
    Contar(m, uno, movimientos);
    // For kind 3 without zero balances, a movement dated before Desde has a period balance of 0
    // and stays out of the band altogether, its year amounts included.
    if (SinMovimientos(uno) || SinSaldoPedido(s, RedondearImporte(uno.DebePeriodo - uno.HaberPeriodo),
                                              RedondearImporte(uno.DebeAcumulado - uno.HaberAcumulado)))
      return;
    // The movement has no balances yet; the band's are worked out below.
    Acumular(banda, uno);
    impresa = true;
  });
  if (impresa) Saldos(banda);
  return impresa;
}

// Banda 1 to 4 reads that band; any other value reads the current line. The amounts are those of
// the last ChequeoCabecera or line call.
QString TCalculoBalance::TextoCelda(int Desplazamiento, int Banda) const {
  const TImportesBalance& i = Banda >= 1 && Banda <= 4 ? bandas_.at(Banda - 1) : importes_;
  const bool inicial = seleccion_.ColumnaSaldoInicial;
  double v = 0;
  switch (seleccion_.Tipo) {
    case 1: {
      // The order of these values is the order of the columns laid out by LineasImporte; the two
      // must change together.
      const double valores[6] = {i.DebePeriodo, i.HaberPeriodo, i.SaldoPeriodo,
                                 i.DebeAcumulado, i.HaberAcumulado, i.SaldoAcumulado};
      if (Desplazamiento < 0 || Desplazamiento > 5) return QString();
      v = valores[Desplazamiento];
      break;
    }
    case 2: {
      // An opening column that was not asked for keeps its place with a 0, which prints blank, so
      // the later offsets do not shift.
      const double valores[5] = {inicial ? i.Apertura : 0, i.DebeAcumulado, i.HaberAcumulado, i.SaldoAcuDeudor,
                                 i.SaldoAcuAcreedor};
      if (Desplazamiento < 0 || Desplazamiento > 4) return QString();
      v = valores[Desplazamiento];
      break;
    }
    default: {
      const double valores[5] = {inicial ? i.Apertura : 0, i.DebePeriodo, i.HaberPeriodo, i.SaldoPerDeudor,
                                 i.SaldoPerAcreedor};
      if (Desplazamiento < 0 || Desplazamiento > 4) return QString();
      v = valores[Desplazamiento];
      break;
    }
  }
  // A zero amount in a line or band is left blank.
  return v == 0 ? QString() : ImporteATexto(true, v);
}

// Same columns as TextoCelda, taken from totales_. A zero total is written out with two decimals
// instead of left blank; with a decimal comma, 1234.5 reads "1234,50".
QString TCalculoBalance::TextoTotal(int Desplazamiento) const {
  const TTotalesBalance& t = totales_;
  const double apertura = seleccion_.ColumnaSaldoInicial ? t.Apertura : 0;
  double v = 0;
  switch (seleccion_.Tipo) {
    case 1: {
      const double valores[6] = {t.DebePeriodo,   t.HaberPeriodo,   t.SaldoPeriodo,
                                 t.DebeAcumulado, t.HaberAcumulado, t.SaldoAcumulado};
      if (Desplazamiento < 0 || Desplazamiento > 5) return QString();
      v = valores[Desplazamiento];
      break;
    }
    case 2: {
      const double valores[5] = {apertura, t.DebeAcumulado, t.HaberAcumulado, t.SaldoAcuDeudor, t.SaldoAcuAcreedor};
      if (Desplazamiento < 0 || Desplazamiento > 4) return QString();
      v = valores[Desplazamiento];
      break;
    }
    default: {
      const double valores[5] = {apertura, t.DebePeriodo, t.HaberPeriodo, t.SaldoPerDeudor, t.SaldoPerAcreedor};
      if (Desplazamiento < 0 || Desplazamiento > 4) return QString();
      v = valores[Desplazamiento];
      break;
    }
  }
  // Under an opening column left empty in the lines (kinds 2 and 3 without
  // "Ver saldo inicial") the total is left empty too.
  if (seleccion_.Tipo != 1 && Desplazamiento == 0 && !seleccion_.ColumnaSaldoInicial) return QString();
  // The program's own decimal separator, as the listing reads numbers.
  return QString::number(v, 'f', 2).replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
}

namespace {

// The field, title and left position of a code column. The texts are UTF-8 literals, converted
// when the layout is built.
struct TColumnaBanda {
  const char* Campo;
  const char* Titulo;
  int Izquierda;
};

// One layout string for each amount column, six or five. With Seis and Marca "{3}0", and neither
// total nor titles, the first is "{1}1{3}0{4}COD{5}{7}350{8}99{9}14".
QStringList LineasImporte(bool Seis, const QString& Marca, bool Total, bool Titulos) {
  static const int seis[6] = {350, 470, 590, 710, 830, 950};
  static const int cinco[5] = {420, 550, 680, 810, 940};
  static const char* const titulos[6] = {"Debe Periodo", "Haber Periodo", "Saldo Periodo",
                                         "Debe Acum.",   "Haber Acum.",   "Saldo Acum."};
  QStringList r;
  const int n = Seis ? 6 : 5;
  for (int k = 0; k < n; ++k) {
    // Only the six-column layout has titles here; with five columns the title stays empty even
    // when Titulos is true.
    const QString titulo = Titulos && Seis ? QString::fromUtf8(titulos[k]) : QString();
    r << QStringLiteral("{1}1%1{4}COD{5}%2{7}%3{8}99{9}14%4")
             .arg(Marca, titulo)
             .arg(Seis ? seis[k] : cinco[k])
             .arg(Total ? QStringLiteral("{25}*") : QString());
  }
  return r;
}

}  // namespace

// Gives the layout strings in a fixed order: for each level above Nivel a title and its amounts,
// then the line's code, name and amounts. PrimeraEtiquetaLinea and PrimeraEtiquetaBanda count
// positions in this order, so adding or moving a string here means changing them.
QStringList DisenoListadoBalance(int Nivel, bool Seis) {
  static const int marcas[4] = {3, 21, 22, 26};
  const TColumnaBanda bandas[4] = {{"GRU", "Grupo", 1},
                                   {"SUB", Nivel == 3 ? "Subgr." : "Subgrupo", 10},
                                   {"CTA", "Cuenta", 20},
                                   {"CTAAUX", Seis ? "Cuenta auxiliar" : "Cuenta Auxiliar", 30}};
  const TColumnaBanda detalle[5] = {{"COD", "Grupo", 1},
                                    {"COD", "Subgr.", 10},
                                    {"COD", "Cuenta", 20},
                                    {"COD", Seis ? "Cta. Auxiliar" : "Cta. Aux.", 30},
                                    {"COD", "Subcuenta", 40}};
  static const int nombres[5] = {50, 50, 70, 120, 130};
  QStringList r;
  for (int n = 0; n < Nivel - 1 && n < 4; ++n) {
    r << QStringLiteral("{1}1{%1}1{4}%2{5}%3{7}%4{9}2{13}0{14}NOM")
             .arg(marcas[n])
             .arg(QString::fromUtf8(bandas[n].Campo), QString::fromUtf8(bandas[n].Titulo))
             .arg(bandas[n].Izquierda);
    r << LineasImporte(Seis, QStringLiteral("{%1}0").arg(marcas[n]), false, false);
  }
  // The same clamp as in PrimeraEtiquetaLinea, so that both agree on a level outside 1 to 5.
  const int d = qBound(1, Nivel, 5) - 1;
  r << QStringLiteral("{1}1{4}COD{5}%1{7}%2{9}%3")
           .arg(QString::fromUtf8(detalle[d].Titulo))
           .arg(detalle[d].Izquierda)
           .arg(Nivel >= 5 ? 1 : 2);
  r << QStringLiteral("{1}1{4}NOM{5}Descripción{7}%1{9}1").arg(nombres[d]);
  // Only the line's amounts carry the total mark and the titles; the band amounts above have
  // neither.
  r << LineasImporte(Seis, QString(), true, true);
  return r;
}

// Each band takes one title and 6 or 5 amounts. At level 3 with six columns, two bands fill
// positions 1 to 14, the code is 15, the name 16, and the first amount 3 + 2 * 7 = 17.
int PrimeraEtiquetaLinea(int Nivel, bool Seis) { return 3 + (qBound(1, Nivel, 5) - 1) * (Seis ? 7 : 6); }

// Skips the bands before it and its own title: band 2 with six columns starts its amounts at 2 + 7
// = 9.
int PrimeraEtiquetaBanda(int Banda, bool Seis) { return 2 + (qBound(1, Banda, 4) - 1) * (Seis ? 7 : 6); }

// Finds subaccounts that have movements in the selection but no record in the subaccount file, and
// returns that file with them added. Null means that there is nothing to add, that the selection
// is analytical, or that the copy could not be made.
TClientDataSet* SubcuentasConHuerfanas(const TSeleccionBalance& s, int FicheroSubcuentas, const TCadenaFiltro& Rango) {
  if (AnaliticaBalance(s)) return nullptr;
  QSet<QString> fichas;
  // Read without Rango on purpose: a subaccount recorded outside the range must not pass for a
  // missing one.
  for (const TFilaDatos& r : LeerFilasFicheroCampos(FicheroSubcuentas, QStringLiteral("COD"), QStringLiteral("COD"), 0, {}))
    fichas.insert(r.value(QStringLiteral("COD")).toString().trimmed());
  QStringList huerfanas;
  for (const TFilaDatos& r :
       LeerFilasFicheroCampos(7, QStringLiteral("CTA"), QStringLiteral("CTA"), 2, CondicionApuntes(s))) {
    const QString c = r.value(QStringLiteral("CTA")).toString().trimmed();
    if (c.isEmpty() || fichas.contains(c)) continue;
    // These bounds apply at every level, while CondicionApuntes uses them only at the subaccount
    // level.
    if (!s.SubcuentaInicial.trimmed().isEmpty() && c < s.SubcuentaInicial.trimmed()) continue;
    if (!s.SubcuentaFinal.trimmed().isEmpty() && c > s.SubcuentaFinal.trimmed()) continue;
    huerfanas << c;
  }
  if (huerfanas.isEmpty()) return nullptr;
  return FicheroConCodigosAnadidos(FicheroSubcuentas, Rango, huerfanas, qMax(s.DigitosAuxiliar, 4));
}

// The records of Rango plus one for each code given, in code order. The additions go to a copy,
// and the codes are not checked against those already there.
TClientDataSet* FicheroConCodigosAnadidos(int Fichero, const TCadenaFiltro& Rango, const QStringList& Codigos,
                                          int DigitosAuxiliar) {
  const TConsultaAbierta consulta(AbrirConsulta(Fichero, QStringLiteral("COD"), QStringLiteral("*"), 0, Rango));
  if (!consulta) return nullptr;
  // A copy the missing ones can be added to.
  const TConsultaAbierta copia(CopiarConsultaFiltrada(consulta.get(), TCadenaFiltro()));
  if (!copia) return nullptr;
  TClientDataSet* d = copia.get();
  const int auxiliar = DigitosAuxiliar;
  for (const QString& c : Codigos) {
    d->Append();
    const auto poner = [d](const char* Columna, const QVariant& v) {
      // Files differ in their columns; one that the file lacks is skipped.
      if (TField* f = d->FindField(QString::fromLatin1(Columna))) f->setValue(v);
    };
    poner("COD", c);
    // The upper levels are prefixes of the code, stored as numbers: "43000001" with 4 auxiliary
    // digits gives 4, 43, 430 and 4300. The bands need them to group the added records.
    poner("GRU", c.left(1).toLongLong());
    poner("SUB", c.left(2).toLongLong());
    poner("CTA", c.left(3).toLongLong());
    poner("CTAAUX", c.left(auxiliar).toLongLong());
    d->Post();
  }
  // In code order, as the listing and the workbook walk them.
  return CopiarConsultaOrdenada(d, QStringLiteral("COD"), 0);
}
