#include "statements/data/BalanceSituacionNormal.h"

#include "statements/data/AjustesMiembro.h"

namespace {

struct TFila {
  const char* Nombre;
  const char* Titulo;
  bool Total;
  // The screen's page and the printed page.
  int Pantalla;
  int Impresa;
};

// The lines page by page in screen order, with the program's texts of the
// lines (kept verbatim).
const TFila kFilas[] = {
    {"CA01", "A) ACTIVO NO CORRIENTE", true, 1, 1},
    {"CA02", "I. Inmovilizado intangible", true, 1, 1},
    {"CA03", "1. Desarrollo", false, 1, 1},
    {"CA04", "2. Concesiones", false, 1, 1},
    {"CA05", "3. Patentes, licencias, marcas y similares", false, 1, 1},
    {"CA06", "4. Fondo de comercio", false, 1, 1},
    {"CA07", "5. Aplicaciones informáticas", false, 1, 1},
    {"CA08", "6. Investigación", false, 1, 1},
    {"CA75", "7. Propiedad intelectual", false, 1, 1},
    {"CA76", "8. Derechos de emisión de gases de efecto invernadero", false, 1, 1},
    {"CA62", "9. Otro inmovilizado intangible", false, 1, 1},
    {"CA09", "II. Inmovilizado material", true, 1, 1},
    {"CA10", "1. Terrenos y construcciones", false, 1, 1},
    {"CA11", "2. Instalaciones técnicas y otro inmovilizado material", false, 1, 1},
    {"CA12", "3. Inmovilizado en curso y anticipos", false, 1, 1},
    {"CA13", "III. Inversiones inmobiliarias", true, 1, 1},
    {"CA14", "1. Terrenos", false, 1, 1},
    {"CA15", "2. Construcciones", false, 1, 1},
    {"CA16", "IV. Inversiones en empresas del grupo y asociadas largo plazo", true, 1, 1},
    {"CA17", "1. Instrumentos de patrimonio", false, 1, 1},
    {"CA18", "2. Créditos a empresas", false, 1, 1},
    {"CA19", "3. Valores representativos de deuda", false, 1, 1},
    {"CA20", "4. Derivados", false, 1, 1},
    {"CA21", "5. Otros activos financieros", false, 1, 1},
    {"CA63", "6. Otras inversiones", false, 1, 1},
    {"CA22", "V. Inversiones financieras a largo plazo", true, 1, 1},
    {"CA23", "1. Instrumentos de patrimonio", false, 1, 1},
    {"CA24", "2. Créditos a terceros", false, 1, 1},
    {"CA25", "3. Valores representativos de deuda", false, 1, 1},
    {"CA26", "4. Derivados", false, 1, 1},
    {"CA27", "5. Otros activos financieros", false, 1, 1},
    {"CA64", "6. Otras inversiones", false, 1, 1},
    {"CA28", "VI. Activos por impuesto diferido", false, 1, 1},
    {"CA65", "VII. Deudas comerciales no corrientes", false, 1, 1},
    {"CA29", "B) ACTIVO CORRIENTE", true, 2, 2},
    {"CA30", "I. Activos no corrientes mantenidos para la venta", false, 2, 2},
    {"CA31", "II. Existencias", true, 2, 2},
    {"CA32", "1. Comerciales", false, 2, 2},
    {"CA33", "2. Materias primas y otros aprovisionamientos", false, 2, 2},
    {"CA34", "3. Productos en curso", false, 2, 2},
    {"CA66", "a) De ciclo largo de producción", false, 2, 2},
    {"CA67", "b) De ciclo corto de producción", false, 2, 2},
    {"CA35", "4. Productos teminados", false, 2, 2},
    {"CA68", "a) De ciclo largo de producción", false, 2, 2},
    {"CA69", "b) De ciclo corto de producción", false, 2, 2},
    {"CA36", "5. Subproductos, residuos y materiales recuperados", false, 2, 2},
    {"CA37", "6. Anticipos a proveedores", false, 2, 2},
    {"CA38", "III. Deudores comerciales y otras cuentas a cobrar", true, 2, 2},
    {"CA39", "1. Clientes por ventas y prestaciones de servicios", false, 2, 2},
    {"CA70", "a) Clientes largo plazo", false, 2, 2},
    {"CA71", "b) Clientes corto plazo", false, 2, 2},
    {"CA40", "2. Clientes empresas del grupo y asociadas", false, 2, 2},
    {"CA41", "3. Deudores varios", false, 2, 2},
    {"CA42", "4. Personal", false, 2, 2},
    {"CA43", "5. Activos por impuesto corriente", false, 2, 2},
    {"CA44", "6. Otros créditos con las Administraciones Públicas", false, 2, 2},
    {"CA45", "7. Accionistas (socios) por desembolsos exigidos", false, 2, 2},
    {"CA46", "IV. Inversiones en empresas del grupo y asociadas corto plazo", true, 2, 2},
    {"CA47", "1. Instrumentos del patrimonio", false, 2, 2},
    {"CA48", "2. Créditos a empresas", false, 2, 2},
    {"CA49", "3. Valores representativos de deuda", false, 2, 2},
    {"CA50", "4. Derivados", false, 2, 2},
    {"CA51", "5. Otros activos financieros", false, 2, 2},
    {"CA72", "6. Otras inversiones", false, 2, 2},
    {"CA52", "V. Inversiones financieras a corto plazo", true, 2, 2},
    {"CA53", "1. Instrumentos del patrimonio", false, 2, 2},
    {"CA54", "2. Créditos a empresas", false, 2, 2},
    {"CA55", "3. Valores representativos de deuda", false, 2, 2},
    {"CA56", "4. Derivados", false, 2, 2},
    {"CA57", "5. Otros activos financieros", false, 2, 2},
    {"CA73", "6. Otras inversiones", false, 2, 2},
    {"CA58", "VI. Periodificaciones a corto plazo", false, 2, 2},
    {"CA59", "VII. Efectivo y otros activos líquidos equivalentes", true, 2, 2},
    {"CA60", "1. Tesorería", false, 2, 2},
    {"CA61", "2. Otros activos líquidos equivalentes", false, 2, 2},
    {"CA74", "TOTAL ACTIVO (A + B)", true, 2, 2},
    {"CP01", "A) PATRIMONIO NETO", true, 3, 3},
    {"CP02", "A-1) Fondos propios", true, 3, 3},
    {"CP03", "I. Capital", true, 3, 3},
    {"CP04", "1. Capital escriturado", false, 3, 3},
    {"CP05", "2. (Capital no exigido)", false, 3, 3},
    {"CP06", "II. Prima de emisión", false, 3, 3},
    {"CP07", "III. Reservas", true, 3, 3},
    {"CP08", "1. Legal y estatutarias", false, 3, 3},
    {"CP09", "2. Otras reservas", false, 3, 3},
    {"CP65", "3. Reserva de revalorización", false, 3, 3},
    {"CP10", "IV. (Acciones y participaciones en patrimonio propias)", false, 3, 3},
    {"CP11", "V. Resultados de ejercicios anteriores", true, 3, 3},
    {"CP12", "1. Remanente", false, 3, 3},
    {"CP13", "2. (Resultados negativos de ejercicios anteriores)", false, 3, 3},
    {"CP14", "VI. Otras aportaciones de socios", false, 3, 3},
    {"CP15", "VII. Resultado del ejercicio", false, 3, 3},
    {"CP16", "VIII. (Dividendo a cuenta)", false, 3, 3},
    {"CP17", "IX. Otros instrumentos de patrimonio neto", false, 3, 3},
    {"CP18", "A-2) Ajustes por cambios de valor", true, 3, 3},
    {"CP19", "I. Activos financieros disponibles para la venta", false, 3, 3},
    {"CP20", "II. Operaciones de cobertura", false, 3, 3},
    {"CP57", "III. Activos no corrientes/pasivos vinculados, mantenidos venta", false, 3, 3},
    {"CP58", "IV. Diferencia de conversión", false, 3, 3},
    {"CP21", "V. Otros", false, 3, 3},
    {"CP22", "A-3) Subvenciones, donaciones y legados recibidos", false, 3, 3},
    {"CP23", "B) PASIVO NO CORRIENTE", true, 4, 4},
    {"CP24", "I. Provisiones a largo plazo", true, 4, 4},
    {"CP25", "1. Obligaciones por prestaciones a largo plazo al personal", false, 4, 4},
    {"CP26", "2. Actuaciones medioambientales", false, 4, 4},
    {"CP27", "3. Provisiones por reestructuración", false, 4, 4},
    {"CP28", "4. Otras provisiones", false, 4, 4},
    {"CP29", "II. Deudas a largo plazo", true, 4, 4},
    {"CP30", "1. Obligaciones y otros valores negociables", false, 4, 4},
    {"CP31", "2. Deudas con entidades de crédito", false, 4, 4},
    {"CP32", "3. Acreedores por arrendamiento financiero", false, 4, 4},
    {"CP33", "4. Derivados", false, 4, 4},
    {"CP34", "5. Otros pasivos financieros", false, 4, 4},
    {"CP35", "III. Deudas con empresas del grupo y asociadas a largo plazo", false, 4, 4},
    {"CP36", "IV. Pasivos por impuesto diferido", false, 4, 4},
    {"CP37", "V. Periodificaciones a largo plazo", false, 4, 4},
    {"CP59", "VI. Acreedores comerciales no corrientes", false, 4, 4},
    {"CP60", "VII. Deuda con características especiales a largo plazo", false, 4, 4},
    {"CP38", "C) PASIVO CORRIENTE", true, 4, 5},
    {"CP39", "I. Pasivos vinculados con activos no corrientes mant. venta", false, 4, 5},
    {"CP40", "II. Provisiones a corto plazo", true, 4, 5},
    {"CP66", "1. Provisiones derechos de emisión gases efecto invernadero", false, 4, 5},
    {"CP67", "2. Otras provisiones", false, 4, 5},
    {"CP41", "III. Deudas a corto plazo", true, 4, 5},
    {"CP42", "1. Obligaciones y otros valores negociables", false, 4, 5},
    {"CP43", "2. Deudas con entidades de crédito", false, 4, 5},
    {"CP44", "3. Acreedores por arrendamiento financiero", false, 4, 5},
    {"CP45", "4. Derivados", false, 4, 5},
    {"CP46", "5. Otros pasivos financieros", false, 4, 5},
    {"CP47", "IV. Deudas con empresas del grupo y asociadas a corto plazo", false, 4, 5},
    {"CP48", "V. Acreedores comerciales y otras cuentas a pagar", true, 4, 5},
    {"CP49", "1. Proveedores", false, 4, 5},
    {"CP61", "a) Proveedores a largo plazo", false, 4, 5},
    {"CP62", "b) Proveedores a corto plazo", false, 4, 5},
    {"CP50", "2. Proveedores, empresas del grupo y asociadas", false, 4, 5},
    {"CP51", "3. Acreedores varios", false, 4, 5},
    {"CP52", "4. Personal (remuneraciones pendientes de pago)", false, 4, 5},
    {"CP53", "5. Pasivos por impuesto corriente", false, 4, 5},
    {"CP54", "6. Otras deudas con las Administraciones Públicas", false, 4, 5},
    {"CP55", "7. Anticipos de clientes", false, 4, 5},
    {"CP56", "VI. Periodificaciones a corto plazo", false, 4, 5},
    {"CP63", "VII. Deuda con características especiales a corto plazo", false, 4, 5},
    {"CP64", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", true, 4, 5},
};

// Pages in the order the screen declares their boxes.
const int kOrden[] = {2, 1, 3, 4};

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 149;
  m.Documento = 8;
  m.Tipo = 17;
  m.Paso = 8;
  SumasEstado(m, true);
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón de configuración");
  m.Lados = 2;
  m.LineasLado = 99;
  for (int pagina : kOrden)
    for (const TFila& f : kFilas) {
      if (f.Pantalla != pagina) continue;
      TLineaMiembro l;
      l.Nombre = QString::fromLatin1(f.Nombre);
      l.Titulo = QString::fromUtf8(f.Titulo);
      l.Total = f.Total;
      const int linea = l.Nombre.mid(2).toInt();
      l.Definicion = f.Total || linea > 76 ? 0 : (l.Nombre.startsWith(QLatin1String("CP")) ? 100 : 0) + linea;
      l.Pagina = f.Impresa;
      m.Lineas << l;
    }
  m.Totales = {
      {QStringLiteral("CA02"), NombresLineas({"CA03", "CA04", "CA05", "CA06", "CA07", "CA08", "CA75", "CA76", "CA62"})},
      {QStringLiteral("CA09"), NombresLineas({"CA10", "CA11", "CA12"})},
      {QStringLiteral("CA13"), NombresLineas({"CA14", "CA15"})},
      {QStringLiteral("CA16"), NombresLineas({"CA17", "CA18", "CA19", "CA20", "CA21", "CA63"})},
      {QStringLiteral("CA22"), NombresLineas({"CA23", "CA24", "CA25", "CA26", "CA27", "CA64"})},
      {QStringLiteral("CA01"), NombresLineas({"CA02", "CA09", "CA13", "CA16", "CA22", "CA28", "CA65"})},
      {QStringLiteral("CA31"), NombresLineas({"CA32", "CA33", "CA34", "CA35", "CA36", "CA37"})},
      {QStringLiteral("CA38"), NombresLineas({"CA39", "CA40", "CA41", "CA42", "CA43", "CA44", "CA45"})},
      {QStringLiteral("CA46"), NombresLineas({"CA47", "CA48", "CA49", "CA50", "CA51", "CA72"})},
      {QStringLiteral("CA52"), NombresLineas({"CA53", "CA54", "CA55", "CA56", "CA57", "CA73"})},
      {QStringLiteral("CA59"), NombresLineas({"CA60", "CA61"})},
      {QStringLiteral("CA29"), NombresLineas({"CA30", "CA31", "CA38", "CA46", "CA52", "CA58", "CA59"})},
      {QStringLiteral("CA74"), NombresLineas({"CA01", "CA29"})},
      {QStringLiteral("CP03"), NombresLineas({"CP04", "CP05"})},
      {QStringLiteral("CP07"), NombresLineas({"CP08", "CP09", "CP65"})},
      {QStringLiteral("CP11"), NombresLineas({"CP12", "CP13"})},
      {QStringLiteral("CP02"), NombresLineas({"CP03", "CP06", "CP07", "CP10", "CP11", "CP14", "CP15", "CP16", "CP17"})},
      {QStringLiteral("CP18"), NombresLineas({"CP19", "CP20", "CP57", "CP58", "CP21"})},
      {QStringLiteral("CP01"), NombresLineas({"CP02", "CP18", "CP22"})},
      {QStringLiteral("CP24"), NombresLineas({"CP25", "CP26", "CP27", "CP28"})},
      {QStringLiteral("CP29"), NombresLineas({"CP30", "CP31", "CP32", "CP33", "CP34"})},
      {QStringLiteral("CP23"), NombresLineas({"CP24", "CP29", "CP35", "CP36", "CP37", "CP59", "CP60"})},
      {QStringLiteral("CP40"), NombresLineas({"CP66", "CP67"})},
      {QStringLiteral("CP41"), NombresLineas({"CP42", "CP43", "CP44", "CP45", "CP46"})},
      {QStringLiteral("CP48"), NombresLineas({"CP49", "CP50", "CP51", "CP52", "CP53", "CP54", "CP55"})},
      {QStringLiteral("CP38"), NombresLineas({"CP39", "CP40", "CP41", "CP47", "CP48", "CP56", "CP63"})},
      {QStringLiteral("CP64"), NombresLineas({"CP01", "CP23", "CP38"})},
  };
  m.TotalActivo = QStringLiteral("CA74");
  m.TotalPasivo = QStringLiteral("CP64");
  AjustesPaqueteNormal(m, TPaqueteNormal::Normal2010, TEstadoNormal::Balance,
                       {"\\ZIDUDU\\CUENTAS\\2010\\Normal\\", "CUENTAS2010NORMAL", "Balance", "IBALANCE_NORMAL", 5, true,
                        "Balance de Situación Normal. Periodo Contable ", "Balance de Situación Normal "});
  m.EtiquetasPorElementos = true;
  return m;
}

TDisposicionPaginas ConstruirDisposicion() {
  TDisposicionPaginas d;
  d.TipoAltura = 15;
  d.ArribaAnos = 34;
  d.ArribaNotas = 16;
  d.TituloNotas = QStringLiteral("NOTAS DE LA MEMORIA");
  const int altos[] = {869, 1040, 750, 1040};
  const char* focos[] = {"CA03AC", "CA30AC", "CP04AC", "CP25AC"};
  for (int p = 1; p <= 4; ++p) {
    TPaginaPantalla pg;
    pg.Alto = altos[p - 1];
    pg.Imagen = QStringLiteral("PBALANCE_NORMAL%1").arg(p);
    pg.Foco = QString::fromLatin1(focos[p - 1]);
    const int arriba = p == 3 ? 56 : 55;
    for (const TFila& f : kFilas)
      if (f.Pantalla == p) {
        const int fila = static_cast<int>(pg.Filas.size());
        pg.Filas << TFilaPantalla{QString::fromLatin1(f.Nombre), arriba + (227 * fila + 5) / 10};
      }
    d.Paginas << pg;
  }
  d.Salidas = {{QStringLiteral("CA65AN"), TCondicionSalida::NotasOcultas, 2, QStringLiteral("CA32AC")},
               {QStringLiteral("CA65NO"), TCondicionSalida::Siempre, 2, QStringLiteral("CA32AC")},
               {QStringLiteral("CA61AN"), TCondicionSalida::NotasOcultas, 3, QStringLiteral("CP04AC")},
               {QStringLiteral("CA74NO"), TCondicionSalida::Siempre, 3, QStringLiteral("CP04AC")},
               {QStringLiteral("CP22AN"), TCondicionSalida::NotasOcultas, 4, QStringLiteral("CP25AC")},
               {QStringLiteral("CP22NO"), TCondicionSalida::Siempre, 4, QStringLiteral("CP25AC")}};
  d.OrdenDeclaracion = {2, 1, 3, 4};
  return d;
}

}  // namespace

const TMiembroEstado& MiembroBalanceSituacionNormal() {
  static const TMiembroEstado m = Construir();
  return m;
}

const TDisposicionPaginas& DisposicionBalanceSituacionNormal() {
  static const TDisposicionPaginas d = ConstruirDisposicion();
  return d;
}
