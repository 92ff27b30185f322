#pragma once
// Screen 254 "Pérdidas y ganancias oficial abreviado": the abbreviated
// profit and loss account of the 2014 forms over its official page, computed
// from the journal through kind 15 or read from document 6, saved, deleted
// and handed back to the corporate-tax return that opened it; definitions on
// function 13 with page code 5.

#include <QList>

#include "statements/EstadoPaginas.h"

class TBotonGrafico;

class TF254 : public TFEstadoPaginas {
  Q_OBJECT

 public:
  explicit TF254(QWidget* Propietario = nullptr);

  // The Modelo 200 breakdown buttons: Boton1 to Boton6 by the current-year amounts (tags 1 to 6), Boton7 to
  // Boton12 by the previous year's (tags 11 to 16).
  QList<TBotonGrafico*> Botones;
  void Boton1Click(QObject* Sender);
};
