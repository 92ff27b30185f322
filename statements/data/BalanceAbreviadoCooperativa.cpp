#include "statements/data/BalanceAbreviadoCooperativa.h"

namespace {

// The lines in screen order with the form's captions (kept verbatim) and
// the top of each row on its page.
const QList<TFila2014> kFilas = {
    {"CA01", "A) ACTIVO NO CORRIENTE", 1, 56},
    {"CA02", "I. Inmovilizado intangible", 1, 79},
    {"CA03", "II. Inmovilizado material", 1, 102},
    {"CA04", "III. Inversiones inmobiliarias", 1, 125},
    {"CA05", "IV. Inversiones en empresas del grupo y asociadas a largo plazo", 1, 148},
    {"CA06", "1. Créditos a largo plazo con socios", 1, 171},
    {"CA07", "2. Otras inversiones", 1, 194},
    {"CA08", "V. Inversiones financieras a largo plazo", 1, 217},
    {"CA09", "VI. Activos por impuesto diferido", 1, 240},
    {"CA10", "B) ACTIVO CORRIENTE", 1, 263},
    {"CA11", "I. Activos no corrientes mantenidos para la venta", 1, 286},
    {"CA12", "II. Existencias", 1, 309},
    {"CA13", "III. Deudores comerciales y otras cuentas a cobrar", 1, 332},
    {"CA14", "1. Clientes por ventas y prestaciones de servicios", 1, 355},
    {"CA15", "2. Socios por deseembolsos exigidos", 1, 378},
    {"CA16", "3. Socios deudores", 1, 401},
    {"CA17", "4. Otros deudores", 1, 424},
    {"CA18", "IV. Inversiones en empresas del grupo y asociadas a corto plazo", 1, 447},
    {"CA19", "1. Créditos a corto plazo con socios", 1, 470},
    {"CA20", "2. Otras inversiones", 1, 493},
    {"CA21", "V. Inversiones financieras a corto plazo", 1, 516},
    {"CA22", "VI. Periodificaciones a corto plazo", 1, 539},
    {"CA23", "VII. Efectivo y otros activos líquidos equivalentes", 1, 562},
    {"CA24", "TOTAL ACTIVO (A + B)", 1, 585},
    {"CP01", "A) PATRIMONIO NETO", 2, 56},
    {"CP02", "A-1) Fondos propios", 2, 78},
    {"CP03", "I. Capital", 2, 101},
    {"CP04", "1. Capital cooperativo suscrito", 2, 124},
    {"CP05", "2. (Capital cooperativo no exigido)", 2, 147},
    {"CP06", "II. Reservas", 2, 170},
    {"CP07", "1. Fondo de Reserva Obligatorio", 2, 193},
    {"CP08", "2. Fondo de Reembolso o Actualización", 2, 215},
    {"CP09", "3. Fondo de Reserva Voluntario", 2, 238},
    {"CP10", "4. Otras reservas", 2, 261},
    {"CP11", "III. Resultados de ejercicios anteriores", 2, 284},
    {"CP12", "IV. Otras aportaciones de socios", 2, 307},
    {"CP13", "V. Resultado de la cooperativa", 2, 330},
    {"CP14", "VI. (Retorno cooperativo y remuneración discrecional a cuenta)", 2, 353},
    {"CP15", "VII. Fondos capitalizados", 2, 375},
    {"CP16", "VIII. Otros instrumentos de patrimonio neto", 2, 398},
    {"CP17", "A-2) Ajustes por cambios de valor", 2, 421},
    {"CP18", "A-3) Subvenciones, donaciones y legados recibidos", 2, 444},
    {"CP19", "B) PASIVO NO CORRIENTE", 2, 467},
    {"CP20", "I. Fondo de Educación, Formación y Promoción a largo plazo", 2, 490},
    {"CP21", "II. Deudas a largo plazo", 2, 513},
    {"CP22", "1. \"Capital\" reembolsable exigible", 2, 535},
    {"CP23", "2. Fondos especiales calificados como pasivos", 2, 558},
    {"CP24", "3. Acreedores por fondos capitalizados", 2, 581},
    {"CP25", "III. Provisiones a largo plazo", 2, 604},
    {"CP26", "IV. Deudas a largo plazo", 2, 627},
    {"CP27", "1. Deudas con entidades de crédito", 2, 650},
    {"CP28", "2. Acreedores por arrendimiento financiero", 2, 673},
    {"CP29", "3. Otras deudas a largo plazo", 2, 695},
    {"CP30", "V. Deudas en empresas del grupo y asociadas a largo plazo", 2, 718},
    {"CP31", "1. Deudas con empresas del grupo", 2, 741},
    {"CP32", "2. Deudas con empresas asociadas", 2, 764},
    {"CP33", "3. Deudas con socios", 2, 787},
    {"CP34", "VI. Pasivos por impuesto diferido", 2, 810},
    {"CP35", "VII. Periodificaciones a largo plazo", 2, 833},
    {"CP36", "C) PASIVO CORRIENTE", 3, 56},
    {"CP37", "I. Fondo de Educación, Formación y Promoción a corto plazo", 3, 78},
    {"CP38", "II. Dedudas con características especiales a corto plazo", 3, 101},
    {"CP39", "1. \"Capital\" reembolsable exigible", 3, 124},
    {"CP40", "2. Fondos especiales calificados como pasivos", 3, 147},
    // The published model's text: the form's own is not kept for it.
    {"CP41", "3. Acreedores por fondos capitalizados a corto plazo", 3, 169},
    {"CP42", "III. Pasivos vinculados con activos corrientes mant. venta", 3, 192},
    {"CP43", "IV. Provisiones a corto plazo", 3, 215},
    {"CP44", "V. Deudas a corto plazo", 3, 238},
    {"CP45", "1. Deudas con entidades de crédito", 3, 260},
    {"CP46", "2. Acreedores por arrendimiento financiero", 3, 283},
    {"CP47", "3. Otras deudas a corto plazo", 3, 306},
    {"CP48", "VI. Deudas en empresas del grupo y asociadas a corto plazo", 3, 329},
    {"CP49", "1. Deudas con empresas del grupo", 3, 351},
    {"CP50", "2. Deudas con empresas asociadas", 3, 374},
    {"CP51", "3. Deudas con socios", 3, 397},
    {"CP52", "VII. Acreedores comerciales y otras cuentas a pagar", 3, 420},
    {"CP53", "1. Socios proveedores", 3, 442},
    {"CP54", "2. Proveedores", 3, 465},
    {"CP55", "3. Otros acreedores", 3, 488},
    {"CP56", "VIII. Periodificaciones a corto plazo", 3, 511},
    {"CP57", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", 3, 534},
};

TCooperativa2015 Cooperativa() {
  TCooperativa2015 c;
  c.Familia = TFamiliaCasillas::Balance;
  c.Documento = 31;
  c.Tipo = 24;
  c.Totales = {
      TotalCooperativa("CA05", {"CA06", "CA07"}),
      TotalCooperativa("CA13", {"CA14", "CA15", "CA16", "CA17"}),
      TotalCooperativa("CA18", {"CA19", "CA20"}),
      TotalCooperativa("CA01", {"CA02", "CA03", "CA04", "CA05", "CA08", "CA09"}),
      TotalCooperativa("CA10", {"CA11", "CA12", "CA13", "CA18", "CA21", "CA22", "CA23"}),
      TotalCooperativa("CA24", {"CA01", "CA10"}),
      TotalCooperativa("CP03", {"CP04", "CP05"}),
      TotalCooperativa("CP06", {"CP07", "CP08", "CP09", "CP10"}),
      TotalCooperativa("CP02", {"CP03", "CP06", "CP11", "CP12", "CP13", "CP14", "CP15", "CP16"}),
      TotalCooperativa("CP01", {"CP02", "CP17", "CP18"}),
      TotalCooperativa("CP21", {"CP22", "CP23", "CP24"}),
      TotalCooperativa("CP26", {"CP27", "CP28", "CP29"}),
      TotalCooperativa("CP30", {"CP31", "CP32", "CP33"}),
      TotalCooperativa("CP19", {"CP20", "CP21", "CP25", "CP26", "CP30", "CP34", "CP35"}),
      TotalCooperativa("CP38", {"CP39", "CP40", "CP41"}),
      TotalCooperativa("CP44", {"CP45", "CP46", "CP47"}),
      TotalCooperativa("CP48", {"CP49", "CP50", "CP51"}),
      TotalCooperativa("CP52", {"CP53", "CP54", "CP55"}),
      TotalCooperativa("CP36", {"CP37", "CP38", "CP42", "CP43", "CP44", "CP48", "CP52", "CP56"}),
      TotalCooperativa("CP57", {"CP01", "CP19", "CP36"}),
  };
  c.TotalActivo = QStringLiteral("CA24");
  c.TotalPasivo = QStringLiteral("CP57");
  TDatos2014& d = c.Datos;
  d.Pantalla = 257;
  d.Paso = 15;
  d.TextoProgreso = QStringLiteral("Calculando balance de situación");
  d.UltimaLinea = 57;
  d.Descarga = QStringLiteral("CUENTAS2015ABREVIADO");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2015\\ABREVIADOCOOPERATIVA\\");
  d.Informe = QStringLiteral("BALANCE_ABREVIADO");
  d.Fondo = QStringLiteral("IBALANCE_ABREVIADO");
  d.FondoPorPagina = true;
  d.Paginas = 3;
  d.EtiquetaEuros = true;
  d.AsuntoCorreo = QStringLiteral("Balance de Situación Abreviado. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Balance de Situación Abreviado ");
  return c;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.AnchoImporte = {120, 120, 120};
  p.Imagenes = {QStringLiteral("PBALANCE_ABREVIADO1"), QStringLiteral("PBALANCE_ABREVIADO2"),
                QStringLiteral("PBALANCE_ABREVIADO3")};
  p.Focos = {QStringLiteral("CA02AC"), QStringLiteral("CP04AC"), QStringLiteral("CP37AC")};
  // The third page's exits (CP56AN, CP57NO) turn nothing: there is no page
  // after it.
  p.Salidas = {{QStringLiteral("CA23AN"), QStringLiteral("CA24NO")}, {QStringLiteral("CP35AN"), QStringLiteral("CP35NO")}};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasBalanceAbreviadoCooperativa() { return kFilas; }

const TMiembroEstado& MiembroBalanceAbreviadoCooperativa() {
  static const TMiembroEstado m = MiembroCooperativa2015(kFilas, Cooperativa());
  return m;
}

const TDisposicionPaginas& DisposicionBalanceAbreviadoCooperativa() {
  static const TDisposicionPaginas d = DisposicionCooperativa2015(kFilas, Paginas(), {750, 900, 750});
  return d;
}
