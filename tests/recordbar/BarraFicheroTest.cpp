// The record bar over a data file on every engine that runs here: the
// screen opened through its show handler, the grid query, the table filter,
// the next code, the focus and the previous and next record.

#include <QApplication>
#include <QToolButton>
#include <algorithm>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/db/TablaSQL.h"
#include "recordbar/ManejadoresPantalla.h"
#include "support/EmpresaPantalla.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "PantallaFicha.h"
#include "PantallasBarra.h"
#include "support/widgets/Teclado.h"

namespace {

// Checks a record bar on a one-key screen, once per engine. The fixture creates a company with
// file 401 and three records, and each test builds its own screen on it. A test either shows the
// screen, so that its show handler prepares the bar, or removes the handler and calls Inicializar
// itself with the mode it wants. Grid rows, proposed codes, focus and dataset state are then
// compared with those records. The second half does the same on a three-part key, where the grid
// opens empty and each key typed narrows it.
class Ficha : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    TPantallaFicha::CrearFichero(*e);
    // Inserted out of key order, so that a grid showing 1, 3, 5 proves it sorts. The highest code
    // is 5, which makes 6 the next one throughout these tests.
    for (auto [cod, nom] : {std::pair{5, "B"}, std::pair{1, "A"}, std::pair{3, "C"}})
      e->Insertar(401, {{"COD", cod}, {"NOM", QString::fromUtf8(nom)}});
  }
  void TearDown() override { e.reset(); }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(Ficha, AbreConLaRejillaEnOrdenYElCodigoSiguiente) {
  TPantallaFicha p;
  ASSERT_TRUE(MostrarActiva(&p));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(FilasGrid(p.Grid, 2), (QList<QVariantList>{{1, "A"}, {3, "C"}, {5, "B"}}));
  // One more than the highest code: 5 gives 6, and the free codes 2 and 4 are not offered.
  EXPECT_EQ(p.Codigo->Text(), QStringLiteral("6"));
  EXPECT_TRUE(p.Barra1->Icono(p.Barra1->BotonGrabar)->isEnabled());
  // The bar opens on a new record, so saving is possible but there is nothing to delete yet.
  EXPECT_FALSE(p.Barra1->Icono(p.Barra1->BotonBorrar())->isEnabled());
  EXPECT_EQ(p.nuevos, 1);
  EXPECT_TRUE(p.Barra1->Insertar);
  EXPECT_FALSE(p.Barra1->HayModificacion());
  EXPECT_EQ(p.Importe->Moneda, MEEuros);
  ASSERT_NE(p.Nombre->CampoFichero, nullptr);
  EXPECT_EQ(p.Nombre->CampoFichero->Name(), QStringLiteral("F00401NOM"));
  // The code is already proposed, so the focus goes past it to the name.
  EXPECT_EQ(Teclado::Foco(), p.Nombre->Edicion);
}

TEST_P(Ficha, EnLecturaNoProponeCodigoNiGraba) {
  TPantallaFicha p;
  // With no show handler the only initialisation is the explicit call below, with the arguments
  // under test.
  p.OnShow = nullptr;
  p.Codigo->setText(QStringLiteral("9"));
  // The first argument asks for read mode: the 9 typed before is cleared, no code replaces it, and
  // no new record is counted in nuevos.
  p.Barra1->Inicializar(true, false);
  EXPECT_EQ(p.Codigo->Text(), QString());
  EXPECT_FALSE(p.Barra1->Icono(p.Barra1->BotonGrabar)->isEnabled());
  EXPECT_EQ(p.nuevos, 0);
}

TEST_P(Ficha, CadaInicializacionVaciaLosCampos) {
  TPantallaFicha p;
  p.OnShow = nullptr;
  // A field that accepts 0 as a real value cannot use 0 to mean empty, so clearing it needs a
  // check of its own.
  auto* cero = new TEntrada(&p, &p, {.Name = QStringLiteral("Cero"), .Barra = 1, .Tipo = Entero, .ValorCero = true});
  p.Barra1->Inicializar(false, false);
  p.Nombre->setText(QStringLiteral("ALFA"));
  p.Importe->setValor(12.5);
  cero->setVe(0);
  // Proves that 0 is shown as text first; otherwise the empty text expected after the second call
  // would prove nothing.
  ASSERT_EQ(cero->Text(), QStringLiteral("0"));
  // Raised by hand so that the second Inicializar has a flag to lower.
  p.Barra1->setHayModificacion(true);
  p.Barra1->Inicializar(false, false);
  EXPECT_EQ(p.Nombre->Text(), QString());
  EXPECT_EQ(p.Importe->Valor().toDouble(), 0.0);
  // -1 is the empty value of a field where 0 counts.
  EXPECT_EQ(cero->Text(), QString());
  EXPECT_FALSE(p.Barra1->HayModificacion());
  // Nothing was saved in between, so the same code is proposed again.
  EXPECT_EQ(p.Codigo->Text(), QStringLiteral("6"));
}

TEST_P(Ficha, FiltroDeLaTablaYSuRetirada) {
  TPantallaFicha p;
  ASSERT_TRUE(MostrarActiva(&p));
  // The value travels apart from the condition, one for each question mark. Record 3 is the only
  // one named C, which leaves 1 and 5.
  p.Barra1->AnadirFiltroTabla("NOM<>?", {QStringLiteral("C")});
  EXPECT_EQ(FilasGrid(p.Grid, 1), (QList<QVariantList>{{1}, {5}}));
  // The statement keeps the placeholder, on a line of its own, instead of the value.
  EXPECT_TRUE(p.Barra1->SentenciaGrid(p.Barra1->ConsultaGrid).SQL.contains("\nWHERE NOM<>?\n"));
  p.Barra1->AnadirFiltroTabla("COD>3");
  EXPECT_EQ(FilasGrid(p.Grid, 1), (QList<QVariantList>{{5}}));
  // An empty condition removes the filter, so all three records come back.
  p.Barra1->AnadirFiltroTabla("");
  EXPECT_EQ(FilasGrid(p.Grid, 1).size(), 3);
  p.Barra1->AnadirFiltroTabla("COD>3");
  // Refreshing the grid also drops the filter: COD>3 alone would leave one row, yet three are
  // shown.
  p.Barra1->ActualizarGrid();
  EXPECT_EQ(FilasGrid(p.Grid, 1).size(), 3);
  // Two placeholders with one value raise a database error instead of running the query half
  // bound.
  EXPECT_THROW(p.Barra1->AnadirFiltroTabla("NOM=? OR NOM=?", {QStringLiteral("A")}), ErrorBaseDatos);
}

TEST_P(Ficha, PrimerCodigoLibreEsUnoEnFicheroVacio) {
  TPantallaFicha p;
  p.OnShow = nullptr;
  p.Barra1->Inicializar(false, true);
  // The file holds 1, 3 and 5, so the next code is 6.
  EXPECT_EQ(p.Barra1->SiguienteCodigoBarra(), 6);
  // A single key has no keys before it, hence the empty text.
  EXPECT_EQ(p.Barra1->ValoresClavesPrevias(), QString());
}

TEST_P(Ficha, CerrarAbandonaLaEdicion) {
  TPantallaFicha p;
  p.OnShow = nullptr;
  p.Barra1->Inicializar(false, false);
  // The bar holds its table in a different member for the local engine than for the other one; the
  // common base class lets the rest of the test treat both alike.
  TDataSet* t = e->Motor() == mbLocal ? static_cast<TDataSet*>(p.Barra1->FicherodeAcceso)
                                      : static_cast<TDataSet*>(p.Barra1->FicherodeAccesoIB);
  ASSERT_NE(t, nullptr);
  // Leaves a changed but unposted record, which Cerrar has to cancel rather than post.
  t->Edit();
  t->FieldByName(QStringLiteral("NOM"))->setValue(QStringLiteral("Z"));
  p.Barra1->Cerrar();
  EXPECT_EQ(t->State(), dsBrowse);
  // Read back from the company's file, not from the dataset: code 1 comes first by COD and must
  // still be named A.
  EXPECT_EQ(e->Filas(401, QStringLiteral("COD")).first().value("NOM"), QVariant(QStringLiteral("A")));
}

INSTANTIATE_TEST_SUITE_P(Motores, Ficha, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

// Local engine only, since the test moves FicherodeAcceso directly. The company is declared before
// the screen, so it is destroyed after it.
TEST(FichaLocal, RegistroAnteriorYSiguienteLeenLaClave) {
  TEmpresaPantalla e(mbLocal);
  TPantallaFicha::CrearFichero(e);
  for (int cod : {1, 3, 5}) e.Insertar(401, {{"COD", cod}, {"NOM", QStringLiteral("N")}});
  TPantallaFicha p;
  p.OnShow = nullptr;
  p.Barra1->Inicializar(true, false);
  QList<int> leidas;
  // The table starts on record 1, so the first step reads 3, the second 5, and the third finds
  // nothing more.
  p.Barra1->RegistroSiguiente();
  leidas << p.Codigo->Valor().toInt();
  p.Barra1->RegistroSiguiente();
  leidas << p.Codigo->Valor().toInt();
  p.Barra1->RegistroSiguiente();  // past the last: nothing changes
  leidas << p.Codigo->Valor().toInt();
  EXPECT_EQ(leidas, QList<int>({3, 5, 5}));
  // The failed step left the table past its end, so one step back lands on 5 and not on 3.
  p.Barra1->RegistroAnterior();  // past the end: the last record
  EXPECT_EQ(p.Codigo->Valor().toInt(), 5);
  // Puts the table on record 3 while the screen still shows 5. Reading 1 next shows that the step
  // starts from the table's position, not from the code on screen.
  p.Barra1->FicherodeAcceso->First();
  p.Barra1->FicherodeAcceso->Next();
  p.Barra1->RegistroAnterior();
  EXPECT_EQ(p.Codigo->Valor().toInt(), 1);
  // A code that is not in the file, so that any rewriting of the field by the failed step would be
  // seen.
  p.Codigo->setText(QStringLiteral("7"));
  p.Barra1->RegistroAnterior();  // before the first: nothing changes
  EXPECT_EQ(p.Codigo->Text(), QStringLiteral("7"));
}

// Bar on file 7 (EJE, SER, COD) with the subaccount name from file 415;
// both files hold COD and NOM. CTB is a second subaccount of the record.
class Compuesta : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->CrearFichero(7,
                    {Definicion("EJE", ftInteger), Definicion("SER", ftInteger), Definicion("COD", ftInteger),
                     Definicion("CTA", ftString, 12), Definicion("NOM", ftString, 30), Definicion("IMP", ftFloat),
                     Definicion("CTB", ftString, 12)},
                    {"EJE", "SER", "COD"});
    e->CrearFichero(415, {Definicion("CTA", ftString, 12), Definicion("NOM", ftString, 30), Definicion("COD", ftInteger)},
                    {"CTA"});
    e->Insertar(415, {{"CTA", "4300"}, {"NOM", "Clientes"}, {"COD", 1}});
    e->Insertar(415, {{"CTA", "4000"}, {"NOM", "Proveedores"}, {"COD", 2}});
    // Number 9 shares only the year with the 2014/2 pair and number 4 only the series, so both
    // keys are needed to leave 1 and 7. CTB is 4000 for number 1 and 4300 for the others.
    for (auto [eje, ser, cod, cta] : {std::tuple{2014, 2, 1, "4300"}, std::tuple{2014, 2, 7, "4000"},
                                      std::tuple{2014, 3, 9, "4300"}, std::tuple{2015, 2, 4, "4000"}})
      e->Insertar(7, {{"EJE", eje}, {"SER", ser}, {"COD", cod}, {"CTA", QString::fromUtf8(cta)}, {"NOM", "x"},
                      {"CTB", cod == 1 ? "4000" : "4300"}});

    f = std::make_unique<TFormulario>();
    f->resize(600, 400);
    // Created before the fields but configured after them, because Aplicar takes pointers to the
    // key fields and the grid.
    b = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra1")});
    auto entero = [this](const char* nombre, const char* campo, int top) {
      return new TEntrada(f.get(), f.get(),
                          {.Name = QString::fromUtf8(nombre), .Left = 10, .Top = top, .Barra = 1,
                           .Field = QString::fromUtf8(campo), .Tipo = Entero});
    };
    eje = entero("Eje", "EJE", 50);
    ser = entero("Ser", "SER", 80);
    cod = entero("Cod", "COD", 110);
    cta = new TEntrada(f.get(), f.get(), {.Name = "Cta", .Left = 10, .Top = 140, .Barra = 1, .Field = "CTA"});
    g = new TTabla(f.get(), f.get(), {.Name = "Grid1", .Top = 180, .Width = 500});
    // NOM_415_CTA shows NOM from file 415 for the subaccount in CTA: 4300 gives Clientes.
    g->setColumns({{"COD", "Nº"}, {"CTA", "Cuenta"}, {"NOM_415_CTA", "Nombre"}, {"EJE", "Ej."}});
    b->Aplicar({.Name = "Barra1", .Fichero = 7, .Botones = BotonesMaestroPrueba(), .Grid = g,
                .CampoClavePrimera = eje, .CampoClaveSegunda = ser, .CampoClaveTercera = cod,
                .CampoFoco = cta, .Ultimo = true, .Construir = true});
    f->OnShow = MostrarVentana;
    f->Loaded();
  }
  // The form goes first, because its bar and grid work on the company's files.
  void TearDown() override {
    f.reset();
    e.reset();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TFormulario> f;
  // The bar, fields and grid are created under the form, so these pointers are valid only until
  // TearDown resets it.
  TBarra* b = nullptr;
  TEntrada *eje = nullptr, *ser = nullptr, *cod = nullptr, *cta = nullptr;
  TTabla* g = nullptr;
};

TEST_P(Compuesta, AbreVaciaYSeAcotaPorLasClavesTecleadas) {
  ASSERT_TRUE(MostrarActiva(f.get()));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // No key has been typed yet, and the grid does not list the whole file by default.
  EXPECT_TRUE(FilasGrid(g, 3).isEmpty());
  EXPECT_EQ(cod->Text(), QString());  // a composite key proposes no number
  eje->setValor(2014);
  b->AcotarFicheroPrimera();  // a third key: the second one narrows
  EXPECT_TRUE(FilasGrid(g, 3).isEmpty());
  ser->setValor(2);
  b->AcotarFicheroSegunda();
  EXPECT_EQ(FilasGrid(g, 3), (QList<QVariantList>{{1, "4300", "Clientes"}, {7, "4000", "Proveedores"}}));
  // The highest number within 2014/2 is 7, so 8 follows; the 9 of series 3 does not count.
  EXPECT_EQ(b->SiguienteCodigoBarra(), 8);
  // The keys before the last one, joined by the separator ÿ.
  EXPECT_EQ(b->ValoresClavesPrevias(), QStringLiteral("2014ÿ2"));

  // The same column in both files is no ambiguity in the extra condition.
  b->AnadirFiltroTabla("COD>?", {2});
  // COD is taken from file 7, where 7 passes. In file 415 the two subaccounts have 1 and 2, so
  // neither row would pass.
  EXPECT_EQ(FilasGrid(g, 1), (QList<QVariantList>{{7}}));
  // Only the extra condition is dropped: year and series still hold, or all four records would
  // appear.
  b->ActualizarGrid();
  EXPECT_EQ(FilasGrid(g, 1), (QList<QVariantList>{{1}, {7}}));

  // Showing every record is for the first key alone.
  b->TodosRegistros = true;
  b->AcotarFicheroSegunda();
  EXPECT_EQ(FilasGrid(g, 1), (QList<QVariantList>{{1}, {7}}));
  cod->setValor(7);
  b->AcotarFicheroTercera();
  EXPECT_EQ(FilasGrid(g, 1), (QList<QVariantList>{{7}}));
}

TEST_P(Compuesta, OrdenDescendentePorLaColumnaEnlazada) {
  // Columns count from 0, so 2 is the linked name and not a column of file 7.
  g->setColumnaOrdenacion(2);
  g->setDescendente(true);
  // Lists the records without any key typed; otherwise there would be no rows to order.
  b->setVisualizarTodos(true);
  ASSERT_TRUE(MostrarActiva(f.get()));
  b->ActualizarGrid();
  // Two records share each name, so only the names at both ends are checked and not which record
  // holds them.
  EXPECT_EQ(FilasGrid(g, 3).first().value(2), QVariant(QStringLiteral("Proveedores")));
  EXPECT_EQ(FilasGrid(g, 3).last().value(2), QVariant(QStringLiteral("Clientes")));
}

// Two columns of file 415 on different subaccounts: each shows the name
// of its own one, and sorting on the second orders by that name.
TEST_P(Compuesta, DosColumnasDelMismoFicheroConClavesDistintas) {
  g->setColumns({{"COD", "Nº"}, {"NOM_415_CTA", "Nombre"}, {"NOM_415_CTB", "Contrapartida"}, {"EJE", "Ej."}});
  // Index 2 is now the name reached through CTB.
  g->setColumnaOrdenacion(2);
  g->setDescendente(true);
  b->setVisualizarTodos(true);
  ASSERT_TRUE(MostrarActiva(f.get()));
  b->ActualizarGrid();
  QList<QVariantList> filas = FilasGrid(g, 3);
  ASSERT_EQ(filas.size(), 4);
  // Only number 1 has Proveedores as its second name, so its place at the top is certain. Sorting
  // by the first name would put 4 or 7 there.
  EXPECT_EQ(filas.first(), (QVariantList{1, "Clientes", "Proveedores"}));
  // The other three tie on Clientes and may come in any order, so the rows are put in code order
  // before the full comparison.
  std::sort(filas.begin(), filas.end(), [](const QVariantList& x, const QVariantList& y) { return x[0].toInt() < y[0].toInt(); });
  EXPECT_EQ(filas, (QList<QVariantList>{{1, "Clientes", "Proveedores"},
                                        {4, "Proveedores", "Clientes"},
                                        {7, "Proveedores", "Clientes"},
                                        {9, "Clientes", "Clientes"}}));
}

TEST_P(Compuesta, SituarFocoEnLaPrimeraClaveVacia) {
  ASSERT_TRUE(MostrarActiva(f.get()));
  cta->Foco();
  eje->setEnabled(false);
  b->SituarFoco();
  EXPECT_EQ(Teclado::Foco(), cta->Edicion);  // the empty key cannot take it; no later one does
  eje->setEnabled(true);
  b->SituarFoco();
  EXPECT_EQ(Teclado::Foco(), eje->Edicion);
  // With every key filled and the CampoFoco field hidden, the focus ends on the first key, where
  // the previous step had it.
  eje->setValor(2014);
  ser->setValor(2);
  cod->setValor(1);
  cta->hide();
  b->SituarFoco();
  EXPECT_EQ(Teclado::Foco(), eje->Edicion);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty());
}

TEST_P(Compuesta, ClaveNumeroAntesDeLaUltimaDaTextoVacio) {
  // A key of this type contributes empty text, but its separator stays, so the parts keep their
  // positions.
  ser->setTipo(Numero);
  eje->setValor(2014);
  ser->setValor(2.5);
  EXPECT_EQ(b->ValoresClavesPrevias(), QStringLiteral("2014ÿ"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Compuesta, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
