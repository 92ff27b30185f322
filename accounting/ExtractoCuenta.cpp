/*
 * Prepares account statements, general and analytic: the filters of the lines, the balances
 * brought forward, the rows of the on-screen table and the column designs of the printed listings.
 * LeerPeriodoExtracto comes first, since CalcularSaldoAnterior relies on the period's start, its
 * code and its opening flags. The balances then decide, through ExisteApertura and NoSacarCuenta,
 * which lines ImprimeLineaExtracto lets through. The rule that ties these steps together is that
 * an opening entry counts once, either in the balance brought forward or as a line. The analytic
 * statement reads file 25 and has no such opening rule.
 */
#include "accounting/ExtractoCuenta.h"

#include "accounting/CondicionesContables.h"
#include "accounting/LibrosDiario.h"
#include "common/FuncionesFechas.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

namespace {

using columnas::Texto;
using columnas::Entero;
using columnas::Real;

// Dates are whole numbers written year, month, day: 20240315 / 10000 is 2024.
int AnoFecha(int Fecha) { return Fecha / 10000; }

// The conditions both account listings open with: the dates, the
// subaccount range, the entry set as a listing reads it, the voucher.
template <class TSeleccion>
TCadenaFiltro FiltroListadoCuentas(const TSeleccion& s) {
  // A template because the general and the analytic selections are separate types that share these
  // member names.
  TCadenaFiltro f;
  AnadirDesdeHasta(f, QStringLiteral("FEC"), s.FechaInicial, s.FechaFinal);
  AnadirDesdeHasta(f, QStringLiteral("CTA"), s.SubcuentaInicial, s.SubcuentaFinal);
  AnadirOpcional(f, CondicionDoble(s.Doble, TLecturaDoble::Listado));
  AnadirIgualSiDado(f, QStringLiteral("JUS"), s.Justificante);
  return f;
}

// Whether file 21 gives the opening balance.
bool TomaFichero21(const TSeleccionExtracto& s, TFormaExtracto Forma) {
  // File 21 is not used with a third party, nor by a listing limited by a tick option; in those
  // cases the opening has to come from the journal lines. The table takes it whatever the tick
  // option.
  if (!s.Tercero.isEmpty()) return false;
  return Forma == TFormaExtracto::Tabla || s.TipoPunteo == 0;
}

// The opening flag of the chosen entry set.
bool AperturaConjunto(int Doble, const TPeriodoExtracto& p) {
  // Set 2 takes either opening, set 3 only the B one, and any other value only the A one.
  if (Doble == 2) return p.ExisteAperturaA || p.ExisteAperturaB;
  if (Doble == 3) return p.ExisteAperturaB;
  return p.ExisteAperturaA;
}

// Whether the lines before the start date are summed.
bool SumaLineasAnteriores(const TSeleccionExtracto& s, const TPeriodoExtracto& p, TFormaExtracto Forma) {
  // On the first day of the period, with no narrower selection, there is nothing earlier to add. A
  // later start, a third party, a series or an activity needs the journal lines: a statement from
  // 20240301 must add January and February.
  if (s.FechaInicial != p.ComienzoPeriodo || !s.Tercero.isEmpty() || !s.Serie.isEmpty() || s.Actividad != 0)
    return true;
  return Forma == TFormaExtracto::Listado && (s.TipoPunteo != 0 || !s.Saldosa0);
}

// The upper bound of the lines brought forward: with a third party or a
// tick option the opening entry of the start date is brought forward and
// every other line of that date is listed, so each counts once.
TCondicion LimiteSuperior(const TSeleccionExtracto& s, TFormaExtracto Forma) {
  const bool abierto = !s.Tercero.isEmpty() || (Forma == TFormaExtracto::Listado && s.TipoPunteo != 0);
  if (!abierto) return Menor(QStringLiteral("FEC"), s.FechaInicial);
  return TCondicion::O({Menor(QStringLiteral("FEC"), s.FechaInicial),
                        TCondicion::Y({Igual(QStringLiteral("FEC"), s.FechaInicial), Igual(QStringLiteral("ASITIP"), 3)})});
}

// Rounding after each addition keeps the small binary residue of doubles from growing over a long
// run of lines.
void Sumar(double& Total, double Importe) { Total = RedondearImporte(Total + Importe); }

}  // namespace

// Looks for the period of file 20 that contains the date. When none does, or the file does not
// open, the code stays empty and both flags false. ComienzoPeriodo is changed only on request, so
// a caller can keep the start it already has.
void LeerPeriodoExtracto(int Fecha, bool CambiarComienzo, TPeriodoExtracto& p) {
  p.EjercicioInicio.clear();
  p.ExisteAperturaA = false;
  p.ExisteAperturaB = false;
  if (CambiarComienzo) p.ComienzoPeriodo = 0;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("INI,FIN,SERAPE,SERAPB"), 0));
  if (!c) return;
  for (c->First(); !c->Eof(); c->Next()) {
    const int ini = Entero(c.get(), QStringLiteral("INI"));
    const int fin = Entero(c.get(), QStringLiteral("FIN"));
    // Both ends belong to the period; if two periods overlap, the first in COD order is taken.
    if (ini <= Fecha && Fecha <= fin) {
      p.EjercicioInicio = Texto(c.get(), QStringLiteral("COD"));
      p.ExisteAperturaA = !Texto(c.get(), QStringLiteral("SERAPE")).isEmpty();
      p.ExisteAperturaB = !Texto(c.get(), QStringLiteral("SERAPB")).isEmpty();
      if (CambiarComienzo) p.ComienzoPeriodo = ini;
      return;
    }
  }
}

// Option 2 asks for unticked lines and 3 for ticked ones; any other value adds no condition. The
// ticked test rules out null, empty and single-blank marks, which all count as not ticked.
std::optional<TCondicion> CondicionPunteo(int TipoPunteo) {
  if (TipoPunteo == 2) return TCondicion(CondicionNoPunteado);
  if (TipoPunteo == 3) return TCondicion("(PUN<>'' AND PUN<>' ' AND PUN IS NOT NULL)"_sql);
  return std::nullopt;
}

// Entries of type 5 and repeated openings still pass this filter; ImprimeLineaExtracto is what
// drops them, line by line, once the balances are known.
TCadenaFiltro FiltroListadoExtracto(const TSeleccionExtracto& s) {
  TCadenaFiltro f = FiltroListadoCuentas(s);
  AnadirOpcional(f, CondicionPunteo(s.TipoPunteo));
  AnadirIgualSiDado(f, QStringLiteral("TER"), s.Tercero);
  AnadirOpcional(f, CondicionSerieActividad(s.Serie, s.Actividad));
  AnadirIgualSiDado(f, QStringLiteral("CONTRA"), s.SubcuentaContrapartida);
  return f;
}

// An account without earlier amounts gets PorDefecto, not a blank balance: its ExisteApertura may
// be true, and then the opening line is held back for that account too.
TSaldoAnterior TSaldosAnteriores::Cuenta(const QString& Cuenta) const {
  const auto i = Cuentas.constFind(Cuenta);
  return i == Cuentas.constEnd() ? PorDefecto : *i;
}

// Adds up, per account, what precedes the start date. Example: file 21 gives a debit of 1000, and
// the lines from 20240101 to 20240229 add 200 debit and 50 credit; Debe is 1200, Haber 50 and
// Saldo 1150. The steps must keep this order: opening balances, earlier lines, Saldo, and last the
// zero test, which starts from those sums.
TSaldosAnteriores CalcularSaldoAnterior(const TSeleccionExtracto& s, const TPeriodoExtracto& p, TFormaExtracto Forma) {
  TSaldosAnteriores r;
  const bool fichero21 = TomaFichero21(s, Forma);
  // Set before any account is added, because each new account starts as a copy of PorDefecto.
  if (fichero21) r.PorDefecto.ExisteApertura = AperturaConjunto(s.Doble, p);

  auto saldo = [&](const QString& Cuenta) -> TSaldoAnterior& {
    auto i = r.Cuentas.find(Cuenta);
    if (i == r.Cuentas.end()) i = r.Cuentas.insert(Cuenta, r.PorDefecto);
    return *i;
  };

  // The opening balances of the start period: the "0" record for the
  // ordinary set, then the "1" record for the D set.
  if (fichero21) {
    TCadenaFiltro f;
    f << Igual(QStringLiteral("PER"), p.EjercicioInicio);
    AnadirDesdeHasta(f, QStringLiteral("CTA"), s.SubcuentaInicial, s.SubcuentaFinal);
    // Set 2 adds no TIP condition, so both records of an account are summed into one balance.
    if (s.Doble == 3) f << Igual(QStringLiteral("TIP"), QStringLiteral("1"));
    else if (s.Doble != 2) f << Igual(QStringLiteral("TIP"), QStringLiteral("0"));
    const TConsultaAbierta c(AbrirConsulta(21, QStringLiteral("CTA,TIP"), QStringLiteral("SALDEU,SALACR"), 0, f));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        TSaldoAnterior& a = saldo(Texto(c.get(), QStringLiteral("CTA")));
        Sumar(a.Debe, Real(c.get(), QStringLiteral("SALDEU")));
        Sumar(a.Haber, Real(c.get(), QStringLiteral("SALACR")));
      }
  }

  // The lines from the period's start to the start date.
  if (SumaLineasAnteriores(s, p, Forma)) {
    TCadenaFiltro f;
    // A period start of 0 means that it is not known, and the sum then reaches back to the first
    // line.
    if (p.ComienzoPeriodo != 0) f << MayorIgual(QStringLiteral("FEC"), p.ComienzoPeriodo);
    f << LimiteSuperior(s, Forma);
    AnadirDesdeHasta(f, QStringLiteral("CTA"), s.SubcuentaInicial, s.SubcuentaFinal);
    AnadirOpcional(f, CondicionDoble(s.Doble, TLecturaDoble::Listado));
    AnadirIgualSiDado(f, QStringLiteral("TER"), s.Tercero);
    AnadirOpcional(f, CondicionSerieActividad(s.Serie, s.Actividad));
    AnadirOpcional(f, CondicionPunteo(s.TipoPunteo));
    // The two forms read the entry type from different columns; the name is kept in a variable
    // because the loop reads the same column back.
    const QString tipo = Forma == TFormaExtracto::Tabla ? QStringLiteral("ASITIP_6_EJE_SER_COD") : QStringLiteral("ASITIP");
    const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("CTA,FEC,EJE,SER,COD,LIN"),
                                           tipo + QStringLiteral(",DEB,HAB"), 0, f));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        TSaldoAnterior& a = saldo(Texto(c.get(), QStringLiteral("CTA")));
        const bool apertura = Entero(c.get(), tipo) == 3;
        // The opening entry is in the file 21 balance already.
        if (apertura && fichero21 && a.ExisteApertura) continue;
        Sumar(a.Debe, Real(c.get(), QStringLiteral("DEB")));
        Sumar(a.Haber, Real(c.get(), QStringLiteral("HAB")));
        // With a third party the opening came from this line and not from file 21. The flag tells
        // the later steps not to show it again; it does not stop further opening lines from being
        // summed here, since fichero21 is false.
        if (apertura && !s.Tercero.isEmpty()) a.ExisteApertura = true;
      }
  }
  // Debit less credit, so a creditor balance is negative.
  for (TSaldoAnterior& a : r.Cuentas) a.Saldo = RedondearImporte(a.Debe - a.Haber);

  // The zero-balance test over the lines the listing would print.
  if (Forma == TFormaExtracto::Listado && !s.Saldosa0) {
    // These conditions have to match FiltroListadoExtracto. If one is added there and not here, an
    // account could be judged on lines other than those printed.
    TCadenaFiltro f;
    f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal);
    AnadirDesdeHasta(f, QStringLiteral("CTA"), s.SubcuentaInicial, s.SubcuentaFinal);
    AnadirOpcional(f, CondicionDoble(s.Doble, TLecturaDoble::Listado));
    AnadirIgualSiDado(f, QStringLiteral("JUS"), s.Justificante);
    AnadirIgualSiDado(f, QStringLiteral("TER"), s.Tercero);
    AnadirOpcional(f, CondicionSerieActividad(s.Serie, s.Actividad));
    AnadirOpcional(f, CondicionPunteo(s.TipoPunteo));
    AnadirIgualSiDado(f, QStringLiteral("CONTRA"), s.SubcuentaContrapartida);
    QHash<QString, std::pair<double, double>> movimientos;
    const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("CTA,FEC,EJE,SER,COD,LIN"),
                                           QStringLiteral("ASITIP,DEB,HAB"), 0, f));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        const QString cuenta = Texto(c.get(), QStringLiteral("CTA"));
        const TSaldoAnterior a = r.Cuenta(cuenta);
        // No account is marked NoSacarCuenta yet, so this applies only the entry type and opening
        // rules.
        if (!ImprimeLineaExtracto(a, Entero(c.get(), QStringLiteral("ASITIP")), Entero(c.get(), QStringLiteral("FEC")),
                                  s.FechaInicial, s.TipoPunteo))
          continue;
        auto& m = movimientos[cuenta];
        Sumar(m.first, Real(c.get(), QStringLiteral("DEB")));
        Sumar(m.second, Real(c.get(), QStringLiteral("HAB")));
      }
    // Accounts without a printable line are not tested and keep their flag unset. One that has
    // lines but no earlier balance is added here from PorDefecto.
    for (auto i = movimientos.cbegin(); i != movimientos.cend(); ++i) {
      TSaldoAnterior& a = saldo(i.key());
      a.Saldo = RedondearImporte(a.Debe - a.Haber);
      const double final = RedondearImporte(RedondearImporte(a.Saldo + i->first) - i->second);
      // Compared in whole cents: 100 brought forward, plus 50 debit, less 150 credit gives 0, and
      // the account is left out.
      if (qRound64(final * 100) == 0) a.NoSacarCuenta = true;
    }
  }
  return r;
}

// Decides whether a listing shows a line. The balance passed must be that of the line's own
// account, as returned by TSaldosAnteriores::Cuenta.
bool ImprimeLineaExtracto(const TSaldoAnterior& Saldo, int TipoAsiento, int Fecha, int FechaInicial, int TipoPunteo) {
  if (Saldo.NoSacarCuenta || TipoAsiento == 5) return false;
  // An opening entry is shown only without a tick option, in the year of the start date, and when
  // the balance brought forward does not include it already.
  if (TipoAsiento == 3 && (TipoPunteo != 0 || AnoFecha(Fecha) != AnoFecha(FechaInicial) || Saldo.ExisteApertura))
    return false;
  return true;
}

QString TituloExtracto(int FechaInicial, int FechaFinal) {
  return QStringLiteral("Extracto entre el ") + FechaATexto(FechaInicial) + QStringLiteral(" y el ") +
         FechaATexto(FechaFinal);
}

// ---- Statement by table ----

QString DefinicionExtractoTabla() {
  // Follows the fields of TFilaExtracto. COD is the row's position in the table, while DOC holds
  // the entry number, which file 7 calls COD.
  return QStringLiteral("I_COD*,S5_EJE,S5_SER,I_DOC,I_FEC,S40_DES,S12_CONTRA,R_DEB,R_HAB,R_SAL,I_ASITIP,I_TIPINT");
}

QString MensajeUnaSubcuenta() {
  return QStringLiteral("Para acceder al extracto de cuenta por tabla se debe indicar una sola subcuenta");
}

bool UnaSolaSubcuenta(const TSeleccionExtracto& s) {
  // Two empty bounds are equal but mean every subaccount, so the first one must also be filled.
  return !s.SubcuentaInicial.isEmpty() && s.SubcuentaInicial == s.SubcuentaFinal;
}

// Builds the table's rows with a running balance. Without a single subaccount the list is empty;
// if the journal query does not open, it holds just the balance brought forward.
QList<TFilaExtracto> LeerExtractoTabla(const TSeleccionExtracto& s, const TPeriodoExtracto& p,
                                       const std::function<bool(int Fila, int Fecha)>& Progreso) {
  QList<TFilaExtracto> r;
  if (!UnaSolaSubcuenta(s)) return r;
  const TSaldoAnterior saldo = CalcularSaldoAnterior(s, p, TFormaExtracto::Tabla).Cuenta(s.SubcuentaInicial);
  // Row 1 carries the earlier sums, so the journal lines are numbered from 2.
  TFilaExtracto primera;
  primera.Cod = 1;
  primera.Fec = s.FechaInicial;
  primera.Des = QStringLiteral("Saldo anterior .....");
  primera.Deb = saldo.Debe;
  primera.Hab = saldo.Haber;
  primera.Sal = saldo.Saldo;
  r << primera;
  double balance = saldo.Saldo;

  TCadenaFiltro f;
  f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal);
  f << Igual(QStringLiteral("CTA"), s.SubcuentaInicial);
  AnadirOpcional(f, CondicionDoble(s.Doble, TLecturaDoble::Listado));
  AnadirIgualSiDado(f, QStringLiteral("JUS"), s.Justificante);
  AnadirIgualSiDado(f, QStringLiteral("TER"), s.Tercero);
  AnadirOpcional(f, CondicionSerieActividad(s.Serie, s.Actividad));
  AnadirIgualSiDado(f, QStringLiteral("CONTRA"), s.SubcuentaContrapartida);
  // In SQL a null type is neither equal to 5 nor different from it, so without the second half
  // those lines would be lost.
  f << TCondicion("(ASITIP<>5 OR ASITIP IS NULL)"_sql);
  AnadirOpcional(f, CondicionPunteo(s.TipoPunteo));
  const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("CTA,FEC,SER,COD,LIN,EJE"),
                                         QStringLiteral("DES,CONTRA,DEB,HAB,ASITIP_6_EJE_SER_COD,TIPINT_6_EJE_SER_COD"),
                                         0, f));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    const int tipo = Entero(c.get(), QStringLiteral("ASITIP_6_EJE_SER_COD"));
    const int fecha = Entero(c.get(), QStringLiteral("FEC"));
    // The opening rule of ImprimeLineaExtracto without its tick test, since this form takes file
    // 21 with any tick option. Skipping before the row is numbered leaves no gaps.
    if (tipo == 3 && (AnoFecha(fecha) != AnoFecha(s.FechaInicial) || saldo.ExisteApertura)) continue;
    const int fila = r.size() + 1;
    // A true answer stops the reading; the rows gathered so far are returned.
    if (Progreso && Progreso(fila, fecha)) break;
    TFilaExtracto x;
    x.Cod = fila;
    x.Eje = Texto(c.get(), QStringLiteral("EJE"));
    x.Ser = Texto(c.get(), QStringLiteral("SER"));
    x.Doc = Entero(c.get(), QStringLiteral("COD"));
    x.Fec = fecha;
    x.Des = Texto(c.get(), QStringLiteral("DES"));
    x.Contra = Texto(c.get(), QStringLiteral("CONTRA"));
    x.Deb = Real(c.get(), QStringLiteral("DEB"));
    x.Hab = Real(c.get(), QStringLiteral("HAB"));
    // Each row starts from the rounded balance of the one before: 1150 with a debit of 100 and a
    // credit of 30 gives 1220.
    balance = RedondearImporte(RedondearImporte(balance + x.Deb) - x.Hab);
    x.Sal = balance;
    x.AsiTip = tipo;
    x.TipInt = Entero(c.get(), QStringLiteral("TIPINT_6_EJE_SER_COD"));
    r << x;
  }
  return r;
}

// ---- Analytic account statement ----

namespace {

// Used by both the listing and its earlier balance, so that the two select the same groups and
// table.
void AnadirAnalitica(TCadenaFiltro& f, const TSeleccionAnalitica& s) {
  if (!s.Grupo.isEmpty()) {
    f << Igual(QStringLiteral("GRU"), s.Grupo);
    // A subgroup without a group is ignored.
    if (s.Subgrupo != 0) f << Igual(QStringLiteral("SUB"), s.Subgrupo);
  }
  AnadirIgualSiDado(f, QStringLiteral("TABREP"), s.Tabla);
}

}  // namespace

TCadenaFiltro FiltroListadoAnalitica(const TSeleccionAnalitica& s) {
  TCadenaFiltro f = FiltroListadoCuentas(s);
  AnadirIgualSiDado(f, QStringLiteral("SER"), s.Serie);
  AnadirAnalitica(f, s);
  return f;
}

// Sums the earlier analytic lines of file 25. No opening balance is read and no opening flag set,
// so the result rests on those lines alone.
TSaldosAnteriores CalcularSaldoAnteriorAnalitica(const TSeleccionAnalitica& s, int ComienzoPeriodo) {
  TSaldosAnteriores r;
  // Starting on the first day of the period leaves nothing to bring forward; accounts then get the
  // untouched PorDefecto.
  if (s.FechaInicial == ComienzoPeriodo) return r;
  TCadenaFiltro f;
  if (ComienzoPeriodo != 0) f << MayorIgual(QStringLiteral("FEC"), ComienzoPeriodo);
  f << Menor(QStringLiteral("FEC"), s.FechaInicial);
  AnadirDesdeHasta(f, QStringLiteral("CTA"), s.SubcuentaInicial, s.SubcuentaFinal);
  AnadirOpcional(f, CondicionDoble(s.Doble, TLecturaDoble::Listado));
  AnadirIgualSiDado(f, QStringLiteral("SER"), s.Serie);
  AnadirAnalitica(f, s);
  const TConsultaAbierta c(
      AbrirConsulta(25, QStringLiteral("CTA,FEC,EJE,SER,COD,LIN"), QStringLiteral("IMPDEB,IMPHAB"), 0, f));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      // The index operator adds the account with zero sums the first time it appears.
      TSaldoAnterior& a = r.Cuentas[Texto(c.get(), QStringLiteral("CTA"))];
      Sumar(a.Debe, Real(c.get(), QStringLiteral("IMPDEB")));
      Sumar(a.Haber, Real(c.get(), QStringLiteral("IMPHAB")));
    }
  for (TSaldoAnterior& a : r.Cuentas) a.Saldo = RedondearImporte(a.Debe - a.Haber);
  return r;
}

QString TituloExtractoAnalitica(int FechaInicial, int FechaFinal) {
  return QStringLiteral("Extracto analítica entre el ") + FechaATexto(FechaInicial) + QStringLiteral(" y el ") +
         FechaATexto(FechaFinal);
}

// ---- Column designs ----

namespace {

// The account's heading of the account-statement designs: its name, the
// sums brought forward with their debit, credit and balance at the
// columns of the amounts below, and the double-set mark and the date.
QStringList CabeceraExtracto(int Debe, int Haber, int Saldo) {
  // The two arguments fill %1 and %2 in turn: "Debe" and 720 give "Debe Anterior" with {7}720.
  const auto anterior = [](const char* Nombre, int Columna) {
    return QStringLiteral("{1}1{3}0{4}CTA{5}%1 Anterior{7}%2{9}14").arg(QLatin1String(Nombre)).arg(Columna);
  };
  return {QStringLiteral("{1}1{3}1{4}CTA{5}Cuenta{7}1{9}1{13}5{14}NOM"),
          QStringLiteral("{1}1{3}0{4}CTA{5}Sumas Anteriores{7}550{9}1"),
          anterior("Debe", Debe),
          anterior("Haber", Haber),
          anterior("Saldo", Saldo),
          QStringLiteral("{1}1{4}DOB{7}1{9}1"),
          QStringLiteral("{1}1{4}FEC{5}Fecha{7}21{9}4")};
}

QStringList DisenoAbreviado() {
  // The three positions repeat the {7} values of the DEB, HAB and Saldo entries below. Move them
  // together, or the sums brought forward no longer stand over their columns.
  return CabeceraExtracto(720, 830, 940) + QStringList{QStringLiteral("{1}1{4}SER{5}Documento{7}120{9}1"),
                                                       QStringLiteral("{1}1{4}DES{5}Concepto{7}250{9}1"),
                                                       QStringLiteral("{1}1{4}CONTRA{5}Contrapartida{7}600{9}1{16}*"),
                                                       QStringLiteral("{1}1{4}DEB{5}Debe{7}720{8}99{9}14{16}*"),
                                                       QStringLiteral("{1}1{4}HAB{5}Haber{7}830{8}99{9}14{16}*"),
                                                       QStringLiteral("{1}1{4}CTA{5}Saldo{7}940{9}14{16}*"),
                                                       QStringLiteral("{1}1{4}PUN{7}1070{9}1"),
                                                       QStringLiteral("{1}1{4}ASI{5}Asiento{7}2000{9}2"),
                                                       QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2"),
                                                       QStringLiteral("{1}1{4}ASITIP{5}Tipo de Asiento{7}2000{9}6")};
}

QStringList DisenoExtendido() {
  // The added JUS column and the wider CONTRA entry, which also has NOM, push the amounts to 1200,
  // 1310 and 1420; the heading takes the same three positions.
  return CabeceraExtracto(1200, 1310, 1420) +
         QStringList{QStringLiteral("{1}1{4}SER{5}Documento{7}120{9}1"),
                     QStringLiteral("{1}1{4}DES{5}Concepto{7}250{9}1"),
                     QStringLiteral("{1}1{4}JUS{5}Justificante{7}650{9}1"),
                     QStringLiteral("{1}1{4}CONTRA{5}Contrapartida{7}770{9}1{13}5{14}NOM{16}*{33}*"),
                     QStringLiteral("{1}1{4}DEB{5}Debe{7}1200{8}99{9}14{16}*"),
                     QStringLiteral("{1}1{4}HAB{5}Haber{7}1310{8}99{9}14{16}*"),
                     QStringLiteral("{1}1{4}CTA{5}Saldo{7}1420{9}14{16}*"),
                     QStringLiteral("{1}1{4}PUN{7}1550{9}1"),
                     QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2"),
                     QStringLiteral("{1}1{4}ASI{5}Asiento{7}2000{9}2"),
                     QStringLiteral("{1}1{4}ASITIP{5}Tipo de Asiento{7}2000{9}6")};
}

QStringList DisenoAgrupado() {
  // Does not use CabeceraExtracto: CONTRA comes straight after the account, and there are neither
  // sums brought forward nor a Saldo column.
  return {QStringLiteral("{1}1{3}1{4}CTA{5}Cuenta{7}1{9}1{13}5{14}NOM"),
          QStringLiteral("{1}1{4}CONTRA{5}Contrapartida{7}25{9}1{13}5{14}NOM{21}1{33}*"),
          QStringLiteral("{1}1{4}DOB{7}50{9}1"),
          QStringLiteral("{1}1{4}FEC{5}Fecha{7}71{9}4"),
          QStringLiteral("{1}1{4}SER{5}Documento{7}180{9}1"),
          QStringLiteral("{1}1{4}DES{5}Concepto{7}300{9}1"),
          QStringLiteral("{1}1{4}DEB{5}Debe{7}750{8}99{9}14{16}*{23}*{25}*"),
          QStringLiteral("{1}1{4}HAB{5}Haber{7}860{8}99{9}14{16}*{23}*{25}*"),
          QStringLiteral("{1}1{4}PUN{7}990{9}1"),
          QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2"),
          QStringLiteral("{1}1{4}ASI{5}Asiento{7}2000{9}2"),
          QStringLiteral("{1}1{4}ASITIP{5}Tipo de Asiento{7}2000{9}6")};
}

}  // namespace

QStringList DisenoListadoExtracto(int Numero) {
  // Number 1 and any number without a design of its own get the short form.
  switch (Numero) {
    case 2:
      return DisenoExtendido();
    case 3:
      return DisenoAgrupado();
    default:
      return DisenoAbreviado();
  }
}

QStringList DisenoListadoAnalitica() {
  // Same heading positions as the short design, but the amounts come from IMPDEB and IMPHAB, the
  // names CalcularSaldoAnteriorAnalitica reads from file 25. There is no PUN or ASITIP column
  // here.
  return CabeceraExtracto(720, 830, 940) + QStringList{QStringLiteral("{1}1{4}SER{5}Documento{7}130{9}1"),
                                                       QStringLiteral("{1}1{4}DES{5}Concepto{7}220{9}1"),
                                                       QStringLiteral("{1}1{4}CONTRA{5}Contrapartida{7}550{9}1{16}*"),
                                                       QStringLiteral("{1}1{4}IMPDEB{5}Debe{7}720{8}99{9}14{16}*"),
                                                       QStringLiteral("{1}1{4}IMPHAB{5}Haber{7}830{8}99{9}14{16}*"),
                                                       QStringLiteral("{1}1{4}CTA{5}Saldo{7}940{9}14{16}*"),
                                                       QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2"),
                                                       QStringLiteral("{1}1{4}EJE{5}Ejercicio{7}2000{9}1")};
}
