// The cooperatives' statements of recognised income and expense as their
// packs ship them: the on-screen page with every box of the screen on the
// rectangle of the item of its name (none overlapping, all on the panel),
// the template's one page "Pagina1" with the picture, the years and the
// company without a page suffix and exactly one memo "Eti" + box for every
// box of the statement, the pages drawn to PNGs (artefactos/cuentas), and
// the download found installed.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>
#include <ostream>

#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "statements/data/IngresosGastosCooperativa.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

// The tables are held as function pointers, so they are fetched when a test body calls them and
// not while the static parameter list is built. The three must describe the same statement,
// because the tests check the boxes of Ingresos against the pages of the other two.
struct CasoPaqueteIG {
  const char* Nombre;
  const TMiembroIngresosGastos& (*Ingresos)();
  const TMiembroEstado& (*Miembro)();
  const TDisposicionPaginas& (*Disposicion)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const CasoPaqueteIG& c, std::ostream* o) { *o << c.Nombre; }

// GoogleTest builds a new fixture for each test and case, so each one reads the packs from its own
// copy of the installation under raiz.
class PaqueteIngresosGastosCooperativa : public ::testing::TestWithParam<CasoPaqueteIG> {
 protected:
  void SetUp() override { raiz.CopiarInstalacion(); }
  // Turns the member's print folder into a path relative to raiz: backslashes become slashes
  // first, so that the loop then finds every leading separator. A folder "\A\B\" with the name "X"
  // gives "A/B/X.JSON". The name is appended directly, so the folder must end in a separator.
  // Callers assert that the result is not null before using it.
  std::unique_ptr<TProyectoInforme> Leer(const QString& Nombre) {
    QString carpeta = GetParam().Miembro().CarpetaImpresion;
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (carpeta.startsWith(QLatin1Char('/'))) carpeta.remove(0, 1);
    return LeerDefinicionInforme(raiz.Ruta(carpeta + Nombre + QStringLiteral(".JSON")));
  }
  // The folder hangs from the working directory, not from raiz, and is created on demand; calling
  // this again when it already exists does no harm.
  static QString Artefactos() {
    const QString r = QDir::current().absoluteFilePath(QStringLiteral("artefactos/cuentas"));
    QDir().mkpath(r);
    return r;
  }
  TRaizTemporal raiz;
};

TEST_P(PaqueteIngresosGastosCooperativa, CadaCasillaSobreSuElemento) {
  const TDisposicionPaginas& d = GetParam().Disposicion();
  const TMiembroIngresosGastos& ig = GetParam().Ingresos();
  ASSERT_EQ(d.Paginas.size(), 1);
  const TPaginaPantalla& pg = d.Paginas.first();
  QStringList filas, lineas;
  for (const TFilaPantalla& f : pg.Filas) filas << f.Linea;
  // The empty suffix yields the name of the line without a column. Both lists keep their table
  // order, so a row out of place fails just as a missing one does.
  for (const TFilaIngresosGastos& f : ig.Filas) lineas << NombreCasillaIngresosGastos(ig, f.Casilla, QString());
  EXPECT_EQ(filas, lineas);
  EXPECT_EQ(pg.Foco, QStringLiteral("C01AC"));
  const std::unique_ptr<TProyectoInforme> def = Leer(pg.Imagen);
  ASSERT_NE(def, nullptr) << pg.Imagen.toStdString();
  TPaginaInforme& pagina = def->Informes.first().Paginas.first();
  EXPECT_EQ(PixelesPantalla(pagina.Alto), pg.Alto);
  const QList<QPair<QString, QRect>> casillas = CasillasPagina(d, 1);
  // Each row has three boxes, so 10 rows would need 30 rectangles. This is fatal because the loop
  // below would otherwise pass with boxes missing.
  ASSERT_EQ(casillas.size(), 3 * ig.Filas.size());
  const QRect panel(0, 0, d.Ancho, pg.Alto);
  for (int i = 0; i < casillas.size(); ++i) {
    const auto& [nombre, r] = casillas.at(i);
    EXPECT_TRUE(panel.contains(r)) << nombre.toStdString();
    const TElementoInforme* e = pagina.Elemento(nombre, TTipoElemento::Rectangulo);
    ASSERT_NE(e, nullptr) << nombre.toStdString();
    // Left, top, width and height are converted to pixels one by one and compared exactly, so a
    // deviation of a single pixel fails.
    EXPECT_EQ(QRect(PixelesPantalla(e->Izquierda), PixelesPantalla(e->Arriba), PixelesPantalla(e->Ancho),
                    PixelesPantalla(e->Alto)),
              r)
        << nombre.toStdString();
    // Starting at i + 1 compares each pair once. QRect::intersects needs at least one shared
    // pixel, so boxes that merely sit side by side pass.
    for (int j = i + 1; j < casillas.size(); ++j) EXPECT_FALSE(r.intersects(casillas.at(j).second)) << nombre.toStdString();
  }
  const QList<TPaginaMaquetada> dibujo = MaquetarInforme(def->Informes.first());
  ASSERT_EQ(dibujo.size(), 1);
  EXPECT_TRUE(ImagenPaginaInforme(dibujo.first(), 96).save(QStringLiteral("%1/%2.png").arg(Artefactos(), pg.Imagen)));
}

TEST_P(PaqueteIngresosGastosCooperativa, LaPlantillaTieneCadaCasilla) {
  const TMiembroIngresosGastos& ig = GetParam().Ingresos();
  const TMiembroEstado& m = GetParam().Miembro();
  const std::unique_ptr<TProyectoInforme> def = Leer(m.Informe);
  ASSERT_NE(def, nullptr);
  TInformeDefinido& informe = def->Informes.first();
  // Fatal, because the index 0 below needs a page to exist.
  ASSERT_EQ(informe.Paginas.size(), 1);
  TPaginaInforme& pagina = informe.Paginas[0];
  EXPECT_EQ(pagina.Nombre, QStringLiteral("Pagina1"));
  EXPECT_TRUE(pagina.Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG));
  for (const char* fijo : {"EtiAno1", "EtiAno2", "EtiNif", "EtiNombre1", "EtiNombre2"})
    EXPECT_TRUE(pagina.Elemento(QLatin1String(fijo), TTipoElemento::Texto)) << fijo;
  QStringList memos, esperados;
  // The prefix "EtiC" gathers the box memos only: the fixed labels checked above begin with "EtiA"
  // or "EtiN" and stay out.
  for (const TElementoInforme& e : pagina.Elementos)
    if (e.Tipo == TTipoElemento::Texto && e.Nombre.startsWith(QLatin1String("EtiC"))) memos << e.Nombre;
  for (const TFilaIngresosGastos& f : ig.Filas)
    for (const char* c : {"NO", "AC", "AN"})
      esperados << QStringLiteral("Eti") + NombreCasillaIngresosGastos(ig, f.Casilla, QLatin1String(c));
  // Sorting both lists makes the order of the items in the template irrelevant, while duplicates
  // are kept: a memo that appears twice, or one for a box the statement lacks, still breaks the
  // equality.
  memos.sort();
  esperados.sort();
  EXPECT_EQ(memos, esperados);
  EXPECT_TRUE(ImagenPaginaInforme(MaquetarInforme(informe).first(), 100)
                  .save(QStringLiteral("%1/%2_1.png").arg(Artefactos(), m.Informe)));
}

// With the list of download addresses emptied, the check has to succeed on what raiz holds. The
// messages are cleared after the application is created, so that only those of the check itself
// count.
TEST_P(PaqueteIngresosGastosCooperativa, LaDescargaLaHallaInstalada) {
  const std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  a->IPDescargas.clear();
  Mensajes().Limpiar();
  EXPECT_TRUE(ComprobarDescarga(GetParam().Miembro().Descarga));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// Two cases by three tests give six runs. The lambda makes Nombre the suffix of the test name, so
// it must be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cooperativas2015, PaqueteIngresosGastosCooperativa,
                         ::testing::Values(CasoPaqueteIG{"Abreviado", &MiembroIngresosGastosAbreviadoCooperativa,
                                                         &MiembroEstadoIngresosGastosAbreviadoCooperativa,
                                                         &DisposicionIngresosGastosAbreviadoCooperativa},
                                           CasoPaqueteIG{"Normal", &MiembroIngresosGastosNormalCooperativa,
                                                         &MiembroEstadoIngresosGastosNormalCooperativa,
                                                         &DisposicionIngresosGastosNormalCooperativa}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
