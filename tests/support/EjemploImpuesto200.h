#pragma once
// The worked company of the corporate-tax returns of 2009 to 2011, shared
// by their engine and whole-program tests on every engine: an SME company
// (accounts format 1) with characteristic 6, its bank account and the
// payment mode 0; the periods Ano - 1 and Ano (the second naming the first
// as its previous one); the saved balance sheet (liability line 13 =
// 1,500.00), profit and loss (result line 21 = 200,000.00, tax line 20 =
// -60,000.00) and changes in equity (cell 61105 = 300.00) documents; the
// corrections (AUM1 10,000.00; for 2009 also AUM50 1,000.00 and DIS50
// 250.00), the settlement data (RET 1,500.00, PAG1 to PAG3 5,000.00 each),
// the other annual data (FORCUE 1, staff 7 and 2, signed on 25 June of the
// next year) and the activities annex (LIM1 3,000.00, LIM2 2,000.00, DED1
// 20,000.00) of period Ano; the stored ordinary return of period Ano - 1
// with C0645 50,000.00, C0648 30,000.00, C0837 5,000.00 and C0931
// 2,000.00; three administrators (one from province 28, one with no
// province) and two partners (40 and 35 per cent).

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// One record: its file, its key (columns and values, in key order) and
// the other columns.
struct TFilaEjemploImpuesto200 {
  int Fichero = 0;
  QStringList Claves;
  QVariantList ValoresClave;
  QVariantMap Campos;
  // Key and columns in one map, by column name.
  QVariantMap Fila() const;
};

// The records of the example of year Ano (2009, 2010 or 2011).
QList<TFilaEjemploImpuesto200> FilasEjemploImpuesto200(int Ano);
// The company's parameters of the example, over ParametrosActual.
void ParametrosEjemploImpuesto200();
// The records written into the open company (InsertarRegistroConCampos)
// and the parameters set; false when a record was not written.
bool EscribirEjemploImpuesto200(int Ano);
