// The monthly movements benchmark: the working year (100,000 entry lines
// by default) made on a fresh company, then what screen 204 does for one
// code at level "Cuenta": the period's postings read once in account order
// into the compact table, the movement of account 700 and a walk over
// every account code of the level as keys 10 and 11 do, beside the floor
// of one SQL pass reading the same file-7 rows in the same order. It
// measures; it judges nothing.
//
//   banco_movimientos_mensuales [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/Periodos.h"
#include "analysis/data/MovimientosAnalisis.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPrueba.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    const TPeriodosLeidos periodo = PeriodoBanco();
    QElapsedTimer t;
    t.restart();
    const QList<TEjercicioComparado> periodos{{QStringLiteral("2015"), periodo.FechaInicial, periodo.FechaFinal, {}}};
    const QList<TMovimientosEjercicio> m = LeerMovimientos(periodos, 1);
    const TMovimientosCodigo ventas = MovimientosCodigo(m, 5, QStringLiteral("700"), 3, true);
    const double lectura = Segundos(t);
    t.restart();
    int conMovimientos = 0;
    for (int c = 100; c <= 799; ++c)
      if (MovimientosCodigo(m, 5, QString::number(c), 3, QString::number(c).startsWith('7')).HayDatos) ++conMovimientos;
    const double paseo = Segundos(t);
    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7));
    const QString sql = QStringLiteral(
                            "SELECT CTA, FEC, DEB, HAB, ASITIP FROM %1 WHERE EJE = '2015' AND FEC >= %2 AND FEC <= %3 "
                            "AND (DOB = '' OR DOB = ' ' OR DOB IS NULL) AND ((ASITIP <> 4 AND ASITIP <> 5) OR ASITIP IS "
                            "NULL) ORDER BY CTA, FEC, SER, COD, LIN")
                            .arg(tabla)
                            .arg(periodo.FechaInicial)
                            .arg(periodo.FechaFinal);
    int filas = 0;
    const double suelo = Suelo(e, sql, filas);
    LineaBanco("Movimientos mensuales (lectura y cuenta 700)", lectura, suelo, filas,
               QStringLiteral("ventas %1, %2 cuentas del periodo").arg(ventas.Importe[0], 0, 'f', 2).arg(m.value(0).size()));
    LineaBanco("Movimientos mensuales (700 códigos recorridos)", paseo, suelo, filas,
               QStringLiteral("%1 con movimientos").arg(conMovimientos));
  });
}
