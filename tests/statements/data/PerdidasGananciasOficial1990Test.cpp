// The official profit and loss account of the 1990 chart: the results I
// to VI of the form with their clamping, the texts of its labels, the page
// form with every value label and its picture, and the member on both
// engines (the check and the sums over 600 to 799, the profit-and-loss
// entry left out, "-" and "*" items and empty items).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "EstadosPrueba.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "statements/data/PerdidasGananciasOficial1990.h"
#include "support/RaizTemporal.h"

namespace {

using estados_prueba::Estados;
using estados_prueba::kNombreMotor;

qint64 C(double v) { return std::llround(v * 100); }

struct TCasoResultados {
  const char* Nombre;
  QMap<int, double> Lineas;
  // A), B), then AI to AVI and BI to BVI, in cents.
  qint64 TotalA, TotalB;
  qint64 Debe[6];
  qint64 Haber[6];
};

class ResultadosPyG : public ::testing::TestWithParam<TCasoResultados> {};

TEST_P(ResultadosPyG, SumasYResultados) {
  const TCasoResultados& c = GetParam();
  const TResultadosPyG1990 r = ResultadosPyG1990(c.Lineas, TRedondeoEstado(false));
  EXPECT_EQ(C(r.TotalA), c.TotalA);
  EXPECT_EQ(C(r.TotalB), c.TotalB);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(C(r.ResultadoDebe[i]), c.Debe[i - 1]) << "A" << i;
    EXPECT_EQ(C(r.ResultadoHaber[i]), c.Haber[i - 1]) << "B" << i;
    // Never both halves at once.
    EXPECT_TRUE(r.ResultadoDebe[i] == 0 || r.ResultadoHaber[i] == 0) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResultadosPyG,
    ::testing::Values(
        // B1 1,000, A1 300, A15 200.
        TCasoResultados{"Beneficio", {{101, 1000}, {1, 300}, {26, 200}}, 50000, 100000,
                        {70000, 0, 70000, 0, 70000, 50000}, {0, 0, 0, 0, 0, 0}},
        // AV 100 with a company tax of 150: the loss after tax.
        TCasoResultados{"ImpuestoMayorQueElBeneficio", {{101, 100}, {26, 150}}, 15000, 10000,
                        {10000, 0, 10000, 0, 10000, 0}, {0, 0, 0, 0, 0, 5000}},
        // BV 80 with A15 10.
        TCasoResultados{"PerdidaAntesDeImpuestos", {{2, 80}, {26, 10}}, 9000, 0,
                        {0, 0, 0, 0, 0, 0}, {8000, 0, 8000, 0, 8000, 9000}},
        TCasoResultados{"Equilibrio", {{101, 500}, {11, 500}}, 50000, 50000,
                        {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        // Line 103 adds with its own sign; lines the form does not print
        // count nowhere.
        TCasoResultados{"DevolucionesConSuSigno", {{101, 1000}, {103, -100}, {28, 55}, {125, 77}}, 0, 90000,
                        {90000, 0, 90000, 0, 90000, 90000}, {0, 0, 0, 0, 0, 0}},
        // A financial loss against an operating profit, and an
        // extraordinary profit.
        TCasoResultados{"FinancieroYExtraordinario",
                        {{101, 1000}, {4, 400}, {109, 50}, {15, 80}, {123, 40}, {24, 10}, {27, 5}},
                        49500, 109000, {60000, 0, 57000, 3000, 60000, 59500}, {0, 3000, 0, 0, 0, 0}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(TextosPyG, CabeceraLineasTotalesYResultados) {
  TAplicacion a;
  a.Moneda = MoEuros;
  TCabeceraPyG1990 c;
  c.FechaFinal = 20071231;
  c.FechaListado = 20080115;
  c.Periodo = QStringLiteral("2007");
  c.Empresa = QStringLiteral("Muñoz & Hijos, S.L.");
  c.Cif = QStringLiteral("B12345674");
  const QMap<QString, QString> t = TextosPyG1990(c, {{2, 1210.33}, {5, 450.25}, {101, 2000.10}, {3, 0.0}, {40, 9.0}},
                                                 {}, TRedondeoEstado(false));
  EXPECT_EQ(t.value("Titulo"), QStringLiteral("Cuenta de Pérdidas y Ganancias al 31/12/2007"));
  EXPECT_EQ(t.value("Fecha"), "15/01/2008");
  EXPECT_EQ(t.value("NombreEmpresa"), QStringLiteral("Muñoz & Hijos, S.L."));
  EXPECT_EQ(t.value("CampoEjercicioDebeActual"), "2007");
  EXPECT_EQ(t.value("CampoEjercicioHaberActual"), "2007");
  EXPECT_FALSE(t.contains("CampoEjercicioDebeAnterior"));
  EXPECT_EQ(t.value("Campo2Actual"), "1.210,33");
  EXPECT_EQ(t.value("Campo5Actual"), "450,25");
  EXPECT_EQ(t.value("Campo101Actual"), "2.000,10");
  EXPECT_EQ(t.value("CampoAActual"), "1.660,58");
  EXPECT_EQ(t.value("CampoBActual"), "2.000,10");
  for (const char* r : {"CampoIDebeActual", "CampoIIIDebeActual", "CampoVDebeActual", "CampoVIDebeActual"})
    EXPECT_EQ(t.value(QString::fromLatin1(r)), "339,52") << r;
  // Zeros, lines the form does not print, the results of the other half
  // and the empty previous column stay empty.
  for (const char* v : {"Campo3Actual", "Campo40Actual", "CampoIIDebeActual", "CampoIHaberActual",
                        "CampoVIHaberActual", "Campo2Anterior", "CampoAAnterior"})
    EXPECT_FALSE(t.contains(QString::fromLatin1(v))) << v;
  c.EjercicioAnterior = QStringLiteral("2006");
  c.FechaListado = 0;
  const QMap<QString, QString> u = TextosPyG1990(c, {}, {{1, 10.0}}, TRedondeoEstado(false));
  EXPECT_EQ(u.value("Fecha"), "");
  EXPECT_EQ(u.value("CampoEjercicioHaberAnterior"), "2006");
  EXPECT_EQ(u.value("Campo1Anterior"), "10,00");
  EXPECT_EQ(u.value("CampoIHaberAnterior"), "10,00");
}

// The page form: every value label the screen fills, the heads and the
// heading items, and a picture of the page.
TEST(FormularioPyG1990, CadaEtiquetaYSuDibujo) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  std::unique_ptr<TProyectoInforme> proyecto =
      LeerDefinicionInforme(raiz.Ruta(QStringLiteral("DUVURO/INFORMES/PYG1990.JSON")));
  ASSERT_NE(proyecto, nullptr);
  TInformeDefinido* informe = proyecto->Informe(QStringLiteral("PerdidasGanancias"));
  ASSERT_NE(informe, nullptr);
  ASSERT_EQ(informe->Paginas.size(), 1);
  TPaginaInforme* p = informe->Pagina(QStringLiteral("Pagina1"));
  QStringList etiquetas = {"Titulo", "Fecha", "NombreEmpresa", "CIFEmpresa", "CampoEjercicioDebeActual",
                           "CampoEjercicioDebeAnterior", "CampoEjercicioHaberActual", "CampoEjercicioHaberAnterior"};
  for (int n = 1; n <= 200; ++n)
    if (LineaImpresaPyG1990(n)) etiquetas << QStringLiteral("Campo%1Actual").arg(n) << QStringLiteral("Campo%1Anterior").arg(n);
  for (const char* t : {"A", "B", "IDebe", "IIDebe", "IIIDebe", "IVDebe", "VDebe", "VIDebe", "IHaber", "IIHaber",
                        "IIIHaber", "IVHaber", "VHaber", "VIHaber"})
    etiquetas << QStringLiteral("Campo%1Actual").arg(QLatin1String(t))
              << QStringLiteral("Campo%1Anterior").arg(QLatin1String(t));
  EXPECT_EQ(etiquetas.size(), 8 + 2 * 51 + 28);
  for (const QString& e : etiquetas) EXPECT_NE(p->Elemento(e, TTipoElemento::Texto), nullptr) << e.toStdString();
  // Every text item is one the screen fills.
  int textos = 0;
  for (const TElementoInforme& e : p->Elementos)
    if (e.Tipo == TTipoElemento::Texto) {
      ++textos;
      EXPECT_TRUE(etiquetas.contains(e.Nombre)) << e.Nombre.toStdString();
    }
  EXPECT_EQ(textos, etiquetas.size());
  // The captions verbatim, the typo kept, a run of blanks a line break.
  QStringList rotulos;
  for (const TElementoInforme& e : p->Elementos)
    if (e.Tipo == TTipoElemento::Memo) rotulos << e.Texto;
  EXPECT_TRUE(rotulos.contains(QStringLiteral("II. Resultados financieros negativoS\n(A7+A8+A9-B5-B6-B7-B8).")));
  EXPECT_TRUE(rotulos.contains(QStringLiteral("A) GASTOS (A1 a A16)")));
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 1);
  const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(carpeta);
  const QImage imagen = ImagenPaginaInforme(paginas.first(), 100);
  ASSERT_FALSE(imagen.isNull());
  EXPECT_TRUE(imagen.save(carpeta + QStringLiteral("/PyG1990.png")));
}

class PyG1990 : public Estados {
 protected:
  void Definir(std::initializer_list<std::pair<int, const char*>> Lineas) {
    for (const auto& [num, ctas] : Lineas) Fila(9, {{"TIP", 1}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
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

// The check and the sums read 6000000 to 7999999 only; the
// profit-and-loss entry counts for the check but not for the sums.
TEST_P(PyG1990, RangoDeLosGrupos6Y7) {
  Asiento("2003", "A", 1, 20030310, {{"6000000", 100, 0}, {"4000000", 0, 100}});
  Asiento("2003", "A", 2, 20030410, {{"5700000", 70, 0}, {"7999999", 0, 70}});
  Asiento("2003", "A", 3, 20031231, {{"1290000", 30, 0}, {"6290000", 0, 30}}, "", 4);
  Definir({{2, "600"}, {101, "7"}});
  TCalculoEstado calculo(MiembroPerdidasGananciasOficial1990());
  calculo.LeerDefinicionLibro();
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 6290000 no está asignada a ningún apartado del Libro Oficial|"});
  Mensajes().Limpiar();
  Definir({{11, "62"}});
  calculo.LeerDefinicionLibro();
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QMap<int, double> i = calculo.SumarSaldosActual(Seleccion());
  EXPECT_EQ(C(i.value(2)), 10000);
  EXPECT_EQ(C(i.value(101)), 7000);
  EXPECT_EQ(C(i.value(11)), 0);
}

// "600,-6001" counts the accounts under 6001 as 0; "*609" on a Haber line
// whose total is a debit adds nothing; an empty item collects every
// account of the range and is skipped by the check.
TEST_P(PyG1990, MarcasYElementoVacio) {
  Asiento("2003", "A", 1, 20030310, {{"6000000", 100, 0}, {"6001000", 40, 0}, {"5700000", 0, 140}});
  Asiento("2003", "A", 2, 20030311, {{"6090000", 25, 0}, {"5700000", 0, 25}});
  Asiento("2003", "A", 3, 20030312, {{"5700000", 300, 0}, {"7000000", 0, 300}});
  Definir({{2, "600,-6001"}, {102, "*609"}, {101, "700"}, {3, "609"}, {4, "641,,"}});
  TCalculoEstado calculo(MiembroPerdidasGananciasOficial1990());
  calculo.LeerDefinicionLibro();
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  const QMap<int, double> i = calculo.SumarSaldosActual(Seleccion());
  EXPECT_EQ(C(i.value(2)), 10000);
  EXPECT_EQ(C(i.value(102)), 0);
  EXPECT_EQ(C(i.value(3)), 2500);
  // Every account of the range on the empty item: debits less the sale.
  EXPECT_EQ(C(i.value(4)), 14000 + 2500 - 30000);
  Asiento("2003", "A", 4, 20030313, {{"6500000", 5, 0}, {"5700000", 0, 5}});
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 6500000 no está asignada a ningún apartado del Libro Oficial|"});
}

// One query for the check and one per column, whatever the number of
// lines and of journal lines.
TEST_P(PyG1990, UnaConsultaPorColumna) {
  Asiento("2003", "A", 1, 20030310, {{"6000000", 10, 0}, {"5700000", 0, 10}});
  Definir({{2, "600"}});
  TCalculoEstado calculo(MiembroPerdidasGananciasOficial1990());
  const auto sentencias = [&] {
    calculo.LeerDefinicionLibro();
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
    calculo.SumarSaldosActual(Seleccion());
    calculo.SumarSaldosAnterior(*a, Seleccion(), QString(), 2, 1);
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  sentencias();
  const int pocas = sentencias();
  EXPECT_EQ(pocas, 3);
  for (int n = 10; n < 99; ++n) Definir({{n, "61"}, {100 + n, "7"}});
  for (int i = 2; i < 100; ++i)
    Asiento("2003", "A", i, 20030401,
            {{QStringLiteral("600%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1().constData(), 1, 0}, {"5700000", 0, 1}});
  EXPECT_EQ(sentencias(), pocas);
  EXPECT_EQ(C(calculo.SumarSaldosActual(Seleccion()).value(2)), 1000 + 9800);
}

INSTANTIATE_TEST_SUITE_P(Motores, PyG1990, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
