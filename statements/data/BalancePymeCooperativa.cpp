#include "statements/data/BalancePymeCooperativa.h"

namespace {

// The lines in screen order with the form's captions (kept verbatim) and
// the top of each row on its page.
const QList<TFila2014> kFilas = {
    {"CA01", "A) ACTIVO NO CORRIENTE", 1, 56},
    {"CA02", "I. Inmovilizado intangible", 1, 79},
    {"CA03", "II. Inmovilizado material", 1, 102},
    {"CA04", "III. Inversiones inmobiliarias", 1, 125},
    {"CA05", "IV. Inversiones en empresas del grupo y asociadas largo plazo", 1, 148},
    {"CA06", "1. Créditos a largo plazo con socios", 1, 171},
    {"CA07", "2. Otras inversiones", 1, 194},
    {"CA08", "V. Inversiones financieras a largo plazo", 1, 217},
    {"CA09", "VI. Activos por impuesto diferido", 1, 240},
    {"CA10", "B) ACTIVO CORRIENTE", 1, 263},
    {"CA11", "I. Existencias", 1, 286},
    {"CA12", "II. Deudores comerciales y otras cuentas a cobrar", 1, 310},
    {"CA13", "1. Clientes por ventas y prestaciones de servicios", 1, 333},
    {"CA14", "2. Socios por desembolsos exigidos", 1, 356},
    {"CA15", "3. Socios deudores", 1, 379},
    {"CA16", "4. Otros deudores", 1, 402},
    {"CA17", "III. Inversiones en empresas del grupo y asociadas corto plazo", 1, 425},
    {"CA18", "1. Créditos a corto plazo con socios", 1, 448},
    {"CA19", "2. Otras inversiones", 1, 471},
    {"CA20", "IV. Inversiones financieras a corto plazo", 1, 494},
    {"CA21", "V. Periodificaciones a corto plazo", 1, 517},
    {"CA22", "VI. Efectivo y otros activos líquidos equivalentes", 1, 540},
    {"CA23", "TOTAL ACTIVO (A + B)", 1, 564},
    {"CP01", "A) PATRIMONIO NETO", 2, 56},
    {"CP02", "A-1) Fondos propios", 2, 78},
    {"CP03", "I. Capital", 2, 101},
    {"CP04", "1. Capital cooperativo suscrito", 2, 124},
    {"CP05", "2. (Capital cooperativo no exigido)", 2, 147},
    {"CP06", "II. Reservas", 2, 170},
    {"CP07", "1. Fondo de Reserva Obligatorio", 2, 193},
    {"CP08", "2. Fondo de Reembolso o Actualización", 2, 216},
    {"CP09", "3. Fondo de Reserva Voluntario", 2, 239},
    {"CP10", "4. Otras reservas", 2, 261},
    {"CP11", "III. Resultados de ejercicios anteriores", 2, 284},
    {"CP12", "IV. Otras aportaciones de socios", 2, 307},
    {"CP13", "V. Resultado de la cooperativa", 2, 330},
    {"CP14", "VI. Retorno cooperativo y remuneración a cuenta", 2, 353},
    {"CP15", "VII. Fondos capitalizados", 2, 376},
    {"CP16", "VIII. Otros instrumentos de patrimonio neto", 2, 399},
    {"CP17", "A-2) Subvenciones, donaciones y legados recibidos", 2, 422},
    {"CP18", "B) PASIVO NO CORRIENTE", 2, 444},
    {"CP19", "I. Fondo de Educación, Formación y Promoción a largo plazo", 2, 467},
    {"CP20", "II. Deudas especiales a largo plazo", 2, 490},
    {"CP21", "1. \"Capital\" reembolsable exigible", 2, 513},
    {"CP22", "2. Fondos especiales calificados como pasivos", 2, 536},
    {"CP23", "3. Acreedores por fondos capitalizados a largo plazo", 2, 559},
    {"CP24", "III. Provisiones a largo plazo", 2, 582},
    {"CP25", "IV. Deudas a largo plazo", 2, 605},
    {"CP26", "1. Deudas con entidades de crédito", 2, 627},
    {"CP27", "2. Acreedores por arrendamiento financiero", 2, 650},
    {"CP28", "3. Otras deudas a largo plazo", 2, 673},
    // The published model's text: the form's own is not kept for it.
    {"CP29", "V. Deudas con empresas del grupo y asociadas a largo plazo", 2, 696},
    {"CP30", "1. Deudas con empresas del grupo", 2, 719},
    {"CP31", "2. Deudas con empresas asociadas", 2, 742},
    {"CP32", "3. Deudas con socios", 2, 765},
    {"CP33", "VI. Pasivos por impuesto diferido", 2, 788},
    {"CP34", "VII. Periodificaciones a largo plazo", 2, 811},
    {"CP35", "C) PASIVO CORRIENTE", 3, 56},
    {"CP36", "I. Fondo de Educación, Formación y Promoción a corto plazo", 3, 78},
    {"CP37", "II. Deudas especiales a corto plazo", 3, 101},
    {"CP38", "1. \"Capital\" reembolsable exigible", 3, 123},
    {"CP39", "2. Fondos especiales calificados como pasivos", 3, 146},
    // The published model's text, as CP29's.
    {"CP40", "3. Acreedores por fondos capitalizados a corto plazo", 3, 168},
    {"CP41", "III. Pasivos vinculados con activos mantenidos venta", 3, 191},
    {"CP42", "IV. Provisiones a corto plazo", 3, 214},
    {"CP43", "V. Deudas a corto plazo", 3, 236},
    {"CP44", "1. Deudas con entidades de crédito", 3, 259},
    {"CP45", "2. Acreedores por arrendamiento financiero", 3, 281},
    {"CP46", "3. Otras deudas a corto plazo", 3, 304},
    {"CP47", "VI. Deudas con empresas del grupo a corto plazo", 3, 326},
    {"CP48", "1. Deudas con empresas del grupo", 3, 349},
    {"CP49", "2. Deudas con empresas asociadas", 3, 372},
    {"CP50", "3. Deudas con socios", 3, 394},
    {"CP51", "VII. Acreedores comerciales y otras cuentas a pagar", 3, 417},
    {"CP52", "1. Socios proveedores", 3, 439},
    {"CP53", "2. Proveedores", 3, 462},
    {"CP54", "3. Otros acreedores", 3, 484},
    {"CP55", "VIII. Periodificaciones a corto plazo", 3, 507},
    {"CP56", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", 3, 530},
};

TCooperativa2015 Cooperativa() {
  TCooperativa2015 c;
  c.Familia = TFamiliaCasillas::Balance;
  c.Documento = 35;
  c.Tipo = 28;
  c.Totales = {
      TotalCooperativa("CA05", {"CA06", "CA07"}),
      TotalCooperativa("CA01", {"CA02", "CA03", "CA04", "CA05", "CA08", "CA09"}),
      TotalCooperativa("CA12", {"CA13", "CA14", "CA15", "CA16"}),
      TotalCooperativa("CA17", {"CA18", "CA19"}),
      TotalCooperativa("CA10", {"CA11", "CA12", "CA17", "CA20", "CA21", "CA22"}),
      TotalCooperativa("CA23", {"CA01", "CA10"}),
      TotalCooperativa("CP03", {"CP04", "CP05"}),
      TotalCooperativa("CP06", {"CP07", "CP08", "CP09", "CP10"}),
      TotalCooperativa("CP02", {"CP03", "CP06", "CP11", "CP12", "CP13", "CP14", "CP15", "CP16"}),
      TotalCooperativa("CP01", {"CP02", "CP17"}),
      TotalCooperativa("CP20", {"CP21", "CP22", "CP23"}),
      TotalCooperativa("CP25", {"CP26", "CP27", "CP28"}),
      TotalCooperativa("CP29", {"CP30", "CP31", "CP32"}),
      TotalCooperativa("CP18", {"CP19", "CP20", "CP24", "CP25", "CP29", "CP33", "CP34"}),
      TotalCooperativa("CP37", {"CP38", "CP39", "CP40"}),
      TotalCooperativa("CP43", {"CP44", "CP45", "CP46"}),
      TotalCooperativa("CP47", {"CP48", "CP49", "CP50"}),
      TotalCooperativa("CP51", {"CP52", "CP53", "CP54"}),
      TotalCooperativa("CP35", {"CP36", "CP37", "CP41", "CP42", "CP43", "CP47", "CP51", "CP55"}),
      TotalCooperativa("CP56", {"CP01", "CP18", "CP35"}),
  };
  c.TotalActivo = QStringLiteral("CA23");
  c.TotalPasivo = QStringLiteral("CP56");
  TDatos2014& d = c.Datos;
  d.Pantalla = 264;
  d.Paso = 19;
  d.TextoProgreso = QStringLiteral("Calculando balance de situación");
  d.UltimaLinea = 56;
  d.Descarga = QStringLiteral("CUENTAS2015PYMECOOP");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2015\\PYMECOOPERATIVA\\");
  d.Informe = QStringLiteral("BALANCE_PYME");
  d.Fondo = QStringLiteral("IBALANCE_PYME");
  d.FondoPorPagina = true;
  d.Paginas = 3;
  d.EtiquetaEuros = true;
  d.AsuntoCorreo = QStringLiteral("Balance de Situación de Pymes. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Balance de Situación de Pymes ");
  return c;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.AnchoImporte = {120, 120, 120};
  p.Imagenes = {QStringLiteral("PBALANCE_PYME1"), QStringLiteral("PBALANCE_PYME2"), QStringLiteral("PBALANCE_PYME3")};
  p.Focos = {QStringLiteral("CA02AC"), QStringLiteral("CP04AC"), QStringLiteral("CP36AC")};
  p.Salidas = {{QStringLiteral("CA22AN"), QStringLiteral("CA23NO")}, {QStringLiteral("CP34AN"), QStringLiteral("CP34NO")}};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasBalancePymeCooperativa() { return kFilas; }

const TMiembroEstado& MiembroBalancePymeCooperativa() {
  static const TMiembroEstado m = MiembroCooperativa2015(kFilas, Cooperativa());
  return m;
}

const TDisposicionPaginas& DisposicionBalancePymeCooperativa() {
  static const TDisposicionPaginas d = DisposicionCooperativa2015(kFilas, Paginas(), {750, 875, 750});
  return d;
}
