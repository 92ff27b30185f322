// The statements of changes in equity benchmark: the working year made on
// a fresh company, its first and last entries marked as the opening and
// the closing of the year, then the three exercises of each member (the
// abbreviated, SME and normal statements, and the cooperatives' normal,
// abbreviated and PYME ones) summed through their definitions and derived
// into the grid, beside the floor of one SQL pass
// over the opening and closing lines of the year. Prints each time, the
// floor's and the ratio. It measures; it judges nothing.
//
//   banco_cambios_patrimonio [local|firebird] [blocks]

#include <QElapsedTimer>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"
#include "statements/data/CambiosPatrimonio.h"
#include "statements/data/CambiosPatrimonio2014.h"
#include "statements/data/PatrimonioCooperativa.h"
#include "statements/data/PatrimonioCooperativaNormal.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    // The first hundredth of the entries as the opening, the last as the
    // closing.
    const auto empresa = EmpresaEstadosBanco(argumentos, true);
    TEmpresaPantalla& e = *empresa;
    for (int tip : {20, 22, 23, 27, 30, 34})
      InsertarDefinicionesBanco(e, tip, {{1, "57"}, {4, "43"}, {6, "40"}, {8, "6,-7"}, {12, "-5"}}, QString());
    InicializarPeriodosLeidos();
    const TRedondeoEstado redondeo(false);
    int leidas = 0;
    const double suelo = Suelo(e,
                               QStringLiteral("SELECT CTA, DEB, HAB, ASITIP FROM %1 WHERE EJE = '2015' AND "
                                              "(DOB = '' OR DOB = ' ' OR DOB IS NULL) AND (ASITIP = 3 OR ASITIP = 5) "
                                              "ORDER BY CTA")
                                   .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7))),
                               leidas);
    for (const auto& [que, miembro] : std::initializer_list<std::pair<const char*, const TMiembroPatrimonio*>>{
             {"Cambios patrimonio abreviado", &MiembroPatrimonioAbreviado()},
             {"Cambios patrimonio pymes", &MiembroPatrimonioPyme()},
             {"Cambios patrimonio normal", &MiembroPatrimonioNormal()},
             {"Cambios patrimonio abreviado 2014", &MiembroPatrimonioAbreviado2014()},
             {"Cambios patrimonio pymes 2014", &MiembroPatrimonioPyme2014()},
             {"Cambios patrimonio abreviado cooperativas", &MiembroPatrimonioAbreviadoCooperativa()},
             {"Cambios patrimonio pymes cooperativas", &MiembroPatrimonioPymeCooperativa()}}) {
      QElapsedTimer t;
      t.restart();
      const QList<TLineaPatrimonio> l = LineasPatrimonio(*miembro, LeerTipoLibro(miembro->Tipo));
      TRejillaPatrimonio g;
      TraspasarImportesPatrimonio(*miembro, l,
                                  SaldosPatrimonio(e.App(), l, QStringLiteral("2015"), ParametrosActual().DigitosPlan,
                                                   redondeo),
                                  g, redondeo);
      CalcularTotalesPatrimonio(*miembro, miembro->Filas.first().Fila, 1, g, redondeo);
      LineaBanco(que, Segundos(t), suelo, leidas,
                 QStringLiteral("total E) %1")
                     .arg(g.value(CasillaPatrimonio(miembro->Saldos.E, miembro->ColumnaTotal)), 0, 'f', 2));
    }
    {
      // The cooperatives' grid (screen 274): the same read, its own
      // transfer and its totals kept column by column as the screen does.
      const TMiembroPatrimonio& miembro = MiembroPatrimonioCooperativa();
      QElapsedTimer t;
      t.restart();
      const QList<TLineaPatrimonio> l = LineasPatrimonio(miembro, LeerTipoLibro(miembro.Tipo));
      TRejillaPatrimonio g;
      TraspasarImportesCooperativa(
          l, SaldosPatrimonio(e.App(), l, QStringLiteral("2015"), ParametrosActual().DigitosPlan, redondeo), g,
          redondeo);
      for (int c = 1; c <= 12; ++c) CalcularTotalesCooperativa(1, c, g, redondeo);
      LineaBanco("Cambios patrimonio cooperativas normal", Segundos(t), suelo, leidas,
                 QStringLiteral("total E) %1").arg(g.value(27 * 100 + 12), 0, 'f', 2));
    }
  });
}
