#pragma once
// Names from codes through the reference files every program of the family
// shares: towns by postcode and the register of tax ids (common database,
// only when it is present), provinces, tax offices and banks (system
// tables). A code not found leaves the name empty (and the municipality 0).

#include <QString>

void LeerCodigoPostal(int Postal, int& Municipio, QString& Poblacion);
// Stores the town (and the municipality when not 0) of a postcode.
void GrabarCodigoPostal(int Postal, int Municipio, const QString& Poblacion);
// The province of a postcode (its thousands).
void NombreProvincia(int Postal, QString& Nombre);
// What a postcode names: its municipality and town (common database) and
// its province (system table); empty names and 0 for a code not found.
struct TDatosPostal {
  int Municipio = 0;
  QString Poblacion;
  QString Provincia;
};
TDatosPostal DatosCodigoPostal(int Postal);
// The tax agency's delegation of the province of a five-digit code.
void NombreDelegacion(int Codigo, QString& Nombre);
void NombreAdministracion(int Codigo, QString& Nombre);
// The bank of an entity code.
void NombreBanco(int Codigo, QString& Nombre);
// Stores a tax id's data in the register; an empty argument never blanks a
// stored value.
void GrabarDatosNIF(const QString& NIF, const QString& NombreFiscal, const QString& NombreComercial,
                    const QString& Direccion, int Postal, const QString& Poblacion, const QString& Provincia,
                    const QString& Telefono, const QString& Pais);
