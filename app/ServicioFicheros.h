#pragma once
// The client of the data-dictionary web service (IServicioFicheros) over
// SOAP 1.1: the four operations the program calls, their records read
// element by element (a missing or nil element reads as empty text or 0).
// A failed call raises ErrorServicioWeb.

#include <QString>
#include <memory>

#include "app/ServiciosWeb.h"
#include "platform/net/ClienteSOAP.h"

// The namespaces the data-dictionary and utilities services use.
struct TEspaciosEstructuras {
  QString Servicio;   // operations
  QString Datos;      // records and their arrays
  QString Entidades;  // the utilities' yearly and 923 records
};

// The SOAP client at Direccion: an empty one takes the default endpoint
// (URLSERVICIOSESTRUCTURA + "/ServicioFicheros.svc"). With no address
// configured, or UsarWSDL, raises ErrorServicioWeb ("El servicio web no está
// disponible"). The calls use the waiting time of the settings.
std::shared_ptr<IServicioFicheros> ServicioFicherosSOAP(bool UsarWSDL, const QString& Direccion);

// The client of one structures service at its address (shared with the
// utilities client): the settings' namespaces, the address (or the default
// host + Ruta) and the waiting time.
struct TEnlaceEstructuras {
  std::shared_ptr<TClienteSOAP> Cliente;
  TEspaciosEstructuras Espacios;
};
TEnlaceEstructuras EnlaceEstructuras(bool UsarWSDL, const QString& Direccion, const QString& Ruta);

// Posts Cuerpo with the action Accion through Cliente and returns the
// XResult element of the reply XResponse (empty when it holds none).
TNodoSOAP ResultadoOperacion(const TClienteSOAP& Cliente, const QString& Accion, const TNodoSOAP& Cuerpo);

// Posts Cuerpo with the SOAPAction of the interface's registration and
// returns the operation's XResult element (empty when the reply holds none).
TNodoSOAP LlamarEstructuras(const TEnlaceEstructuras& Enlace, const QString& Interfaz, const TNodoSOAP& Cuerpo);
