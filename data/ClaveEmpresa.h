#pragma once
// Company passwords as stored in the company registry (field "CON" of a
// "BD" entry): a position-dependent substitution over the 36 symbols A-Z,
// 0-9. This is obfuscation, not encryption: it only keeps the password from
// being read at a glance in the settings file.

#include <QString>

// The encoded form of Texto (same length, only A-Z and 0-9).
QString CodificarClave(const QString& Texto);
// The plain form of an encoded text.
QString DecodificarClave(const QString& Texto);
