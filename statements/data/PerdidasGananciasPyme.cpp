#include "statements/data/PerdidasGananciasPyme.h"

namespace {

TLineaMiembro D(const char* Nombre, const char* Titulo, int Definicion) {
  return {QString::fromLatin1(Nombre), QString::fromUtf8(Titulo), Definicion, false, false, 1};
}
TLineaMiembro S(const char* Nombre, const char* Titulo, int Definicion) {
  TLineaMiembro l = D(Nombre, Titulo, Definicion);
  l.Sangria = true;
  return l;
}
TLineaMiembro T(const char* Nombre, const char* Titulo, bool Negrita = false) {
  TLineaMiembro l{QString::fromLatin1(Nombre), QString::fromUtf8(Titulo), 0, true, false, 1};
  l.Negrita = Negrita;
  return l;
}

// The hidden boxes with the captions the breakdown dialog gives them.
const char* const kCasillas[] = {
    "    Ingresos por arrendamientos",                     // 30
    "    Resto",                                           // 31
    "Subvenciones de explotación incorporadas",            // 32
    "Sueldos, salarios y asimilados",                      // 33
    "Indemnizaciones",                                     // 34
    "Seguridad social a cargo de la empresa ",             // 35
    "Retribuciones a largo plazo mediante aportación",     // 36
    "Retribuciones mediante instrumentos patrimonio",      // 37
    "Otros gastos sociales",                               // 38
    "    Deterioros",                                      // 39
    "    Reversión de deterioros",                         // 40
    "    Beneficios",                                      // 41
    "    Pérdidas",                                        // 42
    "    En empresas del grupo y asociadas",               // 43
    "    En terceros",                                     // 44
    "    De empresas del grupo y asociadas",               // 45
    "    De terceros",                                     // 46
    "Por deudas con empresas del grupo y asociadas",       // 47
    "Por deudas con terceros",                             // 48
    "Por actualización de provisiones",                    // 49
    "    Deterioros empresas del grupo a largo plazo",     // 50
    "    Deterioros otras empresas",                       // 51
    "    Reversión de deterioros emp. grupo largo plazo",  // 52
    "    Reversión de deterioros otras empresas",          // 53
    "    Beneficios empresas del grupo a largo plazo",     // 54
    "    Beneficios otras empresas",                       // 55
    "    Pérdidas empresas del grupo largo plazo",         // 56
    "    Pérdidas otras empresas",                         // 57
    "Ingresos accesorios y otros de gestión corriente",    // 58
    "Deterioro y pérdidas",                                // 59
    "Resultados por enajenaciones y otras",                // 60
    "De participaciones en instrumentos de patrimonio",    // 61
    "De valores negociables y otros",                      // 62
    "Deterioros y pérdidas",                               // 63
    "Resultados por enajenaciones y otras",                // 64
};

QString Caja(int n) { return QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')); }

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 67;
  m.Documento = 4;
  m.Tipo = 13;
  m.Paso = 2;
  m.TextoProgreso = QStringLiteral("Calculando cuenta de pérdidas y ganancias");
  m.TextoProgresoActividad = QStringLiteral("Calculando Cuenta de Pérdidas y Ganancias");
  m.Signo = TSignoEstado::HaberMenosDebe;
  m.Familia = TFamiliaCasillas::Linea;
  m.Regla = TReglaDocumento::NoNulas;
  m.TipoAsientoExcluido = 4;
  m.ComprobacionBalance = false;
  m.Apertura2008 = TAperturaEstado::PerdidasGananciasAnterior;
  m.PaginaUnica = true;
  m.Lineas = {
      D("C01", "1. Importe neto de la cifra de negocios", 1),
      D("C02", "2. Variación de existencias", 2),
      D("C03", "3. Trabajos realizados por la empresa para su activo", 3),
      D("C04", "4. Aprovisionamientos", 4),
      D("C05", "5. Otros ingresos de explotación", 5),
      D("C06", "6. Gastos de personal", 6),
      D("C07", "7. Otros gastos de explotación", 7),
      D("C08", "8. Amortización de inmovilizado", 8),
      D("C09", "9. Imputación de subvenciones de inmovilizado", 9),
      D("C10", "10. Excesos de provisiones", 10),
      D("C11", "11. Deterioro y resultado por enajenación del inmovilizado", 11),
      D("C22", "12. Otros resultados", 22),
      T("C12", "A) RESULTADO DE EXPLOTACION", true),
      T("C24", "13. Ingresos financieros"),
      S("C23", "a) Imputación de subvenciones y donaciones ", 23),
      S("C13", "b) Otros ingresos financieros", 13),
      D("C14", "14. Gastos financieros", 14),
      D("C15", "15. Variaciones de valor razonable en inst. financieros", 15),
      D("C16", "16. Diferencias de cambio", 16),
      D("C17", "17. Deterioro y resultado por enajenación de inst. financieros", 17),
      T("C28", "18. Otros ingresos y gastos de carácter financiero"),
      S("C27", "a) Incorporación al activo de gastos financieros", 27),
      S("C25", "b) Ingresos derivados de convenios de acreedores", 25),
      S("C26", "c) Resto de ingresos y gastos", 26),
      T("C18", "B) RESULTADO FINANCIERO", true),
      T("C19", "C) RESULTADO ANTES DE IMPUESTOS", true),
      D("C20", "19. Impuestos sobre beneficios", 20),
      T("C21", "D) RESULTADO DEL EJERCICIO", true),
  };
  // Hidden breakdown boxes, never printed: 30 to 57 from their definition
  // lines, the subtotals 58 to 64 only through the dialog or a document.
  for (int n = 30; n <= 64; ++n) {
    TLineaMiembro l{Caja(n), QString::fromUtf8(kCasillas[n - 30]), n <= 57 ? n : 0, false, true, 0};
    m.Lineas << l;
  }
  m.Totales = {
      {QStringLiteral("C24"), NombresLineas({"C23", "C13"})},
      {QStringLiteral("C28"), NombresLineas({"C27", "C25", "C26"})},
      {QStringLiteral("C12"),
       NombresLineas({"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C10", "C11", "C22"})},
      {QStringLiteral("C18"), NombresLineas({"C24", "C14", "C15", "C16", "C17", "C28"})},
      {QStringLiteral("C19"), NombresLineas({"C12", "C18"})},
      {QStringLiteral("C21"), NombresLineas({"C19", "C20"})},
  };
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Pyme\\");
  m.Descarga = QStringLiteral("CUENTAS2010PYME");
  m.Informe = QStringLiteral("PyG");
  m.Fondo = QStringLiteral("PyGPyme");
  m.FondoPorPagina = false;
  m.Paginas = 1;
  m.EtiquetaEuros = false;
  m.AsuntoCorreo = QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes. Periodo Contable ");
  m.NombrePdf = QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes ");
  m.SinContabilidad = TSinContabilidad::VeroVaOInstalacion;
  m.AvisoImpuestoGrabado = true;
  return m;
}

// A breakdown dialog's box with its caption.
TCasillaDesglose B(int n, bool Total = false, bool NoSumar = false) {
  return {Caja(n), QString::fromUtf8(kCasillas[n - 30]), Total, NoSumar};
}

}  // namespace

const TMiembroEstado& MiembroPerdidasGananciasPyme() {
  static const TMiembroEstado m = Construir();
  return m;
}

const QList<TDesglosePerdidas>& DesglosesPerdidasGananciasPyme() {
  static const QList<TDesglosePerdidas> d = {
      {1, QStringLiteral("C05"), QStringLiteral("Otros ingresos de explotación"),
       {B(58, true), B(30), B(31), B(32, false, true)}},
      {2, QStringLiteral("C06"), QStringLiteral("Gastos de personal"), {B(33), B(34), B(35), B(36), B(37), B(38)}},
      {3, QStringLiteral("C11"), QStringLiteral("Deterioro y resultado por enajenación del inmovilizado"),
       {B(59, true), B(39), B(40), B(60, true), B(41), B(42)}},
      {4, QStringLiteral("C13"), QStringLiteral("Otros ingresos financieros"),
       {B(61, true), B(43), B(44), B(62, true), B(45), B(46)}},
      {5, QStringLiteral("C14"), QStringLiteral("Gastos financieros"), {B(47), B(48), B(49)}},
      {6, QStringLiteral("C17"), QStringLiteral("Deterioros"),
       {B(63, true), B(50), B(51), B(52), B(53), B(64, true), B(54), B(55), B(56), B(57)}},
  };
  return d;
}

double ImporteLineaDesglose(const TDesglosePerdidas& Desglose, const QMap<QString, double>& Importes,
                            const TRedondeoEstado& Redondeo) {
  double suma = 0;
  for (const TCasillaDesglose& c : Desglose.Casillas)
    if (!c.Total) suma += Importes.value(c.Campo);
  return Redondeo(suma);
}
