// The registrations of the web-service interfaces: the SOAP action and
// envelope of each, the XML names and namespaces of their data classes and
// arrays, the renamed property, the utilities' operations; and the clients
// that follow them against a scripted SOAP server on 127.0.0.1.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/RegistroServiciosWeb.h"
#include "app/ServicioActualizaciones.h"
#include "app/ServicioUtiles.h"
#include "app/ValoresConfigurados.h"
#include "common/Errores.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSOAPPrueba.h"

namespace {

using E = TEspacioServicio;

struct CasoInterfaz {
  const char* interfaz;
  const char* unidad;
  const char* accion;  // of operation "Op" under the namespace "urn:s/"
  TVersionSOAP version;
};

class Interfaces : public ::testing::TestWithParam<CasoInterfaz> {};

TEST_P(Interfaces, AccionYSobreDeCadaInterfaz) {
  const TInterfazRegistrada& i = InterfazRegistrada(GetParam().interfaz);
  EXPECT_EQ(i.Unidad, GetParam().unidad);
  EXPECT_EQ(i.Accion("urn:s/", "Op"), GetParam().accion);
  EXPECT_EQ(i.Version, GetParam().version);
  EXPECT_TRUE(i.EstiloDocumento);
  EXPECT_EQ(i.Codificacion, "utf-8");
}

INSTANTIATE_TEST_SUITE_P(
    Registro, Interfaces,
    ::testing::Values(CasoInterfaz{"IServicioFicheros", "ServicioFicheros", "urn:s/IServicioFicheros/Op",
                                   TVersionSOAP::Soap11},
                      CasoInterfaz{"ActualizacionesSoap", "SWActualizaciones", "urn:s/Op", TVersionSOAP::Soap12},
                      CasoInterfaz{"IUsuarios", "WSSaaS", "urn:s/IUsuarios/Op", TVersionSOAP::Soap11},
                      CasoInterfaz{"IServicioUtiles", "ServicioUtiles", "urn:s/IServicioUtiles/Op",
                                   TVersionSOAP::Soap11}),
    [](const auto& i) { return std::string(i.param.interfaz); });

TEST(RegistroServiciosWeb, InterfacesEnSuOrdenYDesconocida) {
  QStringList nombres;
  for (const TInterfazRegistrada& i : InterfacesRegistradas()) nombres << i.Interfaz;
  EXPECT_EQ(nombres, (QStringList{"IServicioFicheros", "ActualizacionesSoap", "IUsuarios", "IServicioUtiles"}));
  EXPECT_THROW(InterfazRegistrada("IOtro"), ErrorPrograma);
}

struct CasoTipo {
  const char* interfaz;
  const char* tipo;
  E espacio;
  const char* datos;
  const char* elemento;
};

class Tipos : public ::testing::TestWithParam<CasoTipo> {};

TEST_P(Tipos, ClasesRegistradasBajoSuNombreXML) {
  const CasoTipo& c = GetParam();
  const TTipoRegistrado* t = InterfazRegistrada(c.interfaz).Tipo(c.tipo, c.espacio);
  ASSERT_NE(t, nullptr) << c.tipo;
  EXPECT_EQ(t->ClaseDatos, c.datos);
  EXPECT_EQ(t->ClaseElemento, c.elemento);
}

INSTANTIATE_TEST_SUITE_P(
    Registro, Tipos,
    ::testing::Values(
        // The element class X2 derives from X: data dictionary and users.
        CasoTipo{"IServicioFicheros", "OpcionWeb", E::DatosEstructuras, "OpcionWeb", "OpcionWeb2"},
        CasoTipo{"IUsuarios", "UsuariosUsuariosSecundarios", E::DatosUsuarios, "UsuariosUsuariosSecundarios",
                 "UsuariosUsuariosSecundarios2"},
        CasoTipo{"IUsuarios", "DatosComprobarActualizacion", E::ClasesWeb, "DatosComprobarActualizacion",
                 "DatosComprobarActualizacion2"},
        CasoTipo{"IUsuarios", "char", E::Serializacion, "char", ""},
        // Utilities: the data class is X2 and X derives from it.
        CasoTipo{"IServicioUtiles", "TipoVia", E::DatosEstructuras, "TipoVia2", "TipoVia"},
        CasoTipo{"IServicioUtiles", "DatoDescarga", E::DatosEstructuras, "DatoDescarga2", "DatoDescarga"},
        CasoTipo{"IServicioUtiles", "DatoFichero923", E::EntidadesEstructuras, "DatoFichero9232", "DatoFichero923"},
        // The update service's own class of the same XML name, no element class.
        CasoTipo{"ActualizacionesSoap", "DatosComprobarActualizacion", E::Servicio, "DatosComprobarActualizacion",
                 ""}),
    [](const auto& i) { return std::string(i.param.interfaz) + "_" + i.param.tipo; });

TEST(RegistroServiciosWeb, ArraysConSusItems) {
  const TArrayRegistrado* vias = InterfazRegistrada("IServicioUtiles").Array("ArrayOfTipoVia");
  ASSERT_NE(vias, nullptr);
  EXPECT_EQ(vias->Espacio, E::DatosEstructuras);
  EXPECT_EQ(vias->Elemento, "TipoVia");
  const TArrayRegistrado* anuales = InterfazRegistrada("IServicioUtiles").Array("ArrayOfDatoAnual");
  ASSERT_NE(anuales, nullptr);
  EXPECT_EQ(anuales->Espacio, E::EntidadesEstructuras);
  EXPECT_EQ(InterfazRegistrada("IServicioUtiles").Array("ArrayOfDatoDescarga"), nullptr);
  const TArrayRegistrado* textos = InterfazRegistrada("IUsuarios").Array("ArrayOfstring");
  ASSERT_NE(textos, nullptr);
  EXPECT_EQ(textos->Espacio, E::Arrays);
  EXPECT_EQ(textos->Elemento, "string");
  EXPECT_EQ(InterfazRegistrada("ActualizacionesSoap").Array("ArrayOfInt")->Elemento, "int");
  EXPECT_EQ(InterfazRegistrada("IUsuarios").Array("ArrayOfUsuarioAppWeb")->Espacio, E::ClasesWeb);
}

TEST(RegistroServiciosWeb, ModSeEscribeComoMODEnLasActividades) {
  const TInterfazRegistrada& u = InterfazRegistrada("IServicioUtiles");
  EXPECT_EQ(u.ElementoDePropiedad("DatoActividad2", "MOD_"), "MOD");
  EXPECT_EQ(u.ElementoDePropiedad("DatoActividad", "MOD_"), "MOD");
  EXPECT_EQ(u.PropiedadDeElemento("DatoActividad", "MOD"), "MOD_");
  EXPECT_EQ(u.PropiedadDeElemento("TipoVia", "MOD"), "MOD");
  EXPECT_EQ(u.ElementoDePropiedad("DatoActividad", "EPI"), "EPI");
}

TEST(RegistroServiciosWeb, OperacionesDeUtilesConSuResultado) {
  const TInterfazRegistrada& u = InterfazRegistrada("IServicioUtiles");
  EXPECT_EQ(u.Operaciones.size(), 18);
  const TOperacionRegistrada* vias = u.Operacion("GetTiposDeVia");
  ASSERT_NE(vias, nullptr);
  EXPECT_EQ(vias->ElementoResultado(), "GetTiposDeViaResult");
  EXPECT_EQ(vias->ElementoItem, "TipoVia");
  EXPECT_EQ(u.Operacion("GetDatosAnuales")->EspacioResultado, E::EntidadesEstructuras);
  const TOperacionRegistrada* actividades = u.Operacion("GetDatosActividadesByTipoActividad");
  ASSERT_EQ(actividades->Parametros.size(), 1);
  EXPECT_EQ(actividades->Parametros[0].Cliente, "mod_");
  EXPECT_EQ(actividades->Parametros[0].Elemento, "mod");
  const TOperacionRegistrada* descargas = u.Operacion("GetDatoDescargas");
  EXPECT_TRUE(descargas->ElementoItem.isEmpty());
  EXPECT_TRUE(descargas->Parametros.value(0).Nulable);
  EXPECT_TRUE(u.Operacion("GetDatosFichero923")->Parametros.value(0).Nulable);
  EXPECT_EQ(u.Operacion("GetOtra"), nullptr);
}

// The namespaces' defaults: data-contract identifiers of the server type
// namespaces; a setting replaces them.
TEST(RegistroServiciosWeb, EspaciosPorDefectoYConfigurados) {
  TRaizTemporal raiz;
  auto a = AplicacionDuvuroEnRaiz(raiz);
  TValoresConfigurados v = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz);
  EXPECT_EQ(EspacioConfigurado(E::DatosEstructuras, v),
            "http://schemas.datacontract.org/2004/07/VeltSoftware.ServicioEstructuras.DataCommon");
  EXPECT_EQ(EspacioConfigurado(E::EntidadesEstructuras, v),
            "http://schemas.datacontract.org/2004/07/VeltSoftware.ServicioEstructuras.DataCommon.Entities");
  EXPECT_EQ(EspacioConfigurado(E::ClasesWeb, v),
            "http://schemas.datacontract.org/2004/07/ServicesVelt.DataCommon.WebClases");
  EXPECT_EQ(EspacioConfigurado(E::Arrays, v), "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
  EXPECT_EQ(EspacioConfigurado(E::Serializacion, v), "http://schemas.microsoft.com/2003/10/Serialization/");
  raiz.Escribir("SERVICIOS.VZK", {"NSSERIALIZACION=urn:prueba:serializacion"});
  v = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz);
  EXPECT_EQ(EspacioConfigurado(E::Serializacion, v), "urn:prueba:serializacion");
}

// ---- The clients against the scripted server ----

const QString kServicio = QStringLiteral("urn:prueba:estructuras/");
const QString kDatos = QStringLiteral("urn:prueba:datos");

class ClientesRegistrados : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    raiz.Escribir("SERVICIOS.VZK", {"NSSERVICIOESTRUCTURAS=" + kServicio, "NSDATOSESTRUCTURAS=" + kDatos,
                                    "NSACTUALIZACIONES=urn:prueba:actualizaciones/", "TIEMPOESPERARED=2"});
  }
  std::shared_ptr<IServicioUtiles> Utiles() { return ServicioUtilesSOAP(false, servidor.Direccion() + "/U.svc"); }

  TRaizTemporal raiz;
  TServidorSOAPPrueba servidor;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(ClientesRegistrados, TiposDeViaConSuAccionYSusItems) {
  servidor.ResponderResultado("GetTiposDeVia", kServicio, kDatos,
                              "<a:TipoVia><a:Codigo>CL</a:Codigo><a:Nombre>Calle</a:Nombre><a:Tipo>1</a:Tipo>"
                              "</a:TipoVia><a:Otro><a:Codigo>XX</a:Codigo></a:Otro>"
                              "<a:TipoVia><a:Codigo>AV</a:Codigo><a:Nombre>Avenida</a:Nombre></a:TipoVia>");
  const QList<RegistroUtiles> vias = Utiles()->GetTiposDeVia();
  ASSERT_EQ(vias.size(), 2);
  EXPECT_EQ(vias[0].value("Codigo").toString(), "CL");
  EXPECT_EQ(vias[1].value("Nombre").toString(), "Avenida");
  EXPECT_EQ(servidor.Peticiones().value(0).Cabeceras.value("soapaction"),
            "\"urn:prueba:estructuras/IServicioUtiles/GetTiposDeVia\"");
  EXPECT_TRUE(servidor.Peticiones().value(0).Cabeceras.value("content-type").startsWith("text/xml"));
}

TEST_F(ClientesRegistrados, LaActividadRecibidaConMODLlenaMOD_) {
  servidor.ResponderResultado("GetDatosActividades", kServicio, kDatos,
                              "<a:DatoActividad><a:EPI>721.2</a:EPI><a:MOD>*</a:MOD><a:TIPACT>1</a:TIPACT>"
                              "</a:DatoActividad>");
  const QList<RegistroUtiles> actividades = Utiles()->GetDatosActividades();
  ASSERT_EQ(actividades.size(), 1);
  EXPECT_EQ(actividades[0].value("MOD_").toString(), "*");
  EXPECT_FALSE(actividades[0].contains("MOD"));
  EXPECT_EQ(actividades[0].value("EPI").toString(), "721.2");
}

TEST_F(ClientesRegistrados, ElServicioDeActualizacionesVaEnSOAP12) {
  servidor.Responder(TRespuestaHTTP{
      .Estado = 200,
      .Tipo = "application/soap+xml; charset=utf-8",
      .Cuerpo = "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                "<GrabarActualizacionResponse xmlns=\"urn:prueba:actualizaciones/\"><GrabarActualizacionResult>true"
                "</GrabarActualizacionResult></GrabarActualizacionResponse></soap:Body></soap:Envelope>"});
  EXPECT_TRUE(ObtenerServicioActualizaciones(false, servidor.Direccion() + "/Actualizaciones.asmx")
                  ->GrabarActualizacion("T", "U", 8, 3));
  const TPeticionHTTP p = servidor.Peticiones().value(0);
  EXPECT_TRUE(p.Cabeceras.value("content-type").startsWith("application/soap+xml")) << p.Cabeceras.value("content-type").toStdString();
  EXPECT_TRUE(p.Cabeceras.value("content-type").contains("action=\"urn:prueba:actualizaciones/GrabarActualizacion\""));
  EXPECT_EQ(ElementosXML(p.Cuerpo).value(0), "Envelope {http://www.w3.org/2003/05/soap-envelope}");
}

}  // namespace
