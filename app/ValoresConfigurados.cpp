#include "app/ValoresConfigurados.h"

#include "app/RegistroServiciosWeb.h"

#include "data/Configuracion.h"
#include "platform/win/Rutas.h"

namespace {

using V = TValoresConfigurados;

// The value of the key among the lines of the settings file; empty when
// none holds it.
QString ValorDeLineas(const QStringList& Lineas, const QString& Clave) {
  for (const QString& l : Lineas)
    if (ClaveLinea(l) == Clave) return ValorLinea(l);
  return QString();
}

QStringList LineasServicios(const QString& Disco, const QString& Ruta) {
  return LeerLineasFichero(RutaPlataforma(Disco + Ruta + QStringLiteral("\\SERVICIOS.VZK")));
}

// The settings read as they are written (empty when missing).
constexpr struct {
  const char* Clave;
  QString V::*Miembro;
} kTextos[] = {
    {"SERVIDORESTRUCTURA", &V::ServerBDEstruc},
    {"USUARIOESTRUCTURA", &V::UsuarioBDEstruc},
    {"PASSWORDESTRUCTURA", &V::PasswordBDEstruc},
    {"URLWEBSERVER", &V::URLWebServer},
    {"IPDESCARGAS", &V::IPDescargas},
    {"IPFTP", &V::IpFtp},
    {"USERFTP", &V::UserFTP},
    {"PASSFTP", &V::PassFTP},
    {"URLSERVICIOFICHEROS", &V::UrlServicioEstructuraFicheros},
    {"URLSERVICIOUTILES", &V::UrlServicioEstructuraUtiles},
    {"SERVIDORPROPIO", &V::ServidorPropio},
    {"PASSWORDPROPIO", &V::PPropio},
    {"URLSERVICIOUSUARIOS", &V::UrlServicioUsuarios},
    {"URLSERVICIOSESTRUCTURA", &V::UrlServiciosEstructura},
    {"URLAREACLIENTES", &V::UrlAreaClientes},
    {"URLAREACLIENTESVELT", &V::UrlAreaClientesVelt},
    {"URLAREACLIENTESGORVANTI", &V::UrlAreaClientesGorvanti},
    {"ACTUALIZADOR", &V::OrdenActualizador},
    {"CODIGOLECTURASAAS", &V::CodigoLecturaSaaS},
    {"EDITORDOCUMENTOS", &V::OrdenEditorDocumentos},
    {"AEATINICIO", &V::HostAEATInicio},
    {"AEATSERVICIOS", &V::HostAEATServicios},
    {"AEATSEDE", &V::HostAEATSede},
    {"AEAT2010", &V::HostAEAT2010},
    {"AEAT390", &V::HostAEAT390},
    {"NIFDESARROLLADOR", &V::NIFDesarrollador},
    {"MODULOIMPRESIONAEAT", &V::OrdenModuloImpresionAEAT},
    {"GENERADORAEAT", &V::OrdenGeneradorAEAT},
};

// The waiting times: a positive whole number, or the default kept.
constexpr struct {
  const char* Clave;
  int V::*Miembro;
} kEsperas[] = {
    {"TIEMPOESPERARED", &V::TiempoEsperaRed},
    {"TIEMPOESPERAVALIDACION", &V::TiempoEsperaValidacion},
    {"ESPERAMAXIMAAEAT", &V::EsperaMaximaAEAT},
};

}  // namespace

TValoresConfigurados LeerValoresConfigurados(const QString& Disco, const QString& Ruta) {
  const QStringList lineas = LineasServicios(Disco, Ruta);
  auto valor = [&](const QString& clave) { return ValorDeLineas(lineas, clave); };
  TValoresConfigurados v;
  for (const auto& t : kTextos) v.*t.Miembro = valor(QString::fromLatin1(t.Clave));
  for (const auto& t : kEsperas) {
    bool ok = false;
    const int espera = valor(QString::fromLatin1(t.Clave)).trimmed().toInt(&ok);
    if (ok && espera > 0) v.*t.Miembro = espera;
  }
  for (int i = 0; i < 7; ++i) v.Videos[i] = valor(QStringLiteral("VIDEO%1").arg(i + 1));
  v.Videos[7] = valor(QStringLiteral("VIDEO11"));
  for (int i = 1; i <= 5; ++i) v.ServidorSMTPProveedor[i] = valor(QStringLiteral("SMTP%1").arg(i));
  // Data-contract namespaces: the standard schema prefix, "2004/07/" and
  // the server's type namespace; these and the serializer's are
  // identifiers, not addresses.
  const QString contratos = QStringLiteral("http://schemas.datacontract.org/2004/07/");
  const QString serializacion = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/");
  const QString tempuri = QStringLiteral("http://tempuri.org/");
  // The settings that have a default when missing or empty.
  const struct {
    const char* Clave;
    QString V::*Miembro;
    QString Defecto;
  } conDefecto[] = {
      {"NSSERVICIOUSUARIOS", &V::EspacioServicioUsuarios, tempuri},
      {"NSDATOSUSUARIOS", &V::EspacioDatosUsuarios, contratos + EspacioTipoServidor(TEspacioServicio::DatosUsuarios)},
      {"NSDATOSACCESO", &V::EspacioDatosAcceso, contratos + EspacioTipoServidor(TEspacioServicio::ClasesWeb)},
      {"NSARRAYS", &V::EspacioArrays, serializacion + QStringLiteral("Arrays")},
      {"NSSERIALIZACION", &V::EspacioSerializacion, serializacion},
      {"NSSERVICIOESTRUCTURAS", &V::EspacioServicioEstructuras, tempuri},
      {"NSDATOSESTRUCTURAS", &V::EspacioDatosEstructuras,
       contratos + EspacioTipoServidor(TEspacioServicio::DatosEstructuras)},
      {"NSENTIDADESESTRUCTURAS", &V::EspacioEntidadesEstructuras,
       contratos + EspacioTipoServidor(TEspacioServicio::EntidadesEstructuras)},
      {"NSACTUALIZACIONES", &V::EspacioActualizaciones, tempuri},
      {"ORDENQPDF", &V::OrdenQpdf, QStringLiteral("qpdf")},
      {"ORDENSOFFICE", &V::OrdenSoffice, QStringLiteral("soffice")},
  };
  for (const auto& d : conDefecto) {
    const QString t = valor(QString::fromLatin1(d.Clave));
    v.*d.Miembro = t.isEmpty() ? d.Defecto : t;
  }
  return v;
}

QString LeerValorConfigurado(const QString& Disco, const QString& Ruta, const QString& Clave) {
  return ValorDeLineas(LineasServicios(Disco, Ruta), Clave);
}
