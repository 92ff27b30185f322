#include "statements/data/IngresosGastosAbreviado2014.h"

#include "statements/data/AjustesMiembro.h"

namespace {

TMiembroIngresosGastos Construir() {
  TMiembroIngresosGastos m = MiembroIngresosGastosAbreviado();
  m.Pantalla = 255;
  m.Opciones = true;
  return m;
}

TMiembroEstado ConstruirEstado() {
  TMiembroEstado m = MiembroEstadoIngresosGastos(MiembroIngresosGastosAbreviado2014());
  m.Paso = 6;
  ImpresionEstado(m, {"\\ZIDUDU\\CUENTAS\\2014\\ABREVIADO\\", "CUENTAS2014ABREVIADO", "PatNet01", "PatNet01Abr", 1, false,
                      "Estado Abreviado de Ingresos y Gastos. Periodo Contable ", "Estado Abreviado de Ingresos y Gastos ",
                      false});
  m.SinContabilidad = TSinContabilidad::VeroVaOUnoTres;
  m.AvisoImpuestoGrabado = true;
  m.EnlaceImpuesto = true;
  m.MarcaCambio = false;
  m.NotasAnterior = true;
  m.PaginasImagen = true;
  m.CondicionEjercicio = true;
  m.CerradoSoloConCierre = true;
  m.LimpiarAlCalcular = true;
  m.ActividadCeroAlCargar = true;
  m.PrefijoAno = QStringLiteral("Ejercicio ");
  m.ConfirmacionBorrado = QStringLiteral("Confirme que desea eliminar el documento");
  m.GrabarSiempre = true;
  m.FlujoDocumento = true;
  m.VaciarAlBorrar = true;
  m.SoloAnosImpuesto = true;
  return m;
}

TDisposicionPaginas ConstruirDisposicion() {
  TDisposicionPaginas d = DisposicionPaqueteNormal(15, 780, "  NOTAS DE   LA MEMORIA");
  TPaginaPantalla pg;
  pg.Alto = 750;
  pg.Imagen = QStringLiteral("PECPN_A_ABREVIADO");
  pg.Foco = NombreCasillaIngresosGastos(CasillaResultadoIngresosGastos, QStringLiteral("AC"));
  const std::pair<int, int> filas[] = {{59100, 56},  {50010, 102}, {50020, 124}, {50030, 146}, {50040, 169},
                                       {50050, 191}, {50060, 214}, {50070, 236}, {59200, 259}, {50080, 304},
                                       {50090, 326}, {50100, 349}, {50110, 372}, {50120, 394}, {50130, 417},
                                       {59300, 440}, {59400, 463}};
  for (const auto& [casilla, arriba] : filas)
    pg.Filas << TFilaPantalla{NombreCasillaIngresosGastos(casilla, QString()), arriba};
  d.Paginas << pg;
  return d;
}

}  // namespace

const TMiembroIngresosGastos& MiembroIngresosGastosAbreviado2014() {
  static const TMiembroIngresosGastos m = Construir();
  return m;
}

const TMiembroEstado& MiembroEstadoIngresosGastosAbreviado2014() {
  static const TMiembroEstado m = ConstruirEstado();
  return m;
}

const TDisposicionPaginas& DisposicionIngresosGastosAbreviado2014() {
  static const TDisposicionPaginas d = ConstruirDisposicion();
  return d;
}
