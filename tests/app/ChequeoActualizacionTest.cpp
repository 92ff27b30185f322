// The start-up update check, the new-update window's component, the
// updater's launch and the customer-area validation, against a scripted
// SOAP server on 127.0.0.1 with the window, the credentials dialog, the
// download and the updater scripted.

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>
#include <memory>

#include "app/Aplicacion.h"
#include "app/AreaClientes.h"
#include "app/ChequeoActualizacion.h"
#include "app/FormularioActualizacion.h"
#include "common/ProteccionDatos.h"
#include "data/ClaveEmpresa.h"
#include "support/AplicacionPrueba.h"
#include "support/EjecutorGuionado.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSOAPPrueba.h"

namespace {

// These namespaces are shared by the settings that Configurar writes and by the replies of
// Ofrecer. The arrays and actualizaciones values also appear as literals in Ofrecer, in Validacion
// and in the expected strings, so a change here has to be repeated there.
const QString kUsuarios = QStringLiteral("urn:prueba:usuarios/");
const QString kAcceso = QStringLiteral("urn:prueba:acceso");
const QString kArrays = QStringLiteral("urn:prueba:arrays");
const QString kActualizaciones = QStringLiteral("urn:prueba:actualizaciones/");
const QString kAjustes = QStringLiteral("DUVURO/DUVURO.VZK");

// Stands in for the real window: Mostrar runs the test's action on the component at once and
// returns. With an empty action it behaves like a window closed without pressing a button, which
// the tests see as result 99.
class TVentanaGuion final : public IVentanaActualizacion {
 public:
  TVentanaGuion(TFormularioActualizacion& C, std::function<void(TFormularioActualizacion&)> A)
      : c(C), accion(std::move(A)) {}
  void Mostrar() override {
    if (accion) accion(c);
  }

 private:
  // A reference, not owned: the component must outlive the window built for it.
  TFormularioActualizacion& c;
  std::function<void(TFormularioActualizacion&)> accion;
};

// Common ground for the update tests. SetUp builds an application in a temporary root and replaces
// the window, the credentials dialog and the download with hooks that count or record. A test then
// queues server replies, sets accion or credenciales if it needs them, runs the code and reads the
// counters, the recorded calls and the files left in the root.
class Actualizacion : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    // Base of the version comparisons: 15300 counts as newer, 15200 as the same and 15100 as
    // older.
    a->VersionPrograma = 15200;
    a->BDatos = "EMP1";
    // Starting from empty settings means no discarded version and no stored credentials unless a
    // test writes them.
    raiz.Escribir(kAjustes, {});
    updater = raiz.Ruta("bin/actualizador");
    raiz.Escribir("bin/actualizador", {"#!/bin/sh"});
    // setPermissions replaces the whole set, so the current permissions are read first and the
    // execute bit is added to them.
    QFile::setPermissions(updater, QFile::permissions(updater) | QFileDevice::ExeOwner);
    // Has to follow the assignment of updater, because Configurar copies that path into the
    // ACTUALIZADOR line.
    Configurar(servidor.Direccion());
    // Each window takes a copy of accion when it is created, so a test must set accion before it
    // runs the check.
    EstablecerVentanaActualizacion([this](TFormularioActualizacion& c) {
      ++ventanas;
      ultima = &c;
      return std::make_unique<TVentanaGuion>(c, accion);
    });
    // With no user in credenciales both arguments stay as they came, which plays a person leaving
    // the dialog without data. The call is counted either way.
    EstablecerDialogoCredenciales([this](QString& u, QString& p) {
      ++dialogos;
      if (!credenciales.first.isEmpty()) {
        u = credenciales.first;
        p = credenciales.second;
      }
    });
    // Records the code requested, with "!" added when the download is forced, and reports success
    // without writing a file. An updater that was absent therefore stays absent after it.
    EstablecerDescargaConjunto([this](const QString& codigo, bool forzar) {
      descargas << codigo + (forzar ? "!" : "");
      return true;
    });
  }
  // The hooks are installed outside the fixture and capture this. Left in place, they would point
  // to a destroyed fixture when the next test runs.
  void TearDown() override {
    EstablecerVentanaActualizacion({});
    EstablecerDialogoCredenciales({});
    EstablecerDescargaConjunto({});
  }
  // Rewrites SERVICIOS.VZK completely, so lines a test added, such as URLAREACLIENTES, are lost
  // and must be written again afterwards. The waiting times of 1 keep the tests with a silent
  // server short. {parametro} is the place the launch parameter takes in the updater's arguments.
  void Configurar(const QString& Host) {
    raiz.Escribir("SERVICIOS.VZK",
                  {"URLSERVICIOUSUARIOS=" + Host, "NSSERVICIOUSUARIOS=" + kUsuarios, "NSDATOSACCESO=" + kAcceso,
                   "NSARRAYS=" + kArrays, "NSACTUALIZACIONES=" + kActualizaciones, "TIEMPOESPERARED=1",
                   "TIEMPOESPERAVALIDACION=1", "ACTUALIZADOR=" + updater + " --origen {parametro}"});
    // The server address lives both in the settings file and in the application object; both
    // change together so that no request goes to the previous host.
    a->URLWebServer = Host;
  }
  // Queues the reply for one check. Version is the program version on offer and Actualiza the
  // updater version it requires: with 7 required, an installed 7 is used as it is and a 6 is
  // downloaded again. Empresas is inserted as raw XML and must use the b prefix declared here.
  void Ofrecer(int Version, int Actualiza = 0, const QByteArray& Empresas = {}) {
    servidor.ResponderResultado("ComprobarActualizacion", kUsuarios, kAcceso,
                                "<a:EmpresasWeb xmlns:b=\"urn:prueba:arrays\">" + Empresas +
                                    "</a:EmpresasWeb><a:VersionDisponible>" + QByteArray::number(Version) +
                                    "</a:VersionDisponible><a:VersionProgramaActualiza>" +
                                    QByteArray::number(Actualiza) + "</a:VersionProgramaActualiza>");
  }
  // A SOAP 1.2 reply of TieneActualizaciones.
  void Validacion(int Respuesta) {
    // Written out by hand because SOAP 1.2 has its own content type and envelope namespace. The
    // body is a single integer: in the tests 0 passes without asking the user, while 3 and 4 are
    // refusals.
    servidor.Responder(TRespuestaHTTP{
        .Estado = 200,
        .Tipo = "application/soap+xml; charset=utf-8",
        .Cuerpo = "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                  "<TieneActualizacionesResponse xmlns=\"urn:prueba:actualizaciones/\"><TieneActualizacionesResult>" +
                  QByteArray::number(Respuesta) +
                  "</TieneActualizacionesResult></TieneActualizacionesResponse></soap:Body></soap:Envelope>"});
  }
  // Runs one check with freshly initialised data and keeps a copy in datos, so tests can look at
  // the output fields as well as the result. The result is true when the update was accepted and
  // the updater launched, and false in the other cases tested.
  bool Chequear(int Programa = 2) {
    TDatosChequearActualizacion d;
    InicializarChequeoActualizacion(d);
    d.Programa = Programa;
    d.Empresa = "DUVURO EMP1";
    const bool r = ChequearActualizacion(d);
    datos = d;
    return r;
  }

  TRaizTemporal raiz;
  TServidorSOAPPrueba servidor;
  TEjecutorGuionado ejecutor;
  // Declared after raiz, servidor and ejecutor, so it is destroyed before them and its files and
  // server still exist while it goes away.
  std::unique_ptr<TAplicacion> a;
  QString updater;
  int ventanas = 0;
  TFormularioActualizacion* ultima = nullptr;
  std::function<void(TFormularioActualizacion&)> accion;
  int dialogos = 0;
  QPair<QString, QString> credenciales;
  QStringList descargas;
  TDatosChequearActualizacion datos;
};

struct CasoVersion {
  int ofrecida;
  const char* ajuste;  // a line of the program settings, or ""
  bool noActualizar;
  // Decides two expectations at once: one window and Mantenimiento 99, or no window and 0.
  bool mostrada;
};

class TablaVersiones : public Actualizacion, public ::testing::WithParamInterface<CasoVersion> {};

TEST_P(TablaVersiones, LaVentanaSoloParaUnaVersionNuevaNoDescartada) {
  const CasoVersion c = GetParam();
  // A row without a settings line keeps the empty file from SetUp.
  if (*c.ajuste) raiz.Escribir(kAjustes, {QString::fromLatin1(c.ajuste)});
  a->NoActualizar = c.noActualizar;
  Ofrecer(c.ofrecida);
  // False even in the rows that show the window, since no button is pressed; the window count and
  // Mantenimiento tell the rows apart.
  EXPECT_FALSE(Chequear());
  EXPECT_EQ(ventanas, c.mostrada ? 1 : 0);
  EXPECT_EQ(datos.Mantenimiento, c.mostrada ? 99 : 0);
}

// The discard key is NOACT followed by the offered version, and its presence is what counts: both
// "*" and "x" silence 15300. NOACT15200 does not silence 15300. An equal version, an older one and
// 0 show nothing, and the last row shows that NoActualizar wins over a newer version.
INSTANTIATE_TEST_SUITE_P(Actualizacion, TablaVersiones,
                         ::testing::Values(CasoVersion{15300, "", false, true},
                                           CasoVersion{15300, "NOACT15300=*", false, false},
                                           CasoVersion{15300, "NOACT15300=x", false, false},
                                           CasoVersion{15300, "NOACT15200=*", false, true},
                                           CasoVersion{15200, "", false, false},
                                           CasoVersion{15100, "", false, false},
                                           CasoVersion{0, "", false, false},
                                           CasoVersion{15300, "", true, false}));

TEST_F(Actualizacion, SinServiciosWebNadaSeToca) {
  a->NoServiciosWeb = true;
  TDatosChequearActualizacion d;
  InicializarChequeoActualizacion(d);
  // A marker different from 0 and 99, so any write to the field would show. The check is called
  // directly because Chequear would start from new data and lose it.
  d.Mantenimiento = 7;
  EXPECT_FALSE(ChequearActualizacion(d));
  EXPECT_EQ(d.Mantenimiento, 7);
  EXPECT_TRUE(servidor.Peticiones().isEmpty());
}

TEST_F(Actualizacion, ElServicioCaidoSigueEnSilencio) {
  // Nothing listens on this port, so the connection fails. A start-up check must not disturb the
  // user then: no window and no message.
  Configurar(QStringLiteral("http://127.0.0.1:%1").arg(PuertoCerrado()));
  EXPECT_FALSE(Chequear());
  EXPECT_FALSE(datos.BDenWeb);
  EXPECT_EQ(ventanas, 0);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Actualizacion, LaPeticionLlevaElUsuarioElegido) {
  a->UsuarioVelt = "VELT1";
  // Both users are set on purpose: the request has to carry this one and not UsuarioVelt.
  a->UsuarioSaaS = "SAAS1";
  Ofrecer(0);
  Chequear(2);
  const QStringList e = ElementosXML(servidor.Peticiones().value(0).Cuerpo);
  EXPECT_TRUE(e.contains("Envelope/Body/ComprobarActualizacion/entrada/Usuario {urn:prueba:acceso} = SAAS1"));
  EXPECT_TRUE(e.contains("Envelope/Body/ComprobarActualizacion/entrada/Tipo {urn:prueba:acceso} = DUVURO EMP1"));
  EXPECT_FALSE(e.join('\n').contains("Password"));
  EXPECT_FALSE(e.join('\n').contains("BaseDatos"));
}

TEST_F(Actualizacion, EmpresaEnLaWebSoloEntreLasCienPrimeras) {
  for (const int posicion : {100, 101}) {
    QByteArray lista;
    // Fills the places before the company. For 100 it writes OTRA1 to OTRA99 and EMP1 is the
    // hundredth entry, still found; for 101 it writes one more and EMP1 falls outside the range
    // searched.
    for (int i = 1; i < posicion; ++i) lista += "<b:string>OTRA" + QByteArray::number(i) + "</b:string>";
    lista += "<b:string>EMP1</b:string>";
    Ofrecer(0, 0, lista);
    Chequear();
    EXPECT_EQ(datos.BDenWeb, posicion == 100) << posicion;
  }
  // Exactly the code.
  Ofrecer(0, 0, "<b:string>EMP1 </b:string>");
  // The trailing space in the reply is enough to prevent a match: entries are compared without
  // trimming.
  Chequear();
  EXPECT_FALSE(datos.BDenWeb);
}

TEST_F(Actualizacion, ActualizarLanzaElActualizadorSinDescargaCuandoEstaAlDia) {
  // The installed version equals the 7 required by the offer, so no download is expected before
  // the launch.
  raiz.Escribir("ZIDUDU/ACTUALIZA/ACTUALIZA.VZK", {"VERSION=7", "OTRA=1"});
  accion = [](TFormularioActualizacion& c) { c.BotonActualizarClick("CLI01", "1234"); };
  Ofrecer(15300, 7);
  EXPECT_TRUE(Chequear(2));
  EXPECT_EQ(datos.Mantenimiento, 1);
  EXPECT_TRUE(descargas.isEmpty());
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  EXPECT_EQ(ejecutor.llamadas[0].Programa, updater);
  // The parameter joins the offered version 15300 and program 2 as "DUVURO15300 2". It must reach
  // the updater as one argument although it contains a space.
  EXPECT_EQ(ejecutor.llamadas[0].Argumentos, (QStringList{"--origen", "DUVURO15300 2"}));
}

TEST_F(Actualizacion, UnActualizadorAntiguoOAusenteSeDescargaAntes) {
  // 6 is below the required 7, so a forced download comes first and the launch still goes on.
  raiz.Escribir("ZIDUDU/ACTUALIZA/ACTUALIZA.VZK", {"VERSION=6"});
  accion = [](TFormularioActualizacion& c) { c.BotonActualizarClick("CLI01", "1234"); };
  Ofrecer(15300, 7);
  EXPECT_TRUE(Chequear());
  EXPECT_EQ(descargas, QStringList{"ACTUALIZA!"});

  // The version file now says 9, more than the 7 required, so the missing program alone has to
  // cause the second download.
  QFile::remove(updater);
  raiz.Escribir("ZIDUDU/ACTUALIZA/ACTUALIZA.VZK", {"VERSION=9"});
  EXPECT_TRUE(LanzarActualizador(7, "X"));
  EXPECT_EQ(descargas.size(), 2);
}

TEST_F(Actualizacion, VersionDelActualizador) {
  EXPECT_EQ(VersionActualizador(), 0);
  // The version is the text between the first and the second "=", whatever name precedes it:
  // "A=4=5" gives 4. Surrounding spaces are ignored, and a missing or non-numeric value gives 0,
  // which counts as the oldest updater.
  for (const auto& [linea, version] : QList<QPair<QString, int>>{
           {"V=12", 12}, {"V= 3 ", 3}, {"V=abc", 0}, {"sin igual", 0}, {"", 0}, {"A=4=5", 4}}) {
    raiz.Escribir("ZIDUDU/ACTUALIZA/ACTUALIZA.VZK", {linea});
    EXPECT_EQ(VersionActualizador(), version) << linea.toStdString();
  }
}

TEST_F(Actualizacion, SinActualizadorConfiguradoNoSeCierra) {
  raiz.Escribir("SERVICIOS.VZK", {});
  // False tells the caller that nothing was launched, so the program must stay open; the user gets
  // a message instead.
  EXPECT_FALSE(LanzarActualizador(0, "DUVURO15300 2"));
  EXPECT_TRUE(ejecutor.llamadas.isEmpty());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La actualización automática no está disponible|No hay programa de actualización configurado"});
}

TEST_F(Actualizacion, RecordarNoEscribeElDescarteYSiNoEscribeNada) {
  accion = [](TFormularioActualizacion& c) { c.BotonRecordarClick(); };
  // Answers the confirmation that BotonRecordarClick will ask, so it must be queued before the
  // check. Yes means "remind me again" and leaves the settings untouched; the no further down
  // writes the discard line.
  Mensajes().Responder(true);
  Ofrecer(15300);
  EXPECT_FALSE(Chequear());
  EXPECT_TRUE(raiz.Leer(kAjustes).isEmpty());
  EXPECT_EQ(datos.Mantenimiento, 99);

  Mensajes().Responder(false);
  Ofrecer(15300);
  EXPECT_FALSE(Chequear());
  EXPECT_EQ(raiz.Leer(kAjustes), QStringList{"NOACT15300=*"});
  EXPECT_EQ(Mensajes().Confirmaciones().value(0).linea1, "La actualización no se instalará");
  EXPECT_EQ(Mensajes().Confirmaciones().value(0).linea2,
            "Confirme si desea que el programa le vuelva a avisar de esta actualización");

  // Never offered again.
  Ofrecer(15300);
  Chequear();
  // Still two: the third check reads the NOACT15300 line left by the second and opens no window.
  EXPECT_EQ(ventanas, 2);
}

TEST_F(Actualizacion, LaVentanaMuestraCabeceraVersionesYLongitudes) {
  // The first field of this row is the name expected after the brand in the heading.
  raiz.Escribir("DUVURO/CONFIG/DUVURO_V.VZK", {"Contabilidad,15200,20240101"});
  a->VersionPrograma = 15213;
  TFormularioActualizacion f;
  f.Version = 15201;
  f.Execute();
  EXPECT_EQ(f.Programa, "VZKURO. Contabilidad");
  // The number splits into two digits, one digit and two digits: 15213 gives 15.2.13. The last
  // part keeps its zero, as in 15201 to 15.2.01, but is dropped when it is 00, as in 15200 to
  // 15.2.
  EXPECT_EQ(f.VersionActual, "15.2.13");
  EXPECT_EQ(f.VersionDisponible, "15.2.01");
  EXPECT_EQ(TextoVersion(15200), "15.2");
  EXPECT_EQ(f.LongitudUsuario, 6);
  EXPECT_EQ(f.LongitudPassword, 4);
  EXPECT_EQ(f.Salida, 99);
  // The same component is executed again, so Execute has to recompute the heading and both field
  // lengths instead of keeping those of the first run.
  a->Velt = true;
  f.Execute();
  EXPECT_TRUE(f.Programa.startsWith("VELTURO. "));
  EXPECT_EQ(f.LongitudUsuario, 5);
  EXPECT_EQ(f.LongitudPassword, 6);
}

TEST_F(Actualizacion, ActualizarSinDatosNoCierraYConCambiosLosGuarda) {
  TFormularioActualizacion f;
  EXPECT_FALSE(f.BotonActualizarClick("", "1234"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar sus datos de Usuario para descargar actualizaciones|"});
  EXPECT_EQ(f.Salida, 99);
  // Marks the fields as edited before the click, which is the condition under test for storing the
  // credentials.
  f.CampoSalidaconCambio();
  EXPECT_TRUE(f.BotonActualizarClick("CLI02", "9876"));
  EXPECT_EQ(f.Salida, 1);
  EXPECT_EQ(a->UsuarioVelt, "CLI02");
  const QStringList l = raiz.Leer(kAjustes);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0], "USUVELT=CLI02");
  // "PASSVELT=" is nine characters long, so mid(9) leaves the protected value. It must be read
  // back with the same cpUsuario kind used to protect it.
  EXPECT_EQ(DesprotegerDato(l[1].mid(9), cpUsuario), "9876");
  EXPECT_FALSE(l.join('\n').contains("9876"));
}

TEST_F(Actualizacion, ComprobarAbreLaPaginaDeNovedades) {
  raiz.Escribir("SERVICIOS.VZK", {"URLAREACLIENTES=clientes.ejemplo.test"});
  TFormularioActualizacion f;
  f.NumeroP = 10;
  f.BotonComprobarClick();
  f.NumeroP = 2;
  f.BotonComprobarClick();
  EXPECT_EQ(Escritorio().direcciones,
            (QStringList{"https://clientes.ejemplo.test/areaclientes/novedades.aspx?programa=1",
                         "https://clientes.ejemplo.test/areaclientes/novedades.aspx?programa=2"}));
}

// The customer-area validation.
class AreaClientes : public Actualizacion {
 protected:
  // Leaves the credentials as an earlier session would: the user both in memory and in the
  // settings, the password only in its protected form. It replaces the whole settings file.
  void Guardar(const QString& Usuario, const QString& Password) {
    a->UsuarioVelt = Usuario;
    raiz.Escribir(kAjustes, {"USUVELT=" + Usuario, "PASSVELT=" + ProtegerDato(Password, cpUsuario)});
  }
};

TEST_F(AreaClientes, LaPeticionVaPorSOAP12) {
  Guardar("CLI01", "1234");
  Validacion(0);
  EXPECT_FALSE(ValidarUsuarioAreaClientes("DUVURO EMP1"));
  EXPECT_EQ(dialogos, 0);
  const TPeticionHTTP p = servidor.Peticiones().value(0);
  EXPECT_EQ(p.Ruta, "/Actualizaciones.asmx");
  // SOAP 1.2 carries the action as a parameter of the content type, not in a separate SOAPAction
  // header. It is the configured namespace followed by the method name.
  EXPECT_EQ(p.Cabeceras.value("content-type"),
            "application/soap+xml; charset=utf-8; action=\"urn:prueba:actualizaciones/TieneActualizaciones\"");
  // Drops the first two entries, the envelope and the body, and then the common path, so the
  // comparison covers exactly the elements of the call and their order.
  QStringList e = ElementosXML(p.Cuerpo).mid(2);
  for (QString& l : e) l.remove("Envelope/Body/");
  EXPECT_EQ(e, (QStringList{"TieneActualizaciones {urn:prueba:actualizaciones/}",
                            "TieneActualizaciones/NTipo {urn:prueba:actualizaciones/} = DUVURO EMP1",
                            "TieneActualizaciones/NUsuario {urn:prueba:actualizaciones/} = CLI01",
                            "TieneActualizaciones/NPassword {urn:prueba:actualizaciones/} = 1234",
                            "TieneActualizaciones/NPrograma {urn:prueba:actualizaciones/} = 0"}));
}

TEST_F(AreaClientes, GuardadosRechazadosPreguntaUnaVezYLuegoBorraLaClave) {
  Guardar("CLI01", "1234");
  // The dialog returns the same rejected data, so a second request is made and refused too. That
  // is why two replies are queued.
  credenciales = {"CLI01", "1234"};
  Validacion(3);
  Validacion(4);
  EXPECT_FALSE(ValidarUsuarioAreaClientes("T"));
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(servidor.Peticiones().size(), 2);
  // Only the password line goes; the user name stays for the next attempt.
  EXPECT_EQ(raiz.Leer(kAjustes), QStringList{"USUVELT=CLI01"});
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Los datos de Usuario no son correctos|"});
}

TEST_F(AreaClientes, SinDatosSePreguntaYVacioNoLlama) {
  EXPECT_FALSE(ValidarUsuarioAreaClientes("T"));
  EXPECT_EQ(dialogos, 1);
  // An empty answer in the dialog ends the validation without a request. It shows no message
  // either, since the list checked at the end holds just the later refusal.
  EXPECT_TRUE(servidor.Peticiones().isEmpty());

  credenciales = {"CLI09", "5555"};
  Validacion(3);
  EXPECT_FALSE(ValidarUsuarioAreaClientes("T"));
  // The counter runs on from the first half: one dialog for each validation.
  EXPECT_EQ(dialogos, 2);
  // Asked in this run: one refusal is enough.
  EXPECT_EQ(servidor.Peticiones().size(), 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Los datos de Usuario no son correctos|"});
}

TEST_F(AreaClientes, ServicioInalcanzableOMudoDaVerdaderoYElMensaje) {
  Guardar("CLI01", "1234");
  // The closed port comes first, so the silent case has to point the settings back at the scripted
  // server.
  for (const bool mudo : {false, true}) {
    Mensajes().Limpiar();
    if (mudo) {
      Configurar(servidor.Direccion());
      servidor.Responder(TRespuestaHTTP{.SinRespuesta = true});
    } else {
      Configurar(QStringLiteral("http://127.0.0.1:%1").arg(PuertoCerrado()));
    }
    // True here means that the service gave no answer. Code 0 and the refusals both return false
    // in the tests above, so this result must not be read as accepted credentials.
    EXPECT_TRUE(ValidarUsuarioAreaClientes("T")) << mudo;
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al intentar validar el Usuario|Revise su conexión a Internet"});
    EXPECT_EQ(dialogos, 0);
  }
  // The stored credentials stay.
  EXPECT_EQ(raiz.Leer(kAjustes).size(), 2);
}

// ---- Opening the customer area ----

struct CasoParametro {
  const char* codigo;
  const char* password;
  const char* parametro;
};

class ParametroAreaClientes : public ::testing::TestWithParam<CasoParametro> {};

// If either the code or the password is missing, the parameter is a bare "par=". Otherwise the
// first character of the code stays single and each remaining one takes two symbols: "C1" with
// "ab" gives 1 + 2 + 4 = 7.
TEST_P(ParametroAreaClientes, CodigoYClaveCodificados) {
  const CasoParametro& c = GetParam();
  EXPECT_EQ(GenerarParametroAreaClientes(c.codigo, c.password), c.parametro);
}

// "C1"/"ab": "C" + "BN" ('1' = 49 = 1*36+13) + "CZ" ('a' = 97) + "C0" ('b' =
// 98), then each symbol moved by its position through the substitution.
INSTANTIATE_TEST_SUITE_P(Casos, ParametroAreaClientes,
                         ::testing::Values(CasoParametro{"", "1234", "par="}, CasoParametro{"CLI01", "", "par="},
                                           CasoParametro{"C1", "ab", "par=334ECJ1"}));

TEST(ParametroAreaClientesVuelta, SeRecuperaCaracterACaracter) {
  const QString p = GenerarParametroAreaClientes("CLI01", "Clave.ñ9");
  // mid(4) removes "par="; decoding undoes the substitution by position and leaves the plain base
  // 36 pairs.
  const QString texto = DecodificarClave(p.mid(4));
  // One symbol for "C", two for each of the four characters in "LI01" and two for each of the
  // eight in the password: 25 in all.
  ASSERT_EQ(texto.size(), 1 + 2 * 4 + 2 * 8);
  EXPECT_EQ(texto.at(0), QChar('C'));
  QString password;
  // The password starts at 9, after the single symbol and the four pairs of the code.
  for (int i = 9; i < texto.size(); i += 2) {
    const QString s = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // Each pair is first * 36 + second. For example "ñ" is 241 = 6 * 36 + 25, written "GZ", so
    // characters beyond ASCII survive the round trip.
    password += QChar(static_cast<char16_t>(s.indexOf(texto.at(i)) * 36 + s.indexOf(texto.at(i + 1))));
  }
  EXPECT_EQ(password, "Clave.ñ9");
}

// Adds the two customer-area addresses to the services and gives access to the local page that
// AbrirAreaClientes hands to the desktop.
class AbrirArea : public AreaClientes {
 protected:
  void SetUp() override {
    // The base must run first: it writes SERVICIOS.VZK, which is then read, extended and written
    // back.
    AreaClientes::SetUp();
    QStringList servicios = raiz.Leer("SERVICIOS.VZK");
    // One address has no scheme and ends in a slash, the other has a scheme and no slash; both
    // must produce a well-formed page address.
    servicios << "URLAREACLIENTES=clientes.ejemplo.test/" << "URLAREACLIENTESVELT=https://velt.ejemplo.test";
    raiz.Escribir("SERVICIOS.VZK", servicios);
    // The recorder is shared between tests, so it is emptied to make index 0 the first page of
    // this one.
    Escritorio().Limpiar();
  }
  void TearDown() override {
    // The page remains on disk after the call, so each one opened is deleted here, before the base
    // clears its hooks.
    for (const QString& d : Escritorio().direcciones) QFile::remove(QUrl(d).toLocalFile());
    AreaClientes::TearDown();
  }
  // Gives an empty string when there is no such address or the file cannot be opened, so the
  // content checks fail instead of crashing.
  QString Pagina(int i = 0) const {
    QFile f(QUrl(Escritorio().direcciones.value(i)).toLocalFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
};

TEST_F(AbrirArea, LaClaveVaEnUnFormularioYNoEnLaDireccion) {
  Guardar("CLI01", "1234");
  Validacion(0);
  Mensajes().Responder(true);
  EXPECT_TRUE(AbrirAreaClientes(*a));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Confirme que desea cerrar el programa|para acceder al Área de Clientes"});
  // No is the preselected answer, so closing the program needs a deliberate yes.
  EXPECT_FALSE(Mensajes().Confirmaciones().value(0).botonSi);
  ASSERT_EQ(Escritorio().direcciones.size(), 1);
  const QString direccion = Escritorio().direcciones[0];
  EXPECT_TRUE(direccion.startsWith("file:")) << direccion.toStdString();
  EXPECT_FALSE(direccion.contains("par=")) << direccion.toStdString();
  const QFile pagina(QUrl(direccion).toLocalFile());
  // The page contains the encoded credentials, so neither the group nor other users may read it;
  // the two masked bits must be zero.
  EXPECT_EQ(pagina.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
  const QString html = Pagina();
  EXPECT_TRUE(html.contains("<form method=\"post\" action=\"https://clientes.ejemplo.test/Areaclientes/Default.aspx\">"))
      << html.toStdString();
  // The field is itself named par, so its value is the generated parameter without the first four
  // characters, "par=".
  EXPECT_TRUE(html.contains("name=\"par\" value=\"" + GenerarParametroAreaClientes("CLI01", "1234").mid(4) + "\""));
  EXPECT_TRUE(a->TerminacionPedida);
}

TEST_F(AbrirArea, LaSegundaMarcaVaASuPagina) {
  Guardar("CLI01", "1234");
  // This flag changes both the host and the page name of the form's target.
  a->Velt = true;
  Validacion(0);
  Mensajes().Responder(true);
  EXPECT_TRUE(AbrirAreaClientes(*a));
  EXPECT_TRUE(Pagina().contains("action=\"https://velt.ejemplo.test/Areaclientes/AreaClientesVelt.aspx\""));
}

TEST_F(AbrirArea, SinConfirmarSinServicioOSinDatosNoSeAbreNiTermina) {
  Guardar("CLI01", "1234");
  // Not confirmed (the preselected answer is no).
  EXPECT_FALSE(AbrirAreaClientes(*a));
  // The confirmation comes before the validation, so a no leaves the server without requests.
  EXPECT_TRUE(servidor.Peticiones().isEmpty());
  // The update service out of reach.
  Configurar(QStringLiteral("http://127.0.0.1:%1").arg(PuertoCerrado()));
  // Configurar has just dropped the area address. It is added again so that the attempt does not
  // fail merely for lack of it.
  raiz.Escribir("SERVICIOS.VZK", raiz.Leer("SERVICIOS.VZK") << "URLAREACLIENTES=clientes.ejemplo.test");
  Mensajes().Responder(true);
  EXPECT_FALSE(AbrirAreaClientes(*a));
  // No stored user.
  a->UsuarioVelt.clear();
  // The user is cleared in memory and in the file, and credenciales is empty, so the dialog cannot
  // supply one either.
  raiz.Escribir(kAjustes, {});
  Mensajes().Responder(true);
  EXPECT_FALSE(AbrirAreaClientes(*a));
  // Covers the three attempts together: none opened a page or asked the program to end.
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_FALSE(a->TerminacionPedida);
}

}  // namespace
