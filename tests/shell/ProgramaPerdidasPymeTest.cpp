// The whole program, offscreen, on the demonstration company (local
// engine): the worked example's period posted and closed, screen 67
// "Pérdidas y ganancias oficial PYME" opened from the ribbon, every line
// checked to the cent, line 5 split through its Modelo 200 dialog,
// document 4 saved, the form printed to PDF (function 6) and read back
// with pdftotext, and the screen saved as a picture.

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/P67.h"
#include "statements/P67A.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploEstados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Rounds to the nearest cent and does not truncate, so a double that holds 1210.33 slightly low
// still gives 121033. Comparing whole numbers lets the checks below use exact equality.
qint64 C(double v) { return std::llround(v * 100); }

// The lambda does all the work while Ejecutar runs, and only fills these locals; the checks come
// after the program has ended. It captures them by reference, so they must outlive that call. An
// early return inside it leaves abierta false, which the assertions turn into a failure.
TEST(ProgramaPerdidasPymeTest, ElEjemploDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, titulo, pdf, textoPdf;
  QMap<QString, qint64> casillas, desglose;
  QStringList mensajes, impresion;
  QList<TFilaDocumento> documento;
  bool abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    // The same code "ZZ" is the key of the record inserted in file 4 below; the two must stay
    // equal.
    ParametrosActual().SerieAutomatica = QStringLiteral("ZZ");
    InsertarRegistroConCampos(20, {QStringLiteral("EJ15")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Ejercicio 2015"), 20150101, 20151231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("ZZ")}, {"NOM"}, {QStringLiteral("Cierre")});
    AsientosEjemploEstados(QStringLiteral("EJ15"));
    // On failure the reason stays in error, which is asserted before abierta so that the real
    // cause is reported first.
    if (!GenerarCierreEjemploEstados(QStringLiteral("EJ15"), error)) return;
    // Definitions of type 13 already in the company are removed first, so that the screen is
    // computed from the example's alone and the keys inserted next cannot clash with old ones.
    BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), 13)});
    for (const TDefinicionEjemplo& d : DefinicionesEjemploEstados())
      if (d.Tipo == 13)
        InsertarRegistroConCampos(9, {QString::number(d.Tipo), QString::number(d.Numero)}, {"CTAS"},
                                  {QString::fromLatin1(d.Cuentas)});
    ParametrosActual().PeriodoDefecto = QStringLiteral("EJ15");
    // Drops whatever the preparation reported, so that the list copied after F1 holds just what
    // the screen said.
    Mensajes().Limpiar();
    if (!EnCinta(principal, 67)) return;
    auto* f = qobject_cast<TF67*>(principal.Pantalla(67));
    if (!f) return;
    abierta = true;
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    // The number is padded to two digits: 5 gives "C05AC". A field the screen lacks is left out of
    // the map, and the count of 28 checked at the end exposes it.
    for (int n = 1; n <= 28; ++n) {
      const QString campo = QStringLiteral("C%1AC").arg(n, 2, 10, QLatin1Char('0'));
      if (f->Campo(campo)) casillas.insert(campo, C(f->Importe(campo)));
    }
    // Line 5 split: 100 and 50 under the subtotal, 20 outside it.
    AlMostrarseModal([](QWidget* v) {
      // This handler is registered before the click that opens the dialog, because the click does
      // not return until the modal window closes.
      auto* d = qobject_cast<TF67A*>(v);
      if (!d) return;
      for (const auto& [k, texto] : {std::pair{2, "100"}, {3, "50"}, {4, "20"}}) {
        d->Casilla(k)->Foco();
        Teclado::Teclear(QString::fromLatin1(texto));
      }
      // Escape closes the dialog and the typed amounts are kept, as the line totals read after the
      // click show.
      Teclado::Pulsar(Qt::Key_Escape);
    });
    f->Boton1Click(f->Botones.at(0));
    for (const char* c : {"C58AC", "C05AC", "C12AC", "C21AC"}) desglose.insert(c, C(f->Importe(c)));
    CapturarArtefacto(f, QStringLiteral("Pantalla67.png"));
    // The screen active again after the dialog, for the function keys.
    MostrarActiva(f->window());
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    // Copied here because the list is emptied before printing, whose messages are checked apart.
    mensajes = Mensajes().Textos();
    documento = TDocumentoCuentasAnuales::Leer(QStringLiteral("EJ15"), 4, TFamiliaCasillas::Linea);
    Mensajes().Limpiar();
    ObtenerAplicacion()->PDFReader = false;
    // The hook takes the path of the printed file in place of a viewer. It refers to the local
    // pdf, so it is removed once F6 has been processed.
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    impresion = Mensajes().Textos();
    if (!pdf.isEmpty() && HayPdfATexto()) textoPdf = TextoPdf(pdf);
    // The parameters are shared by the whole process, so the series set above is not left for
    // later tests.
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Pérdidas y ganancias oficial PYME"));
  // Every line to the cent: the example's and zeros elsewhere.
  const QMap<QString, qint64> esperadas = {{"C01AC", 200010}, {"C04AC", -121033}, {"C06AC", -45025},
                                           {"C12AC", 33952},  {"C19AC", 33952},   {"C21AC", 33952}};
  EXPECT_EQ(casillas.size(), 28);
  // A key missing from esperadas yields 0, so the 22 lines not listed there must be exactly zero.
  // The listed ones add up: 200010 - 121033 - 45025 = 33952.
  for (auto it = casillas.cbegin(); it != casillas.cend(); ++it)
    EXPECT_EQ(it.value(), esperadas.value(it.key())) << it.key().toStdString();
  EXPECT_EQ(desglose.value("C58AC"), 15000);
  EXPECT_EQ(desglose.value("C05AC"), 17000);
  EXPECT_EQ(desglose.value("C12AC"), 33952 + 17000);
  EXPECT_EQ(desglose.value("C21AC"), 33952 + 17000);
  EXPECT_EQ(mensajes, QStringList{"El documento ha quedado grabado|"});
  QStringList filas;
  for (const TFilaDocumento& d : documento) filas << QStringLiteral("%1=%2").arg(d.Casilla).arg(C(d.Importe));
  // The comparison is exact in content and order, so lines at zero must be absent from the saved
  // document.
  EXPECT_EQ(filas, (QStringList{"1=200010", "4=-121033", "5=17000", "6=-45025", "12=50952", "19=50952",
                                "21=50952", "30=10000", "31=5000", "32=2000", "58=15000"}));
  EXPECT_EQ(impresion, QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  // The skip comes last on purpose: without the tool the screen, the saved document and the
  // existence of the PDF have still been checked, and only its text goes unread.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("2.000,10"))) << textoPdf.toStdString();
  // 509,52 is the result after the split, so the print must reflect the amounts entered in the
  // dialog and not the 339,52 shown at opening.
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("509,52"))) << textoPdf.toStdString();
}

}  // namespace
