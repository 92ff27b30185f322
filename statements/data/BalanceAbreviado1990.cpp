#include "statements/data/BalanceAbreviado1990.h"

#include "statements/data/AjustesMiembro.h"

namespace {

TMiembroEstado Construir() {
  TMiembroEstado m = MiembroEstado1990(108, 4, "Calculando balance de situación", true);
  m.LineasLado = 40;
  return m;
}

QList<TCasillaBalanceAbreviado> ConstruirCasillas() {
  auto d = [](const char* n, const char* t, int num) {
    return TCasillaBalanceAbreviado{QStringLiteral("Campo") + QLatin1String(n), QString::fromUtf8(t), num, false, true};
  };
  auto c = [](const char* n, const char* t) {
    return TCasillaBalanceAbreviado{QStringLiteral("Campo") + QLatin1String(n), QString::fromUtf8(t), 0, true, true};
  };
  return {d("DebeA", "Accionistas desembolsos no exigidos", 1),
          d("DebeB1", "Gastos de establecimiento", 2),
          d("DebeB2", "Inmovilizaciones inmateriales", 3),
          d("DebeB3", "Inmovilizaciones materiales", 4),
          d("DebeB4", "Inmovilizaciones financieras", 5),
          d("DebeB5", "Acciones propias", 6),
          c("DebeB", "Inmovilizado"),
          d("DebeC", "Gastos a distribuir en varios ejercicios", 7),
          d("DebeD1", "Accionistas por desembolsos", 8),
          d("DebeD2", "Existencias", 9),
          d("DebeD3", "Deudores", 10),
          d("DebeD4", "Inversiones financieras temporales", 11),
          d("DebeD5", "Tesorería", 12),
          d("DebeD6", "Ajustes por periodificación", 13),
          c("DebeD", "Activo Circulante"),
          c("TotalActivo", "Total Activo"),
          d("HaberA1", "Capital suscrito", 101),
          d("HaberA2", "Prima de emisión", 102),
          d("HaberA3", "Reserva de revalorización", 103),
          d("HaberA4", "Reservas", 104),
          d("HaberA5", "Resultados de ejercicios anteriores", 105),
          d("HaberA6", "Pérdidas y ganancias", 106),
          d("HaberA7", "Dividendo a cuenta del ejercicio", 107),
          {QStringLiteral("CampoHaberA8"), QStringLiteral("Acciones propias para reducción de capital"), 0, false,
           false},
          c("HaberA", "Fondos Propios"),
          d("HaberB", "Ingresos distribuir en varios ejercicios", 108),
          d("HaberC", "Provisiones para riesgos y gastos", 109),
          d("HaberD", "Acreedores a largo plazo", 110),
          d("HaberE", "Acreedores a corto plazo", 111),
          c("TotalPasivo", "Total Pasivo")};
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

TCasillaBalanceAbreviado CasillaBalanceAbreviado1990(const QString& Nombre) {
  for (const TCasillaBalanceAbreviado& c : CasillasBalanceAbreviado1990())
    if (c.Nombre == Nombre) return c;
  return {};
}

void CalcularTotalesBalanceAbreviado1990(QMap<QString, double>& Importes, const TRedondeoEstado& R) {
  auto suma = [&Importes, &R](std::initializer_list<const char*> Bases) {
    double s = 0;
    for (const char* b : Bases) s = R(s + Importes.value(QStringLiteral("Campo") + QLatin1String(b)));
    return s;
  };
  auto fija = [&Importes](const char* Base, double Valor) {
    Importes.insert(QStringLiteral("Campo") + QLatin1String(Base), Valor);
  };
  fija("DebeB", suma({"DebeB1", "DebeB2", "DebeB3", "DebeB4", "DebeB5"}));
  fija("DebeD", suma({"DebeD1", "DebeD2", "DebeD3", "DebeD4", "DebeD5", "DebeD6"}));
  fija("TotalActivo", suma({"DebeA", "DebeB", "DebeC", "DebeD"}));
  fija("HaberA", suma({"HaberA1", "HaberA2", "HaberA3", "HaberA4", "HaberA5", "HaberA6", "HaberA7", "HaberA8"}));
  fija("TotalPasivo", suma({"HaberA", "HaberB", "HaberC", "HaberD", "HaberE"}));
}
