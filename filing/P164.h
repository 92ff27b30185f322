#pragma once
// Screen 164, "Inmovilizado": document 15, the movements of intangible
// assets, property, plant and equipment and real-estate investments,
// proposed from the fixed-asset register, and the finance leases.

#include <QList>

#include "filing/FormularioAnexoMemoria.h"

class QLabel;

class TF164 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF164(QWidget* Propietario = nullptr);

  int InicioPeriodo = 0;
  int FinalPeriodo = 0;

  void CalculosPagina1_1();
  void CalculosPagina1_2();
  void CalculosPagina1_3();
  void CalculosPagina2();
  bool PeriodoAbierto() override;
  void CalcularDocumento() override;

  // The captions of rows 15 and 16 (shown from 2013).
  QList<QLabel*> RotulosActualizacion;
};
