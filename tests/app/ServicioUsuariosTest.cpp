// The users and hosted-access service client against a scripted SOAP server
// on 127.0.0.1: the requests as written, the replies as read, the failures.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/ServicioUsuarios.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSOAPPrueba.h"

namespace {

const QString kServicio = QStringLiteral("urn:prueba:servicio/");
const QString kAcceso = QStringLiteral("urn:prueba:acceso");
const QString kArrays = QStringLiteral("urn:prueba:arrays");

class ServicioUsuarios : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    Configurar(servidor.Direccion());
  }
  void Configurar(const QString& Host) {
    raiz.Escribir("SERVICIOS.VZK", {"URLSERVICIOUSUARIOS=" + Host, "NSSERVICIOUSUARIOS=" + kServicio, kAcceso,
                                    "NSDATOSACCESO=" + kAcceso, "NSARRAYS=" + kArrays, "TIEMPOESPERARED=1"});
  }
  // The body of the only request, element by element, below the envelope.
  QStringList Peticion() const {
    const QList<TPeticionHTTP> p = servidor.Peticiones();
    EXPECT_EQ(p.size(), 1);
    if (p.isEmpty()) return {};
    QStringList e = ElementosXML(p.first().Cuerpo);
    e.removeFirst();  // Envelope
    e.removeFirst();  // Body
    for (QString& l : e) l.remove(QStringLiteral("Envelope/Body/"));
    return e;
  }
  template <class F>
  ErrorServicioWeb Error(F&& Llamada) {
    try {
      Llamada();
    } catch (const ErrorServicioWeb& e) {
      return e;
    }
    ADD_FAILURE() << "no error";
    return ErrorServicioWeb(QString(), QString());
  }

  TRaizTemporal raiz;
  TServidorSOAPPrueba servidor;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(ServicioUsuarios, CodigoBasesdeDatosEnviaSusTresArgumentosYLeeLasListas) {
  servidor.ResponderResultado("CodigoBasesdeDatos", kServicio, kAcceso,
                              "<a:Codigos xmlns:b=\"urn:prueba:arrays\"><b:string>0001</b:string>"
                              "<b:string>0002</b:string><b:string>0003</b:string></a:Codigos>"
                              "<a:Nombres xmlns:b=\"urn:prueba:arrays\"><b:string>Uno</b:string>"
                              "<b:string>Dos</b:string><b:string>Tres</b:string></a:Nombres>"
                              "<a:NumeroBD>3</a:NumeroBD>");
  const DatosBasesdeDatos d = ObtenerServicioUsuarios(false, "")->CodigoBasesdeDatos("ana", "cl<a>ve", 8);

  EXPECT_EQ(d.Codigos.Valor(), (QStringList{"0001", "0002", "0003"}));
  EXPECT_EQ(d.Nombres.Valor(), (QStringList{"Uno", "Dos", "Tres"}));
  EXPECT_EQ(d.NumeroBD, 3);
  const TPeticionHTTP p = servidor.Peticiones().value(0);
  EXPECT_EQ(p.Metodo, "POST");
  EXPECT_EQ(p.Ruta, "/Usuarios.svc/SoapUsuariosService");
  EXPECT_EQ(p.Cabeceras.value("content-type"), "text/xml; charset=utf-8");
  EXPECT_EQ(p.Cabeceras.value("soapaction"), "\"urn:prueba:servicio/IUsuarios/CodigoBasesdeDatos\"");
  EXPECT_EQ(Peticion(), (QStringList{"CodigoBasesdeDatos {urn:prueba:servicio/}",
                                     "CodigoBasesdeDatos/usuario {urn:prueba:servicio/} = ana",
                                     "CodigoBasesdeDatos/password {urn:prueba:servicio/} = cl<a>ve",
                                     "CodigoBasesdeDatos/programa {urn:prueba:servicio/} = 8"}));
}

TEST_F(ServicioUsuarios, UnaRespuestaSinElementoLoDejaEnBlancoYLosDeMasSeIgnoran) {
  servidor.ResponderResultado("CodigoBasesdeDatos", kServicio, kAcceso,
                              "<a:Desconocido><a:Hondo>1</a:Hondo></a:Desconocido>"
                              "<a:Codigos i:nil=\"true\"/><a:Nombres/>");
  const DatosBasesdeDatos d = ObtenerServicioUsuarios(false, "")->CodigoBasesdeDatos("ana", "x", 8);
  EXPECT_EQ(d.NumeroBD, 0);
  EXPECT_FALSE(d.NumeroBD.Especificado());
  EXPECT_TRUE(d.Codigos.Valor().isEmpty());
  EXPECT_TRUE(d.Nombres.Valor().isEmpty());
}

TEST_F(ServicioUsuarios, ControlDeAccesoNoEnviaTipoNiRegistrosYLeeElAcceso) {
  QByteArray menus;
  for (int i = 1; i <= 600; ++i) menus += "<b:int>" + QByteArray::number(i) + "</b:int>";
  servidor.ResponderResultado(
      "ControlDeAcceso", kServicio, kAcceso,
      "<a:BDatos>0007</a:BDatos><a:Extra>no</a:Extra><a:Menus xmlns:b=\"urn:prueba:arrays\">" + menus +
          "</a:Menus><a:NIF>B12345678</a:NIF><a:Nombre i:nil=\"true\"/><a:PasswordSQL>s3cr</a:PasswordSQL>"
          "<a:Postal>03001</a:Postal><a:Resultado>4</a:Resultado><a:Servidor>sql.ejemplo.es</a:Servidor>"
          "<a:Usuario>ana</a:Usuario><a:UsuarioBBDD>ana2</a:UsuarioBBDD><a:UsuarioSQL>u7</a:UsuarioSQL>"
          "<a:VersionDisponible>15002</a:VersionDisponible>"
          "<a:VersionProgramaActualiza>3</a:VersionProgramaActualiza>");
  DatosEntradaAcceso e;
  e.Usuario = "ana";
  e.Programa = 8;
  e.Password = "clave";
  e.BaseDatos = "0007";
  const DatosSalidaAcceso d = ObtenerServicioUsuarios(false, "")->ControlDeAcceso(e);

  EXPECT_EQ(Peticion(), (QStringList{"ControlDeAcceso {urn:prueba:servicio/}",
                                     "ControlDeAcceso/entrada {urn:prueba:servicio/}",
                                     "ControlDeAcceso/entrada/BaseDatos {urn:prueba:acceso} = 0007",
                                     "ControlDeAcceso/entrada/Password {urn:prueba:acceso} = clave",
                                     "ControlDeAcceso/entrada/Programa {urn:prueba:acceso} = 8",
                                     "ControlDeAcceso/entrada/Usuario {urn:prueba:acceso} = ana"}));
  EXPECT_EQ(servidor.Peticiones().value(0).Cabeceras.value("soapaction"),
            "\"urn:prueba:servicio/IUsuarios/ControlDeAcceso\"");
  EXPECT_EQ(d.Resultado, 4);
  EXPECT_EQ(d.BDatos.Valor(), "0007");
  ASSERT_EQ(d.Menus.Valor().size(), 600);
  EXPECT_EQ(d.Menus.Valor().first(), 1);
  EXPECT_EQ(d.Menus.Valor().last(), 600);
  EXPECT_EQ(d.NIF.Valor(), "B12345678");
  EXPECT_EQ(d.Nombre.Valor(), "");
  EXPECT_EQ(d.PasswordSQL.Valor(), "s3cr");
  EXPECT_EQ(d.Postal, 3001);
  EXPECT_EQ(d.Servidor.Valor(), "sql.ejemplo.es");
  EXPECT_EQ(d.UsuarioBBDD.Valor(), "ana2");
  EXPECT_EQ(d.UsuarioSQL.Valor(), "u7");
  EXPECT_EQ(d.VersionDisponible, 15002);
  EXPECT_EQ(d.VersionProgramaActualiza, 3);
  EXPECT_EQ(d.TipoUsuario, 0);
}

TEST_F(ServicioUsuarios, ComprobarActualizacionNoEnviaBaseNiClave) {
  servidor.ResponderResultado("ComprobarActualizacion", kServicio, kAcceso,
                              "<a:EmpresasWeb xmlns:b=\"urn:prueba:arrays\"><b:string>EMP1</b:string></a:EmpresasWeb>"
                              "<a:VersionDisponible>15003</a:VersionDisponible>"
                              "<a:VersionProgramaActualiza>4</a:VersionProgramaActualiza>"
                              "<a:VersionProgramaUploader>2</a:VersionProgramaUploader>");
  DatosEntradaAcceso e;
  e.Usuario = "ana";
  e.Tipo = "DUVURO 15002";
  e.Registros = 12;
  e.Programa = 8;
  const DatosComprobarActualizacion d = ObtenerServicioUsuarios(false, "")->ComprobarActualizacion(e);

  EXPECT_EQ(Peticion(), (QStringList{"ComprobarActualizacion {urn:prueba:servicio/}",
                                     "ComprobarActualizacion/entrada {urn:prueba:servicio/}",
                                     "ComprobarActualizacion/entrada/Programa {urn:prueba:acceso} = 8",
                                     "ComprobarActualizacion/entrada/Registros {urn:prueba:acceso} = 12",
                                     "ComprobarActualizacion/entrada/Tipo {urn:prueba:acceso} = DUVURO 15002",
                                     "ComprobarActualizacion/entrada/Usuario {urn:prueba:acceso} = ana"}));
  EXPECT_EQ(d.EmpresasWeb.Valor(), QStringList{"EMP1"});
  EXPECT_EQ(d.VersionDisponible, 15003);
  EXPECT_EQ(d.VersionProgramaActualiza, 4);
  EXPECT_EQ(d.VersionProgramaUploader, 2);
}

TEST_F(ServicioUsuarios, UnFalloDelServicioLlevaSuTexto) {
  servidor.ResponderFallo("Usuario bloqueado");
  const ErrorServicioWeb e = Error([] { ObtenerServicioUsuarios(false, "")->CodigoBasesdeDatos("a", "b", 8); });
  EXPECT_EQ(e.Clase(), "ErrorServicioSOAP");
  EXPECT_EQ(e.Mensaje(), "Usuario bloqueado");
}

TEST_F(ServicioUsuarios, UnErrorHTTPSinCuerpoEsUnErrorDeComunicacion) {
  servidor.Responder(TRespuestaHTTP{.Estado = 500, .Tipo = "text/plain", .Cuerpo = {}});
  const ErrorServicioWeb e = Error([] { ObtenerServicioUsuarios(false, "")->CodigoBasesdeDatos("a", "b", 8); });
  EXPECT_EQ(e.Clase(), "ErrorComunicacion");
  EXPECT_EQ(e.Mensaje(), "Error HTTP 500 Internal Server Error");
}

TEST_F(ServicioUsuarios, UnaRespuestaQueNoEsUnSobreEsUnErrorDeComunicacion) {
  servidor.Responder(TRespuestaHTTP{.Estado = 200, .Tipo = "text/html", .Cuerpo = "<html>hola</html>"});
  const ErrorServicioWeb e = Error([] { ObtenerServicioUsuarios(false, "")->CodigoBasesdeDatos("a", "b", 8); });
  EXPECT_EQ(e.Clase(), "ErrorComunicacion");
  EXPECT_EQ(e.Mensaje(), "La respuesta del servicio web no es válida");
}

TEST_F(ServicioUsuarios, SinServidorOSinRespuestaSeAcabaConError) {
  servidor.Responder(TRespuestaHTTP{.SinRespuesta = true});
  ErrorServicioWeb e = Error([] { ObtenerServicioUsuarios(false, "")->CodigoBasesdeDatos("a", "b", 8); });
  EXPECT_EQ(e.Clase(), "ErrorComunicacion");
  EXPECT_EQ(e.Mensaje(), "Tiempo de espera agotado");

  Configurar(QStringLiteral("http://127.0.0.1:%1").arg(PuertoCerrado()));
  e = Error([] { ObtenerServicioUsuarios(false, "")->CodigoBasesdeDatos("a", "b", 8); });
  EXPECT_EQ(e.Clase(), "ErrorComunicacion");
  EXPECT_FALSE(e.Mensaje().isEmpty());
}

TEST_F(ServicioUsuarios, SinConfigurarOSinHttpsNoHayServicio) {
  Configurar(QString());
  ErrorServicioWeb e = Error([] { ObtenerServicioUsuarios(false, ""); });
  EXPECT_EQ(e.Mensaje(), "El servicio web no está disponible");
  e = Error([] { ObtenerServicioUsuarios(true, "https://usuarios.ejemplo.es"); });
  EXPECT_EQ(e.Mensaje(), "El servicio web no está disponible");

  Configurar(QStringLiteral("http://usuarios.ejemplo.es"));
  e = Error([] { ObtenerServicioUsuarios(false, "")->CodigoBasesdeDatos("a", "b", 8); });
  EXPECT_EQ(e.Mensaje(), "Sólo se admiten direcciones https");
  EXPECT_TRUE(servidor.Peticiones().isEmpty());
}

TEST_F(ServicioUsuarios, LaDireccionPorDefectoEsElServidorConLaRutaDelServicio) {
  Configurar(QStringLiteral("usuarios.ejemplo.es/"));
  auto componente = std::make_shared<TClienteSOAP>();
  ObtenerServicioUsuarios(false, "", componente);
  EXPECT_EQ(componente->Direccion.toString(), "https://usuarios.ejemplo.es/Usuarios.svc/SoapUsuariosService");
  ObtenerServicioUsuarios(false, "https://otro.ejemplo.es/s", componente);
  EXPECT_EQ(componente->Direccion.toString(), "https://otro.ejemplo.es/s");
}

}  // namespace
