/*
 * Builds the 2014 edition on top of the 2010 member, replacing its rows and form data. The rows
 * come from a text table parsed once, which the member, the page layout and the row list share, so
 * the three cannot differ in their lines.
 */
#include "statements/data/PerdidasGananciasAbreviado2014.h"

#include "statements/data/PerdidasGananciasAbreviado.h"

extern const char* const kTextoPerdidasGananciasAbreviado2014;

namespace {

// The lines in screen order (PerdidasGananciasAbreviado2014.txt).
const TTabla2014& Tabla() {
  static const TTabla2014 t = LeerTabla2014(kTextoPerdidasGananciasAbreviado2014);
  return t;
}

TDatos2014 Datos() {
  TDatos2014 d;
  d.Pantalla = 254;
  d.Paso = 5;
  d.TextoProgreso = QStringLiteral("Calculando cuenta de pérdidas y ganancias");
  // Lines above 58 are not transferred; C59 to C65 get their amounts from the breakdown or from a
  // document.
  d.UltimaLinea = 58;
  d.Descarga = QStringLiteral("CUENTAS2014ABREVIADO");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2014\\ABREVIADO\\");
  d.Informe = QStringLiteral("PyG");
  d.Fondo = QStringLiteral("PyGAbr");
  d.FondoPorPagina = false;
  d.Paginas = 1;
  d.AsuntoCorreo = QStringLiteral("Cuenta de Pérdidas y Ganancias Abreviada. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Cuenta de Pérdidas y Ganancias de Abreviada ");
  return d;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.XActual = 427;
  p.XAnterior = 548;
  p.AnchoImporte = {96};
  p.Imagenes = {QStringLiteral("PPYG_ABREVIADO1")};
  p.Focos = {QStringLiteral("C01AC")};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasPerdidasGananciasAbreviado2014() { return Tabla().Filas; }

const TMiembroEstado& MiembroPerdidasGananciasAbreviado2014() {
  // The first call also builds the 2010 member, so a change there reaches this edition wherever
  // the 2014 data does not replace it.
  static const TMiembroEstado m = MiembroEstado2014(MiembroPerdidasGananciasAbreviado(), Tabla().Filas, Datos());
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasAbreviado2014() {
  static const TDisposicionPaginas d = DisposicionEstado2014(Tabla().Filas, Paginas());
  return d;
}
