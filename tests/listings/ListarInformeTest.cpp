// The listing run to its outputs, with the preview, the printer, the
// spreadsheet and the mail replaced by recorders: what each output kind
// shows, prints, writes and sends, the PDF names of both generations, the
// e-mail step, and the failures.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <memory>

#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "app/VisorPDF.h"
#include "support/RegistrosPrueba.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"

namespace {

// The field order matches the mail recorder's parameters, because the recorder fills this struct
// by position. Swapping two fields would still compile and would mix up the recorded texts.
struct TCorreoEnviado {
  QString Para, Asunto, Mensaje, Adjunto;
};

// What the outputs of a run received.
struct TSalidasGrabadas {
  // Whole copies, so a test can still read the design and pages of a run after the component has
  // reset itself.
  QList<TDatosReport> Previews;
  // Printer name and page count in one string: three rows sent to "Oficina" are recorded as
  // "Oficina:1".
  QList<QString> Impresoras;
  // Number of columns in the design when the spreadsheet writer was called, one entry per call.
  QList<int> Excel;
  QList<TCorreoEnviado> Correos;
  QList<QString> Visor;
  // Instalar sets no dialog hook, so this stays empty unless a test installs one that fills it, as
  // CorreoConVentana does.
  QList<TDatosDialogoCorreo> Dialogos;

  // The hooks are global and capture this object, so Quitar must run before the object is
  // destroyed. Both fixtures do that in TearDown.
  void Instalar() {
    EstablecerPreviewListado([this](const TDatosReport& d) { Previews << d; });
    EstablecerImpresoraListado([this](const TDatosReport& d, const QString& n) {
      // arg applies to the literal before the concatenation, so a percent sign in the printer's
      // name is left as it is.
      Impresoras << n + QStringLiteral(":%1").arg(d.Paginas.size());
      return true;
    });
    EstablecerGeneradorExcel([this](TInforme& i, const QString&) { Excel << i.DisenoListado.size(); });
    EstablecerCorreoListado([this](const QString& p, const QString& a, const QString& m, const QString& f) {
      Correos << TCorreoEnviado{p, a, m, f};
      // The mail hook answers false, yet the mail tests expect Listar to return true, so that
      // answer does not decide the result of the run.
      return false;
    });
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { Visor << d.FicheroPDF; });
  }
  // Static because it needs no recorder: it empties the global hooks. It also clears the dialog
  // hook, which individual tests install for themselves.
  static void Quitar() {
    EstablecerPreviewListado({});
    EstablecerImpresoraListado({});
    EstablecerGeneradorExcel({});
    EstablecerCorreoListado({});
    EstablecerVisorPDF({});
    EstablecerDialogoCorreo({});
  }
};

// The text of every page of a PDF.
QStringList TextosPdf(const QString& Fichero) {
  QPdfDocument d;
  // A missing or unreadable file gives an empty list, so a test that expects one page also fails
  // when no PDF was written.
  if (d.load(Fichero) != QPdfDocument::Error::None) return {};
  QStringList r;
  for (int p = 0; p < d.pageCount(); ++p) r << d.getAllText(p).text();
  return r;
}

// A listing of a dataset the test supplies, on an application whose
// temporary folders are the test's.
class ListarConjunto : public ::testing::Test {
 protected:
  void SetUp() override {
    a.Moneda = MoEuros;
    a.Aplicacion = "DUVURO";
    a.VersionPrograma = 15000;
    // This path has no closing slash and the next one has. The expected file names in the tests
    // are built accordingly, with a slash added here and none for RutaTemporalesC.
    a.RutaTemporales = dir.path() + "/TEMP";
    a.RutaTemporalesC = dir.path() + "/TEMPC/";
    QDir().mkpath(a.RutaTemporales);
    QDir().mkpath(a.RutaTemporalesC);
    datos.AddFieldDef("COD", ftString, 10);
    datos.AddFieldDef("IMP", ftFloat);
    // The field definitions must come first and the rows after, since the dataset takes its
    // structure from the definitions at this call.
    datos.CreateDataSet();
    Filas(3);
    informe.Titulo = "Libro Diario 2014 (Enero)";
    informe.Cabecera = {"{1}1{4}COD{5}Código{7}1{9}1", "{1}1{4}IMP{5}Importe{7}300{9}14{25}*"};
    // The component holds a plain pointer. The dataset is declared before it in the fixture and so
    // outlives it.
    informe.FicheroDataSet = &datos;
    salidas.Instalar();
  }
  void TearDown() override { TSalidasGrabadas::Quitar(); }
  void Filas(int n) {
    for (int i = 0; i < n; ++i) {
      datos.Insert();
      // The code is numbered from the dataset's own count, not from i, so a second call goes on
      // numbering instead of starting again.
      datos.FijarValorCampo(0, QString("R%1").arg(datos.RecordCount() + 1));
      datos.FijarValorCampo(1, 1.5);
      datos.Post();
    }
  }
  // The older generation: the program before version 15000.
  void Antigua() {
    a.Aplicacion = "DUVURO";
    // 14000 falls below the limit of 15000, so later runs take the older path: the PDF goes to
    // TEMP and opens in the program's viewer, with no progress message.
    a.VersionPrograma = 14000;
  }
  // Names come back with their folder in front, so a test checks the place and the name together.
  // Files written to RutaPDF lie in the parent folder and are not found here.
  QStringList Pdfs() const {
    QStringList r;
    for (const QString& c : {QString("TEMP"), QString("TEMPC")})
      for (const QString& f : QDir(dir.path() + "/" + c).entryList({"*.PDF"}, QDir::Files)) r << c + "/" + f;
    return r;
  }
  QTemporaryDir dir;
  TAplicacion a;
  TClientDataSet datos;
  TInforme informe;
  TSalidasGrabadas salidas;
};

// Removing "2014" leaves the spaces on both sides, hence the double space. The second title is cut
// to 20 characters. The removal comes before the cut: cutting the first title at 20 would have
// left "Libro Diario  E".
TEST(TituloCortoListado, DigitosYParentesisFuera) {
  EXPECT_EQ(TituloCortoListado("Libro Diario 2014 (Enero)"), "Libro Diario  Enero");
  EXPECT_EQ(TituloCortoListado("Balance de sumas y saldos anual"), "Balance de sumas y s");
}

// Nombre becomes the end of the test's name, so it must be unique in the table and made of letters
// and digits, as GoogleTest requires.
struct TCasoSalida {
  const char* Nombre;
  int Tipo;
  int Previews, Impresiones;
  bool Pdf;
};

// ListarConjunto already derives from testing::Test, so just the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SalidasPorTipo : public ListarConjunto, public ::testing::WithParamInterface<TCasoSalida> {};

TEST_P(SalidasPorTipo, CadaTipoSuSalida) {
  const TCasoSalida c = GetParam();
  // With a reader present, type 3 writes a PDF. Without one it turns into a preview, which has its
  // own test below.
  a.PDFReader = true;
  // Keeps the mail types from asking through the dialog, for which no recorder is installed in
  // this test.
  informe.VentanaCorreo = false;
  EXPECT_TRUE(informe.Listar(c.Tipo, "COD"));
  EXPECT_EQ(salidas.Previews.size(), c.Previews);
  EXPECT_EQ(salidas.Impresoras.size(), c.Impresiones);
  EXPECT_EQ(!Pdfs().isEmpty(), c.Pdf) << Pdfs().join(",").toStdString();
  // The run leaves the component reset, but the output type it ran with stays readable.
  EXPECT_FALSE(informe.Inicializado);
  EXPECT_EQ(informe.TipoSalida, c.Tipo);
}

// Types 0, 7 and 28 succeed with no output at all. The spreadsheet types 4 and 25 cannot join this
// table, because type 4 leaves Inicializado true, against the check in the test body.
INSTANTIATE_TEST_SUITE_P(Tipos, SalidasPorTipo,
                         ::testing::Values(TCasoSalida{"Nada", 0, 0, 0, false}, TCasoSalida{"Nada7", 7, 0, 0, false},
                                           TCasoSalida{"Nada28", 28, 0, 0, false},
                                           TCasoSalida{"Pantalla", 1, 1, 0, false},
                                           TCasoSalida{"Todo", 10, 1, 0, false},
                                           TCasoSalida{"PantallaBarra", 21, 1, 0, false},
                                           TCasoSalida{"Impresora", 2, 0, 1, false},
                                           TCasoSalida{"ImpresoraBarra", 22, 0, 1, false},
                                           TCasoSalida{"PdfVisto", 3, 0, 0, true},
                                           TCasoSalida{"Correo", 5, 0, 0, true},
                                           TCasoSalida{"CorreoBarra", 24, 0, 0, true}),
                         [](const ::testing::TestParamInfo<TCasoSalida>& i) { return std::string(i.param.Nombre); });

TEST_F(ListarConjunto, PreviewLlevaLosCamposDeLaVentana) {
  a.EMailEnvioDefecto = "envios@ejemplo.es";
  informe.Asunto = "Diario";
  informe.SeparaciondeLineas = 3;
  // Replaces the heading of the first column, "Código", so the checks below can tell the edited
  // design from the one given in SetUp.
  informe.PonerMarca(0, 5, "Cuenta");
  ASSERT_TRUE(informe.Listar(10, "COD"));
  ASSERT_EQ(salidas.Previews.size(), 1);
  const TDatosReport& d = salidas.Previews.first();
  EXPECT_EQ(d.TipoPreview, 10);
  EXPECT_EQ(d.Titulo, "Libro Diario 2014 (Enero)");
  // The component has no address of its own here, so the preview receives the application's
  // default one.
  EXPECT_EQ(d.Mail, "envios@ejemplo.es");
  EXPECT_EQ(d.Asunto, "Diario");
  EXPECT_EQ(d.Indice, "COD");
  // 2 stands for a dataset supplied by the caller. The file tests below get 1 on the local engine
  // and 0 on Firebird.
  EXPECT_EQ(d.ParadoxReport, 2);
  EXPECT_EQ(d.LineasdeSeparacion, 3);
  EXPECT_EQ(d.InformeVZK, &informe);
  // The run's edits of the design go with it; the component starts again.
  EXPECT_TRUE(d.DisenoListado.first().contains("{5}Cuenta"));
  EXPECT_FALSE(informe.Inicializado);
  ASSERT_EQ(d.Paginas.size(), 1);
  EXPECT_TRUE(d.Paginas.first().Marca("Cuenta"));
  EXPECT_EQ(informe.TotalPaginas, 1);
}

TEST_F(ListarConjunto, ImpresoraDeListadosDelPuesto) {
  a.IListados = "Oficina";
  ASSERT_TRUE(informe.Listar(22, "COD"));
  EXPECT_EQ(salidas.Impresoras, QStringList({"Oficina:1"}));
}

TEST_F(ListarConjunto, ImpresoraQueNoImprimeEsFallo) {
  // Takes the place of the recorder from Instalar, so a printer that answers false makes Listar
  // fail. The component must still come out reset.
  EstablecerImpresoraListado([](const TDatosReport&, const QString&) { return false; });
  EXPECT_FALSE(informe.Listar(2, "COD"));
  EXPECT_FALSE(informe.Inicializado);
}

TEST_F(ListarConjunto, Tipo26EscribeSoloRutaPDF) {
  informe.RutaPDF = dir.path() + "/salida.pdf";
  ASSERT_TRUE(informe.Listar(26, "COD"));
  EXPECT_TRUE(Pdfs().isEmpty());
  EXPECT_TRUE(salidas.Previews.isEmpty());
  EXPECT_TRUE(salidas.Visor.isEmpty());
  // Writing straight to RutaPDF shows no progress message, unlike types 23 and 5 in the newer
  // generation.
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  const QStringList textos = TextosPdf(informe.RutaPDF);
  ASSERT_EQ(textos.size(), 1);
  EXPECT_TRUE(textos.first().contains("Libro Diario 2014 (Enero)"));
  EXPECT_TRUE(textos.first().contains("R3"));
}

TEST_F(ListarConjunto, Tipo26SobreUnFicheroQueNoSePuedeQuitar) {
  // A folder of that name cannot be replaced by the PDF.
  informe.RutaPDF = dir.path() + "/ocupado.pdf";
  ASSERT_TRUE(QDir().mkpath(informe.RutaPDF));
  EXPECT_FALSE(informe.Listar(26, "COD"));
  // The newer generation reports the failure through the return value alone. This must be checked
  // before switching, since the same message list is read again after the second run.
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_TRUE(salidas.Visor.isEmpty());
  // The older generation says so.
  Antigua();
  EXPECT_FALSE(informe.Listar(26, "COD"));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Debe cerrar la ventana de Acrobar Reader para generar el informe|"}));
}

TEST_F(ListarConjunto, PdfVisto2015SinLectorEsPreviewSinFichero) {
  a.PDFReader = false;
  ASSERT_TRUE(informe.Listar(3, "COD"));
  ASSERT_EQ(salidas.Previews.size(), 1);
  // The preview still carries type 3, the one asked for, not 1.
  EXPECT_EQ(salidas.Previews.first().TipoPreview, 3);
  EXPECT_TRUE(Pdfs().isEmpty());
  EXPECT_TRUE(salidas.Visor.isEmpty());
}

TEST_F(ListarConjunto, PdfVisto2015ConLectorConProgreso) {
  a.PDFReader = true;
  // The desktop's reader shows it: nothing reaches the program's viewer.
  ASSERT_TRUE(informe.Listar(23, "COD"));
  // The name is the shortened title with its double space, and the newer generation writes to
  // TEMPC, not TEMP.
  EXPECT_EQ(Pdfs(), QStringList({"TEMPC/Libro Diario  Enero.PDF"}));
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos.first().texto, "Generando documento PDF...");
  EXPECT_TRUE(Mensajes().procesos.first().cerrado);
}

TEST_F(ListarConjunto, GeneracionAntiguaEnLaCarpetaTemporalYVisor) {
  Antigua();
  ASSERT_TRUE(informe.Listar(3, "COD"));
  const QString fichero = a.RutaTemporales + "/Libro Diario  Enero.PDF";
  EXPECT_EQ(Pdfs(), QStringList({"TEMP/Libro Diario  Enero.PDF"}));
  EXPECT_EQ(salidas.Visor, QStringList({fichero}));
  EXPECT_EQ(TextosPdf(fichero).size(), 1);
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
}

TEST_F(ListarConjunto, CorreoSinVentanaNiDireccion) {
  informe.VentanaCorreo = false;
  informe.Asunto = "Diario de enero";
  informe.Mensaje = "Adjunto el diario";
  ASSERT_TRUE(informe.Listar(5, "COD"));
  ASSERT_EQ(salidas.Correos.size(), 1);
  const TCorreoEnviado& c = salidas.Correos.first();
  // An empty recipient does not stop the mail: the message still goes to the hook with its
  // attachment.
  EXPECT_EQ(c.Para, "");
  EXPECT_EQ(c.Asunto, "Diario de enero");
  EXPECT_EQ(c.Mensaje, "Adjunto el diario");
  EXPECT_EQ(c.Adjunto, a.RutaTemporalesC + "Libro Diario  Enero.PDF");
  // The PDF has to remain on disk after the hook returns, as the path is all the hook receives.
  EXPECT_TRUE(QFile::exists(c.Adjunto));
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos.first().texto, "Preparando documento adjunto...");
  EXPECT_TRUE(salidas.Visor.isEmpty());
}

// EMail is the address in the component before the run, and Propuesto is the one the dialog must
// open with.
struct TCasoDialogo {
  const char* Nombre;
  bool Antigua;
  const char* EMail;
  const char* Propuesto;
};

class CorreoConVentana : public ListarConjunto, public ::testing::WithParamInterface<TCasoDialogo> {};

TEST_P(CorreoConVentana, ProponeYRecogeLoEscrito) {
  const TCasoDialogo c = GetParam();
  if (c.Antigua) Antigua();
  a.EMailEnvioDefecto = "envios@ejemplo.es";
  informe.EMail = c.EMail;
  EstablecerDialogoCorreo([&](TDatosDialogoCorreo& d) {
    // Recorded before the edits below, so the copy holds what the listing proposed and not what
    // the user typed.
    salidas.Dialogos << d;
    d.Destinatarios = "gestor@ejemplo.es";
    d.Asunto = "Enero";
    d.Cuerpo = "Un saludo";
    return true;
  });
  ASSERT_TRUE(informe.Listar(27, "COD"));
  ASSERT_EQ(salidas.Dialogos.size(), 1);
  EXPECT_EQ(salidas.Dialogos.first().Destinatarios, c.Propuesto);
  // The component's subject is blank, so the title is proposed instead.
  EXPECT_EQ(salidas.Dialogos.first().Asunto, "Libro Diario 2014 (Enero)");
  // What was typed is written back to the component as well as passed to the mail hook.
  EXPECT_EQ(informe.EMail, "gestor@ejemplo.es");
  EXPECT_EQ(informe.Asunto, "Enero");
  EXPECT_EQ(informe.Mensaje, "Un saludo");
  ASSERT_EQ(salidas.Correos.size(), 1);
  EXPECT_EQ(salidas.Correos.first().Para, "gestor@ejemplo.es");
  EXPECT_EQ(salidas.Correos.first().Mensaje, "Un saludo");
}

// All three cases have a default address in the application. The newer generation proposes it when
// the component has none, while the older one leaves the field empty.
INSTANTIATE_TEST_SUITE_P(Generaciones, CorreoConVentana,
                         ::testing::Values(TCasoDialogo{"Nueva", false, "", "envios@ejemplo.es"},
                                           TCasoDialogo{"NuevaConDireccion", false, "cliente@ejemplo.es", "cliente@ejemplo.es"},
                                           TCasoDialogo{"Antigua", true, "", ""}),
                         [](const ::testing::TestParamInfo<TCasoDialogo>& i) { return std::string(i.param.Nombre); });

TEST_F(ListarConjunto, CorreoQueElUsuarioNoEnviaNoSeEnvia) {
  EstablecerDialogoCorreo([](TDatosDialogoCorreo&) { return false; });
  // Declining the dialog counts as a completed run, not as a failure. VentanaCorreo is left
  // untouched, so the test also relies on the dialog being on by default.
  ASSERT_TRUE(informe.Listar(24, "COD"));
  EXPECT_TRUE(salidas.Correos.isEmpty());
}

TEST_F(ListarConjunto, HojaDeCalculoSinConsultaNiInforme) {
  ASSERT_TRUE(informe.Listar(4, "COD"));
  EXPECT_EQ(salidas.Excel, QList<int>({2}));
  // Unlike the other outputs, the spreadsheet leaves the component initialised. The engine stays
  // at -1 because no query was opened.
  EXPECT_TRUE(informe.Inicializado);
  EXPECT_EQ(informe.MotorListado(), -1);
  EXPECT_TRUE(salidas.Previews.isEmpty());
}

TEST_F(ListarConjunto, HojaDeCalculoSinEscritorNoDisponible) {
  EstablecerGeneradorExcel({});
  EXPECT_FALSE(informe.Listar(25, "COD"));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Opción no disponible|"}));
}

TEST_F(ListarConjunto, ErrorAlCrearElReport) {
  QStringList diseno;
  // A design of 71 columns makes the creation of the report fail. The run must then return false,
  // show the message and still reset the component.
  for (int n = 0; n < 71; ++n) diseno << "{1}0{4}COD{9}1";
  informe.Cabecera = diseno;
  EXPECT_FALSE(informe.Listar(1, "COD"));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Error al crear el Report|"}));
  EXPECT_TRUE(salidas.Previews.isEmpty());
  EXPECT_FALSE(informe.Inicializado);
}

// ------------------------------------------------ a file on each engine

class ListarFichero : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    // The table's name is the company prefix "EMP1" plus the file number in three digits, so
    // Fichero 6 below reads EMP1006.
    bd->CrearTabla("EMP1006", {Definicion("NUM", ftInteger), Definicion("CTA", ftString, 12)}, {"NUM"});
    for (int n = 1; n <= 3; ++n)
      bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (NUM,CTA) VALUES (?,?)", {n, QString("430000%1").arg(n)});
    a = std::make_unique<TAplicacion>();
    a->BDatos = "EMP1";
    a->Moneda = MoEuros;
    bd->AbrirEn(*a);
    informe.Fichero = 6;
    informe.Titulo = "Asientos";
    informe.Cabecera = {"{1}1{4}NUM{7}1{9}2", "{1}1{4}CTA{7}100{9}1"};
    salidas.Instalar();
  }
  void TearDown() override { TSalidasGrabadas::Quitar(); }
  QTemporaryDir dir;
  // Declared before the application, so the database is destroyed after the application opened on
  // it.
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  TInforme informe;
  TSalidasGrabadas salidas;
};

TEST_P(ListarFichero, Tipo0AbreYCierraLaConsulta) {
  ASSERT_TRUE(informe.Listar(0, "NUM"));
  // The engine used can still be read after the query is closed, while the dataset pointer is
  // already null.
  EXPECT_EQ(informe.MotorListado(), GetParam() == mbLocal ? 1 : 0);
  EXPECT_EQ(informe.DatosListado(), nullptr);
  EXPECT_TRUE(salidas.Previews.isEmpty());
  EXPECT_TRUE(salidas.Impresoras.isEmpty());
}

TEST_P(ListarFichero, LaVentanaRecibeElMotorYLosRegistros) {
  ASSERT_TRUE(informe.Listar(21, "NUM"));
  ASSERT_EQ(salidas.Previews.size(), 1);
  const TDatosReport& d = salidas.Previews.first();
  // The record count comes from the query on Firebird; the local engine
  // keeps the previous one.
  EXPECT_EQ(d.ParadoxReport, GetParam() == mbLocal ? 1 : 0);
  EXPECT_EQ(d.RegistrosReport, GetParam() == mbLocal ? 0 : 3);
  EXPECT_EQ(d.TipoPreview, 21);
  ASSERT_EQ(d.Paginas.size(), 1);
  EXPECT_TRUE(d.Paginas.first().Marca("4300003"));
}

TEST_P(ListarFichero, Tipo26ConLasFilasDeLaConsulta) {
  informe.RutaPDF = dir.path() + "/asientos.pdf";
  ASSERT_TRUE(informe.Listar(26, "NUM"));
  EXPECT_EQ(informe.DatosListado(), nullptr);
  const QStringList textos = TextosPdf(informe.RutaPDF);
  ASSERT_EQ(textos.size(), 1);
  for (const char* cuenta : {"4300001", "4300002", "4300003"}) EXPECT_TRUE(textos.first().contains(cuenta)) << cuenta;
}

INSTANTIATE_TEST_SUITE_P(Motores, ListarFichero, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
