#include "statements/data/PerdidasGananciasCooperativa.h"

#include <cstring>

namespace {

// The lines in screen order with the abbreviated form's captions (kept
// verbatim) and the top of each row.
const QList<TFila2014> kAbreviado = {
    {"C01", "1. Importe neto de la cifra de negocios", 1, 56},
    {"C02", "2. Variación de existencias de productos terminados y en curso de fabricación", 1, 79},
    {"C03", "3. Trabajos realizados por la cooperativa con su estructura interna", 1, 102},
    {"C04", "4. Aprovisionamientos", 1, 125},
    {"C05", "  a) Consumos de existencias de socios", 1, 148},
    {"C06", "  b) Otros aprovisionamientos", 1, 172},
    {"C07", "5. Otros ingresos de explotación", 1, 195},
    {"C08", "  a) Ingresos por operaciones con socios", 1, 218},
    {"C09", "  b) Otros ingresos", 1, 241},
    {"C10", "6. Gastos de personal", 1, 264},
    {"C11", "  a) Servicios de trabajo de socios", 1, 288},
    {"C12", "  b) Otros gastos de personal", 1, 311},
    {"C13", "7. Otros gastos de explotación", 1, 334},
    {"C14", "8. Amortización del inmovilizado", 1, 357},
    {"C15", "9. Imputación de subvenciones de inmovilizado no financiero y otras", 1, 380},
    {"C16", "10. Excesos de provisiones", 1, 404},
    {"C17", "11. Deterioro y resultado por enajenaciones del inmovilizado", 1, 427},
    {"C18", "12. Fondo de Educación, Formación y Promoción", 1, 450},
    {"C19", "  a) Dotación", 1, 473},
    {"C20", "  b) Subvenciones, donaciones y ayudas y sanciones", 1, 497},
    {"C21", "A) RESULTADO DE EXPLOTACIÓN", 1, 520},
    {"C22", "13. Ingresos financieros", 1, 543},
    {"C23", "  a) De socios", 1, 566},
    {"C24", "  b) Otros ingresos financieros", 1, 589},
    {"C25", "14. Gastos financieros", 1, 613},
    {"C26", "  a) Intereses y retorno de aportaciones al capital social y otros fondos", 1, 636},
    {"C27", "  b) Otros gastos financieros", 1, 659},
    {"C28", "15. Variación de valor razonable en instrumentos financieros", 1, 682},
    {"C29", "16. Diferencias de cambio", 1, 705},
    {"C30", "17. Deterioro y resultado por enajenaciones de instrumentos financieros", 1, 729},
    {"C31", "B) RESULTADO FINANCIERO", 1, 752},
    {"C32", "C) RESULTADO ANTES DE IMPUESTOS", 1, 775},
    {"C33", "20. Impuestos sobre beneficios", 1, 798},
    {"C34", "D) RESULTADO DEL EJERCICIO", 1, 822},
};

// The PYME form: the same rows, three captions of its own.
QList<TFila2014> FilasPyme() {
  QList<TFila2014> r = kAbreviado;
  for (TFila2014& f : r) {
    if (std::strcmp(f.Linea, "C02") == 0) f.Titulo = "2. Variación de existencias";
    if (std::strcmp(f.Linea, "C21") == 0) f.Titulo = "A) RESULTADO DE EXPLOTACION";
    if (std::strcmp(f.Linea, "C33") == 0) f.Titulo = "18. Impuesto sobre beneficios";
  }
  return r;
}

const QList<TFila2014>& kPyme() {
  static const QList<TFila2014> r = FilasPyme();
  return r;
}

TCooperativa2015 Cooperativa(bool Pyme) {
  TCooperativa2015 c;
  c.Familia = TFamiliaCasillas::Linea;
  c.Documento = Pyme ? 36 : 32;
  c.Tipo = Pyme ? 29 : 25;
  c.Totales = {
      TotalCooperativa("C04", {"C05", "C06"}),
      TotalCooperativa("C07", {"C08", "C09"}),
      TotalCooperativa("C10", {"C11", "C12"}),
      TotalCooperativa("C18", {"C19", "C20"}),
      TotalCooperativa("C21", {"C01", "C02", "C03", "C04", "C07", "C10", "C13", "C14", "C15", "C16", "C17", "C18"}),
      TotalCooperativa("C22", {"C23", "C24"}),
      TotalCooperativa("C25", {"C26", "C27"}),
      TotalCooperativa("C31", {"C22", "C25", "C28", "C29", "C30"}),
      TotalCooperativa("C32", {"C21", "C31"}),
      TotalCooperativa("C34", {"C32", "C33"}),
  };
  TDatos2014& d = c.Datos;
  d.Pantalla = Pyme ? 265 : 258;
  d.Paso = Pyme ? 20 : 16;
  d.TextoProgreso = QStringLiteral("Calculando cuenta de pérdidas y ganancias");
  if (Pyme) d.TextoProgresoActividad = QStringLiteral("Calculando Cuenta de Pérdidas y Ganancias");
  // The abbreviated form transfers lines 1 to 34, the PYME form 1 to 100:
  // both every line they have.
  d.UltimaLinea = Pyme ? 100 : 34;
  d.Descarga = Pyme ? QStringLiteral("CUENTAS2015PYMECOOP") : QStringLiteral("CUENTAS2015ABREVIADO");
  d.CarpetaImpresion = Pyme ? QStringLiteral("\\ZIDUDU\\CUENTAS\\2015\\PYMECOOPERATIVA\\")
                            : QStringLiteral("\\ZIDUDU\\CUENTAS\\2015\\ABREVIADOCOOPERATIVA\\");
  d.Informe = Pyme ? QStringLiteral("PYG_PYME") : QStringLiteral("PYG_ABREVIADO");
  d.Fondo = Pyme ? QStringLiteral("IPYG_PYME1") : QStringLiteral("IPYG_ABREVIADO1");
  d.FondoPorPagina = false;
  d.Paginas = 1;
  d.EtiquetaEuros = false;
  d.AsuntoCorreo = Pyme ? QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes. Periodo Contable ")
                        : QStringLiteral("Cuenta de Pérdidas y Ganancias Abreviada. Periodo Contable ");
  d.NombrePdf = Pyme ? QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes ")
                     : QStringLiteral("Cuenta de Pérdidas y Ganancias de Abreviada ");
  return c;
}

TPaginas2014 Paginas(bool Pyme) {
  TPaginas2014 p;
  // The PYME window keeps the form's height and width.
  p.TipoAltura = Pyme ? 0 : 15;
  p.Ancho = 780;
  p.XActual = Pyme ? 426 : 427;
  p.XAnterior = Pyme ? 547 : 548;
  p.AnchoImporte = {120};
  p.Imagenes = {Pyme ? QStringLiteral("PPYG_PYME1") : QStringLiteral("PPYG_ABREVIADO1")};
  p.Focos = {QStringLiteral("C01AC")};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasPerdidasGananciasCooperativa(bool Pyme) { return Pyme ? kPyme() : kAbreviado; }

const TMiembroEstado& MiembroPerdidasGananciasAbreviadoCooperativa() {
  static const TMiembroEstado m = MiembroCooperativa2015(kAbreviado, Cooperativa(false));
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasAbreviadoCooperativa() {
  static const TDisposicionPaginas d = DisposicionCooperativa2015(kAbreviado, Paginas(false), {885});
  return d;
}

const TMiembroEstado& MiembroPerdidasGananciasPymeCooperativa() {
  static const TMiembroEstado m = MiembroCooperativa2015(kPyme(), Cooperativa(true));
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasPymeCooperativa() {
  static const TDisposicionPaginas d = DisposicionCooperativa2015(kPyme(), Paginas(true), {890});
  return d;
}
