// The utilities service client against a scripted SOAP server on
// 127.0.0.1: reference tables built from its replies, decimals read with a
// point whatever the locale, and the download sets it describes.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/ServicioUtiles.h"
#include "common/Errores.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/FormatoRegional.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSOAPPrueba.h"

namespace {

const QString kServicio = QStringLiteral("urn:prueba:estructuras/");
const QString kDatos = QStringLiteral("urn:prueba:datos");
const QString kEntidades = QStringLiteral("urn:prueba:entidades");

class ServicioUtiles : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    raiz.Escribir("SERVICIOS.VZK", {"NSSERVICIOESTRUCTURAS=" + kServicio, "NSDATOSESTRUCTURAS=" + kDatos,
                                    "NSENTIDADESESTRUCTURAS=" + kEntidades, "TIEMPOESPERARED=1"});
    a->VersionRemota = true;
    a->UrlServicioEstructuraUtiles = servidor.Direccion() + "/ServicioUtiles.svc";
  }
  TClientDataSet* Tabla(int n) {
    tabla.reset(a->ConstruirFichero900(n));
    if (tabla) tabla->Open();
    return tabla.get();
  }
  QStringList Filas(TClientDataSet* t, const QStringList& columnas) {
    QStringList filas;
    for (t->First(); !t->Eof(); t->Next()) {
      QStringList f;
      for (const QString& c : columnas) f << t->FieldByName(c)->AsString();
      filas << f.join('|');
    }
    return filas;
  }
  // The request's body below the envelope, and its SOAPAction.
  QStringList Cuerpo(int i) const {
    QStringList e = ElementosXML(servidor.Peticiones().value(i).Cuerpo).mid(2);
    for (QString& l : e) l.remove(QStringLiteral("Envelope/Body/"));
    return e;
  }

  TRaizTemporal raiz;
  TServidorSOAPPrueba servidor;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TClientDataSet> tabla;
};

TEST_F(ServicioUtiles, LasTablasAnualesPidenSuAno) {
  servidor.ResponderResultado("GetDatosAnuales", kServicio, kDatos,
                              "<b:DatoAnual xmlns:b=\"urn:prueba:entidades\"><b:Codigo>5</b:Codigo>"
                              "<b:IT>1.25</b:IT><b:Nombre>Uno </b:Nombre><b:Tipo>1</b:Tipo></b:DatoAnual>"
                              "<a:DatoAnual><a:Codigo>6</a:Codigo></a:DatoAnual>");
  servidor.ResponderResultado("GetDatosAnuales", kServicio, kEntidades, "");
  TClientDataSet* t = Tabla(931);
  EXPECT_EQ(Filas(t, {"TIP", "COD", "NOM"}), QStringList{"1|5|Uno"});
  t->First();
  EXPECT_DOUBLE_EQ(t->FieldByName("IT")->AsFloat(), 1.25);
  Tabla(926);
  EXPECT_EQ(Cuerpo(0), (QStringList{"GetDatosAnuales {urn:prueba:estructuras/}",
                                    "GetDatosAnuales/ano {urn:prueba:estructuras/} = 2011"}));
  EXPECT_EQ(Cuerpo(1).value(1), "GetDatosAnuales/ano {urn:prueba:estructuras/} = 2000");
  EXPECT_EQ(servidor.Peticiones().value(0).Cabeceras.value("soapaction"),
            "\"urn:prueba:estructuras/IServicioUtiles/GetDatosAnuales\"");
  EXPECT_EQ(servidor.Peticiones().value(0).Ruta, "/ServicioUtiles.svc");
}

TEST_F(ServicioUtiles, UnaClaveRepetidaGuardaElSegundoRegistro) {
  servidor.ResponderResultado("GetDatosFichero919", kServicio, kDatos,
                              "<a:DatoFichero919><a:COD>7</a:COD><a:NOM>Primero</a:NOM><a:PRO>1</a:PRO>"
                              "<a:TIP>2</a:TIP></a:DatoFichero919>"
                              "<a:DatoFichero919><a:COD>7</a:COD><a:NOM>Segundo</a:NOM><a:PRO>9</a:PRO>"
                              "<a:TIP>2</a:TIP></a:DatoFichero919>");
  EXPECT_EQ(Filas(Tabla(919), {"TIP", "COD", "NOM", "PRO"}), QStringList{"2|7|Segundo|9"});
}

TEST_F(ServicioUtiles, DecimalesConPuntoEnCualquierIdioma) {
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  servidor.ResponderResultado("GetTablasCNAE", kServicio, kDatos,
                              "<a:TablaCNAE><a:Ano>2009</a:Ano><a:Codigo>0111</a:Codigo><a:IMS>abc</a:IMS>"
                              "<a:IT>1.5</a:IT><a:Nombre>Cereales</a:Nombre></a:TablaCNAE>");
  TClientDataSet* t = Tabla(922);
  QLocale::setDefault(anterior);
  ASSERT_EQ(t->RecordCount(), 1);
  t->First();
  EXPECT_DOUBLE_EQ(t->FieldByName("IT")->AsFloat(), 1.5);
  EXPECT_DOUBLE_EQ(t->FieldByName("IMS")->AsFloat(), 0.0);
  EXPECT_EQ(t->FieldByName("COD")->AsString(), "0111");
}

TEST_F(ServicioUtiles, ActividadesPorTipoYProgramaDe923) {
  servidor.ResponderResultado("GetDatosActividadesByTipoActividad", kServicio, kDatos, "");
  servidor.ResponderResultado("GetDatosFichero923", kServicio, kEntidades,
                              "<b:DatoFichero923 xmlns:b=\"urn:prueba:entidades\"><b:Ano>2024</b:Ano>"
                              "<b:Fecha>20240120</b:Fecha><b:Linea>3</b:Linea><b:Modulo>2</b:Modulo>"
                              "<b:Nombre>Modelo 303</b:Nombre><b:Tipo>1</b:Tipo><b:Tipo2>4</b:Tipo2>"
                              "</b:DatoFichero923>");
  Tabla(916);
  EXPECT_EQ(Cuerpo(0).mid(1), (QStringList{
                                  "GetDatosActividadesByTipoActividad/tipoActividad {urn:prueba:estructuras/} = 1",
                                  "GetDatosActividadesByTipoActividad/mod {urn:prueba:estructuras/} = true"}));
  EXPECT_EQ(Filas(Tabla(923), {"TIP", "ANO", "LIN", "FEC", "NOM", "TIPO", "MOD"}),
            QStringList{"1|2024|3|20240120|Modelo 303|4|2"});
  EXPECT_EQ(Cuerpo(1).mid(1), (QStringList{"GetDatosFichero923/idPrograma {urn:prueba:estructuras/} = DUVURO",
                                           "GetDatosFichero923/tipo {urn:prueba:estructuras/} = 0",
                                           "GetDatosFichero923/ano {urn:prueba:estructuras/} = 0"}));
}

TEST_F(ServicioUtiles, ElConjuntoDeDescargaDaSuLinea) {
  servidor.ResponderResultado("GetDatoDescargas", kServicio, kDatos,
                              "<a:Codigo>LEGIS </a:Codigo><a:Ficheros>CONN001.TXT,CONN002.TXT</a:Ficheros>"
                              "<a:NombreZip>LEGIS.ZIP</a:NombreZip><a:NumeroFicheros>2</a:NumeroFicheros>"
                              "<a:Ruta>VZKUTIL\\FICHEROS</a:Ruta>");
  QString linea;
  ASSERT_TRUE(LineaDescargaServicio(a->UrlServicioEstructuraUtiles, "LEGIS", linea));
  const QStringList items = linea.split(',');
  EXPECT_EQ(items, (QStringList{"LEGIS", "LEGIS.ZIP", "VZKUTIL\\FICHEROS", "2", "CONN001.TXT", "CONN002.TXT"}));
  EXPECT_EQ(Cuerpo(0).value(1), "GetDatoDescargas/codigo {urn:prueba:estructuras/} = LEGIS");
}

TEST_F(ServicioUtiles, SinRegistroNoHayConjuntoNiDescarga) {
  servidor.ResponderResultado("GetDatoDescargas", kServicio, kDatos, "");
  servidor.Responder(TRespuestaHTTP{
      .Estado = 200,
      .Tipo = "text/xml",
      .Cuerpo = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                "<GetDatoDescargasResponse xmlns=\"urn:prueba:estructuras/\"><GetDatoDescargasResult "
                "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/></GetDatoDescargasResponse>"
                "</s:Body></s:Envelope>"});
  QString linea = "antes";
  EXPECT_FALSE(LineaDescargaServicio(a->UrlServicioEstructuraUtiles, "NADA", linea));
  EXPECT_TRUE(linea.isEmpty());
  EXPECT_FALSE(LineaDescargaServicio(a->UrlServicioEstructuraUtiles, "NADA", linea));
  EXPECT_EQ(servidor.Peticiones().size(), 2);
}

// Names from the network pick local files: a path is refused.
TEST_F(ServicioUtiles, UnConjuntoConRutasFueraDeSuCarpetaSeRechaza) {
  for (const char* malo : {"<a:Ficheros>..\\..\\x.txt</a:Ficheros><a:Ruta>VZKUTIL</a:Ruta>",
                           "<a:Ficheros>A.TXT</a:Ficheros><a:Ruta>..\\otra</a:Ruta>",
                           "<a:Ficheros>A.TXT</a:Ficheros><a:NombreZip>/tmp/x.zip</a:NombreZip>"}) {
    servidor.ResponderResultado("GetDatoDescargas", kServicio, kDatos,
                                QByteArray("<a:Codigo>X</a:Codigo><a:NumeroFicheros>1</a:NumeroFicheros>") + malo);
    QString linea;
    EXPECT_FALSE(LineaDescargaServicio(a->UrlServicioEstructuraUtiles, "X", linea)) << malo;
  }
  EXPECT_EQ(Mensajes().Textos().size(), 3);
  EXPECT_EQ(Mensajes().Textos().value(0), "La descarga X no es válida|Nombre de fichero o carpeta no permitido");
}

TEST_F(ServicioUtiles, ServicioRechazadoOMudo) {
  a->UrlServicioEstructuraUtiles = QStringLiteral("http://127.0.0.1:%1/ServicioUtiles.svc").arg(PuertoCerrado());
  EXPECT_THROW(Tabla(919), ErrorPrograma);
  a->UrlServicioEstructuraUtiles = servidor.Direccion() + "/ServicioUtiles.svc";
  servidor.Responder(TRespuestaHTTP{.SinRespuesta = true});
  EXPECT_THROW(Tabla(919), ErrorPrograma);
}

}  // namespace
