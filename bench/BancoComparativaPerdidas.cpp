// The comparative profit and loss benchmark: the working year (100,000
// entry lines by default) made on a fresh company, then the yearly
// comparison of period "2015" as screen 202 runs it (the accounts of the
// PYMES lines read, the check of groups 6 and 7, the gathering of the
// slot with the account detail of line 1 at subaccount level, as a print
// does) and the monthly one, beside the floor of one SQL pass reading the
// same file-7 rows in the same order. Prints the times, the floor and the
// ratios. It measures; it judges nothing.
//
//   banco_comparativa_perdidas [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/data/ComparativaPerdidas.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPrueba.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    CrearDefinicionesBanco(e);
    const QList<std::pair<int, const char*>> perdidas = {
        {1, "70,-708,-709"}, {2, "71"}, {4, "60,61"}, {5, "75"}, {6, "64"}, {7, "62,63"},
        {8, "68"}, {13, "76"}, {14, "66"}, {20, "630"}, {22, "67,77,69,79,65,72,73,74,78"}};
    InsertarDefinicionesBanco(e, 13, perdidas);
    const TPeriodosLeidos periodo = PeriodoBanco();
    const int digitos = ParametrosActual().DigitosPlan;
    const TEjercicioComparado slot{QStringLiteral("2015"), periodo.FechaInicial, periodo.FechaFinal, {}};

    QElapsedTimer t;
    t.restart();
    const TCuentasLineasPyG cuentas = AsignarCuentasPyG(1);
    QString cuenta;
    const bool cubiertas = ChequearCuentasPyG(cuentas, slot, 1, digitos, cuenta);
    TSeleccionComparativaPyG s;
    s.DigitosPlan = digitos;
    s.Imprimir = true;
    s.Partida = 1;
    s.Nivel = 6;
    TDatosComparativaPyG anual;
    CalcularEjercicioPyG(cuentas, s, slot, 1, anual);
    const double tiempo = Segundos(t);
    t.restart();
    TDatosComparativaPyG mensual;
    CalcularMesesPyG(cuentas, s, slot, mensual);
    const double tiempoMensual = Segundos(t);

    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7));
    const QString sql = QStringLiteral(
                            "SELECT CTA, FEC, DEB, HAB FROM %1 WHERE EJE = '2015' AND FEC >= %2 AND FEC <= %3 AND "
                            "(DOB = '' OR DOB = ' ' OR DOB IS NULL) AND (ASITIP <> 4 OR ASITIP IS NULL) ORDER BY CTA")
                            .arg(tabla)
                            .arg(periodo.FechaInicial)
                            .arg(periodo.FechaFinal);
    int filas = 0;
    const double suelo = Suelo(e, sql, filas);
    LineaBanco("Comparativa de pérdidas y ganancias anual (con detalle)", tiempo, suelo, filas,
               QStringLiteral("resultado %1, %2 cuentas de la partida 1, comprobación %3")
                   .arg(anual.Importe(21, 1), 0, 'f', 2)
                   .arg(anual.Detalle.size())
                   .arg(ComprobacionBanco(cubiertas, cuenta)));
    LineaBanco("Comparativa de pérdidas y ganancias mensual (con detalle)", tiempoMensual, suelo, filas,
               QStringLiteral("resultado %1").arg(mensual.Importe(21, 13), 0, 'f', 2));
  });
}
