// The link dialogs offscreen on company EMP1 with the shipped columns of
// file 12: the stored kinds as they open and are saved back, the local
// list of databases read from another program's registry (one entry per
// code, a code that is not a company code refused), the hosted list from a
// scripted users service on 127.0.0.1, the hosted password stored
// protected, the values handed to the parameters screen when the dialog
// closes unsaved, and the corporate-tax member that closes its opener.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "admin/P55.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/RegistroPantallas.h"
#include "controls/Ruta.h"
#include "data/Tablas.h"
#include "links/P240Enlace.h"
#include "links/P55Facturacion.h"
#include "links/P55Nominas.h"
#include "links/RegistroPantallas.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSOAPPrueba.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Separator character: it ends the name in a registry line and joins user, password and database
// in the parameters held in memory.
const QChar Y(0x00FF);
// These namespaces go both into the services file and into the scripted answers, so the two sides
// must use the same constants. The arrays one is also spelled out inside BasesDeDatos and has to
// match there.
const QString kServicio = QStringLiteral("urn:prueba:servicio/");
const QString kAcceso = QStringLiteral("urn:prueba:acceso");
const QString kArrays = QStringLiteral("urn:prueba:arrays");
// Files whose columns come from the installation's catalogue and whose tables are created for each
// test. Files 33 and 49 are not here because Preparar defines them by hand.
constexpr int kFicheros[] = {4, 12, 19, 20, 67, 401, 415, 428};

// The column lists by file number, shared by all the suites of the process: LeerCatalogo fills
// them and Preparar reads them.
QMap<int, QList<TColumnaCatalogo>>& Columnas() {
  static QMap<int, QList<TColumnaCatalogo>> m;
  return m;
}

// The users service's answer: these databases, in this order.
QByteArray BasesDeDatos(const QList<std::pair<QString, QString>>& Bases) {
  // Codes and names travel as two separate lists paired by position, followed by their count. For
  // ZB/Zeta and AB/Alfa the answer holds ZB, AB, then Zeta, Alfa, then 2. The texts are inserted
  // without XML escaping, so they must not contain & or <.
  QString codigos, nombres;
  for (const auto& [c, n] : Bases) {
    codigos += QStringLiteral("<b:string>") + c + QStringLiteral("</b:string>");
    nombres += QStringLiteral("<b:string>") + n + QStringLiteral("</b:string>");
  }
  const QString xml = QStringLiteral("<a:Codigos xmlns:b=\"urn:prueba:arrays\">") + codigos +
                      QStringLiteral("</a:Codigos><a:Nombres xmlns:b=\"urn:prueba:arrays\">") + nombres +
                      QStringLiteral("</a:Nombres><a:NumeroBD>") + QString::number(Bases.size()) +
                      QStringLiteral("</a:NumeroBD>");
  return xml.toUtf8();
}

// The part common to the three fixtures. It does not derive from ::testing::Test because
// TestWithParam already does, and a fixture inheriting both would end up with two Test bases.
class EnlaceBase {
 protected:
  static void LeerCatalogo() {
    // Each suite calls this before its first test, but the catalogue is read just once per
    // process. The temporary installation and the application used for it are gone on return; the
    // column lists are what remains.
    if (!Columnas().isEmpty()) return;
    TRaizTemporal r;
    r.CopiarInstalacion();
    TAplicacion a;
    SituarEnRaiz(a, r);
    std::unique_ptr<TClientDataSet> campos(a.CrearTemporalCampos(QStringLiteral("DUVURO"), 0));
    for (int f : kFicheros) Columnas()[f] = ColumnasCatalogo(campos.get(), f);
  }

  // Builds the company from nothing for one test. The order matters: the application needs its
  // root folder before it is used, and the tables and record 1 must exist before the company
  // parameters are read from them.
  void Preparar(TMotorBD Motor) {
    Mensajes().Limpiar();
    e = std::make_unique<TEmpresaPantalla>(Motor);
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().RutaRaizLocal = e->App().RutaRaiz;
    // OtroPuesto takes its statements with %1 where the table name goes, while the generated ones
    // already carry the name. Both spellings are turned back into %1: the quoted name anywhere,
    // and the bare name after TABLE.
    for (int f : kFicheros)
      for (QString s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f), Columnas()[f], false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(QStringLiteral("TABLE ") + TEmpresaPantalla::Tabla(f), QStringLiteral("TABLE %1")));
    e->CrearFichero(33,
                    {Definicion("COD", ftInteger), Definicion("NUM", ftInteger), Definicion("NIF", ftString, 15),
                     Definicion("NOMCOM", ftString, 40), Definicion("POD", ftInteger), Definicion("NOTAR", ftString, 40),
                     Definicion("REP", ftString, 1), Definicion("SECRE", ftString, 1)},
                    {"COD", "NUM"});
    e->CrearFichero(49,
                    {Definicion("COD", ftInteger), Definicion("TIP", ftInteger), Definicion("NOM", ftString, 40),
                     Definicion("EPI", ftString, 40), Definicion("CNAE", ftString, 4), Definicion("CNAE93", ftString, 4)},
                    {"COD"});
    // Record 1 is the one record file 12 starts with. Records 14, 15, 16 and 20, read by the tests
    // further down, exist once a save has written them.
    e->Insertar(12, {{"COD", 1}, {"DIG", 10}, {"NOMEMP", "Empresa de prueba"}});
    // The current parameters outlive a test, so they are reset here before reading and again in
    // Cerrar.
    ParametrosActual().Reiniciar();
    LeerParametrosEmpresa();
    TRegistroPantallas registro;
    RegistrarPantallasLinks(registro);
  }
  void Cerrar() {
    // The parameters screen is destroyed before the company whose tables it works on, and with no
    // change pending on its bar.
    if (p) {
      p->Barra1->setHayModificacion(false);
      p.reset();
    }
    ParametrosActual().Reiniciar();
    e.reset();
  }
  // Points the application at this test's own scripted server. Tests that expect a hosted list
  // call it, and script the answer, before the dialog asks for the list.
  void Servicio() {
    raiz.Escribir("SERVICIOS.VZK", {"URLSERVICIOUSUARIOS=" + servidor.Direccion(), "NSSERVICIOUSUARIOS=" + kServicio,
                                    "NSDATOSACCESO=" + kAcceso, "NSARRAYS=" + kArrays, "TIEMPOESPERARED=1"});
  }
  // Gives an empty map when the record does not exist, so Columna then returns an empty text. An
  // empty column and a missing record look the same to the tests.
  QVariantMap Registro(int Cod) {
    for (const QVariantMap& f : e->Filas(12, QStringLiteral("COD")))
      if (f.value("COD").toInt() == Cod) return f;
    return {};
  }
  // Trimmed so that padding in fixed-width columns does not affect the comparisons.
  QString Columna(int Cod, const char* Nombre) { return Registro(Cod).value(Nombre).toString().trimmed(); }
  // The codes and names of a dialog's database list.
  static QStringList Lista(TDialogoEnlace* d) {
    QStringList l;
    // This is the dialog's own table, not a copy: walking it leaves its cursor at the end.
    TClientDataSet* t = d->FicheroBD;
    for (t->First(); !t->Eof(); t->Next())
      l << t->FieldByName("COD")->AsString().trimmed() + "=" + t->FieldByName("NOM")->AsString().trimmed();
    return l;
  }
  static void Grabar(TDialogoEnlace* d) {
    // The change is marked by hand so that saving has something to do even when the test edited no
    // field. If saving fails, the messages shown to the user are printed with the failure.
    d->Barra1->setHayModificacion(true);
    EXPECT_TRUE(d->Barra1->Grabacion()) << Mensajes().Textos().join(' ').toStdString();
  }

  // Members are destroyed in reverse order, so the screen and the company go before the server and
  // the temporary folder they use.
  TRaizTemporal raiz;
  TServidorSOAPPrueba servidor;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF55> p;
};

class Enlace : public ::testing::Test, public EnlaceBase {
 protected:
  static void SetUpTestSuite() { LeerCatalogo(); }
  void SetUp() override { Preparar(mbLocal); }
  void TearDown() override { Cerrar(); }
};

// ---- Stored kinds ----

struct CasoTipo {
  const char* nombre;
  // The kind handed to the dialog on opening. Just the 2 is translated, to 1; the values 0, 3 and
  // 11 are shown and saved unchanged.
  int guardado;
  int mostrado;
  int grabado;
};

// On both engines: the dialog writes four records of file 12.
class EnlaceTipos : public ::testing::TestWithParam<std::tuple<TMotorBD, CasoTipo>>, public EnlaceBase {
 protected:
  static void SetUpTestSuite() { LeerCatalogo(); }
  void SetUp() override { Preparar(std::get<0>(GetParam())); }
  void TearDown() override { Cerrar(); }
};

TEST_P(EnlaceTipos, ElTipoGuardadoSeAbreComoLocalYSeGrabaComoSeMuestra) {
  const CasoTipo c = std::get<1>(GetParam());
  TValoresEnlace devueltos;
  auto* d = new TF55Nominas;
  d->Valores = {c.guardado, QString(), QStringLiteral("NOM1"), QString(), QString(), QStringLiteral("*")};
  d->Devolucion = &devueltos;
  // A value no case expects. If the callback does not run, or its ASSERT leaves it early, the
  // comparison after Execute fails instead of passing by chance.
  int mostrado = -1;
  bool local = false;
  // Registered before Execute, because it runs when the dialog appears. What the test needs from
  // the dialog is copied into local variables here, and the dialog is not touched again once
  // Execute returns.
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF55Nominas*>(v);
    ASSERT_NE(d, nullptr);
    mostrado = d->TipoEnlace->Valor().toInt();
    // isHidden looks at the widget's own hidden state, whereas isVisible would also depend on its
    // parents. The width of 772 belongs to the local layout; the hosted one is narrower.
    local = !d->BD->isHidden() && d->UsuarioCloud->isHidden() && d->width() == 772;
    Grabar(d);
  });
  d->Execute();
  EXPECT_EQ(mostrado, c.mostrado);
  EXPECT_TRUE(local);
  // One save is spread over several records of file 12: the kind in 14, the database in 1 and the
  // link mark in 20.
  EXPECT_EQ(Columna(14, "DIG"), QString::number(c.grabado));
  EXPECT_EQ(Columna(1, "BDNOM"), "NOM1");
  EXPECT_EQ(Columna(20, "SOPIV3"), "*");
  EXPECT_EQ(devueltos.Tipo, c.grabado);
  EXPECT_EQ(ParametrosActual().BDDUVUVU, "NOM1");
  EXPECT_TRUE(ParametrosActual().EnlaceNominas);
}

// Two engines by four kinds make eight cases, named by engine and kind so that a failure tells
// which pair broke.
INSTANTIATE_TEST_SUITE_P(Casos, EnlaceTipos,
                         ::testing::Combine(::testing::Values(mbLocal, mbFirebird),
                                            ::testing::Values(CasoTipo{"Antiguo2", 2, 1, 1}, CasoTipo{"Cero", 0, 0, 0},
                                                              CasoTipo{"Tres", 3, 3, 3},
                                                              CasoTipo{"Once", 11, 11, 11})),
                         [](const auto& i) {
                           return std::string(NombreMotorPantalla(std::get<0>(i.param))) +
                                  std::get<1>(i.param).nombre;
                         });

// ---- The local list ----

TEST_F(Enlace, ElRegistroDaUnaEntradaPorCodigoYRehusaLosCodigosQueNoLoSon) {
  // Five lines, two entries. The BD prefix is removed from the code and the name stops at the
  // separator. EMP1 appears twice and the later line wins, giving "Uno bis". 1X is refused with a
  // message, and OTRA, lacking the prefix, is passed over silently.
  raiz.Escribir(QStringLiteral("DUVUVU/DUVUVU.VZK"),
                {QStringLiteral("BDEMP1=Uno") + Y + "x", QStringLiteral("BDEMP1=Uno bis") + Y + "y",
                 QStringLiteral("BDEMP2=Dos"), QStringLiteral("BD1X=Mal"), QStringLiteral("OTRA=1")});
  TF55Nominas d;
  EXPECT_EQ(Lista(&d), (QStringList{"EMP1=Uno bis", "EMP2=Dos"}));
  // A second load replaces the entries instead of adding to them, so the count stays at two.
  d.CargarBasesDatosLocal();
  EXPECT_EQ(Lista(&d).size(), 2);
  // Told once, however often the list is loaded.
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Código de empresa no válido: 1X|"}));
}

TEST_F(Enlace, LaUnidadEsOtraInstalacionYUnaLetraSolaNoNombraNinguna) {
  QTemporaryDir otra;
  // The other installation repeats the application's whole root path below the chosen folder. With
  // a unit /u and a root /r the registry is /u/r/VZKREC/VZKREC.VZK.
  const QString fichero =
      QDir::cleanPath(otra.path() + e->App().RutaRaiz.replace('\\', '/') + QStringLiteral("/VZKREC/VZKREC.VZK"));
  // QFile does not create missing folders, so the path is made first.
  QDir().mkpath(QFileInfo(fichero).path());
  {
    // The inner block closes the file, and so writes it out, before a dialog reads it.
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BDREC7=Facturas otra\r\n");
  }
  // The two registries hold different codes, so the list shows which of them was read.
  raiz.Escribir(QStringLiteral("VZKREC/VZKREC.VZK"), {QStringLiteral("BDREC1=Facturas propia")});
  TF55Facturacion d;
  EXPECT_EQ(Lista(&d), QStringList{"REC1=Facturas propia"});
  // The value is set from code, so the handler for leaving the field with a change is called
  // explicitly; it is what reloads the list.
  d.Unidad->setValor(otra.path());
  d.UnidadSalidaconCambio();
  EXPECT_EQ(Lista(&d), QStringList{"REC7=Facturas otra"});
  // A lone letter must empty the list, not leave the entries of the previous unit in it.
  d.Unidad->setValor(QStringLiteral("D"));
  d.UnidadSalidaconCambio();
  EXPECT_TRUE(Lista(&d).isEmpty());
}

// ---- The hosted list ----

TEST_F(Enlace, UnaSolaBaseAlojadaSeRellenaYLaClaveSeGuardaProtegida) {
  Servicio();
  servidor.ResponderResultado("CodigoBasesdeDatos", kServicio, kAcceso, BasesDeDatos({{"DB", "Facturas nube"}}));
  TValoresEnlace devueltos;
  auto* d = new TF55Facturacion;
  d->Valores = {1, QString(), QString(), QString(), QString(), QStringLiteral("*")};
  d->Devolucion = &devueltos;
  QString bd, nombre;
  int ancho = 0;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF55Facturacion*>(v);
    ASSERT_NE(d, nullptr);
    d->UsuarioCloud->setValor(QStringLiteral("USER"));
    d->PasswordCloud->setValor(QStringLiteral("SECRET"));
    // User and password are already in place when the kind changes to hosted, so this exit handler
    // can ask the service. With a single database in the answer, its code and name are filled in
    // without the user choosing.
    d->TipoEnlace->setValor(2);
    d->TipoEnlaceSalidaconCambio();
    bd = d->BdCloud->Valor().toString();
    nombre = d->BdCloud->ValorSalida;
    ancho = d->width();
    Grabar(d);
  });
  d->Execute();
  EXPECT_EQ(bd, "DB");
  EXPECT_EQ(ancho, 632);
  // Choosing the kind and saving share one request; saving does not ask the service again.
  EXPECT_EQ(servidor.Peticiones().size(), 1);
  // The invoicing program is number 6 for the users service.
  const QStringList elementos = ElementosXML(servidor.Peticiones().value(0).Cuerpo);
  EXPECT_TRUE(elementos.join('|').contains("programa {urn:prueba:servicio/} = 6")) << elementos.join('|').toStdString();
  // The hosted kind is 2 on screen and 4 when stored. The corporate-tax test below goes the other
  // way, from a stored 4 to a shown 2.
  EXPECT_EQ(Columna(14, "TIPIVA"), "4");
  EXPECT_EQ(Columna(14, "REPIV3"), "USER");
  // The protected form itself is not fixed here: it must be present and must not contain the plain
  // password.
  const QString guardada = Columna(14, "REPIV4");
  EXPECT_FALSE(guardada.isEmpty());
  EXPECT_FALSE(guardada.contains("SECRET"));
  EXPECT_EQ(Columna(1, "BDGES"), "DB");
  // In memory the three parts are joined by the separator with the password in plain form, unlike
  // the stored column.
  EXPECT_EQ(ParametrosActual().BDVZKREC, QStringLiteral("USER") + Y + "SECRET" + Y + "DB");
  EXPECT_EQ(ParametrosActual().TipoBdREC, 4);
  EXPECT_EQ(devueltos.Tipo, 4);
  EXPECT_EQ(devueltos.Password, "SECRET");
  EXPECT_EQ(devueltos.BD, "DB");
}

struct CasoSinBases {
  const char* nombre;
  // True scripts an answer with zero databases; false leaves the scripted service out altogether.
  // Both must end in the same message and the same empty fields.
  bool responde;
};

class EnlaceSinBases : public ::testing::TestWithParam<CasoSinBases>, public EnlaceBase {
 protected:
  static void SetUpTestSuite() { LeerCatalogo(); }
  void SetUp() override { Preparar(mbLocal); }
  void TearDown() override { Cerrar(); }
};

TEST_P(EnlaceSinBases, SinBasesNiRespuestaSeVacianLosTresCampos) {
  if (GetParam().responde) {
    Servicio();
    servidor.ResponderResultado("CodigoBasesdeDatos", kServicio, kAcceso, BasesDeDatos({}));
  }
  TF55Nominas d;
  // The dialog must be really shown and active, because the focus is examined at the end.
  ASSERT_TRUE(MostrarActiva(&d));
  d.TipoEnlace->setValor(2);
  d.TipoEnlaceSalidaconCambio();
  // A leftover code from an earlier choice, there to prove that it is cleared together with the
  // user and password.
  d.BdCloud->setValor(QStringLiteral("VIEJA"));
  d.UsuarioCloud->setValor(QStringLiteral("USER"));
  d.PasswordCloud->setValor(QStringLiteral("SECRET"));
  d.CargarBasesDatosCloud();
  // The whole message list is compared, so the change of kind above, made with user and password
  // still empty, must not have told the user anything.
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"El usuario indicado no tiene acceso a ninguna base de datos|"}));
  EXPECT_EQ(d.UsuarioCloud->Valor().toString(), "");
  EXPECT_EQ(d.PasswordCloud->Valor().toString(), "");
  EXPECT_EQ(d.BdCloud->Valor().toString(), "");
  // The focus sits on a widget inside the entry field, not on the field itself, hence the ancestor
  // test.
  EXPECT_TRUE(d.UsuarioCloud->isAncestorOf(QApplication::focusWidget()));
  EXPECT_FALSE(Mensajes().Textos().join(' ').contains("SECRET"));
}

INSTANTIATE_TEST_SUITE_P(Casos, EnlaceSinBases,
                         ::testing::Values(CasoSinBases{"Ninguna", true}, CasoSinBases{"SinServicio", false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Enlace, VariasBasesAlojadasSeListanEnSuOrdenSinElegirNinguna) {
  Servicio();
  servidor.ResponderResultado("CodigoBasesdeDatos", kServicio, kAcceso,
                              BasesDeDatos({{"ZB", "Zeta"}, {"AB", "Alfa"}}));
  TF55Nominas d;
  d.TipoEnlace->setValor(2);
  d.UsuarioCloud->setValor(QStringLiteral("USER"));
  d.PasswordCloud->setValor(QStringLiteral("SECRET"));
  d.CargarBasesDatosCloud();
  // The service sent ZB first, yet the list reads AB, ZB: it does not keep the order of the
  // answer.
  EXPECT_EQ(Lista(&d), (QStringList{"AB=Alfa", "ZB=Zeta"}));
  // With more than one database the choice is left to the user, unlike the single one that is
  // filled in.
  EXPECT_EQ(d.BdCloud->Valor().toString(), "");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// ---- The parameters screen ----

TEST_F(Enlace, CerradoSinGrabarDevuelveLosValoresYElParametroLosGrabaProtegidos) {
  Servicio();
  servidor.ResponderResultado("CodigoBasesdeDatos", kServicio, kAcceso, BasesDeDatos({{"NB", "Nóminas nube"}}));
  // Held in the fixture's member so that Cerrar disposes of it even when an ASSERT ends the test
  // early.
  p = std::make_unique<TF55>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  p->EnlaceNominas->setValor(QStringLiteral("*"));
  // Preparing the screen may mark it as changed; the mark is cleared so that a later one can come
  // from the dialog alone.
  p->Barra1->setHayModificacion(false);
  // A copy of all the records, compared after the dialog closes to show that nothing had been
  // written by then.
  const auto antes = e->Filas(12, QStringLiteral("COD"));
  AlMostrarseModal([](QWidget* v) {
    auto* d = qobject_cast<TF55Nominas*>(v);
    ASSERT_NE(d, nullptr);
    d->TipoEnlace->setValor(2);
    d->TipoEnlaceSalidaconCambio();
    // The fields are filled by keyboard in the order a user would: user, leave, password, leave.
    // The lower-case keys come out as USER and CLAVE, and Escape then closes without saving.
    d->UsuarioCloud->Foco();
    Teclado::Teclear(QStringLiteral("user"));
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("clave"));
    Teclado::Salir();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonNominasClick();
  EXPECT_EQ(p->TipoBDNOM->Valor().toInt(), 4);
  EXPECT_EQ(p->UsuarioNomCloud->Valor().toString(), "USER");
  EXPECT_EQ(p->PasswordNomCloud->Valor().toString(), "CLAVE");
  // Nobody typed this code: it is the service's only database, filled in while the dialog was
  // open.
  EXPECT_EQ(p->BDNOM->Valor().toString(), "NB");
  EXPECT_TRUE(p->Barra1->HayModificacion());
  EXPECT_EQ(e->Filas(12, QStringLiteral("COD")), antes);

  // The parameters screen does the saving that the dialog did not, and it too protects the
  // password before storing it.
  ASSERT_TRUE(p->Barra1->Grabacion()) << Mensajes().Textos().join(' ').toStdString();
  EXPECT_EQ(Columna(14, "DIG"), "4");
  EXPECT_EQ(Columna(14, "EFEPAG"), "USER");
  EXPECT_FALSE(Columna(14, "RES115").isEmpty());
  EXPECT_NE(Columna(14, "RES115"), "CLAVE");
  EXPECT_EQ(Columna(1, "BDNOM"), "NB");
  EXPECT_EQ(ParametrosActual().BDDUVUVU, QStringLiteral("USER") + Y + "CLAVE" + Y + "NB");
}

TEST_F(Enlace, CerradoSinCambiosNoMarcaElParametro) {
  p = std::make_unique<TF55>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  p->EnlaceFacturacion->setValor(QStringLiteral("*"));
  p->BDREC->setValor(QStringLiteral("REC1"));
  // Cleared after the fields are set, so a mark found at the end would come from opening and
  // closing the dialog.
  p->Barra1->setHayModificacion(false);
  AlMostrarseModal([](QWidget*) { Teclado::Pulsar(Qt::Key_Escape); });
  p->BotonFacturacionClick();
  EXPECT_EQ(p->BDREC->Valor().toString(), "REC1");
  EXPECT_FALSE(p->Barra1->HayModificacion());
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join(' ').toStdString();
}

TEST_F(Enlace, SinElRegistro1NoSeMuestraLaBarra) {
  // Record 1 must be missing before the dialog is built.
  e->OtroPuesto(12, QStringLiteral("DELETE FROM %1"));
  auto* d = new TF55Nominas;
  const int alto = d->height();
  bool oculta = false;
  int altoVisto = 0;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF55Nominas*>(v);
    ASSERT_NE(d, nullptr);
    oculta = d->Barra1->isHidden();
    altoVisto = d->height();
    d->Close();
  });
  d->Execute();
  EXPECT_TRUE(oculta);
  // The window gives up 39 pixels of height along with the hidden bar.
  EXPECT_EQ(altoVisto, alto - 39);
  // Closing must not create the missing record.
  EXPECT_TRUE(e->Filas(12, QStringLiteral("COD")).isEmpty());
}

// ---- The corporate-tax member ----

TEST_F(Enlace, SociedadesGrabaSusRegistrosCierraSuPantallaYSeReabreConLaUnidad) {
  QTemporaryDir otra;
  // The dialog raises this flag through its CerrarFicha pointer when it saves, so the variable has
  // to live until Execute returns.
  bool cerrar = false;
  auto* d = new TF240Enlace;
  d->CerrarFicha = &cerrar;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF240Enlace*>(v);
    ASSERT_NE(d, nullptr);
    d->Unidad->setValor(otra.path());
    d->BD->setValor(QStringLiteral("SOC1"));
    Grabar(d);
  });
  d->Execute();
  EXPECT_TRUE(cerrar);
  // This program keeps its link in record 15: the database in CONDOB, the unit in DOMEMP and the
  // kind in CODADM.
  EXPECT_EQ(Columna(15, "CONDOB"), "SOC1");
  EXPECT_EQ(Columna(15, "DOMEMP"), otra.path());
  EXPECT_EQ(Columna(15, "CODADM"), "0");
  EXPECT_EQ(ParametrosActual().BDDEVADA, "SOC1");
  EXPECT_EQ(ParametrosActual().DiscoDEVADA, otra.path());

  // A hosted password written protected and read back plain.
  Servicio();
  // Two answers, one for each hosted reopening below: reabierto and legado. The dialog opened in
  // between has a local kind and takes none.
  for (int i = 0; i < 2; ++i)
    servidor.ResponderResultado("CodigoBasesdeDatos", kServicio, kAcceso, BasesDeDatos({{"SOC1", "Sociedad"}}));
  GrabarRegistroParametros(15, {QStringLiteral("CODADM")}, {QStringLiteral("4")});
  GrabarRegistroParametros(16, {QStringLiteral("REPIV1"), QStringLiteral("REPIV2")},
                           {QStringLiteral("SOCU"), QStringLiteral("SOCK")});
  // GrabarRegistroParametros protects this column as it writes, so the stored text differs from
  // the one given.
  EXPECT_NE(Columna(16, "REPIV2"), "SOCK");
  TF240Enlace reabierto;
  reabierto.LeerEnlace();
  EXPECT_EQ(reabierto.TipoEnlace->Valor().toInt(), 2);
  EXPECT_EQ(reabierto.UsuarioCloud->Valor().toString(), "SOCU");
  EXPECT_EQ(reabierto.PasswordCloud->Valor().toString(), "SOCK");
  EXPECT_EQ(reabierto.BdCloud->Valor().toString(), "SOC1");
  // Unprotected, a legacy value is taken as it stands.
  e->OtroPuesto(12, QStringLiteral("UPDATE %1 SET REPIV2 = 'OLD' WHERE COD = 16"));
  // Back to the local kind: the hosted user and password remain in record 16, but the dialog must
  // open with the unit and database saved at the start.
  GrabarRegistroParametros(15, {QStringLiteral("CODADM")}, {QStringLiteral("0")});
  TF240Enlace local;
  local.LeerEnlace();
  EXPECT_EQ(local.Unidad->Valor().toString(), otra.path());
  EXPECT_EQ(local.BD->Valor().toString(), "SOC1");
  GrabarRegistroParametros(15, {QStringLiteral("CODADM")}, {QStringLiteral("4")});
  TF240Enlace legado;
  legado.LeerEnlace();
  // The UPDATE wrote the column directly, without the protection GrabarRegistroParametros adds, so
  // reading has to accept both forms.
  EXPECT_EQ(legado.PasswordCloud->Valor().toString(), "OLD");
}

}  // namespace
