#pragma once
// The client of the utilities web service (IServicioUtiles) over SOAP 1.1:
// its eighteen operations, each record read by the elements of its type
// into a row keyed by element name (the element MOD of DatoActividad under
// "MOD_"): text as text, integers as integers, decimals as doubles read
// with "." as the point (0 when the text is not a number); a missing
// element is left out of the row. A failed call raises ErrorServicioWeb.

#include <QString>
#include <memory>

#include "app/ServiciosWeb.h"

// The SOAP client at Direccion: an empty one takes the default endpoint
// (URLSERVICIOSESTRUCTURA + "/ServicioUtiles.svc"). With no address
// configured, or UsarWSDL, raises ErrorServicioWeb.
std::shared_ptr<IServicioUtiles> ServicioUtilesSOAP(bool UsarWSDL, const QString& Direccion);

// The download-list line of a code from the utilities service: "Codigo,
// NombreZip,Ruta,NumeroFicheros,Ficheros", each text trimmed. False, with
// the line empty, when the service has no set for the code. A set whose
// zip or file names are not plain names, or whose folder is not a plain
// relative path below the utilities folder, is refused as no set (with a
// message). Errors of the service reach the caller.
bool LineaDescargaServicio(const QString& UrlServicio, const QString& Codigo, QString& Linea);
