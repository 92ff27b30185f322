// Word-processing documents in memory: marks replaced across the runs of a
// paragraph whatever their case, values escaped so the XML stays well
// formed, the package written back with its other parts as they were.

#include <gtest/gtest.h>
#include <zip.h>

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "support/DocumentoPrueba.h"
#include "support/ZipPrueba.h"
#include "platform/word/DocumentoWord.h"

namespace {

// Writes small docx and odt packages to a temporary folder, opens them with TDocumentoWord,
// replaces marks and checks the outcome both as plain text and as raw XML. The order is Abrir,
// then Reemplazar as often as needed, then Texto or Parte to look at the result in memory, and
// Grabar to write it to another file. Saved documents are opened again with a second object, so
// what is checked comes from the disk. BienFormado reads through to the end because
// QXmlStreamReader reports an error only on reaching it.
bool BienFormado(const QByteArray& Xml) {
  QXmlStreamReader r(Xml);
  while (!r.atEnd()) r.readNext();
  return !r.hasError();
}

// The runs are XML source, so an ampersand is written there as an entity, while texto is the
// decoded text that Texto returns. cuenta is the number of replacements Reemplazar must report.
struct CasoReemplazo {
  const char* nombre;
  QList<QByteArray> runs;  // one paragraph
  const char* marca;
  const char* valor;
  const char* texto;  // the paragraph afterwards
  int cuenta;
};

class Reemplazo : public ::testing::TestWithParam<CasoReemplazo> {};

TEST_P(Reemplazo, ElTextoDelParrafoQuedaComoSeEspera) {
  const CasoReemplazo& c = GetParam();
  QTemporaryDir d;
  const QString f = d.filePath("plantilla.docx");
  // The second paragraph holds a mark without its closing asterisk, so it must stay as it is and
  // add nothing to the count.
  ASSERT_TRUE(EscribirFicheroPrueba(f, DocxPrueba(ParrafoDocx(c.runs) + ParrafoDocx({"otro *NOMBRE"}))));
  TDocumentoWord w;
  ASSERT_TRUE(w.Abrir(f));
  EXPECT_EQ(w.Formato(), TDocumentoWord::Docx);
  EXPECT_EQ(w.Reemplazar(QString::fromUtf8(c.marca), QString::fromUtf8(c.valor)), c.cuenta);
  // A mark never spans two paragraphs.
  EXPECT_EQ(w.Texto(), QString::fromUtf8(c.texto) + QStringLiteral("\notro *NOMBRE"));
  const QByteArray xml = w.Parte("word/document.xml");
  EXPECT_TRUE(BienFormado(xml)) << xml.toStdString();
  // Every run keeps its own formatting.
  EXPECT_EQ(xml.count("<w:b/>"), c.runs.size() + 1);
}

// A value that contains the mark twice still counts 1, since the search goes on after the inserted
// text. With an empty value the blanks on both sides of the mark remain, which leaves two
// together.
INSTANTIATE_TEST_SUITE_P(
    Casos, Reemplazo,
    ::testing::Values(
        CasoReemplazo{"MarcaPartidaEnDosRuns", {"Sr. *NOM", "BRE*, bienvenido"}, "*NOMBRE*", "JUAN", "Sr. JUAN, bienvenido", 1},
        CasoReemplazo{"MarcaPartidaEnTresRuns", {"*", "NOMBRE", "*"}, "*NOMBRE*", "ANA", "ANA", 1},
        CasoReemplazo{"TresVecesUnaEnMinusculas", {"*NOMBRE* y *nombre*", " y *Nombre*"}, "*NOMBRE*", "X", "X y X y X", 3},
        CasoReemplazo{"CaracteresDeMarcado", {"[*NOMBRE*]"}, "*NOMBRE*", "A&B <C>", "[A&B <C>]", 1},
        CasoReemplazo{"EntidadesEnElTexto", {"a &amp; *NOM", "BRE*"}, "*NOMBRE*", "é", "a & é", 1},
        CasoReemplazo{"ElValorNoSeVuelveABuscar", {"*NOMBRE*"}, "*NOMBRE*", "*NOMBRE**NOMBRE*", "*NOMBRE**NOMBRE*", 1},
        CasoReemplazo{"SinMarca", {"nada que cambiar"}, "*NOMBRE*", "X", "nada que cambiar", 0},
        CasoReemplazo{"ValorVacio", {"antes *NOM", "BRE* después"}, "*NOMBRE*", "", "antes  después", 1}),
    [](const ::testing::TestParamInfo<CasoReemplazo>& i) { return std::string(i.param.nombre); });

TEST(DocumentoWord, LosCaracteresQueXmlNoAdmiteSeDejanFuera) {
  QTemporaryDir d;
  const QString f = d.filePath("p.docx");
  ASSERT_TRUE(EscribirFicheroPrueba(f, DocxPrueba(ParrafoDocx({"*A*"}))));
  TDocumentoWord w;
  ASSERT_TRUE(w.Abrir(f));
  // XML 1.0 admits these two control characters not even as character references, so they cannot
  // be escaped and have to be dropped. The rest of the value stays, giving "xyz".
  EXPECT_EQ(w.Reemplazar("*A*", QString::fromUtf8("x\x01y\x1Fz")), 1);
  EXPECT_TRUE(BienFormado(w.Parte("word/document.xml")));
  EXPECT_EQ(w.Texto(), "xyz");
}

TEST(DocumentoWord, GrabarDejaLasOtrasPartesComoEstabanYSeVuelveALeer) {
  QTemporaryDir d;
  const QString f = d.filePath("p.docx");
  ASSERT_TRUE(EscribirFicheroPrueba(f, DocxPrueba(ParrafoDocx({"Hola *NOM", "BRE*"}))));
  TDocumentoWord w;
  ASSERT_TRUE(w.Abrir(f));
  // Taken before the replacement, to be compared with the same part read from the saved package.
  const QByteArray tipos = w.Parte("[Content_Types].xml");
  ASSERT_FALSE(tipos.isEmpty());
  EXPECT_EQ(w.Reemplazar("*NOMBRE*", "Luisa"), 1);
  const QString salida = d.filePath("salida.docx");
  ASSERT_TRUE(w.Grabar(salida));
  TDocumentoWord otra;
  ASSERT_TRUE(otra.Abrir(salida));
  EXPECT_EQ(otra.Texto(), "Hola Luisa");
  EXPECT_EQ(otra.Parte("[Content_Types].xml"), tipos);
  EXPECT_EQ(otra.Parte("word/document.xml"), w.Parte("word/document.xml"));
}

TEST(DocumentoWord, UnOdtSeReemplazaEntreSusTramosYGuardaElTipoPrimeroSinComprimir) {
  QTemporaryDir d;
  const QString f = d.filePath("p.odt");
  // The first mark begins inside the span and ends outside it, in another case, and the heading
  // holds a second one; that makes 2 for *NOMBRE*. The heading counts as a paragraph of its own in
  // Texto.
  ASSERT_TRUE(EscribirFicheroPrueba(
      f, OdtPrueba("<text:p>Estimado <text:span>*NOM</text:span>bre* de *EMPRESA*</text:p><text:h>*nombre*</text:h>")));
  TDocumentoWord w;
  ASSERT_TRUE(w.Abrir(f));
  EXPECT_EQ(w.Formato(), TDocumentoWord::Odt);
  EXPECT_EQ(w.Reemplazar("*NOMBRE*", "Pedro"), 2);
  EXPECT_EQ(w.Reemplazar("*EMPRESA*", "Mi <Empresa>"), 1);
  EXPECT_EQ(w.Texto(), "Estimado Pedro de Mi <Empresa>\nPedro");
  const QString salida = d.filePath("s.odt");
  ASSERT_TRUE(w.Grabar(salida));
  int error = 0;
  zip_t* z = zip_open(QFile::encodeName(salida).constData(), ZIP_RDONLY, &error);
  ASSERT_NE(z, nullptr);
  zip_stat_t st;
  // OpenDocument wants the mimetype entry first and stored uncompressed, so that the type can be
  // recognised from the opening bytes of the file. Index 0 is that first entry.
  ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
  EXPECT_STREQ(st.name, "mimetype");
  EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
  // st.name points into memory owned by z, so the archive is let go only after the checks on it.
  zip_discard(z);
  TDocumentoWord otra;
  ASSERT_TRUE(otra.Abrir(salida));
  EXPECT_EQ(otra.Texto(), w.Texto());
}

TEST(DocumentoWord, LoQueNoEsUnDocumentoNoSeAbre) {
  QTemporaryDir d;
  TDocumentoWord w;
  EXPECT_FALSE(w.Abrir(d.filePath("no-existe.docx")));
  const QString texto = d.filePath("texto.docx");
  ASSERT_TRUE(EscribirFicheroPrueba(texto, "esto no es un zip"));
  EXPECT_FALSE(w.Abrir(texto));
  const QString otro = d.filePath("otro.docx");
  // This one is a valid zip, but it lacks word/document.xml, so being a readable package is not
  // enough.
  ASSERT_TRUE(EscribirFicheroPrueba(otro, ZipPrueba({{"word/otracosa.xml", "<a/>"}})));
  EXPECT_FALSE(w.Abrir(otro));
  EXPECT_FALSE(w.Abierto());
  // With no document open the result is -1, distinct from the 0 of an open document in which the
  // mark does not appear.
  EXPECT_EQ(w.Reemplazar("*A*", "B"), -1);
  EXPECT_FALSE(w.Grabar(d.filePath("x.docx")));
}

}  // namespace
