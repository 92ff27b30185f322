// The definition screen's save and checks: the six balance-sheet checks
// over a kind's rows (the compared ranges, the exempt pair, the "*" items,
// the depth of the chart, the order of the reports), every edited kind
// rewritten in one transaction on the local engine and Firebird, the
// statement the SQL Server path runs, and the annex keys.

#include "EstadosPrueba.h"

#include "data/BorrarRegistros.h"
#include "data/Configuracion.h"
#include "statements/data/ComprobacionDefiniciones.h"
#include "statements/data/GrabacionDefiniciones.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"

namespace {

using namespace estados_prueba;

struct CasoComprobacion {
  const char* nombre;
  int tipo;
  QList<std::pair<int, const char*>> filas;
  int digitos;
  QStringList avisos;
};

QStringList Avisos(int Tipo, const QList<std::pair<int, const char*>>& Filas, int Digitos) {
  QList<TFilaDefinicion> f;
  for (const auto& [n, c] : Filas) f << TFilaDefinicion{n, QString::fromUtf8(c), {}};
  QStringList r;
  for (const TAvisoDefinicion& a : ComprobarBalanceLibro(Tipo, f, Digitos)) r << a.Linea1 + "|" + a.Linea2;
  return r;
}

class ComprobacionBalances : public ::testing::TestWithParam<CasoComprobacion> {};

TEST_P(ComprobacionBalances, Avisos) {
  EXPECT_EQ(Avisos(GetParam().tipo, GetParam().filas, GetParam().digitos), GetParam().avisos);
}

const QString kPyme = QStringLiteral("|en el Balance Pyme");
QString G(const char* a, int l1, const char* s1, int l2, const char* s2) {
  return QStringLiteral("El grupo de Subcuentas %1 repetido en líneas %2 (%3) y %4 (%5)")
      .arg(QString::fromLatin1(a))
      .arg(l1)
      .arg(QString::fromLatin1(s1))
      .arg(l2)
      .arg(QString::fromLatin1(s2));
}

INSTANTIATE_TEST_SUITE_P(
    Definiciones, ComprobacionBalances,
    ::testing::Values(
        CasoComprobacion{"PrefijoEnDosLineas", 14, {{2, "430"}, {5, "4300"}}, 8,
                         {G("430", 2, "Activo", 5, "Activo") + kPyme}},
        CasoComprobacion{"EstrellaEnElCorto", 14, {{2, "*430"}, {5, "4300"}}, 8, {}},
        CasoComprobacion{"EstrellaEnElLargo", 14, {{2, "430"}, {5, "*4300"}}, 8,
                         {G("430", 2, "Activo", 5, "Activo") + kPyme}},
        // The first line always names A's prefix, also when B is shorter.
        CasoComprobacion{"ElLargoPrimero", 14, {{2, "4300"}, {5, "430"}}, 8,
                         {G("4300", 2, "Activo", 5, "Activo") + kPyme}},
        CasoComprobacion{"ActivoYPasivo", 14, {{17, "572"}, {108, "572"}}, 8,
                         {G("572", 17, "Activo", 8, "Pasivo") + kPyme}},
        CasoComprobacion{"EstrellaEnAmbos", 14, {{17, "*572"}, {108, "*572"}}, 8, {}},
        CasoComprobacion{"EstrellaEnUnoIgual", 14, {{17, "*572"}, {108, "572"}}, 8,
                         {G("572", 17, "Activo", 8, "Pasivo") + kPyme}},
        CasoComprobacion{"MenosNoExime", 14, {{3, "-430"}, {4, "430"}}, 8, {G("430", 3, "Activo", 4, "Activo") + kPyme}},
        CasoComprobacion{"ParExento", 14, {{11, "430"}, {21, "430"}}, 8, {}},
        CasoComprobacion{"ParExentoAlOtroLado", 14, {{11, "430"}, {121, "430"}}, 8, {}},
        CasoComprobacion{"OnceYVeinte", 14, {{11, "430"}, {20, "430"}}, 8, {G("430", 11, "Activo", 20, "Activo") + kPyme}},
        CasoComprobacion{"MismaLinea", 14, {{2, "430,4300"}}, 8, {}},
        CasoComprobacion{"TresLineasEnOrden", 14, {{2, "430"}, {3, "430"}, {4, "430"}}, 8,
                         {G("430", 2, "Activo", 3, "Activo") + kPyme, G("430", 2, "Activo", 4, "Activo") + kPyme,
                          G("430", 3, "Activo", 4, "Activo") + kPyme}},
        CasoComprobacion{"SinDigitos", 14, {{2, "430"}, {5, "4300"}}, 0, {}},
        // The shorter prefix compared up to the chart's digits only.
        CasoComprobacion{"MasLargoQueElPlan", 14, {{2, "4300"}, {5, "43000"}}, 3, {}},
        CasoComprobacion{"LargoDelPlan", 14, {{2, "430"}, {5, "43000"}}, 3, {G("430", 2, "Activo", 5, "Activo") + kPyme}},
        // Lines from 30 on never take part in kinds 14 and 16.
        CasoComprobacion{"LineasDesdeTreinta", 14, {{131, "400"}, {139, "400"}, {30, "20"}, {31, "20"}}, 8, {}},
        CasoComprobacion{"LineaVeintinueve", 14, {{29, "400"}, {129, "400"}}, 8, {G("400", 29, "Activo", 29, "Pasivo") + kPyme}},
        // The liabilities before the assets never: side 2 is compared with
        // later side-2 lines only.
        CasoComprobacion{"PasivoEntreSi", 14, {{104, "100"}, {126, "1000"}}, 8,
                         {G("100", 4, "Pasivo", 26, "Pasivo") + kPyme}},
        CasoComprobacion{"ItemVacioNoCuenta", 14, {{2, ",430"}, {5, ","}}, 8, {}},
        CasoComprobacion{"AbreviadoExento", 16, {{12, "430"}, {22, "430"}, {21, "431"}}, 8, {}},
        CasoComprobacion{"AbreviadoSuTexto", 16, {{11, "430"}, {21, "430"}}, 8,
                         {G("430", 11, "Activo", 21, "Activo") + "|en el Balance Abreviado"}},
        CasoComprobacion{"NormalHastaSesenta", 17, {{60, "570"}, {61, "570"}, {160, "520"}, {161, "520"}}, 8, {}},
        CasoComprobacion{"NormalSesenta", 17, {{3, "201"}, {60, "201"}}, 8,
                         {G("201", 3, "Activo", 60, "Activo") + "|en el Balance Normal"}},
        CasoComprobacion{"CooperativaPyme", 28, {{2, "20"}, {3, "20"}}, 8,
                         {G("20", 2, "Activo", 3, "Activo") + "|en el Balance Pymes"}},
        CasoComprobacion{"CooperativaAbreviado", 24, {{11, "430"}, {21, "430"}}, 8,
                         {G("430", 11, "Activo", 21, "Activo") + "|en el Balance Abreviado"}},
        CasoComprobacion{"CooperativaNormal", 31, {{3, "201"}, {4, "20"}}, 8,
                         {G("201", 3, "Activo", 4, "Activo") + "|en el Balance Normal"}},
        CasoComprobacion{"NoEsUnBalance", 13, {{1, "700"}, {2, "700"}}, 8, {}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(ComprobacionBalances, CadaFuncionSuTipo) {
  const QList<TFilaDefinicion> f = {{2, "430", {}}, {3, "430", {}}};
  EXPECT_EQ(ComprobarBalancePyme(f, 8).value(0).Linea2, QStringLiteral("en el Balance Pyme"));
  EXPECT_EQ(ComprobarBalanceAbreviado(f, 8).value(0).Linea2, QStringLiteral("en el Balance Abreviado"));
  EXPECT_EQ(ComprobarBalanceNormal(f, 8).value(0).Linea2, QStringLiteral("en el Balance Normal"));
  EXPECT_EQ(ComprobarBalanceAbrevCooperativa(f, 8).value(0).Linea2, QStringLiteral("en el Balance Abreviado"));
  EXPECT_EQ(ComprobarBalancePymCooperativa(f, 8).value(0).Linea2, QStringLiteral("en el Balance Pymes"));
  EXPECT_EQ(ComprobarBalanceNorCooperativa(f, 8).value(0).Linea2, QStringLiteral("en el Balance Normal"));
}

// ---- The save on the engines ----

class GrabacionDefiniciones : public Estados {
 protected:
  QStringList Filas9() {
    QStringList r;
    for (const QVariantList& f : Filas(9, "TIP,NUM,CTAS", "TIP,NUM"))
      r << QStringLiteral("%1/%2/%3").arg(f[0].toInt()).arg(f[1].toInt()).arg(f[2].toString().trimmed());
    return r;
  }
};

std::string T(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }

TEST_P(GrabacionDefiniciones, ReescribeLosTiposDeLaPantallaYNadaMas) {
  for (int tipo : {1, 12, 13, 24, 34, 35, 50, 60, 70, 99})
    Fila(9, {{"TIP", tipo}, {"NUM", 1}, {"CTAS", QStringLiteral("viejo%1").arg(tipo)}, {"CONTRA", ""}});
  QString error;
  const QList<TLineaGrabada> lineas = {{14, 104, "100"}, {14, 105, ""}, {14, 2, "20,-280"},
                                       {60, 101, "250"}, {17, 140, "5"}, {31, 176, QStringLiteral("485,568")}};
  ASSERT_TRUE(GrabarDefinicionesLibro(lineas, error)) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  // The edited kinds (13 to 34, 50, 60, 70) hold the lines with a list;
  // 1, 12, 35 and 99 are not the screen's.
  const QStringList esperadas = {"1/1/viejo1",  "12/1/viejo12", "14/2/20,-280", "14/104/100", "17/140/5",
                                 "31/176/485,568", "35/1/viejo35", "60/101/250", "99/1/viejo99"};
  EXPECT_EQ(T(Filas9()), T(esperadas));
  // Saving the same lines again gives the same rows.
  ASSERT_TRUE(GrabarDefinicionesLibro(lineas, error)) << error.toStdString();
  EXPECT_EQ(T(Filas9()), T(esperadas));
  EXPECT_EQ(LeerTipoLibro(14).size(), 2);
}

TEST_P(GrabacionDefiniciones, UnaEscrituraRechazadaDejaLasDefinicionesAnteriores) {
  QString error;
  ASSERT_TRUE(GrabarDefinicionesLibro({{14, 2, "20"}, {13, 1, "70"}}, error)) << error.toStdString();
  const QStringList antes = Filas9();
  RechazarEscrituraTabla(bd->Conexion(), Tabla(9), QStringLiteral("9"), "INSERT", QStringLiteral("NEW.TIP = 16"),
                         excepcionCreada);
  EXPECT_FALSE(GrabarDefinicionesLibro({{14, 2, "21"}, {16, 2, "20"}, {13, 1, "71"}}, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(T(Filas9()), T(antes));
}

INSTANTIATE_TEST_SUITE_P(Motores, GrabacionDefiniciones, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

// The SQL Server path deletes the edited kinds with one statement, every
// kind a bound value.
TEST(GrabacionDefinicionesSQLServer, UnaSentenciaConValoresLigados) {
  const TSentenciaConsulta s = SentenciaBorrarRegistros(fcSQL, QStringLiteral("EMP1009"), CondicionTiposDefinicion());
  EXPECT_TRUE(s.SQL.startsWith(QStringLiteral("DELETE FROM"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("EMP1009"))) << s.SQL.toStdString();
  EXPECT_EQ(s.SQL.count(QLatin1Char('?')), 5) << s.SQL.toStdString();
  for (const char* n : {"13", "34", "50", "60", "70"})
    EXPECT_FALSE(s.SQL.contains(QLatin1String(n))) << s.SQL.toStdString();
  EXPECT_EQ(s.Valores, (QVariantList{13, 34, 50, 60, 70}));
}

// The annexes' lists as the installation's keys: annex 6 written, annex 7
// (no line) removed.
TEST(ClavesAnexos, DesdeLasLineasGrabadas) {
  TRaizTemporal raiz;
  raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("CON7=101ÿ5")});
  const std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  GrabarClavesAnexos({{14, 2, "20"}, {60, 101, "250"}, {60, 205, "-5450,545"}, {70, 101, ""}});
  QString valor;
  LeerConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON6"), valor);
  EXPECT_EQ(valor, QStringLiteral("101ÿ250ÿ205ÿ-5450,545"));
  LeerConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON7"), valor);
  EXPECT_TRUE(valor.isEmpty());
  EXPECT_TRUE(raiz.Leer(QStringLiteral("INSTALL.VZK")).filter(QStringLiteral("CON7")).isEmpty());
}

}  // namespace
