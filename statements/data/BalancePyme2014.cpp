#include "statements/data/BalancePyme2014.h"

#include "statements/data/BalancePyme.h"

namespace {

// The lines of the 2014 PYME balance sheet, page by page in screen order,
// with the form's captions (kept verbatim) and the top of each row.
const QList<TFila2014> kFilas = {
    {"CA01", "A) ACTIVO NO CORRIENTE", 1, 56},
    {"CA02", "I. Inmovilizado intangible", 1, 78},
    {"CA03", "II. Inmovilizado material", 1, 101},
    {"CA04", "III. Inversiones inmobiliarias", 1, 124},
    {"CA05", "IV. Inversiones en empresas del grupo y asociadas a largo plazo", 1, 147},
    {"CA06", "V. Inversiones financieras a largo plazo", 1, 170},
    {"CA07", "VI. Activos por impuesto diferido", 1, 192},
    {"CA19", "VII. Deudores comerciales no corrientes", 1, 215},
    {"CA08", "B) ACTIVO CORRIENTE", 1, 238},
    {"CA09", "I. Existencias", 1, 261},
    {"CA10", "II. Deudores comerciales y otras cuentas a cobrar", 1, 284},
    {"CA11", "1. Clientes por ventas y prestaciones de servicios", 1, 306},
    {"CA20", "  a) Clientes a largo plazo", 1, 329},
    {"CA21", "  b) Clientes a corto plazo", 1, 352},
    {"CA12", "2. Accionistas (socios) por desembolsos exigidos", 1, 375},
    {"CA13", "3. Otros deudores", 1, 398},
    {"CA14", "III. Inversiones en empresas del grupo y asociadas a corto plazo", 1, 420},
    {"CA15", "IV. Inversiones financieras a corto plazo", 1, 443},
    {"CA16", "V. Periodificaciones a corto plazo", 1, 466},
    {"CA17", "VI. Efectivo y otros activos líquidos equivalentes", 1, 489},
    {"CA18", "TOTAL ACTIVO (A + B)", 1, 512},
    {"CP01", "A) PATRIMONIO NETO", 2, 56},
    {"CP02", "A-1) Fondos propios", 2, 78},
    {"CP03", "I. Capital", 2, 101},
    {"CP04", "1. Capital escriturado", 2, 124},
    {"CP05", "2. Captital no exigido", 2, 147},
    {"CP06", "II. Prima de emisión", 2, 169},
    {"CP07", "III. Reservas", 2, 192},
    {"CP08", "IV. Acciones y participaciones en patrimonio propias", 2, 215},
    {"CP09", "V. Resultados de ejercicios anteriores", 2, 238},
    {"CP10", "VI. Otras aportaciones de socios", 2, 260},
    {"CP11", "VII. Resultado del ejercicio", 2, 283},
    {"CP12", "VIII. Dividendo a cuenta", 2, 306},
    {"CP35", "A-2) Ajustes en patrimonio neto", 2, 329},
    {"CP13", "A-3) Subvenciones, donaciones y legados recibidos", 2, 351},
    {"CP14", "B) PASIVO NO CORRIENTE", 2, 374},
    {"CP15", "I. Provisiones a largo plazo", 2, 397},
    {"CP16", "II. Deudas a largo plazo", 2, 420},
    {"CP17", "1. Deudas con entidades de crédito", 2, 442},
    {"CP18", "2. Acreedores por arrendamiento financiero", 2, 465},
    {"CP19", "3. Otras deudas a largo plazo", 2, 488},
    {"CP20", "III. Deudas con empresas del grupo y asociadas a largo plazo", 2, 511},
    {"CP21", "IV. Pasivos por impuesto diferido", 2, 533},
    {"CP22", "V. Periodificaciones a largo plazo", 2, 556},
    {"CP36", "VI. Acreedores comerciales no corrientes", 2, 579},
    {"CP37", "VII. Deuda con características especiales a largo plazo", 2, 602},
    {"CP23", "C) PASIVO CORRIENTE", 3, 56},
    {"CP24", "I. Provisiones a corto plazo", 3, 78},
    {"CP25", "II. Deudas a corto plazo", 3, 101},
    {"CP26", "1. Deudas con entidades de crédito", 3, 124},
    {"CP27", "2. Acreedores por arrendamiento financiero", 3, 147},
    {"CP28", "3. Otras deudas a corto plazo", 3, 170},
    {"CP29", "III. Deudas con empresas del grupo y asociadas a corto plazo", 3, 193},
    {"CP30", "IV. Acreedores comerciales y otras cuentas a pagar", 3, 216},
    {"CP31", "1. Proveedores", 3, 238},
    {"CP38", "  a) Proveedores a largo plazo", 3, 261},
    {"CP39", "  b) Proveedores a corto plazo", 3, 284},
    {"CP32", "2. Otros acreedores", 3, 307},
    {"CP33", "V. Periodificaciones a corto plazo", 3, 330},
    {"CP40", "VI. Deuda con características especiales a corto plazo", 3, 353},
    {"CP34", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", 3, 376},
};

TDatos2014 Datos() {
  TDatos2014 d;
  d.Pantalla = 250;
  d.Paso = 1;
  d.TextoProgreso = QStringLiteral("Calculando balance de situación");
  d.UltimaLinea = 40;
  d.Descarga = QStringLiteral("CUENTAS2014PYME");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2014\\PYME\\");
  d.Informe = QStringLiteral("Balance");
  d.Fondo = QStringLiteral("BalancePyme");
  d.Paginas = 3;
  d.EtiquetaEuros = true;
  d.AsuntoCorreo = QStringLiteral("Balance de Situación de Pymes. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Balance de Situación de Pymes ");
  return d;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.AnchoImporte = {96, 120, 120};
  p.Imagenes = {QStringLiteral("PBALANCE_PYME1"), QStringLiteral("PBALANCE_PYME2"), QStringLiteral("PBALANCE_PYME3")};
  p.Focos = {QStringLiteral("CA02AC"), QStringLiteral("CP04AC"), QStringLiteral("CP24AC")};
  p.Salidas = {{QStringLiteral("CA17AN"), QStringLiteral("CA18NO")}, {QStringLiteral("CP37AN"), QStringLiteral("CP37NO")}};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasBalancePyme2014() { return kFilas; }

const TMiembroEstado& MiembroBalancePyme2014() {
  static const TMiembroEstado m = MiembroEstado2014(MiembroBalancePyme(), kFilas, Datos());
  return m;
}

const TDisposicionPaginas& DisposicionBalancePyme2014() {
  static const TDisposicionPaginas d = DisposicionEstado2014(kFilas, Paginas());
  return d;
}
