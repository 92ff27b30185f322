/*
 * Answers HTTP requests in tests with whatever a callback decides. Atender reads one request,
 * records it, asks the callback for the reply, writes it and closes, so each connection carries a
 * single exchange. The file server is built on top: its callback looks the path up among the
 * served contents and the paths set to hang, both guarded by its own mutex because tests can
 * change them between requests.
 */
#include "support/ServidorHTTPPrueba.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr int kEspera = 20;

// Reads one request; false when the client went away first.
bool LeerPeticion(QTcpSocket& s, const THiloEscucha& escucha, TPeticionHTTP& p) {
  QByteArray datos;
  qsizetype fin = -1;
  // The headers end at the first blank line, which may arrive split over several reads, so the
  // whole buffer is searched again each time.
  while ((fin = datos.indexOf("\r\n\r\n")) < 0) {
    if (escucha.Parado() || s.state() != QAbstractSocket::ConnectedState) return false;
    if (s.waitForReadyRead(kEspera)) datos += s.readAll();
  }
  const QList<QByteArray> lineas = datos.left(fin).split('\n');
  const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
  p.Metodo = primera.value(0);
  p.Ruta = primera.value(1);
  for (qsizetype i = 1; i < lineas.size(); ++i) {
    const qsizetype dos = lineas[i].indexOf(':');
    // Names are stored in lower case so that the "content-length" lookup works however the client
    // spells it. A line with no colon, or starting with one, is skipped.
    if (dos > 0) p.Cabeceras.insert(lineas[i].left(dos).trimmed().toLower(), lineas[i].mid(dos + 1).trimmed());
  }
  // The last read may already have brought part of the body; the 4 skips the "\r\n\r\n" itself.
  p.Cuerpo = datos.mid(fin + 4);
  // A missing or unreadable length counts as 0, and the body is then taken as complete.
  const qsizetype largo = p.Cabeceras.value("content-length", "0").toLongLong();
  while (p.Cuerpo.size() < largo) {
    if (escucha.Parado() || s.state() != QAbstractSocket::ConnectedState) return false;
    if (s.waitForReadyRead(kEspera)) p.Cuerpo += s.readAll();
  }
  return true;
}

QByteArray Frase(int Estado) {
  switch (Estado) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

TServidorHTTPPrueba::TServidorHTTPPrueba(TResponder Responder)
    : responder(std::move(Responder)), escucha([this](QTcpSocket& s) { Atender(s); }) {}

TServidorHTTPPrueba::~TServidorHTTPPrueba() = default;

void TServidorHTTPPrueba::Atender(QTcpSocket& s) {
  TPeticionHTTP p;
  if (!LeerPeticion(s, escucha, p)) return;
  {
    // The lock ends before the callback runs, so the callback may call Peticiones() without
    // blocking on itself.
    std::lock_guard<std::mutex> g(cerrojo);
    peticiones.append(p);
  }
  const TRespuestaHTTP r = responder(p);
  // Keeps the connection open and silent until the client leaves or the server stops, which lets a
  // test reach its client's timeout.
  if (r.SinRespuesta) {
    while (!escucha.Parado() && s.state() == QAbstractSocket::ConnectedState) s.waitForReadyRead(kEspera);
    return;
  }
  QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.Estado) + ' ' + Frase(r.Estado) + "\r\n";
  salida += "Content-Type: " + r.Tipo + "\r\n";
  salida += "Content-Length: " + QByteArray::number(r.Cuerpo.size()) + "\r\n";
  salida += "Connection: close\r\n\r\n";
  salida += r.Cuerpo;
  s.write(salida);
  while (s.bytesToWrite() > 0 && s.waitForBytesWritten(kEspera * 50)) {
  }
  s.disconnectFromHost();
  if (s.state() != QAbstractSocket::UnconnectedState) s.waitForDisconnected(kEspera * 50);
}

QString TServidorHTTPPrueba::Direccion() const { return QStringLiteral("http://127.0.0.1:%1").arg(Puerto()); }

QList<TPeticionHTTP> TServidorHTTPPrueba::Peticiones() const {
  std::lock_guard<std::mutex> g(cerrojo);
  return peticiones;
}

TServidorFicherosPrueba::TServidorFicherosPrueba()
    : servidor([this](const TPeticionHTTP& p) {
        std::lock_guard<std::mutex> g(cerrojo);
        TRespuestaHTTP r;
        // Looked at first, so a path that is both served and hung hangs.
        if (colgadas.contains(p.Ruta)) {
          r.SinRespuesta = true;
        } else if (p.Metodo == "GET" && ficheros.contains(p.Ruta)) {
          r.Cuerpo = ficheros.value(p.Ruta);
        } else {
          r.Estado = 404;
          r.Tipo = "text/html";
          r.Cuerpo = "<html><body>No encontrado</body></html>";
        }
        return r;
      }) {}

void TServidorFicherosPrueba::Servir(const QByteArray& Ruta, const QByteArray& Contenido) {
  std::lock_guard<std::mutex> g(cerrojo);
  ficheros.insert(Ruta, Contenido);
}

void TServidorFicherosPrueba::Colgar(const QByteArray& Ruta) {
  std::lock_guard<std::mutex> g(cerrojo);
  colgadas.append(Ruta);
}

QList<QByteArray> TServidorFicherosPrueba::Rutas() const {
  QList<QByteArray> r;
  for (const TPeticionHTTP& p : servidor.Peticiones()) r.append(p.Ruta);
  return r;
}

// Returns a port that was free a moment ago and has no listener now, for tests of refused
// connections. Another process could still take it afterwards.
quint16 PuertoCerrado() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  const quint16 p = s.serverPort();
  s.close();
  return p;
}
