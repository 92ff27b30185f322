// Payment documents on the local engine and Firebird, over the tiny
// company: the due dates each selection walks, the layouts of each kind and
// model, the marks of a run (and the due dates a failed document leaves
// unmarked), the pages of the three-note layout, the values of a document
// and the text layouts line by line and byte by byte.

#include <QDir>
#include <QFile>
#include <QImage>

#include "ContabilizacionPrueba.h"
#include "accounting/DocumentosPago.h"
#include "accounting/DocumentosPagoTexto.h"
#include "accounting/ParametrosEmpresa.h"
#include "data/Consultas.h"
#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/Mensajes.h"
#include "platform/win/Rutas.h"
#include "support/EjecutorGuionado.h"
#include "support/EmpresaPequena.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/VentanaGuionada.h"
#include "accounting/DocumentosPagoFormas.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "app/VisorPDF.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"

namespace {

using namespace contabilizacion_prueba;

// A recording output: what each call was asked, failing where told.
class TSalidaGrabada : public TSalidaDocumentos {
 public:
  // The call is recorded before the failure check, so a document that fails still shows in
  // llamadas and valores. A test that compares the calls therefore sees failed documents as well.
  bool Producir(const TPlanDocumento& Plan, const TValoresDocumento& v, QString& Error) override {
    // The entry is the form's number, a colon and series.document.number. The due date of series
    // 1, document 15, number 1 ends in ":1.15.1".
    QString l = QStringLiteral("%1:%2.%3.%4").arg(int(Plan.Forma)).arg(v.Vencimiento.Serie).arg(v.Vencimiento.Documento).arg(v.Vencimiento.Numero);
    // Just the three-note form adds its position on the sheet, which lets a test see that the
    // count starts again at 1 after a page is closed.
    if (Plan.Forma == TFormaDocumento::Pagare11) l += QStringLiteral(" nota ") + QString::number(v.NotaPagina);
    llamadas << l;
    valores << v;
    // The failure goes by document number alone, whatever the series. A test should pick a number
    // that one due date of its selection carries, as 20 does for 33333.20.
    if (fallar.contains(v.Vencimiento.Documento)) {
      Error = QStringLiteral("fallo ") + QString::number(v.Vencimiento.Documento);
      return false;
    }
    return true;
  }
  // The closing of a page goes into the same list as the documents, so one comparison checks both
  // the notes and the moment each sheet is closed.
  bool Terminar(QString& Error) override {
    llamadas << QStringLiteral("pagina");
    if (fallarPagina) Error = QStringLiteral("sin página");
    return !fallarPagina;
  }
  QStringList llamadas;
  QList<TValoresDocumento> valores;
  // Document numbers that Producir must refuse; each one gives the text "fallo" and its number as
  // the error.
  QList<qint64> fallar;
  bool fallarPagina = false;
};

// Each TEST_P runs once per engine of kMotores with a freshly filled company. The expected lists
// further down depend on the exact rows of SetUp, so a due date added there changes many of them.
class DocumentosPago : public Contabilizacion {
 protected:
  // The base goes first because it opens bd and a, which the rest uses; after a fatal failure
  // there the method stops. Tables are created before rows, and the company's parameters and paths
  // are set last.
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    FijarReloj(RelojEmpresaPequena());
    Mensajes().Limpiar();
    // Tables 4, 12 and 28 are created here, before the rows of 12 and 28 go in. The statements
    // come from the engine under test, so the columns match what that engine stores.
    for (int f : {4, 12, 28})
      for (const QString& s :
           SentenciasCrearTablaFichero(GetParam(), Tabla(f), tablas_catalogo::ColumnasInstaladas(f), false))
        bd->Conexion()->Ejecutar(s);
    LlenarEmpresaPequena([this](int f, const QVariantMap& fila) { Fila(f, fila); });
    // The bank account's parts are stored as numbers without their zeros: 49, 1500, 5 and
    // 12345678. Padded to 4, 4, 2 and 10 digits they join into the 20 digits of CCC, which the
    // tests compare.
    Fila(415, {{"COD", "57200002"}, {"NOM", "Banco de pagos"}, {"TIP", 4}, {"NOMENT", "Banco Ejemplo"},
               {"NOMSUC", "Oficina Centro"}, {"POS", 28013}, {"POB", "Madrid"}, {"CODENT", 49},
               {"CODSUC", 1500}, {"DC", 5}, {"CTABAN", 12345678.0}, {"CCC", "00491500050012345678"}});
    // TIP in table 28 is the kind of document that a selection's Documento asks for: 1 for CHE, 2
    // for PAG, 3 for NAD and 4 for REC.
    for (const auto& [cod, tip] : {std::pair{"CHE", 1}, {"PAG", 2}, {"NAD", 3}, {"REC", 4}})
      Fila(28, {{"COD", cod}, {"NOM", cod}, {"TIP", tip}});
    // MODPAG and MODREC choose the layout. With MODPAG 3 a PAG due date takes a text layout, so
    // tests that want another form call Modelos first.
    Fila(12, {{"COD", 1}, {"MODPAG", 3}, {"MODREC", 1}});
    // Header of document 15, the one most tests read. Its party, invoice date and total reach the
    // printed values through the due date's period, series and document number.
    Fila(6, {{"EJE", "2024"}, {"SER", "1"}, {"COD", 15}, {"FEC", 20240301}, {"FAC", "F-2024/015"},
             {"FECFAC", 20240301}, {"TOTFAC", 1234.56}, {"CLIPRO", "40000123"}, {"CTAVEN", "57200002"}});
    // FECFAC is 0 on purpose: the invoice date then has to come from FEC, which is one day later
    // than in document 15 so that the two cannot be confused.
    Fila(6, {{"EJE", "2024"}, {"SER", "1"}, {"COD", 17}, {"FEC", 20240302}, {"FAC", "F-2024/017"},
             {"FECFAC", 0}, {"TOTFAC", 100.0}, {"CLIPRO", "40000123"}});
    // Payments: series 1, A, and the two grouping series; a member of the
    // group 44444 NUM 3; a collection.
    Vencimiento("1", 15, 1, 2, 20240331, 1234.56, "PAG", 0, 20240320, "*");
    // Series 33333 with TIP 200 and series 44444 with TIP 2000 are the grouping lines. A selection
    // by series 1 takes them as well.
    Vencimiento("33333", 20, 1, 200, 20240410, 50.0, "PAG", 0, 0, "");
    // NUM 3 is what ties the group to its members: they carry it in AGR. The 75.0 is the group's
    // own amount and not the sum of its members.
    Vencimiento("44444", 1, 3, 2000, 20240415, 75.0, "PAG", 0, 0, "");
    Vencimiento("A", 16, 1, 2, 20240420, 10.0, "PAG", 0, 0, "");
    // AGR 3 makes this a member of the group, so it is left out of the selections and shows up as
    // an invoice line of 44444.1 instead.
    Vencimiento("1", 17, 1, 2, 20240415, 40.0, "PAG", 3, 0, "");
    // TIP 1 marks the collection. It falls inside the dates of several selections, so it proves
    // that the filter on TIP works.
    Vencimiento("1", 18, 1, 1, 20240425, 20.0, "PAG", 0, 0, "");
    // The one due date whose type has kind 3, for which no layout exists; a run marks it without
    // printing.
    Vencimiento("1", 19, 1, 2, 20240430, 30.0, "NAD", 0, 0, "");
    // The parameters are reached through a reference that outlives the test, so whatever is set
    // here or in a test must be undone in TearDown.
    TParametrosActual& p = ParametrosActual();
    const TDatosEmpresaPequena& e = DatosEmpresaPequena();
    p.Nombre = e.Nombre;
    p.Direccion = e.Direccion;
    p.CodigoPostal = e.Postal;
    p.Poblacion = e.Poblacion;
    p.Provincia = e.Provincia;
    p.PeriodoDefecto = QStringLiteral("2024");
    // The program's root becomes the test's temporary folder, so forms, logo and temporary files
    // are looked for there and not in a real installation.
    DividirRaiz(raiz.Raiz(), a->DiscoLocal, a->RutaRaiz);
    a->DiscoPrograma = a->DiscoLocal;
    a->RutaTemporalesC = raiz.Ruta("TEMP") + "/";
    raiz.CopiarInstalacion();
    // The order matters: the printer settings are positions in this list, 0 for Grafica and 1 for
    // Matricial.
    sistema.impresoras = {QStringLiteral("Grafica"), QStringLiteral("Matricial")};
    // The pointer goes to a member of the fixture, which has to live as long as a uses it.
    a->InformacionSistema = &sistema;
    a->IMatricialIndice = 1;
  }
  // The parameters are reset before the base takes its part down, so a changed town or default
  // period does not reach the next test.
  void TearDown() override {
    ParametrosActual().Reiniciar();
    Contabilizacion::TearDown();
  }
  // A QVariantMap gives keys and values in the same key order, so the two lists match column by
  // column whatever the order in the braces.
  void Fila(int f, const QVariantMap& fila) { Insertar(f, fila.keys(), fila.values()); }
  // Period, party, invoice number, invoice date and account are the same for every row made here.
  // FAC says F-2024/015 even for other documents, so a different invoice number in a result must
  // come from a header.
  void Vencimiento(const char* ser, int doc, int num, int tip, int ven, double imp, const char* tipven, int agr,
                   int fecval, const char* val) {
    Fila(27, {{"EJE", "2024"}, {"SER", ser}, {"DOC", doc}, {"NUM", num}, {"TIP", tip}, {"CLIPRO", "40000123"},
              {"VEN", ven}, {"IMP", imp}, {"FAC", "F-2024/015"}, {"FEC", 20240301}, {"TIPVEN", tipven},
              {"AGR", agr}, {"FECVAL", fecval}, {"VAL", val}, {"COBPAG", "57200002"}, {"CON", "Pago factura"}});
  }
  // The payment model goes first and the receipt model second, the opposite of the order that
  // PlanesDocumento takes.
  void Modelos(int modpag, int modrec) {
    bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET MODPAG=?, MODREC=? WHERE COD=1").arg(Tabla(12)),
                             {modpag, modrec});
  }
  // The key leaves NUM out, which is enough while no two due dates of a test share series and
  // document.
  QStringList Claves(const QList<TVencimientoDocumento>& l) {
    QStringList r;
    for (const TVencimientoDocumento& v : l) r << v.Serie + "." + QString::number(v.Documento);
    return r;
  }
  // Reads back which rows have LIS set to "*". Values are trimmed, so padding from an engine does
  // not count, and the rows come by due date, the order in which a run walks them.
  QStringList Marcados() {
    QStringList r;
    for (const QVariantList& f : Filas(27, "SER,DOC,LIS", "VEN,SER,DOC"))
      if (f[2].toString().trimmed() == "*") r << f[0].toString().trimmed() + "." + f[1].toString();
    return r;
  }
  // On 31 March 2024 just document 1.15 falls due, so this is that one. If nothing were selected,
  // value(0) would give an empty due date and the comparisons would fail without an index out of
  // range.
  TVencimientoDocumento Primero() {
    TSeleccionDocumentos s;
    s.FechaInicial = 20240331;
    s.FechaFinal = 20240331;
    return LeerVencimientosDocumentos(s).value(0);
  }

  TRaizTemporal raiz;
  TSistemaGuionado sistema;
};

// The text drawn for an item of a laid-out page; empty when none.
QString TextoDe(const TPaginaMaquetada& p, const QString& Nombre) {
  // A label that is missing and one drawn with no text both give an empty string here; the
  // overload for lists tells them apart.
  for (const TTrazo& t : p.Trazos)
    if (t.Nombre == Nombre && t.Clase == TTrazo::Texto) return t.Cadena;
  return QString();
}
QString TextoDe(const QList<QPair<QString, QString>>& l, const QString& Nombre) {
  // A label that was never set gives "<ninguno>", while one set to an empty text gives that empty
  // text. Tests use the difference to check whether a layout touched the label at all.
  for (const auto& [n, t] : l)
    if (n == Nombre) return t;
  return QStringLiteral("<ninguno>");
}

struct CasoSeleccion {
  const char* Nombre;
  TSeleccionDocumentos Seleccion;
  // Series and document of each due date, in the order of the due dates and not of the document
  // numbers.
  QStringList Esperados;
};

// Without TipoVencimientos a series brings its own due dates and the grouping ones; 2 gives just
// the grouping ones and 3 leaves them out. 1.17 never appears because of its AGR, nor 1.18 because
// of its TIP. A final date alone drops 1.15, the one with VAL "*", while both dates together keep
// it. A document range from 5 to 0 is empty.
const CasoSeleccion kSelecciones[] = {
    {"Tipo1ConSerieTomaLaSerieYLasAgrupadas",
     {.Periodo = "2024", .SerieDocumentos = "1", .DocumentoInicial = 1, .DocumentoFinal = 99},
     {"1.15", "33333.20", "44444.1", "1.19"}},
    {"Tipo1SinSerieTomaTodas",
     {.FechaInicial = 20240101, .FechaFinal = 20241231},
     {"1.15", "33333.20", "44444.1", "A.16", "1.19"}},
    {"Tipo2SoloLasAgrupadas",
     {.SerieVencimientos = "A", .FechaInicial = 20240101, .FechaFinal = 20241231, .TipoVencimientos = 2},
     {"33333.20", "44444.1"}},
    {"Tipo3ConSerieSoloEsa",
     {.SerieVencimientos = "A", .FechaInicial = 20240101, .FechaFinal = 20241231, .TipoVencimientos = 3},
     {"A.16"}},
    {"Tipo3SinSerieNingunaAgrupada",
     {.TipoVencimientos = 3, .FecIniValidacion = 0, .FecFinValidacion = 20241231},
     {"1.15", "A.16", "1.19"}},
    {"DocumentoFinalCeroNoTomaNada",
     {.Periodo = "2024", .SerieDocumentos = "1", .DocumentoInicial = 5, .DocumentoFinal = 0},
     {}},
    {"SoloFechaFinalTomaLosNoValidados",
     {.FechaFinal = 20241231},
     {"33333.20", "44444.1", "A.16", "1.19"}},
    {"ValidadosYNoListados",
     {.Situacion = 2, .FechaInicial = 20240101, .FechaFinal = 20241231},
     {"1.15"}},
    {"ElTipoDeVencimiento",
     {.FechaInicial = 20240101, .FechaFinal = 20241231, .Tipo = "NAD"},
     {"1.19"}},
};

TEST_P(DocumentosPago, CadaSeleccionRecorreSusVencimientos) {
  for (const CasoSeleccion& c : kSelecciones) {
    SCOPED_TRACE(c.Nombre);
    EXPECT_EQ(Claves(LeerVencimientosDocumentos(c.Seleccion)), c.Esperados);
  }
  // The kind of each due date's type and its period's currency come along.
  const TVencimientoDocumento v = Primero();
  // PAG is looked up in table 28, where its TIP is 2; the due date itself stores just the code.
  EXPECT_EQ(v.TipoDocumento, 2);
  EXPECT_EQ(v.Moneda, 2);
  EXPECT_EQ(v.Cuenta, QStringLiteral("40000123"));
}

TEST_P(DocumentosPago, LosTiposYModelosQueNoImprimenMarcanSinImprimir) {
  // The fixture has no receipt or cheque, so one of each is added for kinds 4 and 1 to have
  // something to mark.
  Vencimiento("1", 21, 1, 2, 20240501, 1.0, "REC", 0, 0, "");
  Vencimiento("1", 22, 1, 2, 20240502, 1.0, "CHE", 0, 0, "");
  TSeleccionDocumentos s{.FechaInicial = 20240101, .FechaFinal = 20241231};
  struct {
    // Payment model first, then receipt model, as Modelos takes them. Model 99 has no layout for
    // kind 2, and receipt model 2 has none for kinds 4 and 1.
    int Documento, ModPag, ModRec;
    QStringList Marcados;
  } casos[] = {{3, 3, 1, {"1.19"}},
               {2, 99, 1, {"1.15", "33333.20", "44444.1", "A.16"}},
               {4, 3, 2, {"1.21"}},
               {1, 3, 2, {"1.22"}}};
  for (const auto& c : casos) {
    // The trace number joins kind and model: kind 2 with model 99 shows as 299.
    SCOPED_TRACE(c.Documento * 100 + c.ModPag);
    // Marks are cleared for each case; otherwise the result would include those of the case
    // before.
    bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET LIS=''").arg(Tabla(27)));
    Modelos(c.ModPag, c.ModRec);
    s.Documento = c.Documento;
    TSalidaGrabada salida;
    TEjecutorGuionado ejecutor;
    const TResultadoEmision r = EmitirDocumentos(s, 20140305, salida);
    // Nothing may reach the output or the print command, yet the rows end up marked: having no
    // layout counts as done and not as an error.
    EXPECT_TRUE(salida.llamadas.isEmpty()) << salida.llamadas.join(',').toStdString();
    EXPECT_TRUE(ejecutor.llamadas.isEmpty());
    EXPECT_EQ(Marcados(), c.Marcados);
    EXPECT_TRUE(r.Errores.isEmpty());
  }
}

TEST_P(DocumentosPago, UnDocumentoQueNoSeProduceNoSeMarca) {
  // Payment model 1 gives TF60A, one sheet per document, so each result can be marked by itself.
  Modelos(1, 1);
  TSalidaGrabada salida;
  salida.fallar = {20};
  QStringList progreso;
  const TResultadoEmision r =
      EmitirDocumentos({.Documento = 2, .FechaInicial = 20240101, .FechaFinal = 20241231}, 20140305, salida,
                       [&](const QString& t) { progreso << t; });
  EXPECT_EQ(r.Errores, QStringList{"fallo 20"});
  // Four PAG due dates are in range and document 20 fails, which leaves three marked. The run goes
  // on after the failure, as 44444.1 and A.16 show.
  EXPECT_EQ(r.Marcados, 3);
  EXPECT_EQ(Marcados(), (QStringList{"1.15", "44444.1", "A.16"}));
  EXPECT_EQ(progreso.first(), QStringLiteral("Serie: 1 Documento: 15"));
  // Progress is told for all four documents, the failed one too, so it counts documents tried and
  // not documents marked.
  EXPECT_EQ(progreso.size(), 4);
}

TEST_P(DocumentosPago, LosPagaresDeTresEnPaginaSalenAlCuartoAlSeptimoYAlFinal) {
  Modelos(11, 1);
  // Four more notes after the four of the fixture make eight, due from 1 to 4 May, so they follow
  // the others in due date order.
  for (int d = 30; d < 34; ++d) Vencimiento("B", d, 1, 2, 20240501 + d - 30, 5.0, "PAG", 0, 0, "");
  TSalidaGrabada salida;
  const TResultadoEmision r =
      EmitirDocumentos({.Documento = 2, .FechaInicial = 20240101, .FechaFinal = 20241231}, 20140305, salida);
  const QString f = QString::number(int(TFormaDocumento::Pagare11)) + ":";
  // Eight notes fill sheets of 3, 3 and 2. A sheet is closed when the next note needs a new one,
  // before the fourth and the seventh, and once more at the end for the last two.
  EXPECT_EQ(salida.llamadas,
            (QStringList{f + "1.15.1 nota 1", f + "33333.20.1 nota 2", f + "44444.1.3 nota 3", "pagina",
                         f + "A.16.1 nota 1", f + "B.30.1 nota 2", f + "B.31.1 nota 3", "pagina",
                         f + "B.32.1 nota 1", f + "B.33.1 nota 2", "pagina"}));
  EXPECT_EQ(r.Marcados, 8);

  // A last page that does not come out leaves its notes unmarked.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET LIS=''").arg(Tabla(27)));
  // The first run marked everything, so the marks were cleared and a fresh output is used. Up to
  // 31 March there is one note, and its page is closed just at the end of the run.
  TSalidaGrabada otra;
  otra.fallarPagina = true;
  const TResultadoEmision sin =
      EmitirDocumentos({.Documento = 2, .FechaInicial = 20240101, .FechaFinal = 20240331}, 20140305, otra);
  EXPECT_EQ(sin.Errores, QStringList{"sin página"});
  // Producir succeeded for the note, but it may be marked only once its page has come out, so a
  // failed page leaves it for another run.
  EXPECT_TRUE(Marcados().isEmpty());
}

TEST_P(DocumentosPago, LosValoresDelDocumentoSonLosDeSuVencimiento) {
  const TValoresDocumento v = ValoresDocumento(Primero(), PlanForma(TFormaDocumento::TF60A), 20140305);
  EXPECT_EQ(v.FechaEmisionLetra, QStringLiteral("5 de Marzo de 2014"));
  EXPECT_EQ(v.NumeroDocumento, QStringLiteral("1.15.1"));
  EXPECT_EQ(v.FechaFactura, QStringLiteral("01/03/2024"));
  EXPECT_EQ(v.ImporteTexto, QStringLiteral("1.234,56"));
  EXPECT_EQ(v.TotalFacturaTexto, QStringLiteral("1.234,56"));
  // The header is dated in 2024, and headers from 1 January 2008 on use subaccount file 415;
  // earlier ones use file 5.
  EXPECT_EQ(v.FicheroSubcuentas, 415);
  EXPECT_EQ(v.Parte.Nombre, QStringLiteral("Suministros Ñandú, S.A."));
  EXPECT_EQ(v.Parte.LineaPoblacion(), QStringLiteral("08001 Barcelona"));
  EXPECT_EQ(v.Banco.NombreEntidad, QStringLiteral("Banco Ejemplo"));
  EXPECT_EQ(v.Banco.LineaPoblacionBanco(), QStringLiteral("28013 - Madrid"));
  // The four parts are padded to their widths and joined without separators, so a lost zero in the
  // entity, the check digits or the account would shift the whole number.
  EXPECT_EQ(v.Banco.TextoEntidad() + v.Banco.TextoSucursal() + v.Banco.TextoDC() + v.Banco.TextoCuenta(),
            QStringLiteral("00491500050012345678"));
  EXPECT_EQ(v.Banco.IBAN(), CCCaIBAN(QStringLiteral("00491500050012345678"), true));
  EXPECT_EQ(v.PoblacionEmpresa, QStringLiteral("Madrid"));
  // The text breaks between words at 46 characters. The first line has 45, and adding a space and
  // "Y" would make 47, so "Y" starts the second line.
  EXPECT_EQ(v.ImporteLetra(46),
            (QStringList{"MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA", "Y SEIS EUROS"}));

  // A header without FECFAC gives its FEC; a party that is not there, empty.
  TVencimientoDocumento otro = Primero();
  // Just the copy changes: document 17 has a header whose FECFAC is 0, and the account is one
  // without a subaccount, so both fallbacks are seen at once.
  otro.Documento = 17;
  otro.Cuenta = QStringLiteral("40099999");
  const TValoresDocumento w = ValoresDocumento(otro, PlanForma(TFormaDocumento::Pagare11), 0);
  EXPECT_EQ(w.FechaFactura, QStringLiteral("02/03/2024"));
  EXPECT_FALSE(w.Parte.Encontrada);
  EXPECT_TRUE(w.Parte.Nombre.isEmpty());
  EXPECT_TRUE(w.Parte.LineaPoblacion().isEmpty());
  // Date 0 is not refused: day and year print as 0 and the month stays empty, which leaves two
  // spaces between the words.
  EXPECT_EQ(w.FechaEmisionLetra, QStringLiteral("0 de  de 0"));
}

TEST_P(DocumentosPago, LosMiembrosDeUnaAgrupacionEnOrdenDeClave) {
  // Group 44444 NUM 3: twelve more members of the same party and due date,
  // and one of another party.
  for (int d = 40; d < 52; ++d) {
    // The amount of the due date is d and the invoice total is twice that, so a test can tell
    // which of the two was used.
    Vencimiento("1", d, 1, 2, 20240415, d, "PAG", 3, 0, "");
    Fila(6, {{"EJE", "2024"}, {"SER", "1"}, {"COD", d}, {"FEC", 20240305}, {"FAC", QString("F-%1").arg(d)},
             {"FECFAC", 20240304}, {"TOTFAC", d * 2.0}, {"CLIPRO", "40000123"}});
  }
  Fila(27, {{"EJE", "2024"}, {"SER", "1"}, {"DOC", 60}, {"NUM", 1}, {"TIP", 2}, {"CLIPRO", "40000001"},
            {"VEN", 20240415}, {"IMP", 1.0}, {"AGR", 3}});
  // With kind 2 just grouping lines are read, and 44444.1 is the one due on 15 April; its members
  // share that date but stay out.
  TSeleccionDocumentos s{.FechaInicial = 20240415, .FechaFinal = 20240415, .TipoVencimientos = 2};
  const TVencimientoDocumento g = LeerVencimientosDocumentos(s).value(0);
  ASSERT_EQ(g.Serie, QStringLiteral("44444"));
  const TValoresDocumento d = ValoresDocumento(g, PlanForma(TFormaDocumento::TF60D), 20140305);
  // Thirteen members qualify, 17 and 40 to 51, but the layout has ten lines. They hold 17 and then
  // 40 to 48, so the last one is F-48.
  ASSERT_EQ(d.Miembros.size(), 10);
  EXPECT_EQ(d.Miembros[0].Factura, QStringLiteral("F-2024/017"));
  EXPECT_EQ(d.Miembros[0].FechaFactura, QStringLiteral("02/03/2024"));
  EXPECT_EQ(d.Miembros[1].Factura, QStringLiteral("F-40"));
  EXPECT_EQ(d.Miembros[1].FechaFactura, QStringLiteral("04/03/2024"));
  EXPECT_EQ(d.Miembros[9].Factura, QStringLiteral("F-48"));
  const TValoresDocumento c = ValoresDocumento(g, PlanForma(TFormaDocumento::Cheque1), 20140301);
  // The cheque has twelve lines, so the same group now reaches document 50. The limit belongs to
  // the layout's plan and not to the group.
  ASSERT_EQ(c.Miembros.size(), 12);
  EXPECT_EQ(c.Miembros[11].Factura, QStringLiteral("F-50"));
  // 50.0 is the member's own amount; its invoice total is 100.0.
  EXPECT_EQ(c.Miembros[11].Importe, 50.0);
  // The members belong to 2024, the default period, so their headers are read from the current
  // data and not from a previous period's.
  EXPECT_FALSE(c.Miembros[11].Anterior);
  // A layout without invoice lines reads none.
  EXPECT_TRUE(ValoresDocumento(g, PlanForma(TFormaDocumento::TF60A), 20140305).Miembros.isEmpty());
}

TEST_P(DocumentosPago, UnaBaseAnteriorQueNoEsUnCodigoDeEmpresaNoSeLee) {
  // Period 2025 names 2024 as its previous one in a database of a code that
  // is not a company code: the member's line is left empty, no path is
  // built from it.
  ParametrosActual().PeriodoDefecto = QStringLiteral("2025");
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET BDANT=? WHERE COD='2025'").arg(Tabla(20)),
                           {QStringLiteral("../EM")});
  TSeleccionDocumentos s{.FechaInicial = 20240415, .FechaFinal = 20240415, .TipoVencimientos = 2};
  const TValoresDocumento c =
      ValoresDocumento(LeerVencimientosDocumentos(s).value(0), PlanForma(TFormaDocumento::Cheque1), 20140301);
  // Just the fixture's 1.17 is in the group here. It still takes a line although its header cannot
  // be read.
  ASSERT_EQ(c.Miembros.size(), 1);
  EXPECT_TRUE(c.Miembros[0].Anterior);
  EXPECT_FALSE(c.Miembros[0].Cabecera);
  EXPECT_TRUE(c.Miembros[0].Factura.isEmpty());
  // Its line prints no amount of a header that was not read.
  EXPECT_EQ(TextoDe(TextosInformeDocumento(TFormaDocumento::Cheque1, c), "EtiIMP1"), QString());
}

// The text layouts.
struct CasoTexto {
  const char* Nombre;
  int Modelo;
  int Moneda;
  // Goes into NOMCLI of the header. When it is empty the layout uses the name of the subaccount.
  QString NomCli;
  // Keys count from 1, like the lines on paper. A line that is not listed must be empty, and the
  // test checks that as well.
  QMap<int, QString> Lineas;  // the lines that are not empty
  int Total;
};

// Models differ in columns, in capitals and in how they name the currency. Model 5 leaves EUROS
// out but writes PESETAS, with the feminine DOSCIENTAS and COMA for CON. Model 12 keeps the name
// as stored and cuts the town to 30 characters, which then touches the day: "del No5Marzo". Model
// 14 prints years with two digits.
const CasoTexto kTextos[] = {
    {"Modelo3", 3, 2, "",
     {{4, QString(12, ' ') + "31/03/2024" + QString(22, ' ') + "#1.234,56#"},
      {6, "   SUMINISTROS ÑANDÚ, S.A."},
      {7, QString(10, ' ') + "MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA"},
      {8, "   Y SEIS EUROS"},
      {9, QString(18, ' ') + ", a 5 de Marzo de 2014"}},
     17},
    {"Modelo5SinMoneda", 5, 2, "",
     {{4, QString(12, ' ') + "31/03/2024" + QString(22, ' ') + "#1.234,56#"},
      {6, "   SUMINISTROS ÑANDÚ, S.A."},
      {7, QString(10, ' ') + "MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA"},
      {8, "   Y SEIS"},
      {9, QString(18, ' ') + ", a 5 de Marzo de 2014"}},
     17},
    {"Modelo5EnPesetas", 5, 1, "",
     {{4, QString(12, ' ') + "31/03/2024" + QString(22, ' ') + "#1.234,56#"},
      {6, "   SUMINISTROS ÑANDÚ, S.A."},
      {7, QString(10, ' ') + "MIL DOSCIENTAS TREINTA Y CUATRO COMA CINCUENTA"},
      {8, "   Y SEIS PESETAS"},
      {9, QString(18, ' ') + ", a 5 de Marzo de 2014"}},
     17},
    {"Modelo12ConElNombreGuardado", 12, 2, "",
     {{4, "    31    MARZO        2024" + QString(14, ' ') + "#1.234,56#"},
      {6, "     Suministros Ñandú, S.A."},
      {7, "      MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA Y SEIS"},
      {8, "      EUROS"},
      {9, "         Villanueva de la Cañada del No5Marzo" + QString(12, ' ') + "2014"}},
     18},
    {"Modelo12ConElNombreDeLaFactura", 12, 2, "Ñandú Pagos",
     {{4, "    31    MARZO        2024" + QString(14, ' ') + "#1.234,56#"},
      {6, "     Ñandú Pagos"},
      {7, "      MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA Y SEIS"},
      {8, "      EUROS"},
      {9, "         Villanueva de la Cañada del No5Marzo" + QString(12, ' ') + "2014"}},
     18},
    {"Modelo6", 6, 2, "",
     {{3, QString(12, ' ') + "31/03/2024" + QString(22, ' ') + "#1.234,56#"},
      {6, "   SUMINISTROS ÑANDÚ, S.A."},
      {7, QString(10, ' ') + "MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA"},
      {8, "   Y SEIS EUROS"},
      {9, QString(18, ' ') + ", a 5 de Marzo de 2014"}},
     18},
    {"Modelo10", 10, 2, "",
     {{4, "     31  Marzo" + QString(7, ' ') + "2024" + QString(19, ' ') + "#1.234,56#"},
      {6, "  SUMINISTROS ÑANDÚ, S.A."},
      {7, "    MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA"},
      {8, "     Y SEIS"},
      {9, QString(37, ' ') + "5" + QString(6, ' ') + "Marzo" + QString(5, ' ') + "2014"}},
     18},
    {"Modelo15", 15, 2, "",
     {{4, QString(10, ' ') + "31" + QString(6, ' ') + "Marzo" + QString(13, ' ') + "2024" + QString(9, ' ') +
              "#1.234,56#"},
      {6, "  SUMINISTROS ÑANDÚ, S.A."},
      {7, "    MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA"},
      {8, "     Y SEIS"},
      {9, QString(37, ' ') + "5" + QString(6, ' ') + "Marzo" + QString(11, ' ') + "2014"}},
     18},
    {"Modelo14", 14, 2, "",
     {{4, "         31    Marzo" + QString(11, ' ') + "24" + QString(11, ' ') + "#1.234,56#"},
      {6, "     SUMINISTROS ÑANDÚ, S.A."},
      {7, "       MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA"},
      {8, "    Y SEIS"},
      {9, QString(39, ' ') + "5     Marzo" + QString(12, ' ') + "14"}},
     18},
};

TEST_P(DocumentosPago, LosModelosDeTextoLineaALinea) {
  for (const CasoTexto& c : kTextos) {
    SCOPED_TRACE(c.Nombre);
    TVencimientoDocumento v = Primero();
    v.Moneda = c.Moneda;
    // Model 12 gets a town longer than its field so that the cut is seen; the other models go back
    // to Madrid, since the parameter stays set from one case to the next.
    ParametrosActual().Poblacion = c.Modelo == 12 ? QStringLiteral("Villanueva de la Cañada del Norte y Sur")
                                                  : QStringLiteral("Madrid");
    // Written for each case, also when empty, so the name of one case does not reach the next. It
    // has to come before ValoresDocumento, which reads the header.
    bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET NOMCLI=? WHERE COD=15").arg(Tabla(6)), {c.NomCli});
    const QStringList l = LineasDocumentoTexto(c.Modelo, ValoresDocumento(v, PlanForma(TFormaDocumento::Texto, c.Modelo), 20140305));
    // The size is asserted first because the loop indexes up to Total; a shorter list would be
    // read past its end.
    ASSERT_EQ(l.size(), c.Total);
    for (int i = 1; i <= c.Total; ++i) EXPECT_EQ(l[i - 1], c.Lineas.value(i)) << "línea " << i;
  }
}

TEST_P(DocumentosPago, ElModelo14PoneElVencimientoEnSusColumnas) {
  TVencimientoDocumento v = Primero();
  // A day of one digit: if the columns were built by joining texts, the month would move one place
  // to the left.
  v.Vencimiento = 20140305;
  const QStringList l =
      LineasDocumentoTexto(14, ValoresDocumento(v, PlanForma(TFormaDocumento::Texto, 14), 20140305));
  EXPECT_EQ(l[3].mid(9, 1), QStringLiteral("5"));
  EXPECT_EQ(l[3].mid(15, 5), QStringLiteral("Marzo"));
  EXPECT_EQ(l[3].mid(31, 2), QStringLiteral("14"));
}

TEST_P(DocumentosPago, ElModelo3SeEnviaEnBrutoALaMatricialComoElDorado) {
  TEjecutorGuionado ejecutor;
  QString error;
  // The number after the values is the printer's position in the system's list, so 1 is Matricial.
  ASSERT_TRUE(ImprimirDocumentoTexto(3, ValoresDocumento(Primero(), PlanForma(TFormaDocumento::Texto, 3), 20140305), 1,
                                     error))
      << error.toStdString();
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  EXPECT_EQ(ejecutor.llamadas[0].Programa, QStringLiteral("lp"));
  // The raw option makes lp pass the bytes on as they are, which a text layout placed by columns
  // depends on.
  EXPECT_EQ(ejecutor.llamadas[0].Argumentos.mid(0, 4),
            (QStringList{"-d", "Matricial", "-o", "raw"}));
  QFile dorado(CarpetaDorados() + QStringLiteral("/../documentos/MODELO3.TXT"));
  ASSERT_TRUE(dorado.open(QIODevice::ReadOnly));
  // DiferenciaConDorado gives an empty text when the bytes are equal, so a failure shows the
  // difference itself.
  EXPECT_EQ(DiferenciaConDorado(ejecutor.llamadas[0].BytesUltimo, dorado.readAll()), QString());

  // A print command that fails leaves the document not printed.
  ejecutor.codigo = 1;
  EXPECT_FALSE(ImprimirDocumentoTexto(3, ValoresDocumento(Primero(), PlanForma(TFormaDocumento::Texto, 3), 20140305),
                                      1, error));
  EXPECT_EQ(error, QStringLiteral("No se ha podido imprimir en la impresora Matricial"));
  // Position 7 is past the two printers of the list, so it fails with its own message and not with
  // the one for a failed command.
  EXPECT_FALSE(ImprimirDocumentoTexto(3, ValoresDocumento(Primero(), PlanForma(TFormaDocumento::Texto, 3), 20140305),
                                      7, error));
  EXPECT_EQ(error, QStringLiteral("La impresora matricial no está instalada"));
}


// ---- Page forms and report layouts ----

struct CasoCaja {
  const char* Forma;
  const char* Etiqueta;
  // The label's box in millimetres from the top-left corner of the A4 sheet.
  double Izquierda, Arriba, Ancho, Alto;  // mm
  // True for labels aligned to the right, mostly amounts: their ink is checked against the right
  // edge, as the left one depends on the length of the text.
  bool Derecha;
};

// A label's box at 300 dpi from the sheet's top-left corner: the ink of its
// own name starts just inside its left (or ends just inside its right) and
// top edges.
TEST_P(DocumentosPago, LasFormasDejanCadaEtiquetaEnSusMilimetros) {
  const CasoCaja casos[] = {
      {"TF60A", "NombreProveedor", 104.0, 40.7, 88.4, 5.3, false},
      {"TF60A", "Cuenta", 125.7, 263.8, 56.4, 5.3, false},
      {"TF60B", "FechaDetalle", 28.3, 116.9, 158.2, 5.3, false},
      {"TF60B", "ImporteFactura", 141.8, 9.5, 28.0, 5.3, true},
      {"TF60C", "Factura1", 34.1, 110.1, 33.3, 5.3, false},
      {"TF60C", "Observaciones10", 125.1, 166.7, 72.0, 5.3, false},
      {"TF60D", "NumeroFactura10", 49.5, 196.8, 33.3, 5.3, false},
      {"TF60D", "ImporteFactura1", 147.1, 149.2, 31.2, 5.3, true},
      {"TF60E", "Direccion2", 79.4, 263.5, 90.2, 5.3, false},
      {"TF60E", "CCC1", 173.6, 252.9, 15.9, 5.3, false},
  };
  QString error;
  const auto proyecto = LeerDefinicionInforme(FicheroFormasDocumento(), &error);
  ASSERT_TRUE(proyecto) << error.toStdString();
  for (const CasoCaja& c : casos) {
    SCOPED_TRACE(std::string(c.Forma) + "." + c.Etiqueta);
    TInformeDefinido* informe = proyecto->Informe(QString::fromLatin1(c.Forma));
    ASSERT_TRUE(informe);
    TPaginaInforme* pagina = informe->Pagina(QStringLiteral("Pagina1"));
    ASSERT_TRUE(pagina);
    EXPECT_DOUBLE_EQ(pagina->Ancho, 210);
    EXPECT_DOUBLE_EQ(pagina->Alto, 297);
    // Each label is given its own name as text, so that it has ink to measure even when the form
    // leaves it blank. The loaded project keeps the change, which does no harm when a form comes
    // up again.
    for (TElementoInforme& e : pagina->Elementos) e.Texto = e.Nombre;
    const QImage imagen = ImagenPaginaInforme(MaquetarInforme(*informe).value(0), 300);
    // 210 mm at 300 dpi are 2480.3 pixels, cut to 2480. A different width would mean another
    // scale, and the measures below would be wrong.
    ASSERT_EQ(imagen.width(), 2480);
    // The sheet, to be looked at.
    QDir().mkpath(QStringLiteral("artefactos"));
    imagen.save(QStringLiteral("artefactos/%1.png").arg(QString::fromLatin1(c.Forma)));
    // Pixels per millimetre, about 11.81. A left edge at 104.0 mm falls on pixel 1228.
    const double ppm = 300 / 25.4;
    const int x0 = qRound(c.Izquierda * ppm), y0 = qRound(c.Arriba * ppm);
    const int x1 = qRound((c.Izquierda + c.Ancho) * ppm), y1 = qRound((c.Arriba + c.Alto) * ppm);
    // The ink inside a band around the box.
    int izq = 1 << 30, der = -1, arr = 1 << 30;
    // The band reaches a little past the box on the left, top and right, so that ink which sticks
    // out is seen and not just missed.
    for (int y = y0 - 8; y < y1; ++y)
      for (int x = x0 - 10; x < x1 + 10; ++x)
        if (qGray(imagen.pixel(x, y)) < 128) {
          izq = qMin(izq, x);
          der = qMax(der, x);
          arr = qMin(arr, y);
        }
    // Twelve pixels are about 1 mm: the text must stay within the edge it is aligned to, yet start
    // or end close to it.
    if (c.Derecha) {
      EXPECT_LE(der, x1);
      EXPECT_GE(der, x1 - 12);
    } else {
      EXPECT_GE(izq, x0);
      EXPECT_LE(izq, x0 + 12);
    }
    EXPECT_GE(arr, y0);
    EXPECT_LE(arr, y0 + 20);
  }
}

TEST_P(DocumentosPago, ElReciboLlevaLaFechaEnNumerosYElImporteALaDerecha) {
  TVencimientoDocumento v = Primero();
  const QMap<QString, QString> t =
      TextosFormaDocumento(TFormaDocumento::TF60B, ValoresDocumento(v, PlanForma(TFormaDocumento::TF60B), 20140305));
  // The receipt prints the day and month without a leading zero and the year with two digits, so
  // 20140305 gives 5, 3 and 14.
  EXPECT_EQ(t.value("DiaLibramiento") + "|" + t.value("MesLibramiento") + "|" + t.value("AnoLibramiento"),
            QStringLiteral("5|3|14"));
  EXPECT_EQ(t.value("FechaDetalle"), QStringLiteral("En Madrid, a 5 de MARZO de 2014"));
  EXPECT_EQ(t.value("Moneda"), QStringLiteral("EUROS"));
  EXPECT_EQ(t.value("ImporteFactura"), QStringLiteral("#1.234,56#"));
  EXPECT_EQ(t.value("Linea2"),
            QStringLiteral("En este Acto, MUÑOZ & HIJOS, S.L. entrega a la empresa SUMINISTROS ÑANDÚ, S.A.,"));
  EXPECT_EQ(t.value("Linea3"),
            QStringLiteral("el recibo correspondiente a PAGO FACTURA - F-2024/015 el cual recoge en su nombre,"));
  EXPECT_EQ(t.value("CCC1") + t.value("CCC2") + t.value("DC") + t.value("Cuenta"),
            QStringLiteral("00491500050012345678"));
  // Currency 1 gives the singular PESETA on this form, unlike EUROS for currency 2.
  v.Moneda = 1;
  EXPECT_EQ(TextosFormaDocumento(TFormaDocumento::TF60B,
                                 ValoresDocumento(v, PlanForma(TFormaDocumento::TF60B), 20140305))
                .value("Moneda"),
            QStringLiteral("PESETA"));
  QString error;
  const TPaginaMaquetada p =
      PaginaFormaDocumento(TFormaDocumento::TF60B, ValoresDocumento(Primero(), PlanForma(TFormaDocumento::TF60B), 20140305),
                           error)
          .value(0);
  // The drawn item is looked up by its text, which shows that the amount reached the page and kept
  // the alignment of the form.
  const TTrazo* importe = p.Trazo(QStringLiteral("#1.234,56#"));
  ASSERT_TRUE(importe);
  EXPECT_TRUE(importe->Alineacion & Qt::AlignRight);
  // The fixed labels keep their own texts.
  EXPECT_EQ(TextoDe(p, "QRLabel4"), QStringLiteral("Fdo.:"));
}

TEST_P(DocumentosPago, UnaHojaNoGuardaNadaDeLaAnterior) {
  QList<QList<TPaginaMaquetada>> impresas;
  QList<TOpcionesImpresion> opciones;
  // The printer function stands in for the real one and keeps the pages. It holds references to
  // the test's own lists, so it is taken away again before they go out of scope; returning true
  // means printed.
  EstablecerImpresoraInformes([&](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion& o) {
    impresas << p;
    opciones << o;
    return true;
  });
  // Position 0 of the printer list is Grafica, the name that the options must carry.
  a->IGraficaIndice = 0;
  // The same output object produces both documents, since what is tested is whether the first one
  // leaves texts behind in it.
  TSalidaDocumentosPrograma salida;
  QString error;
  const TPlanDocumento plan = PlanForma(TFormaDocumento::TF60C);
  ASSERT_TRUE(salida.Producir(plan, ValoresDocumento(Primero(), plan, 20140305), error)) << error.toStdString();
  // The second due date: a header and a party that are not there.
  TVencimientoDocumento otro = Primero();
  otro.Documento = 99;
  // The bank comes from this account, so one without a subaccount leaves the bank's labels with
  // nothing to show.
  otro.CobroPago = QStringLiteral("57299999");
  ASSERT_TRUE(salida.Producir(plan, ValoresDocumento(otro, plan, 20140306), error));
  EstablecerImpresoraInformes({});
  ASSERT_EQ(impresas.size(), 2);
  EXPECT_EQ(opciones[0].Impresora, QStringLiteral("Grafica"));
  const QStringList primera = impresas[0].value(0).Textos();
  const QStringList segunda = impresas[1].value(0).Textos();
  // Each text must be on the first sheet and absent from the second. Without the first half, a
  // text that was never printed would pass unnoticed.
  for (const char* t : {"Suministros Ñandú, S.A.", "Av. Diagonal 100", "08001 Barcelona", "Barcelona",
                        "08001 Barcelona Barcelona", "40000123", "Banco Ejemplo", "Oficina Centro", "0049", "F-2024/015",
                        "01/03/2024", "1.234,56"}) {
    EXPECT_TRUE(primera.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(segunda.contains(QString::fromUtf8(t))) << t;
  }
  EXPECT_EQ(TextoDe(impresas[1].value(0), "NombreProveedor"), QString());
  EXPECT_EQ(TextoDe(impresas[1].value(0), "NombreEntidad"), QString());
}

TEST_P(DocumentosPago, ElPagareDeAgrupacionListaDiezFacturasEnEuros) {
  for (int d = 40; d < 51; ++d) {
    Vencimiento("1", d, 1, 2, 20240415, d, "PAG", 3, 0, "");
    // Invoice dates run from 1 March for document 40 up to 11 March for document 50, so the date
    // printed tells which member it was taken from.
    Fila(6, {{"EJE", "2024"}, {"SER", "1"}, {"COD", d}, {"FEC", 20240305}, {"FAC", QString("F-%1").arg(d)},
             {"FECFAC", 20240300 + d - 39}, {"TOTFAC", d * 2.0}, {"CLIPRO", "40000123"}});
  }
  TSeleccionDocumentos s{.FechaInicial = 20240415, .FechaFinal = 20240415, .TipoVencimientos = 2};
  TVencimientoDocumento g = LeerVencimientosDocumentos(s).value(0);
  // The group is set to pesetas on purpose: its amounts must still come out in euros.
  g.Moneda = 1;
  const TPlanDocumento plan = PlanForma(TFormaDocumento::TF60D);
  const QMap<QString, QString> t = TextosFormaDocumento(TFormaDocumento::TF60D, ValoresDocumento(g, plan, 20140305));
  EXPECT_EQ(t.value("ImportePagare"), QStringLiteral("75,00 Euros."));
  EXPECT_EQ(t.value("CantidadLetra1"), QStringLiteral("SETENTA Y CINCO EUROS"));
  EXPECT_EQ(t.value("NumeroFactura1"), QStringLiteral("F-2024/017"));
  EXPECT_EQ(t.value("NumeroFactura10"), QStringLiteral("F-48"));
  // The tenth line shows the invoice total of document 48, twice 48, and not the amount of its due
  // date.
  EXPECT_EQ(t.value("ImporteFactura10"), QStringLiteral("96,00"));
  EXPECT_FALSE(t.contains("NumeroFactura11"));
  // The date comes from the last listed invoice, F-48, dated 9 March; documents 49 and 50 are past
  // the tenth line and do not count.
  EXPECT_EQ(t.value("FechaPagare"), QStringLiteral("09/03/2024"));
  // Not a group: line 1 alone, in the period's pesetas.
  TVencimientoDocumento v = Primero();
  v.Moneda = 1;
  const QMap<QString, QString> u = TextosFormaDocumento(TFormaDocumento::TF60D, ValoresDocumento(v, plan, 20140305));
  EXPECT_EQ(u.value("NumeroFactura1"), QStringLiteral("F-2024/015"));
  EXPECT_FALSE(u.contains("NumeroFactura2"));
  EXPECT_TRUE(u.value("ImportePagare").endsWith(" Ptas."));
  EXPECT_TRUE(u.value("CantidadLetra2").endsWith(" PESETAS"));
  EXPECT_EQ(u.value("FechaPagare"), QStringLiteral("01/03/2024"));
}

TEST_P(DocumentosPago, ElChequeLlevaLaFechaEnLetraYDoceFacturas) {
  // No header rows are added, so what a line shows for documents 40 to 52 has to come from the due
  // dates themselves.
  for (int d = 40; d < 53; ++d) Vencimiento("1", d, 1, 2, 20240415, d, "PAG", 3, 0, "");
  TSeleccionDocumentos s{.FechaInicial = 20240415, .FechaFinal = 20240415, .TipoVencimientos = 2};
  const TPlanDocumento plan = PlanForma(TFormaDocumento::Cheque1);
  const TValoresDocumento v = ValoresDocumento(LeerVencimientosDocumentos(s).value(0), plan, 20140301);
  const auto l = TextosInformeDocumento(TFormaDocumento::Cheque1, v);
  // The day is written as a feminine word and the year with a thousands point, so 20140301 gives
  // "Una" and "2.014".
  EXPECT_EQ(TextoDe(l, "EtiFechaLetras"), QStringLiteral("Madrid a Una de Marzo de 2.014"));
  EXPECT_EQ(TextoDe(l, "EtiIMP12"), QStringLiteral("50,00"));
  EXPECT_EQ(TextoDe(l, "EtiVto12"), QStringLiteral("15/04/2024"));
  EXPECT_EQ(TextoDe(l, "EtiFAC13"), QStringLiteral("<ninguno>"));
  EXPECT_EQ(TextoDe(l, "EtiImporte"), QStringLiteral("**75,00 € **"));
  EXPECT_EQ(TextoDe(l, "EtiImporteLetra1"), QStringLiteral("SETENTA Y CINCO EUROS"));
  // Without a town the date starts with the day and the "a" goes as well. The parameter is cleared
  // before the values are read, because they carry the town with them.
  ParametrosActual().Poblacion.clear();
  EXPECT_EQ(TextoDe(TextosInformeDocumento(TFormaDocumento::Cheque1, ValoresDocumento(Primero(), plan, 20140321)),
                    "EtiFechaLetras"),
            QStringLiteral("Veintiuna de Marzo de 2.014"));
}

TEST_P(DocumentosPago, SinProveedorNiFacturaLasEtiquetasQuedanVacias) {
  TVencimientoDocumento v = Primero();
  v.Documento = 99;  // no entry header: no party, no bank
  // The due date has an invoice number of its own, so that has to be emptied too for the letter's
  // concept to stay unset.
  v.Factura.clear();
  const TPlanDocumento ocho = PlanForma(TFormaDocumento::Pagare8);
  const auto l = TextosInformeDocumento(TFormaDocumento::Pagare8, ValoresDocumento(v, ocho, 20140305));
  for (const char* e : {"EtiProveedor1", "EtiProveedor2", "EtiProveedor3", "EtiProveedor4", "EtiVencimiento1",
                        "EtiEmpresa", "EtiTxtEntidad", "EtiCuenta"})
    EXPECT_EQ(TextoDe(l, e), QStringLiteral("<ninguno>")) << e;
  const auto c = TextosInformeDocumento(TFormaDocumento::CartaMoriel,
                                        ValoresDocumento(v, PlanForma(TFormaDocumento::CartaMoriel), 20140305));
  EXPECT_EQ(TextoDe(c, "EtiConcepto"), QStringLiteral("<ninguno>"));
  const auto con = TextosInformeDocumento(TFormaDocumento::CartaMoriel,
                                          ValoresDocumento(Primero(), PlanForma(TFormaDocumento::CartaMoriel), 20140305));
  EXPECT_EQ(TextoDe(con, "EtiConcepto"), QStringLiteral("PAGO FRA. Nº F-2024/015"));

  // Through the driver, the items not set print empty on the sheet, and the
  // logo that is not there is hidden.
  QList<QList<TPaginaMaquetada>> impresas;
  EstablecerImpresoraInformes([&](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
    impresas << p;
    return true;
  });
  TSalidaDocumentosPrograma salida;
  QString error;
  const TPlanDocumento nueve = PlanForma(TFormaDocumento::Pagare9);
  ASSERT_TRUE(salida.Producir(nueve, ValoresDocumento(Primero(), nueve, 20140305), error)) << error.toStdString();
  // The same output prints the full document first and the one without party second, so a label
  // kept from the first would show on the second sheet.
  ASSERT_TRUE(salida.Producir(nueve, ValoresDocumento(v, nueve, 20140305), error)) << error.toStdString();
  EstablecerImpresoraInformes({});
  ASSERT_EQ(impresas.size(), 2);
  EXPECT_EQ(TextoDe(impresas[0].value(0), "EtiProveedor1"), QStringLiteral("Suministros Ñandú, S.A."));
  EXPECT_EQ(TextoDe(impresas[0].value(0), "EtiImporte"), QStringLiteral("#1.234,56#"));
  EXPECT_EQ(TextoDe(impresas[0].value(0), "EtiCantidad1"), QStringLiteral("//MIL DOSCIENTOS TREINTA Y CUATRO CON"));
  EXPECT_EQ(TextoDe(impresas[1].value(0), "EtiProveedor1"), QString());
  EXPECT_EQ(TextoDe(impresas[1].value(0), "EtiTxtEntidad"), QString());
  // No logo file has been put under the root at this point, so the sheet must draw no picture, not
  // even an empty one.
  for (const TTrazo& t : impresas[0].value(0).Trazos) EXPECT_NE(t.Clase, TTrazo::Imagen);
}

TEST_P(DocumentosPago, ElLogoDeLosPagaresSeBuscaBajoLaRaiz) {
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  QDir().mkpath(raiz.Ruta("VZK"));
  // The logo is written under the test's root, which SetUp has given to the program as its own.
  ASSERT_TRUE(logo.save(raiz.Ruta("VZK/LOGO.JPG"), "JPG"));
  QList<TPaginaMaquetada> impresa;
  EstablecerImpresoraInformes([&](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
    impresa = p;
    return true;
  });
  TSalidaDocumentosPrograma salida;
  QString error;
  const TPlanDocumento nueve = PlanForma(TFormaDocumento::Pagare9);
  ASSERT_TRUE(salida.Producir(nueve, ValoresDocumento(Primero(), nueve, 20140305), error)) << error.toStdString();
  EstablecerImpresoraInformes({});
  int imagenes = 0;
  // Counts just pictures that really hold an image, so an empty frame for a logo that was not
  // loaded would not pass.
  for (const TTrazo& t : impresa.value(0).Trazos) imagenes += t.Clase == TTrazo::Imagen && !t.Figura.isNull();
  // One file is drawn twice on the sheet of this layout.
  EXPECT_EQ(imagenes, 2);
}

TEST_P(DocumentosPago, SietePagaresDeTresEnPaginaDanTresHojas) {
  Modelos(11, 1);
  // Three notes of series B after the four of the fixture make seven. Their amount equals the
  // document number, which tells them apart on the sheets, and each has a header because the party
  // is found through it.
  for (int d = 30; d < 33; ++d) {
    Vencimiento("B", d, 1, 2, 20240501 + d - 30, d, "PAG", 0, 0, "");
    Fila(6, {{"EJE", "2024"}, {"SER", "B"}, {"COD", d}, {"FEC", 20240301}, {"CLIPRO", "40000123"}});
  }
  QList<QList<TPaginaMaquetada>> impresas;
  EstablecerImpresoraInformes([&](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
    impresas << p;
    return true;
  });
  TSalidaDocumentosPrograma salida;
  const TResultadoEmision r =
      EmitirDocumentos({.Documento = 2, .FechaInicial = 20240101, .FechaFinal = 20241231}, 20140305, salida);
  EstablecerImpresoraInformes({});
  EXPECT_TRUE(r.Errores.isEmpty());
  EXPECT_EQ(r.Marcados, 7);
  ASSERT_EQ(impresas.size(), 3);
  // Sheet one holds 1.15, 33333.20 and 44444.1, sheet two starts with A.16, and sheet three holds
  // document 32 alone.
  EXPECT_EQ(TextoDe(impresas[0].value(0), "EtiImporte1"), QStringLiteral("#1.234,56#"));
  EXPECT_EQ(TextoDe(impresas[0].value(0), "EtiImporte3"), QStringLiteral("#75,00#"));
  EXPECT_EQ(TextoDe(impresas[1].value(0), "EtiImporte1"), QStringLiteral("#10,00#"));
  EXPECT_EQ(TextoDe(impresas[2].value(0), "EtiImporte1"), QStringLiteral("#32,00#"));
  EXPECT_EQ(TextoDe(impresas[2].value(0), "EtiProveedor1"), QStringLiteral("SUMINISTROS ÑANDÚ, S.A."));
  // The last sheet has one note, so places 2 and 3 must be blank and not repeat those of the sheet
  // before.
  for (const char* e : {"EtiImporte2", "EtiProveedor2", "EtiImporte3", "EtiFecha3"})
    EXPECT_EQ(TextoDe(impresas[2].value(0), e), QString()) << e;
}

TEST_P(DocumentosPago, UnaImpresoraQueFallaDejaSinMarcarYLoDice) {
  Modelos(1, 1);
  // The function answers false, as a printer that fails would; the run must turn that into an
  // error naming the form and leave the due date unmarked.
  EstablecerImpresoraInformes([](const QList<TPaginaMaquetada>&, const TOpcionesImpresion&) { return false; });
  TSalidaDocumentosPrograma salida;
  const TResultadoEmision r =
      EmitirDocumentos({.Documento = 2, .FechaInicial = 20240101, .FechaFinal = 20240331}, 20140305, salida);
  EstablecerImpresoraInformes({});
  EXPECT_EQ(r.Errores, QStringList{"No se ha podido imprimir el documento TF60A"});
  EXPECT_TRUE(Marcados().isEmpty());
}

TEST_P(DocumentosPago, ElPagareTolsenSeMuestraEnPDF) {
  QList<TDatosVisorPDF> visor;
  // Unlike the other forms, this one goes to the PDF viewer. The function records what it would
  // open and is taken away before the list goes out of scope.
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { visor << d; });
  TSalidaDocumentosPrograma salida;
  QString error;
  const TPlanDocumento plan = PlanForma(TFormaDocumento::PagareTolsen);
  EXPECT_TRUE(salida.Producir(plan, ValoresDocumento(Primero(), plan, 20140305), error)) << error.toStdString();
  EstablecerVisorPDF({});
  ASSERT_EQ(visor.size(), 1);
  EXPECT_TRUE(QFile::exists(visor[0].FicheroPDF));
  EXPECT_TRUE(visor[0].FicheroPDF.endsWith("PagareTolsen.PDF"));
}

// Layouts by kind and model.
struct CasoPlan {
  // Receipt model before payment model, the order of PlanesDocumento and the opposite of Modelos
  // in the fixture.
  int Documento, ModRec, ModPag;
  QList<TFormaDocumento> Formas;
  // Text model of the plan, or 0 when none of the layouts is a text one.
  int Texto;
};

class PlanesDocumentos : public ::testing::TestWithParam<CasoPlan> {};

TEST_P(PlanesDocumentos, CadaTipoYModeloTieneSuDiseno) {
  const CasoPlan& c = GetParam();
  QList<TFormaDocumento> formas;
  int texto = 0;
  // A kind and model can give several layouts, and their order counts: payment model 30 gives the
  // letter first and then text model 12.
  for (const TPlanDocumento& p : PlanesDocumento(c.Documento, c.ModRec, c.ModPag)) {
    formas << p.Forma;
    if (p.Forma == TFormaDocumento::Texto) texto = p.ModeloTexto;
  }
  EXPECT_EQ(formas, c.Formas);
  EXPECT_EQ(texto, c.Texto);
}

using F = TFormaDocumento;
// Kinds 1 and 4 go by the receipt model: a cheque needs exactly 1, a receipt accepts 0 or 1. Kind
// 2 goes by the payment model, where 0 and 1 both give TF60A. Kinds 0 and 3, and models without a
// layout such as 16, give an empty plan.
INSTANTIATE_TEST_SUITE_P(
    Casos, PlanesDocumentos,
    ::testing::Values(CasoPlan{1, 1, 0, {F::Cheque1}, 0}, CasoPlan{1, 0, 0, {}, 0}, CasoPlan{1, 2, 0, {}, 0},
                      CasoPlan{4, 0, 5, {F::TF60B}, 0}, CasoPlan{4, 1, 5, {F::TF60B}, 0}, CasoPlan{4, 2, 5, {}, 0},
                      CasoPlan{3, 1, 1, {}, 0}, CasoPlan{0, 1, 1, {}, 0}, CasoPlan{2, 0, 0, {F::TF60A}, 0},
                      CasoPlan{2, 0, 1, {F::TF60A}, 0}, CasoPlan{2, 0, 2, {F::TF60C}, 0},
                      CasoPlan{2, 0, 3, {F::Texto}, 3}, CasoPlan{2, 0, 4, {F::TF60D}, 0},
                      CasoPlan{2, 0, 7, {F::TF60E}, 0}, CasoPlan{2, 0, 8, {F::Pagare8}, 0},
                      CasoPlan{2, 0, 9, {F::Pagare9}, 0}, CasoPlan{2, 0, 10, {F::Texto}, 10},
                      CasoPlan{2, 0, 11, {F::Pagare11}, 0}, CasoPlan{2, 0, 13, {F::PagareTolsen}, 0},
                      CasoPlan{2, 0, 15, {F::Texto}, 15}, CasoPlan{2, 0, 30, {F::CartaMoriel, F::Texto}, 12},
                      CasoPlan{2, 0, 31, {F::CartaMoriel, F::Texto}, 15},
                      CasoPlan{2, 0, 32, {F::CartaMoriel, F::Texto}, 6}, CasoPlan{2, 0, 16, {}, 0},
                      CasoPlan{2, 0, 99, {}, 0}));

struct CasoFichero {
  // Dates as yyyymmdd numbers; 0 stands for a header or due date that has none.
  int Cabecera, Vencimiento;
  bool Agrupacion, Variante;
  int Fichero;
};
class FicheroDocumentos : public ::testing::TestWithParam<CasoFichero> {};
TEST_P(FicheroDocumentos, PorElAnoDeLaCabeceraOConLaVarianteDeLasAgrupaciones) {
  const CasoFichero& c = GetParam();
  EXPECT_EQ(FicheroSubcuentasDocumento(c.Cabecera, c.Vencimiento, c.Agrupacion, c.Variante), c.Fichero);
}
// File 415 is used from 2008 on and file 5 before. The header's date decides, except for a group
// with the variant, where the due date does: header 2024 and due date 2007 give 5. With no dates,
// the variant alone turns 5 into 415.
INSTANTIATE_TEST_SUITE_P(Casos, FicheroDocumentos,
                         ::testing::Values(CasoFichero{20071231, 20240101, false, false, 5},
                                           CasoFichero{20080101, 20010101, false, false, 415},
                                           CasoFichero{0, 0, false, false, 5},
                                           CasoFichero{0, 0, false, true, 415},
                                           CasoFichero{20240101, 20070101, true, true, 5},
                                           CasoFichero{20070101, 20240101, true, true, 415},
                                           CasoFichero{20070101, 20240101, false, true, 5}));

// The selection on SQL Server: the kind of the type and the period's
// currency joined, every outside value bound.
TEST(SentenciasDocumentosPago, LaSeleccionEnSqlServer) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1027";
  // TIP_28_TIPVEN asks for field TIP of file 28 by the code in TIPVEN, and MON_20_EJE for MON of
  // file 20 by EJE; each one becomes a LEFT JOIN, so a due date with an unknown type is still
  // returned.
  p.Campos = "EJE,SER,DOC,NUM,TIP_28_TIPVEN,MON_20_EJE";
  // VEN is not among the fields, so the builder adds it to the SELECT because the order needs it.
  p.Orden = "VEN,EJE,SER,DOC,NUM";
  p.Filtro = FiltroEmisionDocumentos({.Situacion = 2, .SerieVencimientos = "A'; DROP TABLE EMP1027--",
                                      .FechaInicial = 20240101, .FechaFinal = 20241231, .Tipo = "PAG"});
  // Tells the builder the key of each file: four fields for the due dates and COD for the files
  // that are joined.
  p.ClavesFichero = [](int f) { return f == 27 ? QStringList{"EJE", "SER", "DOC", "NUM"} : QStringList{"COD"}; };
  const TSentenciaConsulta s = ConstruirConsulta(p);
  QStringList v;
  for (const QVariant& x : s.Valores) v << x.toString();
  EXPECT_EQ(s.SQL,
            "SELECT EMP1027.EJE,EMP1027.SER,EMP1027.DOC,EMP1027.NUM,EMP1028.TIP AS TIP_28_TIPVEN,"
            "EMP1020.MON AS MON_20_EJE,EMP1027.VEN FROM EMP1027\n"
            "LEFT JOIN EMP1028 ON EMP1028.COD=EMP1027.TIPVEN\n"
            "LEFT JOIN EMP1020 ON EMP1020.COD=EMP1027.EJE\n"
            "WHERE ((EMP1027.TIP=? OR EMP1027.TIP=?) OR EMP1027.TIP=?) AND (EMP1027.SER=? OR (EMP1027.SER=? OR "
            "EMP1027.SER=?)) AND EMP1027.VEN>=? AND EMP1027.VEN<=? AND EMP1027.VAL=? AND (EMP1027.LIS=? OR "
            "EMP1027.LIS=? OR EMP1027.LIS IS NULL) AND (EMP1027.AGR=? OR EMP1027.AGR IS NULL) AND EMP1027.TIPVEN=?\n"
            "ORDER BY EMP1027.VEN,EMP1027.EJE,EMP1027.SER,EMP1027.DOC,EMP1027.NUM");
  // Values follow the order of the question marks. The series comes out as one value with its
  // quote and semicolon untouched, and the empty text and the space between the bars are the two
  // forms of LIS not marked.
  EXPECT_EQ(v.join('|'), "2|200|2000|A'; DROP TABLE EMP1027--|33333|44444|20240101|20241231|*|| |0|PAG");
}

const auto kMotores = ::testing::Values(mbLocal, mbFirebird);
// Gives the tests readable names, such as Motores/DocumentosPago with Local or Firebird at the
// end, where the default would be a number.
const auto kNombreMotor = [](const ::testing::TestParamInfo<TMotorBD>& i) {
  return std::string(i.param == mbLocal ? "Local" : "Firebird");
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosPago, kMotores, kNombreMotor);
