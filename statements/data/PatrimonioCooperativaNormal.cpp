/*
 * Describes a 27 by 12 equity grid and does its arithmetic on a map from box number to amount,
 * where a missing box reads as 0. TraspasarImportesCooperativa writes the ledger balances and
 * derives the movements from them; TotalesCalculadosCooperativa adds the block and row totals and
 * leaves the balances alone. After an edit, CalcularTotalesCooperativa runs the same column steps
 * but also chains the balances downwards. The row totals come last in both, because they add up
 * what the column steps wrote.
 */
#include "statements/data/PatrimonioCooperativaNormal.h"

namespace {

// An empty TituloAno means that Titulo is shown as it stands. Nine rows carry a year: 1 to 3 that
// of N-2, 4 and 14 to 16 that of N-1, 17 and 27 that of N.
const QList<TFilaPatrimonioCooperativa> kFilas = {
    {1, "A) SALDO FINAL EJERCICIO N-2", "A) SALDO FINAL EJERCICIO ", -2, false},
    {2, "I. Ajustes cambios criterio N-2", "I. Ajustes cambios criterio ", -2, false},
    {3, "II. Ajustes por errores N-2", "II. Ajustes por errores ", -2, false},
    {4, "B) SALDO AJUSTADO INICIO N-1", "B) SALDO AJUSTADO INICIO ", -1, false},
    {5, "I. Total ingresos y gastos", "", 0, false},
    {6, "", "", 0, true},
    {7, "     1. Aumentos de capital", "", 0, false},
    {8, "     2. ( - ) Reducciones de capital", "", 0, false},
    {9, "     3. Conv. pasivos en patrimonio neto", "", 0, false},
    {10, "     4. ( - ) Distrib. retornos y remun. discrec", "", 0, false},
    {11, "     5. Inc. pat. neto combinación negocios", "", 0, false},
    {12, "     6. Otras operaciones con socios", "", 0, false},
    {13, "III. Otras variaciones patrim. neto", "", 0, false},
    {14, "C) SALDO, FINAL DEL AÑO N-1", "C) SALDO FINAL EJERCICIO ", -1, false},
    {15, "I. Ajustes cambios criterio N-1", "I. Ajustes cambios criterio ", -1, false},
    {16, "II. Ajustes por errores N-1", "II. Ajustes por errores ", -1, false},
    {17, "D) SALDO AJUSTADO, INICIO N", "D) SALDO AJUSTADO INICIO ", 0, false},
    {18, "I. Total ingresos y gastos", "", 0, false},
    {19, "II. Operaciones con socios", "", 0, true},
    {20, "     1. Aumentos de capital", "", 0, false},
    {21, "     2. ( - ) Reducciones de capital", "", 0, false},
    {22, "     3. Conv. pasivos en patrimonio neto", "", 0, false},
    {23, "     4. ( - ) Distrib. retornos y remun. discrec", "", 0, false},
    {24, "     5. Inc. pat. neto combinación negocios", "", 0, false},
    {25, "     6. Otras operaciones con socios", "", 0, false},
    {26, "III. Otras variaciones patrim. neto", "", 0, false},
    {27, "E) SALDO FINAL EJERCICIO N", "E) SALDO FINAL EJERCICIO ", 0, true},
};

// Entry i heads column i + 1, so the order is fixed. Construir copies this list, so the member
// must not be asked for from another file's static initialiser, when the list may still be empty.
const QStringList kEncabezados = {
    QStringLiteral("Capital suscrito"),       QStringLiteral("   Capital   (no exigido)"),
    QStringLiteral("Reservas"),               QStringLiteral("Resultado Ej. anterior"),
    QStringLiteral("Otras aport. socios"),    QStringLiteral("Resultado ejercicio"),
    QStringLiteral("Ret. y rem. a cuenta"),   QStringLiteral("Fondos cap."),
    QStringLiteral("Otros inst. patrimonio"), QStringLiteral("   Ajustes camb. valor"),
    QStringLiteral("Subvencion   recibidas"), QStringLiteral("                       TOTAL"),
};

int K(int Fila, int Columna) { return CasillaPatrimonio(Fila, Columna); }

TMiembroPatrimonio Construir() {
  TMiembroPatrimonio m;
  m.Pantalla = 274;
  m.Caption = QStringLiteral("Estado cambios patrimonio formato Normal [COOPERATIVA]");
  m.Documento = 41;
  m.Tipo = 34;
  for (int c = 1; c <= 12; ++c) m.Columnas << c;
  m.Encabezados = kEncabezados;
  m.NumeroPaso = 25;
  m.Descarga = QStringLiteral("CUENTAS2015NORMALCOO");
  m.Informe = QStringLiteral("ECPN_B_NORMAL");
  m.Carpeta = QStringLiteral("\\ZIDUDU\\CUENTAS\\2015\\NORMALCOOPERATIVA\\");
  m.Fondo = QStringLiteral("IECPN_B_NORMAL");
  m.NombrePdf = QStringLiteral("Estado normal total de cambios ejercicio ");
  m.AsuntoCorreo = QStringLiteral("Estado cambios en el patrimonio neto normal. Estado total. Periodo Contable ");
  m.Actividad = true;
  m.TextoProgreso = QStringLiteral("Calculando estado de cambio de patrimonio");
  return m;
}

}  // namespace

const QList<TFilaPatrimonioCooperativa>& FilasPatrimonioCooperativa() { return kFilas; }
const QStringList& EncabezadosPatrimonioCooperativa() { return kEncabezados; }

const TMiembroPatrimonio& MiembroPatrimonioCooperativa() {
  static const TMiembroPatrimonio m = Construir();
  return m;
}

QString NombreCasillaCooperativa(int Fila, int Columna) {
  // The zero padding keeps the name at four digits: row 4, column 12 gives "Cas0412".
  return QStringLiteral("Cas%1%2").arg(Fila, 2, 10, QLatin1Char('0')).arg(Columna, 2, 10, QLatin1Char('0'));
}

QString TituloFilaCooperativa(const TFilaPatrimonioCooperativa& Fila, int AnoEjercicio) {
  // Tests the first character, so TituloAno may be empty but not null. For 2015, row 1 becomes "A)
  // SALDO FINAL EJERCICIO 2013".
  if (*Fila.TituloAno == '\0') return QString::fromUtf8(Fila.Titulo);
  return QString::fromUtf8(Fila.TituloAno) + QString::number(AnoEjercicio + Fila.Desplazamiento);
}

void TraspasarImportesCooperativa(const QList<TLineaPatrimonio>& Lineas, const QList<TSaldosPatrimonio>& Saldos,
                                  TRejillaPatrimonio& g, const TRedondeoEstado& R) {
  // The two lists run in parallel, entry i of one belonging to entry i of the other; the surplus
  // of the longer one is ignored.
  for (qsizetype i = 0; i < Lineas.size() && i < Saldos.size(); ++i) {
    const int c = Lineas.at(i).Columna;
    const TSaldosPatrimonio& s = Saldos.at(i);
    const std::pair<int, double> balances[] = {
        {1, s.CierreAno2}, {4, s.AperturaAno1}, {14, s.CierreAno1}, {17, s.AperturaAno}, {27, s.CierreAno}};
    // A zero balance is skipped, so the box keeps whatever it held before. If two lines share a
    // column, the later non-zero figure replaces the earlier one.
    for (const auto& [fila, importe] : balances)
      if (importe != 0.0) g[K(fila, c)] = importe;
  }
  auto v = [&g](int f, int c) { return g.value(K(f, c)); };
  // "+ 0.0" keeps a zero from printing as -0.
  for (int j = 1; j <= 12; ++j) {
    // Column 6 takes the whole opening balance out and brings the whole closing result in. With B
    // 100 and C 150, row 13 gets -100 and row 5 gets 150, so B plus both is C again. Another
    // column would get just 50 in row 13.
    if (j == 6) {
      g[K(13, j)] = R(-v(4, j)) + 0.0;
      g[K(26, j)] = R(-v(17, j)) + 0.0;
      g[K(5, j)] = v(14, j);
      g[K(18, j)] = v(27, j);
    } else {
      g[K(13, j)] = R(v(14, j) - v(4, j)) + 0.0;
      g[K(26, j)] = R(v(27, j) - v(17, j)) + 0.0;
    }
  }
}

namespace {

// The steps of column c after row l changed; with ConservarSaldos those
// that write a balance row (B 04, C 14, D 17, E 27) are left out.
void PasosColumnaCooperativa(int l, int c, TRejillaPatrimonio& g, const TRedondeoEstado& R, bool ConservarSaldos) {
  auto v = [&g](int f, int col) { return g.value(K(f, col)); };
  auto suma = [&](std::initializer_list<int> Filas) {
    double s = 0;
    // Rounds after each addition, so binary residues cannot build up along the sum.
    for (int f : Filas) s = R(s + v(f, c));
    return s + 0.0;
  };
  // A 100, 20 in row 2 and -5 in row 3 give B 115. When A is 0 to the cent, a B entered by hand
  // stays.
  if (!ConservarSaldos && l >= 1 && l <= 3 && std::llround(v(1, c) * 100) != 0) g[K(4, c)] = suma({1, 2, 3});
  // From here each step reads what an earlier one wrote: row 6 goes into C, C into D, D and row 19
  // into E. Another order would add stale figures.
  g[K(6, c)] = suma({7, 8, 9, 10, 11, 12});
  if (!ConservarSaldos) g[K(14, c)] = suma({4, 5, 6, 13});
  // An edit in row 17 or below skips this step, so a D entered by hand survives and E is built on
  // it.
  if (!ConservarSaldos && l >= 1 && l <= 16) g[K(17, c)] = suma({14, 15, 16});
  g[K(19, c)] = suma({20, 21, 22, 23, 24, 25});
  if (!ConservarSaldos) g[K(27, c)] = suma({17, 18, 19, 26});
}

void TotalesFilasCooperativa(TRejillaPatrimonio& g, const TRedondeoEstado& R) {
  for (int r = 1; r <= 27; ++r) {
    double t = 0;
    // Stops at column 11, since column 12 receives the sum; whatever that column held is
    // overwritten.
    for (int j = 1; j <= 11; ++j) t = R(t + g.value(K(r, j)));
    g[K(r, 12)] = t + 0.0;
  }
}

}  // namespace

void CalcularTotalesCooperativa(int l, int c, TRejillaPatrimonio& g, const TRedondeoEstado& R) {
  PasosColumnaCooperativa(l, c, g, R, false);
  TotalesFilasCooperativa(g, R);
}

void TotalesCalculadosCooperativa(const QList<int>& Columnas, TRejillaPatrimonio& g, const TRedondeoEstado& R) {
  // Row 1 would pass the row tests of the steps, so it is the final true that protects the
  // balances: just rows 6 and 19 are written in the column.
  for (int c : Columnas) PasosColumnaCooperativa(1, c, g, R, true);
  TotalesFilasCooperativa(g, R);
}

QList<TFilaDocumento> FilasDocumentoCooperativa(const TRejillaPatrimonio& g) {
  QList<TFilaDocumento> r;
  for (int f = 1; f <= 27; ++f)
    for (int c = 1; c <= 12; ++c) {
      const double v = g.value(K(f, c));
      // The list is empty only at row 1, column 1, so that box is stored even at 0 and the
      // document has at least one row. Later boxes are dropped when they round to 0 cents, such as
      // 0.004.
      if (r.isEmpty() || std::llround(v * 100) != 0) r.append({K(f, c), false, v, {}});
    }
  return r;
}

QMap<QString, QString> AnosImpresosCooperativa(int N) {
  QMap<QString, QString> r;
  // The nine items follow the nine rows of kFilas that carry a year, in the same 3, 4 and 2 split.
  // For 2015 they read 2013 three times, 2014 four times and 2015 twice.
  for (int i = 1; i <= 9; ++i)
    r.insert(QStringLiteral("EtiAno%1").arg(i), QString::number(i <= 3 ? N - 2 : i <= 7 ? N - 1 : N));
  return r;
}
