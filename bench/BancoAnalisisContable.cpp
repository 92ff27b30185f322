// The accounting analysis benchmark: the working year (100,000 entry lines
// by default) made on a fresh company, then the statement-line figures of
// period "2015" computed as screen 200 computes them (the checks of the
// balance sheet and of groups 6 and 7, then each statement summed in one
// query ordered by account and matched against the definition items), the
// masses, ratios and returns made from them, beside the floor of one SQL
// pass per statement reading the same file-7 rows in the same order.
// Prints the times, the floors and the ratios. It measures; it judges
// nothing.
//
//   banco_analisis_contable [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "ConsultasBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/data/CifrasAnalisis.h"
#include "analysis/data/MasasAnalisis.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPrueba.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const auto empresa = EmpresaDefinicionesBanco(argumentos);
    TEmpresaPantalla& e = *empresa;
    InsertarDefinicionesBanco(e, 14, BalanceBanco());
    InsertarDefinicionesBanco(e, 13, PerdidasBanco());
    const TPeriodosLeidos periodo = PeriodoBanco();
    const int digitos = ParametrosActual().DigitosPlan;

    QElapsedTimer t;
    t.restart();
    TCifrasAnalisis cifras;
    cifras.AsignarCuentasBalance();
    cifras.AsignarCuentasPyG();
    const QList<TPeriodoAnalisis> periodos = PeriodosAnalisis(QStringLiteral("2015"));
    // The working year's accounts are not all defined: a check that fails
    // leaves its statement out, so both sums are measured on their own too.
    const QList<TCifrasPeriodo> c = cifras.CalcularDatosContables(periodos, digitos);
    TCifrasPeriodo uno;
    uno.Balance = cifras.CalcularBalance(periodos.value(0), digitos);
    uno.Perdidas = cifras.CalcularPyG(periodos.value(0), digitos);
    const TMasasAnalisis masas = CalcularMasas(uno);
    const QList<TRatioAnalisis> ratios = AnalizarRatios(masas, CalcularMasasEjercicio(uno));
    const double tiempo = Segundos(t);

    const QString sqlBalance = SqlApuntesBanco(e, QStringLiteral("CTA, DEB, HAB"), FechasBanco(periodo), 5, QStringLiteral("CTA"));
    const QString sqlPyG = SqlPerdidasBanco(e, periodo, digitos);
    int filas = 0, filasPyG = 0;
    const double suelo = Suelo(e, sqlBalance, filas) + Suelo(e, sqlPyG, filasPyG);
    LineaBanco("Análisis contable (balance y pérdidas y ganancias)", tiempo, suelo, filas + filasPyG,
               QStringLiteral("%1 periodos, activo %2, liquidez %3, comprobación %4")
                   .arg(periodos.size())
                   .arg(masas.ActivoTotal, 0, 'f', 2)
                   .arg(ratios.value(0).Valor, 0, 'f', 2)
                   .arg(c.value(0).Balance.isEmpty() ? QStringLiteral("no superada") : QStringLiteral("superada")));
  });
}
