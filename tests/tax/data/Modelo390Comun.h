#pragma once
// The records the Modelo 390 tests share: a natural person with the head's
// small cases, worked example A of fiscal year 2010, and values set on a
// record by box, number or text.

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "tax/data/ModelosPDF_XML.h"

// A natural person of 2010: surname "García", second surname "Pérez", no
// first name, a substitute return, the monthly refund register, a main and
// another activity, no representative, declared on 5 March 2011.
RegistroModelo390 RegistroPersonaFisica390();
// Worked example A: a company of 2010 with its boxes as the law gives them
// (the self-charged quota declared in full), one legal representative.
RegistroModelo390 RegistroEjemploA390();
// A value of a record: a box, or kN390 + n for number n, or kT390 + n for
// text n (given in UTF-8).
struct TValor390 {
  int ref;
  double importe;
  const char* texto;
};
void PonerValores390(RegistroModelo390& Registro, const std::vector<TValor390>& Valores);

// The document a design writes for the record, as bytes, through a writer
// on a temporary folder.
QByteArray Documento390(const RegistroModelo390& Registro, const TDiseno390& Diseno);
QStringList Lineas390(const QByteArray& Bytes);
