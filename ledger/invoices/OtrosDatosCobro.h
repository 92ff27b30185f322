#pragma once
// "Otros datos del cobro" (TF07OtrosDatosCobro, issued invoices) and "Otros
// datos del pago" (TF08OtrosDatosCobro, received): the further data of one
// collection or payment line of an invoice, the medium, its description
// (a bank account or a cheque number) and, for collections, the cash mark.
// One implementation over the side; the values go in and out through the
// public fields. Escape leaves the field being edited (so its exit runs)
// and closes; a change marks the invoice as modified.

#include <QString>

#include "ledger/entries/CabeceraPantalla.h"

class TOtrosDatosCobro : public TFormulario {
  Q_OBJECT

 public:
  // Duena: the invoice screen, whose Barra1 a change marks as modified.
  TOtrosDatosCobro(TFormulario* Duena, bool Recibida);

  // Shows the window modally with the public values and copies the
  // fields back when it closes.
  void Ejecutar();

  // In and out.
  QString PagoMetalico;  // issued only
  int MedioPago = 0;
  QString NombrePago;
  // In only: the line's subaccount.
  QString CuentaPago;
  // Whether anything was changed in the window.
  bool Cambiado() const { return FCambiado; }

  TEntrada* Metalico = nullptr;  // issued only
  TEntrada* Descripcion = nullptr;
  TEntrada* Medio = nullptr;

  void FormActivate();
  void MedioSalidaconCambio();

 protected:
  void done(int Resultado) override;

 private:
  void FormClose();
  TFormulario* FDuena = nullptr;
  bool FRecibida = false;
  bool FCerrado = false;
  bool FCambiado = false;
};

class TF07OtrosDatosCobro : public TOtrosDatosCobro {
  Q_OBJECT

 public:
  explicit TF07OtrosDatosCobro(TFormulario* Duena) : TOtrosDatosCobro(Duena, false) {}
};

class TF08OtrosDatosCobro : public TOtrosDatosCobro {
  Q_OBJECT

 public:
  explicit TF08OtrosDatosCobro(TFormulario* Duena) : TOtrosDatosCobro(Duena, true) {}
};
