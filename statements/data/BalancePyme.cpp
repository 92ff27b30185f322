#include "statements/data/BalancePyme.h"

#include <cmath>

#include "data/Importes.h"

namespace {

TLineaMiembro D(const char* Nombre, const char* Titulo, int Definicion, int Pagina) {
  return {QString::fromLatin1(Nombre), QString::fromUtf8(Titulo), Definicion, false, false, Pagina};
}
TLineaMiembro T(const char* Nombre, const char* Titulo, int Pagina) {
  return {QString::fromLatin1(Nombre), QString::fromUtf8(Titulo), 0, true, false, Pagina};
}

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 80;
  m.Documento = 5;
  m.Tipo = 14;
  m.Paso = 1;
  m.TextoProgreso = QStringLiteral("Calculando balance de situación");
  m.Signo = TSignoEstado::PorLado;
  m.Familia = TFamiliaCasillas::Balance;
  m.Regla = TReglaDocumento::NoNulas;
  m.TipoAsientoExcluido = 5;
  m.ComprobacionBalance = true;
  m.Lineas = {
      T("CA01", "A) ACTIVO NO CORRIENTE", 1),
      D("CA02", "I. Inmovilizado intangible", 2, 1),
      D("CA03", "II. Inmovilizado material", 3, 1),
      D("CA04", "III. Inversiones inmobiliarias", 4, 1),
      D("CA05", "IV. Inversiones en empresas del grupo", 5, 1),
      D("CA06", "V. Inversiones financieras a largo plazo", 6, 1),
      D("CA07", "VI. Activos por impuesto diferido", 7, 1),
      D("CA19", "VII. Deudores comerciales no corrientes", 19, 1),
      T("CA08", "B) ACTIVO CORRIENTE", 1),
      D("CA09", "I. Existencias", 9, 1),
      T("CA10", "II. Deudores comerciales y otros", 1),
      D("CA11", "1. Clientes por ventas y servicios", 11, 1),
      D("CA20", "a) Largo plazo", 20, 1),
      D("CA21", "b) Corto plazo", 21, 1),
      D("CA12", "2. Accionistas por desembolsos exigidos", 12, 1),
      D("CA13", "3. Otros deudores", 13, 1),
      D("CA14", "III. Inversiones en empresas del grupo", 14, 1),
      D("CA15", "IV. Inversiones financieras corto plazo", 15, 1),
      D("CA16", "V. Periodificaciones a corto plazo", 16, 1),
      D("CA17", "VI. Efectivo y otros activos líquidos", 17, 1),
      T("CA18", "TOTAL ACTIVO", 1),
  };
  // The hidden breakdown boxes of the assets, never printed.
  const char* desglose[] = {"Fondo de comercio", "Resto", "Instrumentos de patrimonio", "Resto",
                            "Instrumentos de patrimonio", "Resto", "Instrumentos de patrimonio", "Resto",
                            "Instrumentos de patrimonio", "Resto"};
  for (int n = 30; n <= 39; ++n) {
    TLineaMiembro l = D("", desglose[n - 30], n, 0);
    l.Nombre = QStringLiteral("CA%1").arg(n);
    l.Oculta = true;
    m.Lineas << l;
  }
  m.Lineas << QList<TLineaMiembro>{
      T("CP01", "A) PATRIMONIO NETO", 2),
      T("CP02", "  A-1) Fondos propios", 2),
      T("CP03", "    I. Capital", 2),
      D("CP04", "1. Capital escriturado", 104, 2),
      D("CP05", "2. Capital no exigido", 105, 2),
      D("CP06", "    II. Prima de emisión", 106, 2),
      D("CP07", "    III. Reservas", 107, 2),
      D("CP08", "    IV. Acciones y participaciones propias", 108, 2),
      D("CP09", "    V. Resultados de ejercicios anteriores", 109, 2),
      D("CP10", "    VI. Otras aportaciones de socios", 110, 2),
      D("CP11", "    VII. Resultado del ejercicio", 111, 2),
      D("CP12", "    VIII. Dividendo a cuenta", 112, 2),
      D("CP35", "  A-2) Ajustes en patrimonio neto", 135, 2),
      D("CP13", "  A-3) Subvenciones y donaciones", 113, 2),
      T("CP14", "B) PASIVO NO CORRIENTE", 2),
      D("CP15", "  I. Provisiones a largo plazo", 115, 2),
      T("CP16", "  II. Deudas a largo plazo", 2),
      D("CP17", "1. Deudas con entidades de crédito", 117, 2),
      D("CP18", "2. Acreedores por arrendamiento financiero", 118, 2),
      D("CP19", "3. Otras deudas a largo plazo", 119, 2),
      D("CP20", "  III. Deudas con empresas del grupo", 120, 2),
      D("CP21", "  IV. Pasivos por impuesto diferido", 121, 2),
      D("CP22", "  V. Periodificaciones a largo plazo", 122, 2),
      D("CP36", "  VI. Acr. comerciales no corrientes", 136, 2),
      D("CP37", "  VII. Deuda con caract. especiales l.p.", 137, 2),
      T("CP23", "C) PASIVO CORRIENTE", 3),
      D("CP24", "  I. Provisiones a corto plazo", 124, 3),
      T("CP25", "  II. Deudas a corto plazo", 3),
      D("CP26", "1. Deudas con entidades de crédito", 126, 3),
      D("CP27", "2. Acreedores arrendamiento financiero", 127, 3),
      D("CP28", "3. Otras deudas a corto plazo", 128, 3),
      D("CP29", "  III. Deudas con empresas del grupo", 129, 3),
      T("CP30", "  IV. Acreedores comerciales", 3),
      D("CP31", "1. Proveedores", 131, 3),
      D("CP38", "a) Largo plazo", 138, 3),
      D("CP39", "b) Corto plazo", 139, 3),
      D("CP32", "2. Otros acreedores", 132, 3),
      D("CP33", "  V. Periodificaciones a corto plazo", 133, 3),
      D("CP40", "  VI. Deuda con caract. especiales c.p.", 140, 3),
      T("CP34", "TOTAL PATRIM. NETO Y PASIVO", 3),
  };
  m.Totales = {
      {QStringLiteral("CA10"), NombresLineas({"CA11", "CA12", "CA13"})},
      {QStringLiteral("CA08"), NombresLineas({"CA09", "CA10", "CA14", "CA15", "CA16", "CA17"})},
      {QStringLiteral("CA01"), NombresLineas({"CA02", "CA03", "CA04", "CA05", "CA06", "CA07", "CA19"})},
      {QStringLiteral("CA18"), NombresLineas({"CA01", "CA08"})},
      {QStringLiteral("CP03"), NombresLineas({"CP04", "CP05"})},
      {QStringLiteral("CP02"), NombresLineas({"CP03", "CP06", "CP07", "CP08", "CP09", "CP10", "CP11", "CP12"})},
      {QStringLiteral("CP01"), NombresLineas({"CP02", "CP13", "CP35"})},
      {QStringLiteral("CP16"), NombresLineas({"CP17", "CP18", "CP19"})},
      {QStringLiteral("CP14"), NombresLineas({"CP15", "CP16", "CP20", "CP21", "CP22", "CP36", "CP37"})},
      {QStringLiteral("CP25"), NombresLineas({"CP26", "CP27", "CP28"})},
      {QStringLiteral("CP30"), NombresLineas({"CP31", "CP32"})},
      {QStringLiteral("CP23"), NombresLineas({"CP24", "CP25", "CP29", "CP30", "CP33", "CP40"})},
      {QStringLiteral("CP34"), NombresLineas({"CP01", "CP14", "CP23"})},
  };
  m.TotalActivo = QStringLiteral("CA18");
  m.TotalPasivo = QStringLiteral("CP34");
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Pyme\\");
  m.Descarga = QStringLiteral("CUENTAS2010PYME");
  m.Informe = QStringLiteral("Balance");
  m.Fondo = QStringLiteral("BalancePyme");
  m.Paginas = 3;
  m.AsuntoCorreo = QStringLiteral("Balance de Situación de Pymes. Periodo Contable ");
  m.NombrePdf = QStringLiteral("Balance de Situación de Pymes ");
  m.SinContabilidad = TSinContabilidad::VeroVaOInstalacion;
  return m;
}

}  // namespace

const TMiembroEstado& MiembroBalancePyme() {
  static const TMiembroEstado m = Construir();
  return m;
}

const QList<TDesgloseMiembro>& DesglosesBalancePyme() {
  static const QList<TDesgloseMiembro> d = {
      {1, QStringLiteral("CA02"), QStringLiteral("Inmovilizado intangible"), QStringLiteral("Fondo de comercio"),
       QStringLiteral("CA30"), QStringLiteral("Resto"), QStringLiteral("CA31")},
      {2, QStringLiteral("CA05"), QStringLiteral("Inversiones en empresas del grupo a largo plazo"),
       QStringLiteral("Instrumentos de patrimonio"), QStringLiteral("CA32"), QStringLiteral("Resto"),
       QStringLiteral("CA33")},
      {3, QStringLiteral("CA06"), QStringLiteral("Inversiones financieras a largo plazo"),
       QStringLiteral("Instrumentos de patrimonio"), QStringLiteral("CA34"), QStringLiteral("Resto"),
       QStringLiteral("CA35")},
      {4, QStringLiteral("CA14"), QStringLiteral("Inversiones en empresas del grupo a corto plazo"),
       QStringLiteral("Instrumentos de patrimonio"), QStringLiteral("CA36"), QStringLiteral("Resto"),
       QStringLiteral("CA37")},
      {5, QStringLiteral("CA15"), QStringLiteral("Inversiones financieras a corto plazo"),
       QStringLiteral("Instrumentos de patrimonio"), QStringLiteral("CA38"), QStringLiteral("Resto"),
       QStringLiteral("CA39")},
  };
  return d;
}

QStringList EtiquetasPagina(const TMiembroEstado& Miembro, int Pagina) {
  QStringList r = {QStringLiteral("EtiAno1"), QStringLiteral("EtiAno2"), QStringLiteral("EtiNif"),
                   QStringLiteral("EtiNombre1"), QStringLiteral("EtiNombre2")};
  if (Pagina == 1 && Miembro.EtiquetaEuros) r << QStringLiteral("EtiEuros");
  for (const TLineaMiembro& l : Miembro.Lineas) {
    if (l.Pagina != Pagina || l.Oculta) continue;
    for (const char* c : {"AC", "AN", "NO"}) r << QStringLiteral("Eti") + l.Nombre + QLatin1String(c);
  }
  return r;
}

QMap<QString, QString> TextosPagina(const TMiembroEstado& Miembro, int Pagina, const QMap<QString, double>& Importes,
                                    const QMap<QString, QString>& Notas) {
  QMap<QString, QString> r;
  if (Pagina == 1 && Miembro.EtiquetaEuros) r.insert(QStringLiteral("EtiEuros"), QStringLiteral("X"));
  for (const TLineaMiembro& l : Miembro.Lineas) {
    if (l.Pagina != Pagina || l.Oculta) continue;
    for (const char* c : {"AC", "AN"}) {
      const QString campo = l.Nombre + QLatin1String(c);
      const double v = Importes.value(campo);
      if (std::llround(v * 100) != 0) r.insert(QStringLiteral("Eti") + campo, ImporteATexto(true, v));
    }
    const QString nota = Notas.value(l.Nombre + QStringLiteral("NO"));
    if (!nota.isEmpty()) r.insert(QStringLiteral("Eti") + l.Nombre + QStringLiteral("NO"), nota);
  }
  return r;
}
