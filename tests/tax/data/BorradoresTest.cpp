// The drafts of the self-assessments over the shipped definitions: every
// item a print routine sets exists (no message at all), the operations each
// output mode asks of the driver, the copies, the page lists of the 303 from
// 2014, the values left empty or written always, and one picture per page
// rendered for a person to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <ostream>
#include <vector>
#include <memory>

#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/EnvioCorreo.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "app/VisorPDF.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// ------------------------------------------------------------ records

// Every value set and every flag on, so that every item of the form is
// written.
RegistroBorrador111 Lleno111(bool NuevaVersion) {
  RegistroBorrador111 r;
  InicializarBorrador111(r);
  r.Ano = 2013;
  r.Periodo = 2;
  r.Fecha = 20130720;
  r.NIF = "B12345674";
  r.Nombre = "EMPRESA EJEMPLO, S.L.";
  r.Poblacion = "Burgos";
  for (int n = 1; n <= 10; ++n) {
    r.Perceptores[n] = n;
    r.Bases[n] = 1000.0 * n;
    r.Retenciones[n] = 150.0 * n;
  }
  r.TotalRetenciones = 6750;
  r.ADeducir = 100;
  r.AIngresar = 6650;
  r.Complementaria = true;
  r.Justificante = "1111111111111";
  // Cash and charge to account are both on here, which is no real payment; the record exists to
  // reach every item. Tests about the payment marks set these flags again for themselves.
  r.Efectivo = true;
  r.AdeudoenCuenta = true;
  r.CCC = "21000418450200051332";
  // The flag decides which definition is filled. Casos() pairs true with MODELO111 and false with
  // MODELO110_2, though the report inside is called Modelo110 in both.
  r.NuevaVersion = NuevaVersion;
  return r;
}

RegistroBorrador115 Lleno115() {
  RegistroBorrador115 r;
  InicializarBorrador115(r);
  r.Ano = 2013;
  r.Periodo = 2;
  r.Fecha = 20130720;
  // Codes are kept as numbers, so the leading zero is lost here and has to be put back when
  // printing: 9600 must come out as "09600" and the postal code 9001 as "09001".
  r.CodAdmin = 9600;
  r.NIF = "B12345674";
  r.Nombre = "EMPRESA EJEMPLO, S.L.";
  r.Via = "CL";
  r.Domicilio = "MAYOR";
  r.Numero = "1";
  r.Escalera = "A";
  r.Piso = "2";
  r.Puerta = "B";
  r.Telefono = "947000000";
  r.Poblacion = "BURGOS";
  r.Provincia = "BURGOS";
  r.Postal = 9001;
  r.Perceptores = 2;
  r.Base = 2000;
  r.Retenciones = 420;
  r.ADeducir = 20;
  r.AIngresar = 400;
  r.Complementaria = true;
  r.Justificante = "1151111111111";
  r.Efectivo = true;
  r.AdeudoenCuenta = true;
  r.CCC = "21000418450200051332";
  return r;
}

RegistroBorrador123 Lleno123(bool NuevaVersion) {
  RegistroBorrador123 r;
  InicializarBorrador123(r);
  r.Ano = 2013;
  // With Mensual on, the period is a month: 5 prints as "05". In the quarterly records the same
  // field holds the quarter, and 2 prints as "2T".
  r.Periodo = 5;
  r.Mensual = true;
  r.Fecha = 20130620;
  r.NIF = "B12345674";
  r.Nombre = "EMPRESA EJEMPLO, S.L.";
  r.Poblacion = "Burgos";
  r.Perceptores = 3;
  r.Base = 3000;
  r.Retencion = 630;
  r.Ingresos = 10;
  r.Regularizacion = 5;
  // The sums hold: 630 + 10 + 5 = 645, and 645 - 45 = 600 to pay.
  r.TotalRetenciones = 645;
  r.ADeducir = 45;
  r.AIngresar = 600;
  r.Complementaria = true;
  r.Justificante = "1231111111111";
  r.Efectivo = true;
  r.AdeudoenCuenta = true;
  r.CCC = "21000418450200051332";
  r.NuevaVersion = NuevaVersion;
  return r;
}

RegistroBorrador130 Lleno130() {
  RegistroBorrador130 r;
  InicializarBorrador130(r);
  r.Ano = 2013;
  r.Periodo = 2;
  r.NIF = "12345678Z";
  r.Nombre = "PEREZ GARCIA, JUAN";
  // The half keeps a decimal in every box, and box 19 comes to 100 × 19 + 0.5 = 1900.5, the same
  // figure as the amount to pay below.
  for (int n = 1; n <= 19; ++n) r.Casilla[n] = 100.0 * n + 0.5;
  r.AIngresar = 1900.5;
  r.Complementaria = true;
  r.Justificante = "1301111111111";
  r.AdeudoenCuenta = true;
  r.CCC = "21000418450200051332";
  return r;
}

RegistroBorrador202 Lleno202() {
  RegistroBorrador202 r;
  InicializarBorrador202(r);
  r.Ano = 2014;
  r.Periodo = 1;
  r.FechaEmision = 20140420;
  r.FechaInicio = 20140101;
  r.NIF = "B12345674";
  r.Nombre = "EMPRESA EJEMPLO, S.L.";
  r.CNAE = "4711";
  r.NRC = "ABCDEF1234567890ABCDEF";
  r.Gravamen = "25";
  // Boxes 10, 11, 12, 15, 35 and 41 are filled as well although the draft has no place for them.
  // Modelo202CasillasOmitidasYNumeros needs them non-zero: it shows that the routine skips them by
  // number and not because they are empty.
  for (int n = 1; n <= 42; ++n) r.Casillas[n] = 1000.0 * n + 0.25;
  // The marks are text, not flags: the screen's "*" goes in and the draft shows "X".
  for (int n = 0; n <= 8; ++n) r.Marcas[n] = "*";
  r.AIngresar = 1234.56;
  r.Complementaria = true;
  r.Justificante = "2021111111111";
  r.AdeudoenCuenta = true;
  r.Domiciliacion = true;
  r.CCC = "21000418450200051332";
  r.Negativa = true;
  return r;
}

// The 2013 settlement of the agency-file tests: quarter 1, paid from the
// account.
RegistroBorrador303 Liquidacion303() {
  // The print mode and the number of copies stay as the initialiser leaves them.
  // DosCopiasEnPantallaSonDosVistas sets only the copies and expects the preview, and
  // CorreoConSuDocumentoYSusDatos sets only the mode and expects a single output.
  RegistroBorrador303 r;
  InicializarBorrador303(r);
  r.Ano = 2013;
  r.Periodo = 1;
  r.Fecha = 20130420;
  r.NIF = "B12345674";
  r.Nombre = "EMPRESA EJEMPLO, S.L.";
  r.Poblacion = "Burgos";
  // The figures agree with each other, so change them together. Box 21 is 2142 + 100 + 20 + 10.40
  // + 210 = 2482.40, box 37 is 945 + 420 + 210 = 1575, box 38 is their difference, 907.40, and
  // taking off the 150 of box 41 leaves the 757.40 of boxes 46 and 48.
  const std::pair<int, double> casillas[] = {
      {1, 10200}, {2, 21},    {3, 2142},    {4, 1000},  {5, 10},    {6, 100},   {7, 500},    {8, 4},
      {9, 20},    {10, 200},  {11, 5.2},    {12, 10.40}, {19, 1000}, {20, 210},  {21, 2482.40}, {22, 4500},
      {23, 945},  {24, 2000}, {25, 420},    {30, 1000}, {31, 210},  {37, 1575}, {38, 907.40}, {39, 100},
      {40, 907.40}, {41, 150}, {42, 3000},  {43, 1500}, {46, 757.40}, {48, 757.40}};
  // Boxes not in the table keep the initialiser's value. Box 13 and box 47 are among them, and
  // tests below expect both to print blank.
  for (const auto& [n, v] : casillas) r.Casillas[n] = v;
  r.AIngresar = 757.40;
  r.AdeudoenCuenta = true;
  r.CCC = "21000418450200051332";
  return r;
}

RegistroBorrador303 Lleno303() {
  // Starts from the settlement for its date, names and account, then overwrites the 48 boxes with
  // 10n + 1, so the sums no longer hold. The amounts to offset, pay and refund are all set at
  // once, which a real return would not have, because each has its own item to reach.
  RegistroBorrador303 r = Liquidacion303();
  for (int n = 1; n <= 48; ++n) r.Casillas[n] = 10.0 * n + 1;
  r.ACompensar = 12;
  r.ADevolver = 34;
  // Differs from CCC in the last digit only, so the two accounts can be told apart on the drawn
  // page.
  r.CCCDevolver = "21000418450200051333";
  r.SinActividad = true;
  r.RegDevolucion = true;
  r.Complementaria = true;
  r.Justificante = "3031111111111";
  return r;
}

RegistroBorrador303_2014 Lleno303_2014(int NumActividades) {
  RegistroBorrador303_2014 r;
  InicializarBorrador303_2014(r);
  r.Ano = 2014;
  r.Periodo = 3;
  r.NIF = "B12345674";
  r.Nombre = "EMPRESA EJEMPLO, S.L.";
  for (int n = 1; n <= 17; ++n) r.Marcas[n] = true;
  for (int n = 1; n <= 88; ++n) r.Casillas[n] = 10.0 * n + 0.5;
  for (int k = 1; k <= 6; ++k) {
    // The value spells out its own indices: activity 2, module 1 is 201 and activity 6, module 33
    // is 633. The epigraphs do the same, 651 to 656 in one list and 661 to 666 in the other, so a
    // value taken from the wrong activity or list shows up.
    for (int n = 1; n <= 33; ++n) r.ImpModulos[k][n] = 100.0 * k + n;
    r.Epigrafes[k] = QString("65%1").arg(k);
    r.Codigos[k] = k;
    r.Actividades[k] = QString("Actividad %1").arg(k);
    r.Claves[k] = "A";
    r.EpigrafesAc[k] = QString("66%1").arg(k);
  }
  // Six activities are filled whatever the count says. The page list therefore has to follow from
  // NumActividades and not from which activities hold data.
  r.NumActividades = NumActividades;
  r.FechaConcurso = 20140301;
  r.ACompensar = 11;
  r.AIngresar = 22;
  r.ADevolver = 33;
  r.SinActividad = true;
  r.Complementaria = true;
  r.Justificante = "3031111111112";
  r.IBAN = "ES9121000418450200051332";
  return r;
}

// The folder of the PDFs that miGrabarPDF saves, set by the fixture.
QString& CarpetaPdf() {
  // Built on first use and handed out by reference, so the fixture can assign it. Con reads it
  // when the routine runs, not when the case is made, because the cases exist before any fixture
  // has chosen its folder.
  static QString c;
  return c;
}

// A print routine over a record whose mode and copies the test sets; the
// records that save a PDF save "BORRADOR" in CarpetaPdf.
using TImprimir = std::function<void(TModosImpresion Modo, int Copias)>;

// Binds a filled record to its print routine, giving the differently typed records one signature
// so that a single table can hold them. The captured record is constant inside the lambda; each
// call changes and prints its own copy, so neither mode nor copies carry over from one call to the
// next.
template <class R>
TImprimir Con(R Registro, void (*Imprimir)(R)) {
  return [Registro, Imprimir](TModosImpresion Modo, int Copias) {
    R r = Registro;
    r.ModoImpresion = Modo;
    r.Copias = Copias;
    // Resolved per record type at compile time. For a record without FicheroGrabacion the block is
    // dropped, where an ordinary if would not compile. The test works only because r's type
    // depends on the template parameter.
    if constexpr (requires { r.FicheroGrabacion; }) {
      r.RutaGrabacion = CarpetaPdf();
      r.FicheroGrabacion = QStringLiteral("BORRADOR");
    }
    Imprimir(r);
  };
}

// One draft to test. Proyecto is the download code of the definition and Informe the report inside
// it; the pairs 111/110 and 123/123_2 share a report name, so only Nombre and Proyecto tell them
// apart.
struct CasoBorrador {
  const char* Nombre;
  const char* Proyecto;
  const char* Informe;
  // A factory, not the routine itself, hence the double call Routine()(Modo, Copias). The record
  // is built when the test asks for it, not when the table is registered.
  std::function<TImprimir()> Routine;
  bool GrabaPDF;  // whether the model has the miGrabarPDF output
};

// Makes GoogleTest show the case by its name when a test fails. It has to stay in the namespace of
// CasoBorrador to be found.
void PrintTo(const CasoBorrador& Caso, std::ostream* Salida) { *Salida << Caso.Nombre; }

std::vector<CasoBorrador> Casos() {
  return {
      {"Modelo111", "MODELO111", "Modelo110", [] { return Con(Lleno111(true), ImprimirBorrador111); }, true},
      {"Modelo110", "MODELO110_2", "Modelo110", [] { return Con(Lleno111(false), ImprimirBorrador111); }, true},
      {"Modelo115", "MODELO115_2", "Modelo115", [] { return Con(Lleno115(), ImprimirBorrador115); }, true},
      {"Modelo123", "MODELO123_3", "Modelo123", [] { return Con(Lleno123(true), ImprimirBorrador123); }, true},
      {"Modelo123_2", "MODELO123_2", "Modelo123", [] { return Con(Lleno123(false), ImprimirBorrador123); }, true},
      {"Modelo130", "MODELO130", "Modelo130", [] { return Con(Lleno130(), ImprimirBorrador130); }, false},
      {"Modelo202", "MODELO202_14", "Modelo202_14", [] { return Con(Lleno202(), ImprimirBorrador202); }, false},
      {"Modelo303", "MODELO303", "Modelo303", [] { return Con(Lleno303(), ImprimirBorrador303); }, false},
      {"Modelo303_2014", "MODELO303_15", "Modelo303_14",
       [] { return Con(Lleno303_2014(6), ImprimirBorrador303_2014); }, false},
  };
}

// ------------------------------------------------------------ fixture

class Borradores : public ::testing::Test {
 protected:
  // The installation is copied before the application is created over it, since the routines read
  // their definitions from that copy. Every way out (viewer, printer and mail dialog) is replaced
  // by a hook that only records, so nothing opens or prints while the tests run.
  void SetUp() override {
    raiz.CopiarInstalacion();
    a = AplicacionDuvuroEnRaiz(raiz);
    a->DiscoLocal = a->DiscoPrograma;
    a->RutaTemporalesC = raiz.Ruta("TEMP") + "/";
    a->Moneda = MoEuros;
    a->PDFReader = false;
    a->EnvioOutlook = true;  // mail through the (scripted) mail dialog
    CarpetaPdf() = raiz.Ruta("PDFS");
    EstablecerObservadorBorradores([this](const TOperacionBorrador& o) { operaciones << o; });
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    // One entry per print job, holding its number of pages: the size of the list counts jobs and
    // the values count pages.
    EstablecerImpresoraInformes([this](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
      impresas << static_cast<int>(p.size());
      return true;
    });
    EstablecerDialogoCorreo([this](TDatosDialogoCorreo& d) {
      correos << d;
      return false;
    });
    Mensajes().Limpiar();
  }
  // The hooks are global and hold a pointer to this fixture, so they must be removed before it is
  // destroyed or a later draft would call into a dead object. The loaded report project is global
  // too and is dropped so that the next test loads its own.
  void TearDown() override {
    EstablecerObservadorBorradores({});
    EstablecerVisorPDF({});
    EstablecerImpresoraInformes({});
    EstablecerDialogoCorreo({});
    ReiniciarInformesRave();
  }
  // The operation codes recorded, in order.
  QList<int> Codigos() const {
    QList<int> c;
    for (const TOperacionBorrador& o : operaciones) c << o.Operacion;
    return c;
  }
  // The output operations only (neither selecting nor filling).
  QList<TOperacionBorrador> Salidas() const {
    // Codes that remain, as the tests below use them: 3 for the printer, 4 for PDF, 5 for the
    // screen, 12 for a saved PDF and kOperacionCorreo for mail. A new code that is not an output
    // must be added to the excluded list, or the tests that count outputs will fail.
    QList<TOperacionBorrador> s;
    for (const TOperacionBorrador& o : operaciones)
      if (!QList<int>{0, 1, 2, 7}.contains(o.Operacion)) s << o;
    return s;
  }
  // The text written last to an item, or "<ninguno>" when none was.
  QString Escrito(const QString& Item) const {
    // Runs through the whole log without stopping, so a later write replaces an earlier one. The
    // marker separates an item that was not written from one written as an empty text. The page is
    // not looked at: for items repeated on several pages, such as those of the 303 from 2014, use
    // EnPagina.
    QString t = QStringLiteral("<ninguno>");
    for (const TOperacionBorrador& o : operaciones)
      if (o.Operacion == 1 && o.Nombre == Item) t = o.Valor;
    return t;
  }
  // The text an item of the loaded project holds now.
  QString EnPagina(const QString& Informe, const QString& Pagina, const QString& Item) {
    // Reads the project as it stands after the routine, not the log, so it also shows what an
    // earlier draft left behind. A missing project, report or page gives "<sin página>" and a
    // missing item "<ninguno>", which keeps both apart from an item that is there but blank.
    TProyectoInforme* p = ProyectoRaveActual();
    if (!p || !p->Informe(Informe) || !p->Informe(Informe)->Pagina(Pagina)) return QStringLiteral("<sin página>");
    TElementoInforme* e = p->Informe(Informe)->Pagina(Pagina)->Elemento(Item, TTipoElemento::Texto);
    return e ? e->Texto : QStringLiteral("<ninguno>");
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QList<TOperacionBorrador> operaciones;
  QList<TDatosVisorPDF> visor;
  QList<int> impresas;
  QList<TDatosDialogoCorreo> correos;
};

// ------------------------------------------------------------ formats

TEST_F(Borradores, FormatosDeLosValores) {
  // Months take two digits and quarters a "T". Dates are numbers in the form yyyymmdd, and a date
  // of 0 empties the whole place-and-date text, place included. Amounts get two decimals, plain
  // numbers only those they need.
  EXPECT_EQ(PeriodoBorrador(true, 5), "05");
  EXPECT_EQ(PeriodoBorrador(true, 12), "12");
  EXPECT_EQ(PeriodoBorrador(false, 2), "2T");
  EXPECT_EQ(LugarFechaBorrador("Burgos", 20130120), "Burgos, a 20 de Enero de 2013");
  EXPECT_EQ(LugarFechaBorrador("Burgos", 0), "");
  EXPECT_EQ(FechaBorrador(20130305), "5 de Marzo de 2013");
  EXPECT_EQ(ImporteBorrador(1234.5), "1.234,50");
  EXPECT_EQ(ImporteBorrador(-7), "-7,00");
  EXPECT_EQ(NumeroBorrador(21), "21");
  EXPECT_EQ(NumeroBorrador(5.2), "5,2");
}

TEST(ModosImpresion, LaEleccionDelDialogoDaElModo) {
  // The fallback passed as second argument differs from the expected mode in each of these four,
  // so a function that merely returned it would fail.
  EXPECT_EQ(ModoImpresionElegido(1, miImpresora), miPantalla);
  EXPECT_EQ(ModoImpresionElegido(2, miPantalla), miImpresora);
  EXPECT_EQ(ModoImpresionElegido(3, miPantalla), miPDF);
  EXPECT_EQ(ModoImpresionElegido(4, miPantalla), miMail);
  // Word, Excel and nothing chosen leave the initialiser's mode.
  for (int t : {0, 5, 6}) EXPECT_EQ(ModoImpresionElegido(t, miPantalla), miPantalla) << t;
}

// ------------------------------------- every routine over its definition

class BorradorDefinido : public Borradores, public ::testing::WithParamInterface<CasoBorrador> {};

// Filled without output: every item the routine sets is in the shipped
// definition (a missing one would show "Error en la etiqueta '…'"), and a
// missing page picture is silent. Each page is rendered to a PNG that a
// person can look at (artefactos/borradores under the test's folder).
TEST_P(BorradorDefinido, CadaElementoExisteYLaPaginaSeDibuja) {
  // miInicializar fills the pages and stops there, which leaves the project loaded for the checks
  // that follow.
  GetParam().Routine()(miInicializar, 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(Salidas().isEmpty());
  // Guards the check on messages: a routine that gave up early would show no message either, so a
  // fair number of text writes is required as well.
  EXPECT_GT(Codigos().count(1), 15);
  TProyectoInforme* p = ProyectoRaveActual();
  ASSERT_NE(p, nullptr);
  TInformeDefinido* informe = p->Informe(GetParam().Informe);
  ASSERT_NE(informe, nullptr);
  EXPECT_EQ(EnPagina(GetParam().Informe, "Pagina1", "EtiBorrador"), "Borrador");
  const QString carpeta = QDir::current().absoluteFilePath("artefactos/borradores");
  QDir().mkpath(carpeta);
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_FALSE(paginas.isEmpty());
  for (int i = 0; i < paginas.size(); ++i) {
    const QImage imagen = ImagenPaginaInforme(paginas.at(i), 100);
    ASSERT_FALSE(imagen.isNull());
    // Named after the case and not the report, because two pairs of cases share a report name and
    // would overwrite each other's pictures.
    EXPECT_TRUE(imagen.save(QString("%1/%2_%3.png").arg(carpeta, GetParam().Nombre).arg(i + 1)));
  }
}

// The download code of each folder names the shipped definition, so the
// check answers from the installation and never needs the network.
TEST_P(BorradorDefinido, LaDescargaLaHallaInstalada) {
  a->IPDescargas.clear();
  EXPECT_TRUE(ComprobarDescarga(GetParam().Proyecto));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(BorradorDefinido, SinCopiasNoHaceNada) {
  // Zero and negative counts are both tried, in two modes. The log must be empty altogether: the
  // routine has to leave before it even loads the project.
  GetParam().Routine()(miPantalla, 0);
  GetParam().Routine()(miImpresora, -1);
  EXPECT_TRUE(operaciones.isEmpty());
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_TRUE(impresas.isEmpty());
}

TEST_P(BorradorDefinido, DosCopiasSonDosTrabajosDeImpresion) {
  GetParam().Routine()(miImpresora, 2);
  // Copies are made by running the output again, not by asking the printer for two: two jobs and
  // two operations with code 3. How many loads one copy takes is left open, so only an even total
  // is asked for.
  EXPECT_EQ(impresas.size(), 2);
  EXPECT_EQ(Codigos().count(0) % 2, 0);
  ASSERT_EQ(Salidas().size(), 2);
  for (const TOperacionBorrador& o : Salidas()) {
    EXPECT_EQ(o.Operacion, 3);
    EXPECT_EQ(o.Nombre, GetParam().Informe);
  }
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(BorradorDefinido, PantallaPdfYCorreo) {
  // The three calls share one log, so the indices below follow this order.
  GetParam().Routine()(miPantalla, 1);
  GetParam().Routine()(miPDF, 1);
  GetParam().Routine()(miMail, 1);
  const QList<TOperacionBorrador> s = Salidas();
  ASSERT_EQ(s.size(), 3);
  EXPECT_EQ(s[0].Operacion, 5);
  EXPECT_EQ(s[1].Operacion, 4);
  EXPECT_EQ(s[2].Operacion, kOperacionCorreo);
  // Screen and PDF both end in the viewer, while mail does not, hence two entries for three
  // outputs.
  ASSERT_EQ(visor.size(), 2);
  EXPECT_EQ(QFileInfo(visor[0].FicheroPDF).fileName(), "TPDF.PDF");
  EXPECT_TRUE(QFileInfo::exists(visor[0].FicheroPDF));
  ASSERT_EQ(correos.size(), 1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// miGrabarPDF: the models that have it save the file and show nothing; the
// others (130, 202, 303) fill their pages and output nothing.
TEST_P(BorradorDefinido, GrabarPdf) {
  // Must be the folder the fixture put in CarpetaPdf, since Con hands that one to the record. It
  // is created before the routine runs.
  const QString carpeta = raiz.Ruta("PDFS");
  QDir().mkpath(carpeta);
  GetParam().Routine()(miGrabarPDF, 1);
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_TRUE(impresas.isEmpty());
  EXPECT_TRUE(correos.isEmpty());
  EXPECT_GT(Codigos().count(1), 15);
  if (GetParam().GrabaPDF) {
    ASSERT_EQ(Salidas().size(), 1);
    EXPECT_EQ(Salidas()[0].Operacion, 12);
    // The record gives only "BORRADOR"; the extension is added when the file is saved.
    EXPECT_TRUE(QFileInfo::exists(carpeta + "/BORRADOR.PDF"));
  } else {
    EXPECT_TRUE(Salidas().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(carpeta + "/BORRADOR.PDF"));
  }
}

// Nombre becomes part of the test's name, so it must be unique in the table and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Modelos, BorradorDefinido, ::testing::ValuesIn(Casos()),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Borradores, GrabarPdfConSuNombreEnSuCarpeta) {
  RegistroBorrador111 r = Lleno111(true);
  r.ModoImpresion = miGrabarPDF;
  r.RutaGrabacion = raiz.Ruta("PDFS");
  r.FicheroGrabacion = "M111";
  QDir().mkpath(r.RutaGrabacion);
  ImprimirBorrador111(r);
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta("PDFS/M111.PDF")));
  // A name that is not a plain file name saves nothing.
  operaciones.clear();
  // Joined to the PDFS folder, this name would land one level up, so that is where the absence of
  // the file is checked. The log was emptied first so that the successful save above does not
  // count.
  r.FicheroGrabacion = "../M111";
  ImprimirBorrador111(r);
  EXPECT_TRUE(Salidas().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta("M111.PDF")));
}

// Two copies on screen: the preview opens twice, one after the other,
// each over the project loaded again.
TEST_F(Borradores, DosCopiasEnPantallaSonDosVistas) {
  RegistroBorrador303 r = Liquidacion303();
  r.Copias = 2;
  ImprimirBorrador303(r);
  EXPECT_EQ(visor.size(), 2);
  EXPECT_EQ(Codigos().count(0), 2);
  EXPECT_EQ(Codigos().count(5), 2);
  // The first preview comes before the last load, so the order is load, show, load, show and not
  // two loads followed by two previews.
  EXPECT_LT(Codigos().indexOf(5), Codigos().lastIndexOf(0));
}

TEST_F(Borradores, CorreoConSuDocumentoYSusDatos) {
  RegistroBorrador303 r = Liquidacion303();
  r.ModoImpresion = miMail;
  r.eMail = "gestor@example.com";
  r.Asunto = "Modelo 303. 1T Ejercicio 2013";
  r.Mensaje = "Borrador adjunto";
  ImprimirBorrador303(r);
  ASSERT_EQ(Salidas().size(), 1);
  // The report's name travels as the document and also names the attachment, Modelo303.PDF.
  EXPECT_EQ(Salidas()[0].Documento, "Modelo303");
  ASSERT_EQ(correos.size(), 1);
  EXPECT_EQ(correos[0].Destinatarios, "gestor@example.com");
  EXPECT_EQ(correos[0].Asunto, "Modelo 303. 1T Ejercicio 2013");
  EXPECT_EQ(QFileInfo(correos[0].Adjunto).fileName(), "Modelo303.PDF");
}

// ------------------------------------------------------------ values

TEST_F(Borradores, CeroVacioSalvoLoQueSeEscribeSiempre) {
  // Uses the settlement because its gaps matter: box 1 is an amount, "10.200,00", boxes 2 and 11
  // are rates, "21" and "5,2", and box 13 has no value and must stay blank.
  RegistroBorrador303 r = Liquidacion303();
  r.ModoImpresion = miInicializar;
  ImprimirBorrador303(r);
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiCasilla1"), "10.200,00");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiCasilla2"), "21");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiCasilla11"), "5,2");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiCasilla13"), "");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiPeriodo"), "1T");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiNo"), "X");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiSi"), "");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiAIngresar"), "757,40");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiCCC"), "21000418450200051332");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiADevolver"), "");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiLugarFecha"), "Burgos, a 20 de Abril de 2013");

  // An otherwise empty record: the amount to pay is still written as "0,00" while box 1 stays
  // blank. The negative mark comes from the flag set here.
  RegistroBorrador130 m130;
  InicializarBorrador130(m130);
  m130.ModoImpresion = miInicializar;
  m130.Negativa = true;
  ImprimirBorrador130(m130);
  EXPECT_EQ(EnPagina("Modelo130", "Pagina1", "EtiAIngresar"), "0,00");
  EXPECT_EQ(EnPagina("Modelo130", "Pagina1", "EtiCasilla1"), "");
  EXPECT_EQ(EnPagina("Modelo130", "Pagina1", "EtiNegativa"), "X");
  EXPECT_EQ(EnPagina("Modelo130", "Pagina1", "EtiEfectivo"), "");

  // Here the negative mark is not set by the test: a result of zero brings it out, and it also
  // suppresses the cash mark although Efectivo is on. The totals are written as "0,00" and the
  // empty lines stay blank.
  RegistroBorrador111 m111;
  InicializarBorrador111(m111);
  m111.ModoImpresion = miInicializar;
  m111.Efectivo = true;
  ImprimirBorrador111(m111);
  EXPECT_EQ(EnPagina("Modelo110", "Pagina1", "EtiTotalLiquidacion1"), "0,00");
  EXPECT_EQ(EnPagina("Modelo110", "Pagina1", "EtiTotalLiquidacion3"), "0,00");
  EXPECT_EQ(EnPagina("Modelo110", "Pagina1", "EtiNegativa"), "X");
  EXPECT_EQ(EnPagina("Modelo110", "Pagina1", "EtiEfectivo"), "");
  EXPECT_EQ(EnPagina("Modelo110", "Pagina1", "EtiPercepciones1"), "");
}

// A draft starts from clean pages: what the last one wrote is gone.
TEST_F(Borradores, CadaBorradorLimpiaSusPaginas) {
  RegistroBorrador303 r = Lleno303();
  r.ModoImpresion = miInicializar;
  ImprimirBorrador303(r);
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiJustificante"), "3031111111111");
  // The second record lacks what the first one had: no receipt number, and no box 47, which held
  // 471. Both items must be blank again, since they would otherwise pass into another declaration.
  r = Liquidacion303();
  r.ModoImpresion = miInicializar;
  ImprimirBorrador303(r);
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiJustificante"), "");
  EXPECT_EQ(EnPagina("Modelo303", "Pagina1", "EtiCasilla47"), "");
}

// The number printed depends on year and frequency: "110" for a quarterly return of 2010, "111"
// for a quarterly one of 2011 and for the monthly ones, even in 2010.
struct CasoModelo111 {
  bool Mensual;
  int Ano;
  const char* Modelo;
};

class Modelo111PorAno : public Borradores, public ::testing::WithParamInterface<CasoModelo111> {};

TEST_P(Modelo111PorAno, ElNumeroDelModelo) {
  // The new definition is used throughout, so only the text of the number changes with the case
  // and not the form being filled.
  RegistroBorrador111 r = Lleno111(true);
  r.Mensual = GetParam().Mensual;
  r.Ano = GetParam().Ano;
  r.ModoImpresion = miInicializar;
  ImprimirBorrador111(r);
  EXPECT_EQ(Escrito("Modelo"), GetParam().Modelo);
  EXPECT_EQ(Escrito("EtiPeriodo"), GetParam().Mensual ? "02" : "2T");
}

INSTANTIATE_TEST_SUITE_P(Casos, Modelo111PorAno,
                         ::testing::Values(CasoModelo111{false, 2010, "110"}, CasoModelo111{false, 2011, "111"},
                                           CasoModelo111{true, 2010, "111"}, CasoModelo111{true, 2012, "111"}));

TEST_F(Borradores, Modelo111SinLaDecimaLinea) {
  ImprimirBorrador111([] {
    RegistroBorrador111 r = Lleno111(true);
    r.ModoImpresion = miInicializar;
    return r;
  }());
  EXPECT_EQ(Escrito("EtiPercepciones9"), "9.000,00");
  EXPECT_EQ(Escrito("EtiPercepciones10"), "<ninguno>");
  EXPECT_EQ(Escrito("EtiPerceptores10"), "<ninguno>");
}

// The three texts expected for a given charge flag, cash flag and amount. They are compared on the
// page, so an empty string means an item that exists and is blank.
struct CasoPago115 {
  const char* Nombre;
  bool Adeudo;
  bool Efectivo;
  double AIngresar;
  const char* EtiEfectivo;
  const char* EtiAdeudo;
  const char* EtiCCC;
};

class Pago115 : public Borradores, public ::testing::WithParamInterface<CasoPago115> {};

TEST_P(Pago115, LasMarcasDelIngreso) {
  RegistroBorrador115 r = Lleno115();
  r.AdeudoenCuenta = GetParam().Adeudo;
  r.Efectivo = GetParam().Efectivo;
  r.AIngresar = GetParam().AIngresar;
  r.ModoImpresion = miInicializar;
  ImprimirBorrador115(r);
  EXPECT_EQ(EnPagina("Modelo115", "Pagina1", "EtiEfectivo"), GetParam().EtiEfectivo);
  EXPECT_EQ(EnPagina("Modelo115", "Pagina1", "EtiAdeudo"), GetParam().EtiAdeudo);
  EXPECT_EQ(EnPagina("Modelo115", "Pagina1", "EtiCCC"), GetParam().EtiCCC);
  // The amount is written in each case, zero included, where it reads "0,00".
  EXPECT_EQ(EnPagina("Modelo115", "Pagina1", "EtiImporte"), ImporteBorrador(GetParam().AIngresar));
}

// Efectivo is off in all four cases, so the cash mark comes from the absence of a charge to
// account, even with a zero result. A charge of zero leaves both marks and the account blank, and
// on a cash payment the account is blank although the record carries one.
INSTANTIATE_TEST_SUITE_P(
    Casos, Pago115,
    ::testing::Values(CasoPago115{"EfectivoConResultadoCero", false, false, 0, "X", "", ""},
                      CasoPago115{"EfectivoConResultado", false, false, 400, "X", "", ""},
                      CasoPago115{"AdeudoConResultado", true, false, 400, "", "X", "21000418450200051332"},
                      CasoPago115{"AdeudoConResultadoCero", true, false, 0, "", "", ""}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Borradores, Modelo115SusCodigosConCeros) {
  RegistroBorrador115 r = Lleno115();
  r.ModoImpresion = miInicializar;
  ImprimirBorrador115(r);
  EXPECT_EQ(EnPagina("Modelo115", "Pagina1", "EtiCodigo"), "09600");
  EXPECT_EQ(EnPagina("Modelo115", "Pagina1", "EtiPostal"), "09001");
  EXPECT_EQ(EnPagina("Modelo115", "Pagina1", "EtiFecha"), "20 de Julio de 2013");
}

TEST_F(Borradores, Modelo202CasillasOmitidasYNumeros) {
  RegistroBorrador202 r = Lleno202();
  r.ModoImpresion = miInicializar;
  ImprimirBorrador202(r);
  for (int n : {10, 11, 12, 15, 35, 41}) EXPECT_EQ(Escrito(QString("EtiCasilla%1").arg(n)), "<ninguno>") << n;
  // Boxes 17 and 21 print as plain numbers and box 16 as an amount, but with a fraction of 0.25
  // both formats give the same text. The next test uses values that tell them apart.
  EXPECT_EQ(Escrito("EtiCasilla17"), "17.000,25");
  EXPECT_EQ(Escrito("EtiCasilla16"), "16.000,25");
  EXPECT_EQ(Escrito("EtiCasilla21"), "21.000,25");
  EXPECT_EQ(EnPagina("Modelo202_14", "Pagina1", "EtiCasilla1"), "1.000,25");
  EXPECT_EQ(EnPagina("Modelo202_14", "Pagina1", "EtiPeriodo"), "1P");
  EXPECT_EQ(EnPagina("Modelo202_14", "Pagina1", "EtiFechaInicio"), "01/01/2014");
  EXPECT_EQ(EnPagina("Modelo202_14", "Pagina1", "EtiMarca0"), "X");
  EXPECT_EQ(EnPagina("Modelo202_14", "Pagina2", "EtiImporte"), "1.234,56");
  EXPECT_EQ(EnPagina("Modelo202_14", "Pagina2", "EtiNRC"), "ABCDEF1234567890ABCDEF");
  // The texts of page 1 stay while page 2 is filled.
  EXPECT_EQ(EnPagina("Modelo202_14", "Pagina1", "EtiNif"), "B12345674");
}

// Boxes 17, 21, 24 and 29 are plain numbers: the thousands but not the
// amount's two decimals.
TEST_F(Borradores, Modelo202NumerosSinDecimalesDeImporte) {
  RegistroBorrador202 r;
  InicializarBorrador202(r);
  // The same 25 goes into boxes 17 and 18 and comes out as "25" and "25,00": the format belongs to
  // the box and not to the value.
  r.Casillas[17] = 25;
  r.Casillas[24] = 12.5;
  r.Casillas[18] = 25;
  r.ModoImpresion = miInicializar;
  ImprimirBorrador202(r);
  EXPECT_EQ(Escrito("EtiCasilla17"), "25");
  EXPECT_EQ(Escrito("EtiCasilla24"), "12,5");
  EXPECT_EQ(Escrito("EtiCasilla18"), "25,00");
}

struct CasoPaginas303 {
  int NumActividades;
  const char* Paginas;
};

class Paginas303 : public Borradores, public ::testing::WithParamInterface<CasoPaginas303> {};

TEST_P(Paginas303, LaListaDePaginas) {
  RegistroBorrador303_2014 r = Lleno303_2014(GetParam().NumActividades);
  r.ModoImpresion = miImpresora;
  ImprimirBorrador303_2014(r);
  ASSERT_EQ(Salidas().size(), 1);
  EXPECT_EQ(Salidas()[0].Operacion, 3);
  EXPECT_EQ(Salidas()[0].Nombre, "Modelo303_14");
  // The print operation carries its pages as a comma-separated list, and the job that reaches the
  // printer must have exactly that many pages.
  EXPECT_EQ(Salidas()[0].Valor, GetParam().Paginas);
  ASSERT_EQ(impresas.size(), 1);
  EXPECT_EQ(impresas[0], QString(GetParam().Paginas).split(',').size());
  // The page picture each page takes: page 5 that of page 4.
  QStringList imagenes;
  for (const TOperacionBorrador& o : operaciones)
    if (o.Operacion == 2) imagenes << QFileInfo(o.Valor).fileName();
  // The picture of page 2 is expected even with no activities, when page 2 itself is not printed:
  // filling a page and listing it for output are separate steps.
  QStringList esperadas{"I303_1.JPG", "I303_2.JPG", "I303_3.JPG"};
  if (GetParam().NumActividades > 2) esperadas << "I303_4.JPG";
  if (GetParam().NumActividades > 4) esperadas << "I303_4.JPG";
  EXPECT_EQ(imagenes, esperadas);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// Two activities fit on a page: 1 and 2 on Pagina2, 3 and 4 on Pagina4, 5 and 6 on Pagina5.
// Pagina1 and Pagina3 are always there, so 3 activities give four pages and 0 give two.
INSTANTIATE_TEST_SUITE_P(Casos, Paginas303,
                         ::testing::Values(CasoPaginas303{0, "Pagina1,Pagina3"},
                                           CasoPaginas303{1, "Pagina1,Pagina2,Pagina3"},
                                           CasoPaginas303{3, "Pagina1,Pagina2,Pagina3,Pagina4"},
                                           CasoPaginas303{6, "Pagina1,Pagina2,Pagina3,Pagina4,Pagina5"}));

TEST_F(Borradores, Modelo303De2014ActividadesEnSusPaginas) {
  // Item names start again on each activity page, so slot 2 is activity 2 on Pagina2, activity 4
  // on Pagina4 (epigraph 654) and activity 6 on Pagina5 (module 33, 633,00). Modules differ in
  // format as well: module 1 is an amount, "201,00", and module 2 a number, "202".
  RegistroBorrador303_2014 r = Lleno303_2014(6);
  r.ModoImpresion = miInicializar;
  ImprimirBorrador303_2014(r);
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina2", "EtiCodigo1"), "01");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina2", "EtiModulo2_1"), "201,00");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina2", "EtiModulo2_2"), "202");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina4", "EtiCodigo1"), "03");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina4", "EtiEpigrafe2"), "654");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina5", "EtiModulo2_33"), "633,00");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina1", "EtiFechaConcurso"), "01/03/2014");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina1", "EtiCasilla2"), "20,5");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina3", "EtiCasilla65"), "650,5");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina3", "EtiEpigrafe6"), "666");
  EXPECT_EQ(EnPagina("Modelo303_14", "Pagina3", "EtiIBANADevolver"), "ES9121000418450200051332");
  // "Borrador" on the first page only.
  int borrador = 0;
  for (const TOperacionBorrador& o : operaciones) borrador += o.Operacion == 1 && o.Nombre == "EtiBorrador";
  EXPECT_EQ(borrador, 1);
  // The record gives these four boxes a value (box 72 holds 720.5), so their absence is the
  // routine's choice.
  for (int n : {72, 73, 78, 79}) EXPECT_EQ(Escrito(QString("EtiCasilla%1").arg(n)), "<ninguno>") << n;
}

// The settlement of the agency-file tests, as a person sees it.
TEST_F(Borradores, LiquidacionDibujada) {
  RegistroBorrador303 r = Liquidacion303();
  r.ModoImpresion = miInicializar;
  ImprimirBorrador303(r);
  TProyectoInforme* p = ProyectoRaveActual();
  ASSERT_NE(p, nullptr);
  // Laid out from the project that the routine has just filled; the layout must come after it, or
  // the page would lack its values.
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*p->Informe("Modelo303"));
  ASSERT_EQ(paginas.size(), 1);
  const QImage imagen = ImagenPaginaInforme(paginas.first(), 100);
  const QString carpeta = QDir::current().absoluteFilePath("artefactos/borradores");
  QDir().mkpath(carpeta);
  EXPECT_TRUE(imagen.save(carpeta + "/Liquidacion303.png"));
  // Something was drawn besides the white page.
  int oscuros = 0;
  // Looks at every third pixel in both directions, about one in nine, and counts those darker than
  // mid-grey. A blank white page would give none.
  for (int y = 0; y < imagen.height(); y += 3)
    for (int x = 0; x < imagen.width(); x += 3) oscuros += qGray(imagen.pixel(x, y)) < 128;
  EXPECT_GT(oscuros, 100);
}

// A page picture beside the definition is drawn under the page.
TEST_F(Borradores, ConImagenDeFondo) {
  // The picture is saved in the model's folder of the temporary installation before the routine
  // runs, since it is looked for while the page is being filled. The other tests run without one.
  QImage fondo(210, 297, QImage::Format_RGB32);
  fondo.fill(QColor(200, 0, 0));
  ASSERT_TRUE(fondo.save(raiz.Ruta("ZIDUDU/MODELOS/MODELO130/I130.JPG"), "JPG"));
  RegistroBorrador130 r = Lleno130();
  r.ModoImpresion = miInicializar;
  ImprimirBorrador130(r);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  TElementoInforme* e = ProyectoRaveActual()->Informe("Modelo130")->Pagina("Pagina1")->Elemento(
      "Fondo", TTipoElemento::ImagenJPEG);
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->Imagen.isNull());
  EXPECT_DOUBLE_EQ(e->Ancho, 210);
}

}  // namespace
