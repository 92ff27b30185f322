// The self-assessments benchmark: the Modelo 130 of a partner's fourth
// quarter over a year of journal lines (100,000 by default, in three
// series, one of them of an agricultural activity) and the Modelo 111 of
// the fourth quarter over a year of invoice entries (12,000 by default,
// received ones with professional withholding and issued ones), each beside
// the floor of one SQL pass reading the same rows in the same order.
// Prints the time, the floor's and the ratio. It measures; it judges
// nothing.
//
//   banco_autoliquidaciones [local|firebird] [lines] [invoices]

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
#include "tax/data/withholding/PagoFraccionado130.h"
#include "tax/data/withholding/Retenciones111y123.h"

namespace {

const QList<int> kFicheros = {4, 6, 7, 33, 49, 198};
const char* const kSeries[] = {"A", "B", "AGR"};
const char* const kCuentas[] = {"70000000", "60000000", "47300000", "57200001"};

void CrearLineas(TEmpresaPantalla& e, int Lineas) {
  TransaccionAsiento t(TFicheroTransaccion{7});
  for (int n = 0; n < Lineas; ++n) {
    const int fecha = 20150101 + (n % 12) * 100 + n % 28;
    const bool debe = n % 4 != 0;
    e.Insertar(7, {{"EJE", "2015"}, {"SER", kSeries[n % 3]}, {"COD", n / 4 + 1}, {"LIN", n % 4 + 1},
                   {"FEC", fecha}, {"CTA", kCuentas[n % 4]}, {"DEB", debe ? 10.0 + n % 7 : 0.0},
                   {"HAB", debe ? 0.0 : 30.0 + n % 11}, {"DOB", n % 50 == 0 ? "D" : ""}});
  }
  t.Confirmar();
}

void CrearFacturas(TEmpresaPantalla& e, int Facturas) {
  TransaccionAsiento t(TFicheroTransaccion{6});
  for (int n = 1; n <= Facturas; ++n) {
    const bool recibida = n % 3 != 0;
    e.Insertar(6, {{"EJE", "2015"}, {"SER", recibida ? "R" : "E"}, {"COD", n}, {"ASI", n},
                   {"FEC", 20150101 + (n % 12) * 100 + n % 28}, {"ASITIP", recibida ? 2 : 1}, {"DOB", ""},
                   {"TIPRET", 1 + n % 6}, {"BASRET", 100.0 + n % 97}, {"CUORET", 15.0 + n % 13},
                   {"CIFCLI", QStringLiteral("NIF%1").arg(n % 400)}, {"CLIPRO", "40000123"}});
  }
  t.Confirmar();
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const int lineas = argc > 2 ? argumentos.Bloques : 100000;
    const int facturas = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 12000;
    const auto empresa = EmpresaBanco(argumentos.MotorBD(), kFicheros);
    TEmpresaPantalla& e = *empresa;
    e.Insertar(4, {{"COD", "A"}, {"NOM", "General"}, {"ACT", 1}});
    e.Insertar(4, {{"COD", "B"}, {"NOM", "Sin actividad"}});
    e.Insertar(4, {{"COD", "AGR"}, {"NOM", "Agrícola"}, {"ACT", 2}});
    e.Insertar(49, {{"COD", 1}, {"TIP", 1}});
    e.Insertar(49, {{"COD", 2}, {"TIP", 4}});
    e.Insertar(33, {{"COD", 1}, {"NUM", 1}, {"SOCIO", "*"}, {"SOCPOR", 100}, {"DEDVIV", "*"}});
    for (int per = 1; per <= 3; ++per)
      e.Insertar(198, {{"ANO", 2015}, {"PER", per}, {"TIPDEC", 1}, {"SOC", 1}, {"CAS7", 100.0 * per}});
    CrearLineas(e, lineas);
    CrearFacturas(e, facturas);
    std::printf("%d líneas y %d facturas de 2015\n", lineas, facturas);

    MedirBanco(
        e, "Modelo 130 del cuarto trimestre",
        [] { return CalcularPagoFraccionado130(2015, 4, 1, TParametros130{"47300000", 0}); },
        SqlBanco(e,
                 QStringLiteral("SELECT L.SER, L.COD, L.LIN, L.FEC, L.CTA, L.DEB, L.HAB, S.ACT FROM %1 L LEFT JOIN %2 S "
                                "ON S.COD = L.SER WHERE L.FEC >= 20150101 AND L.FEC <= 20151231 AND "
                                "(L.DOB = '' OR L.DOB = ' ' OR L.DOB IS NULL) ORDER BY L.SER, L.COD, L.LIN"),
                 {7, 4}),
        [](const TCasillas130& c) { return QStringLiteral("casilla 19 %1").arg(c.Casilla[19], 0, 'f', 2); });

    MedirBanco(
        e, "Modelo 111 del cuarto trimestre", [] { return CalcularRetenciones111(2015, 4, false); },
        SqlBanco(e,
                 QStringLiteral("SELECT FEC, EJE, SER, COD, BASRET, CUORET, CLIPRO, CIFCLI FROM %1 WHERE FEC >= 20151001 "
                                "AND FEC <= 20151231 AND ASITIP = 2 AND (TIPRET = 1 OR TIPRET = 4 OR TIPRET = 5) AND "
                                "(DOB = '' OR DOB = ' ' OR DOB IS NULL) ORDER BY FEC, EJE, SER, COD"),
                 {6}),
        [](const TCasillas111& c) { return QStringLiteral("%1 perceptores").arg(c.Casilla[7], 0, 'f', 0); });
  });
}
