#pragma once
// What the corporate-tax engine tests share: the shipped 2013 design read
// once from the installation files, and the cents of an amount.

#include <QString>
#include <cmath>

#include "corptax/data/Diseno200.h"
#include "support/RaizTemporal.h"

namespace impuesto200_prueba {

// The design of a year with the catalogue shipped in install/.
inline const TDiseno200& DisenoInstalado(int Ejercicio) {
  static QHash<int, TDiseno200> disenos;
  if (!disenos.contains(Ejercicio)) {
    TDiseno200 d = DisenoSinCasillas200(Ejercicio);
    TRaizTemporal raiz;
    raiz.CopiarInstalacion();
    QString error;
    if (!CargarCatalogo200(raiz.Ruta(RutaCatalogo200(Ejercicio)), d, error)) qFatal("%s", qPrintable(error));
    disenos.insert(Ejercicio, d);
  }
  return disenos[Ejercicio];
}

inline qint64 Cts(double x) { return std::llround(x * 100.0); }

}  // namespace impuesto200_prueba
