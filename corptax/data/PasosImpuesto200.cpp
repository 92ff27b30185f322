/*
 * Computes the taxable base and the page 18bis amounts directly in the box store.
 * CalcularImporte43 leaves its result in the state and hands over to Salida18bis_4, while
 * Calculo43 reuses that stored amount, so it needs an earlier CalcularImporte43 to have set it.
 */
#include "corptax/data/PasosImpuesto200.h"

#include <algorithm>

#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "data/Importes.h"

void CalcularBaseImponible(TCasillasImpuesto& c, const TEstadoImpuesto200& Estado) {
  const double base = RedondearImporte(c.Importe(QStringLiteral("B0550")) - c.Importe(QStringLiteral("B0547")));
  c.Marcar(QStringLiteral("C0027"), !(base > 0));
  c.PonerImporte(QStringLiteral("B0552"), base);
  if (c.Diseno().Reglas.PaginaPrecalculo) c.PonerImporte(QStringLiteral("P0552"), base);
  // Read back after the write above, so the copies below carry the text of B0552 itself and not a
  // second formatting of base.
  const QString mostrada = c.Texto(QStringLiteral("B0552"));
  if (Estado.UTE) c.PonerTexto(QStringLiteral("C1369"), mostrada);
  c.PonerTexto(QStringLiteral("C1361"), mostrada);
}

void CalcularImporte43(TCasillasImpuesto& c, TEstadoImpuesto200& Estado) {
  const double base = c.Importe(QStringLiteral("C0175")) - c.Importe(QStringLiteral("C1176")) -
                      c.Importe(QStringLiteral("C0177")) - c.Importe(QStringLiteral("C0178")) +
                      c.Importe(QStringLiteral("C0179"));
  Estado.Importe43 = std::max(RedondearImporte(base * 30 / 100), 0.0);
  c.PonerImporte(QStringLiteral("C1043"), Estado.Importe43);
  // Must come after Importe43 is set: this step compares against the state and may replace the
  // C1043 just written.
  Salida18bis_4(c, Estado);
}

void Salida18bis_4(TCasillasImpuesto& c, const TEstadoImpuesto200& Estado) {
  const double neto =
      std::max(RedondearImporte(c.Importe(QStringLiteral("C0249")) - c.Importe(QStringLiteral("C0252"))), 0.0);
  const double otro = c.Diseno().Reglas.Salida18bisConC0258 ? c.Importe(QStringLiteral("C0258")) : 0.0;
  const double suma = RedondearImporte(neto + otro);
  // With Importe43 300, neto 200 and otro 50 the difference is 50, so C1043 gets 300; with otro
  // 150 it is -50 and C1043 gets 350. A tie takes the sum.
  c.PonerImporte(QStringLiteral("C1043"),
                 RedondearImporte(Estado.Importe43 - (neto + otro)) > 0 ? Estado.Importe43 : suma);
  c.PonerImporte(QStringLiteral("C0253"), neto);
}

void Calculo43(TCasillasImpuesto& c, const TEstadoImpuesto200& Estado) {
  const double suma = c.Importe(QStringLiteral("C0253")) + c.Importe(QStringLiteral("C0258"));
  c.PonerImporte(QStringLiteral("C1043"),
                 RedondearImporte(Estado.Importe43 - suma) > 0 ? Estado.Importe43 : RedondearImporte(suma));
}
