/*
 * Describes a two-page profit and loss account from one table of rows. Construir turns each row
 * into a line of the member and then lists which boxes each total adds; ConstruirDisposicion
 * places the same rows on their pages. The box names made by Caja link the lines, the totals and
 * the layout, so a row's number must stay the same in all of them. Both results are built on first
 * request and kept.
 */
#include "statements/data/PerdidasGananciasNormal.h"

#include "statements/data/AjustesMiembro.h"

namespace {

// Numero names the box and, unless Total is set, is also the definition line that fills it. The
// order of the table, not Numero, decides the place on screen: 82 stands between 4 and 5.
struct TFila {
  int Numero;
  const char* Titulo;
  bool Total;
  int Pagina;
};

// The lines in the screen's order, page by page, with the text the
// definitions screen gives each line (kept verbatim).
const TFila kFilas[] = {
    {1, "1. Importe neto de la cifra de negocios", true, 1},
    {3, "a) Ventas", false, 1},
    {4, "b) Prestación de servicios", false, 1},
    {82, "c) Ingresos de carácter financiero Sociedades Holding", false, 1},
    {5, "2. Variación de existencias", false, 1},
    {6, "3. Trabajos realizados por la empresa ", false, 1},
    {7, "4. Aprovisionamientos", true, 1},
    {8, "a) Consumo de mercaderías", false, 1},
    {9, "b) Consumo de materias primas", false, 1},
    {10, "c) Trabajos realizados por otras empresas", false, 1},
    {11, "d) Deterioro de mercaderías, materias primas", false, 1},
    {12, "5. Otros ingresos de explotación", true, 1},
    {13, "a) Ingresos accesorios y otros de gestión corriente", false, 1},
    {14, "b) Subvenciones de explotación", false, 1},
    {15, "6. Gastos de personal", true, 1},
    {16, "a) Sueldos, salarios y asimilados", false, 1},
    {17, "b) Cargas sociales", false, 1},
    {18, "c) Provisiones", false, 1},
    {19, "7. Otros gastos de explotación", true, 1},
    {20, "a) Servicios exteriores", false, 1},
    {21, "b) Tributos", false, 1},
    {22, "c) Pérdidas, deterioro y variación de provisiones", false, 1},
    {23, "d) Otros gastos de gestión corriente", false, 1},
    {83, "e) Gastos por emisión de gases efecto invernadero", false, 1},
    {24, "8. Amortización de inmovilizado", false, 1},
    {25, "9. Imputación de subvenciones de inmovilizado", false, 1},
    {26, "10. Excesos de provisiones", false, 1},
    {27, "11. Deterioro y resultado por enajenaciones del inmovilizado", true, 1},
    {28, "a) Deterioros y pérdidas", false, 1},
    {29, "b) Resultados por enajenaciones y otras", false, 1},
    {84, "c) Deterioro y resultados por enajenación inmovilizado", false, 1},
    {56, "12. Diferencia negativa combinaciones de negocio", false, 1},
    {30, "13. Otros resultados", false, 1},
    {31, "A1) RESULTADO DE EXPLOTACION", true, 1},
    {32, "14. Ingresos financieros", true, 2},
    {33, "a) De participaciones en instrumentos de patrimonio", true, 2},
    {34, "a1) En emprasas del grupo y asociadas", false, 2},
    {35, "a2) En terceros", false, 2},
    {36, "b) De valorores negociables y otros instrumentos financieros", true, 2},
    {37, "b1) De empresas del grupo y asociadas", false, 2},
    {38, "b2) En terceros", false, 2},
    {57, "c) Imputación de subvenciones", false, 2},
    {39, "15. Gastos financieros", true, 2},
    {40, "a) Por deudas con empresas del grupo y asociadas", false, 2},
    {41, "b) Por deudas con terceros", false, 2},
    {42, "c) Por actualización de provisiones", false, 2},
    {43, "16. Variación de valor razonable en instrumentos financieros", true, 2},
    {44, "a) Cartera de negociación y otros", false, 2},
    {45, "b) Imputación al resultado del ejercicio", false, 2},
    {46, "17. Diferencias de cambio", false, 2},
    {47, "18. Deterioro y resultado por enajenaciones de instrumentos financieros", true, 2},
    {48, "a) Deterioros y pérdidas", false, 2},
    {49, "b) Resultados por enajenaciones y otras", false, 2},
    {50, "19. Otros ingresos y gastos de carácter financiero", true, 2},
    {59, "a) Incorporación al activo de los gastos financieros", false, 2},
    {60, "b) Ingresos financieros derivados convenios acreedores", false, 2},
    {61, "c) Resto de ingresos y gastos", false, 2},
    {51, "A2) RESULTADO FINANCIERO", true, 2},
    {53, "A3) RESULTADO ANTES DE IMPUESTOS", true, 2},
    {52, "20. Impuestos sobre beneficios", false, 2},
    {54, "A4) RESULTADO DEL EJERCICIO PROCEDENTE DE OPERACIONES CONTINUADAS", true, 2},
    {55, "21. Resultado del ejercicio oper. interrumpidas", false, 2},
    {58, "A5) RESULTADO DEL EJERCICIO", true, 2},
};

// Pads to two digits, so 3 gives "C03", the form that names such as "C03AC" below rely on.
QString Caja(int n) { return QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')); }

QStringList Cajas(std::initializer_list<int> Numeros) {
  QStringList r;
  for (int n : Numeros) r << Caja(n);
  return r;
}

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 82;
  m.Documento = 9;
  m.Tipo = 18;
  m.Paso = 9;
  SumasEstado(m, false);
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón de configuración");
  for (const TFila& f : kFilas) {
    TLineaMiembro l;
    l.Nombre = Caja(f.Numero);
    l.Titulo = QString::fromUtf8(f.Titulo);
    // A total takes 0 instead of its number, so no definition line feeds it: row 3 gets definition
    // 3, row 31 gets 0.
    l.Definicion = f.Total ? 0 : f.Numero;
    l.Total = f.Total;
    l.Pagina = f.Pagina;
    m.Lineas << l;
  }
  // Each total stands after the totals it adds, such as 33 and 36 before 32, so one pass down the
  // list is enough. The boxes are listed without signs, so expenses have to be held as negative
  // amounts: C31 1000, C51 -200 and C52 -150 give C53 800 and C54 650. Each row marked Total in
  // the table needs an entry here, and a new detail row must join one, or its amount never reaches
  // the result.
  m.Totales = {
      {Caja(1), Cajas({3, 4, 82})},
      {Caja(7), Cajas({8, 9, 10, 11})},
      {Caja(12), Cajas({13, 14})},
      {Caja(15), Cajas({16, 17, 18})},
      {Caja(19), Cajas({20, 21, 22, 23, 83})},
      {Caja(27), Cajas({28, 29, 84})},
      {Caja(31), Cajas({1, 5, 6, 7, 12, 15, 19, 24, 25, 26, 27, 56, 30})},
      {Caja(33), Cajas({34, 35})},
      {Caja(36), Cajas({37, 38})},
      {Caja(32), Cajas({33, 36, 57})},
      {Caja(39), Cajas({40, 41, 42})},
      {Caja(43), Cajas({44, 45})},
      {Caja(47), Cajas({48, 49})},
      {Caja(50), Cajas({59, 60, 61})},
      {Caja(51), Cajas({32, 39, 43, 46, 47, 50})},
      {Caja(53), Cajas({31, 51})},
      {Caja(54), Cajas({53, 52})},
      {Caja(58), Cajas({54, 55})},
  };
  AjustesPaqueteNormal(m, TPaqueteNormal::Normal2010, TEstadoNormal::Perdidas,
                       {"\\ZIDUDU\\CUENTAS\\2010\\Normal\\", "CUENTAS2010NORMAL", "PyG", "IPYG_NORMAL", 2, false,
                        "Cuenta de Pérdidas y Ganancias normal. Periodo Contable ", "Cuenta de Pérdidas y Ganancias normal "});
  m.EtiquetasTolerantes = true;
  return m;
}

TDisposicionPaginas ConstruirDisposicion() {
  TDisposicionPaginas d;
  d.ArribaAnos = 44;
  d.ArribaNotas = 30;
  d.TituloNotas = QStringLiteral("  NOTAS DE   LA MEMORIA");
  // One height for each page. Page 1 has 34 rows, the last at 70 + 24 x 33 = 862, and page 2 has
  // 29, the last at 742. Another row on page 1 would start at 886 and run past its 890, so the
  // height must grow with the table.
  const int altos[] = {890, 781};
  for (int p = 1; p <= 2; ++p) {
    TPaginaPantalla pg;
    pg.Alto = altos[p - 1];
    pg.Imagen = QStringLiteral("PPYG_NORMAL%1").arg(p);
    // The focus goes to the first row of the page that is not a total: C01 is a total on page 1,
    // and C32 and C33 are totals on page 2.
    pg.Foco = p == 1 ? QStringLiteral("C03AC") : QStringLiteral("C34AC");
    // The size is read before the row is added, so it counts the rows already placed: the first
    // lands at 70, the second at 94. Rows of the other page are skipped and leave no gap.
    for (const TFila& f : kFilas)
      if (f.Pagina == p) pg.Filas << TFilaPantalla{Caja(f.Numero), 70 + 24 * static_cast<int>(pg.Filas.size())};
    d.Paginas << pg;
  }
  // C30 is the last detail row of page 1 and C31 its last row, so these exits lead on to page 2.
  // They repeat C34AC, the focus chosen for that page above; change them together, as well as when
  // another row closes page 1.
  d.Salidas = {{QStringLiteral("C30AN"), TCondicionSalida::NotasOcultas, 2, QStringLiteral("C34AC")},
               {QStringLiteral("C31NO"), TCondicionSalida::Siempre, 2, QStringLiteral("C34AC")}};
  return d;
}

}  // namespace

const TMiembroEstado& MiembroPerdidasGananciasNormal() {
  // Built once, on the first call; later callers share the same object by reference.
  static const TMiembroEstado m = Construir();
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasNormal() {
  static const TDisposicionPaginas d = ConstruirDisposicion();
  return d;
}
