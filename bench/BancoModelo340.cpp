// The Modelo 340 benchmark: a working year of invoices (12,000 by default)
// over 2,000 third parties in 2014, a sixth of them on cash basis with two
// payments each, some intra-community and some investment goods,
// calculated for December (so that the investment goods pass reads the
// whole year) beside the floor of one SQL pass over the same file-6 rows
// joined to their subaccounts. Prints the time, the floor and the ratio.
// It measures; it judges nothing.
//
//   banco_modelo_340 [local|firebird] [invoices]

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
#include "tax/data/vat/CalculoModelo340.h"

namespace {

const QList<int> kFicheros = {6, 76, 415};
constexpr int kTerceros = 2000;

void CrearAno(TEmpresaPantalla& e, int Facturas) {
  TransaccionAsiento t(TFicheroTransaccion{6});
  for (int n = 1; n <= kTerceros; ++n)
    e.Insertar(415, {{"COD", CuentaTerceroBanco(n)}, {"NOM", QStringLiteral("TERCERO %1").arg(n)},
                     {"NIF", QStringLiteral("B%1").arg(n, 8, 10, QLatin1Char('0'))}, {"TIPIDE", 1},
                     {"POS", 28001 + n % 50}, {"PAI", "ES"}, {"GEN", n % 50 == 0 ? "*" : ""}});
  for (int n = 1; n <= Facturas; ++n) {
    const int tercero = 1 + n % kTerceros;
    const int mes = 1 + n % 12;
    const int fecha = 20140000 + mes * 100 + 1 + n % 28;
    const bool caja = n % 6 == 0;
    QVariantMap m{{"EJE", "2014"}, {"SER", "A"}, {"COD", n}, {"ASI", n}, {"FEC", fecha}, {"FECFAC", fecha},
                  {"ASITIP", (n / 12) % 2 ? 1 : 2}, {"TIPFAC", 1}, {"CLIPRO", CuentaTerceroBanco(tercero)},
                  {"FAC", QStringLiteral("F-%1").arg(n)}, {"BIVA1", 100.0 + n % 900}, {"PIVA1", 21.0},
                  {"CIVA1", (100.0 + n % 900) * 0.21}, {"BIVA2", n % 4 == 0 ? 50.0 : 0.0}, {"PIVA2", 10.0},
                  {"CIVA2", n % 4 == 0 ? 5.0 : 0.0}, {"DOB", ""}, {"CLAVE", 1}, {"SUB2", caja ? "*" : ""},
                  {"INT340", n % 23 == 0 ? "*" : ""}, {"INV340", n % 17 == 0 ? "*" : ""}};
    if (tercero % 50 == 0) TerceroVariosBanco(m, n);
    e.Insertar(6, m);
    if (caja)
      for (int p = 1; p <= 2; ++p)
        e.Insertar(76, {{"EJE", "2014"}, {"SER", "A"}, {"DOC", n}, {"LIN", p}, {"FECPAG", fecha},
                        {"IMPPAG", 50.0}, {"MEDPAG", p}, {"DESPAG", "CUENTA"}});
  }
  t.Confirmar();
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBancoFacturas(argc, argv, kFicheros, [&](TEmpresaPantalla& e, int facturas) {
    CrearAno(e, facturas);
    std::printf("%d facturas de 2014, %d terceros\n", facturas, kTerceros);

    MedirBanco(
        e, "Cálculo del modelo 340 de diciembre", [] { return CalcularModelo340(2014, 12); },
        SqlBanco(
            e,
            QStringLiteral("SELECT S.NIF, S.NOM, S.PAI, S.TIPIDE, S.GEN, A.EJE, A.SER, A.COD, A.INT340, A.TIPFAC, "
                           "A.ASITIP, A.CLIPRO, A.FAC, A.FEC, A.FECFAC, A.CIFCLI, A.NOMCLI, A.BIVA1, A.BIVA2, A.BIVA3, "
                           "A.BIVA4, A.PIVA1, A.PIVA2, A.PIVA3, A.PIVA4, A.CIVA1, A.CIVA2, A.CIVA3, A.CIVA4, A.PREC1, "
                           "A.CREC1, A.CLAVE, A.SUB2, A.SUB3, A.CTACLI FROM %1 A LEFT JOIN %2 S ON S.COD = A.CLIPRO "
                           "WHERE A.FEC >= 20140101 AND A.FEC <= 20141231 AND (A.ASITIP = 1 OR A.ASITIP = 2) AND "
                           "(A.DOB = '' OR A.DOB = ' ' OR A.DOB IS NULL) ORDER BY A.EJE, A.FEC, A.SER, A.COD"),
            {6, 415}),
        [](const TLibros340& r) {
          return QStringLiteral("%1 expedidas, %2 recibidas, %3 intracomunitarias, %4 bienes de inversión")
              .arg(r.Libro[lbEmitidas].size())
              .arg(r.Libro[lbRecibidas].size())
              .arg(r.Libro[lbIntra].size())
              .arg(r.Libro[lbBienes].size());
        });
  });
}
