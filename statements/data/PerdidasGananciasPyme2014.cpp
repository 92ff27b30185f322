#include "statements/data/PerdidasGananciasPyme2014.h"

#include "statements/data/PerdidasGananciasPyme.h"

namespace {

// The lines of the 2014 PYME profit and loss account in screen order, with
// the form's captions (kept verbatim) and the top of each row.
const QList<TFila2014> kFilas = {
    {"C01", "1. Importe neto de la cifra de negocios", 1, 56},
    {"C02", "2. Variación de existencias", 1, 78},
    {"C03", "3. Trabajos realizados por la empresa para su activo", 1, 101},
    {"C04", "4. Aprovisionamientos", 1, 124},
    {"C05", "5. Otros ingresos de explotación", 1, 147},
    {"C06", "6. Gastos de personal", 1, 170},
    {"C07", "7. Otros gastos de explotación", 1, 192},
    {"C08", "8. Amortización del inmovilizado", 1, 215},
    {"C09", "9. Imputación de subvenciones de inmovilizado no financiero y otras", 1, 238},
    {"C10", "10. Excesos de provisiones", 1, 261},
    {"C11", "11. Deterioro y resultado por enajenaciones del inmovilizado", 1, 284},
    {"C22", "12. Otros resultados", 1, 306},
    {"C12", "A) RESULTADO DE EXPLOTACION", 1, 329},
    {"C24", "13. Ingresos financieros", 1, 352},
    {"C23", "  a) Imputación de subvenciones, donaciones y legados de carácter financiero", 1, 375},
    {"C13", "  b) Otros ingresos financieros", 1, 398},
    {"C14", "14. Gastos financieros", 1, 421},
    {"C15", "15. Variación de valor razonable en instrumentos financieros", 1, 443},
    {"C16", "16. Diferencias de cambio", 1, 466},
    {"C17", "17. Deterioro y resultado por enajenaciones de instrumentos financieros", 1, 489},
    {"C28", "18. Otros ingresos y gastos de carácter financiero", 1, 512},
    {"C27", "  a) Incorporación al activo de gastos financieros", 1, 535},
    {"C25", "  b) Ingresos financieros derivados de convenios de acreedores", 1, 557},
    {"C26", "  c) Resto de ingresos y gastos", 1, 580},
    {"C18", "B) RESULTADO FINANCIERO", 1, 603},
    {"C19", "C) RESULTADO ANTES DE IMPUESTOS", 1, 626},
    {"C20", "19. Impuesto sobre beneficios", 1, 649},
    {"C21", "D) RESULTADO DEL EJERCICIO", 1, 672},
};

TDatos2014 Datos() {
  TDatos2014 d;
  d.Pantalla = 251;
  d.Paso = 2;
  d.TextoProgreso = QStringLiteral("Calculando cuenta de pérdidas y ganancias");
  d.TextoProgresoActividad = QStringLiteral("Calculando Cuenta de Pérdidas y Ganancias");
  d.UltimaLinea = 100;
  d.Descarga = QStringLiteral("CUENTAS2014PYME");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2014\\PYME\\");
  d.Informe = QStringLiteral("PyG");
  d.Fondo = QStringLiteral("PyGPyme");
  d.FondoPorPagina = false;
  d.Paginas = 1;
  d.AsuntoCorreo = QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes ");
  return d;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  // The window keeps the form's height and width.
  p.TipoAltura = 0;
  p.Ancho = 780;
  p.XActual = 426;
  p.XAnterior = 547;
  p.AnchoImporte = {96};
  p.Imagenes = {QStringLiteral("PPYG_PYME1")};
  p.Focos = {QStringLiteral("C01AC")};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasPerdidasGananciasPyme2014() { return kFilas; }

const TMiembroEstado& MiembroPerdidasGananciasPyme2014() {
  static const TMiembroEstado m = MiembroEstado2014(MiembroPerdidasGananciasPyme(), kFilas, Datos());
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasPyme2014() {
  static const TDisposicionPaginas d = DisposicionEstado2014(kFilas, Paginas());
  return d;
}
