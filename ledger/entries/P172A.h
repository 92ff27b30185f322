#pragma once
// Dialog "Desglose del recibo": the receipts that a grouped payment of
// screen 172 absorbed, with their invoices and amounts.

#include "ledger/entries/CabeceraPantalla.h"

class TF172A : public TFormulario {
  Q_OBJECT

 public:
  TF172A(QWidget* Propietario, int Numero);
  ~TF172A() override;

  QLabel* Etiqueta = nullptr;
  TBarra* Barra1 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  int Numero = 0;
  TClientDataSet* FicTemporal = nullptr;
  int NumFicTemporal = 0;

  void LeerRecibosAgrupados();

 protected:
  void PrimeraVez() override;
};
