#include "statements/data/PerdidasGananciasNormalCooperativa.h"

#include "statements/data/AjustesMiembro.h"

namespace {

const QList<TLineaCooperativa> kLineas = {
    {1, "1. Importe neto de la cifra de negocios", true},
    {2, "  a) Ventas", false},
    {3, "  b) Prestaciones de servicios", false},
    {4, "2. Variación de existencias de productos terminados y en curso de fabricación", false},
    {5, "3. Trabajos realizados por la cooperativa con su estructura interna", false},
    {6, "4. Aprovisionamientos", true},
    {7, "  a) Consumo de mercaderías", false},
    {8, "  b) Consumo de materias primas y otras materias consumibles", false},
    {9, "  c) Consumos de existencias de socios", false},
    {10, "  d) Trabajos realizados por otras empresas", false},
    {11, "  e) Deterioro de mercaderías, materias primas y otros aprovisionamientos", false},
    {12, "5. Otros ingresos de explotación", true},
    {13, "  a) Ingresos accesorios y otros de gestión corriente", false},
    {14, "  b) Subvenciones de explotación incorporadas al resultado del ejercicio", false},
    {15, "  c) Ingresos por operaciones con socios", false},
    {16, "6. Gastos de personal", true},
    {17, "  a) Sueldos, salarios y asimilados", false},
    {18, "  b) Servicios de trabajo de socios", false},
    {19, "  c) Cargas sociales", false},
    {20, "  d) Provisiones", false},
    {21, "7. Otros gastos de explotación", true},
    {22, "  a) Servicios exteriores", false},
    {23, "  b) Tributos", false},
    {24, "  c) Pérdidas, deterioro y variación de provisiones por operaciones comerciales", false},
    {25, "  d) Otros gastos de gestión corriente", false},
    {26, "8. Amortización del inmovilizado", false},
    {27, "9. Imputación de subvenciones de inmovilizado no financiero y otras", false},
    {28, "10. Excesos de provisiones", false},
    {29, "11. Deterioro y resultado por enajenaciones del inmovilizado", true},
    {30, "  a) Deterioros y pérdidas", false},
    {31, "  b) Resultados por enajenaciones y otras", false},
    {32, "12. Fondo de Educación, Formación y Promoción", true},
    {33, "  a) Dotación", false},
    {34, "  b) Subvenciones, donaciones y ayudas y sanciones", false},
    {35, "A.1 RESULTADO DE EXPLOTACIÓN", true},
    {36, "13. Ingresos financieros", true},
    {37, "  a) De participantes en instrumentos de patrimonio", true},
    {38, "    a 1) En empresas del grupo y asociadas", false},
    {39, "    a 2) En terceros", false},
    {40, "  b) De valores negociables y otros instrumentos financieros", true},
    {41, "    b 1) De empresas del grupo y asociadas", false},
    {42, "    b 2) De terceros", false},
    {43, "    b 3) De Socios", false},
    {44, "14. Gastos financieros", true},
    {45, "  a) Por deudas con empresas del grupo y asociadas", false},
    {46, "  b) Por deudas con terceros", false},
    {47, "  c) Por actualización de provisiones", false},
    {48, "  d) Intereses y retorno de aportaciones al capital social y otros fondos", false},
    {49, "15. Variación de valor razonable en instrumentos financieros", true},
    {50, "  a) Cartera de negociación y otros", false},
    {51, "  b) Imputación al resultado del ejercicio por activos financieros disponibles para la venta", false},
    {52, "16. Diferencias de cambio", false},
    {53, "17. Deterioro y resultado por enajenaciones de instrumentos financieros", true},
    {54, "  a) Deterioros y pérdidas", false},
    {55, "  b) Resultados por enajenaciones y otras", false},
    {56, "A.2) RESULTADO FINANCIERO", true},
    {57, "A.3) RESULTADO ANTES DE IMPUESTOS", true},
    {58, "18. Impuestos sobre beneficios", false},
    {59, "A.4) RESULTADO DEL EJERCICIO PROCEDENTE DE OPERACIONES CONTINUADAS", true},
    {60, "19. Resultado del ejercicio procedente de operaciones interrumpidas neto de impuestos", false},
    {61, "A.5) RESULTADO DEL EJERCICIO", true},
};

const QList<QPair<int, QList<int>>> kTotales = {
    {1, {2, 3}},
    {6, {7, 8, 9, 10, 11}},
    {12, {13, 14, 15}},
    {16, {17, 18, 19, 20}},
    {21, {22, 23, 24, 25}},
    {29, {30, 31}},
    {32, {33, 34}},
    {35, {1, 4, 5, 6, 12, 16, 21, 26, 27, 28, 29, 32}},
    {37, {38, 39}},
    {40, {41, 42, 43}},
    {36, {37, 40}},
    {44, {45, 46, 47, 48}},
    {49, {50, 51}},
    {53, {54, 55}},
    {56, {36, 44, 49, 52, 53}},
    {57, {35, 56}},
    {59, {57, 58}},
    {61, {59, 60}},
};

QString Caja(int n) { return QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')); }

int Pagina(int Numero) { return Numero <= 35 ? 1 : 2; }

// The lines in the screen's component order: line 2 before line 1, so
// that C02AC is the first current-year box.
QList<int> Orden() {
  QList<int> r{2, 1};
  for (int n = 3; n <= 61; ++n) r << n;
  return r;
}

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 272;
  m.Documento = 39;
  m.Tipo = 32;
  m.Paso = 23;
  SumasEstado(m, false);
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón de configuración");
  m.Lados = 1;
  m.LineasLado = 99;
  for (int n : Orden()) {
    const TLineaCooperativa& f = kLineas.at(n - 1);
    TLineaMiembro l;
    l.Nombre = Caja(f.Numero);
    l.Titulo = QString::fromUtf8(f.Texto);
    l.Total = f.Total;
    l.Definicion = f.Numero;
    l.Pagina = Pagina(f.Numero);
    m.Lineas << l;
  }
  for (const auto& [linea, componentes] : kTotales) {
    TTotalMiembro t;
    t.Nombre = Caja(linea);
    for (int c : componentes) t.Componentes << Caja(c);
    m.Totales << t;
  }
  AjustesPaqueteNormal(m, TPaqueteNormal::Cooperativa2015, TEstadoNormal::Perdidas,
                       {"\\ZIDUDU\\CUENTAS\\2015\\NORMALCOOPERATIVA\\", "CUENTAS2015NORMALCOO", "PYG_NORMAL", "IPYG_NORMAL",
                        2, false, "Cuenta de Pérdidas y Ganancias normal. Periodo Contable ",
                        "Cuenta de Pérdidas y Ganancias normal "});
  return m;
}

TDisposicionPaginas ConstruirDisposicion() {
  TDisposicionPaginas d = DisposicionPaqueteNormal(0, 777, "NOTAS DE LA MEMORIA");
  const int altos[] = {960, 760};
  for (int p = 1; p <= 2; ++p) {
    TPaginaPantalla pg;
    pg.Alto = altos[p - 1];
    pg.Imagen = QStringLiteral("PPYG_NORMAL%1").arg(p);
    pg.Foco = p == 1 ? QStringLiteral("C02AC") : QStringLiteral("C38AC");
    for (int n : Orden())
      if (Pagina(n) == p) {
        // Each line at its own row: line 1 on top though declared second.
        const int fila = p == 1 ? n - 1 : n - 36;
        pg.Filas << TFilaPantalla{Caja(n), 55 + 24 * fila};
      }
    d.Paginas << pg;
  }
  d.Salidas = {{QStringLiteral("C34AN"), TCondicionSalida::NotasOcultas, 2, QStringLiteral("C38AC")},
               {QStringLiteral("C35NO"), TCondicionSalida::Siempre, 2, QStringLiteral("C38AC")}};
  return d;
}

}  // namespace

const QList<TLineaCooperativa>& LineasPerdidasGananciasNormalCooperativa() { return kLineas; }

const QList<QPair<int, QList<int>>>& TotalesPerdidasGananciasNormalCooperativa() { return kTotales; }

const TMiembroEstado& MiembroPerdidasGananciasNormalCooperativa() {
  static const TMiembroEstado m = Construir();
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasNormalCooperativa() {
  static const TDisposicionPaginas d = ConstruirDisposicion();
  return d;
}

int PaginaImpresaPerdidasGananciasNormalCooperativa(const QString& Linea) { return Pagina(Linea.mid(1).toInt()); }
