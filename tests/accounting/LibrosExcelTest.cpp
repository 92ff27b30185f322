// The book workbooks on both engines over the tiny ledger, written and
// read back with the .xlsx reader: the journal by months, the account
// statement in its layouts and sheet modes, the trial balance, their
// cancels and refusals, and a number of statements that does not grow
// with the entries or the subaccounts.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "accounting/BalanceExcel.h"
#include "accounting/DiarioExcel.h"
#include "accounting/ExtractoExcel.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"
#include "platform/xlsx/AutomatizacionExcel.h"
#include "platform/xlsx/LectorXlsx.h"
#include "support/EscritorioGuionado.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"

namespace {

// A cell as "text", "n:number" or "" (none or empty).
QString Celda(const THojaXlsx& h, int Fila, int Columna) {
  const TCeldaXlsx* c = h.Celda(Fila, Columna);
  // A cell that is absent and one that holds only formatting read the same here. Tests that care
  // about the difference look at the cell itself.
  if (!c || c->Valor.isEmpty()) return QString();
  // The prefix tells a number from text made of digits: an amount reads "n:1000.00", while a
  // subaccount written as text reads "43000001".
  return c->EsNumero ? QStringLiteral("n:") + QString::number(c->Valor.toDouble(), 'f', 2) : c->Valor;
}

// The values of row Fila, columns 1 to Hasta, joined by "|".
QString Fila(const THojaXlsx& h, int Fila, int Hasta = 10) {
  QStringList r;
  for (int c = 1; c <= Hasta; ++c) r << Celda(h, Fila, c);
  return r.join(QLatin1Char('|'));
}

// The last row holding a cell.
int UltimaFila(const THojaXlsx& h) {
  int r = 0;
  // The keys are pairs of row and column. Cells with a format or a border but no value are
  // skipped, so the result is the last row with content, and 0 for a blank sheet.
  for (auto i = h.Celdas.begin(); i != h.Celdas.end(); ++i)
    if (!i.value().Valor.isEmpty()) r = qMax(r, i.key().first);
  return r;
}

QStringList Nombres(const TLibroXlsx& l) {
  QStringList r;
  for (const THojaXlsx& h : l.Hojas) r << h.Nombre;
  return r;
}

// The pointer leads into l, so the workbook must outlive it; don't pass a temporary. It is null
// when no sheet has that name.
const THojaXlsx* Hoja(const TLibroXlsx& l, const QString& Nombre) {
  for (const THojaXlsx& h : l.Hojas)
    if (h.Nombre == Nombre) return &h;
  return nullptr;
}

class LibrosExcel : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The shared parameters, periods and main data are emptied and the catalogue read before the
  // company exists; the ledger is written into it at the end.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoLibroMinimo();
    // Asks beforehand for the columns of four files whose tables BalancePorGruposConGrupoAnalitico
    // later creates itself.
    for (const int f : {25, 44, 443, 447}) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
  }
  void TearDown() override {
    EstablecerAperturaHojaCalc(nullptr);
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Sends the workbook to the test's own folder, which is deleted with the fixture. The tests of
  // refusals and cancels list this folder to prove that no file is left.
  void Preparar(TExcel& x) { x.Carpeta = dir.path(); }
  // The workbook the desktop was asked to open, read back.
  TLibroXlsx Abierto() {
    TLibroXlsx l;
    // Exactly one document is expected, so a test that generates two workbooks has to empty the
    // desktop between them with Limpiar().
    EXPECT_EQ(Escritorio().documentos.size(), 1);
    // The check above does not stop the function, and last() on an empty list is invalid, so an
    // empty workbook is returned instead.
    if (Escritorio().documentos.isEmpty()) return l;
    EXPECT_TRUE(LeerXlsx(Escritorio().documentos.last(), l)) << l.Error.toStdString();
    return l;
  }
  static TSeleccionDiario Diario() {
    TSeleccionDiario s;
    s.Periodo = QStringLiteral("2015");
    s.Acotacion = 1;
    s.Inicial = 20150101;
    s.Final = 20151231;
    return s;
  }
  // Starting in March turns the January and February movements into the balance brought forward.
  // The range of subaccounts leaves out 10000000, 12900000 and 70000001, so three of the ledger's
  // subaccounts remain.
  static TSeleccionExtracto Extracto() {
    TSeleccionExtracto s;
    s.FechaInicial = 20150301;
    s.FechaFinal = 20151231;
    s.SubcuentaInicial = QStringLiteral("43000001");
    s.SubcuentaFinal = QStringLiteral("57000001");
    return s;
  }
  // Reads the period that holds the date. It needs the company open, so it can't be called before
  // SetUp has built it.
  static TPeriodoExtracto Periodo(int Fecha) {
    TPeriodoExtracto p;
    LeerPeriodoExtracto(Fecha, true, p);
    return p;
  }
  // Desde equals the start of the period, so nothing comes before the range; the two-block test
  // moves Desde to March to separate period and accumulated figures.
  static TSeleccionBalance Balance() {
    TSeleccionBalance s;
    s.InicioPeriodo = 20150101;
    s.Desde = 20150101;
    s.Hasta = 20151231;
    return s;
  }
  // The document number doubles as the entry number. Only the line is written: that is enough for
  // the statement and the balance, while the journal workbook goes by the entry headers and needs
  // Cabecera as well.
  void Linea(int Cod, int Lin, int Fecha, const QString& Cuenta, double Debe, double Haber) {
    e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", Cod}, {"LIN", Lin}, {"ASI", Cod}, {"FEC", Fecha},
                    {"CTA", Cuenta}, {"DES", "Apunte"}, {"DEB", Debe}, {"HAB", Haber}, {"DOB", ""}, {"ASITIP", 0}});
  }
  void Cabecera(int Cod, int Fecha) {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "A"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"DES", "Apunte"},
                    {"DEB", 10.0}, {"HAB", 10.0}, {"ASITIP", 0}, {"TIPINT", 0}, {"DOB", ""}});
  }
  QTemporaryDir dir;
  std::unique_ptr<TEmpresaPantalla> e;
};

// ---- Journal by months ----

TEST_P(LibrosExcel, DiarioCatorceHojasYElAsientoDeApertura) {
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelDiario(x, Diario(), "Libro de diario 2015", 415));
  const TLibroXlsx l = Abierto();
  // The sheets are created whether or not they have entries, in the order of HojasExcelDiario,
  // which HojaExcelDiario indexes from 0.
  EXPECT_EQ(Nombres(l), HojasExcelDiario());
  ASSERT_EQ(l.Hojas.size(), 14);
  const THojaXlsx& a = *Hoja(l, "Apertura");
  EXPECT_EQ(Celda(a, 2, 1), "Libro de diario 2015");
  EXPECT_EQ(a.Celda(2, 1)->Tamano, 14);
  EXPECT_TRUE(a.Celda(2, 1)->Negrita);
  // Column 5 holds the subaccount's name and has no heading of its own. The format of the heading
  // row runs on to column 10 although the text ends at 8.
  EXPECT_EQ(Fila(a, 4), "Asiento|Documento|Fecha|Subcuenta||Concepto|Debe|Haber||");
  EXPECT_TRUE(a.Celda(4, 10)->Negrita && a.Celda(4, 10)->Subrayado);
  EXPECT_EQ(a.Celda(4, 7)->AlineacionH, "left");
  EXPECT_EQ(a.Celda(4, 4)->AlineacionH, "");
  const QList<double> anchos{7, 10, 10, 12, 35, 35, 12, 12};
  // Sheet columns count from 1 and the list from 0. The tolerance is there because a width need
  // not be read back exactly as it was set.
  for (int c = 1; c <= 8; ++c) EXPECT_NEAR(a.Anchos.value(c), anchos[c - 1], 0.8) << c;
  // An entry takes a heading row, one row per line, a total and a blank row. The opening therefore
  // fills rows 5 to 8, and a second entry would start at 10.
  EXPECT_EQ(Fila(a, 5), "n:1.00|A_1|01.01.2015|||||||");
  EXPECT_TRUE(a.Celda(5, 1)->Negrita && a.Celda(5, 3)->Negrita);
  EXPECT_EQ(Fila(a, 6), "|||57000001|Caja|Asiento de apertura|n:1000.00|||");
  EXPECT_EQ(Fila(a, 7), "|||10000000|Capital social|Asiento de apertura||n:1000.00||");
  EXPECT_EQ(Fila(a, 8), "|||||--------------------------------------|n:1000.00|n:1000.00||");
  EXPECT_EQ(Fila(a, 9), "|||||||||");
  EXPECT_EQ(UltimaFila(a), 8);
  // A zero credit leaves its cell empty but formatted; totals in bold,
  // right-aligned from their column.
  ASSERT_TRUE(a.Celda(6, 8));
  EXPECT_EQ(a.Celda(6, 8)->Formato, "#.00");
  EXPECT_EQ(a.Celda(6, 7)->Formato, "#.00");
  EXPECT_EQ(a.Celda(6, 7)->AlineacionH, "right");
  EXPECT_TRUE(a.Celda(8, 7)->Negrita);
  EXPECT_EQ(a.Celda(8, 7)->AlineacionH, "right");
  EXPECT_EQ(a.Celda(8, 7)->Formato, "#.00");
}

TEST_P(LibrosExcel, DiarioCierreFebreroYMarzo) {
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelDiario(x, Diario(), "T", 415));
  const TLibroXlsx l = Abierto();
  const THojaXlsx& c = *Hoja(l, "Cierre");
  // The result entry and the closing entry share this sheet, though the summarised journal keeps
  // them in two slots. A_4 has two lines and ends at row 8, so A_5 starts at 10; its five lines
  // take 11 to 15 and the total lands at 16. That total is 1000 + 100 + 21 in debit and 50 + 1071
  // in credit.
  EXPECT_EQ(Fila(c, 5, 3), "n:4.00|A_4|31.12.2015");
  EXPECT_EQ(Fila(c, 10, 3), "n:5.00|A_5|31.12.2015");
  EXPECT_EQ(Fila(c, 16, 8), "|||||--------------------------------------|n:1121.00|n:1121.00");
  EXPECT_EQ(Fila(*Hoja(l, "Febrero"), 5, 3), "n:2.00|A_2|15.02.2015");
  const THojaXlsx& m = *Hoja(l, "Marzo");
  EXPECT_EQ(Fila(m, 5, 3), "n:3.00|A_3|10.03.2015");
  EXPECT_EQ(UltimaFila(m), 8);
  // January shows its headings only: the opening entry is dated 1 January but goes to the Apertura
  // sheet.
  EXPECT_EQ(UltimaFila(*Hoja(l, "Enero")), 4);
}

TEST_P(LibrosExcel, DiarioConLaContabilidadDYSoloMarzo) {
  TSeleccionDiario s = Diario();
  s.Doble = 2;
  s.Inicial = 20150301;
  s.Final = 20150331;
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelDiario(x, s, "T", 415));
  const TLibroXlsx l = Abierto();
  ASSERT_EQ(l.Hojas.size(), 14);
  const THojaXlsx& m = *Hoja(l, "Marzo");
  EXPECT_EQ(Fila(m, 5, 3), "n:3.00|A_3|10.03.2015");
  EXPECT_EQ(Fila(m, 10, 3), "n:6.00|A_6|20.03.2015");
  EXPECT_EQ(Fila(m, 11, 5), "|||57000001|Caja");
  for (const THojaXlsx& h : l.Hojas) {
    if (h.Nombre != "Marzo") {
      // Row 4 is the heading row, so months outside the range keep a sheet with headings and no
      // entries.
      EXPECT_EQ(UltimaFila(h), 4) << h.Nombre.toStdString();
    }
  }
}

TEST_P(LibrosExcel, DiarioCanceladoMuestraLoEscrito) {
  // The scripted user presses cancel at the second progress update, which comes after the opening
  // entry has been written and before the February one.
  Mensajes().PulsarCancelarEn(2);
  TExcel x;
  Preparar(x);
  // A cancelled journal still counts as generated and is opened with what it has. The account
  // statement does the opposite and throws its workbook away.
  ASSERT_TRUE(GenerarExcelDiario(x, Diario(), "T", 415));
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos[0].texto, "Generando hoja de cálculo con Libro de Diario");
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones.value(0), "Documento A.1. 01/01/2015");
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  const TLibroXlsx l = Abierto();
  EXPECT_EQ(UltimaFila(*Hoja(l, "Apertura")), 8);
  EXPECT_EQ(UltimaFila(*Hoja(l, "Febrero")), 4);
}

TEST_P(LibrosExcel, DiarioFueraDeLaHojaNoDejaFichero) {
  TExcel x;
  Preparar(x);
  // The opening entry has its total in row 8, so a limit of 7 is passed within the first entry.
  x.FilasHoja = 7;
  EXPECT_FALSE(GenerarExcelDiario(x, Diario(), "T", 415));
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  // The scripted messages join the two parts of a message with "|"; a trailing bar means that the
  // second part is empty.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"La hoja de cálculo no admite más de 7 filas ni más de 16.384 columnas|"}));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(LibrosExcel, DiarioSentenciasQueNoCrecenConLosAsientos) {
  auto sentencias = [this] {
    TExcel x;
    Preparar(x);
    const int antes = e->Conexion()->SentenciasEjecutadas;
    EXPECT_TRUE(GenerarExcelDiario(x, Diario(), "T", 415));
    // Forgets the workbook of this run, so that the desktop's list does not grow from one measure
    // to the next.
    Escritorio().Limpiar();
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  sentencias();  // the files' definitions are read on the first run
  auto entradas = [this](int Desde, int Hasta) {
    for (int n = Desde; n <= Hasta; ++n) {
      // The journal workbook finds an entry by its header, so each one added here needs its header
      // as well as its two lines.
      Cabecera(100 + n, 20150401);
      Linea(100 + n, 1, 20150401, "57000001", 10, 0);
      Linea(100 + n, 2, 20150401, "70000001", 0, 10);
    }
  };
  entradas(1, 2);
  // The base is measured with two April entries already present, so both measures fill the same
  // sheets and differ only in the number of entries.
  const int pocas = sentencias();
  entradas(3, 200);
  EXPECT_EQ(sentencias(), pocas);
}

// ---- Account statement ----

TEST_P(LibrosExcel, ExtractoAbreviadoDeUnaHoja) {
  TOpcionesExtractoExcel o;
  o.Titulo = "Extracto entre el 01/03/2015 y el 31/12/2015";
  TExcel x;
  Preparar(x);
  const TSeleccionExtracto s = Extracto();
  ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), o));
  const TLibroXlsx l = Abierto();
  ASSERT_EQ(Nombres(l), QStringList({"Extracto"}));
  const THojaXlsx& h = l.Hojas[0];
  EXPECT_EQ(Celda(h, 2, 1), o.Titulo);
  EXPECT_EQ(Fila(h, 4), "|Fecha|Documento|Concepto|Contrapartida|Debe|Haber|Saldo||");
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(h.Celda(4, c)->BordeInferior, "medium") << c;
  EXPECT_TRUE(h.Celda(4, 9)->Negrita);
  EXPECT_EQ(h.Celda(4, 9)->BordeInferior, "");
  const QList<double> anchos{3, 10, 12, 35, 35, 12, 12, 12, 3};
  for (int c = 1; c <= 9; ++c) EXPECT_NEAR(h.Anchos.value(c), anchos[c - 1], 0.8) << c;
  EXPECT_EQ(h.Celda(4, 3)->AlineacionH, "left");
  EXPECT_EQ(h.Celda(4, 6)->AlineacionH, "right");
  // 121.00 is the February invoice, brought forward because the range starts in March. The text
  // takes the merged cells A to D, which is why the columns up to 4 are empty.
  EXPECT_EQ(Fila(h, 5), "43000001 Cliente A||||Saldo a 01/03/2015...|n:121.00||n:121.00||");
  EXPECT_TRUE(h.Combinadas.contains("A5:D5"));
  EXPECT_EQ(h.Celda(5, 4)->BordeSuperior, "medium");
  EXPECT_TRUE(h.Celda(5, 1)->Negrita && h.Celda(5, 7)->Negrita);
  // The last amount is the running balance: 121 brought forward less 71 gives 50.
  EXPECT_EQ(Fila(h, 6), "|10/03/2015|A.3|Cobro parcial|57000001 Caja||n:71.00|n:50.00||");
  // The date is written as text, so its look does not depend on the number format of the cell.
  EXPECT_FALSE(h.Celda(6, 2)->EsNumero);
  // The period's total leaves out what was brought forward, so its balance is 0 - 71 = -71. The
  // year's total in the next row includes it: 121 - 71 = 50.
  EXPECT_EQ(Fila(h, 7), "||||Total periodo...||n:71.00|n:-71.00||");
  EXPECT_EQ(h.Celda(7, 1)->BordeSuperior, "medium");
  EXPECT_EQ(Fila(h, 8), "||||Total ejercicio...|n:121.00|n:71.00|n:50.00||");
  EXPECT_EQ(h.Celda(8, 8)->BordeInferior, "medium");
  // A subaccount with a balance brought forward and no lines in the range has just this row, with
  // no totals under it. The closing entry of 31 December would have added a line, so this also
  // shows that it stays out of the statement.
  EXPECT_EQ(Fila(h, 9), "47700001 H.P. IVA repercutido||||Saldo a 01/03/2015...||n:21.00|n:-21.00||");
  EXPECT_EQ(Fila(h, 10), "57000001 Caja||||Saldo a 01/03/2015...|n:1000.00||n:1000.00||");
  EXPECT_EQ(Fila(h, 11), "|10/03/2015|A.3|Cobro parcial|43000001 Cliente A|n:71.00||n:1071.00||");
  EXPECT_EQ(Fila(h, 12), "||||Total periodo...|n:71.00||n:71.00||");
  EXPECT_EQ(Fila(h, 13), "||||Total ejercicio...|n:1071.00||n:1071.00||");
  EXPECT_EQ(UltimaFila(h), 13);
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos[0].texto, "Generando hoja de cálculo con Extracto");
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(LibrosExcel, ExtractoUnaHojaPorSubcuenta) {
  TOpcionesExtractoExcel o;
  o.PaginaSubcuenta = true;
  o.Asiento = true;
  TExcel x;
  Preparar(x);
  const TSeleccionExtracto s = Extracto();
  ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), o));
  const TLibroXlsx l = Abierto();
  // Each sheet is named after its subaccount's code, with no name or prefix added.
  ASSERT_EQ(Nombres(l), QStringList({"43000001", "47700001", "57000001"}));
  // Each sheet starts with its own headings; the entry number as document.
  EXPECT_EQ(Celda(l.Hojas[2], 4, 2), "Fecha");
  EXPECT_EQ(Fila(l.Hojas[2], 6, 5), "|10/03/2015|3|Cobro parcial|43000001 Cliente A");
  // Only the brought-forward row follows the headings here, as 47700001 has no line in the range.
  EXPECT_EQ(UltimaFila(l.Hojas[1]), 5);
  EXPECT_EQ(Celda(l.Hojas[0], 8, 5), "Total ejercicio...");
}

TEST_P(LibrosExcel, ExtractoSinSubcuentaEnUnaHojaSinDefinir) {
  // A journal line with an empty subaccount. The range below starts at an empty code so that the
  // line falls inside it.
  Linea(100, 1, 20150401, "", 5, 0);
  TSeleccionExtracto s = Extracto();
  s.SubcuentaInicial.clear();
  s.SubcuentaFinal = "43000001";
  TOpcionesExtractoExcel o;
  o.PaginaSubcuenta = true;
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), o));
  const TLibroXlsx l = Abierto();
  // An empty code can't name a sheet, so "Sin definir" takes its place, and it sorts first because
  // the empty code does.
  EXPECT_EQ(Nombres(l), QStringList({"Sin definir", "10000000", "12900000", "43000001"}));
  EXPECT_EQ(Fila(l.Hojas.value(0), 6, 6), "|01/04/2015|A.100|Apunte||n:5.00");
}

TEST_P(LibrosExcel, ExtractoExtendidoYSoloTotales) {
  TOpcionesExtractoExcel o;
  o.Tipo = 2;
  {
    TExcel x;
    Preparar(x);
    const TSeleccionExtracto s = Extracto();
    ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), o));
    // Takes a copy of the sheet, since the workbook that Abierto() returns is gone at the end of
    // the line; value(0) gives an empty sheet instead of failing when there is none.
    const THojaXlsx h = Abierto().Hojas.value(0);
    EXPECT_EQ(Fila(h, 4), "|Fecha|Documento|Concepto|Justificante|Contrapartida|Debe|Haber|Saldo|");
    // The extended layout puts the Justificante column in fifth place, so the counterpart and the
    // three amounts move one column to the right and the total's border reaches column 9.
    EXPECT_EQ(Fila(h, 6), "|10/03/2015|A.3|Cobro parcial||57000001 Caja||n:71.00|n:50.00|");
    EXPECT_EQ(h.Celda(7, 9)->BordeSuperior, "medium");
    EXPECT_NEAR(h.Anchos.value(5), 15, 0.8);
  }
  Escritorio().Limpiar();
  o.Tipo = 3;
  TExcel x;
  Preparar(x);
  const TSeleccionExtracto s = Extracto();
  ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), o));
  const THojaXlsx h = Abierto().Hojas.value(0);
  // Headings and totals, no line rows.
  EXPECT_EQ(Fila(h, 5, 5), "43000001 Cliente A||||Saldo a 01/03/2015...");
  EXPECT_EQ(Fila(h, 6, 8), "||||Total periodo...||n:71.00|n:-71.00");
  EXPECT_EQ(Fila(h, 7, 5), "||||Total ejercicio...");
  EXPECT_EQ(Fila(h, 8, 1), "47700001 H.P. IVA repercutido");
  EXPECT_EQ(Fila(h, 10, 5), "||||Total periodo...");
  // Two rows fewer than the 13 of the abbreviated statement: the lines of 43000001 and 57000001
  // are gone and their totals move up.
  EXPECT_EQ(UltimaFila(h), 11);
}

TEST_P(LibrosExcel, ExtractoAgrupadoPorContrapartida) {
  TOpcionesExtractoExcel o;
  o.Agrupar = true;
  o.Tipo = 2;  // ignored
  TExcel x;
  Preparar(x);
  const TSeleccionExtracto s = Extracto();
  ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), o));
  const THojaXlsx h = Abierto().Hojas.value(0);
  EXPECT_EQ(Fila(h, 4, 7), "|Fecha|Documento|Concepto|Debe|Haber|");
  EXPECT_EQ(h.Celda(4, 6)->BordeInferior, "medium");
  EXPECT_EQ(h.Celda(4, 7)->BordeInferior, "");
  // No brought-forward cells; each counterpart (the closing entry's empty
  // one first) gets its italic heading, lines of the closing entry none.
  const QStringList filas{"43000001 Cliente A||||||",
                          "| |||||",
                          "|57000001 Caja|||||",
                          "|10/03/2015|A.3|Cobro parcial||n:71.00|",
                          "|||||n:71.00|",
                          "|||||n:71.00|",
                          "47700001 H.P. IVA repercutido||||||",
                          "| |||||",
                          "57000001 Caja||||||",
                          "| |||||",
                          "|43000001 Cliente A|||||",
                          "|10/03/2015|A.3|Cobro parcial|n:71.00||",
                          "||||n:71.00||",
                          "||||n:71.00||",
                          "||||n:71.00|n:71.00|"};
  // Row 5 is the first under the headings. Rows 9 and 17 total a counterpart, 10 and 18 the
  // subaccount, and 19 the whole statement, 71 on both sides. A heading that holds a single space
  // is an empty counterpart, and 47700001 has no totals because it has no line to add.
  for (int k = 0; k < filas.size(); ++k) EXPECT_EQ(Fila(h, 5 + k, 7), filas[k]) << 5 + k;
  EXPECT_EQ(UltimaFila(h), 19);
  EXPECT_TRUE(h.Celda(7, 2)->Cursiva);
  EXPECT_TRUE(h.Combinadas.contains("B7:D7"));
  EXPECT_TRUE(h.Combinadas.contains("A5:D5"));
  for (const int r : {9, 10, 19}) EXPECT_EQ(h.Celda(r, 1)->BordeSuperior, "medium") << r;
  EXPECT_EQ(h.Celda(9, 6)->BordeSuperior, "medium");
}

TEST_P(LibrosExcel, ExtractoSinSaldosACeroDejaLaSubcuentaSaldada) {
  // The debit falls before the range and the credit inside it, so the subaccount does have
  // movement in the period and yet ends at 0. With Saldosa0 off that final balance decides, and it
  // gets no sheet.
  Linea(100, 1, 20150201, "44000001", 10, 0);
  Linea(100, 2, 20150401, "44000001", 0, 10);
  TSeleccionExtracto s = Extracto();
  s.Saldosa0 = false;
  TOpcionesExtractoExcel o;
  o.PaginaSubcuenta = true;
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), o));
  EXPECT_EQ(Nombres(Abierto()), QStringList({"43000001", "47700001", "57000001"}));
  // Ticked, it has its sheet.
  Escritorio().Limpiar();
  s.Saldosa0 = true;
  TExcel y;
  Preparar(y);
  ASSERT_TRUE(GenerarExcelExtracto(y, s, Periodo(s.FechaInicial), o));
  EXPECT_EQ(Nombres(Abierto()), QStringList({"43000001", "44000001", "47700001", "57000001"}));
}

TEST_P(LibrosExcel, ExtractoCanceladoNiSeMuestraNiQueda) {
  Mensajes().PulsarCancelarEn(2);
  TExcel x;
  Preparar(x);
  const TSeleccionExtracto s = Extracto();
  // Cancelling gives false, opens nothing and leaves no file behind, whereas a cancelled journal
  // is still shown.
  EXPECT_FALSE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), TOpcionesExtractoExcel()));
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones.value(0), "Línea: 4");
}

TEST_P(LibrosExcel, ExtractoHojaRehusadaDetieneYMuestraLoEscrito) {
  // A subaccount whose code is no valid sheet name, after 43000001.
  Linea(100, 1, 20150401, "4300001?", 5, 0);
  TSeleccionExtracto s = Extracto();
  TOpcionesExtractoExcel o;
  o.PaginaSubcuenta = true;
  TExcel x;
  Preparar(x);
  // The result is true although the export stopped early: the message warns the user, and the
  // sheets already written are worth showing. "4300001?" sorts after 43000001 and before 47700001,
  // so just one subaccount is finished by then.
  ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), o));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No es posible generar más pestañas en el fichero excel|Deberá realizar la "
                                              "exportación por tramos de cuentas"}));
  const TLibroXlsx l = Abierto();
  // 43000001 is closed on its sheet; the next sheet is added but refused
  // its name, and nothing more is written.
  ASSERT_EQ(l.Hojas.size(), 2);
  EXPECT_EQ(l.Hojas[0].Nombre, "43000001");
  EXPECT_EQ(UltimaFila(l.Hojas[0]), 8);
  EXPECT_EQ(UltimaFila(l.Hojas[1]), 0);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(LibrosExcel, ExtractoFueraDeLaHojaSeDetieneConElAviso) {
  TExcel x;
  Preparar(x);
  // With 9 rows the sheet ends at the row of 47700001, and the heading of 57000001 would be the
  // tenth. The statement gives the same message as for a refused sheet and shows what it has,
  // while the journal in the same case returns false and leaves no file.
  x.FilasHoja = 9;
  const TSeleccionExtracto s = Extracto();
  ASSERT_TRUE(GenerarExcelExtracto(x, s, Periodo(s.FechaInicial), TOpcionesExtractoExcel()));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No es posible generar más pestañas en el fichero excel|Deberá realizar la "
                                              "exportación por tramos de cuentas"}));
  EXPECT_EQ(UltimaFila(Abierto().Hojas.value(0)), 9);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(LibrosExcel, ExtractoSentenciasQueNoCrecenConLasSubcuentas) {
  TSeleccionExtracto s = Extracto();
  // The range takes in 43000001 and the 4400xxxx codes added below, and stops before the ledger's
  // 47700001 and 57000001.
  s.SubcuentaFinal = "44999999";
  TOpcionesExtractoExcel o;
  // Read once, outside the measured function, so its statements are in neither count.
  const TPeriodoExtracto p = Periodo(s.FechaInicial);
  auto sentencias = [&] {
    TExcel x;
    Preparar(x);
    const int antes = e->Conexion()->SentenciasEjecutadas;
    EXPECT_TRUE(GenerarExcelExtracto(x, s, p, o));
    Escritorio().Limpiar();
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  auto cuentas = [this](int Desde, int Hasta) {
    for (int i = Desde; i <= Hasta; ++i) {
      // Pads the number to four digits, so 7 gives 44000007: eight digits like the ledger's own
      // codes, which keeps them inside the range when compared as text.
      const QString cuenta = QStringLiteral("4400%1").arg(i, 4, 10, QLatin1Char('0'));
      e->Insertar(415, {{"COD", cuenta}, {"NOM", "Cuenta"}});
      Linea(1000 + i, 1, 20150401, cuenta, 10, 0);
    }
  };
  sentencias();
  cuentas(1, 2);  // with 43000001, three subaccounts
  const int pocas = sentencias();
  cuentas(3, 299);
  // The range has grown from 3 subaccounts to 300, and the count must still be exactly the same.
  EXPECT_EQ(sentencias(), pocas);
}

// ---- Trial balance ----

TEST_P(LibrosExcel, BalancePorDefecto) {
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelBalance(x, Balance(), TFicherosPlan(), "Balance de sumas y saldos"));
  const TLibroXlsx l = Abierto();
  ASSERT_EQ(Nombres(l), QStringList({"Datos"}));
  const THojaXlsx& h = l.Hojas[0];
  EXPECT_EQ(Celda(h, 1, 1), "Balance de sumas y saldos");
  EXPECT_TRUE(h.Celda(1, 1)->Negrita);
  EXPECT_EQ(h.Celda(1, 1)->Tamano, 14);
  EXPECT_EQ(Fila(h, 3, 8), "|||     ________________Datos acumulados__________||||");
  EXPECT_TRUE(h.Celda(3, 4)->Negrita);
  // Column 3 has no heading because the opening balance was not asked for, but the column is kept,
  // so the amounts start at column 4 either way. The bold runs to column 11, the width of the
  // two-block layout.
  EXPECT_EQ(Fila(h, 5, 11), "Subcuenta|||     Debe|     Haber|    Deudor|   Acreedor||||");
  EXPECT_TRUE(h.Celda(5, 11)->Negrita);
  EXPECT_EQ(Fila(h, 6, 11), "||||||||||");
  // By default the result and closing entries are left out: the balances are still standing,
  // 70000001 keeps its 100 and 12900000 has no row. The balance goes in one of two columns by its
  // sign, so 1000 in credit shows under Acreedor.
  EXPECT_EQ(Fila(h, 7, 7), "10000000|Capital social|||n:1000.00||n:1000.00");
  ASSERT_TRUE(h.Celda(7, 1));
  // The code is stored as text, as it is a code and not an amount to add up.
  EXPECT_FALSE(h.Celda(7, 1)->EsNumero);
  EXPECT_EQ(Fila(h, 8, 7), "43000001|Cliente A||n:121.00|n:71.00|n:50.00|");
  EXPECT_EQ(Fila(h, 9, 7), "47700001|H.P. IVA repercutido|||n:21.00||n:21.00");
  EXPECT_EQ(Fila(h, 10, 7), "57000001|Caja||n:1071.00||n:1071.00|");
  EXPECT_EQ(Fila(h, 11, 7), "70000001|Ventas de mercaderías|||n:100.00||n:100.00");
  EXPECT_EQ(UltimaFila(h), 11);
  EXPECT_NEAR(h.Anchos.value(1), 12, 0.8);
  EXPECT_NEAR(h.Anchos.value(2), 50, 0.8);
  EXPECT_NEAR(h.Anchos.value(11), 12, 0.8);
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos[0].texto, "Generando hoja de cálculo Excel");
  // Unlike the journal, the balance offers no cancel button while it works.
  EXPECT_FALSE(Mensajes().procesos[0].botonCancelar);
}

TEST_P(LibrosExcel, BalanceDosBloquesSaldoInicialYCierre) {
  TSeleccionBalance s = Balance();
  s.Tipo = 1;
  // The accumulated figures still start at InicioPeriodo, 1 January, while the period's block and
  // the opening balance are split at this date.
  s.Desde = 20150301;
  s.ColumnaSaldoInicial = true;
  s.IncluirPyG = true;
  s.IncluirCierre = true;
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelBalance(x, s, TFicherosPlan(), "T"));
  const THojaXlsx h = Abierto().Hojas.value(0);
  EXPECT_EQ(Fila(h, 3, 8), "|||     ________________Datos del periodo__________||||     ________________Datos "
                           "acumulados__________");
  EXPECT_EQ(Fila(h, 5, 11), "Subcuenta||Saldo inicial|     Debe|     Haber|    Deudor|   Acreedor|     Debe|     "
                            "Haber|    Deudor|  Acreedor");
  // Every code has a row; the opening balance is written even when 0.
  EXPECT_EQ(Fila(h, 7, 11), "10000000|Capital social|n:-1000.00|||||n:1000.00|n:1000.00||");
  EXPECT_EQ(Fila(h, 8, 11), "12900000|Resultado del ejercicio|n:0.00|||||n:100.00|n:100.00||");
  // Six subaccounts, rows 7 to 12: with the result and closing entries included, 12900000 has
  // movements of its own.
  EXPECT_EQ(UltimaFila(h), 12);
}

// A subaccount with movements and no record in the chart has its row, in
// code order, with an empty name: the workbook agrees with the journal.
TEST_P(LibrosExcel, BalanceConUnaSubcuentaSinFicha) {
  // Removes the record from the chart of subaccounts and leaves its journal lines. The table's
  // name is quoted by the connection, as the same statement runs on both engines.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + e->Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(415)) +
                          QStringLiteral(" WHERE COD = '47700001'"));
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelBalance(x, Balance(), TFicherosPlan(), "Balance de sumas y saldos"));
  const THojaXlsx h = Abierto().Hojas.value(0);
  EXPECT_EQ(Fila(h, 8, 7), "43000001|Cliente A||n:121.00|n:71.00|n:50.00|");
  EXPECT_EQ(Fila(h, 9, 7), "47700001||||n:21.00||n:21.00");
  EXPECT_EQ(Fila(h, 10, 7), "57000001|Caja||n:1071.00||n:1071.00|");
  EXPECT_EQ(UltimaFila(h), 11);
}

TEST_P(LibrosExcel, BalancePorGruposConGrupoAnalitico) {
  for (const int f : {25, 44, 443, 447}) {
    // Creating a table may take several statements, which depend on the engine, so they are run
    // one by one.
    for (const QString& q : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                       tablas_catalogo::ColumnasInstaladas(f), false))
      e->Conexion()->Ejecutar(q);
  }
  e->Insertar(443, {{"COD", "G1"}, {"NOM", "Tiendas"}});
  e->Insertar(447, {{"GRU", "G1"}, {"SUB", 2}, {"NOM", "Centro"}});
  // A single movement of 8.00 for group G1 and subgroup 2, on 57000001. At level 1 it is gathered
  // under group 5, the first digit of the code.
  e->Insertar(25, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 1}, {"LIN", 1}, {"GRU", "G1"}, {"SUB", 2},
                   {"TABREP", ""}, {"CTA", "57000001"}, {"IMPDEB", 8.0}, {"IMPHAB", 0.0}, {"FEC", 20150310},
                   {"DOB", ""}});
  TSeleccionBalance s = Balance();
  s.Nivel = 1;
  s.GrupoAnalitica = "G1";
  {
    TExcel x;
    Preparar(x);
    ASSERT_TRUE(GenerarExcelBalance(x, s, TFicherosPlan(), "T"));
    const THojaXlsx h = Abierto().Hojas.value(0);
    // The group's line pushes the rest down two rows: the band goes from row 3 to 5, the headings
    // from 5 to 7 and the first amounts from 7 to 9. Adding a subgroup below moves them one row
    // more, so the amounts start at 10.
    EXPECT_EQ(Celda(h, 3, 1), "Grupo analítica: Tiendas");
    EXPECT_EQ(Celda(h, 5, 4), "     ________________Datos acumulados__________");
    EXPECT_EQ(Celda(h, 7, 1), "Grupo");
    // At group level the code is stored as a number, unlike the subaccounts of the default
    // balance, which are text.
    EXPECT_EQ(Celda(h, 9, 1), "n:5.00");
    // Leaves out the first two fields, the code and the name, and compares the amounts alone.
    EXPECT_EQ(Fila(h, 9, 7).section('|', 2), "|n:8.00||n:8.00|");
    EXPECT_EQ(UltimaFila(h), 9);
  }
  Escritorio().Limpiar();
  s.SubgrupoAnalitica = 2;
  TExcel x;
  Preparar(x);
  ASSERT_TRUE(GenerarExcelBalance(x, s, TFicherosPlan(), "T"));
  const THojaXlsx h = Abierto().Hojas.value(0);
  EXPECT_EQ(Celda(h, 4, 1), "Subgrupo analítica: Centro");
  EXPECT_TRUE(h.Celda(4, 1)->Negrita);
  EXPECT_EQ(Celda(h, 6, 4), "     ________________Datos acumulados__________");
  EXPECT_EQ(Celda(h, 10, 1), "n:5.00");
}

TEST_P(LibrosExcel, BalanceSinPoderEscribirAvisaDeExcel) {
  // An ordinary file stands where the path below needs a folder, so the workbook's folder can't be
  // created on either engine.
  QFile bloqueo(dir.filePath("fichero"));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  TExcel x;
  x.Carpeta = dir.filePath("fichero/dentro");
  EXPECT_FALSE(GenerarExcelBalance(x, Balance(), TFicherosPlan(), "T"));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No está instalado el programa EXCEL en su ordenador|"}));
  // The failure comes before the progress window is shown, so there is none to close.
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, LibrosExcel, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

// The SQL Server statements of the journal workbook's headers: every
// outside value bound.
TEST(SentenciasLibrosExcelSqlServer, CabecerasDelDiario) {
  TSeleccionDiario s;
  s.Periodo = "2015";
  s.Serie = "A";
  s.Doble = 2;
  s.Justificante = "J'1";
  s.Tercero = "T1";
  s.Acotacion = 1;
  s.Inicial = 20150101;
  s.Final = 20151231;
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1006";
  p.Campos = "ASI,FEC,ASITIP";
  p.Orden = "EJE,FEC,SER,COD";
  p.Filtro = FiltroExcelDiario(s);
  p.ClavesFichero = [](int) { return QStringList{"COD"}; };
  const TSentenciaConsulta q = ConstruirConsulta(p);
  // The ordering adds EJE, SER and COD to the SELECT and does not repeat FEC, which was already
  // asked for. There are six marks and six values in the same order; the Doble condition comes
  // between them as literals and takes up none.
  EXPECT_EQ(q.SQL,
            "SELECT ASI,FEC,ASITIP,EJE,SER,COD FROM EMP1006\n"
            "WHERE EJE=? AND SER=? AND (DOB='' OR DOB=' ' OR DOB IS NULL OR DOB='*') AND JUS=? AND TER=? AND "
            "FEC>=? AND FEC<=?\n"
            "ORDER BY EJE,FEC,SER,COD");
  EXPECT_EQ(q.Valores, (QVariantList{"2015", "A", "J'1", "T1", 20150101, 20151231}));
}

// Hoja is the index of the sheet counted from 0 for the opening: 1 to 12 are the months and 13 the
// closing.
struct CasoHojaDiario {
  int Tipo;
  int Fecha;
  int Hoja;
};
// GoogleTest finds this by argument lookup and uses it to describe the parameter, so a failure
// reads "4/20151231" instead of a dump of bytes. It has to stay in the same namespace as the
// struct.
void PrintTo(const CasoHojaDiario& c, std::ostream* os) { *os << c.Tipo << "/" << c.Fecha; }
class HojaDiarioTest : public ::testing::TestWithParam<CasoHojaDiario> {};
TEST_P(HojaDiarioTest, HojaPorTipoYMes) {
  EXPECT_EQ(HojaExcelDiario(GetParam().Tipo, GetParam().Fecha), GetParam().Hoja);
}
// Types 4 and 5 both give 13, so the result and closing entries end on one sheet. Type 3 gives 0
// whatever its month, and types 0, 1 and 2 go by the month: 20150630 gives 6.
INSTANTIATE_TEST_SUITE_P(Casos, HojaDiarioTest,
                         ::testing::Values(CasoHojaDiario{3, 20150101, 0}, CasoHojaDiario{0, 20150101, 1},
                                           CasoHojaDiario{4, 20151231, 13}, CasoHojaDiario{5, 20151231, 13},
                                           CasoHojaDiario{1, 20150215, 2}, CasoHojaDiario{0, 20151231, 12},
                                           CasoHojaDiario{2, 20150630, 6}));

}  // namespace
