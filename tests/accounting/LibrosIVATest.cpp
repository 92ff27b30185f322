// The VAT book's engine: the classic working table of two invoices row by
// row, the kinds and rate slots, the quarter blocks and the period
// summary; the selection's conditions (every value bound, joined names
// resolved into joins); and, on both engines over the tiny ledger with a
// few more invoices, the group tables, the entry sets, the renumbering
// with a cancel, and a statement count that does not grow with the
// invoices.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>

#include "accounting/LibrosIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/AccesoRegistros.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/win/Rutas.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"

namespace {

// ---- The classic fill, in memory ----

TFacturaLibroIVA Factura(const char* Serie, int Codigo, int Fecha, int Registro, double Base, double Porcentaje,
                         double Cuota, double Total) {
  // Only rate slot 0 is filled, and both dates get the same value, so a test that needs surcharge,
  // withholding or a second rate sets it on the returned invoice. TipoAsiento 1 makes it an issued
  // entry, and Registro comes out as the first field of its row.
  TFacturaLibroIVA f;
  f.Serie = QString::fromUtf8(Serie);
  f.Codigo = Codigo;
  f.Fecha = f.FechaFactura = Fecha;
  f.TipoAsiento = 1;
  f.OrdenEmitidas = Registro;
  f.Cliente = QStringLiteral("43000001");
  f.Nombre = QStringLiteral("Cliente A");
  f.CIF = QStringLiteral("B12345678");
  f.Factura = QStringLiteral("F-%1").arg(Codigo);
  f.Base[0] = Base;
  f.PorcentajeIVA[0] = Porcentaje;
  f.CuotaIVA[0] = Cuota;
  f.TotalFactura = Total;
  return f;
}

// The two invoices of the worked example: one at 21 % with a 5,2 %
// surcharge in January, one at 21 % and 10 % with a withholding in April.
QList<TFacturaLibroIVA> DosFacturas() {
  // The total adds up as 100 + 21 + 5.20 = 126.20.
  TFacturaLibroIVA a = Factura("A", 2, 20150115, 1, 100, 21, 21, 126.20);
  a.BaseRecargo[0] = 100;
  a.PorcentajeRecargo[0] = 5.2;
  a.CuotaRecargo[0] = 5.2;
  // Here the withholding is already taken off the total: 200 + 42 + 50 + 5 - 30 = 267. The
  // expected rows depend on that.
  TFacturaLibroIVA b = Factura("A", 3, 20150420, 2, 200, 21, 42, 267);
  b.Base[1] = 50;
  b.PorcentajeIVA[1] = 10;
  b.CuotaIVA[1] = 5;
  b.CuotaRetencion = 30;
  return {a, b};
}

// Null becomes "-" while empty text stays empty, so the expected strings can tell a column left
// unset from one written blank. Doubles get two decimals; integers such as the number and the date
// print bare.
QString Valor(const QVariant& v) {
  if (v.isNull()) return QStringLiteral("-");
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 2);
  return v.toString();
}

// "NUM|DOC|FEC|TIPFAC|CTA|CTEPRO|CIF|FAC|BAS|PORIVA|CUOIVA|BASREC|PORREC|CUOREC|TOT", nulls as "-".
QString Fila(const TFilaLibroIVA& f) {
  // The first two values are skipped, which leaves fifteen fields counted from 0. The section('|',
  // n, n) calls in the tests rely on this count: 3 is the kind, 6 the CIF, 7 the invoice, 8 the
  // base, 9 the VAT percentage and 10 the quota.
  const QVariantList v = ValoresFilaLibroIVA(f);
  QStringList t;
  for (int i = 2; i < v.size(); ++i) t << Valor(v.at(i));
  return t.join('|');
}

// Besides turning rows into text, this checks that Orden runs 1, 2, 3... with no gap or repeat,
// blank rows included, so every test that goes through here also checks the numbering.
QStringList Filas(const QList<TFilaLibroIVA>& l) {
  QStringList r;
  int orden = 0;
  for (const TFilaLibroIVA& f : l) {
    EXPECT_EQ(f.Orden, ++orden);
    r << Fila(f);
  }
  // Setting the environment variable VER_FILAS prints the rows to stderr, which helps when an
  // expected table has to be rewritten.
  if (qEnvironmentVariableIsSet("VER_FILAS"))
    for (const QString& x : r) fprintf(stderr, "FILA %s\n", x.toUtf8().constData());
  return r;
}

// The flag starts as true so that the check proves ProcesarLibroIVA itself wrote false. The empty
// callback stands for a run without progress or cancel.
QList<TFilaLibroIVA> Procesar(const QList<TFacturaLibroIVA>& l, const TOpcionesLibroIVA& o = {}) {
  bool cortado = true;
  const QList<TFilaLibroIVA> r = ProcesarLibroIVA(l, o, {}, cortado);
  EXPECT_FALSE(cortado);
  return r;
}

// The amounts are rounded to the cent of the application's euros.
class LibroIVAClasico : public ::testing::Test {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

// A blank row is null in each field but number 5, the name, which holds empty text.
const QString kBlanca = QStringLiteral("-|-|-|-|-||-|-|-|-|-|-|-|-|-");
// In the summary's CIF column the class code comes after these twelve spaces.
const QString kDoce = QString(12, ' ');

// With default options the table is three detail rows, three blanks, one row for each rate slot, a
// blank and the totals: 3 + 3 + 2 + 1 + 1 = 10.
TEST_F(LibroIVAClasico, LasDosFacturasFilaAFila) {
  const QStringList r = Filas(Procesar(DosFacturas()));
  ASSERT_EQ(r.size(), 10);
  EXPECT_EQ(r.at(0), "1|A_2|20150115|IN|43000001|Cliente A|B12345678|F-2|100.00|21.00|21.00|100.00|5.20|5.20|126.20");
  // The total adds the withholding back: R(267 + 30 - 0).
  EXPECT_EQ(r.at(1), "2|A_3|20150420|IN|43000001|Cliente A|B12345678|F-3|200.00|21.00|42.00|0.00|0.00|0.00|297.00");
  // A second rate continues on a row of its own with number and date 0 and empty texts. Its total
  // is 0.00 because the first row already carries the whole invoice.
  EXPECT_EQ(r.at(2), "0||0||||||50.00|10.00|5.00|0.00|0.00|0.00|0.00");
  EXPECT_EQ(r.at(3), kBlanca);
  EXPECT_EQ(r.at(4), kBlanca);
  EXPECT_EQ(r.at(5), kBlanca);
  // Both invoices share the 21 % slot: base 100 + 200 = 300, quota 21 + 42 = 63, and total 300 +
  // 63 + 5.20 = 368.20.
  EXPECT_EQ(r.at(6), "-|-|-|-|-|RESUMEN PERIODO ..........|" + kDoce +
                         "IN|Op. interiores|300.00|21.00|63.00|100.00|5.20|5.20|368.20");
  // The second slot of the same class leaves heading, code and label as empty text, not null. Its
  // total is 50 + 5 = 55.
  EXPECT_EQ(r.at(7), "-|-|-|-|-|||" "|50.00|10.00|5.00|0.00|0.00|0.00|55.00");
  EXPECT_EQ(r.at(8), kBlanca);
  // The grand total 350 + 68 + 5.20 = 423.20 agrees with the detail totals 126.20 + 297.00.
  // Percentages are null here, since a sum over several rates has none.
  EXPECT_EQ(r.at(9), "-|-|-|-|-|-|-|Totales|350.00|-|68.00|100.00|-|5.20|423.20");
}

// Only the document goes empty; the register number, date and kind stay in their places.
TEST_F(LibroIVAClasico, SinNumeroElDocumentoVaVacio) {
  TOpcionesLibroIVA o;
  o.ImprimirNumero = false;
  EXPECT_TRUE(Fila(Procesar(DosFacturas(), o).at(0)).startsWith("1||20150115|IN|"));
}

TEST_F(LibroIVAClasico, LosTrimestresGuardanLosHuecosYSusImportes) {
  TOpcionesLibroIVA o;
  o.TotalesPorTrimestre = true;
  const QStringList r = Filas(Procesar(DosFacturas(), o));
  // Quarter 1 after its invoice: three blanks, its slot, blank, totals, blank.
  ASSERT_GT(r.size(), 20);
  // Row 0 is the January invoice, so the quarter block takes rows 1 to 7, and the April invoice
  // follows in rows 8 and 9 with its two rates.
  EXPECT_EQ(r.at(1), kBlanca);
  EXPECT_EQ(r.at(4), "-|-|-|-|-|RESUMEN 1º Trimestre ..........|" + kDoce +
                         "IN|Op. interiores|100.00|21.00|21.00|100.00|5.20|5.20|126.20");
  EXPECT_EQ(r.at(5), kBlanca);
  EXPECT_EQ(r.at(6), "-|-|-|-|-|-|-|Totales 1º Trimestre|100.00|-|21.00|100.00|-|5.20|126.20");
  EXPECT_EQ(r.at(7), kBlanca);
  // Quarter 2: the 21 % slot first seen in quarter 1 with quarter-2 amounts,
  // its surcharge percentage kept; then the new 10 % slot.
  EXPECT_TRUE(r.at(8).startsWith("2|A_3|20150420|IN|"));
  // Rows 10 to 12 are the blanks of this block. The slot's total uses the quarter's own amounts,
  // 200 + 42 = 242, although the 5.20 percentage remains from the first invoice.
  EXPECT_EQ(r.at(13), "-|-|-|-|-|RESUMEN 2º Trimestre ..........|" + kDoce +
                          "IN|Op. interiores|200.00|21.00|42.00|0.00|5.20|0.00|242.00");
  EXPECT_EQ(r.at(14), "-|-|-|-|-|||" "|50.00|10.00|5.00|0.00|0.00|0.00|55.00");
  // The quarter's totals start again from zero: base 200 + 50 = 250, quota 42 + 5 = 47, total 297.
  EXPECT_EQ(r.at(16), "-|-|-|-|-|-|-|Totales 2º Trimestre|250.00|-|47.00|0.00|-|0.00|297.00");
  // Then the period summary of the whole period.
  EXPECT_EQ(r.last(), "-|-|-|-|-|-|-|Totales|350.00|-|68.00|100.00|-|5.20|423.20");
}

// The first and the last day of every quarter land in that quarter's
// totals, and in no other.
struct CasoTrimestre {
  // Dates are integers in the form yyyymmdd, as in the rest of the tests.
  int Fecha;
  int Trimestre;
};

// The first base supplies the application in euros, the second the date and quarter of each case.
class TrimestresLibroIVA : public LibroIVAClasico, public ::testing::WithParamInterface<CasoTrimestre> {};

TEST_P(TrimestresLibroIVA, LaFacturaEnLosTotalesDeSuTrimestre) {
  TOpcionesLibroIVA o;
  o.TotalesPorTrimestre = true;
  // One invoice is enough: a date put in the wrong quarter would change the title, and one counted
  // twice would add a second line.
  const QStringList r = Filas(Procesar({Factura("A", 2, GetParam().Fecha, 1, 100, 21, 21, 121)}, o));
  QStringList totales;
  // The bar after "Trimestre" picks the totals rows only, because in the heading row the word is
  // followed by a space and dots. Fields 7 and 8 are the title and the base.
  for (const QString& fila : r)
    if (fila.contains(QStringLiteral("º Trimestre|"))) totales << fila.section('|', 7, 8);
  EXPECT_EQ(totales, QStringList{QStringLiteral("Totales %1º Trimestre|100.00").arg(GetParam().Trimestre)});
}

// The date serves as the test's name suffix; it is all digits and differs in each case, which
// keeps the generated names valid and unique.
INSTANTIATE_TEST_SUITE_P(PrimeroYUltimoDia, TrimestresLibroIVA,
                         ::testing::Values(CasoTrimestre{20150101, 1}, CasoTrimestre{20150331, 1},
                                           CasoTrimestre{20150401, 2}, CasoTrimestre{20150630, 2},
                                           CasoTrimestre{20150701, 3}, CasoTrimestre{20150930, 3},
                                           CasoTrimestre{20151001, 4}, CasoTrimestre{20151231, 4}),
                         [](const auto& i) { return std::to_string(i.param.Fecha); });

TEST_F(LibroIVAClasico, SoloResumenYNoResumen) {
  TOpcionesLibroIVA solo;
  solo.SoloResumen = true;
  const QStringList r = Filas(Procesar(DosFacturas(), solo));
  // Without detail rows the three leading blanks go too, leaving two slots, a blank and the
  // totals.
  ASSERT_EQ(r.size(), 4);
  EXPECT_TRUE(r.at(0).contains("RESUMEN PERIODO"));
  EXPECT_TRUE(r.at(3).contains("|Totales|"));
  // With the three options together, NoResumen drops the slot rows and the period summary, and
  // SoloResumen drops the invoices. What is left for each quarter is a blank, its totals and a
  // blank.
  TOpcionesLibroIVA no;
  no.NoResumen = true;
  no.TotalesPorTrimestre = true;
  no.SoloResumen = true;
  EXPECT_EQ(Filas(Procesar(DosFacturas(), no)),
            QStringList({kBlanca, "-|-|-|-|-|-|-|Totales 1º Trimestre|100.00|-|21.00|100.00|-|5.20|126.20", kBlanca,
                         kBlanca, "-|-|-|-|-|-|-|Totales 2º Trimestre|250.00|-|47.00|0.00|-|0.00|297.00", kBlanca}));
}

// An empty selection still gives the three blanks, the separating blank and a totals row of zeros,
// but no quarter block, even though quarter totals are asked for.
TEST_F(LibroIVAClasico, SinFacturasNoHayTrimestreCero) {
  TOpcionesLibroIVA o;
  o.TotalesPorTrimestre = true;
  const QStringList r = Filas(Procesar({}, o));
  EXPECT_EQ(r, QStringList({kBlanca, kBlanca, kBlanca, kBlanca,
                            "-|-|-|-|-|-|-|Totales|0.00|-|0.00|0.00|-|0.00|0.00"}));
  EXPECT_FALSE(r.join(' ').contains("0º Trimestre"));
}

TEST_F(LibroIVAClasico, DeduccionParcialYProrrata) {
  TFacturaLibroIVA parcial = Factura("A", 5, 20150210, 3, 100, 21, 21, 121);
  // Half of the 21.00 quota is deductible, so the extra summary row shows the other half, 10.50,
  // in the quota column and no base.
  parcial.Deducible = 50;
  TOpcionesLibroIVA o;
  o.SoloResumen = true;
  QStringList r = Filas(Procesar({parcial}, o));
  // The four rows are the slot, its extra line, a blank and the totals.
  ASSERT_EQ(r.size(), 4);
  EXPECT_EQ(r.at(1), "-|-|-|-|-||-|    (No deducible)|0.00|0.00|10.50|0.00|0.00|0.00|0.00");
  // The detail row marks such an invoice with an asterisk after the class code. It is read from a
  // second run with default options, because the summary-only run has no detail rows.
  EXPECT_EQ(Fila(Procesar({parcial}).at(0)).section('|', 3, 3), "IN*");

  // A pro rata invoice puts its whole base and quota on the extra line, 100.00 and 21.00, instead
  // of a part of the quota.
  TFacturaLibroIVA prorrata = Factura("A", 6, 20150211, 4, 100, 21, 21, 121);
  prorrata.Prorrata = QStringLiteral("*");
  prorrata.Deducible = 100;
  r = Filas(Procesar({prorrata}, o));
  ASSERT_EQ(r.size(), 4);
  EXPECT_EQ(r.at(1), "-|-|-|-|-||-|    (Prorrata)|100.00|0.00|21.00|0.00|0.00|0.00|0.00");
  EXPECT_EQ(Fila(Procesar({prorrata}).at(0)).section('|', 3, 3), "IN*");
}

TEST_F(LibroIVAClasico, LaBaseDelRecargoYLosHuecosVacios) {
  TFacturaLibroIVA f = Factura("A", 7, 20150301, 5, 100, 21, 21, 126.2);
  f.CuotaRecargo[0] = 5.2;  // no surcharge base: the VAT base stands in
  f.PorcentajeRecargo[0] = 5.2;
  f.CuotaRecargo[2] = 3;  // slot 3 with no base or quota gives no row
  const QStringList r = Filas(Procesar({f}));
  EXPECT_TRUE(r.at(0).endsWith("|100.00|21.00|21.00|100.00|5.20|5.20|126.20"));
  // Row 1 would be a continuation row if the third slot had been written; being blank, it shows
  // that a surcharge quota alone does not open one.
  EXPECT_EQ(r.at(1), kBlanca);
}

// The class depends on the book as well as on the invoice: the same received entry of kind 8
// changes code and label when only TipoFacturas changes.
TEST_F(LibroIVAClasico, LaRecibidaDeAdquisicionVaALaClaseAI) {
  TFacturaLibroIVA f = Factura("A", 8, 20150305, 6, 100, 21, 21, 100);
  f.TipoAsiento = 2;
  f.TipoFactura = 8;
  TOpcionesLibroIVA o;
  o.SoloResumen = true;
  const QStringList r = Filas(Procesar({f}, o));
  EXPECT_EQ(r.at(0).section('|', 6, 7), kDoce + "AI|A.I. (B.I.)");
  // In the received book the same invoice is an intra-community one.
  o.TipoFacturas = 2;
  EXPECT_EQ(Filas(Procesar({f}, o)).at(0).section('|', 6, 7), kDoce + "II|Intracom. (B.I.)");
}

// The first three numbers are the arguments of ClaseFacturaIVA in its order, and Clase and Codigo
// are the expected answers. TipoFactura and Clase are separate numberings: kind 8 can give class
// 14 or class 10.
struct TCasoClase {
  int TipoFactura, TipoAsiento, TipoFacturas, Clase;
  const char* Codigo;
};

class ClasesIVA : public ::testing::TestWithParam<TCasoClase> {};

TEST_P(ClasesIVA, ElTipoYElLibroDanLaClase) {
  const TCasoClase& c = GetParam();
  const int k = ClaseFacturaIVA(c.TipoFactura, c.TipoAsiento, c.TipoFacturas);
  EXPECT_EQ(k, c.Clase);
  EXPECT_EQ(CodigoClaseIVA(k), QString::fromLatin1(c.Codigo));
}

// Kinds 0 and 1 share class 1. For kinds 2 and 7 the table pairs a received entry in the issued
// book (AB, AS) with the same entry in the received book (IB, IS). Kinds outside the table, here
// 12 and -1, fall into class 15, whose code is empty.
INSTANTIATE_TEST_SUITE_P(Tabla, ClasesIVA,
                         ::testing::Values(TCasoClase{0, 1, 1, 1, "IN"}, TCasoClase{1, 2, 2, 1, "IN"},
                                           TCasoClase{2, 1, 1, 2, "IB"}, TCasoClase{2, 2, 1, 8, "AB"},
                                           TCasoClase{2, 2, 2, 2, "IB"}, TCasoClase{6, 2, 1, 6, "IP"},
                                           TCasoClase{7, 2, 1, 9, "AS"}, TCasoClase{7, 2, 2, 7, "IS"},
                                           TCasoClase{8, 2, 1, 14, "AI"}, TCasoClase{8, 1, 1, 10, "II"},
                                           TCasoClase{9, 2, 2, 11, "IV"}, TCasoClase{10, 1, 1, 12, "NI"},
                                           TCasoClase{11, 2, 2, 13, "AG"}, TCasoClase{12, 1, 1, 15, ""},
                                           TCasoClase{-1, 2, 2, 15, ""}));

// An unknown kind loses its code and label but not its money: the invoice still opens a slot and
// counts with 100 + 21 = 121.
TEST_F(LibroIVAClasico, UnTipoFueraDeLaTablaVaAUnaClaseSinCodigo) {
  TFacturaLibroIVA f = Factura("A", 9, 20150305, 7, 100, 21, 21, 121);
  f.TipoFactura = 14;
  const QStringList r = Filas(Procesar({f}));
  EXPECT_EQ(r.at(0).section('|', 3, 3), "");
  EXPECT_EQ(r.at(4), "-|-|-|-|-|RESUMEN PERIODO ..........|" + kDoce + "||100.00|21.00|21.00|0.00|0.00|0.00|121.00");
}

TEST_F(LibroIVAClasico, OnceTiposDistintosTienenOnceHuecos) {
  QList<TFacturaLibroIVA> l;
  // The rates run from 30 down to 20, one per invoice, so each opens a new slot and the slots
  // cannot be limited to a fixed small number.
  for (int i = 0; i < 11; ++i) l << Factura("A", 20 + i, 20150301, i + 1, 100, 30 - i, 30 - i, 130 - i);
  l << Factura("A", 40, 20150302, 12, 10, 20, 2, 12);  // joins the 20 % slot
  TOpcionesLibroIVA o;
  o.SoloResumen = true;
  const QStringList r = Filas(Procesar(l, o));
  // Eleven slots, a blank and the totals.
  ASSERT_EQ(r.size(), 11 + 2);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(r.at(i).section('|', 9, 9), QString::number(30 - i, 'f', 2)) << i;
  // The twelfth invoice adds to the existing slot: base 100 + 10 = 110 and quota 20 + 2 = 22. The
  // base of the totals is 11 x 100 + 10 = 1110.
  EXPECT_EQ(r.at(10).section('|', 8, 10), "110.00|20.00|22.00");
  EXPECT_EQ(r.last().section('|', 8, 8), "1110.00");
}

TEST_F(LibroIVAClasico, UnCancelDejaFueraLaFacturaYEscribeLosFinales) {
  int llamadas = 0;
  QStringList textos;
  bool cortado = false;
  // The callback runs once per invoice before its rows are added, and returning true stops the
  // fill. So the second text is recorded while A.3 itself stays out. The flag starts as false
  // here, so true must come from the function.
  const QList<TFilaLibroIVA> l = ProcesarLibroIVA(
      DosFacturas(), {}, [&](const QString& t) { textos << t; return ++llamadas == 2; }, cortado);
  EXPECT_TRUE(cortado);
  EXPECT_EQ(textos, QStringList({"A.2. 15/01/2015", "A.3. 20/04/2015"}));
  const QStringList r = Filas(l);
  // One invoice row, three blanks, one slot, a blank and the totals: the closing rows are written
  // even after a cancel, over the invoices that got in.
  ASSERT_EQ(r.size(), 7);
  EXPECT_TRUE(r.at(0).startsWith("1|A_2|"));
  EXPECT_EQ(r.last(), "-|-|-|-|-|-|-|Totales|100.00|-|21.00|100.00|-|5.20|126.20");
}

// ---- Headings and conditions ----

TEST(LibroIVACabeceras, ProrrataDobleYTrimestres) {
  // The first argument is the normal percentage and the second the regularised one; a zero drops
  // its part of the line. The decimal separator is a comma, as in 72,5.
  EXPECT_EQ(LineaProrrata(75, 80), "Prorrata I.V.A. : 75% normal , 80% regul. ");
  EXPECT_EQ(LineaProrrata(0, 80), ", 80% regul. ");
  EXPECT_EQ(LineaProrrata(72.5, 0), "Prorrata I.V.A. : 72,5% normal ");
  EXPECT_EQ(LineaProrrata(0, 0), "");
  // The arguments are Doble and the ordering. Ordering 5 adds the remark on the real invoice date,
  // in brackets when a heading stands before it.
  EXPECT_EQ(LineaDobleLibroIVA(1, 1), "");
  EXPECT_EQ(LineaDobleLibroIVA(3, 1), "D");
  EXPECT_EQ(LineaDobleLibroIVA(1, 5), "Datos con fecha real de factura");
  EXPECT_EQ(LineaDobleLibroIVA(2, 5), "Normal + D (Datos con fecha real de factura)");
  const QList<std::pair<int, int>> fechas{{20150101, 1}, {20150331, 1}, {20150401, 2}, {20150930, 3},
                                          {20151001, 4}, {20151231, 4}, {0, 4}};
  for (const auto& [fecha, q] : fechas) EXPECT_EQ(TrimestreFecha(fecha), q) << fecha;
  // The first argument is the book and the second the group. Group 0, which is no restriction, has
  // no title, and neither has group 10 in the issued book.
  EXPECT_EQ(TituloGrupoFacturas(1, 0), "");
  EXPECT_EQ(TituloGrupoFacturas(1, 9), "Adq. intracomunitarias (Servicios)");
  EXPECT_EQ(TituloGrupoFacturas(2, 11), "Compensación R.E.A.G.P.");
  EXPECT_EQ(TituloGrupoFacturas(1, 10), "");
}

// Gives the condition text, a bar and then the bound values in order, so one comparison checks
// both the marks and what is bound to each. The values are joined after the call to Sql because
// that call fills the list.
QString Sql(const TCadenaFiltro& f) {
  QVariantList v;
  QString s = f.Sql(EscritorLiteral(), v);
  QStringList t;
  for (const QVariant& x : v) t << x.toString();
  return s + QStringLiteral(" | ") + t.join(',');
}

TEST(LibroIVACondiciones, LosValoresTecleadosVanLigados) {
  TSeleccionLibroIVA s;
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.Serie = QStringLiteral("A' OR '1'='1");
  s.Subcuenta = QStringLiteral("43000001");
  s.CIF = QStringLiteral("B12345678");
  // Group 8 of the issued book means received entries of kind 2, hence the two 2s among the
  // values. A selection without D entries accepts an empty, a one-space or a null DOB; the two
  // texts are the end of the list, ",, ".
  s.Grupo = 8;
  EXPECT_EQ(Sql(CondicionAsientos(s)),
            "FEC>=? AND FEC<=? AND SER=? AND ASITIP=? AND TIPFAC=? AND CLIPRO=? AND CIFCLI=? AND "
            "(DOB=? OR DOB=? OR DOB IS NULL) | 20150101,20151231,A' OR '1'='1,2,2,43000001,B12345678,, ");
  s.Serie.clear();
  s.Subcuenta.clear();
  s.CIF.clear();
  // Ordering 5 moves the date range from FEC to FECFAC. Doble 3 asks for the asterisk alone, and
  // group 1 of the received book covers kinds 0 and 1 together.
  s.Ordenacion = 5;
  s.Doble = 3;
  s.TipoFacturas = 2;
  s.Grupo = 1;
  EXPECT_EQ(Sql(CondicionAsientos(s)), "FECFAC>=? AND FECFAC<=? AND ASITIP=? AND (TIPFAC=? OR TIPFAC=?) AND DOB=? | "
                                       "20150101,20151231,2,0,1,*");
  // The payments are still selected by their own date.
  EXPECT_EQ(Sql(CondicionCobPag(s)),
            "FECPAG>=? AND FECPAG<=? AND ASITIP_6_EJE_SER_DOC=? AND (TIPFAC_6_EJE_SER_DOC=? OR "
            "TIPFAC_6_EJE_SER_DOC=?) AND DOB_6_EJE_SER_DOC=? AND SUB2_6_EJE_SER_DOC=? | 20150101,20151231,2,0,1,*,*");
  // Doble 2 takes normal and D entries alike, so no DOB condition appears. Group 0 of the issued
  // book takes issued entries of whatever kind plus received ones of kinds 2, 6, 7 and 8, and the
  // surcharge condition then needs at least one of the four bases to be non-zero.
  s.Doble = 2;
  s.TipoFacturas = 1;
  s.Grupo = 0;
  s.Ordenacion = 1;
  EXPECT_EQ(Sql(CondicionRecargo(s)),
            "FEC>=? AND FEC<=? AND (ASITIP=? OR (ASITIP=? AND (TIPFAC=? OR TIPFAC=? OR TIPFAC=? OR TIPFAC=?))) AND "
            "(BREC1<>? OR BREC2<>? OR BREC3<>? OR BREC4<>?) | 20150101,20151231,1,2,2,6,7,8,0,0,0,0");
}

TEST(LibroIVACondiciones, LosNombresUnidosSonUnaUnionPorLaClave) {
  TSeleccionLibroIVA s;
  s.FechaInicial = 20150101;
  s.FechaFinal = 20150331;
  s.Subcuenta = QStringLiteral("43000001");
  // The three SQL forms must resolve the names the same way.
  for (TFormaConsulta forma : {fcParadox, fcIB, fcSQL}) {
    TPeticionConsulta p;
    p.Forma = forma;
    p.Tabla = QStringLiteral("EMP1076");
    p.Sep = forma == fcParadox ? QStringLiteral("\"") : QString();
    p.Orden = QStringLiteral("FECPAG,SERPAG,DOCPAG");
    p.Campos = QStringLiteral("EJE,SER,DOC,IMPPAG,FAC_6_EJE_SER_DOC");
    p.Filtro = CondicionCobPag(s);
    // A joined name holds the field, the file number and the local columns: FAC_6_EJE_SER_DOC is
    // FAC of file 6, found by matching EJE, SER and DOC here with its key EJE, SER and COD. The
    // key has to be given because the local name DOC differs from COD.
    p.ClavesFichero = [](int f) {
      return f == 6 ? QStringList{"EJE", "SER", "COD"} : QStringList();
    };
    const TSentenciaConsulta c = ConstruirConsulta(p);
    // One join of file 6 on its key, shared by every joined name.
    EXPECT_EQ(c.SQL.count(QStringLiteral("LEFT JOIN")), 1) << c.SQL.toStdString();
    EXPECT_TRUE(c.SQL.contains(QStringLiteral("EMP1006"))) << c.SQL.toStdString();
    // Only the text from WHERE on is searched, since that is where the filter's joined names must
    // have been replaced.
    EXPECT_FALSE(c.SQL.section(QStringLiteral("WHERE"), 1).contains(QStringLiteral("_6_EJE_SER_DOC")))
        << c.SQL.toStdString();
    // The account must travel as a bound value and never appear in the statement's text.
    EXPECT_FALSE(c.SQL.contains(QStringLiteral("43000001")));
    EXPECT_TRUE(c.Valores.contains(QVariant(QStringLiteral("43000001"))));
  }
}

// ---- On the engines: the tiny ledger and a few more invoices ----

class LibroIVAMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Parameters, periods and main data are shared by the whole process, so they are reset before
    // each test to keep one case from leaking into the next.
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoLibroMinimo();
    for (int f : {40, 76}) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
    // Beside the issued A.2 (15/02, ORDEMI 1): received invoices of kinds
    // 2, 6, 0, 8 and 7, an issued one of kind 6, an issued D invoice.
    Factura(10, 20150301, 2, 2, 61);
    // The old register numbers 60 to 63 and 77 lie far from 1, 2, 3..., so the renumbering tests
    // can tell a rewritten number from an untouched one.
    Factura(11, 20150305, 2, 6, 77);
    Factura(12, 20150310, 2, 0, 0, 5);
    Factura(13, 20150110, 1, 6, 60);
    Factura(14, 20150320, 1, 0, 0, 0, "*");
    Factura(15, 20150401, 2, 8, 62);
    Factura(16, 20150402, 2, 7, 63);
  }
  void TearDown() override {
    // The company is destroyed first, and only then are the shared parameters and periods reset.
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Inside this fixture the name hides the free function Factura: this one writes a record to file
  // 6, the other only builds an invoice in memory. Both date columns get the same day, and the
  // amounts are fixed at 100 + 21 = 121.
  void Factura(int Cod, int Fecha, int Asitip, int Tipfac, int Ordemi, int Ordrec = 0, const char* Doble = "",
               const char* Serie = "A") {
    e->Insertar(6, {{"EJE", "2015"},  {"SER", Serie},     {"COD", Cod},       {"ASI", Cod},       {"FEC", Fecha},
                    {"FECFAC", Fecha}, {"DES", "Factura"}, {"ASITIP", Asitip}, {"TIPINT", 1},      {"DOB", Doble},
                    {"TIPFAC", Tipfac}, {"ORDEMI", Ordemi}, {"ORDREC", Ordrec}, {"BIVA1", 100.0}, {"PIVA1", 21.0},
                    {"CIVA1", 21.0},  {"TOTFAC", 121.0},  {"CLIPRO", "43000001"}, {"NOMCLI", "Cliente A"},
                    {"FAC", QStringLiteral("F-%1").arg(Cod)}});
  }
  static TSeleccionLibroIVA Ano(int Tipo, int Grupo, int Doble = 1) {
    TSeleccionLibroIVA s;
    s.TipoFacturas = Tipo;
    s.Grupo = Grupo;
    s.Doble = Doble;
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    return s;
  }
  // Returns the invoice codes in reading order, so the expected lists check the sorting by date as
  // well as the selection. The series is lost, so codes must differ between series for the result
  // to be clear.
  static QList<int> Documentos(const TSeleccionLibroIVA& s) {
    QList<int> r;
    for (const TFacturaLibroIVA& f : LeerFacturasLibroIVA(CondicionAsientos(s), 1, s.TipoFacturas)) r << f.Codigo;
    return r;
  }
  // Maps each invoice code to the register number in the given column. Records with a TIPINT other
  // than 1 are left out.
  QMap<int, int> Registros(const QString& Columna) {
    QMap<int, int> r;
    for (const QVariantMap& f : e->Filas(6, QStringLiteral("COD")))
      if (f.value("TIPINT").toInt() == 1) r[f.value("COD").toInt()] = f.value(Columna).toInt();
    return r;
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(LibroIVAMotores, LosGruposYLosConjuntosDeAsientos) {
  // Issued group 0: the issued invoices and the received ones of 2, 6, 7, 8.
  EXPECT_EQ(Documentos(Ano(1, 0)), QList<int>({13, 2, 10, 11, 15, 16}));
  // Issued group 1 is kind 1 alone: A.2, of kind 0, is not in it.
  EXPECT_TRUE(Documentos(Ano(1, 1)).isEmpty());
  EXPECT_EQ(Documentos(Ano(1, 0)).first(), 13);
  // A group may mix both entry types: 13 is issued and 11 received, both of kind 6.
  EXPECT_EQ(Documentos(Ano(1, 6)), QList<int>({13, 11}));
  EXPECT_EQ(Documentos(Ano(1, 8)), QList<int>({10}));
  EXPECT_EQ(Documentos(Ano(1, 9)), QList<int>({16}));
  EXPECT_EQ(Documentos(Ano(2, 1)), QList<int>({12}));
  EXPECT_EQ(Documentos(Ano(2, 0)), QList<int>({10, 11, 12, 15, 16}));
  // Doble 3 gives the D invoice alone and Doble 2 adds it to the normal ones, between 11 and 15 by
  // its date.
  EXPECT_EQ(Documentos(Ano(1, 0, 3)), QList<int>({14}));
  EXPECT_EQ(Documentos(Ano(1, 0, 2)), QList<int>({13, 2, 10, 11, 14, 15, 16}));
  // An activity that no series carries selects nothing.
  TSeleccionLibroIVA s = Ano(1, 0);
  s.Actividad = 3;
  EXPECT_TRUE(Documentos(s).isEmpty());
  s.Actividad = 1;
  EXPECT_EQ(Documentos(s).size(), 6);
}

TEST_P(LibroIVAMotores, LasDosFacturasLeidasDelMotor) {
  // These are the invoices of DosFacturas written as records of a series of their own, which keeps
  // the fixture's invoices out of the selection. They carry no CLIPRO, so the checks look at the
  // ends of the rows and not at the account.
  e->Insertar(6, {{"EJE", "2015"}, {"SER", "G"}, {"COD", 2}, {"FEC", 20150115}, {"FECFAC", 20150115}, {"ASITIP", 1},
                  {"TIPINT", 1}, {"DOB", ""}, {"TIPFAC", 0}, {"ORDEMI", 1}, {"BIVA1", 100.0}, {"PIVA1", 21.0},
                  {"CIVA1", 21.0}, {"BREC1", 100.0}, {"PREC1", 5.2}, {"CREC1", 5.2}, {"TOTFAC", 126.2},
                  {"NOMCLI", "Cliente A"}});
  e->Insertar(6, {{"EJE", "2015"}, {"SER", "G"}, {"COD", 3}, {"FEC", 20150420}, {"FECFAC", 20150420}, {"ASITIP", 1},
                  {"TIPINT", 1}, {"DOB", ""}, {"TIPFAC", 0}, {"ORDEMI", 2}, {"BIVA1", 200.0}, {"PIVA1", 21.0},
                  {"CIVA1", 42.0}, {"BIVA2", 50.0}, {"PIVA2", 10.0}, {"CIVA2", 5.0}, {"CUORET", 30.0},
                  {"TOTFAC", 267.0}, {"NOMCLI", "Cliente A"}});
  TSeleccionLibroIVA s = Ano(1, 0);
  s.Serie = QStringLiteral("G");
  // In each ordering A.2's counterpart comes before the April one, as FEC and FECFAC are equal and
  // the codes rise with the dates, so the table must not change.
  for (int orden : {1, 2, 4, 5}) {
    s.Ordenacion = orden;
    const QStringList r = Filas(Procesar(LeerFacturasLibroIVA(CondicionAsientos(s), orden, 1)));
    ASSERT_EQ(r.size(), 10) << orden;
    EXPECT_TRUE(r.at(0).startsWith("1|G_2|20150115|IN|")) << orden;
    EXPECT_TRUE(r.at(1).endsWith("|297.00")) << orden;
    EXPECT_EQ(r.at(9), "-|-|-|-|-|-|-|Totales|350.00|-|68.00|100.00|-|5.20|423.20") << orden;
  }
}

TEST_P(LibroIVAMotores, LaRenumeracionDeExpedidas) {
  QStringList textos;
  // The callback returns false to go on, and the result is the count of invoices renumbered: 13,
  // 2, 10, 15 and 16.
  EXPECT_EQ(RenumerarExpedidas(20150101, 20151231, [&](const QString& t) { textos << t; return false; }), 5);
  EXPECT_EQ(textos.first(), "Nº Factura 1. Fecha: 10/01/2015");
  const QMap<int, int> r = Registros(QStringLiteral("ORDEMI"));
  // By date; the received kind 6 keeps its number, and so do the received
  // kind 0 and the D invoice.
  EXPECT_EQ(r, (QMap<int, int>{{2, 2}, {10, 3}, {11, 77}, {12, 0}, {13, 1}, {14, 0}, {15, 4}, {16, 5}}));
  // The received book numbers its own column.
  EXPECT_EQ(RenumerarRecibidas(20150101, 20150331, {}), 3);
  EXPECT_EQ(Registros(QStringLiteral("ORDREC")),
            (QMap<int, int>{{2, 0}, {10, 1}, {11, 2}, {12, 3}, {13, 0}, {14, 0}, {15, 0}, {16, 0}}));
}

TEST_P(LibroIVAMotores, UnCancelDejaLoRenumeradoYElRestoComoEstaba) {
  int n = 0;
  // The callback comes before the invoice is written, so stopping at the second call leaves one
  // renumbered. Invoice 13 goes from 60 to 1; 10, 15 and 16 keep their old numbers.
  EXPECT_EQ(RenumerarExpedidas(20150101, 20151231, [&](const QString&) { return ++n == 2; }), 1);
  const QMap<int, int> r = Registros(QStringLiteral("ORDEMI"));
  EXPECT_EQ(r.value(13), 1);
  EXPECT_EQ(r.value(10), 61);
  EXPECT_EQ(r.value(15), 62);
  EXPECT_EQ(r.value(16), 63);
}

TEST_P(LibroIVAMotores, LasSentenciasNoCrecenConLasFacturas) {
  // Counts the statements run on the company connection by one read and fill, as the difference of
  // its running counter.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    Procesar(LeerFacturasLibroIVA(CondicionAsientos(Ano(1, 0)), 1, 1));
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  auto anadir = [this](int Desde, int Hasta) {
    // The remainder keeps the date between 1 and 28 January, so each one is valid however large n
    // gets. Being issued, of kind 0 and not D, each invoice enters the selection.
    for (int n = Desde; n <= Hasta; ++n) Factura(1000 + n, 20150101 + n % 28, 1, 0, n, 0, "", "B");
  };
  anadir(1, 20);
  sentencias();  // the files are opened on the first run
  const int con20 = sentencias();
  // The numbers go on from 21, so no key is repeated. Firebird gets a smaller load than the local
  // engine; either is enough to expose a statement per invoice.
  anadir(21, GetParam() == mbLocal ? 2000 : 200);
  EXPECT_EQ(sentencias(), con20);
}

// The whole fill as screen 22 runs it (file 40 emptied, the invoices read
// and turned into rows, the rows written): on the company connection the
// same statements for 20 invoices as for 2,000; on the working database
// every row written once, by no more statements than rows (whole blocks of
// rows go by one statement), every insert inside the one transaction of
// the fill.
TEST_P(LibroIVAMotores, ElRellenoSoloCreceEnLasFilasEscritasYEnUnaTransaccion) {
  // The trace callback is a lambda without captures, as a C function pointer requires, so it
  // reaches these counters through the context pointer. Base is there to let it ask about the
  // transaction.
  struct TTraza {
    sqlite3* Base = nullptr;
    int Sentencias = 0, Inserciones = 0, FueraDeTransaccion = 0, Comienzos = 0, Confirmaciones = 0;
  } traza;
  TAplicacion& a = e->App();
  // The working database with file 40 as the catalogue declares it.
  QList<int> empresa = FicherosLibroMinimo();
  empresa << 76;
  const auto trabajo = BaseTrabajoCatalogo(a, {40}, empresa);
  a.AbrirFicheroTemporal(40);
  const QVariant h = BaseTemporales(a).driver()->handle();
  // The driver returns its handle in a variant. The type name is checked before the cast because
  // another driver would hold a different pointer there.
  ASSERT_EQ(qstrcmp(h.typeName(), "sqlite3*"), 0);
  traza.Base = *static_cast<sqlite3* const*>(h.data());
  // SQLite reports a statement each time it starts to run, so a prepared insert executed ten times
  // counts as ten.
  sqlite3_trace_v2(
      traza.Base, SQLITE_TRACE_STMT,
      [](unsigned, void* Contexto, void* Sentencia, void*) {
        auto* t = static_cast<TTraza*>(Contexto);
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(Sentencia))).trimmed().toUpper();
        ++t->Sentencias;
        if (sql.startsWith(QLatin1String("INSERT"))) {
          ++t->Inserciones;
          // Autocommit on means that no transaction is open at that moment.
          if (sqlite3_get_autocommit(t->Base)) ++t->FueraDeTransaccion;
        }
        if (sql.startsWith(QLatin1String("BEGIN"))) ++t->Comienzos;
        if (sql.startsWith(QLatin1String("COMMIT"))) ++t->Confirmaciones;
        return 0;
      },
      &traza);
  struct TCuenta {
    int Empresa = 0, Trabajo = 0, Filas = 0, Comienzos = 0, Confirmaciones = 0;
  };
  auto rellenar = [&] {
    // FueraDeTransaccion is left out of the reset on purpose: it adds up over the three fills, so
    // the final check covers them all.
    traza.Sentencias = traza.Inserciones = traza.Comienzos = traza.Confirmaciones = 0;
    const int antes = e->Conexion()->SentenciasEjecutadas;
    a.InicializarFicheroTemporal(40);
    const QList<TFilaLibroIVA> filas = Procesar(LeerFacturasLibroIVA(CondicionAsientos(Ano(1, 0)), 1, 1));
    // Taken after the file is emptied, so the difference counts only what GrabarLibroIVA changes.
    // A row written and then updated would count twice and break the equality.
    const int cambios = sqlite3_total_changes(traza.Base);
    GrabarLibroIVA(a, filas);
    EXPECT_EQ(sqlite3_total_changes(traza.Base) - cambios, filas.size());
    EXPECT_LE(traza.Inserciones, filas.size());
    // The values follow the order of TCuenta's fields; keep both in step.
    return TCuenta{e->Conexion()->SentenciasEjecutadas - antes, traza.Sentencias, static_cast<int>(filas.size()),
                   traza.Comienzos, traza.Confirmaciones};
  };
  auto anadir = [this](int Desde, int Hasta) {
    for (int n = Desde; n <= Hasta; ++n) Factura(1000 + n, 20150101 + n % 28, 1, 0, n, 0, "", "B");
  };
  anadir(1, 20);
  rellenar();  // the files are opened on the first run
  const TCuenta con20 = rellenar();
  anadir(21, GetParam() == mbLocal ? 2000 : 200);
  const TCuenta muchas = rellenar();
  // The trace must be switched off before the test ends, because it holds the address of a local
  // variable while the application belongs to the fixture and lives longer.
  sqlite3_trace_v2(traza.Base, 0, nullptr, nullptr);
  // Guards the comparison: without many more rows in the second fill, equal statement counts would
  // prove nothing.
  EXPECT_GT(muchas.Filas, con20.Filas + 150);
  EXPECT_EQ(muchas.Empresa, con20.Empresa);
  // The growth in statements is compared with the growth in rows, so the fixed cost of a fill,
  // such as emptying the file, cancels out.
  EXPECT_LE(muchas.Trabajo - con20.Trabajo, muchas.Filas - con20.Filas);
  // The counters start before the emptying, so one BEGIN and one COMMIT stand for the whole fill,
  // whatever its size.
  EXPECT_EQ(muchas.Comienzos, 1);
  EXPECT_EQ(muchas.Confirmaciones, 1);
  EXPECT_EQ(traza.FueraDeTransaccion, 0);
}

// Each LibroIVAMotores test runs once per engine, with the engine's name as suffix.
INSTANTIATE_TEST_SUITE_P(Motores, LibroIVAMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
