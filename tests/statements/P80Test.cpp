// Screen 80, the balance sheet PYME, on the worked example (local engine):
// the boxes computed to the cent, the save of document 5 and its failure,
// the balance check, the breakdown dialog, the hand-over to a return, and
// the profit and loss breakdown dialog with its totals. The engine under it
// is tested on both engines in tests/statements/data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P67A.h"
#include "statements/P80.h"
#include "statements/P80A.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/EjemploEstados.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPequena.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "platform/report/ModeloInforme.h"
#include "support/AplicacionPrueba.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"

namespace {

using namespace Teclado;

qint64 C(double v) { return std::llround(v * 100); }

// Files given a table with their catalogue columns. Among them the tests write directly to 7
// (entries), 20 (periods) and 410 (the saved document).
const QList<int> kFicheros = {1, 2, 3, 4, 5, 6, 7, 9, 16, 19, 20, 21, 22, 23, 24, 25, 27, 49, 404, 410, 411, 412, 413, 415, 449};

// Clears the state shared by the process. The fixture calls it at both ends; the dialog tests at
// the end of the file have no fixture and call it themselves.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Prepares the closed example year 2015 and leaves the opening to each test, since stored
// documents, earlier periods and a return's request have to be in place before the screen reads
// them.
class BalancePyme : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // The tables must exist before the first Insertar below.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // The account numbers used in the tests have the eight digits set here, and PeriodoDefecto is
    // the period the screen opens on.
    TParametrosActual& p = ParametrosActual();
    p.DigitosPlan = 8;
    p.DigitosAuxiliar = 4;
    p.PeriodoDefecto = QStringLiteral("2015");
    p.SerieAutomatica = QStringLiteral("AUT");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CIF = QStringLiteral("B12345674");
    e->Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    e->Insertar(4, {{"COD", "AUT"}, {"NOM", "Automáticos"}});
    // The row must be stored before the periods are read, and the entries and their closing come
    // after both.
    e->Insertar(20, PeriodoEjemploEstados(QStringLiteral("2015")));
    InicializarPeriodosLeidos();
    AsientosEjemploEstados(QStringLiteral("2015"));
    QString error;
    ASSERT_TRUE(GenerarCierreEjemploEstados(QStringLiteral("2015"), error)) << error.toStdString();
    // The line definitions tell which accounts go to each line; without them the computed boxes
    // would have nothing to add up.
    for (const TDefinicionEjemplo& d : DefinicionesEjemploEstados())
      e->Insertar(9, {{"TIP", d.Tipo}, {"NUM", d.Numero}, {"CTAS", QString::fromLatin1(d.Cuentas)}, {"CONTRA", ""}});
    Mensajes().Limpiar();
  }
  void Abrir() {
    p = std::make_unique<TF80>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The screen is destroyed before the company whose data it uses, and the shared state is cleared
  // last.
  void TearDown() override {
    p.reset();
    e.reset();
    Reiniciar();
  }
  // Returns the stored rows as box=cents plus text, sorted by box, so a whole document can be
  // compared at once. It reads the table unfiltered: an empty list means that nothing at all was
  // saved.
  QStringList Filas410() {
    QStringList r;
    for (const QVariantList& f :
         e->Conexion()->Ejecutar(QStringLiteral("SELECT CAS,IMP,TEX FROM \"EMP1410\" ORDER BY CAS")).Filas)
      r << QStringLiteral("%1=%2%3").arg(f[0].toInt()).arg(C(f[1].toDouble())).arg(f[2].toString().trimmed());
    return r;
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF80> p;
};

TEST_F(BalancePyme, EjemploAlCentimoYDocumento5) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Balance de situación oficial PYME"));
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_TRUE(p->EjercicioCerrado);
  // Assets are 500.05 + 3049.80 = 3549.85. On the other side, equity is 3000 + 339.52 = 3339.52
  // and the 210.33 of CP31 brings it to the same 3549.85, so the save below asks nothing.
  for (const auto& [campo, centimos] :
       {std::pair{"CA08AC", 354985}, {"CA10AC", 50005}, {"CA11AC", 50005}, {"CA17AC", 304980}, {"CA18AC", 354985},
        {"CP01AC", 333952}, {"CP02AC", 333952}, {"CP03AC", 300000}, {"CP04AC", 300000}, {"CP11AC", 33952},
        {"CP23AC", 21033}, {"CP30AC", 21033}, {"CP31AC", 21033}, {"CP26AC", 0}, {"CP34AC", 354985}})
    EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
  EXPECT_EQ(p->Campo("CA01AC")->Titulo(), QStringLiteral("A) ACTIVO NO CORRIENTE"));
  EXPECT_EQ(p->Campo("CP02AC")->Titulo(), QStringLiteral("  A-1) Fondos propios"));
  EXPECT_FALSE(p->Campo("CA30AC")->isVisibleTo(p.get()));
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  // CA boxes are stored under their own number and CP boxes under 3000 plus theirs: CP34 is row
  // 3034. Zero boxes such as CP26 have no row, except box 1, which is written even at 0.
  EXPECT_EQ(Filas410(), (QStringList{"1=0", "8=354985", "10=50005", "11=50005", "17=304980", "18=354985",
                                      "3001=333952", "3002=333952", "3003=300000", "3004=300000", "3011=33952",
                                      "3023=21033", "3030=21033", "3031=21033", "3034=354985"}));
}

// A saved document is loaded as it was stored, the fields cleared first.
TEST_F(BalancePyme, ElDocumentoGuardadoSeLee) {
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 5}, {"CAS", 9}, {"IMP", 12.34}});
  // A CP note is stored under 5000 plus its box, so 5005 belongs to CP05NO.
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 5}, {"CAS", 5005}, {"TEX", "N7"}});
  Abrir();
  EXPECT_EQ(C(p->Importe("CA09AC")), 1234);
  // Computing the year would give 3049.80 here; zero shows that the stored document was used and
  // not mixed with computed amounts.
  EXPECT_EQ(C(p->Importe("CA17AC")), 0);
  EXPECT_EQ(p->Campo("CP05NO")->Text(), QStringLiteral("N7"));
  // Loading by itself does not count as a change.
  EXPECT_FALSE(p->ModificadaAnterior);
}

// A save replaces several rows, so a refusal halfway must leave neither a partial document nor a
// success message.
TEST_F(BalancePyme, UnFalloAlGrabarDejaElDocumentoYNoDiceGrabado) {
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 5}, {"CAS", 1}, {"IMP", 1.0}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 5}, {"CAS", 2}, {"IMP", 2.0}});
  Abrir();
  // The document is loaded; a change makes the save write.
  p->setImporte("CA17AC", 5);
  // Gives box 3004 an amount, so that the save has a row for the rejection below to act on.
  p->setImporte("CP04AC", 8);
  p->CalcularTotales();
  const QStringList antes = Filas410();
  bool creada = false;
  // Only the insert of box 3004 is refused; other rows can still be written. The rule is set once
  // the original document is stored and loaded.
  RechazarEscrituraTabla(e->Conexion(), QStringLiteral("EMP1410"), QStringLiteral("410"), "INSERT",
                         QStringLiteral("NEW.CAS = 3004"), creada);
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_NE(Mensajes().Textos().first(), QStringLiteral("El documento ha quedado grabado|"));
  // The two original rows have to be there with their amounts, and none of the new ones.
  EXPECT_EQ(Filas410(), antes);
}

TEST_F(BalancePyme, UnCentimoDeDescuadrePregunta) {
  Abrir();
  // Total assets become 3549.86 against 3549.85 on the other side.
  p->setImporte("CA17AC", p->Importe("CA17AC") + 0.01);
  p->CalcularTotales();
  // The answer has to be waiting before the save asks its question.
  Mensajes().Responder(false);
  p->Barra1Funcion(1);
  ASSERT_EQ(Mensajes().Textos(), QStringList{"No coincide el total activo con el total pasivo del ejercicio "
                                             "actual|Confirme si desea continuar"});
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  // Answering no gives up the save before any row is written.
  EXPECT_TRUE(Filas410().isEmpty());
  // Less than half a cent asks nothing.
  p->setImporte("CA17AC", 3049.804);
  // The total is now 3549.854 against 3549.85, a difference of 0.004.
  p->CalcularTotales();
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
}

TEST_F(BalancePyme, DesgloseCambiaLaLineaYLosTotales) {
  Abrir();
  // The dialog runs inside Boton1Click, so what is to be done in it is registered first.
  AlMostrarseModal([](QWidget* v) {
    auto* d = qobject_cast<TF80A*>(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Panel->title(), QStringLiteral("Inmovilizado intangible"));
    EXPECT_EQ(d->Casilla2->Titulo(), QStringLiteral("Resto"));
    d->Casilla2->Foco();
    Teclear(QStringLiteral("120,50"));
    // Escape right after typing keeps the amount.
    Pulsar(Qt::Key_Escape);
  });
  p->Boton1Click(p->Botones.at(0));
  // The 120.50 typed goes to field CA31, then to its line CA02, to CA01 and to total assets; no
  // other breakdown amount is involved.
  EXPECT_EQ(C(p->Importe("CA31AC")), 12050);
  EXPECT_EQ(C(p->Importe("CA02AC")), 12050);
  EXPECT_EQ(C(p->Importe("CA01AC")), 12050);
  EXPECT_EQ(C(p->Importe("CA18AC")), 354985 + 12050);
  // Button 0 works on the current year, and the previous column is left alone.
  EXPECT_EQ(C(p->Importe("CA02AN")), 0);
}

TEST_F(BalancePyme, DesgloseSinTeclearNoCambiaNada) {
  Abrir();
  // The line holds 7 while its breakdown boxes are empty. Copying them back without a change would
  // turn it into 0.
  p->setImporte("CA02AC", 7);
  AlMostrarseModal([](QWidget* v) { Pulsar(Qt::Key_Escape); (void)v; });
  p->Boton1Click(p->Botones.at(0));
  EXPECT_EQ(C(p->Importe("CA02AC")), 700);
}

// "A la fecha" 20150630 with a previous period of 2014: the previous
// column sums 2014 to 20140630, or to 20141231 once "Ejercicio anterior
// completo" is ticked, which recomputes at once.
TEST_F(BalancePyme, EjercicioAnteriorCompleto) {
  // The example period has no previous one, so 2015 is linked to 2014 directly in the periods
  // table.
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT=? WHERE COD=?"), {"2014", "2015"});
  e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}});
  int lin = 0;
  for (const auto& [fecha, cuenta, debe, haber] :
       {std::tuple{20140310, "43000000", 40.0, 0.0}, {20140310, "70000000", 0.0, 40.0},
        {20140915, "43000000", 100.0, 0.0}, {20140915, "70000000", 0.0, 100.0}})
    e->Insertar(7, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 90 + lin / 2}, {"LIN", ++lin}, {"FEC", fecha},
                    {"CTA", cuenta}, {"DEB", debe}, {"HAB", haber}, {"DOB", ""}, {"ASITIP", 0}});
  InicializarPeriodosLeidos();
  Abrir();
  // At first the whole of 2014 counts: 40 + 100 = 140.
  EXPECT_EQ(C(p->Importe("CA11AN")), 14000);
  // The same day a year earlier is 20140630, which leaves out the September sale and keeps the 40
  // of March.
  p->FechaFinal->setValor(20150630);
  p->Recalcular();
  EXPECT_EQ(p->FechaFinalAnterior, 20140630);
  EXPECT_EQ(C(p->Importe("CA11AN")), 4000);
  // The current year to the same date: the sale of 20150420 less the
  // collection of 20150505.
  EXPECT_EQ(C(p->Importe("CA11AC")), 50005);
  p->AnteriorCompleto->setText(QStringLiteral("*"));
  // Lets the pending events run, so that the recalculation set off by the tick is done before the
  // checks.
  QApplication::processEvents();
  EXPECT_EQ(p->FechaFinalAnterior, 20141231);
  EXPECT_EQ(C(p->Importe("CA11AN")), 14000);
  // Loading the period again unticks it, back at the year's end.
  p->CargarPeriodo();
  EXPECT_TRUE(p->AnteriorCompleto->Text().trimmed().isEmpty());
  // Still 140, this time because the closing date is again the end of the year and not because of
  // the tick.
  EXPECT_EQ(C(p->Importe("CA11AN")), 14000);
}

// Stands in for an open return and only records what the screen asks of it: one entry in llamadas
// per reload, holding the argument received, and the last modified mark.
class RecargaFalsa : public IRecargaImpuestoSociedades {
 public:
  void LeerImpuesto(bool Recalcular) override { llamadas << Recalcular; }
  void setModeloModificado(bool m) override { modificado = m; }
  QList<bool> llamadas;
  bool modificado = false;
};

TEST_F(BalancePyme, AbiertoPorUnaDeclaracionLaRecargaAlGrabar) {
  RecargaFalsa r;
  // The return is registered under 2012, and AnoSOCPaso must hold that same number for the screen
  // to find it.
  RegistrarRecargaImpuesto(2012, &r);
  // Set before opening: this is how the screen learns that a return is waiting for it and which
  // exercise to show.
  DatosPrincipal().AnoSOCPaso = 2012;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2015");
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_TRUE(p->NoPasar);
  p->Barra1Funcion(1);
  // Exactly one reload, with recalculation. The usual message of a saved document does not appear
  // in this mode.
  EXPECT_EQ(r.llamadas, QList<bool>{true});
  EXPECT_TRUE(r.modificado);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // The request is used up, so a balance opened later is not taken for one asked for by the
  // return.
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  // The registry keeps a pointer to a local object, so it must be withdrawn before the test ends.
  RegistrarRecargaImpuesto(2012, nullptr);
}

TEST_F(BalancePyme, UnDocumentoLeidoSinCambiosCierraSinRecargar) {
  // A stored document, even one with a single zero box, is loaded instead of computed, so the
  // screen opens unmodified. That is the difference from the previous test, where nothing was
  // stored.
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 5}, {"CAS", 1}, {"IMP", 0.0}});
  RecargaFalsa r;
  RegistrarRecargaImpuesto(2012, &r);
  DatosPrincipal().AnoSOCPaso = 2012;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2015");
  Abrir();
  EXPECT_FALSE(p->ModificadaAnterior);
  p->Barra1Funcion(1);
  EXPECT_TRUE(r.llamadas.isEmpty());
  // The request ends even though nothing was reloaded.
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  RegistrarRecargaImpuesto(2012, nullptr);
}

// This fixture copies no installation files, so printing has no form to work with and must say so.
TEST_F(BalancePyme, FaltanFicherosParaImprimir) {
  Abrir();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan ficheros auxiliares para listar el modelo|Debe estar "
                                             "conectado a Internet para descargarlos"});
}

// Printing over the shipped form: the installation's files under a root
// of the test's own, the viewer recorded.
class BalancePymeImpreso : public BalancePyme {
 protected:
  void SetUp() override {
    // Comes first because it creates the company whose paths are changed below.
    BalancePyme::SetUp();
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().IPDescargas.clear();
    e->App().RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP")) + QStringLiteral("/");
    e->App().PDFReader = false;
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
  }
  // The reverse of SetUp: the callback into this object and the loaded report are released before
  // the base destroys the screen and the company.
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    BalancePyme::TearDown();
  }
  // The text an item of the loaded project holds, or "<ninguno>".
  static QString EnPagina(int Pagina, const QString& Item) {
    // A page or item that is not found gives "<ninguno>", while an item that is present but blank
    // gives an empty text; the tests rely on the difference.
    TProyectoInforme* p = ProyectoRaveActual();
    TInformeDefinido* i = p ? p->Informe(QStringLiteral("Balance")) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(QStringLiteral("Pagina%1").arg(Pagina)) : nullptr;
    TElementoInforme* t = pg ? pg->Elemento(Item, TTipoElemento::Texto) : nullptr;
    return t ? t->Texto : QStringLiteral("<ninguno>");
  }
  TRaizTemporal raiz;
  QList<TDatosVisorPDF> visor;
};

// Every item the screen sets is on its page (no "Error en la etiqueta"
// window), the amounts in the Spanish form, zeros left blank, the euros
// box crossed, no previous year, and the missing page picture silent.
TEST_F(BalancePymeImpreso, ElEjemploLlenaSusPaginas) {
  Abrir();
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_NE(ProyectoRaveActual(), nullptr);
  // Each item is looked up on one page: CA boxes on the first, CP boxes on the second and third.
  // "<ninguno>" checks the opposite, that "EtiCA17AC" is not on page 3 and that only page 1, of
  // the two tried, has the euros box.
  for (const auto& [pagina, item, texto] :
       {std::tuple{1, "EtiCA17AC", "3.049,80"}, {1, "EtiCA18AC", "3.549,85"}, {1, "EtiCA11AC", "500,05"},
        {1, "EtiCA09AC", ""}, {1, "EtiCA01AC", ""}, {1, "EtiCA17AN", ""}, {1, "EtiEuros", "X"},
        {1, "EtiAno1", "2015"}, {1, "EtiAno2", ""}, {1, "EtiNif", "B12345674"},
        {1, "EtiNombre1", "Muñoz & Hijos, S.L."}, {2, "EtiCP11AC", "339,52"}, {2, "EtiCP01AC", "3.339,52"},
        {2, "EtiEuros", "<ninguno>"}, {2, "EtiAno1", "2015"}, {3, "EtiCP31AC", "210,33"},
        {3, "EtiCP34AC", "3.549,85"}, {3, "EtiCP26AC", ""}, {3, "EtiCA17AC", "<ninguno>"}})
    EXPECT_EQ(EnPagina(pagina, QString::fromLatin1(item)), QString::fromUtf8(texto)) << pagina << " " << item;
  TPaginaInforme* p1 = ProyectoRaveActual()->Informe(QStringLiteral("Balance"))->Pagina(QStringLiteral("Pagina1"));
  TElementoInforme* fondo = p1->Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG);
  ASSERT_NE(fondo, nullptr);
  EXPECT_TRUE(fondo->Imagen.isNull());
}

// With a previous period its year heads the second column; "Sólo
// ejercicio actual" drops the column, its labels and "EtiAno2".
TEST_F(BalancePymeImpreso, ElAnoAnteriorSoloConSuColumna) {
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT=? WHERE COD=?"), {"2014", "2015"});
  e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}});
  // One debit line is enough, as this test prints without saving and so never meets the balance
  // check.
  e->Insertar(7, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 90}, {"LIN", 1}, {"FEC", 20140310}, {"CTA", "43000000"},
                  {"DEB", 40.0}, {"HAB", 0.0}, {"DOB", ""}, {"ASITIP", 0}});
  InicializarPeriodosLeidos();
  Abrir();
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(EnPagina(1, "EtiAno2"), "2014");
  EXPECT_EQ(EnPagina(3, "EtiAno2"), "2014");
  EXPECT_EQ(EnPagina(1, "EtiCA11AN"), "40,00");
  EXPECT_EQ(p->EtiquetasAnterior.first()->text(), "2014");
  // Drops the filled project, so that the second listing starts from a fresh form and a blank
  // "EtiAno2" cannot be confused with what the first one wrote.
  ReiniciarInformesRave();
  p->SoloActual->setText(QStringLiteral("*"));
  QApplication::processEvents();
  EXPECT_FALSE(p->AnteriorCompleto->isVisible());
  EXPECT_TRUE(p->EtiquetasAnterior.first()->text().isEmpty());
  // The amounts leave the screen as well as the printed page.
  EXPECT_EQ(C(p->Importe("CA11AN")), 0);
  p->ListarModelo();
  EXPECT_EQ(EnPagina(1, "EtiAno2"), "");
  EXPECT_EQ(EnPagina(1, "EtiAno1"), "2015");
}

// Function 6 writes the three pages to a PDF shown in the viewer; its
// text holds the amounts.
TEST_F(BalancePymeImpreso, FuncionSeisDaElPdf) {
  Abrir();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // An ASSERT, because first() needs the list to have an entry.
  ASSERT_EQ(visor.size(), 1);
  const QString pdf = visor.first().FicheroPDF;
  ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
  EXPECT_EQ(PaginasPdf(pdf), 3);
  // The viewer, the file and its three pages are already checked; only the search in the text
  // needs the tool.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString texto = TextoPdf(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("3.049,80"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("BALANCE DE SITUACIÓN PYMES"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("B12345674")));
}

// The profit and loss dialog: box 1 totals boxes 2 and 3; box 4 stands
// outside every total.
TEST(DesglosePerdidas, TotalesYEscape) {
  // The dialog is used on its own, with the settings its caller would make: which box is a
  // computed total, which stays out of it and which are hidden.
  Reiniciar();
  TF67A d;
  d.NoActivas[1] = true;
  d.NoSumar[4] = true;
  // Hidden boxes are not counted, which leaves NumeroCasillas at 4.
  for (int k = 5; k <= 10; ++k) d.Casilla(k)->setVisible(false);
  d.Casilla(2)->setValor(100.0);
  d.Casilla(3)->setValor(50.0);
  // A wrong value on purpose: showing the dialog must replace it with 100 + 50 = 150.
  d.Casilla(1)->setValor(999.0);
  double caja1 = 0, caja4 = 0;
  AlMostrarseModal([&](QWidget*) {
    EXPECT_EQ(C(d.Casilla(1)->Valor().toDouble()), 15000);
    EXPECT_FALSE(d.Casilla(1)->isEnabled());
    d.Casilla(4)->Foco();
    Teclear(QStringLiteral("20"));
    Pulsar(Qt::Key_Escape);
  });
  // Returns once the handler's Escape has closed the dialog; the values are read from its boxes
  // afterwards.
  d.Ejecutar();
  caja1 = d.Casilla(1)->Valor().toDouble();
  caja4 = d.Casilla(4)->Valor().toDouble();
  EXPECT_EQ(d.NumeroCasillas, 4);
  // Typing sets it, and it tells the caller that there are amounts to take back.
  EXPECT_TRUE(d.HayCambio);
  EXPECT_EQ(C(caja1), 15000);
  EXPECT_EQ(C(caja4), 2000);
  // The caller's line: the non-total boxes.
  EXPECT_EQ(C(d.Casilla(2)->Valor().toDouble() + d.Casilla(3)->Valor().toDouble() + caja4), 17000);
}

TEST(DesglosePerdidas, SinTeclearNoHayCambio) {
  Reiniciar();
  TF67A d;
  d.NoActivas[1] = true;
  // Boxes 1 to 3 stay visible, hence the count of 3 below.
  for (int k = 4; k <= 10; ++k) d.Casilla(k)->setVisible(false);
  // A value set by code before the dialog runs is not a change; only what is typed in it counts.
  d.Casilla(2)->setValor(1.0);
  AlMostrarseModal([](QWidget*) { Pulsar(Qt::Key_Escape); });
  d.Ejecutar();
  EXPECT_EQ(d.NumeroCasillas, 3);
  EXPECT_FALSE(d.HayCambio);
}

}  // namespace
