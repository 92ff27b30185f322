/*
 * Builds the statement of changes in equity as a grid of amounts keyed by box, a row and a column
 * together. Three built-in members supply the rows, the columns, the pages and the ordered
 * calculation steps. The definition is turned into prefix lines per column, the opening and
 * closing entries of three exercises are summed by those prefixes, and the balances go into the
 * grid, where the movements are derived from them. Subtotals and the total column come afterwards,
 * since they add what is already in the grid. The same grid then feeds the print labels and the
 * stored document rows.
 */
#include "statements/data/CambiosPatrimonio.h"

#include <algorithm>
#include <functional>

#include "accounting/CondicionesContables.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/Periodos.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "statements/data/DocumentoCuentasAnuales.h"

namespace {

QString Txt(const char* Texto) { return QString::fromUtf8(Texto); }

// The arguments are not in the order of the struct: the aggregate takes the year caption and its
// offset before the two flags, so a new field has to keep both orders in step.
TFilaPatrimonio Fila(int Codigo, const char* Titulo, bool Calculada = false, bool Negrita = false,
                     const char* TituloAno = "", int Desplazamiento = 0) {
  return {Codigo, Txt(Titulo), Txt(TituloAno), Desplazamiento, Calculada, Negrita};
}

// The rows A) to E) and their adjustments, whose captions take the years.
TFilaPatrimonio FilaA() { return Fila(511, "A) SALDO FINAL EJERCICIO N-2", false, true, "A) SALDO FINAL EJERCICIO ", -2); }
TFilaPatrimonio Fila512() {
  return Fila(512, "I. Ajustes cambios criterio N-2", false, true, "I. Ajustes cambios criterio ", -2);
}
TFilaPatrimonio Fila513() { return Fila(513, "II. Ajustes por errores N-2", false, true, "II. Ajustes por errores ", -2); }
TFilaPatrimonio FilaB() { return Fila(514, "B) SALDO AJUSTADO INICIO N-1", false, true, "B) SALDO AJUSTADO INICIO ", -1); }
TFilaPatrimonio FilaC() { return Fila(611, "C) SALDO FINAL EJERCICIO N-1", false, true, "C) SALDO FINAL EJERCICIO ", -1); }
TFilaPatrimonio Fila612() {
  return Fila(612, "I. Ajustes cambios criterio N-1", false, true, "I. Ajustes cambios criterio ", -1);
}
TFilaPatrimonio Fila613() { return Fila(613, "II. Ajustes por errores N-1", false, true, "II. Ajustes por errores ", -1); }
TFilaPatrimonio FilaD() { return Fila(614, "D) SALDO AJUSTADO INICIO N", false, true, "D) SALDO AJUSTADO INICIO ", 0); }
// The one balance row whose calculated flag is fixed here; the flags of B), C) and D) are set by
// FilasEjercicios, and A) stays an entered row.
TFilaPatrimonio FilaE() { return Fila(625, "E) SALDO FINAL EJERCICIO N", true, true, "E) SALDO FINAL EJERCICIO ", 0); }

// The rows of the three exercises: A) to B), the movements of N-1 (rows
// from 500), C) to D), the same movements of N (rows from 600), E). With
// SaldosCalculados the rows B), C) and D) are calculated.
QList<TFilaPatrimonio> FilasEjercicios(const std::function<QList<TFilaPatrimonio>(int)>& Movimientos,
                                       bool SaldosCalculados) {
  // Local copies, so that the flag changes for the member being built and for no other.
  TFilaPatrimonio b = FilaB(), c = FilaC(), d = FilaD();
  b.Calculada = c.Calculada = d.Calculada = SaldosCalculados;
  // The order is that of the screen, and the first row has a role of its own:
  // TotalesCalculadosPatrimonio uses it as the row that changed and FilasDocumentoPatrimonio
  // stores its first box even at zero. Row A), 511, must therefore stay in front.
  return QList<TFilaPatrimonio>{FilaA(), Fila512(), Fila513(), b} + Movimientos(500) +
         QList<TFilaPatrimonio>{c, Fila612(), Fila613(), d} + Movimientos(600) + QList<TFilaPatrimonio>{FilaE()};
}

// The rows of the operations with partners under their heading (Base +
// 16), then the heading Variaciones (Base + 24) of the other changes with
// its rows, as the short and the small companies' formats give them.
QList<TFilaPatrimonio> FilasSociosyVariaciones(int Base, const char* Variaciones) {
  // The codes do not ascend: for Base 500 the rows are 517, 518, 526, 524, 531 and 532, because
  // 526 belongs to the partners' subtotal 516 and has to stand above the heading 524.
  return {Fila(Base + 17, "1. Aumentos de capital"),
          Fila(Base + 18, "2. (-) Reducciones de capital"),
          Fila(Base + 26, "3. Otras operaciones con socios"),
          Fila(Base + 24, Variaciones, true),
          Fila(Base + 31, "1. Movimiento Reserva Revalorización"),
          Fila(Base + 32, "2. Otras variaciones")};
}

// Columns run from 1 to 13; without the tenth the others keep their numbers, so the list holds 1
// to 9 and 11 to 13 and a position in it is not a column number.
QList<int> Columnas(bool ConDiez) {
  QList<int> l;
  for (int c = 1; c <= 13; ++c)
    if (ConDiez || c != 10) l << c;
  return l;
}

TMiembroPatrimonio ConstruirAbreviado() {
  TMiembroPatrimonio m;
  m.Pantalla = 158;
  m.Caption = Txt("Estado cambios patrimonio formato abreviado");
  m.Documento = 1;
  m.Tipo = 22;
  // Encabezados runs parallel to this list, one heading per column in the same order, so the two
  // must change together.
  m.Columnas = Columnas(true);
  m.Encabezados = {Txt("Capital escriturado"),    Txt("Capital (no exigido)"),  Txt("Prima emisión"),
                   Txt("Reservas"),               Txt("Acciones en patrim."),   Txt("Resultado Ej. anterior"),
                   Txt("Otras aport. socios"),    Txt("Resultado ejercicio"),   Txt("Dividendo a cuenta"),
                   Txt("Otros inst. patrimonio"), Txt("Ajustes camb. valor"),   Txt("Subvencion recibidas"),
                   Txt("TOTAL")};
  m.Filas = FilasEjercicios(
      [](int Base) {
        return QList<TFilaPatrimonio>{Fila(Base + 15, "I. Ingresos y gastos reconocidos"),
                                      Fila(Base + 16, "II. Operaciones con socios", true)} +
               FilasSociosyVariaciones(Base, "III. Otras variaciones patrimonio");
      },
      false);
  // The rows that receive the closing balance of the result column for N-1 and N in
  // TraspasarImportesPatrimonio; here they are the rows of recognised income and expense.
  m.ResultadoAnterior = 515;
  m.ResultadoActual = 615;
  // Each subtotal gives its row and what it adds, with no trigger list, so it is recalculated
  // after any change. The third list names the rows whose change recalculates C), and it includes
  // the details behind the subtotals: an edit of 517 reaches 611 because 517 itself is listed, not
  // because 516 was rewritten.
  m.Pasos = PasosPatrimonio2010({{516, {517, 518, 526}}, {524, {531, 532}}}, {514, 515, 516, 524},
                                {511, 512, 513, 514, 515, 516, 517, 518, 524, 526, 531, 532},
                                {{616, {617, 618, 626}}, {624, {631, 632}}}, {614, 615, 616, 624});
  m.NumeroPaso = 7;
  m.Descarga = Txt("CUENTAS2010ABREVIADO");
  m.Informe = Txt("PatNetN02");
  m.Carpeta = Txt("\\ZIDUDU\\CUENTAS\\2010\\Abreviado\\");
  m.Fondo = Txt("PatNet02AbrN");
  // Indexed by page number less one: five pages share out the columns and a sixth carries all of
  // them.
  m.ColumnasPagina = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13}, Columnas(true)};
  m.NombrePdf = Txt("Cambios en el Patrimonio Neto Abreviado ");
  m.AsuntoCorreo = Txt("Cambios en el Patrimonio Neto Abreviado. Periodo Contable ");
  return m;
}

TMiembroPatrimonio ConstruirPyme() {
  TMiembroPatrimonio m;
  m.Pantalla = 156;
  m.Caption = Txt("Estado cambios patrimonio formato pymes");
  m.Documento = 2;
  m.Tipo = 23;
  m.Columnas = Columnas(false);
  // Twelve headings for twelve columns: the tenth one, "Ajustes p.n.", belongs to column 11
  // because column 10 does not exist in this format.
  m.Encabezados = {Txt("Capital esc."),  Txt("Capital (n.e)"),       Txt("Pr. emisión"),         Txt("Reservas"),
                   Txt("(Acciones)"),    Txt("Result. anter."),      Txt("Otras aport. socios"), Txt("Resultado ejercicio"),
                   Txt("(Dividendo)"),   Txt("Ajustes p.n."),        Txt("Subvención"),          Txt("TOTAL")};
  m.Filas = FilasEjercicios(
      [](int Base) {
        return QList<TFilaPatrimonio>{Fila(Base + 28, "I. Resultado de la cuenta de p. y g."),
                                      Fila(Base + 30, "II. Ingresos y gastos reconocidos", true),
                                      Fila(Base + 27, "1. Ingresos fiscales a distribuir"),
                                      Fila(Base + 29, "2. Otros ingresos y gastos reconocidos"),
                                      Fila(Base + 16, "III. Operaciones con socios ", true)} +
               FilasSociosyVariaciones(Base, "IV. Otras variaciones patrimonio");
      },
      false);
  // The result has its own row here, Base + 28, separate from the recognised income and expense,
  // so 528 and 628 also appear among the components of C) and E).
  m.ResultadoAnterior = 528;
  m.ResultadoActual = 628;
  // Row 530 adds 527 and 529 and goes into C) as one amount; listing its details among the
  // components as well would count them twice.
  m.Pasos = PasosPatrimonio2010({{530, {527, 529}}, {516, {517, 518, 526}}, {524, {531, 532}}},
                                {514, 528, 530, 516, 524},
                                {511, 512, 513, 514, 517, 518, 524, 526, 527, 528, 529, 531, 532},
                                {{630, {627, 629}}, {616, {617, 618, 626}}, {624, {631, 632}}},
                                {614, 628, 630, 616, 624});
  m.NumeroPaso = 3;
  m.Descarga = Txt("CUENTAS2010PYME");
  m.Informe = Txt("PatNetN");
  m.Carpeta = Txt("\\ZIDUDU\\CUENTAS\\2010\\Pyme\\");
  m.Fondo = Txt("PatNetPymeN");
  m.ColumnasPagina = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {11, 12, 13}, Columnas(false)};
  m.NombrePdf = Txt("Cambios en el Patrimonio Neto de Pymes ");
  m.AsuntoCorreo = Txt("Cambios en el Patrimonio Neto de Pymes. Periodo Contable ");
  return m;
}

TMiembroPatrimonio ConstruirNormal() {
  TMiembroPatrimonio m;
  m.Pantalla = 179;
  m.Caption = Txt("Estado cambios patrimonio formato Normal");
  m.Documento = 29;
  m.Tipo = 20;
  m.Columnas = Columnas(true);
  m.Encabezados = {Txt("   Capital escriturado"),  Txt("   Capital   (no exigido)"), Txt("    Prima        emisión"),
                   Txt("           Reservas"),     Txt("(Acciones en patrim)"),      Txt(" Resultado Ej. anterior"),
                   Txt("Otras aport.      socios"), Txt("  Resultado    ejercicio"),  Txt("(Dividendo     a cuenta)"),
                   Txt("Otros inst. patrimonio"),  Txt("   Ajustes camb. valor"),    Txt("Subvencion   recibidas"),
                   Txt("                       TOTAL")};
  const char* const socios[] = {"         1. Aumentos de capital",
                                "         2. (-) Reducciones de capital",
                                "         3. Conversión de pasivos",
                                "         4. (-) Distribución de dividendos",
                                "         5. Operaciones con acciones",
                                "         6. Incremento (Reducción) Pat. Neto",
                                "         7. Otras operaciones con socios"};
  // Captures socios by reference, which is sound because FilasEjercicios calls the lambda before
  // it returns and keeps no copy of it.
  auto bloque = [&](int Base) {
    QList<TFilaPatrimonio> l;
    l << Fila(Base + 15, "I. Ingresos y gastos reconocidos", false, true)
      << Fila(Base + 16, "II. Operaciones con socios", true, true);
    // Seven consecutive codes, Base + 17 to Base + 23, ending just before the heading Base + 24;
    // the subtotals 516 and 616 below must list the same seven.
    for (int i = 0; i < 7; ++i) l << Fila(Base + 17 + i, socios[i]);
    l << Fila(Base + 24, "III. Otras variaciones patrimonio", true, true)
      << Fila(Base + 31, "         1. Movimiento reserva revalorización")
      << Fila(Base + 32, "         2. Otras variaciones");
    return l;
  };
  // In this model B), C) and D) are calculated rows, unlike in the two shorter ones.
  m.Filas = FilasEjercicios(bloque, true);
  m.ResultadoAnterior = 515;
  m.ResultadoActual = 615;
  // Rows 511 to 524 with 531 and 532: the opening rows and all the movements of N-1, whose change
  // has to recalculate C).
  QList<int> disparanC;
  for (int r = 511; r <= 524; ++r) disparanC << r;
  disparanC << 531 << 532;
  m.Pasos = PasosPatrimonio2010({{516, {517, 518, 519, 520, 521, 522, 523}}, {524, {531, 532}}},
                                {514, 515, 516, 524}, disparanC,
                                {{616, {617, 618, 619, 620, 621, 622, 623}}, {624, {631, 632}}},
                                {614, 615, 616, 624});
  m.NumeroPaso = 11;
  m.Descarga = Txt("CUENTAS2010NORMAL");
  m.Informe = Txt("PatNet02");
  m.Carpeta = Txt("\\ZIDUDU\\CUENTAS\\2010\\Normal\\");
  m.Fondo = Txt("ECPN_B_NORMAL");
  m.ColumnasPagina = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13}, Columnas(true)};
  m.NombrePdf = Txt("Cambios en el Patrimonio Neto Normal ");
  m.AsuntoCorreo = Txt("Cambios en el Patrimonio Neto Normal. Periodo Contable ");
  // These settings are given for this member alone; the other two builders leave them at the
  // defaults of the type.
  m.SinContabilidad = false;
  m.MarcaCambio = false;
  m.LimpiarTrasSalida = false;
  m.EnlaceImpuesto = false;
  m.Actividad = true;
  m.FuncionConfiguracion = 13;
  m.TextoProgreso = Txt("Calculando estado de cambio de patrimonio");
  return m;
}

// "+ 0.0" keeps a zero sum from showing or printing as -0.
double Suma(const TRejillaPatrimonio& g, const QList<int>& Filas, int Columna, const TRedondeoEstado& R) {
  // Rounds after each addition, so the result depends on the order of the rows; a box absent from
  // the grid counts as 0.
  double s = 0;
  for (int f : Filas) s = R(s + g.value(CasillaPatrimonio(f, Columna)));
  return s + 0.0;
}

// Compares in whole cents, so a residue such as 0.004 or -0.004 counts as zero while 0.006 does
// not.
bool Cero(double Importe) { return std::llround(Importe * 100) == 0; }

}  // namespace

// Built on the first call and kept for the rest of the run, so callers may hold the reference.
const TMiembroPatrimonio& MiembroPatrimonioAbreviado() {
  static const TMiembroPatrimonio m = ConstruirAbreviado();
  return m;
}

const TMiembroPatrimonio& MiembroPatrimonioPyme() {
  static const TMiembroPatrimonio m = ConstruirPyme();
  return m;
}

const TMiembroPatrimonio& MiembroPatrimonioNormal() {
  static const TMiembroPatrimonio m = ConstruirNormal();
  return m;
}

// Four digits for the row and two for the column: row 511, column 3 gives "Cas051103".
QString NombreCasillaPatrimonio(int Fila, int Columna) {
  return QStringLiteral("Cas%1%2").arg(Fila, 4, 10, QLatin1Char('0')).arg(Columna, 2, 10, QLatin1Char('0'));
}

QString NombreCasillaPatrimonio(const TMiembroPatrimonio& m, int Fila, int Columna) {
  // This family pads the row to two digits instead of four: row 5, column 3 gives "Cas0503".
  if (m.Familia == TFamiliaCasillas::Rejilla4)
    return QStringLiteral("Cas%1%2").arg(Fila, 2, 10, QLatin1Char('0')).arg(Columna, 2, 10, QLatin1Char('0'));
  return NombreCasillaPatrimonio(Fila, Columna);
}

// The list order is the calculation order: B), the subtotals of N-1, C), D), the subtotals of N
// and E), so a step finds its components already up to date. With 511 at 100 and 512 at 10, B)
// becomes 110; a movement of 20 in 515 then makes C) 130, and D) starts from that 130.
QList<TPasoPatrimonio> PasosPatrimonio2010(const QList<TPasoPatrimonio>& SubtotalesAnterior,
                                           const QList<int>& ComponentesC, const QList<int>& DisparanC,
                                           const QList<TPasoPatrimonio>& SubtotalesActual,
                                           const QList<int>& ComponentesE) {
  // The last value is a guard: while A) is zero the step is skipped, so a balance B) that was read
  // or typed survives an edit of its adjustments.
  QList<TPasoPatrimonio> r{{514, {511, 512, 513}, {511, 512, 513}, 511}};
  r << SubtotalesAnterior;
  r << TPasoPatrimonio{611, ComponentesC, DisparanC, 0};
  // D) starts from C), so whatever changes C) must trigger it too, besides its own adjustments. It
  // is guarded by 611 as B) is by 511.
  r << TPasoPatrimonio{614, {611, 612, 613}, DisparanC + QList<int>{611, 612, 613}, 611};
  r << SubtotalesActual;
  // An empty trigger list means after any change, and there is no guard: E) always follows its
  // components.
  r << TPasoPatrimonio{625, ComponentesE, {}, 0};
  return r;
}

QString TituloFilaPatrimonio(const TFilaPatrimonio& f, int AnoEjercicio) {
  // For exercise 2010 and an offset of -2 the caption of A) ends in 2008. Without a year, or for a
  // row with no year caption, the fixed text with N, N-1 or N-2 is used.
  if (f.TituloAno.isEmpty() || AnoEjercicio <= 0) return f.Titulo;
  return f.TituloAno + QString::number(AnoEjercicio + f.DesplazamientoAno);
}

QList<TLineaPatrimonio> LineasPatrimonio(const TMiembroPatrimonio& m, const QList<TFilaDefinicion>& Filas) {
  QList<TLineaPatrimonio> r;
  const TDefinicionLibro d(Filas, TMarcasLista{false, false});
  for (const auto& [num, elementos] : d.Compacta()) {
    // The number of a definition row is a column of the statement here. Column 13 is the total,
    // which is added across the row later, and a column the member lacks, such as 10 in the format
    // without it, is dropped.
    if (num == 13 || !m.Columnas.contains(num)) continue;
    r.append({num, elementos});
  }
  return r;
}

QList<TAperturaCierre> SumarPatrimonio(const QList<TLineaPatrimonio>& Lineas, const QList<TApuntePatrimonio>& Apuntes,
                                       int DigitosPlan, const TRedondeoEstado& R) {
  // Each account's debit minus credit of the opening and of the closing,
  // summed once; the prefixes then take the accounts they begin.
  QMap<QString, TAperturaCierre> cuentas;
  for (const TApuntePatrimonio& a : Apuntes) {
    if (a.TipoAsiento != 3 && a.TipoAsiento != 5) continue;
    // Accounts are normalised to the plan's digits first, so different spellings of one account
    // share an entry, and the sorted keys are comparable with the prefixes below.
    TAperturaCierre& c = cuentas[CuentaNormalizada(a.Cuenta, DigitosPlan)];
    if (a.TipoAsiento == 3) c.Apertura = R(c.Apertura + R(a.Debe - a.Haber));
    else c.Cierre = R(c.Cierre + R(a.Debe - a.Haber));
  }
  QList<TAperturaCierre> r;
  for (const TLineaPatrimonio& l : Lineas) {
    TAperturaCierre linea;
    for (const TElementoLista& e : l.Elementos) {
      TAperturaCierre item;
      // The map is sorted, so the accounts that begin with the prefix are contiguous: the loop
      // starts at the first candidate and stops at the first mismatch. The search restarts for
      // each item, so an account matched by two items of a line is added twice.
      for (auto it = cuentas.lowerBound(e.Cuentas); it != cuentas.cend() && CoincideCuenta(it.key(), e.Cuentas); ++it) {
        // Opening credit minus debit, closing debit minus credit.
        item.Apertura = R(item.Apertura + (e.Negativo ? it->Apertura : -it->Apertura));
        // The signs are opposite because a closing entry reverses the balance. An equity account
        // with a credit balance of 1000 is credited in the opening, 0 - 1000 turned to +1000, and
        // debited in the closing, 1000 - 0 = +1000, so both read as positive equity.
        item.Cierre = R(item.Cierre + (e.Negativo ? -it->Cierre : it->Cierre));
      }
      linea.Apertura = R(linea.Apertura + item.Apertura);
      linea.Cierre = R(linea.Cierre + item.Cierre);
    }
    // A line with no matching account still appends its zeros: results are paired with the lines
    // by index.
    r.append(linea);
  }
  return r;
}

TCadenaFiltro CondicionPatrimonio(const QString& Periodo, bool SoloCierre, const TSeriesPatrimonio& Series) {
  TCadenaFiltro f{Igual(QStringLiteral("EJE"), Periodo), TCondicion(CondicionSinDoble)};
  if (SoloCierre) f << Igual(QStringLiteral("ASITIP"), 5);
  else f << TCondicion("(ASITIP=3 OR ASITIP=5)"_sql);
  // An absent value adds no condition on the series, whereas a present but empty list is a
  // restriction in its own right; the two must not be confused.
  if (Series) {
    // No series of the activity: no line qualifies.
    if (Series->isEmpty()) {
      f << Igual(QStringLiteral("SER"), QString());
    } else {
      // The alternatives are joined into one condition, so that the OR stays inside it and does
      // not loosen the exercise and kind conditions.
      QList<TCondicion> o;
      for (const QString& s : *Series) o << Igual(QStringLiteral("SER"), s);
      f << TCondicion::O(o);
    }
  }
  return f;
}

QStringList SeriesActividadPatrimonio(int Actividad) {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(4, QStringLiteral("COD"), QStringLiteral("COD"), 0,
                                         {Igual(QStringLiteral("ACT"), Actividad), !EsNulo(QStringLiteral("ACT"))}));
  // If the query does not open the result is an empty list, the same as for an activity with no
  // series.
  if (c)
    for (c->First(); !c->Eof(); c->Next()) r << c->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
  return r;
}

QList<TApuntePatrimonio> LeerApuntesPatrimonio(int Fichero, const TCadenaFiltro& Condicion) {
  const QString orden = QStringLiteral("CTA");
  const QString campos = QStringLiteral("CTA,DEB,HAB,ASITIP");
  QList<TApuntePatrimonio> r;
  TResultadoSQL q;
  // The direct read is tried first, since it delivers all the rows at once; the dataset below is
  // used when it reports failure.
  if (LeerConsultaDirecta(Fichero, orden, campos, 0, Condicion, q)) {
    // Columns are located by name. One that is not found gives index -1, for which value() returns
    // an empty variant, read as an empty account or a zero.
    const int cta = q.Columnas.indexOf(QStringLiteral("CTA")), deb = q.Columnas.indexOf(QStringLiteral("DEB"));
    const int hab = q.Columnas.indexOf(QStringLiteral("HAB")), tip = q.Columnas.indexOf(QStringLiteral("ASITIP"));
    r.reserve(q.Filas.size());
    for (const QVariantList& v : q.Filas)
      r.append({v.value(cta).toString(), v.value(deb).toDouble(), v.value(hab).toDouble(), v.value(tip).toInt()});
    return r;
  }
  // Same file, order, fields and condition as the direct read, so both ways yield the same list; a
  // query that does not open leaves it empty.
  const TConsultaAbierta c(AbrirConsulta(Fichero, orden, campos, 0, Condicion));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r.append({c->FieldByName(QStringLiteral("CTA"))->AsString(), c->FieldByName(QStringLiteral("DEB"))->AsFloat(),
                c->FieldByName(QStringLiteral("HAB"))->AsFloat(),
                static_cast<int>(c->FieldByName(QStringLiteral("ASITIP"))->AsInteger())});
  return r;
}

namespace {

// The sums of one exercise of this company or of another one's database;
// none when the code is empty or the database cannot be attached.
QList<TAperturaCierre> SumarEjercicio(TAplicacion& Aplicacion, const QList<TLineaPatrimonio>& Lineas,
                                      const QString& Periodo, const QString& BD, bool SoloCierre, int DigitosPlan,
                                      const TRedondeoEstado& R, const TSeriesPatrimonio& Series) {
  // The usual case for a company without earlier exercises; the caller reads the empty list as
  // zeros.
  if (Periodo.trimmed().isEmpty()) return {};
  const TCadenaFiltro condicion = CondicionPatrimonio(Periodo.trimmed(), SoloCierre, Series);
  if (BD.trimmed().isEmpty()) return SumarPatrimonio(Lineas, LeerApuntesPatrimonio(7, condicion), DigitosPlan, R);
  // The attachment lasts as long as this local object, so the lines must be read in full before
  // the function returns, and the file number has to be asked of it rather than using 7.
  TEmpresaAdjunta adjunta(Aplicacion, BD.trimmed(), {7});
  if (!adjunta.Abierta()) return {};
  return SumarPatrimonio(Lineas, LeerApuntesPatrimonio(adjunta.Fichero(7), condicion), DigitosPlan, R);
}

}  // namespace

QList<TSaldosPatrimonio> SaldosPatrimonio(TAplicacion& Aplicacion, const QList<TLineaPatrimonio>& Lineas,
                                          const QString& Periodo, int DigitosPlan, const TRedondeoEstado& R,
                                          const TSeriesPatrimonio& Series) {
  // Sized at once to one entry per line, so even an early return gives a list that matches Lineas.
  QList<TSaldosPatrimonio> r(Lineas.size());
  if (Lineas.isEmpty() || !LeerPeriodo(Periodo)) return r;
  // LeerPeriodo replaces the shared current period, so its previous period and database are copied
  // before the next read.
  const QString anterior = PeriodoActual().PeriodoAnterior.trimmed();
  const QString bdAnterior = PeriodoActual().BDAnterior.trimmed();
  QString anterior2, bdAnterior2;
  if (!anterior.isEmpty() && LeerPeriodo(anterior)) {
    anterior2 = PeriodoActual().PeriodoAnterior.trimmed();
    bdAnterior2 = PeriodoActual().BDAnterior.trimmed();
  }
  // Puts the requested exercise back as the current one after the step to the previous period;
  // without it, later users of PeriodoActual would see the year before.
  LeerPeriodo(Periodo);
  // For N-2 the closing entry is enough, as the statement opens with that year's final balance;
  // the other two exercises need opening and closing.
  const QList<TAperturaCierre> n2 = SumarEjercicio(Aplicacion, Lineas, anterior2, bdAnterior2, true, DigitosPlan, R, Series);
  const QList<TAperturaCierre> n1 = SumarEjercicio(Aplicacion, Lineas, anterior, bdAnterior, false, DigitosPlan, R, Series);
  const QList<TAperturaCierre> n = SumarEjercicio(Aplicacion, Lineas, Periodo, QString(), false, DigitosPlan, R, Series);
  for (qsizetype i = 0; i < Lineas.size(); ++i) {
    // value() gives zeros beyond the end, so an exercise that yielded an empty list fills its
    // balances with 0.
    r[i].CierreAno2 = n2.value(i).Cierre;
    r[i].AperturaAno1 = n1.value(i).Apertura;
    r[i].CierreAno1 = n1.value(i).Cierre;
    r[i].AperturaAno = n.value(i).Apertura;
    r[i].CierreAno = n.value(i).Cierre;
  }
  return r;
}

void TraspasarImportesPatrimonio(const TMiembroPatrimonio& m, const QList<TLineaPatrimonio>& Lineas,
                                 const QList<TSaldosPatrimonio>& Saldos, TRejillaPatrimonio& g,
                                 const TRedondeoEstado& R) {
  const TFilasSaldosPatrimonio& f = m.Saldos;
  // Lines and balances are paired by position, and the shorter list sets the limit.
  for (qsizetype i = 0; i < Lineas.size() && i < Saldos.size(); ++i) {
    const int c = Lineas.at(i).Columna;
    const TSaldosPatrimonio& s = Saldos.at(i);
    // The five balances go to the rows A) to E) named by the member. A zero is not written, so a
    // box that already holds an amount keeps it.
    const std::pair<int, double> balances[] = {
        {f.A, s.CierreAno2}, {f.B, s.AperturaAno1}, {f.C, s.CierreAno1}, {f.D, s.AperturaAno}, {f.E, s.CierreAno}};
    for (const auto& [fila, importe] : balances)
      if (importe != 0.0) g[CasillaPatrimonio(fila, c)] = importe;
  }
  auto v = [&g](int f, int c) { return g.value(CasillaPatrimonio(f, c)); };
  // "+ 0.0" keeps a zero from showing or printing as -0.
  for (int j : m.Columnas) {
    // The result column is renewed each year: the opening result leaves and the new one enters.
    // With B) at 300 and C) at 500 the variation is -300 and the result row 500, so 300 - 300 +
    // 500 gives C).
    if (j == m.ColumnaResultado) {
      g[CasillaPatrimonio(m.VariacionesAnterior, j)] = R(-v(f.B, j)) + 0.0;
      g[CasillaPatrimonio(m.ResultadoAnterior, j)] = v(f.C, j);
      g[CasillaPatrimonio(m.VariacionesActual, j)] = R(-v(f.D, j)) + 0.0;
      g[CasillaPatrimonio(m.ResultadoActual, j)] = v(f.E, j);
    } else {
      // In the other columns the whole difference is taken as other changes: B) 1000 and C) 1200
      // give 200. It is written even when zero, replacing an earlier movement.
      g[CasillaPatrimonio(m.VariacionesAnterior, j)] = R(v(f.C, j) - v(f.B, j)) + 0.0;
      g[CasillaPatrimonio(m.VariacionesActual, j)] = R(v(f.E, j) - v(f.D, j)) + 0.0;
    }
    // Last in the column, because a copied row may be one of those just written.
    for (const auto& [fila, copiada] : m.Copias) g[CasillaPatrimonio(fila, j)] = v(copiada, j);
  }
}

namespace {

// The steps of column c after row r changed; with ConservarSaldos those
// that write a balance row B) to E) are left out.
void PasosColumna(const TMiembroPatrimonio& m, int r, int c, TRejillaPatrimonio& g, const TRedondeoEstado& R,
                  bool ConservarSaldos) {
  // The total column is left to TotalesFilas, which adds across; adding it down as well would give
  // a second, competing value.
  if (!m.Columnas.contains(c) || c == m.ColumnaTotal) return;
  const TFilasSaldosPatrimonio& s = m.Saldos;
  const QList<int> saldos{s.B, s.C, s.D, s.E};
  // Steps run in the member's order and write straight into the grid, so a later one adds the
  // results of the earlier ones. The triggers are compared with the edited row r alone, never with
  // rows recalculated on the way.
  for (const TPasoPatrimonio& p : m.Pasos) {
    if (!p.Disparan.isEmpty() && !p.Disparan.contains(r)) continue;
    if (p.NoCero != 0 && Cero(g.value(CasillaPatrimonio(p.NoCero, c)))) continue;
    if (ConservarSaldos && saldos.contains(p.Fila)) continue;
    g[CasillaPatrimonio(p.Fila, c)] = Suma(g, p.Componentes, c, R);
  }
}

void TotalesFilas(const TMiembroPatrimonio& m, TRejillaPatrimonio& g, const TRedondeoEstado& R) {
  // All rows are redone, since one edit may have moved several subtotals and balances. The total
  // column is excluded from its own sum: 100, 20 and -5 give 115 however often this runs.
  for (const TFilaPatrimonio& f : m.Filas) {
    double total = 0;
    for (int col : m.Columnas)
      if (col != m.ColumnaTotal) total = R(total + g.value(CasillaPatrimonio(f.Fila, col)));
    g[CasillaPatrimonio(f.Fila, m.ColumnaTotal)] = total + 0.0;
  }
}

}  // namespace

void CalcularTotalesPatrimonio(const TMiembroPatrimonio& m, int r, int c, TRejillaPatrimonio& g,
                               const TRedondeoEstado& R) {
  // The column's steps come first, because the totals across add the subtotals and balances that
  // they write.
  PasosColumna(m, r, c, g, R, false);
  TotalesFilas(m, g, R);
}

void TotalesCalculadosPatrimonio(const TMiembroPatrimonio& m, const QList<int>& Columnas, TRejillaPatrimonio& g,
                                 const TRedondeoEstado& R) {
  // first() below needs at least one row.
  if (m.Filas.isEmpty()) return;
  // The first row stands in for an edited one, so that steps with triggers are considered too. The
  // balances B) to E) are kept as they are, which preserves the amounts taken from the accounts.
  for (int c : Columnas) PasosColumna(m, m.Filas.first().Fila, c, g, R, true);
  TotalesFilas(m, g, R);
}

// Page, row and column in two, four and two digits: page 2, row 511, column 4 gives "Eti02051104".
QString EtiquetaPatrimonio(int Pagina, int Fila, int Columna) {
  return QStringLiteral("Eti%1%2%3")
      .arg(Pagina, 2, 10, QLatin1Char('0'))
      .arg(Fila, 4, 10, QLatin1Char('0'))
      .arg(Columna, 2, 10, QLatin1Char('0'));
}

QStringList EtiquetasPaginaPatrimonio(const TMiembroPatrimonio& m, int Pagina) {
  QStringList r;
  for (int k = 1; k <= 9; ++k) r << QStringLiteral("EtiAno%1").arg(k);
  r << QStringLiteral("EtiNif") << QStringLiteral("EtiNombre1") << QStringLiteral("EtiNombre2");
  // Pages count from 1; for a number outside the list value() gives no columns, and just the
  // heading labels remain.
  for (int c : m.ColumnasPagina.value(Pagina - 1))
    for (const TFilaPatrimonio& f : m.Filas) r << EtiquetaPatrimonio(Pagina, f.Fila, c);
  return r;
}

QMap<QString, QString> TextosPaginaPatrimonio(const TMiembroPatrimonio& m, int Pagina, const TRejillaPatrimonio& g,
                                              int AnoEjercicio) {
  // For exercise 2010 the year labels read 2008 three times, 2009 four times and 2010 twice. They
  // must agree with the offsets of the row captions.
  QMap<QString, QString> r;
  // EtiAno1 to 3 the year N-2, 4 to 7 N-1, 8 and 9 N.
  for (int k = 1; k <= 9; ++k)
    r.insert(QStringLiteral("EtiAno%1").arg(k), QString::number(AnoEjercicio + (k <= 3 ? -2 : k <= 7 ? -1 : 0)));
  for (int c : m.ColumnasPagina.value(Pagina - 1))
    for (const TFilaPatrimonio& f : m.Filas) {
      const double importe = g.value(CasillaPatrimonio(f.Fila, c));
      // A zero amount adds no entry, so callers must not expect a text for each label that
      // EtiquetasPaginaPatrimonio lists.
      if (importe != 0.0) r.insert(EtiquetaPatrimonio(Pagina, f.Fila, c), ImporteATexto(true, importe));
    }
  return r;
}

QList<TFilaDocumento> FilasDocumentoPatrimonio(const TMiembroPatrimonio& m, const TRejillaPatrimonio& g) {
  QList<TFilaDocumento> r;
  for (const TFilaPatrimonio& f : m.Filas)
    for (int c : m.Columnas) {
      const int cas = CasillaPatrimonio(f.Fila, c);
      const double importe = g.value(cas);
      // Zeros are left out except for the very first box, so a statement with no amounts still
      // yields one row.
      if (importe != 0.0 || r.isEmpty()) r.append({cas, false, importe, QString()});
    }
  return r;
}

TRejillaPatrimonio RejillaDocumentoPatrimonio(const TMiembroPatrimonio& m, const QList<TFilaDocumento>& Filas) {
  TRejillaPatrimonio g;
  for (const TFilaDocumento& d : Filas) {
    // Splits the box into row and column: 51103 is row 511, column 3. This holds while columns
    // stay below 100.
    const int fila = d.Casilla / 100, col = d.Casilla % 100;
    const bool existe = std::any_of(m.Filas.cbegin(), m.Filas.cend(), [fila](const TFilaPatrimonio& f) { return f.Fila == fila; });
    // Notes and boxes outside the member's rows or columns are passed over; the stored totals are
    // taken as they are, without recalculation.
    if (existe && m.Columnas.contains(col) && !d.Nota) g[d.Casilla] = d.Importe;
  }
  return g;
}
