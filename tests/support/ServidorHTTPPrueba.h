#pragma once
// An HTTP server on 127.0.0.1 for tests, on its own thread (the clients
// under test block the test's thread while they wait). Each request is
// answered by the test's function and recorded; the server closes the
// connection after each reply.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <mutex>

#include "support/HiloEscucha.h"

struct TPeticionHTTP {
  QByteArray Metodo;
  QByteArray Ruta;
  // Header names in lower case.
  QMap<QByteArray, QByteArray> Cabeceras;
  QByteArray Cuerpo;
};

struct TRespuestaHTTP {
  int Estado = 200;
  QByteArray Tipo = "application/octet-stream";
  QByteArray Cuerpo;
  // Accepts the request and never answers (until the client gives up).
  bool SinRespuesta = false;
};

class TServidorHTTPPrueba {
 public:
  using TResponder = std::function<TRespuestaHTTP(const TPeticionHTTP&)>;
  explicit TServidorHTTPPrueba(TResponder Responder);
  ~TServidorHTTPPrueba();
  TServidorHTTPPrueba(const TServidorHTTPPrueba&) = delete;
  TServidorHTTPPrueba& operator=(const TServidorHTTPPrueba&) = delete;

  quint16 Puerto() const { return escucha.Puerto(); }
  // "http://127.0.0.1:port"
  QString Direccion() const;
  QList<TPeticionHTTP> Peticiones() const;

 private:
  void Atender(QTcpSocket& s);
  TResponder responder;
  mutable std::mutex cerrojo;
  QList<TPeticionHTTP> peticiones;
  THiloEscucha escucha;
};

// Serves the files given under their paths, accepting the paths as the
// clients write them (double slashes included), and answers 404 to any
// other path.
class TServidorFicherosPrueba {
 public:
  TServidorFicherosPrueba();
  // The file of that path ("//datoslegislacion//CONN000.TXT").
  void Servir(const QByteArray& Ruta, const QByteArray& Contenido);
  // A path whose request is accepted and never answered.
  void Colgar(const QByteArray& Ruta);
  QString Direccion() const { return servidor.Direccion(); }
  // The paths requested, in order.
  QList<QByteArray> Rutas() const;

 private:
  mutable std::mutex cerrojo;
  QMap<QByteArray, QByteArray> ficheros;
  QList<QByteArray> colgadas;
  TServidorHTTPPrueba servidor;
};

// A port of 127.0.0.1 where nothing listens (connections are refused).
quint16 PuertoCerrado();
