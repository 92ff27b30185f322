// The settlement parameters screen on the local engine: the settings
// loaded after the read, saved with groups 13, 15 and 30 created and read
// back by the company's parameters at once, the folder and payment-mode
// exits, the template button, the hand-over from another screen, and the
// Modelo 347 letter started from the program's standard letter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "data/Tablas.h"
#include "platform/rtf/Rtf.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/FormularioCartas.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "tax/vat/P184.h"

namespace {

// Tables that SetUp creates in the local engine, one per file number. A test that makes the screen
// touch another file needs its number here, or there is no table to read. File 12 holds the
// parameter groups, one row per COD, and is the one the tests fill and inspect.
constexpr int kFicheros[] = {12, 20, 33, 49, 428};

// Every test starts with only group 1 stored. Groups a test wants the screen to find are inserted
// before Abrir, because the parameters are read and the screen is opened there.
class F184Parametros : public ::testing::Test {
 protected:
  void SetUp() override {
    // These objects are shared by the whole process, so whatever an earlier test left in them
    // would leak into this one.
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().DiscoDatos = e->App().DiscoPrograma;
    e->App().Aplicacion = QStringLiteral("DUVURO");
    e->App().BDatos = QStringLiteral("EMP1");
    // The letter tests depend on this folder and on the name EMP1: they expect the company's
    // letter at DATOS/EMP1/EMP1AA.RTF. The general letter is expected in DUVURO/DATOS, created
    // just below.
    e->App().RutaDatos = raiz.Ruta(QStringLiteral("DATOS/EMP1"));
    QDir().mkpath(e->App().RutaDatos);
    QDir().mkpath(raiz.Ruta(QStringLiteral("DUVURO/DATOS")));
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // SERAUT is filled so that a save can be checked to leave alone a column of group 1 that the
    // test does not change.
    e->Insertar(12, {{"COD", 1}, {"DIG", 8}, {"NOMEMP", "Muñoz & Hijos, S.L."}, {"SERAUT", "AUT"}});
  }
  // The change mark is dropped first, so a test that ends with unsaved edits does not destroy a
  // screen still marked as modified. The screen goes before the company and engine it was opened
  // on. It may be null when a test stops before creating it.
  void TearDown() override {
    if (f) f->Barra1->setHayModificacion(false);
    f.reset();
    e.reset();
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
    Mensajes().Limpiar();
  }
  // The parameters are read before the screen is built. A test that must alter them between the
  // two steps, as the hand-over test does, cannot use this helper.
  void Abrir() {
    ASSERT_TRUE(LeerParametrosEmpresa());
    f = std::make_unique<TF184>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Reads the stored rows rather than the screen. A missing group gives an empty map, whose values
  // convert to "" and 0, so absence has to be checked with isEmpty() on the map itself.
  QVariantMap Grupo(int Cod) {
    for (const QVariantMap& r : e->Filas(12, QStringLiteral("COD")))
      if (r.value("COD").toInt() == Cod) return r;
    return {};
  }
  // Sets the change mark by hand, so the save does not depend on setValor having raised it. On
  // failure the messages shown to the user are printed.
  void Grabar() {
    f->Barra1->setHayModificacion(true);
    ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  }

  // Members are destroyed in reverse order, so the temporary folder outlasts the company and the
  // screen.
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF184> f;
};

TEST_F(F184Parametros, LeeLosAjustesDeLosGruposYSusMarcas) {
  e->Insertar(12, {{"COD", 13}, {"SOPIV3", "*"}});
  // A column's meaning depends on its group: NOMEMP is the company name in group 1 but the models
  // folder in group 15, where ENT is the kind of presentation and TRA the payment mode. DIG of
  // group 30 is the letter template.
  e->Insertar(12, {{"COD", 15}, {"NOMEMP", "/Datos/AEAT"}, {"ENT", 2}, {"TRA", 3}});
  e->Insertar(12, {{"COD", 30}, {"DIG", 2}});
  Abrir();
  EXPECT_EQ(f->windowTitle(), "Parámetros Liquidaciones");
  EXPECT_EQ(f->Codigo->Valor().toInt(), 1);
  EXPECT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(f->IVAMensual->Valor().toString(), "*");
  // The folder is stored without a final separator and shown with one: "/Datos/AEAT" becomes
  // "/Datos/AEAT/" where the separator is a slash.
  EXPECT_EQ(f->Internet->Valor().toString(), QStringLiteral("/Datos/AEAT") + QDir::separator());
  EXPECT_EQ(f->TipoPresentacion->Valor().toInt(), 2);
  EXPECT_EQ(f->ModalidadPago->Valor().toInt(), 3);
  EXPECT_EQ(f->Carta347->Valor().toInt(), 2);
  EXPECT_TRUE(f->Boton347->isVisible());
}

TEST_F(F184Parametros, GrabarCreaLosGruposQueFaltanYLosParametrosLosVenAlMomento) {
  Abrir();
  const QString carpeta = raiz.Ruta(QStringLiteral("Modelos_AEAT"));
  f->TipoLiquidacion->setValor(QStringLiteral("*"));
  f->IVAMensual->setValor(QStringLiteral("*"));
  f->Internet->setValor(carpeta);
  f->TipoPresentacion->setValor(2);
  f->ModalidadPago->setValor(2);
  f->Carta347->setValor(3);
  Grabar();
  EXPECT_EQ(Grupo(1).value("MODMEN").toString(), "*");
  EXPECT_EQ(Grupo(1).value("SERAUT").toString(), "AUT");
  EXPECT_EQ(Grupo(13).value("SOPIV3").toString(), "*");
  EXPECT_EQ(Grupo(15).value("NOMEMP").toString(), carpeta);
  EXPECT_EQ(Grupo(15).value("ENT").toInt(), 2);
  EXPECT_EQ(Grupo(15).value("TRA").toInt(), 2);
  EXPECT_EQ(Grupo(30).value("DIG").toInt(), 3);
  // Nothing reads the parameters again between the save and these checks, so the save itself must
  // have refreshed them.
  const TParametrosActual& p = ParametrosActual();
  EXPECT_TRUE(p.ModelosMensuales);
  EXPECT_TRUE(p.DevolucionMensual);
  EXPECT_EQ(p.RutaFicherosAEAT, carpeta + QDir::separator());
  EXPECT_EQ(p.ModalidadPagoAEAT, 2);
  EXPECT_EQ(p.Carta347, 3);
  EXPECT_FALSE(f->Barra1->Insertar);

  // Unticked: an empty mark stored, the flag off at once.
  f->IVAMensual->setValor(QString());
  Grabar();
  EXPECT_EQ(Grupo(13).value("SOPIV3").toString().trimmed(), "");
  EXPECT_FALSE(ParametrosActual().DevolucionMensual);
  EXPECT_FALSE(DatosEmpresaActual().DevolucionMensual);
}

TEST_F(F184Parametros, UnGrupoQueNoSePuedeGrabarDeshaceTambienElGrupo1) {
  Abrir();
  f->TipoLiquidacion->setValor(QStringLiteral("*"));
  f->IVAMensual->setValor(QStringLiteral("*"));
  // A value the parameters file cannot hold: the save stops inside its
  // transaction and nothing of it stays.
  f->Internet->setValor(QStringLiteral("/Datos/A") + QChar(0x00FF));
  f->Barra1->setHayModificacion(true);
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_FALSE(Mensajes().Textos().isEmpty());
  // Group 1 existed before the save, so its column is checked; the other three must not exist at
  // all.
  EXPECT_TRUE(Grupo(1).value("MODMEN").toString().trimmed().isEmpty());
  for (int g : {13, 15, 30}) EXPECT_TRUE(Grupo(g).isEmpty()) << g;
  EXPECT_FALSE(ParametrosActual().ModelosMensuales);
}

TEST_F(F184Parametros, LaCarpetaAdmiteCuarentaCaracteres) {
  Abrir();
  // The slash plus 39 letters makes exactly 40 characters, the longest path accepted. One more
  // letter makes 41, and the whole value is cleared rather than cut.
  const QString cuarenta = QStringLiteral("/") + QString(39, QLatin1Char('a'));
  f->Internet->setValor(cuarenta);
  EXPECT_EQ(f->Internet->Valor().toString(), cuarenta);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  f->Internet->setValor(cuarenta + QLatin1Char('b'));
  EXPECT_TRUE(f->Internet->Valor().toString().isEmpty());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Ruta demasiado larga|Debe seleccionar una ruta que no supere los 40 caracteres"}));
}

TEST_F(F184Parametros, UnaCarpetaConBlancosSeBorraYConservaElFoco) {
  Abrir();
  // Assigning the value does not reject the blanks; the exit handler does, so it is called
  // directly here.
  f->Internet->setValor(QStringLiteral("/home/ana/Mis modelos"));
  f->InternetSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El nombre de la carpeta no puede contener espacios en blanco|"}));
  EXPECT_TRUE(f->Internet->Valor().toString().isEmpty());
  // The focus may sit on an inner widget of the control, hence the ancestor test instead of
  // hasFocus().
  EXPECT_TRUE(f->Internet->isAncestorOf(QApplication::focusWidget()));
  Mensajes().Limpiar();
  f->Internet->setValor(QStringLiteral("/home/ana/Modelos"));
  f->InternetSalidaconCambio();
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(f->Internet->Valor().toString(), "/home/ana/Modelos");
}

TEST_F(F184Parametros, LaDomiciliacionNoCabeConLaPresentacionEnImpreso) {
  Abrir();
  // Presentation 1 is on paper and payment mode 3 is the direct debit. The refused mode goes back
  // to 0, while the presentation chosen is not what gets reset.
  f->TipoPresentacion->setValor(1);
  f->ModalidadPago->setValor(3);
  f->ModalidadPagoSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No está permitida la domiciliación en la presentación en impreso|"}));
  EXPECT_EQ(f->ModalidadPago->Valor().toInt(), 0);
  // "Impreso" chosen after the direct debit is accepted; only leaving the
  // payment mode refuses it.
  Mensajes().Limpiar();
  f->TipoPresentacion->setValor(2);
  f->ModalidadPago->setValor(3);
  f->ModalidadPagoSalidaconCambio();
  f->TipoPresentacion->setValor(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(f->ModalidadPago->Valor().toInt(), 3);
}

TEST_F(F184Parametros, ElBotonDeLaCartaSoloConModelosPersonalizados) {
  e->Insertar(12, {{"COD", 30}, {"DIG", 1}});
  Abrir();
  EXPECT_TRUE(f->Boton347->isVisible());  // until the template is left after a change
  // Template 1 sits between the other two so that the button is seen both to hide and to come
  // back: shown for 2, hidden for 1, shown again for 3.
  for (int plantilla : {2, 1, 3}) {
    f->Carta347->setValor(plantilla);
    f->SalidaModelo();
    EXPECT_EQ(f->Boton347->isVisible(), plantilla != 1) << plantilla;
  }
}

TEST_F(F184Parametros, OtraPantallaLaAbrePorLaCarpeta) {
  // Asked for after the company's parameters are read, as the return
  // screens ask for it.
  ASSERT_TRUE(LeerParametrosEmpresa());
  ParametrosActual().PasoParametros = 8;
  f = std::make_unique<TF184>();
  ASSERT_TRUE(MostrarActiva(f.get()));
  // Opening the screen consumes the request, so a later activation does not act on it again.
  EXPECT_EQ(ParametrosActual().PasoParametros, 0);
  // The folder takes the focus once the opening's own steps are over,
  // though the marks come before it in Tab.
  QCoreApplication::processEvents();
  EXPECT_TRUE(f->Internet->isAncestorOf(QApplication::focusWidget()));
  // Every activation answers a new request.
  f->ModalidadPago->Foco();
  ASSERT_FALSE(f->Internet->isAncestorOf(QApplication::focusWidget()));
  ParametrosActual().PasoParametros = 8;
  f->FormActivate();
  EXPECT_EQ(ParametrosActual().PasoParametros, 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f->Internet->isAncestorOf(QApplication::focusWidget()));
}

// The letter of a template opened in the editor: the company's own letter
// in its data folder, the general one in the installation's.
struct TCasoCarta {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* Nombre;
  // 2 is the company's own letter, 3 the general one.
  int Plantilla;
  // The answer to the question about starting from the standard letter.
  bool Partir;
};

class F184Carta : public F184Parametros, public ::testing::WithParamInterface<TCasoCarta> {};

TEST_P(F184Carta, LaCartaPersonalizadaParteDeLaEstandarSiSeQuiere) {
  const TCasoCarta& c = GetParam();
  Abrir();
  const QString estandar = raiz.Ruta(QStringLiteral("DUVURO/CONAA.RTF"));
  ASSERT_TRUE(QFileInfo::exists(estandar));
  const QString carta = c.Plantilla == 2 ? QDir(e->App().RutaDatos).filePath(QStringLiteral("EMP1AA.RTF"))
                                         : raiz.Ruta(QStringLiteral("DUVURO/DATOS/___AA.RTF"));
  f->Carta347->setValor(c.Plantilla);
  QString titulo, fichero;
  // Registered before the click because the editor is modal: click() does not return until this
  // callback has closed the window. The cast is unchecked and relies on the letter editor being
  // the modal window that appears.
  AlMostrarseModal([&](QWidget* w) {
    auto* v = static_cast<TVentanaCartas*>(w);
    titulo = v->windowTitle();
    fichero = v->NombreFichero;
    Mensajes().Responder(true);
    v->close();
  });
  Mensajes().Responder(c.Partir);
  f->Boton347->click();
  EXPECT_EQ(Mensajes().Textos().value(0),
            "Se va a crear un documento personalizado|¿Desea partir del documento estándar del programa?");
  // The editor is given the same path whichever answer was chosen; only the copy on disk depends
  // on it.
  EXPECT_EQ(fichero, carta);
  EXPECT_TRUE(titulo.contains("Carta modelo 347")) << titulo.toStdString();
  EXPECT_EQ(QFileInfo::exists(carta), c.Partir);
  if (c.Partir) {
    QFile a(estandar), b(carta);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
  }
  // Once the letter exists, the editor opens on it without a question.
  if (c.Partir) {
    // Cleared so that the empty list below speaks for the second click alone.
    Mensajes().Limpiar();
    AlMostrarseModal([&](QWidget* w) { w->close(); });
    f->Boton347->click();
    EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Plantillas, F184Carta,
                         ::testing::Values(TCasoCarta{"EmpresaSi", 2, true}, TCasoCarta{"EmpresaNo", 2, false},
                                           TCasoCarta{"GeneralSi", 3, true}),
                         [](const ::testing::TestParamInfo<TCasoCarta>& i) { return std::string(i.param.Nombre); });

// The standard letter the program ships: an RTF model of the letter
// editor with the Modelo 347 merge fields.
TEST(CartaEstandar347, TraeLosCamposDeLaCarta) {
  // Needs only the installation's files, so it does without the fixture's company and engine.
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  QTextDocument d;
  ASSERT_TRUE(LeerRtf(raiz.Bytes(QStringLiteral("DUVURO/CONAA.RTF")), d));
  QStringList campos;
  // A merge field is recognised by the character format of its fragment, not by its text, so the
  // document is walked fragment by fragment. CampoRtf gives an empty name for ordinary text.
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (const QString c = CampoRtf(it.fragment().charFormat()); !c.isEmpty()) campos << c;
  // Only presence is required: the letter may carry other fields, repeat these or place them in
  // another order.
  for (const char* c : {"NOM347", "DIR347", "POB347", "PRO347", "SUB347", "NIF347", "IMP347", "IMP347_1T",
                        "IMP347_2T", "IMP347_3T", "IMP347_4T", "FEC347"})
    EXPECT_TRUE(campos.contains(QString::fromLatin1(c))) << c;
  EXPECT_TRUE(d.toPlainText().contains("Muy señores nuestros:"));
}

}  // namespace
