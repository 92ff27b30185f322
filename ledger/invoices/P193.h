#pragma once
// Screen 193, "Recogida de facturas": the deliveries of invoices for
// posting in a grid (one fixed delivery, in memory) and function 1, which
// steps through the delivery's issued and then received invoices under the
// progress window and lists the run's errors, warnings and posted invoices
// (accounting/RecogidaFacturas.h). It reads and writes no data file.

#include "ledger/entries/CabeceraPantalla.h"

class TF193 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF193(QWidget* Propietario = nullptr);
  ~TF193() override;

  TBarra* Barra1 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TInforme* Informe1 = nullptr;

  TClientDataSet* FicheroGrid = nullptr;
  int NumFicheroGrid = 0;

  // Function 1: the collection run and its listing; other numbers do
  // nothing.
  void Barra1Funcion(int Funcion);

 private:
  void RecogerFacturas();
};
