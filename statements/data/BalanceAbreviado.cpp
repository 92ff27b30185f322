#include "statements/data/BalanceAbreviado.h"

namespace {

// A line filled from its definition, a total, and the look of its caption:
// bold (headings and Roman-numeral lines) or further right (numbered and
// lettered sub-lines).
TLineaMiembro D(const char* Nombre, const char* Titulo, int Definicion, int Pagina, bool Negrita) {
  TLineaMiembro l{QString::fromLatin1(Nombre), QString::fromUtf8(Titulo), Definicion, false, false, Pagina};
  l.Negrita = Negrita;
  l.Sangria = !Negrita;
  return l;
}
TLineaMiembro T(const char* Nombre, const char* Titulo, int Pagina, bool Negrita = true) {
  TLineaMiembro l{QString::fromLatin1(Nombre), QString::fromUtf8(Titulo), 0, true, false, Pagina};
  l.Negrita = Negrita;
  l.Sangria = !Negrita;
  return l;
}

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 105;
  m.Documento = 7;
  m.Tipo = 16;
  m.Paso = 4;
  m.TextoProgreso = QStringLiteral("Calculando balance de situación");
  m.Signo = TSignoEstado::PorLado;
  m.Familia = TFamiliaCasillas::Balance;
  m.Regla = TReglaDocumento::NoNulas;
  m.TipoAsientoExcluido = 5;
  m.ComprobacionBalance = true;
  m.Lineas = {
      T("CA01", "A) ACTIVO NO CORRIENTE", 1),
      D("CA02", "I. Inmovilizado intangible", 2, 1, true),
      D("CA03", "II. Inmovilizado material", 3, 1, true),
      D("CA04", "III. Inversiones inmobiliarias", 4, 1, true),
      D("CA05", "IV. Inversiones en empresas del grupo", 5, 1, true),
      D("CA06", "V. Inversiones financieras a largo plazo", 6, 1, true),
      D("CA07", "VI. Activos por impuesto diferido", 7, 1, true),
      D("CA20", "VII. Deudores comerciales no corrientes", 20, 1, true),
      T("CA08", "B) ACTIVO CORRIENTE", 1),
      D("CA09", "I. Activos no corrientes para la venta", 9, 1, true),
      D("CA10", "II. Existencias", 10, 1, true),
      T("CA11", "III. Deudores comerciales y otros", 1),
      D("CA12", "1. Clientes por ventas y servicios", 12, 1, false),
      D("CA21", "a) Largo plazo", 21, 1, false),
      D("CA22", "b) Corto plazo", 22, 1, false),
      D("CA13", "2. Accionistas por desembolsos exigidos", 13, 1, false),
      D("CA14", "3. Otros deudores", 14, 1, false),
      D("CA15", "IV. Inversiones en empresas del grupo", 15, 1, true),
      D("CA16", "V. Inversiones financieras corto plazo", 16, 1, true),
      D("CA17", "VI. Periodificaciones a corto plazo", 17, 1, true),
      D("CA18", "VII. Efectivo y otros activos líquidos", 18, 1, true),
      T("CA19", "TOTAL ACTIVO", 1),
  };
  // The hidden breakdown boxes of the assets, never printed.
  const char* desglose[] = {"Fondo de comercio", "Resto", "Instrumentos de patrimonio", "Resto",
                            "Instrumentos de patrimonio", "Resto", "Instrumentos de patrimonio", "Resto",
                            "Instrumentos de patrimonio", "Resto"};
  for (int n = 30; n <= 39; ++n) {
    TLineaMiembro l = D("", desglose[n - 30], n, 0, false);
    l.Nombre = QStringLiteral("CA%1").arg(n);
    l.Oculta = true;
    m.Lineas << l;
  }
  m.Lineas << QList<TLineaMiembro>{
      T("CP01", "A) PATRIMONIO NETO", 2),
      T("CP02", "  A-1) Fondos propios", 2),
      T("CP03", "    I. Capital", 2),
      D("CP04", "1. Capital escriturado", 104, 2, false),
      D("CP05", "2. Capital no exigido", 105, 2, false),
      D("CP06", "    II. Prima de emisión", 106, 2, true),
      D("CP07", "    III. Reservas", 107, 2, true),
      D("CP08", "    IV. Acciones y participaciones propias", 108, 2, true),
      D("CP09", "    V. Resultados de ejercicios anteriores", 109, 2, true),
      D("CP10", "    VI. Otras aportaciones de socios", 110, 2, true),
      D("CP11", "    VII. Resultado del ejercicio", 111, 2, true),
      D("CP12", "    VIII. Dividendo a cuenta", 112, 2, true),
      D("CP13", "    IX. Otros instrumentos de pat. neto", 113, 2, true),
      D("CP14", "  A-2) Ajustes por cambio de valor", 114, 2, true),
      D("CP15", "  A-3) Subvenciones y donaciones", 115, 2, true),
      T("CP16", "B) PASIVO NO CORRIENTE", 2),
      D("CP17", "  I. Provisiones a largo plazo", 117, 2, true),
      T("CP18", "  II. Deudas a largo plazo", 2),
      D("CP19", "1. Deudas con entidades de crédito", 119, 2, false),
      D("CP20", "2. Acreedores arrendamiento financiero", 120, 2, false),
      D("CP21", "3. Otras deudas a largo plazo", 121, 2, false),
      D("CP22", "  III. Deudas con empresas del grupo", 122, 2, true),
      D("CP23", "  IV. Pasivos por impuesto diferido", 123, 2, true),
      D("CP24", "  V. Periodificaciones a largo plazo", 124, 2, true),
      D("CP38", "  VI. Acr. comerciales no corrientes", 138, 2, true),
      D("CP39", "  VII. Deuda con caract. especiales lp.", 139, 2, true),
      T("CP25", "C) PASIVO CORRIENTE", 3),
      D("CP26", "  I. Pasivo vinc. con act. no corrientes", 126, 3, true),
      D("CP27", "  II. Provisiones a corto plazo", 127, 3, true),
      T("CP28", "  III. Deudas a corto plazo", 3),
      D("CP29", "1. Deudas con entidades de crédito", 129, 3, false),
      D("CP30", "2. Acreedores arrendamiento financiero", 130, 3, false),
      D("CP31", "3. Otras deudas a corto plazo", 131, 3, false),
      D("CP32", "  IV. Deudas con empresas del grupo", 132, 3, true),
      T("CP33", "  V. Acreedores comerciales", 3),
      D("CP34", "1. Proveedores", 134, 3, false),
      D("CP40", "a) Largo plazo", 140, 3, false),
      D("CP41", "b) Corto plazo", 141, 3, false),
      D("CP35", "2. Otros acreedores", 135, 3, false),
      D("CP36", "  VI. Periodificaciones a corto plazo", 136, 3, true),
      D("CP42", "  VII. Deuda con caract. especiales cp.", 142, 3, true),
      T("CP37", "TOTAL PATRIM. NETO Y PASIVO", 3),
  };
  m.Totales = {
      {QStringLiteral("CA11"), NombresLineas({"CA12", "CA13", "CA14"})},
      {QStringLiteral("CA08"), NombresLineas({"CA09", "CA10", "CA11", "CA15", "CA16", "CA17", "CA18"})},
      {QStringLiteral("CA01"), NombresLineas({"CA02", "CA03", "CA04", "CA05", "CA06", "CA07", "CA20"})},
      {QStringLiteral("CA19"), NombresLineas({"CA01", "CA08"})},
      {QStringLiteral("CP03"), NombresLineas({"CP04", "CP05"})},
      {QStringLiteral("CP02"), NombresLineas({"CP03", "CP06", "CP07", "CP08", "CP09", "CP10", "CP11", "CP12", "CP13"})},
      {QStringLiteral("CP01"), NombresLineas({"CP02", "CP14", "CP15"})},
      {QStringLiteral("CP18"), NombresLineas({"CP19", "CP20", "CP21"})},
      {QStringLiteral("CP16"), NombresLineas({"CP17", "CP18", "CP22", "CP23", "CP24", "CP38", "CP39"})},
      {QStringLiteral("CP28"), NombresLineas({"CP29", "CP30", "CP31"})},
      {QStringLiteral("CP33"), NombresLineas({"CP34", "CP35"})},
      {QStringLiteral("CP25"), NombresLineas({"CP26", "CP27", "CP28", "CP32", "CP33", "CP36", "CP42"})},
      {QStringLiteral("CP37"), NombresLineas({"CP01", "CP16", "CP25"})},
  };
  m.TotalActivo = QStringLiteral("CA19");
  m.TotalPasivo = QStringLiteral("CP37");
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Abreviado\\");
  m.Descarga = QStringLiteral("CUENTAS2010ABREVIADO");
  m.Informe = QStringLiteral("Balance");
  m.Fondo = QStringLiteral("BalanceAbr");
  m.Paginas = 3;
  m.AsuntoCorreo = QStringLiteral("Balance de Situación Abreviado. Periodo Contable ");
  m.NombrePdf = QStringLiteral("Balance de Situación Abreviado ");
  m.SinContabilidad = TSinContabilidad::VeroVaOInstalacion;
  return m;
}

}  // namespace

const TMiembroEstado& MiembroBalanceAbreviado() {
  static const TMiembroEstado m = Construir();
  return m;
}

const QList<TDesgloseMiembro>& DesglosesBalanceAbreviado() {
  static const QList<TDesgloseMiembro> d = {
      {1, QStringLiteral("CA02"), QStringLiteral("Inmovilizado intangible"), QStringLiteral("Fondo de comercio"),
       QStringLiteral("CA30"), QStringLiteral("Resto"), QStringLiteral("CA31")},
      {2, QStringLiteral("CA05"), QStringLiteral("Inversiones en empresas del grupo a largo plazo"),
       QStringLiteral("Instrumentos de patrimonio"), QStringLiteral("CA32"), QStringLiteral("Resto"),
       QStringLiteral("CA33")},
      {3, QStringLiteral("CA06"), QStringLiteral("Inversiones financieras a largo plazo"),
       QStringLiteral("Instrumentos de patrimonio"), QStringLiteral("CA34"), QStringLiteral("Resto"),
       QStringLiteral("CA35")},
      {4, QStringLiteral("CA15"), QStringLiteral("Inversiones en empresas del grupo a corto plazo"),
       QStringLiteral("Instrumentos de patrimonio"), QStringLiteral("CA36"), QStringLiteral("Resto"),
       QStringLiteral("CA37")},
      {5, QStringLiteral("CA16"), QStringLiteral("Inversiones financieras a corto plazo"),
       QStringLiteral("Instrumentos de patrimonio"), QStringLiteral("CA38"), QStringLiteral("Resto"),
       QStringLiteral("CA39")},
  };
  return d;
}
