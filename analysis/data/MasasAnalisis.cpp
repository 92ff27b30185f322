/*
 * Adds fixed ranges of statement lines into masses, then derives percentages, ratios and returns
 * from those masses. CalcularMasas and CalcularMasasEjercicio come first; AnalizarRatios needs the
 * results of both, and the two returns take a list with one TMasasAnalisis per period. Values are
 * rounded before they are compared or turned into captions, so a verdict agrees with the figure
 * printed beside it. Nothing is stored between calls.
 */
#include "analysis/data/MasasAnalisis.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "analysis/data/CifrasAnalisis.h"
#include "common/FuncionesNumeros.h"
#include "data/Importes.h"

namespace {

// Lines of the balance sheet as (part, first line, last line).
struct TTramo {
  int Parte;
  int Desde;
  int Hasta;
};

// Both ends of a range are included, and a line named in two ranges would count twice. The raw sum
// is rounded once at the end, so rounding differences do not build up line by line.
double SumaBalance(const TCifrasPeriodo& c, std::initializer_list<TTramo> Tramos) {
  double s = 0;
  for (const TTramo& t : Tramos)
    for (int l = t.Desde; l <= t.Hasta; ++l) s += c.B(t.Parte, l);
  return RedondearImporte(s);
}

// Works as SumaBalance does, but the ranges carry no part number because the profit and loss lines
// have a single numbering.
double SumaPerdidas(const TCifrasPeriodo& c, std::initializer_list<std::pair<int, int>> Tramos) {
  double s = 0;
  for (const auto& [desde, hasta] : Tramos)
    for (int l = desde; l <= hasta; ++l) s += c.P(l);
  return RedondearImporte(s);
}

QString A(double v) { return ImporteATexto(true, v); }

// Ratios compare as whole hundredths.
qint64 H(double v) { return std::llround(v * 100.0); }

}  // namespace

TMasasAnalisis CalcularMasas(const TCifrasPeriodo& c) {
  TMasasAnalisis m;
  m.ActivoNoCorriente = SumaBalance(c, {{1, 2, 7}, {1, 19, 19}});
  m.ActivoCorriente = SumaBalance(c, {{1, 9, 9}, {1, 11, 17}});
  m.PatrimonioNeto = SumaBalance(c, {{2, 4, 13}, {2, 35, 35}});
  m.Intangible = SumaBalance(c, {{1, 2, 2}});
  m.Material = SumaBalance(c, {{1, 3, 3}});
  m.InvInmobiliaria = SumaBalance(c, {{1, 4, 4}});
  m.Existencias = SumaBalance(c, {{1, 9, 9}});
  m.Tesoreria = SumaBalance(c, {{1, 17, 17}});
  // Capital, Reservas and OtrasPartidas split the lines of PatrimonioNeto without overlap: 4 to 5,
  // 7, and then 6, 8 to 13 and 35. A line added to the equity needs a place in one of the three.
  m.Capital = SumaBalance(c, {{2, 4, 5}});
  m.Reservas = SumaBalance(c, {{2, 7, 7}});
  m.OtrasPartidas = SumaBalance(c, {{2, 6, 6}, {2, 8, 13}, {2, 35, 35}});
  m.DeudaCortoPlazo = SumaBalance(c, {{2, 26, 28}});
  m.DeudaLargoPlazo = SumaBalance(c, {{2, 17, 19}});
  m.BAII = SumaPerdidas(c, {{1, 11}, {22, 22}});
  // Uses the two asset masses already rounded above, so it must stay after them and equals the sum
  // of the figures shown.
  m.ActivoTotal = RedondearImporte(m.ActivoCorriente + m.ActivoNoCorriente);
  const double financiero = SumaPerdidas(c, {{13, 17}, {23, 23}, {25, 27}});
  const double antesImpuestos = RedondearImporte(m.BAII + financiero);
  m.BNeto = RedondearImporte(antesImpuestos + c.P(20));
  return m;
}

TMasasEjercicio CalcularMasasEjercicio(const TCifrasPeriodo& c) {
  TMasasEjercicio e;
  e.PasivoNoCorrienteEjercicio = SumaBalance(c, {{2, 15, 15}, {2, 17, 22}, {2, 36, 37}});
  e.PasivoCorrienteEjercicio = SumaBalance(c, {{2, 24, 24}, {2, 26, 29}, {2, 31, 33}, {2, 40, 40}});
  e.InversionesFinCPEjercicio = SumaBalance(c, {{1, 15, 15}});
  return e;
}

// The four amounts share one type, so a swapped argument compiles unnoticed; current assets come
// before fixed assets. With 650, 350, 400 and 250 the percentages are 35 and 65 for the assets,
// 40, 25 and 35 for the other side, and the margin is 30.
TCuadroBalance CuadroBalance(double AC, double ANC, double PN, double PNC) {
  TCuadroBalance q;
  const double total = RedondearImporte(AC + ANC);
  if (total != 0) {
    // Rounding comes before the cut to a whole number because 29 / 100 * 100 gives
    // 28.999999999999996 in floating point, which would otherwise be cut to 28.
    const auto parte = [total](double v) { return static_cast<int>(std::trunc(RedondearImporte(v / total * 100))); };
    q.ActivoNoCorriente = parte(ANC);
    q.ActivoCorriente = 100 - q.ActivoNoCorriente;
    q.PatrimonioNeto = parte(PN);
    q.PasivoNoCorriente = parte(PNC);
    q.PasivoCorriente = 100 - q.PatrimonioNeto - q.PasivoNoCorriente;
  }
  // With total assets of 0 every percentage is still 0, so the margin is 0 and counts as visible.
  q.Margen = q.ActivoCorriente - q.PasivoCorriente;
  q.MargenVisible = q.Margen >= 0;
  if (!q.MargenVisible) q.Margen = 0;
  return q;
}

// Ratios are grouped by divisor, and each group is skipped when its divisor is 0. Within a group,
// poner must run before veredicto, because the tests read the rounded value that poner stored.
QList<TRatioAnalisis> AnalizarRatios(const TMasasAnalisis& m, const TMasasEjercicio& e) {
  QList<TRatioAnalisis> r(9);
  const double AC = m.ActivoCorriente, ANC = m.ActivoNoCorriente, PN = m.PatrimonioNeto;
  const double PNC = e.PasivoNoCorrienteEjercicio, PC = e.PasivoCorrienteEjercicio;
  const double EX = m.Existencias, TE = m.Tesoreria, IF = e.InversionesFinCPEjercicio;
  const auto poner = [&r](int n, double Valor, const QString& Formula) {
    TRatioAnalisis& x = r[n - 1];
    x.Calculado = true;
    x.Valor = Redondear(2, Valor);
    x.Formula = Formula;
    x.Cantidad = A(x.Valor);
  };
  // Each test in order: a later match overwrites an earlier one.
  const auto veredicto = [&r](int n, bool Cumple, const char* Texto, bool Rojo) {
    if (!Cumple) return;
    r[n - 1].Veredicto = QString::fromUtf8(Texto);
    r[n - 1].Rojo = Rojo;
  };
  // Comparing whole hundredths makes the equality tests below dependable: a quotient of 0.996 is
  // stored as 1.00, becomes 100 and matches the test for exactly 100.
  const auto v = [&r](int n) { return H(r[n - 1].Valor); };
  const double activo = RedondearImporte(AC + ANC);
  if (PC != 0) {
    // With current assets of 150 and current liabilities of 100 the value is 1.50, read as 150,
    // and the verdict is the one for 100 to 200. Both limits belong to that middle band.
    poner(1, AC / PC, A(AC) + QStringLiteral(" / ") + A(PC) + QStringLiteral(" = "));
    veredicto(1, v(1) < 100, "Podemos tener problemas para pagar las deudas exigibles a corto plazo.", true);
    veredicto(1, v(1) > 200, "Tenemos un exceso de capitales inaplicados, y por tanto una menor rentabilidad total.",
              false);
    veredicto(1, v(1) >= 100 && v(1) <= 200,
              "La liquidez es suficiente para atender el pago de las deudas que venzan a corto plazo.", false);
    poner(2, (AC - EX) / PC,
          QStringLiteral("( ") + A(AC) + QStringLiteral(" - ") + A(EX) + QStringLiteral(" ) / ") + A(PC) +
              QStringLiteral(" = "));
    veredicto(2, v(2) == 100, "Se tiene capacidad para hacer frente a sus necesidades a corto plazo.", false);
    veredicto(2, v(2) < 100, "Se corre el riesto de no cumplir con las obligaciones a corto plazo.", true);
    veredicto(2, v(2) > 100, "Se corre el riesgo de tener activos ociosos.", false);
    poner(3, (TE + IF) / PC,
          QStringLiteral("( ") + A(TE) + QStringLiteral(" + ") + A(IF) + QStringLiteral(" ) / ") + A(PC) +
              QStringLiteral(" = "));
    veredicto(3, v(3) < 10, "Podemos tener dificultades de tesoreria para hacer frente a los pagos.", true);
    veredicto(3, v(3) >= 10 && v(3) <= 30,
              "Tenemos buena salud en cuanto a tesoreria y fondos para hacer frenta a pago.", false);
    veredicto(3, v(3) > 30,
              "No se estan empleando adecuadamente los recursos, puesto que hay un exceso de tesoreria.", false);
  }
  // The sum is tested, not each debt, so a company with only long-term debt still gets ratios 4
  // and 6. With assets of 1000 and debts of 350 and 250, ratio 4 is 1.67 and ratio 6 is 0.58.
  if (RedondearImporte(PC + PNC) != 0) {
    poner(4, (AC + ANC) / (PC + PNC),
          A(activo) + QStringLiteral(" / ( ") + A(PC) + QStringLiteral(" + ") + A(PNC) + QStringLiteral(" )  = "));
    veredicto(4, v(4) > 200,
              "Ofrecemos una garantía adecuada a acredores teniendo bienes y derechos de cobro para pagar las "
              "deudas contraídas.",
              false);
    veredicto(4, v(4) >= 100 && v(4) <= 200, "Podemos estar demasiado vinculados a nuestro acreedores.", false);
    veredicto(4, v(4) < 100, "Estamos técnicamente en QUIEBRA.", true);
    poner(6, PC / (PC + PNC),
          A(PC) + QStringLiteral(" / ( ") + A(PC) + QStringLiteral(" + ") + A(PNC) + QStringLiteral(" ) = "));
    // The text is general advice and appears whatever the value, as it does for ratio 8.
    veredicto(6, true,
              "Se considera como valor aconsejable para este ratio que esté comprendido entre  0.20 y 0.50.", false);
  }
  if (PN != 0) {
    poner(5, (PC + PNC) / PN,
          QStringLiteral("( ") + A(PC) + QStringLiteral(" + ") + A(PNC) + QStringLiteral(" ) / ") + A(PN) +
              QStringLiteral(" = "));
    veredicto(5, v(5) < 50, "La empresa tiene recursos ociosos.", false);
    veredicto(5, v(5) == 50, "El nivel de endeudamiento es adecuado.", false);
    veredicto(5, v(5) > 50, "Estamos perdiendo autonomía financiera y el volumen de deudas es excesivo.", true);
  }
  if (ANC != 0) {
    poner(7, (PNC + PN) / ANC,
          QStringLiteral("(") + A(PNC) + QStringLiteral(" + ") + A(PN) + QStringLiteral(" ) / ") + A(ANC) +
              QStringLiteral(" = "));
    veredicto(7, v(7) > 100,
              "La estructura fija y parte del activo corriente esta financiado con recursos estables.", false);
    veredicto(7, v(7) == 100, "Situación de Equilibrio.", false);
    veredicto(7, v(7) < 100, "Estamos financiando una parte del inmovilizado con exigible a corto plazo.", true);
  }
  if (activo != 0) {
    poner(8, PN / (AC + ANC), A(PN) + QStringLiteral(" / ") + A(activo) + QStringLiteral(" = "));
    veredicto(8, true, "Se recomienda que el resultado sea superior a 0.50.", false);
  }
  // This one is an amount and not a quotient, so it has no divisor to test and is calculated on
  // every call; its hundredths are cents.
  poner(9, AC - PC, A(AC) + QStringLiteral(" - ") + A(PC) + QStringLiteral(" = "));
  veredicto(9, v(9) > 0,
            "Podemos atender los pagos a corto plazo y seguir desarrollando nuestra actividad con normalidad.",
            false);
  veredicto(9, v(9) < 0,
            "No tenemos suficientes recursos para hacer frente a las obligaciones de pago mas inmediatas.", true);
  veredicto(9, v(9) == 0, "Situación de equilibrio.", false);
  return r;
}

namespace {

// The member pointers let one body serve both returns: the caller picks which mass is divided by
// which. A numerator of 50 over 1000 gives 5.00, already a percentage.
TRentabilidad Rentabilidad(const QList<TMasasAnalisis>& Masas, double TMasasAnalisis::*Numerador,
                           double TMasasAnalisis::*Divisor, const char* Analisis) {
  TRentabilidad r;
  for (const TMasasAnalisis& m : Masas)
    r.Valores << (m.*Divisor != 0 ? Redondear(2, m.*Numerador / (m.*Divisor) * 100) : 0.0);
  // The captions describe the first slot, so the chosen period must be first in the list. On an
  // empty list value(0) supplies zeros, and the captions show a return of 0.
  const TMasasAnalisis primero = Masas.value(0);
  r.Importe = QStringLiteral("(") + A(primero.*Numerador) + QStringLiteral(" / ") + A(primero.*Divisor) +
              QStringLiteral(")  x 100 = ");
  r.Valor = A(r.Valores.value(0)) + QStringLiteral(" %");
  r.Analisis = QString::fromUtf8(Analisis);
  return r;
}

}  // namespace

TRentabilidad RentabilidadEconomica(const QList<TMasasAnalisis>& Masas) {
  return Rentabilidad(Masas, &TMasasAnalisis::BAII, &TMasasAnalisis::ActivoTotal,
                      "Nos indica el beneficio que obtiene la empresa por cada 100 unidades económicas invertidas "
                      "en el activo. Mejor cuanto mayor sea el valor.");
}

TRentabilidad RentabilidadFinanciera(const QList<TMasasAnalisis>& Masas) {
  return Rentabilidad(Masas, &TMasasAnalisis::BNeto, &TMasasAnalisis::PatrimonioNeto,
                      "Nos indica que porcentaje de rentabilidad obtienen los Fondos Propios. Mejor cuanto mayor "
                      "sea el valor.");
}
