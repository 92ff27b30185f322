// The corporate-tax return's accounting result from the ledger: the
// working year made on a fresh company with the profit and loss definition
// of the SME model (kind 13, every income and expense account on some
// line, among 40 lines of several prefixes each), then LeerDatosContabilidad
// for fiscal year 2015 (the check of the accounts and the sums), beside
// the floor of one SQL pass over the year's income and expense lines.
// Prints its time, the floor's and the ratio. It measures; it judges
// nothing.
//
//   banco_resultado_sociedades [local|firebird] [blocks]

#include <QElapsedTimer>
#include <cstdio>

#include "ArnesBanco.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/ContabilidadImpuesto200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"
#include "support/TablasCatalogo.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    for (int f : {9, 12, 410}) tablas_catalogo::ColumnasInstaladas(f);
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    CrearFicherosBanco(e, {9, 12, 410});
    e.Insertar(12, {{"COD", 1}, {"DIG", 8}});
    // Forty lines of prefixes; lines 1 and 4 cover every group 7 and 6
    // account.
    for (int num = 1; num <= 40; ++num) {
      QString ctas;
      if (num == 1) ctas = QStringLiteral("7");
      else if (num == 4) ctas = QStringLiteral("6");
      else
        for (int i = 0; i < 10; ++i) ctas += QStringLiteral("%1%2,").arg(num % 2 ? 7 : 6).arg(num * 10 + i);
      e.Insertar(9, {{"TIP", 13}, {"NUM", num}, {"CTAS", ctas}});
    }
    TDiseno200 diseno = DisenoSinCasillas200(2013);
    TCasillasImpuesto casillas(diseno);
    TEstadoImpuesto200 estado;
    estado.Ejercicio = 2015;
    estado.TipodePlan = 1;
    TContextoImpuesto200 contexto{casillas, estado, {}};
    int leidas = 0;
    const QString lineas = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7));
    const double suelo = Suelo(e,
                               QStringLiteral("SELECT CTA, DEB, HAB FROM %1 WHERE CTA >= '60000000' AND "
                                              "CTA <= '79999999' AND FEC >= 20150101 AND FEC <= 20151231 AND "
                                              "(DOB = '' OR DOB = ' ' OR DOB IS NULL) ORDER BY CTA")
                                   .arg(lineas),
                               leidas);
    QElapsedTimer t;
    t.restart();
    const QString error = LeerDatosContabilidad(contexto);
    LineaBanco("Resultado contable del impuesto", Segundos(t), suelo, leidas,
               error.isEmpty() ? QStringLiteral("resultado %1").arg(estado.ResultadoCon, 0, 'f', 2) : error);
  });
}
