// The drafts benchmark: the working year (100,000 entry lines by default)
// made on a fresh company, then the draft profit and loss account and
// balance sheet of period "2015" at subaccount level calculated as screens
// 72 and 73 calculate them (one ordered journal query, walked once beside
// the chart rows), each beside the floor of one SQL pass reading the same
// file-7 rows in the same order. Prints the times, the floors' and the
// ratios. It measures; it judges nothing.
//
//   banco_borradores [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "statements/data/Borradores.h"
#include "support/EmpresaPrueba.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    // The stock file the profit and loss draft reads, empty: the working
    // year values no stock.
    QList<TFieldDef> existencias{empresa_prueba::Texto("SUB", 12), empresa_prueba::Texto("EJE", 5)};
    for (int m = 0; m <= 13; ++m)
      existencias << empresa_prueba::Real(QStringLiteral("EXI%1").arg(m).toLatin1().constData());
    e.CrearFichero(16, existencias, {QStringLiteral("SUB"), QStringLiteral("EJE")});
    const TPeriodosLeidos periodo = PeriodoBanco();
    const int digitos = ParametrosActual().DigitosPlan;
    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7));
    const QString condicion =
        QStringLiteral("EJE = '2015' AND FEC >= %1 AND FEC <= %2 AND (DOB = '' OR DOB = ' ' OR DOB IS NULL)")
            .arg(periodo.FechaInicial)
            .arg(periodo.FechaFinal);
    const QString ceros = QString(qMax(digitos - 1, 0), QLatin1Char('0'));
    const QString nueves = QString(qMax(digitos - 1, 0), QLatin1Char('9'));

    for (const TEstadoBorrador estado : {TEstadoBorrador::PerdidasGanancias, TEstadoBorrador::Balance}) {
      TSeleccionBorrador s;
      s.Estado = estado;
      s.Periodo = QStringLiteral("2015");
      s.Desde = periodo.FechaInicial;
      s.Hasta = periodo.FechaFinal;
      s.Nivel = 5;
      s.DigitosPlan = digitos;
      s.DigitosAuxiliar = ParametrosActual().DigitosAuxiliar;
      TBorrador borrador;
      QElapsedTimer t;
      t.restart();
      const QList<TFilaBorrador> filasBorrador = CalcularBorrador(borrador, s);
      const double tiempo = Segundos(t);
      const bool pyg = estado == TEstadoBorrador::PerdidasGanancias;
      const QString cuentas = pyg ? QStringLiteral("CTA >= '6%1' AND CTA <= '7%2'").arg(ceros, nueves)
                                  : QStringLiteral("CTA < '6%1'").arg(ceros);
      int filas = 0;
      const double suelo = Suelo(e,
                                 QStringLiteral("SELECT CTA, ASITIP, FEC, DEB, HAB FROM %1 WHERE %2 AND %3 ORDER BY CTA")
                                     .arg(tabla, condicion, cuentas),
                                 filas);
      LineaBanco(pyg ? "Pérdidas y Ganancias (Borrador)" : "Balance de Situación (Borrador)", tiempo, suelo, filas,
                 QStringLiteral("%1 subcuentas").arg(filasBorrador.size()));
    }
  });
}
