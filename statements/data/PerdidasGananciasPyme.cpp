#include "statements/data/PerdidasGananciasPyme.h"

#include "statements/data/AjustesMiembro.h"

extern const char* const kTextoPerdidasGananciasPyme;

namespace {

const TTablaMiembro& Tabla() {
  static const TTablaMiembro t = LeerTablaMiembro(kTextoPerdidasGananciasPyme);
  return t;
}

TMiembroEstado Construir() {
  TMiembroEstado m = MiembroPerdidasGanancias2010(Tabla());
  m.Pantalla = 67;
  m.Documento = 4;
  m.Tipo = 13;
  m.Paso = 2;
  m.TextoProgresoActividad = QStringLiteral("Calculando Cuenta de Pérdidas y Ganancias");
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Pyme\\");
  m.Descarga = QStringLiteral("CUENTAS2010PYME");
  m.Fondo = QStringLiteral("PyGPyme");
  m.AsuntoCorreo = QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes. Periodo Contable ");
  m.NombrePdf = QStringLiteral("Cuenta de Pérdidas y Ganancias de Pymes ");
  return m;
}

}  // namespace

const TMiembroEstado& MiembroPerdidasGananciasPyme() {
  static const TMiembroEstado m = Construir();
  return m;
}

TMiembroEstado MiembroPerdidasGanancias2010(const TTablaMiembro& Tabla) {
  TMiembroEstado m;
  SumasEstado(m, false);
  m.PaginaUnica = true;
  m.Lineas = Tabla.Lineas;
  m.Totales = Tabla.Totales;
  m.Informe = QStringLiteral("PyG");
  m.FondoPorPagina = false;
  m.Paginas = 1;
  m.EtiquetaEuros = false;
  m.SinContabilidad = TSinContabilidad::VeroVaOInstalacion;
  m.AvisoImpuestoGrabado = true;
  return m;
}

QList<TDesglosePerdidas> DesglosesPerdidas(const TTablaMiembro& Tabla) {
  QList<TDesglosePerdidas> r;
  for (const TDesgloseTabla& d : Tabla.Desgloses) {
    TDesglosePerdidas p{d.Tag, d.Linea, d.Titulo, {}};
    for (const TCasillaTabla& c : d.Casillas) p.Casillas << TCasillaDesglose{c.Nombre, Tabla.Titulo(c.Nombre), c.Total, c.NoSumar};
    r << p;
  }
  return r;
}

const QList<TDesglosePerdidas>& DesglosesPerdidasGananciasPyme() {
  static const QList<TDesglosePerdidas> d = DesglosesPerdidas(Tabla());
  return d;
}

double ImporteLineaDesglose(const TDesglosePerdidas& Desglose, const QMap<QString, double>& Importes,
                            const TRedondeoEstado& Redondeo) {
  double suma = 0;
  for (const TCasillaDesglose& c : Desglose.Casillas)
    if (!c.Total) suma += Importes.value(c.Campo);
  return Redondeo(suma);
}
