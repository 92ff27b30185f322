#pragma once
// Screen 135, "Modelo 390 (Ejecicio 2009)": the annual VAT summary of 2009
// on the yearly frame (tax/Pantalla390), its five pages 1, 2, 3, 5 and 6
// over the 2009 form. It proposes 2009 when no year is handed over, shows
// only that year, keeps every output for it and lets companies print the
// model and make its PDF too.

#include <QList>

#include "tax/vat/Pantalla390.h"

// The five pages, 1, 2, 3, 5 and 6.
const QList<TPaginaAnual390>& Paginas135();
const TDisenoPantalla390& DisenoPantalla135();

class TF135 : public TPantalla390 {
  Q_OBJECT

 public:
  explicit TF135(QWidget* Propietario = nullptr);
};
