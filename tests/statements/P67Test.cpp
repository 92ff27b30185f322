// Screen 67, the profit and loss PYME, on the worked example (local
// engine): the boxes computed to the cent, document 4 with its first box
// always and never a box 29, the totals after a typed amount, the
// Modelo 200 breakdown of line 5 with its subtotal, the warning of a saved
// corporate-tax return, function 9 emptying the screen, and printing over
// the shipped form. The engine under it is tested on both engines in
// tests/statements/data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "platform/db/ConexionBD.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P67.h"
#include "statements/P67A.h"
#include "support/AplicacionPrueba.h"
#include "support/EjemploEstados.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

using namespace Teclado;

// Amounts are compared as whole cents, so binary fractions do not matter: 339.52 * 100 may fall
// just under 33952 and rounds to it. Negative amounts round the same way, -1210.33 giving -121033.
qint64 C(double v) { return std::llround(v * 100); }

// The files whose tables SetUp creates with their catalogue columns. A file a test inserts into
// must be here; file 140 is not, because SetUp creates it apart with just the three columns the
// tests need.
const QList<int> kFicheros = {1, 2, 3, 4, 5, 6, 7, 9, 16, 19, 20, 21, 22, 23, 24, 25, 27, 49, 404, 410, 411, 412, 413, 415, 449};

// These objects are shared by the whole process, so they are reset both before a test builds its
// company and after it is torn down; otherwise a period or a message of one test would show up in
// the next.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Texts are compared whole, bar included, so the trailing bar must stay.
const QString kGrabado = QStringLiteral("El documento ha quedado grabado|");
const QString kImpuesto =
    QStringLiteral("El impuesto de sociedades del ejercicio está grabado|Para aplicar los cambios deberá recalcularlo");

// SetUp builds a company with the closed example year 2015 but does not open the screen. Each test
// first adds the rows or parameters it needs and then calls Abrir, because the screen reads them
// as it opens.
class PerdidasPyme : public ::testing::Test {
 protected:
  // The order matters: tables first, then parameters, the period row, the entries, the closing and
  // last the line definitions.
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // One file may need several statements, hence the inner loop.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // The corporate-tax boxes, read by the warning of a saved return.
    e->CrearFichero(140, {empresa_prueba::Texto("ANO", 4), empresa_prueba::Entero("CAS"), empresa_prueba::Real("IMP")},
                    {QStringLiteral("ANO"), QStringLiteral("CAS")});
    // Set after Reiniciar, which would wipe them. Eight plan digits match the accounts used here,
    // such as 70000000; the CIF is what the printed page must show as "EtiNif".
    TParametrosActual& p = ParametrosActual();
    p.DigitosPlan = 8;
    p.DigitosAuxiliar = 4;
    p.PeriodoDefecto = QStringLiteral("2015");
    p.SerieAutomatica = QStringLiteral("AUT");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CIF = QStringLiteral("B12345674");
    e->Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    e->Insertar(4, {{"COD", "AUT"}, {"NOM", "Automáticos"}});
    // The period row goes in before InicializarPeriodosLeidos, which would otherwise know nothing
    // of 2015. A test that adds periods later has to call it again.
    e->Insertar(20, PeriodoEjemploEstados(QStringLiteral("2015")));
    InicializarPeriodosLeidos();
    AsientosEjemploEstados(QStringLiteral("2015"));
    QString error;
    // A failed ASSERT here stops the test body from running, so no test works on a year without
    // its closing; TearDown still runs.
    ASSERT_TRUE(GenerarCierreEjemploEstados(QStringLiteral("2015"), error)) << error.toStdString();
    for (const TDefinicionEjemplo& d : DefinicionesEjemploEstados())
      e->Insertar(9, {{"TIP", d.Tipo}, {"NUM", d.Numero}, {"CTAS", QString::fromLatin1(d.Cuentas)}, {"CONTRA", ""}});
    // The shipped form under a root of the test's own, the viewer recorded.
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().IPDescargas.clear();
    e->App().RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP")) + QStringLiteral("/");
    e->App().PDFReader = false;
    // The callback holds a pointer to this fixture, which is why TearDown replaces it before the
    // fixture goes away.
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    // Drops whatever the preparation reported, so that tests can compare the complete list of
    // messages.
    Mensajes().Limpiar();
  }
  void Abrir() {
    p = std::make_unique<TF67>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The viewer and the loaded report go first, then the screen, and only then the company the
  // screen works on.
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    p.reset();
    e.reset();
    Reiniciar();
  }
  // Gives each row as box=cents followed by its text, in box order: box 1 with 2000.10 becomes
  // "1=200010". It filters by neither year nor document, so the tests keep a single document in
  // the table.
  QStringList Filas410() {
    QStringList r;
    for (const QVariantList& f :
         e->Conexion()->Ejecutar(QStringLiteral("SELECT CAS,IMP,TEX FROM \"EMP1410\" ORDER BY CAS")).Filas)
      r << QStringLiteral("%1=%2%3").arg(f[0].toInt()).arg(C(f[1].toDouble())).arg(f[2].toString().trimmed());
    return r;
  }
  // The text an item of the loaded project's "PyG" holds, or "<ninguno>".
  static QString EnPagina(const QString& Item) {
    // Any missing link in the chain ends in "<ninguno>", which keeps an item that is not on the
    // page apart from one that is there with blank text.
    TProyectoInforme* pr = ProyectoRaveActual();
    TInformeDefinido* i = pr ? pr->Informe(QStringLiteral("PyG")) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(QStringLiteral("Pagina1")) : nullptr;
    TElementoInforme* t = pg ? pg->Elemento(Item, TTipoElemento::Texto) : nullptr;
    return t ? t->Texto : QStringLiteral("<ninguno>");
  }
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF67> p;
  QList<TDatosVisorPDF> visor;
};

// Box 12 is 2000.10 - 1210.33 - 450.25 = 339.52. Box 18 is zero, so boxes 19 and 21 repeat that
// amount.
TEST_F(PerdidasPyme, EjemploAlCentimoYDocumento4) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Pérdidas y ganancias oficial PYME"));
  EXPECT_EQ(p->Cuaderno, nullptr);
  EXPECT_TRUE(p->EjercicioCerrado);
  for (const auto& [campo, centimos] :
       {std::pair{"C01AC", 200010}, {"C04AC", -121033}, {"C06AC", -45025}, {"C12AC", 33952}, {"C18AC", 0},
        {"C19AC", 33952}, {"C21AC", 33952}, {"C01AN", 0}})
    EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
  EXPECT_EQ(p->Campo("C23AC")->Titulo(), QStringLiteral("a) Imputación de subvenciones y donaciones "));
  EXPECT_FALSE(p->Campo("C58AC")->isVisibleTo(p.get()));
  for (const char* c : {"C12AC", "C18AC", "C19AC", "C21AC"}) EXPECT_TRUE(p->Campo(c)->EtiquetaNegrita()) << c;
  EXPECT_FALSE(p->Campo("C01AC")->EtiquetaNegrita());
  EXPECT_GT(p->Campo("C23AC")->x(), p->Campo("C24AC")->x());
  EXPECT_EQ(p->Campo("C29AC"), nullptr);
  EXPECT_EQ(p->Campo("C30NO"), nullptr);
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kGrabado});
  // Boxes at zero leave no row, which is why 18 is absent although the screen has it.
  EXPECT_EQ(Filas410(), (QStringList{"1=200010", "4=-121033", "6=-45025", "12=33952", "19=33952", "21=33952"}));
}

// An all-zero statement still stores box 1; a document read back skips
// the boxes the screen lacks (29).
TEST_F(PerdidasPyme, PrimeraCasillaSiempreYNuncaLa29) {
  // The rows are stored before the screen opens, so it loads them instead of computing the year;
  // that is why box 1 reads 0 below and not 2000.10.
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 4}, {"CAS", 29}, {"IMP", 5.0}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 4}, {"CAS", 58}, {"IMP", 7.5}});
  // Notes are stored under 2000 plus the box number: 2005 comes back in C05NO.
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 4}, {"CAS", 2005}, {"TEX", "N3"}});
  Abrir();
  EXPECT_EQ(C(p->Importe("C58AC")), 750);
  EXPECT_EQ(C(p->Importe("C01AC")), 0);
  EXPECT_EQ(p->Campo("C05NO")->Text(), QStringLiteral("N3"));
  p->setImporte("C58AC", 0);
  p->Campo("C05NO")->setText(QString());
  p->CalcularTotales();
  p->Barra1Funcion(1);
  // Saving replaces the stored document: the old rows 29, 58 and 2005 are gone too.
  EXPECT_EQ(Filas410(), QStringList{"1=0"});
}

// One case: the field typed into, and which of the six watched totals must move with it.
struct CasoTecleado {
  const char* campo;
  std::vector<const char*> cambian;
};

class TecleadoPerdidas : public PerdidasPyme, public ::testing::WithParamInterface<CasoTecleado> {};

TEST_P(TecleadoPerdidas, CambiaSusTotales) {
  Abrir();
  QMap<QString, qint64> antes;
  // The values before typing, taken after opening so that they already hold the example's amounts.
  for (const char* c : {"C12AC", "C24AC", "C28AC", "C18AC", "C19AC", "C21AC"}) antes[c] = C(p->Importe(c));
  TEntrada* campo = p->Campo(QString::fromLatin1(GetParam().campo));
  // Goes through the keyboard, not setImporte, so the recalculation tested is the one a user sets
  // off by leaving the field with Tab.
  campo->Foco();
  Teclear(QStringLiteral("25,50"));
  Pulsar(Qt::Key_Tab);
  QStringList cambiados;
  // The typed fields start at zero, so each affected total grows by exactly 25.50. For C23AC, box
  // 18 goes from 0 to 2550 cents and box 21 from 33952 to 36502.
  for (auto it = antes.cbegin(); it != antes.cend(); ++it)
    if (C(p->Importe(it.key())) != it.value()) {
      cambiados << it.key();
      EXPECT_EQ(C(p->Importe(it.key())), it.value() + 2550) << it.key().toStdString();
    }
  QStringList esperados;
  for (const char* c : GetParam().cambian) esperados << QString::fromLatin1(c);
  // The map runs in key order and the cases list their totals in another, so both are sorted
  // before comparing.
  cambiados.sort();
  esperados.sort();
  EXPECT_EQ(cambiados, esperados);
  EXPECT_TRUE(p->ModificadaAnterior);
}

// Box 23 feeds 24 and box 26 feeds 28, both on the way to 18; box 22 feeds 12. Boxes 12 and 18
// meet in 19, which leads to 21. The field name becomes the test's suffix, so it must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lineas, TecleadoPerdidas,
                         ::testing::Values(CasoTecleado{"C23AC", {"C24AC", "C18AC", "C19AC", "C21AC"}},
                                           CasoTecleado{"C22AC", {"C12AC", "C19AC", "C21AC"}},
                                           CasoTecleado{"C26AC", {"C28AC", "C18AC", "C19AC", "C21AC"}}),
                         [](const auto& i) { return std::string(i.param.campo); });

// Line 5 through the dialog: boxes 2 and 3 at 100 and 50, box 4
// (outside the subtotal) at 20 typed last and closed with Escape.
TEST_F(PerdidasPyme, DesgloseDeLaLinea5) {
  Abrir();
  p->setImporte("C30AC", 100);
  p->setImporte("C31AC", 50);
  const qint64 c21 = C(p->Importe("C21AC"));
  // Registered before the click, because the dialog blocks Boton1Click until it is closed.
  AlMostrarseModal([](QWidget* v) {
    auto* d = qobject_cast<TF67A*>(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Panel->title(), QStringLiteral("Otros ingresos de explotación"));
    EXPECT_EQ(d->NumeroCasillas, 4);
    EXPECT_EQ(C(d->Casilla(1)->Valor().toDouble()), 15000);
    EXPECT_FALSE(d->Casilla(1)->isEnabled());
    EXPECT_EQ(d->Casilla(2)->Titulo(), QStringLiteral("    Ingresos por arrendamientos"));
    d->Casilla(4)->Foco();
    Teclear(QStringLiteral("20"));
    Pulsar(Qt::Key_Escape);
  });
  p->Boton1Click(p->Botones.at(0));
  EXPECT_EQ(C(p->Importe("C58AC")), 15000);
  EXPECT_EQ(C(p->Importe("C32AC")), 2000);
  EXPECT_EQ(C(p->Importe("C05AC")), 17000);
  EXPECT_EQ(C(p->Importe("C12AC")), 33952 + 17000);
  EXPECT_EQ(C(p->Importe("C19AC")), 33952 + 17000);
  EXPECT_EQ(C(p->Importe("C21AC")), c21 + 17000);
  EXPECT_EQ(C(p->Importe("C05AN")), 0);
}

// Closing without typing changes nothing, though the dialog's subtotal
// showed 150 against the screen's 0.
TEST_F(PerdidasPyme, DesgloseSinTeclearNoCambiaNada) {
  Abrir();
  p->setImporte("C30AC", 100);
  p->setImporte("C31AC", 50);
  AlMostrarseModal([](QWidget*) { Pulsar(Qt::Key_Escape); });
  p->Boton1Click(p->Botones.at(0));
  EXPECT_EQ(C(p->Importe("C58AC")), 0);
  EXPECT_EQ(C(p->Importe("C05AC")), 0);
  // The previous-year button changes the previous-year fields only.
  AlMostrarseModal([](QWidget* v) {
    auto* d = qobject_cast<TF67A*>(v);
    ASSERT_NE(d, nullptr);
    d->Casilla(2)->Foco();
    Teclear(QStringLiteral("10"));
    Pulsar(Qt::Key_Escape);
  });
  auto* b = p->Botones.at(7);
  EXPECT_EQ(b->Tag(), 12);
  p->Boton1Click(b);
  EXPECT_EQ(C(p->Importe("C34AN")), 1000);
  EXPECT_EQ(C(p->Importe("C06AN")), 1000);
  EXPECT_EQ(C(p->Importe("C06AC")), -45025);
}

// The year 2008: the previous column is the previous exercise's
// profit-and-loss entry of file 23 (under the assignments of file 404),
// "Ejercicio anterior completo" ticked with no second computation and
// NoPasar as it was; "Normal + D" adds the D ledger's rows.
TEST_F(PerdidasPyme, ElAnteriorDe2008) {
  // ANT links 2008 to 2007; without it there would be no previous exercise to read.
  e->Insertar(20, {{"COD", "2008"}, {"NOM", "Ejercicio 2008"}, {"INI", 20080101}, {"FIN", 20081231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}, {"ANT", "2007"}});
  e->Insertar(20, {{"COD", "2007"}, {"NOM", "Ejercicio 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}});
  // An amount is SALDEU less SALACR: sales give 1000, purchases 0 - 400 = -400, and the result is
  // 600. The row with TIP "1" belongs to the D ledger and stays out until Doble is 2.
  e->Insertar(23, {{"TIP", "0"}, {"PER", "2007"}, {"CTA", "70000000"}, {"SALDEU", 1000.0}, {"SALACR", 0.0}});
  e->Insertar(23, {{"TIP", "0"}, {"PER", "2007"}, {"CTA", "60000000"}, {"SALDEU", 0.0}, {"SALACR", 400.0}});
  e->Insertar(23, {{"TIP", "1"}, {"PER", "2007"}, {"CTA", "70000000"}, {"SALDEU", 50.0}, {"SALACR", 0.0}});
  e->Insertar(404, {{"SUBCTA", "70000000"}, {"ASIG", "70500000"}});
  // SetUp left 2015 as the default and had read only that period, so both must be renewed before
  // opening.
  ParametrosActual().PeriodoDefecto = QStringLiteral("2008");
  InicializarPeriodosLeidos();
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2008");
  EXPECT_EQ(C(p->Importe("C01AN")), 100000);
  EXPECT_EQ(C(p->Importe("C04AN")), -40000);
  EXPECT_EQ(C(p->Importe("C21AN")), 60000);
  // No entries exist for 2008 itself, so the current column is empty.
  EXPECT_EQ(C(p->Importe("C01AC")), 0);
  EXPECT_EQ(p->AnteriorCompleto->Text().trimmed(), QStringLiteral("*"));
  EXPECT_FALSE(p->NoPasar);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  p->Doble->setValor(2);
  p->Recalcular(true);
  // The D row adds its 50 to the 1000, and the result moves from 600 to 650.
  EXPECT_EQ(C(p->Importe("C01AN")), 105000);
  EXPECT_EQ(C(p->Importe("C21AN")), 65000);
}

// The warning of a saved return after a save that wrote and after a
// delete; none without the return.
TEST_F(PerdidasPyme, AvisoDelImpuestoGrabado) {
  Abrir();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kGrabado});
  // A single row of the same year is enough to count as a saved return.
  e->Insertar(140, {{"ANO", "2015"}, {"CAS", 1}, {"IMP", 100.0}});
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{kGrabado, kImpuesto}));
  Mensajes().Limpiar();
  // The answer is queued before function 2, which asks for confirmation.
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Confirme que desea borrar el documento|",
                                              "El documento ha quedado borrado|", kImpuesto}));
  EXPECT_TRUE(Filas410().isEmpty());
}

// Function 9 empties the screen, hidden boxes included, before it opens
// the definition screen.
TEST_F(PerdidasPyme, FuncionNueveVaciaLaPantalla) {
  Abrir();
  p->setImporte("C58AC", 3);
  p->Campo("C01NO")->setText(QStringLiteral("N1"));
  p->Barra1Funcion(9);
  // The period is emptied along with the amounts and notes.
  EXPECT_TRUE(p->Periodo->Valor().toString().trimmed().isEmpty());
  for (const char* c : {"C01AC", "C21AC", "C58AC"}) EXPECT_EQ(C(p->Importe(c)), 0) << c;
  EXPECT_TRUE(p->Campo("C01NO")->Text().isEmpty());
}

// Every item the screen sets is on the page (no "Error en la etiqueta"
// window), no "EtiEuros", amounts in the Spanish form, zeros blank.
TEST_F(PerdidasPyme, ImprimeSuPagina) {
  Abrir();
  p->Campo("C06NO")->setText(QStringLiteral("14"));
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // "EtiC18AC" exists but is blank because its amount is zero; "EtiC58AC" is not on the page at
  // all, box 58 being hidden on the screen. "EtiAno2" is blank as 2015 has no previous period
  // here.
  for (const auto& [item, texto] :
       {std::pair{"EtiC01AC", "2.000,10"}, {"EtiC04AC", "-1.210,33"}, {"EtiC21AC", "339,52"}, {"EtiC18AC", ""},
        {"EtiC06NO", "14"}, {"EtiC01AN", ""}, {"EtiAno1", "2015"}, {"EtiAno2", ""}, {"EtiNif", "B12345674"},
        {"EtiEuros", "<ninguno>"}, {"EtiC58AC", "<ninguno>"}})
    EXPECT_EQ(EnPagina(QString::fromLatin1(item)), QString::fromUtf8(texto)) << item;
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Exactly one: ListarModelo above filled the page without opening the viewer, and function 6
  // opened it once.
  ASSERT_EQ(visor.size(), 1);
  const QString pdf = visor.first().FicheroPDF;
  EXPECT_EQ(PaginasPdf(pdf), 1);
  // Only the reading of the text depends on the tool; the page count has been checked by now.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString texto = TextoPdf(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("2.000,10"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("CUENTA DE PÉRDIDAS Y GANANCIAS PYMES"))) << texto.toStdString();
}

}  // namespace
