// The personalised books screen on the local engine: one image per page
// in the tab strip whatever changes the page (the images, the bar), only
// the dim images reacting to a click, the kinds of line from their option
// table, and a book typed with two lines saved with them in one go.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QTabWidget>
#include <QTest>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Tablas.h"
#include "ledger/books/P36.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

namespace {

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

const QList<int> kFicheros{452, 74};

class F36 : public ::testing::Test {
 public:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    ReiniciarEstado();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    e->Insertar(452, {{"FIC", "BALPYME"}, {"NOM", "BALANCE PYME"}, {"TIPLIB", 1}, {"PLANTI", "BALPYME.JSON"}});
    p = std::make_unique<TF36>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Mensajes().Limpiar();
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  QLabel* Imagen(int Pagina, const char* Estado) const {
    return p->findChild<QLabel*>(QStringLiteral("Pestana%1%2").arg(Pagina).arg(QLatin1String(Estado)));
  }
  // Exactly one image per page: the bright one of the active page, the dim
  // one of the other, from the left of the strip in page order.
  void UnaImagenPorPagina() const {
    const int activa = p->Cuaderno->currentIndex();
    for (int i = 0; i < 2; ++i) {
      ASSERT_NE(Imagen(i, "ON"), nullptr);
      EXPECT_EQ(Imagen(i, "ON")->isVisibleTo(p.get()), i == activa) << "página " << i;
      EXPECT_EQ(Imagen(i, "OFF")->isVisibleTo(p.get()), i != activa) << "página " << i;
    }
    QLabel* primera = activa == 0 ? Imagen(0, "ON") : Imagen(0, "OFF");
    QLabel* segunda = activa == 1 ? Imagen(1, "ON") : Imagen(1, "OFF");
    EXPECT_LT(primera->x(), segunda->x());
  }
  static void Escribir(QWidget* Campo, const QString& Texto) {
    Campo->setFocus();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF36> p;
};

TEST_F(F36, LaPantallaSinPestanasPropiasYConSusImagenes) {
  EXPECT_FALSE(p->Cuaderno->tabBar()->isVisible());
  EXPECT_EQ(p->Cuaderno->currentWidget(), p->PaginaRelacion);
  EXPECT_EQ(p->Cuaderno->tabText(1), "Datos Inmovilizado");
  UnaImagenPorPagina();
  // The books' list shows the stored one.
  EXPECT_EQ(p->TablaPlanes->model()->rowCount(), 1);
  EXPECT_EQ(p->Entrada1->TabladeOpciones(), 31);
}

// A change of page and the page it leaves active.
struct CasoPagina {
  const char* Nombre;
  std::function<void(F36&)> Cambio;
  int Pagina;
};
class F36Paginas : public F36, public ::testing::WithParamInterface<CasoPagina> {};

TEST_P(F36Paginas, UnaImagenPorPaginaTrasElCambio) {
  GetParam().Cambio(*this);
  EXPECT_EQ(p->Cuaderno->currentIndex(), GetParam().Pagina);
  UnaImagenPorPagina();
}

void Pulsar(QLabel* Imagen) {
  ASSERT_NE(Imagen, nullptr);
  QTest::mouseClick(Imagen, Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(
    Cambios, F36Paginas,
    ::testing::Values(CasoPagina{"ImagenDeDatos", [](F36& f) { Pulsar(f.Imagen(1, "OFF")); }, 1},
                      CasoPagina{"ImagenDeRelacionVuelve",
                                 [](F36& f) {
                                   Pulsar(f.Imagen(1, "OFF"));
                                   Pulsar(f.Imagen(0, "OFF"));
                                 },
                                 0},
                      // The bright image of the active page does not react.
                      CasoPagina{"ImagenActivaNoReacciona", [](F36& f) { Pulsar(f.Imagen(0, "ON")); }, 0},
                      // The bar's page keys, from a field of the book.
                      CasoPagina{"LaBarraPasaDePagina",
                                 [](F36& f) {
                                   f.p->Plan->Edicion->setFocus();
                                   Teclado::Pulsar(Qt::Key_PageDown);
                                 },
                                 1},
                      CasoPagina{"LaBarraVuelveDePagina",
                                 [](F36& f) {
                                   f.p->Plan->Edicion->setFocus();
                                   Teclado::Pulsar(Qt::Key_PageDown);
                                   Teclado::Pulsar(Qt::Key_PageUp);
                                 },
                                 0},
                      CasoPagina{"ElCuadernoCambiaPorSiMismo",
                                 [](F36& f) { f.p->Cuaderno->setCurrentIndex(1); }, 1}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// The kinds of line load from the shipped option catalogue, three of them.
TEST(LibrosPersonalizados, TiposDeLineaDelCatalogo) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  std::unique_ptr<TAplicacion> a = AplicacionEnRaiz(raiz);
  a->Aplicacion = "DUVURO";
  a->NumeroAplicacion = 8;
  a->Idioma = 1;
  a->MaxOpciones = 100;
  a->MaxOpcionesDetalle = 24;
  a->OpcionesdeCombos();
  EXPECT_EQ(a->Opciones[31][1], QStringLiteral("Saldo deudor (Debe - Haber)"));
  EXPECT_EQ(a->Opciones[31][2], QStringLiteral("Saldo acreedor (Haber - Debe)"));
  EXPECT_EQ(a->Opciones[31][3], QString::fromUtf8("Suma de otras líneas"));
  EXPECT_TRUE(a->Opciones[31][4].isEmpty());
}

TEST_F(F36, UnLibroConDosLineasSeGrabaConEllas) {
  Escribir(p->Plan->Edicion, QStringLiteral("mibal"));
  p->Pestana1Click();
  Escribir(p->NombrePlan->Edicion, QStringLiteral("Mi balance"));
  p->TipoLibro->setValor(2);
  Escribir(p->NombreFichero->Edicion, QStringLiteral("plantilla.json"));
  // Two lines: accounts, then a line made of the first.
  Escribir(p->Etiqueta->Edicion, QStringLiteral("A1"));
  p->Entrada1->setValor(1);
  Escribir(p->Nombre->Edicion, QStringLiteral("Tesorería"));
  Escribir(p->Cuentas->Edicion, QStringLiteral("570,572"));
  Escribir(p->Etiqueta->Edicion, QStringLiteral("T1"));
  p->Entrada1->setValor(3);
  Escribir(p->Nombre->Edicion, QStringLiteral("Total"));
  p->Cuentas->setFocus();
  Teclado::Teclear(QStringLiteral("A1+A2"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const QList<QVariantMap> libros = e->Filas(452, QStringLiteral("FIC"));
  ASSERT_EQ(libros.size(), 2);
  EXPECT_EQ(libros.at(1).value("FIC").toString().trimmed(), "MIBAL");
  EXPECT_EQ(libros.at(1).value("NOM").toString().trimmed(), "MI BALANCE");
  EXPECT_EQ(libros.at(1).value("TIPLIB").toInt(), 2);
  // The template name is stored as typed (upper case), not checked here.
  EXPECT_EQ(libros.at(1).value("PLANTI").toString().trimmed(), "PLANTILLA.JSON");
  QStringList lineas;
  for (const QVariantMap& f : e->Filas(74, QStringLiteral("FIC, ETI")))
    lineas << QStringList{f.value("FIC").toString().trimmed(), f.value("ETI").toString().trimmed(),
                          f.value("NOM").toString().trimmed(), f.value("CTA1").toString().trimmed(),
                          f.value("DEBHAB").toString()}
                  .join('|');
  EXPECT_EQ(lineas, (QStringList{"MIBAL|A1|Tesorería|570,572|1", "MIBAL|T1|Total|A1+A2|3"}));
}

}  // namespace
