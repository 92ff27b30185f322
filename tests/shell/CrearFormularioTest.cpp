// The screen factory: the numbers, form classes and names of the screens,
// the variants by program version, the design years, the caption, the help
// buttons on master bars only and FichaPaso around every request.

#include <QMdiArea>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "app/DatosPrincipal.h"
#include "controls/Formulario.h"
#include "recordbar/Barra.h"
#include "shell/CrearFormulario.h"
#include "shell/Pantallas.h"
#include "support/MensajesGuionados.h"

namespace {

// Every screen number with its form class; 52, 75 and 148 twice.
struct TPantallaParte {
  int Numero;
  const char* Clase;
};
// The expected table, written out apart from the program's own registrations so that the two can
// be compared. Rows that share a number but differ in class are variants chosen by program
// version.
const TPantallaParte pantallasParte[] = {
{280, "TF280"}, {55, "TF55"}, {91, "TF91"}, {130, "TF130"}, {1, "TF01"}, {2, "TF02"},
{3, "TF03"}, {4, "TF04"}, {5, "TF05"}, {9, "TF09"}, {10, "TF10"}, {12, "TF12"},
{15, "TF15"}, {16, "TF16"}, {17, "TF17"}, {31, "TF31"}, {33, "TF33"}, {44, "TF44"},
{74, "TF74"}, {84, "TF84"}, {152, "TF152"}, {153, "TF153"}, {154, "TF154"}, {6, "TF06"},
{18, "TF18"}, {19, "TF19"}, {25, "TF25"}, {30, "TF30"}, {69, "TF69"}, {76, "TF76"},
{81, "TF81"}, {94, "TF94"}, {96, "TF96"}, {117, "TF117"}, {122, "TF122"}, {171, "TF171"},
{172, "TF172"}, {174, "TF174"}, {175, "TF175"}, {7, "TF07H"}, {8, "TF08H"}, {86, "TF86"},
{87, "TF87"}, {180, "TF180"}, {193, "TF193"}, {13, "TF13"}, {20, "TF20"}, {21, "TF21"},
{22, "TF22"}, {36, "TF36"}, {43, "TF43"}, {50, "TF50"}, {68, "TF68"}, {78, "TF78"},
{90, "TF90"}, {107, "TF107"}, {109, "TF109"}, {112, "TF112"}, {115, "TF115"}, {118, "TF118"},
{119, "TF119"}, {132, "TF132"}, {133, "TF133"}, {39, "TF39"}, {40, "TF40"}, {42, "TF42"},
{47, "TF47"}, {48, "TF48"}, {49, "TF49"}, {57, "TF57"}, {59, "TF59"}, {60, "TF60"},
{71, "TF71"}, {85, "TF85"}, {110, "TF110"}, {114, "TF114"}, {143, "TF143"}, {146, "TF146"},
{185, "TF185"}, {14, "TF14"}, {95, "TF95"}, {26, "TF26"}, {27, "TF27"}, {28, "TF28"}, {29, "TF29"},
{32, "TF32"}, {41, "TF41"}, {54, "TF54"}, {56, "TF56"}, {58, "TF58"}, {61, "TF61"},
{62, "TF62"}, {64, "TF64"}, {65, "TF65"}, {66, "TF66"}, {72, "TF72"}, {73, "TF73"},
{77, "TF77"}, {79, "TF79"}, {89, "TF89"}, {95, "TF95"}, {97, "TF97"}, {99, "TF99"},
{101, "TF101"}, {111, "TF111"}, {137, "TF137"}, {46, "TF46"}, {52, "TF52"}, {52, "TFModelo347"},
{53, "TF53"}, {70, "TF70"}, {144, "TF144"}, {184, "TF184"}, {270, "TF270"}, {75, "TF75"},
{75, "TFModelo123"}, {88, "TF88"}, {92, "TF92"}, {98, "TFModelo180"}, {116, "TFModelo115"}, {125, "TF125"},
{145, "TF145"}, {147, "TF147"}, {148, "TF148"}, {148, "TFModelo111"}, {150, "TF150"}, {151, "TF151"},
{155, "TFModelo202_2014"}, {263, "TF263"}, {134, "TF134"}, {135, "TF135"}, {136, "TF136"}, {138, "TF138"},
{140, "TFModelo390"}, {37, "TF37"}, {38, "TF38"}, {67, "TF67"}, {80, "TF80"}, {102, "TF102"},
{104, "TF104"}, {106, "TF106"}, {108, "TF108"}, {113, "TF113"}, {100, "TF100"}, {103, "TF103"},
{105, "TF105"}, {120, "TF120"}, {23, "TF23"}, {45, "TF45"}, {82, "TF82"}, {83, "TF83"},
{156, "TF156"}, {157, "TF157"}, {158, "TF158"}, {149, "TF149"}, {166, "TF166"}, {178, "TF178"},
{179, "TF179"}, {191, "TF191"}, {192, "TF192"}, {250, "TF250"}, {251, "TF251"}, {252, "TF252"},
{253, "TF253"}, {254, "TF254"}, {255, "TF255"}, {256, "TF256"}, {257, "TF257"}, {258, "TF258"},
{259, "TF259"}, {260, "TF260"}, {264, "TF264"}, {265, "TF265"}, {266, "TF266"}, {271, "TF271"},
{272, "TF272"}, {273, "TF273"}, {274, "TF274"}, {275, "TF275"}, {261, "TF261"}, {262, "TF262"},
{267, "TF267"}, {268, "TF268"}, {276, "TF276"}, {277, "TF277"}, {35, "TF35"}, {159, "TF159"},
{160, "TF160"}, {161, "TF161"}, {162, "TF162"}, {163, "TF163"}, {164, "TF164"}, {165, "TF165"},
{167, "TF167"}, {168, "TF168"}, {169, "TF169"}, {170, "TF170"}, {173, "TF173"}, {176, "TF176"},
{177, "TF177"}, {139, "TF139"}, {209, "TF209"}, {213, "TF213"}, {214, "TF214"}, {229, "TF229"},
{233, "TF233"}, {236, "TF236"}, {237, "TF237"}, {238, "TF238"}, {239, "TF239"}, {242, "TF242"},
{247, "TF247"}, {269, "TF269"}, {291, "TF291"}, {295, "TF295"}, {299, "TF299"}, {296, "TF296"},
{289, "TF289"}, {200, "TF200"}, {201, "TF201"}, {202, "TF202"}, {203, "TF203"}, {204, "TF204"},
{24, "TF24"}, {34, "TF34"}, {63, "TF63"}, {93, "TF93"}, {181, "TF181"}, {186, "TF186"},
{187, "TF187"}, {188, "TF188"}, {189, "TF189"}, {190, "TF190"}, {240, "TF240"}
};

// Numbers from 1 to 299 that have no screen.
std::set<int> SinPantalla() {
  std::set<int> sin;
  const std::pair<int, int> tramos[] = {
      {51, 51},   {121, 121}, {123, 124}, {126, 129}, {131, 131}, {141, 142}, {182, 183},
      {194, 199}, {205, 208}, {210, 212}, {215, 228}, {230, 232}, {234, 235}, {241, 241},
      {243, 246}, {248, 249}, {278, 279}, {281, 288}, {290, 290}, {292, 294}, {297, 298}};
  // Both ends of a range are included, so a single number is written twice, as in {51, 51}.
  for (auto [desde, hasta] : tramos)
    for (int n = desde; n <= hasta; ++n) sin.insert(n);
  return sin;
}

// A screen that remembers what it saw while it was created.
class TPantallaPrueba : public TFormulario, public TPantallaConAnos {
 public:
  // FichaPaso is copied in the initialiser list, while the constructor is still running, so it is
  // the value the factory had set for the creation and not the one it leaves afterwards.
  explicit TPantallaPrueba(QWidget* Propietario, bool ConBarras = false)
      : TFormulario(Propietario), fichaAlCrear(DatosPrincipal().FichaPaso) {
    if (ConBarras) {
      maestro = new TBarra(this, this);
      maestro->setObjectName(QStringLiteral("Barra1"));
      detalle = new TBarra(this, this);
      detalle->setObjectName(QStringLiteral("Barra2"));
      // Only the second bar is made a detail bar. The first keeps the type it is built with, which
      // the help tests take as master.
      detalle->setTipoBarra(Detalle1);
    }
  }
  int fichaAlCrear = -1;
  TBarra* maestro = nullptr;
  TBarra* detalle = nullptr;
};

// The exception leaves the constructor, so C++ destroys the finished base and frees the memory;
// the factory never receives a pointer.
class TPantallaQueFalla : public TFormulario {
 public:
  explicit TPantallaQueFalla(QWidget* Propietario) : TFormulario(Propietario) {
    throw std::runtime_error("fichero no disponible");
  }
};

// The flag is captured by value, because the returned function is kept in the registry long after
// this call has ended.
TCrearPantalla Prueba(bool ConBarras = false) {
  return [ConBarras](QWidget* p) -> TFormulario* { return new TPantallaPrueba(p, ConBarras); };
}

// A bar without a help icon counts as not having it; an icon counts only with the hint expected
// from the factory.
bool AyudaColocada(const TBarra* Barra) {
  return Barra->IconoAyuda && Barra->IconoAyuda->toolTip() == QStringLiteral("Visualizar la Ayuda de la Pantalla");
}

class FabricaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatosPrincipal().Reiniciar();
    // Three different years, so that a test can tell which one the factory copied into a screen.
    DatosPrincipal().AnoVersion1 = 2023;
    DatosPrincipal().AnoVersion2 = 2024;
    DatosPrincipal().AnoVersion3 = 2025;
    // Every row creates the same test form; the class name serves only as the key the factory
    // looks up. Only screens 6 and 53 get bars, as the help test uses no others.
    for (const TPantallaParte& p : pantallasParte)
      registro.Registrar(p.Numero, QLatin1String(p.Clase), Prueba(p.Numero == 6 || p.Numero == 53));
    fabrica = std::make_unique<TFabricaPantallas>(registro, DatosPrincipal());
    // Stands in for the placing of the screen. It notes the name and the FichaPaso of that moment,
    // which shows whether the value is still in force after the constructor has returned.
    fabrica->Colocar = [this](TFormulario& f) {
      colocadas.append(f.objectName());
      fichaAlColocar = DatosPrincipal().FichaPaso;
    };
  }
  void TearDown() override { DatosPrincipal().Reiniciar(); }

  TPantallaPrueba* Crear(int Numero, const QString& Nombre, int Ayuda, int Version = 15300) {
    // The cast holds because this registry creates nothing but TPantallaPrueba. A null result, for
    // a number without a screen, stays null.
    return static_cast<TPantallaPrueba*>(fabrica->CrearFormulario(Numero, Nombre, Ayuda, &propietario, Version));
  }

  QWidget propietario;
  TRegistroPantallas registro;
  // Declared after the registry and the owner, so it is destroyed before both of them.
  std::unique_ptr<TFabricaPantallas> fabrica;
  QStringList colocadas;
  int fichaAlColocar = -1;
};

// A request and its expected outcome. FichaAntes is FichaPaso before the call, FichaAlCrear what
// the form must see in its constructor; a year of 0 means that the factory sets none.
struct TCasoFabrica {
  const char* Caso;
  int Numero;
  int FichaAntes;
  int Version;
  const char* Clase;   // empty: nothing created
  const char* Nombre;  // component name
  const char* Titulo;
  int FichaAlCrear;
  int AnoVersion, AnoMensual, AnoTrimestral;
};

// The pairs around a version mark the exact limit: 52 changes class between 15199 and 15200, 75
// and 148 between 15299 and 15300, and the component name stays the same. Screen 11 opens 44 with
// FichaPaso 4 and the plain title, while asking for 44 itself with FichaPaso 4 adds the plan to
// the title.
const TCasoFabrica casosFabrica[] = {
    {"Once", 11, 0, 15300, "TF44", "F44", "Clientes", 4, 0, 0, 0},
    {"CuarentaYCuatroPlan1990", 44, 4, 15300, "TF44", "F44", "Clientes (plan 1990)", 4, 0, 0, 0},
    {"CuarentaYCuatro", 44, 0, 15300, "TF44", "F44", "Clientes", 0, 0, 0, 0},
    {"Modelo347Anterior", 52, 0, 15199, "TF52", "F52", "Clientes", 0, 0, 0, 0},
    {"Modelo347", 52, 0, 15200, "TFModelo347", "F52", "Clientes", 0, 2023, 0, 0},
    {"Modelo123Anterior", 75, 0, 15299, "TF75", "F75", "Clientes", 0, 0, 0, 0},
    {"Modelo123", 75, 0, 15300, "TFModelo123", "F75", "Clientes", 0, 0, 2024, 2025},
    {"Modelo111Anterior", 148, 0, 15299, "TF148", "F148", "Clientes", 0, 0, 0, 0},
    {"Modelo111", 148, 0, 15300, "TFModelo111", "F148", "Clientes", 0, 0, 2024, 2025},
    {"Modelo180", 98, 0, 15300, "TFModelo180", "F98", "Clientes", 0, 2023, 0, 0},
    {"Modelo115", 116, 0, 15300, "TFModelo115", "F116", "Clientes", 0, 0, 2024, 2025},
    {"Modelo390", 140, 0, 15300, "TFModelo390", "F140", "Clientes", 0, 0, 0, 0},
    {"Modelo202", 155, 0, 15300, "TFModelo202_2014", "F155", "Clientes", 0, 2025, 0, 0},
    {"FacturasExpedidas", 7, 0, 15300, "TF07H", "F07H", "Clientes", 0, 0, 0, 0},
    {"FacturasRecibidas", 8, 3, 15300, "TF08H", "F08H", "Clientes", 3, 0, 0, 0},
    {"Seis", 6, 0, 15300, "TF06", "F06", "Clientes", 0, 0, 0, 0},
    {"CientoCincuentaYDos", 152, 0, 15300, "TF152", "F152", "Clientes", 0, 0, 0, 0},
    {"Cero", 0, 5, 15300, "", "", "", 0, 0, 0, 0},
    {"SinPantalla", 51, 5, 15300, "", "", "", 0, 0, 0, 0},
    {"FueraDeTabla", 300, 0, 15300, "", "", "", 0, 0, 0, 0},
};

class FabricaCasosTest : public FabricaTest, public ::testing::WithParamInterface<TCasoFabrica> {};

TEST_P(FabricaCasosTest, CreaLaFormaConSuNombreTituloYAnos) {
  const TCasoFabrica& c = GetParam();
  DatosPrincipal().FichaPaso = c.FichaAntes;
  // Every case asks for the same title, so any difference in the caption comes from the factory.
  TPantallaPrueba* f = Crear(c.Numero, QStringLiteral("Clientes"), 0, c.Version);
  // A request uses up FichaPaso even when it creates nothing: the case for number 51 starts with 5
  // and must end with 0.
  EXPECT_EQ(DatosPrincipal().FichaPaso, 0);
  if (!*c.Clase) {
    EXPECT_EQ(f, nullptr);
    EXPECT_TRUE(colocadas.isEmpty());
    return;
  }
  ASSERT_NE(f, nullptr);
  // Number 11 is only another way to ask for 44, so the registry, the class and the list of open
  // screens are all looked up under 44.
  const TEntradaPantalla* e = registro.Buscar(c.Numero == 11 ? 44 : c.Numero, QLatin1String(c.Clase));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(ClaseDePantalla(c.Numero == 11 ? 44 : c.Numero, c.Version), QLatin1String(c.Clase));
  EXPECT_EQ(f->objectName(), QLatin1String(c.Nombre));
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.Titulo));
  EXPECT_EQ(f->fichaAlCrear, c.FichaAlCrear);
  // Placing happens before FichaPaso is cleared, so it must see the same value as the constructor.
  EXPECT_EQ(fichaAlColocar, c.FichaAlCrear);
  EXPECT_EQ(f->AnoVersion, c.AnoVersion);
  EXPECT_EQ(f->AnoVersionMensual, c.AnoMensual);
  EXPECT_EQ(f->AnoVersionTrimestral, c.AnoTrimestral);
  // Also shows that the screen was placed exactly once.
  EXPECT_EQ(colocadas, QStringList{QLatin1String(c.Nombre)});
  EXPECT_EQ(fabrica->Abiertas().Buscar(c.Numero == 11 ? 44 : c.Numero), f);
}

// The case's text becomes part of the test's name, so it must be unique in the table and made of
// letters and digits only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Fabrica, FabricaCasosTest, ::testing::ValuesIn(casosFabrica),
                         [](const auto& i) { return std::string(i.param.Caso); });

TEST_F(FabricaTest, AyudaSoloEnBarrasMaestras) {
  // Screen 53 always gets the help button; screen 6 only with a help context.
  TPantallaPrueba* f53 = Crear(53, QStringLiteral("IVA"), 0);
  ASSERT_NE(f53, nullptr);
  EXPECT_TRUE(AyudaColocada(f53->maestro));
  EXPECT_FALSE(AyudaColocada(f53->detalle));

  TPantallaPrueba* f6 = Crear(6, QStringLiteral("Asientos"), 0);
  ASSERT_NE(f6, nullptr);
  EXPECT_FALSE(AyudaColocada(f6->maestro));
  // Freed first, so that the second request, with a help context, is not made while a screen 6 is
  // still open.
  delete f6;
  TPantallaPrueba* otra = Crear(6, QStringLiteral("Asientos"), 7);
  ASSERT_NE(otra, nullptr);
  EXPECT_TRUE(AyudaColocada(otra->maestro));
  EXPECT_FALSE(AyudaColocada(otra->detalle));
}

// Finds the screens that get help without a help context by asking for every row of the table with
// context 0 and noting which ones use the help function.
TEST_F(FabricaTest, LasDiecisieteDeclaracionesLlevanAyuda) {
  std::vector<int> llevan;
  // Replaces the search for real bars, which most of the test forms lack. Each form reports one
  // master bar, whose function notes the screen, and one detail bar, whose function fails the test
  // if it is ever called.
  fabrica->Barras = [&llevan](TFormulario& f) {
    const int numero = NumeroDePantalla(f.objectName());
    // The number is copied into the function, which runs after this one has returned.
    return std::vector<TBarraAyuda>{{true, [&llevan, numero] { llevan.push_back(numero); }},
                                    {false, [] { ADD_FAILURE() << "ayuda en una barra de detalle"; }}};
  };
  // The three older classes need a version below their limits; 15000 is below both 15200 and
  // 15300, so both variants of 52, 75 and 148 are requested.
  for (const TPantallaParte& p : pantallasParte) Crear(p.Numero, QStringLiteral("x"), 0, p.Clase == QLatin1String("TF52") || p.Clase == QLatin1String("TF75") || p.Clase == QLatin1String("TF148") ? 15000 : 15300);
  std::sort(llevan.begin(), llevan.end());
  // Both variants of a number may have been noted. unique removes only equal neighbours, hence the
  // sort before it.
  llevan.erase(std::unique(llevan.begin(), llevan.end()), llevan.end());
  const std::vector<int> esperadas{52, 53, 75, 98, 116, 125, 134, 135, 136, 138, 140, 144, 145, 148, 155, 263, 270};
  EXPECT_EQ(llevan, esperadas);
}

// Uses a registry of its own, in which both screens fail in their constructor, to check that the
// exception reaches the caller and that nothing remains of the request.
TEST_F(FabricaTest, UnErrorDeLaPantallaLlegaAlLlamanteConLaFichaComoEstaba) {
  TRegistroPantallas conFallo;
  conFallo.Registrar(6, QStringLiteral("TF06"), &CrearPantalla<TPantallaQueFalla>);
  conFallo.Registrar(44, QStringLiteral("TF44"), &CrearPantalla<TPantallaQueFalla>);
  TFabricaPantallas f(conFallo, DatosPrincipal());
  bool colocada = false;
  f.Colocar = [&colocada](TFormulario&) { colocada = true; };

  DatosPrincipal().FichaPaso = 7;
  EXPECT_THROW(f.CrearFormulario(6, QStringLiteral("Asientos"), 0, &propietario, 15300), std::runtime_error);
  // Unlike a request that succeeds, which leaves 0, a failed one puts back the value found before
  // it.
  EXPECT_EQ(DatosPrincipal().FichaPaso, 7);
  DatosPrincipal().FichaPaso = 0;
  // For number 11 the factory sets FichaPaso to 4 during the creation; after the failure it must
  // be the earlier 0 and not that 4.
  EXPECT_THROW(f.CrearFormulario(11, QStringLiteral("Clientes"), 0, &propietario, 15300), std::runtime_error);
  EXPECT_EQ(DatosPrincipal().FichaPaso, 0);
  EXPECT_FALSE(colocada);
  EXPECT_EQ(f.Abiertas().Buscar(6), nullptr);
  EXPECT_TRUE(f.Abiertas().Numeros().isEmpty());
}

TEST_F(FabricaTest, UnaPantallaLiberadaDejaDeEstarAbierta) {
  TPantallaPrueba* f = Crear(6, QStringLiteral("Asientos"), 0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fabrica->Abiertas().Numeros(), QList<int>{6});
  // The form is deleted directly, without a call to the factory, so the list of open screens has
  // to notice it by itself.
  delete f;
  EXPECT_EQ(fabrica->Abiertas().Buscar(6), nullptr);
  EXPECT_TRUE(fabrica->Abiertas().Numeros().isEmpty());
}

TEST(NombresPantallaTest, NumeroDeSuNombre) {
  // A name is F, digits and at most one capital letter: F60A gives 60, while F07HH and F6a give
  // -1. F00 gives 0, so zero is a valid number and only -1 means that the name is no screen's.
  const std::pair<const char*, int> casos[] = {{"F06", 6},   {"F44", 44},   {"F152", 152}, {"F07H", 7},
                                               {"F08H", 8},  {"F60A", 60},  {"F00", 0},    {"FPyG", -1},
                                               {"F07HH", -1}, {"Barra1", -1}, {"F", -1},     {"F6a", -1}};
  for (auto [nombre, numero] : casos) EXPECT_EQ(NumeroDePantalla(QLatin1String(nombre)), numero) << nombre;
  // Numbers below ten are padded to two digits; longer ones are left as they are.
  EXPECT_EQ(NombreDePantalla(6), QStringLiteral("F06"));
  EXPECT_EQ(NombreDePantalla(152), QStringLiteral("F152"));
}

// The class the factory asks for every screen of the table is the table's.
TEST(RegistroPantallasTest, ClaseDeCadaPantalla) {
  for (const TPantallaParte& p : pantallasParte) {
    const QString clase = QLatin1String(p.Clase);
    // These classes are chosen only below a version limit, so they are asked for with 15000; the
    // variants that replace them need 15300.
    const bool anterior = clase == QLatin1String("TF52") || clase == QLatin1String("TF75") || clase == QLatin1String("TF148");
    const bool variante = clase == QLatin1String("TFModelo347") || clase == QLatin1String("TFModelo123") ||
                          clase == QLatin1String("TFModelo111");
    const int version = anterior ? 15000 : 15300;
    EXPECT_EQ(ClaseDePantalla(p.Numero, version), clase) << p.Numero;
    if (!anterior && !variante) {
      // A class without variants must not depend on the version, so the old one has to give the
      // same answer.
      EXPECT_EQ(ClaseDePantalla(p.Numero, 15000), clase) << p.Numero;
    }
  }
}

// What every folder registers is a screen of the table, under its number
// and class, and once.
TEST(RegistroPantallasTest, LosRegistrosDeLasCarpetasCoincidenConLaTabla) {
  // A set for each number, because 52, 75 and 148 have two classes; a repeated row adds nothing.
  std::map<int, std::set<QString>> tabla;
  for (const TPantallaParte& p : pantallasParte) tabla[p.Numero].insert(QLatin1String(p.Clase));
  // From 1 to 299, less the 68 numbers without a screen and the alias 11, leaves 230.
  EXPECT_EQ(tabla.size(), 230u);
  const std::set<int> sin = SinPantalla();
  EXPECT_EQ(sin.size(), 68u);
  // 11 is an alias of 44; every other number is in one list.
  for (int n = 1; n <= 299; ++n)
    if (n != 11) {
      // Two truth values that differ mean that the number is in exactly one list: neither
      // forgotten nor in both.
      EXPECT_NE(tabla.count(n) > 0, sin.count(n) > 0) << n;
    }
  EXPECT_EQ(tabla.count(11), 0u);

  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  std::set<std::pair<int, QString>> vistas;
  // Checks in one direction only: each registration must be in the table, but a table row that no
  // folder registers does not fail here.
  for (const TEntradaPantalla& e : registro.Entradas()) {
    EXPECT_EQ(sin.count(e.Numero), 0u) << e.Numero;
    // Must stop the test, because the index on the next line would add an empty set for an unknown
    // number.
    ASSERT_EQ(tabla.count(e.Numero), 1u) << e.Numero;
    EXPECT_EQ(tabla[e.Numero].count(e.Clase), 1u) << e.Numero << " " << e.Clase.toStdString();
    // insert reports false when the same number and class were already seen, so a double
    // registration fails; two classes under one number are allowed.
    EXPECT_TRUE(vistas.insert({e.Numero, e.Clase}).second) << e.Numero;
    EXPECT_TRUE(static_cast<bool>(e.Crear)) << e.Numero;
  }
}

}  // namespace
