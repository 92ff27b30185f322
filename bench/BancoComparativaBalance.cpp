// The comparative balance-sheet benchmark: the working year (100,000 entry
// lines by default) made on a fresh company, then the yearly comparison of
// period "2015" as screen 203 runs it (the accounts of the PYMES lines
// read, the check of groups 1 to 5, the gathering of the slot with the
// account detail of the cash line at subaccount level, as a print does) and
// the monthly one, beside the floor of one SQL pass reading the same file-7
// rows in the same order. It measures; it judges nothing.
//
//   banco_comparativa_balance [local|firebird] [blocks of 100 lines]

#include "ComparativaBanco.h"
#include "analysis/data/ComparativaBalance.h"
#include "common/Errores.h"

int main(int argc, char** argv) {
  const TComparativaBanco banco{
      .Tipo = 14,
      .Lineas = {{2, "20,-280"}, {3, "21,-281"}, {4, "22"}, {6, "25,26"}, {9, "3"}, {11, "43,-490"},
                 {13, "44,46,*47"}, {15, "53,54"}, {17, "57"}, {104, "10"}, {107, "11"}, {111, "12,6,7"},
                 {116, "17"}, {125, "52,58"}, {131, "40"}, {132, "41,*47,48,49,55,56"}},
      .AsientoCierre = 5,
      .Orden = "CTA, FEC",
      .Anual = "Comparativa de balance anual (con detalle)",
      .Mensual = "Comparativa de balance mensual (con detalle)"};
  return EjecutarComparativaBanco(argc, argv, banco, [](const TEjercicioComparado& slot, int digitos) {
    TSeleccionComparativaBalance s;
    s.DigitosPlan = digitos;
    s.Imprimir = true;
    s.Tipo = 1;
    s.Partida = 17;
    s.Nivel = 6;
    const TPasosComparativaBanco<TCuentasLineasBalance, TSeleccionComparativaBalance, TDatosComparativaBalance> pasos{
        AsignarCuentasBalance, ChequearCuentasBalance, CalcularEjercicioBalance, CalcularMesesBalance};
    return CompararBanco(pasos, s, slot, digitos,
                         [](const TDatosComparativaBalance& anual, const TDatosComparativaBalance& mensual,
                            const QString& comprobacion, TResultadoComparativaBanco& r) {
                           r.TextoAnual = QStringLiteral("total activo %1, %2 cuentas de la partida A17, comprobación %3")
                                              .arg(anual.Importe(1, 18, 1), 0, 'f', 2)
                                              .arg(anual.Detalle.size())
                                              .arg(comprobacion);
                           r.TextoMensual = QStringLiteral("total activo %1").arg(mensual.Importe(1, 18, 13), 0, 'f', 2);
                         });
  });
}
