#pragma once
// What the VAT settlement benchmarks share before their measure: the first
// three quarters of the year settled as calculated, each one's header
// stored and its lines written into the settlements' lines file.

#include <QVariantMap>

#include "ArnesBanco.h"
#include "tax/data/vat/CalculoLiquidacionIVA.h"

// The rates of an invoice's four VAT lines and their surcharges.
inline constexpr double kTiposLiquidacionBanco[] = {21, 10, 4, 21};
inline constexpr double kRecargosLiquidacionBanco[] = {5.2, 1.4, 0.5, 5.2};

// Quarters 1 to 3 calculated by Calcular(quarter, year-to-date: from the
// second on); Cabecera stores each one's header; its lines are written into
// Fichero with the columns Claves, PER, LIN from 1 and each line's TIPIVA,
// TIPFAC, POR, BAS, CUO and PRO.
template <class FCalcular, class FCabecera>
void LiquidarTrimestresBanco(TEmpresaPantalla& Empresa, FCalcular&& Calcular, FCabecera&& Cabecera, int Fichero,
                             QVariantMap Claves) {
  for (int per = 1; per <= 3; ++per) {
    const auto r = Calcular(per, per > 1);
    Cabecera(per, r);
    Claves.insert("PER", per);
    int lin = 0;
    for (const TLineaLiquidacion& l : r.Lineas) {
      QVariantMap fila = Claves;
      fila.insert({{"LIN", ++lin}, {"TIPIVA", l.TipoIVA}, {"TIPFAC", l.TipoFactura}, {"POR", l.Porcentaje},
                   {"BAS", l.Base}, {"CUO", l.Cuota}, {"PRO", l.Prorrata}});
      Empresa.Insertar(Fichero, fila);
    }
  }
}
