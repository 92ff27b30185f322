#include "statements/data/IngresosGastosCooperativa.h"

#include <utility>

#include "statements/data/AjustesMiembro.h"
#include "statements/data/IngresosGastosAbreviado2014.h"

namespace {

// The statement's lines, boxes and totals over a frame member's settings.
void PonerLineas(TMiembroEstado& m, const TMiembroIngresosGastos& Ingresos) {
  const TMiembroEstado propio = MiembroEstadoIngresosGastos(Ingresos);
  m.Pantalla = propio.Pantalla;
  m.Documento = propio.Documento;
  m.Tipo = propio.Tipo;
  m.Familia = propio.Familia;
  m.Regla = propio.Regla;
  m.TextoProgreso = propio.TextoProgreso;
  m.Lineas = propio.Lineas;
  m.Totales = propio.Totales;
}

// Screen 255's settings with this statement, pack and page code, and no
// corporate-tax warning after a save or a delete.
TMiembroEstado ConstruirEstadoAbreviado() {
  TMiembroEstado m = MiembroEstadoIngresosGastosAbreviado2014();
  PonerLineas(m, MiembroIngresosGastosAbreviadoCooperativa());
  m.Paso = 17;
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2015\\ABREVIADOCOOPERATIVA\\");
  m.Descarga = QStringLiteral("CUENTAS2015ABREVIADO");
  m.Informe = QStringLiteral("ECPN_A_ABREVIADO");
  m.Fondo = QStringLiteral("iECPN_A_ABREVIADO");
  m.AvisoImpuestoGrabado = false;
  return m;
}

TMiembroEstado ConstruirEstadoNormal() {
  TMiembroEstado m;
  PonerLineas(m, MiembroIngresosGastosNormalCooperativa());
  m.Paso = 24;
  AjustesPaqueteNormal(m, TPaqueteNormal::Cooperativa2015, TEstadoNormal::IngresosGastos,
                       {"\\ZIDUDU\\CUENTAS\\2015\\NORMALCOOPERATIVA\\", "CUENTAS2015NORMALCOO", "ECPN_A_NORMAL",
                        "IECPN_A_NORMAL", 1, false,
                        "Estado cambios en el patrimonio neto normal. Ingresos y gastos. Periodo Contable ",
                        "Estado normal de ingresos y gastos ejercicio ", false});
  return m;
}

// One page of 750 pixels with each line's boxes at its top.
TPaginaPantalla Pagina(const TMiembroIngresosGastos& Ingresos, const QString& Imagen,
                       std::initializer_list<std::pair<int, int>> Filas) {
  TPaginaPantalla pg;
  pg.Alto = 750;
  pg.Imagen = Imagen;
  pg.Foco = NombreCasillaIngresosGastos(Ingresos, 1, QStringLiteral("AC"));
  for (const auto& [linea, arriba] : Filas)
    pg.Filas << TFilaPantalla{NombreCasillaIngresosGastos(Ingresos, linea, QString()), arriba};
  return pg;
}

TDisposicionPaginas ConstruirDisposicionAbreviado() {
  TDisposicionPaginas d = DisposicionIngresosGastosAbreviado2014();
  d.Paginas = {Pagina(MiembroIngresosGastosAbreviadoCooperativa(), QStringLiteral("PECPN_A_ABREVIADO"),
                      {{1, 56},
                       {2, 102},
                       {3, 124},
                       {4, 146},
                       {5, 169},
                       {6, 191},
                       {7, 214},
                       {8, 268},
                       {9, 291},
                       {10, 314},
                       {11, 336},
                       {12, 371},
                       {13, 394}})};
  return d;
}

TDisposicionPaginas ConstruirDisposicionNormal() {
  TDisposicionPaginas d = DisposicionPaqueteNormal(0, 777, "NOTAS DE LA MEMORIA");
  d.Paginas = {Pagina(MiembroIngresosGastosNormalCooperativa(), QStringLiteral("PECPN_A_NORMAL"),
                      {{1, 57},
                       {2, 102},
                       {3, 125},
                       {4, 148},
                       {5, 170},
                       {6, 193},
                       {7, 216},
                       {8, 238},
                       {9, 261},
                       {10, 306},
                       {11, 329},
                       {12, 352},
                       {13, 374},
                       {14, 397},
                       {15, 420},
                       {16, 443},
                       {17, 466}})};
  return d;
}

}  // namespace

const TMiembroIngresosGastos& MiembroIngresosGastosAbreviadoCooperativa() {
  static const TMiembroIngresosGastos m = MiembroIngresosGastosTabla(259);
  return m;
}

const TMiembroEstado& MiembroEstadoIngresosGastosAbreviadoCooperativa() {
  static const TMiembroEstado m = ConstruirEstadoAbreviado();
  return m;
}

const TDisposicionPaginas& DisposicionIngresosGastosAbreviadoCooperativa() {
  static const TDisposicionPaginas d = ConstruirDisposicionAbreviado();
  return d;
}

const TMiembroIngresosGastos& MiembroIngresosGastosNormalCooperativa() {
  static const TMiembroIngresosGastos m = MiembroIngresosGastosTabla(273);
  return m;
}

const TMiembroEstado& MiembroEstadoIngresosGastosNormalCooperativa() {
  static const TMiembroEstado m = ConstruirEstadoNormal();
  return m;
}

const TDisposicionPaginas& DisposicionIngresosGastosNormalCooperativa() {
  static const TDisposicionPaginas d = ConstruirDisposicionNormal();
  return d;
}
