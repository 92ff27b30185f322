/*
 * Gathers accounting movements into one row of balances per account code, for one period or for a
 * comparison of up to five. LeerPeriodosSaldos builds the slots; Iniciar must then store the
 * selection and empty the rows before LeerPeriodos reads each slot. A slot's movements pass
 * through AcumularMovimientos, which totals one code at a time and hands it to EscribirCodigo when
 * the code changes. That, and the forward-only name search, need the movements in account order.
 * Filas and Grabar deliver the shared row map.
 */
#include "accounting/SaldosMensuales.h"

#include <algorithm>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/LibrosDiario.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "data/Consultas.h"
#include "data/ConsultasTemporales.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/DialectoBD.h"

namespace {

constexpr int kFicheroSaldos = 41;
constexpr int kBaseOtraEmpresa = 8000;

bool Bisiesto(int Ano) { return (Ano % 4 == 0 && Ano % 100 != 0) || Ano % 400 == 0; }

// Another company's database for one slot, through the company helper:
// the code and the user's access checked before anything is attached, the
// slot's files reached as 8000 and up while it lives, all of them closed
// when it goes.
class TBaseSlotEmpresa : public TBaseSlotSaldos {
 public:
  TBaseSlotEmpresa(TAplicacion& Aplicacion, const QString& Codigo) : adjunta(Aplicacion, Codigo) {}
  // The slot's file numbers have already been raised by 8000, so a database attached at another
  // base would not match them and counts as not open.
  bool Abierta() const override { return adjunta.Abierta() && adjunta.Base() == kBaseOtraEmpresa; }

 private:
  TEmpresaAdjunta adjunta;
};

}  // namespace

// Works on the yyyymmdd digits: 20240229 gives year 2023, month 2, day 29, and as 2023 is no leap
// year the result is 20230228. Other dates keep their month and day.
int FechaAnoAnterior(int Fecha) {
  const int ano = Fecha / 10000 - 1, mes = Fecha / 100 % 100;
  int dia = Fecha % 100;
  if (mes == 2 && dia == 29 && !Bisiesto(ano)) dia = 28;
  return ano * 10000 + mes * 100 + dia;
}

// Fecini and BDEjercicio must be set before the call, as they decide the chart and the offset. All
// six numbers are assigned afresh before 8000 is added, so a second call does not add it twice;
// entries become 8007 in another company's database.
void PrepararFicherosPeriodo(TPeriodoSaldos& s) {
  s.Tratar = true;
  s.NFicAsientos = 7;
  // The chart of the slot's own start date.
  const TFicherosPlan p = FicherosPlanPeriodo(s.Fecini / 10000);
  s.NFicSubCuentas = p.Subcuentas;
  s.NFicGrupo = p.Grupos;
  s.NFicSubgrupo = p.Subgrupos;
  s.NFicCuentas = p.Cuentas;
  s.NFicCtaAuxiliar = p.Auxiliares;
  if (!s.BDEjercicio.isEmpty()) {
    for (int* f : {&s.NFicAsientos, &s.NFicSubCuentas, &s.NFicGrupo, &s.NFicSubgrupo, &s.NFicCuentas,
                   &s.NFicCtaAuxiliar})
      *f += kBaseOtraEmpresa;
  }
}

QList<TPeriodoSaldos> PeriodosSaldos(const TPeriodoArchivo& Elegido, const QList<TPeriodoArchivo>& Periodos,
                                     const QString& EmpresaActual) {
  QList<TPeriodoSaldos> r;
  TPeriodoSaldos primero;
  primero.Fecini = Elegido.Inicio;
  primero.FecFin = Elegido.Fin;
  primero.CodEjercicio = Elegido.Codigo;
  PrepararFicherosPeriodo(primero);
  r << primero;
  QList<TPeriodoArchivo> anteriores;
  // The strict comparison also leaves out the chosen period itself and any other that ends on the
  // same day.
  for (const TPeriodoArchivo& p : Periodos)
    if (p.Fin < Elegido.Fin) anteriores << p;
  // Descending end date; the code breaks ties the same way on every engine.
  std::stable_sort(anteriores.begin(), anteriores.end(), [](const TPeriodoArchivo& x, const TPeriodoArchivo& y) {
    return x.Fin != y.Fin ? x.Fin > y.Fin : x.Codigo > y.Codigo;
  });
  for (const TPeriodoArchivo& p : anteriores) {
    if (r.size() >= MaximoPeriodosSaldos) break;
    // A period passed over here uses up no slot, and the next one still takes its dates from the
    // last slot accepted.
    if (p.Inicio < 20080101) continue;
    TPeriodoSaldos s;
    s.CodEjercicio = p.Codigo;
    // The dates come from the previous slot, not from the period's own record, so that the columns
    // compare equal stretches: after 20240101 to 20241231 comes 20230101 to 20231231.
    s.Fecini = FechaAnoAnterior(r.last().Fecini);
    s.FecFin = FechaAnoAnterior(r.last().FecFin);
    const QString bd = p.BDAnterior.trimmed();
    if (bd != EmpresaActual.trimmed()) s.BDEjercicio = bd;
    // Has to follow the dates and the database name, which it reads.
    PrepararFicherosPeriodo(s);
    r << s;
  }
  return r;
}

// The whole file is read even after the code is found, because the earlier periods are picked from
// the full list. A failed query gives an empty list, just as an unknown code does.
QList<TPeriodoSaldos> LeerPeriodosSaldos(const QString& Periodo, const QString& EmpresaActual) {
  const QString codigo = Periodo.trimmed();
  if (codigo.isEmpty()) return {};
  QList<TPeriodoArchivo> todos;
  std::optional<TPeriodoArchivo> elegido;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("FIN,COD"), QStringLiteral("COD,INI,FIN,BDANT"), 0));
  if (!c) return {};
  for (c->First(); !c->Eof(); c->Next()) {
    TPeriodoArchivo p;
    p.Codigo = c->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
    p.Inicio = static_cast<int>(c->FieldByName(QStringLiteral("INI"))->AsInteger());
    p.Fin = static_cast<int>(c->FieldByName(QStringLiteral("FIN"))->AsInteger());
    p.BDAnterior = c->FieldByName(QStringLiteral("BDANT"))->AsString().trimmed();
    if (p.Codigo == codigo) elegido = p;
    todos << p;
  }
  if (!elegido) return {};
  return PeriodosSaldos(*elegido, todos, EmpresaActual);
}

// A code shorter than the level asks for is returned whole. "4300001" gives "430" at level 3 and
// "4300" at level 4 with four digits.
QString CodigoNivelSaldos(const QString& Cuenta, int Nivel, int DigitosAuxiliar) {
  switch (Nivel) {
    case 1:
    case 2:
    case 3: return Cuenta.left(Nivel);
    case 4: return Cuenta.left(DigitosAuxiliar);
    default: return Cuenta;
  }
}

TCadenaFiltro CondicionMovimientosSaldos(const TPeriodoSaldos& s, const TSeleccionSaldos& e) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), s.CodEjercicio);
  // No first subaccount: every code is above the empty one.
  if (!e.SubcuentaInicial.trimmed().isEmpty()) f << MayorIgual(QStringLiteral("CTA"), e.SubcuentaInicial.trimmed());
  if (!e.SubcuentaFinal.trimmed().isEmpty()) f << MenorIgual(QStringLiteral("CTA"), e.SubcuentaFinal.trimmed());
  f << MayorIgual(QStringLiteral("FEC"), s.Fecini) << MenorIgual(QStringLiteral("FEC"), s.FecFin);
  // Some values of Doble may yield no condition, and then the entry set does not limit the read.
  if (const std::optional<TCondicion> d = CondicionDoble(e.Doble, TLecturaDoble::Listado)) f << *d;
  // In SQL a comparison with NULL is not true, so without the EsNulo branch the lines with no
  // entry type would be lost.
  f << ((Distinto(QStringLiteral("ASITIP"), 4) && Distinto(QStringLiteral("ASITIP"), 5)) ||
        EsNulo(QStringLiteral("ASITIP")));
  return f;
}

// The numbers come from the slot, so they already carry its chart and the 8000 offset. Unknown
// levels fall to subaccounts, as they do in CodigoNivelSaldos.
int FicheroNivelSaldos(const TPeriodoSaldos& s, int Nivel) {
  switch (Nivel) {
    case 1: return s.NFicGrupo;
    case 2: return s.NFicSubgrupo;
    case 3: return s.NFicCuentas;
    case 4: return s.NFicCtaAuxiliar;
    default: return s.NFicSubCuentas;
  }
}

// ---- Names ----

TNombresCuenta::TNombresCuenta(QList<std::pair<QString, QString>> CodigosNombres, bool Numericos)
    : nombres_(std::move(CodigosNombres)), numericos_(Numericos) {}

// Tries the direct read first and falls back to an open dataset when that is refused. Both ask for
// COD order, on which the forward search depends, and trim the codes so that they match the
// trimmed movement codes.
TNombresCuenta TNombresCuenta::Leer(int Fichero, bool Numericos) {
  QList<std::pair<QString, QString>> l;
  TResultadoSQL r;
  if (LeerConsultaDirecta(Fichero, QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0, TCadenaFiltro(), r)) {
    const int cod = r.Columnas.indexOf(QStringLiteral("COD")), nom = r.Columnas.indexOf(QStringLiteral("NOM"));
    l.reserve(r.Filas.size());
    for (const QVariantList& f : r.Filas) l.append({f.value(cod).toString().trimmed(), f.value(nom).toString()});
  } else {
    const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        l.append({c->FieldByName(QStringLiteral("COD"))->AsString().trimmed(),
                  c->FieldByName(QStringLiteral("NOM"))->AsString()});
  }
  return TNombresCuenta(std::move(l), Numericos);
}

// As numbers, "043" and "43" are equal, and text that is not a number counts as 0.
int TNombresCuenta::Comparar(const QString& x, const QString& y) const {
  if (numericos_) {
    const qlonglong a = x.toLongLong(), b = y.toLongLong();
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  return QString::compare(x, y);
}

// Codes must be asked for in ascending order, since the position never goes back. With 430, 431
// and 440 in the file, asking for 435 stops at 440 and returns an empty name; asking next for 440
// finds it, but 431 would no longer be found. A match does not move the position, so the same code
// can be asked for again.
QString TNombresCuenta::BuscarNombreCuenta(const QString& Codigo) {
  while (posicion_ < nombres_.size()) {
    const int c = Comparar(nombres_.at(posicion_).first, Codigo);
    if (c == 0) return nombres_.at(posicion_).second;
    if (c > 0) return QString();
    ++posicion_;
  }
  return QString();
}

// ---- The run ----

TAbrirBaseSlot AbridorBaseSlot(TAplicacion& Aplicacion) {
  // The opener holds a reference to the application, which must outlive it.
  return [&Aplicacion](const QString& Codigo) -> std::unique_ptr<TBaseSlotSaldos> {
    return std::make_unique<TBaseSlotEmpresa>(Aplicacion, Codigo);
  };
}

// Rows and processed codes are emptied together: a code left in the set without its row would get
// a new row with neither code nor name.
void TSaldosMensuales::Iniciar(const TSeleccionSaldos& Seleccion) {
  seleccion_ = Seleccion;
  filas_.clear();
  procesadas_.clear();
}

// Stores the total of one finished code and clears the accumulator for the next. The name is
// looked up only when the code is new, so in a comparison it comes from the first slot where the
// code appears.
void TSaldosMensuales::EscribirCodigo(const QString& Codigo, int n, std::array<double, 14>& Acumulado,
                                      TNombresCuenta& Nombres) {
  if (!procesadas_.contains(Codigo)) {
    procesadas_.insert(Codigo);
    TFilaSaldos f;
    f.Cuenta = Codigo;
    f.Nombre = Nombres.BuscarNombreCuenta(Codigo).trimmed() + QLatin1Char(' ');
    filas_.insert(Codigo, f);
  }
  TFilaSaldos& f = filas_[Codigo];
  // A comparison sets only its own column, which keeps the years read before. The other layouts
  // replace all fourteen values, so a code that came back later in the same read would overwrite
  // its earlier total instead of adding to it.
  if (seleccion_.Tipo == 3) {
    f.Periodos[n] = Acumulado[n];
    Acumulado[n] = 0;
  } else {
    f.Periodos = Acumulado;
    Acumulado.fill(0);
  }
}

// A direct caller must pass n from 1 to 5 for a comparison, because it is used as an array index
// unchecked. An empty list creates no rows.
void TSaldosMensuales::AcumularMovimientos(const QList<TMovimientoSaldos>& Movimientos, int n,
                                           TNombresCuenta& Nombres) {
  std::array<double, 14> acumulado{};
  int ultimoMes = 0;
  QString codigo;
  bool hay = false;
  for (const TMovimientoSaldos& m : Movimientos) {
    const QString c = CodigoNivelSaldos(m.Cuenta, seleccion_.Nivel, seleccion_.DigitosAuxiliar);
    // The flag, not an empty code, marks the first movement, so a movement with a blank account is
    // still gathered.
    if (!hay || c != codigo) {
      if (hay) EscribirCodigo(codigo, n, acumulado, Nombres);
      codigo = c;
      hay = true;
    }
    const double importe = RedondearImporte(m.Debe - m.Haber);
    int mes = m.Fecha / 100 % 100;
    // Taken before the entry type changes the month, so an opening entry dated in January counts
    // as month 1. It is the latest month over all codes, not of each one.
    ultimoMes = std::max(ultimoMes, mes);
    if (m.TipoAsiento == 3) mes = 0;
    // The query of CondicionMovimientosSaldos leaves these two types out, so column 13 fills only
    // from movements passed in directly.
    if (m.TipoAsiento == 4 || m.TipoAsiento == 5) mes = 13;
    const int i = seleccion_.Tipo == 3 ? n : std::clamp(mes, 0, 13);
    acumulado[i] = RedondearImporte(acumulado[i] + importe);
  }
  // The loop writes a code when the next one starts, so the last code is still pending here.
  if (hay) EscribirCodigo(codigo, n, acumulado, Nombres);
  // Must run once per run, after all codes are stored; a second pass would add up rows that are
  // already running balances.
  if (seleccion_.Tipo == 1) SaldosAcumulados(ultimoMes);
}

// With an opening of 100, January 50, February -30 and a last month of 2, the row becomes 100,
// 150, 120 and then zeros. A code without movements in a month still shows its carried balance up
// to the last month; only later months are blanked. Column 13 is not touched.
void TSaldosMensuales::SaldosAcumulados(int UltimoMes) {
  for (TFilaSaldos& f : filas_) {
    for (int i = 1; i <= 12; ++i) f.Periodos[i] = RedondearImporte(f.Periodos[i - 1] + f.Periodos[i]);
    for (int i = UltimoMes + 1; i <= 12; ++i) f.Periodos[i] = 0;
  }
}

void TSaldosMensuales::LeerMovimientosPeriodo(const TPeriodoSaldos& Slot, int n,
                                              const std::function<void(const QString&)>& Progreso) {
  if (!Slot.Tratar || n < 1 || n > MaximoPeriodosSaldos) return;
  if (Progreso) Progreso(QStringLiteral("Leyendo movimientos del periodo ") + Slot.CodEjercicio);
  const TCadenaFiltro f = CondicionMovimientosSaldos(Slot, seleccion_);
  // By subaccount alone on the local engine, which then walks its index
  // without sorting: each line's amount is rounded to the cent before it is
  // added, so the order inside a code changes no figure, and the lines of
  // one code come together. Firebird sorts the lines faster than it walks
  // that index to their rows, so the other engines keep the full order.
  const TAplicacion* a = ObtenerAplicacion();
  const QString orden = a && EsMotorBD(a->TipoBD, mbLocal) ? QStringLiteral("CTA")
                                                           : QStringLiteral("CTA,FEC,SER,COD,LIN");
  const QString campos = QStringLiteral("CTA,FEC,DEB,HAB,ASITIP");
  QList<TMovimientoSaldos> movimientos;
  TLecturaDirecta r;
  if (r.Abrir(Slot.NFicAsientos, orden, campos, 0, f)) {
    const int cta = r.Columna(QStringLiteral("CTA")), fec = r.Columna(QStringLiteral("FEC"));
    const int deb = r.Columna(QStringLiteral("DEB")), hab = r.Columna(QStringLiteral("HAB"));
    const int tip = r.Columna(QStringLiteral("ASITIP"));
    while (r.Siguiente())
      movimientos.append({r.Texto(cta).trimmed(), static_cast<int>(r.Entero(fec)), static_cast<int>(r.Entero(tip)),
                          r.Real(deb), r.Real(hab)});
  } else {
    const TConsultaAbierta c(AbrirConsulta(Slot.NFicAsientos, orden, campos, 0, f));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        movimientos.append({c->FieldByName(QStringLiteral("CTA"))->AsString().trimmed(),
                            static_cast<int>(c->FieldByName(QStringLiteral("FEC"))->AsInteger()),
                            static_cast<int>(c->FieldByName(QStringLiteral("ASITIP"))->AsInteger()),
                            c->FieldByName(QStringLiteral("DEB"))->AsFloat(),
                            c->FieldByName(QStringLiteral("HAB"))->AsFloat()});
  }
  // Loaded afresh for each slot, so the name search starts again at the first code.
  TNombresCuenta nombres = TNombresCuenta::Leer(FicheroNivelSaldos(Slot, seleccion_.Nivel), seleccion_.Nivel < 5);
  AcumularMovimientos(movimientos, n, nombres);
}

void TSaldosMensuales::LeerPeriodos(QList<TPeriodoSaldos>& Slots, const TAbrirBaseSlot& Abrir,
                                    const std::function<void(const QString&)>& Progreso) {
  // Running balances and monthly movements use the first slot alone, even when more are passed.
  const int cuantos = seleccion_.Tipo == 3 ? std::min<int>(Slots.size(), MaximoPeriodosSaldos)
                                           : std::min<int>(Slots.size(), 1);
  for (int i = 0; i < cuantos; ++i) {
    TPeriodoSaldos& s = Slots[i];
    if (!s.Tratar) continue;
    if (s.BDEjercicio.isEmpty()) {
      LeerMovimientosPeriodo(s, i + 1, Progreso);
      continue;
    }
    // Another company's database: open only while this slot is read.
    std::unique_ptr<TBaseSlotSaldos> base;
    // A code that fails the check never reaches the opener. With no opener, or one that returns
    // nothing, the slot is marked as not treated and its column stays at zero.
    if (CodigoEmpresaValido(s.BDEjercicio) && Abrir) base = Abrir(s.BDEjercicio);
    s.Tratar = base && base->Abierta();
    if (s.Tratar) LeerMovimientosPeriodo(s, i + 1, Progreso);
  }
}

QList<TFilaSaldos> TSaldosMensuales::Filas() const { return filas_.values(); }

// The map is walked in code order. Each record holds the code, the name and the fourteen columns,
// PER13 included although no listing design shows it.
void TSaldosMensuales::Grabar(TAplicacion& Aplicacion) const {
  QList<QVariantList> valores;
  valores.reserve(filas_.size());
  for (const TFilaSaldos& f : filas_) {
    QVariantList v{f.Cuenta, f.Nombre};
    for (double p : f.Periodos) v << p;
    valores << v;
  }
  EscribirFilasTemporales(Aplicacion, kFicheroSaldos, valores);
}

// ---- The listings ----

QStringList DisenoListadoSaldos(int Informe) {
  QStringList r{QStringLiteral("{1}1{4}CTA{5}Cuenta{7}1{8}10{9}1"), QStringLiteral("{1}1{4}NOM{7}100{9}1")};
  if (Informe == 2) {
    // Counts down while the position grows, which puts the oldest slot on the left: PER5 gets 540
    // and PER1 gets 940.
    for (int n = 5, x = 540; n >= 1; --n, x += 100)
      r << QStringLiteral("{1}1{4}PER%1{7}%2{8}99{9}14{25}*{34}2").arg(n).arg(x);
    return r;
  }
  static const char* const meses[13] = {"Apertura", "Enero",      "Febrero", "Marzo",     "Abril",
                                        "Mayo",     "Junio",      "Julio",   "Agosto",    "Septiembre",
                                        "Octubre",  "Noviembre",  "Diciembre"};
  // Positions advance by 95, from 320 for the opening entry through 415 for January to 1460 for
  // December.
  for (int n = 0; n <= 12; ++n)
    r << QStringLiteral("{1}1{4}PER%1{5}%2{7}%3{8}99{9}14{25}*{34}2")
             .arg(n)
             .arg(QString::fromUtf8(meses[n]))
             .arg(320 + 95 * n);
  return r;
}

QString TituloSaldos(int Tipo, const QString& Periodo) {
  switch (Tipo) {
    case 1: return QStringLiteral("Resumen de saldos acumulados mensuales. Ejercicio ") + Periodo;
    case 2: return QStringLiteral("Resumen de importes por periodo. Ejercicio ") + Periodo;
    default: return QStringLiteral("Resumen comparativo anual");
  }
}

// Gives five titles whatever the number of slots. A slot whose database could not be opened keeps
// its title, since Tratar is not looked at.
QStringList TitulosComparativa(const QList<TPeriodoSaldos>& Slots) {
  QStringList r;
  for (int i = 0; i < MaximoPeriodosSaldos; ++i) r << (i < Slots.size() ? Slots.at(i).CodEjercicio : QString());
  return r;
}
