// The statement engine over the journal: the entry sets of Doble, the
// previous year's dates, the sums per account against the per-line order,
// the check of unassigned accounts, the totals of the PYME balance sheet,
// and on the local engine and Firebird the worked example to the cent, its
// document 5 and a statement count that does not grow with the journal.

#include <random>

#include "EstadosPrueba.h"
#include "accounting/Asiento.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/CalculoEstado.h"
#include "support/EjemploEstados.h"

namespace {

using namespace estados_prueba;

// Turns an amount into whole cents so that sums of doubles can be compared exactly: 3049.80 gives
// 304980. Halves round away from zero, for debits and credits alike.
qint64 C(double v) { return std::llround(v * 100); }

// ---- Pure rules ----

TEST(FechaFinalAnterior, MismoDiaOEjercicioCompleto) {
  // The previous period ends on 31 December 2014. With false the day and month of the given date
  // are carried to that year, 20150630 to 20140630; with true the period's own last day is taken,
  // whatever the date.
  TPeriodosLeidos p;
  p.AnoFinal = 2014;
  p.MesFinal = 12;
  p.DiaFinal = 31;
  EXPECT_EQ(FechaFinalAnterior(p, 20150630, false), 20140630);
  EXPECT_EQ(FechaFinalAnterior(p, 20150630, true), 20141231);
  // A 29 February carried to a year without one: an upper bound all the
  // same.
  p.AnoFinal = 2015;
  // 20150229 is no calendar date, but dates are compared as plain numbers: it lies above 20150228
  // and below 20150301, so it takes in the whole of February and nothing of March.
  EXPECT_EQ(FechaFinalAnterior(p, 20160229, false), 20150229);
}

// Each row gives the rule, the application name, the installation number and the expected answer.
// Installation 2 tells the two rules apart: the first accepts it, the second does not but accepts
// 3. Under Nunca neither the name nor the number can turn the mode on.
TEST(ModoSinContabilidad, PorPantalla) {
  TMiembroEstado m;
  for (const auto& [modo, aplicacion, instalacion, esperado] :
       {std::tuple{TSinContabilidad::VeroVaOInstalacion, "DUVURO", 0, false},
        std::tuple{TSinContabilidad::VeroVaOInstalacion, "VEROVA", 0, true},
        std::tuple{TSinContabilidad::VeroVaOInstalacion, "DUVURO", 2, true},
        std::tuple{TSinContabilidad::VeroVaOUnoTres, "DUVURO", 2, false},
        std::tuple{TSinContabilidad::VeroVaOUnoTres, "DUVURO", 3, true},
        std::tuple{TSinContabilidad::VeroVaOUnoTres, "VEROVA", 0, true},
        std::tuple{TSinContabilidad::Nunca, "VEROVA", 1, false}}) {
    m.SinContabilidad = modo;
    EXPECT_EQ(ModoSinContabilidad(m, QString::fromLatin1(aplicacion), instalacion), esperado)
        << aplicacion << " " << instalacion;
  }
  // Ties the table to the real member: a change of its rule would alter when the PYME balance
  // sheet runs without accounting, and no row above would notice.
  EXPECT_EQ(MiembroBalancePyme().SinContabilidad, TSinContabilidad::VeroVaOInstalacion);
}

// The condition is optional: 4 yields none, shown here as "-", so no restriction on DOB is added.
// 0 and 1 give the same text.
TEST(CondicionDoble, Textos) {
  const auto texto = [](int d) {
    const std::optional<TCondicion> c = CondicionDobleEstado(d);
    return c ? c->Textos().join('|').toStdString() : std::string("-");
  };
  // An unmarked line may hold an empty text, a blank or NULL. NULL needs its own test because in
  // SQL a comparison with = is never true for it, and those lines would drop out of the sums.
  EXPECT_EQ(texto(0), "(DOB='' OR DOB=' ' OR DOB IS NULL)");
  EXPECT_EQ(texto(1), "(DOB='' OR DOB=' ' OR DOB IS NULL)");
  EXPECT_EQ(texto(2), "(DOB='' OR DOB=' ' OR DOB IS NULL OR DOB='*')");
  EXPECT_EQ(texto(3), "DOB='*'");
  EXPECT_EQ(texto(4), "-");
}

// Builds a definition from rows of line number and account list, without a database, using the
// marks of the balance family.
TDefinicionLibro Definicion(const QList<TFilaDefinicion>& f) {
  return TDefinicionLibro(f, MarcasFamilia(TFamiliaLibro::Balance));
}

TEST(ImportesDefinicion, SignosMarcasYSolapes) {
  const TRedondeoEstado r(false);
  // Balances are debit minus credit, so the supplier account is negative and the customer accounts
  // positive. The line's side then decides whether the sign is turned.
  const QMap<QString, double> saldos = {{"40000000", -210.33}, {"43000001", 300.0}, {"43100000", 200.0},
                                        {"57200000", 50.0},    {"57300000", -80.0}};
  const TDefinicionLibro d = Definicion({{11, "430,-431", {}},
                                         {12, "43,430", {}},
                                         {17, "*572", {}},
                                         {18, "*573", {}},
                                         {131, "400", {}},
                                         {132, "-400", {}},
                                         {140, "*572", {}},
                                         {201, "43", {}},
                                         {301, "*573", {}}});
  const QMap<int, double> l = ImportesDefinicion(d, saldos, TSignoEstado::PorLado, r);
  EXPECT_EQ(C(l.value(11)), 10000);   // 300 − 200
  EXPECT_EQ(C(l.value(12)), 80000);   // an account in two items counts twice
  EXPECT_EQ(C(l.value(17)), 5000);    // positive: in
  EXPECT_EQ(C(l.value(18)), 0);       // negative: out
  EXPECT_EQ(C(l.value(131)), 21033);  // credit-natured side
  EXPECT_EQ(C(l.value(132)), -21033);
  EXPECT_EQ(C(l.value(140)), 0);      // C − D of 572 is −50
  EXPECT_EQ(C(l.value(201)), 50000);  // side 3 debit-natured
  EXPECT_EQ(C(l.value(301)), 8000);   // side 4 credit-natured: 80 > 0
  // The profit and loss: credit minus debit everywhere.
  EXPECT_EQ(C(ImportesDefinicion(d, saldos, TSignoEstado::HaberMenosDebe, r).value(11)), -10000);
}

// The leading comma in ",430" leaves an empty item. Taken as a prefix it would match every account
// and the check could never fail, so it has to be ignored. An account under a "*" item counts as
// assigned, and of two unassigned ones the first in the list is returned.
TEST(CuentaNoAsignada, LaPrimeraEnOrdenSinItemVacio) {
  const TDefinicionLibro d = Definicion({{11, ",430", {}}, {17, "*572", {}}});
  EXPECT_EQ(CuentaNoAsignada(d, {"43000000", "57200000"}, 8), QString());
  EXPECT_EQ(CuentaNoAsignada(d, {"43000000", "47200000", "48000000"}, 8), QStringLiteral("47200000"));
}

// The sums per account give the same cents as adding every journal line
// to every item it matches, one line at a time, rounded after each
// addition.
TEST(SaldosPorCuenta, MismosCentimosQueLineaALinea) {
  // The fixed seed makes a failure repeatable with the same standard library.
  std::mt19937 azar(164);
  const TRedondeoEstado r(false);
  const QStringList cuentas = {"10000000", "12900000", "40000001", "40000002", "43000001",
                               "43100000", "57200000", "57300000", "60000000", "70000000"};
  const TDefinicionLibro d =
      Definicion({{11, "430,-431", {}}, {17, "*572,*573", {}}, {104, "1", {}}, {111, "129,6,7", {}},
                  {131, "400,-4000000", {}}, {132, ",40", {}}});
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    QList<TApunteEstado> apuntes;
    std::uniform_int_distribution<int> cuenta(0, static_cast<int>(cuentas.size()) - 1), centimos(-500000, 500000);
    for (int i = 0; i < 300; ++i) {
      const int c = centimos(azar);
      // One signed number becomes one journal line: -12345 is a credit of 123.45 with no debit.
      // Drawing whole cents keeps fractions of a cent out of the input.
      apuntes.append({cuentas.at(cuenta(azar)), c > 0 ? c / 100.0 : 0.0, c < 0 ? -c / 100.0 : 0.0});
    }
    std::shuffle(apuntes.begin(), apuntes.end(), azar);
    // Line by line, as the per-line order adds.
    QMap<int, double> esperado;
    for (auto l = d.Lineas().cbegin(); l != d.Lineas().cend(); ++l) {
      // Testing for side 1 is enough for this definition, where 11 and 17 are debit-natured and
      // 104 to 132 credit-natured. Side 3 is debit-natured too, so a line such as 201 would need
      // this test widened.
      const bool deudor = LadoLineaLibro(l.key()).Lado == 1;
      double linea = 0;
      for (const TElementoLista& e : l.value()) {
        double suma = 0;
        for (const TApunteEstado& a : apuntes)
          if (a.Cuenta.startsWith(e.Cuentas)) {
            const double dh = (deudor != e.Negativo) ? a.Debe - a.Haber : a.Haber - a.Debe;
            suma = r(suma + dh);
          }
        // The condition can only be judged once the item's whole sum is known; judged line by
        // line, it would drop single credits of an account whose balance is positive.
        if (e.Saldo && !(suma > 0)) continue;
        linea = r(linea + suma);
      }
      // Lines that come to zero are stored too, so the comparison below covers the whole
      // definition.
      esperado.insert(l.key(), linea);
    }
    const QMap<int, double> obtenido = ImportesDefinicion(d, SaldosPorCuenta(apuntes, 8, r), TSignoEstado::PorLado, r);
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
      ASSERT_EQ(C(obtenido.value(it.key())), C(it.value())) << "vuelta " << vuelta << " línea " << it.key();
  }
}

TEST(BalancePyme, LineasTotalesYEtiquetas) {
  const TMiembroEstado& m = MiembroBalancePyme();
  int activo = 0, pasivo = 0, ocultas = 0;
  for (const TLineaMiembro& l : m.Lineas) {
    // Hidden lines are taken out first because the breakdown boxes, such as CA31, also begin with
    // CA and would otherwise be counted as assets.
    if (l.Oculta)
      ++ocultas;
    else if (l.Nombre.startsWith(QLatin1String("CA")))
      ++activo;
    else
      ++pasivo;
  }
  EXPECT_EQ(activo, 21);
  EXPECT_EQ(pasivo, 40);
  EXPECT_EQ(ocultas, 10);
  EXPECT_EQ(m.Totales.size(), 13);
  EXPECT_EQ(m.Lineas.first().Nombre, QStringLiteral("CA01"));
  // 21 + 40 + 10 lines make 71, so this is index 31: the liabilities side has to begin there and
  // fill the rest of the list.
  EXPECT_EQ(m.Lineas.at(m.Lineas.size() - 40).Titulo, QStringLiteral("A) PATRIMONIO NETO"));
  // CP35 to CP37 on page 2, CP38 to CP40 on page 3, the breakdown boxes on
  // none.
  const QStringList p2 = EtiquetasPagina(m, 2), p3 = EtiquetasPagina(m, 3), p1 = EtiquetasPagina(m, 1);
  for (const char* e : {"EtiCP35AC", "EtiCP36NO", "EtiCP37AN", "EtiCP22AC"}) EXPECT_TRUE(p2.contains(e)) << e;
  for (const char* e : {"EtiCP38AC", "EtiCP39AN", "EtiCP40NO", "EtiCP23AC", "EtiCP34AC"}) EXPECT_TRUE(p3.contains(e)) << e;
  EXPECT_TRUE(p1.contains("EtiEuros"));
  EXPECT_FALSE(p2.contains("EtiEuros"));
  for (const QStringList& p : {p1, p2, p3}) EXPECT_FALSE(p.contains("EtiCA31AC"));
  // A label is "Eti" plus the line plus the column, so each visible line brings three (AC, AN, NO)
  // on top of the page's own labels. Pages 2 and 3 share the 40 lines of the liabilities side, 25
  // and 15.
  EXPECT_EQ(p1.size(), 6 + 21 * 3);
  EXPECT_EQ(p2.size(), 5 + 25 * 3);
  EXPECT_EQ(p3.size(), 5 + 15 * 3);
}

TEST(BalancePyme, DesgloseYLineasFueraDeTotal) {
  const TMiembroEstado& m = MiembroBalancePyme();
  const TRedondeoEstado r(false);
  QMap<QString, double> i;
  // The breakdown of CA02 through its boxes, as the dialog's caller sets it.
  i["CA30AC"] = 100.10;
  i["CA31AC"] = 23.45;
  i["CA02AC"] = r(i["CA30AC"] + i["CA31AC"]);
  // These four amounts are conspicuous on purpose. Had one entered a total, CA18 or CP34 would no
  // longer be 123.55, or one of the totals expected at 0 below would show it.
  i["CA20AC"] = 999;
  i["CA21AC"] = 888;
  i["CP38AC"] = 777;
  i["CP39AC"] = 666;
  i["CP04AC"] = 123.55;
  // Writes the totals into the same map. It has to run again after each change to a box, as below,
  // or the balance check would read the old totals.
  AplicarTotales(m, i, r);
  EXPECT_EQ(C(i["CA01AC"]), 12355);
  EXPECT_EQ(C(i["CA18AC"]), 12355);
  EXPECT_EQ(C(i["CA10AC"]), 0);
  EXPECT_EQ(C(i["CA08AC"]), 0);
  EXPECT_EQ(C(i["CP30AC"]), 0);
  EXPECT_EQ(C(i["CP34AC"]), 12355);
  EXPECT_TRUE(BalanceCuadra(m, i, "AC", r));
  // One cent of difference breaks the balance, while 123.554 further down is rounded to 123.55 and
  // balances again.
  i["CP04AC"] = 123.56;
  AplicarTotales(m, i, r);
  EXPECT_FALSE(BalanceCuadra(m, i, "AC", r));
  i["CP04AC"] = 123.554;
  AplicarTotales(m, i, r);
  EXPECT_TRUE(BalanceCuadra(m, i, "AC", r));
}

TEST(BalancePyme, TextosDeImpresion) {
  // The screen prints in euros, the currency it sets on activation.
  TAplicacion a;
  // The currency is not an argument of TextosPagina, so it is set before the first call.
  a.Moneda = MoEuros;
  // Amounts and notes come in separate maps, both keyed by box. CP04 appears in each although it
  // belongs to page 2, to show that the page's lines decide what is printed and not the keys
  // received.
  const QMap<QString, QString> t1 = TextosPagina(MiembroBalancePyme(), 1,
                                                 {{"CA17AC", 3049.80}, {"CA09AC", 0.0}, {"CA11AN", -1234567.5},
                                                  {"CA31AC", 5.0}, {"CP04AC", 3000.0}},
                                                 {{"CA17NO", "N4"}, {"CP04NO", "N9"}});
  EXPECT_EQ(t1.value("EtiCA17AC"), QStringLiteral("3.049,80"));
  EXPECT_EQ(t1.value("EtiCA11AN"), QStringLiteral("-1.234.567,50"));
  EXPECT_EQ(t1.value("EtiCA17NO"), QStringLiteral("N4"));
  EXPECT_EQ(t1.value("EtiEuros"), QStringLiteral("X"));
  // Zero amounts and hidden boxes stay blank; other pages' lines are not
  // on this one.
  EXPECT_FALSE(t1.contains("EtiCA09AC"));
  EXPECT_FALSE(t1.contains("EtiCA31AC"));
  EXPECT_FALSE(t1.contains("EtiCP04AC"));
  const QMap<QString, QString> t2 = TextosPagina(MiembroBalancePyme(), 2, {{"CP04AC", 3000.0}}, {{"CP04NO", "N9"}});
  EXPECT_EQ(t2.value("EtiCP04AC"), QStringLiteral("3.000,00"));
  EXPECT_EQ(t2.value("EtiCP04NO"), QStringLiteral("N9"));
  EXPECT_FALSE(t2.contains("EtiEuros"));
}

// ---- On the engines ----

// The worked example: period code of the test, its six entries, the
// closing engine's regularisation and closing, kinds 13 and 14.
class EjemploBalance : public EjemploEstadosBD {
 protected:
  using EjemploEstadosBD::Lineas;
  // Writes the expected lines as "account debit credit" in cents. Declaring this overload would
  // hide the base class's Lineas, which takes an entry type; the using declaration above keeps
  // both callable.
  static QStringList Lineas(const QList<TLineaEjemplo>& l) {
    QStringList r;
    for (const TLineaEjemplo& e : l) r << QStringLiteral("%1 %2 %3").arg(e.Cuenta).arg(C(e.Debe)).arg(C(e.Haber));
    return r;
  }
  // The whole computation of the current column, as the screen runs it.
  QMap<QString, double> Calcular(const TSeleccionEstado& s) {
    TCalculoEstado calculo(MiembroBalancePyme());
    // The definition is read before the check and the sums, since both work from its account
    // lists.
    calculo.LeerDefinicionLibro();
    EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(s));
    QMap<QString, double> i;
    TraspasarImportes(MiembroBalancePyme(), calculo.SumarSaldosActual(s), {}, true, i);
    AplicarTotales(MiembroBalancePyme(), i, calculo.Redondeo());
    return i;
  }
};

TEST_P(EjemploBalance, ElCierreGeneraLasLineasDelEjemplo) {
  Preparar();
  // Entry type 4 is the regularisation and 5 the closing. Comparing the text of the lines checks
  // accounts, sides and cents together.
  EXPECT_EQ(Lineas(4), Lineas(RegularizacionEjemploEstados()));
  EXPECT_EQ(Lineas(5), Lineas(CierreEjemploEstados()));
  // The period is read again so that PeriodoActual shows what the closing stored, here the number
  // of its document.
  ASSERT_TRUE(LeerPeriodo(QStringLiteral("2015")));
  EXPECT_NE(PeriodoActual().DocumentoCierre, 0);
}

struct CasoEjemplo {
  const char* campo;
  qint64 centimos;
};

TEST_P(EjemploBalance, CasillasAlCentimoYDocumento5) {
  Preparar();
  const QMap<QString, double> i = Calcular(Seleccion());
  // The figures tie up: 500.05 + 3,049.80 = 3,549.85 of assets, against 3,000.00 + 339.52 of
  // equity and 210.33 of liabilities.
  for (const CasoEjemplo& c : {CasoEjemplo{"CA08AC", 354985}, {"CA10AC", 50005}, {"CA11AC", 50005},
                               {"CA17AC", 304980}, {"CA18AC", 354985}, {"CP01AC", 333952}, {"CP02AC", 333952},
                               {"CP03AC", 300000}, {"CP04AC", 300000}, {"CP11AC", 33952}, {"CP23AC", 21033},
                               {"CP30AC", 21033}, {"CP31AC", 21033}, {"CP26AC", 0}, {"CP34AC", 354985},
                               {"CA01AC", 0}, {"CA09AC", 0}})
    EXPECT_EQ(C(i.value(QString::fromLatin1(c.campo))), c.centimos) << c.campo;
  EXPECT_TRUE(BalanceCuadra(MiembroBalancePyme(), i, "AC", TRedondeoEstado(false)));
  // The fields in the screen's order, saved under the member's rule.
  QList<TCampoDocumento> campos;
  // Three fields per line, except that a hidden box has no note. Boxes missing from the map, the
  // notes among them, go in with amount 0.
  for (const TLineaMiembro& l : MiembroBalancePyme().Lineas)
    for (const char* col : {"AC", "AN", "NO"})
      if (!(l.Oculta && QLatin1String(col) == QLatin1String("NO")))
        campos << TCampoDocumento{l.Nombre + QLatin1String(col), i.value(l.Nombre + QLatin1String(col)), {}};
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar(
      "2015", 5, FilasDocumento(MiembroBalancePyme().Familia, MiembroBalancePyme().Regla, campos), error));
  QStringList filas;
  for (const QVariantList& f : Filas(410, "CAS,IMP,TEX", "CAS"))
    filas << QStringLiteral("%1=%2%3").arg(f[0].toInt()).arg(C(f[1].toDouble())).arg(f[2].toString().trimmed());
  // Assets are stored under their own number and liabilities under 3000 plus theirs, so CP04 is
  // 3004. Boxes at zero leave no row, such as CA09 and CP26, but CA01 is kept with 0.
  EXPECT_EQ(filas, (QStringList{"1=0", "8=354985", "10=50005", "11=50005", "17=304980", "18=354985", "3001=333952",
                                "3002=333952", "3003=300000", "3004=300000", "3011=33952", "3023=21033",
                                "3030=21033", "3031=21033", "3034=354985"}));
}

TEST_P(EjemploBalance, CualquierCodigoDePeriodo) {
  // The code holds no full year, so the calculation cannot take its dates from it; the total has
  // to be the same as with "2015".
  Preparar("E15");
  EXPECT_EQ(C(Calcular(Seleccion("E15")).value("CA18AC")), 354985);
}

TEST_P(EjemploBalance, CuentaNoAsignadaAvisaUnaVez) {
  Preparar();
  // Two unassigned accounts are posted, yet a single message is expected, naming the lower one.
  Asiento("2015", "A", 90, 20150701, {{"47200000", 10, 0}, {"57200000", 0, 10}});
  Asiento("2015", "A", 91, 20150702, {{"48000000", 10, 0}, {"57200000", 0, 10}});
  TCalculoEstado calculo(MiembroBalancePyme());
  calculo.LeerDefinicionLibro();
  // Empties the message list so that only what the check itself says is compared.
  Mensajes().Limpiar();
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La cuenta 47200000 no está asignada a ningún apartado del Libro "
                                             "Oficial|Puede configurar la cuenta en el botón F9"});
}

// "A la fecha" bounds the check too: an account used only after it passes.
TEST_P(EjemploBalance, LaComprobacionMiraSoloLasFechas) {
  Preparar();
  Asiento("2015", "A", 90, 20151201, {{"47200000", 10, 0}, {"57200000", 0, 10}});
  TCalculoEstado calculo(MiembroBalancePyme());
  calculo.LeerDefinicionLibro();
  TSeleccionEstado s = Seleccion();
  // The day before the entry on 47200000, so the check does not see that account.
  s.FechaFinal = 20151130;
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(s));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(EjemploBalance, DobleSeleccionaLosAsientosMarcados) {
  Preparar();
  // Four more lines on 430, marked "", " ", NULL and "*".
  Asiento("2016", "B", 1, 20150801, {{"43000000", 1, 0}}, "");
  // The amounts 1, 10, 100 and 1000 make each line recognisable in the sum. The lines carry period
  // 2016 but a date in 2015 and are still expected in the totals: the date selects them, not the
  // period code.
  Asiento("2016", "B", 2, 20150801, {{"43000000", 10, 0}}, " ");
  Asiento("2016", "B", 3, 20150801, {{"43000000", 100, 0}}, "");
  // The mark is passed to Asiento as text, so NULL is set afterwards with a direct update.
  Sql(QStringLiteral("UPDATE \"%1\" SET DOB=NULL WHERE SER='B' AND COD=3").arg(Tabla(7)));
  Asiento("2016", "B", 4, 20150801, {{"43000000", 1000, 0}}, "*");
  TCalculoEstado calculo(MiembroBalancePyme());
  calculo.FijarDefinicion(TDefinicionLibro({{11, "430", {}}}, MarcasFamilia(TFamiliaLibro::Balance)));
  // 500.05 is the example's own balance on 430, all unmarked. Set 1 adds 111.00, set 2 adds
  // 1,111.00, and set 3 leaves only the marked 1,000.00.
  for (const auto& [doble, lineas, centimos] : {std::tuple{1, 3, 50005 + 11100}, std::tuple{2, 4, 50005 + 111100},
                                                std::tuple{3, 1, 100000}}) {
    TSeleccionEstado s = Seleccion();
    s.Doble = doble;
    TCadenaFiltro f = CondicionSumasEstado(MiembroBalancePyme(), s);
    // Narrows only the line count to the new series; the sum below runs over all series and so
    // includes the example's balance.
    f << Igual(QStringLiteral("SER"), QStringLiteral("B"));
    EXPECT_EQ(LeerApuntesEstado(7, f).size(), lineas) << doble;
    EXPECT_EQ(C(calculo.SumarSaldosActual(s).value(11)), centimos) << doble;
  }
}

TEST_P(EjemploBalance, ActividadSinSeriesDaCeros) {
  Preparar();
  TCalculoEstado calculo(MiembroBalancePyme());
  calculo.LeerDefinicionLibro();
  TSeleccionEstado s = Seleccion();
  // An activity without series must select nothing rather than lift the filter. Activity 0 is the
  // one that means no filter, and it brings the full 3,049.80 back.
  s.Actividad = 7;
  for (double v : calculo.SumarSaldosActual(s)) EXPECT_EQ(C(v), 0);
  s.Actividad = 0;
  EXPECT_EQ(C(calculo.SumarSaldosActual(s).value(17)), 304980);
}

// The previous year of 2008: the opening entry of the first day.
TEST_P(EjemploBalance, AperturaDelPrimerDia) {
  Preparar();
  TCalculoEstado calculo(MiembroBalancePyme());
  calculo.LeerDefinicionLibro();
  const QMap<int, double> a = calculo.SumarSaldosApertura(Seleccion());
  // Only the opening entry counts: cash and capital stand at 3,000.00 each and customers at 0,
  // because their lines come later in the year.
  EXPECT_EQ(C(a.value(17)), 300000);
  EXPECT_EQ(C(a.value(104)), 300000);
  EXPECT_EQ(C(a.value(11)), 0);
}

// A previous period kept in a company that cannot be attached leaves the
// column at 0, with no window.
TEST_P(EjemploBalance, BaseAnteriorQueNoSeAdjuntaDejaCeros) {
  Preparar();
  TCalculoEstado calculo(MiembroBalancePyme());
  calculo.LeerDefinicionLibro();
  // A name that does not exist, one with path characters and one that starts with a digit all end
  // the same way: an empty map, which reads as 0 for any line. The empty code below stays in the
  // current company and gives the normal sum.
  for (const char* codigo : {"NOEXIS", "../EMP1", "1ABC"}) {
    const QMap<int, double> r = calculo.SumarSaldosAnterior(*a, Seleccion(), QString::fromLatin1(codigo));
    EXPECT_TRUE(r.isEmpty()) << codigo;
  }
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(C(calculo.SumarSaldosAnterior(*a, Seleccion(), QString()).value(17)), 304980);
}

// One query per column whatever the size of the journal or the chart.
TEST_P(EjemploBalance, SentenciasNoCrecenConElDiario) {
  Preparar();
  TCalculoEstado calculo(MiembroBalancePyme());
  calculo.LeerDefinicionLibro();
  // Counts statements as a difference of the connection's counter, since the preparation has
  // already run some. The definition is read outside and is not part of the count.
  const auto sentencias = [&] {
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
    calculo.SumarSaldosActual(Seleccion());
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  const int pocas = sentencias();
  // 300 subaccounts of 430 and 10,000 more lines.
  TTransaccionBD t(bd->Conexion());
  for (int i = 0; i < 5000; ++i) {
    // The remainder spreads 5,000 entries over 43000000 to 43000299, and each entry has a second
    // line on 57200000 so that it balances.
    const QString cuenta = QStringLiteral("430%1").arg(i % 300, 5, 10, QLatin1Char('0'));
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
             {"2015", "Z", i, 1, 20150801, cuenta, 1.0, 0.0, "", 0});
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
             {"2015", "Z", i, 2, 20150801, "57200000", 0.0, 1.0, "", 0});
  }
  ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  EXPECT_EQ(sentencias(), pocas);
  EXPECT_EQ(C(calculo.SumarSaldosActual(Seleccion()).value(11)), 50005 + 500000);
}

// Runs each test of the fixture once per engine; the pure rules above need no database and run
// once.
INSTANTIATE_TEST_SUITE_P(Motores, EjemploBalance, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
