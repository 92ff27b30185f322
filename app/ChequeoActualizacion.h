#pragma once
// The start-up update check, the updater's launch and the customer-area
// validation.
//
// The updater is a command of this machine (the ACTUALIZADOR setting of
// SERVICIOS.VZK, its arguments split without a shell, "{parametro}" standing
// for the parameter, which is added as the last argument when the command
// does not name it). It is started without waiting; nothing downloaded is
// ever run. Its version file stays "ACTUALIZA.VZK" in "ZIDUDU/ACTUALIZA"
// below the installation root.

#include <QString>
#include <array>
#include <functional>

class TAplicacion;

// The record of the start-up check.
struct TDatosChequearActualizacion {
  QString Empresa;        // in: sent as the request's Tipo
  int Programa = 0;       // in: the program's number
  int Registros = 0;      // in: the caller's count of companies
  int Mantenimiento = 0;  // in, out: the window's answer (1 update now, 99 not now)
  bool BDenWeb = false;   // out: the company is held on the web platform
  std::array<int, 100> EmpresasenWeb{};  // out: payroll-type programs only
};

void InicializarChequeoActualizacion(TDatosChequearActualizacion& Datos);

// True when the updater was started and the program must close.
bool ChequearActualizacion(TDatosChequearActualizacion& Datos);

// True only when the update service could not be reached.
bool ValidarUsuarioAreaClientes(const QString& Tipo);

// The customer-area password kept in the program settings (PASSVELT),
// unprotected; empty when it cannot be read.
QString PasswordAreaClientes(const TAplicacion& Aplicacion);

// The version of the updater present: the integer after the first "=" of
// the first line of its version file; 0 when missing, empty or no number.
int VersionActualizador();

// Starts the updater with Parametro, after a forced download of the set
// "ACTUALIZA" when the updater is missing or its version is below
// VersionProgramaActualiza. False (with a message) when no updater is
// configured or it could not be started.
bool LanzarActualizador(int VersionProgramaActualiza, const QString& Parametro);

// The customer-area credentials dialog: shows the stored values, stores
// what the user confirms and gives the values to use.
using TDialogoCredenciales = std::function<void(QString& Usuario, QString& Password)>;
void EstablecerDialogoCredenciales(TDialogoCredenciales Dialogo);

// The download of a set by its code (forced or not), as the download
// routines provide it; with none installed nothing is downloaded.
using TDescargaConjunto = std::function<bool(const QString& Codigo, bool Forzar)>;
void EstablecerDescargaConjunto(TDescargaConjunto Descarga);
