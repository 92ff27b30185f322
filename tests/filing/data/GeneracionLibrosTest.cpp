// The run of the official books: the order of the steps by layout and
// format, the refusals before anything is written, the joining into the
// paper document or the two electronic files (only the files written are
// named; a failed join says so), and the journal's listings over the
// year's entries on the local engine and Firebird.

#include "filing/data/GeneracionLibros.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Renumeracion.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "data/ConsultasTemporales.h"
#include "filing/data/EmisionCuentas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/LibrosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/ModoFicheros.h"
#include "support/PdfPrueba.h"

namespace {

// The expected messages hold accented Spanish letters, so literals are decoded as UTF-8;
// fromLatin1 would turn each accented letter into two characters and no comparison would match.
QString Q(const char* s) { return QString::fromUtf8(s); }
// A message as the scripted window records it: its two lines.
QString M(const QString& Linea1, const QString& Linea2 = QString()) { return Linea1 + QLatin1Char('|') + Linea2; }
// The second line of a missing folder names where it is set.
const QString kDonde = QStringLiteral(
    "Indíquela en \"Ruta de generación de los ficheros\" o en Parámetros > Parametrización > "
    "\"Ruta legalización libros oficiales\"");

// ---- Order of the steps ----

struct CasoPasos {
  const char* nombre;
  bool papel;
  // In the cases below 1 runs the Pyme statements, 2 the Abreviado ones and 3 the Normal ones.
  int formato;
  bool resumido;
  // The step names expected, in the order they must run.
  QStringList pasos;
};

// The instantiated suite is called Casos/PasosLibros, so the plain TEST further down that uses the
// same name belongs to a separate suite and takes no parameter.
class PasosLibros : public ::testing::TestWithParam<CasoPasos> {};

// Every tick set, whatever the layout: the rows decide what runs.
TLibrosOficiales TodoMarcado(bool Papel, int Formato, bool Resumido) {
  TLibrosOficiales l;
  l.Papel = Papel;
  l.Formato = Formato;
  // Ticks are set through the member pointer each row carries, so a row added to the table is
  // ticked here without touching the test; its steps then have to be added to the expected lists.
  for (const TFilaLibros& f : TablaLibrosOficiales()) l.*f.Campo = true;
  // Set after the loop so that exactly one kind of journal stays ticked, whatever the loop left in
  // these two fields.
  l.DiarioDetallado = !Resumido;
  l.DiarioResumido = Resumido;
  return l;
}

TEST_P(PasosLibros, OrdenPorFormatoYTipo) {
  const CasoPasos& c = GetParam();
  // Filled by the recorders registered below, which hold a reference to it. They must be gone
  // before this list is destroyed.
  QStringList corridos;
  TLibrosOficiales l = TodoMarcado(c.papel, c.formato, c.resumido);
  for (const TFilaLibros& f : TablaLibrosOficiales())
    for (const QString& p : PasosFilaLibros(l, f)) {
      // Every name the table runs is a step of the program.
      EXPECT_TRUE(ExistePasoLibros(p)) << p.toStdString();
      // The existence check has to come before this call: once the recorder is registered under
      // the name, the check would no longer speak of the program's own step. The name is captured
      // by value because the recorder runs after the loop variable has gone.
      RegistrarPasoLibros(p, [&corridos, p](TLibrosOficiales&) {
        corridos << p;
        return false;
      });
    }
  // False means that no step asked to stop, so the whole sequence was run.
  EXPECT_FALSE(EjecutarPasosLibros(l));
  // The register of steps outlives the test; without this the recorders would stay in it with a
  // dangling reference to corridos.
  ReiniciarPasosLibros();
  EXPECT_EQ(corridos, c.pasos) << corridos.join(' ').toStdString();
}

// All ticks are set in each case, so the differences come from layout and format alone. Paper adds
// the covers and the two summaries, which the electronic case lacks. Format 3 adds the cash flow
// statement. The changes in equity are one step for format 1 and two, A and B, for formats 2 and
// 3.
INSTANTIATE_TEST_SUITE_P(
    Casos, PasosLibros,
    ::testing::Values(
        CasoPasos{"PapelAbreviado", true, 2, false,
                  {"RenumerarAsientos", "GenerarPortadaGeneral", "GenerarPortadaDiario", "GenerarDiarioDetallado",
                   "GenerarResumenDiario", "GenerarPortadaInventario", "GenerarBalanceSumasySaldos",
                   "GenerarBalancesTrimestrales", "GenerarBalanceAbreviado", "GenerarPyGAbreviado",
                   "GenerarPatrimonioAbreviadoA", "GenerarPatrimonioAbreviadoB", "GenerarResumenInventario"}},
        CasoPasos{"ElectronicoNormal", false, 3, true,
                  {"RenumerarAsientos", "GenerarDiarioResumido", "GenerarBalanceSumasySaldos",
                   "GenerarBalancesTrimestrales", "GenerarBalanceNormal", "GenerarPyGNormal",
                   "GenerarPatrimonioNormalA", "GenerarPatrimonioNormalB", "GenerarFlujosEfectivo"}},
        CasoPasos{"PapelPyme", true, 1, true,
                  {"RenumerarAsientos", "GenerarPortadaGeneral", "GenerarPortadaDiario", "GenerarDiarioResumido",
                   "GenerarResumenDiario", "GenerarPortadaInventario", "GenerarBalanceSumasySaldos",
                   "GenerarBalancesTrimestrales", "GenerarBalancePyme", "GenerarPyGPyme", "GenerarPatrimonioPyme",
                   "GenerarResumenInventario"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(PasosLibros, UnaCancelacionParaLosSiguientes) {
  QStringList corridos;
  TLibrosOficiales l = TodoMarcado(false, 1, false);
  // The first three steps of this layout are replaced. The second returns true, which is the stop
  // flag, and the third is there to betray itself in corridos if the run went on after it.
  for (const char* p : {"RenumerarAsientos", "GenerarDiarioDetallado", "GenerarBalanceSumasySaldos"})
    RegistrarPasoLibros(Q(p), [&corridos, p](TLibrosOficiales&) {
      corridos << Q(p);
      return Q(p) == QLatin1String("GenerarDiarioDetallado");
    });
  EXPECT_TRUE(EjecutarPasosLibros(l));
  ReiniciarPasosLibros();
  EXPECT_EQ(corridos, (QStringList{"RenumerarAsientos", "GenerarDiarioDetallado"}));
}

TEST(PartesLibros, OrdenDeNombresSinElLibroUnido) {
  QTemporaryDir d;
  // Empty files are enough, since the names alone decide what is listed. The mix covers a
  // lower-case name, the joined book, another extension and numbers of different length.
  for (const char* n : {"LIBROC20.PDF", "LIBROC160.PDF", "librob20.pdf", "LIBROS.PDF", "LIBROC15.PDF", "LIBROA10.PDF",
                        "LIBROC190.PDF", "NOTAS.TXT"})
    QFile(QDir(d.path()).filePath(Q(n))).open(QIODevice::WriteOnly);
  const auto nombres = [](const QStringList& l) {
    QStringList r;
    for (const QString& f : l) r << QFileInfo(f).fileName();
    return r;
  };
  // Names are compared character by character without regard to case, not by their number:
  // LIBROC160 comes before LIBROC20 because 1 sorts before 2, and after LIBROC15 because 6 sorts
  // after 5. LIBROS.PDF, the joined book, and NOTAS.TXT are left out.
  EXPECT_EQ(nombres(PartesLibros(d.path(), QString())),
            (QStringList{"LIBROA10.PDF", "librob20.pdf", "LIBROC15.PDF", "LIBROC160.PDF", "LIBROC190.PDF", "LIBROC20.PDF"}));
  // The prefix also ignores case, so LIBROB finds the lower-case file.
  EXPECT_EQ(nombres(PartesLibros(d.path(), Q("LIBROB"))), QStringList{"librob20.pdf"});
}

// ---- The run ----

class RunLibros : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    // A fatal failure inside AbrirAplicacion returns from that function alone; the macro ends
    // SetUp too, so nothing below works on an application that did not open.
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    // With this value the 2014 books go ahead, while the 2015 case below is refused.
    DatosPrincipal().AnoLibros = 2014;
    ParametrosActual().EMail = Q("empresa@example.org");
    l.Periodo = Q("2014");
    l.AnoInicio = 2014;
    l.Formato = 1;
    // The parts are written in the same working folder the annual accounts use, so an accounts
    // object is built just to obtain that path. The finished electronic books go elsewhere, to
    // RutaLibros.
    TEmisionCuentas e;
    PrepararRutasCuentas(e);
    l.RutaPDF = e.RutaPDF;
    l.RutaLibros = carpeta.path();
    // The viewer is replaced by a recorder, so a paper run opens no window and its request can be
    // examined. It captures the fixture, which is why TearDown has to remove it.
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { vistos << d; });
  }
  void TearDown() override {
    // The test steps and the viewer hook point into this fixture and are registered outside it, so
    // both are withdrawn before it is destroyed.
    ReiniciarPasosLibros();
    EstablecerVisorPDF(nullptr);
    CerrarAplicacion();
  }
  // A step that writes Paginas pages into Fichero of the working folder
  // and lists it in the journal's or the inventory's list.
  void Paso(const char* Nombre, const char* Fichero, int Paginas, bool Diario) {
    // Nombre and Fichero are kept as bare pointers and read when the step runs, so callers must
    // pass string literals. On paper each part goes into LDocumentosB, whatever Diario says;
    // LDocumentosC receives the inventory's parts in an electronic run.
    RegistrarPasoLibros(Q(Nombre), [this, Nombre, Fichero, Paginas, Diario](TLibrosOficiales& L) {
      // Updating the progress message returns true once cancel has been pressed. This comes before
      // the step is noted, so a cancelled step neither appears in pasos nor leaves a part.
      if (ActualizarMensajeProceso(Q(Nombre))) return true;
      pasos << Q(Nombre);
      const QString f = QDir(L.RutaPDF).filePath(Q(Fichero) + Q(".PDF"));
      // Zero pages asks for a broken part: the file exists and is listed like the others, but it
      // holds plain text.
      if (Paginas > 0) {
        EscribirPdfPrueba(f, Paginas);
      } else {
        // A part the PDF tool cannot read.
        QFile roto(f);
        // The file is closed, and its text flushed, when roto leaves this block, so it is complete
        // before the join reads it.
        roto.open(QIODevice::WriteOnly);
        roto.write("no es un PDF");
      }
      (Diario || L.Papel ? L.LDocumentosB : L.LDocumentosC) << f;
      // The step reports no stop even after writing a broken part, so the failure first shows at
      // the join.
      return false;
    });
  }
  // The path of a finished electronic book: prefix, company database code without blanks, and
  // year. For DIARIO_ it gives DIARIO_, the code and _2014.PDF. The year is fixed, so it fits only
  // runs of period 2014.
  QString Libro(const char* Prefijo) const {
    return QDir(carpeta.path()).filePath(Q(Prefijo) + a->BDatos.trimmed() + Q("_2014.PDF"));
  }

  QTemporaryDir carpeta;
  TLibrosOficiales l;
  QStringList pasos;
  // The viewer requests are kept whole, because the paper test also checks the e-mail fields.
  QList<TDatosVisorPDF> vistos;
};

struct CasoRechazo {
  const char* nombre;
  int ano;
  bool papel;
  const char* ruta;  // "*" the test's folder
  QStringList mensajes;
};

// RunLibros already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RechazosLibros : public RunLibros, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazosLibros, NadaSeEscribe) {
  const CasoRechazo& c = GetParam();
  l.AnoInicio = c.ano;
  l.Papel = c.papel;
  l.RutaLibros = Q(c.ruta) == QLatin1String("*") ? carpeta.path() : Q(c.ruta);
  // A journal is ticked and its step would succeed, so the refusal is the one thing that can keep
  // pasos empty.
  l.DiarioDetallado = true;
  Paso("GenerarDiarioDetallado", "LIBROB20", 2, true);
  EXPECT_FALSE(GenerarLibrosOficiales(l));
  EXPECT_EQ(Mensajes().Textos(), c.mensajes);
  EXPECT_TRUE(pasos.isEmpty());
  // No progress window was opened either, which places the refusal ahead of the production itself.
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
}

// Each case breaks one condition and leaves the others valid: a year beyond the supported one with
// a good folder, then an empty folder, then a folder that does not exist. The last two differ in
// their first line and share the second.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosLibros,
    ::testing::Values(
        CasoRechazo{"AnoPosterior", 2015, false, "*",
                    {M(Q("El programa no está actualizado para emitir la Legalización de Libros"), Q("del ejercicio 2015"))}},
        CasoRechazo{"SinRuta", 2014, false, "", {M(Q("Debe indicar la ruta de grabación de los libros"), kDonde)}},
        CasoRechazo{"RutaInexistente", 2014, false, "/no/existe/libros",
                    {M(Q("La ruta de grabación de los libros no existe"), kDonde)}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(RunLibros, ElectronicoSoloDiarioResumido) {
  l.Papel = false;
  l.DiarioResumido = true;
  Paso("GenerarDiarioResumido", "LIBROB30", 3, true);
  EXPECT_TRUE(GenerarLibrosOficiales(l));
  EXPECT_EQ(pasos, QStringList{"GenerarDiarioResumido"});
  EXPECT_EQ(PaginasPdf(Libro("DIARIO_")), 3);
  // No step listed an inventory part, so that book is not created, and the message below names the
  // journal alone with an empty second line.
  EXPECT_FALSE(QFileInfo::exists(Libro("INVENTARIO_")));
  EXPECT_EQ(Mensajes().Textos(), QStringList{M(Q("Ficheros generados: ") + Libro("DIARIO_"))});
  EXPECT_TRUE(vistos.isEmpty());
}

// Both books asked for; the inventory's join fails: the error is told and
// the message names only the journal, which was written.
TEST_F(RunLibros, ElectronicoNombraSoloLoEscrito) {
  // Format 1 from SetUp makes BalanceSituacion run GenerarBalancePyme, whose part is the broken
  // one. The inventory therefore has one readable part and one unreadable, and the book is not
  // written at all rather than written short.
  l.Papel = false;
  l.DiarioDetallado = l.BalanceSumasySaldos = l.BalanceSituacion = true;
  Paso("GenerarDiarioDetallado", "LIBROB20", 2, true);
  Paso("GenerarBalanceSumasySaldos", "LIBROC15", 1, false);
  Paso("GenerarBalancePyme", "LIBROC20", 0, false);
  // The run still returns true although one of its two books failed; the failure is told by the
  // message alone.
  EXPECT_TRUE(GenerarLibrosOficiales(l));
  EXPECT_EQ(PaginasPdf(Libro("DIARIO_")), 2);
  EXPECT_FALSE(QFileInfo::exists(Libro("INVENTARIO_")));
  EXPECT_EQ(Mensajes().Textos(), (QStringList{M(Q("Se ha producido un error al intentar generar el fichero")),
                                              M(Q("Ficheros generados: ") + Libro("DIARIO_"))}));
}

TEST_F(RunLibros, ElectronicoLosDosLibros) {
  l.Papel = false;
  l.DiarioDetallado = l.BalancesTrimestrales = true;
  // A book of an earlier run is replaced.
  EscribirPdfPrueba(Libro("INVENTARIO_"), 9);
  Paso("GenerarDiarioDetallado", "LIBROB20", 2, true);
  Paso("GenerarBalancesTrimestrales", "LIBROC160", 4, false);
  EXPECT_TRUE(GenerarLibrosOficiales(l));
  // Four pages are those of the new part: the nine of the earlier book are neither kept nor added
  // to.
  EXPECT_EQ(PaginasPdf(Libro("INVENTARIO_")), 4);
  // With two books the message uses both lines, the first ending in " y" and the second holding
  // the inventory's path.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{M(Q("Ficheros generados: ") + Libro("DIARIO_") + Q(" y"), Libro("INVENTARIO_"))});
}

// Paper after 2012: the reminder, then the parts joined in the page
// files' order into LIBROS.PDF, shown with the e-mail offered.
TEST_F(RunLibros, PapelRecordatorioYVisor) {
  l.Papel = true;
  // PortadaGeneral and the journal list their parts as journal parts and the balance as an
  // inventory part, yet on paper the three end in one document.
  l.PortadaGeneral = l.DiarioDetallado = l.BalanceSumasySaldos = true;
  // The parts of an earlier run go.
  EscribirPdfPrueba(QDir(l.RutaPDF).filePath(Q("LIBROC99.PDF")), 5);
  Paso("GenerarPortadaGeneral", "LIBROA10", 1, true);
  Paso("GenerarDiarioDetallado", "LIBROB20", 2, true);
  Paso("GenerarBalanceSumasySaldos", "LIBROC15", 3, false);
  EXPECT_TRUE(GenerarLibrosOficiales(l));
  ASSERT_EQ(vistos.size(), 1);
  EXPECT_EQ(vistos[0].FicheroPDF, QDir(l.RutaPDF).filePath(Q("LIBROS.PDF")));
  EXPECT_TRUE(vistos[0].Mail);
  EXPECT_TRUE(vistos[0].Acrobat);
  EXPECT_EQ(vistos[0].DirMail, Q("empresa@example.org"));
  // 1 + 2 + 3 pages; had the stale LIBROC99.PDF been joined, there would be 11.
  EXPECT_EQ(PaginasPdf(vistos[0].FicheroPDF), 6);
  // The reminder is the only message: a paper run names no generated files, since the viewer shows
  // the result.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{M(Q("Le recordamos que la Ley 14/2013, de 27 de Septiembre, de apoyo a los emprendedores y su "
                            "internacionalización,"),
                          Q("en su Artículo 18 establece la obligatoriedad de presentación telemática de los Libros "
                            "en el Registro Mercantil"))});
  EXPECT_FALSE(QFileInfo::exists(QDir(l.RutaPDF).filePath(Q("LIBROC99.PDF"))));
}

// The books, joined by the PDF toolkit, are written with the mode of any
// new file of the user (the umask's), so that another account reading the
// folder opens them; an electronic book replaced keeps the mode it had.
TEST_F(RunLibros, LosLibrosConElModoDeUnFicheroNuevoOElDelSustituido) {
  // With this mask a new file gets 0666 less 022, that is 0644, whatever the account running the
  // tests has set.
  const TMascaraPrueba mascara(022);
  l.Papel = false;
  l.DiarioDetallado = l.BalanceSumasySaldos = true;
  EscribirPdfPrueba(Libro("INVENTARIO_"), 9);
  // Owner read and write plus group read is 0640, a mode the mask would not give, so finding it
  // afterwards proves it was taken from the replaced book.
  ASSERT_TRUE(QFile::setPermissions(Libro("INVENTARIO_"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  Paso("GenerarDiarioDetallado", "LIBROB20", 2, true);
  Paso("GenerarBalanceSumasySaldos", "LIBROC15", 1, false);
  EXPECT_TRUE(GenerarLibrosOficiales(l));
  // One page instead of nine shows that the content is new even though the mode is the old one.
  EXPECT_EQ(PaginasPdf(Libro("INVENTARIO_")), 1);
  EXPECT_EQ(ModoFichero(Libro("DIARIO_")), 0644);
  EXPECT_EQ(ModoFichero(Libro("INVENTARIO_")), 0640);
  Mensajes().Limpiar();
  // A second run on the same fixture, now on paper, checks the mode of LIBROS.PDF in the working
  // folder.
  l.Papel = true;
  l.BalanceSumasySaldos = false;
  EXPECT_TRUE(GenerarLibrosOficiales(l));
  ASSERT_EQ(vistos.size(), 1);
  EXPECT_EQ(ModoFichero(vistos[0].FicheroPDF), 0644);
}

TEST_F(RunLibros, PapelUnionFallidaLoDice) {
  l.Papel = true;
  // A 2012 paper run gives no legal reminder, so the join error is the only message expected.
  l.AnoInicio = 2012;
  l.DiarioDetallado = true;
  Paso("GenerarDiarioDetallado", "LIBROB20", 0, true);
  // As in the electronic run, a failed join does not make the result false; here it leaves the
  // viewer unopened.
  EXPECT_TRUE(GenerarLibrosOficiales(l));
  EXPECT_TRUE(vistos.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{M(Q("Se ha producido un error al intentar generar el fichero"))});
}

TEST_F(RunLibros, CancelarNoUneNiAvisa) {
  l.Papel = false;
  l.DiarioDetallado = l.BalanceSumasySaldos = true;
  Paso("GenerarDiarioDetallado", "LIBROB20", 2, true);
  Paso("GenerarBalanceSumasySaldos", "LIBROC15", 1, false);
  // The scripted cancel lets the first step through and is met by the second, so one part already
  // exists when the run stops. It stays unjoined and no message is shown.
  Mensajes().PulsarCancelarEn(2);
  EXPECT_FALSE(GenerarLibrosOficiales(l));
  EXPECT_EQ(pasos, QStringList{"GenerarDiarioDetallado"});
  EXPECT_FALSE(QFileInfo::exists(Libro("DIARIO_")));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// ---- The journal's listings ----

class DiarioLibros : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      // Written before the application opens, so that it opens on Firebird; the local case leaves
      // the installation as copied.
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    TValoresAsiento()
        .Texto("NOM", Q("Ejercicio 2014"))
        .Entero("INI", 20140101)
        .Entero("FIN", 20141231)
        .Entero("MON", 2)
        .Texto("SERAPE", Q("A"))
        .Entero("DOCAPE", 1)
        .GrabarConClave(20, {Q("2014")});
    // Names for the two full account codes, which the detailed journal prints beside its lines.
    for (const auto& [cta, nom] : {std::pair{"57200001", "BANCO NORTE"}, std::pair{"70000000", "VENTAS MERCADERIAS"}})
      TValoresAsiento().Texto("NOM", Q(nom)).GrabarConClave(415, {Q(cta)});
    // The one-digit account 5 gets a name and 7 is left without one on purpose: the summarised
    // journal must list both, with an empty name for 7.
    TValoresAsiento().Texto("NOM", Q("CUENTAS FINANCIERAS")).GrabarConClave(411, {Q("5")});
    // Three entries with no number yet. The third carries D and must stay out of the books; its
    // amount, 55.55, would show in any total it slipped into.
    Asiento("A", 1, 20140101, 3, "", 0, "Apertura banco", 3000);
    Asiento("A", 2, 20140310, 0, "", 0, "Venta contado marzo", 1200.5);
    Asiento("A", 3, 20140311, 0, "D", 0, "Venta fuera de libros", 55.55);
    PrepararLibros2014(l);
    // Messages raised while preparing the data are dropped, so each test sees its own alone.
    Mensajes().Limpiar();
  }
  void TearDown() override { CerrarAplicacion(); }
  // Asi is the entry's stored number: 0 leaves it unnumbered until RenumerarAsientos runs, and
  // another value plants a number by hand.
  static void Asiento(const char* Serie, int Cod, int Fecha, int Tipo, const char* Dob, int Asi, const char* Texto,
                      double Importe) {
    AsientoLibros2014(Serie, Cod, Fecha, Tipo, Dob, Asi, Texto, Importe);
  }

  TLibrosOficiales l;
};

// Renumbered, then listed: the numbered lines with the year's chart
// names; the entry kept out of the books never.
TEST_P(DiarioLibros, DetalladoTrasRenumerar) {
  {
    // The steps update the progress message, so a process window is held open around them. It
    // lives in its own block and closes at the brace, also when an assertion leaves early.
    const TVentanaProceso v(Q("Generando libros oficiales"), true);
    ASSERT_FALSE(RenumerarAsientos(l));
    ASSERT_FALSE(GenerarDiarioDetallado(l));
  }
  const QString pdf = QDir(l.RutaPDF).filePath(Q("LIBROB20.PDF"));
  EXPECT_EQ(l.LDocumentosB, QStringList{pdf});
  EXPECT_GE(l.PaginasDiario, 1);
  // The checks above need no tool and have already run; those on the printed text are skipped
  // where pdftotext is not installed.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext no disponible";
  const QString t = TextoPdf(pdf);
  EXPECT_TRUE(t.contains(Q("Libro de diario Ejercicio 2014"))) << t.toStdString();
  EXPECT_TRUE(t.contains(Q("BANCO NORTE")));
  EXPECT_TRUE(t.contains(Q("1.200,50")));
  EXPECT_TRUE(t.contains(Q("Venta contado marzo")));
  EXPECT_FALSE(t.contains(Q("Venta fuera de libros")));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// The stored numbers are those of the date order only after the
// renumbering, and no longer once an earlier entry is posted.
TEST_P(DiarioLibros, NumerosDeLaRenumeracionComprobados) {
  // The entries still hold number 0, so the check fails before any renumbering.
  EXPECT_FALSE(AsientosNumeradosLibros(l.Periodo));
  {
    const TVentanaProceso v(Q("Generando libros oficiales"), true);
    ASSERT_FALSE(RenumerarAsientos(l));
  }
  EXPECT_TRUE(AsientosNumeradosLibros(l.Periodo));
  // Dated between the January and March entries but given number 3: read by date, the numbers now
  // run 1, 3, 2, which the check must notice.
  Asiento("A", 4, 20140205, 0, "", 3, "Venta contado febrero", 80);
  EXPECT_FALSE(AsientosNumeradosLibros(l.Periodo));
}

// An entry posted after a later one: the book numbers the year's entries
// 1, 2, 3 in date order, each heading its own lines.
TEST_P(DiarioLibros, DetalladoNumeradoEnOrdenDeFecha) {
  // Code 4 falls second by date, so numbering by code or by order of posting would give a
  // different book.
  Asiento("A", 4, 20140205, 0, "", 0, "Venta contado febrero", 80);
  {
    const TVentanaProceso v(Q("Generando libros oficiales"), true);
    ASSERT_FALSE(RenumerarAsientos(l));
    ASSERT_FALSE(GenerarDiarioDetallado(l));
  }
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext no disponible";
  const QString t = TextoPdf(QDir(l.RutaPDF).filePath(Q("LIBROB20.PDF")));
  QStringList cabeceras;
  for (const QString& linea : t.split(QLatin1Char('\n'))) {
    // A line holding just a number and a date is an entry's heading; lines with accounts or
    // amounts do not match.
    const QRegularExpressionMatch m = QRegularExpression(Q("^\\s*(\\d+)\\s+(\\d\\d/\\d\\d/\\d{4})\\s*$")).match(linea);
    if (m.hasMatch()) cabeceras << m.captured(1) + Q(" ") + m.captured(2);
  }
  // The entry of 11 March is absent, having been kept out of the books, and takes no number among
  // those listed.
  EXPECT_EQ(cabeceras, (QStringList{"1 01/01/2014", "2 05/02/2014", "3 10/03/2014"})) << t.toStdString();
  EXPECT_LT(t.indexOf(Q("Venta contado febrero")), t.indexOf(Q("Venta contado marzo"))) << t.toStdString();
}

// The detailed journal of numbers that are not the date order's is asked
// to be renumbered before anything is written; once renumbered it goes.
TEST_P(DiarioLibros, DetalladoSinRenumerarPideLaRenumeracion) {
  // This fixture does not set the supported year as RunLibros does, and the full run checks it.
  DatosPrincipal().AnoLibros = 2014;
  QTemporaryDir carpeta;
  l.RutaLibros = carpeta.path();
  l.DiarioDetallado = true;
  EXPECT_FALSE(GenerarLibrosOficiales(l));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{Q("Los asientos del ejercicio no están numerados en orden de fecha|Marque \"Renumerar "
                          "asientos\" para numerarlos antes de generar el libro de diario")});
  EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
  Mensajes().Limpiar();
  // The same request with the renumbering ticked: it runs ahead of the journal, so the numbers are
  // in date order by the time the listing reads them.
  l.Renumerar = true;
  EXPECT_TRUE(GenerarLibrosOficiales(l));
  EXPECT_TRUE(AsientosNumeradosLibros(l.Periodo));
  EXPECT_EQ(Mensajes().Textos().size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(Mensajes().Textos().value(0).startsWith(Q("Ficheros generados: "))) << Mensajes().Textos().join('\n').toStdString();
}

// Lines whose entry has no number are not listed.
TEST_P(DiarioLibros, DetalladoSinNumerarNoLista) {
  {
    const TVentanaProceso v(Q("Generando libros oficiales"), true);
    // Called directly, the step does not ask for the renumbering as the full run does: it ends
    // without a stop and leaves the unnumbered entries out.
    ASSERT_FALSE(GenerarDiarioDetallado(l));
  }
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext no disponible";
  EXPECT_FALSE(TextoPdf(QDir(l.RutaPDF).filePath(Q("LIBROB20.PDF"))).contains(Q("Venta contado marzo")));
}

TEST_P(DiarioLibros, ResumidoPorGrupo) {
  // Level 1 groups accounts by their first digit: 57200001 adds to 5 and 70000000 to 7.
  l.Nivel = 1;
  {
    const TVentanaProceso v(Q("Generando libros oficiales"), true);
    ASSERT_FALSE(GenerarDiarioResumido(l));
  }
  const std::unique_ptr<TClientDataSet> c(AbrirConsultaSqlIte(48, Q("ANO,MES,DEBHAB,CTA"), Q("*"), 0));
  ASSERT_TRUE(c);
  QStringList filas;
  // Each row becomes month/side/account/name/debit/credit. Amounts are rounded to whole cents,
  // 1200.5 giving 120050, so the comparison does not depend on how a floating value is printed.
  for (c->First(); !c->Eof(); c->Next())
    filas << QStringLiteral("%1/%2/%3/%4/%5/%6")
                 .arg(c->FieldByName(Q("MES"))->AsInteger())
                 .arg(c->FieldByName(Q("DEBHAB"))->AsString().trimmed(), c->FieldByName(Q("CTA"))->AsString().trimmed(),
                      c->FieldByName(Q("NOM"))->AsString().trimmed())
                 .arg(std::llround(c->FieldByName(Q("DEB"))->AsFloat() * 100))
                 .arg(std::llround(c->FieldByName(Q("HAB"))->AsFloat() * 100));
  // The opening entry is kept apart under month 0, with 3000 debited to 5 and credited to 7. March
  // holds 1200.50 alone; with the excluded 55.55 it would read 125605.
  EXPECT_EQ(filas, (QStringList{"0/D/5/CUENTAS FINANCIERAS/300000/0", "0/H/7//0/300000", "3/D/5/CUENTAS FINANCIERAS/120050/0",
                                "3/H/7//0/120050"}));
  const QString pdf = QDir(l.RutaPDF).filePath(Q("LIBROB30.PDF"));
  EXPECT_EQ(l.LDocumentosB, QStringList{pdf});
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext no disponible";
  const QString t = TextoPdf(pdf);
  EXPECT_TRUE(t.contains(Q("Libro de diario Ejercicio 2014")));
  EXPECT_TRUE(t.contains(Q("Apertura")));
  EXPECT_TRUE(t.contains(Q("CUENTAS FINANCIERAS")));
}

TEST_P(DiarioLibros, ResumidoCanceladoNoLista) {
  // The cancel arrives once the summary is under way. The step must return true and leave neither
  // a PDF nor an entry in the list of parts, or the join would take it.
  Mensajes().PulsarCancelarEn(2);
  {
    const TVentanaProceso v(Q("Generando libros oficiales"), true);
    EXPECT_TRUE(GenerarDiarioResumido(l));
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(l.RutaPDF).filePath(Q("LIBROB30.PDF"))));
  EXPECT_TRUE(l.LDocumentosB.isEmpty());
}

// The statements of the company's engine do not grow with the lines: the
// renumbering writes an entry's lines with one statement, the summarised
// journal reads the year in one query.
TEST_P(DiarioLibros, SentenciasNoCrecenConLasLineas) {
  // The count is read from the connection of the engine under test; the cast gives both branches
  // the same pointer type.
  TConexionBD* c = GetParam() == mbFirebird ? static_cast<TConexionBD*>(a->BasedeDatosIB) : a->BasedeDatos->Conexion();
  // Runs one step inside its own process window and returns how many statements it added to the
  // connection's counter, so earlier work does not count.
  const auto sentencias = [&](const std::function<bool()>& Paso) {
    const TVentanaProceso v(Q("Generando libros oficiales"), true);
    const int antes = c->SentenciasEjecutadas;
    EXPECT_FALSE(Paso());
    return c->SentenciasEjecutadas - antes;
  };
  const auto renumerar = [&] { return RenumerarAsientos(l); };
  const auto resumir = [&] { return GenerarDiarioResumido(l); };
  // A first run fills the look-up caches of the chart.
  sentencias(resumir);
  // The reference counts, taken with the few lines of SetUp. The renumbering is measured first,
  // then the summary, the same order as in the comparison below.
  const int renumerarPocas = sentencias(renumerar), resumirPocas = sentencias(resumir);
  // The same entries, each with many more lines.
  for (int cod : {1, 2, 3})
    for (int lin = 3; lin <= 60; ++lin)
      TValoresAsiento()
          .Entero("FEC", 20140310)
          .Texto("CTA", Q("57200001"))
          .Importe("DEB", 1.0)
          .GrabarConClave(7, {Q("2014"), Q("A"), QString::number(cod), QString::number(lin)});
  EXPECT_EQ(sentencias(renumerar), renumerarPocas);
  EXPECT_EQ(sentencias(resumir), resumirPocas);
}

INSTANTIATE_TEST_SUITE_P(Motores, DiarioLibros, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace
