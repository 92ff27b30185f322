// The ribbon: its layout model on a small catalogue with a fixed metric of
// ten pixels a character (removed and restricted entries, disabled entries,
// small-button columns, caption splitting, centring, favourites, the top
// strip), and the widget (a disabled tab refused, a click on an entry, a
// rebuild hiding the earlier tabs).

#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/ServiciosWeb.h"
#include "app/VentanaPrincipal.h"
#include "shell/ModeloRibbon.h"
#include "shell/RibbonVZK.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

// Counts UTF-16 units at ten pixels each, so "GRUPO A" (seven units) measures 70. The expected
// widths below can then be worked out by hand and do not depend on the fonts installed.
int DiezPorLetra(const QString& Texto) { return 10 * static_cast<int>(Texto.size()); }

// Code, level, caption, number, title, favourite slot, icon, small, favourite
// caption.
QString Linea(int Codigo, int Nivel, const char* Caption, int Numero, int Favorito = 0, int Grafico = 0,
              bool Pequeno = false, const char* Favorita = "") {
  // The source literals hold accented letters in UTF-8, so they are decoded as such before being
  // joined.
  const QString c = QString::fromUtf8(Caption);
  // Twelve fields joined by the character 0x00FF. Their positions matter: the hosted-menu test
  // splits these same lines and reads fields 1, 2, 3, 5, 6 and 7 by index, so a field moved here
  // must be moved there too.
  return QStringList{QString::number(Codigo), QString::number(Nivel), c, QString::number(Numero), c,
                     QString::number(Favorito), QString::number(Grafico), Pequeno ? "*" : "",
                     QString::fromUtf8(Favorita), c, "0", "0"}
      .join(QChar(0x00FF));
}

// Level 1 opens a tab, level 2 a group and level 3 a button, each belonging to the nearest higher
// level before it, so the order of the lines is the structure. Tabs and groups have numbers of
// their own (400 to 406), which the tests use to remove, exclude or disable them. The codes run
// from 1 without gaps, and the hosted-menu test counts on that.
const QStringList kCatalogo = {
    Linea(1, 1, "Uno", 400),
    Linea(2, 2, "Grupo A", 401),
    Linea(3, 3, "Asientos", 6, 1, 6, false, "Asientos"),
    Linea(4, 3, "Subcuentas", 4, 0, 27),
    Linea(5, 2, "Grupo B", 402),
    Linea(6, 3, "Libro", 20, 0, 11),
    Linea(7, 3, "Extracto", 21, 0, 11),
    Linea(8, 1, "Dos", 403),
    Linea(9, 2, "Grupo C", 404),
    Linea(10, 3, "A", 30, 0, 1, true),
    Linea(11, 3, "B", 31, 0, 1, true),
    Linea(12, 3, "C", 32, 0, 1, true),
    Linea(13, 1, "Tres", 405),
    Linea(14, 2, "Grupo D largo", 406),
    Linea(15, 3, "Balance", 107, 2, 9, false, "Sumas y Saldos"),
};

// Each test gets a fresh temporary root, application, lists and model. SetUp does not build the
// ribbon: a test first fills the lists, the environment or the workstation file, then builds, then
// asks the query methods about the result.
class RibbonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_R.VZK"), kCatalogo);
    aplicacion = AplicacionDuvuroEnRaiz(raiz);
    aplicacion->DiscoLocal = aplicacion->DiscoPrograma;
    aplicacion->RutaRaizLocal = aplicacion->RutaRaiz;
    // This metric belongs to the fixture's own model. A TRibbonVZK carries another model, so a
    // widget test that needs the fixed metric sets it again there.
    modelo.Entorno.AnchoTexto = DiezPorLetra;
    modelo.Entorno.AnchoPantalla = 1280;
    // Two companies. With one, the strip drops its ifCambiarBD image, as the strip cases further
    // down show.
    modelo.NumeroBD = 2;
  }

  // The lists and the environment must be filled before this call, since the build is what applies
  // them.
  void Construir() { modelo.ConstruirRibbon(*aplicacion, listas, QString()); }

  // The tabs of the last build, by title.
  QStringList Pestanas() const {
    QStringList r;
    for (const TPestanaRibbon& p : modelo.Pestanas)
      if (!p.Oculta) r << p.Titulo;
    return r;
  }
  // Looks among the shown tabs by title without the caption's padding. The reference points into
  // the model's own list, so take it again after another build. An unknown title throws, which
  // fails the test instead of handing back a reference to nothing.
  const TPestanaRibbon& Pestana(const QString& Titulo) const {
    for (const TPestanaRibbon& p : modelo.Pestanas)
      if (!p.Oculta && p.Titulo == Titulo) return p;
    throw std::runtime_error("no tab");
  }
  // Group title: numbers of its buttons.
  QStringList Grupos(const QString& Titulo) const {
    // Gives one string a group, such as "GRUPO A:6,4", with the buttons in layout order. A tab
    // that exists but has no groups gives an empty list, while a missing tab throws.
    QStringList r;
    for (const TGrupoRibbon& g : Pestana(Titulo).Grupos) {
      QStringList n;
      for (const TBotonRibbon& b : g.Botones) n << QString::number(b.Numero);
      r << g.Titulo + QLatin1Char(':') + n.join(QLatin1Char(','));
    }
    return r;
  }
  // Returns the first match in tab order. Number 6 is also on the favourites tab, but the
  // catalogue's tabs come earlier, so Boton(6) is the one in "GRUPO A".
  const TBotonRibbon& Boton(int Numero) const {
    for (const TPestanaRibbon& p : modelo.Pestanas)
      if (!p.Oculta)
        for (const TGrupoRibbon& g : p.Grupos)
          for (const TBotonRibbon& b : g.Botones)
            if (b.Numero == Numero) return b;
    throw std::runtime_error("no button");
  }

  // Declared first and so destroyed last: the temporary directory outlives the application and the
  // model that work on it.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> aplicacion;
  TListasRibbon listas;
  TModeloRibbon modelo;
};

TEST_F(RibbonTest, LasPestanasDelCatalogoLuegoProcesosYFavoritos) {
  Construir();
  EXPECT_EQ(Pestanas(), (QStringList{"Uno", "Dos", "Tres", "Procesos", "Favoritos"}));
  // The group titles come out in capitals, although the catalogue writes them as "Grupo A" and
  // "Grupo B".
  EXPECT_EQ(Grupos("Uno"), (QStringList{"GRUPO A:6,4", "GRUPO B:20,21"}));
  EXPECT_EQ(Pestana("Uno").Caption, QStringLiteral("  Uno     "));
  // Without the common database nor copies switched off: no N.I.F. nor
  // companies, the backups; "Área Clientes" in the main brand's local mode.
  EXPECT_EQ(Grupos("Procesos"), (QStringList{"UTILIDADES DEL SISTEMA:1008,1020", "COPIAS DE SEGURIDAD:1024,1025",
                                             "CONFIGURACIÓN:1021,1050", "INFORMACIÓN:1006,1033,1052"}));
  // The first group starts after the 4-pixel edge; two large buttons, 77
  // pixels each, are wider than "GRUPO A" (70).
  const TGrupoRibbon& a = Pestana("Uno").Grupos.at(0);
  EXPECT_EQ(a.Izquierda, 4);
  // Two buttons of 77 make 154. From the left edge at 4 the separator falls at 4 + 154 = 158, and
  // the next group starts 4 pixels after it, at 162.
  EXPECT_EQ(a.Ancho, 154);
  EXPECT_EQ(a.Separador, 158);
  EXPECT_EQ(Pestana("Uno").Grupos.at(1).Izquierda, 162);
  // Entry 4 is the second button, so its cell starts at 77. The 30-pixel icon sits 23 in, which is
  // (77 - 30) / 2 rounded down, and the 70-pixel label starts 3 in.
  EXPECT_EQ(Boton(4).Imagen, QRect(77 + 23, 5, 30, 30));
  EXPECT_EQ(Boton(4).Etiqueta1, QRect(77 + 3, 34, 70, 11));
  EXPECT_EQ(Boton(4).Recurso(), QStringLiteral("PNG27"));
}

TEST_F(RibbonTest, UnGrupoQuitadoDejaFueraSusBotonesYUnaPestanaQuitadaTodoHastaLaSiguiente) {
  // These lists count from 1: the number of entries goes in the counter and the first entry at
  // index 1. Here 402 is a group, which takes buttons 20 and 21 with it, and 405 is a tab, which
  // takes its group and button 107.
  listas.NumOpcEliminadas = 2;
  listas.OpcionesEliminadas[1] = 402;
  listas.OpcionesEliminadas[2] = 405;
  Construir();
  EXPECT_EQ(Pestanas(), (QStringList{"Uno", "Dos", "Procesos", "Favoritos"}));
  EXPECT_EQ(Grupos("Uno"), QStringList{"GRUPO A:6,4"});
  EXPECT_EQ(Grupos("Dos"), QStringList{"GRUPO C:30,31,32"});
}

TEST_F(RibbonTest, UnBotonQuitadoNoSaltaLosSiguientes) {
  listas.NumOpcEliminadas = 1;
  // 20 is a button's number, so it goes alone and 21 stays in its group.
  listas.OpcionesEliminadas[1] = 20;
  Construir();
  EXPECT_EQ(Grupos("Uno"), (QStringList{"GRUPO A:6,4", "GRUPO B:21"}));
}

// A group the user may not see goes alone: its buttons join the previous
// group (here on the previous tab). The hosted menu's exclusions work the
// same way.
TEST_F(RibbonTest, UnGrupoExcluidoSeQuitaSoloYSusBotonesVanAlGrupoAnterior) {
  aplicacion->VersionRemota = true;
  int codigo = 0;
  for (const QString& l : kCatalogo) {
    auto m = std::make_shared<MenuWeb>();
    const QStringList e = l.split(QChar(0x00FF));
    // The position serves as the code because the catalogue's codes are 1 to 15 in order.
    m->Codigo = ++codigo;
    m->NivelMenu = e[1].toInt();
    m->Nombre = e[2];
    m->NumeroPrograma = e[3].toInt();
    m->CodigoRapidoDefecto = e[5].toInt();
    m->GraficoDefecto = e[6].toInt();
    m->BotonPequeno = e[7] == QLatin1String("*") ? 1 : 0;
    aplicacion->ResultadoMenus.append(m);
  }
  aplicacion->MenusSaaS = 1;
  // 404 is "Grupo C". Its heading goes but buttons 30, 31 and 32 are kept and fall into the last
  // open group, "GRUPO B" of the tab before. Compare the removal of group 402 above, which drops
  // the buttons too.
  aplicacion->MenuSaaS[1] = 404;
  Construir();
  EXPECT_EQ(Grupos("Uno"), (QStringList{"GRUPO A:6,4", "GRUPO B:20,21,30,31,32"}));
  // The tab "Dos" is still there, only without groups; were it gone, the lookup would throw.
  EXPECT_EQ(Grupos("Dos"), QStringList{});
}

TEST_F(RibbonTest, UnaOpcionDesabilitadaLlevaSuIconoGrisYSuMotivo) {
  listas.NumOpcDesabilitadas = 1;
  // The number and its reason share an index in two parallel lists, so both must be filled at the
  // same position.
  listas.OpcionesDesabilitadas[1] = 21;
  listas.TextoDesabilitadas[1] = QStringLiteral("Sin permiso");
  // Screen 4 is not built.
  modelo.Entorno.PantallaDisponible = [](int n) { return n != 4; };
  Construir();
  EXPECT_TRUE(Boton(21).Desabilitado);
  // A disabled entry keeps its icon number, 11, and changes the prefix from PNG to GRI.
  EXPECT_EQ(Boton(21).Recurso(), QStringLiteral("GRI11"));
  EXPECT_EQ(Boton(21).Sugerencia, QStringLiteral("Sin permiso"));
  EXPECT_TRUE(Boton(4).Desabilitado);
  // Entry 4 is on no list: it is disabled because its screen is not available, and then it gets
  // this general reason.
  EXPECT_EQ(Boton(4).Sugerencia, QStringLiteral("Opción no disponible"));
  EXPECT_FALSE(Boton(6).Desabilitado);
  // System entries are no screens.
  EXPECT_FALSE(Boton(1020).Desabilitado);
}

TEST_F(RibbonTest, TresBotonesPequenosVanDosPorColumna) {
  Construir();
  // A over B in the first column, C alone in the second.
  EXPECT_EQ(Boton(30).Imagen, QRect(5, 4, 20, 20));
  // The label starts at 30 and the letter takes 10. With 6 more pixels the column is 46 wide,
  // which is where the second column starts. The lower button repeats the upper one 25 pixels
  // further down.
  EXPECT_EQ(Boton(30).Etiqueta1, QRect(30, 9, 10, 13));
  EXPECT_EQ(Boton(31).Imagen, QRect(5, 29, 20, 20));
  EXPECT_EQ(Boton(31).Etiqueta1, QRect(30, 34, 10, 13));
  EXPECT_EQ(Boton(32).Imagen, QRect(46 + 5, 4, 20, 20));
  EXPECT_EQ(Boton(32).Etiqueta1.left(), 46 + 30);
  // The lone upper button of the second column still widens the group:
  // 46 + 30 + 10 + 6, wider than "GRUPO C".
  EXPECT_EQ(Pestana("Dos").Grupos.at(0).Ancho, 92);
}

TEST_F(RibbonTest, UnBotonGrandeSoloSeCentraBajoUnTituloAncho) {
  Construir();
  // "GRUPO D LARGO" is 130 pixels: the group takes 140 and the button moves
  // (130 - 60) / 2 = 35 to the right.
  const TGrupoRibbon& d = Pestana("Tres").Grupos.at(0);
  EXPECT_EQ(d.Ancho, 140);
  // The width is the 130 of the title plus 10, and the group starts at the 4-pixel edge.
  EXPECT_EQ(d.Separador, 4 + 140);
  EXPECT_EQ(Boton(107).Imagen.left(), 23 + 35);
  EXPECT_EQ(Boton(107).Etiqueta2.left(), 3 + 35);
}

// One caption and the two lines it must be split into; an empty second line means that the caption
// stays whole.
struct CasoTitulo {
  const char* titulo;
  const char* linea1;
  const char* linea2;
};

class PartirTituloTest : public ::testing::TestWithParam<CasoTitulo> {};

// The limit holds where there is a word to move. "Libro de" would take 80, so only "Libro" (50)
// stays; "Puesto" takes exactly 60 and fits. "Renumeración" takes 120 but is a single word, so it
// is left whole on the first line. In the last case the limit of five moved words leaves "Uno dos"
// at 70.
TEST_P(PartirTituloTest, LaPrimeraLineaCabeEnSesentaPuntos) {
  QString l1, l2;
  TModeloRibbon::PartirTitulo(QString::fromUtf8(GetParam().titulo), DiezPorLetra, l1, l2);
  EXPECT_EQ(l1, QString::fromUtf8(GetParam().linea1));
  EXPECT_EQ(l2, QString::fromUtf8(GetParam().linea2));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PartirTituloTest,
    ::testing::Values(CasoTitulo{"Libro de facturas recibidas", "Libro", "de facturas recibidas"},
                      CasoTitulo{"Renumeración", "Renumeración", ""}, CasoTitulo{"Puesto", "Puesto", ""},
                      // At most five words move.
                      CasoTitulo{"Uno dos tres cuatro cinco seis siete", "Uno dos", "tres cuatro cinco seis siete"}));

TEST_F(RibbonTest, FavoritosDelPuestoSoloHastaElQuince) {
  // The key is the program's name and the slot, the value number, icon and title. Slots 1 and 2
  // are taken. Slot 16 is past the last one, "_X" is no slot number and DUVUVU is another
  // program's prefix, so those three lines must leave no trace.
  raiz.EscribirPuesto(QStringLiteral("CONFIG.VZK"),
                      {"DUVURO1=6,25,Mis asientos", "DUVURO2=20,11", "DUVURO16=21,11,Extracto",
                       "DUVURO_X=1", "DUVUVU3=30,1,Otro programa"});
  Construir();
  const TGrupoRibbon& f = Pestana("Favoritos").Grupos.at(0);
  // The tab has fifteen places whatever the number of favourites; the rest are blank buttons with
  // number 0 and no title. A fatal check, since the lines below index into the list.
  ASSERT_EQ(f.Botones.size(), 15u);
  EXPECT_EQ(f.Botones[0].Numero, 6);
  EXPECT_EQ(f.Botones[0].Grafico, 25);
  EXPECT_EQ(f.Botones[0].Titulo, QStringLiteral("Mis asientos"));
  EXPECT_EQ(f.Botones[1].Numero, 20);
  int vacios = 0;
  for (const TBotonRibbon& b : f.Botones) {
    if (b.Numero == 0 && b.Titulo.isEmpty()) ++vacios;
    EXPECT_NE(b.Numero, 21);
  }
  // Fifteen places less the two valid favourites.
  EXPECT_EQ(vacios, 13);
}

TEST_F(RibbonTest, SinFavoritosDelPuestoLosDelCatalogo) {
  Construir();
  const TGrupoRibbon& f = Pestana("Favoritos").Grupos.at(0);
  ASSERT_EQ(f.Botones.size(), 15u);
  // With no workstation file, the slot comes from the catalogue line: entry 6 has slot 1 and entry
  // 107 slot 2.
  EXPECT_EQ(f.Botones[0].Numero, 6);
  EXPECT_EQ(f.Botones[0].Titulo, QStringLiteral("Asientos"));
  EXPECT_EQ(f.Botones[1].Numero, 107);
  // The favourite caption of the catalogue line is used here, not the entry's ordinary title,
  // "Balance".
  EXPECT_EQ(f.Botones[1].Titulo, QStringLiteral("Sumas y Saldos"));
  EXPECT_EQ(f.Botones[1].Grafico, 9);
  EXPECT_EQ(f.Botones[2].Numero, 0);
  EXPECT_FALSE(modelo.FavoritosActiva);
}

TEST_F(RibbonTest, LaClaveFavoritosActivaLaUltimaPestana) {
  raiz.EscribirPuesto(QStringLiteral("CONFIG.VZK"), {"FAVORITOSDUVURO=*"});
  Construir();
  EXPECT_TRUE(modelo.FavoritosActiva);
  // The active tab is a position in the model's list of tabs, so it is checked through the title
  // it points to.
  EXPECT_EQ(modelo.Pestanas.at(modelo.PestanaActiva).Titulo, QStringLiteral("Favoritos"));
}

// One setting of the strip and the images it must hide. Ten images of 30 pixels make 300, so two
// hidden give 240 and four give 180; a new case must keep width and hidden images in step.
struct CasoFranja {
  const char* programa;
  int empresas;
  bool manual;
  int ancho;
  std::vector<TImagenFranja> ocultas;
};

// Parameterised, so it does not derive from RibbonTest and each case makes its own root,
// application and model.
class FranjaTest : public ::testing::TestWithParam<CasoFranja> {};

TEST_P(FranjaTest, CadaImagenOcultaDevuelveTreintaPuntos) {
  const CasoFranja& c = GetParam();
  TRaizTemporal raiz;
  // Both %1 marks take the program's name, so the catalogue is written in the folder and under the
  // name of the program being tested.
  raiz.Escribir(QStringLiteral("%1/CONFIG/%1_R.VZK").arg(QLatin1String(c.programa)), kCatalogo);
  auto a = AplicacionDuvuroEnRaiz(raiz);
  // The application is made as DUVURO and renamed here, before the build, so that the strip is
  // laid out for the case's program.
  a->Aplicacion = QString::fromLatin1(c.programa);
  a->Manual = c.manual;
  TModeloRibbon m;
  m.Entorno.AnchoTexto = DiezPorLetra;
  m.Entorno.AnchoPantalla = 1280;
  m.NumeroBD = c.empresas;
  m.ConstruirRibbon(*a, TListasRibbon(), QString());
  EXPECT_EQ(m.Franja.Ancho, c.ancho);
  // The strip is held against the right edge of the 1280-pixel screen, so hiding an image moves
  // its left side.
  EXPECT_EQ(m.Franja.Izquierda, 1280 - c.ancho);
  for (int i = 0; i < 10; ++i) {
    // The image constants serve as indexes into the strip's ten images, which is why a plain
    // counter can be looked up among them.
    const bool oculta = std::find(c.ocultas.begin(), c.ocultas.end(), i) != c.ocultas.end();
    EXPECT_EQ(m.Franja.Imagenes[i].Visible, !oculta) << i;
  }
}

// The first two cases differ just in the number of companies, which costs ifCambiarBD and 30
// pixels. The third has no manual and hides ifManual.
INSTANTIATE_TEST_SUITE_P(
    Casos, FranjaTest,
    ::testing::Values(CasoFranja{"DUVURO", 2, true, 240, {ifSEPE, ifSSocial}},
                      CasoFranja{"DUVURO", 1, true, 210, {ifSEPE, ifSSocial, ifCambiarBD}},
                      CasoFranja{"DUVUVU", 2, false, 270, {ifManual}},
                      CasoFranja{"VZKGES", 2, true, 180, {ifSEPE, ifSSocial, ifAEAT, ifHueco}}));

// ---- The widget ----

TEST_F(RibbonTest, UnaPestanaDesabilitadaVuelveALaActivaYDiceSuMotivo) {
  listas.NumOpcDesabilitadas = 1;
  // 403 is the tab "Dos", at position 1 of the notebook.
  listas.OpcionesDesabilitadas[1] = 403;
  listas.TextoDesabilitadas[1] = QStringLiteral("Pestaña no contratada");
  TRibbonVZK cinta(aplicacion.get(), &listas);
  cinta.Modelo.Entorno.AnchoTexto = DiezPorLetra;
  cinta.ConstruirRibbon(QString());
  ASSERT_EQ(cinta.Ribbon->currentIndex(), 0);
  EXPECT_EQ(cinta.Modelo.Pestanas.at(1).Tag, 2);
  // The refusal happens within this call: when it returns, the notebook is back on the tab that
  // was active and the reason has been shown once.
  cinta.Ribbon->setCurrentIndex(1);
  EXPECT_EQ(cinta.Ribbon->currentIndex(), 0);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Pestaña no contratada|")});
  cinta.Ribbon->setCurrentIndex(2);
  EXPECT_EQ(cinta.Ribbon->currentIndex(), 2);
  // An accepted change also updates the model, which keeps the tab to go back to after a later
  // refusal.
  EXPECT_EQ(cinta.Modelo.PestanaActiva, 2);
}

TEST_F(RibbonTest, UnaEntradaSinPantallaNoResponde) {
  TRibbonVZK cinta(aplicacion.get(), &listas);
  cinta.Modelo.Entorno.PantallaDisponible = [](int n) { return n != 6; };
  cinta.ConstruirRibbon(QString());
  cinta.resize(1280, 115);
  // An entry's picture is found by its object name, "Imagen" followed by the entry's number.
  QWidget* disabled = cinta.findChild<QWidget*>(QStringLiteral("Imagen6"));
  ASSERT_NE(disabled, nullptr);
  EXPECT_EQ(disabled->toolTip(), QStringLiteral("Opción no disponible"));
  QTest::mouseClick(disabled, Qt::LeftButton);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The customer area first asks to close the program (no preselected).
  QWidget* clientes = cinta.findChild<QWidget*>(QStringLiteral("Imagen1052"));
  ASSERT_NE(clientes, nullptr);
  QTest::mouseClick(clientes, Qt::LeftButton);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Confirme que desea cerrar el programa|para acceder al Área de Clientes")});
  EXPECT_FALSE(aplicacion->TerminacionPedida);
}

TEST_F(RibbonTest, UnaReconstruccionOcultaLasPestanasAnterioresSinLiberarlas) {
  TRibbonVZK cinta(aplicacion.get(), &listas);
  cinta.ConstruirRibbon(QString());
  const int primeras = cinta.Ribbon->count();
  ASSERT_EQ(primeras, 5);
  // A QPointer turns null when its widget is destroyed, so it tells a hidden page from a deleted
  // one.
  const QPointer<QWidget> pagina = cinta.Ribbon->widget(0);
  listas.NumOpcEliminadas = 1;
  // The widget was given the address of these lists, so a change made after the first build takes
  // effect in the next.
  listas.OpcionesEliminadas[1] = 405;
  cinta.ConstruirRibbon(QString());
  // The five old tabs stay in the notebook and the four new ones are added after them, nine in
  // all. Positions in the notebook therefore no longer start at 0 for the shown tabs: the first of
  // them is at 5.
  ASSERT_EQ(cinta.Ribbon->count(), primeras + 4);
  EXPECT_FALSE(pagina.isNull());
  QStringList visibles;
  for (int i = 0; i < cinta.Ribbon->count(); ++i) {
    EXPECT_EQ(cinta.Ribbon->isTabVisible(i), i >= primeras) << i;
    if (cinta.Ribbon->isTabVisible(i)) visibles << cinta.Ribbon->tabText(i).trimmed();
  }
  EXPECT_EQ(visibles, (QStringList{"Uno", "Dos", "Procesos", "Favoritos"}));
  EXPECT_EQ(cinta.Ribbon->currentIndex(), primeras);
}

// ---- The ribbon from the keyboard ----

class RibbonTeclado : public RibbonTest {
 protected:
  void SetUp() override {
    // Must come first: the ribbon built next needs the application, and the build reads the
    // catalogue written there.
    RibbonTest::SetUp();
    cinta = new TRibbonVZK(aplicacion.get(), &listas, &ventana);
    cinta->Modelo.Entorno.PantallaDisponible = [](int) { return true; };
    cinta->ConstruirRibbon(QString());
    cinta->setGeometry(0, 0, 1280, 115);
    // Opening an entry just notes its number, so the tests can check what was opened without
    // creating a screen.
    cinta->AbrirEntrada = [this](int n) { abiertas << n; };
    campo = new QLineEdit(&ventana);
    campo->setGeometry(0, 130, 200, 24);
    ventana.resize(1280, 200);
    ventana.show();
    ventana.activateWindow();
    // The keys are sent to the application's focus widget, which is null until the window is
    // active. A failure here also keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    campo->setFocus();
  }
  // The key goes to whatever has the focus, which is the text field and not the ribbon. The ribbon
  // has to catch it on the way, as it must in the program.
  void Tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
  // Press and release with no key between them, which is what takes the keyboard to the ribbon or
  // gives it back.
  void AltSolo() {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
  }
  // Owns the ribbon and the field, its children. As a member of the derived class it is destroyed
  // before the application and the lists the ribbon points to.
  QWidget ventana;
  TRibbonVZK* cinta = nullptr;
  QLineEdit* campo = nullptr;
  QList<int> abiertas;
};

TEST_F(RibbonTeclado, AltSoloLlevaALasPestanasYLasFlechasLasRecorren) {
  AltSolo();
  ASSERT_TRUE(cinta->EnTeclado());
  // 0 means that the keyboard is on the tabs and on no entry.
  EXPECT_EQ(cinta->EntradaTeclado(), 0);
  Tecla(Qt::Key_Right);
  EXPECT_EQ(cinta->Ribbon->currentIndex(), 1);
  Tecla(Qt::Key_Left);
  Tecla(Qt::Key_Left);
  // From the first tab to the last one shown.
  EXPECT_EQ(cinta->Ribbon->tabText(cinta->Ribbon->currentIndex()).trimmed(), "Favoritos");
  Tecla(Qt::Key_Right);
  EXPECT_EQ(cinta->Ribbon->currentIndex(), 0);
  // Down goes to the tab's entries, left to right.
  Tecla(Qt::Key_Down);
  EXPECT_EQ(cinta->EntradaTeclado(), 6);
  Tecla(Qt::Key_Right);
  EXPECT_EQ(cinta->EntradaTeclado(), 4);
  Tecla(Qt::Key_Down);
  // The walk does not stop at a group's end: from 4, the last of "GRUPO A", it goes on to 20, the
  // first of "GRUPO B". Down and Right both advance, Up and Left both go back.
  EXPECT_EQ(cinta->EntradaTeclado(), 20);
  Tecla(Qt::Key_Left);
  EXPECT_EQ(cinta->EntradaTeclado(), 4);
  Tecla(Qt::Key_Up);
  Tecla(Qt::Key_Up);
  // Up from the first entry: the tabs again.
  EXPECT_EQ(cinta->EntradaTeclado(), 0);
  EXPECT_TRUE(cinta->EnTeclado());
  // None of the keys reached the screen's field, which kept the focus.
  EXPECT_EQ(QApplication::focusWidget(), campo);
  EXPECT_TRUE(abiertas.isEmpty());
}

TEST_F(RibbonTeclado, IntroAbreLaEntradaYDevuelveLasTeclas) {
  AltSolo();
  Tecla(Qt::Key_Right);
  // Return on a tab goes down to its first entry, as Down does; nothing is opened until Return is
  // pressed on an entry.
  Tecla(Qt::Key_Return);
  EXPECT_EQ(cinta->EntradaTeclado(), 30);
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(abiertas, QList<int>{31});
  EXPECT_FALSE(cinta->EnTeclado());
  // The letters reach the field, which shows that the ribbon has stopped catching keys.
  QTest::keyClicks(campo, "ab");
  EXPECT_EQ(campo->text(), "ab");
}

TEST_F(RibbonTeclado, EscapeOAltVuelvenALaPantalla) {
  // Both exits run on the same ribbon, so the second round also checks that the first left it on
  // the first tab and ready to be entered again.
  for (Qt::Key salida : {Qt::Key_Escape, Qt::Key_Alt}) {
    AltSolo();
    Tecla(Qt::Key_Down);
    ASSERT_EQ(cinta->EntradaTeclado(), 6);
    if (salida == Qt::Key_Alt)
      AltSolo();
    else
      Tecla(salida);
    EXPECT_FALSE(cinta->EnTeclado()) << salida;
    EXPECT_EQ(cinta->EntradaTeclado(), 0);
    // After leaving, Right belongs to the field and must not turn the tab.
    Tecla(Qt::Key_Right);
    EXPECT_EQ(cinta->Ribbon->currentIndex(), 0);
  }
  EXPECT_TRUE(abiertas.isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), campo);
}

TEST_F(RibbonTeclado, AltConOtraTeclaOLaF10NoLlevanALaCinta) {
  QTest::keyPress(campo, Qt::Key_Alt);
  // A key between the press and the release of Alt makes it a shortcut, so the release must not
  // enter the ribbon.
  QTest::keyClick(campo, Qt::Key_X, Qt::AltModifier);
  QTest::keyRelease(campo, Qt::Key_Alt);
  EXPECT_FALSE(cinta->EnTeclado());
  Tecla(Qt::Key_F10);
  EXPECT_FALSE(cinta->EnTeclado());
  // A click anywhere gives the keys back.
  AltSolo();
  ASSERT_TRUE(cinta->EnTeclado());
  QTest::mouseClick(campo, Qt::LeftButton);
  EXPECT_FALSE(cinta->EnTeclado());
}

TEST_F(RibbonTest, SinCatalogoLaCintaQuedaOcultaYElErrorLlegaAlQueLlama) {
  // The file is removed after SetUp has written it. Creating the widget still works, because the
  // catalogue is read by the build, and that is where the exception comes from.
  QFile::remove(raiz.Ruta(QStringLiteral("DUVURO/CONFIG/DUVURO_R.VZK")));
  TRibbonVZK cinta(aplicacion.get(), &listas);
  EXPECT_ANY_THROW(cinta.ConstruirRibbon(QString()));
  EXPECT_FALSE(cinta.Construido());
}

}  // namespace
