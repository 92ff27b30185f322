#include "app/ValoresConfigurados.h"

#include "app/RegistroServiciosWeb.h"

#include "data/Configuracion.h"
#include "platform/win/Rutas.h"

TValoresConfigurados LeerValoresConfigurados(const QString& Disco, const QString& Ruta) {
  const QString fichero = RutaPlataforma(Disco + Ruta + QStringLiteral("\\SERVICIOS.VZK"));
  const QStringList lineas = LeerLineasFichero(fichero);
  auto valor = [&](const QString& clave) {
    for (const QString& l : lineas)
      if (ClaveLinea(l) == clave) return ValorLinea(l);
    return QString();
  };
  TValoresConfigurados v;
  v.ServerBDEstruc = valor(QStringLiteral("SERVIDORESTRUCTURA"));
  v.UsuarioBDEstruc = valor(QStringLiteral("USUARIOESTRUCTURA"));
  v.PasswordBDEstruc = valor(QStringLiteral("PASSWORDESTRUCTURA"));
  v.URLWebServer = valor(QStringLiteral("URLWEBSERVER"));
  v.IPDescargas = valor(QStringLiteral("IPDESCARGAS"));
  v.IpFtp = valor(QStringLiteral("IPFTP"));
  v.UserFTP = valor(QStringLiteral("USERFTP"));
  v.PassFTP = valor(QStringLiteral("PASSFTP"));
  v.UrlServicioEstructuraFicheros = valor(QStringLiteral("URLSERVICIOFICHEROS"));
  v.UrlServicioEstructuraUtiles = valor(QStringLiteral("URLSERVICIOUTILES"));
  v.ServidorPropio = valor(QStringLiteral("SERVIDORPROPIO"));
  v.PPropio = valor(QStringLiteral("PASSWORDPROPIO"));
  for (int i = 0; i < 7; ++i) v.Videos[i] = valor(QStringLiteral("VIDEO%1").arg(i + 1));
  v.Videos[7] = valor(QStringLiteral("VIDEO11"));
  for (int i = 1; i <= 5; ++i) v.ServidorSMTPProveedor[i] = valor(QStringLiteral("SMTP%1").arg(i));
  auto valorDefecto = [&](const QString& clave, const QString& defecto) {
    const QString t = valor(clave);
    return t.isEmpty() ? defecto : t;
  };
  v.UrlServicioUsuarios = valor(QStringLiteral("URLSERVICIOUSUARIOS"));
  // Data-contract namespaces: the standard schema prefix, "2004/07/" and
  // the server's type namespace; these and the serializer's are
  // identifiers, not addresses.
  const QString contratos = QStringLiteral("http://schemas.datacontract.org/2004/07/");
  const QString serializacion = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/");
  v.EspacioServicioUsuarios = valorDefecto(QStringLiteral("NSSERVICIOUSUARIOS"), QStringLiteral("http://tempuri.org/"));
  v.EspacioDatosUsuarios =
      valorDefecto(QStringLiteral("NSDATOSUSUARIOS"), contratos + EspacioTipoServidor(TEspacioServicio::DatosUsuarios));
  v.EspacioDatosAcceso = valorDefecto(QStringLiteral("NSDATOSACCESO"),
                                      contratos + EspacioTipoServidor(TEspacioServicio::ClasesWeb));
  v.EspacioArrays = valorDefecto(QStringLiteral("NSARRAYS"),
                                 serializacion + QStringLiteral("Arrays"));
  v.EspacioSerializacion = valorDefecto(QStringLiteral("NSSERIALIZACION"), serializacion);
  v.UrlServiciosEstructura = valor(QStringLiteral("URLSERVICIOSESTRUCTURA"));
  v.EspacioServicioEstructuras =
      valorDefecto(QStringLiteral("NSSERVICIOESTRUCTURAS"), QStringLiteral("http://tempuri.org/"));
  v.EspacioDatosEstructuras = valorDefecto(QStringLiteral("NSDATOSESTRUCTURAS"),
                                           contratos + EspacioTipoServidor(TEspacioServicio::DatosEstructuras));
  v.EspacioEntidadesEstructuras =
      valorDefecto(QStringLiteral("NSENTIDADESESTRUCTURAS"),
                   contratos + EspacioTipoServidor(TEspacioServicio::EntidadesEstructuras));
  v.EspacioActualizaciones = valorDefecto(QStringLiteral("NSACTUALIZACIONES"), QStringLiteral("http://tempuri.org/"));
  v.UrlAreaClientes = valor(QStringLiteral("URLAREACLIENTES"));
  v.UrlAreaClientesVelt = valor(QStringLiteral("URLAREACLIENTESVELT"));
  v.UrlAreaClientesGorvanti = valor(QStringLiteral("URLAREACLIENTESGORVANTI"));
  v.OrdenActualizador = valor(QStringLiteral("ACTUALIZADOR"));
  v.CodigoLecturaSaaS = valor(QStringLiteral("CODIGOLECTURASAAS"));
  bool ok = false;
  const int espera = valor(QStringLiteral("TIEMPOESPERARED")).trimmed().toInt(&ok);
  if (ok && espera > 0) v.TiempoEsperaRed = espera;
  const int validacion = valor(QStringLiteral("TIEMPOESPERAVALIDACION")).trimmed().toInt(&ok);
  if (ok && validacion > 0) v.TiempoEsperaValidacion = validacion;
  v.OrdenQpdf = valorDefecto(QStringLiteral("ORDENQPDF"), QStringLiteral("qpdf"));
  v.OrdenSoffice = valorDefecto(QStringLiteral("ORDENSOFFICE"), QStringLiteral("soffice"));
  v.OrdenEditorDocumentos = valor(QStringLiteral("EDITORDOCUMENTOS"));
  v.HostAEATInicio = valor(QStringLiteral("AEATINICIO"));
  v.HostAEATServicios = valor(QStringLiteral("AEATSERVICIOS"));
  v.HostAEATSede = valor(QStringLiteral("AEATSEDE"));
  v.HostAEAT2010 = valor(QStringLiteral("AEAT2010"));
  v.HostAEAT390 = valor(QStringLiteral("AEAT390"));
  v.NIFDesarrollador = valor(QStringLiteral("NIFDESARROLLADOR"));
  v.OrdenModuloImpresionAEAT = valor(QStringLiteral("MODULOIMPRESIONAEAT"));
  v.OrdenGeneradorAEAT = valor(QStringLiteral("GENERADORAEAT"));
  const int esperaAEAT = valor(QStringLiteral("ESPERAMAXIMAAEAT")).trimmed().toInt(&ok);
  if (ok && esperaAEAT > 0) v.EsperaMaximaAEAT = esperaAEAT;
  return v;
}

QString LeerValorConfigurado(const QString& Disco, const QString& Ruta, const QString& Clave) {
  const QStringList lineas = LeerLineasFichero(RutaPlataforma(Disco + Ruta + QStringLiteral("\\SERVICIOS.VZK")));
  for (const QString& l : lineas)
    if (ClaveLinea(l) == Clave) return ValorLinea(l);
  return QString();
}
