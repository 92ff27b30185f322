/*
 * Serves two cooperative forms from one text table, told apart by the flag Pyme. The abbreviated
 * form uses the table's rows directly; the PYME form uses a copy with three captions replaced.
 * Cooperativa and Paginas supply the numbers, texts and measures of the chosen form, and each
 * member or layout is built on its first request and then kept.
 */
#include "statements/data/PerdidasGananciasCooperativa.h"

#include <cstring>

extern const char* const kTextoPerdidasGananciasCooperativa;

namespace {

// The lines in screen order (PerdidasGananciasCooperativa.txt).
const TTabla2014& Tabla() {
  static const TTabla2014 t = LeerTabla2014(kTextoPerdidasGananciasCooperativa);
  return t;
}

// The PYME form: the same rows, three captions of its own.
QList<TFila2014> FilasPyme() {
  // Works on a copy, because the table's own rows are also those of the abbreviated form and must
  // keep their captions.
  QList<TFila2014> r = Tabla().Filas;
  for (TFila2014& f : r) {
    // Rows are matched by box name, not by position, so reordering the table does no harm;
    // renaming one of these three boxes would silently bring back the table's caption.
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
  // Both forms share these totals, which works because their rows differ in captions only.
  c.Totales = Tabla().Totales;
  TDatos2014& d = c.Datos;
  d.Pantalla = Pyme ? 265 : 258;
  d.Paso = Pyme ? 20 : 16;
  d.TextoProgreso = QStringLiteral("Calculando cuenta de pérdidas y ganancias");
  // The abbreviated form leaves this text at its default.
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
  // The PYME columns lie one unit further left, but both forms keep them 121 apart, just enough
  // for amounts 120 wide.
  p.XActual = Pyme ? 426 : 427;
  p.XAnterior = Pyme ? 547 : 548;
  p.AnchoImporte = {120};
  p.Imagenes = {Pyme ? QStringLiteral("PPYG_PYME1") : QStringLiteral("PPYG_ABREVIADO1")};
  p.Focos = {QStringLiteral("C01AC")};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasPerdidasGananciasCooperativa(bool Pyme) { return Pyme ? kPyme() : Tabla().Filas; }

const TMiembroEstado& MiembroPerdidasGananciasAbreviadoCooperativa() {
  static const TMiembroEstado m = MiembroCooperativa2015(Tabla().Filas, Cooperativa(false));
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasAbreviadoCooperativa() {
  static const TDisposicionPaginas d = DisposicionCooperativa2015(Tabla().Filas, Paginas(false), {885});
  return d;
}

const TMiembroEstado& MiembroPerdidasGananciasPymeCooperativa() {
  // The rows and the flag must name the same form: kPyme() goes with true, the table's rows with
  // false. Mixing them would store one form's captions under the other's document and kind.
  static const TMiembroEstado m = MiembroCooperativa2015(kPyme(), Cooperativa(true));
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasPymeCooperativa() {
  static const TDisposicionPaginas d = DisposicionCooperativa2015(kPyme(), Paginas(true), {890});
  return d;
}
