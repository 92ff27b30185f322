// The year-end benchmark: the working year (100,000 entry lines by
// default) made on a fresh company, then the profit and loss and the
// closing proposals of period "2015" calculated as screens 29 and 28
// calculate them, each beside the floor of one SQL pass reading the same
// file-7 rows in the same order. Prints the times, the floors' and the
// ratios. It measures; it judges nothing.
//
//   banco_cierre [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/CierreEjercicio.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    QElapsedTimer t;
    const TPeriodosLeidos periodo = PeriodoBanco();
    const int digitos = ParametrosActual().DigitosPlan;
    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7));
    const QString nombres = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(415));
    const QString fechas = QStringLiteral("L.FEC >= %1 AND L.FEC <= %2 AND (L.DOB = '' OR L.DOB = ' ' OR L.DOB IS NULL)")
                               .arg(periodo.FechaInicial)
                               .arg(periodo.FechaFinal);
    const QString resto = QString(qMax(digitos - 1, 0), QLatin1Char('0'));

    t.restart();
    const TAsientoCierre pyg = CalcularPerdidasGanancias(periodo, false, digitos, QStringLiteral("12900000"));
    const double tiempoPyG = Segundos(t);
    int filas = 0;
    const double sueloPyG =
        Suelo(e,
              QStringLiteral("SELECT L.CTA, L.DEB, L.HAB, S.NOM FROM %1 L LEFT JOIN %2 S ON S.COD = L.CTA WHERE %3 "
                             "AND L.CTA >= '6%4' AND L.CTA <= '7%5' ORDER BY L.CTA, L.FEC")
                  .arg(tabla, nombres, fechas, resto, QString(qMax(digitos - 1, 0), QLatin1Char('9'))),
              filas);
    LineaBanco("Pérdidas y Ganancias", tiempoPyG, sueloPyG, filas,
               QStringLiteral("%1 líneas").arg(pyg.Lineas.size()));

    t.restart();
    const TAsientoCierre cierre = CalcularCierre(periodo, false, digitos);
    const double tiempoCierre = Segundos(t);
    const double sueloCierre =
        Suelo(e,
              QStringLiteral("SELECT L.CTA, L.DEB, L.HAB, S.NOM FROM %1 L LEFT JOIN %2 S ON S.COD = L.CTA WHERE "
                             "L.EJE = '2015' AND %3 AND L.CTA < '6%4' ORDER BY L.CTA, L.FEC")
                  .arg(tabla, nombres, fechas, resto),
              filas);
    LineaBanco("Cierre del Ejercicio", tiempoCierre, sueloCierre, filas,
               QStringLiteral("%1 líneas").arg(cierre.Lineas.size()));
  });
}
