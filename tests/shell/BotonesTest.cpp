// The quick-button bar: favourite lines and catalogue defaults mapped to the
// buttons and their pictures, the screen widths, the fixed tools, and an
// error while a screen opens shown to the user.

#include <QFile>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/MenuAcceso.h"
#include "app/VisorPDF.h"
#include "common/Errores.h"
#include "shell/Botones.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

// Code, level, caption, screen, window title, favourite slot, icon,
// favourite caption, quick-button slot and picture.
QString Linea(int Codigo, int Nivel, const char* Caption, int Numero, const char* Titulo, int Rapido = 0,
              int Grafico = 0) {
  // The caption is converted once and fills three of the twelve fields: caption, favourite caption
  // and quick-button caption. Favourite slot and icon stay 0, so these lines only matter for quick
  // buttons. Fields are joined with character 0x00FF, so a caption must not contain it or every
  // later field would move along by one.
  const QString c = QString::fromUtf8(Caption);
  return QStringList{QString::number(Codigo), QString::number(Nivel), c, QString::number(Numero),
                     QString::fromUtf8(Titulo), "0", "0", "", c, c, QString::number(Rapido),
                     QString::number(Grafico)}
      .join(QChar(0x00FF));
}

// Slots 1, 3, 12 and 18 have a default; the first entry has slot 0 and so fills no button. The
// title of screen 6 has a space at each end on purpose: the tests expect its hint without them.
const QStringList kCatalogo = {
    Linea(1, 1, "Diario", 400, "Diario"),
    Linea(2, 3, "Asientos", 6, " Asientos del diario ", 1, 40),
    Linea(3, 3, "Extracto", 21, "Extracto de Cuenta", 3, 24),
    Linea(4, 3, "Balance", 107, "Sumas y Saldos", 12, 9),
    Linea(5, 3, "Libro", 20, "Libro Diario", 18, 30),
};

// SetUp builds the bar but leaves AsignarBotones to each test, so that a test can first write
// CONFIG.VZK or change the application's fields.
class BotonesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_R.VZK"), kCatalogo);
    a = AplicacionDuvuroEnRaiz(raiz);
    a->DiscoLocal = a->DiscoPrograma;
    a->RutaRaizLocal = a->RutaRaiz;
    // At 1280 all twenty quick buttons are enabled, which the checks on slots 12 and 18 need.
    a->AnchuraPantalla = 1280;
    barra = std::make_unique<TBotones>(a.get());
    // The function reads the member at each call, so a test can change empresas between two calls
    // of Asignar.
    barra->ContarEmpresas = [this] { return empresas; };
  }
  void Config(const QStringList& Lineas) { raiz.Escribir(QStringLiteral("CONFIG.VZK"), Lineas); }
  void Asignar() { barra->AsignarBotones(QString()); }
  QToolButton* B(int n) const { return barra->Iconos[n]; }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  // Declared after the application, whose raw pointer it was given, so that it is destroyed first.
  std::unique_ptr<TBotones> barra;
  int empresas = 2;
};

TEST_F(BotonesTest, SinLineasLosValoresDelCatalogo) {
  Asignar();
  EXPECT_EQ(barra->NumeroBoton[1], 6);
  EXPECT_EQ(barra->Imagen(1), "NUE40");
  EXPECT_EQ(B(1)->toolTip(), "Asientos del diario");
  EXPECT_EQ(barra->NumeroBoton[3], 21);
  EXPECT_EQ(barra->Imagen(3), "NUE24");
  EXPECT_EQ(barra->NumeroBoton[12], 107);
  EXPECT_EQ(barra->NumeroBoton[18], 20);
  EXPECT_TRUE(B(18)->isEnabled());
  // A slot with no default stays empty and disabled.
  EXPECT_EQ(barra->NumeroBoton[2], 0);
  // The screen is wide enough for button 2, so only the empty slot can have disabled it.
  EXPECT_FALSE(B(2)->isEnabled());
  EXPECT_EQ(barra->Imagen(2), "");
  EXPECT_FALSE(barra->Personalizado[1]);
}

// One line of CONFIG.VZK and what slot 3 must hold after it: screen, picture name, whether the
// user's line was taken, and hint.
struct CasoLinea {
  const char* linea;
  int numero;
  const char* imagen;
  bool personalizado;
  const char* sugerencia;
};

class LineasDeBotones : public BotonesTest, public ::testing::WithParamInterface<CasoLinea> {};

// Slot 3's catalogue default is screen 21 with picture 24.
TEST_P(LineasDeBotones, ElSitioTres) {
  Config({QString::fromUtf8(GetParam().linea)});
  Asignar();
  EXPECT_EQ(barra->NumeroBoton[3], GetParam().numero);
  EXPECT_EQ(barra->Imagen(3), QString::fromUtf8(GetParam().imagen));
  // Tells a line that was taken from a catalogue default, also where both leave the button
  // enabled.
  EXPECT_EQ(barra->Personalizado[3], GetParam().personalizado);
  EXPECT_EQ(B(3)->toolTip(), QString::fromUtf8(GetParam().sugerencia));
  EXPECT_TRUE(B(3)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Botones, LineasDeBotones,
    ::testing::Values(
        // The line wins over the default; screen 6's window title is its hint.
        CasoLinea{"DUVURO3=6,25", 6, "NUE25", true, "Asientos del diario"},
        // Picture 0 is none.
        CasoLinea{"DUVURO3=6,0", 6, "", true, "Asientos del diario"},
        // A screen the catalogue does not know: no hint.
        CasoLinea{"DUVURO3=77,5", 77, "NUE5", true, ""},
        // Without a comma it is no quick-button line.
        CasoLinea{"DUVURO3=6", 21, "NUE24", false, "Extracto de Cuenta"},
        // "_" as seventh character: another setting.
        CasoLinea{"DUVURO_3=6,25", 21, "NUE24", false, "Extracto de Cuenta"},
        // Another program's line.
        CasoLinea{"DUVUVU3=6,25", 21, "NUE24", false, "Extracto de Cuenta"},
        // A picture that does not exist leaves the button without one.
        CasoLinea{"DUVURO3=6,175", 6, "", true, "Asientos del diario"}));

// The numbers just outside the range, 21 and 0, and a slot that is no number must neither fill a
// button nor disturb the defaults.
TEST_F(BotonesTest, UnSitioFueraDeUnoAVeinteSeIgnora) {
  Config({"DUVURO21=6,25", "DUVURO0=6,25", "DUVUROX=6,25"});
  Asignar();
  for (int n = 1; n <= 20; ++n) EXPECT_FALSE(barra->Personalizado[n]) << n;
  EXPECT_EQ(barra->NumeroBoton[3], 21);
}

// ultimo is the last quick button enabled at this width; herramientas holds the x of buttons 21 to
// 27 in order.
struct CasoAnchura {
  int anchura;
  int ultimo;
  std::array<int, 7> herramientas;
};

class Anchuras : public BotonesTest, public ::testing::WithParamInterface<CasoAnchura> {};

TEST_P(Anchuras, BotonesHabilitadosYHerramientas) {
  QStringList lineas;
  // Every slot gets a screen, so a button found disabled was switched off by the width and not for
  // being empty.
  for (int n = 1; n <= 20; ++n) lineas << QStringLiteral("DUVURO%1=6,1").arg(n);
  Config(lineas);
  // The width has to be set before Asignar, which enables the buttons and moves the tools by it.
  a->AnchuraPantalla = GetParam().anchura;
  Asignar();
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(B(n)->isEnabled(), n <= GetParam().ultimo) << n;
  for (int n = 21; n <= 27; ++n) {
    // The array starts at button 21: at width 1024, button 24 is compared with element 3, which is
    // 830.
    EXPECT_EQ(B(n)->x(), GetParam().herramientas[n - 21]) << n;
    EXPECT_EQ(B(n)->y(), 2);
    EXPECT_TRUE(B(n)->isEnabled()) << n;
  }
}

// The first tool stands right after the last enabled button. With 10 buttons of step 46 it is at 2
// + 46 * 10 = 462, with 15 at 2 + 46 * 15 = 692, and with 20 it is one step of 42 after button 20,
// at 864 + 42 = 906.
INSTANTIATE_TEST_SUITE_P(Botones, Anchuras,
                         ::testing::Values(CasoAnchura{800, 10, {462, 508, 554, 600, 646, 692, 751}},
                                           CasoAnchura{1024, 15, {692, 738, 784, 830, 876, 922, 978}},
                                           CasoAnchura{1280, 20, {906, 1020, 1062, 1104, 1146, 1188, 1230}}));

TEST_F(BotonesTest, PosicionesYHerramientasAlCrearse) {
  // Button 17 is at 2 + 46 * 16 = 738; from there the step narrows to 42, which puts button 18 at
  // 780 and button 20 at 864.
  for (int n = 1; n <= 17; ++n) EXPECT_EQ(B(n)->geometry(), QRect(2 + 46 * (n - 1), 2, 45, 45)) << n;
  EXPECT_EQ(B(18)->x(), 780);
  EXPECT_EQ(B(20)->x(), 864);
  // Until Asignar has run, the quick buttons and the company change, button 21, are disabled; the
  // other tools work from the start.
  for (int n = 1; n <= 21; ++n) EXPECT_FALSE(B(n)->isEnabled()) << n;
  for (int n = 22; n <= 27; ++n) EXPECT_TRUE(B(n)->isEnabled()) << n;
  EXPECT_EQ(barra->Imagen(26), "NUE128");
  EXPECT_EQ(B(22)->toolTip(), "Configurar parámetros de la aplicación");
  Asignar();
  EXPECT_EQ(barra->Imagen(26), "NUE31");
  EXPECT_EQ(barra->Imagen(21), "NUE147");
  EXPECT_EQ(B(23)->toolTip(), "Acceso a página Web VZK");
  EXPECT_TRUE(B(1)->autoRaise());
}

// Button 21 needs more than one company. The count comes from ContarEmpresas, and a result of -1
// makes the bar use NumeroBD instead.
TEST_F(BotonesTest, CambiarEmpresaConMasDeUnaEmpresa) {
  empresas = 1;
  Asignar();
  EXPECT_FALSE(B(21)->isEnabled());
  empresas = 2;
  Asignar();
  EXPECT_TRUE(B(21)->isEnabled());
  // The registry cannot be read: the application's count.
  empresas = -1;
  a->NumeroBD = 1;
  Asignar();
  EXPECT_FALSE(B(21)->isEnabled());
  a->NumeroBD = 2;
  Asignar();
  EXPECT_TRUE(B(21)->isEnabled());
}

TEST_F(BotonesTest, SinBotonWebNiAyuda) {
  a->Velt = true;
  Asignar();
  EXPECT_EQ(B(23)->toolTip(), "Acceso a página Web VELT Software");
  // Cleared before the next flag is set, so that each hint is checked with a single flag on.
  a->Velt = false;
  a->Gorvanti = true;
  Asignar();
  EXPECT_EQ(B(23)->toolTip(), "Acceso a página Web GORVANTI Profesional");
  a->SinBotonWeb = true;
  a->SinBotonAyuda = true;
  Asignar();
  for (int n : {23, 25}) {
    EXPECT_FALSE(B(n)->isEnabled()) << n;
    EXPECT_EQ(barra->Imagen(n), "") << n;
    EXPECT_EQ(B(n)->toolTip(), "") << n;
  }
  a->SinBotonWeb = a->SinBotonAyuda = false;
  // This value takes away the web button alone; the help button comes back once its own flag is
  // cleared.
  a->Tercero = 21;
  Asignar();
  EXPECT_FALSE(B(23)->isEnabled());
  EXPECT_TRUE(B(25)->isEnabled());
}

// AsignarBotones lets the exception out instead of showing a message or leaving the bar silently
// empty.
TEST_F(BotonesTest, UnCatalogoQueFaltaLlegaAlLlamador) {
  QFile::remove(raiz.Ruta(QStringLiteral("DUVURO/CONFIG/DUVURO_R.VZK")));
  EXPECT_THROW(Asignar(), ErrorFichero);
}

TEST_F(BotonesTest, ElBotonAbreSuPantallaYElErrorSeMuestra) {
  TMenuAcceso menu;
  menu.Raiz.Anadir("Diario")->Anadir("Asientos", 6);
  a->MenuAcceso = &menu;
  QList<int> abiertas;
  // The number is noted before the throw, which shows that the screen was really requested and
  // that the message comes from its failure.
  a->OnCrear = [&](int Formulario, const QString&, int) {
    abiertas << Formulario;
    throw ErrorFichero(QStringLiteral("No se puede abrir el fichero E01006"));
  };
  Asignar();
  B(1)->click();
  EXPECT_EQ(abiertas, QList<int>({6}));
  // A recorded message is its text, a bar and the second text, so one without a second text ends
  // in the bar.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No se puede abrir el fichero E01006|"}));
  // An empty slot does nothing.
  barra->PulsarBotonRapido(2);
  EXPECT_EQ(abiertas.size(), 1);
  // The menu is local and dies before the fixture's application, which must not keep a pointer to
  // it.
  a->MenuAcceso = nullptr;
}

TEST_F(BotonesTest, HerramientasFijas) {
  int parametros = 0;
  barra->DialogoParametros = [&] { ++parametros; };
  Asignar();
  B(22)->click();
  EXPECT_EQ(parametros, 1);
  // No calculator and no web address configured: each says it is not
  // available, and the program goes on.
  B(24)->click();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Opción no disponible|"}));
  B(23)->click();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Opción no disponible|", "Opción no disponible|"}));
  // Checked before button 27 is pressed, so that the request to end can only come from that
  // button.
  EXPECT_FALSE(a->TerminacionPedida);
  B(27)->click();
  EXPECT_TRUE(a->TerminacionPedida);
}

TEST_F(BotonesTest, ImprimirPantallaMuestraElPdfConLaImagen) {
  // The installation supplies what the printout needs; without this copy the same button gives the
  // load error of the next test.
  raiz.CopiarInstalacion();
  QList<TDatosVisorPDF> visor;
  // The viewer is replaced for the whole program by a function that holds a reference to a local
  // list, hence the reset to an empty one straight after the click.
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { visor << d; });
  Asignar();
  barra->resize(640, 60);
  B(26)->click();
  EstablecerVisorPDF({});
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Has to stop the test on failure, since the next line reads the first element.
  ASSERT_EQ(visor.size(), 1);
  QFile pdf(visor[0].FicheroPDF);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << visor[0].FicheroPDF.toStdString();
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The window's picture is in the page.
  EXPECT_TRUE(bytes.contains("/Subtype /Image"));
}

TEST_F(BotonesTest, ImprimirPantallaSinInformeLoDice) {
  QList<TDatosVisorPDF> visor;
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { visor << d; });
  Asignar();
  B(26)->click();
  EstablecerVisorPDF({});
  // On failure the user gets the message alone: the viewer is not opened as well.
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Error al cargar la página|"}));
}

}  // namespace
