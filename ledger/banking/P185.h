#pragma once
// Screen 185, "Parámetros Documentos de Pago": the promissory-note and
// receipt models of the payment documents (MODPAG and MODREC of record 1
// of file 12) and the folder where the payment remittances' bank files are
// written (NOMEMP of record 20, created by the first save). A save reloads
// the company's parameters, so the remittance screen takes the new folder
// at once.

#include "ledger/entries/CabeceraPantalla.h"

class TRuta;

class TF185 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF185(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Pagare = nullptr;
  TEntrada* Recibo = nullptr;
  TRuta* RutaPagos = nullptr;

  // Record 1 read as after leaving the key field.
  void LeerRegistro1();
  // A folder with a blank is refused and emptied.
  void RutaPagosSalidaconCambio();

 protected:
  void PrimeraVez() override;

 private:
  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
};
