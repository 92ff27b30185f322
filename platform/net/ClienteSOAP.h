#pragma once
// A small SOAP client, document/literal, for the web services the program
// calls: the envelope is written from a tree of elements and the reply read
// back into one, then posted over HTTPS by QtNetwork.
//
// A call is synchronous: it waits in a local event loop that leaves out the
// user's input, and ends at the latest when nothing has moved for the
// waiting time. Request and reply bodies are never logged (they carry
// passwords).

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <stdexcept>

enum class TVersionSOAP { Soap11, Soap12 };

// One XML element: its local name, its namespace, its text and its child
// elements. Nulo marks an element sent as xsi:nil.
struct TNodoSOAP {
  QString Nombre;
  QString Espacio;
  QString Texto;
  bool Nulo = false;
  QList<TNodoSOAP> Hijos;

  // The first child of that local name (any namespace); null when absent.
  const TNodoSOAP* Hijo(const QString& NombreLocal) const;
  // Appends a child and returns it.
  TNodoSOAP& Anadir(const QString& NombreHijo, const QString& EspacioHijo,
                    const QString& TextoHijo = QString());
};

// An element of a record: its value and whether it was set. Only the
// elements that were set are written into a request; an element absent from
// a reply keeps the default value (empty text, 0, empty list).
template <class T>
class TElementoSOAP {
 public:
  TElementoSOAP() = default;
  TElementoSOAP(const T& V) : valor(V), especificado(true) {}  // NOLINT: set like a value
  TElementoSOAP& operator=(const T& V) {
    valor = V;
    especificado = true;
    return *this;
  }
  const T& Valor() const { return valor; }
  operator const T&() const { return valor; }  // NOLINT: read like a value
  bool Especificado() const { return especificado; }

 private:
  T valor{};
  bool especificado = false;
};

// A failed call: Clase names the kind ("ErrorServicioSOAP" for a fault the
// service answered, "ErrorComunicacion" for a transport failure or a reply
// that cannot be read) and Mensaje says what happened (a fault's
// faultstring as the service sent it).
class ErrorSOAP : public std::runtime_error {
 public:
  ErrorSOAP(const QString& Clase, const QString& Mensaje);
  QString Clase() const { return clase; }
  QString Mensaje() const { return mensaje; }

 private:
  QString clase;
  QString mensaje;
};

// The envelope of a request whose body holds Cuerpo.
QByteArray EscribirSobreSOAP(const TNodoSOAP& Cuerpo, TVersionSOAP Version);

// The first element of the body of a reply. A fault raises ErrorSOAP with
// its faultstring; a text that is not an envelope raises ErrorSOAP too.
TNodoSOAP LeerSobreSOAP(const QByteArray& Respuesta);

// The client of one service address.
class TClienteSOAP {
 public:
  QUrl Direccion;
  TVersionSOAP Version = TVersionSOAP::Soap11;
  // Seconds without any data moving before the call is given up.
  int TiempoEspera = 30;

  // Posts the envelope of Cuerpo with the SOAPAction Accion and returns the
  // first element of the reply's body. Raises ErrorSOAP on any failure:
  // an address that is not https (plain http only to this machine), no
  // connection, the waiting time run out, an HTTP error, a fault.
  TNodoSOAP Llamar(const QString& Accion, const TNodoSOAP& Cuerpo) const;
};

// Reading the elements of a record from a reply; a missing or nil element
// leaves the default. Numbers are read with "." as the point.
void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<QString>& Campo);
void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<int>& Campo);
void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<bool>& Campo);
void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<QStringList>& Campo);
void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<QList<int>>& Campo);

// Writing the elements of a request: nothing for an element never set.
// Lists are written as their array type, one item element per value
// ("string" or "int") in the namespace EspacioArrays.
void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<QString>& Campo);
void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<int>& Campo);
void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<bool>& Campo);
void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<QStringList>& Campo, const QString& EspacioArrays);
void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<QList<int>>& Campo, const QString& EspacioArrays);
