/*
 * Turns a compact table of dates, kinds and lines into journal entries, each totalled and then
 * saved in the order written. The definition rows are only returned; nothing here stores them.
 */
#include "support/EjemploIngresosGastos2014.h"

#include "accounting/Asiento.h"

namespace {

struct TAsientoIG {
  int Fecha;
  int Tipo;
  QList<TLineaEjemplo> Lineas;
};

void Asentar(const TAsientoIG& e) {
  TAsiento a(true);
  a.Cabecera.Periodo = QStringLiteral("2014");
  a.Cabecera.Serie = QStringLiteral("A");
  a.Cabecera.Fecha = e.Fecha;
  a.Cabecera.Tipo = e.Tipo;
  a.Cabecera.Concepto = QStringLiteral("Asiento");
  int lin = 0;
  for (const TLineaEjemplo& l : e.Lineas) {
    TLineaAsiento x;
    x.Linea = ++lin;
    x.Fecha = e.Fecha;
    x.Cuenta = QString::fromLatin1(l.Cuenta);
    x.Concepto = a.Cabecera.Concepto;
    x.Debe = l.Debe;
    x.Haber = l.Haber;
    x.Tipo = e.Tipo;
    a.Lineas << x;
  }
  // Runs after the last line is added and before saving, so the totals cover the whole entry.
  a.SumarLineas();
  a.Grabar();
}

}  // namespace

QList<TDefinicionEjemplo> DefinicionesIngresosGastos2014() {
  return {{21, 59100, "129"}, {21, 50030, "940"}, {21, 50070, "-8301"}};
}

// The third entry balances as 400 = 100 + 300: 94000000 and 83010000 end at zero and the net 300
// stays in 13300000.
void AsientosIngresosGastos2014() {
  Asentar({20141015, 0, {{"57200000", 400, 0}, {"94000000", 0, 400}}});
  Asentar({20141016, 0, {{"83010000", 100, 0}, {"57200000", 0, 100}}});
  Asentar({20141230, 10, {{"94000000", 400, 0}, {"83010000", 0, 100}, {"13300000", 0, 300}}});
}
