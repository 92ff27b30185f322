#pragma once
// Screen 23 "Pérdidas y ganancias oficial abreviado": the profit and loss
// account of the abbreviated format of the 2010 forms on the statement
// document frame, every line on one panel, with its breakdown buttons for
// the corporate-tax return (dialog TF67A).

#include <QList>

#include "statements/EstadoDocumento.h"

class TBotonGrafico;

class TF23 : public TFEstadoDocumento {
  Q_OBJECT

 public:
  explicit TF23(QWidget* Propietario = nullptr);

  // Boton1 to Boton6 by the current-year amounts (tags 1 to 6), Boton7 to
  // Boton12 by the previous year's (tags 11 to 16).
  QList<TBotonGrafico*> Botones;
  void Boton1Click(QObject* Sender);
};
