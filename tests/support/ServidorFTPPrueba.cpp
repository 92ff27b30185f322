/*
 * Plays the server side of an FTP session against an in-memory file map. Atender runs one control
 * connection: it cuts the input into lines, records each command, and answers according to the
 * session's login state and current folder. A passive command opens a data listener that a later
 * STOR consumes. The file map and the command log are shared with the test's own calls, so both
 * are reached under cerrojo, while the session state lives in Atender's locals.
 */
#include "support/ServidorFTPPrueba.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace {

// Milliseconds per wait: short, so the loops look at Parado() often. A wait for written bytes uses
// 50 times this, one second.
constexpr int kEspera = 20;

// Brings paths to the form used as keys: "/descargas/" becomes "descargas" and "/" becomes the
// empty string, which is the root. Only the ends are trimmed.
QString Normalizar(QString Ruta) {
  while (Ruta.startsWith(QLatin1Char('/'))) Ruta.remove(0, 1);
  while (Ruta.endsWith(QLatin1Char('/'))) Ruta.chop(1);
  return Ruta;
}

}  // namespace

TServidorFTPPrueba::TServidorFTPPrueba(const QString& Usuario, const QString& Clave, const QStringList& Carpetas)
    : usuario(Usuario),
      clave(Clave),
      carpetas([&] {
        // The root is always a known folder, so "CWD /" succeeds even with no folders given.
        QSet<QString> c{QString()};
        for (const QString& n : Carpetas) c.insert(Normalizar(n));
        return c;
      }()),
      escucha([this](QTcpSocket& s) { Atender(s); }) {}

// Members go in reverse order of declaration, and escucha is the last one in the class, so it is
// destroyed before the mutex and maps that Atender uses.
TServidorFTPPrueba::~TServidorFTPPrueba() = default;

QString TServidorFTPPrueba::Servidor() const { return QStringLiteral("127.0.0.1:%1").arg(escucha.Puerto()); }

void TServidorFTPPrueba::Poner(const QString& Ruta, const QByteArray& Contenido) {
  std::lock_guard<std::mutex> g(cerrojo);
  ficheros.insert(Normalizar(Ruta), Contenido);
}

QMap<QString, QByteArray> TServidorFTPPrueba::Ficheros() const {
  std::lock_guard<std::mutex> g(cerrojo);
  return ficheros;
}

QStringList TServidorFTPPrueba::Ordenes() const {
  std::lock_guard<std::mutex> g(cerrojo);
  return ordenes;
}

void TServidorFTPPrueba::Atender(QTcpSocket& c) {
  auto responder = [&](const QByteArray& linea) {
    c.write(linea + "\r\n");
    while (c.bytesToWrite() > 0 && c.waitForBytesWritten(kEspera * 50)) {
    }
  };
  responder("220 Servidor de pruebas");
  QByteArray pendiente;
  QString usuarioDado;
  bool dentro = false;
  QString actual;
  std::unique_ptr<QTcpServer> datos;
  while (!escucha.Parado() && c.state() == QAbstractSocket::ConnectedState) {
    // TCP keeps no line boundaries: a read may bring half a command or several, so the rest stays
    // in pendiente for the next turn.
    qsizetype fin = pendiente.indexOf("\r\n");
    if (fin < 0) {
      if (c.waitForReadyRead(kEspera)) pendiente += c.readAll();
      continue;
    }
    const QString linea = QString::fromUtf8(pendiente.left(fin));
    pendiente.remove(0, fin + 2);
    const qsizetype espacio = linea.indexOf(QLatin1Char(' '));
    const QString orden = (espacio < 0 ? linea : linea.left(espacio)).toUpper();
    const QString argumento = espacio < 0 ? QString() : linea.mid(espacio + 1);
    {
      std::lock_guard<std::mutex> g(cerrojo);
      ordenes.append(orden == QLatin1String("PASS") ? orden : linea);
    }
    if (orden == QLatin1String("USER")) {
      usuarioDado = argumento;
      responder("331 Clave");
    } else if (orden == QLatin1String("PASS")) {
      dentro = usuarioDado == usuario && argumento == clave;
      responder(dentro ? "230 Dentro" : "530 Cuenta no valida");
    } else if (orden == QLatin1String("QUIT")) {
      responder("221 Adios");
      break;
    } else if (orden == QLatin1String("AUTH")) {
      // Answered ahead of the login check, since a client asks for TLS before it sends its
      // account.
      responder("502 Sin TLS");
    } else if (!dentro) {
      responder("530 Sin cuenta");
    } else if (orden == QLatin1String("PWD")) {
      responder("257 \"/" + actual.toUtf8() + "\"");
    } else if (orden == QLatin1String("CWD")) {
      const QString destino = argumento.startsWith(QLatin1Char('/'))
                                  ? Normalizar(argumento)
                                  : Normalizar(actual + QLatin1Char('/') + argumento);
      if (carpetas.contains(destino)) {
        actual = destino;
        responder("250 Hecho");
      } else {
        responder("550 No existe");
      }
    } else if (orden == QLatin1String("TYPE")) {
      responder(argumento == QLatin1String("I") ? "200 Binario" : "504 Solo binario");
    } else if (orden == QLatin1String("EPSV") || orden == QLatin1String("PASV")) {
      datos = std::make_unique<QTcpServer>();
      datos->listen(QHostAddress::LocalHost, 0);
      // The 227 reply carries the port as two bytes: 50000 goes out as 195,80, because 195 * 256 +
      // 80 = 50000.
      const quint16 p = datos->serverPort();
      if (orden == QLatin1String("EPSV"))
        responder("229 Pasivo (|||" + QByteArray::number(p) + "|)");
      else
        responder("227 Pasivo (127,0,0,1," + QByteArray::number(p / 256) + ',' + QByteArray::number(p % 256) + ')');
    } else if (orden == QLatin1String("DELE")) {
      const QString ruta = Normalizar(actual + QLatin1Char('/') + argumento);
      std::lock_guard<std::mutex> g(cerrojo);
      if (ficheros.remove(ruta) > 0)
        responder("250 Borrado");
      else
        responder("550 No existe");
    } else if (orden == QLatin1String("STOR")) {
      if (!datos) {
        responder("425 Sin conexion de datos");
        continue;
      }
      responder("150 Enviando");
      QByteArray contenido;
      if (datos->waitForNewConnection(5000)) {
        std::unique_ptr<QTcpSocket> d(datos->nextPendingConnection());
        // The client marks the end of the file by closing the data connection. Bytes can still be
        // buffered after the close, so the loop goes on while either condition holds.
        while (!escucha.Parado() && (d->state() == QAbstractSocket::ConnectedState || d->bytesAvailable() > 0)) {
          if (d->bytesAvailable() > 0 || d->waitForReadyRead(kEspera)) contenido += d->readAll();
        }
        contenido += d->readAll();
      }
      // A listener serves one transfer; another STOR without a new EPSV or PASV gets 425.
      datos.reset();
      {
        std::lock_guard<std::mutex> g(cerrojo);
        // Stored before the 226 goes out, so a test whose client has seen that reply finds the
        // file in Ficheros().
        ficheros.insert(Normalizar(actual + QLatin1Char('/') + argumento), contenido);
      }
      responder("226 Recibido");
    } else {
      responder("502 No disponible");
    }
  }
}
