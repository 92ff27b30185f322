#pragma once
// Screen 136, "Modelo 390 (Ejercicios 2010 y 2011)": the annual VAT
// summary of 2010 and 2011 on the yearly frame (tax/Pantalla390), its
// seven pages 1, 2, 3, 4, 6, 7 and 8 over the 2010 form. Years above the
// program's version are refused; a legal person neither prints the model
// nor makes its PDF.

#include <QList>

#include "tax/vat/Pantalla390.h"

using TPagina136 = TPaginaAnual390;
// The seven pages, 1, 2, 3, 4, 6, 7 and 8.
const QList<TPagina136>& Paginas136();
const TDisenoPantalla390& DisenoPantalla136();

class TF136 : public TPantalla390 {
  Q_OBJECT

 public:
  explicit TF136(QWidget* Propietario = nullptr);
};
