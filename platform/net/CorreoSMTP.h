#pragma once
// Sending one e-mail over SMTP with libcurl. The message is composed here
// as bytes (UTF-8 headers and text, attachments in base64) and handed to
// the relay in one session; the call blocks until the relay has answered.
//
// Security: with ExigirTLS the session must be upgraded with STARTTLS and
// the relay's certificate is checked, or nothing is sent. With a login and
// no ExigirTLS the upgrade is still required, so that the password never
// travels in clear, unless LoginSinCifrar allows it (then the upgrade is
// used whenever the relay offers it). The password is handed to libcurl
// apart from the address and never appears in an error text.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/net/TransferenciaCurl.h"

struct TCuentaSMTP {
  QString Servidor;
  int Puerto = 0;  // 0: 25
  QString Usuario;
  QString Clave;
  bool Autentificar = false;
  bool ExigirTLS = false;
  bool LoginSinCifrar = false;
  int TiempoEspera = 30;  // seconds
};

struct TMensajeSMTP {
  QString Origen;
  QStringList Destinatarios;
  // Copied recipients (the "Cc" header), sent to as well.
  QStringList Copia;
  QString Asunto;
  QString Cuerpo;
  // Paths of the files attached, in order, and the name each one is shown
  // with (in the same place; missing or empty: the file's own name).
  QStringList Adjuntos;
  QStringList NombresAdjuntos;
};

// The message as it is sent (headers, text and attachments), its parts
// separated by Frontera. Empty, with Error set, when an address is not
// valid or an attachment cannot be read.
QByteArray ComponerMensajeSMTP(const TMensajeSMTP& Mensaje, const QByteArray& Frontera,
                               QString* Error = nullptr);

// Sends the message to every recipient.
TResultadoCurl EnviarMensajeSMTP(const TCuentaSMTP& Cuenta, const TMensajeSMTP& Mensaje);
