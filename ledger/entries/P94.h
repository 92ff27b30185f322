#pragma once
// Screen 94, "Importación Facturas": the name of a text file in the layout
// of screen 96 and F1, which posts every line of it as an issued invoice
// (accounting/ImportacionFacturas.h). The invoices the posting refuses are
// listed at the end with their line and reason.

#include "accounting/ImportacionFacturas.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF94 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF94(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* NombreFichero = nullptr;
  QString SerieEmitidas;
  QString CuentaEmitidas;
  // What the last import did.
  TResultadoImportacion Resultado;

  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};
