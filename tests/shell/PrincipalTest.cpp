// The main window: caption by product, splash look by marker files, the
// start-up path (login, company count and choice, opening, failures and
// their messages), no screen before the company is open, and the menu.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Formulario.h"
#include "controls/VentanaPantalla.h"
#include "shell/P00.h"
#include "shell/PaginasImpresas.h"
#include "shell/Splash.h"
#include "support/MensajesGuionados.h"

namespace {

TEST(TituloProductoTest, TituloYCodigoDeImagenPorProducto) {
  struct {
    bool deposito, sociedades;
    const char* titulo;
    const char* codigo;
  } casos[] = {
      {true, true, "Depósito de Cuentas/Impuesto de Sociedades", "DYS"},
      {true, false, "Depósito de Cuentas", "CUE"},
      {false, true, "Impuesto de Sociedades", "SOD"},
      {false, false, "Contabilidad General", ""},
  };
  for (const auto& c : casos) {
    // The code starts as "X" so that the last case, which expects an empty code, fails if
    // TituloProducto leaves the argument untouched.
    QString titulo, codigo = QStringLiteral("X");
    TF00::TituloProducto(c.deposito, c.sociedades, titulo, codigo);
    EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(codigo, QLatin1String(c.codigo));
  }
}

// The winner follows the function's own precedence, not the position in the list: VELT.ICO comes
// before VZK.ICO in the third case and VZK still wins, while GORVANTI.ICO beats VZK.ICO. Unknown
// files give Ninguna, and the last case matches a name in lower case.
TEST(MarcaSplashTest, LaPrimeraDeLaTablaQueEste) {
  struct {
    QStringList ficheros;
    TMarcaSplash marca;
  } casos[] = {
      {{}, TMarcaSplash::Ninguna},
      {{"DUVURO.EXE", "LOGO.JPG"}, TMarcaSplash::Ninguna},
      {{"VELT.ICO", "VZK.ICO"}, TMarcaSplash::VZK},
      {{"TERCERO.ICO", "QUIRVO.ICO"}, TMarcaSplash::Quirvo},
      {{"TERCERO.ICO", "GORVANTI.ICO", "VZK.ICO"}, TMarcaSplash::Gorvanti},
      {{"SAAS.ICO", "VELT.ICO"}, TMarcaSplash::SaaS},
      {{"TERCERO.ICO"}, TMarcaSplash::Tercero},
      {{"velt.ico"}, TMarcaSplash::Velt},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ElegirMarcaSplash(c.ficheros), c.marca) << c.ficheros.join(QLatin1Char(',')).toStdString();
  // Ninguna still yields an image name, so a folder without a marker file shows ImagenVZK.
  EXPECT_EQ(ImagenMarcaSplash(TMarcaSplash::Ninguna), QStringLiteral("ImagenVZK"));
  EXPECT_EQ(ImagenMarcaSplash(TMarcaSplash::Tercero), QStringLiteral("ImagenTercero"));
}

TEST(SplashTest, ComponentesPorNombreYMarcaDeLaCarpeta) {
  QTemporaryDir carpeta;
  // The unnamed QFile creates an empty VELT.ICO and closes it at the end of the statement. The
  // file has to exist before the splash looks into the folder; being there is enough, since
  // nothing is written to it.
  QFile(carpeta.filePath(QStringLiteral("VELT.ICO"))).open(QIODevice::WriteOnly);
  TFSplash splash(carpeta.path());
  EXPECT_EQ(splash.Marca(), TMarcaSplash::Velt);
  EXPECT_EQ(splash.size(), QSize(493, 288));
  for (const char* nombre : {"Tablero1", "ImagenVZK", "ImagenVelt", "ImagenQuirvo", "ImagenSaaS", "ImagenTercero",
                             "ImagenGorvanti", "Barra", "LabelProceso1", "LabelProceso2"})
    EXPECT_NE(splash.findChild<QWidget*>(QLatin1String(nombre)), nullptr) << nombre;
  // In Qt a child counts as visible only when its ancestors are shown too, so without show() the
  // check on ImagenVelt would fail and the one on ImagenVZK would prove nothing.
  splash.show();
  EXPECT_TRUE(splash.findChild<QWidget*>(QStringLiteral("ImagenVelt"))->isVisible());
  EXPECT_FALSE(splash.findChild<QWidget*>(QStringLiteral("ImagenVZK"))->isVisible());
}

// Stands in for screens 6 and 44, whose tests only need something that opens under a title and
// agrees to close.
class TPantallaSimple : public TFormulario {
 public:
  explicit TPantallaSimple(QWidget* p) : TFormulario(p) {
    // The screen frees itself when it is closed.
    OnClose = [](QObject*, TCloseAction& Accion) { Accion = caFree; };
  }
};

// A screen taller than any work area of the tests: a field at its top
// and one at its foot; it asks before closing and frees itself.
class TPantallaAlta : public TFormulario {
 public:
  explicit TPantallaAlta(QWidget* p) : TFormulario(p) {
    // 1400 is twice the 700 height that its test gives the main window. Abajo, at 1360 with height
    // 21, still lies inside the screen but too far from Arriba for both to be in view together.
    resize(500, 1400);
    Arriba = new QLineEdit(this);
    Arriba->setObjectName(QStringLiteral("Arriba"));
    Arriba->setGeometry(10, 10, 100, 21);
    Abajo = new QLineEdit(this);
    Abajo->setObjectName(QStringLiteral("Abajo"));
    Abajo->setGeometry(10, 1360, 100, 21);
    // Cerrar is read when the close is asked for, not when the handler is installed, so a test can
    // have the same screen refuse first and agree later.
    OnClose = [this](QObject*, TCloseAction& Accion) { Accion = Cerrar ? caFree : caNone; };
  }
  QLineEdit* Arriba;
  QLineEdit* Abajo;
  // While false the screen answers a close with caNone and stays.
  bool Cerrar = false;
};

// A screen that opens smaller than the work area and grows past it when it
// shows its lower panel, as a screen does when a page or a panel appears;
// it counts its showings.
class TPantallaCreciente : public TFormulario {
 public:
  explicit TPantallaCreciente(QWidget* p) : TFormulario(p) {
    // 300 fits the work area of its test, so the screen starts without scrolling. Abajo is placed
    // at 1360, beyond the bottom edge, and stays hidden until MostrarPanel.
    resize(500, 300);
    Arriba = new QLineEdit(this);
    Arriba->setObjectName(QStringLiteral("Arriba"));
    Arriba->setGeometry(10, 10, 100, 21);
    Abajo = new QLineEdit(this);
    Abajo->setObjectName(QStringLiteral("Abajo"));
    Abajo->setGeometry(10, 1360, 100, 21);
    Abajo->hide();
    // Lets the test tell a screen that was merely moved inside its window from one that was shown
    // afresh, which would run OnShow a second time.
    OnShow = [this](QObject*) { ++Mostrada; };
    OnClose = [this](QObject*, TCloseAction& Accion) { Accion = Cerrar ? caFree : caNone; };
  }
  // Only the height changes. MostrarPanel(400) gives 500x400, with Abajo still below the edge;
  // MostrarPanel(1400) gives 500x1400, which takes in Abajo at 1360 to 1380.
  void MostrarPanel(int Alto) {
    Abajo->show();
    resize(width(), Alto);
  }
  QLineEdit* Arriba;
  QLineEdit* Abajo;
  int Mostrada = 0;
  bool Cerrar = false;
};

// The main window over scripted start-up steps that record their calls.
class PrincipalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // DatosPrincipal() is shared state that outlives the fixture. It is reset here and again in
    // TearDown so that values written by one test, such as CuentaPaso or AnoVersion1, do not reach
    // the next.
    DatosPrincipal().Reiniciar();
    registro.Registrar(6, QStringLiteral("TF06"), &CrearPantalla<TPantallaSimple>);
    registro.Registrar(44, QStringLiteral("TF44"), &CrearPantalla<TPantallaSimple>);
    registro.Registrar(21, QStringLiteral("TF21"), &CrearPantalla<TPantallaAlta>);
    registro.Registrar(22, QStringLiteral("TF22"), &CrearPantalla<TPantallaCreciente>);
    // Screens may still be added to registro after this point: a later test registers screen 13
    // once the window exists and expects it to open.
    ventana = std::make_unique<TF00>(registro);
    // True does not mean the same in each step. From Inicializar it ends the program, from
    // GestionarUsuarios it rejects the user and from Abrir it reports a failure, but from
    // SalidaBasedeDatos and CargarEmpresa it means success.
    TF00::TPasos& p = ventana->Pasos;
    p.Inicializar = [this] {
      llamadas << QStringLiteral("Inicializar");
      return inicializar;
    };
    p.GestionarUsuarios = [this] {
      llamadas << QStringLiteral("GestionarUsuarios");
      return rechazarUsuario;
    };
    p.LeerBasesdeDatos = [this] {
      llamadas << QStringLiteral("LeerBasesdeDatos");
      return empresas;
    };
    // Accepts EMP1 and EMP2 only. An empty name is refused in silence, as when nothing was chosen,
    // whereas an unknown one such as "XX" also raises the notice that the tests look for.
    p.SalidaBasedeDatos = [this](const QString& BD) {
      llamadas << QStringLiteral("SalidaBasedeDatos ") + BD;
      if (BD.isEmpty()) return false;
      if (BD != QLatin1String("EMP1") && BD != QLatin1String("EMP2")) {
        MensajeAviso(QStringLiteral("Base de datos inexistente"));
        return false;
      }
      return true;
    };
    p.Abrir = [this](bool SoloAbrir) {
      llamadas << QStringLiteral("Abrir %1").arg(SoloAbrir ? 1 : 0);
      // The factory and the stage text are dealt with before the throw, so a case that throws
      // still records whether a factory was installed and still leaves the stage that the failure
      // message quotes.
      fabricaDuranteAbrir = static_cast<bool>(ventana->Aplicacion1->OnCrear);
      ventana->Aplicacion1->MensajeProceso = mensajeProceso;
      // The exception text is expected in no message: the cases look for the stage in
      // MensajeProceso instead.
      if (lanzar) throw std::runtime_error("conversión");
      return falloAbrir;
    };
    // No company behind the scripted opening: nothing to load.
    p.CargarEmpresa = [] { return true; };
    // Replaces the company dialog, which would otherwise wait for a user. An empty eleccion plays
    // the user who picks nothing.
    ventana->DialogoEmpresa = [this] {
      llamadas << QStringLiteral("Elegir");
      return eleccion;
    };
  }
  void TearDown() override {
    // One test points MenuAcceso at a menu that is local to its body and is already destroyed
    // here. Clearing the pointer keeps the window's destruction from reaching it.
    if (ventana) ventana->Aplicacion1->MenuAcceso = nullptr;
    // The window must go before the fixture's members do. The steps it holds write to llamadas and
    // other fields declared after ventana, and C++ would destroy those first.
    ventana.reset();
    DatosPrincipal().Reiniciar();
  }

  // FormShow is skipped when FormCreate returns false, as it must be once the program is due to
  // end. The result tells whether the program goes on.
  bool Arrancar() { return ventana->FormCreate() && ventana->FormShow(); }

  TRegistroPantallas registro;
  std::unique_ptr<TF00> ventana;
  QStringList llamadas;
  // From here on, the answers of the scripted steps. The defaults describe a start that succeeds:
  // nothing ends it, the user is accepted, there is one company and the opening does not fail. The
  // steps read them when called, so a test may change them at any time before that.
  bool inicializar = false;
  bool rechazarUsuario = false;
  int empresas = 1;
  QString eleccion;
  bool falloAbrir = false;
  bool lanzar = false;
  QString mensajeProceso;
  // Whether a screen factory was installed while Abrir ran.
  bool fabricaDuranteAbrir = false;
};

// The fields from Inicializar to MensajeProceso are loaded into the fixture; the remaining ones
// are what the test expects afterwards.
struct TCasoArranque {
  const char* Caso;
  bool Inicializar;
  bool RechazarUsuario;
  int Empresas;
  const char* Eleccion;
  bool FalloAbrir;
  bool Lanzar;
  const char* MensajeProceso;
  const char* Llamadas;  // separated by ","
  const char* Mensajes;  // "line1|line2" separated by ";"
  // Expected at once of Arrancar's result, of EmpresaAbierta and of the presence of the screen
  // factory, and in reverse of FinPrograma.
  bool Abierta;
};

// With one company the path goes straight from the count to Abrir; with two it passes through
// Elegir and SalidaBasedeDatos. When nothing is chosen the last call reads "SalidaBasedeDatos "
// with its trailing space, because the empty name is appended to it. A failed opening gives two
// messages, the stage and the closing notice, but neither of them when the stage is empty, as in
// FalloSinEtapa.
const TCasoArranque casosArranque[] = {
    {"InicializarTermina", true, false, 1, "", false, false, "", "Inicializar", "", false},
    {"AccesoRechazado", false, true, 1, "", false, false, "", "Inicializar,GestionarUsuarios", "", false},
    {"UnaEmpresaSinEleccion", false, false, 1, "", false, false, "",
     "Inicializar,GestionarUsuarios,LeerBasesdeDatos,Abrir 0", "", true},
    {"NingunaEmpresa", false, false, 0, "", false, false, "", "Inicializar,GestionarUsuarios,LeerBasesdeDatos",
     "", false},
    {"DosEmpresasSinElegir", false, false, 2, "", false, false, "",
     "Inicializar,GestionarUsuarios,LeerBasesdeDatos,Elegir,SalidaBasedeDatos ", "", false},
    {"CodigoDesconocido", false, false, 2, "XX", false, false, "",
     "Inicializar,GestionarUsuarios,LeerBasesdeDatos,Elegir,SalidaBasedeDatos XX", "Base de datos inexistente|",
     false},
    {"DosEmpresasElegida", false, false, 2, "EMP2", false, false, "",
     "Inicializar,GestionarUsuarios,LeerBasesdeDatos,Elegir,SalidaBasedeDatos EMP2,Abrir 0", "", true},
    {"AbrirFalla", false, false, 1, "", true, false, "Conectando con la Base de Datos",
     "Inicializar,GestionarUsuarios,LeerBasesdeDatos,Abrir 0",
     "Error en proceso: Conectando con la Base de Datos|;La Aplicación se cerrará|", false},
    {"ConversionLanza", false, false, 1, "", false, true, "Procesando Versión 7",
     "Inicializar,GestionarUsuarios,LeerBasesdeDatos,Abrir 0",
     "Error en proceso: Procesando Versión 7|;La Aplicación se cerrará|", false},
    {"FalloSinEtapa", false, false, 1, "", false, true, "", "Inicializar,GestionarUsuarios,LeerBasesdeDatos,Abrir 0",
     "", false},
};

// Adds the parameter to the common fixture, which stays a plain one so that the TEST_F tests can
// share it.
class ArranqueTest : public PrincipalTest, public ::testing::WithParamInterface<TCasoArranque> {};

TEST_P(ArranqueTest, RecorreLosPasosYTerminaComoDebe) {
  const TCasoArranque& c = GetParam();
  // The answers are set before Arrancar, since the steps are called during it.
  inicializar = c.Inicializar;
  rechazarUsuario = c.RechazarUsuario;
  empresas = c.Empresas;
  eleccion = QString::fromUtf8(c.Eleccion);
  falloAbrir = c.FalloAbrir;
  lanzar = c.Lanzar;
  mensajeProceso = QString::fromUtf8(c.MensajeProceso);

  const bool sigue = Arrancar();

  EXPECT_EQ(llamadas.join(QLatin1Char(',')), QString::fromUtf8(c.Llamadas));
  const QString mensajes = QString::fromUtf8(c.Mensajes);
  // Splitting an empty string gives a list with one empty element, not an empty list, so the cases
  // without messages are handled apart. The "|" at the end of a message stands before its empty
  // second line.
  EXPECT_EQ(Mensajes().Textos(), mensajes.isEmpty() ? QStringList() : mensajes.split(QLatin1Char(';')));
  EXPECT_EQ(sigue, c.Abierta);
  EXPECT_EQ(ventana->FinPrograma(), !c.Abierta);
  EXPECT_EQ(ventana->EmpresaAbierta(), c.Abierta);
  EXPECT_EQ(static_cast<bool>(ventana->Aplicacion1->OnCrear), c.Abierta);
  // Says something only in the cases that reach Abrir; in the others the flag keeps its initial
  // false.
  EXPECT_FALSE(fabricaDuranteAbrir);
}

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Principal, ArranqueTest, ::testing::ValuesIn(casosArranque),
                         [](const auto& i) { return std::string(i.param.Caso); });

TEST_F(PrincipalTest, LasPantallasSeAbrenEnElAreaDeTrabajoSoloConLaEmpresaAbierta) {
  // The two halves of the start-up are run apart here to look at the state between them, which
  // Arrancar would hide.
  ASSERT_TRUE(ventana->FormCreate());
  // Before the opening the application object has no screen factory.
  EXPECT_FALSE(static_cast<bool>(ventana->Aplicacion1->OnCrear));
  ASSERT_TRUE(ventana->FormShow());
  ASSERT_TRUE(static_cast<bool>(ventana->Aplicacion1->OnCrear));

  ventana->Aplicacion1->OnCrear(6, QStringLiteral("Introducción de Asientos"), 0);
  TFormulario* f = ventana->Pantalla(6);
  ASSERT_NE(f, nullptr);
  // The name derives from the registered "TF06", not from the C++ class, which is TPantallaSimple.
  EXPECT_EQ(f->objectName(), QStringLiteral("F06"));
  ASSERT_EQ(ventana->AreaTrabajo()->subWindowList().size(), 1);
  // A screen that fits is itself the widget of its MDI window. One that outgrows the area is not,
  // which is why other tests find the window with VentanaDePantalla.
  EXPECT_EQ(ventana->AreaTrabajo()->subWindowList().first()->widget(), f);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Introducción de Asientos"));
  EXPECT_EQ(ventana->VentanasAbiertas(), QList<int>{6});

  // Both lists must be empty as soon as the call returns: no events are processed in between.
  ventana->CerrarVentanas();
  EXPECT_TRUE(ventana->VentanasAbiertas().isEmpty());
  EXPECT_TRUE(ventana->AreaTrabajo()->subWindowList().isEmpty());
}

// A screen taller than the work area keeps its size and scrolls inside a
// window that fits the area; the view follows the focus, the window takes
// the screen's title, and the screen decides its closing.
TEST_F(PrincipalTest, UnaPantallaMasAltaQueElAreaSeDesplazaDentroDeSuVentana) {
  ASSERT_TRUE(Arrancar());
  ventana->showNormal();
  // The main window gets a known size and the pending events are processed before the screen
  // opens, so that the window is fitted to a work area already laid out.
  ventana->resize(1000, 700);
  QCoreApplication::processEvents();
  ventana->Aplicacion1->OnCrear(21, QStringLiteral("Pantalla alta"), 0);
  auto* f = dynamic_cast<TPantallaAlta*>(ventana->Pantalla(21));
  ASSERT_NE(f, nullptr);
  QMdiSubWindow* sub = VentanaDePantalla(f);
  ASSERT_NE(sub, nullptr);
  const QWidget* vista = ventana->AreaTrabajo()->viewport();
  EXPECT_TRUE(vista->rect().contains(sub->geometry())) << sub->geometry().height() << " in " << vista->height();
  EXPECT_EQ(f->size(), QSize(500, 1400));
  EXPECT_EQ(sub->windowTitle(), QStringLiteral("Pantalla alta"));

  f->Abajo->setFocus();
  QCoreApplication::processEvents();
  // visibleRegion() leaves out what the ancestors clip, so it is empty for a field scrolled out of
  // view. isVisible() would still be true for that field.
  EXPECT_FALSE(f->Abajo->visibleRegion().isEmpty());
  EXPECT_TRUE(f->Arriba->visibleRegion().isEmpty());

  f->setWindowTitle(QStringLiteral("Otro título"));
  EXPECT_EQ(sub->windowTitle(), QStringLiteral("Otro título"));

  // Closing the window asks the screen: refused, both stay.
  sub->close();
  // Delivers pending deleteLater() requests now. Without it a window that was wrongly on its way
  // to deletion would still pass the checks below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(ventana->Pantalla(21), f);
  EXPECT_EQ(ventana->AreaTrabajo()->subWindowList().size(), 1);
  f->Cerrar = true;
  f->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The second pass takes any deletion that the first one left pending or caused, since the screen
  // and its window both have to go.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ventana->Pantalla(21), nullptr);
  EXPECT_TRUE(ventana->AreaTrabajo()->subWindowList().isEmpty());
}

TEST_F(PrincipalTest, UnaPantallaQueCreceMasQueElAreaPasaASerDesplazadaSinAbrirseDeNuevo) {
  ASSERT_TRUE(Arrancar());
  ventana->showNormal();
  ventana->resize(1000, 700);
  QCoreApplication::processEvents();
  ventana->Aplicacion1->OnCrear(22, QStringLiteral("Pantalla creciente"), 0);
  auto* f = dynamic_cast<TPantallaCreciente*>(ventana->Pantalla(22));
  ASSERT_NE(f, nullptr);
  // The opening itself counts as one showing; the same 1 is expected again after the screen has
  // outgrown the area.
  ASSERT_EQ(f->Mostrada, 1);
  QMdiSubWindow* sub = VentanaDePantalla(f);
  ASSERT_NE(sub, nullptr);
  const QWidget* vista = ventana->AreaTrabajo()->viewport();
  f->Arriba->setFocus();
  f->Arriba->setText(QStringLiteral("tecleado"));

  // Growing within the area: the window grows with it, the screen its own.
  f->MostrarPanel(400);
  QCoreApplication::processEvents();
  EXPECT_EQ(sub->widget(), f);

  // Past the area: the same window, inside the area, scrolls over the whole
  // screen; the field being typed keeps the focus and its text.
  f->MostrarPanel(1400);
  QCoreApplication::processEvents();
  // The pointer must be the same, so the window is kept and not replaced, while its widget is no
  // longer the screen: something that scrolls now stands between the two.
  ASSERT_EQ(VentanaDePantalla(f), sub);
  EXPECT_NE(sub->widget(), f);
  EXPECT_EQ(ventana->AreaTrabajo()->subWindowList().size(), 1);
  EXPECT_TRUE(vista->rect().contains(sub->geometry())) << sub->geometry().height() << " in " << vista->height();
  EXPECT_EQ(f->size(), QSize(500, 1400));
  EXPECT_EQ(sub->windowTitle(), QStringLiteral("Pantalla creciente"));
  // Qt hides a widget when it is given another parent, which can also cost it the focus. These
  // checks make sure that the change of container is not noticed by whoever is typing.
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), f->Arriba);
  EXPECT_EQ(f->Arriba->text(), QStringLiteral("tecleado"));
  EXPECT_EQ(f->Mostrada, 1);
  f->Abajo->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f->Abajo->visibleRegion().isEmpty());
  EXPECT_TRUE(f->Arriba->visibleRegion().isEmpty());

  // The screen still decides its closing.
  sub->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(ventana->Pantalla(22), f);
  f->Cerrar = true;
  f->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ventana->Pantalla(22), nullptr);
  EXPECT_TRUE(ventana->AreaTrabajo()->subWindowList().isEmpty());
}

TEST_F(PrincipalTest, CambioDeEmpresaSinFabricaHastaTerminarLaApertura) {
  ASSERT_TRUE(Arrancar());
  ventana->CerrarVentanas();
  // Set to true beforehand so that the later check fails if Abrir does not run and overwrite it
  // with false.
  fabricaDuranteAbrir = true;
  llamadas.clear();
  ventana->AbrirEmpresa(QStringLiteral("EMP2"));
  // A change by name does not log in, count companies or ask for a choice again: it only checks
  // the name and opens.
  EXPECT_EQ(llamadas, (QStringList{QStringLiteral("SalidaBasedeDatos EMP2"), QStringLiteral("Abrir 0")}));
  EXPECT_FALSE(fabricaDuranteAbrir);
  EXPECT_TRUE(static_cast<bool>(ventana->Aplicacion1->OnCrear));
  EXPECT_FALSE(ventana->FinPrograma());
}

TEST_F(PrincipalTest, ElMenuDeAccesoComoBarraDeMenus) {
  TMenuAcceso menu;
  TElementoMenu* ficheros = menu.Raiz.Anadir(QStringLiteral("&Ficheros"));
  TElementoMenu* asientos = ficheros->Anadir(QStringLiteral("Asientos"), 6);
  asientos->Hint = QStringLiteral("Introducción de Asientos");
  asientos->Click = TElementoMenu::ckMenu;
  // This entry must leave no action at all, so the four entries of the menu give three actions and
  // "Clientes" moves up to index 1.
  TElementoMenu* oculta = ficheros->Anadir(QStringLiteral("Oculta"), 44);
  oculta->Visible = false;
  TElementoMenu* apagada = ficheros->Anadir(QStringLiteral("Clientes"), 44);
  apagada->Enabled = false;
  apagada->Hint = QStringLiteral("Opción no disponible");
  TElementoMenu* sub = ficheros->Anadir(QStringLiteral("Listados"));
  sub->Anadir(QStringLiteral("Diario"), 13);
  // Has no entries of its own and is still expected on the bar, which makes two menus.
  menu.Raiz.Anadir(QStringLiteral("&Ventanas"));
  // Assigned before Arrancar because the start-up is what paints the bar from it.
  ventana->Aplicacion1->MenuAcceso = &menu;

  ASSERT_TRUE(Arrancar());
  const QList<QAction*> arriba = ventana->menuBar()->actions();
  ASSERT_EQ(arriba.size(), 2);
  EXPECT_EQ(arriba[0]->text(), QStringLiteral("&Ficheros"));
  const QList<QAction*> opciones = arriba[0]->menu()->actions();
  ASSERT_EQ(opciones.size(), 3);
  EXPECT_EQ(opciones[0]->text(), QStringLiteral("Asientos"));
  EXPECT_EQ(opciones[1]->text(), QStringLiteral("Clientes"));
  EXPECT_FALSE(opciones[1]->isEnabled());
  EXPECT_EQ(opciones[1]->toolTip(), QStringLiteral("Opción no disponible"));
  ASSERT_NE(opciones[2]->menu(), nullptr);
  EXPECT_EQ(opciones[2]->menu()->actions().first()->text(), QStringLiteral("Diario"));

  opciones[0]->trigger();
  TFormulario* f = ventana->Pantalla(6);
  ASSERT_NE(f, nullptr);
  // The screen's title comes from the entry's Hint, not from its caption "Asientos".
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Introducción de Asientos"));
  // A second choice brings the open screen forward instead of a new one.
  opciones[0]->trigger();
  EXPECT_EQ(ventana->AreaTrabajo()->subWindowList().size(), 1);
}

// The utilities menu as the main window shows it: "Cerrar ventanas" closes
// the screens, the about box runs, and the entries whose dialog is not
// built show disabled with the reason.
TEST_F(PrincipalTest, ElMenuProcesosCierraVentanasYSenalaLoNoDisponible) {
  ASSERT_TRUE(Arrancar());
  TAplicacion* a = ventana->Aplicacion1;
  a->ConstruirMenuUtilidades();
  // The utilities menu is built after the start-up, so the bar has to be painted again to show it.
  ventana->PintarMenu();
  a->OnCrear(6, QStringLiteral("Asientos"), 0);
  a->OnCrear(44, QStringLiteral("Clientes"), 0);
  ASSERT_EQ(ventana->AreaTrabajo()->subWindowList().size(), 2);
  QMap<QString, QAction*> acciones;
  // Looks one level below the bar and keys the actions by their full text, ampersand included, as
  // in "&Información B.D.". Of two entries with the same text the last would remain.
  for (QAction* arriba : ventana->menuBar()->actions())
    if (arriba->menu())
      for (QAction* o : arriba->menu()->actions()) acciones.insert(o->text(), o);
  ASSERT_TRUE(acciones.contains(QStringLiteral("Cerrar ventanas")));
  acciones.value(QStringLiteral("Cerrar ventanas"))->trigger();
  EXPECT_TRUE(ventana->AreaTrabajo()->subWindowList().isEmpty());
  for (const char* texto : {"Generador de informes", "&Información B.D.", "Realizar copia de seguridad",
                            "Restaurar copia de seguridad", "Configurar puesto de trabajo"}) {
    // A missing key yields a null pointer, so the next check stops the test before it is used.
    QAction* o = acciones.value(QString::fromUtf8(texto));
    ASSERT_NE(o, nullptr) << texto;
    EXPECT_FALSE(o->isEnabled()) << texto;
    EXPECT_EQ(o->toolTip(), QStringLiteral("Opción no disponible")) << texto;
  }
  // The expected state is taken from OpcionUtilidadDisponible, so this checks that the bar agrees
  // with the application object, whichever answer it gives.
  EXPECT_TRUE(acciones.value(QStringLiteral("Acerca &de ..."))->isEnabled() ==
              a->OpcionUtilidadDisponible(1006));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The options of a small menu: screen 6 and the change of company.
void MenuPrueba(TAplicacion& Aplicacion) {
  TMenuAcceso* menu = NuevoMenuAcceso(Aplicacion);
  TElementoMenu* ficheros = menu->Raiz.Anadir(QStringLiteral("&Ficheros"));
  TElementoMenu* asientos = ficheros->Anadir(QStringLiteral("Asientos"), 6);
  asientos->Hint = QStringLiteral("Introducción de Asientos");
  asientos->Click = TElementoMenu::ckMenu;
  // The tests trigger these entries by position, Asientos at 0 and this one at 1, so their order
  // must be kept.
  TElementoMenu* cambio = ficheros->Anadir(QStringLiteral("Cambiar de empresa"), 1007);
  cambio->Click = TElementoMenu::ckVentanas;
}

TEST_F(PrincipalTest, EntrarEnOpcionNoCreaNadaAntesDeAbrirLaEmpresa) {
  MenuPrueba(*ventana->Aplicacion1);
  ASSERT_TRUE(ventana->FormCreate());
  // Between FormCreate and FormShow the menu is in place but no screen factory is installed, so
  // the request has no effect.
  ventana->Aplicacion1->EntrarenOpcion(6);
  EXPECT_EQ(ventana->Pantalla(6), nullptr);

  // While the company opens, a screen asked for is not created either.
  ventana->Pasos.Abrir = [this](bool) {
    ventana->Aplicacion1->EntrarenOpcion(6);
    return false;
  };
  ASSERT_TRUE(ventana->FormShow());
  // The request made during the opening is dropped, not kept for later: the screen appears only
  // when it is asked for again.
  EXPECT_EQ(ventana->Pantalla(6), nullptr);
  ventana->Aplicacion1->EntrarenOpcion(6);
  ASSERT_NE(ventana->Pantalla(6), nullptr);
  EXPECT_EQ(ventana->Pantalla(6)->windowTitle(), QStringLiteral("Introducción de Asientos"));
}

TEST_F(PrincipalTest, ElCambioDeEmpresaCierraLasPantallasYReabreSinFabrica) {
  MenuPrueba(*ventana->Aplicacion1);
  ASSERT_TRUE(Arrancar());
  ventana->Aplicacion1->EntrarenOpcion(6);
  // A QPointer turns null when its object is destroyed, so it can show later that the old screen
  // was really deleted and not just closed.
  QPointer<TFormulario> vieja = ventana->Pantalla(6);
  ASSERT_FALSE(vieja.isNull());

  eleccion = QStringLiteral("EMP2");
  llamadas.clear();
  // Starts as true, so the later check also fails if the new Abrir is never called.
  bool habiaPantallas = true;
  ventana->Pasos.Abrir = [this, &habiaPantallas](bool) {
    llamadas << QStringLiteral("Abrir");
    habiaPantallas = !ventana->VentanasAbiertas().isEmpty();
    fabricaDuranteAbrir = static_cast<bool>(ventana->Aplicacion1->OnCrear);
    // The new company's menu.
    MenuPrueba(*ventana->Aplicacion1);
    return false;
  };
  const QList<QAction*> opciones = ventana->menuBar()->actions().first()->menu()->actions();
  ASSERT_EQ(opciones.size(), 2);
  opciones[1]->trigger();

  EXPECT_EQ(llamadas, (QStringList{QStringLiteral("Elegir"), QStringLiteral("SalidaBasedeDatos EMP2"),
                                   QStringLiteral("Abrir")}));
  EXPECT_FALSE(habiaPantallas);
  EXPECT_FALSE(fabricaDuranteAbrir);
  EXPECT_TRUE(vieja.isNull());
  EXPECT_TRUE(ventana->EmpresaAbierta());
  // The bar must be rebuilt and not added to; painting on top of the old entries would give two
  // menus.
  ASSERT_EQ(ventana->menuBar()->actions().size(), 1);
  // The action is fetched again from the bar because those in opciones belong to the menu painted
  // for the previous company.
  ventana->menuBar()->actions().first()->menu()->actions().first()->trigger();
  EXPECT_NE(ventana->Pantalla(6), nullptr);
}

// The application object writes the splash window's lines and gauge
// through the main window, by their names.
TEST_F(PrincipalTest, ElSplashRecibeLineasYProgreso) {
  QTemporaryDir carpeta;
  TFSplash splash(carpeta.path());
  ventana->FSplash = &splash;
  ventana->Aplicacion1->ProcesarLabelSplash(2, QStringLiteral("Abriendo ficheros"));
  ventana->Aplicacion1->Procesar(false, 40);
  EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("LabelProceso2"))->text(), QStringLiteral("Abriendo ficheros"));
  EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("LabelProceso1"))->text(), QString());
  EXPECT_EQ(splash.findChild<QProgressBar*>(QStringLiteral("Barra"))->value(), 40);
  ventana->MostrarSplash();
  EXPECT_TRUE(splash.isVisible());
  ventana->CerrarSplash();
  EXPECT_FALSE(splash.isVisible());
}

TEST(PaginasImpresasTest, LasOchoPaginasOcultasConSuTitulo) {
  CrearPaginasImpresas();
  const std::pair<const char*, const char*> paginas[] = {
      {"FPyG", "Modelo Oficial Pérdidas y Ganancias"},
      {"FBal1", "Modelo Oficial Balance de Situación (Página 1)"},
      {"FBal2", "Modelo Oficial Balance de Situación (Página 2)"},
      {"F60D", "Pagaré. Modelo 1"},
      {"F60A", "Pagaré. Modelo 1"},
      {"F60C", "Pagaré. Modelo 2"},
      {"F60B", "Recibo. Modelo 1"},
      {"F60E", "Pagaré. Modelo 7"}};
  // The internal name is the key, not the title: F60D and F60A share "Pagaré. Modelo 1" and must
  // still both be found.
  for (auto [nombre, titulo] : paginas) {
    TFPaginaImpresa* p = PaginaImpresa(QLatin1String(nombre));
    ASSERT_NE(p, nullptr) << nombre;
    EXPECT_EQ(p->windowTitle(), QString::fromUtf8(titulo));
    EXPECT_FALSE(p->isVisible());
  }
  // After the release the lookup must give null instead of a pointer to a deleted page. It also
  // keeps the pages from outliving this test.
  LiberarPaginasImpresas();
  EXPECT_EQ(PaginaImpresa(QStringLiteral("FPyG")), nullptr);
}

class TPantallaQueNoSeCierra : public TFormulario {
 public:
  explicit TPantallaQueNoSeCierra(QWidget* p) : TFormulario(p) {
    OnClose = [this](QObject*, TCloseAction& Accion) { Accion = permitir ? caFree : caNone; };
  }
  // Starts by refusing, so the first attempt to close the program meets a screen that stays.
  bool permitir = false;
};

TEST_F(PrincipalTest, UnaPantallaQueNoSeCierraMantieneAbiertoElPrograma) {
  registro.Registrar(13, QStringLiteral("TF13"), &CrearPantalla<TPantallaQueNoSeCierra>);
  int salidas = 0;
  ASSERT_TRUE(Arrancar());
  // The callback stands in for leaving the program and counts how often that happens.
  ventana->InstalarCierre([&salidas] { ++salidas; });
  ventana->show();
  ventana->Aplicacion1->OnCrear(6, QStringLiteral("Asientos"), 0);
  ventana->Aplicacion1->OnCrear(13, QStringLiteral("Diario"), 0);
  auto* terca = static_cast<TPantallaQueNoSeCierra*>(ventana->Pantalla(13));
  ASSERT_NE(terca, nullptr);

  EXPECT_FALSE(ventana->close());
  // A refused close is not undone: screen 6 has already gone and only 13, which refused, remains.
  EXPECT_EQ(ventana->VentanasAbiertas(), QList<int>{13});
  EXPECT_EQ(salidas, 0);

  terca->permitir = true;
  EXPECT_TRUE(ventana->close());
  EXPECT_TRUE(ventana->VentanasAbiertas().isEmpty());
  EXPECT_EQ(salidas, 1);
}

class TPantallaSinFichero : public TFormulario {
 public:
  explicit TPantallaSinFichero(QWidget* p) : TFormulario(p) {
    // Throwing in the constructor means that no screen object ever comes to exist, so there is
    // nothing to register as open or to free.
    throw ErrorFichero(QStringLiteral("No se puede abrir el fichero 6"));
  }
};

TEST_F(PrincipalTest, UnErrorAlCrearUnaPantallaDesdeElMenuSeMuestra) {
  // Needs its own registry and window, because the fixture's registry already has a working screen
  // 6. The registry is declared first so that it outlives the window.
  TRegistroPantallas conError;
  conError.Registrar(6, QStringLiteral("TF06"), &CrearPantalla<TPantallaSinFichero>);
  TF00 otra(conError);
  // The copied steps still capture the fixture, so they go on recording in its fields and its
  // window. That is enough here because only their answers steer otra.
  otra.Pasos = ventana->Pasos;
  MenuPrueba(*otra.Aplicacion1);
  ASSERT_TRUE(otra.FormCreate() && otra.FormShow());
  DatosPrincipal().FichaPaso = 0;
  otra.menuBar()->actions().first()->menu()->actions().first()->trigger();
  // The exception must end as a message on screen and not escape from trigger().
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("No se puede abrir el fichero 6|")});
  EXPECT_EQ(otra.Pantalla(6), nullptr);
  EXPECT_EQ(DatosPrincipal().FichaPaso, 0);
}

// A hosted company whose parameters cannot be read opens the company
// screen to create it, and the start-up processes stop there.
TEST_F(PrincipalTest, EmpresaRemotaSinParametrosAbreLaPantallaDeEmpresas) {
  bool creada = false;
  ventana->Pasos.CargarEmpresa = [] { return false; };
  ventana->Aplicacion1->VersionRemota = true;
  ventana->CrearPantallaEmpresa = [&creada] { creada = true; };
  // A value to watch: it is still there at the end only if the start-up stops before it handles
  // the hand-over fields.
  DatosPrincipal().CuentaPaso = QStringLiteral("430000001");
  ASSERT_TRUE(Arrancar());
  EXPECT_TRUE(creada);
  EXPECT_TRUE(DatosPrincipal().CreacionNueva);
  EXPECT_EQ(ventana->Aplicacion1->MensajeProceso, QStringLiteral("Procedimiento Otros Procesos"));
  // Stopped before the hand-over fields and the design years.
  EXPECT_EQ(DatosPrincipal().CuentaPaso, QStringLiteral("430000001"));
  EXPECT_EQ(DatosPrincipal().AnoVersion1, 0);
}

// Local mode goes on with what could be read: the design years are set and
// the last stage is the legislation check's.
TEST_F(PrincipalTest, EmpresaLocalSinParametrosSigueElArranque) {
  bool creada = false;
  ventana->Pasos.CargarEmpresa = [] { return false; };
  ventana->CrearPantallaEmpresa = [&creada] { creada = true; };
  ventana->Aplicacion1->VersionPrograma = 15300;
  ASSERT_TRUE(Arrancar());
  // The load fails as in the remote case, but VersionRemota is left alone, so the company screen
  // must not be asked for and CreacionNueva stays false.
  EXPECT_FALSE(creada);
  EXPECT_FALSE(DatosPrincipal().CreacionNueva);
  EXPECT_EQ(ventana->Aplicacion1->MensajeProceso, QStringLiteral("Leyendo parámetros de Internet"));
  EXPECT_EQ(DatosPrincipal().AnoVersion1, 2014);
  EXPECT_EQ(DatosPrincipal().AnoCuentas, 2014);
}

}  // namespace
