#include "app/ServicioUsuarios.h"

#include "app/Aplicacion.h"
#include "app/RegistroServiciosWeb.h"
#include "app/ValoresConfigurados.h"
#include "platform/net/DireccionRed.h"

namespace {

const QString kNoDisponible = QStringLiteral("El servicio web no está disponible");

struct TEspacios {
  QString Servicio;
  QString Acceso;
  QString Arrays;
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
    const TNodoSOAP r = Resultado(cuerpo);
    DatosBasesdeDatos d;
    Leer([&] {
      LeerElemento(r, QStringLiteral("Codigos"), d.Codigos);
      LeerElemento(r, QStringLiteral("Nombres"), d.Nombres);
      LeerElemento(r, QStringLiteral("NumeroBD"), d.NumeroBD);
    });
    return d;
  }

  DatosSalidaAcceso ControlDeAcceso(const DatosEntradaAcceso& entrada) override {
    const TNodoSOAP r = Resultado(ConEntrada(QStringLiteral("ControlDeAcceso"), entrada));
    DatosSalidaAcceso d;
    Leer([&] {
      LeerElemento(r, QStringLiteral("BDatos"), d.BDatos);
      LeerElemento(r, QStringLiteral("Direccion"), d.Direccion);
      LeerElemento(r, QStringLiteral("EmpresasWebCentral"), d.EmpresasWebCentral);
      LeerElemento(r, QStringLiteral("MensajeError"), d.MensajeError);
      LeerElemento(r, QStringLiteral("Menus"), d.Menus);
      LeerElemento(r, QStringLiteral("NIF"), d.NIF);
      LeerElemento(r, QStringLiteral("Nombre"), d.Nombre);
      LeerElemento(r, QStringLiteral("PasswordBBDD"), d.PasswordBBDD);
      LeerElemento(r, QStringLiteral("PasswordSQL"), d.PasswordSQL);
      LeerElemento(r, QStringLiteral("Poblacion"), d.Poblacion);
      LeerElemento(r, QStringLiteral("Postal"), d.Postal);
      LeerElemento(r, QStringLiteral("Provincia"), d.Provincia);
      LeerElemento(r, QStringLiteral("Resultado"), d.Resultado);
      LeerElemento(r, QStringLiteral("Servidor"), d.Servidor);
      LeerElemento(r, QStringLiteral("TipoUsuario"), d.TipoUsuario);
      LeerElemento(r, QStringLiteral("Usuario"), d.Usuario);
      LeerElemento(r, QStringLiteral("UsuarioBBDD"), d.UsuarioBBDD);
      LeerElemento(r, QStringLiteral("UsuarioSQL"), d.UsuarioSQL);
      LeerElemento(r, QStringLiteral("VersionDisponible"), d.VersionDisponible);
      LeerElemento(r, QStringLiteral("VersionProgramaActualiza"), d.VersionProgramaActualiza);
    });
    return d;
  }

  DatosComprobarActualizacion ComprobarActualizacion(const DatosEntradaAcceso& entrada) override {
    const TNodoSOAP r = Resultado(ConEntrada(QStringLiteral("ComprobarActualizacion"), entrada));
    DatosComprobarActualizacion d;
    Leer([&] {
      LeerElemento(r, QStringLiteral("EmpresasWeb"), d.EmpresasWeb);
      LeerElemento(r, QStringLiteral("VersionDisponible"), d.VersionDisponible);
      LeerElemento(r, QStringLiteral("VersionProgramaActualiza"), d.VersionProgramaActualiza);
      LeerElemento(r, QStringLiteral("VersionProgramaUploader"), d.VersionProgramaUploader);
    });
    return d;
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
    TNodoSOAP respuesta;
    try {
      respuesta = cliente->Llamar(accion, Cuerpo);
    } catch (const ErrorSOAP& e) {
      throw ErrorServicioWeb(e.Clase(), e.Mensaje());
    }
    if (respuesta.Nombre != Cuerpo.Nombre + QStringLiteral("Response"))
      throw ErrorServicioWeb(QStringLiteral("ErrorComunicacion"),
                             QStringLiteral("La respuesta del servicio web no es válida"));
    const TNodoSOAP* r = respuesta.Hijo(Cuerpo.Nombre + QStringLiteral("Result"));
    return r ? *r : TNodoSOAP();
  }

  template <class F>
  static void Leer(F&& Lectura) {
    try {
      Lectura();
    } catch (const ErrorSOAP& e) {
      throw ErrorServicioWeb(e.Clase(), e.Mensaje());
    }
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
