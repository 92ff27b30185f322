#pragma once
// Firebird set-up: the embedded engine's environment and the creation of
// a database file, which QtSql cannot do.

#include <QString>

// Gives the embedded engine a lock folder of this user's own (FIREBIRD_LOCK,
// unless already set), so that it runs with no server and no shared state.
// Must run before the first Firebird connection; later calls do nothing.
void PrepararFirebirdEmbebido();

// Creates the database file (or server:path) with the UTF8 character set
// and forced writes. Raises EDatabaseError with the engine's text.
void CrearBaseDatosFirebird(const QString& baseDatos, const QString& usuario = QStringLiteral("SYSDBA"),
                            const QString& clave = QString());

// The CREATE DATABASE statement, literals quoted.
QString SentenciaCrearBaseDatosFirebird(const QString& baseDatos, const QString& usuario,
                                        const QString& clave);
