/*
 * Prepares a company with the caller's statement lines, hands the period to Calcular and prints
 * its two times beside a floor. Calcular does its own timing; the floor is measured here
 * afterwards, over the same period.
 */
#include "ComparativaBanco.h"

#include "ArnesBanco.h"
#include "ConsultasBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPrueba.h"

int EjecutarComparativaBanco(
    int argc, char** argv, const TComparativaBanco& Banco,
    const std::function<TResultadoComparativaBanco(const TEjercicioComparado& Slot, int Digitos)>& Calcular) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const auto empresa = EmpresaDefinicionesBanco(argumentos);
    TEmpresaPantalla& e = *empresa;
    // The lines must be stored before Calcular runs, since the comparison works from them.
    InsertarDefinicionesBanco(e, Banco.Tipo, Banco.Lineas);
    const TPeriodosLeidos periodo = PeriodoBanco();
    const TEjercicioComparado slot{QStringLiteral("2015"), periodo.FechaInicial, periodo.FechaFinal, {}};
    const TResultadoComparativaBanco r = Calcular(slot, ParametrosActual().DigitosPlan);

    const QString sql = SqlApuntesBanco(e, QStringLiteral("CTA, FEC, DEB, HAB"),
                                        QStringLiteral("EJE = '2015' AND ") + FechasBanco(periodo), Banco.AsientoCierre,
                                        QLatin1String(Banco.Orden));
    // One pass serves as the floor of both lines, so the yearly and monthly ratios share the same
    // divisor.
    int filas = 0;
    const double suelo = Suelo(e, sql, filas);
    LineaBanco(Banco.Anual, r.Anual, suelo, filas, r.TextoAnual);
    LineaBanco(Banco.Mensual, r.Mensual, suelo, filas, r.TextoMensual);
  });
}
