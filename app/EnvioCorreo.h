#pragma once
// Sending an e-mail with the workstation's mail settings, and the program's
// own mail dialog (where the user types the recipients, the subject and the
// text before a document is sent), drawn by the widget layer or scripted by
// a test.

#include <QString>
#include <QStringList>
#include <functional>

// True when the message was NOT sent (mail not set up, a missing
// attachment, a failure of the relay). Destinatarios: addresses separated
// by commas; Adjunto: empty, a file, or "*" followed by a folder (every
// ordinary file of the folder, by name). The account password is kept
// protected in the settings and unprotected only for the session.
bool EnviarCorreo(const QString& Destinatarios, const QString& Asunto, const QString& Cuerpo,
                  const QString& Adjunto);
// The same with copied recipients (Copia, separated by commas) and several
// attachments, each shown with the name in the same place of Nombres
// (missing or empty: the file's own name).
bool EnviarCorreoAdjuntos(const QString& Destinatarios, const QString& Copia, const QString& Asunto,
                          const QString& Cuerpo, const QStringList& Rutas, const QStringList& Nombres);

// What the mail dialog shows and what the user leaves in it.
struct TDatosDialogoCorreo {
  QString Destinatarios;
  QString Asunto;
  QString Cuerpo;
  QString Adjunto;
};

// True when the user chose to send.
using TDialogoCorreo = std::function<bool(TDatosDialogoCorreo& Datos)>;

// Installs the dialog (an empty one removes it).
void EstablecerDialogoCorreo(TDialogoCorreo Dialogo);
// Runs the dialog on Datos, which takes what the user left; true when the
// user chose to send. With no dialog installed the user is told the mail
// window is not available.
bool MostrarDialogoCorreo(TDatosDialogoCorreo& Datos);
// Runs the dialog on Datos and, when the user sends, sends the message with
// EnviarCorreo. True when a message was sent; with no dialog installed the
// user is told the mail window is not available.
bool DialogoEnviarCorreo(TDatosDialogoCorreo Datos);
