#include "statements/data/BalancePyme2014.h"

#include "statements/data/BalancePyme.h"

extern const char* const kTextoBalancePyme2014;

namespace {

// The lines in screen order (BalancePyme2014.txt).
const TTabla2014& Tabla() {
  static const TTabla2014 t = LeerTabla2014(kTextoBalancePyme2014);
  return t;
}

TDatos2014 Datos() {
  TDatos2014 d;
  d.Pantalla = 250;
  d.Paso = 1;
  d.TextoProgreso = QStringLiteral("Calculando balance de situación");
  d.UltimaLinea = 40;
  d.Descarga = QStringLiteral("CUENTAS2014PYME");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2014\\PYME\\");
  d.Informe = QStringLiteral("Balance");
  d.Fondo = QStringLiteral("BalancePyme");
  d.Paginas = 3;
  d.EtiquetaEuros = true;
  d.AsuntoCorreo = QStringLiteral("Balance de Situación de Pymes. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Balance de Situación de Pymes ");
  return d;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  p.AnchoImporte = {96, 120, 120};
  p.Imagenes = {QStringLiteral("PBALANCE_PYME1"), QStringLiteral("PBALANCE_PYME2"), QStringLiteral("PBALANCE_PYME3")};
  p.Focos = {QStringLiteral("CA02AC"), QStringLiteral("CP04AC"), QStringLiteral("CP24AC")};
  p.Salidas = {{QStringLiteral("CA17AN"), QStringLiteral("CA18NO")}, {QStringLiteral("CP37AN"), QStringLiteral("CP37NO")}};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasBalancePyme2014() { return Tabla().Filas; }

const TMiembroEstado& MiembroBalancePyme2014() {
  static const TMiembroEstado m = MiembroEstado2014(MiembroBalancePyme(), Tabla().Filas, Datos());
  return m;
}

const TDisposicionPaginas& DisposicionBalancePyme2014() {
  static const TDisposicionPaginas d = DisposicionEstado2014(Tabla().Filas, Paginas());
  return d;
}
