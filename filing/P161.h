#pragma once
// Screen 161, "Activos financieros": document 16, the note on financial
// assets by category and term (proposed from the statement definitions of
// kind 60), their reclassifications, the impairment corrections for credit
// risk and the fair-value changes; laid out by the accounts format.

#include <QList>

#include "filing/FormularioAnexoMemoria.h"

class QLabel;

class TF161 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF161(QWidget* Propietario = nullptr);

  void CalculosPagina1();
  void CalculosPagina2();
  void CalculosPagina4_1();
  void CalculosPagina4_2();
  void CalculosPagina4();
  void CalculosPagina5_1();
  void CalculosPagina5_2();
  void CalculosPagina5();
  void OrganizarFormato() override;
  void CalcularDocumento() override;

  // Rows 1 to 9 of pages 1 and 2, rows 1 to 7 of page 5 (index = row - 1).
  QList<TFila> FilasLargo;
  QList<TFila> FilasCorto;
  QList<TFila> FilasVariaciones;
  QWidget* PaginaTraspasos = nullptr;
  QLabel* EncabezadoCorrecciones = nullptr;
  QLabel* EncabezadoVariaciones = nullptr;

 private:
  void ColocarFila(TFila& Fila, int Posicion);
  int PrimeraFila = 0;
};
