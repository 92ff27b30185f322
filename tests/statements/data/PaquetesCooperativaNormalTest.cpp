// The cooperative packs CUENTAS2015NORMALCOO, CUENTAS2015ABREVIADO and
// CUENTAS2015PYMECOOP as shipped: each
// screen's layout against its on-screen page definitions (every line on a
// row of its page, every box on the rectangle of the item of its name,
// none overlapping), each template's pages with the items the printing
// fills (the picture, the years, the company and the euros box with the
// page's suffix, one memo for every box of the lines the page prints and
// none naming another), the pages drawn to PNGs (artefactos/cuentas), the
// download found installed; and the balance sheet's line table against
// its member.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <memory>
#include <ostream>

#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "statements/data/BalanceAbreviadoCooperativa.h"
#include "statements/data/BalanceNormalCooperativa.h"
#include "statements/data/BalancePymeCooperativa.h"
#include "statements/data/FlujosEfectivoCooperativa.h"
#include "statements/data/PaginasPantalla.h"
#include "statements/data/PerdidasGananciasCooperativa.h"
#include "statements/data/PerdidasGananciasNormalCooperativa.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

// Used by the equity template's test, which has no case to take a folder from. It ends in a slash
// because the file name is appended directly.
const QString kCarpeta = QStringLiteral("ZIDUDU/CUENTAS/2015/NORMALCOOPERATIVA/");

// Cases are filled by position, so a field added or moved here shifts the numbers in both
// instantiations below. The last three have defaults that suit the normal pack.
struct CasoPaquete {
  const char* Nombre;
  const TMiembroEstado& (*Miembro)();
  const TDisposicionPaginas& (*Disposicion)();
  // The printed page of a line.
  int (*PaginaImpresa)(const QString& Linea);
  // The template's pages, the page with the euros box (0 none) and the
  // length of a box name.
  int Paginas;
  // Pages are counted from 1, so 0 matches none of them.
  int PaginaEuros;
  // The length includes the two-letter column: CA32AC has 6 characters and C01AC has 5.
  int LongitudCasilla;
  // The pack's folder; the page items without "_" + page (one-page
  // statements); the euros box on every page.
  const char* Carpeta = "NORMALCOOPERATIVA";
  bool SinSufijo = false;
  // When set, it overrides PaginaEuros, and the box is expected on all pages.
  bool EurosCadaPagina = false;
};

// Makes googletest show the case's name in a failure rather than the struct's bytes.
void PrintTo(const CasoPaquete& c, std::ostream* o) { *o << c.Nombre; }

class PaqueteCooperativa : public ::testing::TestWithParam<CasoPaquete> {
 protected:
  // The copy is made before each test body, so both the definitions and the download check find
  // the shipped files under this test's own root.
  void SetUp() override { raiz.CopiarInstalacion(); }
  // Reads on-screen pages and printed templates alike, as both lie in the pack's folder. The name
  // is appended after arg has filled in the folder, so it is never searched for placeholders. The
  // result is null-checked by the callers.
  std::unique_ptr<TProyectoInforme> Leer(const QString& Nombre) {
    return LeerDefinicionInforme(raiz.Ruta(QStringLiteral("ZIDUDU/CUENTAS/2015/%1/").arg(QLatin1String(GetParam().Carpeta)) +
                                           Nombre + QStringLiteral(".JSON")));
  }
  TRaizTemporal raiz;
};

// Walks the screen's pages once, checking each layout against its definition and then drawing that
// same definition.
TEST_P(PaqueteCooperativa, CadaCasillaSobreSuElemento) {
  const TDisposicionPaginas& d = GetParam().Disposicion();
  const TMiembroEstado& m = GetParam().Miembro();
  QStringList filas, lineas;
  // The declared page order comes first and unnamed pages follow by number, which gives the order
  // the member's lines must have.
  QList<int> orden = d.OrdenDeclaracion;
  for (int p = 1; p <= d.Paginas.size(); ++p)
    if (!orden.contains(p)) orden << p;
  for (int p : orden)
    for (const TFilaPantalla& f : d.Paginas.at(p - 1).Filas) filas << f.Linea;
  // Hidden lines aren't filtered out here: every line of the member must have its row on a screen
  // page.
  for (const TLineaMiembro& l : m.Lineas) lineas << l.Nombre;
  EXPECT_EQ(filas, lineas);
  const QString artefactos = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(artefactos);
  for (int p = 1; p <= d.Paginas.size(); ++p) {
    const TPaginaPantalla& pg = d.Paginas.at(p - 1);
    EXPECT_EQ(PaginaDeCasilla(d, pg.Foco), p);
    // Held for the whole pass, because pagina, the elements found in it and the drawing all depend
    // on this object.
    const std::unique_ptr<TProyectoInforme> def = Leer(pg.Imagen);
    ASSERT_NE(def, nullptr) << pg.Imagen.toStdString();
    TPaginaInforme& pagina = def->Informes.first().Paginas.first();
    EXPECT_EQ(PixelesPantalla(pagina.Alto), pg.Alto) << p;
    const QList<QPair<QString, QRect>> casillas = CasillasPagina(d, p);
    // Three boxes a row, for the current year, the previous year and the note columns that the
    // template test spells AC, AN and NO.
    ASSERT_EQ(casillas.size(), 3 * pg.Filas.size());
    const QRect panel(0, 0, d.Ancho, pg.Alto);
    for (int i = 0; i < casillas.size(); ++i) {
      const auto& [nombre, r] = casillas.at(i);
      EXPECT_TRUE(panel.contains(r)) << nombre.toStdString();
      // A null result stops the test, since the element's position is read right after.
      const TElementoInforme* e = pagina.Elemento(nombre, TTipoElemento::Rectangulo);
      ASSERT_NE(e, nullptr) << pg.Imagen.toStdString() << ": " << nombre.toStdString();
      // The rectangle is built from converted values and must equal the layout's exactly; there is
      // no tolerance for rounding.
      EXPECT_EQ(QRect(PixelesPantalla(e->Izquierda), PixelesPantalla(e->Arriba), PixelesPantalla(e->Ancho),
                      PixelesPantalla(e->Alto)),
                r)
          << nombre.toStdString();
      // Only later boxes are compared, so each pair is tested once. Boxes sharing a border line up
      // without a shared pixel and pass.
      for (int j = i + 1; j < casillas.size(); ++j)
        EXPECT_FALSE(r.intersects(casillas.at(j).second)) << nombre.toStdString();
    }
    // The page must fit on a single laid-out sheet, whose first entry is then drawn and saved
    // under the image's name.
    const QList<TPaginaMaquetada> dibujo = MaquetarInforme(def->Informes.first());
    ASSERT_EQ(dibujo.size(), 1);
    EXPECT_TRUE(ImagenPaginaInforme(dibujo.first(), 96).save(QStringLiteral("%1/%2.png").arg(artefactos, pg.Imagen)));
  }
  // The box that leads out of a page lies on the one before its target, so an exit to page 3 must
  // have its box on page 2.
  for (const TSalidaPagina& s : d.Salidas) EXPECT_EQ(PaginaDeCasilla(d, s.Casilla), s.Pagina - 1);
}

// Checks the printed template in both directions: the items the printing needs are there, and no
// box memo is left over or stands on the wrong page.
TEST_P(PaqueteCooperativa, LaPlantillaTieneLoQueSeImprime) {
  const CasoPaquete& c = GetParam();
  const TMiembroEstado& m = c.Miembro();
  const std::unique_ptr<TProyectoInforme> def = Leer(m.Informe);
  ASSERT_NE(def, nullptr);
  TInformeDefinido& informe = def->Informes.first();
  ASSERT_EQ(informe.Paginas.size(), c.Paginas);
  // Holds every box name the statement can have, three for each line: C01 gives C01AC, C01AN and
  // C01NO, so 61 lines make 183 names.
  QSet<QString> campos;
  for (const TLineaMiembro& l : m.Lineas)
    for (const char* col : {"AC", "AN", "NO"}) campos.insert(l.Nombre + QLatin1String(col));
  const QString artefactos = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(artefactos);
  const QList<TPaginaMaquetada> dibujo = MaquetarInforme(informe);
  // One laid-out page for each template page is what lets the loop use the same n for both lists.
  ASSERT_EQ(dibujo.size(), c.Paginas);
  for (int n = 1; n <= c.Paginas; ++n) {
    TPaginaInforme& pagina = informe.Paginas[n - 1];
    EXPECT_EQ(pagina.Nombre, QStringLiteral("Pagina%1").arg(n));
    // The suffix repeats the page number, as in EtiNif_2 on page 2; one-page statements use plain
    // EtiNif.
    const QString s = c.SinSufijo ? QString() : QStringLiteral("_%1").arg(n);
    EXPECT_TRUE(pagina.Elemento(QStringLiteral("Fondo") + s, TTipoElemento::ImagenJPEG)) << n;
    for (const char* fijo : {"EtiAno1", "EtiAno2", "EtiNif", "EtiNombre1", "EtiNombre2"})
      EXPECT_TRUE(pagina.Elemento(QLatin1String(fijo) + s, TTipoElemento::Texto)) << n << fijo;
    // Compares presence with expectation, so a euros box on a page that shouldn't have one fails
    // just like a missing one.
    EXPECT_EQ(pagina.Elemento(QStringLiteral("EtiEuros") + s, TTipoElemento::Texto) != nullptr,
              c.EurosCadaPagina || n == c.PaginaEuros)
        << n;
    // Each memo named "Eti" + a box names one of the statement; each box
    // of a line printed here has one.
    QStringList nombres;
    // Length alone can't tell a box memo from a fixed item: EtiAno1_1 has 9 characters, the same
    // as EtiCA32AC, and EtiNif_1 has 8, the same as EtiC01AC. The test for an underscore keeps
    // those out.
    for (const TElementoInforme& e : pagina.Elementos)
      if (e.Tipo == TTipoElemento::Texto && e.Nombre.startsWith(QLatin1String("Eti")) &&
          e.Nombre.size() == 3 + c.LongitudCasilla && !e.Nombre.contains(QLatin1Char('_')))
        nombres << e.Nombre.mid(3);
    // A memo whose name fits the pattern but belongs to no line of the member, such as one with a
    // mistyped number, fails here.
    for (const QString& b : nombres) EXPECT_TRUE(campos.contains(b)) << n << " " << b.toStdString();
    for (const TLineaMiembro& l : m.Lineas)
      for (const char* col : {"AC", "AN", "NO"}) {
        const QString b = l.Nombre + QLatin1String(col);
        // Counting instead of searching also catches duplicates: a box needs exactly one memo on
        // its own page and none on the others. A line whose page comes back as 0 is expected
        // nowhere.
        EXPECT_EQ(nombres.count(b), c.PaginaImpresa(l.Nombre) == n ? 1 : 0) << n << " " << b.toStdString();
      }
    EXPECT_TRUE(ImagenPaginaInforme(dibujo.at(n - 1), 100)
                    .save(QStringLiteral("%1/%2_%3.png").arg(artefactos, m.Informe).arg(n)));
  }
}

// The application must stay alive for the whole test, so it is held in a; it is built on the root
// that SetUp has filled.
TEST_P(PaqueteCooperativa, LaDescargaLaHallaInstalada) {
  const std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  // Emptying IPDescargas and resetting the messages before the call means that the result and the
  // empty message list come from this check alone.
  a->IPDescargas.clear();
  Mensajes().Limpiar();
  EXPECT_TRUE(ComprobarDescarga(GetParam().Miembro().Descarga));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The three numbers are the template's pages, the page with the euros box and the length of a box
// name. The balance sheet has 6 pages with the euros on page 1; the other two statements expect no
// euros box.
INSTANTIATE_TEST_SUITE_P(NormalCooperativa, PaqueteCooperativa,
                         ::testing::Values(CasoPaquete{"BalanceNormalCooperativa", &MiembroBalanceNormalCooperativa,
                                                       &DisposicionBalanceNormalCooperativa,
                                                       &PaginaImpresaBalanceNormalCooperativa, 6, 1, 6},
                                           CasoPaquete{"PerdidasGananciasNormalCooperativa",
                                                       &MiembroPerdidasGananciasNormalCooperativa,
                                                       &DisposicionPerdidasGananciasNormalCooperativa,
                                                       &PaginaImpresaPerdidasGananciasNormalCooperativa, 2, 0, 5},
                                           CasoPaquete{"FlujosEfectivoCooperativa", &MiembroFlujosEfectivoCooperativa,
                                                       &DisposicionFlujosEfectivoCooperativa,
                                                       &PaginaFlujosEfectivoCooperativa, 3, 0, 5}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// The page of a line of the abbreviated and PYME cooperative members.
int PaginaLinea(const TMiembroEstado& m, const QString& Linea) {
  // A plain search by exact name that returns the first match.
  for (const TLineaMiembro& l : m.Lineas)
    if (l.Nombre == Linea) return l.Pagina;
  // An unknown line gives 0, which equals no page number, so the template test then expects no
  // memo for it.
  return 0;
}
// PaginaImpresa is a plain function pointer that takes only the line, so these small functions
// bind the member.
int PaginaBalanceAbreviado(const QString& l) { return PaginaLinea(MiembroBalanceAbreviadoCooperativa(), l); }
int PaginaBalancePyme(const QString& l) { return PaginaLinea(MiembroBalancePymeCooperativa(), l); }
// The statement is printed on one page, so the answer doesn't depend on the line.
int PaginaPerdidas(const QString&) { return 1; }

// Both balance sheets pass false and then true, keeping the page suffix while asking for the euros
// box on all three pages; their PaginaEuros of 0 then has no effect. The profit and loss cases
// turn the suffix off and expect no euros box.
INSTANTIATE_TEST_SUITE_P(AbreviadoYPymeCooperativa, PaqueteCooperativa,
                         ::testing::Values(CasoPaquete{"BalanceAbreviadoCooperativa", &MiembroBalanceAbreviadoCooperativa,
                                                       &DisposicionBalanceAbreviadoCooperativa, &PaginaBalanceAbreviado,
                                                       3, 0, 6, "ABREVIADOCOOPERATIVA", false, true},
                                           CasoPaquete{"PerdidasGananciasAbreviadoCooperativa",
                                                       &MiembroPerdidasGananciasAbreviadoCooperativa,
                                                       &DisposicionPerdidasGananciasAbreviadoCooperativa,
                                                       &PaginaPerdidas, 1, 0, 5, "ABREVIADOCOOPERATIVA", true},
                                           CasoPaquete{"BalancePymeCooperativa", &MiembroBalancePymeCooperativa,
                                                       &DisposicionBalancePymeCooperativa, &PaginaBalancePyme, 3, 0,
                                                       6, "PYMECOOPERATIVA", false, true},
                                           CasoPaquete{"PerdidasGananciasPymeCooperativa",
                                                       &MiembroPerdidasGananciasPymeCooperativa,
                                                       &DisposicionPerdidasGananciasPymeCooperativa, &PaginaPerdidas, 1,
                                                       0, 5, "PYMECOOPERATIVA", true}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// The profit and loss: the 61 lines in the form's order but line 2 first,
// the 18 totals in the table's order.
TEST(PerdidasGananciasNormalCooperativa, LineasYTotalesDeLaTabla) {
  const TMiembroEstado& m = MiembroPerdidasGananciasNormalCooperativa();
  // Stops here on a wrong count, before lines are read by position.
  ASSERT_EQ(m.Lineas.size(), 61);
  EXPECT_EQ(m.Lineas.at(0).Nombre, QStringLiteral("C02"));
  EXPECT_EQ(m.Lineas.at(1).Nombre, QStringLiteral("C01"));
  QStringList totales, detalle;
  for (const TLineaMiembro& l : m.Lineas) {
    (l.Total ? totales : detalle) << l.Nombre;
    // The definition number is the line's own number: C35 must have 35.
    EXPECT_EQ(l.Definicion, l.Nombre.mid(1).toInt());
  }
  // The 43 detail lines and the 18 totals make up the 61 lines.
  EXPECT_EQ(detalle.size(), 43);
  QStringList orden;
  for (const TTotalMiembro& t : m.Totales) orden << t.Nombre;
  // The order isn't numeric throughout: C36 comes after C37 and C40.
  EXPECT_EQ(orden.join(','), QStringLiteral("C01,C06,C12,C16,C21,C29,C32,C35,C37,C40,C36,C44,C49,C53,C56,C57,C59,C61"));
  // Entry 7, counted from 0, is C35. The totals among its components, from C01 to C32, all stand
  // before it in the list.
  EXPECT_EQ(m.Totales.at(7).Componentes.join(','), QStringLiteral("C01,C04,C05,C06,C12,C16,C21,C26,C27,C28,C29,C32"));
  // The table's texts are UTF-8, so they are converted explicitly; otherwise the accented letter
  // might not compare equal.
  EXPECT_EQ(QString::fromUtf8(LineasPerdidasGananciasNormalCooperativa().at(34).Texto),
            QStringLiteral("A.1 RESULTADO DE EXPLOTACIÓN"));
}

// The total changes in equity's template: one page with the picture, the
// nine years, the company and one memo for every box of the grid.
TEST(PaquetePatrimonioCooperativa, LaPlantillaTieneCadaCasilla) {
  // This test has no fixture, so it makes its own root and must copy the installation before
  // reading from it.
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  const std::unique_ptr<TProyectoInforme> def =
      LeerDefinicionInforme(raiz.Ruta(kCarpeta + QStringLiteral("ECPN_B_NORMAL.JSON")));
  ASSERT_NE(def, nullptr);
  ASSERT_EQ(def->Informes.first().Paginas.size(), 1);
  TPaginaInforme& pagina = def->Informes.first().Paginas[0];
  // As in the other one-page statements, the items carry no page suffix.
  EXPECT_TRUE(pagina.Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG));
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(pagina.Elemento(QStringLiteral("EtiAno%1").arg(i), TTipoElemento::Texto)) << i;
  for (const char* n : {"EtiNif", "EtiNombre1", "EtiNombre2"}) EXPECT_TRUE(pagina.Elemento(n, TTipoElemento::Texto)) << n;
  int casillas = 0;
  for (const TElementoInforme& e : pagina.Elementos)
    if (e.Nombre.startsWith(QLatin1String("EtiCas"))) ++casillas;
  // The grid is 27 rows by 12 columns, 324 memos in all. The last is named by row and then column,
  // 27 and 12, hence EtiCas2712.
  EXPECT_EQ(casillas, 27 * 12);
  EXPECT_TRUE(pagina.Elemento(QStringLiteral("EtiCas2712"), TTipoElemento::Texto));
  const QString artefactos = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
  QDir().mkpath(artefactos);
  // The laid-out list is a temporary, but it lives until the end of this full expression, so
  // drawing its first page here is valid.
  EXPECT_TRUE(ImagenPaginaInforme(MaquetarInforme(def->Informes.first()).first(), 100)
                  .save(artefactos + QStringLiteral("/ECPN_B_NORMAL_1.png")));
}

// The member's lines are the table's, its totals the table's formulas in
// their order, the first stored box CA32AC, and every line reads its own
// definition line.
TEST(BalanceNormalCooperativa, LineasYTotalesDeLaTabla) {
  const TMiembroEstado& m = MiembroBalanceNormalCooperativa();
  // The table comes in two parts, 71 asset lines and 77 liability lines, which together give the
  // member's 148.
  EXPECT_EQ(LineasBalanceNormalCooperativa(1).size(), 71);
  EXPECT_EQ(LineasBalanceNormalCooperativa(2).size(), 77);
  ASSERT_EQ(m.Lineas.size(), 148);
  EXPECT_EQ(m.Lineas.first().Nombre, QStringLiteral("CA32"));
  QSet<QString> totales;
  // The names go into a set so that each line's Total flag can be checked both ways: a flagged
  // line needs a formula, and a line with a formula needs the flag.
  for (const TTotalMiembro& t : m.Totales) totales.insert(t.Nombre);
  EXPECT_EQ(m.Totales.size(), 34);
  for (const TLineaMiembro& l : m.Lineas) {
    EXPECT_EQ(l.Total, totales.contains(l.Nombre)) << l.Nombre.toStdString();
    // Liability lines are offset by 100 to keep them apart from the assets: CA32 has definition 32
    // and CP03 has 103. The two-digit asset numbers can't reach that range.
    EXPECT_EQ(l.Definicion, (l.Nombre.startsWith(QLatin1String("CP")) ? 100 : 0) + l.Nombre.mid(2).toInt());
  }
  QStringList orden;
  for (const TTotalMiembro& t : m.Totales) orden << t.Nombre;
  // Subtotals stand before the totals that use them: CA01 and CA32 come before CA71, and CP01,
  // CP25 and CP48 before CP77. Moving a sum ahead of its parts would break that order.
  EXPECT_EQ(orden.join(','), QStringLiteral("CA02,CA09,CA13,CA18,CA16,CA25,CA01,CA34,CA43,CA41,CA54,CA52,CA61,CA68,"
                                            "CA32,CA71,CP03,CP06,CP12,CP02,CP20,CP01,CP27,CP31,CP36,CP42,CP25,CP50,"
                                            "CP56,CP62,CP68,CP66,CP48,CP77"));
  // The two leading spaces are part of the text, as the line's indent, and are compared too.
  EXPECT_EQ(QString::fromUtf8(LineasBalanceNormalCooperativa(1).at(18).Texto), QStringLiteral("  a) Del grupo"));
  EXPECT_EQ(QString::fromUtf8(LineasBalanceNormalCooperativa(2).at(27).Texto),
            QStringLiteral("1. \"Capital\" reembolsable exigible"));
  // A total's formula: CA71 = CA01 + CA32, CP77 = CP01 + CP25 + CP48.
  EXPECT_EQ(m.Totales.at(15).Componentes, (QStringList{"CA01", "CA32"}));
  // The last entry in the list is CP77, so its components are checked without counting a position.
  EXPECT_EQ(m.Totales.last().Componentes, (QStringList{"CP01", "CP25", "CP48"}));
}

}  // namespace
