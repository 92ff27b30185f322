// The spreadsheet operations of the book writers, written to a file and
// read back: sheet order under "add before the active one", cell typing,
// column formats under cell formats, merges, edges, the format codes and
// the refusals (sheet names, the sheet's limits).

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/xlsx/AutomatizacionExcel.h"
#include "platform/xlsx/LectorXlsx.h"

namespace {

// Drives TExcel as a book writer would, saves the book and checks what LeerXlsx finds in the
// resulting file, so most expectations are about the file and not about the objects in memory.
// Releer does that round trip for the tests that save by name. Those that call setVisible depend
// on the opener installed in SetUp, which records the path in abiertos and reports success instead
// of launching a program. Two parameterised suites check the translation of format codes and the
// sheet names admitted.
class AutomatizacionExcelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    EstablecerAperturaHojaCalc([this](const QString& f) {
      abiertos << f;
      return true;
    });
  }
  // The opener is set through a free function and its lambda holds this, so it must be removed
  // before the fixture is destroyed.
  void TearDown() override { EstablecerAperturaHojaCalc(nullptr); }
  // SaveAs receives the path without extension and the file is read back with ".xlsx" added. The
  // checks are EXPECT because ASSERT can't be used in a function that returns a value.
  TLibroXlsx Releer(TExcel& x) {
    const QString f = dir.filePath("libro");
    EXPECT_TRUE(x.SaveAs(f));
    TLibroXlsx l;
    EXPECT_TRUE(LeerXlsx(f + ".xlsx", l)) << l.Error.toStdString();
    return l;
  }
  QTemporaryDir dir;
  QStringList abiertos;
};

QStringList Nombres(const TLibroXlsx& l) {
  QStringList r;
  for (const THojaXlsx& h : l.Hojas) r << h.Nombre;
  return r;
}

TEST_F(AutomatizacionExcelTest, HojasAnadidasYMovidasTrasLaUltima) {
  TExcel x;
  TLibroExcel& libro = x.WorkBooksAdd(xlWBATWorksheet);
  ASSERT_EQ(libro.WorkSheetsCount(), 1);
  // The recipe of a writer that keeps each new sheet last: the n-th sheet
  // is added (before the active one, the last), then the sheet at n - 1
  // (the new one) is moved after the sheet at n.
  QList<THojaExcel> hojas;
  // Position counted from 1, as WorkSheets expects; l.Hojas further down counts from 0.
  int n = 0;
  for (const char* nombre : {"Primera", "Segunda", "Tercera"}) {
    ++n;
    THojaExcel nueva;
    if (n > 1) {
      nueva = libro.WorkSheetsAdd();
      // With n = 3 the book is Primera, Segunda; adding gives Primera, new, Segunda, and moving
      // sheet 2 after sheet 3 gives Primera, Segunda, new. This works only if the last sheet is
      // the active one when the next is added.
      libro.WorkSheets(n - 1).Move(libro.WorkSheets(n));
    }
    THojaExcel h = libro.WorkSheets(n);
    if (n > 1) {
      EXPECT_TRUE(h == nueva);
    }
    h.setName(QString::fromLatin1(nombre));
    h.Cells(1, 1).setValue(QString::fromLatin1(nombre));
    hojas << h;
  }
  EXPECT_EQ(libro.ActiveSheet(), hojas.last());
  const TLibroXlsx l = Releer(x);
  EXPECT_EQ(Nombres(l), QStringList({"Primera", "Segunda", "Tercera"}));
  // Each reference still names its own sheet after the moves.
  ASSERT_EQ(l.Hojas.size(), 3);
  EXPECT_EQ(l.Hojas[1].Celda(1, 1)->Valor, "Segunda");
}

TEST_F(AutomatizacionExcelTest, AnadirPoneLaHojaDelanteDeLaActiva) {
  TExcel x;
  TLibroExcel& libro = x.WorkBooksAdd();
  libro.WorkSheets(1).setName("Uno");
  libro.WorkSheetsAdd().setName("Dos");
  libro.WorkSheetsAdd().setName("Tres");
  // Each added sheet becomes the active one, so the next goes in front of it: Uno, then Dos Uno,
  // then Tres Dos Uno.
  EXPECT_EQ(Nombres(Releer(x)), QStringList({"Tres", "Dos", "Uno"}));
}

TEST_F(AutomatizacionExcelTest, TiposDeLasCeldas) {
  TExcel x;
  THojaExcel h = x.WorkBooksAdd().WorkSheets(1);
  // The leading apostrophe marks the value as text and is not stored, so the zeros survive.
  h.Cells(1, 1).setValue("'000123");
  h.Cells(1, 2).setValue("43000001");
  h.Cells(1, 3).setValue(1000.5);
  h.Cells(1, 4).setValue(7);
  h.Cells(1, 5).setValue("01.01.2015");
  // A null value leaves no cell in the file: Celda gives nullptr for it, which is why the first
  // cell is checked before being dereferenced.
  h.Cells(1, 6).setValue(QVariant());
  const TLibroXlsx l = Releer(x);
  const THojaXlsx& s = l.Hojas[0];
  ASSERT_TRUE(s.Celda(1, 1));
  EXPECT_FALSE(s.Celda(1, 1)->EsNumero);
  EXPECT_EQ(s.Celda(1, 1)->Valor, "000123");
  // A code stays text: only numbers given as numbers are numbers.
  EXPECT_FALSE(s.Celda(1, 2)->EsNumero);
  EXPECT_EQ(s.Celda(1, 2)->Valor, "43000001");
  EXPECT_TRUE(s.Celda(1, 3)->EsNumero);
  EXPECT_EQ(s.Celda(1, 3)->Valor.toDouble(), 1000.5);
  EXPECT_TRUE(s.Celda(1, 4)->EsNumero);
  EXPECT_FALSE(s.Celda(1, 5)->EsNumero);
  EXPECT_EQ(s.Celda(1, 6), nullptr);
}

TEST_F(AutomatizacionExcelTest, ElFormatoDeColumnaBajoElDeLaCelda) {
  TExcel x;
  THojaExcel h = x.WorkBooksAdd().WorkSheets(1);
  h.Cells(4, 7).setValue("Debe");
  // A column setting reaches the cells already written and those to come.
  h.Columns("G").setHorizontalAlignment(4);
  h.Columns("G").setColumnWidth(12);
  h.Cells(4, 7).setHorizontalAlignment(2);
  // Row 8 gets its own bold and number format before its value; writing the value must keep both,
  // and the alignment still comes from the column. Row 9 has no format of its own and takes just
  // the column's.
  h.Cells(8, 7).Font().setBold(true);
  h.Cells(8, 7).setNumberFormat("#,00");
  h.Cells(8, 7).setValue(1000);
  h.Cells(9, 7).setValue(5);
  const TLibroXlsx l = Releer(x);
  const THojaXlsx& s = l.Hojas[0];
  EXPECT_EQ(s.Celda(4, 7)->AlineacionH, "left");
  EXPECT_TRUE(s.Celda(8, 7)->Negrita);
  EXPECT_EQ(s.Celda(8, 7)->AlineacionH, "right");
  EXPECT_EQ(s.Celda(8, 7)->Formato, "#.00");
  EXPECT_FALSE(s.Celda(9, 7)->Negrita);
  EXPECT_EQ(s.Celda(9, 7)->AlineacionH, "right");
  // The width read back need not be exactly 12; anything from about 11.2 to 12.8 passes.
  EXPECT_NEAR(s.Anchos.value(7), 12, 0.8);
}

TEST_F(AutomatizacionExcelTest, FuenteCombinacionYBordes) {
  TExcel x;
  THojaExcel h = x.WorkBooksAdd().WorkSheets(1);
  h.Cells(5, 1).setValue("43000001 Cliente A");
  h.Range("A5:D5").setMergeCells(true);
  h.Range("A5:D5").Borders(xlEdgeTop).setLineStyle(xlContinuous);
  h.Range("A5:D5").Borders(xlEdgeTop).setWeight(xlMedium);
  // The two-corner form of Range, here with a weight and no line style: the weight alone must be
  // enough to draw the edge.
  h.Range("A4", "H4").Borders(xlEdgeBottom).setWeight(xlMedium);
  h.Range("A2").Font().setSize(14);
  // Colours carry red in the lowest byte, while the file has it first: 255 is 0x0000FF and reads
  // back as FF0000, red; 16711680 is 0xFF0000 and reads back as 0000FF, blue.
  h.Range("A2").Font().setColor(255);
  h.Range("B2").Font().setColor(16711680);
  h.Range("A4:J4").Font().setUnderline(true);
  h.Range("A4:J4").Font().setItalic(true);
  const TLibroXlsx l = Releer(x);
  const THojaXlsx& s = l.Hojas[0];
  EXPECT_EQ(s.Combinadas, QStringList({"A5:D5"}));
  EXPECT_EQ(s.Celda(5, 1)->Valor, "43000001 Cliente A");
  // The top edge must be on all four cells of the merged range, not just on A5, which holds the
  // value.
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.Celda(5, c)->BordeSuperior, "medium") << c;
  EXPECT_EQ(s.Celda(4, 8)->BordeInferior, "medium");
  EXPECT_EQ(s.Celda(4, 8)->BordeSuperior, "");
  EXPECT_EQ(s.Celda(2, 1)->Tamano, 14);
  EXPECT_EQ(s.Celda(2, 1)->ColorLetra, "FF0000");
  EXPECT_EQ(s.Celda(2, 2)->ColorLetra, "0000FF");
  // Column 10 is J, the far end of the range, so this shows that the font reached the whole row of
  // cells.
  EXPECT_TRUE(s.Celda(4, 10)->Subrayado);
  EXPECT_TRUE(s.Celda(4, 10)->Cursiva);
}

struct CasoFormato {
  const char* Local;
  const char* Fichero;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of CasoFormato;
// without it a failing case would be printed as raw bytes.
void PrintTo(const CasoFormato& c, std::ostream* os) { *os << c.Local; }
class FormatoNumeroExcelTest : public ::testing::TestWithParam<CasoFormato> {};
// The local code uses a comma for decimals and a point for thousands, and the file swaps them:
// "#.##0,00" becomes "#,##0.00". The year "aaaa" turns into "yyyy", while quoted text such as
// "a,b" is left as it is.
TEST_P(FormatoNumeroExcelTest, CodigoDelFichero) {
  EXPECT_EQ(FormatoNumeroExcel(QString::fromUtf8(GetParam().Local)), QString::fromUtf8(GetParam().Fichero));
}
INSTANTIATE_TEST_SUITE_P(Formatos, FormatoNumeroExcelTest,
                         ::testing::Values(CasoFormato{"#,00", "#.00"},
                                           CasoFormato{"#.##0,00;-#.##0,00;#", "#,##0.00;-#,##0.00;#"},
                                           CasoFormato{"mm/dd/aaaa", "mm/dd/yyyy"}, CasoFormato{"", ""},
                                           CasoFormato{"#.##0,00 \"a,b\"", "#,##0.00 \"a,b\""}));

TEST_F(AutomatizacionExcelTest, ElFormatoTraducidoLlegaAlFichero) {
  TExcel x;
  THojaExcel h = x.WorkBooksAdd().WorkSheets(1);
  h.Cells(1, 1).setNumberFormat("#.##0,00;-#.##0,00;#");
  h.Cells(1, 1).setValue(-71.0);
  EXPECT_EQ(Releer(x).Hojas[0].Celda(1, 1)->Formato, "#,##0.00;-#,##0.00;#");
}

struct CasoNombreHoja {
  const char* Nombre;
  bool Valido;
};
void PrintTo(const CasoNombreHoja& c, std::ostream* os) { *os << c.Nombre; }
class NombreHojaExcelTest : public ::testing::TestWithParam<CasoNombreHoja> {};
// The first sheet is already called Extracto, so EXTRACTO is refused as a duplicate: names are
// compared without regard to case. The two long numeric names mark the length limit, 31 characters
// admitted and 32 refused.
TEST_P(NombreHojaExcelTest, NombresAdmitidos) {
  TExcel x;
  TLibroExcel& libro = x.WorkBooksAdd();
  libro.WorkSheets(1).setName("Extracto");
  THojaExcel h = libro.WorkSheetsAdd();
  const QString nombre = QString::fromUtf8(GetParam().Nombre);
  if (GetParam().Valido) {
    EXPECT_NO_THROW(h.setName(nombre));
    EXPECT_EQ(h.Name(), nombre);
  } else {
    EXPECT_THROW(h.setName(nombre), ErrorHojaCalc);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Nombres, NombreHojaExcelTest,
    ::testing::Values(CasoNombreHoja{"43000001", true}, CasoNombreHoja{"Sin definir", true},
                      CasoNombreHoja{"1234567890123456789012345678901", true},
                      CasoNombreHoja{"12345678901234567890123456789012", false}, CasoNombreHoja{"", false},
                      CasoNombreHoja{"EXTRACTO", false}, CasoNombreHoja{"a/b", false}, CasoNombreHoja{"a[1]", false},
                      CasoNombreHoja{"a:b", false}, CasoNombreHoja{"a*", false}, CasoNombreHoja{"a?", false},
                      CasoNombreHoja{"a\\b", false}));

TEST_F(AutomatizacionExcelTest, FueraDeLaHojaSeRehusa) {
  TExcel x;
  THojaExcel h = x.WorkBooksAdd().WorkSheets(1);
  // The last row is still inside the sheet. One beyond it, Cells itself throws, before any value
  // is set. "A0:B1" fails because rows start at 1.
  EXPECT_NO_THROW(h.Cells(kFilasHojaExcel, 8).setValue(1));
  EXPECT_THROW(h.Cells(kFilasHojaExcel + 1, 1), ErrorHojaCalc);
  EXPECT_THROW(h.Cells(1, kColumnasHojaExcel + 1), ErrorHojaCalc);
  EXPECT_THROW(h.Range("A0:B1"), ErrorHojaCalc);
}

TEST_F(AutomatizacionExcelTest, VisibleEscribeYAbreSinPisarOtroLibro) {
  TExcel x;
  // The test doesn't create this folder, so setVisible has to.
  x.Carpeta = dir.filePath("salida");
  x.NombreLibro = "Extracto";
  x.WorkBooksAdd().WorkSheets(1).Cells(2, 1).setValue("Título");
  ASSERT_TRUE(x.setVisible(true));
  TExcel y;
  y.Carpeta = x.Carpeta;
  y.NombreLibro = "Extracto";
  y.WorkBooksAdd();
  ASSERT_TRUE(y.setVisible(true));
  ASSERT_EQ(abiertos.size(), 2);
  // Same folder and same name: the second book takes " (2)" instead of replacing the first, whose
  // content is read back below.
  EXPECT_EQ(abiertos[0], dir.filePath("salida/Extracto.xlsx"));
  EXPECT_EQ(abiertos[1], dir.filePath("salida/Extracto (2).xlsx"));
  TLibroXlsx l;
  ASSERT_TRUE(LeerXlsx(abiertos[0], l));
  EXPECT_EQ(l.Hojas[0].Celda(2, 1)->Valor, "Título");
}

TEST_F(AutomatizacionExcelTest, SinMostrarNiGuardarNoQuedaFichero) {
  {
    // The inner block destroys the book before the checks, so they cover both Quit and the
    // destructor.
    TExcel x;
    x.Carpeta = dir.path();
    x.WorkBooksAdd().WorkSheets(1).Cells(1, 1).setValue(1);
    x.Quit();
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(abiertos.isEmpty());
}

TEST_F(AutomatizacionExcelTest, UnaCarpetaQueNoSePuedeCrearNoMuestraNada) {
  // A plain file stands where the path needs a folder, so "fichero/dentro" can't be created.
  QFile bloqueo(dir.filePath("fichero"));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  TExcel x;
  x.Carpeta = dir.filePath("fichero/dentro");
  x.WorkBooksAdd();
  EXPECT_FALSE(x.setVisible(true));
  EXPECT_TRUE(abiertos.isEmpty());
}

}  // namespace
