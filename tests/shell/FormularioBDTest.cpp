// The company selection window over a registry of three companies of the
// accounting program, one of them inactive: the filters, the keys, the
// type-ahead on the sort column, the column rules by program and
// workstation, and the choice handed back.
#include "shell/FormularioBD.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "app/Aplicacion.h"
#include "controls/BotonGrafico.h"
#include "controls/Tabla.h"
#include "controls/Tablero.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Writes a registry of three companies into a temporary root, runs the modal selection window on
// it, and checks what the window shows and which code it hands back. The tests go through
// Ejecutar, which builds the form on the shared application, passes the shown window to the test's
// lambda and returns the code read. Settings of the application are therefore changed before that
// call, and the lambda closes the window itself with Return or Escape. ColumnasBD reuses the same
// fixture with a table of cases for the column rules.
struct TEmpresaRegistro {
  const char* Codigo;
  const char* Nombre;
  const char* NIF;
  const char* Poblacion;
  const char* Baja;
};

class FormularioBDTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Separates the fields of a registry line, so no field text may contain this character.
    const QChar y(0x00FF);
    QStringList lineas{QStringLiteral("VERSION=1")};
    // The order is neither by code nor by name, so a sorted list in the tests comes from the
    // window and not from the file. ABE alone carries the inactive mark, and "abrevadero" is in
    // lower case to tell a sort that ignores case from one that does not.
    const TEmpresaRegistro empresas[] = {{"CAS", "Casa Baja, S.L.", "B30000003", "Toledo", ""},
                                         {"ABE", "Abedul, S.A.", "A20000002", "Alcalá", "*"},
                                         {"ABR", "abrevadero, S.L.", "B10000001", "Burgos", ""}};
    // A line is "BD", the code, "=" and twelve fields found by position: the name is the first,
    // the NIF the sixth and the inactive mark the twelfth. The empty strings hold places and
    // cannot be dropped.
    for (const TEmpresaRegistro& e : empresas)
      lineas << QStringLiteral("BD") + QLatin1String(e.Codigo) + QLatin1Char('=') +
                    QStringList{QString::fromUtf8(e.Nombre), QStringLiteral("Calle Mayor, 1"), QStringLiteral("28013"),
                                QString::fromUtf8(e.Poblacion), QStringLiteral("Madrid"), QString::fromLatin1(e.NIF),
                                QString(), QStringLiteral("2"), QString(), QString(), QString(),
                                QString::fromLatin1(e.Baja)}
                        .join(y);
    raiz.Escribir(QStringLiteral("DUVURO/DUVURO.VZK"), lineas);
    a = AplicacionDuvuroEnRaiz(raiz);
  }

  // Runs the window; Accion works it once it is shown (and closes it).
  QString Ejecutar(std::function<void(TVentanaBD& Ventana)> Accion) {
    TFormularioBD f(*a);
    // The lambda reads the member at each call, so a test moves the window's time by adding to
    // ahora while the window is open.
    f.Reloj = [this] { return ahora; };
    // Registered before Execute, which does not return until the window is closed. The ASSERT
    // inside leaves just this lambda, so a window of another class skips Accion and fails the
    // test.
    AlMostrarseModal([&](QWidget* w) {
      auto* v = qobject_cast<TVentanaBD*>(w);
      ASSERT_NE(v, nullptr);
      // Copied now because the window no longer exists when the test checks that its slot was
      // released.
      slot = v->NumFicheroTemporal;
      Accion(*v);
    });
    f.Execute();
    // The window is gone at this point, so a test must copy what it needs from it inside the
    // lambda.
    EXPECT_EQ(f.Ventana(), nullptr);
    return f.BDLeida;
  }

  TRaizTemporal raiz;
  // Declared after raiz and so destroyed before it: the application goes while its folder still
  // exists.
  std::unique_ptr<TAplicacion> a;
  std::int64_t ahora = 100000;
  int slot = 0;
};

TEST_F(FormularioBDTest, LosFiltrosMuestranActivasInactivasOTodas) {
  QStringList visibles;
  const QString elegida = Ejecutar([&](TVentanaBD& v) {
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Selección de Empresa"));
    EXPECT_TRUE(v.Activas->isChecked());
    // ABR and CAS are active. The current row is the first by code, ABR, although CAS comes first
    // in the file.
    EXPECT_EQ(v.Filas(), 2);
    EXPECT_EQ(v.CodigoActual(), QStringLiteral("ABR"));
    EXPECT_EQ(v.TablaBD->Modelo()->rowCount(), 2);
    // A bar in the wrong state leaves an empty string, which the comparison of the whole list
    // after the window closes reports.
    visibles << (v.BarraActivas->isVisible() ? "Activas" : "");
    v.BotonNoActivas->click();
    EXPECT_EQ(v.Filas(), 1);
    EXPECT_EQ(v.CodigoActual(), QStringLiteral("ABE"));
    visibles << (v.BarraNoActivas->isVisible() && !v.BarraActivas->isVisible() ? "NoActivas" : "");
    v.BotonActivasNoAcvtivas->click();
    EXPECT_EQ(v.Filas(), 3);
    EXPECT_EQ(v.TablaBD->Modelo()->rowCount(), 3);
    visibles << (v.BarraActivasNoActivas->isVisible() ? "Todas" : "");
    v.BotonActivas->click();
    EXPECT_EQ(v.Filas(), 2);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  EXPECT_TRUE(elegida.isEmpty());
  EXPECT_EQ(visibles, QStringList({"Activas", "NoActivas", "Todas"}));
  // The dataset's slot is free again once the window is gone.
  ASSERT_GT(slot, 0);
  // An index of 0 means a free slot. The check before it rules out slot still being 0 because the
  // lambda did not run.
  EXPECT_EQ(a->IndiceFic[slot], 0);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_F(FormularioBDTest, IntroEligeLaFilaActual) {
  const QString elegida = Ejecutar([](TVentanaBD&) {
    // The active rows by code are ABR and CAS, so one step down from the first reaches CAS.
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Pulsar(Qt::Key_Return);
  });
  EXPECT_EQ(elegida, QStringLiteral("CAS"));
}

TEST_F(FormularioBDTest, LasTeclasDePaginaYLasFlechasSeDetienenEnLosExtremos) {
  QStringList codigos;
  Ejecutar([&](TVentanaBD& v) {
    v.ActivasNoActivas->setChecked(true);
    // With the rows ABE, ABR, CAS, 34 goes to CAS, 44 stays there at the end, 43 goes back to ABR,
    // 31 goes to ABE, and the last 43 stays there at the start.
    for (int funcion : {34, 44, 43, 31, 43}) {
      v.Barra1Funcion(v.Barra1, funcion);
      codigos << v.CodigoActual();
    }
    Teclado::Pulsar(Qt::Key_Escape);
  });
  EXPECT_EQ(codigos, QStringList({"CAS", "CAS", "ABR", "ABE", "ABE"}));
}

TEST_F(FormularioBDTest, TeclearBuscaSinMayusculasEnLaColumnaDeOrden) {
  QStringList codigos;
  QString texto;
  const QString elegida = Ejecutar([&](TVentanaBD& v) {
    v.ActivasNoActivas->setChecked(true);
    Teclado::Teclear(QStringLiteral("c"));
    codigos << v.CodigoActual();
    // Sorted by name, whatever the case: Abedul, abrevadero, Casa Baja.
    Teclado::Pulsar(Qt::Key_Right);
    EXPECT_EQ(v.TablaBD->ColumnaOrdenacion(), 1);
    // A long pause, so that the "c" typed before does not become the beginning of the new text.
    ahora += 2000;
    Teclado::Teclear(QStringLiteral("A"));
    codigos << v.CodigoActual();
    ahora += 300;
    // The pauses of 300 keep the text growing: "A" finds Abedul, and "ABR" moves on to abrevadero.
    // The lower-case "b" is kept as a capital, as texto shows.
    Teclado::Teclear(QStringLiteral("b"));
    ahora += 300;
    Teclado::Teclear(QStringLiteral("R"));
    texto = v.CadenaCaracteres();
    codigos << v.CodigoActual();
    // No name begins so: the row stays.
    ahora += 300;
    Teclado::Teclear(QStringLiteral("x"));
    codigos << v.CodigoActual();
    // After the timer the next character starts a new text.
    v.Timer1Timer();
    // The clock has not moved since the "x", so the timer call alone has emptied the text. Were it
    // still there, the "c" would extend a text that matches nothing and the row would stay on ABR.
    Teclado::Teclear(QStringLiteral("c"));
    codigos << v.CodigoActual();
    Teclado::Pulsar(Qt::Key_Return);
  });
  EXPECT_EQ(texto, QStringLiteral("ABR"));
  EXPECT_EQ(codigos, QStringList({"CAS", "ABE", "ABR", "ABR", "CAS"}));
  EXPECT_EQ(elegida, QStringLiteral("CAS"));
}

TEST_F(FormularioBDTest, LasFlechasLateralesMuevenLaColumnaDeOrdenDentroDeLasVisibles) {
  QList<int> columnas;
  Ejecutar([&](TVentanaBD& v) {
    // Records the sort column once after the whole run of presses, not after each one.
    auto pulsar = [&](Qt::Key Tecla, int Veces) {
      for (int i = 0; i < Veces; ++i) Teclado::Pulsar(Tecla);
      columnas << v.TablaBD->ColumnaOrdenacion();
    };
    pulsar(Qt::Key_Left, 1);
    pulsar(Qt::Key_Right, 2);
    // "Año" is hidden in this program: the last column is "Inactiva".
    pulsar(Qt::Key_Right, 4);
    // The trace is 0 (Left at the first column stays), 2, then 5 because four more steps stop at
    // the last visible column, and 4.
    pulsar(Qt::Key_Left, 1);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  EXPECT_EQ(columnas, QList<int>({0, 2, 5, 4}));
}

TEST_F(FormularioBDTest, ElTituloLlevaElUsuario) {
  a->NumeroUsuario = 7;
  QString titulo;
  Ejecutar([&](TVentanaBD& v) {
    titulo = v.windowTitle();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  EXPECT_EQ(titulo, QStringLiteral("Selección de Empresa. Usuario 7"));
}

TEST_F(FormularioBDTest, UnProgramaFueraDeLaFamiliaNoListaEmpresasYEscapeCierra) {
  a->Aplicacion = QStringLiteral("VZKZZZ");
  // Starts at -1 so that a lambda that did not run cannot pass for an empty list.
  int filas = -1;
  const QString elegida = Ejecutar([&](TVentanaBD& v) {
    filas = v.Filas();
    // With no row to choose, Return must leave the window open instead of closing it with an empty
    // code.
    Teclado::Pulsar(Qt::Key_Return);
    EXPECT_TRUE(v.isVisible());
    Teclado::Pulsar(Qt::Key_Escape);
  });
  EXPECT_EQ(filas, 0);
  EXPECT_TRUE(elegida.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// The two groups of flags have opposite senses: NIF, Pob and Pro are true when the column is
// hidden, while Lateral, Inactiva and Ano are true when the part is shown.
struct TCasoColumnas {
  const char* Nombre;
  const char* Programa;
  bool NIF, Pob, Pro;
  bool Lateral, Inactiva, Ano;
  int Anchura;
};

class ColumnasBD : public FormularioBDTest, public ::testing::WithParamInterface<TCasoColumnas> {};

TEST_P(ColumnasBD, SeOcultanSegunElProgramaYElPuesto) {
  const TCasoColumnas& c = GetParam();
  a->Aplicacion = QString::fromLatin1(c.Programa);
  a->NoVerNIF = c.NIF;
  a->NoVerPoblacion = c.Pob;
  a->NoVerProvincia = c.Pro;
  Ejecutar([&](TVentanaBD& v) {
    EXPECT_EQ(!v.TableroLateral->isHidden(), c.Lateral);
    TTabla* t = v.TablaBD;
    EXPECT_EQ(!t->isColumnHidden(5), c.Inactiva);
    EXPECT_EQ(!t->isColumnHidden(6), c.Ano);
    EXPECT_EQ(t->isColumnHidden(2), c.NIF);
    EXPECT_EQ(t->isColumnHidden(3), c.Pob);
    EXPECT_EQ(t->isColumnHidden(4), c.Pro);
    // The code and the name stay visible in every case, even with the three workstation flags set.
    EXPECT_FALSE(t->isColumnHidden(0));
    EXPECT_FALSE(t->isColumnHidden(1));
    // Hidden columns narrow the window: the case with the three flags set expects 972 - 102 - 186
    // - 120 = 564.
    EXPECT_EQ(v.width(), c.Anchura);
    Teclado::Pulsar(Qt::Key_Escape);
  });
}

// The last argument names each case by its Nombre, which must therefore be unique and made of
// characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Programas, ColumnasBD,
    ::testing::Values(TCasoColumnas{"Contabilidad", "DUVURO", false, false, false, true, true, false, 972},
                      TCasoColumnas{"Sociedades", "VZKSOD", false, false, false, true, true, false, 972},
                      TCasoColumnas{"Nominas", "DUVUVU", false, false, false, false, false, false, 872},
                      TCasoColumnas{"Rentas", "VZKREN", false, false, false, false, false, true, 912},
                      TCasoColumnas{"SinIdentidad", "DUVURO", true, true, true, true, true, false,
                                    972 - 102 - 186 - 120}),
    [](const ::testing::TestParamInfo<TCasoColumnas>& i) { return std::string(i.param.Nombre); });

}  // namespace
