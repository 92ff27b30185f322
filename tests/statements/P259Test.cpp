// Screen 259, the cooperatives' abbreviated statement of recognised income
// and expense, on the worked example of 2013 and 2014 with the entries of
// groups 8 and 9 (local engine): both passes on every line (line 1 the
// closing entry's 129 with its other movements), the totals, document 33
// row by row and read back on the line boxes, the delete from the menu
// with no corporate-tax warning, "A la fecha" back to every series, and
// the template page.

#include <QApplication>

#include "Estados2014Prueba.h"
#include "accounting/Asiento.h"
#include "app/InformesFastReport.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P259.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploIngresosGastos2014.h"
#include "support/PdfPrueba.h"

namespace {

using estado_paginas::C;

class IngresosGastosCooperativa : public estados_2014::Estados2014Pantalla {
 public:
  void SetUp() override {
    estados_2014::Estados2014Pantalla::SetUp();
    if (HasFatalFailure()) return;
    EscribirDefinicionesEjemplo({{26, 1, "129"}, {26, 4, "94"}, {26, 6, "-8301"}});
    AsientosIngresosGastos2014();
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    Mensajes().Limpiar();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesFastReport();
    estados_2014::Estados2014Pantalla::TearDown();
  }
  TF259* f() { return static_cast<TF259*>(p.get()); }
  qint64 Caja(int Linea, const char* Columna) { return C(f()->Importe(Linea, QString::fromLatin1(Columna))); }
  // The texts the prepared page shows.
  static QStringList Impresos() {
    const QList<TPaginaMaquetada>& d = DocumentoPreparadoFastReport();
    return d.isEmpty() ? QStringList() : d.first().Textos();
  }
  QList<TDatosVisorPDF> visor;
};

// Line 1 adds the closing entry's debit of 500 to the year's ordinary
// movements of 129 (its opening and June's distribution, which net to 0);
// the grant and the loss by the "9" rule and the "-"; stored as document
// 33 row by row with the notice and read back.
TEST_F(IngresosGastosCooperativa, EjemploCalculadoGrabadoYLeido) {
  Abrir<TF259>();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Ingresos y Gastos Abreviado"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(p->width(), 780);
  ASSERT_EQ(p->Paginas->Tableros.size(), 1);
  const std::vector<std::tuple<int, const char*, qint64>> casillas = {
      {1, "AC", 50000}, {4, "AC", 40000}, {6, "AC", -10000}, {7, "AC", 30000}, {12, "AC", 0},
      {13, "AC", 80000}, {1, "AN", 30000}, {13, "AN", 30000}, {4, "AN", 0}};
  for (const auto& [linea, columna, centimos] : casillas)
    EXPECT_EQ(Caja(linea, columna), centimos) << linea << columna;
  for (const char* total : {"C07AC", "C12AC", "C13AC", "C13AN"}) EXPECT_FALSE(p->Campo(total)->isEnabled()) << total;
  EXPECT_TRUE(p->Campo("C11AC")->isEnabled());
  EXPECT_TRUE(p->Campo("C01AC")->hasFocus() || p->Campo("C01AC")->isAncestorOf(QApplication::focusWidget()));
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2014", 33),
            (QStringList{"1=50000", "4=40000", "6=-10000", "7=30000", "13=80000", "1001=30000", "1013=30000"}));
  p->setImporte("C04AC", 7);
  p->CargarPeriodo();
  EXPECT_EQ(Caja(4, "AC"), 40000);
  EXPECT_EQ(Caja(13, "AN"), 30000);
}

// A stored document reads line + 0, + 1000 and + 2000; every amount 0
// stores C01AC alone with the notes; opened from the menu with the
// exercise's return stored, the delete says only that it is done.
TEST_F(IngresosGastosCooperativa, DocumentoCerosYBorradoSinAvisoDelImpuesto) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar(
      "2014", 33, {{1, false, 0, {}}, {8, false, 12.5, {}}, {1008, false, 3, {}}, {2008, true, 0, "N8"}}, error));
  e->Insertar(140, {{"ANO", "2014"}, {"DAT", 1}});
  ASSERT_TRUE(ExisteImpuestoGrabado(QStringLiteral("2014")));
  Abrir<TF259>();
  EXPECT_EQ(Caja(8, "AC"), 1250);
  EXPECT_EQ(Caja(8, "AN"), 300);
  EXPECT_EQ(p->Campo("C08NO")->Text(), QStringLiteral("N8"));
  for (const char* c : {"C08AC", "C08AN"}) p->Campo(c)->setValor(0.0);
  p->CalcularTotales();
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2014", 33), (QStringList{"1=0", "2008=0N8"}));
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea eliminar el documento|", "El documento ha quedado borrado|"}));
  EXPECT_TRUE(Filas410("2014", 33).isEmpty());
}

// With an activity chosen, a change of "A la fecha" goes back to every
// series: a grant of series B counts again.
TEST_F(IngresosGastosCooperativa, ALaFechaVuelveATodasLasSeries) {
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1004\" SET ACT=1 WHERE COD='A'"));
  e->Insertar(4, {{"COD", "B"}, {"NOM", "Serie B"}, {"ACT", 2}});
  e->Insertar(49, {{"COD", 1}, {"NOM", "Cultivo"}});
  TAsiento a(true);
  a.Cabecera.Periodo = QStringLiteral("2014");
  a.Cabecera.Serie = QStringLiteral("B");
  a.Cabecera.Fecha = 20141020;
  a.Cabecera.Concepto = QStringLiteral("Subvención");
  for (const auto& [n, cuenta, debe, haber] :
       {std::tuple{1, "57200000", 50.0, 0.0}, std::tuple{2, "94000000", 0.0, 50.0}}) {
    TLineaAsiento l;
    l.Linea = n;
    l.Fecha = a.Cabecera.Fecha;
    l.Cuenta = QString::fromLatin1(cuenta);
    l.Concepto = a.Cabecera.Concepto;
    l.Debe = debe;
    l.Haber = haber;
    a.Lineas << l;
  }
  a.SumarLineas();
  a.Grabar();
  DatosPrincipal().Actividades = true;
  Abrir<TF259>();
  EXPECT_EQ(Caja(4, "AC"), 45000);
  p->Actividad->setValor(1);
  ASSERT_EQ(p->Actividad->Valor().toInt(), 1);
  p->CalcularDesdeContabilidad();
  EXPECT_EQ(Caja(4, "AC"), 40000);
  p->FechaFinal->setValor(20141231);
  f()->FechaFinalCambio();
  EXPECT_EQ(p->Actividad->Valor().toInt(), 0);
  EXPECT_EQ(Caja(4, "AC"), 45000);
}

// The template page: the boxes not 0 by the last five characters of their
// memos ("EtiC12AC" the transfers' total, empty at 0), the years and the
// company; 2008 prints no previous year; the PDF holds the total.
TEST_F(IngresosGastosCooperativa, PlantillaDeUnaPagina) {
  Abrir<TF259>();
  p->Campo("C11AC")->setValor(-25.0);
  p->CalcularTotales();
  p->Barra1Funcion(6);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(visor.size(), 1);
  QStringList textos = Impresos();
  for (const char* t : {"500,00", "400,00", "-100,00", "-25,00", "775,00", "2014", "2013", "B12345674"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(textos.count(QStringLiteral("-25,00")), 2);
  EXPECT_TRUE(Filas410("2014", 33).isEmpty());
  if (HayPdfATexto()) {
    EXPECT_TRUE(TextoPdf(visor.first().FicheroPDF).contains(QStringLiteral("775,00")));
  }
  p->Campo("C11AC")->setValor(0.0);
  p->CalcularTotales();
  p->Barra1Funcion(6);
  textos = Impresos();
  EXPECT_FALSE(textos.contains(QStringLiteral("-25,00")));
  EXPECT_FALSE(textos.contains(QStringLiteral("0,00")));
  e->Insertar(20, {{"COD", "2007"}, {"NOM", "Ejercicio 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}, {"ANT", ""}});
  e->Insertar(20, {{"COD", "2008"}, {"NOM", "Ejercicio 2008"}, {"INI", 20080101}, {"FIN", 20081231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}, {"ANT", "2007"}});
  InicializarPeriodosLeidos();
  p->Periodo->setValor(QStringLiteral("2008"));
  p->CargarPeriodo();
  p->Barra1Funcion(6);
  EXPECT_TRUE(Impresos().contains(QStringLiteral("2008")));
  EXPECT_FALSE(Impresos().contains(QStringLiteral("2007")));
}

}  // namespace
