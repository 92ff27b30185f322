#pragma once
// Secrets kept at rest (mail and cloud passwords, saved hosted credentials,
// secrets in company or common databases) are stored protected: encrypted
// and authenticated with libsodium's secretbox under one of two keys.
//
// The stored form is a text that fits a settings value or a text column:
// "SBX1:" followed by the hexadecimal of nonce + ciphertext (no "=", which
// would end a settings value). A value without that marker, or one that does
// not authenticate under the key, is taken as stored unprotected and is
// returned as it is.
//
// Keys (32 random bytes, created on first protection by writing a temporary
// file in the same folder and renaming it without replacing, so that two
// processes creating it at once end up with the same key):
//   the user's key     the user's configuration folder
//                      (QStandardPaths::GenericConfigLocation, "~/.config")
//                      + "/duvuro/PROTECCION.KEY", mode 0600. It is kept
//                      apart from the workstation root, which several users
//                      of one machine (or every workstation, when it is the
//                      installation root) may share.
//   the installation's the installation root + "/PROTECCION.KEY", mode 0640:
//                      read by the program's group on every workstation.

#include <QString>

enum TClaveProteccion {
  // Secrets of the user's own settings.
  cpUsuario,
  // Secrets in company or common databases that every workstation reads.
  cpInstalacion
};

// The protected form of Dato; an empty text stays empty. Throws ErrorFichero
// when the key cannot be read or created (nothing is then to be stored).
QString ProtegerDato(const QString& Dato, TClaveProteccion Clave = cpUsuario);

// The secret a protected value holds; a value with no marker, or one that
// does not authenticate under the key (or with no key file), as it is.
// Never creates a key.
QString DesprotegerDato(const QString& Dato, TClaveProteccion Clave = cpUsuario);

// The key file of each kind.
QString FicheroClaveProteccion(TClaveProteccion Clave);
