/*
 * Builds the normal balance sheet of 2010 from a table written in the code instead of a text
 * resource. Construir takes the common balance-sheet rules from SumasEstado, turns each row of
 * kFilas into a line of the member, and then adds the totals, the printing data and the tabs and
 * blocks of the screen. Rows, totals and blocks refer to each other by box name or by position, so
 * a change in one list usually needs a matching change in another. The member is built on the
 * first request and shared from then on.
 */
#include "statements/data/BalanceNormal.h"

#include <QRegularExpression>

#include "statements/data/AjustesMiembro.h"

namespace {

// Headings and Roman-numeral lines are bold; numbered and lettered
// sub-lines stand further right.
bool Negrita(const QString& Titulo) {
  // The title is trimmed before the match because many liability captions begin with spaces and
  // the pattern is anchored at the start. "    I. Capital", "  A-1) Fondos propios" and "TOTAL
  // ACTIVO" match; "1. Desarrollo" and "a) Largo plazo" do not, the latter because the letters are
  // matched in upper case only. The expression is compiled once and reused for every line.
  static const QRegularExpression r(QStringLiteral("^(TOTAL|[ABC]\\)|A-\\d\\)|[IVX]+\\.)"));
  return r.match(Titulo.trimmed()).hasMatch();
}

// One row of the table below. Definition numbers follow the box name: an asset line uses its own
// number (CA03 has 3, CA62 has 62) and a liability line its number plus 100 (CP04 has 104, CP57
// has 157). Box numbers do not give the position, as CA62 stands between CA08 and CA09.
struct TFila {
  const char* Nombre;
  const char* Titulo;
  // The definition NUM; 0 for a total.
  int Definicion;
  // The printed page, 1 to 3 for assets and 4 and 5 for equity and liabilities. It is independent
  // of the screen block: CA65 and CA29 share block 1 but print on pages 1 and 2.
  int Pagina;
  // Position in m.Bloques, from 0 to 6, which in turn gives the tab and the side of the screen.
  int Bloque;
};

// The lines in the screen's component order.
const TFila kFilas[] = {
    // Tab "Activo (1)", left block.
    {"CA01", "A) ACTIVO NO CORRIENTE", 0, 1, 0},
    {"CA02", "I. Inmovilizado intangible", 0, 1, 0},
    {"CA03", "1. Desarrollo", 3, 1, 0},
    {"CA04", "2. Concesiones", 4, 1, 0},
    {"CA05", "3. Patentes, licencias, marcas y similares", 5, 1, 0},
    {"CA06", "4. Fondo de comercio", 6, 1, 0},
    {"CA07", "5. Aplicaciones informáticas", 7, 1, 0},
    {"CA08", "6. Investigación", 8, 1, 0},
    {"CA62", "7. Otro inmovilizado intangible", 62, 1, 0},
    {"CA09", "II. Inmovilizado material", 0, 1, 0},
    {"CA10", "1. Terrenos y construcciones", 10, 1, 0},
    {"CA11", "2. Instalaciones técnicas y otro i.m.", 11, 1, 0},
    {"CA12", "3. Inmovilizado en curso y anticipos", 12, 1, 0},
    {"CA13", "III. Inversiones inmobiliarias", 0, 1, 0},
    {"CA14", "1. Terrenos", 14, 1, 0},
    {"CA15", "2. Construcciones", 15, 1, 0},
    {"CA16", "IV. Inversiones empresas del grupo", 0, 1, 0},
    {"CA17", "1. Instrumentos de patrimonio", 17, 1, 0},
    {"CA18", "2. Créditos a empresas", 18, 1, 0},
    {"CA19", "3. Valores representativos de deuda", 19, 1, 0},
    {"CA20", "4. Derivados", 20, 1, 0},
    {"CA21", "5. Otros activos financieros", 21, 1, 0},
    {"CA63", "6. Otras inversiones", 63, 1, 0},
    // Tab "Activo (1)", right block.
    {"CA22", "V. Inversiones financieras a l.p.", 0, 1, 1},
    {"CA23", "1. Instrumentos de patrimonio", 23, 1, 1},
    {"CA24", "2. Créditos a terceros", 24, 1, 1},
    {"CA25", "3. Valores representativos de deuda", 25, 1, 1},
    {"CA26", "4. Derivados", 26, 1, 1},
    {"CA27", "5. Otros activos financieros", 27, 1, 1},
    {"CA64", "6. Otras inversiones", 64, 1, 1},
    {"CA28", "VI. Activos por impuesto diferido", 28, 1, 1},
    {"CA65", "VII. Deudas comerciales no corrientes", 65, 1, 1},
    {"CA29", "B) ACTIVO CORRIENTE", 0, 2, 1},
    {"CA30", "I. Activos no corrientes para la venta", 30, 2, 1},
    {"CA31", "II. Existencias", 0, 2, 1},
    {"CA32", "1. Comerciales", 32, 2, 1},
    {"CA33", "2. Materias primas y otros aprovision.", 33, 2, 1},
    {"CA34", "3. Productos en curso", 34, 2, 1},
    {"CA66", "a) De ciclo largo de producción", 66, 2, 1},
    {"CA67", "b) De ciclo corto de producción", 67, 2, 1},
    {"CA35", "4. Productos terminados", 35, 2, 1},
    {"CA68", "a) De ciclo largo de producción", 68, 2, 1},
    {"CA69", "b) De ciclo corto de producción", 69, 2, 1},
    {"CA36", "5. Subproductos, residuos y mat. rec.", 36, 2, 1},
    {"CA37", "6. Anticipos a proveedores", 37, 2, 1},
    // Tab "Activo (2)", left block.
    {"CA38", "III. Deudores comerciales y otras", 0, 2, 2},
    {"CA39", "1. Clientes por ventas y servicios", 39, 2, 2},
    {"CA70", "a) Largo plazo", 70, 2, 2},
    {"CA71", "b) Corto plazo", 71, 2, 2},
    {"CA40", "2. Clientes empresas del grupo y asoc.", 40, 2, 2},
    {"CA41", "3. Deudores varios", 41, 2, 2},
    {"CA42", "4. Personal", 42, 2, 2},
    {"CA43", "5. Activos por impuesto corriente", 43, 2, 2},
    {"CA44", "6. Otros créditos con las Admin. Públicas", 44, 2, 2},
    {"CA45", "7. Accionistas por desembolsos exigidos", 45, 2, 2},
    {"CA46", "IV. Inv. en empresas del grupo c.p.", 0, 2, 2},
    {"CA47", "1. Instrumentos de patrimonio", 47, 2, 2},
    {"CA48", "2. Créditos a empresas", 48, 2, 2},
    {"CA49", "3. Valores representativos de deuda", 49, 2, 2},
    {"CA50", "4. Derivados", 50, 2, 2},
    {"CA51", "5. Otros activos financieros", 51, 2, 2},
    {"CA72", "6. Otras inversiones", 72, 2, 2},
    {"CA52", "V. Inversiones financieras a c.p.", 0, 3, 2},
    {"CA53", "1. Instrumentos de patrimonio", 53, 3, 2},
    {"CA54", "2. Créditos a empresas", 54, 3, 2},
    {"CA55", "3. Valores representativos de deuda", 55, 3, 2},
    {"CA56", "4. Derivados", 56, 3, 2},
    {"CA57", "5. Otros activos financieros", 57, 3, 2},
    {"CA73", "6. Otras inversiones", 73, 3, 2},
    // Tab "Activo (2)", right block.
    {"CA58", "VI. Peridificaciones a corto plazo", 58, 3, 3},
    {"CA59", "VII. Efectivo y otros activos líquidos", 0, 3, 3},
    {"CA60", "1. Tesorería", 60, 3, 3},
    {"CA61", "2. Otros activos líquidos equivalentes", 61, 3, 3},
    {"CA74", "TOTAL ACTIVO", 0, 3, 3},
    // Tab "Pasivo (1)", left block.
    {"CP01", "A) PATRIMONIO NETO", 0, 4, 4},
    {"CP02", "  A-1) Fondos propios", 0, 4, 4},
    {"CP03", "    I. Capital", 0, 4, 4},
    {"CP04", "1. Capital escriturado", 104, 4, 4},
    {"CP05", "2. Capital no exigido", 105, 4, 4},
    {"CP06", "    II. Prima de emisión", 106, 4, 4},
    {"CP07", "    III. Reservas", 0, 4, 4},
    {"CP08", "1. Legal y estatutarias", 108, 4, 4},
    {"CP09", "2. Otras reservas", 109, 4, 4},
    {"CP10", "    IV. Acciones y particip. propias", 110, 4, 4},
    {"CP11", "    V. Resultados de ejerc. anteriores", 0, 4, 4},
    {"CP12", "1. Remanente", 112, 4, 4},
    {"CP13", "2. (Resultados negativos ej. anteriores)", 113, 4, 4},
    {"CP14", "    VI. Otras aportaciones de socios", 114, 4, 4},
    {"CP15", "    VII. Resultado del ejercicio", 115, 4, 4},
    {"CP16", "    VIII. Dividendo a cuenta", 116, 4, 4},
    {"CP17", "    IX. Otros instrumentos de pat. neto", 117, 4, 4},
    {"CP18", "  A-2) Ajustes por cambio de valor", 0, 4, 4},
    {"CP19", "    I. Activos financieros disponibles", 119, 4, 4},
    {"CP20", "    II. Operaciones de cobertura", 120, 4, 4},
    {"CP57", "    III. Activos no corrientes venta", 157, 4, 4},
    {"CP58", "    IV. Diferencia de conversión", 158, 4, 4},
    {"CP21", "    V. Otros", 121, 4, 4},
    {"CP22", "  A-3) Subvenciones y donaciones", 122, 4, 4},
    // Tab "Pasivo (1)", right block.
    {"CP23", "B) PASIVO NO CORRIENTE", 0, 4, 5},
    {"CP24", "  I. Provisiones a largo plazo", 0, 4, 5},
    {"CP25", "1. Obligaciones largo plazo personal", 125, 4, 5},
    {"CP26", "2. Actuaciones medioambientales", 126, 4, 5},
    {"CP27", "3. Provisiones por reestructuración", 127, 4, 5},
    {"CP28", "4. Otras provisiones", 128, 4, 5},
    {"CP29", "  II. Deudas a largo plazo", 0, 5, 5},
    {"CP30", "1. Obligaciones y otros val. negociables", 130, 5, 5},
    {"CP31", "2. Deudas con entidades de crédito", 131, 5, 5},
    {"CP32", "3. Acreedores arrendamiento financiero", 132, 5, 5},
    {"CP33", "4. Derivados", 133, 5, 5},
    {"CP34", "5. Otros pasivos financieros", 134, 5, 5},
    {"CP35", "  III. Deudas con empresas del grupo", 135, 5, 5},
    {"CP36", "  IV. Pasivos por impuesto diferido", 136, 5, 5},
    {"CP37", "  V. Periodificaciones a largo plazo", 137, 5, 5},
    {"CP59", "  VI. Acr. comerciales no corrientes", 159, 5, 5},
    {"CP60", "  VII. Deuda con caract. especiales lp.", 160, 5, 5},
    // Tab "Pasivo (2)", one block.
    {"CP38", "C) PASIVO CORRIENTE", 0, 5, 6},
    {"CP39", "  I. Pasivo vinc. con act. no corrientes", 139, 5, 6},
    {"CP40", "  II. Provisiones a corto plazo", 140, 5, 6},
    {"CP41", "  III. Deudas a corto plazo", 0, 5, 6},
    {"CP42", "1. Obligaciones y valores negociables", 142, 5, 6},
    {"CP43", "2. Deudas con entidades de crédito", 143, 5, 6},
    {"CP44", "3. Acreedores arrendamiento financiero", 144, 5, 6},
    {"CP45", "4. Derivados", 145, 5, 6},
    {"CP46", "5. Otros pasivos financieros", 146, 5, 6},
    {"CP47", "  IV. Deudas con empresas del grupo", 147, 5, 6},
    {"CP48", "  V. Acreedores comerciales", 0, 5, 6},
    {"CP49", "1. Proveedores", 149, 5, 6},
    {"CP61", "a) Largo plazo", 161, 5, 6},
    {"CP62", "b) Corto plazo", 162, 5, 6},
    {"CP50", "2. Proveedores empresas del grupo", 150, 5, 6},
    {"CP51", "3. Acreedores varios", 151, 5, 6},
    {"CP52", "4. Personal", 152, 5, 6},
    {"CP53", "5. Pasivos impuesto corriente", 153, 5, 6},
    {"CP54", "6. Otras deudas con Admon. Públicas", 154, 5, 6},
    {"CP55", "7. Anticipos de clientes", 155, 5, 6},
    {"CP56", "  VI. Periodificaciones a corto plazo", 156, 5, 6},
    {"CP63", "  VII. Deuda con caract. especiales cp.", 163, 5, 6},
    {"CP64", "TOTAL PATRIM. NETO Y PASIVO", 0, 5, 6},
};

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 100;
  m.Documento = 8;
  m.Tipo = 17;
  m.Paso = 8;
  // Has to run before the lines below that depart from it, because it overwrites its fields
  // without looking at what they held.
  SumasEstado(m, true);
  // Replaces the NoNulas that SumasEstado has just set; in the opposite order this choice would be
  // lost.
  m.Regla = TReglaDocumento::Todas;
  for (const TFila& f : kFilas) {
    TLineaMiembro l;
    l.Nombre = QString::fromLatin1(f.Nombre);
    // The captions carry accents and are read as UTF-8, while the box names are plain ASCII, for
    // which Latin-1 gives the same text.
    l.Titulo = QString::fromUtf8(f.Titulo);
    l.Definicion = f.Definicion;
    // A zero definition is what marks a total. Each such row needs an entry in m.Totales below,
    // and each of the 26 entries there names a row with a zero definition; a new heading left
    // without an entry would have neither a definition nor a sum.
    l.Total = f.Definicion == 0;
    l.Pagina = f.Pagina;
    l.Bloque = f.Bloque;
    l.Negrita = Negrita(l.Titulo);
    // Indentation is the exact opposite of bold, so a caption that stops matching the pattern also
    // moves to the right.
    l.Sangria = !l.Negrita;
    m.Lineas << l;
  }
  // Each entry names a total and the boxes it adds. The list runs from the inside out: CA02 to
  // CA59 come before CA01 and CA29, and these before CA74; likewise CP03, CP07 and CP11 come
  // before CP02, and CP02 before CP01. Taken in this order, CA03 = 100 and CA10 = 50 give CA02 =
  // 100, CA09 = 50, CA01 = 150 and CA74 = 150. The a) and b) lines, such as CA66 and CA67, are in
  // no total: CA34 has its own definition 34 and is what CA31 adds.
  m.Totales = {
      {QStringLiteral("CA02"), NombresLineas({"CA03", "CA04", "CA05", "CA06", "CA07", "CA08", "CA62"})},
      {QStringLiteral("CA09"), NombresLineas({"CA10", "CA11", "CA12"})},
      {QStringLiteral("CA13"), NombresLineas({"CA14", "CA15"})},
      {QStringLiteral("CA16"), NombresLineas({"CA17", "CA18", "CA19", "CA20", "CA21", "CA63"})},
      {QStringLiteral("CA22"), NombresLineas({"CA23", "CA24", "CA25", "CA26", "CA27", "CA64"})},
      {QStringLiteral("CA31"), NombresLineas({"CA32", "CA33", "CA34", "CA35", "CA36", "CA37"})},
      {QStringLiteral("CA38"), NombresLineas({"CA39", "CA40", "CA41", "CA42", "CA43", "CA44", "CA45"})},
      {QStringLiteral("CA46"), NombresLineas({"CA47", "CA48", "CA49", "CA50", "CA51", "CA72"})},
      {QStringLiteral("CA52"), NombresLineas({"CA53", "CA54", "CA55", "CA56", "CA57", "CA73"})},
      {QStringLiteral("CA59"), NombresLineas({"CA60", "CA61"})},
      {QStringLiteral("CA01"), NombresLineas({"CA02", "CA09", "CA13", "CA16", "CA22", "CA28", "CA65"})},
      {QStringLiteral("CA29"), NombresLineas({"CA30", "CA31", "CA38", "CA46", "CA52", "CA58", "CA59"})},
      {QStringLiteral("CA74"), NombresLineas({"CA01", "CA29"})},
      {QStringLiteral("CP03"), NombresLineas({"CP04", "CP05"})},
      {QStringLiteral("CP07"), NombresLineas({"CP08", "CP09"})},
      {QStringLiteral("CP11"), NombresLineas({"CP12", "CP13"})},
      {QStringLiteral("CP24"), NombresLineas({"CP25", "CP26", "CP27", "CP28"})},
      {QStringLiteral("CP29"), NombresLineas({"CP30", "CP31", "CP32", "CP33", "CP34"})},
      {QStringLiteral("CP41"), NombresLineas({"CP42", "CP43", "CP44", "CP45", "CP46"})},
      {QStringLiteral("CP48"), NombresLineas({"CP49", "CP50", "CP51", "CP52", "CP53", "CP54", "CP55"})},
      {QStringLiteral("CP02"), NombresLineas({"CP03", "CP06", "CP07", "CP10", "CP11", "CP14", "CP15", "CP16", "CP17"})},
      {QStringLiteral("CP18"), NombresLineas({"CP19", "CP20", "CP57", "CP58", "CP21"})},
      {QStringLiteral("CP01"), NombresLineas({"CP02", "CP18", "CP22"})},
      {QStringLiteral("CP23"), NombresLineas({"CP24", "CP29", "CP35", "CP36", "CP37", "CP59", "CP60"})},
      {QStringLiteral("CP38"), NombresLineas({"CP39", "CP40", "CP41", "CP47", "CP48", "CP56", "CP63"})},
      {QStringLiteral("CP64"), NombresLineas({"CP01", "CP23", "CP38"})},
  };
  // The two grand totals, each the last entry of its half of the list above. They have to be the
  // names of total rows in kFilas, so renaming a box means changing it here too.
  m.TotalActivo = QStringLiteral("CA74");
  m.TotalPasivo = QStringLiteral("CP64");
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Normal\\");
  m.Descarga = QStringLiteral("CUENTAS2010NORMAL");
  m.Informe = QStringLiteral("Balance");
  m.Fondo = QStringLiteral("BalanceNormal");
  // Matches the highest Pagina in kFilas; a line placed on a further page would need this count
  // raised as well.
  m.Paginas = 5;
  m.AsuntoCorreo = QStringLiteral("Balance de Situación Normal. Periodo Contable ");
  m.NombrePdf = QStringLiteral("Balance de Situación Normal ");
  // These switches are set one by one because this statement does not go through
  // AjustesPaqueteNormal. The results differ from that function's: there a computed statement gets
  // VeroVaOUnoTres for SinContabilidad and true for NotasAnterior, here Nunca and false. A change
  // made there does not reach this screen.
  m.SinContabilidad = TSinContabilidad::Nunca;
  m.TituloPeriodo = QStringLiteral("Periodo Contable");
  m.EnlaceImpuesto = false;
  m.MarcaCambio = false;
  m.NotasAnterior = false;
  m.VistaPrevia = true;
  m.TextoPdf = QStringLiteral("Listado en Formato PDF");
  m.LongitudNota = 6;
  // Each pair is the visible caption and the component name of a tab. Their order matters, since
  // m.Bloques refers to the tabs by position, counted from 0.
  m.Pestanas = {{QStringLiteral("Activo (1)"), QStringLiteral("PaginaActivo1")},
                {QStringLiteral("Activo (2)"), QStringLiteral("PaginaActivo2")},
                {QStringLiteral("Pasivo (1)"), QStringLiteral("PaginaPasivo1")},
                {QStringLiteral("Pasivo (2)"), QStringLiteral("PaginaPasivo2")}};
  // Each entry holds the tab's position, the name of the group box and the side, 0 for left and 1
  // for right. The entry's own position is the Bloque of the rows: CP23 has block 5, which is {2,
  // "GroupBox6", 1}, the right side of "Pasivo (1)". Inserting an entry in the middle would shift
  // the rows of all later blocks. The last tab has a single block, on side 0.
  m.Bloques = {{0, QStringLiteral("GrupoActivo"), 0}, {0, QStringLiteral("GroupBox2"), 1},
               {1, QStringLiteral("GroupBox3"), 0},   {1, QStringLiteral("GroupBox4"), 1},
               {2, QStringLiteral("GroupBox1"), 0},   {2, QStringLiteral("GroupBox6"), 1},
               {3, QStringLiteral("GroupBox5"), 0}};
  return m;
}

}  // namespace

const TMiembroEstado& MiembroBalanceNormal() {
  // Built once, on the first call, and constant afterwards, so callers may keep the reference but
  // cannot adjust the member for one screen without copying it.
  static const TMiembroEstado m = Construir();
  return m;
}
