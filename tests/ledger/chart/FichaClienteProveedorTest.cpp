// The customer and supplier card: its texts, the shipped report laid out
// with them, and the sheet "Datos" read back from the .xlsx written.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "ledger/chart/FichaClienteProveedor.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "platform/xlsx/HojaCalc.h"
#include "platform/xlsx/LectorXlsx.h"
#include "support/RaizTemporal.h"

namespace {

// Supplier 400000001 "PROVEEDOR SA", with 250 characters of remarks.
TDatosFicha Proveedor() {
  TDatosFicha d;
  d.Codigo = QStringLiteral("400000001");
  d.Nombre = QStringLiteral("PROVEEDOR SA");
  d.Tipo = 2;
  d.NIF = QStringLiteral("B12345674");
  d.NombreComercial = QStringLiteral("PROVEEDOR");
  d.Domicilio = QStringLiteral("CALLE MAYOR 1");
  // The postal code is a number and so loses its leading zero; the report and the sheet must both
  // restore it as 08001.
  d.Postal = 8001;
  d.Poblacion = QStringLiteral("BARCELONA");
  d.Provincia = QStringLiteral("BARCELONA");
  d.Telefono = QStringLiteral("931234567");
  d.TipoRetencion = 1;
  d.Retencion = 15;
  d.Subclave = 3;
  d.TipoFactura = 2;
  // Iva[1] is left without a rate, so the expected text "21% 10,5%" also shows that a gap between
  // two rates is skipped.
  d.Iva[0] = 21;
  d.Iva[2] = 10.5;
  d.FormaPago = QStringLiteral("30 DIAS");
  // Three runs of 75 and one of 25 make the 250 characters. Each run has its own letter, so a cut
  // in the wrong place shows up in the piece compared.
  d.Observaciones = QString(75, QLatin1Char('a')) + QString(75, QLatin1Char('b')) + QString(75, QLatin1Char('c')) +
                    QString(25, QLatin1Char('d'));
  d.CuentaAsociada = QStringLiteral("600000001");
  d.NombreCuentaAsociada = QStringLiteral("COMPRAS");
  return d;
}

class FichaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TipoRetencion 1 and TipoFactura 2 of the sample pick these two texts. The text functions
    // receive only the card data, so the application object has to be alive, with its options
    // filled, while they run.
    app.Opciones[8][1] = QStringLiteral("Rendimientos profesionales");
    app.Opciones[29][2] = QStringLiteral("Factura de inversión");
  }
  TAplicacion app;
};

TEST_F(FichaTest, TextosDeLaFicha) {
  TDatosFicha d = Proveedor();
  EXPECT_EQ(TituloFicha(d), QStringLiteral("FICHA DE PROVEEDOR"));
  // The text joins the kind, the percentage and the subkey, which is padded to two digits: 3
  // becomes 03.
  EXPECT_EQ(TextoRetencionFicha(d), QStringLiteral("Rendimientos profesionales 15% Subclave: 03"));
  EXPECT_EQ(TextoFacturaFicha(d), QStringLiteral("Factura de inversión.  Porcentajes de I.V.A:  21% 10,5%"));
  EXPECT_EQ(TextoPaisFicha(d), QString());
  EXPECT_EQ(TextoCuentaAsociadaFicha(d), QStringLiteral("600000001 COMPRAS"));
  const QStringList piezas = PiezasObservaciones(d.Observaciones);
  ASSERT_EQ(piezas.size(), 4);
  EXPECT_EQ(piezas[0], QString(75, QLatin1Char('a')));
  EXPECT_EQ(piezas[1], QString(75, QLatin1Char('b')));
  EXPECT_EQ(piezas[2], QString(75, QLatin1Char('c')));
  EXPECT_EQ(piezas[3], QString(25, QLatin1Char('d')));
  // Nothing withheld: no withholding text; a country: its code and name.
  d.TipoRetencion = 0;
  // Subclave is still 3 here, so the empty text expected below also shows that a subkey alone
  // prints nothing. The changes to d add up from one step to the next, so the order of these
  // blocks matters.
  d.Retencion = 0;
  d.Pais = QStringLiteral("FR");
  d.NombrePais = QStringLiteral("FRANCIA");
  EXPECT_EQ(TextoRetencionFicha(d), QString());
  EXPECT_EQ(TextoPaisFicha(d), QStringLiteral("FR FRANCIA"));
  d.Tipo = 1;
  EXPECT_EQ(TituloFicha(d), QStringLiteral("FICHA DE CLIENTE"));
  // A percentage without a kind, and no invoice data at all.
  d.Retencion = 7;
  d.Subclave = 0;
  // The leading space is expected: it separates the kind from the percentage and stays when the
  // kind is empty.
  EXPECT_EQ(TextoRetencionFicha(d), QStringLiteral(" 7%"));
  d.TipoFactura = 0;
  d.Iva[0] = d.Iva[2] = 0;
  EXPECT_EQ(TextoFacturaFicha(d), QString());
}

TEST_F(FichaTest, ElInformeInstaladoLlevaTodasLasEtiquetas) {
  TRaizTemporal raiz;
  // The test works on a copy of the installed files, so it reads the real report definition
  // without touching the installation.
  raiz.CopiarInstalacion();
  QString error;
  const auto proyecto = LeerDefinicionInforme(raiz.Ruta(QStringLiteral("DUVURO/INFORMES/MODELOS.JSON")), &error);
  ASSERT_TRUE(proyecto) << error.toStdString();
  TInformeDefinido* informe = proyecto->Informe(QStringLiteral("FichaClienteProveedor"));
  ASSERT_TRUE(informe);
  TPaginaInforme* pagina = informe->Pagina(QStringLiteral("Pagina1"));
  ASSERT_TRUE(pagina);
  const auto etiquetas = EtiquetasFicha(Proveedor());
  EXPECT_EQ(etiquetas.size(), 20);
  for (const auto& [nombre, texto] : etiquetas) {
    // Each label is matched by name with a text element of the page. Renaming an element in the
    // report or in EtiquetasFicha without the other stops the test here, and the message gives the
    // name.
    TElementoInforme* e = pagina->Elemento(nombre, TTipoElemento::Texto);
    ASSERT_TRUE(e) << nombre.toStdString();
    e->Texto = texto;
  }
  // The layout comes after all the texts are set, since it takes them from the definition changed
  // in memory.
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 1);
  const QStringList textos = paginas[0].Textos();
  for (const char* t : {"FICHA DE PROVEEDOR", "Subcuenta gastos:", "400000001", "PROVEEDOR SA", "08001",
                        "Rendimientos profesionales 15% Subclave: 03", "600000001 COMPRAS"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
  QTemporaryDir dir;
  // Only the success of the writing is checked; the content was already verified on the laid-out
  // page.
  EXPECT_TRUE(EscribirPdfInforme(paginas, dir.filePath(QStringLiteral("ficha.pdf"))));
}

TEST_F(FichaTest, HojaDatosLeidaDelFichero) {
  QTemporaryDir dir;
  THojaCalc hoja(thcExcel, false);
  RellenarHojaFicha(hoja, Proveedor());
  const QString fichero = dir.filePath(QStringLiteral("ficha.xlsx"));
  ASSERT_TRUE(hoja.SaveDocAs(fichero));
  TLibroXlsx libro;
  ASSERT_TRUE(LeerXlsx(fichero, libro)) << libro.Error.toStdString();
  ASSERT_EQ(libro.Hojas.size(), 1);
  const THojaXlsx& h = libro.Hojas[0];
  EXPECT_EQ(h.Nombre, QStringLiteral("Datos"));
  // The file stores the width with the cell padding added.
  EXPECT_DOUBLE_EQ(hoja.Hojas()[0].Anchos.value(1), 19.57);
  EXPECT_DOUBLE_EQ(hoja.Hojas()[0].Anchos.value(2), 65);
  EXPECT_NEAR(h.Anchos.value(1), 19.57, 0.8);
  EXPECT_NEAR(h.Anchos.value(2), 65, 0.8);
  auto valor = [&](int f, int c) {
    const TCeldaXlsx* x = h.Celda(f, c);
    // A cell that is absent gives "<vacía>", which differs from one that exists without text. The
    // check of row 12, column 2 needs this: it expects an empty text, so the cell must be there to
    // carry its border.
    return x ? x->Valor : QStringLiteral("<vacía>");
  };
  ASSERT_TRUE(h.Celda(1, 1));
  EXPECT_EQ(valor(1, 1), QStringLiteral("FICHA DE PROVEEDOR"));
  EXPECT_TRUE(h.Celda(1, 1)->Negrita);
  EXPECT_DOUBLE_EQ(h.Celda(1, 1)->Tamano, 12);
  EXPECT_EQ(valor(3, 1), QStringLiteral("Subcuenta: 400000001    PROVEEDOR SA"));
  EXPECT_EQ(valor(5, 1), QStringLiteral("N.I.F.:"));
  EXPECT_EQ(valor(5, 2), QStringLiteral("B12345674"));
  EXPECT_EQ(h.Celda(5, 2)->AlineacionH, QStringLiteral("left"));
  EXPECT_EQ(valor(8, 1), QStringLiteral("C. Postal:"));
  EXPECT_TRUE(h.Celda(8, 1)->Negrita);
  EXPECT_EQ(valor(8, 2), QStringLiteral("08001"));
  // The postal code is stored as text, because a numeric cell would lose the leading zero.
  EXPECT_FALSE(h.Celda(8, 2)->EsNumero);
  EXPECT_EQ(valor(12, 1), QStringLiteral("País comunitario:"));
  EXPECT_EQ(valor(12, 2), QString());  // no country: nothing written
  EXPECT_EQ(valor(14, 2), QStringLiteral("Rendimientos profesionales 15% Subclave: 03"));
  EXPECT_EQ(valor(16, 1), QStringLiteral("Subcuenta gastos:"));
  EXPECT_TRUE(h.Celda(16, 1)->Negrita);
  EXPECT_EQ(valor(16, 2), QStringLiteral("600000001 COMPRAS"));
  EXPECT_EQ(valor(17, 2), QStringLiteral("30 DIAS"));
  EXPECT_EQ(valor(19, 1), QStringLiteral("Observaciones:"));
  // The remarks take one row per piece below their heading, so the four pieces fill rows 20 to 23
  // and the last frame ends at 23.
  EXPECT_EQ(valor(20, 1), QString(75, QLatin1Char('a')));
  EXPECT_EQ(valor(21, 1), QString(75, QLatin1Char('b')));
  EXPECT_EQ(valor(22, 1), QString(75, QLatin1Char('c')));
  EXPECT_EQ(valor(23, 1), QString(25, QLatin1Char('d')));
  // Medium lines around the three blocks.
  for (auto [f1, f2] : {std::pair{5, 12}, std::pair{14, 17}, std::pair{19, 23}}) {
    SCOPED_TRACE(f1);
    // The corner cells must exist before their borders are read through the pointers. Two opposite
    // corners are enough to see all four sides of a frame.
    ASSERT_TRUE(h.Celda(f1, 1) && h.Celda(f2, 2));
    EXPECT_EQ(h.Celda(f1, 1)->BordeIzquierdo, QStringLiteral("medium"));
    EXPECT_EQ(h.Celda(f1, 1)->BordeSuperior, QStringLiteral("medium"));
    EXPECT_EQ(h.Celda(f2, 2)->BordeInferior, QStringLiteral("medium"));
    EXPECT_EQ(h.Celda(f2, 2)->BordeDerecho, QStringLiteral("medium"));
    // The frame runs around the block only, so no line separates the label column from the value
    // column.
    EXPECT_EQ(h.Celda(f1, 2)->BordeIzquierdo, QString());
  }
  // Row 13 lies between the first two blocks, and its cell must be missing altogether, not just
  // empty.
  EXPECT_EQ(h.Celda(13, 1), nullptr);
}

}  // namespace
