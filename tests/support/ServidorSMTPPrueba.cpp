#include "support/ServidorSMTPPrueba.h"

#include <QTcpSocket>

namespace {

constexpr int kEspera = 20;

// The address inside "<...>" of a MAIL FROM or RCPT TO argument.
QString Direccion(const QString& Argumento) {
  const qsizetype a = Argumento.indexOf(QLatin1Char('<'));
  const qsizetype b = Argumento.indexOf(QLatin1Char('>'), a + 1);
  return a < 0 || b < 0 ? Argumento.trimmed() : Argumento.mid(a + 1, b - a - 1);
}

}  // namespace

TServidorSMTPPrueba::TServidorSMTPPrueba(bool OfrecerLogin)
    : ofrecerLogin(OfrecerLogin), escucha([this](QTcpSocket& s) { Atender(s); }) {}

TServidorSMTPPrueba::~TServidorSMTPPrueba() = default;

void TServidorSMTPPrueba::Rechazar(const QString& D) {
  std::lock_guard<std::mutex> g(cerrojo);
  rechazados.insert(D);
}

QList<TCorreoRecibido> TServidorSMTPPrueba::Correos() const {
  std::lock_guard<std::mutex> g(cerrojo);
  return correos;
}

QList<QByteArray> TServidorSMTPPrueba::Credenciales() const {
  std::lock_guard<std::mutex> g(cerrojo);
  return credenciales;
}

QStringList TServidorSMTPPrueba::Ordenes() const {
  std::lock_guard<std::mutex> g(cerrojo);
  return ordenes;
}

void TServidorSMTPPrueba::Atender(QTcpSocket& c) {
  auto responder = [&](const QByteArray& lineas) {
    c.write(lineas + "\r\n");
    while (c.bytesToWrite() > 0 && c.waitForBytesWritten(kEspera * 50)) {
    }
  };
  responder("220 localhost Servidor de pruebas");
  QByteArray pendiente;
  TCorreoRecibido actual;
  bool enDatos = false;
  int loginPendiente = 0;  // AUTH LOGIN lines still to come
  while (!escucha.Parado() && c.state() == QAbstractSocket::ConnectedState) {
    if (enDatos) {
      const qsizetype fin = pendiente.indexOf("\r\n.\r\n");
      const bool vacio = pendiente.startsWith(".\r\n");
      if (fin < 0 && !vacio) {
        if (c.waitForReadyRead(kEspera)) pendiente += c.readAll();
        continue;
      }
      actual.Datos = vacio ? QByteArray() : pendiente.left(fin + 2);
      pendiente.remove(0, vacio ? 3 : fin + 5);
      {
        std::lock_guard<std::mutex> g(cerrojo);
        correos.append(actual);
      }
      actual = TCorreoRecibido();
      enDatos = false;
      responder("250 Aceptado");
      continue;
    }
    const qsizetype fin = pendiente.indexOf("\r\n");
    if (fin < 0) {
      if (c.waitForReadyRead(kEspera)) pendiente += c.readAll();
      continue;
    }
    const QString linea = QString::fromUtf8(pendiente.left(fin));
    pendiente.remove(0, fin + 2);
    if (loginPendiente > 0) {
      --loginPendiente;
      {
        std::lock_guard<std::mutex> g(cerrojo);
        credenciales.append(QByteArray::fromBase64(linea.toLatin1()));
      }
      responder(loginPendiente > 0 ? "334 UGFzc3dvcmQ6" : "235 Dentro");
      continue;
    }
    const qsizetype espacio = linea.indexOf(QLatin1Char(' '));
    const QString orden = (espacio < 0 ? linea : linea.left(espacio)).toUpper();
    const QString argumento = espacio < 0 ? QString() : linea.mid(espacio + 1);
    {
      std::lock_guard<std::mutex> g(cerrojo);
      ordenes.append(orden == QLatin1String("AUTH") ? orden : linea);
    }
    if (orden == QLatin1String("EHLO")) {
      responder(ofrecerLogin ? "250-localhost\r\n250 AUTH PLAIN LOGIN" : "250 localhost");
    } else if (orden == QLatin1String("HELO")) {
      responder("250 localhost");
    } else if (orden == QLatin1String("AUTH") && ofrecerLogin) {
      const QStringList partes = argumento.split(QLatin1Char(' '));
      const bool login = partes.value(0).toUpper() == QLatin1String("LOGIN");
      if (partes.size() > 1) {
        std::lock_guard<std::mutex> g(cerrojo);
        credenciales.append(QByteArray::fromBase64(partes.at(1).toLatin1()));
      }
      if (login) {
        loginPendiente = partes.size() > 1 ? 1 : 2;
        responder(partes.size() > 1 ? "334 UGFzc3dvcmQ6" : "334 VXNlcm5hbWU6");
      } else if (partes.size() > 1) {
        responder("235 Dentro");
      } else {
        loginPendiente = 1;
        responder("334 ");
      }
    } else if (orden == QLatin1String("MAIL")) {
      actual = TCorreoRecibido();
      actual.Remitente = Direccion(argumento);
      responder("250 Remitente");
    } else if (orden == QLatin1String("RCPT")) {
      const QString d = Direccion(argumento);
      bool rechazado = false;
      {
        std::lock_guard<std::mutex> g(cerrojo);
        rechazado = rechazados.contains(d);
      }
      if (rechazado) {
        responder("550 Buzon no disponible");
      } else {
        actual.Destinatarios.append(d);
        responder("250 Destinatario");
      }
    } else if (orden == QLatin1String("DATA")) {
      enDatos = true;
      responder("354 Datos");
    } else if (orden == QLatin1String("RSET") || orden == QLatin1String("NOOP")) {
      responder("250 Hecho");
    } else if (orden == QLatin1String("QUIT")) {
      responder("221 Adios");
      c.disconnectFromHost();
      return;
    } else {
      responder("502 No admitida");
    }
  }
}
