// Text and number routines used by the whole program.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/FuncionesComunes.h"
#include "platform/rtl/FormatoRegional.h"

TEST(FuncionesComunes, PartesDeTexto) {
  EXPECT_EQ(Izquierda("abc", 0), "");
  EXPECT_EQ(Izquierda("abc", -1), "");
  EXPECT_EQ(Izquierda("abc", 5), "abc");
  EXPECT_EQ(Subcadena("abcdef", 3, 0), "cdef");
  EXPECT_EQ(Subcadena("abcdef", 2, 2), "bc");
  EXPECT_EQ(Subcadena("abc", 9, 2), "");
  EXPECT_EQ(Espacios(3), "   ");
  EXPECT_EQ(Espacios(-2), "");
  EXPECT_EQ(ReemplazarTexto("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReemplazarTexto("abc", "", "x"), "abc");
  EXPECT_EQ(ReemplazarTexto("a'b", "'", ""), "ab");
}

TEST(FuncionesComunes, Elementos) {
  EXPECT_EQ(Elemento("a,b,c", ',', 2), "c");
  EXPECT_EQ(Elemento("a,b,c", ',', 5), "");
  EXPECT_EQ(Elemento("a,,c", ',', 1), "");
  EXPECT_EQ(NumeroElementos("a,b,c", ',', false), 3);
  EXPECT_EQ(NumeroElementos("a,b,c,", ',', false), 3);
  EXPECT_EQ(NumeroElementos("a,b,", ',', true), 3);
  EXPECT_EQ(NumeroElementos("a,,c", ',', false), 3);
  EXPECT_EQ(NumeroElementos("", ',', false), 0);
  EXPECT_EQ(NumeroElementos("", ',', true), 1);
  EXPECT_EQ(NumeroElementos("abc", ',', false), 1);
}

TEST(FuncionesComunes, DividirCadenaConComillas) {
  EXPECT_EQ(DividirCadena("a,\"b,c\",d", ',', '"'), QStringList({"a", "b,c", "d"}));
  EXPECT_EQ(DividirCadena("a,b,", ',', QChar()), QStringList({"a", "b"}));
  EXPECT_EQ(DividirCadena("a,,b", ',', QChar()), QStringList({"a", "", "b"}));
  EXPECT_TRUE(DividirCadena("", ',', QChar()).isEmpty());
}

TEST(FuncionesComunes, PrefijarCamposFiltro) {
  EXPECT_EQ(PrefijarCamposFiltro("COD=1 AND (EJE=2 OR SER=3)", "A."),
            "A.COD=1 AND (A.EJE=2 OR A.SER=3)");
  EXPECT_EQ(PrefijarCamposFiltro("((COD=1))", "T."), "((T.COD=1))");
  EXPECT_EQ(PrefijarCamposFiltro("COD=1 OR (EJE=2)", "T."), "T.COD=1 OR (T.EJE=2)");
}

TEST(FuncionesComunes, Numeros) {
  EXPECT_EQ(EnteroATexto(7, 3), "007");
  EXPECT_EQ(EnteroATexto(12345, 3), "123");
  EXPECT_EQ(EnteroATexto(5, 0), "5");
  EXPECT_EQ(TextoAEntero(""), 0);
  EXPECT_EQ(TextoAEntero("12a"), 0);
  EXPECT_EQ(TextoAEntero("99999999999"), 99999999999LL);
  EXPECT_DOUBLE_EQ(TextoAReal("1234,5"), 1234.5);
  EXPECT_DOUBLE_EQ(TextoAReal("1.5"), 0.0);  // the point is not the program's separator
  EXPECT_DOUBLE_EQ(TextoAReal("abc"), 0.0);
  EXPECT_DOUBLE_EQ(TextoAReal("-0,25"), -0.25);
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12.75"), 12.75);
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12,75"), 0.0);
  FormatoRegional().SeparadorDecimal = QLatin1Char('.');
  EXPECT_DOUBLE_EQ(TextoAReal("1.5"), 1.5);
}

TEST(FuncionesComunes, NombreMes) {
  EXPECT_EQ(NombreMes(1, false), "Enero");
  EXPECT_EQ(NombreMes(12, true), "DICIEMBRE");
  EXPECT_EQ(NombreMes(13, false), "");
}

TEST(FuncionesComunes, CopiarFichero) {
  QTemporaryDir dir;
  const QString origen = dir.filePath("o");
  const QString destino = dir.filePath("d");
  QDir().mkpath(origen);
  EXPECT_EQ(CopiarFichero(dir.filePath("no"), "a.txt", origen, true, "b.txt"), 1);
  EXPECT_EQ(CopiarFichero(origen, "a.txt", destino, true, "b.txt"), 2);
  QDir().mkpath(destino);
  EXPECT_EQ(CopiarFichero(origen, "a.txt", destino, true, "b.txt"), 3);
  QFile f(origen + "/a.txt");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  EXPECT_EQ(CopiarFichero(origen, "a.txt", destino, false, "b.txt"), 0);
  EXPECT_TRUE(QFile::exists(origen + "/a.txt"));  // another folder: copied
  EXPECT_TRUE(QFile::exists(destino + "/b.txt"));
  EXPECT_EQ(CopiarFichero(origen, "a.txt", origen, false, "c.txt"), 0);
  EXPECT_FALSE(QFile::exists(origen + "/a.txt"));  // same folder: moved
  EXPECT_TRUE(QFile::exists(origen + "/c.txt"));
}
