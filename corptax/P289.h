#pragma once
// Screen 289, "Visualización de la declaración 2013": the corporate-tax
// return of 2013 on the return frame.

#include "corptax/Declaracion200.h"

class TF289 : public TFDeclaracion200 {
  Q_OBJECT

 public:
  explicit TF289(QWidget* Propietario = nullptr);

 protected:
  bool HayFicheroImpuesto() const override { return true; }
  // The agency's file from the saved boxes, the company's registers and
  // the annex files, in the company's folder for the agency's files; with
  // function 5 a written file offers the agency's page.
  bool GenerarFicheroImpuesto(int Funcion) override;
  bool HayListadosImpuesto() const override { return true; }
  void ListarBorradorImpuesto() override;
  void ListarResumenImpuesto() override;
  void ListarBorradorPrecalculo() override;
};
