// The comparative balance-sheet benchmark: the working year (100,000 entry
// lines by default) made on a fresh company, then the yearly comparison of
// period "2015" as screen 203 runs it (the accounts of the PYMES lines
// read, the check of groups 1 to 5, the gathering of the slot with the
// account detail of the cash line at subaccount level, as a print does) and
// the monthly one, beside the floor of one SQL pass reading the same file-7
// rows in the same order. It measures; it judges nothing.
//
//   banco_comparativa_balance [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/data/ComparativaBalance.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPrueba.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    CrearDefinicionesBanco(e);
    const QList<std::pair<int, const char*>> balance = {
        {2, "20,-280"}, {3, "21,-281"}, {4, "22"},  {6, "25,26"}, {9, "3"},      {11, "43,-490"},
        {13, "44,46,*47"}, {15, "53,54"}, {17, "57"}, {104, "10"}, {107, "11"}, {111, "12,6,7"},
        {116, "17"},  {125, "52,58"},  {131, "40"}, {132, "41,*47,48,49,55,56"}};
    InsertarDefinicionesBanco(e, 14, balance);
    const TPeriodosLeidos periodo = PeriodoBanco();
    const int digitos = ParametrosActual().DigitosPlan;
    const TEjercicioComparado slot{QStringLiteral("2015"), periodo.FechaInicial, periodo.FechaFinal, {}};

    QElapsedTimer t;
    t.restart();
    const TCuentasLineasBalance cuentas = AsignarCuentasBalance(1);
    QString cuenta;
    const bool cubiertas = ChequearCuentasBalance(cuentas, slot, 1, digitos, cuenta);
    TSeleccionComparativaBalance s;
    s.DigitosPlan = digitos;
    s.Imprimir = true;
    s.Tipo = 1;
    s.Partida = 17;
    s.Nivel = 6;
    TDatosComparativaBalance anual;
    CalcularEjercicioBalance(cuentas, s, slot, 1, anual);
    const double tiempo = Segundos(t);
    t.restart();
    TDatosComparativaBalance mensual;
    CalcularMesesBalance(cuentas, s, slot, mensual);
    const double tiempoMensual = Segundos(t);

    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7));
    const QString sql = QStringLiteral(
                            "SELECT CTA, FEC, DEB, HAB FROM %1 WHERE EJE = '2015' AND FEC >= %2 AND FEC <= %3 AND "
                            "(DOB = '' OR DOB = ' ' OR DOB IS NULL) AND (ASITIP <> 5 OR ASITIP IS NULL) ORDER BY CTA, FEC")
                            .arg(tabla)
                            .arg(periodo.FechaInicial)
                            .arg(periodo.FechaFinal);
    int filas = 0;
    const double suelo = Suelo(e, sql, filas);
    LineaBanco("Comparativa de balance anual (con detalle)", tiempo, suelo, filas,
               QStringLiteral("total activo %1, %2 cuentas de la partida A17, comprobación %3")
                   .arg(anual.Importe(1, 18, 1), 0, 'f', 2)
                   .arg(anual.Detalle.size())
                   .arg(ComprobacionBanco(cubiertas, cuenta)));
    LineaBanco("Comparativa de balance mensual (con detalle)", tiempoMensual, suelo, filas,
               QStringLiteral("total activo %1").arg(mensual.Importe(1, 18, 13), 0, 'f', 2));
  });
}
