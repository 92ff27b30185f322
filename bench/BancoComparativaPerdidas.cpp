// The comparative profit and loss benchmark: the working year (100,000
// entry lines by default) made on a fresh company, then the yearly
// comparison of period "2015" as screen 202 runs it (the accounts of the
// PYMES lines read, the check of groups 6 and 7, the gathering of the
// slot with the account detail of line 1 at subaccount level, as a print
// does) and the monthly one, beside the floor of one SQL pass reading the
// same file-7 rows in the same order. Prints the times, the floor and the
// ratios. It measures; it judges nothing.
//
//   banco_comparativa_perdidas [local|firebird] [blocks of 100 lines]

#include "ComparativaBanco.h"
#include "analysis/data/ComparativaPerdidas.h"
#include "common/Errores.h"

int main(int argc, char** argv) {
  const TComparativaBanco banco{
      .Tipo = 13,
      .Lineas = {{1, "70,-708,-709"}, {2, "71"}, {4, "60,61"}, {5, "75"}, {6, "64"}, {7, "62,63"},
                 {8, "68"}, {13, "76"}, {14, "66"}, {20, "630"}, {22, "67,77,69,79,65,72,73,74,78"}},
      .AsientoCierre = 4,
      .Orden = "CTA",
      .Anual = "Comparativa de pérdidas y ganancias anual (con detalle)",
      .Mensual = "Comparativa de pérdidas y ganancias mensual (con detalle)"};
  return EjecutarComparativaBanco(argc, argv, banco, [](const TEjercicioComparado& slot, int digitos) {
    TSeleccionComparativaPyG s;
    s.DigitosPlan = digitos;
    s.Imprimir = true;
    s.Partida = 1;
    s.Nivel = 6;
    const TPasosComparativaBanco<TCuentasLineasPyG, TSeleccionComparativaPyG, TDatosComparativaPyG> pasos{
        AsignarCuentasPyG, ChequearCuentasPyG, CalcularEjercicioPyG, CalcularMesesPyG};
    return CompararBanco(pasos, s, slot, digitos,
                         [](const TDatosComparativaPyG& anual, const TDatosComparativaPyG& mensual,
                            const QString& comprobacion, TResultadoComparativaBanco& r) {
                           r.TextoAnual = QStringLiteral("resultado %1, %2 cuentas de la partida 1, comprobación %3")
                                              .arg(anual.Importe(21, 1), 0, 'f', 2)
                                              .arg(anual.Detalle.size())
                                              .arg(comprobacion);
                           r.TextoMensual = QStringLiteral("resultado %1").arg(mensual.Importe(21, 13), 0, 'f', 2);
                         });
  });
}
