// Screen 22 in the cash-criterion layout on the tiny ledger with a
// cash-criterion invoice and its collection: the preview through the
// report definition (the company texts, the listing's date and time, the
// document column's heading, the detail rows followed by their summary),
// a picture of its page kept for a person to look at, the workbook, the
// renumbering before the listing, a cancelled fill with no output, and a
// definition that cannot be read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesFastReport.h"
#include "app/VisorPDF.h"
#include "common/FuncionesFechas.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/books/LibroCriterioCajaPantalla.h"
#include "ledger/books/P22.h"
#include "platform/report/RenderizadorInforme.h"
#include "platform/rtl/Reloj.h"
#include "platform/xlsx/AutomatizacionExcel.h"
#include "platform/xlsx/LectorXlsx.h"
#include "support/AplicacionPrueba.h"
#include "support/EscritorioGuionado.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/DialogoModal.h"

namespace {

class F22CriterioCaja : public ::testing::Test {
 protected:
  // The order matters: shared state is reset first, then the company is placed in its root, the
  // tables are created and filled, and the screen is shown last, over complete data. A failed
  // assertion here skips the test body, but TearDown still runs.
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    for (int f : {40, 76, 458, 459}) tablas_catalogo::ColumnasInstaladas(f);
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
    ReiniciarInformesFastReport();
    // This list outlives a single test, and the workbook test expects to find exactly one document
    // in it.
    Escritorio().documentos.clear();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // Each test works on its own copy of the installation, so the one that overwrites a report
    // definition does not affect the others.
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().Empresa = QStringLiteral("Empresa Uno, S.L.");
    e->App().Cif = QStringLiteral("B11111111");
    // The option tables as shipped: the media of collection of table 62.
    e->App().OpcionesdeCombos();
    CrearLibroMinimo(*e);
    // Table 76 is created apart from the minimal ledger's own and has to exist before the
    // collection is inserted below.
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(76),
                                                        tablas_catalogo::ColumnasInstaladas(76), false))
      e->Conexion()->Ejecutar(s);
    // A cash-criterion invoice of 10/03 and half of it collected on 20/03.
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 10}, {"ASI", 10}, {"FEC", 20150310}, {"FECFAC", 20150310},
                    {"DES", "Factura RECC"}, {"ASITIP", 1}, {"TIPINT", 1}, {"DOB", ""}, {"TIPFAC", 0}, {"SUB2", "*"},
                    {"ORDEMI", 7}, {"BIVA1", 100.0}, {"PIVA1", 21.0}, {"CIVA1", 21.0}, {"TOTFAC", 121.0},
                    {"CLIPRO", "43000001"}, {"NOMCLI", "Cliente A"}, {"CIFCLI", "B12345678"}, {"FAC", "F-10"}});
    // Half of 121,00 is 60,50, which at 21 % splits into a base of 50,00 and tax of 10,50, the
    // amounts the preview test looks for. The collection has its own document number, 20, listed
    // as A_20, while DOC 10 ties it to the invoice. Its ORDEMI starts at 0, so a renumbering
    // shows.
    e->Insertar(76, {{"EJE", "2015"}, {"SER", "A"}, {"DOC", 10}, {"LIN", 1}, {"EJEPAG", "2015"}, {"SERPAG", "A"},
                     {"DOCPAG", 20}, {"FECPAG", 20150320}, {"IMPPAG", 60.5}, {"MEDPAG", 1}, {"DESPAG", "Caja"},
                     {"ORDEMI", 0}});
    QList<int> ficheros = FicherosLibroMinimo();
    ficheros << 76;
    temporales = BaseTrabajoCatalogo(e->App(), {40, 458, 459}, ficheros);
    // Previews are collected here instead of being shown. The function keeps a pointer to this
    // fixture, so TearDown has to remove it before the fixture is destroyed.
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visores << d; });
    p = std::make_unique<TF22>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // Undoes SetUp backwards: the screen goes first, while its company and temporary tables still
  // exist, and the temporaries go before the company they were built on.
  void TearDown() override {
    p.reset();
    EstablecerVisorPDF({});
    EstablecerAperturaHojaCalc(nullptr);
    ReiniciarInformesFastReport();
    temporales.reset();
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Joins the texts of all pages in page order, so a position in the list tells which of two texts
  // comes first in the document.
  QStringList Textos() {
    QStringList r;
    for (const TPaginaMaquetada& pg : DocumentoPreparadoFastReport()) r << pg.Textos();
    return r;
  }
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;
  std::unique_ptr<TF22> p;
  QList<TDatosVisorPDF> visores;
};

// The expected texts are compared whole, so the blank at the end of the summary titles and totals
// is part of what must match.
TEST_F(F22CriterioCaja, LaVistaPreviaConLasFacturasElCobroYSuResumen) {
  e->App().FechaListado = true;
  e->App().HoraListado = true;
  p->Barra1Funcion(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(visores.size(), 1);
  EXPECT_EQ(visores.first().TipoPreview, 1);
  const QStringList t = Textos();
  for (const char* s : {"Empresa Uno, S.L.", "B11111111", "Facturas Expedidas del 01/01/2015 al 31/12/2015", "Docum.",
                        "A_2", "A_10", "F-10", "A_20", "20/03/2015", "60,50", "50,00", "10,50",
                        "Medio de cobro: C. Cuenta bancaria", "Descripción: Caja", "Resumen Facturas Expedidas ",
                        "Resumen Importes Cobrados RECC ", "Op. interiores RECC", "Total Régimen General ",
                        "Total Cobrado ", "Total RECC "})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.join('|').toStdString();
  // The listing's date, three blanks and the time.
  const int m = MinutosAhora();
  // The minutes are counted from midnight and split by 60: 545 gives 9 and 5, padded to 09:05.
  EXPECT_TRUE(t.contains(QStringLiteral("%1   %2:%3")
                             .arg(FechaATexto(FechaHoy()))
                             .arg(m / 60, 2, 10, QLatin1Char('0'))
                             .arg(m % 60, 2, 10, QLatin1Char('0'))));
  // The detail rows come before their summary.
  EXPECT_LT(t.indexOf("A_20"), t.indexOf("Resumen Facturas Expedidas "));
  // A picture of the first page among the test's artefacts.
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(carpeta);
  // Stops the test here if there is no page, since first() may not be called on an empty list.
  ASSERT_FALSE(DocumentoPreparadoFastReport().isEmpty());
  EXPECT_TRUE(ImagenPaginaInforme(DocumentoPreparadoFastReport().first(), 150)
                  .save(QDir(carpeta).filePath(QStringLiteral("LibroIVACriterioCaja.png"))));
}

TEST_F(F22CriterioCaja, SinNumeroDeDocumentoNiFechaSoloLaHora) {
  e->App().FechaListado = true;
  e->App().HoraListado = true;
  // Clearing this mark has to remove both the heading of the document column and the numbers under
  // it.
  p->ImprimirNumero->setText(QString());
  // The flag in App() asks for the date and this field supplies it. With 0 there is no date to
  // print, so the time stands alone, without the three separating blanks.
  p->FechaListado->setValor(0);
  p->Barra1Funcion(1);
  ASSERT_EQ(visores.size(), 1);
  const QStringList t = Textos();
  EXPECT_FALSE(t.contains("Docum."));
  EXPECT_FALSE(t.contains("A_10"));
  const int m = MinutosAhora();
  EXPECT_TRUE(
      t.contains(QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'))));
}

// Needs no ledger or screen: the label depends only on the two flags, the date and the minutes. 65
// minutes read as 01:05, and a date that is asked for but is 0 gives an empty label.
TEST(EtiquetaFechaHora, PorLasMarcasDeListado) {
  EXPECT_EQ(EtiquetaFechaHora(true, true, 20150310, 9 * 60 + 5), "10/03/2015   09:05");
  EXPECT_EQ(EtiquetaFechaHora(true, true, 0, 9 * 60 + 5), "09:05");
  EXPECT_EQ(EtiquetaFechaHora(true, false, 20150310, 65), "10/03/2015");
  EXPECT_EQ(EtiquetaFechaHora(true, false, 0, 65), "");
  EXPECT_EQ(EtiquetaFechaHora(false, true, 20150310, 65), "01:05");
  EXPECT_EQ(EtiquetaFechaHora(false, false, 20150310, 65), "");
}

TEST_F(F22CriterioCaja, LaHojaDeCalculo) {
  p->Barra1Funcion(4);
  ASSERT_EQ(Escritorio().documentos.size(), 1);
  TLibroXlsx l;
  ASSERT_TRUE(LeerXlsx(Escritorio().documentos.last(), l)) << l.Error.toStdString();
  ASSERT_EQ(l.Hojas.size(), 1);
  const THojaXlsx& h = l.Hojas.first();
  EXPECT_EQ(h.Nombre, "Datos");
  QStringList textos;
  // Flattens the sheet into a list of values, so the checks below do not depend on which cell
  // holds each text.
  for (const TCeldaXlsx& c : h.Celdas) textos << c.Valor;
  // The collection's medium rides on its own row in the workbook.
  EXPECT_TRUE(textos.contains("A_20"));
  EXPECT_TRUE(textos.contains("C. Cuenta bancaria"));
  EXPECT_FALSE(textos.contains("Medio de cobro: C. Cuenta bancaria"));
  EXPECT_TRUE(textos.contains("Total Cobrado "));
  // The workbook is produced without opening the PDF viewer as well.
  EXPECT_TRUE(visores.isEmpty());
}

// The invoices are numbered first, so number 10 changes its 7 for a 2, and the collection follows
// them with 3. The values are read back from the tables, which shows that the renumbering was
// stored, and the listing still comes out afterwards.
TEST_F(F22CriterioCaja, RenumerarAntesDeListar) {
  p->Renumerar->setText(QStringLiteral("*"));
  p->Barra1Funcion(1);
  QMap<int, int> facturas;
  for (const QVariantMap& f : e->Filas(6, QStringLiteral("COD")))
    if (f.value("TIPINT").toInt() == 1) facturas[f.value("COD").toInt()] = f.value("ORDEMI").toInt();
  // The parentheses keep the macro from taking the commas inside the braces as separators between
  // its arguments.
  EXPECT_EQ(facturas, (QMap<int, int>{{2, 1}, {10, 2}}));
  EXPECT_EQ(e->Filas(76, QStringLiteral("LIN")).first().value("ORDEMI").toInt(), 3);
  EXPECT_EQ(visores.size(), 1);
}

TEST_F(F22CriterioCaja, UnCancelEnElRellenoNoSacaNada) {
  // Has to be set before the run, as the cancellation is answered while the rows are being filled
  // in.
  Mensajes().PulsarCancelarEn(1);
  p->Barra1Funcion(1);
  EXPECT_TRUE(p->Cortado);
  EXPECT_TRUE(visores.isEmpty());
}

// The definition is spoiled after the screen has been shown, and the message appears only when
// listing, so the file is read at that moment and not on activation.
TEST_F(F22CriterioCaja, UnaDefinicionIlegibleLoDice) {
  QFile f(raiz.Ruta("DUVURO/REPORTS/DUVURO_LibroIVA_SinRec.JSON"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("no es una definición");
  // Closing writes out what is still buffered, so the listing finds the new content and not an
  // empty file.
  f.close();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No se puede cargar el fichero de impresión|Póngase en contacto con su proveedor"}));
  EXPECT_TRUE(visores.isEmpty());
}

}  // namespace
