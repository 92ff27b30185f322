// Joining and protecting PDF files: real qpdf runs on PDFs written by the
// test, and the argument vectors and input the toolkit is given.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sys/stat.h>

#include "app/Aplicacion.h"
#include "app/FuncionesPDF.h"
#include "support/AplicacionPrueba.h"
#include "support/EjecutorGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/ModoFicheros.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"

namespace {

QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PDF : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    carpeta = raiz.Ruta("PDF");
    QDir().mkpath(carpeta);
    MensajeUnirPDF = true;
  }
  void TearDown() override { MensajeUnirPDF = true; }
  QString Ruta(const QString& Nombre) const { return carpeta + "/" + Nombre; }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QString carpeta;
};

TEST_F(PDF, UnirJuntaLasPaginasDeSusPartes) {
  EscribirPdfPrueba(Ruta("A.pdf"), 1);
  EscribirPdfPrueba(Ruta("B.pdf"), 1);
  // The target matches the mask and is left out of the join.
  EXPECT_TRUE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("UNIDO.pdf")));
  EXPECT_EQ(PaginasPdf(Ruta("UNIDO.pdf")), 2);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Generando documento PDF");
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);
  // Joined again over the previous result: still the two parts.
  MensajeUnirPDF = false;
  EXPECT_TRUE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("UNIDO.pdf")));
  EXPECT_EQ(PaginasPdf(Ruta("UNIDO.pdf")), 2);
  EXPECT_EQ(Mensajes().procesos.size(), 1);
}

TEST_F(PDF, UnirEnOrdenDeNombreYSinOrdenDeShell) {
  for (const char* n : {"C 3.pdf", "A.pdf", "-B.PDF"}) EscribirPdfPrueba(Ruta(n), 1);
  TEjecutorGuionado ejecutor;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) { EscribirPdfPrueba(l.Argumentos.last(), 3); };
  EXPECT_TRUE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("SALIDA.PDF")));
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  EXPECT_EQ(ejecutor.llamadas[0].Programa, "qpdf");
  QStringList argumentos = ejecutor.llamadas[0].Argumentos;
  // The toolkit writes a work file beside the book, which then takes its name.
  const QString trabajo = argumentos.takeLast();
  EXPECT_EQ(argumentos, (QStringList{"--empty", "--pages", Ruta("-B.PDF"), Ruta("A.pdf"), Ruta("C 3.pdf"), "--"}));
  EXPECT_TRUE(QFileInfo(trabajo).fileName().startsWith(".uniendo_")) << trabajo.toStdString();
  EXPECT_EQ(QFileInfo(trabajo).absolutePath(), QFileInfo(Ruta("SALIDA.PDF")).absolutePath());
  EXPECT_EQ(PaginasPdf(Ruta("SALIDA.PDF")), 3);
}

// Numbered parts (one certificate a line) are joined in their numbers'
// order, not their names' ("C10" after "C9").
TEST_F(PDF, LasPartesNumeradasVanEnOrdenDeSuNumero) {
  for (const char* n : {"C10.pdf", "C2.pdf", "C1.pdf", "C9.pdf"}) EscribirPdfPrueba(Ruta(n), 1);
  TEjecutorGuionado ejecutor;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) { EscribirPdfPrueba(l.Argumentos.last(), 4); };
  EXPECT_TRUE(UnirFicherosPDF(Ruta("C*.pdf"), Ruta("TODOS.PDF")));
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  EXPECT_EQ(ejecutor.llamadas[0].Argumentos.mid(0, 7), (QStringList{"--empty", "--pages", Ruta("C1.pdf"), Ruta("C2.pdf"),
                                                                    Ruta("C9.pdf"), Ruta("C10.pdf"), "--"}));
  EXPECT_EQ(PaginasPdf(Ruta("TODOS.PDF")), 4);
}

TEST_F(PDF, UnaMascaraSinFicherosNoArrancaElPrograma) {
  TEjecutorGuionado ejecutor;
  EXPECT_FALSE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("UNIDO.pdf")));
  EXPECT_TRUE(ejecutor.llamadas.isEmpty());
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
}

TEST_F(PDF, UnirSinResultadoNoEsCorrecto) {
  EscribirPdfPrueba(Ruta("A.pdf"), 1);
  TEjecutorGuionado ejecutor;
  EXPECT_FALSE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("UNIDO.pdf")));
  ejecutor.codigo = 2;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada&) { EscribirPdfPrueba(Ruta("UNIDO.pdf"), 1); };
  EXPECT_FALSE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("UNIDO.pdf")));
  EXPECT_EQ(ejecutor.llamadas.size(), 2);
}

// A join cut off part of the way (the toolkit killed at its time limit
// after writing half a book) leaves the old book whole and nothing beside
// it; work files a join of an ended program left are removed by the next
// join, while one of a join still running is left alone.
TEST_F(PDF, UnaUnionCortadaDejaElLibroAnteriorYLaSiguienteLimpiaLosRestos) {
  EscribirPdfPrueba(Ruta("A.pdf"), 1);
  EscribirPdfPrueba(Ruta("B.pdf"), 1);
  EscribirPdfPrueba(Ruta("DIARIO.PDF"), 5);
  const QByteArray anterior = Bytes(Ruta("DIARIO.PDF"));
  TEjecutorGuionado ejecutor;
  ejecutor.codigo = -1;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) {
    // The old book is there while the toolkit works.
    EXPECT_EQ(Bytes(Ruta("DIARIO.PDF")), anterior);
    QFile f(l.Argumentos.last());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(anterior.left(anterior.size() / 2));
  };
  MensajeUnirPDF = false;
  EXPECT_FALSE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("DIARIO.PDF")));
  EXPECT_EQ(Bytes(Ruta("DIARIO.PDF")), anterior);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), (QStringList{"A.pdf", "B.pdf", "DIARIO.PDF"}));

  // What a killed program left, and a join another workstation runs now.
  const auto resto = [&](const QString& Nombre, qint64 Segundos) {
    QFile f(Ruta(Nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 a medias");
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-Segundos), QFileDevice::FileModificationTime));
  };
  resto(".uniendo_VIEJO1.pdf", 3600);
  resto(".uniendo_ENCURSO.pdf", 0);
  ejecutor.codigo = 0;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) { EscribirPdfPrueba(l.Argumentos.last(), 2); };
  EXPECT_TRUE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("DIARIO.PDF")));
  EXPECT_EQ(PaginasPdf(Ruta("DIARIO.PDF")), 2);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
            (QStringList{".uniendo_ENCURSO.pdf", "A.pdf", "B.pdf", "DIARIO.PDF"}));
}

// The toolkit itself killed part of the way through the book (a real
// child that writes half its output and is then killed by a signal): the
// user's folder holds the old book whole and nothing else, and the next
// join, by the real toolkit, runs clean.
TEST_F(PDF, UnToolkitMuertoAMitadDejaSoloElLibroAnterior) {
  EscribirPdfPrueba(Ruta("A.pdf"), 1);
  EscribirPdfPrueba(Ruta("B.pdf"), 1);
  EscribirPdfPrueba(Ruta("DIARIO.PDF"), 5);
  const QByteArray anterior = Bytes(Ruta("DIARIO.PDF"));
  const QString guion = raiz.Ruta("qpdf-muerto.sh");
  {
    QFile f(guion);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "eval salida=\\${$#}\n"
            "printf '%%PDF-1.4 a medias' > \"$salida\"\n"
            "kill -KILL $$\n");
  }
  ASSERT_TRUE(QFile::setPermissions(guion, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  raiz.Escribir("SERVICIOS.VZK", {"ORDENQPDF=" + guion});
  MensajeUnirPDF = false;
  EXPECT_FALSE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("DIARIO.PDF")));
  EXPECT_EQ(Bytes(Ruta("DIARIO.PDF")), anterior);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), (QStringList{"A.pdf", "B.pdf", "DIARIO.PDF"}));

  raiz.Escribir("SERVICIOS.VZK", {"ORDENQPDF=qpdf"});
  EXPECT_TRUE(UnirFicherosPDF(Ruta("*.pdf"), Ruta("DIARIO.PDF")));
  EXPECT_EQ(PaginasPdf(Ruta("DIARIO.PDF")), 2);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), (QStringList{"A.pdf", "B.pdf", "DIARIO.PDF"}));
}

TEST_F(PDF, EncriptarPideLaClaveParaAbrirlo) {
  EscribirPdfPrueba(Ruta("FACTURA.PDF"), 2);
  const QFile::Permissions permisos = QFile::permissions(Ruta("FACTURA.PDF"));
  EXPECT_TRUE(EncriptarPDF(Ruta("FACTURA.PDF"), "clave de José"));
  EXPECT_EQ(RequiereClavePdf(Ruta("FACTURA.PDF")), 0);
  EXPECT_EQ(PaginasPdf(Ruta("FACTURA.PDF"), "clave de José"), 2);
  EXPECT_EQ(QFile::permissions(Ruta("FACTURA.PDF")), permisos);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{"FACTURA.PDF"});
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(PDF, LaClaveVaPorLaEntradaYNuncaEnLaOrden) {
  EscribirPdfPrueba(Ruta("FACTURA.PDF"), 1);
  TEjecutorGuionado ejecutor;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) { EscribirPdfPrueba(l.Argumentos.value(1), 1); };
  EXPECT_TRUE(EncriptarPDF(Ruta("FACTURA.PDF"), "s3creta"));
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  const TEjecutorGuionado::TLlamada& l = ejecutor.llamadas[0];
  EXPECT_EQ(l.Argumentos.size(), 3);
  EXPECT_EQ(l.Argumentos.value(0), Ruta("FACTURA.PDF"));
  EXPECT_EQ(l.Argumentos.value(2), "@-");
  EXPECT_FALSE(l.Argumentos.join(' ').contains("s3creta"));
  EXPECT_TRUE(l.Entrada.startsWith("--encrypt\ns3creta\n"));
  EXPECT_TRUE(l.Entrada.endsWith("\n256\n--\n"));
  // A random owner password, never empty.
  EXPECT_GE(l.Entrada.split('\n').value(2).size(), 16);
}

// When the toolkit fails the file stays as it was, and the user decides
// whether to send it unprotected.
class EncriptarFalla : public PDF, public ::testing::WithParamInterface<bool> {};

TEST_P(EncriptarFalla, ElDocumentoQuedaYSePregunta) {
  raiz.Escribir("SERVICIOS.VZK", {"ORDENQPDF=" + raiz.Ruta("no/existe/qpdf")});
  EscribirPdfPrueba(Ruta("FACTURA.PDF"), 1);
  const QByteArray antes = Bytes(Ruta("FACTURA.PDF"));
  Mensajes().Responder(GetParam());
  EXPECT_EQ(EncriptarPDF(Ruta("FACTURA.PDF"), "clave"), GetParam());
  EXPECT_EQ(Bytes(Ruta("FACTURA.PDF")), antes);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{"FACTURA.PDF"});
  const QList<TMensajeMostrado> c = Mensajes().Confirmaciones();
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].linea1, "Error en la encriptación del documento adjunto");
  EXPECT_EQ(c[0].linea2, "Confirme si desea enviar el documento sin encriptar");
  EXPECT_FALSE(c[0].botonSi);
}

INSTANTIATE_TEST_SUITE_P(Respuestas, EncriptarFalla, ::testing::Bool());

}  // namespace

namespace {

// A list joins in the order given, into its target only once whole; a
// toolkit that cannot run leaves neither the target nor a temporary file.
TEST_F(PDF, UnirListaEnElOrdenDadoSinVentana) {
  EscribirPdfPrueba(Ruta("B.pdf"), 2);
  EscribirPdfPrueba(Ruta("A.pdf"), 1, QPageLayout::Landscape);
  EXPECT_TRUE(UnirListaFicherosPDF({Ruta("B.pdf"), Ruta("A.pdf")}, Ruta("UNIDO.PDF")));
  EXPECT_EQ(PaginasPdf(Ruta("UNIDO.PDF")), 3);
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  EXPECT_FALSE(UnirListaFicherosPDF({}, Ruta("VACIO.PDF")));
  EXPECT_FALSE(QFileInfo::exists(Ruta("VACIO.PDF")));
  raiz.Escribir("SERVICIOS.VZK", {"ORDENQPDF=" + raiz.Ruta("no/existe/qpdf")});
  EXPECT_FALSE(UnirListaFicherosPDF({Ruta("A.pdf")}, Ruta("OTRO.PDF")));
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"A.pdf", "B.pdf", "UNIDO.PDF"}));
}

}  // namespace

namespace {

// What the toolkit writes (a join by mask, a join of a list, a page range)
// takes the mode of any new file of the user, the umask applied, and a
// file it replaces keeps its own: a book on a shared folder is read from
// another account as the folder's other files are.
enum class TEscrituraPDF { Mascara, Lista, Paginas };

struct CasoModo {
  const char* nombre;
  TEscrituraPDF escritura;
  mode_t mascara;
  int previo;  // the mode of the file it replaces; -1 none
  int esperado;
};

void PrintTo(const CasoModo& c, std::ostream* os) { *os << c.nombre; }

class ModoPDF : public PDF, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(ModoPDF, ElResultadoTieneElModoDeUnFicheroNuevoOElDelQueSustituye) {
  const CasoModo& c = GetParam();
  const TMascaraPrueba mascara(c.mascara);
  EscribirPdfPrueba(Ruta("A.pdf"), 2);
  EscribirPdfPrueba(Ruta("B.pdf"), 1);
  const QString destino = Ruta("LIBRO.PDF");
  if (c.previo >= 0) {
    EscribirPdfPrueba(destino, 4);
    ASSERT_EQ(::chmod(QFile::encodeName(destino).constData(), static_cast<mode_t>(c.previo)), 0);
  }
  MensajeUnirPDF = false;
  bool escrito = false;
  switch (c.escritura) {
    case TEscrituraPDF::Mascara: escrito = UnirFicherosPDF(Ruta("*.pdf"), destino); break;
    case TEscrituraPDF::Lista: escrito = UnirListaFicherosPDF({Ruta("B.pdf"), Ruta("A.pdf")}, destino); break;
    case TEscrituraPDF::Paginas: escrito = ExtraerPaginasPDF(Ruta("A.pdf"), {{2, 2}}, destino); break;
  }
  ASSERT_TRUE(escrito);
  EXPECT_EQ(PaginasPdf(destino), c.escritura == TEscrituraPDF::Paginas ? 1 : 3);
  EXPECT_EQ(ModoFichero(destino), c.esperado) << std::oct << ModoFichero(destino);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), (QStringList{"A.pdf", "B.pdf", "LIBRO.PDF"}));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ModoPDF,
    ::testing::Values(CasoModo{"MascaraNuevo022", TEscrituraPDF::Mascara, 022, -1, 0644},
                      CasoModo{"ListaNuevo022", TEscrituraPDF::Lista, 022, -1, 0644},
                      CasoModo{"ListaNuevo027", TEscrituraPDF::Lista, 027, -1, 0640},
                      CasoModo{"PaginasNuevo022", TEscrituraPDF::Paginas, 022, -1, 0644},
                      CasoModo{"MascaraSustituye0640", TEscrituraPDF::Mascara, 022, 0640, 0640},
                      CasoModo{"ListaSustituye0664", TEscrituraPDF::Lista, 077, 0664, 0664},
                      CasoModo{"PaginasSustituye0640", TEscrituraPDF::Paginas, 022, 0640, 0640}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
