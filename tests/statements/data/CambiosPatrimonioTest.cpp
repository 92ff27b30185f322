// The statements of changes in equity as one grid engine: the totals of a
// column as boxes are typed (each member's rules), the movements derived
// from the balances, the sums of the opening and closing entries with
// their signs, the document's rows, and the three members over the worked
// example on both engines (the grid to the cent, the rows stored, the D
// mark and other entries left out, one statement count whatever the
// number of lines). The SQL Server statements bind every value.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "EstadosPrueba.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "support/RaizTemporal.h"
#include "statements/data/CambiosPatrimonio.h"
#include "statements/data/CambiosPatrimonio2014.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "statements/data/PatrimonioCooperativa.h"

namespace {

using estados_prueba::EjemploEstadosBD;
using estados_prueba::kNombreMotor;

qint64 C(double v) { return std::llround(v * 100); }

const TRedondeoEstado kEuros(false);

// "box=cents" of every non-zero box.
QStringList NoNulas(const TRejillaPatrimonio& g) {
  QStringList r;
  for (auto it = g.cbegin(); it != g.cend(); ++it)
    if (C(it.value()) != 0) r << QStringLiteral("%1=%2").arg(it.key()).arg(C(it.value()));
  return r;
}

// ---- Totals as boxes are typed ----

struct TCasoTotales {
  const char* Nombre;
  const TMiembroPatrimonio& (*Miembro)();
  QMap<int, double> Antes;
  int Fila;
  int Columna;
  // Boxes whose value is checked afterwards, in cents.
  QMap<int, qint64> Despues;
};

class TotalesPatrimonioCasos : public ::testing::TestWithParam<TCasoTotales> {};

TEST_P(TotalesPatrimonioCasos, Totales) {
  const TCasoTotales& c = GetParam();
  TRejillaPatrimonio g = c.Antes;
  CalcularTotalesPatrimonio(c.Miembro(), c.Fila, c.Columna, g, kEuros);
  for (auto it = c.Despues.cbegin(); it != c.Despues.cend(); ++it)
    EXPECT_EQ(C(g.value(it.key())), it.value()) << it.key();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesPatrimonioCasos,
    ::testing::Values(
        // B) stays while A) is 0; with A) it is A + I + II.
        TCasoTotales{"BSinA", &MiembroPatrimonioAbreviado, {{51403, 50}, {51203, 7}}, 512, 3, {{51403, 5000}, {61103, 5000}}},
        TCasoTotales{"BConA",
                     &MiembroPatrimonioAbreviado,
                     {{51103, 100}, {51203, 7}, {51303, 1}, {51403, 50}},
                     512,
                     3,
                     {{51403, 10800}, {61103, 10800}, {61403, 10800}, {62503, 10800}, {51113, 10000}, {51413, 10800}}},
        // Operations with members and other variations feed C), then D)
        // while C) is not 0, then E); the row totals add every column.
        TCasoTotales{"BloqueAnterior",
                     &MiembroPatrimonioAbreviado,
                     {{51401, 1000}, {51701, 200}, {51801, -50}, {53101, 5}, {61201, 1}},
                     517,
                     1,
                     {{51601, 15000}, {52401, 500}, {61101, 115500}, {61401, 115600}, {62501, 115600}, {61113, 115500}}},
        // D) is left as it stands while C) is 0.
        TCasoTotales{"DSinC", &MiembroPatrimonioAbreviado, {{61404, 30}}, 612, 4, {{61404, 3000}, {62504, 3000}}},
        // SME: the recognised income and expense of its own rows.
        TCasoTotales{"PymeIngresosReconocidos",
                     &MiembroPatrimonioPyme,
                     {{51402, 10}, {52702, 4}, {52902, 1}, {52802, 2}},
                     527,
                     2,
                     {{53002, 500}, {61102, 1700}, {61402, 1700}, {62502, 1700}}},
        // Normal model: a box of the current block never changes C) or D).
        TCasoTotales{"NormalBloqueActual",
                     &MiembroPatrimonioNormal,
                     {{61105, 9}, {61405, 9}, {61905, 3}, {62205, 2}, {51405, 1}},
                     619,
                     5,
                     {{61105, 900}, {61405, 900}, {61605, 500}, {62505, 1400}}},
        TCasoTotales{"NormalBloqueAnterior",
                     &MiembroPatrimonioNormal,
                     {{51405, 1}, {52105, 3}},
                     521,
                     5,
                     {{51605, 300}, {61105, 400}, {61405, 400}}},
        // The cooperatives' abbreviated grid: row 02 of column 03 gives B)
        // (A) not 0), II, C), D) (C) not 0), II of N and E) in column 03
        // only (column 05 keeps a B) that its A) would change), then the
        // totals of every row in column 12.
        TCasoTotales{"CooperativaAbreviadaFila02",
                     &MiembroPatrimonioAbreviadoCooperativa,
                     {{103, 100}, {203, 7}, {303, 1}, {703, 5}, {803, -2}, {1003, 3}, {1203, 1}, {1703, 4},
                      {2003, 2}, {105, 10}, {405, 50}},
                     2,
                     3,
                     {{403, 10800}, {603, 300}, {1103, 11400}, {1403, 11500}, {1603, 400}, {2103, 12100},
                      {405, 5000}, {112, 11000}, {412, 15800}, {2112, 12100}}},
        // A box of row 12 or 13 leaves C) and gives D); with C) at 0 a
        // typed D) stays.
        TCasoTotales{"CooperativaAbreviadaDSinC",
                     &MiembroPatrimonioAbreviadoCooperativa,
                     {{404, 5}, {1404, 30}, {1204, 1}},
                     12,
                     4,
                     {{1104, 0}, {1404, 3000}, {2104, 3000}, {1412, 3000}}},
        TCasoTotales{"CooperativaAbreviadaDConC",
                     &MiembroPatrimonioAbreviadoCooperativa,
                     {{404, 5}, {1104, 20}, {1304, 1}},
                     13,
                     4,
                     {{1104, 2000}, {1404, 2100}, {2104, 2100}}},
        // The PYME grid: its C) adds rows 04 to 07 and 11, E) rows 15 to 18
        // and 22; the total is column 11.
        TCasoTotales{"CooperativaPymeFila02",
                     &MiembroPatrimonioPymeCooperativa,
                     {{103, 100}, {203, 7}, {603, 2}, {803, 5}, {1103, 3}, {1303, 1}, {1703, 6}, {1903, 4},
                      {2203, 2}},
                     2,
                     3,
                     {{403, 10700}, {703, 500}, {1203, 11700}, {1503, 11800}, {1803, 400}, {2303, 13000},
                      {2311, 13000}, {1211, 11700}}},
        TCasoTotales{"CooperativaPymeDSinC",
                     &MiembroPatrimonioPymeCooperativa,
                     {{1504, 30}, {1404, 1}},
                     14,
                     4,
                     {{1204, 0}, {1504, 3000}, {2304, 3000}}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// The SME grid has no column 10: nothing computes or totals it.
TEST(CambiosPatrimonio, PymeSinColumnaDiez) {
  const TMiembroPatrimonio& m = MiembroPatrimonioPyme();
  EXPECT_FALSE(m.Columnas.contains(10));
  EXPECT_EQ(m.Columnas.size(), 12);
  EXPECT_EQ(m.Filas.size(), 31);
  EXPECT_EQ(MiembroPatrimonioAbreviado().Filas.size(), 25);
  EXPECT_EQ(MiembroPatrimonioNormal().Filas.size(), 33);
  TRejillaPatrimonio g{{51110, 99}, {51101, 1}};
  CalcularTotalesPatrimonio(m, 511, 1, g, kEuros);
  EXPECT_EQ(C(g.value(51113)), 100);
  const QList<TLineaPatrimonio> l = LineasPatrimonio(m, {{10, "100", ""}, {8, "129", ""}, {1, "", ""}, {14, "1", ""}});
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l.first().Columna, 8);
}

TEST(CambiosPatrimonio, TitulosConLosAnos) {
  const TMiembroPatrimonio& m = MiembroPatrimonioAbreviado();
  QStringList t;
  for (const TFilaPatrimonio& f : m.Filas) t << TituloFilaPatrimonio(f, 2015);
  EXPECT_EQ(t.first(), "A) SALDO FINAL EJERCICIO 2013");
  EXPECT_TRUE(t.contains("B) SALDO AJUSTADO INICIO 2014"));
  EXPECT_TRUE(t.contains("II. Ajustes por errores 2014"));
  EXPECT_EQ(t.last(), "E) SALDO FINAL EJERCICIO 2015");
  EXPECT_EQ(NombreCasillaPatrimonio(511, 1), "Cas051101");
}

// ---- Sums and the transfer ----

TElementoLista Item(const char* Prefijo, bool Negativo = false) { return {QString::fromLatin1(Prefijo), Negativo, false}; }

TEST(CambiosPatrimonio, SignosDeAperturaYCierre) {
  const QList<TApuntePatrimonio> apuntes{{"10000000", 0, 3000, 3},   {"12900000", 0, 339.52, 3},
                                         {"10000000", 3000, 0, 5},   {"12900000", 339.52, 0, 5},
                                         {"12900000", 100, 0, 1},    {"57200000", 3000, 0, 3}};
  // "129" adds, "-129" subtracts; an account counts in every line that
  // takes it.
  const QList<TAperturaCierre> s = SumarPatrimonio(
      {{1, {Item("100")}}, {8, {Item("129")}}, {6, {Item("129", true)}}, {4, {Item("1")}}}, apuntes, 8, kEuros);
  ASSERT_EQ(s.size(), 4);
  EXPECT_EQ(C(s[0].Apertura), 300000);
  EXPECT_EQ(C(s[0].Cierre), 300000);
  EXPECT_EQ(C(s[1].Apertura), 33952);
  EXPECT_EQ(C(s[1].Cierre), 33952);
  EXPECT_EQ(C(s[2].Apertura), -33952);
  EXPECT_EQ(C(s[2].Cierre), -33952);
  EXPECT_EQ(C(s[3].Apertura), 333952);
}

// Column 08 moves the result through 532/515 (632/615); the others through
// 532 and 632; a later line of the same column overwrites with a non-zero
// sum only.
TEST(CambiosPatrimonio, TraspasoALaRejilla) {
  const TMiembroPatrimonio& m = MiembroPatrimonioAbreviado();
  const QList<TLineaPatrimonio> lineas{{1, {}}, {8, {}}, {1, {}}};
  QList<TSaldosPatrimonio> saldos(3);
  saldos[0] = {0, 100, 120, 120, 150};
  saldos[1] = {0, 10, 20, 20, 30};
  saldos[2] = {0, 0, 0, 125, 0};
  TRejillaPatrimonio g;
  TraspasarImportesPatrimonio(m, lineas, saldos, g, kEuros);
  EXPECT_EQ(C(g.value(51401)), 10000);
  EXPECT_EQ(C(g.value(61401)), 12500);
  EXPECT_EQ(C(g.value(53201)), 2000);
  EXPECT_EQ(C(g.value(52401)), 2000);
  EXPECT_EQ(C(g.value(63201)), 2500);
  EXPECT_EQ(C(g.value(53208)), -1000);
  EXPECT_EQ(C(g.value(51508)), 2000);
  EXPECT_EQ(C(g.value(63208)), -2000);
  EXPECT_EQ(C(g.value(61508)), 3000);
  EXPECT_EQ(C(g.value(62408)), -2000);
  // The SME member moves the result to 528 and 628.
  TRejillaPatrimonio p;
  TraspasarImportesPatrimonio(MiembroPatrimonioPyme(), lineas, saldos, p, kEuros);
  EXPECT_EQ(C(p.value(52808)), 2000);
  EXPECT_EQ(C(p.value(62808)), 3000);
  EXPECT_EQ(p.value(51508), 0.0);
}

// The cooperatives' grids: the balances on their own rows, column 06 the
// result (-B and C of N-1, -D and E of N), every other column C - B and
// E - D on the rows of the other variations; a zero never -0.
TEST(CambiosPatrimonio, TraspasoCooperativas) {
  const QList<TLineaPatrimonio> lineas{{1, {}}, {6, {}}};
  QList<TSaldosPatrimonio> saldos(2);
  saldos[0] = {90, 100, 120, 120, 150};
  saldos[1] = {0, 0, 20, 20, 30};
  TRejillaPatrimonio g;
  TraspasarImportesPatrimonio(MiembroPatrimonioAbreviadoCooperativa(), lineas, saldos, g, kEuros);
  EXPECT_EQ(NoNulas(g), (QStringList{"101=9000", "401=10000", "506=2000", "1001=2000", "1101=12000", "1106=2000",
                                     "1401=12000", "1406=2000", "1506=3000", "2001=3000", "2006=-2000", "2101=15000",
                                     "2106=3000"}));
  EXPECT_FALSE(std::signbit(g.value(1006)));
  TRejillaPatrimonio p;
  TraspasarImportesPatrimonio(MiembroPatrimonioPymeCooperativa(), lineas, saldos, p, kEuros);
  EXPECT_EQ(NoNulas(p), (QStringList{"101=9000", "401=10000", "506=2000", "1101=2000", "1201=12000", "1206=2000",
                                     "1501=12000", "1506=2000", "1606=3000", "2201=3000", "2206=-2000", "2301=15000",
                                     "2306=3000"}));
}

// Four-digit boxes stored as row x 100 + column: the all-zero grid is the
// one box 101; a stored box outside the grid (row 22 of the abbreviated
// form, column 12 of the PYME one) is skipped; the years in the titles.
TEST(CambiosPatrimonio, CooperativasCasillasDocumentoYTitulos) {
  const TMiembroPatrimonio& a = MiembroPatrimonioAbreviadoCooperativa();
  const TMiembroPatrimonio& p = MiembroPatrimonioPymeCooperativa();
  EXPECT_EQ(NombreCasillaPatrimonio(a, 1, 1), QStringLiteral("Cas0101"));
  EXPECT_EQ(NombreCasillaPatrimonio(p, 23, 11), QStringLiteral("Cas2311"));
  const QList<TFilaDocumento> vacio = FilasDocumentoPatrimonio(a, {});
  ASSERT_EQ(vacio.size(), 1);
  EXPECT_EQ(vacio.first().Casilla, 101);
  const QList<TFilaDocumento> filas{{2112, false, 5, {}}, {2212, false, 6, {}}, {2311, false, 7, {}},
                                    {2312, false, 8, {}}};
  EXPECT_EQ(NoNulas(RejillaDocumentoPatrimonio(a, filas)), QStringList{"2112=500"});
  EXPECT_EQ(NoNulas(RejillaDocumentoPatrimonio(p, filas)), QStringList{"2311=700"});
  QStringList titulos;
  for (const TFilaPatrimonio& f : p.Filas)
    if (!f.TituloAno.isEmpty()) titulos << TituloFilaPatrimonio(f, 2014);
  EXPECT_EQ(titulos, (QStringList{"A) SALDO FINAL EJERCICIO 2012", "I. Ajustes cambios criterio 2012",
                                  "II. Ajustes por errores 2012", "B) SALDO AJUSTADO INICIO 2013",
                                  "C) SALDO FINAL EJERCICIO 2013", "I. Ajustes cambios criterio 2013",
                                  "II. Ajustes por errores 2013", "D) SALDO AJUSTADO INICIO 2014",
                                  "E) SALDO FINAL EJERCICIO 2014"}));
  EXPECT_EQ(p.Filas.at(11).Titulo, QStringLiteral("C) SALDO, FINAL DEL AÑO N-1"));
}

// An all-zero grid is stored as the single box 51101; a document read
// back keeps only the member's boxes.
TEST(CambiosPatrimonio, DocumentoYLectura) {
  const TMiembroPatrimonio& m = MiembroPatrimonioPyme();
  const QList<TFilaDocumento> vacio = FilasDocumentoPatrimonio(m, {});
  ASSERT_EQ(vacio.size(), 1);
  EXPECT_EQ(vacio.first().Casilla, 51101);
  EXPECT_EQ(vacio.first().Importe, 0.0);
  const QList<TFilaDocumento> filas = FilasDocumentoPatrimonio(m, {{62808, 5}, {61401, 2}, {51110, 3}});
  QList<int> cas;
  for (const TFilaDocumento& f : filas) cas << f.Casilla;
  EXPECT_EQ(cas, (QList<int>{51101, 61401, 62808}));
  const TRejillaPatrimonio g =
      RejillaDocumentoPatrimonio(m, {{51101, false, 1, {}}, {51110, false, 2, {}}, {99901, false, 3, {}}});
  EXPECT_EQ(NoNulas(g), QStringList{"51101=100"});
}

// Every label a member's printing sets is an item of its page (the strict
// listing would stop on a missing one), each page has its picture item,
// and every page is rendered for review.
struct TCasoInforme {
  const char* Nombre;
  const TMiembroPatrimonio& (*Miembro)();
  const char* Fichero;
  int Paginas;
};

class InformePatrimonioCasos : public ::testing::TestWithParam<TCasoInforme> {};

TEST_P(InformePatrimonioCasos, EtiquetasYDibujo) {
  const TCasoInforme& c = GetParam();
  const TMiembroPatrimonio& m = c.Miembro();
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  std::unique_ptr<TProyectoInforme> proyecto = LeerDefinicionInforme(raiz.Ruta(QString::fromLatin1(c.Fichero)));
  ASSERT_NE(proyecto, nullptr);
  TInformeDefinido* informe = proyecto->Informe(m.Informe, m.Fondo);
  ASSERT_NE(informe, nullptr);
  ASSERT_EQ(informe->Paginas.size(), c.Paginas);
  ASSERT_EQ(m.ColumnasPagina.size(), c.Paginas);
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(carpeta);
  for (int n = 1; n <= c.Paginas; ++n) {
    TPaginaInforme* p = informe->Pagina(QStringLiteral("Pagina%1").arg(n));
    ASSERT_NE(p, nullptr) << n;
    EXPECT_NE(p->Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG), nullptr) << n;
    for (const QString& e : EtiquetasPaginaPatrimonio(m, n))
      EXPECT_NE(p->Elemento(e, TTipoElemento::Texto), nullptr) << n << " " << e.toStdString();
    // No box of a column the page does not print.
    for (int col : m.Columnas) {
      if (m.ColumnasPagina.at(n - 1).contains(col)) continue;
      EXPECT_EQ(p->Elemento(EtiquetaPatrimonio(n, 511, col), TTipoElemento::Texto), nullptr) << n << " " << col;
    }
    ASSERT_GE(paginas.size(), n);
    const QImage imagen = ImagenPaginaInforme(paginas.at(n - 1), 100);
    ASSERT_FALSE(imagen.isNull());
    EXPECT_TRUE(imagen.save(carpeta + QStringLiteral("/%1%2.png").arg(m.Fondo).arg(n)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InformePatrimonioCasos,
    ::testing::Values(TCasoInforme{"Abreviado", &MiembroPatrimonioAbreviado,
                                   "ZIDUDU/CUENTAS/2010/Abreviado/CUENTAS2010ABREVIADO.JSON", 6},
                      TCasoInforme{"Pyme", &MiembroPatrimonioPyme, "ZIDUDU/CUENTAS/2010/Pyme/CUENTAS2010PYME.JSON", 5},
                      TCasoInforme{"Normal", &MiembroPatrimonioNormal,
                                   "ZIDUDU/CUENTAS/2010/Normal/CUENTAS2010NORMAL.JSON", 6},
                      TCasoInforme{"Abreviado2014", &MiembroPatrimonioAbreviado2014,
                                   "ZIDUDU/CUENTAS/2014/ABREVIADO/CUENTAS2014ABREVIADO.JSON", 6},
                      TCasoInforme{"Pyme2014", &MiembroPatrimonioPyme2014,
                                   "ZIDUDU/CUENTAS/2014/PYME/CUENTAS2014PYME.JSON", 5}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// Page 5 of the abbreviated statement holds the total column only; zero
// boxes print blank; the years fill the nine captions.
TEST(CambiosPatrimonio, TextosDeLaPagina) {
  const TMiembroPatrimonio& m = MiembroPatrimonioAbreviado();
  const TRejillaPatrimonio g{{62513, 3339.52}, {62501, 3000}, {61508, 0}};
  const QMap<QString, QString> t5 = TextosPaginaPatrimonio(m, 5, g, 2015);
  EXPECT_EQ(t5.value("Eti05062513"), "3.339,52");
  EXPECT_FALSE(t5.contains("Eti05062501"));
  EXPECT_EQ(t5.value("EtiAno1"), "2013");
  EXPECT_EQ(t5.value("EtiAno7"), "2014");
  EXPECT_EQ(t5.value("EtiAno9"), "2015");
  const QMap<QString, QString> t6 = TextosPaginaPatrimonio(m, 6, g, 2015);
  EXPECT_EQ(t6.value("Eti06062501"), ImporteATexto(true, 3000));
  EXPECT_FALSE(t6.contains("Eti06061508"));
  EXPECT_EQ(TextosPaginaPatrimonio(MiembroPatrimonioPyme(), 4, {{62513, 1}}, 2015).value("Eti04062513"), ImporteATexto(true, 1));
}

TEST(CambiosPatrimonioSQLServer, ValoresLigados) {
  auto sentencia = [](const TCadenaFiltro& Filtro) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QStringLiteral("EMP1007");
    q.Orden = QStringLiteral("CTA");
    q.Campos = QStringLiteral("CTA,DEB,HAB,ASITIP");
    q.Filtro = Filtro;
    return ConstruirConsulta(q);
  };
  const TSentenciaConsulta a = sentencia(CondicionPatrimonio(QStringLiteral("20'--"), false));
  EXPECT_FALSE(a.SQL.contains("20'--")) << a.SQL.toStdString();
  EXPECT_EQ(a.Valores, QVariantList{"20'--"}) << a.SQL.toStdString();
  const TSentenciaConsulta b = sentencia(CondicionPatrimonio(QStringLiteral("2015"), true, QStringList{"A'", "B"}));
  EXPECT_EQ(b.Valores, (QVariantList{"2015", 5, "A'", "B"})) << b.SQL.toStdString();
  const TSentenciaConsulta n = sentencia(CondicionPatrimonio(QStringLiteral("2015"), false, QStringList{}));
  EXPECT_EQ(n.Valores, (QVariantList{"2015", ""})) << n.SQL.toStdString();
}

// ---- The members over the worked example, on both engines ----

class CambiosPatrimonioBD : public EjemploEstadosBD {
 protected:
  TRejillaPatrimonio Calcular(const TMiembroPatrimonio& m, const TSeriesPatrimonio& Series = {}) {
    const QList<TLineaPatrimonio> l = LineasPatrimonio(m, LeerTipoLibro(m.Tipo));
    TRejillaPatrimonio g;
    TraspasarImportesPatrimonio(m, l, SaldosPatrimonio(*a, l, QStringLiteral("2015"), 8, kEuros, Series), g, kEuros);
    TotalesCalculadosPatrimonio(m, {1}, g, kEuros);
    return g;
  }
  QList<int> Guardadas(const TMiembroPatrimonio& m, const TRejillaPatrimonio& g) {
    QString error;
    EXPECT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", m.Documento, FilasDocumentoPatrimonio(m, g), error))
        << error.toStdString();
    QList<int> r;
    for (const TFilaDocumento& f : TDocumentoCuentasAnuales::Leer("2015", m.Documento, TFamiliaCasillas::Rejilla6))
      r << f.Casilla;
    return r;
  }
  void Definir(int Tipo) {
    for (const auto& [num, ctas] : std::initializer_list<std::pair<int, const char*>>{{1, "100"}, {8, "129"}})
      Fila(9, {{"TIP", Tipo}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  }
};

TEST_P(CambiosPatrimonioBD, AbreviadoDelEjemplo) {
  Preparar();
  Definir(22);
  const TMiembroPatrimonio& m = MiembroPatrimonioAbreviado();
  const TRejillaPatrimonio g = Calcular(m);
  EXPECT_EQ(NoNulas(g), (QStringList{"61401=300000", "61413=300000", "61508=33952", "61513=33952", "62501=300000",
                                     "62508=33952", "62513=333952"}));
  EXPECT_FALSE(std::signbit(g.value(63208)));
  EXPECT_EQ(Guardadas(m, g), (QList<int>{51101, 61401, 61413, 61508, 61513, 62501, 62508, 62513}));
}

TEST_P(CambiosPatrimonioBD, PymeYNormalDelEjemplo) {
  Preparar();
  Definir(23);
  Definir(20);
  const TRejillaPatrimonio p = Calcular(MiembroPatrimonioPyme());
  EXPECT_EQ(Guardadas(MiembroPatrimonioPyme(), p),
            (QList<int>{51101, 61401, 61413, 62501, 62508, 62513, 62808, 62813}));
  const TRejillaPatrimonio n = Calcular(MiembroPatrimonioNormal());
  EXPECT_EQ(Guardadas(MiembroPatrimonioNormal(), n),
            (QList<int>{51101, 61401, 61413, 61508, 61513, 62501, 62508, 62513}));
  // An activity with no series reads no line.
  EXPECT_EQ(NoNulas(Calcular(MiembroPatrimonioNormal(), QStringList{})), QStringList());
  EXPECT_EQ(C(Calcular(MiembroPatrimonioNormal(), QStringList{"A", "AUT"}).value(62513)), 333952);
}

// The cooperatives' abbreviated grid over the example: the same balances
// as the 2010 abbreviated grid on its own rows and columns (capital in
// column 01, the result in column 06), stored as four-digit boxes.
TEST_P(CambiosPatrimonioBD, CooperativaAbreviadaDelEjemplo) {
  Preparar();
  for (const auto& [num, ctas] : std::initializer_list<std::pair<int, const char*>>{{1, "100"}, {6, "129"}})
    Fila(9, {{"TIP", 27}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  const TMiembroPatrimonio& m = MiembroPatrimonioAbreviadoCooperativa();
  const QList<TLineaPatrimonio> l = LineasPatrimonio(m, LeerTipoLibro(m.Tipo));
  TRejillaPatrimonio g;
  TraspasarImportesPatrimonio(m, l, SaldosPatrimonio(*a, l, QStringLiteral("2015"), 8, kEuros), g, kEuros);
  CalcularTotalesPatrimonio(m, 1, 1, g, kEuros);
  EXPECT_EQ(NoNulas(g), (QStringList{"1401=300000", "1412=300000", "1506=33952", "1512=33952", "2101=300000",
                                     "2106=33952", "2112=333952"}));
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 34, FilasDocumentoPatrimonio(m, g), error)) << error.toStdString();
  QList<int> r;
  for (const TFilaDocumento& f : TDocumentoCuentasAnuales::Leer("2015", 34, TFamiliaCasillas::Rejilla4)) r << f.Casilla;
  EXPECT_EQ(r, (QList<int>{101, 1401, 1412, 1506, 1512, 2101, 2106, 2112}));
}

// Lines of the D set and entries other than the opening and closing never
// count; the previous period's opening and closing fill N-1 and its own
// previous period's closing A).
TEST_P(CambiosPatrimonioBD, DobleOtrosAsientosYAnteriores) {
  Preparar();
  Definir(22);
  Asiento("2015", "A", 80, 20150201, {{"10000000", 0, 50}, {"57200000", 50, 0}}, "*", 3);
  Asiento("2015", "A", 81, 20150202, {{"10000000", 0, 70}, {"57200000", 70, 0}}, "", 1);
  Fila(20, {{"COD", "2014"}, {"NOM", "2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"CER", ""}, {"MES", ""},
            {"MON", 2}, {"ANT", "2013"}});
  Fila(20, {{"COD", "2013"}, {"NOM", "2013"}, {"INI", 20130101}, {"FIN", 20131231}, {"CER", ""}, {"MES", ""},
            {"MON", 2}});
  Sql(QStringLiteral("UPDATE \"%1\" SET ANT='2014' WHERE COD='2015'").arg(Tabla(20)));
  Asiento("2014", "A", 1, 20140101, {{"57200000", 1000, 0}, {"10000000", 0, 1000}}, "", 3);
  Asiento("2014", "A", 2, 20141231, {{"10000000", 1000, 0}, {"57200000", 0, 1000}}, "", 5);
  Asiento("2013", "A", 1, 20131231, {{"10000000", 900, 0}, {"57200000", 0, 900}}, "", 5);
  Fila(9, {{"TIP", 22}, {"NUM", 4}, {"CTAS", "57"}, {"CONTRA", ""}});
  const TRejillaPatrimonio g = Calcular(MiembroPatrimonioAbreviado());
  // Column 04 keeps the balances of each exercise: the closing of 2013,
  // the opening and closing of 2014 and 2015, without the D line (50) or
  // the ordinary entry (70).
  EXPECT_EQ(C(g.value(51104)), -90000);
  EXPECT_EQ(C(g.value(51404)), -100000);
  EXPECT_EQ(C(g.value(61104)), -100000);
  EXPECT_EQ(C(g.value(61404)), -300000);
  EXPECT_EQ(C(g.value(62504)), -304980);
  // The load's totals in column 01 keep the ledger's balances: B) and C)
  // 1,000.00, D) and E) 3,000.00, none derived again from A) 900.00.
  EXPECT_EQ(C(g.value(51101)), 90000);
  EXPECT_EQ(C(g.value(51113)), 0);
  for (const auto& [f, centimos] :
       std::initializer_list<std::pair<int, qint64>>{{514, 100000}, {611, 100000}, {614, 300000}, {625, 300000}})
    EXPECT_EQ(C(g.value(f * 100 + 1)), centimos) << f;
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
}

// An exercise without its closing entry: E) is 0 and row 632 shows the
// whole equity leaving; the grid is still stored, as the screens give it.
TEST_P(CambiosPatrimonioBD, EjercicioSinCierre) {
  Preparar();
  Definir(22);
  Sql(QStringLiteral("DELETE FROM \"%1\" WHERE ASITIP=5").arg(Tabla(7)));
  const TMiembroPatrimonio& m = MiembroPatrimonioAbreviado();
  const TRejillaPatrimonio g = Calcular(m);
  EXPECT_EQ(C(g.value(62501)), 0);
  EXPECT_EQ(C(g.value(63201)), -300000);
  EXPECT_EQ(C(g.value(62513)), 0);
  EXPECT_EQ(Guardadas(m, g), (QList<int>{51101, 61401, 61413, 62401, 62413, 63201, 63213}));
}

// One query per exercise and one for the definition: the same count for 20
// and 2,000 entry lines, on the 2010 grid and on the cooperatives'.
TEST_P(CambiosPatrimonioBD, SentenciasNoCrecen) {
  Preparar();
  Definir(22);
  Fila(9, {{"TIP", 27}, {"NUM", 1}, {"CTAS", "100"}, {"CONTRA", ""}});
  int asiento = 100;
  for (const auto& [miembro, casilla] : std::initializer_list<std::pair<const TMiembroPatrimonio*, int>>{
           {&MiembroPatrimonioAbreviado(), 61401}, {&MiembroPatrimonioAbreviadoCooperativa(), 1401}}) {
    const TMiembroPatrimonio& m = *miembro;
    auto contar = [&](int Lineas) {
      Sql(QStringLiteral("DELETE FROM \"%1\" WHERE ASITIP=3").arg(Tabla(7)));
      QList<TApunte> l;
      for (int k = 0; k < Lineas / 2; ++k) {
        l.append({"57200000", 1, 0});
        l.append({"10000000", 0, 1});
      }
      Asiento("2015", "A", ++asiento, 20150101, l, "", 3);
      const int antes = ConexionPrograma()->SentenciasEjecutadas;
      const TRejillaPatrimonio g = Calcular(m);
      EXPECT_EQ(C(g.value(casilla)), Lineas / 2 * 100);
      return ConexionPrograma()->SentenciasEjecutadas - antes;
    };
    contar(20);
    const int pocas = contar(20);
    EXPECT_EQ(contar(2000), pocas) << m.Pantalla;
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CambiosPatrimonioBD, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
