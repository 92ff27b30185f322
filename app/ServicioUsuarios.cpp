#include "app/ServicioUsuarios.h"

#include "app/Aplicacion.h"
#include "app/LecturaRegistroSOAP.h"
#include "app/RegistroServiciosWeb.h"
#include "app/ServicioFicheros.h"
#include "app/ValoresConfigurados.h"
#include "platform/net/DireccionRed.h"

namespace {

const QString kNoDisponible = QStringLiteral("El servicio web no está disponible");

struct TEspacios {
  QString Servicio;
  QString Acceso;
  QString Arrays;
};

// The reply read element by element, in the order of the table; a reply
// that cannot be read is the web service's error.
template <class R>
R LeerRespuesta(const TNodoSOAP& r, std::span<const TElementoRegistroSOAP<R>> Elementos) {
  try {
    return LeerRegistroSOAP<R>(r, Elementos);
  } catch (const ErrorSOAP& e) {
    throw ErrorServicioWeb(e.Clase(), e.Mensaje());
  }
}

using Bases = DatosBasesdeDatos;
using Salida = DatosSalidaAcceso;
using Comprobacion = DatosComprobarActualizacion;

constexpr TElementoRegistroSOAP<Bases> kBasesdeDatos[] = {
    {"Codigos", &Bases::Codigos},
    {"Nombres", &Bases::Nombres},
    {"NumeroBD", &Bases::NumeroBD},
};

constexpr TElementoRegistroSOAP<Salida> kSalidaAcceso[] = {
    {"BDatos", &Salida::BDatos},
    {"Direccion", &Salida::Direccion},
    {"EmpresasWebCentral", &Salida::EmpresasWebCentral},
    {"MensajeError", &Salida::MensajeError},
    {"Menus", &Salida::Menus},
    {"NIF", &Salida::NIF},
    {"Nombre", &Salida::Nombre},
    {"PasswordBBDD", &Salida::PasswordBBDD},
    {"PasswordSQL", &Salida::PasswordSQL},
    {"Poblacion", &Salida::Poblacion},
    {"Postal", &Salida::Postal},
    {"Provincia", &Salida::Provincia},
    {"Resultado", &Salida::Resultado},
    {"Servidor", &Salida::Servidor},
    {"TipoUsuario", &Salida::TipoUsuario},
    {"Usuario", &Salida::Usuario},
    {"UsuarioBBDD", &Salida::UsuarioBBDD},
    {"UsuarioSQL", &Salida::UsuarioSQL},
    {"VersionDisponible", &Salida::VersionDisponible},
    {"VersionProgramaActualiza", &Salida::VersionProgramaActualiza},
};

constexpr TElementoRegistroSOAP<Comprobacion> kComprobacion[] = {
    {"EmpresasWeb", &Comprobacion::EmpresasWeb},
    {"VersionDisponible", &Comprobacion::VersionDisponible},
    {"VersionProgramaActualiza", &Comprobacion::VersionProgramaActualiza},
    {"VersionProgramaUploader", &Comprobacion::VersionProgramaUploader},
};

class TServicioUsuariosSOAP final : public IUsuarios {
 public:
  TServicioUsuariosSOAP(std::shared_ptr<TClienteSOAP> Cliente, TEspacios Espacios)
      : cliente(std::move(Cliente)), ns(std::move(Espacios)) {}

  DatosBasesdeDatos CodigoBasesdeDatos(const QString& usuario, const QString& password,
                                       int programa) override {
    TNodoSOAP cuerpo{.Nombre = QStringLiteral("CodigoBasesdeDatos"), .Espacio = ns.Servicio};
    cuerpo.Anadir(QStringLiteral("usuario"), ns.Servicio, usuario);
    cuerpo.Anadir(QStringLiteral("password"), ns.Servicio, password);
    cuerpo.Anadir(QStringLiteral("programa"), ns.Servicio, QString::number(programa));
    return LeerRespuesta<Bases>(Resultado(cuerpo), kBasesdeDatos);
  }

  DatosSalidaAcceso ControlDeAcceso(const DatosEntradaAcceso& entrada) override {
    return LeerRespuesta<Salida>(Resultado(ConEntrada(QStringLiteral("ControlDeAcceso"), entrada)), kSalidaAcceso);
  }

  DatosComprobarActualizacion ComprobarActualizacion(const DatosEntradaAcceso& entrada) override {
    return LeerRespuesta<Comprobacion>(Resultado(ConEntrada(QStringLiteral("ComprobarActualizacion"), entrada)),
                                       kComprobacion);
  }

 private:
  std::shared_ptr<TClienteSOAP> cliente;
  TEspacios ns;

  TNodoSOAP ConEntrada(const QString& Operacion, const DatosEntradaAcceso& e) const {
    TNodoSOAP cuerpo{.Nombre = Operacion, .Espacio = ns.Servicio};
    TNodoSOAP& r = cuerpo.Anadir(QStringLiteral("entrada"), ns.Servicio);
    EscribirElemento(r, QStringLiteral("BaseDatos"), ns.Acceso, e.BaseDatos);
    EscribirElemento(r, QStringLiteral("Password"), ns.Acceso, e.Password);
    EscribirElemento(r, QStringLiteral("Programa"), ns.Acceso, e.Programa);
    EscribirElemento(r, QStringLiteral("Registros"), ns.Acceso, e.Registros);
    EscribirElemento(r, QStringLiteral("Tipo"), ns.Acceso, e.Tipo);
    EscribirElemento(r, QStringLiteral("Usuario"), ns.Acceso, e.Usuario);
    return cuerpo;
  }

  // The XResult element of the reply XResponse; an empty record when the
  // reply holds none.
  TNodoSOAP Resultado(const TNodoSOAP& Cuerpo) const {
    const QString accion = InterfazRegistrada(QStringLiteral("IUsuarios")).Accion(ns.Servicio, Cuerpo.Nombre);
    return ResultadoOperacion(*cliente, accion, Cuerpo);
  }
};

}  // namespace

QUrl DireccionServicioWeb(bool UsarWSDL, const QString& Escrita, QString TValoresConfigurados::*Servidor,
                          const QString& Ruta, TValoresConfigurados& Valores) {
  const QString noConfigurado = QStringLiteral("ErrorConfiguracion");
  TAplicacion* a = ObtenerAplicacion();
  if (UsarWSDL || !a) throw ErrorServicioWeb(noConfigurado, kNoDisponible);
  Valores = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz);
  QUrl direccion;
  if (!Escrita.trimmed().isEmpty()) {
    direccion = DireccionConfigurada(Escrita.trimmed());
  } else {
    QString host = (Valores.*Servidor).trimmed();
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    if (!host.isEmpty()) direccion = DireccionConfigurada(host + Ruta);
  }
  if (direccion.isEmpty()) throw ErrorServicioWeb(noConfigurado, kNoDisponible);
  return direccion;
}

std::shared_ptr<IUsuarios> ObtenerServicioUsuarios(bool UsarWSDL, const QString& Direccion,
                                                   std::shared_ptr<TClienteSOAP> Componente) {
  TValoresConfigurados v;
  const QUrl direccion = DireccionServicioWeb(UsarWSDL, Direccion, &TValoresConfigurados::UrlServicioUsuarios,
                                              QStringLiteral("/Usuarios.svc/SoapUsuariosService"), v);
  if (!Componente) {
    Componente = std::make_shared<TClienteSOAP>();
    Componente->TiempoEspera = v.TiempoEsperaRed;
  }
  Componente->Direccion = direccion;
  return std::make_shared<TServicioUsuariosSOAP>(
      std::move(Componente),
      TEspacios{v.EspacioServicioUsuarios, v.EspacioDatosAcceso, v.EspacioArrays});
}
