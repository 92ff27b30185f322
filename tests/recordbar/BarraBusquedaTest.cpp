// A new record, the grid's title click (sort, then the search window), the
// prefix and contains searches and the row click, through the fixture
// screens on every engine that runs here.

#include "app/Aplicacion.h"
#include "controls/PintarCampos.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "PantallaFicha.h"
#include "PruebasBarra.h"

namespace {

class BusquedaGrid : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    TPantallaFicha::CrearFichero(*e);
    e->Insertar(401, {{"COD", 1}, {"NOM", "Gamma"}});
    e->Insertar(401, {{"COD", 5}, {"NOM", "alfa uno"}});
    e->Insertar(401, {{"COD", 7}, {"NOM", "Beta"}});
    e->Insertar(401, {{"COD", 15}, {"NOM", "ALFA dos"}});
    p = std::make_unique<TPantallaFicha>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    anterior = VentanaBusquedaBarra();
    VentanaBusquedaBarra() = [this](TDatosBusqueda& d) {
      ofrecido = d;
      d.Busqueda = tecleado;
    };
  }
  void TearDown() override {
    VentanaBusquedaBarra() = anterior;
    p.reset();
    e.reset();
  }
  QVariantList Columna(int c) {
    QVariantList r;
    for (const QVariantList& f : FilasGrid(p->Grid, 2)) r << f.at(c);
    return r;
  }
  int CodigoActual() { return p->Barra1->QueryComun->FieldByName(QStringLiteral("COD"))->AsInteger(); }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaFicha> p;
  TVentanaBusquedaBarra anterior;
  TDatosBusqueda ofrecido;
  QString tecleado;
};

TEST_P(BusquedaGrid, ClickEnTituloOrdenaAscendenteYDescendenteConservandoLaCondicion) {
  ASSERT_EQ(Columna(0), (QVariantList{1, 5, 7, 15}));
  p->Barra1->AnadirFiltroTabla("COD<>?", {7});
  ASSERT_EQ(Columna(0), (QVariantList{1, 5, 15}));
  p->Grid->TitleClick(1);
  EXPECT_EQ(p->Grid->ColumnaOrdenacion(), 1);
  EXPECT_EQ(Columna(1).size(), 3);
  EXPECT_EQ(Columna(1).at(0).toString().trimmed(), QStringLiteral("ALFA dos"));
  EXPECT_EQ(Columna(1).at(2).toString().trimmed(), QStringLiteral("alfa uno"));
  EXPECT_TRUE(Columna(0).contains(1));
  p->Grid->setDescendente(true);
  p->Grid->TitleClick(0);
  EXPECT_EQ(Columna(0), (QVariantList{15, 5, 1}));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(BusquedaGrid, LaColumnaDeOrdenTomaSuColorYLasDemasElDelGrid) {
  auto fondo = [this](int c) { return p->Grid->Modelo()->data(p->Grid->Modelo()->index(0, c), Qt::BackgroundRole); };
  p->Grid->TitleClick(1);
  EXPECT_EQ(fondo(1), QVariant(ColorQt(p->Barra1->ColorGridOrden)));
  EXPECT_EQ(fondo(0), QVariant(ColorQt(p->Barra1->ColorGrid)));
  EXPECT_EQ(fondo(1), QVariant(QColor(0xFD, 0xE1, 0xB1)));
  p->Grid->TitleClick(0);
  EXPECT_EQ(fondo(0), QVariant(ColorQt(p->Barra1->ColorGridOrden)));
  EXPECT_EQ(fondo(1), QVariant(QColor(Qt::white)));
}

TEST_P(BusquedaGrid, SinDejarOrdenarElTituloNoHaceNada) {
  p->Barra1->NoDejarOrdenarGrid = true;
  p->Grid->TitleClick(1);
  EXPECT_EQ(p->Grid->ColumnaOrdenacion(), 0);
  EXPECT_EQ(Columna(0), (QVariantList{1, 5, 7, 15}));
}

TEST_P(BusquedaGrid, SegundoClickAbreLaBusquedaYLocalizaElPrefijoSinMayusculas) {
  p->Grid->TitleClick(1);
  tecleado = QStringLiteral("al");
  p->Grid->TitleClick(1);
  EXPECT_EQ(ofrecido.Campo, QStringLiteral("NOM"));
  EXPECT_EQ(ofrecido.Campos, (QStringList{"COD", "NOM"}));
  EXPECT_EQ(ofrecido.Columnas, (QStringList{"Código", "Nombre"}));
  EXPECT_EQ(ofrecido.Tipos, (QStringList{"1", "2"}));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(CodigoActual(), 15);  // "ALFA dos" sorts first
}

TEST_P(BusquedaGrid, LaVentanaDeBusquedaConElTeclado) {
  VentanaBusquedaBarra() = anterior;
  p->Grid->TitleClick(1);
  AlMostrarseModal([](QWidget*) {
    Teclado::Teclear(QStringLiteral("be"));
    Teclado::Pulsar(Qt::Key_Return);
  });
  p->Grid->TitleClick(1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(CodigoActual(), 7);
}

TEST_P(BusquedaGrid, PrefijoSinCoincidenciaLoDice) {
  tecleado = QStringLiteral("zz");
  p->Grid->TitleClick(0);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("No existen registros que comiencen por esa cadena de caracteres|")});
}

TEST_P(BusquedaGrid, BusquedaContenidaRecorreLasFilasEnElOrdenDeLaColumna) {
  p->Grid->TitleClick(1);
  tecleado = QStringLiteral("*FA");
  p->Grid->TitleClick(1);
  EXPECT_EQ(CodigoActual(), 15);
  p->Barra1->BuscarSiguiente();
  EXPECT_EQ(CodigoActual(), 5);
  // Nothing further: the grid stays on the last match, and nothing is said.
  p->Barra1->BuscarSiguiente();
  EXPECT_EQ(CodigoActual(), 5);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(BusquedaGrid, BusquedaContenidaEnColumnaEnteraEncuentraLosNumeros) {
  tecleado = QStringLiteral("*5");
  p->Grid->TitleClick(0);
  EXPECT_EQ(CodigoActual(), 5);
  p->Barra1->BuscarSiguiente();
  EXPECT_EQ(CodigoActual(), 15);
}

TEST_P(BusquedaGrid, ClickEnFilaLeeElRegistro) {
  p->Barra1->QueryComun->Locate(QStringLiteral("COD"), 7);
  p->Grid->SincronizarCursor();
  p->Grid->CellClick(1);
  EXPECT_EQ(p->Codigo->Valor().toInt(), 7);
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("Beta"));
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(Teclado::Foco(), p->Nombre->Edicion);
}

TEST_P(BusquedaGrid, F3TrasLeerUnRegistroProponeElSiguienteCodigo) {
  p->Grid->CellClick(0);
  ASSERT_EQ(p->Nombre->Text(), QStringLiteral("Gamma"));
  const int antes = p->nuevos;
  Teclado::Pulsar(Qt::Key_F3);
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("16"));
  EXPECT_EQ(p->Nombre->Text(), QString());
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_GT(p->nuevos, antes);
  EXPECT_FALSE(p->Barra1->EstaLeyendo());
}

INSTANTIATE_TEST_SUITE_P(Motores, BusquedaGrid, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

// ---- The grid of a detail bar ----

TEST(OrdenGridDetalle, LaColumnaDeOrdenOtraVezOrdenaDeNuevoSinAbrirLaBusqueda) {
  TFormulario f;
  auto* m = new TBarra(&f, &f, {.Name = QStringLiteral("Barra1")});
  auto* g = new TTabla(&f, &f, {.Name = QStringLiteral("Grid2"), .Top = 100, .Width = 300});
  auto* d = new TBarra(&f, &f, {.Name = QStringLiteral("Barra2"), .TipoBarra = Detalle1, .BarraRelacionada1 = m,
                                .Grid = g});
  TClientDataSet* buffer = m->FicheroDetalle(1);
  buffer->AddFieldDef(QStringLiteral("LIN"), ftInteger);
  buffer->AddFieldDef(QStringLiteral("TXT"), ftString, 20);
  buffer->AddPrimaryIndex(QStringLiteral("LIN"));
  buffer->CreateDataSet();
  for (const auto& [lin, txt] : {std::pair{1, "beta"}, std::pair{2, "Alfa"}, std::pair{3, "gamma"}}) {
    buffer->Insert();
    buffer->FieldByName(QStringLiteral("LIN"))->setValue(lin);
    buffer->FieldByName(QStringLiteral("TXT"))->setValue(QString::fromLatin1(txt));
    buffer->Post();
  }
  g->setColumns({{QStringLiteral("LIN"), QStringLiteral("Línea")}, {QStringLiteral("TXT"), QStringLiteral("Texto")}});
  g->setDataSource(m->DataSourceDetalle(1));
  bool busqueda = false;
  const TVentanaBusquedaBarra anterior = VentanaBusquedaBarra();
  VentanaBusquedaBarra() = [&busqueda](TDatosBusqueda&) { busqueda = true; };
  auto lineas = [g] {
    QVariantList r;
    for (const QVariantList& fila : FilasGrid(g, 1)) r << fila.first();
    return r;
  };
  g->TitleClick(1);
  EXPECT_EQ(lineas(), (QVariantList{2, 1, 3}));
  EXPECT_EQ(g->ColorColumna(1), ColorQt(d->ColorGridOrden));
  g->setDescendente(true);
  g->TitleClick(1);
  EXPECT_EQ(lineas(), (QVariantList{3, 1, 2}));
  EXPECT_FALSE(busqueda);
  VentanaBusquedaBarra() = anterior;
}

// ---- A new record on composite keys ----

class NuevoTresClaves : public PantallaTresClaves {};

TEST_P(NuevoTresClaves, F3ConservaEjercicioYSerieYProponeElSiguienteNumero) {
  TeclearClaves(QStringLiteral("3"));
  ASSERT_FALSE(b->Insertar);
  ASSERT_EQ(nom->Text(), QStringLiteral("x"));
  Teclado::Pulsar(Qt::Key_F3);
  EXPECT_EQ(eje->Valor().toInt(), 2014);
  EXPECT_EQ(ser->Valor().toInt(), 2);
  EXPECT_EQ(cod->Valor().toInt(), 21);
  EXPECT_EQ(nom->Text(), QString());
  EXPECT_TRUE(b->Insertar);
  EXPECT_EQ(dser->Valor().toInt(), 2);
  EXPECT_EQ(FilasGrid(g, 3), (QList<QVariantList>{{2014, 2, 3}, {2014, 2, 20}}));
  EXPECT_FALSE(b->EstaLeyendo());
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, NuevoTresClaves, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

}  // namespace
