#pragma once
// The countries whose IBANs the bank-account field accepts, with the length
// of their IBANs, and the check of a foreign IBAN against them (country and
// length only; its check digits are not verified).

#include <QList>
#include <QString>

struct TBanco {
  QString CodigoPais;  // the two letters an IBAN starts with
  QString NomPais;
  int Longitud = 0;    // characters of the IBAN, without blanks
};

// The 53 countries, in the order they are searched.
const QList<TBanco>& TablaBancosExtranjeros();

// The row of the country an IBAN starts with (its first two characters,
// exactly); null when there is none.
const TBanco* BancoExtranjero(const QString& Texto);

// True when Texto starts with a known country and has its length; then
// TextoSalida is "IBAN de " and the country. A known country with another
// length shows "Formato de IBAN incorrecto (n caracteres)"; an unknown one
// gives false with no message. TextoSalida is emptied first.
bool ValidarIBANExtrajero(const QString& Texto, QString& TextoSalida);
