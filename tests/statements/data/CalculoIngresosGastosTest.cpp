// The statements of recognised income and expense: the two passes of an
// exercise and their signs over tables of journal lines (line A from the
// closing entry alone, chosen by its box whatever other rows exist), the
// totals of both members, the transfer, the printed texts and the stored
// rows, and the worked example on both engines (line A to the cent, the
// entry kinds and D mark each member leaves out, the previous exercise,
// one statement count whatever the number of lines).

#include <gtest/gtest.h>

#include <QSet>

#include <QDir>
#include <QImage>

#include "EstadosPrueba.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "statements/data/CalculoIngresosGastos.h"
#include "statements/data/IngresosGastosAbreviado2014.h"
#include "statements/data/IngresosGastosCooperativa.h"
#include "statements/data/DocumentoCuentasAnuales.h"

namespace {

using estados_prueba::EjemploEstadosBD;
using estados_prueba::kNombreMotor;

qint64 C(double v) { return std::llround(v * 100); }

const TRedondeoEstado kEuros(false);

// "box=cents" of every non-zero entry.
QStringList NoNulas(const QMap<int, double>& g) {
  QStringList r;
  for (auto it = g.cbegin(); it != g.cend(); ++it)
    if (C(it.value()) != 0) r << QStringLiteral("%1=%2").arg(it.key()).arg(C(it.value()));
  return r;
}

// ---- The two passes and their signs ----

struct TCasoSumas {
  const char* Nombre;
  QList<TFilaDefinicion> Definicion;
  QList<TApunteEstado> Ordinarios;
  QList<TApunteEstado> Cierre;
  QStringList Esperado;
  // The member whose rule of the closing entry applies.
  const TMiembroIngresosGastos& (*Miembro)() = &MiembroIngresosGastosAbreviado;
};

class CalculoIngresosGastosSumas : public ::testing::TestWithParam<TCasoSumas> {};

TEST_P(CalculoIngresosGastosSumas, Casillas) {
  const TCasoSumas& c = GetParam();
  EXPECT_EQ(NoNulas(SumarIngresosGastos(c.Miembro(), LineasIngresosGastos(c.Definicion), c.Ordinarios, c.Cierre, 8,
                                        kEuros)),
            c.Esperado);
}

const QList<TApunteEstado> kCierre1000{{"12900000", 1000, 0}, {"57200000", 0, 1000}};
const QList<TApunteEstado> kOrdinarios129{{"12900000", 0, 250.25}, {"57200000", 250.25, 0}};

INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoIngresosGastosSumas,
    ::testing::Values(
        // Line A takes the closing entry's 129 only; XIII, defined on the
        // same account, the ordinary movements only.
        TCasoSumas{"ResultadoDelCierre",
                   {{50130, "129", ""}, {59100, "129", ""}},
                   kOrdinarios129,
                   kCierre1000,
                   {"50130=-25025", "59100=100000"}},
        // Without a row 59100 the closing entry feeds no line: XIII keeps
        // the ordinary movements and nothing else is computed.
        TCasoSumas{"SinLineaA", {{50130, "129", ""}}, kOrdinarios129, kCierre1000, {"50130=-25025"}},
        // Line A is fed by its box, not by its place: a row above it (a
        // NUM no screen shows) is an ordinary line.
        TCasoSumas{"LineaANoEsLaUltima",
                   {{59100, "129", ""}, {59999, "129", ""}},
                   kOrdinarios129,
                   kCierre1000,
                   {"59100=100000", "59999=-25025"}},
        TCasoSumas{"GrupoNueveAcreedorMenosDeudor",
                   {{50010, "940", ""}},
                   {{"94000000", 10, 300}, {"57200000", 290, 0}},
                   {},
                   {"50010=29000"}},
        TCasoSumas{"GrupoOchoConMenos",
                   {{50010, "-840", ""}, {50020, "840", ""}},
                   {{"84000000", 100, 0}, {"84000001", 0, 30.5}},
                   {},
                   {"50010=-6950", "50020=6950"}},
        // "-9..." is reversed once, not twice: credit minus debit.
        TCasoSumas{"MenosNueveUnaVez", {{50030, "-940", ""}}, {{"94000000", 0, 75}}, {}, {"50030=7500"}},
        // An empty item takes every line of its pass, and an account adds
        // to every prefix it matches.
        TCasoSumas{"ElementoVacio",
                   {{50040, "8,,-9", ""}},
                   {{"84000000", 20, 0}, {"94000000", 0, 5}, {"57200000", 0, 15}},
                   {{"12900000", 999, 0}},
                   {"50040=2500"}},
        // A row with no item is skipped; sums are rounded per prefix.
        TCasoSumas{"FilaVaciaYRedondeo",
                   {{50050, "", ""}, {50060, "8", ""}},
                   {{"80000000", 0.004, 0}, {"80000000", 0.004, 0}, {"80000000", 0.004, 0}},
                   {},
                   {}},
        // The cooperatives' abbreviated form has no result line: both
        // passes feed every line, the last one included.
        TCasoSumas{"CooperativaAbreviadaAmbasPasadas",
                   {{1, "129", ""}, {11, "129", ""}},
                   kOrdinarios129,
                   kCierre1000,
                   {"1=74975", "11=74975"},
                   &MiembroIngresosGastosAbreviadoCooperativa},
        // The normal form's result is line 1: the closing entry feeds it
        // alone, whatever the highest definition line (15 here keeps its
        // ordinary movements).
        TCasoSumas{"CooperativaNormalResultadoEnLinea1",
                   {{1, "129", ""}, {8, "94", ""}, {15, "-836,-837", ""}},
                   {{"12900000", 0, 250.25}, {"94000000", 0, 400}, {"83600000", 0, 30}, {"83700000", 10, 0}},
                   {{"12900000", 1000, 0}, {"83600000", 7, 0}},
                   {"1=100000", "8=40000", "15=2000"},
                   &MiembroIngresosGastosNormalCooperativa}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// More than 300 rows and more than 30 items are read, never out of range.
TEST(CalculoIngresosGastosCapacidad, DefinicionLarga) {
  QList<TFilaDefinicion> d;
  for (int k = 1; k <= 320; ++k) d.append({k, QStringLiteral("1"), QString()});
  QStringList items;
  for (int i = 0; i < 34; ++i) items << QStringLiteral("7");
  d.append({400, items.join(QLatin1Char(',')), QString()});
  const QList<TLineaIngresosGastos> l = LineasIngresosGastos(d);
  ASSERT_EQ(l.size(), 321);
  const QMap<int, double> s = SumarIngresosGastos(MiembroIngresosGastosAbreviado(), l,
                                                  {{"10000000", 1, 0}, {"70000000", 0, 1}}, {}, 8, kEuros);
  EXPECT_EQ(C(s.value(320)), 100);
  EXPECT_EQ(C(s.value(400)), -3400);
}

// ---- Totals and transfer ----

struct TCasoTotalesIG {
  const char* Nombre;
  const TMiembroIngresosGastos& (*Miembro)();
  QMap<int, double> Antes;
  QStringList Despues;
};

class CalculoIngresosGastosTotales : public ::testing::TestWithParam<TCasoTotalesIG> {};

TEST_P(CalculoIngresosGastosTotales, Totales) {
  const TCasoTotalesIG& c = GetParam();
  TColumnaIngresosGastos g = c.Antes;
  TotalesIngresosGastos(c.Miembro(), g, kEuros);
  EXPECT_EQ(NoNulas(g), c.Despues);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoIngresosGastosTotales,
    ::testing::Values(
        TCasoTotalesIG{"Abreviado",
                       MiembroIngresosGastosAbreviado,
                       {{59100, 339.52}, {50010, 10}, {50070, -2.5}, {50080, -4}, {50130, 1}, {59200, 999}},
                       {"50010=1000", "50070=-250", "50080=-400", "50130=100", "59100=33952", "59200=750",
                        "59300=-300", "59400=34402"}},
        // The abbreviated member has no sub-lines: a typed 50011 adds
        // nothing.
        TCasoTotalesIG{"AbreviadoSinSublineas",
                       MiembroIngresosGastosAbreviado,
                       {{50011, 100}},
                       {"50011=10000"}},
        TCasoTotalesIG{"NormalSublineas",
                       MiembroIngresosGastosNormal,
                       {{50010, 5}, {50011, 100}, {50012, -40}, {50081, 0.1}, {50082, 0.2}},
                       {"50010=6000", "50011=10000", "50012=-4000", "50080=30", "50081=10", "50082=20",
                        "59200=6000", "59300=30", "59400=6030"}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(CalculoIngresosGastosTraspaso, SoloSumasNoNulasEnCasillasDelMiembro) {
  TColumnaIngresosGastos g{{50020, 7}, {50030, 8}};
  TraspasarIngresosGastos(MiembroIngresosGastosAbreviado(),
                          {{50020, 0}, {50030, 1.5}, {50011, 9}, {59200, 9}, {12345, 9}, {59100, 2}}, g);
  EXPECT_EQ(NoNulas(g), (QStringList{"50020=700", "50030=150", "59100=200"}));
  TColumnaIngresosGastos n;
  TraspasarIngresosGastos(MiembroIngresosGastosNormal(), {{50010, 9}, {50011, 3}}, n);
  EXPECT_EQ(NoNulas(n), (QStringList{"50011=300"}));
}

TEST(CalculoIngresosGastosMiembros, CasillasYNombres) {
  EXPECT_EQ(MiembroIngresosGastosAbreviado().Filas.size(), 17);
  EXPECT_EQ(MiembroIngresosGastosNormal().Filas.size(), 21);
  EXPECT_EQ(MiembroIngresosGastosAbreviado().Filas.first().Casilla, CasillaResultadoIngresosGastos);
  EXPECT_EQ(NombreCasillaIngresosGastos(50070, QStringLiteral("NO")), "Cas50070NO");
  EXPECT_EQ(EtiquetaIngresosGastos(59100, 2), "Eti015910002");
  EXPECT_EQ(EtiquetaIngresosGastos(50011, 3), "Eti015001103");
}

// The normal model on the page-image frame: every line's box in the
// member's order, the subtotals and totals disabled and applied in the
// statement's order, the page's 21 rows at their heights.
TEST(CalculoIngresosGastosMiembros, NormalEnElMarcoDePaginas) {
  const TMiembroEstado& m = MiembroEstadoIngresosGastosNormal();
  EXPECT_EQ(m.Pantalla, 166);
  EXPECT_EQ(m.Documento, 28);
  EXPECT_EQ(m.Tipo, 19);
  EXPECT_EQ(m.Paso, 10);
  EXPECT_EQ(m.Familia, TFamiliaCasillas::CincoDigitos);
  EXPECT_TRUE(m.GrabarSiempre);
  EXPECT_FALSE(m.EnlaceImpuesto);
  EXPECT_EQ(m.ConfirmacionBorrado, QStringLiteral("Confirme que desea eliminar el documento"));
  QStringList totales;
  for (const TLineaMiembro& l : m.Lineas)
    if (l.Total) totales << l.Nombre;
  EXPECT_EQ(totales, (QStringList{"Cas50010", "Cas59200", "Cas50080", "Cas59300", "Cas59400"}));
  QMap<QString, double> i{{"Cas59100AC", 339.52}, {"Cas50011AC", 100}, {"Cas50012AC", -40},
                          {"Cas50081AN", 0.105}, {"Cas50082AN", 0.1}, {"Cas50130AN", 1}};
  AplicarTotales(m, i, kEuros);
  for (const auto& [campo, centimos] :
       {std::pair{"Cas50010AC", 6000}, {"Cas59200AC", 6000}, {"Cas59400AC", 39952}, {"Cas50080AN", 21},
        {"Cas59300AN", 121}, {"Cas59400AN", 121}, {"Cas59300AC", 0}})
    EXPECT_EQ(C(i.value(QString::fromLatin1(campo))), centimos) << campo;
  const TDisposicionPaginas& d = DisposicionIngresosGastosNormal();
  ASSERT_EQ(d.Paginas.size(), 1);
  EXPECT_EQ(d.Paginas.first().Alto, 1040);
  EXPECT_EQ(d.Paginas.first().Imagen, QStringLiteral("PECPN_A_NORMAL"));
  QStringList filas;
  for (const TFilaPantalla& f : d.Paginas.first().Filas) filas << QStringLiteral("%1@%2").arg(f.Linea).arg(f.Arriba);
  QStringList lineas;
  for (const TLineaMiembro& l : m.Lineas) lineas << l.Nombre;
  ASSERT_EQ(filas.size(), 21);
  for (int k = 0; k < filas.size(); ++k) EXPECT_TRUE(filas.at(k).startsWith(lineas.at(k) + "@")) << k;
  EXPECT_EQ(filas.first(), "Cas59100@57");
  EXPECT_EQ(filas.at(10), "Cas59200@306");
  EXPECT_EQ(filas.last(), "Cas59400@556");
}

// The SQL Server statements of both passes of both members: every value
// bound (the exercise whatever it holds, the dates, the entry kinds), the
// D mark a fixed condition of the code.
TEST(CalculoIngresosGastosSQLServer, LasDosPasadasLigadas) {
  TSeleccionIngresosGastos s;
  s.Periodo = QStringLiteral("2015'--");
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.Doble = 3;
  auto sentencia = [](const TCadenaFiltro& Filtro) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QStringLiteral("EMP1007");
    q.Orden = QStringLiteral("CTA");
    q.Campos = QStringLiteral("CTA,DEB,HAB");
    q.Filtro = Filtro;
    return ConstruirConsulta(q);
  };
  struct Caso {
    const TMiembroIngresosGastos& miembro;
    bool cierre;
    QVariantList valores;
  };
  for (const Caso& c : {Caso{MiembroIngresosGastosAbreviado(), false, {"2015'--", 4, 5, 10}},
                        Caso{MiembroIngresosGastosAbreviado(), true, {"2015'--", 5}},
                        Caso{MiembroIngresosGastosNormal(), false, {"2015'--", 20150101, 20151231, 4, 5, 10}},
                        Caso{MiembroIngresosGastosNormal(), true, {"2015'--", 20150101, 20151231, 5}}}) {
    const TSentenciaConsulta k = sentencia(CondicionIngresosGastos(c.miembro, s, c.cierre));
    EXPECT_FALSE(k.SQL.contains("2015")) << k.SQL.toStdString();
    EXPECT_TRUE(k.SQL.contains("ASITIP")) << k.SQL.toStdString();
    EXPECT_TRUE(k.SQL.contains("DOB")) << k.SQL.toStdString();
    EXPECT_EQ(k.SQL.contains("FEC"), c.miembro.Opciones) << k.SQL.toStdString();
    EXPECT_EQ(k.Valores, c.valores) << k.SQL.toStdString();
  }
}

// ---- Printed texts and stored rows ----

TEST(CalculoIngresosGastosTextos, NotasSiempreImportesNoNulosYAnoAnterior) {
  const TMiembroIngresosGastos& m = MiembroIngresosGastosAbreviado();
  const QMap<QString, QString> t =
      TextosIngresosGastos(m, {{59100, 3049.8}, {59400, 3049.8}}, {{50070, -1210.33}}, {{50070, "N 12"}}, 2008, {});
  EXPECT_FALSE(t.contains("EtiAno2"));
  EXPECT_EQ(t.value("EtiAno1"), "2008");
  EXPECT_EQ(t.value("Eti015910002"), ImporteATexto(true, 3049.8));
  EXPECT_EQ(t.value("Eti015007003"), ImporteATexto(true, -1210.33));
  EXPECT_EQ(t.value("Eti015007001"), "N 12");
  // Every note label is written, empty or not; zero amounts are not.
  EXPECT_TRUE(t.contains("Eti015001001"));
  EXPECT_FALSE(t.contains("Eti015001002"));
  const QStringList etiquetas = EtiquetasIngresosGastos(m);
  for (auto it = t.cbegin(); it != t.cend(); ++it) EXPECT_TRUE(etiquetas.contains(it.key())) << it.key().toStdString();
  EXPECT_EQ(TextosIngresosGastos(m, {}, {}, {}, 2009, 2008).value("EtiAno2"), "2008");
}

// Each box of the 2014 statement has a label of its own: the 51 boxes on
// 51 labels, "Eti01" + the first four digits of the box + the column.
TEST(CalculoIngresosGastosTextos, UnaEtiquetaPorCasilla2014) {
  const TMiembroIngresosGastos& m = MiembroIngresosGastosAbreviado2014();
  EXPECT_EQ(m.Filas.size(), 17);
  EXPECT_EQ(EtiquetaIngresosGastos(59300, 3), QStringLiteral("Eti015930003"));
  EXPECT_EQ(EtiquetaIngresosGastos(59100, 2), QStringLiteral("Eti015910002"));
  EXPECT_EQ(EtiquetaIngresosGastos(50010, 3), QStringLiteral("Eti015001003"));
  EXPECT_EQ(EtiquetaIngresosGastos(59400, 1), QStringLiteral("Eti015940001"));
  QSet<QString> etiquetas;
  for (const TFilaIngresosGastos& f : m.Filas)
    for (int c = 1; c <= 3; ++c) etiquetas.insert(EtiquetaIngresosGastos(f.Casilla, c));
  EXPECT_EQ(etiquetas.size(), 51);
}

TEST(CalculoIngresosGastosDocumento, FilasYLecturaDeVuelta) {
  const TMiembroIngresosGastos& m = MiembroIngresosGastosAbreviado();
  // An empty exercise stores the single row of line A.
  const QList<TFilaDocumento> vacio = FilasDocumentoIngresosGastos(m, {}, {}, {});
  ASSERT_EQ(vacio.size(), 1);
  EXPECT_EQ(vacio.first().Casilla, 59100);
  EXPECT_EQ(C(vacio.first().Importe), 0);
  const QList<TFilaDocumento> f =
      FilasDocumentoIngresosGastos(m, {{59100, 339.52}, {59400, 339.52}}, {{50020, 5}}, {{50070, "Nota 7"}});
  QStringList cas;
  for (const TFilaDocumento& d : f) cas << QString::number(d.Casilla);
  EXPECT_EQ(cas, (QStringList{"59100", "59400", "150020", "250070"}));
  TColumnaIngresosGastos ac, an;
  QMap<int, QString> notas;
  QList<TFilaDocumento> leidas = f;
  leidas.append({12345, false, 9, QString()});
  leidas.append({250011, true, 0, "fuera"});
  LeerFilasIngresosGastos(m, leidas, ac, an, notas);
  EXPECT_EQ(NoNulas(ac), (QStringList{"59100=33952", "59400=33952"}));
  EXPECT_EQ(NoNulas(an), (QStringList{"50020=500"}));
  EXPECT_EQ(notas, (QMap<int, QString>{{50070, "Nota 7"}}));
}

// ---- The printed pages ----

// Every label the screens set is an item of the shipped page (the strict
// setting would otherwise stop the print), and the page draws without a
// picture.
TEST(CalculoIngresosGastosPagina, EtiquetasEnLaPaginaYDibujo) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  const std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  for (const auto& [descarga, m] : std::initializer_list<std::pair<const char*, const TMiembroIngresosGastos*>>{
           {"CUENTAS2010ABREVIADO", &MiembroIngresosGastosAbreviado()},
           {"CUENTAS2010NORMAL", &MiembroIngresosGastosNormal()},
           {"CUENTAS2014ABREVIADO", &MiembroIngresosGastosAbreviado2014()}}) {
    const QString fichero = FicheroDefinicionRave(QString::fromLatin1(descarga), QStringLiteral("PatNet01"));
    const std::unique_ptr<TProyectoInforme> proyecto = LeerDefinicionInforme(fichero);
    ASSERT_NE(proyecto, nullptr) << fichero.toStdString();
    TInformeDefinido* informe = proyecto->Informe(QStringLiteral("PatNet01"));
    ASSERT_NE(informe, nullptr) << descarga;
    ASSERT_EQ(informe->Orden.size(), 1);
    TPaginaInforme* pagina = informe->Pagina(QStringLiteral("Pagina1"));
    ASSERT_NE(pagina, nullptr);
    for (const QString& e : EtiquetasIngresosGastos(*m))
      EXPECT_NE(pagina->Elemento(e, TTipoElemento::Texto), nullptr) << descarga << ": " << e.toStdString();
    EXPECT_NE(pagina->Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG), nullptr);
    const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
    ASSERT_EQ(paginas.size(), 1);
    const QImage imagen = ImagenPaginaInforme(paginas.first(), 100);
    ASSERT_FALSE(imagen.isNull());
    const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
    QDir().mkpath(carpeta);
    EXPECT_TRUE(imagen.save(QStringLiteral("%1/IngresosGastos_%2.png").arg(carpeta, QLatin1String(descarga))));
  }
  ReiniciarInformesRave();
}

// ---- The worked example on both engines ----

class CalculoIngresosGastosBD : public EjemploEstadosBD {
 protected:
  TSeleccionIngresosGastos SeleccionIG(const char* periodo = "2015", int Doble = 1) {
    TSeleccionIngresosGastos s;
    s.Periodo = QString::fromLatin1(periodo);
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    s.Doble = Doble;
    return s;
  }
  void Definir(int Tipo, const QList<std::pair<int, const char*>>& Filas) {
    for (const auto& [num, ctas] : Filas) Fila(9, {{"TIP", Tipo}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  }
  TColumnaIngresosGastos Calcular(const TMiembroIngresosGastos& m, const TSeleccionIngresosGastos& s) {
    TColumnaIngresosGastos g;
    TraspasarIngresosGastos(m, ImportesIngresosGastos(7, m, LineasIngresosGastos(LeerTipoLibro(m.Tipo)), s, 8, kEuros),
                            g);
    TotalesIngresosGastos(m, g, kEuros);
    return g;
  }
  QList<int> Guardadas(const TMiembroIngresosGastos& m, const TColumnaIngresosGastos& g) {
    QString error;
    EXPECT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", m.Documento, FilasDocumentoIngresosGastos(m, g, {}, {}), error))
        << error.toStdString();
    QList<int> r;
    for (const TFilaDocumento& f :
         TDocumentoCuentasAnuales::Leer("2015", m.Documento, TFamiliaCasillas::CincoDigitos))
      r << f.Casilla;
    return r;
  }
};

TEST_P(CalculoIngresosGastosBD, LineaADelEjemplo) {
  Preparar();
  Definir(21, {{59100, "129"}});
  Definir(19, {{59100, "129"}});
  for (const TMiembroIngresosGastos* m : {&MiembroIngresosGastosAbreviado(), &MiembroIngresosGastosNormal()}) {
    const TColumnaIngresosGastos g = Calcular(*m, SeleccionIG());
    EXPECT_EQ(NoNulas(g), (QStringList{"59100=33952", "59400=33952"})) << m->Pantalla;
    EXPECT_EQ(Guardadas(*m, g), (QList<int>{59100, 59400})) << m->Pantalla;
  }
}

// The regularisation (4), the closing (5) and the group 8/9 regularisation
// (10) stay out of the ordinary lines; the D mark and the dates only count
// for the normal member, whose D set 3 feeds line A too.
TEST_P(CalculoIngresosGastosBD, TiposDeAsientoDobleYFechas) {
  Preparar();
  Definir(21, {{50010, "-940"}, {59100, "129"}});
  Definir(19, {{50011, "-940"}, {59100, "129"}});
  Asiento("2015", "A", 80, 20150201, {{"94000000", 0, 100}, {"57200000", 100, 0}});
  Asiento("2015", "A", 81, 20150202, {{"94000000", 0, 7}, {"57200000", 7, 0}}, "", 10);
  Asiento("2015", "A", 82, 20150203, {{"94000000", 0, 11}, {"57200000", 11, 0}}, "*", 0);
  Asiento("2015", "A", 83, 20151231, {{"12900000", 20, 0}, {"57200000", 0, 20}}, "*", 5);
  Asiento("2015", "A", 84, 20151130, {{"94000000", 0, 13}, {"57200000", 13, 0}});
  EXPECT_EQ(NoNulas(Calcular(MiembroIngresosGastosAbreviado(), SeleccionIG())),
            (QStringList{"50010=11300", "59100=33952", "59200=11300", "59400=45252"}));
  TSeleccionIngresosGastos s = SeleccionIG("2015", 3);
  EXPECT_EQ(NoNulas(Calcular(MiembroIngresosGastosNormal(), s)),
            (QStringList{"50010=1100", "50011=1100", "59100=2000", "59200=1100", "59400=3100"}));
  s = SeleccionIG();
  s.FechaFinal = 20151031;
  EXPECT_EQ(NoNulas(Calcular(MiembroIngresosGastosNormal(), s)),
            (QStringList{"50010=10000", "50011=10000", "59200=10000", "59400=10000"}));
}

// The cooperatives' forms on the line boxes: the abbreviated one sums the
// closing entry and an ordinary debit of 129 into line 1, the normal one
// the closing entry alone; both store line + 0 with the first line always.
TEST_P(CalculoIngresosGastosBD, CooperativasCierreSegunSuLineaDeResultado) {
  Preparar();
  Definir(26, {{1, "129"}, {4, "-940"}});
  Definir(33, {{1, "129"}, {6, "-940"}});
  Asiento("2015", "A", 90, 20150601, {{"12900000", 50, 0}, {"57200000", 0, 50}});
  Asiento("2015", "A", 91, 20150602, {{"94000000", 0, 10}, {"57200000", 10, 0}});
  const TColumnaIngresosGastos a = Calcular(MiembroIngresosGastosAbreviadoCooperativa(), SeleccionIG());
  EXPECT_EQ(NoNulas(a), (QStringList{"1=38952", "4=1000", "7=1000", "13=39952"}));
  const TColumnaIngresosGastos n = Calcular(MiembroIngresosGastosNormalCooperativa(), SeleccionIG());
  EXPECT_EQ(NoNulas(n), (QStringList{"1=33952", "6=1000", "9=1000", "17=34952"}));
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar(
      "2015", 40, FilasDocumentoIngresosGastos(MiembroIngresosGastosNormalCooperativa(), {}, n, {{8, "N"}}), error));
  QStringList filas;
  for (const TFilaDocumento& f : TDocumentoCuentasAnuales::Leer("2015", 40, TFamiliaCasillas::Linea))
    filas << QStringLiteral("%1=%2%3").arg(f.Casilla).arg(C(f.Importe)).arg(f.Texto);
  EXPECT_EQ(filas, (QStringList{"1=0", "1001=33952", "1006=1000", "1009=1000", "1017=34952", "2008=0N"}));
  TColumnaIngresosGastos ac, an;
  QMap<int, QString> notas;
  LeerFilasIngresosGastos(MiembroIngresosGastosNormalCooperativa(),
                          TDocumentoCuentasAnuales::Leer("2015", 40, TFamiliaCasillas::Linea), ac, an, notas);
  EXPECT_EQ(NoNulas(an), NoNulas(n));
  EXPECT_EQ(notas.value(8), QStringLiteral("N"));
}

// An exercise without its closing entry: line A is 0 and the document is
// still stored, with line A's row.
TEST_P(CalculoIngresosGastosBD, EjercicioSinCierre) {
  Preparar();
  Definir(21, {{59100, "129"}});
  Sql(QStringLiteral("DELETE FROM \"%1\" WHERE ASITIP=5").arg(Tabla(7)));
  const TColumnaIngresosGastos g = Calcular(MiembroIngresosGastosAbreviado(), SeleccionIG());
  EXPECT_EQ(NoNulas(g), QStringList());
  EXPECT_EQ(Guardadas(MiembroIngresosGastosAbreviado(), g), QList<int>{59100});
}

TEST_P(CalculoIngresosGastosBD, AnteriorSinBaseOtraNoSuma) {
  Preparar();
  Definir(21, {{59100, "129"}});
  const TMiembroIngresosGastos& m = MiembroIngresosGastosAbreviado();
  const QList<TLineaIngresosGastos> l = LineasIngresosGastos(LeerTipoLibro(m.Tipo));
  EXPECT_EQ(NoNulas(ImportesAnteriorIngresosGastos(*a, QString(), m, l, SeleccionIG(), 8, kEuros)),
            QStringList{"59100=33952"});
  EXPECT_TRUE(ImportesAnteriorIngresosGastos(*a, QString(), m, l, SeleccionIG(""), 8, kEuros).isEmpty());
  // A code that is no company is never attached: the column stays 0.
  EXPECT_TRUE(ImportesAnteriorIngresosGastos(*a, QStringLiteral("../x"), m, l, SeleccionIG(), 8, kEuros).isEmpty());
}

// Two queries per exercise: the same count for 20 and 2,000 entry lines.
TEST_P(CalculoIngresosGastosBD, SentenciasNoCrecen) {
  Preparar();
  Definir(21, {{50010, "-9"}, {59100, "129"}});
  Definir(26, {{1, "129"}, {2, "-9"}});
  Definir(33, {{1, "129"}, {3, "-9"}});
  int asiento = 100;
  // The 2010 member over the whole exercise, the 2014 one with the
  // options' dates, D mark and series, the cooperatives' on their lines.
  for (const auto& [miembro, casilla] : std::initializer_list<std::pair<const TMiembroIngresosGastos*, int>>{
           {&MiembroIngresosGastosAbreviado(), 50010},
           {&MiembroIngresosGastosAbreviado2014(), 50010},
           {&MiembroIngresosGastosAbreviadoCooperativa(), 2},
           {&MiembroIngresosGastosNormalCooperativa(), 3}}) {
    const TMiembroIngresosGastos& m = *miembro;
    const QList<TLineaIngresosGastos> l = LineasIngresosGastos(LeerTipoLibro(m.Tipo));
    auto contar = [&](int Lineas) {
      QList<TApunte> a2;
      for (int k = 0; k < Lineas / 2; ++k) {
        a2.append({"94000000", 0, 1});
        a2.append({"57200000", 1, 0});
      }
      Sql(QStringLiteral("DELETE FROM \"%1\" WHERE CTA='94000000'").arg(Tabla(7)));
      Asiento("2015", "A", ++asiento, 20150301, a2);
      const int antes = ConexionPrograma()->SentenciasEjecutadas;
      EXPECT_EQ(C(ImportesIngresosGastos(7, m, l, SeleccionIG(), 8, kEuros).value(casilla)), Lineas / 2 * 100);
      return ConexionPrograma()->SentenciasEjecutadas - antes;
    };
    contar(20);
    const int pocas = contar(20);
    EXPECT_EQ(contar(2000), pocas) << m.Pantalla;
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoIngresosGastosBD, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
