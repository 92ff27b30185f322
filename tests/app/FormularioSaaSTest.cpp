// The hosted-mode login's component against the users service scripted on
// 127.0.0.1, with its window scripted: the database list, the access
// verdicts and their messages, the outputs and the update question.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/FormularioSaaS.h"
#include "data/ClavesUsuario.h"
#include "platform/db/ClientDataSet.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSOAPPrueba.h"

namespace {

const QString kServicio = QStringLiteral("urn:prueba:usuarios/");
const QString kAcceso = QStringLiteral("urn:prueba:acceso");
const QString kArrays = QStringLiteral("urn:prueba:arrays");

class TVentanaGuion final : public IVentanaSaaS {
 public:
  TVentanaGuion(TFormularioSaaS& C, std::function<void(TFormularioSaaS&)> A, int& Cierres)
      : c(C), accion(std::move(A)), cierres(Cierres) {}
  void Mostrar() override {
    if (accion) accion(c);
  }
  void Actualizar() override {}
  void Cerrar() override { ++cierres; }

 private:
  TFormularioSaaS& c;
  std::function<void(TFormularioSaaS&)> accion;
  int& cierres;
};

class FormularioSaaS : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->VersionPrograma = 15200;
    Configurar({});
    EstablecerVentanaSaaS([this](TFormularioSaaS& c) {
      ++ventanas;
      return std::make_unique<TVentanaGuion>(c, accion, cierres);
    });
    f.Aplicacion = "DUVURO";
    f.Usuario = "ANA";
    f.Password = "CLAVE1";
  }
  void TearDown() override { EstablecerVentanaSaaS({}); }
  void Configurar(const QStringList& Mas) {
    raiz.Escribir("SERVICIOS.VZK", QStringList{"URLSERVICIOUSUARIOS=" + servidor.Direccion(),
                                               "NSSERVICIOUSUARIOS=" + kServicio, "NSDATOSACCESO=" + kAcceso,
                                               "NSARRAYS=" + kArrays, "TIEMPOESPERARED=1"} +
                                       Mas);
  }
  void Bases(const QStringList& Codigos) {
    QByteArray c, n;
    for (const QString& x : Codigos) {
      c += "<b:string>" + x.toUtf8() + "</b:string>";
      n += "<b:string>Empresa " + x.toUtf8() + "</b:string>";
    }
    servidor.ResponderResultado("CodigoBasesdeDatos", kServicio, kAcceso,
                                "<a:Codigos xmlns:b=\"urn:prueba:arrays\">" + c +
                                    "</a:Codigos><a:Nombres xmlns:b=\"urn:prueba:arrays\">" + n +
                                    "</a:Nombres><a:NumeroBD>" + QByteArray::number(Codigos.size()) +
                                    "</a:NumeroBD>");
  }
  void Acceso(int Resultado, const QByteArray& Mas = {}) {
    servidor.ResponderResultado("ControlDeAcceso", kServicio, kAcceso,
                                "<a:BDatos>0007</a:BDatos><a:NIF>B12345678</a:NIF><a:Nombre>Alojada SL</a:Nombre>"
                                "<a:PasswordSQL>s3cr</a:PasswordSQL><a:Resultado>" +
                                    QByteArray::number(Resultado) +
                                    "</a:Resultado><a:Servidor>sql.ejemplo.test</a:Servidor>"
                                    "<a:Usuario>ANA</a:Usuario><a:UsuarioBBDD>ANA2</a:UsuarioBBDD>"
                                    "<a:UsuarioSQL>u7</a:UsuarioSQL>" +
                                    Mas);
  }
  // The operations asked, in order.
  QStringList Operaciones() const {
    QStringList r;
    for (const TPeticionHTTP& p : servidor.Peticiones()) r << QString::fromUtf8(p.Cabeceras.value("soapaction")).section('/', -1).chopped(1);
    return r;
  }
  static void Acceder(TFormularioSaaS& c) { c.ComprobarAcceso(); }

  TRaizTemporal raiz;
  TServidorSOAPPrueba servidor;
  std::unique_ptr<TAplicacion> a;
  TFormularioSaaS f;
  std::function<void(TFormularioSaaS&)> accion = Acceder;
  int ventanas = 0;
  int cierres = 0;
};

TEST_F(FormularioSaaS, NumerosDePrograma) {
  for (const auto& [codigo, numero] : QList<QPair<QString, int>>{{"DUVUVU", 1}, {"DUVURO", 2}, {"VZKIMP", 3},
                                                                {"VZKGES", 4}, {"VZKEST", 5}, {"VZKREC", 6},
                                                                {"DEVADA", 7}, {"VEROVA", 11}, {"VZKINT", 150},
                                                                {"VZKUTI", 0}})
    EXPECT_EQ(NumeroProgramaSaaS(codigo), numero) << codigo.toStdString();
}

struct CasoResultado {
  int resultado;
  const char* mensajes;
  int valido;
};

class Resultados : public FormularioSaaS, public ::testing::WithParamInterface<CasoResultado> {};

TEST_P(Resultados, CadaResultadoConSusMensajesYSuVeredicto) {
  Bases({"0007"});
  Acceso(GetParam().resultado);
  f.Execute();
  EXPECT_EQ(f.Valido, GetParam().valido);
  EXPECT_EQ(Mensajes().Textos().join('#'), QString::fromUtf8(GetParam().mensajes));
  EXPECT_EQ(cierres, 1);
  // The outputs whatever the verdict.
  EXPECT_EQ(f.Nombre, "Alojada SL");
  EXPECT_EQ(f.Servidor, "sql.ejemplo.test");
  EXPECT_EQ(f.UsuarioPr, "ANA2");
  EXPECT_EQ(f.PasswordBD, "s3cr");
}

INSTANTIATE_TEST_SUITE_P(
    FormularioSaaS, Resultados,
    ::testing::Values(CasoResultado{1, "Usuario incorrecto|No se permite la entrada en el programa", 0},
                      CasoResultado{2, "La contraseña es incorrecta|No se permite la entrada en el programa", 0},
                      CasoResultado{3, "El servicio no está disponible|Contacte con su proveedor", 0},
                      CasoResultado{4, "Alojada SL|", 1},
                      CasoResultado{6, "El usuario no tiene acceso a la base de datos|No se permite la entrada en el programa", 0},
                      CasoResultado{7, "El usuario no tiene autorizado el acceso en este momento|", 0},
                      CasoResultado{5, "", 0}));

TEST_F(FormularioSaaS, LecturaConElCodigoConfigurado) {
  Configurar({"CODIGOLECTURASAAS=" + QString::fromLatin1(CalcularHashClave("482913").toLatin1().toHex())});
  for (const auto& [guardada, valido] : QList<QPair<QString, int>>{{"482913", 2}, {"000000", 0}}) {
    Mensajes().Limpiar();
    a->PasswordSaaS = guardada;
    Bases({"0007"});
    Acceso(3);
    f.Execute();
    EXPECT_EQ(f.Valido, valido);
    EXPECT_EQ(Mensajes().Textos().size(), valido == 2 ? 2 : 1);
  }
  EXPECT_EQ(Mensajes().Textos().value(0), "El servicio no está disponible|Contacte con su proveedor");
}

TEST_F(FormularioSaaS, SinCodigoConfiguradoNoHayLectura) {
  a->PasswordSaaS = "";
  Bases({"0007"});
  Acceso(3);
  f.Execute();
  EXPECT_EQ(f.Valido, 0);
}

TEST_F(FormularioSaaS, UsuarioWNoPideBasesYEnviaBaseVacia) {
  f.Usuario = "WEB01";
  Acceso(4);
  f.Execute();
  EXPECT_EQ(Operaciones(), QStringList{"ControlDeAcceso"});
  const QStringList e = ElementosXML(servidor.Peticiones().value(0).Cuerpo);
  EXPECT_TRUE(e.contains("Envelope/Body/ControlDeAcceso/entrada/BaseDatos {urn:prueba:acceso}"));
  EXPECT_FALSE(e.join('\n').contains("Tipo"));
  EXPECT_FALSE(e.join('\n').contains("Registros"));
  EXPECT_EQ(f.AltoVentana, 141);
}

TEST_F(FormularioSaaS, MasDeQuinientosMenus) {
  QByteArray menus;
  for (int i = 1; i <= 501; ++i) menus += "<b:int>" + QByteArray::number(i) + "</b:int>";
  Bases({"0007"});
  Acceso(4, "<a:Menus xmlns:b=\"urn:prueba:arrays\">" + menus + "</a:Menus>");
  const TRespuestaSaaS r = [&] {
    TPeticionSaaS p;
    p.Aplicacion = "DUVURO";
    p.Usuario = "ANA";
    p.Password = "CLAVE1";
    return EjecutarFormularioSaaS(p);
  }();
  EXPECT_EQ(r.Valido, 1);
  EXPECT_EQ(r.Menus.size(), 500);
  EXPECT_EQ(r.Menus.last(), 500);
  EXPECT_EQ(r.NumeroMenus, 501);
}

TEST_F(FormularioSaaS, VariasBasesListadasYPreseleccionSoloLaPrimeraVez) {
  f.BDatos = "0002";
  QString primera, segunda;
  int filas = 0;
  accion = [&](TFormularioSaaS& c) {
    primera = c.CampoBD;
    filas = c.FicheroBD()->RecordCount();
    EXPECT_TRUE(c.CampoBDVisible);
    EXPECT_EQ(c.AltoVentana, 163);
    Bases({"0001", "0002"});
    c.CampoPassword = "OTRA";
    c.CargarBasesdeDatos();
    segunda = c.CampoBD;
    // With the line shown and empty the window stays open.
    c.ComprobarAcceso();
    EXPECT_FALSE(c.Cerrado);
  };
  Bases({"0001", "0002", "0003"});
  f.Execute();
  EXPECT_EQ(primera, "0002");
  EXPECT_EQ(filas, 3);
  EXPECT_EQ(segunda, "");
  EXPECT_EQ(cierres, 0);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar el nombre de la base de datos a la que se desea acceder|"});
  EXPECT_EQ(f.Password, "OTRA");
  EXPECT_EQ(f.Valido, 0);
}

TEST_F(FormularioSaaS, SinBasesOServicioCaidoDatosIncorrectos) {
  servidor.ResponderFallo("caído");
  accion = [](TFormularioSaaS& c) {
    c.ComprobarAcceso();
    EXPECT_FALSE(c.Cerrado);
  };
  f.Execute();
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Datos de Usuario incorrectos|Contacte con su proveedor",
                                              "El usuario no tiene acceso a ninguna base de datos|"}));
  EXPECT_EQ(f.Valido, 0);
}

TEST_F(FormularioSaaS, UnFalloDelAccesoDaSuClaseYMensaje) {
  Bases({"0007"});
  servidor.ResponderFallo("sin sesión");
  f.Execute();
  EXPECT_EQ(f.Valido, 0);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Error al acceder al sistema de autentificación|ErrorServicioSOAP Mensaje de error : sin sesión"});
  EXPECT_EQ(cierres, 1);
  EXPECT_TRUE(f.Servidor.isEmpty());
}

TEST_F(FormularioSaaS, NuevaVersionRechazadaSigueAceptado) {
  Bases({"0007"});
  Acceso(4, "<a:VersionDisponible>15300</a:VersionDisponible>");
  Mensajes().Responder(false);
  f.Execute();
  EXPECT_EQ(f.Valido, 1);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, "Existe una nueva versión del programa");
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea2, "Confirme si desea actualizar");
}

TEST_F(FormularioSaaS, CerrarLaVentanaDejaCero) {
  Bases({"0001", "0002"});
  accion = nullptr;
  f.Execute();
  EXPECT_EQ(f.Valido, 0);
  EXPECT_EQ(ventanas, 1);
}

TEST_F(FormularioSaaS, UnaSolaBaseEnVZKINTSinVentana) {
  a->Aplicacion = "VZKINT";
  Bases({"0009"});
  Acceso(4);
  f.Execute();
  EXPECT_EQ(ventanas, 0);
  EXPECT_EQ(f.Valido, 1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_TRUE(ElementosXML(servidor.Peticiones().value(1).Cuerpo)
                  .contains("Envelope/Body/ControlDeAcceso/entrada/BaseDatos {urn:prueba:acceso} = 0009"));
}

}  // namespace
