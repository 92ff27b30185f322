/*
 * Looks up the starting data of a new declaration in the company's files, leaving the caller's
 * variable untouched when no row is found.
 */
#include "tax/data/corporate/DatosModelo202.h"

#include "accounting/ParametrosEmpresa.h"
#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"
#include "tax/data/corporate/CalculoModelo202.h"

bool LeerBaseModelo202(int Ejercicio, int Periodo, double& Base) {
  const QList<TFilaDatos> filas =
      LeerFilasFichero(140, QStringLiteral("ANO,NOMCAS"), 0,
                       TCadenaFiltro{Igual(QStringLiteral("ANO"), QString::number(EjercicioBaseModelo202(Ejercicio, Periodo))),
                                     Igual(QStringLiteral("NOMCAS"), QStringLiteral("C0599"))});
  if (filas.isEmpty()) return false;
  // A row that exists counts as found whatever its text, so the function returns true here.
  Base = TextoAImporte(filas.first().value(QStringLiteral("TEX")).toString().trimmed());
  return true;
}

bool LeerInicioModelo202(int Ejercicio, int Periodo, int& Inicio) {
  const int dia = FechaPeriodoModelo202(Ejercicio, Periodo);
  // A period outside 1 to 3 has no instalment day, so the file is not searched.
  if (dia == 0) return false;
  const QList<TFilaDatos> filas =
      LeerFilasFichero(20, QStringLiteral("INI,COD"), 0,
                       TCadenaFiltro{MenorIgual(QStringLiteral("INI"), dia), MayorIgual(QStringLiteral("FIN"), dia)});
  if (filas.isEmpty()) return false;
  Inicio = filas.first().value(QStringLiteral("INI")).toInt();
  return true;
}
