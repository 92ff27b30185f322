#include "shell/FormularioBD.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

#include "support/widgets/Teclado.h"

namespace {

TFilaBD Fila(const char* Dat, const char* Emp, const char* Baj, const char* Pob = "Madrid") {
  return {{QString::fromUtf8(Dat), QString::fromUtf8(Emp), QStringLiteral("B11111111"), QString::fromUtf8(Pob),
           QStringLiteral("Madrid"), QString::fromUtf8(Baj), QString()}};
}

// Three companies of the registry, one of them inactive.
QVector<TFilaBD> TresEmpresas() {
  return {Fila("CAS", "Casa Baja, S.L.", "", "Toledo"), Fila("ABE", "Abedul, S.A.", "*", "Alcalá"),
          Fila("ABR", "abrevadero, S.L.", "", "Burgos")};
}

struct TVentana {
  std::int64_t ahora = 100000;
  TVentanaBD ventana;
  explicit TVentana(const QString& Programa = QStringLiteral("DUVURO"), bool NIF = false, bool Pob = false,
                    bool Pro = false, QVector<TFilaBD> Filas = TresEmpresas())
      : ventana(Programa, NIF, Pob, Pro, 0, std::move(Filas), [this] { return ahora; }) {}
};

TEST(FormularioBDTest, LosFiltrosMuestranActivasInactivasOTodas) {
  TVentana v;
  EXPECT_EQ(v.ventana.windowTitle(), QStringLiteral("Selección de Empresa"));
  EXPECT_EQ(v.ventana.Filtro(), TVentanaBD::Activas);
  EXPECT_EQ(v.ventana.Filas(), 2);
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("ABR"));
  v.ventana.VisualizarBD(TVentanaBD::NoActivas);
  EXPECT_EQ(v.ventana.Filas(), 1);
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("ABE"));
  v.ventana.VisualizarBD(TVentanaBD::ActivasNoActivas);
  EXPECT_EQ(v.ventana.Filas(), 3);
  // The side panel's buttons choose the same filters.
  v.ventana.findChild<QToolButton*>(QStringLiteral("BotonNoActivas"))->click();
  EXPECT_EQ(v.ventana.Filtro(), TVentanaBD::NoActivas);
  EXPECT_EQ(v.ventana.Filas(), 1);
  v.ventana.findChild<QToolButton*>(QStringLiteral("BotonActivas"))->click();
  EXPECT_EQ(v.ventana.Filas(), 2);
}

TEST(FormularioBDTest, LasTeclasDePaginaSeDetienenEnLosExtremos) {
  TVentana v;
  v.ventana.VisualizarBD(TVentanaBD::ActivasNoActivas);
  v.ventana.Barra1Funcion(34);
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("CAS"));
  v.ventana.Barra1Funcion(44);
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("CAS"));
  v.ventana.Barra1Funcion(43);
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("ABR"));
  v.ventana.Barra1Funcion(31);
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("ABE"));
}

TEST(FormularioBDTest, ElTituloLlevaElUsuario) {
  TVentanaBD v(QStringLiteral("DUVURO"), false, false, false, 7, TresEmpresas());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Selección de Empresa. Usuario 7"));
}

TEST(FormularioBDTest, TeclearBuscaSinMayusculasEnLaColumnaDeOrden) {
  TVentana v;
  v.ventana.VisualizarBD(TVentanaBD::ActivasNoActivas);
  v.ventana.Barra1Funcion('C');
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("CAS"));
  v.ahora += 300;
  v.ventana.Barra1Funcion('A');
  EXPECT_EQ(v.ventana.CadenaCaracteres(), QStringLiteral("CA"));
  // Sorted by name: "abrevadero" after "Abedul" whatever the case.
  v.ventana.Barra1Funcion(42);
  EXPECT_EQ(v.ventana.ColumnaOrden(), 1);
  v.ahora += 2000;
  v.ventana.Barra1Funcion('A');
  v.ahora += 100;
  v.ventana.Barra1Funcion('B');
  v.ahora += 100;
  v.ventana.Barra1Funcion('R');
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("ABR"));
  v.ventana.Timer1Timer();
  v.ventana.Barra1Funcion('C');
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("CAS"));
}

TEST(FormularioBDTest, LasFlechasCambianLaColumnaDeOrdenDentroDeLasVisibles) {
  TVentana v;
  v.ventana.Barra1Funcion(41);
  EXPECT_EQ(v.ventana.ColumnaOrden(), 0);
  v.ventana.Barra1Funcion(42);
  v.ventana.Barra1Funcion(42);
  EXPECT_EQ(v.ventana.ColumnaOrden(), 2);
  // The chosen row stays chosen when the order changes.
  v.ventana.Barra1Funcion(42);
  EXPECT_EQ(v.ventana.ColumnaOrden(), 3);
  EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("ABR"));
  v.ventana.Barra1Funcion(42);
  v.ventana.Barra1Funcion(42);
  EXPECT_EQ(v.ventana.ColumnaOrden(), 5);
  // "Año" is hidden in this program: the last column is "Inactiva".
  v.ventana.Barra1Funcion(42);
  EXPECT_EQ(v.ventana.ColumnaOrden(), 5);
}

struct TCasoColumnas {
  const char* Programa;
  bool NIF, Pob, Pro;
  bool Lateral, Inactiva, Ano;
  int Anchura;
};

class ColumnasBD : public ::testing::TestWithParam<TCasoColumnas> {};

TEST_P(ColumnasBD, SeOcultanSegunElProgramaYElPuesto) {
  const TCasoColumnas& c = GetParam();
  TVentana v(QString::fromLatin1(c.Programa), c.NIF, c.Pob, c.Pro);
  EXPECT_EQ(!v.ventana.TableroLateral()->isHidden(), c.Lateral);
  QTableView* t = v.ventana.TablaBD();
  EXPECT_EQ(!t->isColumnHidden(5), c.Inactiva);
  EXPECT_EQ(!t->isColumnHidden(6), c.Ano);
  EXPECT_EQ(t->isColumnHidden(2), c.NIF);
  EXPECT_EQ(t->isColumnHidden(3), c.Pob);
  EXPECT_EQ(t->isColumnHidden(4), c.Pro);
  EXPECT_EQ(v.ventana.width(), c.Anchura);
}

INSTANTIATE_TEST_SUITE_P(
    Programas, ColumnasBD,
    ::testing::Values(TCasoColumnas{"DUVURO", false, false, false, true, true, false, 972},
                      TCasoColumnas{"VZKSOD", false, false, false, true, true, false, 972},
                      TCasoColumnas{"DUVUVU", false, false, false, false, false, false, 872},
                      TCasoColumnas{"VZKREN", false, false, false, false, false, true, 912},
                      TCasoColumnas{"DUVURO", true, true, true, true, true, false, 972 - 102 - 186 - 120}));

TEST(FormularioBDTest, IntroEligeLaFilaYEscapeSaleSinElegir) {
  {
    TVentana v;
    ASSERT_TRUE(MostrarActiva(&v.ventana));
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Pulsar(Qt::Key_Return);
    EXPECT_EQ(v.ventana.BDLeida, QStringLiteral("CAS"));
    EXPECT_EQ(v.ventana.result(), QDialog::Accepted);
  }
  {
    TVentana v;
    ASSERT_TRUE(MostrarActiva(&v.ventana));
    Teclado::Teclear(QStringLiteral("c"));
    EXPECT_EQ(v.ventana.CodigoActual(), QStringLiteral("CAS"));
    Teclado::Pulsar(Qt::Key_Escape);
    EXPECT_TRUE(v.ventana.BDLeida.isEmpty());
    EXPECT_EQ(v.ventana.result(), QDialog::Rejected);
  }
}

TEST(FormularioBDTest, SinEmpresasLaVentanaSeMuestraYEscapeLaCierra) {
  TVentana v(QStringLiteral("DUVURO"), false, false, false, {});
  ASSERT_TRUE(MostrarActiva(&v.ventana));
  EXPECT_EQ(v.ventana.Filas(), 0);
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_TRUE(v.ventana.BDLeida.isEmpty());
  Teclado::Pulsar(Qt::Key_Escape);
  EXPECT_EQ(v.ventana.result(), QDialog::Rejected);
}

}  // namespace
