#pragma once
// Screen 134, "Modelo 390 (Ejercicio 2008 y anteriores)": the annual VAT
// summary of an accounting period whose fiscal year is 2008 or earlier, on
// the yearly frame (tax/Pantalla390) kept per period: the return's date in
// the period's own record (file 20, FEC390), its cells in file 81 under the
// period code, the currency and pro-rata of the period, five pages 1, 2, 3,
// 5 and 6, and outputs for the fiscal years 2004 to 2008 in their designs.

#include <QList>

#include "tax/vat/Pantalla390.h"

// The five pages, 1, 2, 3, 5 and 6.
const QList<TPaginaAnual390>& Paginas134();
const TDisenoPantalla390& DisenoPantalla134();

// The output record of fiscal year Ano: its initialiser and its writer,
// none outside 2004 to 2008. Up to 2007 the form's pro-rata lines 3 to 5
// read boxes 519 to 524 in order, where this screen keeps them in 519,
// 606, 607, 608, 609 and 524: the record takes 606 to 609 and 524 into
// 520 to 524 before the writer reads it.
void InicializarModelo390Hasta2008(int Ano, RegistroModelo390& Registro);
void GenerarXML390Hasta2008(int Ano, RegistroModelo390& Registro);
void ProrratasRegistro390_2007(RegistroModelo390& Registro);

class TF134 : public TPantalla390 {
  Q_OBJECT

 public:
  explicit TF134(QWidget* Propietario = nullptr);
};
