/*
 * Calculates two detailed statements under the 1990 account plan, profit and loss and balance
 * sheet, and turns them into numbered rows of a temporary file. A static table describes the
 * groups, printed lines and result rows of a statement, so the same functions serve both.
 * CalcularListado1990 drives a run: it reads the line definition and the entries, adds them up
 * into lines, groups and totals, and lays out the rows with their account detail.
 * GrabarListado1990 is a separate step that takes the finished rows. Amounts are addressed by side
 * (1 or 2) and by definition line (1 to 40).
 */
#include "statements/data/ListadoDetallado1990.h"

#include "accounting/CondicionesContables.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/ConsultasTemporales.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

// Highest definition line accepted on a side. DefinicionListado1990 drops rows above it and
// ImportesListado1990 sums the totals up to it, so both limits move together when it changes.
constexpr int kLineasParte = 40;

// Both ends are included: Rango(7, 10) gives 7, 8, 9, 10. When Hasta is below Desde the list is
// empty.
QList<int> Rango(int Desde, int Hasta) {
  QList<int> l;
  for (int i = Desde; i <= Hasta; ++i) l << i;
  return l;
}

QString Txt(const char* Texto) { return QString::fromUtf8(Texto); }

// Grupo and Linea choose the amount: a nonzero Grupo takes the group's sum, otherwise definition
// line Linea is used. Detalle is the definition line whose accounts are listed underneath, 0 for
// none. Clase 2 marks a lettered line, which FilasListado1990 prints only if the numbered line
// before it was printed.
TLineaBloque1990 Linea(int Bloque, int Columna, const char* Texto, int Grupo, int Linea, int Clase, int Detalle,
                       bool Subordinada = false) {
  return {Bloque, Columna, Txt(Texto), Grupo, Linea, Clase, Detalle, Subordinada};
}

// A listing's screen, caption, definition kind, working file, progress
// text, title and the entry kind its totals leave out.
TMiembroListado1990 Miembro(int Pantalla, const char* Caption, int Tipo, int Fichero, const char* TextoProgreso,
                            const char* Titulo, int TipoAsientoExcluido) {
  TMiembroListado1990 m;
  m.Pantalla = Pantalla;
  m.Caption = Txt(Caption);
  m.Tipo = Tipo;
  m.Fichero = Fichero;
  m.TextoProgreso = Txt(TextoProgreso);
  m.Titulo = Txt(Titulo);
  m.TipoAsientoExcluido = TipoAsientoExcluido;
  return m;
}

// A group's number is its position in Grupos, counted from 1, and both the Grupo values in Lineas
// and the formulas in ResultadosListado1990 depend on it. Inserting a group in the middle shifts
// the ones after it and silently changes those sums.
TMiembroListado1990 ConstruirPerdidas() {
  TMiembroListado1990 m = Miembro(106, "Pérdidas y Ganancias (Formato Oficial Detallado)", 3, 68,
                                  "Calculando Pérdidas y Ganancias", "Pérdidas y Ganancias. Ejercicio ", 4);
  m.RedondearLineasDetalle = false;
  m.Resultados = true;
  m.Cabecera1 = Txt("A) GASTOS");
  m.Cabecera2 = Txt("B) INGRESOS");
  // A1, A2 = 2 + 3, A3 to A5, A6 = 7 to 10, A7 to A15 = 11 to 19.
  m.Grupos[0] = {{1}, {2, 3}, {4}, {5}, {6}, Rango(7, 10)};
  for (int l = 11; l <= 19; ++l) m.Grupos[0] << QList<int>{l};
  // B1 = 1 + 2, B2 = 3 to 6, B3 to B8 = 7 to 12.
  m.Grupos[1] = {{1, 2}, Rango(3, 6)};
  for (int l = 7; l <= 12; ++l) m.Grupos[1] << QList<int>{l};
  m.Lineas = {
      Linea(1, 1, "1. Consumos de explotación", 1, 0, 1, 1),
      Linea(1, 1, "2. Gastos de personal", 2, 0, 0, 0),
      Linea(1, 1, "     a) Sueldos, salarios y asimilados", 0, 2, 2, 2),
      Linea(1, 1, "     b) Cargas sociales", 0, 3, 2, 3),
      Linea(1, 1, "3. Dotaciones para amortizaciones de inmovilizado", 3, 0, 1, 4),
      Linea(1, 1, "4. Variación de las provisiones de tráfico y pérdidas de créditos incobrables", 4, 0, 1, 5),
      Linea(1, 1, "5. Otros gastos de explotación", 5, 0, 1, 6),
      Linea(1, 2, "1. Ingresos de explotación", 1, 0, 0, 0),
      Linea(1, 2, "     a) Importe neto de la cifra de negocios", 0, 1, 2, 1),
      Linea(1, 2, "     b) Otros ingresos de explotación", 0, 2, 2, 2),
      Linea(2, 1, "6. Gastos financieros por", 6, 0, 0, 0),
      Linea(2, 1, "     a) Deudas con empresas del grupo", 0, 7, 2, 7),
      Linea(2, 1, "     b) Deudas con empresas asociadas", 0, 8, 2, 8),
      Linea(2, 1, "     c) Otras deudas", 0, 9, 2, 9),
      Linea(2, 1, "     d) Pérdidas de inversiones financieras temporales", 0, 10, 2, 10),
      Linea(2, 1, "7. Variación de las provisiones de inversiones financieras", 7, 0, 1, 11),
      Linea(2, 1, "8. Diferencias negativas de cambio", 8, 0, 1, 12),
      Linea(2, 2, "2. Ingresos financieros", 2, 0, 0, 0),
      Linea(2, 2, "     a) En empresas del grupo", 0, 3, 2, 3),
      Linea(2, 2, "     b) En empresas asociadas", 0, 4, 2, 4),
      Linea(2, 2, "     c) Otras", 0, 5, 2, 5),
      Linea(2, 2, "     d) Beneficios en inversiones financieras temporales", 0, 6, 2, 6),
      Linea(2, 2, "3. Diferencias positivas de cambio", 3, 0, 1, 7),
      Linea(3, 1, "9. Variación de las provisiones de inmovilizado inmaterial y material", 9, 0, 1, 13),
      Linea(3, 1, "10. Pérdidas procedentes del inmovilizado", 10, 0, 1, 14),
      Linea(3, 1, "11. Pérdidas por operaciones con acciones y obligaciones propias", 11, 0, 1, 15),
      Linea(3, 1, "12. Gastos extraordinarios", 12, 0, 1, 16),
      Linea(3, 1, "13. Gastos y pérdidas de otros ejercicios", 13, 0, 1, 17),
      Linea(3, 2, "4. Beneficios en enajenación de inmovilizado", 4, 0, 1, 8),
      Linea(3, 2, "5. Beneficios por operaciones con acciones y obligaciones propias", 5, 0, 1, 9),
      Linea(3, 2, "6. Subvenciones de capital transferidas al resultado del ejercicio", 6, 0, 1, 10),
      Linea(3, 2, "7. Ingresos extraordinarios", 7, 0, 1, 11),
      Linea(3, 2, "8. Ingresos y beneficios de otros ejercicios", 8, 0, 1, 12),
      Linea(4, 1, "14. Impuesto sobre Sociedades", 14, 0, 1, 18),
      Linea(4, 1, "15. Otros impuestos", 15, 0, 1, 19),
  };
  // The formulas here are only printed text; the arithmetic is in ResultadosListado1990 and has to
  // be changed along with them. The first number is the block after which the pair is printed and
  // the last one is the index into Resultado.
  m.FilasResultado = {
      {1, Txt("I. Beneficios de explotación"), Txt("I. Pérdidas de explotación"), Txt("   (B1-A1-A2-A3-A4-A5)"),
       Txt("   (A1+A2+A3+A4+A5-B1)"), 1},
      {2, Txt("II. Resultados financieros positivos"), Txt("II. Resultados financieros negativos"),
       Txt("   (B2+B3-A6-A7-A8)"), Txt("   (A6+A7+A8-B2-B3)"), 2},
      {2, Txt("III. Beneficios de las actividades"), Txt("III. Pérdidas de las actividades"),
       Txt("   ordinarias (AI+AII-BI-BII)"), Txt("   ordinarias (BI+BII-AI-AII)"), 3},
      {3, Txt("IV. Resultados extraordinarios positivos"), Txt("IV. Resultados extraordinarios negativos"),
       Txt("   (B4+B5+B6+B7+B8-A9-A10-A11-A12-A13)"), Txt("   (A9+A10+A11+A12+A13-B4-B5-B6-B7-B8)"), 4},
      {3, Txt("V. Beneficios antes de impuestos"), Txt("V. Pérdidas antes de impuestos"),
       Txt("   (AIII+AIV-BIII-BIV)"), Txt("   (BIII+BIV-AIII-AIV)"), 5},
      {4, Txt("VI. Resultado del ejercicio (Beneficios)"), Txt("VI. Resultado del ejercicio (Pérdidas)"),
       Txt("   (AV-A14-A15)"), Txt("   (BV+A14+A15)"), 6},
  };
  // Must equal the highest block number used in Lineas and FilasResultado, since FilasListado1990
  // loops from 1 to this value and would leave out anything in a later block.
  m.Bloques = 4;
  return m;
}

// Shares the layout code with profit and loss but switches other parts on. With no Cabecera1 the
// opening row of totals is skipped, with Resultados false no result is calculated, and
// TotalGeneral1 makes the closing row of totals appear.
TMiembroListado1990 ConstruirBalance() {
  TMiembroListado1990 m = Miembro(113, "Balance de Situación (Formato Oficial Detallado)", 4, 69,
                                  "Calculando Balance de Situación", "Balance de Situación. Ejercicio ", 5);
  m.RedondearLineasDetalle = true;
  m.Resultados = false;
  m.TotalGeneral1 = Txt("TOTAL GENERAL (A+B+C+D)");
  m.TotalGeneral2 = Txt("TOTAL GENERAL (A+B+C+D+E)");
  // The 40 is a number of spaces that pushes the title to the right; it is unrelated to
  // kLineasParte.
  m.TituloColumna1 = QString(40, QLatin1Char(' ')) + Txt("ACTIVO");
  m.TituloColumna2 = QString(40, QLatin1Char(' ')) + Txt("PASIVO");
  // Assets A = 1, B = 2 to 6, C = 7, D = 8 to 13; liabilities A = 1 to 7,
  // B to E = 8 to 11.
  m.Grupos[0] = {{1}, Rango(2, 6), {7}, Rango(8, 13)};
  m.Grupos[1] = {Rango(1, 7), {8}, {9}, {10}, {11}};
  m.Lineas = {
      Linea(1, 1, "A) Accionistas (socios) por desembolsos no exigidos", 1, 0, 1, 1),
      Linea(1, 1, "B) Inmovilizado", 2, 0, 0, 0),
      Linea(1, 1, "     I. Gastos de establecimiento", 0, 2, 2, 2),
      Linea(1, 1, "     II. Inmovilizaciones inmateriales", 0, 3, 2, 3),
      Linea(1, 1, "     III. Inmovilizaciones materiales", 0, 4, 2, 4),
      Linea(1, 1, "     IV. Inmovilizaciones financieras", 0, 5, 2, 5),
      Linea(1, 1, "     V. Acciones propias", 0, 6, 2, 6),
      Linea(1, 2, "A) Fondos propios", 1, 0, 0, 0),
      Linea(1, 2, "     I. Capital suscrito", 0, 1, 2, 1),
      Linea(1, 2, "     II. Prima de emisión", 0, 2, 2, 2),
      Linea(1, 2, "     III. Reserva de revalorización", 0, 3, 2, 3),
      Linea(1, 2, "     IV. Reservas", 0, 4, 2, 4),
      Linea(1, 2, "     V. Resultado de ejercicios anteriores", 0, 5, 2, 5),
      Linea(1, 2, "     VI. Pérdidas y ganancias (Beneficio o pérdida)", 0, 6, 2, 6),
      Linea(1, 2, "     VII. Dividendo a cuenta entregado en el ejercicio", 0, 7, 2, 7),
      Linea(1, 2, "B) Ingresos a distribuir en varios ejercicios", 2, 0, 1, 8),
      Linea(2, 1, "C) Gastos a distribuir en varios ejercicios", 3, 0, 1, 7),
      Linea(2, 1, "D) Activo circulante", 4, 0, 0, 0),
      Linea(2, 1, "     I. Accionistas por desembolsos", 0, 8, 2, 8),
      Linea(2, 1, "     II. Existencias", 0, 9, 2, 9),
      Linea(2, 1, "     III. Deudores", 0, 10, 2, 10),
      Linea(2, 1, "     IV. Inversiones financieras temporales", 0, 11, 2, 11),
      Linea(2, 1, "     V. Tesorería", 0, 12, 2, 12),
      Linea(2, 1, "     VI. Ajustes por periodificación", 0, 13, 2, 13),
      Linea(2, 2, "C) Provisiones para riesgos y gastos", 3, 0, 1, 9),
      Linea(2, 2, "D) Acreedores a largo plazo", 4, 0, 1, 10),
      Linea(2, 2, "E) Acreedores a corto plazo", 5, 0, 1, 11),
  };
  m.Bloques = 2;
  return m;
}

// Cuts spaces at the end only, so leading ones stay part of the code, unlike trimmed(). A null
// value gives an empty string.
QString Recortado(const QVariant& v) {
  QString s = v.toString();
  while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
  return s;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const TMiembroListado1990& MiembroPerdidasGananciasDetallada1990() {
  static const TMiembroListado1990 m = ConstruirPerdidas();
  return m;
}

const TMiembroListado1990& MiembroBalanceDetallado1990() {
  static const TMiembroListado1990 m = ConstruirBalance();
  return m;
}

QStringList CabeceraListado1990() {
  return {QStringLiteral("{1}1{4}TEX1{7}1{9}1"), QStringLiteral("{1}1{4}IMP1{7}415{8}99{9}14"),
          QStringLiteral("{1}1{4}TEX2{7}535{9}1"), QStringLiteral("{1}1{4}IMP2{7}950{8}99{9}14")};
}

TDefinicionLibro DefinicionListado1990(const QList<TFilaDefinicion>& Filas) {
  QList<TFilaDefinicion> leidas;
  for (const TFilaDefinicion& f : Filas) {
    const TLadoLineaLibro l = LadoLineaLibro(f.Numero);
    if (f.Numero >= 0 && (l.Lado == 1 || l.Lado == 2) && l.Linea >= 1 && l.Linea <= kLineasParte) leidas << f;
  }
  return TDefinicionLibro(leidas, MarcasFamilia(TFamiliaLibro::Plan1990));
}

TDefinicionLibro LeerDefinicionListado1990(int Tipo) { return DefinicionListado1990(LeerTipoLibro(Tipo)); }

// Builds the filter for reading the entries, with both dates included. The entry kind is tested
// only in a non-analytic run, and group and subgroup only in an analytic one.
TCadenaFiltro CondicionListado1990(const TMiembroListado1990& m, const TSeleccionListado1990& s) {
  TCadenaFiltro f;
  f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal);
  const QString periodo = s.Periodo.trimmed();
  // The period code, when given, filters the totals and the detail alike:
  // a line's total and the detail under it read the same rows.
  if (!periodo.isEmpty()) f << Igual(QStringLiteral("EJE"), periodo);
  // A value outside 0 to 3 adds no condition, and neither does a value inside it for which
  // CondicionDobleEstado returns nothing.
  if (s.Doble >= 0 && s.Doble <= 3)
    if (const std::optional<TCondicion> d = CondicionDobleEstado(s.Doble)) f << *d;
  if (!s.Analitica()) {
    // The null test is needed because in SQL a comparison with NULL is not true, so entries with
    // no kind would otherwise drop out along with the excluded one.
    f << (Distinto(QStringLiteral("ASITIP"), m.TipoAsientoExcluido) || EsNulo(QStringLiteral("ASITIP")));
    return f;
  }
  const QString grupo = s.Grupo.trimmed();
  if (!grupo.isEmpty()) {
    // Entries that carry a distribution table pass whatever their own group is, because their
    // share of the chosen group is worked out afterwards in RepartirApunteAnalitico1990. Filtering
    // them by GRU would lose amounts that the table assigns to this group.
    const TCondicion conTabla("(TABREP<>'' AND TABREP<>' ')"_sql);
    if (s.Subgrupo == 0)
      f << (Igual(QStringLiteral("GRU"), grupo) || conTabla);
    else
      f << ((Igual(QStringLiteral("GRU"), grupo) && Igual(QStringLiteral("SUB"), s.Subgrupo)) || conTabla);
  }
  return f;
}

// Selects the percentages for the same group and subgroup as the entries, with subgroup 0 meaning
// the whole group. RepartirApunteAnalitico1990 adds up whatever shares this lets through, so it
// must stay in step with CondicionListado1990.
TCadenaFiltro CondicionRepartoListado1990(const TSeleccionListado1990& s) {
  TCadenaFiltro f{Igual(QStringLiteral("GRU"), s.Grupo.trimmed())};
  if (s.Subgrupo != 0) f << Igual(QStringLiteral("SUB"), s.Subgrupo);
  return f;
}

// An entry without a table keeps its full amounts. With a table it keeps only the sum of the
// selected shares: a debit of 200 with shares of 30 and 20 becomes 60 + 40 = 100. A table with no
// share in P leaves both amounts at zero.
TApunteDetalle RepartirApunteAnalitico1990(const TApunteAnalitico1990& l, const QHash<QString, QList<double>>& P,
                                           const TRedondeoEstado& R) {
  TApunteDetalle a{l.Ejercicio, l.Cuenta, l.Debe, l.Haber, 0};
  if (l.Tabla.trimmed().isEmpty()) return a;
  a.Debe = 0;
  a.Haber = 0;
  for (double por : P.value(l.Tabla.trimmed())) {
    // Rounds the share and then the running sum, so the result is built from amounts already
    // rounded rather than from one rounding at the end.
    a.Debe = R(a.Debe + R(l.Debe * por / 100.0));
    a.Haber = R(a.Haber + R(l.Haber * por / 100.0));
  }
  return a;
}

// Splits one reading into two lists. Totales receives all the entries, while Detalle may leave
// some out, so the accounts listed under a line can add up to less than the line itself.
TApuntesListado1990 SepararApuntesListado1990(const TSeleccionListado1990& s,
                                              const QList<TApunteDetalle>& Leidos) {
  TApuntesListado1990 r;
  const QString periodo = s.Periodo.trimmed();
  const bool porPeriodo = !periodo.isEmpty();
  // Applies when a non-analytic run starts later than the period does. With InicioPeriodo on 1
  // January and FechaInicial on 1 April, entries of kind 3 count in the totals but are not
  // detailed.
  const bool sinApertura = !s.Analitica() && s.FechaInicial != s.InicioPeriodo;
  QList<TApunteDetalle> detalle;
  r.Totales.reserve(Leidos.size());
  for (const TApunteDetalle& a : Leidos) {
    r.Totales.append({a.Cuenta, a.Debe, a.Haber});
    if (porPeriodo && a.Ejercicio != periodo) continue;
    if (sinApertura && a.TipoAsiento == 3) continue;
    detalle.append(a);
  }
  r.Detalle = TApuntesDetalle(std::move(detalle));
  return r;
}

TApuntesListado1990 LeerApuntesListado1990(const TMiembroListado1990& m, const TSeleccionListado1990& s,
                                           const TRedondeoEstado& R) {
  const TCadenaFiltro condicion = CondicionListado1990(m, s);
  QList<TApunteDetalle> leidos;
  // Tries the direct query first and falls back to an open dataset if that returns false. Both
  // routes give maps keyed by field name, so the code below need not know which one ran. If the
  // dataset does not open either, the list is empty and the amounts come out as zero.
  auto leer = [](int Fichero, const QString& Campos, const TCadenaFiltro& Condicion) {
    QList<QVariantMap> filas;
    TResultadoSQL q;
    const QStringList nombres = Campos.split(QLatin1Char(','));
    if (LeerConsultaDirecta(Fichero, QStringLiteral("CTA"), Campos, 0, Condicion, q)) {
      QList<int> col;
      // Columns are found by name, so the result may bring them in another order. A name that is
      // not found gives -1, and value(-1) then yields a null variant, read later as zero or empty
      // text.
      for (const QString& n : nombres) col << q.Columnas.indexOf(n);
      filas.reserve(q.Filas.size());
      for (const QVariantList& v : q.Filas) {
        QVariantMap f;
        for (int i = 0; i < nombres.size(); ++i) f.insert(nombres.at(i), v.value(col.at(i)));
        filas << f;
      }
      return filas;
    }
    const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("CTA"), Campos, 0, Condicion));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        QVariantMap f;
        for (const QString& n : nombres) f.insert(n, c->FieldByName(n)->Value());
        filas << f;
      }
    return filas;
  };
  if (!s.Analitica()) {
    for (const QVariantMap& f : leer(7, QStringLiteral("EJE,CTA,DEB,HAB,ASITIP"), condicion))
      leidos.append({Recortado(f.value(QStringLiteral("EJE"))), Recortado(f.value(QStringLiteral("CTA"))),
                     f.value(QStringLiteral("DEB")).toDouble(), f.value(QStringLiteral("HAB")).toDouble(),
                     f.value(QStringLiteral("ASITIP")).toInt()});
    return SepararApuntesListado1990(s, leidos);
  }
  // The shares of every table of the group, read once for the run.
  QHash<QString, QList<double>> porcentajes;
  {
    // Several rows may share a COD, and their percentages collect in one list under it. The key is
    // trimmed because RepartirApunteAnalitico1990 looks the table up by its trimmed code.
    const TConsultaAbierta c(
        AbrirConsulta(44, QStringLiteral("COD,LIN"), QStringLiteral("COD,POR"), 0, CondicionRepartoListado1990(s)));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        porcentajes[c->FieldByName(QStringLiteral("COD"))->AsString().trimmed()]
            << c->FieldByName(QStringLiteral("POR"))->AsFloat();
  }
  for (const QVariantMap& f : leer(25, QStringLiteral("EJE,CTA,IMPDEB,IMPHAB,TABREP"), condicion))
    leidos.append(RepartirApunteAnalitico1990(
        {Recortado(f.value(QStringLiteral("EJE"))), Recortado(f.value(QStringLiteral("CTA"))),
         f.value(QStringLiteral("IMPDEB")).toDouble(), f.value(QStringLiteral("IMPHAB")).toDouble(),
         f.value(QStringLiteral("TABREP")).toString()},
        porcentajes, R));
  return SepararApuntesListado1990(s, leidos);
}

// Needs the group sums already filled in. A result is kept as a pair, profit in a and loss in b,
// with at most one above zero: if B1 is 100 and A1 to A5 add up to 120, a[1] is 0 and b[1] is 20.
// The order is fixed, since 3 uses 1 and 2, 5 uses 3 and 4, and 6 uses 5. Index 0 is not used.
void ResultadosListado1990(TImportesListado1990& i, const TRedondeoEstado& R) {
  auto A = [&i](int n) { return i.LineaGrupo(1, n); };
  auto B = [&i](int n) { return i.LineaGrupo(2, n); };
  auto cero = [&R](double v) {
    const double r = R(v);
    return r < 0 ? 0.0 : r;
  };
  double(&a)[7] = i.Resultado[0];
  double(&b)[7] = i.Resultado[1];
  a[1] = cero(B(1) - A(1) - A(2) - A(3) - A(4) - A(5));
  b[1] = cero(A(1) + A(2) + A(3) + A(4) + A(5) - B(1));
  a[2] = cero(B(2) + B(3) - A(6) - A(7) - A(8));
  b[2] = cero(A(6) + A(7) + A(8) - B(2) - B(3));
  a[3] = cero(a[1] + a[2] - b[1] - b[2]);
  b[3] = cero(b[1] + b[2] - a[1] - a[2]);
  a[4] = cero(B(4) + B(5) + B(6) + B(7) + B(8) - A(9) - A(10) - A(11) - A(12) - A(13));
  b[4] = cero(A(9) + A(10) + A(11) + A(12) + A(13) - B(4) - B(5) - B(6) - B(7) - B(8));
  a[5] = cero(a[3] + a[4] - b[3] - b[4]);
  b[5] = cero(b[3] + b[4] - a[3] - a[4]);
  // Joins the pair into one signed amount before taxes are taken off. With a loss of 15 and taxes
  // of 3 the result is -18, stored as 18 in b[6]; a result of exactly zero leaves both sides at
  // zero.
  const double antes = a[5] > 0 ? a[5] : -b[5];
  const double resultado = R(antes - A(14) - A(15));
  if (resultado > 0) {
    a[6] = resultado;
    b[6] = 0;
  } else {
    a[6] = 0;
    b[6] = R(-resultado);
  }
}

// Rounds after each addition so that binary fractions do not build up over a long sum.
TImportesListado1990 ImportesListado1990(const TMiembroListado1990& m, const QMap<int, double>& Lineas,
                                         const TRedondeoEstado& R) {
  TImportesListado1990 i;
  i.Lineas = Lineas;
  for (int p = 0; p < 2; ++p) {
    for (const QList<int>& g : m.Grupos[p]) {
      double suma = 0;
      for (int l : g) suma = R(suma + i.LineaDefinicion(p + 1, l));
      i.Grupo[p] << suma;
    }
    double total = 0;
    for (int l = 1; l <= kLineasParte; ++l) total = R(total + i.LineaDefinicion(p + 1, l));
    i.Total[p] = total;
  }
  // Has to follow the loop, because the results are calculated from the group sums stored there.
  if (m.Resultados) ResultadosListado1990(i, R);
  return i;
}

// The level decides which file supplies the names; an unknown level, or a file that does not open,
// gives an empty table and the detail is printed without names.
TNombresDetalle LeerNombresDetalle1990(int Nivel) {
  TNombresDetalle r;
  int fichero = 0;
  switch (Nivel) {
    case ndGrupo: fichero = 1; break;
    case ndSubgrupo: fichero = 2; break;
    case ndCuenta: fichero = 3; break;
    case ndAuxiliar: fichero = 39; break;
    case ndSubcuenta: fichero = 5; break;
    default: return r;
  }
  const TConsultaAbierta c(AbrirConsulta(fichero, QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    const QString codigo = c->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
    const QString nombre = c->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
    if (fichero == 5) {
      r.insert(codigo, nombre);
    } else {
      bool ok = false;
      // Passing through a number removes leading zeros, so "0043" is stored as "43".
      // FilasListado1990 converts its key in the same way, and the two must match for the name to
      // be found. Codes that are not numeric are skipped; those of file 5 stay as text.
      const qlonglong n = codigo.toLongLong(&ok);
      if (ok) r.insert(QString::number(n), nombre);
    }
  }
  return r;
}

// Fills the two columns of a block separately, pairs them row by row and then adds the block's
// results. Nothing is read here: amounts, detail and names must be ready beforehand.
QList<TFilaListado1990> FilasListado1990(const TMiembroListado1990& m, const TSeleccionListado1990& s,
                                         const TDefinicionLibro& Definicion, const TImportesListado1990& I,
                                         const TApuntesDetalle& Detalle, const TNombresDetalle& Nombres,
                                         const TRedondeoEstado& R) {
  QList<TFilaListado1990> filas;
  const TOpcionesDetalle opciones{s.Nivel, s.DigitosPlan, s.DigitosAuxiliar, m.RedondearLineasDetalle};
  auto nombre = [&](const QString& Clave) {
    if (s.Nivel == ndSubcuenta) return Nombres.value(Clave);
    bool ok = false;
    const qlonglong n = Clave.toLongLong(&ok);
    return ok ? Nombres.value(QString::number(n)) : QString();
  };
  auto vacia = [] { return TFilaListado1990{}; };
  if (!m.Cabecera1.isEmpty()) {
    filas << TFilaListado1990{m.Cabecera1, I.Total[0], m.Cabecera2, I.Total[1]};
    filas << vacia();
  }
  struct TFilaColumna {
    QString Texto;
    double Importe = 0;
  };
  for (int bloque = 1; bloque <= m.Bloques; ++bloque) {
    QList<TFilaColumna> columna[2];
    // Remembers, by column, whether the latest numbered line was printed. It starts again as false
    // in a new block, so a lettered line cannot depend on a heading from the block before.
    bool numeradaEscrita[2] = {false, false};
    for (const TLineaBloque1990& l : m.Lineas) {
      if (l.Bloque != bloque) continue;
      const int p = l.Columna - 1;
      const bool letra = l.Clase == 2 || l.Subordinada;
      // A lettered line disappears with its heading even if it has an amount. With a) at 50 and b)
      // at -50 the group is 0, so unless SinImportes is set none of the three lines is printed.
      if (letra && !numeradaEscrita[p]) continue;
      const double importe = l.Grupo != 0 ? I.LineaGrupo(l.Columna, l.Grupo) : I.LineaDefinicion(l.Columna, l.Linea);
      const bool escribir = s.SinImportes || importe != 0.0;
      if (!letra) numeradaEscrita[p] = escribir;
      if (!escribir) continue;
      columna[p] << TFilaColumna{l.Texto, importe};
      if (l.Detalle != 0) {
        // Detail is indented one step further than its line: 10 spaces under a lettered line,
        // which already starts with five, and 5 under a numbered one.
        const QString sangria(l.Clase == 2 ? 10 : 5, QLatin1Char(' '));
        for (const TImporteClave& k : DetallarPartida(
                 Definicion.Elementos((l.Columna - 1) * 100 + l.Detalle), l.Columna, Detalle, opciones, R))
          columna[p] << TFilaColumna{sangria + k.Clave + QLatin1Char(' ') + nombre(k.Clave), k.Importe};
      }
      // Leaves a blank line after the entry and its detail. It counts as a row of the column, so
      // it also shifts what stands opposite on the other side.
      columna[p] << TFilaColumna{};
    }
    // The longer column sets the number of rows. With 7 rows on the left and 4 on the right, the
    // last 3 carry only the left side.
    const qsizetype n = std::max(columna[0].size(), columna[1].size());
    for (qsizetype j = 0; j < n; ++j) {
      TFilaListado1990 f;
      if (j < columna[0].size()) {
        f.Texto1 = columna[0].at(j).Texto;
        f.Importe1 = columna[0].at(j).Importe;
      }
      if (j < columna[1].size()) {
        f.Texto2 = columna[1].at(j).Texto;
        f.Importe2 = columna[1].at(j).Importe;
      }
      filas << f;
    }
    for (const TResultadoBloque1990& r : m.FilasResultado) {
      if (r.Bloque != bloque) continue;
      // Both titles and both formulas are printed whatever the sign of the result; the side that
      // does not apply shows zero. The title row has null amounts so that the figures appear only
      // beside the formulas.
      filas << TFilaListado1990{r.Titulo1, QVariant(), r.Titulo2, QVariant()};
      filas << TFilaListado1990{r.Formula1, I.Resultado[0][r.Resultado], r.Formula2, I.Resultado[1][r.Resultado]};
      filas << vacia();
    }
  }
  if (!m.TotalGeneral1.isEmpty()) {
    filas << TFilaListado1990{m.TotalGeneral1, I.Total[0], m.TotalGeneral2, I.Total[1]};
    filas << vacia();
  }
  return filas;
}

// Reads the entries once and uses them for both totals and detail. Progreso may be empty, which
// paso checks because calling an empty std::function throws. Importes may be null; otherwise it
// receives the amounts before the detail is worked out.
QList<TFilaListado1990> CalcularListado1990(const TMiembroListado1990& m, const TSeleccionListado1990& s,
                                           const TRedondeoEstado& R, const std::function<void(const QString&)>& Progreso,
                                           TImportesListado1990* Importes) {
  auto paso = [&Progreso](const char* Texto) {
    if (Progreso) Progreso(QString::fromUtf8(Texto));
  };
  paso("Asignando cuentas");
  const TDefinicionLibro definicion = LeerDefinicionListado1990(m.Tipo);
  paso("Calculando totales");
  const TApuntesListado1990 apuntes = LeerApuntesListado1990(m, s, R);
  const TImportesListado1990 importes = ImportesListado1990(
      m, ImportesDefinicion(definicion, SaldosPorCuenta(apuntes.Totales, s.DigitosPlan, R), TSignoEstado::PorLado, R),
      R);
  if (Importes) *Importes = importes;
  paso("Calculando detalle");
  return FilasListado1990(m, s, definicion, importes, apuntes.Detalle, LeerNombresDetalle1990(s.Nivel), R);
}

// Numbers the rows from 1 in list order, which keeps the printed sequence in the file. The values
// are prepared before the temporary file is initialised, and an empty list still initialises it.
void GrabarListado1990(TAplicacion& Aplicacion, int Fichero, const QList<TFilaListado1990>& Filas) {
  QList<QVariantList> valores;
  valores.reserve(Filas.size());
  qlonglong lin = 0;
  for (const TFilaListado1990& f : Filas) valores << QVariantList{++lin, f.Texto1, f.Importe1, f.Texto2, f.Importe2};
  Aplicacion.InicializarFicheroTemporal(Fichero);
  EscribirFilasTemporales(Aplicacion, Fichero, valores);
}
