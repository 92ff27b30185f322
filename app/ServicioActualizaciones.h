#pragma once
// The client of the update web service (ActualizacionesSoap) over SOAP 1.2:
// the SOAP action is the service namespace followed by the operation. A
// failed call raises ErrorServicioWeb.

#include <QString>
#include <memory>

#include "app/ServicioUsuarios.h"
#include "platform/net/ClienteSOAP.h"

class ActualizacionesSoap {
 public:
  virtual ~ActualizacionesSoap() = default;
  virtual bool GrabarActualizacion(const QString& NTipo, const QString& NUsuario, int NPrograma, int NVersion) = 0;
  // 3 or 4: the user code or the password is not right.
  virtual int TieneActualizaciones(const QString& NTipo, const QString& NUsuario, const QString& NPassword,
                                   int NPrograma) = 0;
  virtual DatosComprobarActualizacion ComprobarActualizacion(const QString& NTipo, const QString& NUsuario,
                                                             int NPrograma, int NRegistros) = 0;
};

// A client at Direccion (the callers give the web server's
// "/Actualizaciones.asmx"; a host without a scheme is taken as https). With
// Componente the calls go through it; otherwise a new one is made with the
// settings' waiting time. UsarWSDL or an empty address raise
// ErrorServicioWeb ("El servicio web no está disponible").
std::shared_ptr<ActualizacionesSoap> ObtenerServicioActualizaciones(bool UsarWSDL, const QString& Direccion,
                                                                    std::shared_ptr<TClienteSOAP> Componente = nullptr);
