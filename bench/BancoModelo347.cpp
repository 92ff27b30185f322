// The Modelo 347 benchmark: a working year of invoices (12,000 by default)
// over 2,000 third parties in 2013, some on generic subaccounts with the
// party typed on the invoice, some collected in cash and some under the
// cash criterion with their payments, calculated by the older screen's
// rules and by those from 15.2, each beside the floor of one SQL pass over
// the same file-6 rows joined to their subaccounts, in the same order.
// Prints the time, the floor and the ratio. It measures; it judges
// nothing.
//
//   banco_modelo_347 [local|firebird] [invoices]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/TablasCatalogo.h"
#include "tax/data/informative/CalculoModelo347.h"

namespace {

const QList<int> kFicheros = {6, 415, 76};
constexpr int kTerceros = 2000;

void CrearAno(TEmpresaPantalla& e, int Facturas) {
  TransaccionAsiento t(TFicheroTransaccion{6});
  for (int n = 1; n <= kTerceros; ++n)
    e.Insertar(415, {{"COD", CuentaTerceroBanco(n)}, {"NOM", QStringLiteral("TERCERO %1").arg(n)},
                     {"NIF", n % 50 == 0 ? QString() : QStringLiteral("B%1").arg(n, 8, 10, QLatin1Char('0'))},
                     {"TIP", n % 2 ? 1 : 2}, {"POS", 28001 + n % 50}, {"PAI", "ES"},
                     {"GEN", n % 50 == 0 ? "*" : ""}, {"NO347", ""}});
  for (int n = 1; n <= Facturas; ++n) {
    const int tercero = 1 + n % kTerceros;
    QVariantMap m{{"EJE", "2013"}, {"SER", tercero % 2 ? "E" : "R"}, {"COD", n}, {"ASI", n},
                  {"FEC", 20130000 + (1 + n % 12) * 100 + 1 + n % 28}, {"ASITIP", tercero % 2 ? 1 : 2},
                  {"CLIPRO", CuentaTerceroBanco(tercero)}, {"TOTFAC", 500.0 + n % 1000}, {"DOB", ""}, {"NO347", ""},
                  {"ENMET", n % 9 == 0 ? "*" : ""}, {"SUB2", n % 11 == 0 ? "*" : ""}};
    if (tercero % 50 == 0) TerceroVariosBanco(m, n);
    e.Insertar(6, m);
    // A cash-criterion invoice is paid in two halves, the second in 2014.
    if (n % 11 == 0)
      for (int lin = 1; lin <= 2; ++lin)
        e.Insertar(76, {{"EJE", "2013"}, {"SER", tercero % 2 ? "E" : "R"}, {"DOC", n}, {"LIN", lin},
                        {"FECPAG", lin == 1 ? 20131115 : 20140115}, {"IMPPAG", (500.0 + n % 1000) / 2}});
  }
  t.Confirmar();
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBancoFacturas(argc, argv, kFicheros, [&](TEmpresaPantalla& e, int facturas) {
    const auto trabajo = BaseTrabajoBanco(e, {435});
    CrearAno(e, facturas);
    std::printf("%d facturas de 2013, %d terceros\n", facturas, kTerceros);

    auto declarados = [](const TResultadoCalculo347& r) {
      return QStringLiteral("%1 declarados").arg(r.Lineas.size());
    };
    MedirBanco(
        e, "Cálculo del modelo 347", [] { return CalcularModelo347(2013, 1); },
        SqlBanco(
            e,
            QStringLiteral("SELECT S.NO347, S.GEN, S.NIF, S.NOM, S.POS, S.TIP, S.PAI, A.CLIPRO, A.CIFCLI, A.NOMCLI, "
                           "A.TOTFAC, A.CUORET, A.ASITIP, A.ENMET, A.TRAINM, A.TIPFAC, A.TIPRET, A.IMP, A.SUB, A.FEC "
                           "FROM %1 A LEFT JOIN %2 S ON S.COD = A.CLIPRO WHERE A.FEC >= 20130101 AND A.FEC <= 20131231 "
                           "AND (A.ASITIP = 1 OR A.ASITIP = 2 OR A.ASITIP = 10) AND (A.DOB = '' OR A.DOB = ' ' OR "
                           "A.DOB IS NULL) AND (A.NO347 = '' OR A.NO347 IS NULL) ORDER BY A.EJE, A.FEC, A.SER, A.COD"),
            {6, 415}),
        declarados);

    MedirBanco(
        e, "Cálculo del modelo 347 desde 15.2", [] { return CalcularModelo347(2013, 1, false); },
        SqlBanco(e,
                 QStringLiteral(
                     "SELECT S.TIPIDE, S.NO347, S.GEN, S.NIF, S.NOM, S.POS, S.TIP, S.PAI, A.CLIPRO, A.CIFCLI, "
                     "A.NOMCLI, A.TOTFAC, A.CUORET, A.ASITIP, A.ENMET, A.TRAINM, A.TIPFAC, A.TIPRET, A.IMP, A.SUB, "
                     "A.SUB2, A.FEC, A.EJE, A.SER, A.COD FROM %1 A LEFT JOIN %2 S ON S.COD = A.CLIPRO WHERE "
                     "A.FEC >= 20130101 AND A.FEC <= 20131231 AND (A.ASITIP = 1 OR A.ASITIP = 2 OR A.ASITIP = 10) "
                     "AND (A.DOB = '' OR A.DOB = ' ' OR A.DOB IS NULL) AND (A.NO347 = '' OR A.NO347 IS NULL) "
                     "ORDER BY A.EJE, A.FEC, A.SER, A.COD"),
                 {6, 415}),
        declarados);
  });
}
