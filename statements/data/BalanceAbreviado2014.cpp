/*
 * Derives the 2014 abbreviated balance sheet from the 2010 member, combining it with the rows of a
 * new text table and the values in Datos. The same rows, with the values in Paginas, give the
 * layout of the screen. Table, member and layout are each built on first use and kept.
 */
#include "statements/data/BalanceAbreviado2014.h"

#include "statements/data/BalanceAbreviado.h"

extern const char* const kTextoBalanceAbreviado2014;

namespace {

// The lines in screen order (BalanceAbreviado2014.txt).
const TTabla2014& Tabla() {
  static const TTabla2014 t = LeerTabla2014(kTextoBalanceAbreviado2014);
  return t;
}

TDatos2014 Datos() {
  TDatos2014 d;
  d.Pantalla = 253;
  d.Paso = 4;
  d.TextoProgreso = QStringLiteral("Calculando balance de situación");
  d.UltimaLinea = 42;
  d.Descarga = QStringLiteral("CUENTAS2014ABREVIADO");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2014\\ABREVIADO\\");
  d.Informe = QStringLiteral("Balance");
  d.Fondo = QStringLiteral("BalanceAbr");
  // This count belongs to the member; the three screen pictures are listed separately in Paginas,
  // so a change in the number of pages touches both.
  d.Paginas = 3;
  d.EtiquetaEuros = true;
  d.AsuntoCorreo = QStringLiteral("Balance de Situación Abreviado. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Balance de Situación Abreviado ");
  return d;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.AnchoImporte = {96, 120, 120};
  p.Imagenes = {QStringLiteral("PBALANCE_ABREVIADO1"), QStringLiteral("PBALANCE_ABREVIADO2"),
                QStringLiteral("PBALANCE_ABREVIADO3")};
  p.Focos = {QStringLiteral("CA02AC"), QStringLiteral("CP04AC"), QStringLiteral("CP26AC")};
  // Two pairs serve three pages, since the last page has none to turn to.
  p.Salidas = {{QStringLiteral("CA18AN"), QStringLiteral("CA19NO")}, {QStringLiteral("CP39AN"), QStringLiteral("CP39NO")}};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasBalanceAbreviado2014() { return Tabla().Filas; }

const TMiembroEstado& MiembroBalanceAbreviado2014() {
  // The 2010 member is built first if nobody has asked for it yet, and a change to it can reach
  // this form.
  static const TMiembroEstado m = MiembroEstado2014(MiembroBalanceAbreviado(), Tabla().Filas, Datos());
  return m;
}

const TDisposicionPaginas& DisposicionBalanceAbreviado2014() {
  static const TDisposicionPaginas d = DisposicionEstado2014(Tabla().Filas, Paginas());
  return d;
}
