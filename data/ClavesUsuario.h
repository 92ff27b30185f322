#pragma once
// User and administrator passwords are stored as libsodium password hashes
// (Argon2id, "$argon2id$..."), never in clear.

#include <QString>

// The stored form of a password; empty for an empty password.
QString CalcularHashClave(const QString& Clave);
// Whether Clave is the password of the stored hash. A stored value that is
// not a password hash never matches.
bool ComprobarHashClave(const QString& Hash, const QString& Clave);
