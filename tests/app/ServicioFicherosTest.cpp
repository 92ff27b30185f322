// The data-dictionary service client against a scripted SOAP server on
// 127.0.0.1: the shipped catalogues served by it load as they do from the
// files, the field list is read up to the file asked for, and a refused or
// silent service gives an error rather than a wait.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/ServicioFicheros.h"
#include "common/Errores.h"
#include "data/Configuracion.h"
#include "platform/db/ClientDataSet.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSOAPPrueba.h"

namespace {

const QString kServicio = QStringLiteral("urn:prueba:estructuras/");
const QString kDatos = QStringLiteral("urn:prueba:datos");
const QChar kSep(0x00FF);

QByteArray X(const QString& t) { return t.toHtmlEscaped().toUtf8(); }

// "<a:Nombre>valor</a:Nombre>" for each pair, in the order given.
QByteArray Registro(const char* Tipo, const QList<QPair<const char*, QString>>& Elementos) {
  QByteArray r = QByteArray("<a:") + Tipo + ">";
  for (const auto& [n, v] : Elementos) r += QByteArray("<a:") + n + ">" + X(v) + "</a:" + n + ">";
  return r + "</a:" + Tipo + ">";
}

QStringList Filas(TDataSet* d) {
  QStringList filas;
  for (d->First(); !d->Eof(); d->Next()) {
    QStringList f;
    for (const TFieldDef& c : d->FieldDefs()) f << d->FieldByName(c.Name)->AsString();
    filas << f.join('|');
  }
  return filas;
}

class ServicioFicheros : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    a = AplicacionDuvuroEnRaiz(raiz);
    a->NumeroAplicacion = 8;
    a->VersionPrograma = 15300;
    raiz.Escribir("SERVICIOS.VZK", {"NSSERVICIOESTRUCTURAS=" + kServicio, "NSDATOSESTRUCTURAS=" + kDatos,
                                    "TIEMPOESPERARED=1"});
    a->UrlServicioEstructuraFicheros = servidor.Direccion() + "/ServicioFicheros.svc";
  }
  QStringList Catalogo(const char* Sufijo) const {
    QStringList r;
    for (const QString& l : LeerLineasFichero(raiz.Ruta(QStringLiteral("DUVURO/CONFIG/DUVURO") + Sufijo + ".VZK")))
      if (!l.trimmed().isEmpty()) r << l;
    return r;
  }
  void Responder(const char* Operacion, const QByteArray& Items) {
    servidor.ResponderResultado(Operacion, kServicio, kDatos, Items);
  }
  std::unique_ptr<TDataSet> Campos(int Fichero) {
    return std::unique_ptr<TDataSet>(a->CrearTemporalCampos("DUVURO", Fichero));
  }

  TRaizTemporal raiz;
  TServidorSOAPPrueba servidor;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(ServicioFicheros, LosCatalogosDelServicioSonLosInstalados) {
  // The shipped files and fields, and a few option lists.
  raiz.Escribir("DUVURO/CONFIG/DUVURO_O.VZK",
                {QStringList{"3", "Tipos", "Uno", "Dos", "", "Cuatro"}.join(kSep),
                 QStringList{"12", "Meses", "Enero"}.join(kSep), QStringList{"100", "Último", "U"}.join(kSep)});
  std::unique_ptr<TDataSet> ficherosLocal(a->CrearTemporalFicheros("DUVURO", true));
  std::unique_ptr<TDataSet> camposLocal = Campos(0);
  a->OpcionesdeCombos();
  const auto opcionesLocal = a->Opciones;

  // The same catalogues as the service publishes them.
  QByteArray ficheros, campos, opciones;
  for (const QString& l : Catalogo("_F")) {
    const QStringList e = l.split(kSep);
    if (e.value(5).trimmed() == "*") continue;
    ficheros += Registro("Fichero", {{"Codigo", e.value(0)}, {"CodigoFicheroMaestro", e.value(9)},
                                     {"CodigoModulo", e.value(10)}, {"EsDetalle", e.value(8)},
                                     {"EsMaestro", e.value(3)}, {"Quirvo", e.value(6)}, {"Nombre", e.value(1)},
                                     {"Programa", "8"}, {"Temporal", e.value(4)}, {"Titulo", e.value(7)},
                                     {"Visualizar", e.value(2)}});
  }
  for (const QString& l : Catalogo("_C")) {
    const QStringList e = l.split(kSep);
    auto n = [&](int i) { return QString::number(e.value(i).trimmed().toInt()); };
    campos += Registro("Campo", {{"Ayuda", e.value(5)}, {"Busqueda", e.value(6)}, {"Campo1Enlace", e.value(11)},
                                 {"Campo2Enlace", e.value(12)}, {"Caracteres", e.value(14)},
                                 {"CodigoModulo", n(16)}, {"EsClave", e.value(13)}, {"EsRelacionado", e.value(9)},
                                 {"Etiqueta", e.value(4)}, {"Fichero", n(0)}, {"FicheroEnlazado", n(10)},
                                 {"Longitud", n(8)}, {"Nombre", e.value(3)}, {"NombreCampo", e.value(2)},
                                 {"Orden", n(1)}, {"Programa", "8"}, {"Tipo", n(7)}, {"Version", e.value(15)}});
  }
  int conOpciones = 0;
  for (const QString& l : Catalogo("_O")) {
    const QStringList e = l.split(kSep);
    QByteArray o = "<a:OpcionWeb><a:Codigo>" + X(e.value(0)) + "</a:Codigo>";
    // In the service's element order: OPC1, OPC10 to OPC19, OPC2, ...
    QList<int> orden{1};
    for (int j = 10; j <= 19; ++j) orden << j;
    orden << 2;
    for (int j = 20; j <= 24; ++j) orden << j;
    for (int j = 3; j <= 9; ++j) orden << j;
    for (int j : orden) {
      const QByteArray n = "OPC" + QByteArray::number(j);
      if (e.size() > j + 1) o += "<a:" + n + ">" + X(e.value(j + 1)) + "</a:" + n + ">";
      else o += "<a:" + n + " i:nil=\"true\"/>";
    }
    opciones += o + "<a:Programa>8</a:Programa><a:Version>15300</a:Version></a:OpcionWeb>";
    ++conOpciones;
  }
  ASSERT_GT(conOpciones, 0);
  Responder("GetFicheros", ficheros);
  Responder("GetCamposByPrograma", campos);
  Responder("GetOpcionesWeb", opciones);

  a->VersionRemota = true;
  a->Opciones = {};
  std::unique_ptr<TDataSet> ficherosWeb(a->CrearTemporalFicheros("DUVURO", true));
  std::unique_ptr<TDataSet> camposWeb = Campos(0);
  a->OpcionesdeCombos();

  EXPECT_GT(ficherosLocal->RecordCount(), 10);
  EXPECT_EQ(Filas(ficherosWeb.get()), Filas(ficherosLocal.get()));
  EXPECT_GT(camposLocal->RecordCount(), 100);
  EXPECT_EQ(Filas(camposWeb.get()), Filas(camposLocal.get()));
  for (int c = 1; c <= 100; ++c)
    for (int i = 1; i <= 24; ++i) ASSERT_EQ(a->Opciones[c][i], opcionesLocal[c][i]) << c << " " << i;

  const QList<TPeticionHTTP> p = servidor.Peticiones();
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p[0].Ruta, "/ServicioFicheros.svc");
  EXPECT_EQ(p[0].Cabeceras.value("soapaction"), "\"urn:prueba:estructuras/IServicioFicheros/GetFicheros\"");
  EXPECT_EQ(p[2].Cabeceras.value("soapaction"), "\"urn:prueba:estructuras/IServicioFicheros/GetOpcionesWeb\"");
  QStringList cuerpo = ElementosXML(p[2].Cuerpo).mid(2);
  EXPECT_EQ(cuerpo, (QStringList{"Envelope/Body/GetOpcionesWeb {urn:prueba:estructuras/}",
                                 "Envelope/Body/GetOpcionesWeb/programa {urn:prueba:estructuras/} = 8",
                                 "Envelope/Body/GetOpcionesWeb/version {urn:prueba:estructuras/} = 15300"}));
  EXPECT_EQ(ElementosXML(p[1].Cuerpo).mid(2),
            (QStringList{"Envelope/Body/GetCamposByPrograma {urn:prueba:estructuras/}",
                         "Envelope/Body/GetCamposByPrograma/programa {urn:prueba:estructuras/} = 8"}));
}

// Fields of files 3, 5 and 7: the list is read up to the first field of a
// later file (file 7's names would be refused, with a message, if read).
TEST_F(ServicioFicheros, LaListaDeCamposSeLeeHastaElFicheroPedido) {
  const QByteArray lista =
      Registro("Campo", {{"Fichero", "3"}, {"Orden", "1"}, {"NombreCampo", "COD"}}) +
      Registro("Campo", {{"Fichero", "5"}, {"Orden", "1"}, {"NombreCampo", "CTA "}, {"Campo1Enlace", "COD "}}) +
      Registro("Campo", {{"Fichero", "5"}, {"Orden", "2"}, {"NombreCampo", "NOM"}, {"Nombre", " Nombre "}}) +
      Registro("Campo", {{"Fichero", "7"}, {"Orden", "1"}, {"NombreCampo", "mal nombre"}}) +
      Registro("Campo", {{"Fichero", "7"}, {"Orden", "2"}, {"NombreCampo", "otro mal"}});
  Responder("GetCamposByPrograma", lista);
  Responder("GetCamposByPrograma", lista);
  a->VersionRemota = true;

  auto c = Campos(5);
  EXPECT_EQ(Filas(c.get()), (QStringList{"5|1|CTA|||||0|0||0|COD |||||0", "5|2|NOM|Nombre||||0|0||0||||||0"}));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());

  c = Campos(0);
  EXPECT_EQ(c->RecordCount(), 3);
  EXPECT_EQ(Mensajes().Textos().size(), 2);
}

TEST_F(ServicioFicheros, OpcionAusenteVaciaYMenusLeidos) {
  Responder("GetOpcionesWeb", "<a:OpcionWeb><a:Codigo>4</a:Codigo><a:OPC1>Uno</a:OPC1><a:OPC12>Doce</a:OPC12>"
                              "<a:OPC14>Catorce</a:OPC14><a:OPC2 i:nil=\"true\"/></a:OpcionWeb>");
  Responder("GetMenusWeb",
            Registro("MenuWeb", {{"BotonClave", "0"}, {"Codigo", "1"}, {"NumeroPrograma", "6"}}) +
                Registro("MenuWeb", {{"BotonClave", "3"}, {"BotonPequeno", "*"}, {"CodigoRapidoDefecto", "19"},
                                     {"NumeroGrafico", "12"}, {"NumeroPrograma", "7"}, {"TituloVentana", "Mayor "}}));
  auto s = ServicioFicherosSOAP(false, a->UrlServicioEstructuraFicheros);
  const QList<OpcionWeb> o = s->GetOpcionesWeb(8, 15300);
  ASSERT_EQ(o.size(), 1);
  EXPECT_EQ(o[0].Codigo, 4);
  EXPECT_EQ(o[0].Propiedad("OPC12"), "Doce");
  EXPECT_EQ(o[0].Propiedad("OPC13"), "");
  EXPECT_EQ(o[0].Propiedad("OPC14"), "Catorce");
  EXPECT_EQ(o[0].Propiedad("OPC2"), "");
  const QList<MenuWeb> m = s->GetMenusWeb(8, 15300);
  ASSERT_EQ(m.size(), 2);
  EXPECT_EQ(m[0].BotonClave, 0);
  EXPECT_EQ(m[1].BotonClave, 3);
  EXPECT_EQ(m[1].CodigoRapidoDefecto, 19);
  EXPECT_EQ(m[1].NumeroGrafico, 12);
  EXPECT_EQ(m[1].NumeroPrograma, 7);
  EXPECT_EQ(m[1].TituloVentana, "Mayor ");
}

TEST_F(ServicioFicheros, UnFalloDelServicioLlegaAlLlamador) {
  servidor.ResponderFallo("Programa desconocido");
  a->VersionRemota = true;
  try {
    std::unique_ptr<TDataSet> d(a->CrearTemporalFicheros("DUVURO", true));
    ADD_FAILURE() << "no error";
  } catch (const ErrorPrograma& e) {
    EXPECT_EQ(e.Mensaje(), "Programa desconocido");
  }
}

// A refused connection and a service that never answers end in an error
// within the waiting time of the settings.
TEST_F(ServicioFicheros, ServicioRechazadoOMudoNoEspera) {
  a->VersionRemota = true;
  for (const bool mudo : {false, true}) {
    if (mudo) servidor.Responder(TRespuestaHTTP{.SinRespuesta = true});
    else a->UrlServicioEstructuraFicheros = QStringLiteral("http://127.0.0.1:%1/ServicioFicheros.svc").arg(PuertoCerrado());
    EXPECT_THROW(a->OpcionesdeCombos(), ErrorPrograma) << mudo;
    a->UrlServicioEstructuraFicheros = servidor.Direccion() + "/ServicioFicheros.svc";
  }
}

TEST_F(ServicioFicheros, SinDireccionNoEstaDisponible) {
  a->VersionRemota = true;
  a->UrlServicioEstructuraFicheros.clear();
  try {
    a->OpcionesdeCombos();
    ADD_FAILURE() << "no error";
  } catch (const ErrorPrograma& e) {
    EXPECT_EQ(e.Mensaje(), "El servicio web no está disponible");
  }
  EXPECT_TRUE(servidor.Peticiones().isEmpty());
}

}  // namespace
