// The PYME balance sheet benchmark: the working year (100,000 entry lines
// by default) made on a fresh company, then the balance sheet of period
// "2015" computed as screen 80 computes it (the check of unassigned
// accounts, then the current and the previous column, each one query
// ordered by account summed per account and matched against the
// definition items), beside the floor of one SQL pass reading the same
// file-7 rows in the same order for each column; then the PYME profit and
// loss account of the same period as screen 67 computes it (the check of
// groups 6 and 7, both columns without the profit-and-loss entries), beside
// its own pass per column; then the abbreviated profit and loss account as
// screen 23 computes it (the same lines as kind 15, both columns), beside
// the same passes; then the normal profit and loss account as screen 82
// computes it (kind 18, the exercise's own lines, both columns), beside
// the same passes; then the normal balance sheet as screen 149 computes it
// (kind 17, both sides and both columns of the exercise's own lines),
// beside the balance sheet's passes; then the official balance sheet of the 1990
// chart as screen 38 computes it (the check outside groups 6 and 7, both
// columns, the texts of its two page forms) and its profit and loss account
// as screen 37 does (the check of groups 6 and 7, both columns, the form's
// results), each beside one pass per column; and the PYME balance sheet and
// profit and loss of the 2014 forms as screens 250 and 251 compute them
// (the check, both columns, the exercise's own lines), beside the same
// passes.
// Prints the times, the floors and the ratios. It measures; it judges
// nothing.
//
//   banco_balance_pyme [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "ConsultasBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "statements/data/BalanceOficial1990.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/BalanceNormalCooperativa.h"
#include "statements/data/PerdidasGananciasNormalCooperativa.h"
#include "statements/data/BalancePyme2014.h"
#include "statements/data/PerdidasGananciasPyme2014.h"
#include "statements/data/BalanceSituacionNormal.h"
#include "statements/data/PerdidasGananciasAbreviado.h"
#include "statements/data/PerdidasGananciasNormal.h"
#include "statements/data/PerdidasGananciasOficial1990.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/PerdidasGananciasPyme.h"
#include "support/EmpresaPrueba.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const auto empresa = EmpresaDefinicionesBanco(argumentos);
    TEmpresaPantalla& e = *empresa;
    InsertarDefinicionesBanco(e, 14, BalanceBanco());
    // Kinds 13 and 15 over groups 6 and 7.
    for (int tip : {13, 15}) InsertarDefinicionesBanco(e, tip, PerdidasBanco());
    const TPeriodosLeidos periodo = PeriodoBanco();
    const int digitos = ParametrosActual().DigitosPlan;

    TSeleccionEstado s;
    s.Periodo = QStringLiteral("2015");
    s.FechaInicial = periodo.FechaInicial;
    s.FechaFinal = periodo.FechaFinal;
    s.DigitosPlan = digitos;
    QElapsedTimer t;
    t.restart();
    TCalculoEstado calculo(MiembroBalancePyme());
    calculo.LeerDefinicionLibro();
    // The working year's accounts are not all defined: the check runs
    // for its time, its answer is not the point here.
    const QString noAsignada =
        CuentaNoAsignada(calculo.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(MiembroBalancePyme(), s)),
                         digitos);
    QMap<QString, double> importes;
    TraspasarImportes(MiembroBalancePyme(), calculo.SumarSaldosActual(s),
                      calculo.SumarSaldosAnterior(*ObtenerAplicacion(), s, QString()), true, importes);
    AplicarTotales(MiembroBalancePyme(), importes, calculo.Redondeo());
    const double tiempo = Segundos(t);

    const QString sql = SqlApuntesBanco(e, QStringLiteral("CTA, DEB, HAB"), FechasBanco(periodo), 5, QStringLiteral("CTA"));
    int filas = 0, filas2 = 0;
    const double suelo = Suelo(e, sql, filas) + Suelo(e, sql, filas2);
    LineaBanco("Balance de Situación PYME (dos columnas)", tiempo, suelo, filas + filas2,
               QStringLiteral("total activo %1%2")
                   .arg(importes.value(QStringLiteral("CA18AC")), 0, 'f', 2)
                   .arg(noAsignada.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignada));

    t.restart();
    const TMiembroEstado& pyg = MiembroPerdidasGananciasPyme();
    TCalculoEstado calculoPyG(pyg);
    calculoPyG.LeerDefinicionLibro();
    const QString noAsignadaPyG =
        CuentaNoAsignada(calculoPyG.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(pyg, s)), digitos);
    QMap<QString, double> importesPyG;
    TraspasarImportes(pyg, calculoPyG.SumarSaldosActual(s),
                      calculoPyG.SumarSaldosAnterior(*ObtenerAplicacion(), s, QString()), true, importesPyG);
    AplicarTotales(pyg, importesPyG, calculoPyG.Redondeo());
    const double tiempoPyG = Segundos(t);
    const QString sqlPyG = SqlPerdidasBanco(e, periodo, digitos);
    int filasPyG = 0, filasPyG2 = 0;
    const double sueloPyG = Suelo(e, sqlPyG, filasPyG) + Suelo(e, sqlPyG, filasPyG2);
    LineaBanco("Pérdidas y Ganancias PYME (dos columnas)", tiempoPyG, sueloPyG, filasPyG + filasPyG2,
               QStringLiteral("resultado %1%2")
                   .arg(importesPyG.value(QStringLiteral("C21AC")), 0, 'f', 2)
                   .arg(noAsignadaPyG.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignadaPyG));

    // The 2014 editions: the same kinds, the exercise's own lines.
    for (const TMiembroEstado* m : {&MiembroBalancePyme2014(), &MiembroPerdidasGananciasPyme2014()}) {
      TSeleccionEstado s14 = s;
      s14.Ejercicio = s.Periodo;
      t.restart();
      TCalculoEstado calculo14(*m);
      calculo14.LeerDefinicionLibro();
      const QString sinAsignar =
          CuentaNoAsignada(calculo14.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(*m, s14)), digitos);
      QMap<QString, double> importes14;
      TraspasarImportes(*m, calculo14.SumarSaldosActual(s14),
                        calculo14.SumarSaldosAnterior(*ObtenerAplicacion(), s14, QString()), true, importes14);
      AplicarTotales(*m, importes14, calculo14.Redondeo());
      const double tiempo14 = Segundos(t);
      const bool balance = m->Familia == TFamiliaCasillas::Balance;
      int f1 = 0, f2 = 0;
      const double suelo14 = Suelo(e, balance ? sql : sqlPyG, f1) + Suelo(e, balance ? sql : sqlPyG, f2);
      LineaBanco(balance ? "Balance de Situación PYME 2014 (dos columnas)" : "Pérdidas y Ganancias PYME 2014 (dos columnas)",
                 tiempo14, suelo14, f1 + f2,
                 QStringLiteral("%1 %2%3")
                     .arg(balance ? QStringLiteral("total activo") : QStringLiteral("resultado"))
                     .arg(importes14.value(balance ? QStringLiteral("CA18AC") : QStringLiteral("C21AC")), 0, 'f', 2)
                     .arg(sinAsignar.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + sinAsignar));
    }

    t.restart();
    const TMiembroEstado& abr = MiembroPerdidasGananciasAbreviado();
    TCalculoEstado calculoAbr(abr);
    calculoAbr.LeerDefinicionLibro();
    const QString noAsignadaAbr =
        CuentaNoAsignada(calculoAbr.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(abr, s)), digitos);
    QMap<QString, double> importesAbr;
    TraspasarImportes(abr, calculoAbr.SumarSaldosActual(s),
                      calculoAbr.SumarSaldosAnterior(*ObtenerAplicacion(), s, QString()), true, importesAbr);
    AplicarTotales(abr, importesAbr, calculoAbr.Redondeo());
    const double tiempoAbr = Segundos(t);
    int filasAbr = 0, filasAbr2 = 0;
    const double sueloAbr = Suelo(e, sqlPyG, filasAbr) + Suelo(e, sqlPyG, filasAbr2);
    LineaBanco("Pérdidas y Ganancias abreviado (dos columnas)", tiempoAbr, sueloAbr, filasAbr + filasAbr2,
               QStringLiteral("resultado %1%2")
                   .arg(importesAbr.value(QStringLiteral("C21AC")), 0, 'f', 2)
                   .arg(noAsignadaAbr.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignadaAbr));

    // Kind 18, the normal profit and loss account, over groups 6 and 7.
    const QList<std::pair<int, const char*>> normal = {
        {3, "70,-708,-709"}, {5, "71"}, {8, "60,61"}, {13, "75"}, {16, "64"}, {20, "62"}, {21, "63"},
        {24, "68"}, {34, "76"}, {41, "66"}, {30, "67,77,69,79,65,72,73,74,78"}};
    InsertarDefinicionesBanco(e, 18, normal);
    t.restart();
    const TMiembroEstado& nor = MiembroPerdidasGananciasNormal();
    TSeleccionEstado sn = s;
    sn.Ejercicio = s.Periodo;
    TCalculoEstado calculoNor(nor);
    calculoNor.LeerDefinicionLibro();
    const QString noAsignadaNor =
        CuentaNoAsignada(calculoNor.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(nor, sn)), digitos);
    QMap<QString, double> importesNor;
    TraspasarImportes(nor, calculoNor.SumarSaldosActual(sn),
                      calculoNor.SumarSaldosAnterior(*ObtenerAplicacion(), sn, QString()), true, importesNor);
    AplicarTotales(nor, importesNor, calculoNor.Redondeo());
    const double tiempoNor = Segundos(t);
    int filasNor = 0, filasNor2 = 0;
    const double sueloNor = Suelo(e, sqlPyG, filasNor) + Suelo(e, sqlPyG, filasNor2);
    LineaBanco("Pérdidas y Ganancias normal (dos columnas)", tiempoNor, sueloNor, filasNor + filasNor2,
               QStringLiteral("resultado %1%2")
                   .arg(importesNor.value(QStringLiteral("C58AC")), 0, 'f', 2)
                   .arg(noAsignadaNor.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignadaNor));

    // Kind 32, the normal profit and loss of cooperatives (screen 272), on
    // the same lines.
    InsertarDefinicionesBanco(e, 32, normal);
    t.restart();
    const TMiembroEstado& pcoo = MiembroPerdidasGananciasNormalCooperativa();
    TCalculoEstado calculoPcoo(pcoo);
    calculoPcoo.LeerDefinicionLibro();
    const QString noAsignadaPcoo =
        CuentaNoAsignada(calculoPcoo.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(pcoo, sn)), digitos);
    QMap<QString, double> importesPcoo;
    TraspasarImportes(pcoo, calculoPcoo.SumarSaldosActual(sn),
                      calculoPcoo.SumarSaldosAnterior(*ObtenerAplicacion(), sn, QString()), true, importesPcoo);
    AplicarTotales(pcoo, importesPcoo, calculoPcoo.Redondeo());
    const double tiempoPcoo = Segundos(t);
    int filasPcoo = 0, filasPcoo2 = 0;
    const double sueloPcoo = Suelo(e, sqlPyG, filasPcoo) + Suelo(e, sqlPyG, filasPcoo2);
    LineaBanco("Pérdidas y Ganancias normal de cooperativas (dos columnas)", tiempoPcoo, sueloPcoo,
               filasPcoo + filasPcoo2,
               QStringLiteral("resultado %1%2")
                   .arg(importesPcoo.value(QStringLiteral("C61AC")), 0, 'f', 2)
                   .arg(noAsignadaPcoo.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignadaPcoo));

    // Kind 17, the normal balance sheet of screen 149, over both sides.
    const QList<std::pair<int, const char*>> situacion = {
        {10, "21,-281"}, {23, "25,26"}, {32, "30"}, {39, "43,-490"}, {41, "44,46,47"}, {53, "53,54"},
        {60, "*57"}, {104, "10"}, {108, "11"}, {115, "12,6,7"}, {122, "17"}, {143, "*57"}, {146, "52,58"},
        {149, "40"}, {151, "41,47,48,49,55,56"}};
    InsertarDefinicionesBanco(e, 17, situacion);
    t.restart();
    const TMiembroEstado& sit = MiembroBalanceSituacionNormal();
    TCalculoEstado calculoSit(sit);
    calculoSit.LeerDefinicionLibro();
    const QString noAsignadaSit =
        CuentaNoAsignada(calculoSit.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(sit, sn)), digitos);
    QMap<QString, double> importesSit;
    TraspasarImportes(sit, calculoSit.SumarSaldosActual(sn),
                      calculoSit.SumarSaldosAnterior(*ObtenerAplicacion(), sn, QString()), true, importesSit);
    AplicarTotales(sit, importesSit, calculoSit.Redondeo());
    const double tiempoSit = Segundos(t);
    int filasSit = 0, filasSit2 = 0;
    const double sueloSit = Suelo(e, sql, filasSit) + Suelo(e, sql, filasSit2);
    LineaBanco("Balance de Situación Normal (dos lados, dos columnas)", tiempoSit, sueloSit, filasSit + filasSit2,
               QStringLiteral("total activo %1%2")
                   .arg(importesSit.value(QStringLiteral("CA74AC")), 0, 'f', 2)
                   .arg(noAsignadaSit.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignadaSit));

    // Kind 31, the normal balance sheet of cooperatives (screen 271), on the
    // same lines of the journal.
    InsertarDefinicionesBanco(e, 31, situacion);
    t.restart();
    const TMiembroEstado& coo = MiembroBalanceNormalCooperativa();
    TCalculoEstado calculoCoo(coo);
    calculoCoo.LeerDefinicionLibro();
    const QString noAsignadaCoo =
        CuentaNoAsignada(calculoCoo.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(coo, sn)), digitos);
    QMap<QString, double> importesCoo;
    TraspasarImportes(coo, calculoCoo.SumarSaldosActual(sn),
                      calculoCoo.SumarSaldosAnterior(*ObtenerAplicacion(), sn, QString()), true, importesCoo);
    AplicarTotales(coo, importesCoo, calculoCoo.Redondeo());
    const double tiempoCoo = Segundos(t);
    int filasCoo = 0, filasCoo2 = 0;
    const double sueloCoo = Suelo(e, sql, filasCoo) + Suelo(e, sql, filasCoo2);
    LineaBanco("Balance de Situación Normal de cooperativas (dos lados, dos columnas)", tiempoCoo, sueloCoo,
               filasCoo + filasCoo2,
               QStringLiteral("total activo %1%2")
                   .arg(importesCoo.value(QStringLiteral("CA71AC")), 0, 'f', 2)
                   .arg(noAsignadaCoo.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignadaCoo));

    // Kind 2 of the 1990 chart over every account outside groups 6 and 7.
    const QList<std::pair<int, const char*>> oficial = {
        {2, "20"}, {3, "21,-281"}, {16, "22,23"}, {18, "-282"}, {19, "24,25,26"}, {209, "43,-490"},
        {214, "44,46,47"}, {220, "53,54"}, {225, "*57"}, {101, "10"}, {108, "11"}, {112, "12,6,7"},
        {115, "13,14,15,16,17,18"}, {321, "40"}, {325, "41,47,48,49,52,55,56,58"}, {330, "*57,8,9"}};
    InsertarDefinicionesBanco(e, 2, oficial);
    t.restart();
    const TMiembroEstado& m1990 = MiembroBalanceOficial1990();
    TCalculoEstado calculo1990(m1990);
    calculo1990.LeerDefinicionLibro();
    const QString noAsignada1990 = CuentaNoAsignada(
        calculo1990.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(m1990, s)), digitos);
    const QMap<int, double> actual1990 = calculo1990.SumarSaldosActual(s);
    const QMap<int, double> anterior1990 = calculo1990.SumarSaldosAnterior(*ObtenerAplicacion(), s, QString(), 2, 2);
    TCabeceraBalance1990 cabecera;
    cabecera.FechaFinal = periodo.FechaFinal;
    cabecera.AnoActual = periodo.AnoFinal;
    const QMap<QString, QString> pagina2 =
        TextosPagina1990(2, cabecera, actual1990, anterior1990, calculo1990.Redondeo());
    TextosPagina1990(1, cabecera, actual1990, anterior1990, calculo1990.Redondeo());
    const double tiempo1990 = Segundos(t);
    int filas1990 = 0, filas19902 = 0;
    const double suelo1990 = Suelo(e, sql, filas1990) + Suelo(e, sql, filas19902);
    LineaBanco("Balance de Situación Oficial 1990 (dos columnas)", tiempo1990, suelo1990, filas1990 + filas19902,
               QStringLiteral("total activo %1%2")
                   .arg(pagina2.value(QStringLiteral("CampoDebeActual")))
                   .arg(noAsignada1990.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignada1990));

    // Kind 1 of the 1990 chart over groups 6 and 7.
    const QList<std::pair<int, const char*>> pyg1990 = {
        {2, "600,601,602,606,608,609,61"}, {4, "62"}, {5, "640,641"}, {6, "642,643,649"}, {7, "68"}, {11, "65,69"},
        {17, "66"}, {24, "67"}, {101, "700,701,702,703,704,705,706,708,709"}, {106, "75"}, {117, "76"}, {123, "77"},
        {104, "71,73,74,78,79,63"}};
    InsertarDefinicionesBanco(e, 1, pyg1990);
    t.restart();
    const TMiembroEstado& mpyg = MiembroPerdidasGananciasOficial1990();
    TCalculoEstado calculoPyG1990(mpyg);
    calculoPyG1990.LeerDefinicionLibro();
    const QString noAsignadaPyG1990 = CuentaNoAsignada(
        calculoPyG1990.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(mpyg, s)), digitos);
    const QMap<int, double> actualPyG1990 = calculoPyG1990.SumarSaldosActual(s);
    const QMap<int, double> anteriorPyG1990 =
        calculoPyG1990.SumarSaldosAnterior(*ObtenerAplicacion(), s, QString(), 2, 2);
    TCabeceraPyG1990 cabeceraPyG;
    cabeceraPyG.FechaFinal = periodo.FechaFinal;
    cabeceraPyG.Periodo = QStringLiteral("2015");
    const QMap<QString, QString> textosPyG1990 =
        TextosPyG1990(cabeceraPyG, actualPyG1990, anteriorPyG1990, calculoPyG1990.Redondeo());
    const double tiempoPyG1990 = Segundos(t);
    int filasP1 = 0, filasP2 = 0;
    const double sueloPyG1990 = Suelo(e, sqlPyG, filasP1) + Suelo(e, sqlPyG, filasP2);
    LineaBanco("Pérdidas y Ganancias Oficial 1990 (dos columnas)", tiempoPyG1990, sueloPyG1990, filasP1 + filasP2,
               QStringLiteral("resultado %1%2")
                   .arg(textosPyG1990.value(QStringLiteral("CampoVIDebeActual"),
                                            QStringLiteral("-") + textosPyG1990.value(QStringLiteral("CampoVIHaberActual"))))
                   .arg(noAsignadaPyG1990.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignadaPyG1990));
  });
}
