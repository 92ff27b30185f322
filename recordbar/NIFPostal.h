#pragma once
// The tax-id and postcode block of a screen: the tax id typed fills the
// name and address from the common register of tax ids (file 45001); the
// postcode typed fills its town and province, and a town typed for a
// postcode is stored for the next time (file 45005). Every screen that
// holds a party's identity (companies, the register itself, subaccounts,
// customers and suppliers, banks, invoice registers, fixed assets,
// informative returns) names its fields once in a TCamposNIFPostal and
// either hooks the postcode and town exits with ConectarNIFPostal or calls
// the routines below from exits of its own.
//
// Any field may be missing (nullptr): what is not on the screen is not
// filled. Without the common database nothing is found, nothing stored and
// the fields keep what they hold. The look-ups themselves draw no window:
// DatosCodigoPostal (data/Referencias.h) and LeerDatosNIF
// (accounting/ClientesProveedores.h).
//
//   CamposNIF = {.NIF = NIF, .NombreFiscal = Nombre, .Domicilio = Domicilio,
//                .Postal = Postal, .Poblacion = Poblacion, .Provincia = Provincia};
//   ConectarNIFPostal(CamposNIF);
//   NIF->OnSalidaconCambio = [this](QObject*) {
//     if (AceptarNIFRepetido(CamposNIF, FicheroSubcuentas, Subcuenta->Text()) && Barra1->Insertar)
//       RellenarDesdeRegistroNIF(CamposNIF);
//   };

#include <QString>

#include "data/Referencias.h"

class TEntrada;
class TEntradaConsulta;

struct TCamposNIFPostal {
  TEntrada* NIF = nullptr;
  TEntrada* NombreFiscal = nullptr;
  TEntrada* NombreComercial = nullptr;
  TEntrada* Domicilio = nullptr;
  TEntrada* Postal = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Provincia = nullptr;
  TEntrada* Telefono = nullptr;
  TEntradaConsulta* Pais = nullptr;
  // The town and province of a postcode written in capitals.
  bool Mayusculas = false;
};

// The postcode's exit fills the town and province (RellenarPoblacionPostal)
// and the town's exit stores it for the postcode (GrabarPoblacionPostal).
void ConectarNIFPostal(const TCamposNIFPostal& Campos);

// The town and province of the postcode on screen written into Poblacion
// and Provincia (emptied when the code is not known); what was found.
TDatosPostal RellenarPoblacionPostal(const TCamposNIFPostal& Campos);
// The town on screen stored for the postcode on screen (its municipality
// kept); nothing for code 0 or an empty town.
void GrabarPoblacionPostal(const TCamposNIFPostal& Campos);

// The tax id on screen already held by another subaccount of Fichero than
// Propia: the user asks "El N.I.F. ya está introducido en la subcuenta
// <code>" / "¿Desea confirmar la introducción?". Refused, the tax id is
// emptied and takes the focus. True when the tax id stays (not repeated,
// empty, or accepted), false when refused or the screen closed meanwhile.
// Engine errors reach the caller as ErrorPrograma.
bool AceptarNIFRepetido(const TCamposNIFPostal& Campos, int Fichero, const QString& Propia);

// The register's data of the tax id on screen written into the fields
// there are; false (nothing written) when it is not registered or there is
// no common database.
bool RellenarDesdeRegistroNIF(const TCamposNIFPostal& Campos);

// The fields' tax id, names and address stored in the register (an empty
// field never blanks a stored value; nothing without a tax id and a fiscal
// name).
void GrabarRegistroNIF(const TCamposNIFPostal& Campos);

// A natural person's name is written "Apellidos, Nombre": when the tax id
// on screen is a natural person's and NombreFiscal holds no comma, the user
// is told "Formato de nombre incorrecto" with Detalle, the name emptied and
// focused; false then (or when the screen closed meanwhile).
bool ComprobarNombrePersonaFisica(const TCamposNIFPostal& Campos, const QString& Detalle);
