// The Word routines over our document session: templates built by the
// test filled and saved, the value cut to 255 characters, the document
// shown on the desktop; the converter's argument vectors and the result
// codes of the PDF conversion, none of which starts it before its checks.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "app/Aplicacion.h"
#include "app/DocumentosWord.h"
#include "platform/word/DocumentoWord.h"
#include "support/AplicacionPrueba.h"
#include "support/DocumentoPrueba.h"
#include "support/EjecutorGuionado.h"
#include "support/EscritorioGuionado.h"
#include "support/RaizTemporal.h"

namespace {

// Runs the Word routines on real .docx files in a temporary folder, with a scripted runner in
// place of external programs and a scripted desktop in place of the real one. A test opens a
// session, replaces marks, then saves, prints or shows, and reads the result back from disk. Where
// a conversion is expected, the runner is created before the call and its AlEjecutar writes the
// file the converter would leave. ConvertirWordPDF has its own table of conditions and result
// codes. Bytes gives an empty array for a file that does not open, which the tests use to state
// that no file was made.
QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads through a new document object, so it sees what is on disk and not what a session holds in
// memory. A failed opening gives a visible text, which cannot be mistaken for an empty document.
QString TextoDe(const QString& Fichero) {
  TDocumentoWord d;
  return d.Abrir(Fichero) ? d.Texto() : QStringLiteral("(no se abre)");
}

// The value of the argument after Opcion in a call.
QString Tras(const TEjecutorGuionado::TLlamada& l, const QString& Opcion) {
  // An option that is absent or is the last argument gives an empty string instead of an index
  // past the end.
  const qsizetype i = l.Argumentos.indexOf(Opcion);
  return i >= 0 && i + 1 < l.Argumentos.size() ? l.Argumentos.at(i + 1) : QString();
}

class Word : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    carpeta = raiz.Ruta("DOCUMENTOS");
    QDir().mkpath(carpeta);
    // The scripted desktop is reached through a function and is not a member, so what it recorded
    // earlier is cleared here; the tests compare its whole list of documents.
    Escritorio().Limpiar();
  }
  QString Ruta(const QString& Nombre) const { return carpeta + "/" + Nombre; }
  // A certificate template with its name mark split into two runs.
  QString Plantilla(const QString& Nombre = QStringLiteral("CERTIFICADO.docx")) const {
    const QString f = Ruta(Nombre);
    // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and this method
    // returns a path. The template holds *empresa* in lower case and *EMPRESA* in upper case, so
    // one replacement has to find both.
    EXPECT_TRUE(EscribirFicheroPrueba(
        f, DocxPrueba(ParrafoDocx({"Certificamos que *NOM", "BRE* trabaja en *empresa*."}) +
                      ParrafoDocx({"*EMPRESA*"}))));
    return f;
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QString carpeta;
};

TEST_F(Word, UnaPlantillaSeRellenaSeGrabaYSeMuestra) {
  const QString f = Plantilla();
  TWord w = AbrirWord();
  ASSERT_TRUE(w);
  // The session routines return true on failure, so a false here is the good outcome; the same
  // holds for the replace, save, show, print and close calls below.
  ASSERT_FALSE(AbrirDocumentoWord(w, f));
  // The angle brackets and the ampersand are markup in the XML of a .docx; unless they are escaped
  // on writing, the saved package could not be read back.
  EXPECT_FALSE(ReemplazarCampoWord(w, "NOMBRE", "Ana <López> & Cía"));
  EXPECT_FALSE(ReemplazarCampoWord(w, "EMPRESA", QString(300, QLatin1Char('x'))));
  // A mark the document does not hold is no failure.
  EXPECT_FALSE(ReemplazarCampoWord(w, "NIF", "B12345678"));
  ASSERT_FALSE(GrabarDocumentoWord(w));
  const QString x255(255, QLatin1Char('x'));
  // Both spellings of the mark got the value, each cut from 300 to 255 characters, and the mark
  // split in two runs was found whole. Texto() separates the paragraphs with a line break.
  EXPECT_EQ(TextoDe(f), "Certificamos que Ana <López> & Cía trabaja en " + x255 + ".\n" + x255);
  EXPECT_FALSE(MostrarWord(w));
  EXPECT_EQ(Escritorio().documentos, QStringList{QFileInfo(f).absoluteFilePath()});
  EXPECT_FALSE(CerrarWord(w));
  // Closing also empties the caller's handle, which the four calls below rely on.
  EXPECT_FALSE(w);
  // A closed session fails every call.
  EXPECT_TRUE(AbrirDocumentoWord(w, f));
  EXPECT_TRUE(ReemplazarCampoWord(w, "NOMBRE", "x"));
  EXPECT_TRUE(GrabarDocumentoWord(w));
  EXPECT_TRUE(MostrarWord(w));
}

TEST_F(Word, MostrarSinCambiosNoReescribeLaPlantilla) {
  const QString f = Plantilla();
  const QByteArray antes = Bytes(f);
  TWord w = AbrirWord();
  ASSERT_FALSE(AbrirDocumentoWord(w, f));
  // The template has no NIF mark, so this replacement succeeds without changing the document, and
  // showing it has no reason to write the file.
  EXPECT_FALSE(ReemplazarCampoWord(w, "NIF", "x"));
  EXPECT_FALSE(MostrarWord(w));
  EXPECT_EQ(Bytes(f), antes);
  // A desktop that cannot show the document turns into a failure of MostrarWord.
  Escritorio().exito = false;
  EXPECT_TRUE(MostrarWord(w));
}

TEST_F(Word, SinDocumentoOConUnoQueNoSeLeeFalla) {
  // The session exists but holds no document, a state apart from the closed session: each call has
  // to fail and not act on nothing.
  TWord w = AbrirWord();
  EXPECT_TRUE(ReemplazarCampoWord(w, "NOMBRE", "x"));
  EXPECT_TRUE(GrabarDocumentoWord(w));
  EXPECT_TRUE(ImprimirWord(w));
  EXPECT_TRUE(AbrirDocumentoWord(w, Ruta("NOEXISTE.docx")));
  ASSERT_TRUE(EscribirFicheroPrueba(Ruta("ROTO.docx"), "no es un documento"));
  // Created before the opening so that a program start, had there been one, would be in its list.
  TEjecutorGuionado ejecutor;
  EXPECT_TRUE(AbrirDocumentoWord(w, Ruta("ROTO.docx")));
  // A damaged package is not handed to the converter.
  EXPECT_TRUE(ejecutor.llamadas.isEmpty());
}

TEST_F(Word, UnDocBinarioPasaPorElConversorAlAbrirYAlGrabar) {
  ASSERT_TRUE(EscribirFicheroPrueba(Ruta("CARTA.DOC"), "binario de Word"));
  TEjecutorGuionado ejecutor;
  // Plays the converter: the output goes to the --outdir folder under the source's base name with
  // the new extension, so CARTA.DOC asked for docx gives CARTA.docx. For the way back it writes
  // the first two bytes of its source, which reveals what kind of file it was handed.
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) {
    const QString formato = Tras(l, "--convert-to");
    const QString salida = Tras(l, "--outdir") + "/" + QFileInfo(l.Argumentos.last()).completeBaseName() + "." + formato;
    if (formato == "docx")
      EscribirFicheroPrueba(salida, DocxPrueba(ParrafoDocx({"Hola *NOMBRE*"})));
    else
      EscribirFicheroPrueba(salida, "doc de " + Bytes(l.Argumentos.last()).left(2));
  };
  TWord w = AbrirWord();
  ASSERT_FALSE(AbrirDocumentoWord(w, Ruta("CARTA.DOC")));
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  const TEjecutorGuionado::TLlamada& l = ejecutor.llamadas[0];
  EXPECT_EQ(l.Programa, "soffice");
  EXPECT_TRUE(l.Argumentos.contains("--headless"));
  EXPECT_EQ(l.Argumentos.last(), QFileInfo(Ruta("CARTA.DOC")).absoluteFilePath());
  // The profile folder comes first and is passed as a file URL, so the converter runs with a
  // profile chosen by the caller.
  EXPECT_TRUE(l.Argumentos.first().startsWith("-env:UserInstallation=file://"));
  EXPECT_FALSE(ReemplazarCampoWord(w, "NOMBRE", "Luis"));
  ASSERT_FALSE(GrabarDocumentoWord(w));
  ASSERT_EQ(ejecutor.llamadas.size(), 2);
  EXPECT_EQ(Tras(ejecutor.llamadas[1], "--convert-to"), "doc");
  // The .docx handed back is a zip ("PK"), and its result took the name.
  EXPECT_EQ(Bytes(Ruta("CARTA.DOC")), "doc de PK");
  // Hidden entries are listed too, so a temporary file left by either conversion would show.
  EXPECT_EQ(QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"CARTA.DOC"});
  // Without a converter a .doc does not open.
  ejecutor.AlEjecutar = nullptr;
  ejecutor.codigo = 1;
  TWord otra = AbrirWord();
  EXPECT_TRUE(AbrirDocumentoWord(otra, Ruta("CARTA.DOC")));
}

TEST_F(Word, ImprimirConvierteElDocumentoComoEstaYLoMandaALaImpresora) {
  const QString f = Plantilla();
  const QByteArray antes = Bytes(f);
  a->IGrafica = "Oficina";
  TEjecutorGuionado ejecutor;
  QString pdfImpreso;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) {
    if (l.Programa == "soffice") {
      // The converter has to receive the filled document and not the template on disk; 21
      // characters reach just past "Eva ".
      EXPECT_EQ(TextoDe(l.Argumentos.last()).left(21), "Certificamos que Eva ");
      EscribirFicheroPrueba(Tras(l, "--outdir") + "/" + QFileInfo(l.Argumentos.last()).completeBaseName() + ".pdf",
                            "%PDF-1.4");
    } else {
      // Takes the bytes recorded with the call, so the check does not depend on the PDF still
      // being there when printing has ended.
      pdfImpreso = QString::fromLatin1(l.BytesUltimo);
    }
  };
  TWord w = AbrirWord();
  ASSERT_FALSE(AbrirDocumentoWord(w, f));
  EXPECT_FALSE(ReemplazarCampoWord(w, "NOMBRE", "Eva"));
  EXPECT_FALSE(ImprimirWord(w));
  ASSERT_EQ(ejecutor.llamadas.size(), 2);
  EXPECT_EQ(ejecutor.llamadas[1].Programa, "lp");
  // The printer named in IGrafica becomes the destination option of lp.
  EXPECT_EQ(ejecutor.llamadas[1].Argumentos.mid(0, 2), (QStringList{"-d", "Oficina"}));
  EXPECT_EQ(pdfImpreso, "%PDF-1.4");
  // Printing leaves the template as it was.
  EXPECT_EQ(Bytes(f), antes);
  // With exit code 1 for the programs that are run, printing reports a failure.
  ejecutor.codigo = 1;
  EXPECT_TRUE(ImprimirWord(w));
}

// ---- ConvertirWordPDF ----

struct CasoConversion {
  const char* nombre;
  bool origen;        // the source exists
  bool carpeta;       // the target's folder exists
  int codigoPrograma; // the converter's exit code
  bool escribe;       // the converter writes its PDF
  int resultado;
  bool arranca;       // the converter is started
};

// Word already derives from Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class Conversion : public Word, public ::testing::WithParamInterface<CasoConversion> {};

TEST_P(Conversion, DaSuCodigoYNoArrancaAntesDeComprobar) {
  const CasoConversion& c = GetParam();
  const QString origen = c.origen ? Plantilla("LIBRO.docx") : Ruta("FALTA.docx");
  // The target is called LIBROC61.PDF but the converter names its output after the source,
  // LIBRO.pdf. Converting straight into the target's folder would overwrite the file planted there
  // below.
  const QString destino = (c.carpeta ? Ruta("PDF") : Ruta("NOHAY")) + "/LIBROC61.PDF";
  // Made in every case, even when the target points to NOHAY, since the listing at the end reads
  // this folder.
  QDir().mkpath(Ruta("PDF"));
  // A file of the target's folder named as the converter names its output.
  ASSERT_TRUE(EscribirFicheroPrueba(Ruta("PDF/LIBRO.pdf"), "otro"));
  TEjecutorGuionado ejecutor;
  ejecutor.codigo = c.codigoPrograma;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) {
    if (c.escribe) EscribirFicheroPrueba(Tras(l, "--outdir") + "/LIBRO.pdf", "%PDF-1.4 convertido");
  };
  EXPECT_EQ(ConvertirWordPDF(origen, destino), c.resultado);
  EXPECT_EQ(ejecutor.llamadas.size(), c.arranca ? 1 : 0);
  if (c.arranca) {
    const QStringList& args = ejecutor.llamadas[0].Argumentos;
    // The first argument, the profile, is skipped. The output folder is read from the call itself
    // because the routine picks it; the test fixes the place of the argument and not its value.
    EXPECT_EQ(args.mid(1), (QStringList{"--headless", "--norestore", "--convert-to", "pdf", "--outdir",
                                        Tras(ejecutor.llamadas[0], "--outdir"), QFileInfo(origen).absoluteFilePath()}));
  }
  // On failure the target must not exist, which Bytes reports as an empty array.
  EXPECT_EQ(Bytes(destino), c.resultado == 0 ? QByteArray("%PDF-1.4 convertido") : QByteArray());
  // Nothing else of the target's folder is touched or left behind.
  EXPECT_EQ(Bytes(Ruta("PDF/LIBRO.pdf")), "otro");
  QStringList quedan = QDir(Ruta("PDF")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  // The target is removed from the list if present, so the same comparison serves success and
  // failure.
  quedan.removeAll("LIBROC61.PDF");
  EXPECT_EQ(quedan, QStringList{"LIBRO.pdf"});
}

// The codes: 0 converted, 1 the program failed or did not start, 2 no source, 3 no target folder,
// 4 the program ended well but left no PDF. With both source and folder absent the answer is 2, so
// the source is checked first, and neither 2 nor 3 starts the program.
INSTANTIATE_TEST_SUITE_P(
    Casos, Conversion,
    ::testing::Values(CasoConversion{"Convertido", true, true, 0, true, 0, true},
                      CasoConversion{"SinOrigen", false, true, 0, true, 2, false},
                      CasoConversion{"SinCarpetaDestino", true, false, 0, true, 3, false},
                      CasoConversion{"SinOrigenNiCarpeta", false, false, 0, true, 2, false},
                      CasoConversion{"NoPuedeAbrirlo", true, true, 1, false, 1, true},
                      CasoConversion{"NoArranca", true, true, -1, false, 1, true},
                      CasoConversion{"NoExporta", true, true, 0, false, 4, true}),
    [](const ::testing::TestParamInfo<CasoConversion>& i) { return std::string(i.param.nombre); });

// No scripted runner is set up here: the path given in ORDENSOFFICE leads nowhere, and the result
// has to match the NoArranca case.
TEST_F(Word, ConUnConversorQueNoExisteElResultadoEsUno) {
  raiz.Escribir("SERVICIOS.VZK", {"ORDENSOFFICE=" + raiz.Ruta("no/existe/soffice")});
  const QString origen = Plantilla();
  EXPECT_EQ(ConvertirWordPDF(origen, Ruta("SALIDA.PDF")), 1);
  EXPECT_FALSE(QFile::exists(Ruta("SALIDA.PDF")));
}

}  // namespace
