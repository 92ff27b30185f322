// Screen 273, the cooperatives' normal statement of recognised income and
// expense, on the worked example of 2013 and 2014 with the entries of
// groups 8 and 9 (local engine): line 1 from the closing entry alone (the
// highest definition line summed like any other), the totals, document 40
// stored row by row and read back, the all-zero save, the delete, "A la
// fecha" starting over every series, and the template page with the
// previous year's heading only after 2008.

#include <QApplication>

#include "CooperativaNormalPrueba.h"
#include "accounting/Asiento.h"
#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P273.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploIngresosGastos2014.h"
#include "support/PdfPrueba.h"

namespace {

using cooperativa_normal::C;

class IngresosGastosNormalCooperativa : public cooperativa_normal::CooperativaNormal {
 public:
  void SetUp() override {
    CooperativaNormal::SetUp();
    if (HasFatalFailure()) return;
    EscribirDefinicionesEjemplo({{33, 1, "129"}, {33, 6, "94"}, {33, 8, "-8301"}, {33, 15, "-836,-837"}});
    AsientosIngresosGastos2014();
    Mensajes().Limpiar();
  }
  TF273* f() { return static_cast<TF273*>(p.get()); }
  qint64 Caja(int Linea, const char* Columna) { return C(f()->Importe(Linea, QString::fromLatin1(Columna))); }
  // An ordinary 2014 entry of series Serie crediting 94000000.
  static void Subvencion(const QString& Serie, double Importe) {
    TAsiento a(true);
    a.Cabecera.Periodo = QStringLiteral("2014");
    a.Cabecera.Serie = Serie;
    a.Cabecera.Fecha = 20141020;
    a.Cabecera.Concepto = QStringLiteral("Subvención");
    int n = 0;
    for (const auto& [cuenta, debe, haber] :
         {std::tuple{"57200000", Importe, 0.0}, std::tuple{"94000000", 0.0, Importe}}) {
      TLineaAsiento l;
      l.Linea = ++n;
      l.Fecha = a.Cabecera.Fecha;
      l.Cuenta = QString::fromLatin1(cuenta);
      l.Concepto = a.Cabecera.Concepto;
      l.Debe = debe;
      l.Haber = haber;
      a.Lineas << l;
    }
    a.SumarLineas();
    a.Grabar();
  }
};

// Line 1 is the closing entry's debit of 129 (its opening and June's
// distribution are ordinary entries and stay out); line 15, the highest
// definition line, keeps its ordinary movements (none); the grant and the
// loss by the "9" rule and the "-"; the totals; document 40 row by row.
TEST_F(IngresosGastosNormalCooperativa, EjemploCalculadoYGrabado) {
  Abrir<TF273>();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Ingresos y Gastos Normal"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(p->Paginas->Tableros.size(), 1);
  EXPECT_EQ(p->Paginas->Tableros.at(0)->height(), 750);
  EXPECT_EQ(p->Periodo->Titulo(), QStringLiteral("Periodo contable"));
  const std::vector<std::tuple<int, const char*, qint64>> casillas = {
      {1, "AC", 50000}, {6, "AC", 40000}, {8, "AC", -10000}, {9, "AC", 30000}, {15, "AC", 0},
      {16, "AC", 0},    {17, "AC", 80000}, {1, "AN", 30000}, {17, "AN", 30000}, {6, "AN", 0}};
  for (const auto& [linea, columna, centimos] : casillas)
    EXPECT_EQ(Caja(linea, columna), centimos) << linea << columna;
  for (const char* total : {"C02AC", "C09AC", "C10AC", "C16AC", "C17AC", "C17AN"})
    EXPECT_FALSE(p->Campo(total)->isEnabled()) << total;
  for (const char* casilla : {"C01AC", "C03AC", "C15AC", "C01AN"}) EXPECT_TRUE(p->Campo(casilla)->isEnabled());
  EXPECT_TRUE(p->Campo("C01AC")->hasFocus() || p->Campo("C01AC")->isAncestorOf(QApplication::focusWidget()));
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2014", 40),
            (QStringList{"1=50000", "6=40000", "8=-10000", "9=30000", "17=80000", "1001=30000", "1017=30000"}));
}

// A stored document reads line + 0, + 1000 and + 2000 into AC, AN and NO,
// totals as stored; every amount 0 stores C01AC alone with the notes; the
// delete asks, says so before emptying, and leaves no row.
TEST_F(IngresosGastosNormalCooperativa, DocumentoLeidoCerosYBorrado) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar(
      "2014", 40, {{1, false, 0, {}}, {8, false, 12.5, {}}, {1008, false, 3, {}}, {2008, true, 0, "N8"},
                   {17, false, 99, {}}},
      error));
  Abrir<TF273>();
  EXPECT_EQ(Caja(8, "AC"), 1250);
  EXPECT_EQ(Caja(8, "AN"), 300);
  EXPECT_EQ(p->Campo("C08NO")->Text(), QStringLiteral("N8"));
  EXPECT_EQ(Caja(17, "AC"), 9900);
  EXPECT_EQ(Caja(6, "AC"), 0);
  for (const char* c : {"C08AC", "C08AN", "C17AC"}) p->Campo(c)->setValor(0.0);
  p->ModificadaAnterior = true;
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2014", 40), (QStringList{"1=0", "2008=0N8"}));
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea eliminar el documento|", "El documento ha quedado borrado|"}));
  EXPECT_TRUE(Filas410("2014", 40).isEmpty());
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
}

// With the activity of series A chosen, a grant of series B is left out;
// a change of "A la fecha" goes back to every series and the previous
// exercise to its own end, so the grant counts again.
TEST_F(IngresosGastosNormalCooperativa, ALaFechaVuelveATodasLasSeries) {
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1004\" SET ACT=1 WHERE COD='A'"));
  e->Insertar(4, {{"COD", "B"}, {"NOM", "Serie B"}, {"ACT", 2}});
  e->Insertar(49, {{"COD", 1}, {"NOM", "Cultivo"}});
  Subvencion(QStringLiteral("B"), 50);
  DatosPrincipal().Actividades = true;
  Abrir<TF273>();
  EXPECT_EQ(Caja(6, "AC"), 45000);
  p->Actividad->setValor(1);
  EXPECT_EQ(p->Actividad->Valor().toInt(), 1);
  p->CalcularDesdeContabilidad();
  EXPECT_EQ(Caja(6, "AC"), 40000);
  p->AnteriorCompleto->setText(QStringLiteral("*"));
  p->FechaFinal->setValor(20141231);
  f()->FechaFinalCambio();
  EXPECT_EQ(p->Actividad->Valor().toInt(), 0);
  EXPECT_TRUE(p->AnteriorCompleto->Text().trimmed().isEmpty());
  EXPECT_EQ(Caja(6, "AC"), 45000);
  EXPECT_EQ(Caja(17, "AC"), 85000);
  EXPECT_TRUE(p->EjercicioCerrado);
}

// The template page: the boxes not 0 by the last five characters of their
// memos, the company, both years; 2008 prints no previous year.
TEST_F(IngresosGastosNormalCooperativa, PlantillaDeUnaPagina) {
  Abrir<TF273>();
  p->Campo("C06NO")->setText(QStringLiteral("N6"));
  p->Barra1Funcion(6);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(visor.size(), 1);
  ASSERT_EQ(DocumentoPreparadoFastReport().size(), 1);
  const QStringList textos = TextosImpresos(1);
  for (const char* t : {"500,00", "400,00", "-100,00", "800,00", "300,00", "N6", "F12345674", "2014", "2013"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(textos.contains(QStringLiteral("0,00")));
  EXPECT_TRUE(Filas410("2014", 40).isEmpty());
  if (HayPdfATexto()) {
    EXPECT_TRUE(TextoPdf(visor.first().FicheroPDF).contains(QStringLiteral("800,00")));
  }
  e->Insertar(20, {{"COD", "2007"}, {"NOM", "Ejercicio 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}, {"ANT", ""}});
  e->Insertar(20, {{"COD", "2008"}, {"NOM", "Ejercicio 2008"}, {"INI", 20080101}, {"FIN", 20081231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}, {"ANT", "2007"}});
  InicializarPeriodosLeidos();
  p->Periodo->setValor(QStringLiteral("2008"));
  p->CargarPeriodo();
  ASSERT_TRUE(p->ExisteAnterior);
  p->Barra1Funcion(6);
  EXPECT_TRUE(TextosImpresos(1).contains(QStringLiteral("2008")));
  EXPECT_FALSE(TextosImpresos(1).contains(QStringLiteral("2007")));
}

}  // namespace
