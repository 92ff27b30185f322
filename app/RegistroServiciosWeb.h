#pragma once
// The registrations of the four web-service interfaces, as data tables:
// for each interface its client unit, its SOAP action template, its
// envelope version and message style, the XML names of its data classes
// and arrays with their namespaces, the properties written under another
// element name and, for the utilities service, the request parameters, the
// result element and the array items of each operation. The SOAP clients
// take their names from here; the namespaces themselves are settings
// (SERVICIOS.VZK), named here by kind.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/net/ClienteSOAP.h"

struct TValoresConfigurados;

// The kinds of namespace a registration names.
enum class TEspacioServicio {
  Servicio,              // the service's operations (the default service namespace)
  DatosEstructuras,      // data-dictionary and most utilities types
  EntidadesEstructuras,  // the utilities' yearly and 923 types
  DatosUsuarios,         // most users-service types
  ClasesWeb,             // the users service's access and web classes
  Arrays,                // the serializer's arrays of simple types
  Serializacion          // the serializer's simple types ("char")
};

// The server type namespace behind a data-contract namespace kind (empty
// for the service, arrays and serialization kinds).
QString EspacioTipoServidor(TEspacioServicio Espacio);
// The namespace of a kind as the settings give it.
QString EspacioConfigurado(TEspacioServicio Espacio, const TValoresConfigurados& Valores);

// A data type: its XML name and namespace, the data class and the element
// class registered under it (no element class for the update service).
struct TTipoRegistrado {
  QString NombreXML;
  TEspacioServicio Espacio = TEspacioServicio::Servicio;
  QString ClaseDatos;
  QString ClaseElemento;
};

// An array type ("ArrayOf" + X) and the element name of its items.
struct TArrayRegistrado {
  QString NombreXML;
  TEspacioServicio Espacio = TEspacioServicio::Servicio;
  QString Elemento;
};

// A property of a class serialized under another element name.
struct TNombreExterno {
  QString Clase;
  QString Propiedad;
  QString Elemento;
};

// A request parameter: the client's name and the element it travels as.
struct TParametroRegistrado {
  QString Cliente;
  QString Elemento;
  bool Nulable = false;
};

// An operation registered with its response details: the result element
// ("Operation" + "Result"), its namespace and, for an array result, the
// element name of its items (empty for a single object).
struct TOperacionRegistrada {
  QString Nombre;
  QList<TParametroRegistrado> Parametros;
  TEspacioServicio EspacioResultado = TEspacioServicio::DatosEstructuras;
  QString ElementoItem;
  QString ElementoResultado() const { return Nombre + QStringLiteral("Result"); }
};

struct TInterfazRegistrada {
  QString Interfaz;
  QString Unidad;
  QString Codificacion;
  // "%operationName%" stands for the operation; the service namespace goes
  // before it.
  QString PlantillaAccion;
  TVersionSOAP Version = TVersionSOAP::Soap11;
  bool EstiloDocumento = true;
  QList<TTipoRegistrado> Tipos;
  QList<TArrayRegistrado> Arrays;
  QList<TNombreExterno> NombresExternos;
  QList<TOperacionRegistrada> Operaciones;

  // The SOAP action of an operation under the service namespace.
  QString Accion(const QString& EspacioServicio, const QString& Operacion) const;
  // The operation's registration; null when it has none.
  const TOperacionRegistrada* Operacion(const QString& Nombre) const;
  // The data type of that XML name in that namespace; null when none.
  const TTipoRegistrado* Tipo(const QString& NombreXML, TEspacioServicio Espacio) const;
  const TArrayRegistrado* Array(const QString& NombreXML) const;
  // The element a property of a class is written as (the property's own
  // name unless registered otherwise), and back.
  QString ElementoDePropiedad(const QString& Clase, const QString& Propiedad) const;
  QString PropiedadDeElemento(const QString& Clase, const QString& Elemento) const;
};

// The four interfaces in the order the client units register them:
// IServicioFicheros, ActualizacionesSoap, IUsuarios, IServicioUtiles.
const QList<TInterfazRegistrada>& InterfacesRegistradas();
// The registration of an interface; an unknown name raises ErrorPrograma.
const TInterfazRegistrada& InterfazRegistrada(const QString& Interfaz);
