#include "statements/data/PerdidasGananciasAbreviado2014.h"

#include "statements/data/PerdidasGananciasAbreviado.h"

namespace {

// The lines of the 2014 abbreviated profit and loss account in screen
// order, with the form's captions (kept verbatim) and the top of each row.
const QList<TFila2014> kFilas = {
    {"C01", "1. Importe neto de la cifra de negocios", 1, 56},
    {"C02", "2. Variación de existencias", 1, 78},
    {"C03", "3. Trabajos realizados por la empresa para su activo", 1, 101},
    {"C04", "4. Aprovisionamientos", 1, 124},
    {"C05", "5. Otros ingresos de explotación", 1, 146},
    {"C06", "6. Gastos de personal", 1, 169},
    {"C07", "7. Otros gastos de explotación", 1, 192},
    {"C08", "8. Amortización del inmovilizado", 1, 215},
    {"C09", "9. Imputación de subvenciones de inmovilizado no financiero y otras", 1, 237},
    {"C10", "10. Excesos de provisiones", 1, 260},
    {"C11", "11. Deterioro y resultado por enajenaciones del inmovilizado", 1, 283},
    {"C23", "12. Diferencia negativa de combinaciones de negocio", 1, 305},
    {"C22", "13. Otros resultados", 1, 328},
    {"C12", "A) RESULTADO DE EXPLOTACION", 1, 351},
    {"C25", "14. Ingresos financieros", 1, 374},
    {"C24", "  a) Imputación de subvenciones, donaciones y legados de carácter financiero", 1, 396},
    {"C13", "  b) Otros ingresos financieros", 1, 419},
    {"C14", "15. Gastos financieros", 1, 442},
    {"C15", "16. Variación de valor razonable en instrumentos financieros", 1, 464},
    {"C16", "17. Diferencias de cambio", 1, 487},
    {"C17", "18. Deterioro y resultado por enajenaciones de instrumentos financieros", 1, 510},
    {"C29", "19. Otros ingresos y gastos de carácter financiero", 1, 533},
    {"C26", "  a) Incorporación al activo de gastos financieros", 1, 555},
    {"C27", "  b) Ingresos financieros derivados de convenios de acreedores", 1, 578},
    {"C28", "  c) Resto de ingresos y gastos", 1, 601},
    {"C18", "B) RESULTADO FINANCIERO", 1, 623},
    {"C19", "C) RESULTADO ANTES DE IMPUESTOS", 1, 646},
    {"C20", "20. Impuesto sobre beneficios", 1, 669},
    {"C21", "D) RESULTADO DEL EJERCICIO", 1, 692},
};

TDatos2014 Datos() {
  TDatos2014 d;
  d.Pantalla = 254;
  d.Paso = 5;
  d.TextoProgreso = QStringLiteral("Calculando cuenta de pérdidas y ganancias");
  d.UltimaLinea = 58;
  d.Descarga = QStringLiteral("CUENTAS2014ABREVIADO");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2014\\ABREVIADO\\");
  d.Informe = QStringLiteral("PyG");
  d.Fondo = QStringLiteral("PyGAbr");
  d.FondoPorPagina = false;
  d.Paginas = 1;
  d.AsuntoCorreo = QStringLiteral("Cuenta de Pérdidas y Ganancias Abreviada. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Cuenta de Pérdidas y Ganancias de Abreviada ");
  return d;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.XActual = 427;
  p.XAnterior = 548;
  p.AnchoImporte = {96};
  p.Imagenes = {QStringLiteral("PPYG_ABREVIADO1")};
  p.Focos = {QStringLiteral("C01AC")};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasPerdidasGananciasAbreviado2014() { return kFilas; }

const TMiembroEstado& MiembroPerdidasGananciasAbreviado2014() {
  static const TMiembroEstado m = MiembroEstado2014(MiembroPerdidasGananciasAbreviado(), kFilas, Datos());
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasAbreviado2014() {
  static const TDisposicionPaginas d = DisposicionEstado2014(kFilas, Paginas());
  return d;
}
