#pragma once
// Screen 165, "Anexos 10 y 11 de la memoria": document 20, the breakdown
// of income and expenses (proposed from the statement definitions of kind
// 50 over groups 6 and 7) and the grants, donations and bequests; its
// captions renumbered and its rows moved by the accounts format.

#include <QMap>

#include "filing/FormularioAnexoMemoria.h"

class QLabel;

class TF165 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF165(QWidget* Propietario = nullptr);

  void TotalesA1();
  void Totales1();
  void TotalesA2();
  void Totales2();
  void Totales3();
  void Totales4();
  void CalculosPagina2();
  void OrganizarFormato() override;
  void CalcularDocumento() override;

  // The caption of each box.
  QMap<int, QLabel*> Rotulos;

 private:
  void Colocar(int Casilla, int Posicion);
  void Mostrar(int Casilla, bool Visible);
  void Numerar(int Casilla, QChar Numero);
};
