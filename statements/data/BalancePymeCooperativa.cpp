#include "statements/data/BalancePymeCooperativa.h"

extern const char* const kTextoBalancePymeCooperativa;

namespace {

// The lines in screen order (BalancePymeCooperativa.txt).
const TTabla2014& Tabla() {
  static const TTabla2014 t = LeerTabla2014(kTextoBalancePymeCooperativa);
  return t;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.AnchoImporte = {120, 120, 120};
  p.Imagenes = {QStringLiteral("PBALANCE_PYME1"), QStringLiteral("PBALANCE_PYME2"), QStringLiteral("PBALANCE_PYME3")};
  p.Focos = {QStringLiteral("CA02AC"), QStringLiteral("CP04AC"), QStringLiteral("CP36AC")};
  p.Salidas = {{QStringLiteral("CA22AN"), QStringLiteral("CA23NO")}, {QStringLiteral("CP34AN"), QStringLiteral("CP34NO")}};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasBalancePymeCooperativa() { return Tabla().Filas; }

const TMiembroEstado& MiembroBalancePymeCooperativa() {
  static const TMiembroEstado m = MiembroCooperativa2015(
      Tabla().Filas, BalanceCooperativa2015(Tabla(), {.Documento = 35, .Tipo = 28, .Pantalla = 264, .Paso = 19,
                                                   .Forma = "PYME", .Descarga = "CUENTAS2015PYMECOOP",
                                                   .Nombre = "de Pymes"}));
  return m;
}

const TDisposicionPaginas& DisposicionBalancePymeCooperativa() {
  static const TDisposicionPaginas d = DisposicionCooperativa2015(Tabla().Filas, Paginas(), {750, 875, 750});
  return d;
}
