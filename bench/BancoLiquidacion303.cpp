// The VAT settlement benchmark from 2014: a working year of invoice
// entries (12,000 by default, half issued and half received, up to four
// VAT and surcharge lines each, 2,000 third parties) in 2015, a fifth of
// them on cash basis with two payments each (some dated in 2014 and paid
// in 2015), the first three quarters already settled; then the fourth
// quarter in the year-to-date mode (the year read, the earlier lines
// subtracted, the payments of the year grouped by invoice) beside the
// floor of one SQL pass reading the same file-6 rows in the same order.
// Prints the time, the floor's and the ratio. It measures; it judges
// nothing.
//
//   banco_liquidacion_303 [local|firebird] [invoices]
//
// Measured once at the working size (12,000 invoices, 2,400 on cash
// basis; 11,760 rows read, 12 lines) on the shared build machine under
// load, 28 December 2026: local 0.40 s against a floor of 1.36 s, Firebird
// embedded 0.60 s against 6.36 s: the floor turns every value it reads
// into text, which the settlement does not, so it is the slower of the two.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "LiquidacionBanco.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Importes.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/LiquidacionIVA303.h"
#include "tax/data/PeriodosDeclaracion.h"

namespace {

const QList<int> kFicheros = {6, 20, 76, 409, 440, 441};

void CrearFacturas(TEmpresaPantalla& e, int Facturas) {
  TransaccionAsiento t(TFicheroTransaccion{6});
  for (int n = 1; n <= Facturas; ++n) {
    const bool emitida = n % 2 == 1;
    const bool caja = n % 5 == 0;
    const int mes = 1 + n % 12;
    // A tenth of the cash-basis invoices are of December 2014.
    const int fecha = caja && n % 50 == 0 ? 20141201 + n % 28 : 20150000 + mes * 100 + 1 + n % 28;
    const QString eje = QString::number(fecha / 10000);
    QVariantMap m{{"EJE", eje}, {"SER", emitida ? "E" : "R"}, {"COD", n}, {"ASI", n}, {"FEC", fecha},
                  {"ASITIP", emitida ? 1 : 2}, {"DOB", ""}, {"TIPFAC", n % 7 == 0 ? 4 : 1},
                  {"IMP2", n % 11 == 0 ? 50.0 : 0.0}, {"PROIVA", ""}, {"SUB2", caja ? "*" : ""},
                  {"CLIPRO", QStringLiteral("%1%2").arg(emitida ? "43" : "40").arg(n % 2000, 6, 10, QLatin1Char('0'))}};
    const auto [bases, cuotas] = LineasIvaBanco(m, n, kTiposLiquidacionBanco);
    m.insert("TOTBAS", bases);
    m.insert("TOTCUO", cuotas);
    m.insert("TOTFAC", RedondearImporte(bases + cuotas));
    e.Insertar(6, m);
    if (caja)
      for (int lin = 1; lin <= 2; ++lin)
        e.Insertar(76, {{"EJE", eje}, {"SER", emitida ? "E" : "R"}, {"DOC", n}, {"LIN", lin},
                        {"FECPAG", 20150000 + (lin == 1 ? mes : std::min(12, mes + 2)) * 100 + 15},
                        {"IMPPAG", RedondearImporte((bases + cuotas) / 2)}});
  }
  t.Confirmar();
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBancoFacturas(argc, argv, kFicheros, [&](TEmpresaPantalla& e, int facturas) {
    InsertarPeriodoBanco(e, 2015);
    CrearFacturas(e, facturas);
    std::printf("%d facturas de 2015, %d de ellas con criterio de caja\n", facturas, facturas / 5);

    auto peticion = [](int Periodo, bool Acumulado) {
      TPeticion303 p;
      p.Ejercicio = 2015;
      p.Periodo = Periodo;
      p.FechaInicial = PrimerDiaPeriodoDeclaracion(2015, Periodo, false);
      p.FechaFinal = UltimoDiaPeriodoDeclaracion(2015, Periodo, false);
      p.Acumulado = p.AcumuladoLineas = Acumulado;
      return p;
    };
    // The first three quarters settled as calculated, their lines stored.
    LiquidarTrimestresBanco(
        e, [&](int Periodo, bool Acumulado) { return CalcularLiquidacionIVA(peticion(Periodo, Acumulado)); },
        [&](int Periodo, const TResultado303& r) {
          QVariantMap cabecera{{"ANO", 2015}, {"PER", Periodo}, {"TIPDEC", 1}};
          for (int n : kCasillasInformativas303) cabecera.insert(QStringLiteral("CAS%1").arg(n), r.Casilla(n));
          e.Insertar(440, cabecera);
        },
        441, {{"EJE", 2015}, {"TIPDEC", 1}});

    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(6));
    MedirBanco(
        e, "Liquidación acumulada del cuarto (303)", [&] { return CalcularLiquidacionIVA(peticion(4, true)); },
        QStringLiteral("SELECT %1 FROM %2 WHERE FEC >= 20150101 AND FEC <= 20151231 AND "
                       "(DOB = '' OR DOB = ' ' OR DOB IS NULL) AND (ASITIP = 1 OR ASITIP = 2) "
                       "ORDER BY EJE, SER, COD")
            .arg(ColumnasFacturas303(), tabla),
        [](const TResultado303& r) { return QStringLiteral("%1 líneas").arg(r.Lineas.size()); });
  });
}
