#pragma once
// What the corporate-tax engine tests share: the shipped 2013 design read
// once from the source tree's installation files, and the cents of an amount.

#include <QString>
#include <cmath>

#include "corptax/data/Diseno200.h"

namespace impuesto200_prueba {

// The design of a year with the catalogue shipped in install/.
inline const TDiseno200& DisenoInstalado(int Ejercicio) {
  static QHash<int, TDiseno200> disenos;
  if (!disenos.contains(Ejercicio)) {
    TDiseno200 d = DisenoSinCasillas200(Ejercicio);
    QString error;
    const QString fichero = QStringLiteral(DUVURO_FUENTES "/install/") + RutaCatalogo200(Ejercicio);
    if (!CargarCatalogo200(fichero, d, error)) qFatal("%s", qPrintable(error));
    disenos.insert(Ejercicio, d);
  }
  return disenos[Ejercicio];
}

inline qint64 Cts(double x) { return std::llround(x * 100.0); }

}  // namespace impuesto200_prueba
