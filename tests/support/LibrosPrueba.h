#pragma once
// The official books of 2014 written to the accounts' PDF folder, as the
// book tests run them: not on paper, the folder emptied first.

#include <QDir>
#include <QString>

#include "filing/data/EmisionCuentas.h"
#include "filing/data/PaginasLibros.h"

inline void PrepararLibros2014(TPaginasLibros& L) {
  L.Periodo = QStringLiteral("2014");
  L.AnoInicio = 2014;
  L.Papel = false;
  TEmisionCuentas e;
  PrepararRutasCuentas(e);
  L.RutaPDF = e.RutaPDF;
  QDir(L.RutaPDF).removeRecursively();
  QDir().mkpath(L.RutaPDF);
}
