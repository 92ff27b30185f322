// The abridged profit and loss account of the 1990 chart: the totals and
// the result pairs of one column of boxes, and the member on both engines
// (kind 3, the check and the sums over 600 to 799, the signs of each side,
// "-" and "*" items, an account in two lines, the profit-and-loss entry
// left out of the sums but not of the check).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "EstadosPrueba.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "statements/data/PerdidasGananciasAbreviada1990.h"
#include "support/RaizTemporal.h"

namespace {

using estados_prueba::Estados;
using estados_prueba::kNombreMotor;

qint64 C(double v) { return std::llround(v * 100); }

struct TCasoTotales {
  const char* Nombre;
  // Detail boxes by line number.
  QMap<int, double> Detalle;
  // Expected computed boxes (base without "Campo") in cents; every
  // computed box not named must be 0.
  QMap<QString, qint64> Esperado;
};

class TotalesPyGAbreviada : public ::testing::TestWithParam<TCasoTotales> {};

TEST_P(TotalesPyGAbreviada, TotalesYResultados) {
  const TCasoTotales& c = GetParam();
  QMap<QString, double> i;
  for (auto it = c.Detalle.cbegin(); it != c.Detalle.cend(); ++it) i.insert(QStringLiteral("Campo%1").arg(it.key()), it.value());
  // Stale values of a previous computation in the computed boxes.
  for (const TCasillaPyGAbreviada& k : CasillasPyGAbreviada1990())
    if (k.Definicion == 0) i.insert(k.Nombre, 777.77);
  CalcularTotalesPyGAbreviada1990(i, TRedondeoEstado(false));
  for (const TCasillaPyGAbreviada& k : CasillasPyGAbreviada1990()) {
    if (k.Definicion != 0) continue;
    const QString base = k.Nombre.mid(5);
    EXPECT_EQ(C(i.value(k.Nombre)), c.Esperado.value(base, 0)) << base.toStdString();
  }
  for (const char* r : {"I", "II", "III", "IV", "V", "VI"}) {
    const QString b = QStringLiteral("Campo") + QLatin1String(r);
    EXPECT_TRUE(i.value(b + "Debe") == 0 || i.value(b + "Haber") == 0) << r;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesPyGAbreviada,
    ::testing::Values(
        TCasoTotales{"Explotacion",
                     {{101, 1000}, {1, 300}, {2, 100}, {3, 50}},
                     {{"A", 45000}, {"A2", 15000}, {"B", 100000}, {"B1", 100000}, {"IDebe", 55000},
                      {"IIIDebe", 55000}, {"VDebe", 55000}, {"VIDebe", 55000}}},
        // A difference of exactly 0 at every step leaves every pair at 0.
        TCasoTotales{"Equilibrio", {{101, 500}, {1, 500}}, {{"A", 50000}, {"B", 50000}, {"B1", 50000}}},
        // Financial loss against operating profit; extraordinary profit;
        // the tax larger than the profit before tax.
        TCasoTotales{"PerdidaDespuesDeImpuestos",
                     {{101, 200}, {4, 100}, {7, 30}, {10, 20}, {105, 10}, {108, 40}, {16, 15}, {18, 120}},
                     {{"A", 28500},
                      {"A6", 5000},
                      {"B", 25000},
                      {"B1", 20000},
                      {"B2", 1000},
                      {"IDebe", 10000},
                      {"IIHaber", 4000},
                      {"IIIDebe", 6000},
                      {"IVDebe", 2500},
                      {"VDebe", 8500},
                      {"VIHaber", 3500}}},
        // A loss before tax adds the taxes to the final loss.
        TCasoTotales{"PerdidaAntesDeImpuestos",
                     {{6, 80}, {19, 5.5}},
                     {{"A", 8550}, {"IHaber", 8000}, {"IIIHaber", 8000}, {"VHaber", 8000}, {"VIHaber", 8550}}},
        // A profit before tax the taxes exactly take leaves VI at 0.
        TCasoTotales{"ImpuestoIgualAlBeneficio",
                     {{101, 100}, {18, 60}, {19, 40}},
                     {{"A", 10000}, {"B", 10000}, {"B1", 10000}, {"IDebe", 10000}, {"IIIDebe", 10000},
                      {"VDebe", 10000}}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(CasillasPyGAbreviada, DetalleYCalculadas) {
  int detalle = 0, calculadas = 0;
  for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990()) (c.Definicion ? detalle : calculadas)++;
  EXPECT_EQ(detalle, 31);
  EXPECT_EQ(calculadas, 18);
  EXPECT_EQ(CasillaPyGAbreviada1990("Campo10").Titulo, QStringLiteral("Perdidas de inversiones financieras"));
  EXPECT_EQ(CasillaPyGAbreviada1990("CampoIHaber").Titulo, QStringLiteral("Perdidas de la explotación"));
  EXPECT_EQ(CasillaPyGAbreviada1990("Campo112").Definicion, 112);
  EXPECT_EQ(MiembroPerdidasGananciasAbreviada1990().Tipo, 3);
}

// The report of the main project: a text item for every label the screen
// sets (derived from its boxes), the captions kept out of the screen's
// emptying, and a picture of the page.
TEST(InformePyGAbreviado, CadaEtiquetaYSuDibujo) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  std::unique_ptr<TProyectoInforme> proyecto =
      LeerDefinicionInforme(raiz.Ruta(QStringLiteral("DUVURO/INFORMES/MODELOS.JSON")));
  ASSERT_NE(proyecto, nullptr);
  TInformeDefinido* informe = proyecto->Informe(QStringLiteral("PyGAbreviado"));
  ASSERT_NE(informe, nullptr);
  ASSERT_EQ(informe->Paginas.size(), 1);
  TPaginaInforme* p = informe->Pagina(QStringLiteral("Pagina1"));
  ASSERT_NE(p, nullptr);
  QStringList etiquetas = {"Titulo", "Fecha", "NombreEmpresa", "CIFEmpresa", "CampoEjercicioDebeActual",
                           "CampoEjercicioDebeAnterior", "CampoEjercicioHaberActual", "CampoEjercicioHaberAnterior"};
  for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990())
    etiquetas << c.Nombre + QStringLiteral("Actual") << c.Nombre + QStringLiteral("Anterior");
  for (const QString& e : etiquetas) EXPECT_NE(p->Elemento(e, TTipoElemento::Texto), nullptr) << e.toStdString();
  QStringList rotulos;
  for (const TElementoInforme& e : p->Elementos)
    if (e.Tipo == TTipoElemento::Texto) {
      if (e.Nombre.startsWith(QLatin1String("Campo"), Qt::CaseInsensitive))
        EXPECT_TRUE(etiquetas.contains(e.Nombre)) << e.Nombre.toStdString();
      else if (!etiquetas.contains(e.Nombre))
        rotulos << e.Texto;
    }
  EXPECT_TRUE(rotulos.contains(QStringLiteral("VI. RESULTADO DEL EJERCICIO (PÉRDIDAS)")));
  EXPECT_TRUE(rotulos.contains(QStringLiteral("a) Importe neto de la cifra de negocios")));
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 1);
  const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(carpeta);
  const QImage imagen = ImagenPaginaInforme(paginas.first(), 100);
  ASSERT_FALSE(imagen.isNull());
  EXPECT_TRUE(imagen.save(carpeta + QStringLiteral("/PyGAbreviado.png")));
}

class PyGAbreviada1990 : public Estados {
 protected:
  void Definir(std::initializer_list<std::pair<int, const char*>> Lineas) {
    for (const auto& [num, ctas] : Lineas) Fila(9, {{"TIP", 3}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  }
  static TSeleccionEstado Seleccion() {
    TSeleccionEstado s;
    s.Periodo = QStringLiteral("2003");
    s.FechaInicial = 20030101;
    s.FechaFinal = 20031231;
    s.DigitosPlan = 7;
    return s;
  }
};

// "7" on a credit line adds credit minus debit, "-7" debit minus credit;
// "6" on a debit line debit minus credit; a "*" item whose accounts sum
// to 0 adds nothing; 640 in two lines counts in both; the ASITIP 4 entry
// is out of the sums.
TEST_P(PyGAbreviada1990, SignosMarcasYDosLineas) {
  Asiento("2003", "A", 1, 20030310, {{"6400000", 100, 0}, {"5700000", 0, 100}});
  Asiento("2003", "A", 2, 20030410, {{"5700000", 300, 0}, {"7000000", 0, 300}});
  Asiento("2003", "A", 3, 20030411, {{"7050000", 20, 0}, {"5700000", 0, 20}});
  Asiento("2003", "A", 4, 20030412, {{"6290000", 50, 0}, {"6290000", 0, 50}});
  Asiento("2003", "A", 5, 20031231, {{"7000000", 300, 0}, {"1290000", 0, 300}}, "", 4);
  Definir({{2, "64"}, {3, "640"}, {6, "*629"}, {101, "7"}, {102, "-7"}});
  TCalculoEstado calculo(MiembroPerdidasGananciasAbreviada1990());
  calculo.LeerDefinicionLibro();
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  const QMap<int, double> i = calculo.SumarSaldosActual(Seleccion());
  EXPECT_EQ(C(i.value(2)), 10000);
  EXPECT_EQ(C(i.value(3)), 10000);
  EXPECT_EQ(C(i.value(6)), 0);
  EXPECT_EQ(C(i.value(101)), 28000);
  EXPECT_EQ(C(i.value(102)), -28000);
}

// The profit-and-loss entry counts for the check: its unassigned account
// is refused although the sums never read it.
TEST_P(PyGAbreviada1990, ComprobacionConElAsientoDeResultados) {
  Asiento("2003", "A", 1, 20030310, {{"6400000", 100, 0}, {"5700000", 0, 100}});
  Asiento("2003", "A", 2, 20031231, {{"1290000", 100, 0}, {"6900000", 0, 100}}, "", 4);
  Definir({{2, "640"}});
  TCalculoEstado calculo(MiembroPerdidasGananciasAbreviada1990());
  calculo.LeerDefinicionLibro();
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 6900000 no está asignada a ningún apartado del Libro Oficial|"});
}

// Line 100 of each side is read: NUM 100 is the debit side's (debit minus
// credit) and NUM 200 the credit side's (credit minus debit); both assign
// their accounts.
TEST_P(PyGAbreviada1990, LaLinea100DeCadaLado) {
  Asiento("2003", "A", 1, 20030310, {{"6400000", 100, 0}, {"5700000", 0, 100}});
  Asiento("2003", "A", 2, 20030410, {{"5700000", 300, 0}, {"7000000", 0, 300}});
  Definir({{100, "64"}, {200, "70"}, {1, "57"}});
  TCalculoEstado calculo(MiembroPerdidasGananciasAbreviada1990());
  calculo.LeerDefinicionLibro();
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion())) << Mensajes().Textos().join('\n').toStdString();
  const QMap<int, double> i = calculo.SumarSaldosActual(Seleccion());
  EXPECT_EQ(C(i.value(100)), 10000);
  EXPECT_EQ(C(i.value(200)), 30000);
}

INSTANTIATE_TEST_SUITE_P(Motores, PyGAbreviada1990, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
