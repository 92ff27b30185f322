#include "statements/data/BalanceAbreviado2014.h"

#include "statements/data/BalanceAbreviado.h"

namespace {

// The lines of the 2014 abbreviated balance sheet, page by page in screen
// order, with the form's captions (kept verbatim) and the top of each row.
const QList<TFila2014> kFilas = {
    {"CA01", "A) ACTIVO NO CORRIENTE", 1, 56},
    {"CA02", "I. Inmovilizado intangible", 1, 78},
    {"CA03", "II. Inmovilizado material", 1, 101},
    {"CA04", "III. Inversiones inmobiliarias", 1, 124},
    {"CA05", "IV. Inversiones en empresas del grupo y asociadas a largo plazo", 1, 146},
    {"CA06", "V. Inversiones financieras a largo plazo", 1, 169},
    {"CA07", "VI. Activos por impuesto diferido", 1, 192},
    {"CA20", "VII. Deudores comerciales no corrientes", 1, 215},
    {"CA08", "B) ACTIVO CORRIENTE", 1, 237},
    {"CA09", "I. Activos no corrientes mantenidos para la venta", 1, 260},
    {"CA10", "II. Existencias", 1, 283},
    {"CA11", "III. Deudores comerciales y otras cuentas a cobrar", 1, 305},
    {"CA12", "1. Clientes por ventas y prestaciones de servicios", 1, 328},
    {"CA21", "  a) Clientes a largo plazo", 1, 351},
    {"CA22", "  b) Clientes a corto plazo", 1, 374},
    {"CA13", "2. Accionistas (socios) por desembolsos exigidos", 1, 396},
    {"CA14", "3. Otros deudores", 1, 419},
    {"CA15", "IV. Inversiones en empresas del grupo y asociadas a corto plazo", 1, 442},
    {"CA16", "V. Inversiones financieras a corto plazo", 1, 464},
    {"CA17", "VI. Periodificaciones a corto plazo", 1, 487},
    {"CA18", "VII. Efectivo y otros activos líquidos equivalentes", 1, 510},
    {"CA19", "TOTAL ACTIVO (A + B)", 1, 533},
    {"CP01", "A) PATRIMONIO NETO", 2, 56},
    {"CP02", "A-1) Fondos propios", 2, 78},
    {"CP03", "I. Capital", 2, 101},
    {"CP04", "1. Capital escriturado", 2, 124},
    {"CP05", "2. Captital no exigido", 2, 146},
    {"CP06", "II. Prima de emisión", 2, 169},
    {"CP07", "III. Reservas", 2, 192},
    {"CP08", "IV. Acciones y participaciones en patrimonio propias", 2, 215},
    {"CP09", "V. Resultados de ejercicios anteriores", 2, 237},
    {"CP10", "VI. Otras aportaciones de socios", 2, 260},
    {"CP11", "VII. Resultado del ejercicio", 2, 283},
    {"CP12", "VIII. Dividendo a cuenta", 2, 305},
    {"CP13", "IX. Otros instrumentos de patrimonio neto", 2, 328},
    {"CP14", "A-2) Ajustes por cambios de valor", 2, 351},
    {"CP15", "A-3) Subvenciones, donaciones y legados recibidos", 2, 374},
    {"CP16", "B) PASIVO NO CORRIENTE", 2, 396},
    {"CP17", "I. Provisiones a largo plazo", 2, 419},
    {"CP18", "II. Deudas a largo plazo", 2, 442},
    {"CP19", "1. Deudas con entidades de crédito", 2, 464},
    {"CP20", "2. Acreedores por arrendamiento financiero", 2, 487},
    {"CP21", "3. Otras deudas a largo plazo", 2, 510},
    {"CP22", "III. Deudas con empresas del grupo y asociadas a largo plazo", 2, 533},
    {"CP23", "IV. Pasivos por impuesto diferido", 2, 555},
    {"CP24", "V. Periodificaciones a largo plazo", 2, 578},
    {"CP38", "VI. Acreedores comerciales no corrientes", 2, 601},
    {"CP39", "VII. Deuda con características especiales a largo plazo", 2, 624},
    {"CP25", "C) PASIVO CORRIENTE", 3, 56},
    {"CP26", "I. Pasivos vinculados con activos no corrientes para la venta", 3, 78},
    {"CP27", "II. Provisiones a corto plazo", 3, 101},
    {"CP28", "III. Deudas a corto plazo", 3, 124},
    {"CP29", "1. Deudas con entidades de crédito", 3, 146},
    {"CP30", "2. Acreedores por arrendamiento financiero", 3, 169},
    {"CP31", "3. Otras deudas a corto plazo", 3, 192},
    {"CP32", "IV. Deudas con empresas del grupo y asociadas a corto plazo", 3, 215},
    {"CP33", "V. Acreedores comerciales y otras cuentas a pagar", 3, 237},
    {"CP34", "1. Proveedores", 3, 260},
    {"CP40", "  a) Proveedores a largo plazo", 3, 283},
    {"CP41", "  b) Proveedores a corto plazo", 3, 306},
    {"CP35", "2. Otros acreedores", 3, 328},
    {"CP36", "VI. Periodificaciones a corto plazo", 3, 351},
    {"CP42", "VII. Deuda con características especiales a corto plazo", 3, 374},
    {"CP37", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", 3, 397},
};

TDatos2014 Datos() {
  TDatos2014 d;
  d.Pantalla = 253;
  d.Paso = 4;
  d.TextoProgreso = QStringLiteral("Calculando balance de situación");
  d.UltimaLinea = 42;
  d.Descarga = QStringLiteral("CUENTAS2014ABREVIADO");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2014\\ABREVIADO\\");
  d.Informe = QStringLiteral("Balance");
  d.Fondo = QStringLiteral("BalanceAbr");
  d.Paginas = 3;
  d.EtiquetaEuros = true;
  d.AsuntoCorreo = QStringLiteral("Balance de Situación Abreviado. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Balance de Situación Abreviado ");
  return d;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.AnchoImporte = {96, 120, 120};
  p.Imagenes = {QStringLiteral("PBALANCE_ABREVIADO1"), QStringLiteral("PBALANCE_ABREVIADO2"),
                QStringLiteral("PBALANCE_ABREVIADO3")};
  p.Focos = {QStringLiteral("CA02AC"), QStringLiteral("CP04AC"), QStringLiteral("CP26AC")};
  p.Salidas = {{QStringLiteral("CA18AN"), QStringLiteral("CA19NO")}, {QStringLiteral("CP39AN"), QStringLiteral("CP39NO")}};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasBalanceAbreviado2014() { return kFilas; }

const TMiembroEstado& MiembroBalanceAbreviado2014() {
  static const TMiembroEstado m = MiembroEstado2014(MiembroBalanceAbreviado(), kFilas, Datos());
  return m;
}

const TDisposicionPaginas& DisposicionBalanceAbreviado2014() {
  static const TDisposicionPaginas d = DisposicionEstado2014(kFilas, Paginas());
  return d;
}
