#pragma once
// The addresses the program talks to. Endpoints come from settings; a host
// given without a scheme is taken as https. Plain http is refused except to
// this machine (the test servers), so that credentials and reference data
// never travel unprotected and unauthenticated.

#include <QString>
#include <QUrl>

// The address of a setting: "https://" is put in front of a text without a
// scheme; an empty text gives an empty address.
QUrl DireccionConfigurada(const QString& Texto);

// True for an address on this machine (127.0.0.1, ::1, "localhost").
bool EsDireccionLocal(const QUrl& Direccion);

// True when the program may send a request to the address: https anywhere,
// http only to this machine. Otherwise Motivo (when given) says why.
bool DireccionWebAdmitida(const QUrl& Direccion, QString* Motivo = nullptr);
