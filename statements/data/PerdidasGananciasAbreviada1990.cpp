#include "statements/data/PerdidasGananciasAbreviada1990.h"

#include "statements/data/AjustesMiembro.h"

namespace {

TMiembroEstado Construir() {
  return MiembroEstado1990(102, 3, "Calculando cuenta de pérdidas y ganancias", false);
}

QList<TCasillaPyGAbreviada> ConstruirCasillas() {
  // Position i - 1 holds the caption of line i, so an entry put in the middle would shift the
  // later captions to other lines. The loops below use the fixed sizes 19 and 12, which must
  // follow any change here.
  static const char* const debe[] = {"Consumos de la explotación",
                                     "Sueldos y salarios",
                                     "Cargas sociales",
                                     "Dotaciones para amortizaciones  inmovilizado",
                                     "Variaciones de las provisiones de tráfico",
                                     "Otros gastos de explotación",
                                     "Deudas con empresas del grupo",
                                     "Deudas con empresas asociadas",
                                     "Otras deudas",
                                     "Perdidas de inversiones financieras",
                                     "Variación de las provisiones de inv. financieras",
                                     "Diferencias negativas de cambio",
                                     "Variación de las provisiones de inmovilizado",
                                     "Pérdidas procedentes del inmovilizado",
                                     "Pérdidas por operaciones con acciones propias",
                                     "Gastos extraordinarios",
                                     "Gastos y pérdidas de otros ejercicios",
                                     "Impuesto sobre Sociedades",
                                     "Otros impuestos"};
  static const char* const haber[] = {"Importe neto de la cifra de negocios",
                                      "Otros ingresos de la explotación",
                                      "En empresas del grupo",
                                      "En empresas asociadas",
                                      "Otros ingresos financieros",
                                      "Beneficios inv. financieras temporales",
                                      "Diferencias positivas de cambio",
                                      "Beneficios en la enajenación del inmovilizado",
                                      "Beneficios por operaciones con acciones propias",
                                      "Subvenciones capital transferidas al resultado",
                                      "Ingresos extraordinarios",
                                      "Ingresos y beneficios de otros ejercicios"};
  // The first text of each pair is the end of the box name. It has to match the key the totals are
  // written under, for example "I" plus "Debe"; otherwise the amount lands under a name that no
  // box has.
  static const char* const totalesDebe[][2] = {{"A", "Gastos"},
                                               {"A2", "Gastos de personal"},
                                               {"A6", "Gastos financieros"},
                                               {"IDebe", "Beneficios de explotación"},
                                               {"IIDebe", "Resultados financieros positivos"},
                                               {"IIIDebe", "Beneficios de las actividades ordinarias"},
                                               {"IVDebe", "Resultados extraordinarios positivos"},
                                               {"VDebe", "Beneficios antes de impuestos"},
                                               {"VIDebe", "Resultado del ejercicio (Beneficios)"}};
  static const char* const totalesHaber[][2] = {{"B", "Ingresos"},
                                                {"B1", "Ingresos de la explotación"},
                                                {"B2", "Ingresos financieros"},
                                                {"IHaber", "Perdidas de la explotación"},
                                                {"IIHaber", "Resultados financieros negativos"},
                                                {"IIIHaber", "Pérdidas de las actividades ordinarias"},
                                                {"IVHaber", "Resultados extraordinarios negativos"},
                                                {"VHaber", "Pérdidas antes de impuestos"},
                                                {"VIHaber", "Resultado del ejercicio (Pérdidas)"}};
  QList<TCasillaPyGAbreviada> l;
  for (int i = 1; i <= 19; ++i) l.append({QStringLiteral("Campo%1").arg(i), QString::fromUtf8(debe[i - 1]), i});
  // Definition 0 marks the box as computed, with no definition line feeding it.
  for (const auto& t : totalesDebe)
    l.append({QStringLiteral("Campo") + QLatin1String(t[0]), QString::fromUtf8(t[1]), 0});
  // The credit side is numbered from 101: j = 3 gives "Campo103", definition 103, with the caption
  // "En empresas del grupo".
  for (int j = 1; j <= 12; ++j)
    l.append({QStringLiteral("Campo%1").arg(100 + j), QString::fromUtf8(haber[j - 1]), 100 + j});
  for (const auto& t : totalesHaber)
    l.append({QStringLiteral("Campo") + QLatin1String(t[0]), QString::fromUtf8(t[1]), 0});
  return l;
}

}  // namespace

const TMiembroEstado& MiembroPerdidasGananciasAbreviada1990() {
  static const TMiembroEstado m = Construir();
  return m;
}

const QList<TCasillaPyGAbreviada>& CasillasPyGAbreviada1990() {
  static const QList<TCasillaPyGAbreviada> l = ConstruirCasillas();
  return l;
}

TCasillaPyGAbreviada CasillaPyGAbreviada1990(const QString& Nombre) {
  // The name must match exactly, capitals included. An unknown name gives a box with Definicion 0,
  // just like a computed box, so test for an empty Nombre to tell them apart.
  for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990())
    if (c.Nombre == Nombre) return c;
  return {};
}

void CalcularTotalesPyGAbreviada1990(QMap<QString, double>& Importes, const TRedondeoEstado& R) {
  // A box missing from the map counts as 0, so the caller may leave out empty ones.
  auto v = [&Importes](const QString& Base) { return Importes.value(QStringLiteral("Campo") + Base); };
  auto n = [&v](int Linea) { return v(QString::number(Linea)); };
  // Rounds before storing, so a later step that reads the box works on the rounded figure.
  auto fija = [&Importes, &R](const QString& Base, double Valor) {
    Importes.insert(QStringLiteral("Campo") + Base, R(Valor));
  };
  auto suma = [&n, &R](std::initializer_list<int> Lineas) {
    double s = 0;
    for (int l : Lineas) s = R(s + n(l));
    return s;
  };
  // The subtotals A2, A6, B1 and B2 must be stored before B and A, which read them back from the
  // map.
  fija(QStringLiteral("A2"), n(2) + n(3));
  fija(QStringLiteral("A6"), suma({7, 8, 9, 10}));
  fija(QStringLiteral("B1"), n(101) + n(102));
  fija(QStringLiteral("B2"), suma({103, 104, 105, 106}));
  fija(QStringLiteral("B"), v(QStringLiteral("B1")) + v(QStringLiteral("B2")) + suma({107, 108, 109, 110, 111, 112}));
  fija(QStringLiteral("A"), n(1) + v(QStringLiteral("A2")) + suma({4, 5, 6}) + v(QStringLiteral("A6")) +
                                suma({11, 12, 13, 14, 15, 16, 17, 18, 19}));
  // A result pair: the difference, rounded, goes to the debit box when
  // above 0, its opposite to the credit box otherwise.
  auto par = [&](const QString& Romano, double Diferencia) {
    // Both boxes are written each time, so a result that changes sign leaves nothing on its old
    // side. A difference of -20 gives Debe 0 and Haber 20.
    const double e = R(Diferencia);
    fija(Romano + QStringLiteral("Debe"), e > 0 ? e : 0);
    fija(Romano + QStringLiteral("Haber"), e > 0 ? 0 : -e);
  };
  const double b1 = v(QStringLiteral("B1")), a2 = v(QStringLiteral("A2"));
  par(QStringLiteral("I"), b1 - n(1) - a2 - n(4) - n(5) - n(6));
  par(QStringLiteral("II"), v(QStringLiteral("B2")) + n(107) - v(QStringLiteral("A6")) - n(11) - n(12));
  par(QStringLiteral("III"), v(QStringLiteral("IDebe")) + v(QStringLiteral("IIDebe")) - v(QStringLiteral("IHaber")) -
                                 v(QStringLiteral("IIHaber")));
  par(QStringLiteral("IV"), suma({108, 109, 110, 111, 112}) - suma({13, 14, 15, 16, 17}));
  par(QStringLiteral("V"), v(QStringLiteral("IIIDebe")) + v(QStringLiteral("IVDebe")) - v(QStringLiteral("IIIHaber")) -
                               v(QStringLiteral("IVHaber")));
  const double vDebe = v(QStringLiteral("VDebe"));
  // With a profit before taxes, the taxes are deducted and the pair picks the side: 100 less 120
  // puts 20 in VIHaber. Without a profit, they are added to the loss: a loss of 50 and taxes of 30
  // give VIHaber 80, and VIDebe is reset to 0.
  if (vDebe != 0) {
    par(QStringLiteral("VI"), vDebe - n(18) - n(19));
  } else {
    fija(QStringLiteral("VIHaber"), v(QStringLiteral("VHaber")) + n(18) + n(19));
    fija(QStringLiteral("VIDebe"), 0);
  }
}
