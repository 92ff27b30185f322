// The statements of recognised income and expense benchmark: the working
// year made on a fresh company, its last entries marked as the closing of
// the year, then both passes of each member (the abbreviated and normal
// statements of 2010, and the abbreviated one of 2014 with its options'
// dates, both columns: the previous one read again over the same year)
// over the year through their definitions, beside the floor of one SQL
// pass over the lines of the year. Prints each time, the
// floor's and the ratio. It measures; it judges nothing.
//
//   banco_ingresos_gastos [local|firebird] [blocks]

#include <QElapsedTimer>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"
#include "statements/data/CalculoIngresosGastos.h"
#include "statements/data/IngresosGastosAbreviado2014.h"
#include "statements/data/IngresosGastosCooperativa.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    // The last hundredth of the entries as the closing.
    const auto empresa = EmpresaEstadosBanco(argumentos, false);
    TEmpresaPantalla& e = *empresa;
    for (int tip : {19, 21})
      InsertarDefinicionesBanco(e, tip, {{50011, "-7"}, {50020, "6"}, {50070, "-57,43"}, {50130, "40"}, {59100, "57"}},
                                QString());
    // The cooperatives' lines: the result first, the tax effect last.
    for (int tip : {26, 33})
      InsertarDefinicionesBanco(e, tip, {{1, "57"}, {3, "-7"}, {5, "6"}, {8, "-57,43"}, {11, "40"}}, QString());
    InicializarPeriodosLeidos();
    const TRedondeoEstado redondeo(false);
    int leidas = 0;
    const double suelo = Suelo(e,
                               QStringLiteral("SELECT CTA, DEB, HAB FROM %1 WHERE EJE = '2015' AND "
                                              "(DOB = '' OR DOB = ' ' OR DOB IS NULL) ORDER BY CTA")
                                   .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7))),
                               leidas);
    TSeleccionIngresosGastos s;
    s.Periodo = QStringLiteral("2015");
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    for (const auto& [que, miembro, total] :
         std::initializer_list<std::tuple<const char*, const TMiembroIngresosGastos*, int>>{
             {"Ingresos y gastos abreviado", &MiembroIngresosGastosAbreviado(), 59400},
             {"Ingresos y gastos normal", &MiembroIngresosGastosNormal(), 59400},
             {"Ingresos y gastos abreviado cooperativas", &MiembroIngresosGastosAbreviadoCooperativa(), 13},
             {"Ingresos y gastos normal cooperativas", &MiembroIngresosGastosNormalCooperativa(), 17}}) {
      QElapsedTimer t;
      t.restart();
      const QList<TLineaIngresosGastos> l = LineasIngresosGastos(LeerTipoLibro(miembro->Tipo));
      TColumnaIngresosGastos g;
      TraspasarIngresosGastos(*miembro,
                              ImportesIngresosGastos(7, *miembro, l, s, ParametrosActual().DigitosPlan, redondeo), g);
      TotalesIngresosGastos(*miembro, g, redondeo);
      LineaBanco(que, Segundos(t), suelo, leidas, QStringLiteral("total %1").arg(g.value(total), 0, 'f', 2));
    }
    {
      const TMiembroIngresosGastos& m = MiembroIngresosGastosAbreviado2014();
      QElapsedTimer t;
      t.restart();
      const QList<TLineaIngresosGastos> l = LineasIngresosGastos(LeerTipoLibro(m.Tipo));
      TColumnaIngresosGastos actual, anterior;
      TraspasarIngresosGastos(m, ImportesIngresosGastos(7, m, l, s, ParametrosActual().DigitosPlan, redondeo), actual);
      TraspasarIngresosGastos(
          m, ImportesAnteriorIngresosGastos(*ObtenerAplicacion(), QString(), m, l, s, ParametrosActual().DigitosPlan,
                                            redondeo),
          anterior);
      TotalesIngresosGastos(m, actual, redondeo);
      TotalesIngresosGastos(m, anterior, redondeo);
      LineaBanco("Ingresos y gastos abreviado 2014, dos columnas", Segundos(t), suelo, leidas,
                 QStringLiteral("total %1 / %2").arg(actual.value(59400), 0, 'f', 2).arg(anterior.value(59400), 0, 'f', 2));
    }
  });
}
