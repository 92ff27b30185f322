/*
 * Builds the engine member and the screen layout of the cooperative balance from two line tables
 * and two formula tables, one pair for each side. Construir turns the tables into named lines and
 * totals, and ConstruirDisposicion places the same lines on four screen pages. NombreLinea gives
 * both of them the box names, so a line, its formula and its row on the screen meet by name. The
 * screen and the printed form are cut into pages differently, hence two page functions. Both
 * results are built on the first call and then shared read-only, so the tables must already be
 * initialised by then.
 */
#include "statements/data/BalanceNormalCooperativa.h"

#include "statements/data/AjustesMiembro.h"

namespace {

// Side 1, "ACTIVO".
const QList<TLineaCooperativa> kActivo = {
    {1, "A) ACTIVO NO CORRIENTE", true},
    {2, "I. Inmovilizado intangible", true},
    {3, "1. Desarrollo", false},
    {4, "2. Concesiones", false},
    {5, "3. Patentes, licencias, marcas y similares", false},
    {6, "4. Fondo de comercio", false},
    {7, "5. Aplicaciones informáticas", false},
    {8, "6. Otro inmovilizado intangible", false},
    {9, "II. Inmovilizado material", true},
    {10, "1. Terrenos y construcciones", false},
    {11, "2. Instalaciones técnicas y otro inmovilizado material", false},
    {12, "3. Inmovilizado en curso y anticipos", false},
    {13, "III. Inversiones inmobiliarias", true},
    {14, "1. Terrenos", false},
    {15, "2. Construcciones", false},
    {16, "IV. Inversiones en empresas del grupo y asociadas largo plazo", true},
    {17, "1. Instrumentos de patrimonio", false},
    {18, "2. Créditos a empresas", true},
    {19, "  a) Del grupo", false},
    {20, "  b) Asociadas", false},
    {21, "3. Valores representativos de deuda", false},
    {22, "4. Derivados", false},
    {23, "5. Otros activos financieros", false},
    {24, "6. Créditos a socios", false},
    {25, "V. Inversiones financieras a largo plazo", true},
    {26, "1. Instrumentos de patrimonio", false},
    {27, "2. Créditos a terceros", false},
    {28, "3. Valores representativos de deuda", false},
    {29, "4. Derivados", false},
    {30, "5. Otros activos financieros", false},
    {31, "VI. Activos por impuesto diferido", false},
    {32, "B) ACTIVO CORRIENTE", true},
    {33, "I. Activos no corrientes mantenidos para la venta", false},
    {34, "II. Existencias", true},
    {35, "1. Comerciales", false},
    {36, "2. Materias primas y otros aprovisionamientos", false},
    {37, "3. Productos en curso", false},
    {38, "4. Productos teminados", false},
    {39, "5. Subproductos, residuos y materiales recuperados", false},
    {40, "6. Anticipos a proveedores", false},
    {41, "III. Deudores comerciales y otras cuentas a cobrar", true},
    {42, "1. Clientes por ventas y prestaciones de servicios", false},
    {43, "2. Clientes empresas del grupo y asociadas", true},
    {44, "  a) Empresas del grupo", false},
    {45, "  b) Empresas asociadas", false},
    {46, "  c) Socios deudores", false},
    {47, "3. Deudores varios", false},
    {48, "4. Personal", false},
    {49, "5. Activos por impuesto corriente", false},
    {50, "6. Otros créditos con las Administraciones Públicas", false},
    {51, "7. Socios por desembolsos exigidos", false},
    {52, "IV. Inversiones en empresas del grupo y asociadas corto plazo", true},
    {53, "1. Instrumentos del patrimonio", false},
    {54, "2. Créditos a empresas", true},
    {55, "  a) Empresas del grupo", false},
    {56, "  b) Empresas asociadas", false},
    {57, "3. Valores representativos de deuda", false},
    {58, "4. Derivados", false},
    {59, "5. Otros activos financieros", false},
    {60, "6. Créditos a socios", false},
    {61, "V. Inversiones financieras a corto plazo", true},
    {62, "1. Instrumentos de patrimonio", false},
    {63, "2. Créditos a empresas", false},
    {64, "3. Valores representativos de deuda", false},
    {65, "4. Derivados", false},
    {66, "5. Otros activos financieros", false},
    {67, "VI. Periodificaciones a corto plazo", false},
    {68, "VII. Efectivo y otros activos líquidos equivalentes", true},
    {69, "1. Tesorería", false},
    {70, "2. Otros activos líquidos equivalentes", false},
    {71, "TOTAL ACTIVO (A + B)", true},
};

// Side 2, "PATRIMONIO NETO Y PASIVO".
const QList<TLineaCooperativa> kPasivo = {
    {1, "A) PATRIMONIO NETO", true},
    {2, "A-1) Fondos propios", true},
    {3, "I. Capital", true},
    {4, "1. Capital cooperativo suscrito", false},
    {5, "2. (Capital cooperativo no exigido)", false},
    {6, "II. Reservas", true},
    {7, "1. Fondo de Reserva Obligatorio", false},
    {8, "2. Fondo de Reembolso o Actualización", false},
    {9, "3. Fondo de Reserva Voluntario", false},
    {10, "4. Reservas estatutarias", false},
    {11, "5. Otras reservas", false},
    {12, "III. Resultados de ejercicios anteriores", true},
    {13, "1. Remanente", false},
    {14, "2. (Resultados negativos de ejercicios anteriores)", false},
    {15, "IV. Otras aportaciones de socios", false},
    {16, "V. Resultado de la cooperativa", false},
    {17, "VI. (Retorno cooperativo y remuneración discrecional a cuenta)", false},
    {18, "VII. Fondos capitalizados", false},
    {19, "VIII. Otros instrumentos de patrimonio neto", false},
    {20, "A-2) Ajustes por cambios de valor", true},
    {21, "I. Activos financieros disponibles para la venta", false},
    {22, "II. Operaciones de cobertura", false},
    {23, "III. Otros", false},
    {24, "A-3) Subvenciones, donaciones y legados recibidos", false},
    {25, "B) PASIVO NO CORRIENTE", true},
    {26, "I. Fondo de Educación, Formación y Promoción a largo plazo", false},
    {27, "II. Deudas especiales a largo plazo", true},
    {28, "1. \"Capital\" reembolsable exigible", false},
    {29, "2. Fondos especiales calificados como pasivos", false},
    {30, "3. Acreedores por fondos capitalizados a largo plazo", false},
    {31, "III. Provisiones a largo plazo", true},
    {32, "1. Obligaciones por prestaciones a largo plazo al personal", false},
    {33, "2. Actuaciones medioambientales", false},
    {34, "3. Provisiones por reestructuración", false},
    {35, "4. Otras provisiones", false},
    {36, "IV. Deudas a largo plazo", true},
    {37, "1. Obligaciones y otros valores negociables", false},
    {38, "2. Deudas con entidades de crédito", false},
    {39, "3. Acreedores por arrendamiento financiero", false},
    {40, "4. Derivados", false},
    {41, "5. Otros pasivos financieros", false},
    {42, "V. Deudas con empresas del grupo y asociadas a largo plazo", true},
    {43, "1. Deudas con empresas del grupo", false},
    {44, "2. Deudas con empresas asociadas", false},
    {45, "3. Deudas con socios", false},
    {46, "VI. Pasivos por impuesto diferido", false},
    {47, "VII. Periodificaciones a largo plazo", false},
    {48, "C) PASIVO CORRIENTE", true},
    {49, "I. Fondo de Educación, Formación y Promoción a corto plazo", false},
    {50, "II. Deudas especiales a corto plazo", true},
    {51, "1. \"Capital\" reembolsable exigible", false},
    {52, "2. Fondos especiales calificados como pasivos", false},
    {53, "3. Acreedores por fondos capitalizados a corto plazo", false},
    {54, "III. Pasivos vinculados con activos no corrientes mant. venta", false},
    {55, "IV. Provisiones a corto plazo", false},
    {56, "V. Deudas a corto plazo", true},
    {57, "1. Obligaciones y otros valores negociables", false},
    {58, "2. Deudas con entidades de crédito", false},
    {59, "3. Acreedores por arrendamiento financiero", false},
    {60, "4. Derivados", false},
    {61, "5. Otros pasivos financieros", false},
    {62, "VI. Deudas con empresas del grupo y asociadas a corto plazo", true},
    {63, "1. Deudas con empresas del grupo", false},
    {64, "2. Deudas con empresas asociadas", false},
    {65, "3. Deudas con socios", false},
    {66, "VII. Acreedores comerciales y otras cuentas a pagar", true},
    {67, "1. Proveedores", false},
    {68, "2. Proveedores, empresas del grupo y asociadas", true},
    {69, "  a) Socios proveedores", false},
    {70, "  b) Proveedores, empresas del grupo y asociadas", false},
    {71, "3. Acreedores varios", false},
    {72, "4. Personal (remuneraciones pendientes de pago)", false},
    {73, "5. Pasivos por impuesto corriente", false},
    {74, "6. Otras deudas con las Administraciones Públicas", false},
    {75, "7. Anticipos de clientes", false},
    {76, "VIII. Periodificaciones a corto plazo", false},
    {77, "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)", true},
};

using TTotales = QList<QPair<int, QList<int>>>;

// Both ends are included: De(3, 8) gives 3, 4, 5, 6, 7, 8. It gives an empty list when Desde is
// greater than Hasta.
QList<int> De(int Desde, int Hasta) {
  QList<int> r;
  for (int i = Desde; i <= Hasta; ++i) r << i;
  return r;
}

const TTotales kTotalesActivo = {
    {2, De(3, 8)},
    {9, {10, 11, 12}},
    {13, {14, 15}},
    {18, {19, 20}},
    {16, QList<int>{17, 18} + De(21, 24)},
    {25, De(26, 30)},
    {1, {2, 9, 13, 16, 25, 31}},
    {34, De(35, 40)},
    {43, {44, 45, 46}},
    {41, QList<int>{42, 43} + De(47, 51)},
    {54, {55, 56}},
    {52, QList<int>{53, 54} + De(57, 60)},
    {61, De(62, 66)},
    {68, {69, 70}},
    {32, {33, 34, 41, 52, 61, 67, 68}},
    {71, {1, 32}},
};

// It keeps the same rule of order: 3, 6 and 12 come before 2, and 2 and 20 before 1. The table
// holds no signs, so lines with a caption in parentheses, such as 5, 14 and 17, are listed like
// any other component and nothing here turns their amount round. As in kActivo, the lines marked
// true in kPasivo are exactly those with a formula.
const TTotales kTotalesPasivo = {
    {3, {4, 5}},
    {6, De(7, 11)},
    {12, {13, 14}},
    {2, QList<int>{3, 6, 12} + De(15, 19)},
    {20, {21, 22, 23}},
    {1, {2, 20, 24}},
    {27, {28, 29, 30}},
    {31, De(32, 35)},
    {36, De(37, 41)},
    {42, {43, 44, 45}},
    {25, {26, 27, 31, 36, 42, 46, 47}},
    {50, {51, 52, 53}},
    {56, De(57, 61)},
    {62, {63, 64, 65}},
    {68, {69, 70}},
    {66, QList<int>{67, 68} + De(71, 75)},
    {48, {49, 50, 54, 55, 56, 62, 66, 76}},
    {77, {1, 25, 48}},
};

QString NombreLinea(int Lado, int Numero) {
  return (Lado == 1 ? QStringLiteral("CA") : QStringLiteral("CP")) + QStringLiteral("%1").arg(Numero, 2, 10, QLatin1Char('0'));
}

// The screen's page of a line: assets 1 to 31 and 32 to 71, equity and
// liabilities 1 to 24 and 25 to 77.
int PaginaPantalla(int Lado, int Numero) {
  // CA31 closes the non-current assets and CP24 the equity, so pages 2 and 4 open on the block
  // totals CA32 and CP25. ConstruirDisposicion repeats these limits in its focus boxes and exits,
  // which have to move together with them.
  if (Lado == 1) return Numero <= 31 ? 1 : 2;
  return Numero <= 24 ? 3 : 4;
}

// The assets are cut as on the screen, but screen page 4 is spread over three printed pages: CP25
// to CP47 on 4, CP48 to CP65 on 5 and CP66 to CP77 on 6.
int PaginaImpresa(int Lado, int Numero) {
  if (Lado == 1) return Numero <= 31 ? 1 : 2;
  if (Numero <= 24) return 3;
  if (Numero <= 47) return 4;
  return Numero <= 65 ? 5 : 6;
}

// Fills the lines first, then the totals, and hands the member to the settings of the normal pack
// once both are complete. LineasLado agrees with the step of 100 between the two sides in
// Definicion below.
TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 271;
  m.Documento = 38;
  m.Tipo = 31;
  m.Paso = 1058;
  SumasEstado(m, true);
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón de configuración");
  m.Lados = 2;
  m.LineasLado = 100;
  // Page 2 declared first, then 1, 3 and 4.
  for (int pagina : {2, 1, 3, 4})
    for (int lado : {1, 2})
      for (const TLineaCooperativa& f : LineasBalanceNormalCooperativa(lado)) {
        // Each line belongs to one screen page only, so the passes over four pages and two sides
        // declare it once. Within a page the order of the table is kept, which makes CA32 the
        // first line of the member.
        if (PaginaPantalla(lado, f.Numero) != pagina) continue;
        TLineaMiembro l;
        l.Nombre = NombreLinea(lado, f.Numero);
        // The captions carry accents and are read as UTF-8; reading them as Latin-1 would garble
        // them.
        l.Titulo = QString::fromUtf8(f.Texto);
        l.Total = f.Total;
        // Every line of the form reads its definition line, totals
        // included: an account written on a total line is summed and then
        // replaced by the formula, as the form gives it.
        l.Definicion = (lado - 1) * 100 + f.Numero;
        // This is the page of the printed form, not the screen page of the loop: CP48 is declared
        // with screen page 4 but carries 5 here.
        l.Pagina = PaginaImpresa(lado, f.Numero);
        m.Lineas << l;
      }
  // The totals follow the order of the formula tables, not the page order used for the lines,
  // because a subtotal has to be ready before the total that takes it in.
  for (int lado : {1, 2})
    for (const auto& [linea, componentes] : TotalesBalanceNormalCooperativa(lado)) {
      TTotalMiembro t;
      t.Nombre = NombreLinea(lado, linea);
      // Components are stored by box name, through the same function that named the lines. CA09
      // thus receives CA10, CA11 and CA12.
      for (int c : componentes) t.Componentes << NombreLinea(lado, c);
      m.Totales << t;
    }
  // These are the last formulas of each side, the grand totals that the balance check compares.
  m.TotalActivo = QStringLiteral("CA71");
  m.TotalPasivo = QStringLiteral("CP77");
  // The 6 is the highest page that PaginaImpresa returns, so a new cut of the printed form changes
  // both.
  AjustesPaqueteNormal(m, TPaqueteNormal::Cooperativa2015, TEstadoNormal::Balance,
                       {"\\ZIDUDU\\CUENTAS\\2015\\NORMALCOOPERATIVA\\", "CUENTAS2015NORMALCOO", "BALANCE_NORMAL",
                        "IBALANCE_NORMAL", 6, true, "Balance de Situación Normal. Periodo Contable ",
                        "Balance de Situación Normal "});
  return m;
}

// The pages are added in their natural order 1 to 4, since the exits refer to them by these
// numbers; the different order of declaration is given apart, at the end. Each focus box is the AC
// box of the first line on its page that is not a total: CA03 comes after the totals CA01 and
// CA02, and CP04 after CP01 to CP03.
TDisposicionPaginas ConstruirDisposicion() {
  TDisposicionPaginas d = DisposicionPaqueteNormal(15, 780, "NOTAS DE LA MEMORIA");
  const int altos[] = {800, 1015, 750, 1300};
  const char* focos[] = {"CA03AC", "CA33AC", "CP04AC", "CP26AC"};
  for (int p = 1; p <= 4; ++p) {
    TPaginaPantalla pg;
    pg.Alto = altos[p - 1];
    pg.Imagen = QStringLiteral("PBALANCE_NORMAL%1").arg(p);
    pg.Foco = QString::fromLatin1(focos[p - 1]);
    const int lado = p <= 2 ? 1 : 2;
    for (const TLineaCooperativa& f : LineasBalanceNormalCooperativa(lado))
      if (PaginaPantalla(lado, f.Numero) == p) {
        // The row is the count of lines already placed on this page, so it starts again at 0 on
        // each page.
        const int fila = static_cast<int>(pg.Filas.size());
        // Rows are 22.5 pixels apart, worked out in whole tenths with halves rounded up: rows 0,
        // 1, 2 and 3 fall at 55, 78, 100 and 123. Adding a fixed 22 or 23 instead would drift away
        // from the page image. The last row of page 4, number 52, falls at 1225, inside its height
        // of 1300.
        pg.Filas << TFilaPantalla{NombreLinea(lado, f.Numero), 55 + (225 * fila + 5) / 10};
      }
    d.Paginas << pg;
  }
  // Each exit names the box that is left, the condition, the page to open and the box that takes
  // the focus there. With the notes hidden the way out is an AN box, otherwise the NO box of the
  // last line. Page 2 ends in the total CA71, so its AN exit sits on CA70, the last line that is
  // not a total. Page 4 has no exit.
  d.Salidas = {{QStringLiteral("CA31AN"), TCondicionSalida::NotasOcultas, 2, QStringLiteral("CA33AC")},
               {QStringLiteral("CA31NO"), TCondicionSalida::Siempre, 2, QStringLiteral("CA33AC")},
               {QStringLiteral("CA70AN"), TCondicionSalida::NotasOcultas, 3, QStringLiteral("CP04AC")},
               {QStringLiteral("CA71NO"), TCondicionSalida::Siempre, 3, QStringLiteral("CP04AC")},
               {QStringLiteral("CP24AN"), TCondicionSalida::NotasOcultas, 4, QStringLiteral("CP26AC")},
               {QStringLiteral("CP24NO"), TCondicionSalida::Siempre, 4, QStringLiteral("CP26AC")}};
  // The same page order as the outer loop of Construir; the two lists must be changed together.
  d.OrdenDeclaracion = {2, 1, 3, 4};
  return d;
}

}  // namespace

// Any value other than 1 gives side 2. The reference is to a table of this file and stays valid
// while the program runs.
const QList<TLineaCooperativa>& LineasBalanceNormalCooperativa(int Lado) { return Lado == 1 ? kActivo : kPasivo; }

// The pairs must be applied from first to last, as later ones use the results of earlier ones.
const QList<QPair<int, QList<int>>>& TotalesBalanceNormalCooperativa(int Lado) {
  return Lado == 1 ? kTotalesActivo : kTotalesPasivo;
}

// Built once, on the first call, and shared by all callers. It must not be called while other
// files are still initialising their static data, because the tables above could still be empty
// and would leave a member without lines for good.
const TMiembroEstado& MiembroBalanceNormalCooperativa() {
  static const TMiembroEstado m = Construir();
  return m;
}

// Held in the same way as the member, and bound by the same condition on the first call.
const TDisposicionPaginas& DisposicionBalanceNormalCooperativa() {
  static const TDisposicionPaginas d = ConstruirDisposicion();
  return d;
}

// Expects the bare line name: CP48 is split into side 2 and number 48 and gives 5. With a column
// suffix, as in CP48AC, the number does not parse and becomes 0, which gives the first page of
// that side, 3. A name that does not start with CP is taken as an asset.
int PaginaImpresaBalanceNormalCooperativa(const QString& Linea) {
  return PaginaImpresa(Linea.startsWith(QLatin1String("CP")) ? 2 : 1, Linea.mid(2).toInt());
}
