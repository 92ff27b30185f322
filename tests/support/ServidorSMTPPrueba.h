#pragma once
// A minimal SMTP relay on 127.0.0.1 for tests, on its own thread. It offers
// no STARTTLS; with OfrecerLogin it offers AUTH PLAIN and LOGIN and takes
// any account. It records every message it accepts and every command it
// received (AUTH without its argument), and refuses the recipients given
// with 550.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>

#include "support/HiloEscucha.h"

struct TCorreoRecibido {
  QString Remitente;
  QStringList Destinatarios;
  QByteArray Datos;  // as received, the final "." line taken off
};

class TServidorSMTPPrueba {
 public:
  explicit TServidorSMTPPrueba(bool OfrecerLogin = false);
  ~TServidorSMTPPrueba();
  TServidorSMTPPrueba(const TServidorSMTPPrueba&) = delete;
  TServidorSMTPPrueba& operator=(const TServidorSMTPPrueba&) = delete;

  quint16 Puerto() const { return escucha.Puerto(); }
  void Rechazar(const QString& Direccion);
  QList<TCorreoRecibido> Correos() const;
  QStringList Ordenes() const;
  // What the client sent to log in, decoded from base64 (AUTH PLAIN gives
  // "\0user\0password"; AUTH LOGIN the user, then the password).
  QList<QByteArray> Credenciales() const;

 private:
  void Atender(QTcpSocket& s);
  bool ofrecerLogin = false;
  mutable std::mutex cerrojo;
  QSet<QString> rechazados;
  QList<TCorreoRecibido> correos;
  QStringList ordenes;
  QList<QByteArray> credenciales;
  THiloEscucha escucha;
};
