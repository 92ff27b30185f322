// The VAT settlement benchmark: a working year of invoice entries (12,000
// by default, half issued and half received, up to four VAT and surcharge
// lines each) in 2013 with the first three quarters already settled, then
// the first quarter calculated alone and the fourth in the cumulative mode
// (the year read, the earlier lines subtracted), each beside the floor of
// one SQL pass reading the same file-6 rows in the same order. Prints the
// times, the floors' and the ratios. It measures; it judges nothing.
//
//   banco_liquidacion_iva [local|firebird] [invoices]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <tuple>

#include "ArnesBanco.h"
#include "LiquidacionBanco.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Importes.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/CalculoLiquidacionIVA.h"

namespace {

const QList<int> kFicheros = {6, 20, 408, 409};

void CrearFacturas(TEmpresaPantalla& e, int Facturas) {
  TransaccionAsiento t(TFicheroTransaccion{6});
  for (int n = 1; n <= Facturas; ++n) {
    const bool emitida = n % 2 == 1;
    const int mes = 1 + n % 12;
    QVariantMap m{{"EJE", "2013"}, {"SER", emitida ? "E" : "R"}, {"COD", n}, {"ASI", n},
                  {"FEC", 20130000 + mes * 100 + 1 + n % 28}, {"ASITIP", emitida ? 1 : 2}, {"DOB", ""},
                  {"TIPFAC", n % 7 == 0 ? 4 : 1}, {"IMP2", n % 11 == 0 ? 50.0 : 0.0}, {"PROIVA", ""}};
    LineasIvaBanco(m, n, kTiposLiquidacionBanco, n % 5 == 0 ? kRecargosLiquidacionBanco : nullptr);
    e.Insertar(6, m);
  }
  t.Confirmar();
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBancoFacturas(argc, argv, kFicheros, [&](TEmpresaPantalla& e, int facturas) {
    InsertarPeriodoBanco(e, 2013);
    CrearFacturas(e, facturas);
    std::printf("%d facturas de 2013\n", facturas);

    auto peticion = [](int Periodo, bool Acumulado) {
      TPeticionLiquidacionIVA p;
      p.Ejercicio = 2013;
      p.Periodo = Periodo;
      p.FechaInicial = PrimerDiaPeriodoLiquidacion(2013, Periodo, false);
      p.FechaFinal = UltimoDiaPeriodoLiquidacion(2013, Periodo, false);
      p.EjercicioContable = QStringLiteral("2013");
      p.ConCabeceras = p.ConLineas = Acumulado;
      return p;
    };
    // The first three quarters settled as calculated, their lines stored.
    LiquidarTrimestresBanco(
        e, [&](int Periodo, bool Acumulado) { return CalcularLiquidacionIVA(peticion(Periodo, Acumulado)); },
        [&](int Periodo, const TResultadoLiquidacionIVA& r) {
          e.Insertar(409, {{"ANO", 2013}, {"PER", Periodo}, {"TIPDEC", 1}, {"CAS42", r.Casilla42}});
        },
        408, {{"EJE", 2013}});

    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(6));
    const QString columnas = QStringLiteral(
        "SER,COD,FEC,ASITIP,TIPFAC,IMP2,PROIVA,BIVA1,BIVA2,BIVA3,BIVA4,PIVA1,PIVA2,PIVA3,PIVA4,CIVA1,CIVA2,CIVA3,"
        "CIVA4,BREC1,BREC2,BREC3,BREC4,PREC1,PREC2,PREC3,PREC4,CREC1,CREC2,CREC3,CREC4,DOB");
    for (const auto& [que, periodo, acumulado, desde, hasta] :
         std::initializer_list<std::tuple<const char*, int, bool, int, int>>{
             {"Liquidación del primer trimestre", 1, false, 20130101, 20130331},
             {"Liquidación acumulada del cuarto", 4, true, 20130101, 20131231}}) {
      MedirBanco(
          e, que, [&] { return CalcularLiquidacionIVA(peticion(periodo, acumulado)); },
          QStringLiteral("SELECT %1 FROM %2 WHERE FEC >= %3 AND FEC <= %4 AND (DOB = '' OR DOB = ' ' OR "
                         "DOB IS NULL) AND (ASITIP = 1 OR ASITIP = 2) ORDER BY SER, COD")
              .arg(columnas, tabla)
              .arg(desde)
              .arg(hasta),
          [](const TResultadoLiquidacionIVA& r) { return QStringLiteral("%1 líneas").arg(r.Lineas.size()); });
    }
  });
}
