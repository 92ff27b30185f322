#include "statements/data/PerdidasGananciasPyme2014.h"

#include "statements/data/PerdidasGananciasPyme.h"

extern const char* const kTextoPerdidasGananciasPyme2014;

namespace {

// The lines in screen order (PerdidasGananciasPyme2014.txt).
const TTabla2014& Tabla() {
  static const TTabla2014 t = LeerTabla2014(kTextoPerdidasGananciasPyme2014);
  return t;
}

TDatos2014 Datos() {
  TDatos2014 d;
  d.Pantalla = 251;
  d.Paso = 2;
  d.TextoProgreso = QStringLiteral("Calculando cuenta de pérdidas y ganancias");
  d.TextoProgresoActividad = QStringLiteral("Calculando Cuenta de Pérdidas y Ganancias");
  d.UltimaLinea = 100;
  d.Descarga = QStringLiteral("CUENTAS2014PYME");
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2014\\PYME\\");
  d.Informe = QStringLiteral("PyG");
  d.Fondo = QStringLiteral("PyGPyme");
  d.FondoPorPagina = false;
  d.Paginas = 1;
  d.AsuntoCorreo = QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes. Periodo Contable ");
  d.NombrePdf = QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes ");
  return d;
}

TPaginas2014 Paginas() {
  TPaginas2014 p;
  // The window keeps the form's height and width.
  p.TipoAltura = 0;
  p.Ancho = 780;
  p.XActual = 426;
  p.XAnterior = 547;
  p.AnchoImporte = {96};
  p.Imagenes = {QStringLiteral("PPYG_PYME1")};
  p.Focos = {QStringLiteral("C01AC")};
  return p;
}

}  // namespace

const QList<TFila2014>& FilasPerdidasGananciasPyme2014() { return Tabla().Filas; }

const TMiembroEstado& MiembroPerdidasGananciasPyme2014() {
  static const TMiembroEstado m = MiembroEstado2014(MiembroPerdidasGananciasPyme(), Tabla().Filas, Datos());
  return m;
}

const TDisposicionPaginas& DisposicionPerdidasGananciasPyme2014() {
  static const TDisposicionPaginas d = DisposicionEstado2014(Tabla().Filas, Paginas());
  return d;
}
