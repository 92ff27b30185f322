#pragma once
// Screen 17, "Cuentas Bancarias": the bank data of the treasury
// subaccounts (kind 4): entity and branch with their names, control
// digits, account number, town and postcode, suffix and the account as
// IBAN. It edits stored subaccounts only (the chart screen creates them)
// on file 415, or on file 5 when file 415 holds none.

#include <QString>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "ledger/chart/PantallaPaso.h"
#include "controls/Iban.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"

// The 20-digit Spanish account code of entity, branch, control digits and
// account number; empty unless all four are non-zero.
QString ComponerCCC(qint64 Entidad, qint64 Sucursal, qint64 DC, qint64 Cuenta);

class TF17 : public TPantallaPaso {
  Q_OBJECT

 public:
  explicit TF17(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Entidad = nullptr;
  TEntrada* NombreEntidad = nullptr;
  TEntrada* Sucursal = nullptr;
  TEntrada* NombreSucursal = nullptr;
  TEntrada* Dc = nullptr;
  TEntrada* Cuenta = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Postal = nullptr;
  TEntrada* Entrada1 = nullptr;
  TIban* CCC = nullptr;
  TTabla* Tabla1 = nullptr;

  bool VienedeSubcuentas = false;
  // The subaccount file the screen works on: 415, or 5 when 415 is empty.
  int FicheroSubcuentas = 415;

  // Composes the account from the four parts into the IBAN field.
  void CalculoCCC();

 protected:
  void PrimeraVez() override;
  void FormActivate() override;

 private:
  void CodigoExit();
  void Barra1DespuesdeLeer();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1DespuesdeGrabar();
};
