#pragma once
// A company for the ledger screens' tests: the 1990 chart's files and the
// small master files created with the shipped catalogue's kinds, and the
// official chart (table 907) in memory with a few rows of kinds 1 to 3.

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "support/EmpresaPantalla.h"

class TEmpresaLedger {
 public:
  explicit TEmpresaLedger(TMotorBD Motor);
  ~TEmpresaLedger();

  TEmpresaPantalla& Empresa() { return *e; }
  void Insertar(int Fichero, const QVariantMap& Fila) { e->Insertar(Fichero, Fila); }
  // "COD:NOM" (trimmed) of every row in key order, with the other
  // columns named in Columnas after a ":" each.
  QStringList Filas(int Fichero, const QString& Orden, const QStringList& Columnas = {});

 private:
  std::unique_ptr<TEmpresaPantalla> e;
};

std::string NombreMotor(const ::testing::TestParamInfo<TMotorBD>& i);
