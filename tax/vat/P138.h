#pragma once
// Screen 138, "Modelo 390": the annual VAT summary of 2012 and 2013 on the
// yearly frame (tax/Pantalla390), its seven pages 1, 2, 3, 4, 6, 7 and 8
// over the 2012 form. Years above the program's version are refused; 2013
// hides the insolvency mark of 2012; a legal person makes no PDF.

#include <QList>

#include "tax/vat/Pantalla390.h"

using TPagina138 = TPaginaAnual390;
// The seven pages, 1, 2, 3, 4, 6, 7 and 8.
const QList<TPagina138>& Paginas138();
const TDisenoPantalla390& DisenoPantalla138();

class TF138 : public TPantalla390 {
  Q_OBJECT

 public:
  explicit TF138(QWidget* Propietario = nullptr);
};
