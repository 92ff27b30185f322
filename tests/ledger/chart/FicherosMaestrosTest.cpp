// The small master screens worked from the keyboard on every engine: a
// record typed with its code and description, saved, read back by its code
// and deleted; the series screen without the activity column for a company
// of one activity; the analytic subgroups with their two keys and the
// listing narrowed to the group typed, the group bound.

#include <QScopeGuard>
#include <gtest/gtest.h>

#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/report/MotorBandas.h"

#include <functional>

#include "ledger/EmpresaLedger.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "ledger/chart/P05.h"
#include "ledger/books/P09.h"
#include "ledger/chart/P12.h"
#include "ledger/chart/P15.h"
#include "ledger/books/P33.h"
#include "ledger/CamposLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// Puts the master screens through simulated keystrokes and then compares the rows left in the
// company's tables, so typing, reading and storage are checked together. One script runs for the
// entries of kCasos on both engines; an entry supplies the factory, file number, title and field
// names in which the screens differ. The second suite holds the checks that belong to a single
// screen and takes just the engine as its parameter. In both suites the company is created before
// a screen and destroyed after it, and answers to questions are queued before the key that raises
// them.
struct CasoMaestro {
  const char* nombre;
  int fichero;
  QString titulo;
  // The screen, its code and description fields.
  std::function<TFormulario*()> crear;
  // Object names of the widgets, looked up at run time by Campo; a name that matches no TEntrada
  // yields null and stops the test at its ASSERT.
  const char* codigo;
  const char* descripcion;
};

// GoogleTest finds this through argument-dependent lookup and prints the case name on a failure
// instead of the bytes of the struct.
void PrintTo(const CasoMaestro& c, std::ostream* os) { *os << c.nombre; }

// Returns a maker and not a screen because kCasos is built during static initialisation, when no
// QApplication exists yet and a widget cannot be constructed.
template <typename T>
std::function<TFormulario*()> Fabrica() {
  // The new screen has no owner here; the caller must take it, as the test does with a unique_ptr.
  return [] { return new T; };
}

const CasoMaestro kCasos[] = {
    {"Series", 4, "Series de asiento", Fabrica<TF05>(), "Entrada1", "Entrada2"},
    {"TiposVencimientos", 28, "Tipos de Vencimientos", Fabrica<TF12>(), "Entrada1", "Entrada2"},
    {"Conceptos", 19, "Conceptos", Fabrica<TF15>(), "Entrada1", "Entrada2"},
    {"GruposAnalitica", 443, "Grupos analítica", Fabrica<TF33>(), "Codigo", "Nombre"},
};

// The tuple order has to match Combine below: engine first, screen second.
class FicherosMaestros : public ::testing::TestWithParam<std::tuple<TMotorBD, CasoMaestro>> {};

TEntrada* Campo(TFormulario* f, const char* nombre) { return f->findChild<TEntrada*>(QString::fromLatin1(nombre)); }

TEST_P(FicherosMaestros, GrabaLeeYBorraConElTeclado) {
  const auto& [motor, caso] = GetParam();
  // Declared before the screen so that it is destroyed after it.
  TEmpresaLedger e(motor);
  std::unique_ptr<TFormulario> p(caso.crear());
  ASSERT_TRUE(MostrarActiva(p.get()));
  EXPECT_EQ(p->windowTitle(), caso.titulo);
  TEntrada* codigo = Campo(p.get(), caso.codigo);
  TEntrada* descripcion = Campo(p.get(), caso.descripcion);
  ASSERT_TRUE(codigo && descripcion);

  // Codes are kept in upper case.
  codigo->Foco();
  Teclado::Teclear(QStringLiteral("ab"));
  Teclado::Salir();
  // The code field must have passed the focus on by itself, since the description is typed next
  // without another Foco().
  EXPECT_EQ(Teclado::Foco(), descripcion->Edicion);
  Teclado::Teclear(QStringLiteral("Primero"));
  Teclado::Pulsar(Qt::Key_F1);
  // Comparing the whole list also proves that a single row was written.
  EXPECT_EQ(e.Filas(caso.fichero, "COD"), QStringList{"AB:Primero"});

  codigo->Foco();
  Teclado::Teclear(QStringLiteral("AB"));
  Teclado::Salir();
  EXPECT_EQ(descripcion->Text(), QStringLiteral("Primero"));
  // The answer is queued first because the question is raised and answered while F2 is being
  // handled.
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_TRUE(e.Filas(caso.fichero, "COD").isEmpty());
  // One confirmation in the whole run: the delete asked, the save did not.
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, FicherosMaestros,
                         ::testing::Combine(::testing::Values(mbLocal, mbFirebird), ::testing::ValuesIn(kCasos)),
                         [](const auto& i) {
                           // GoogleTest accepts only letters, digits and underscores in a test
                           // name and requires it to be unique, hence the blank-free nombre
                           // instead of titulo.
                           return std::string(NombreMotorPantalla(std::get<0>(i.param))) + std::get<1>(i.param).nombre;
                         });

class PantallasMaestras : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override { e = std::make_unique<TEmpresaLedger>(GetParam()); }
  void TearDown() override {
    // The tests change this shared data; without the reset, Actividades would carry over into the
    // next test.
    DatosPrincipal().Reiniciar();
    e.reset();
  }
  std::unique_ptr<TEmpresaLedger> e;
};

TEST_P(PantallasMaestras, SeriesSinActividadesNoMuestranLaActividad) {
  DatosPrincipal().Actividades = false;
  TF05 p;
  ASSERT_TRUE(MostrarActiva(&p));
  EXPECT_FALSE(p.Actividad->isVisible());
  EXPECT_EQ(p.width(), 380);

  // The flag is changed before a second screen is built, not toggled under the first one.
  DatosPrincipal().Actividades = true;
  TF05 varias;
  ASSERT_TRUE(MostrarActiva(&varias));
  EXPECT_TRUE(varias.Actividad->isVisible());
}

TEST_P(PantallasMaestras, SubgruposDeUnGrupoYSuListado) {
  e->Insertar(443, {{"COD", "A1"}, {"NOM", "Taller"}});
  e->Insertar(443, {{"COD", "B2"}, {"NOM", "Tienda"}});
  // Subgroup 1 already exists under B2, so typing 1 under A1 shows whether both keys identify the
  // record.
  e->Insertar(447, {{"GRU", "B2"}, {"SUB", 1}, {"NOM", "Mostrador"}});
  TF09 p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Grupo->Foco();
  Teclado::Teclear(QStringLiteral("a1"));
  Teclado::Salir();
  p.Codigo->Foco();
  Teclado::Teclear(QStringLiteral("1"));
  Teclado::Salir();
  // A1 with 1 counts as new although B2 with 1 is stored.
  EXPECT_TRUE(p.Barra1->Insertar);
  p.Nombre->Foco();
  Teclado::Teclear(QStringLiteral("Chapa"));
  Teclado::Pulsar(Qt::Key_F1);
  QStringList filas;
  for (const QVariantMap& f : e->Empresa().Filas(447, QStringLiteral("GRU, SUB")))
    filas << f.value("GRU").toString().trimmed() + ':' + f.value("SUB").toString() + ':' +
                 f.value("NOM").toString().trimmed();
  EXPECT_EQ(filas, (QStringList{"A1:1:Chapa", "B2:1:Mostrador"}));

  // The listing of group A1 (kept on screen after the save): the group is
  // a bound value, not SQL text.
  ASSERT_EQ(p.Grupo->Text(), QStringLiteral("A1"));
  p.PrepararListado();
  QVariantList valores;
  // Sql returns the condition with a placeholder and hands the value over through valores.
  EXPECT_EQ(p.Informe1->Filtrado.Sql(EscritorLiteral(), valores), QStringLiteral("GRU=?"));
  EXPECT_EQ(valores, QVariantList{QStringLiteral("A1")});
  // Listed on screen from the bar: that group's subgroups under its name.
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&previews](const TDatosReport& d) { previews << d; });
  // The hook holds a reference to the local list, so it must be removed on any way out, including
  // a failed ASSERT.
  const auto quitar = qScopeGuard([] { EstablecerPreviewListado({}); });
  const auto listar = [&p, &previews] {
    // Emptied on each call, so the second listing is not judged by the pages of the first.
    previews.clear();
    p.Barra1->CrearBarraListados();
    p.Barra1->ElegirSalidaListado();
    QStringList t;
    for (const TDatosReport& d : previews)
      for (const TPaginaBandas& pagina : d.Paginas) t << pagina.Textos();
    return t;
  };
  Mensajes().Limpiar();
  QStringList textos = listar();
  EXPECT_TRUE(textos.contains(QStringLiteral("Subgrupos analítica")))
      << textos.join('|').toStdString() << Mensajes().Textos().join('|').toStdString();
  EXPECT_TRUE(textos.contains(QStringLiteral("Chapa")));
  EXPECT_TRUE(textos.contains(QStringLiteral("Taller")));
  EXPECT_FALSE(textos.contains(QStringLiteral("Mostrador")));
  // Holds for the listing alone, because the messages were cleared just before it.
  EXPECT_EQ(Mensajes().Textos(), QStringList());

  // With the group empty, every group's subgroups.
  p.Barra1->Inicializar(false, false);
  p.PrepararListado();
  // An empty group adds no condition at all; a condition GRU='' would have listed nothing here.
  EXPECT_TRUE(p.Informe1->Filtrado.Vacia());
  textos = listar();
  EXPECT_TRUE(textos.contains(QStringLiteral("Chapa")));
  EXPECT_TRUE(textos.contains(QStringLiteral("Mostrador")));
  EXPECT_TRUE(textos.contains(QStringLiteral("Tienda")));
}

INSTANTIATE_TEST_SUITE_P(Motores, PantallasMaestras, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace
