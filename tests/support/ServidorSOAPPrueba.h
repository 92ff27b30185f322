#pragma once
// A scripted SOAP service on 127.0.0.1 for tests: it answers the replies the
// test queued, in order, and records every request (its SOAPAction, its
// content type and its body).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <mutex>

#include "support/ServidorHTTPPrueba.h"

class TServidorSOAPPrueba {
 public:
  TServidorSOAPPrueba();

  // Queues a reply.
  void Responder(const TRespuestaHTTP& Respuesta);
  // Queues "<XResponse xmlns=ns><XResult>Resultado</XResult></XResponse>" in
  // an envelope. Resultado is XML text written inside XResult, where the
  // prefix "a" stands for EspacioDatos and "i" for the schema instance.
  void ResponderResultado(const QString& Operacion, const QString& EspacioServicio,
                          const QString& EspacioDatos, const QByteArray& Resultado);
  // Queues an HTTP 500 carrying a fault with that faultstring.
  void ResponderFallo(const QString& Texto);

  // "http://127.0.0.1:port"
  QString Direccion() const { return servidor.Direccion(); }
  QList<TPeticionHTTP> Peticiones() const { return servidor.Peticiones(); }

 private:
  mutable std::mutex cerrojo;
  QList<TRespuestaHTTP> respuestas;
  TServidorHTTPPrueba servidor;
};

// The elements of an XML document in document order, one line each:
// the path of local names from the root with the namespace of the last
// one, and the text of elements without children
// ("Envelope/Body/X/entrada/Usuario {ns} = ana"). Attributes are left out,
// but an xsi:nil element ends with " nil".
QStringList ElementosXML(const QByteArray& Documento);
