#pragma once
// The client of the users and hosted-access web service (IUsuarios): the
// records of the three operations the program calls and the factory that
// gives a client bound to the configured address.
//
// Every element of a record may be left unset: only the elements that were
// set are sent, in the order listed here; an element missing from a reply
// reads as empty text or 0. A failed call raises ErrorServicioWeb.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/Errores.h"
#include "platform/net/ClienteSOAP.h"

// A web service call that failed: Clase names the kind of failure (a fault
// the service answered, a failed communication, a service not configured)
// and the message says what happened.
class ErrorServicioWeb : public ErrorPrograma {
 public:
  ErrorServicioWeb(const QString& Clase, const QString& Mensaje) : ErrorPrograma(Mensaje), clase(Clase) {}
  QString Clase() const { return clase; }

 private:
  QString clase;
};

struct TValoresConfigurados;

// The address of a configured web service and the settings it was found
// with: the typed address when there is one, otherwise the server of the
// setting Servidor (its closing "/" dropped) followed by the service's
// route. ErrorServicioWeb ("El servicio web no está disponible") when a
// description file is asked for, no application is open or no address
// results.
QUrl DireccionServicioWeb(bool UsarWSDL, const QString& Escrita, QString TValoresConfigurados::*Servidor,
                          const QString& Ruta, TValoresConfigurados& Valores);

// Request of ControlDeAcceso and ComprobarActualizacion.
struct DatosEntradaAcceso {
  TElementoSOAP<QString> BaseDatos;
  TElementoSOAP<QString> Password;
  TElementoSOAP<int> Programa;
  TElementoSOAP<int> Registros;
  TElementoSOAP<QString> Tipo;
  TElementoSOAP<QString> Usuario;
};

// Reply of ControlDeAcceso. Resultado: 1 user not found, 2 wrong password,
// 3 service not available, 4 access granted, 6 no access to that database,
// 7 access not authorised at this moment.
struct DatosSalidaAcceso {
  TElementoSOAP<QString> BDatos;
  TElementoSOAP<QString> Direccion;
  TElementoSOAP<QStringList> EmpresasWebCentral;
  TElementoSOAP<QString> MensajeError;
  TElementoSOAP<QList<int>> Menus;
  TElementoSOAP<QString> NIF;
  TElementoSOAP<QString> Nombre;
  TElementoSOAP<QString> PasswordBBDD;
  TElementoSOAP<QString> PasswordSQL;
  TElementoSOAP<QString> Poblacion;
  TElementoSOAP<int> Postal;
  TElementoSOAP<QString> Provincia;
  TElementoSOAP<int> Resultado;
  TElementoSOAP<QString> Servidor;
  TElementoSOAP<int> TipoUsuario;
  TElementoSOAP<QString> Usuario;
  TElementoSOAP<QString> UsuarioBBDD;
  TElementoSOAP<QString> UsuarioSQL;
  TElementoSOAP<int> VersionDisponible;
  TElementoSOAP<int> VersionProgramaActualiza;
};

// Reply of CodigoBasesdeDatos: Codigos and Nombres in the same order;
// NumeroBD 0 for a wrong user or password or no database open to the user.
struct DatosBasesdeDatos {
  TElementoSOAP<QStringList> Codigos;
  TElementoSOAP<QStringList> Nombres;
  TElementoSOAP<int> NumeroBD;
};

// Reply of ComprobarActualizacion.
struct DatosComprobarActualizacion {
  TElementoSOAP<QStringList> EmpresasWeb;
  TElementoSOAP<int> VersionDisponible;
  TElementoSOAP<int> VersionProgramaActualiza;
  TElementoSOAP<int> VersionProgramaUploader;
};

class IUsuarios {
 public:
  virtual ~IUsuarios() = default;
  virtual DatosBasesdeDatos CodigoBasesdeDatos(const QString& usuario, const QString& password,
                                               int programa) = 0;
  virtual DatosSalidaAcceso ControlDeAcceso(const DatosEntradaAcceso& entrada) = 0;
  virtual DatosComprobarActualizacion ComprobarActualizacion(const DatosEntradaAcceso& entrada) = 0;
};

// A client of the service. An empty Direccion takes the service address:
// the users-service host of SERVICIOS.VZK (URLSERVICIOUSUARIOS, https when
// it names no scheme) followed by "/Usuarios.svc/SoapUsuariosService".
// With Componente the calls go through it (its address is set); otherwise a
// new one is made, with the waiting time of the settings. The WSDL is never
// used: UsarWSDL, or no address configured, raises ErrorServicioWeb ("El
// servicio web no está disponible").
std::shared_ptr<IUsuarios> ObtenerServicioUsuarios(bool UsarWSDL, const QString& Direccion,
                                                   std::shared_ptr<TClienteSOAP> Componente = nullptr);
