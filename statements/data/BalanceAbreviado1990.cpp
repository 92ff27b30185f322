/*
 * Describes the abridged 1990 balance sheet in two independent parts: the member for the statement
 * engine, and the list of screen boxes read from a text table. Both are built on first use and
 * kept. The totals work on a map of amounts that the caller owns, for one column at a time.
 */
#include "statements/data/BalanceAbreviado1990.h"

#include "statements/data/AjustesMiembro.h"
#include "statements/data/TablaMiembro.h"

// The boxes in print order (BalanceAbreviado1990.txt, built in as one
// text).
extern const char* const kTextoBalanceAbreviado1990;

namespace {

TMiembroEstado Construir() {
  TMiembroEstado m = MiembroEstado1990(108, 4, "Calculando balance de situación", true);
  m.LineasLado = 40;
  return m;
}

// The table reads as a member's table; its "N" marks a box that is not
// printed rather than a bold line.
QList<TCasillaBalanceAbreviado> ConstruirCasillas() {
  QList<TCasillaBalanceAbreviado> r;
  for (const TLineaMiembro& l : LeerTablaMiembro(kTextoBalanceAbreviado1990).Lineas)
    r << TCasillaBalanceAbreviado{QStringLiteral("Campo") + l.Nombre, l.Titulo, l.Definicion, l.Total, !l.Negrita};
  return r;
}

}  // namespace

const TMiembroEstado& MiembroBalanceAbreviado1990() {
  static const TMiembroEstado m = Construir();
  return m;
}

const QList<TCasillaBalanceAbreviado>& CasillasBalanceAbreviado1990() {
  static const QList<TCasillaBalanceAbreviado> l = ConstruirCasillas();
  return l;
}

// Searches the list in order and returns a copy. An unknown name gives a default box, with an
// empty Nombre but Impresa true, so test the name.
TCasillaBalanceAbreviado CasillaBalanceAbreviado1990(const QString& Nombre) {
  for (const TCasillaBalanceAbreviado& c : CasillasBalanceAbreviado1990())
    if (c.Nombre == Nombre) return c;
  return {};
}

void CalcularTotalesBalanceAbreviado1990(QMap<QString, double>& Importes, const TRedondeoEstado& R) {
  auto suma = [&Importes, &R](std::initializer_list<const char*> Bases) {
    double s = 0;
    // A box absent from the map counts as 0 and is not added to it. Rounding follows each
    // addition, not just the last.
    for (const char* b : Bases) s = R(s + Importes.value(QStringLiteral("Campo") + QLatin1String(b)));
    return s;
  };
  auto fija = [&Importes](const char* Base, double Valor) {
    Importes.insert(QStringLiteral("Campo") + QLatin1String(Base), Valor);
  };
  // Subtotals come before the totals that read them. With DebeB1 = 100, DebeB2 = -30 and the rest
  // 0, DebeB becomes 70 and TotalActivo then 70.
  fija("DebeB", suma({"DebeB1", "DebeB2", "DebeB3", "DebeB4", "DebeB5"}));
  fija("DebeD", suma({"DebeD1", "DebeD2", "DebeD3", "DebeD4", "DebeD5", "DebeD6"}));
  fija("TotalActivo", suma({"DebeA", "DebeB", "DebeC", "DebeD"}));
  fija("HaberA", suma({"HaberA1", "HaberA2", "HaberA3", "HaberA4", "HaberA5", "HaberA6", "HaberA7", "HaberA8"}));
  fija("TotalPasivo", suma({"HaberA", "HaberB", "HaberC", "HaberD", "HaberE"}));
}
