/*
 * Builds the cooperatives' abbreviated balance sheet from one text table, parsed on first use. Its
 * rows feed both the member and the page layout, so a changed row reaches the two together. Unlike
 * the 2014 form, it does not start from the 2010 abbreviated member.
 */
#include "statements/data/BalanceAbreviadoCooperativa.h"

extern const char* const kTextoBalanceAbreviadoCooperativa;

namespace {

// The lines in screen order (BalanceAbreviadoCooperativa.txt).
const TTabla2014& Tabla() {
  static const TTabla2014 t = LeerTabla2014(kTextoBalanceAbreviadoCooperativa);
  return t;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.AnchoImporte = {120, 120, 120};
  p.Imagenes = {QStringLiteral("PBALANCE_ABREVIADO1"), QStringLiteral("PBALANCE_ABREVIADO2"),
                QStringLiteral("PBALANCE_ABREVIADO3")};
  p.Focos = {QStringLiteral("CA02AC"), QStringLiteral("CP04AC"), QStringLiteral("CP37AC")};
  // The third page's exits (CP56AN, CP57NO) turn nothing: there is no page
  // after it.
  p.Salidas = {{QStringLiteral("CA23AN"), QStringLiteral("CA24NO")}, {QStringLiteral("CP35AN"), QStringLiteral("CP35NO")}};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasBalanceAbreviadoCooperativa() { return Tabla().Filas; }

const TMiembroEstado& MiembroBalanceAbreviadoCooperativa() {
  // The named initialisers must follow the order in which the structure declares its fields, or
  // the code does not compile.
  static const TMiembroEstado m = MiembroCooperativa2015(
      Tabla().Filas, BalanceCooperativa2015(Tabla(), {.Documento = 31, .Tipo = 24, .Pantalla = 257, .Paso = 15,
                                                   .Forma = "ABREVIADO", .Descarga = "CUENTAS2015ABREVIADO",
                                                   .Nombre = "Abreviado"}));
  return m;
}

const TDisposicionPaginas& DisposicionBalanceAbreviadoCooperativa() {
  // The three heights go with the three pictures in Paginas, in the same order.
  static const TDisposicionPaginas d = DisposicionCooperativa2015(Tabla().Filas, Paginas(), {750, 900, 750});
  return d;
}
