/*
 * Builds the fixed descriptions of six detailed statement listings, three profit and loss accounts
 * and three balance sheets, without computing an amount here. A description holds the printed
 * lines in order, the formulas of the total lines, and the texts, limits and working file names of
 * its screen. The profit and loss accounts spell out their lines and mark the totals by hand
 * through a chained builder. The balance sheets convert the formulas of the matching statement
 * screens first and then their lines, because a line is marked as a total by looking it up in
 * those formulas. Each public accessor builds its description on the first call and hands out the
 * same constant object afterwards.
 */
#include "statements/data/MiembrosListado.h"

#include <QByteArray>
#include <QSet>
#include <vector>

#include "statements/data/BalanceAbreviado2014.h"
#include "statements/data/BalancePyme2014.h"
#include "statements/data/BalanceSituacionNormal.h"

// The normal balance sheet's printed lines (LineasBalanceNormal.txt, built
// in as one text).
extern const char* const kTextoLineasBalanceNormal;

namespace {

// The lines of a member in printed order: accounts lines carry account
// detail, totals none.
class TLineasMiembro {
 public:
  // Only a reference to the member is kept, so the member must outlive the builder. The callers
  // use a temporary builder in one chained statement, and every line is already in the member when
  // that statement ends.
  explicit TLineasMiembro(TMiembroListado& m) : m_(m) {}
  // Antes holds the rows printed before the line, one per string, an empty string being a blank
  // row. Comparativo is a second, shorter caption that a few long lines of the normal profit and
  // loss account give; it is empty when none was given.
  TLineasMiembro& Cuentas(int n, const char* t, QStringList Antes = {}, const char* Comparativo = "") {
    // The values are matched to the fields by position, so reordering the fields of the line type
    // would silently change their meaning. The third one is the total mark, false here and true in
    // Total.
    m_.Impresas.append({n, QString::fromUtf8(t), false, Antes, QString::fromUtf8(Comparativo)});
    return *this;
  }
  // The mark set here and the formulas in m.Totales are written separately, and nothing in the
  // builder compares them. A line added with Total needs its own entry in the member's Totales,
  // and the reverse.
  TLineasMiembro& Total(int n, const char* t, QStringList Antes = {}, const char* Comparativo = "") {
    m_.Impresas.append({n, QString::fromUtf8(t), true, Antes, QString::fromUtf8(Comparativo)});
    return *this;
  }
  // The lines 1 to 11 of the operating result, the same in both small
  // companies' formats.
  TLineasMiembro& ExplotacionPyme() {
    return Cuentas(1, "1. Importe neto de la cifra de negocios")
        .Cuentas(2, "2. Variación de existencias")
        .Cuentas(3, "3. Trabajos realizados por la empresa para su activo")
        .Cuentas(4, "4. Aprovisionamientos")
        .Cuentas(5, "5. Otros ingresos de explotación")
        .Cuentas(6, "6. Gastos de personal")
        .Cuentas(7, "7. Otros gastos de explotación")
        .Cuentas(8, "8. Amortización del inmovilizado")
        .Cuentas(9, "9. Imputación de subvenciones de inmovilizado no financiero y otras")
        .Cuentas(10, "10. Excesos de provisiones")
        .Cuentas(11, "11. Deterioro y resultado por enajenaciones del inmovilizado");
  }

 private:
  TMiembroListado& m_;
};

// A list with one empty string, which means one blank row before the line. An empty list, the
// default of Antes, means no row at all.
const QStringList kBlanco{QString()};

// Fills the scalar settings first, then the printed lines, then the formulas. Fields not set here
// keep the defaults of the member type, among them PasoTotales and VolcadoPorClave, which the
// other five members set.
TMiembroListado CrearPyme() {
  TMiembroListado m;
  m.Pantalla = 83;
  m.Caption = QStringLiteral("Pérdidas y Ganancias detallado PYME");
  m.Tipo = 13;
  m.Lineas = 40;
  m.Paso = 2;
  m.NombreTitulo = QStringLiteral("Pérdidas y Ganancias de PYMES");
  m.TituloInforme = QStringLiteral("Pérdidas y Ganancias");
  m.TextoProgreso = QStringLiteral("Calculando Pérdidas y Ganancias");
  m.MensajePeriodo = QStringLiteral("Déberar indicar le periodo contable");
  // Must follow the assignment of Pantalla, which becomes the suffix of the file names: here
  // FicTemporal_83, FicPartidas_83, FicTemporalCta_83 and FicInformeComparativo_83.
  FicherosListado(m, "FicTemporal", "I_LIN*,S100_TEX1,R_IMP1,S50_TEX2,R_IMP2");
  TLineasMiembro(m)
      .ExplotacionPyme()
      .Cuentas(22, "12. Otros resultados")
      .Total(12, "A) RESULTADO DE EXPLOTACION", kBlanco)
      .Total(24, "13. Ingresos financieros")
      .Cuentas(23, "  a) Imputación de subvenciones, donaciones y legados de carácter financiero")
      .Cuentas(13, "  b) Otros ingresos financieros")
      .Cuentas(14, "14. Gastos financieros")
      .Cuentas(15, "15. Variación de valor razonable en instrumentos financieros")
      .Cuentas(16, "16. Diferencias de cambio")
      .Cuentas(17, "17. Deterioro y resultado por enajenaciones de instrumentos financieros")
      .Total(28, "18. Otros ingresos y gastos de carácter financiero")
      .Cuentas(27, "  a) Incorporación al activo de gastos financieros")
      .Cuentas(25, "  b) Ingresos financieros derivados de convenios de acreedores")
      .Cuentas(26, "  c) Resto de ingresos y gastos")
      .Total(18, "B) RESULTADO FINANCIERO", kBlanco)
      .Total(19, "C) RESULTADO ANTES DE IMPUESTOS")
      .Cuentas(20, "19. Impuesto sobre beneficios")
      .Total(21, "D) RESULTADO DEL EJERCICIO", kBlanco);
  // Each entry is a total and the lines it adds, with no signs. An entry comes after the totals it
  // uses: 18 takes 24 and 28, 19 takes 12 and 18, and 21 takes 19 and 20, so one pass in list
  // order finds every component ready. Keep that order when adding a total.
  m.Totales = {{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22}},
               {24, {23, 13}},
               {28, {27, 25, 26}},
               {18, {24, 14, 15, 16, 17, 28}},
               {19, {12, 18}},
               {21, {19, 20}}};
  return m;
}


TMiembroListado CrearPyme2008() {
  TMiembroListado m;
  m.Pantalla = 45;
  m.Caption = QStringLiteral("Pérdidas y Ganancias pymes 2008 (Formato oficial detallado)");
  m.Tipo = 15;
  m.Lineas = 40;
  m.Paso = 5;
  m.NombreTitulo = QStringLiteral("Pérdidas y Ganancias abreviada");
  m.TituloInforme = QStringLiteral("Pérdidas y Ganancias");
  m.TextoProgreso = QStringLiteral("Calculando Pérdidas y Ganancias");
  m.TextoAsignando = QStringLiteral("Asignando cuentas ...");
  m.PasoTotales = false;
  m.VolcadoPorClave = true;
  m.MensajePeriodo = QStringLiteral("Deberá indicar el periodo contable");
  FicherosListado(m, "FicTemporal", "I_LIN*,S100_TEX1,R_IMP1,S50_TEX2,R_IMP2");
  TLineasMiembro(m)
      .ExplotacionPyme()
      .Cuentas(23, "12. Diferencia negativa de combinaciones de negocio")
      .Cuentas(22, "13. Otros resultados")
      .Total(12, "A) RESULTADO DE EXPLOTACION", kBlanco)
      .Total(25, "14. Ingresos financieros")
      .Cuentas(24, "  a) Imputación de subvenciones, donaciones y legados de carácter financiero")
      .Cuentas(13, "  b) Otros ingresos financieros")
      .Cuentas(14, "15. Gastos financieros")
      .Cuentas(15, "16. Variación de valor razonable en instrumentos financieros")
      .Cuentas(16, "17. Diferencias de cambio")
      .Cuentas(17, "18. Deterioro y resultado por enajenaciones de instrumentos financieros")
      .Total(29, "19. Otros ingresos y gastos de carácter financiero")
      .Cuentas(26, "  a) Incorporación al activo de gastos financieros")
      .Cuentas(27, "  b) Ingresos financieros derivados de convenios de acreedores")
      .Cuentas(28, "  c) Resto de ingresos y gastos")
      .Total(18, "B) RESULTADO FINANCIERO", kBlanco)
      .Total(19, "C) RESULTADO ANTES DE IMPUESTOS")
      .Cuentas(20, "20. Impuesto sobre beneficios")
      .Total(21, "D) RESULTADO DEL EJERCICIO", kBlanco);
  m.Totales = {{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23}},
               {25, {24, 13}},
               {29, {26, 27, 28}},
               {18, {25, 14, 15, 16, 17, 29}},
               {19, {12, 18}},
               {21, {19, 20}}};
  return m;
}

TMiembroListado CrearNormal() {
  // The last argument, false, selects the profit and loss settings, among them a limit of 100
  // lines. The numbers used below reach 84, so they stay within it.
  TMiembroListado m =
      MiembroListadoDetalladoNormal(191, "Pérdidas y Ganancias Normal (Formato oficial detallado)", 18, 9, false);
  TLineasMiembro(m)
      .Total(1, "1. Importe neto de la cifra de negocios", {QStringLiteral("A) OPERACIONES CONTINUADAS"), QString()})
      .Cuentas(3, "  a) Ventas")
      .Cuentas(4, "  b) Prestaciones de servicios")
      .Cuentas(82, "  c) Ingresos de carácter financiero de las sociedades holding")
      .Cuentas(5, "2. Variación de existencias de productos terminados y en curso de fabricación")
      .Cuentas(6, "3. Trabajos realizados por la empresa para su activo")
      .Total(7, "4. Aprovisionamientos")
      .Cuentas(8, "  a) Consumo de mercaderías")
      .Cuentas(9, "  b) Consumo de materias primas y otras materias consumibles")
      .Cuentas(10, "  c) Trabajos realizados por otras empresas")
      .Cuentas(11, "  d) Deterioro de mercaderías, materias primas y otros aprovisionamientos")
      .Total(12, "5. Otros ingresos de explotación")
      .Cuentas(13, "  a) Ingresos accesorios y otros de gestión corriente")
      .Cuentas(14, "  b) Subvenciones de explotación incorporadas al resultado del ejercicio")
      .Total(15, "6. Gastos de personal")
      .Cuentas(16, "  a) Sueldos, salarios y asimilados")
      .Cuentas(17, "  b) Cargas sociales")
      .Cuentas(18, "  c) Provisiones")
      .Total(19, "7. Otros gastos de explotación")
      .Cuentas(20, "  a) Servicios exteriores")
      .Cuentas(21, "  b) Tributos")
      .Cuentas(22, "  c) Pérdidas, deterioro y variación de provisiones por operaciones comerciales")
      .Cuentas(23, "  d) Otros gastos de gestión corriente")
      .Cuentas(83, "  e) Gastos por emisión de gases de efecto invernadero")
      .Cuentas(24, "8. Amortización del inmovilizado")
      .Cuentas(25, "9. Imputación de subvenciones de inmovilizado no financiero y otras")
      .Cuentas(26, "10. Excesos de provisiones")
      .Total(27, "11. Deterioro y resultado por enajenaciones del inmovilizado")
      .Cuentas(28, "  a) Deterioro y pérdidas")
      .Cuentas(29, "  b) Resultados por enajenaciones y otras")
      .Cuentas(84, "  c) Deterioro y resultados por enajenaciones del inmovilizado de las sociedades holding", {},
               "  c) Deterioro y resultados enajenaciones del inmovilizado de sociedades holding")
      .Cuentas(56, "12. Diferencia negativa de combinaciones de negocio")
      .Cuentas(30, "13. Otros resultados")
      .Total(31, "A.1 RESULTADO DE EXPLOTACIÓN (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13)", kBlanco,
             "A.1 RDO. EXPLOTACIÓN (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13)")
      .Total(32, "14. Ingresos financieros")
      .Total(33, "  a) De participantes en instrumentos de patrimonio")
      .Cuentas(34, "    a 1) En empresas del grupo y asociadas")
      .Cuentas(35, "    a 2) En terceros")
      .Total(36, "  b) De valores negociables y otros instrumentos financieros")
      .Cuentas(37, "    b 1) De empresas del grupo y asociadas")
      .Cuentas(38, "    b 2) De terceros")
      .Cuentas(57, "  c) Imputación de subvenciones, donaciones y legados de carácter financiero")
      .Total(39, "15. Gastos financieros")
      .Cuentas(40, "  a) Por deudas con empresas del grupo y asociadas")
      .Cuentas(41, "  b) Por deudas con terceros")
      .Cuentas(42, "  c) Por actualización de provisiones")
      .Total(43, "16. Variación de valor razonable en instrumentos financieros")
      .Cuentas(44, "  a) Cartera de negociación y otros")
      .Cuentas(45, "  b) Imputación al resultado del ejercicio por activos financieros disponibles para la venta", {},
               "  b) Imputación resultado del ejercicio activos financieros disponibles para venta")
      .Cuentas(46, "17. Diferencias de cambio")
      .Total(47, "18. Deterioro y resultado por enajenaciones de instrumentos financieros")
      .Cuentas(48, "  a) Deterioros y pérdidas")
      .Cuentas(49, "  b) Resultados por enajenaciones y otras")
      .Total(50, "19. Otros ingresos y gastos de carácter financiero")
      .Cuentas(59, "  a) Incorporación al activo de gastos financieros")
      .Cuentas(60, "  b) Ingresos financieros derivados de convenios de acreedores")
      .Cuentas(61, "  c) Resto de ingresos y gastos")
      .Total(51, "A.2) RESULTADO FINANCIERO (14 + 15 + 16 + 17 + 18 + 19)", kBlanco)
      .Total(53, "A.3) RESULTADO ANTES DE IMPUESTOS (A.1 + A.2)")
      .Cuentas(52, "20. Impuestos sobre beneficios")
      .Total(54, "A.4) RESULTADO DEL EJERCICIO PROCEDENTE DE OPERACIONES CONTINUADAS (A.3 + 20)", {},
             "A.4) RDO. EJERCICIO PROCEDENTE OPERACIONES CONTINUADAS (A.3 + 20)")
      .Cuentas(55, "21. Resultado del ejercicio procedente de operaciones interrumpidas neto de impuestos",
               {QString(), QStringLiteral("B) OPERACIONES INTERRUMPIDAS"), QString()},
               "21. Resultado ejercicio procedente de operaciones interrumpidas neto de impuestos")
      .Total(58, "A.5) RESULTADO DEL EJERCICIO (A.4 + 21)");
  m.Totales = {{1, {3, 4, 82}},
               {7, {8, 9, 10, 11}},
               {12, {13, 14}},
               {15, {16, 17, 18}},
               {19, {20, 21, 22, 23, 83}},
               {27, {28, 29, 84}},
               {31, {1, 5, 6, 7, 12, 15, 19, 24, 25, 26, 27, 56, 30}},
               {33, {34, 35}},
               {36, {37, 38}},
               {32, {33, 36, 57}},
               {39, {40, 41, 42}},
               {43, {44, 45}},
               {47, {48, 49}},
               {50, {59, 60, 61}},
               {51, {32, 39, 43, 46, 47, 50}},
               {53, {31, 51}},
               {54, {53, 52}},
               {58, {54, 55}}};
  return m;
}


// The printed lines of a built-in text: "NUM|caption", with "|blanco" where
// a blank row goes before the line; "#" lines are notes.
void LineasBalanceTexto(TMiembroListado& m, const char* Texto) {
  const QList<QByteArray> filas = QByteArray(Texto).split('\n');
  // Owns the caption bytes. The line records hold bare pointers into them, and the split fields of
  // a row disappear at the end of each turn of the loop, so without this vector those pointers
  // would dangle.
  std::vector<QByteArray> textos;
  textos.reserve(filas.size());
  std::vector<TLineaBalanceDetallado> lineas;
  for (const QByteArray& fila : filas) {
    if (fila.isEmpty() || fila.startsWith('#')) continue;
    const QList<QByteArray> p = fila.split('|');
    textos.push_back(p.value(1));
    lineas.push_back({p.at(0).toInt(), textos.back().constData(), p.value(2) == "blanco"});
  }
  // The captions are copied into the member during this call, so the two local vectors may go when
  // the function returns.
  LineasBalanceDetallado(m, lineas.data(), static_cast<int>(lineas.size()));
}

TMiembroListado CrearBalanceNormal() {
  TMiembroListado m =
      MiembroListadoDetalladoNormal(178, "Balance de situación normal (Formato Oficial Detallado)", 17, 8, true);
  // The totals are the statement screen's own formulas, by NUM.
  m.Totales << TotalesListado(MiembroBalanceSituacionNormal().Totales);
  // Has to come after the formulas are in m.Totales, since the total mark of each line is taken
  // from them. It also has to come before the loop below, which walks the printed lines already
  // added.
  LineasBalanceTexto(m, kTextoLineasBalanceNormal);
  // Line 118, a total, lists its accounts too.
  for (TLineaListado& l : m.Impresas) l.DetalleEnTotal = l.Numero == 118;
  return m;
}

TMiembroListado CrearBalancePyme() {
  // The numbers after the caption are the definition kind 14, 40 lines a side and a progress step
  // of 1. The result has neither formulas nor printed lines yet; the next two statements add them,
  // in that order.
  TMiembroListado m = MiembroBalanceDetallado(103, "Balance de situación PYMES (Formato Oficial Detallado)", 14, 40, 1,
                                            "Balance de Situación PYMES", "Balance PYMES", "Asignando cuentas...");
  m.Totales = TotalesListado(MiembroBalancePyme2014().Totales);
  // The list names the lines that get a blank row before them, by the number NumeroLinea2014 gives
  // and not by position. A number that matches no row has no effect.
  LineasListadoFilas(m, FilasBalancePyme2014(), {8, 18, 114, 123, 134});
  return m;
}

TMiembroListado CrearBalanceAbreviado() {
  // Differs from the PYMES balance sheet only in its arguments, its source tables and its blank
  // rows: kind 16, 42 lines a side, a step of 4 and blanks before 8, 19, 116, 125 and 137.
  TMiembroListado m =
      MiembroBalanceDetallado(120, "Balance de situación abreviado (Formato Oficial Detallado)", 16, 42, 4,
                            "Balance de Situación Abreviado", "Balance Abreviado", "Asignando cuentas ...");
  m.Totales = TotalesListado(MiembroBalanceAbreviado2014().Totales);
  // The blank rows follow this statement's own numbering, so the list of the PYMES balance sheet
  // does not fit here: the second blank goes before 19 and not before 18.
  LineasListadoFilas(m, FilasBalanceAbreviado2014(), {8, 19, 116, 125, 137});
  return m;
}

}  // namespace

// Gives the settings common to the PYMES and abridged balance sheets. Totales and Impresas are
// left for the caller, which must fill Totales first. The normal balance sheet does not come
// through here but repeats several of these values in MiembroListadoDetalladoNormal, so a change
// to the range or to the excluded entry kind has to be considered in both places.
TMiembroListado MiembroBalanceDetallado(int Pantalla, const char* Caption, int Tipo, int LineasLado, int Paso,
                                      const char* Nombre, const char* Informe, const char* Asignando) {
  TMiembroListado m;
  m.Pantalla = Pantalla;
  m.Lados = 2;
  m.Caption = QString::fromUtf8(Caption);
  m.Tipo = Tipo;
  // One limit covers both sides, whose line numbers go past 100 (137 is one of them); LineasLado
  // holds the separate figure for a single side.
  m.Lineas = 199;
  m.LineasLado = LineasLado;
  m.Paso = Paso;
  m.NombreTitulo = QString::fromUtf8(Nombre);
  m.TituloAnual = QStringLiteral(". Periodo Contable ");
  m.TituloInforme = QString::fromUtf8(Informe);
  m.RangoDesde = QStringLiteral("0");
  m.RangoHasta = QStringLiteral("600");
  m.TipoAsientoExcluido = 5;
  m.TextoProgreso = QStringLiteral("Calculando Balance de Situación");
  m.TextoAsignando = QString::fromUtf8(Asignando);
  m.PasoTotales = false;
  m.VolcadoPorClave = true;
  m.MensajePeriodo = QStringLiteral("Deberá indicar el periodo contable");
  FicherosListado(m, "FicTemporal", "I_LIN*,S70_TEX1,R_IMP1,S70_TEX2,R_IMP2");
  return m;
}

// Shared by the normal profit and loss account and the normal balance sheet. The settings before
// the branch apply to both; a field set in only one branch keeps the type's default in the other,
// as RelecturaInmediata does for the profit and loss account and EjercicioEnImportes for the
// balance sheet.
TMiembroListado MiembroListadoDetalladoNormal(int Pantalla, const char* Caption, int Tipo, int Paso, bool Balance) {
  TMiembroListado m;
  m.Pantalla = Pantalla;
  m.Caption = QString::fromUtf8(Caption);
  m.Tipo = Tipo;
  m.Paso = Paso;
  m.TextoCargando = QStringLiteral("Cargando datos auxiliares ...");
  // Cleared explicitly so that no default text of the member type remains.
  m.TextoAsignando.clear();
  m.PasoTotales = false;
  m.VolcadoPorClave = true;
  m.MensajePeriodo = QStringLiteral("Deberá indicar el periodo contable");
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón de configuración");
  FicherosListado(m, "FicListado", "I_LIN*,S100_TEX1,R_IMP1,S100_TEX2,R_IMP2");
  if (Balance) {
    m.Lados = 2;
    m.Lineas = 199;
    m.NombreTitulo = QStringLiteral("Balance de Situación Normal");
    m.TituloAnual = QStringLiteral(". Periodo Contable ");
    m.TituloInforme = QStringLiteral("Balance de Situación");
    m.RangoDesde = QStringLiteral("0");
    m.RangoHasta = QStringLiteral("600");
    m.TipoAsientoExcluido = 5;
    m.TextoProgreso = QStringLiteral("Calculando Balance de Situación");
    m.RelecturaInmediata = true;
  } else {
    m.Lineas = 100;
    m.NombreTitulo = QStringLiteral("Pérdidas y Ganancias Normal");
    m.TituloInforme = QStringLiteral("Pérdidas y Ganancias");
    m.TextoProgreso = QStringLiteral("Calculando Pérdidas y Ganancias");
    m.EjercicioEnImportes = false;
    m.SinUltimaFilaAnual = true;
    m.RecargaComoPeriodo = true;
    m.PosicionImporteAnual = 750;
    m.DobleTotal = {{false, false, true}};
  }
  return m;
}

// Reads m.Pantalla, so it must run after the screen number is set; otherwise the names carry the
// wrong suffix. The suffix keeps the listings apart: screen 178 gets FicListado_178 and screen 191
// FicListado_191, while two members with the same number would share all four names.
void FicherosListado(TMiembroListado& m, const char* Temporal, const char* Campos) {
  const QString sufijo = QStringLiteral("_%1").arg(m.Pantalla);
  m.NombreFicTemporal = QString::fromLatin1(Temporal) + sufijo;
  m.CamposFicTemporal = QString::fromLatin1(Campos);
  m.NombreFicPartidas = QStringLiteral("FicPartidas") + sufijo;
  m.NombreFicTemporalCtas = QStringLiteral("FicTemporalCta") + sufijo;
  m.NombreFicInforme = QStringLiteral("FicInformeComparativo") + sufijo;
}

// Turns the rows of a 2014 statement into printed lines, in the same order. Textos replaces the
// caption of the lines it names by number; the others keep the row's own title. m.Totales must
// already be filled, as the call at the end reads it.
void LineasListadoFilas(TMiembroListado& m, const QList<TFila2014>& Filas, const QList<int>& Blancos,
                        const QHash<int, const char*>& Textos) {
  QList<TLineaBalanceDetallado> lineas;
  for (const TFila2014& f : Filas) {
    // The same conversion numbers the totals in TotalesListado. Both must keep using it, or the
    // lines would no longer match their formulas and would lose their total mark.
    const int numero = NumeroLinea2014(QString::fromLatin1(f.Linea));
    lineas << TLineaBalanceDetallado{numero, Textos.value(numero, f.Titulo), Blancos.contains(numero)};
  }
  LineasBalanceDetallado(m, lineas.constData(), static_cast<int>(lineas.size()));
}

// Changes line codes into numbers and keeps the order of the totals and of their components, so
// any dependence between totals stays as the statement screen lists it. A total without components
// is kept with an empty list and still marks its line as a total.
QList<TTotalListado> TotalesListado(const QList<TTotalMiembro>& Totales) {
  QList<TTotalListado> r;
  for (const TTotalMiembro& t : Totales) {
    TTotalListado total{NumeroLinea2014(t.Nombre), {}};
    for (const QString& c : t.Componentes) total.Componentes << NumeroLinea2014(c);
    r << total;
  }
  return r;
}

// Appends to m.Impresas without emptying it, so a second call on the same member would add the
// lines again. With N equal to 0 nothing is added.
void LineasBalanceDetallado(TMiembroListado& m, const TLineaBalanceDetallado* Lineas, int N) {
  // Taken once from the formulas present at this moment. Formulas added to the member later do not
  // change lines already built, which would stay marked as accounts lines.
  QSet<int> totales;
  for (const TTotalListado& t : m.Totales) totales << t.Numero;
  for (int i = 0; i < N; ++i) {
    const TLineaBalanceDetallado& l = Lineas[i];
    TLineaListado linea;
    linea.Numero = l.Numero;
    linea.Texto = QString::fromUtf8(l.Texto);
    linea.Total = totales.contains(l.Numero);
    // One empty string, the same form as kBlanco; without the mark, Antes keeps its default.
    if (l.Blanco) linea.Antes = QStringList{QString()};
    m.Impresas << linea;
  }
}


// The description is built once, on the first call, and the language makes that safe when several
// threads arrive together. The reference stays valid until the program ends, so callers may keep
// it, and copy it if they need a variant. The accessors below work the same way.
const TMiembroListado& MiembroListadoPyme() {
  static const TMiembroListado m = CrearPyme();
  return m;
}

const TMiembroListado& MiembroListadoPyme2008() {
  static const TMiembroListado m = CrearPyme2008();
  return m;
}

const TMiembroListado& MiembroListadoNormal() {
  static const TMiembroListado m = CrearNormal();
  return m;
}

// The first call also asks for the normal balance sheet statement, whose formulas are copied;
// later calls do not consult it again.
const TMiembroListado& MiembroListadoBalanceNormal() {
  static const TMiembroListado m = CrearBalanceNormal();
  return m;
}

const TMiembroListado& MiembroListadoBalancePyme() {
  static const TMiembroListado m = CrearBalancePyme();
  return m;
}

const TMiembroListado& MiembroListadoBalanceAbreviado() {
  static const TMiembroListado m = CrearBalanceAbreviado();
  return m;
}
