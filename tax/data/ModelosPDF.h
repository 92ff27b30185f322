#pragma once
// What the letters and merge documents of the returns share: the company's
// merge fields, read from its parameter record (file 12, group 1).

#include <QString>

// The text of the company's merge field Campo ("EMPRESA", "DIRECCION",
// "CP_POBLACION", "POBLACION", "PROVINCIA", "CIF", "REPRESENTANTE"; names
// compared exactly). Conocido, when given, says whether Campo is one of
// them; another name gives an empty text.
QString CamposEmpresaCarta347(const QString& Campo, bool* Conocido = nullptr);

// A town after its postcode: the town alone for postcode 0, otherwise the
// postcode in five digits, Separador and the town ("08001 SEVILLA").
QString PoblacionConPostal(int Postal, const QString& Poblacion, const QString& Separador);
