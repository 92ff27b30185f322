// Text and number routines used by the whole program.

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/FuncionesComunes.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/rtl/Reloj.h"

// Subcadena counts positions from 1 and takes a length of 0 as "up to the end": from 3 in abcdef
// it gives cdef. Counts below one and starts past the end give an empty text, not an error.
TEST(FuncionesComunes, PartesDeTexto) {
  EXPECT_EQ(Izquierda("abc", 0), "");
  EXPECT_EQ(Izquierda("abc", -1), "");
  EXPECT_EQ(Izquierda("abc", 5), "abc");
  EXPECT_EQ(Subcadena("abcdef", 3, 0), "cdef");
  EXPECT_EQ(Subcadena("abcdef", 2, 2), "bc");
  EXPECT_EQ(Subcadena("abc", 9, 2), "");
  EXPECT_EQ(Espacios(3), "   ");
  EXPECT_EQ(Espacios(-2), "");
  // The replacement is not searched again: each of the three letters becomes two, six in all,
  // where a repeated search would never finish.
  EXPECT_EQ(ReemplazarTexto("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReemplazarTexto("abc", "", "x"), "abc");
  EXPECT_EQ(ReemplazarTexto("a'b", "'", ""), "ab");
}

// Elemento counts from 0, unlike Subcadena, and an index past the last element gives an empty
// text, the same as an element that is really empty.
TEST(FuncionesComunes, Elementos) {
  EXPECT_EQ(Elemento("a,b,c", ',', 2), "c");
  EXPECT_EQ(Elemento("a,b,c", ',', 5), "");
  EXPECT_EQ(Elemento("a,,c", ',', 1), "");
  EXPECT_EQ(NumeroElementos("a,b,c", ',', false), 3);
  // The flag decides whether the empty piece after a final separator counts: "a,b,c," has three
  // elements without it, and "a,b," has three with it. Empty pieces in the middle count either
  // way.
  EXPECT_EQ(NumeroElementos("a,b,c,", ',', false), 3);
  EXPECT_EQ(NumeroElementos("a,b,", ',', true), 3);
  EXPECT_EQ(NumeroElementos("a,,c", ',', false), 3);
  EXPECT_EQ(NumeroElementos("", ',', false), 0);
  EXPECT_EQ(NumeroElementos("", ',', true), 1);
  EXPECT_EQ(NumeroElementos("abc", ',', false), 1);
}

// The quotes protect the separators inside them and are removed from the result. A null QChar
// turns quoting off. A final separator adds no element, while two in a row give an empty one.
TEST(FuncionesComunes, DividirCadenaConComillas) {
  EXPECT_EQ(DividirCadena("a,\"b,c\",d", ',', '"'), QStringList({"a", "b,c", "d"}));
  EXPECT_EQ(DividirCadena("a,b,", ',', QChar()), QStringList({"a", "b"}));
  EXPECT_EQ(DividirCadena("a,,b", ',', QChar()), QStringList({"a", "", "b"}));
  EXPECT_TRUE(DividirCadena("", ',', QChar()).isEmpty());
}

// The prefix goes before the field name that opens each condition: at the start, after AND or OR,
// and behind any opening brackets.
TEST(FuncionesComunes, PrefijarCamposFiltro) {
  EXPECT_EQ(PrefijarCamposFiltro("COD=1 AND (EJE=2 OR SER=3)", "A."),
            "A.COD=1 AND (A.EJE=2 OR A.SER=3)");
  EXPECT_EQ(PrefijarCamposFiltro("((COD=1))", "T."), "((T.COD=1))");
  EXPECT_EQ(PrefijarCamposFiltro("COD=1 OR (EJE=2)", "T."), "T.COD=1 OR (T.EJE=2)");
}

TEST(FuncionesComunes, Numeros) {
  EXPECT_EQ(EnteroATexto(7, 3), "007");
  // The width pads with zeros on the left but also cuts: 12345 in three places keeps its first
  // digits, 123. A width of 0 leaves the number as it is.
  EXPECT_EQ(EnteroATexto(12345, 3), "123");
  EXPECT_EQ(EnteroATexto(5, 0), "5");
  EXPECT_EQ(TextoAEntero(""), 0);
  EXPECT_EQ(TextoAEntero("12a"), 0);
  // The value does not fit in 32 bits, so the result must stay 64 bits wide.
  EXPECT_EQ(TextoAEntero("99999999999"), 99999999999LL);
  EXPECT_DOUBLE_EQ(TextoAReal("1234,5"), 1234.5);
  EXPECT_DOUBLE_EQ(TextoAReal("1.5"), 0.0);  // the point is not the program's separator
  EXPECT_DOUBLE_EQ(TextoAReal("abc"), 0.0);
  EXPECT_DOUBLE_EQ(TextoAReal("-0,25"), -0.25);
  // This routine reads the point as decimal separator while the regional setting is still the
  // comma, and rejects the comma.
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12.75"), 12.75);
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12,75"), 0.0);
  // FormatoRegional() gives access to shared settings. The change comes last because the checks
  // above need the comma.
  FormatoRegional().SeparadorDecimal = QLatin1Char('.');
  EXPECT_DOUBLE_EQ(TextoAReal("1.5"), 1.5);
}

TEST(FuncionesComunes, NombreMes) {
  EXPECT_EQ(NombreMes(1, false), "Enero");
  EXPECT_EQ(NombreMes(12, true), "DICIEMBRE");
  EXPECT_EQ(NombreMes(13, false), "");
}

// The codes seen here are 1 for a missing source folder, 2 for a missing target folder, 3 for a
// missing source file and 0 for success. Folders are looked at first: the second call lacks both
// the target folder and the file, and gets 2.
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
  // The flag is false, yet the source stays: it only matters when both folders are the same, where
  // false means rename.
  EXPECT_EQ(CopiarFichero(origen, "a.txt", destino, false, "b.txt"), 0);
  EXPECT_TRUE(QFile::exists(origen + "/a.txt"));  // another folder: copied
  EXPECT_TRUE(QFile::exists(destino + "/b.txt"));
  EXPECT_EQ(CopiarFichero(origen, "a.txt", origen, false, "c.txt"), 0);
  EXPECT_FALSE(QFile::exists(origen + "/a.txt"));  // same folder: moved
  EXPECT_TRUE(QFile::exists(origen + "/c.txt"));
}

TEST(FuncionesComunes, LongitudYRepeticion) {
  EXPECT_EQ(AjustarLongitud("abc", 5), "abc  ");
  EXPECT_EQ(AjustarLongitud("abc", 2), "ab");
  EXPECT_EQ(AjustarLongitud("abc", 0), "");
  EXPECT_EQ(RepetirCaracter('*', 3), "***");
  EXPECT_EQ(RepetirCaracter('*', 0), "");
  EXPECT_EQ(AnadirBarraRuta("/datos/EMP1"), "/datos/EMP1/");
  EXPECT_EQ(AnadirBarraRuta("/datos/EMP1/"), "/datos/EMP1/");
  // An empty path stays empty; adding the bar would turn it into the root folder.
  EXPECT_EQ(AnadirBarraRuta(""), "");
}

TEST(FuncionesComunes, DividirCadenaMarcaDeComillas) {
  // A "ÿ" of the text comes out as the separator when quotes are in use.
  const QString texto = QString::fromUtf8("xÿy");
  EXPECT_EQ(DividirCadena(texto, ',', '"'), QStringList({"x,y"}));
  // Without a quote character the ÿ comes through untouched, so a text that may hold one must be
  // split with a null QChar.
  EXPECT_EQ(DividirCadena(texto, ',', QChar()), QStringList({texto}));
  EXPECT_EQ(DividirCadena(",", ',', QChar()), QStringList({""}));
}

// The result has as many lines as asked for, filled up with empty ones. Lines break at blanks and
// a longer word is cut at the width. Text beyond the last line is dropped: with two lines of 7,
// "cuatro" is lost.
TEST(FuncionesComunes, DividirTexto) {
  const QString largo(25, QLatin1Char('x'));
  EXPECT_EQ(DividirTexto(largo, 10, 3),
            QStringList({QString(10, 'x'), QString(10, 'x'), QString(5, 'x')}));
  EXPECT_EQ(DividirTexto("abcdefghij klm", 10, 2), QStringList({"abcdefghij", "klm"}));
  EXPECT_EQ(DividirTexto("uno dos tres cuatro", 7, 2), QStringList({"uno dos", "tres"}));
  EXPECT_EQ(DividirTexto("corto", 10, 3), QStringList({"corto", "", ""}));
  EXPECT_TRUE(DividirTexto("algo", 10, 0).isEmpty());
}

TEST(FuncionesComunes, CortarLineaTexto) {
  // The sixth character falls inside "mundo", so the piece is stretched to the end of that word.
  EXPECT_EQ(CortarLineaTexto("hola mundo cruel", 1, 6), "hola mundo");
  EXPECT_EQ(CortarLineaTexto("hola mundo cruel", 1, 4), "hola");
  // A piece that starts later drops everything up to its first blank, as that word went with the
  // piece before. Twelve characters from position 7 are "undo cruel" and two blanks, which leaves
  // "cruel" and the two blanks.
  EXPECT_EQ(CortarLineaTexto("hola mundo cruel", 7, 12), "cruel  ");
  EXPECT_EQ(CortarLineaTexto("hola mundo cruel", 8, 3), "");  // no blank in "ndo"
}

// Brackets and an OR inside a quoted value are data, so no prefix may be put after them.
TEST(FuncionesComunes, PrefijarCamposFiltroNoEntraEnComillas) {
  EXPECT_EQ(PrefijarCamposFiltro("NOM='A (B)' AND COD=1", "A."), "A.NOM='A (B)' AND A.COD=1");
  EXPECT_EQ(PrefijarCamposFiltro("NOM='X OR Y' OR (COD=1)", "T."), "T.NOM='X OR Y' OR (T.COD=1)");
}

TEST(FuncionesComunes, TieneValor) {
  EXPECT_FALSE(TieneValor(QVariant(0)));
  EXPECT_FALSE(TieneValor(QVariant(qint64(0))));
  EXPECT_TRUE(TieneValor(QVariant(5)));
  EXPECT_FALSE(TieneValor(QVariant(QStringLiteral("   "))));
  EXPECT_TRUE(TieneValor(QVariant(QStringLiteral(" a "))));
  EXPECT_TRUE(TieneValor(QVariant(QDate(2015, 3, 5))));
  // The type matters: an integer zero counts as no value, but a real zero does count.
  EXPECT_TRUE(TieneValor(QVariant(0.0)));
}

TEST(FuncionesComunes, EsperarSegundosAtiendeEventos) {
  bool atendido = false;
  // The timer can fire only if the wait runs the event loop, so a plain sleep would leave atendido
  // false.
  QTimer::singleShot(10, [&] { atendido = true; });
  QElapsedTimer reloj;
  reloj.start();
  EsperarSegundos(0);
  // A zero wait returns at once (a loaded machine may take a few sleeps).
  EXPECT_LT(reloj.elapsed(), 1000);
  EsperarSegundos(1);
  EXPECT_TRUE(atendido);
  EXPECT_GE(reloj.elapsed(), 1000);
}

TEST(FuncionesComunes, EsperarSegundosConEsperaAdelantadaMueveElReloj) {
  // The fast-forwarding waiter: the fixed clock moves on by the seconds
  // waited and the events already queued are attended.
  const QDateTime antes = AhoraReloj();
  // The waiter is shared by the program and replaces the real pause, so these 35 seconds cost no
  // time. It is taken out again below.
  FijarEsperador(EsperaAdelantada);
  bool atendido = false;
  QTimer::singleShot(0, [&] { atendido = true; });
  EsperarSegundos(35);
  EXPECT_TRUE(atendido);
  EXPECT_EQ(antes.secsTo(AhoraReloj()), 35);
  EsperarSegundos(0);
  EXPECT_EQ(antes.secsTo(AhoraReloj()), 35);
  // Without a waiter the fixed clock stays where it is.
  FijarEsperador(nullptr);
  EsperarSegundos(0);
  EXPECT_EQ(antes.secsTo(AhoraReloj()), 35);
}

namespace {
// ASSERT_TRUE leaves only this helper, not the test that called it, and it needs a void function.
// The file is closed on return, so its content can be read at once.
void escribir(const QString& ruta, const QByteArray& contenido) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
}
// A file that cannot be opened reads as empty, so the checks compare against content that is never
// empty.
QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// The steps build on each other: the files left by one are the starting point of the next, so
// their order matters.
TEST(FuncionesComunes, CopiarFicheroCasos) {
  QTemporaryDir dir;
  const QString o = dir.filePath("o");
  const QString d = dir.filePath("d");
  QDir().mkpath(o);
  QDir().mkpath(d);
  escribir(o + "/a.txt", "uno");
  // Missing target folder: nothing touched.
  EXPECT_EQ(CopiarFichero(o, "a.txt", dir.filePath("falta"), false, "a.txt"), 2);
  EXPECT_EQ(leer(o + "/a.txt"), "uno");
  // Same folder with the copy flag: copied, the source stays.
  EXPECT_EQ(CopiarFichero(o + "/", "a.txt", o, true, "b.txt"), 0);
  EXPECT_EQ(leer(o + "/a.txt"), "uno");
  EXPECT_EQ(leer(o + "/b.txt"), "uno");
  // A copy over an existing file replaces it.
  escribir(o + "/a.txt", "dos");
  EXPECT_EQ(CopiarFichero(o, "a.txt", d, false, "a.txt"), 0);
  EXPECT_EQ(leer(d + "/a.txt"), "dos");
  // A rename that fails (the target exists) is reported, at once.
  QElapsedTimer reloj;
  reloj.start();
  EXPECT_EQ(CopiarFichero(o, "a.txt", o, false, "b.txt"), 4);
  // The time limit shows that the failed rename is not retried for long before the code comes
  // back.
  EXPECT_LT(reloj.elapsed(), 5000);
  EXPECT_EQ(leer(o + "/a.txt"), "dos");
  EXPECT_EQ(leer(o + "/b.txt"), "uno");
  // A copy onto the same file fails.
  EXPECT_EQ(CopiarFichero(o, "a.txt", o, true, "a.txt"), 4);
  // Opening the same file for writing would have emptied it before it was read; the content shows
  // that this did not happen.
  EXPECT_EQ(leer(o + "/a.txt"), "dos");
  // Names from records are plain file names, never paths.
  EXPECT_EQ(CopiarFichero(o, "../o/a.txt", d, true, "x.txt"), 3);
  // A bad target name gives the same code as a missing source file, so callers cannot tell the two
  // apart.
  EXPECT_EQ(CopiarFichero(o, "a.txt", d, true, "../x.txt"), 3);
  EXPECT_EQ(CopiarFichero(o, "..", d, true, "x.txt"), 3);
  // This is where "../x.txt" would have led from the target folder.
  EXPECT_FALSE(QFile::exists(dir.filePath("x.txt")));
  EXPECT_FALSE(QFile::exists(d + "/x.txt"));
}

TEST(FuncionesComunes, CopiarFicheroFallido) {
  QTemporaryDir dir;
  const QString o = dir.filePath("o");
  const QString d = dir.filePath("d");
  QDir().mkpath(o);
  QDir().mkpath(d + "/a.txt");  // a folder where the copy should go
  escribir(o + "/a.txt", "uno");
  // The folder in the way is neither replaced nor filled, and the source is kept.
  EXPECT_EQ(CopiarFichero(o, "a.txt", d, false, "a.txt"), 4);
  EXPECT_EQ(leer(o + "/a.txt"), "uno");
}

TEST(FuncionesComunes, CopiarFicheroSobreUnoQueExisteLoSustituyeSoloEntero) {
  QTemporaryDir dir;
  const QString o = dir.filePath("o");
  const QString d = dir.filePath("d");
  QDir().mkpath(o);
  QDir().mkpath(d);
  // These two lambdas hide the helpers of the same name above, for this test only.
  auto escribir = [](const QString& f, const QByteArray& datos) {
    QFile fichero(f);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(datos);
  };
  auto leer = [](const QString& f) {
    QFile fichero(f);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
  };
  escribir(o + "/a.txt", "nuevo");
  escribir(d + "/b.txt", "viejo");
  // The copy cannot be made (its temporary place is taken): the old file stays.
  QDir().mkpath(d + "/b.txt.copia");
  EXPECT_EQ(CopiarFichero(o, "a.txt", d, true, "b.txt"), 4);
  EXPECT_EQ(leer(d + "/b.txt"), "viejo");
  // With the blocking folder gone, the same call succeeds, which proves that it alone caused the
  // failure.
  QDir(d + "/b.txt.copia").removeRecursively();
  EXPECT_EQ(CopiarFichero(o, "a.txt", d, true, "b.txt"), 0);
  EXPECT_EQ(leer(d + "/b.txt"), "nuevo");
  // The temporary copy must have taken the final name, leaving no second file behind.
  EXPECT_EQ(QDir(d).entryList(QDir::Files), QStringList({"b.txt"}));
}
