// The normal profit and loss account on the statement engine: its member
// table (63 lines on two pages, no box 02, the typed-mode set), the 18
// totals in order, and on the local engine and Firebird the worked example
// with kind 18 to the cent and its document 9, the exercise condition
// (EJE) of the check and the sums, definition line 2 summed and stored
// nowhere, and a statement count that does not grow with the journal.

#include "EstadosPrueba.h"
#include "data/Consultas.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/BalanceSituacionNormal.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/PerdidasGananciasNormal.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

const TMiembroEstado& M() { return MiembroPerdidasGananciasNormal(); }

QString Caja(int n) { return QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')); }

TEST(PerdidasGananciasNormal, LineasPorPaginaSinCasilla02) {
  QStringList pagina1, pagina2;
  for (const TLineaMiembro& l : M().Lineas) (l.Pagina == 1 ? pagina1 : pagina2) << l.Nombre;
  ASSERT_EQ(pagina1.size(), 34);
  ASSERT_EQ(pagina2.size(), 29);
  EXPECT_EQ(pagina1.mid(0, 5), (QStringList{"C01", "C03", "C04", "C82", "C05"}));
  EXPECT_EQ(pagina1.last(), "C31");
  EXPECT_EQ(pagina2.first(), "C32");
  EXPECT_EQ(pagina2.mid(25), (QStringList{"C52", "C54", "C55", "C58"}));
  EXPECT_FALSE(pagina1.contains("C02") || pagina2.contains("C02"));
  // The first line in the component order is box 1, the box always
  // stored.
  EXPECT_EQ(M().Lineas.first().Nombre, "C01");
  QMap<QString, TLineaMiembro> porNombre;
  for (const TLineaMiembro& l : M().Lineas) porNombre.insert(l.Nombre, l);
  EXPECT_EQ(porNombre["C34"].Titulo, QStringLiteral("a1) En emprasas del grupo y asociadas"));
  EXPECT_EQ(porNombre["C36"].Titulo, QStringLiteral("b) De valorores negociables y otros instrumentos financieros"));
  // Every line not a total is filled by the definition line of its
  // number; the totals by none.
  for (const TLineaMiembro& l : M().Lineas)
    EXPECT_EQ(l.Definicion, l.Total ? 0 : l.Nombre.mid(1).toInt()) << l.Nombre.toStdString();
  EXPECT_EQ(M().Documento, 9);
  EXPECT_EQ(M().Tipo, 18);
  EXPECT_EQ(M().Paso, 9);
  EXPECT_EQ(M().TipoAsientoExcluido, 4);
  EXPECT_TRUE(M().CondicionEjercicio);
  EXPECT_EQ(M().AyudaCuentaNoAsignada, QStringLiteral("Puede configurar la cuenta en el botón de configuración"));
  EXPECT_EQ(M().Informe, "PyG");
  EXPECT_EQ(M().Fondo, "IPYG_NORMAL");
  EXPECT_EQ(M().Paginas, 2);
}

struct CasoModo {
  const char* aplicacion;
  int instalacion;
  bool sin;
};

class PerdidasGananciasNormalModo : public ::testing::TestWithParam<CasoModo> {};

// "VEROVA" or installation kinds 1 and 3; kind 2 (corporate tax alone)
// does not count here.
TEST_P(PerdidasGananciasNormalModo, ModoSinContabilidad) {
  EXPECT_EQ(ModoSinContabilidad(M(), QString::fromLatin1(GetParam().aplicacion), GetParam().instalacion),
            GetParam().sin);
}

INSTANTIATE_TEST_SUITE_P(PerdidasGananciasNormal, PerdidasGananciasNormalModo,
                         ::testing::Values(CasoModo{"DUVURO", 0, false}, CasoModo{"DUVURO", 1, true},
                                           CasoModo{"DUVURO", 2, false}, CasoModo{"DUVURO", 3, true},
                                           CasoModo{"VEROVA", 0, true}));

struct CasoTotales {
  const char* nombre;
  QList<std::pair<int, double>> tecleadas;
  QList<std::pair<int, double>> esperadas;
};

void PrintTo(const CasoTotales& c, std::ostream* o) { *o << c.nombre; }

class PerdidasGananciasNormalTotales : public ::testing::TestWithParam<CasoTotales> {};

// The totals in the statement's order, each the rounded sum of its lines, the
// same on both columns; every other line 0.
TEST_P(PerdidasGananciasNormalTotales, TotalesEnOrden) {
  for (const char* col : {"AC", "AN"}) {
    QMap<QString, double> i;
    for (const TLineaMiembro& l : M().Lineas) i.insert(l.Nombre + QLatin1String(col), 0.0);
    for (const auto& [n, v] : GetParam().tecleadas) i[Caja(n) + QLatin1String(col)] = v;
    AplicarTotales(M(), i, TRedondeoEstado(false));
    for (const auto& [n, v] : GetParam().esperadas)
      EXPECT_EQ(C(i.value(Caja(n) + QLatin1String(col))), C(v)) << n << col;
  }
}

INSTANTIATE_TEST_SUITE_P(
    PerdidasGananciasNormal, PerdidasGananciasNormalTotales,
    ::testing::Values(
        CasoTotales{"CifraDeNegocios", {{3, 100}, {4, 50}, {82, 10}}, {{1, 160}, {31, 160}, {53, 160}, {58, 160}}},
        CasoTotales{"Aprovisionamientos",
                    {{3, 100}, {4, 50}, {82, 10}, {8, -40}},
                    {{1, 160}, {7, -40}, {31, 120}, {58, 120}}},
        CasoTotales{"Impuesto",
                    {{3, 100}, {4, 50}, {82, 10}, {8, -40}, {52, -30}},
                    {{31, 120}, {53, 120}, {54, 90}, {58, 90}}},
        CasoTotales{"Financieros",
                    {{34, 1.5}, {35, 2}, {37, 3}, {38, 4}, {57, 5}, {40, -6}, {61, 7}},
                    {{33, 3.5}, {36, 7}, {32, 15.5}, {39, -6}, {50, 7}, {51, 16.5}, {58, 16.5}}},
        CasoTotales{"ResultadosDeExplotacion",
                    {{5, 1}, {6, 2}, {13, 3}, {14, 4}, {16, -5}, {20, -6}, {83, -7}, {24, -8}, {25, 9}, {26, 10},
                     {28, -11}, {84, -12}, {56, 13}, {30, 14}},
                    {{12, 7}, {15, -5}, {19, -13}, {27, -23}, {31, 7}}},
        CasoTotales{"Interrumpidas", {{46, 20}, {55, -5}, {45, 1}, {48, 2}}, {{43, 1}, {47, 2}, {54, 23}, {58, 18}}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The SQL Server path of the two members that read the exercise's own
// lines: the exercise is a bound text like the dates, whatever it holds.
TEST(PerdidasGananciasNormalSQLServer, ElEjercicioLigado) {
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
  struct Caso {
    const TMiembroEstado& miembro;
    QVariantList comprobacion, sumas;
  };
  for (const Caso& c :
       {Caso{M(), {"60000000", "79999999", "2015'--", 20150101, 20151231},
             {"60000000", "79999999", "2015'--", 20150101, 20151231, 4}},
        Caso{MiembroBalanceSituacionNormal(), {"60000000", "2015'--", 20150101, 20151231},
             {"2015'--", 20150101, 20151231, 5}}}) {
    const TSentenciaConsulta k = sentencia("CTA", 2, CondicionComprobacionEstado(c.miembro, s));
    EXPECT_TRUE(k.SQL.contains("EJE")) << k.SQL.toStdString();
    EXPECT_FALSE(k.SQL.contains("2015")) << k.SQL.toStdString();
    EXPECT_EQ(k.Valores, c.comprobacion) << k.SQL.toStdString();
    const TSentenciaConsulta v = sentencia("CTA,DEB,HAB", 0, CondicionSumasEstado(c.miembro, s));
    EXPECT_FALSE(v.SQL.contains("2015")) << v.SQL.toStdString();
    EXPECT_EQ(v.Valores, c.sumas) << v.SQL.toStdString();
  }
}

// ---- On the engines ----

class EjemploNormal : public EjemploEstadosBD {
 protected:
  void Definiciones(std::initializer_list<std::pair<int, const char*>> Lineas) {
    for (const auto& [num, ctas] : Lineas) Fila(9, {{"TIP", 18}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  }
  TSeleccionEstado SeleccionEjercicio() {
    TSeleccionEstado s = Seleccion();
    s.Ejercicio = QStringLiteral("2015");
    return s;
  }
  QMap<QString, double> Calcular(bool* Comprobado = nullptr) {
    TCalculoEstado calculo(M());
    calculo.LeerDefinicionLibro();
    QMap<QString, double> i;
    const bool ok = calculo.ComprobarCuentasAsignadas(SeleccionEjercicio());
    if (Comprobado) *Comprobado = ok;
    if (!ok) return i;
    TraspasarImportes(M(), calculo.SumarSaldosActual(SeleccionEjercicio()), {}, true, i);
    AplicarTotales(M(), i, calculo.Redondeo());
    return i;
  }
};

TEST_P(EjemploNormal, ElEjemploAlCentimoYDocumento9) {
  Preparar();
  Definiciones({{3, "70"}, {8, "60,61"}, {16, "64"}});
  const QMap<QString, double> i = Calcular();
  for (const auto& [campo, centimos] :
       {std::pair{"C03AC", 200010}, {"C01AC", 200010}, {"C08AC", -121033}, {"C07AC", -121033}, {"C16AC", -45025},
        {"C15AC", -45025}, {"C31AC", 33952}, {"C53AC", 33952}, {"C54AC", 33952}, {"C58AC", 33952}, {"C51AC", 0}})
    EXPECT_EQ(C(i.value(QString::fromLatin1(campo))), centimos) << campo;
  QList<TCampoDocumento> campos;
  for (const char* col : {"AC", "AN", "NO"})
    for (const TLineaMiembro& l : M().Lineas)
      campos << TCampoDocumento{l.Nombre + QLatin1String(col), i.value(l.Nombre + QLatin1String(col)), {}};
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 9, FilasDocumento(M().Familia, M().Regla, campos), error))
      << error.toStdString();
  QStringList filas;
  for (const QVariantList& f : Filas(410, "CAS,IMP", "CAS"))
    filas << QStringLiteral("%1=%2").arg(f[0].toInt()).arg(C(f[1].toDouble()));
  EXPECT_EQ(filas, (QStringList{"1=200010", "3=200010", "7=-121033", "8=-121033", "15=-45025", "16=-45025",
                                "31=33952", "53=33952", "54=33952", "58=33952"}));
}

// The stock regularisation (ASITIP 4 on its header, 0 on its lines) is
// read as on the PYME and abbreviated accounts: the variation stays in
// line 8 and the result is the balance sheet's.
TEST_P(EjemploNormal, LaRegularizacionDeExistenciasCuenta) {
  Preparar("2015", true);
  Definiciones({{3, "70"}, {8, "60,61"}, {16, "64"}});
  bool comprobado = false;
  const QMap<QString, double> i = Calcular(&comprobado);
  EXPECT_TRUE(comprobado) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(C(i.value("C08AC")), -111033);
  EXPECT_EQ(C(i.value("C58AC")), 43952);
}

// Journal lines of another exercise that fall in the dates are neither
// checked nor summed.
TEST_P(EjemploNormal, SoloLasLineasDelEjercicio) {
  Preparar();
  Definiciones({{3, "70"}, {8, "60,61"}, {16, "64"}});
  Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
           {"2016", "A", 1, 1, 20150801, "77700000", 0.0, 500.0, "", 0});
  bool comprobado = false;
  const QMap<QString, double> i = Calcular(&comprobado);
  EXPECT_TRUE(comprobado) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(C(i.value("C58AC")), 33952);
  // The same line in the exercise stops the check on its account.
  Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
           {"2015", "A", 91, 1, 20150801, "77700000", 0.0, 500.0, "", 0});
  Mensajes().Limpiar();
  Calcular(&comprobado);
  EXPECT_FALSE(comprobado);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La cuenta 77700000 no está asignada a ningún apartado del Libro "
                                             "Oficial|Puede configurar la cuenta en el botón de configuración"});
}

// Line 2 of the definition is summed but no box shows or stores it, so it
// places no account: the check names its account.
TEST_P(EjemploNormal, LaLinea2SeSumaYNoSeGuarda) {
  Preparar();
  Definiciones({{2, "70"}, {8, "60,61"}, {16, "64"}});
  TCalculoEstado calculo(M());
  calculo.LeerDefinicionLibro();
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(SeleccionEjercicio()));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La cuenta 70000000 no está asignada a ningún apartado del Libro "
                                             "Oficial|Puede configurar la cuenta en el botón de configuración"});
  const QMap<int, double> sumas = calculo.SumarSaldosActual(SeleccionEjercicio());
  EXPECT_EQ(C(sumas.value(2)), 200010);
  QMap<QString, double> i;
  TraspasarImportes(M(), sumas, {}, true, i);
  AplicarTotales(M(), i, calculo.Redondeo());
  EXPECT_FALSE(i.contains("C02AC"));
  EXPECT_EQ(C(i.value("C01AC")), 0);
  EXPECT_EQ(C(i.value("C58AC")), -166058);
}

// One query for the check and one for the sums, on 20 entry lines as on
// 2,000.
TEST_P(EjemploNormal, SentenciasNoCrecenConElDiario) {
  Preparar();
  Definiciones({{3, "70"}, {8, "60,61"}, {16, "64"}});
  TCalculoEstado calculo(M());
  calculo.LeerDefinicionLibro();
  const auto sentencias = [&] {
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(SeleccionEjercicio()));
    calculo.SumarSaldosActual(SeleccionEjercicio());
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  sentencias();
  const int pocas = sentencias();
  EXPECT_EQ(pocas, 2);
  TTransaccionBD t(bd->Conexion());
  for (int k = 0; k < 1000; ++k) {
    const QString cuenta = QStringLiteral("700%1").arg(k % 300, 5, 10, QLatin1Char('0'));
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
             {"2015", "Z", k, 1, 20150801, cuenta, 0.0, 1.0, "", 0});
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
             {"2015", "Z", k, 2, 20150801, "57200000", 1.0, 0.0, "", 0});
  }
  ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  EXPECT_EQ(sentencias(), pocas);
  EXPECT_EQ(C(calculo.SumarSaldosActual(SeleccionEjercicio()).value(3)), 200010 + 100000);
}

INSTANTIATE_TEST_SUITE_P(Motores, EjemploNormal, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
