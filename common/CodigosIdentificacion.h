#pragma once
// Spanish tax identification numbers (NIF of persons, CIF of companies) and
// bank account codes (CCC, 20 digits) with their IBAN form.

#include <QString>

// True when the number is wrong, with Mensaje set; false when it is
// accepted or not checked. A person's number typed without its leading
// zeros or without its letter is completed in NIF.
bool ValidarNIF(QString& NIF, QString& Mensaje);

// True when the tax id belongs to a natural person: first character a digit
// or one of K, L, M, X, Y, Z.
bool EsPersonaFisica(const QString& NIF);

// True when the code is valid or empty. A code that is not twenty ASCII
// digits is shown and gives false; wrong control digits give false, or with Preguntar the user may
// keep the code.
bool ValidarCCC(const QString& CCC, bool Preguntar);
bool ComprobarCCC(const QString& CCC);

// The two IBAN control digits (2 to 98) of a Spanish CCC.
int DigitosControlIBAN(const QString& CCC);

// IBAN of a CCC (a text that is already an IBAN is taken as it stands),
// in groups of four when Agrupado.
QString CCCaIBAN(const QString& Texto, bool Agrupado);
// CCC of a Spanish IBAN (or of a CCC), as bank.office.control.account
// when Formateado; empty for a foreign IBAN.
QString IBANaCCC(const QString& Texto, bool Formateado);
