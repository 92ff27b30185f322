#pragma once
// Reading a column into a variant, whatever engine holds the data: from the
// current row of any dataset, or from the current record of a numbered data
// file (the record its slot is on, which these routines never move).
//
// Texts come back as text, integers as 64-bit integers, reals as doubles
// normalised to 12 significant digits, so that 0.1 + 0.2 stored reads 0.3.
// Memos are plain text. A column kind a routine does not read leaves the
// variant as it was; a column the dataset lacks raises ErrorBaseDatos.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "platform/db/ClientDataSet.h"

class TDataSet;
class TTable;

// A real as the readers return it: 12 significant digits.
double NormalizarReal(double Valor);

void LeerCampoConsulta(TDataSet* Conjunto, const QString& Campo, QVariant& Valor);
void LeerCampo(int NumeroFichero, const QString& Campo, QVariant& Valor);
// The column of the file's current record as LeerCampo reads it, as text
// with the blanks around it trimmed off.
QString LeerTextoCampo(int NumeroFichero, const char* Campo);
void LeerCampoMemo(int NumeroFichero, const QString& Campo, QString& Texto);
// The working tables' branch: the values the file's definition holds.
void LeerCampoSqlIte(int NumeroFichero, const QString& Campo, QVariant& Valor);
// Texts (as stored), integers and reals only.
void LeerCampoTabla(TTable* Tabla, const QString& Campo, QVariant& Valor);
void LeerCampoBasico(TDataSet* Conjunto, const QString& Campo, QVariant& Valor);

// The row a dataset is on: a bookmark of the in-memory datasets, the key
// values of the engines' tables.
struct TPosicion {
  TBookmark Marca = 0;
  QString Campos;
  QVariantList Valores;
  bool Valida = false;
};
TPosicion GuardarPosicion(TDataSet* Conjunto);
// Back to that row (nothing when it is gone); the position is released.
void RecuperarPosicion(TDataSet* Conjunto, const TPosicion& Posicion);
