/*
 * Calls the update web service: each operation builds a body node, sends it through Resultado and
 * turns the text or child elements of the answer into a plain value. The namespace given at
 * construction serves the body, its parameters and the SOAP action alike. The factory at the end
 * checks the address, reads the settings and sets up the client before it hands the object out.
 * Errors of the SOAP layer reach callers as ErrorServicioWeb.
 */
#include "app/ServicioActualizaciones.h"

#include "app/Aplicacion.h"
#include "app/RegistroServiciosWeb.h"
#include "app/ServicioFicheros.h"
#include "app/ValoresConfigurados.h"
#include "platform/net/DireccionRed.h"

namespace {

const QString kNoDisponible = QStringLiteral("El servicio web no está disponible");

class TServicioActualizacionesSOAP final : public ActualizacionesSoap {
 public:
  TServicioActualizacionesSOAP(std::shared_ptr<TClienteSOAP> Cliente, QString Espacio)
      : cliente(std::move(Cliente)), ns(std::move(Espacio)) {}

  bool GrabarActualizacion(const QString& NTipo, const QString& NUsuario, int NPrograma, int NVersion) override {
    TNodoSOAP c = Cuerpo(QStringLiteral("GrabarActualizacion"));
    c.Anadir(QStringLiteral("NTipo"), ns, NTipo);
    c.Anadir(QStringLiteral("NUsuario"), ns, NUsuario);
    c.Anadir(QStringLiteral("NPrograma"), ns, QString::number(NPrograma));
    c.Anadir(QStringLiteral("NVersion"), ns, QString::number(NVersion));
    const QString t = Resultado(c).Texto.trimmed();
    // XML Schema writes a true boolean as "true" or "1". Anything else, an answer without a result
    // element included, gives false.
    return t == QLatin1String("true") || t == QLatin1String("1");
  }

  int TieneActualizaciones(const QString& NTipo, const QString& NUsuario, const QString& NPassword,
                           int NPrograma) override {
    TNodoSOAP c = Cuerpo(QStringLiteral("TieneActualizaciones"));
    c.Anadir(QStringLiteral("NTipo"), ns, NTipo);
    c.Anadir(QStringLiteral("NUsuario"), ns, NUsuario);
    c.Anadir(QStringLiteral("NPassword"), ns, NPassword);
    c.Anadir(QStringLiteral("NPrograma"), ns, QString::number(NPrograma));
    bool ok = false;
    const int v = Resultado(c).Texto.trimmed().toInt(&ok);
    // toInt returns 0 on failure, so without this test an empty or non-numeric answer would pass
    // for a real 0.
    if (!ok)
      throw ErrorServicioWeb(QStringLiteral("ErrorComunicacion"),
                             QStringLiteral("La respuesta del servicio web no es válida"));
    return v;
  }

  DatosComprobarActualizacion ComprobarActualizacion(const QString& NTipo, const QString& NUsuario, int NPrograma,
                                                     int NRegistros) override {
    TNodoSOAP c = Cuerpo(QStringLiteral("ComprobarActualizacion"));
    c.Anadir(QStringLiteral("NTipo"), ns, NTipo);
    c.Anadir(QStringLiteral("NUsuario"), ns, NUsuario);
    c.Anadir(QStringLiteral("NPrograma"), ns, QString::number(NPrograma));
    c.Anadir(QStringLiteral("NRegistros"), ns, QString::number(NRegistros));
    const TNodoSOAP r = Resultado(c);
    DatosComprobarActualizacion d;
    try {
      LeerElemento(r, QStringLiteral("VersionDisponible"), d.VersionDisponible);
      LeerElemento(r, QStringLiteral("VersionProgramaActualiza"), d.VersionProgramaActualiza);
    } catch (const ErrorSOAP& e) {
      // ResultadoOperacion has already translated the errors of the call itself; those of reading
      // the elements arise here and need the same translation.
      throw ErrorServicioWeb(e.Clase(), e.Mensaje());
    }
    return d;
  }

 private:
  std::shared_ptr<TClienteSOAP> cliente;
  QString ns;

  TNodoSOAP Cuerpo(const QString& Operacion) const { return TNodoSOAP{.Nombre = Operacion, .Espacio = ns}; }

  TNodoSOAP Resultado(const TNodoSOAP& Cuerpo) const {
    // The operation's name is taken from the body node, so the action and the body cannot name
    // different operations.
    return ResultadoOperacion(*cliente, Registro().Accion(ns, Cuerpo.Nombre), Cuerpo);
  }
  static const TInterfazRegistrada& Registro() { return InterfazRegistrada(QStringLiteral("ActualizacionesSoap")); }
};

}  // namespace

std::shared_ptr<ActualizacionesSoap> ObtenerServicioActualizaciones(bool UsarWSDL, const QString& Direccion,
                                                                    std::shared_ptr<TClienteSOAP> Componente) {
  const QString noConfigurado = QStringLiteral("ErrorConfiguracion");
  TAplicacion* a = ObtenerAplicacion();
  const QUrl direccion = DireccionConfigurada(Direccion.trimmed());
  // Checked before the settings are read, since their location comes from the application object.
  if (UsarWSDL || !a || direccion.isEmpty()) throw ErrorServicioWeb(noConfigurado, kNoDisponible);
  const TValoresConfigurados v = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz);
  if (!Componente) {
    Componente = std::make_shared<TClienteSOAP>();
    Componente->TiempoEspera = v.TiempoEsperaRed;
  }
  // Address and version are set on a client passed in as well, so its other holders see the
  // change; its waiting time is left alone.
  Componente->Direccion = direccion;
  Componente->Version = InterfazRegistrada(QStringLiteral("ActualizacionesSoap")).Version;
  return std::make_shared<TServicioActualizacionesSOAP>(std::move(Componente), v.EspacioActualizaciones);
}
