#pragma once
// Screen 176, "Aplicación de resultados": document 27, the distribution
// base of the year and its application; a new document takes the result
// of the year from the ledger (in the accounting program) and the
// application from the period's closing data.

#include "filing/FormularioAnexoMemoria.h"

class TF176 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF176(QWidget* Propietario = nullptr);

  QWidget* Panel = nullptr;

  void CalculoTotales();
  void OrganizarFormato() override;
  void CalcularDocumento() override;
};
