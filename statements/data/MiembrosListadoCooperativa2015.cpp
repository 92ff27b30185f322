#include "statements/data/MiembrosListadoCooperativa2015.h"

#include "statements/data/MiembrosListado.h"

namespace {

// The abbreviated balance sheet's printed lines, assets then equity and
// liabilities (NUM 100 + line), with the texts of the listing verbatim.
const TLineaBalanceDetallado kLineasAbreviado[] = {
    {1, "A) ACTIVO NO CORRIENTE"},
    {2, "I. Inmovilizado intangible"},
    {3, "II. Inmovilizado material"},
    {4, "III. Inversiones inmobiliarias"},
    {5, "IV. Inversiones en empresas del grupo y asociadas a largo plazo"},
    {6, "1. Créditos a largo plazo con socios"},
    {7, "2. Otras inversiones"},
    {8, "V. Inversiones financieras a largo plazo"},
    {9, "VI. Activos por impuesto diferido"},
    {10, "B) ACTIVO CORRIENTE", true},
    {11, "I. Activos no corrientes mantenidos para la venta"},
    {12, "II. Existencias"},
    {13, "III. Deudores comerciales y otras cuentas a cobrar"},
    {14, "1. Clientes por ventas y prestaciones de servicios"},
    {15, "2. Socios por deseembolsos exigidos"},
    {16, "3. Socios deudores"},
    {17, "4. Otros deudores"},
    {18, "IV. Inversiones en empresas del grupo y asociadas a corto plazo"},
    {19, "1. Créditos a corto plazo con socios"},
    {20, "2. Otras inversiones"},
    {21, "V. Inversiones financieras a corto plazo"},
    {22, "VI. Periodificaciones a corto plazo"},
    {23, "VII. Efectivo y otros activos líquidos equivalentes"},
    {24, "TOTAL ACTIVO (A + B)", true},
    {101, "A) PATRIMONIO NETO", true},
    {102, "A-1) Fondos propios"},
    {103, "I. Capital"},
    {104, "1. Capital cooperativo suscrito"},
    {105, "2. (Capital cooperativo no exigido)"},
    {106, "II. Reservas"},
    {107, "1. Fondo de Reserva Obligatorio"},
    {108, "2. Fondo de Reembolso o Actualización"},
    {109, "3. Fondo de Reserva Voluntario"},
    {110, "4. Otras reservas"},
    {111, "III. Resultados de ejercicios anteriores"},
    {112, "IV. Otras aportaciones de socios"},
    {113, "V. Resultado de la cooperativa"},
    {114, "VI. (Retorno cooperativo y remuneración discrecional a cuenta)"},
    {115, "VII. Fondos capitalizados"},
    {116, "VIII. Otros instrumentos de patrimonio neto"},
    {117, "A-2) Ajustes por cambios de valor"},
    {118, "A-3) Subvenciones, donaciones y legados recibidos"},
    {119, "B) PASIVO NO CORRIENTE", true},
    {120, "I. Fondo de Educación, Formación y Promoción a largo plazo"},
    {121, "II. Deudas a largo plazo"},
    {122, "1. \"Capital\" reembolsable exigible"},
    {123, "2. Fondos especiales calificados como pasivos"},
    {124, "3. Acreedores por fondos capitalizados"},
    {125, "III. Provisiones a largo plazo"},
    {126, "IV. Deudas a largo plazo"},
    {127, "1. Deudas con entidades de crédito"},
    {128, "2. Acreedores por arrendimiento financiero"},
    {129, "3. Otras deudas a largo plazo"},
    {130, "V. Deudas en empresas del grupo y asociadas a largo plazo"},
    {131, "1. Deudas con empresas del grupo"},
    {132, "2. Deudas con empresas asociadas"},
    {133, "3. Deudas con socios"},
    {134, "VI. Pasivos por impuesto diferido"},
    {135, "VII. Periodificaciones a largo plazo"},
    {136, "C) PASIVO CORRIENTE", true},
    {137, "I. Fondo de Educación, Formación y Promoción a corto plazo"},
    {138, "II. Dedudas con características especiales a corto plazo"},
    {139, "1. \"Capital\" reembolsable exigible"},
    {140, "2. Fondos especiales calificados como pasivos"},
    {141, "3. Acreedores por fondos capitalizados a largo plazo"},
    {142, "III. Pasivos vinculados con activos corrientes mant. venta"},
    {143, "IV. Provisiones a corto plazo"},
    {144, "V. Deudas a corto plazo"},
    {145, "1. Deudas con entidades de crédito"},
    {146, "2. Acreedores por arrendimiento financiero"},
    {147, "3. Otras deudas a corto plazo"},
    {148, "VI. Deudas en empresas del grupo y asociadas a corto plazo"},
    {149, "1. Deudas con empresas del grupo"},
    {150, "2. Deudas con empresas asociadas"},
    {151, "3. Deudas con socios"},
    {152, "VII. Acreedores comerciales y otras cuentas a pagar"},
    {153, "1. Socios proveedores"},
    {154, "2. Proveedores"},
    {155, "3. Otros acreedores"},
    {156, "VIII. Periodificaciones a corto plazo"},
    {157, "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", true},
};

const TLineaBalanceDetallado kLineasPyme[] = {
    {1, "A) ACTIVO NO CORRIENTE"},
    {2, "I. Inmovilizado intangible"},
    {3, "II. Inmovilizado material"},
    {4, "III. Inversiones inmobiliarias"},
    {5, "IV. Inversiones en empresas del grupo y asociadas largo plazo"},
    {6, "1. Créditos a largo plazo con socios"},
    {7, "2. Otras inversiones"},
    {8, "V. Inversiones financieras a largo plazo"},
    {9, "VI. Activos por impuesto diferido"},
    {10, "B) ACTIVO CORRIENTE", true},
    {11, "I. Existencias"},
    {12, "II. Deudores comerciales y otras cuentas a cobrar"},
    {13, "1. Clientes por ventas y prestaciones de servicios"},
    {14, "2. Socios por desembolsos exigidos"},
    {15, "3. Socios deudores"},
    {16, "4. Otros deudores"},
    {17, "III. Inversiones en empresas del grupo y asociadas corto plazo"},
    {18, "1. Créditos a corto plazo con socios"},
    {19, "2. Otras inversiones"},
    {20, "IV. Inversiones financieras a corto plazo"},
    {21, "V. Periodificaciones a corto plazo"},
    {22, "VI. Efectivo y otros activos líquidos equivalentes"},
    {23, "TOTAL ACTIVO (A + B)", true},
    {101, "A) PATRIMONIO NETO", true},
    {102, "A-1) Fondos propios"},
    {103, "I. Capital"},
    {104, "1. Capital cooperativo suscrito"},
    {105, "2. (Capital cooperativo no exigido)"},
    {106, "II. Reservas"},
    {107, "1. Fondo de Reserva Obligatorio"},
    {108, "2. Fondo de Reembolso o Actualización"},
    {109, "3. Fondo de Reserva Voluntario"},
    {110, "4. Otras reservas"},
    {111, "III. Resultados de ejercicios anteriores"},
    {112, "IV. Otras aportaciones de socios"},
    {113, "V. Resultado de la cooperativa"},
    {114, "VI. Retorno cooperativo y remuneración a cuenta"},
    {115, "VII. Fondos capitalizados"},
    {116, "VIII. Otros instrumentos de patrimonio neto"},
    {117, "A-2) Subvenciones, donaciones y legados recibidos"},
    {118, "B) PASIVO NO CORRIENTE", true},
    {119, "I. Fondo de Educación, Formación y Promoción a largo plazo"},
    {120, "II. Deudas especiales a largo plazo"},
    {121, "1. \"Capital\" reembolsable exigible"},
    {122, "2. Fondos especiales calificados como pasivos"},
    {123, "3. Acreedores por fondos capitalizados a largo plazo"},
    {124, "III. Provisiones a largo plazo"},
    {125, "IV. Deudas a largo plazo"},
    {126, "1. Deudas con entidades de crédito"},
    {127, "2. Acreedores por arrendamiento financiero"},
    {128, "3. Otras deudas a largo plazo"},
    {129, "V. Deudas con empresas del grupo a corto plazo"},
    {130, "1. Deudas con empresas del grupo"},
    {131, "2. Deudas con empresas asociadas"},
    {132, "3. Deudas con socios"},
    {133, "VI. Pasivos por impuesto diferido"},
    {134, "VII. Periodificaciones a largo plazo"},
    {135, "C) PASIVO CORRIENTE", true},
    {136, "I. Fondo de Educación, Formación y Promoción a corto plazo"},
    {137, "II. Deudas especiales a corto plazo"},
    {138, "1. \"Capital\" reembolsable exigible"},
    {139, "2. Fondos especiales calificados como pasivos"},
    {140, "3. Acreedores por fondos capitalizados a largo plazo"},
    {141, "III. Pasivos vinculados con activos mantenidos venta"},
    {142, "IV. Provisiones a corto plazo"},
    {143, "V. Deudas a corto plazo"},
    {144, "1. Deudas con entidades de crédito"},
    {145, "2. Acreedores por arrendamiento financiero"},
    {146, "3. Otras deudas a corto plazo"},
    {147, "VI. Deudas con empresas del grupo a corto plazo"},
    {148, "1. Deudas con empresas del grupo"},
    {149, "2. Deudas con empresas asociadas"},
    {150, "3. Deudas con socios"},
    {151, "VII. Acreedores comerciales y otras cuentas a pagar"},
    {152, "1. Socios proveedores"},
    {153, "2. Proveedores"},
    {154, "3. Otros acreedores"},
    {155, "VIII. Periodificaciones a corto plazo"},
    {156, "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", true},
};

TMiembroListado CrearBalanceAbreviado() {
  TMiembroListado m = MiembroBalanceDetallado(
      261, "Balance de situación abreviado COOPERATIVA (Formato Oficial Detallado)", 24, 57, 15,
      "Balance de Situación Abreviado", "Balance Abreviado", "");
  // As the normal cooperative listing: its loading text, no progress
  // window while the definition is read, the definition read again as
  // soon as the definitions screen returns.
  m.TextoCargando = QStringLiteral("Cargando datos auxiliares ...");
  m.RelecturaInmediata = true;
  m.Totales = {{5, {6, 7}},
               {1, {2, 3, 4, 5, 8, 9}},
               {13, {14, 15, 16, 17}},
               {18, {19, 20}},
               {10, {11, 12, 13, 18, 21, 22, 23}},
               {24, {1, 10}},
               {103, {104, 105}},
               {106, {107, 108, 109, 110}},
               {102, {103, 106, 111, 112, 113, 114, 115, 116}},
               {101, {102, 117, 118}},
               {121, {122, 123, 124}},
               {126, {127, 128, 129}},
               {130, {131, 132, 133}},
               {119, {120, 121, 125, 126, 130, 134, 135}},
               {138, {139, 140, 141}},
               {144, {145, 146, 147}},
               {148, {149, 150, 151}},
               {152, {153, 154, 155}},
               {136, {137, 138, 142, 143, 144, 148, 152, 156}},
               {157, {101, 119, 136}}};
  LineasBalanceDetallado(m, kLineasAbreviado);
  return m;
}

TMiembroListado CrearBalancePyme() {
  TMiembroListado m = MiembroBalanceDetallado(
      267, "Balance de situación PYMES (Formato Oficial Detallado) [COOPERATIVA]", 28, 60, 19,
      "Balance de Situación PYMES", "Balance PYMES", "Asignando cuentas...");
  m.RelecturaInmediata = true;
  m.Totales = {{5, {6, 7}},
               {1, {2, 3, 4, 5, 8, 9}},
               {12, {13, 14, 15, 16}},
               {17, {18, 19}},
               {10, {11, 12, 17, 20, 21, 22}},
               {23, {1, 10}},
               {103, {104, 105}},
               {106, {107, 108, 109, 110}},
               {102, {103, 106, 111, 112, 113, 114, 115, 116}},
               {101, {102, 117}},
               {120, {121, 122, 123}},
               {125, {126, 127, 128}},
               {129, {130, 131, 132}},
               {118, {119, 120, 124, 125, 129, 133, 134}},
               {137, {138, 139, 140}},
               {143, {144, 145, 146}},
               {147, {148, 149, 150}},
               {151, {152, 153, 154}},
               {135, {136, 137, 141, 142, 143, 147, 151, 155}},
               {156, {101, 118, 135}}};
  LineasBalanceDetallado(m, kLineasPyme);
  return m;
}

// The profit and loss lines, the same on both models but three texts:
// NUM, the abbreviated text, the PYME text where it differs, whether it is
// a total (no account detail), whether a blank row goes before it.
struct TLineaPerdidasCooperativa {
  int Numero;
  const char* Texto;
  const char* TextoPyme;
  bool Total;
  bool Blanco;
};

const TLineaPerdidasCooperativa kLineasPerdidas[] = {
    {1, "1. Importe neto de la cifra de negocios", nullptr, false, false},
    {2, "2. Variación de existencias de productos terminados y en curso de fabricación",
     "2. Variación de existencias", false, false},
    {3, "3. Trabajos realizados por la cooperativa con su estructura interna", nullptr, false, false},
    {4, "4. Aprovisionamientos", nullptr, true, false},
    {5, "  a) Consumos de existencias de socios", nullptr, false, false},
    {6, "  b) Otros aprovisionamientos", nullptr, false, false},
    {7, "5. Otros ingresos de explotación", nullptr, true, false},
    {8, "  a) Ingresos por operaciones con socios", nullptr, false, false},
    {9, "  b) Otros ingresos", nullptr, false, false},
    {10, "6. Gastos de personal", nullptr, true, false},
    {11, "  a) Servicios de trabajo de socios", nullptr, false, false},
    {12, "  b) Otros gastos de personal", nullptr, false, false},
    {13, "7. Otros gastos de explotación", nullptr, false, false},
    {14, "8. Amortización del inmovilizado", nullptr, false, false},
    {15, "9. Imputación de subvenciones de inmovilizado no financiero y otras", nullptr, false, false},
    {16, "10. Excesos de provisiones", nullptr, false, false},
    {17, "11. Deterioro y resultado por enajenaciones del inmovilizado", nullptr, false, false},
    {18, "12. Fondo de Educación, Formación y Promoción", nullptr, true, false},
    {19, "  a) Dotación", nullptr, false, false},
    {20, "  b) Subvenciones, donaciones y ayudas y sanciones", nullptr, false, false},
    {21, "A) RESULTADO DE EXPLOTACIÓN", "A) RESULTADO DE EXPLOTACION", true, true},
    {22, "13. Ingresos financieros", nullptr, true, false},
    {23, "  a) De socios", nullptr, false, false},
    {24, "  b) Otros ingresos financieros", nullptr, false, false},
    {25, "14. Gastos financieros", nullptr, true, false},
    {26, "  a) Intereses y retorno de aportaciones al capital social y otros fondos", nullptr, false, false},
    {27, "  b) Otros gastos financieros", nullptr, false, false},
    {28, "15. Variación de valor razonable en instrumentos financieros", nullptr, false, false},
    {29, "16. Diferencias de cambio", nullptr, false, false},
    {30, "17. Deterioro y resultado por enajenaciones de instrumentos financieros", nullptr, false, false},
    {31, "B) RESULTADO FINANCIERO", nullptr, true, true},
    {32, "C) RESULTADO ANTES DE IMPUESTOS", nullptr, true, false},
    {33, "20. Impuestos sobre beneficios", "18. Impuesto sobre beneficios", false, false},
    {34, "D) RESULTADO DEL EJERCICIO", nullptr, true, true},
};

// What both profit and loss listings share: 40 definition lines, the 34
// printed ones, the totals in their order, the annual amount at 550 with
// double totals on every component, the last row written; the normal
// cooperative listing's progress texts and switches otherwise.
TMiembroListado CrearPerdidas(bool Pyme) {
  TMiembroListado m;
  m.Pantalla = Pyme ? 268 : 262;
  m.Caption = Pyme ? QStringLiteral("Pérdidas y Ganancias detallado PYME [COOPERATIVA]")
                   : QStringLiteral("Pérdidas y Ganancias pymes COOPERATIVA (Formato oficial detallado)");
  m.Tipo = Pyme ? 29 : 25;
  m.Lineas = 40;
  m.Paso = Pyme ? 20 : 16;
  m.NombreTitulo = Pyme ? QStringLiteral("Pérdidas y Ganancias de PYMES") : QStringLiteral("Pérdidas y Ganancias abreviada");
  m.TituloInforme = QStringLiteral("Pérdidas y Ganancias");
  m.TextoProgreso = QStringLiteral("Calculando Pérdidas y Ganancias");
  m.TextoCargando = Pyme ? QStringLiteral("Cargando Datos Auxiliares...") : QStringLiteral("Cargando datos auxiliares ...");
  m.TextoAsignando.clear();
  m.PasoTotales = false;
  m.EjercicioEnImportes = false;
  // The abbreviated listing's annual amounts read groups 6 and 7 only.
  m.RangoEnImportes = !Pyme;
  // The abbreviated listing writes the account rows of the comparisons as
  // the normal one; the PYME one merges each account's amounts as it reads
  // them, a column at a time.
  m.VolcadoPorClave = !Pyme;
  m.MensajePeriodo =
      Pyme ? QStringLiteral("Déberar indicar le periodo contable") : QStringLiteral("Deberá indicar el periodo contable");
  FicherosListado(m, "FicTemporal", "I_LIN*,S100_TEX1,R_IMP1,S50_TEX2,R_IMP2");
  m.PosicionImporteAnual = 550;
  m.DobleTotal = {{true, true, true}};
  for (const TLineaPerdidasCooperativa& l : kLineasPerdidas) {
    TLineaListado linea;
    linea.Numero = l.Numero;
    linea.Texto = QString::fromUtf8(Pyme && l.TextoPyme ? l.TextoPyme : l.Texto);
    linea.Total = l.Total;
    if (l.Blanco) linea.Antes = QStringList{QString()};
    m.Impresas << linea;
  }
  m.Totales = {{4, {5, 6}},
               {7, {8, 9}},
               {10, {11, 12}},
               {18, {19, 20}},
               {21, {1, 2, 3, 4, 7, 10, 13, 14, 15, 16, 17, 18}},
               {22, {23, 24}},
               {25, {26, 27}},
               {31, {22, 25, 28, 29, 30}},
               {32, {21, 31}},
               {34, {32, 33}}};
  return m;
}

}  // namespace

const TMiembroListado& MiembroListadoPerdidasAbreviadoCooperativa() {
  static const TMiembroListado m = CrearPerdidas(false);
  return m;
}

const TMiembroListado& MiembroListadoPerdidasPymeCooperativa() {
  static const TMiembroListado m = CrearPerdidas(true);
  return m;
}

const TMiembroListado& MiembroListadoBalanceAbreviadoCooperativa() {
  static const TMiembroListado m = CrearBalanceAbreviado();
  return m;
}

const TMiembroListado& MiembroListadoBalancePymeCooperativa() {
  static const TMiembroListado m = CrearBalancePyme();
  return m;
}
