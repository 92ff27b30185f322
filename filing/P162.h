#pragma once
// Screen 162, "Pasivos financieros": document 17, the note on financial
// liabilities by category and term (proposed from the statement
// definitions of kind 70 on the credit side), the maturities of the debts
// and the discount lines and credit policies; laid out by the accounts
// format.

#include <QList>

#include "filing/FormularioAnexoMemoria.h"

class QLabel;

class TF162 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF162(QWidget* Propietario = nullptr);

  void CalculosPagina1();
  void CalculosPagina2();
  void CalculosPagina4_1();
  void CalculosPagina4();
  void OrganizarFormato() override;
  void CalcularDocumento() override;

  // Rows 1 to 6 of pages 1 and 2 (index = row - 1).
  QList<TFila> FilasLargo;
  QList<TFila> FilasCorto;
  QWidget* Pagina5 = nullptr;
};
