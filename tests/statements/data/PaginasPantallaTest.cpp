// The page-image screens' layouts against the on-screen page definitions
// shipped under install/ZIDUDU/CUENTAS/2010/Normal: every line of the
// member on a row of its page, every box on the rectangle of the item of
// its name, no two boxes overlapping, every box inside its panel; each
// on-screen page rendered to a PNG (artefactos/cuentas). And the cash-flow
// statement's member: its 73 lines and its 14 totals as plain sums.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <memory>
#include <ostream>

#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "statements/data/BalanceAbreviado2014.h"
#include "statements/data/BalancePyme2014.h"
#include "statements/data/BalanceSituacionNormal.h"
#include "statements/data/CalculoIngresosGastos.h"
#include "statements/data/FlujosEfectivoNormal.h"
#include "statements/data/IngresosGastosAbreviado2014.h"
#include "statements/data/PaginasPantalla.h"
#include "statements/data/PerdidasGananciasAbreviado2014.h"
#include "statements/data/PerdidasGananciasNormal.h"
#include "statements/data/PerdidasGananciasPyme2014.h"
#include "support/RaizTemporal.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

// The tables are held as accessor functions, not as references, so registering the cases builds no
// table; each test calls them when it runs. Carpeta comes last with a default, so a case may leave
// it out.
struct CasoPaginas {
  const char* Nombre;
  const TDisposicionPaginas& (*Disposicion)();
  const TMiembroEstado& (*Miembro)();
  // The folder of the on-screen pages below the root.
  const char* Carpeta = "ZIDUDU/CUENTAS/2010/Normal/";
};

// googletest finds this overload by argument lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const CasoPaginas& c, std::ostream* o) { *o << c.Nombre; }

class PaginasPantalla : public ::testing::TestWithParam<CasoPaginas> {
 protected:
  // googletest makes a new fixture for each test and case, so the installation is copied again
  // each time and no test sees files another one changed.
  void SetUp() override { raiz.CopiarInstalacion(); }
  // The folder and the image name are joined as they stand, so Carpeta must end in a slash. The
  // caller owns the result, and each test asserts that it is not null before using it.
  std::unique_ptr<TProyectoInforme> Definicion(const QString& Imagen) {
    return LeerDefinicionInforme(raiz.Ruta(QString::fromLatin1(GetParam().Carpeta) + Imagen + QStringLiteral(".JSON")));
  }
  TRaizTemporal raiz;
};

TEST_P(PaginasPantalla, CadaLineaEnUnaFilaDeSuPagina) {
  const TDisposicionPaginas& d = GetParam().Disposicion();
  const TMiembroEstado& m = GetParam().Miembro();
  // The member's lines in its component order are the pages' rows, page
  // by page in the order the pages are declared.
  QList<int> orden = d.OrdenDeclaracion;
  // Pages that OrdenDeclaracion doesn't name follow in ascending order. With three pages, an empty
  // list gives 1, 2, 3 and a list of just 2 gives 2, 1, 3.
  for (int p = 1; p <= d.Paginas.size(); ++p)
    if (!orden.contains(p)) orden << p;
  // The two lists are compared in order, so a missing, repeated or swapped line fails as surely as
  // a wrong name.
  QStringList filas, lineas;
  for (int p : orden)
    for (const TFilaPantalla& f : d.Paginas.at(p - 1).Filas) filas << f.Linea;
  // The hidden breakdown boxes are on no page.
  for (const TLineaMiembro& l : m.Lineas)
    if (!l.Oculta) lineas << l.Nombre;
  EXPECT_EQ(filas, lineas);
  // Page numbers count from 1 while Paginas is indexed from 0, hence p - 1. The box that takes the
  // focus on a page must itself lie on that page.
  for (int p = 1; p <= d.Paginas.size(); ++p) EXPECT_EQ(PaginaDeCasilla(d, d.Paginas.at(p - 1).Foco), p);
  // An exit's box lies on the page before the one it leads to, and its focus box on the target
  // page: for Pagina 2 the box must be on page 1 and the focus on page 2.
  for (const TSalidaPagina& s : d.Salidas) {
    EXPECT_EQ(PaginaDeCasilla(d, s.Casilla), s.Pagina - 1) << s.Casilla.toStdString();
    EXPECT_EQ(PaginaDeCasilla(d, s.Foco), s.Pagina) << s.Foco.toStdString();
  }
}

TEST_P(PaginasPantalla, CadaCasillaSobreSuElementoSinSolaparse) {
  const TDisposicionPaginas& d = GetParam().Disposicion();
  for (int p = 1; p <= d.Paginas.size(); ++p) {
    const TPaginaPantalla& pg = d.Paginas.at(p - 1);
    // The definition must outlive the loop body's work: pagina is a reference into it and the
    // element pointers found below point into it too.
    const std::unique_ptr<TProyectoInforme> def = Definicion(pg.Imagen);
    // These are assertions, not expectations, because the lines after them dereference the pointer
    // and take the first report and its first page.
    ASSERT_NE(def, nullptr) << pg.Imagen.toStdString();
    ASSERT_FALSE(def->Informes.isEmpty());
    ASSERT_FALSE(def->Informes.first().Paginas.isEmpty());
    TPaginaInforme& pagina = def->Informes.first().Paginas.first();
    // The definition's measures go through PixelesPantalla before they are compared, since the
    // layout holds pixels.
    EXPECT_EQ(PixelesPantalla(pagina.Ancho), d.Ancho) << p;
    EXPECT_EQ(PixelesPantalla(pagina.Alto), pg.Alto) << p;
    const QList<QPair<QString, QRect>> casillas = CasillasPagina(d, p);
    // Each row yields three boxes, so a page of 27 rows must give 81. The check stops the test
    // here, before a wrong list floods it with failures.
    ASSERT_EQ(casillas.size(), 3 * pg.Filas.size());
    // QRect::contains accepts a box that touches the panel's edge from inside: in a panel 700
    // wide, a box may cover column 699 but not column 700.
    const QRect panel(0, 0, d.Ancho, pg.Alto);
    for (int i = 0; i < casillas.size(); ++i) {
      const auto& [nombre, r] = casillas.at(i);
      EXPECT_TRUE(panel.contains(r)) << nombre.toStdString();
      // The lookup asks for the type as well as the name, so an item of the right name that isn't
      // a rectangle doesn't count as the box's place.
      const TElementoInforme* e = pagina.Elemento(nombre, TTipoElemento::Rectangulo);
      ASSERT_NE(e, nullptr) << pg.Imagen.toStdString() << ": " << nombre.toStdString();
      // Position and size are converted one by one and then compared exactly, so a box one pixel
      // off fails.
      const QRect enPagina(PixelesPantalla(e->Izquierda), PixelesPantalla(e->Arriba), PixelesPantalla(e->Ancho),
                           PixelesPantalla(e->Alto));
      EXPECT_EQ(enPagina, r) << nombre.toStdString();
      // Starting at i + 1 tests each pair once; 81 boxes make 3240 pairs. Boxes that merely adjoin
      // pass, since QRect::intersects needs a shared pixel: x 0 to 9 and x 10 to 19 don't
      // intersect.
      for (int j = i + 1; j < casillas.size(); ++j)
        EXPECT_FALSE(r.intersects(casillas.at(j).second))
            << nombre.toStdString() << " " << casillas.at(j).first.toStdString();
    }
  }
}

TEST_P(PaginasPantalla, CadaPaginaDePantallaSeDibuja) {
  const TDisposicionPaginas& d = GetParam().Disposicion();
  const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  // QImage::save doesn't create folders, so the path has to exist before the first page is saved.
  // mkpath also succeeds when the folder is already there.
  QDir().mkpath(carpeta);
  for (const TPaginaPantalla& pg : d.Paginas) {
    const std::unique_ptr<TProyectoInforme> def = Definicion(pg.Imagen);
    ASSERT_NE(def, nullptr);
    // An on-screen definition must lay out to exactly one page; a second one would mean that its
    // content spills over.
    const QList<TPaginaMaquetada> paginas = MaquetarInforme(def->Informes.first());
    ASSERT_EQ(paginas.size(), 1);
    // Drawn with 96, the image must have the layout's own pixel size, which ties the renderer to
    // the same scale as the boxes checked above.
    const QImage imagen = ImagenPaginaInforme(paginas.first(), 96);
    EXPECT_EQ(imagen.width(), d.Ancho);
    EXPECT_EQ(imagen.height(), pg.Alto);
    // Both values go into one arg call, so a percent sign in the folder's path can't be taken for
    // the second placeholder.
    EXPECT_TRUE(imagen.save(QStringLiteral("%1/%2.png").arg(carpeta, pg.Imagen)));
  }
}

// These cases keep the default folder. The last argument names each test after its case;
// googletest accepts only letters, digits and underscores there, and the names must differ within
// a suite.
INSTANTIATE_TEST_SUITE_P(Normal2010, PaginasPantalla,
                         ::testing::Values(CasoPaginas{"PerdidasGananciasNormal", &DisposicionPerdidasGananciasNormal,
                                                       &MiembroPerdidasGananciasNormal},
                                           CasoPaginas{"FlujosEfectivoNormal", &DisposicionFlujosEfectivoNormal,
                                                       &MiembroFlujosEfectivoNormal},
                                           CasoPaginas{"BalanceSituacionNormal", &DisposicionBalanceSituacionNormal,
                                                       &MiembroBalanceSituacionNormal},
                                           CasoPaginas{"IngresosGastosNormal", &DisposicionIngresosGastosNormal,
                                                       &MiembroEstadoIngresosGastosNormal}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// The 2014 screens lie in other folders, so each case here spells out Carpeta.
INSTANTIATE_TEST_SUITE_P(
    Cuentas2014, PaginasPantalla,
    ::testing::Values(CasoPaginas{"BalancePyme2014", &DisposicionBalancePyme2014, &MiembroBalancePyme2014,
                                  "ZIDUDU/CUENTAS/2014/PYME/"},
                      CasoPaginas{"PerdidasGananciasPyme2014", &DisposicionPerdidasGananciasPyme2014,
                                  &MiembroPerdidasGananciasPyme2014, "ZIDUDU/CUENTAS/2014/PYME/"},
                      CasoPaginas{"BalanceAbreviado2014", &DisposicionBalanceAbreviado2014,
                                  &MiembroBalanceAbreviado2014, "ZIDUDU/CUENTAS/2014/ABREVIADO/"},
                      CasoPaginas{"PerdidasGananciasAbreviado2014", &DisposicionPerdidasGananciasAbreviado2014,
                                  &MiembroPerdidasGananciasAbreviado2014, "ZIDUDU/CUENTAS/2014/ABREVIADO/"},
                      CasoPaginas{"IngresosGastosAbreviado2014", &DisposicionIngresosGastosAbreviado2014,
                                  &MiembroEstadoIngresosGastosAbreviado2014, "ZIDUDU/CUENTAS/2014/ABREVIADO/"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- The cash-flow statement's member ----

const TMiembroEstado& E() { return MiembroFlujosEfectivoNormal(); }

// Pads the code to six digits, so 61200 gives C061200. The tables below write codes without the
// leading zero, because C++ would read 061200 as an octal literal.
QString Caja(int Codigo) { return QStringLiteral("C%1").arg(Codigo, 6, 10, QLatin1Char('0')); }

// Pins the member's shape: lines per page, which lines are totals, and the order in which the
// totals are listed.
TEST(FlujosEfectivoNormal, LineasYTotales) {
  QList<int> porPagina = {0, 0, 0};
  QStringList totales;
  for (const TLineaMiembro& l : E().Lineas) {
    ++porPagina[l.Pagina - 1];
    EXPECT_EQ(l.Nombre.size(), 7) << l.Nombre.toStdString();
    // Cutting two characters drops the leading C0, so C061200 is listed as 61200.
    if (l.Total) totales << l.Nombre.mid(2);
    EXPECT_EQ(l.Definicion, 0);
  }
  // The three pages add up to 73 lines: 27 + 19 + 27.
  EXPECT_EQ(porPagina, (QList<int>{27, 19, 27}));
  EXPECT_EQ(totales, (QStringList{"61200", "61300", "61400", "61500", "62100", "62200", "62300", "63100", "63200",
                                  "63201", "63207", "63300", "63400", "65000"}));
  // The totals' own order differs from that of the lines: 63201 and 63207 come before 63200, which
  // adds them up, although 63200 stands first on the page.
  QStringList orden;
  for (const TTotalMiembro& t : E().Totales) orden << t.Nombre.mid(2);
  EXPECT_EQ(orden, (QStringList{"61200", "61300", "61400", "61500", "62100", "62200", "62300", "63100", "63201",
                                "63207", "63200", "63300", "63400", "65000"}));
  EXPECT_EQ(E().Lineas.first().Nombre, "C061100");
  EXPECT_EQ(E().Documento, 30);
  EXPECT_EQ(E().Familia, TFamiliaCasillas::SeisDigitos);
  // 064000 sits one row lower than the row after 063400.
  const TPaginaPantalla& p3 = DisposicionFlujosEfectivoNormal().Paginas.at(2);
  int antes = 0, tipos = 0;
  for (int i = 0; i < p3.Filas.size(); ++i) {
    if (p3.Filas.at(i).Linea == "C063400") antes = p3.Filas.at(i).Arriba;
    if (p3.Filas.at(i).Linea == "C064000") tipos = p3.Filas.at(i).Arriba;
  }
  EXPECT_GT(tipos - antes, 40);
  EXPECT_EQ(DisposicionFlujosEfectivoNormal().Paginas.at(0).Filas.first().Arriba, 78);
}

// Codes are given without the leading zero and without a column. Lines not listed in tecleadas
// stay at zero, and only those in esperadas are checked.
struct CasoEfectivo {
  const char* nombre;
  QList<std::pair<int, double>> tecleadas;
  QList<std::pair<int, double>> esperadas;
};

void PrintTo(const CasoEfectivo& c, std::ostream* o) { *o << c.nombre; }

// A separate fixture with no installation to copy, as these tests work on a map of amounts alone.
class FlujosEfectivoNormalTotales : public ::testing::TestWithParam<CasoEfectivo> {};

TEST_P(FlujosEfectivoNormalTotales, SumasSimplesEnOrden) {
  // Each amount column gets its own map holding only its own boxes, so a total that read the other
  // column would find none of the typed figures.
  for (const char* col : {"AC", "AN"}) {
    QMap<QString, double> i;
    // Every line starts at zero before the typed figures overwrite theirs, so the totals find a
    // value for each line of the member.
    for (const TLineaMiembro& l : E().Lineas) i.insert(l.Nombre + QLatin1String(col), 0.0);
    for (const auto& [n, v] : GetParam().tecleadas) i[Caja(n) + QLatin1String(col)] = v;
    // Works on the map in place; the totals read back below are the ones it wrote there.
    AplicarTotales(E(), i, TRedondeoEstado(false));
    for (const auto& [n, v] : GetParam().esperadas)
      EXPECT_EQ(C(i.value(Caja(n) + QLatin1String(col))), C(v)) << n << col;
  }
}

// In Financiacion, 63100 is 10 + 1 = 11, 63201 is 3 + 4 = 7 and 63207 is -2 - 1 = -3, so 63200 is
// 4. With 63300 at -6, 63400 is 11 + 4 - 6 = 9, and the typed 64000 of 2 brings 65000 to 11.
INSTANTIATE_TEST_SUITE_P(
    FlujosEfectivoNormal, FlujosEfectivoNormalTotales,
    ::testing::Values(
        CasoEfectivo{"Ajustes", {{61201, 10}, {61202, -4}}, {{61200, 6}, {61500, 6}, {65000, 6}}},
        CasoEfectivo{"Explotacion",
                     {{61100, 100}, {61211, 1}, {61306, 2}, {61401, -3}, {61405, 4}},
                     {{61200, 1}, {61300, 2}, {61400, 1}, {61500, 104}, {65000, 104}}},
        CasoEfectivo{"Inversion",
                     {{62101, -5}, {62108, -6}, {62201, 7}, {62208, 1}},
                     {{62100, -11}, {62200, 8}, {62300, -3}, {65000, -3}}},
        CasoEfectivo{"Financiacion",
                     {{63101, 10}, {63105, 1}, {63202, 3}, {63206, 4}, {63208, -2}, {63212, -1}, {63301, -5},
                      {63302, -1}, {64000, 2}},
                     {{63100, 11}, {63201, 7}, {63207, -3}, {63200, 4}, {63300, -6}, {63400, 9}, {65000, 11}}},
        // The opening and closing cash are typed, never checked against E.
        CasoEfectivo{"EfectivoTecleado",
                     {{61201, 10}, {61202, -4}, {65100, 0}, {65200, 99}},
                     {{65000, 6}, {65100, 0}, {65200, 99}}}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
