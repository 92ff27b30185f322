// The abridged balance sheet of the 1990 chart: the totals of one column of
// boxes with CampoHaberA8 typed only, the report's labels and picture, and
// the member on both engines (kind 4 on four sides, lines 1 to 40, the
// exercise filter of the current column, the closing entry left out, the
// check outside groups 6 and 7).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "EstadosPrueba.h"
#include "data/Consultas.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "statements/data/BalanceAbreviado1990.h"
#include "support/RaizTemporal.h"

namespace {

using estados_prueba::Estados;
using estados_prueba::kNombreMotor;

qint64 C(double v) { return std::llround(v * 100); }

struct TCasoBalance {
  const char* Nombre;
  QMap<QString, double> Detalle;
  // DebeB, DebeD, TotalActivo, HaberA, TotalPasivo in cents.
  qint64 Esperado[5];
};

class TotalesBalanceAbreviado : public ::testing::TestWithParam<TCasoBalance> {};

TEST_P(TotalesBalanceAbreviado, Totales) {
  const TCasoBalance& c = GetParam();
  QMap<QString, double> i;
  for (auto it = c.Detalle.cbegin(); it != c.Detalle.cend(); ++it) i.insert(QStringLiteral("Campo") + it.key(), it.value());
  for (const char* t : {"DebeB", "DebeD", "TotalActivo", "HaberA", "TotalPasivo"})
    i.insert(QStringLiteral("Campo") + QLatin1String(t), 999.99);
  CalcularTotalesBalanceAbreviado1990(i, TRedondeoEstado(false));
  int k = 0;
  for (const char* t : {"DebeB", "DebeD", "TotalActivo", "HaberA", "TotalPasivo"})
    EXPECT_EQ(C(i.value(QStringLiteral("Campo") + QLatin1String(t))), c.Esperado[k++]) << t;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesBalanceAbreviado,
    ::testing::Values(
        TCasoBalance{"ElEjemplo",
                     {{"DebeD3", 500.05}, {"DebeD5", 3049.80}, {"HaberA1", 3000}, {"HaberA6", 339.52}, {"HaberE", 210.33}},
                     {0, 354985, 354985, 333952, 354985}},
        // The typed-only box counts in the equity; negatives keep their
        // sign.
        TCasoBalance{"AccionesParaReducirYNegativos",
                     {{"DebeA", 10}, {"DebeB1", 1}, {"DebeB5", 2.5}, {"DebeC", 4}, {"DebeD6", -3}, {"HaberA5", -40},
                      {"HaberA8", 12.34}, {"HaberB", 1}, {"HaberC", 2}, {"HaberD", 3}},
                     {350, -300, 1450, -2766, -2166}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(CasillasBalanceAbreviado, LineasYCajaTecleada) {
  EXPECT_EQ(CasillaBalanceAbreviado1990("CampoDebeD3").Definicion, 10);
  EXPECT_EQ(CasillaBalanceAbreviado1990("CampoHaberE").Definicion, 111);
  const TCasillaBalanceAbreviado a8 = CasillaBalanceAbreviado1990("CampoHaberA8");
  EXPECT_EQ(a8.Definicion, 0);
  EXPECT_FALSE(a8.Calculada);
  EXPECT_FALSE(a8.Impresa);
  EXPECT_EQ(MiembroBalanceAbreviado1990().Tipo, 4);
}

// A text item for every label the screen sets (derived from its printed
// boxes), none for CampoHaberA8, and a picture of the page.
TEST(InformeBalanceAbreviado, CadaEtiquetaYSuDibujo) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  std::unique_ptr<TProyectoInforme> proyecto =
      LeerDefinicionInforme(raiz.Ruta(QStringLiteral("DUVURO/INFORMES/MODELOS.JSON")));
  ASSERT_NE(proyecto, nullptr);
  TInformeDefinido* informe = proyecto->Informe(QStringLiteral("BalanceAbreviado"));
  ASSERT_NE(informe, nullptr);
  ASSERT_EQ(informe->Paginas.size(), 1);
  TPaginaInforme* p = informe->Pagina(QStringLiteral("Pagina1"));
  ASSERT_NE(p, nullptr);
  QStringList etiquetas = {"Titulo", "Fecha", "NombreEmpresa", "CIFEmpresa", "CampoEjercicioDebeActual",
                           "CampoEjercicioDebeAnterior", "CampoEjercicioHaberActual", "CampoEjercicioHaberAnterior"};
  for (const TCasillaBalanceAbreviado& c : CasillasBalanceAbreviado1990())
    if (c.Impresa) etiquetas << c.Nombre + QStringLiteral("Actual") << c.Nombre + QStringLiteral("Anterior");
  for (const QString& e : etiquetas) EXPECT_NE(p->Elemento(e, TTipoElemento::Texto), nullptr) << e.toStdString();
  for (const TElementoInforme& e : p->Elementos) {
    if (e.Tipo == TTipoElemento::Texto && e.Nombre.startsWith(QLatin1String("Campo"), Qt::CaseInsensitive)) {
      EXPECT_TRUE(etiquetas.contains(e.Nombre)) << e.Nombre.toStdString();
    }
  }
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 1);
  const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(carpeta);
  const QImage imagen = ImagenPaginaInforme(paginas.first(), 100);
  ASSERT_FALSE(imagen.isNull());
  EXPECT_TRUE(imagen.save(carpeta + QStringLiteral("/BalanceAbreviado.png")));
}

// The SQL Server path: the exercise of the current column is a bound
// value like the dates, never SQL text; the previous column (no exercise)
// has no EJE condition at all.
TEST(BalanceAbreviadoSQLServer, EjercicioLigado) {
  TSeleccionEstado s;
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.DigitosPlan = 8;
  s.Ejercicio = QStringLiteral("2015'--");
  auto sentencia = [](const QString& Campos, int Opciones, const TCadenaFiltro& Filtro) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QStringLiteral("EMP1007");
    q.Orden = QStringLiteral("CTA");
    q.Campos = Campos;
    q.Opciones = Opciones;
    q.Filtro = Filtro;
    return ConstruirConsulta(q);
  };
  const TMiembroEstado& m = MiembroBalanceAbreviado1990();
  const TSentenciaConsulta k = sentencia("CTA", 2, CondicionComprobacionEstado(m, s));
  EXPECT_TRUE(k.SQL.contains("EJE")) << k.SQL.toStdString();
  EXPECT_FALSE(k.SQL.contains("2015")) << k.SQL.toStdString();
  EXPECT_EQ(k.Valores, (QVariantList{"60000000", "80000000", "2015'--", 20150101, 20151231})) << k.SQL.toStdString();
  const TSentenciaConsulta v = sentencia("CTA,DEB,HAB", 0, CondicionSumasEstado(m, s));
  EXPECT_EQ(v.Valores, (QVariantList{"2015'--", 20150101, 20151231, 5})) << v.SQL.toStdString();
  s.Ejercicio.clear();
  const TSentenciaConsulta a = sentencia("CTA,DEB,HAB", 0, CondicionSumasEstado(m, s));
  EXPECT_FALSE(a.SQL.contains("EJE")) << a.SQL.toStdString();
  EXPECT_EQ(a.Valores, (QVariantList{20150101, 20151231, 5})) << a.SQL.toStdString();
}

class BalanceAbreviado1990 : public Estados {
 protected:
  void Definir(std::initializer_list<std::pair<int, const char*>> Lineas) {
    for (const auto& [num, ctas] : Lineas) Fila(9, {{"TIP", 4}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  }
  static TSeleccionEstado Seleccion(const char* Ejercicio) {
    TSeleccionEstado s;
    s.Periodo = QStringLiteral("2003");
    s.FechaInicial = 20030101;
    s.FechaFinal = 20031231;
    s.DigitosPlan = 7;
    s.Ejercicio = QString::fromLatin1(Ejercicio);
    return s;
  }
};

// With the exercise named only its lines count; without it every line of
// the dates. The closing entry is out of the sums, the profit-and-loss
// entry in; groups 6 and 7 are summed but not checked; a line beyond 40
// is never read.
TEST_P(BalanceAbreviado1990, EjercicioCierreYLineas) {
  Asiento("2003", "A", 1, 20030310, {{"4300000", 100, 0}, {"7000000", 0, 100}});
  Asiento("2002", "A", 2, 20030311, {{"4300000", 7, 0}, {"5700000", 0, 7}});
  Asiento("2003", "A", 3, 20031231, {{"7000000", 100, 0}, {"1290000", 0, 100}}, "", 4);
  Asiento("2003", "A", 4, 20031231, {{"1290000", 100, 0}, {"4300000", 0, 100}}, "", 5);
  Definir({{10, "43"}, {12, "*57"}, {106, "129"}, {111, "57"}, {41, "4300"}});
  TCalculoEstado calculo(MiembroBalanceAbreviado1990());
  calculo.LeerDefinicionLibro();
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion("2003")));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QMap<int, double> actual = calculo.SumarSaldosActual(Seleccion("2003"));
  EXPECT_EQ(C(actual.value(10)), 10000);
  EXPECT_EQ(C(actual.value(106)), 10000);
  EXPECT_EQ(C(actual.value(12)), 0);
  EXPECT_EQ(C(actual.value(41)), 0);
  const QMap<int, double> todas = calculo.SumarSaldosActual(Seleccion(""));
  EXPECT_EQ(C(todas.value(10)), 10700);
  EXPECT_EQ(C(todas.value(111)), 700);
}

// An account of group 8 stops the check, one of group 5 in another
// exercise does not when the exercise is named.
TEST_P(BalanceAbreviado1990, ComprobacionFueraDeLosResultados) {
  Asiento("2003", "A", 1, 20030310, {{"4300000", 100, 0}, {"8000000", 0, 100}});
  Asiento("2002", "A", 2, 20030311, {{"5500000", 7, 0}, {"4300000", 0, 7}});
  Definir({{10, "43"}});
  TCalculoEstado calculo(MiembroBalanceAbreviado1990());
  calculo.LeerDefinicionLibro();
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion("2003")));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 8000000 no está asignada a ningún apartado del Libro Oficial|"});
  Mensajes().Limpiar();
  Definir({{110, "8"}});
  calculo.LeerDefinicionLibro();
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion("2003")));
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion("")));
}

INSTANTIATE_TEST_SUITE_P(Motores, BalanceAbreviado1990, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
