// The cash-criterion VAT book as a workbook: the column letters, the
// detail layout with and without the surcharge columns, the summary
// layouts over the two halves, and the workbook written from working
// files 458 and 459 (texts of digits kept as text, amounts and dates
// typed, quarter headings, a quarter with summaries and no lines passed
// over, an empty detail file, a cancel and a refused sheet).

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "accounting/LibroIVAExcel.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/ConsultasTemporales.h"
#include "data/Tablas.h"
#include "platform/xlsx/AutomatizacionExcel.h"
#include "platform/xlsx/HojaCalc.h"
#include "platform/xlsx/LectorXlsx.h"
#include "support/EscritorioGuionado.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"

using namespace libro_iva;

namespace {

struct TCasoLetra {
  int Columna;
  const char* Letras;
};
class LetrasColumna : public ::testing::TestWithParam<TCasoLetra> {};

TEST_P(LetrasColumna, ComoLasNombraLaHoja) {
  EXPECT_EQ(LetraColumna(GetParam().Columna), QString::fromLatin1(GetParam().Letras));
}

INSTANTIATE_TEST_SUITE_P(Tabla, LetrasColumna,
                         ::testing::Values(TCasoLetra{1, "A"}, TCasoLetra{26, "Z"}, TCasoLetra{27, "AA"},
                                           TCasoLetra{52, "AZ"}, TCasoLetra{53, "BA"}, TCasoLetra{65, "BM"},
                                           TCasoLetra{75, "BW"}));

TEST(LibroIVAExcelDiseno, SoloDigitos) {
  EXPECT_TRUE(EsSoloDigitos("000123"));
  EXPECT_FALSE(EsSoloDigitos("F-12"));
  EXPECT_FALSE(EsSoloDigitos("12 "));
  EXPECT_FALSE(EsSoloDigitos(""));
}

TEST(LibroIVAExcelDiseno, ConYSinRecargo) {
  const TColumnas con = ColumnasDetalleLibroIVA(true), sin = ColumnasDetalleLibroIVA(false);
  EXPECT_EQ(con.NColumnas(), 19);
  EXPECT_EQ(con.NColumnasReales(), 75);
  EXPECT_EQ(sin.NColumnas(), 16);
  EXPECT_EQ(sin.NColumnasReales(), 65);
  // Without surcharge the headings go from the VAT quota to the total.
  EXPECT_EQ(sin.Columna.at(10).Titulo, "Cuota I.V.A.");
  EXPECT_EQ(sin.Columna.at(11).Titulo, "Total Factura");
  EXPECT_EQ(con.Columna.at(11).Titulo, "Base Recargo");
  // Every summary layout covers the two halves exactly.
  for (const bool recargo : {true, false}) {
    const int W = recargo ? 75 : 65, H = W / 2;
    const TColumnasResumen r = DefinirColumnasResumen(W, recargo);
    for (const TColumnas* c : {&r.Cabecera, &r.CodigoTitulo, &r.Importes}) {
      EXPECT_EQ(c->NColumnasReales(), W);
      int izquierda = 0;
      for (int i = 0; i < c->NColumnas() / 2; ++i) izquierda += c->Columna.at(i).Ancho;
      EXPECT_EQ(izquierda, H) << recargo;
    }
    // The fillers: 7 and 8 with surcharge, 12 and 13 without.
    const int mitad = r.Importes.NColumnas() / 2;
    EXPECT_EQ(r.Importes.Columna.at(mitad - 1).Ancho, recargo ? 7 : 12);
    EXPECT_TRUE(r.Importes.Columna.at(mitad - 1).Campo.isEmpty());
    EXPECT_EQ(r.Importes.Columna.last().Ancho, recargo ? 8 : 13);
    EXPECT_EQ(r.Importes.Columna.at(mitad).Campo, "TIP21");
  }
}

// A cell as "text", "n:number" or "" (none or empty).
QString Celda(const THojaXlsx& h, int Fila, int Columna) {
  const TCeldaXlsx* c = h.Celda(Fila, Columna);
  if (!c || c->Valor.isEmpty()) return QString();
  return c->EsNumero ? QStringLiteral("n:") + QString::number(c->Valor.toDouble(), 'f', 2) : c->Valor;
}

int UltimaFila(const THojaXlsx& h) {
  int r = 0;
  for (auto i = h.Celdas.begin(); i != h.Celdas.end(); ++i)
    if (!i.value().Valor.isEmpty()) r = qMax(r, i.key().first);
  return r;
}

class LibroIVAExcel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
    LeerCatalogoLibroMinimo();
    for (int f : {458, 459}) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
    trabajo = BaseTrabajoCatalogo(e->App(), {458, 459}, FicherosLibroMinimo());
    e->App().AbrirFicheroTemporal(458);
    e->App().AbrirFicheroTemporal(459);
    Escritorio().documentos.clear();
  }
  void TearDown() override {
    EstablecerAperturaHojaCalc(nullptr);
    trabajo.reset();
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // A row of 458: TRI, LIN, the texts named by number, the key.
  void Linea(int Tri, int Lin, const QMap<int, QString>& Textos, const QString& Clave) {
    QVariantList f(29);
    f[0] = Tri;
    f[1] = Lin;
    for (auto i = Textos.cbegin(); i != Textos.cend(); ++i) f[1 + i.key()] = i.value();
    f[28] = Clave;
    lineas << f;
  }
  // A row of 459 by column name.
  void Resumen(int Tri, int Lin, const QMap<QString, QString>& Valores) {
    static const QStringList columnas = {"TRI",   "LIN",   "TIP11", "TIT11", "IMP11", "IMP12", "IMP13",
                                         "IMP14", "IMP15", "IMP16", "IMP17", "TIP21", "TIT21", "IMP21",
                                         "IMP22", "IMP23", "IMP24", "IMP25", "IMP26", "IMP27", "PINLIN"};
    QVariantList f(21);
    f[0] = Tri;
    f[1] = Lin;
    for (auto i = Valores.cbegin(); i != Valores.cend(); ++i) f[columnas.indexOf(i.key())] = i.value();
    resumenes << f;
  }
  bool Generar(bool Trimestres, bool Recargo, bool& Cortado) {
    EscribirFilasTemporales(e->App(), 458, lineas);
    EscribirFilasTemporales(e->App(), 459, resumenes);
    x.Carpeta = dir.path();
    return GenerarExcelLibroIVA(x, QStringLiteral("Facturas Recibidas del 01/01/2015 al 31/12/2015"), Trimestres,
                                Recargo, Cortado);
  }
  THojaXlsx Abierta() {
    TLibroXlsx l;
    EXPECT_EQ(Escritorio().documentos.size(), 1);
    if (Escritorio().documentos.isEmpty()) return THojaXlsx();
    EXPECT_TRUE(LeerXlsx(Escritorio().documentos.last(), l)) << l.Error.toStdString();
    EXPECT_EQ(l.Hojas.size(), 1);
    return l.Hojas.value(0);
  }
  QTemporaryDir dir;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  QList<QVariantList> lineas, resumenes;
  TExcel x;
};

TEST_F(LibroIVAExcel, LineasTrimestresYResumenesConRecargo) {
  Linea(1, 1,
        {{1, "000123"}, {2, "A_2"}, {3, "IN"}, {4, "15/02/2015"}, {5, "Proveedor B"}, {7, "F-12"}, {8, "1.234,56"},
         {9, "21"}, {10, "259,26"}, {14, "1.493,82"}},
        "k1");
  Linea(2, 2, {{1, "2"}, {19, "01/04/2015"}, {15, "60,50"}, {16, "*"}, {17, "C. Cuenta bancaria"}}, "k2");
  Resumen(1, 1, {{"TIP11", "Resumen Facturas Recibidas "}, {"PINLIN", "*"}});
  Resumen(1, 2, {{"TIP11", "IN"}, {"TIT11", "Op. interiores"}});
  Resumen(2, 1, {{"TIP21", "Total Pagado "}, {"IMP21", "50,00"}});
  // A quarter with summaries and no detail line is passed over.
  Resumen(3, 1, {{"TIP11", "Total RECC "}, {"IMP11", "9,99"}});
  bool cortado = true;
  ASSERT_TRUE(Generar(true, true, cortado));
  EXPECT_FALSE(cortado);
  const THojaXlsx h = Abierta();
  EXPECT_EQ(h.Nombre, "Datos");
  EXPECT_EQ(Celda(h, 2, 1), "Facturas Recibidas del 01/01/2015 al 31/12/2015");
  EXPECT_EQ(h.Celda(2, 1)->Tamano, 14);
  EXPECT_TRUE(h.Celda(2, 1)->Negrita);
  // The headings, each over its span, with a rule under the row.
  EXPECT_EQ(Celda(h, 4, 1), "Nº");
  EXPECT_EQ(Celda(h, 4, 3), "Documento");
  EXPECT_EQ(Celda(h, 4, 49), "% Recargo");
  EXPECT_EQ(Celda(h, 4, 70), "Descripción");
  EXPECT_TRUE(h.Combinadas.contains("A4:B4"));
  EXPECT_TRUE(h.Celda(4, 3)->Negrita);
  EXPECT_EQ(h.Celda(4, 75)->BordeInferior, "medium");
  for (int c = 1; c <= 75; ++c) EXPECT_NEAR(h.Anchos.value(c), 3.71, 0.01) << c;  // width 3 as the file stores it
  // The first quarter's heading, then its line.
  EXPECT_EQ(Celda(h, 5, 1), "1º TRIMESTRE");
  EXPECT_TRUE(h.Celda(5, 1)->Negrita);
  EXPECT_TRUE(h.Combinadas.contains("A5:BW5"));
  EXPECT_EQ(Celda(h, 6, 1), "000123");
  EXPECT_FALSE(h.Celda(6, 1)->EsNumero);
  EXPECT_EQ(Celda(h, 6, 31), "F-12");
  EXPECT_EQ(Celda(h, 6, 35), "n:1234.56");
  EXPECT_EQ(h.Celda(6, 35)->Formato, "#,##0.00;-#,##0.00;#");
  EXPECT_EQ(h.Celda(6, 35)->AlineacionH, "right");
  EXPECT_TRUE(h.Combinadas.contains("AI6:AL6"));
  EXPECT_EQ(Celda(h, 6, 39), "n:21.00");
  EXPECT_EQ(Celda(h, 6, 8), QStringLiteral("n:%1.00").arg(SerieFechaHoja(QDate(2015, 2, 15))));
  EXPECT_EQ(h.Celda(6, 8)->Formato, "mm/dd/yyyy");
  // The quarter's summary rows: the heading over the left half, a rule
  // above it; the code and title, then the amounts.
  EXPECT_EQ(Celda(h, 7, 1), "Resumen Facturas Recibidas ");
  EXPECT_TRUE(h.Combinadas.contains("A7:AK7"));
  EXPECT_EQ(h.Celda(7, 1)->BordeSuperior, "medium");
  EXPECT_EQ(Celda(h, 8, 1), "IN");
  EXPECT_EQ(Celda(h, 8, 4), "Op. interiores");
  // The second quarter.
  EXPECT_EQ(Celda(h, 9, 1), "2º TRIMESTRE");
  EXPECT_EQ(Celda(h, 10, 1), "2");
  EXPECT_EQ(Celda(h, 10, 11), QStringLiteral("n:%1.00").arg(SerieFechaHoja(QDate(2015, 4, 1))));
  EXPECT_EQ(Celda(h, 10, 59), "n:60.50");
  EXPECT_EQ(Celda(h, 10, 63), "*");
  EXPECT_EQ(Celda(h, 10, 65), "C. Cuenta bancaria");
  // The right half: the amounts layout from column H + 1.
  EXPECT_EQ(Celda(h, 11, 38), "Total Pagado ");
  EXPECT_TRUE(h.Celda(11, 38)->Negrita);
  EXPECT_EQ(Celda(h, 11, 44), "n:50.00");
  EXPECT_EQ(UltimaFila(h), 11);
}

TEST_F(LibroIVAExcel, SinRecargoNiTrimestresCodigoYTituloAlLadoDeImportes) {
  Linea(5, 1, {{2, "A_2"}, {8, "100,00"}}, "k1");
  // Code and title on the left, amounts on the right.
  Resumen(5, 3, {{"TIP11", "IN"}, {"TIT11", "Op. interiores"}, {"IMP21", "50,00"}, {"IMP22", "21"},
                 {"IMP23", "10,50"}, {"IMP27", "60,50"}});
  // A title without a code keeps its text.
  Resumen(5, 4, {{"TIT11", "    (Prorrata)"}});
  bool cortado = false;
  ASSERT_TRUE(Generar(false, false, cortado));
  const THojaXlsx h = Abierta();
  for (int c = 1; c <= 65; ++c) EXPECT_NEAR(h.Anchos.value(c), 3.71, 0.01) << c;  // width 3 as the file stores it
  EXPECT_FALSE(h.Anchos.contains(66));
  EXPECT_EQ(Celda(h, 4, 41), "Cuota I.V.A.");
  EXPECT_EQ(Celda(h, 4, 45), "Total Factura");
  // No quarter heading: the line straight under the headings.
  EXPECT_EQ(Celda(h, 5, 3), "A_2");
  EXPECT_EQ(Celda(h, 6, 1), "IN");
  EXPECT_EQ(Celda(h, 6, 4), "Op. interiores");
  EXPECT_TRUE(h.Combinadas.contains("D6:AF6"));
  // H = 32: the right block from column 33, 20 wide, then the filler.
  EXPECT_EQ(Celda(h, 6, 33), "");
  EXPECT_EQ(Celda(h, 6, 39), "n:50.00");
  EXPECT_EQ(Celda(h, 6, 43), "n:21.00");
  EXPECT_EQ(Celda(h, 6, 45), "n:10.50");
  EXPECT_EQ(Celda(h, 6, 49), "n:60.50");
  EXPECT_EQ(h.Celda(6, 49)->Formato, "#,##0.00;-#,##0.00;#");
  EXPECT_TRUE(h.Combinadas.contains("BA6:BM6"));
  EXPECT_EQ(Celda(h, 7, 4), "    (Prorrata)");
}

TEST_F(LibroIVAExcel, SinLineasSoloLasCabeceras) {
  Resumen(5, 1, {{"TIP11", "Total RECC "}, {"IMP11", "9,99"}});
  bool cortado = false;
  ASSERT_TRUE(Generar(false, true, cortado));
  const THojaXlsx h = Abierta();
  EXPECT_EQ(UltimaFila(h), 4);
}

TEST_F(LibroIVAExcel, UnCancelNoMuestraNada) {
  for (int i = 1; i <= 3; ++i) Linea(5, i, {{2, QStringLiteral("A_%1").arg(i)}}, QStringLiteral("k%1").arg(i));
  Mensajes().PulsarCancelarEn(2);
  bool cortado = false;
  EXPECT_FALSE(Generar(false, true, cortado));
  EXPECT_TRUE(cortado);
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos[0].texto, "Generando hoja de cálculo con Libro de IVA");
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones.value(0), "Línea: 4");
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_F(LibroIVAExcel, UnaHojaRechazadaLoDiceConSuSegundaLinea) {
  Linea(5, 1, {{2, "A_2"}}, "k1");
  x.FilasHoja = 3;  // the headings of row 4 do not fit
  bool cortado = false;
  EXPECT_FALSE(Generar(false, true, cortado));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No es posible generar más pestañas en el fichero excel|"
                                              "Deberá realizar la exportación por tramos"}));
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

}  // namespace
