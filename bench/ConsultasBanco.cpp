/*
 * Builds the text of the floors' statements and runs none of them. The profit and loss query adds
 * its account range to the dates and passes through the general one.
 */
#include "ConsultasBanco.h"

#include "accounting/Periodos.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"

QString SqlApuntesBanco(TEmpresaPantalla& Empresa, const QString& Columnas, const QString& Condicion,
                        int AsientoFuera, const QString& Orden) {
  // A comparison with NULL is not true, so without IS NULL the entries with no ASITIP would drop
  // out.
  return QStringLiteral(
             "SELECT %1 FROM %2 WHERE %3 AND (DOB = '' OR DOB = ' ' OR DOB IS NULL) AND (ASITIP <> %4 OR ASITIP IS "
             "NULL) ORDER BY %5")
      .arg(Columnas, Empresa.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7)), Condicion,
           QString::number(AsientoFuera), Orden);
}

QString FechasBanco(const TPeriodosLeidos& Periodo) {
  return QStringLiteral("FEC >= %1 AND FEC <= %2").arg(Periodo.FechaInicial).arg(Periodo.FechaFinal);
}

QString SqlPerdidasBanco(TEmpresaPantalla& Empresa, const TPeriodosLeidos& Periodo, int Digitos) {
  // Pads the bounds to the chart's length: 10 digits give 6000000000 to 7999999999.
  const QString ceros(Digitos - 3, QLatin1Char('0')), nueves(Digitos - 3, QLatin1Char('9'));
  return SqlApuntesBanco(Empresa, QStringLiteral("CTA, DEB, HAB"),
                         QStringLiteral("CTA >= '600%1' AND CTA <= '799%2' AND ").arg(ceros, nueves) +
                             FechasBanco(Periodo),
                         4, QStringLiteral("CTA"));
}
