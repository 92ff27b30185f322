#include "tax/data/vat/CasillasModelo390_2014.h"

namespace casillas390_2014 {

void EscribirSumas390_2014(TCasillas390& c, const calculo390::TRedondeo& R, const TSumas390_2014& s) {
  using calculo390::Acumular;
  for (int i = 0; i < 3; ++i) {
    c[kEmitidasCasillas[i][0]] = s.Devengado.Base[i];
    c[kEmitidasCasillas[i][1]] = s.Devengado.Cuota[i];
    c[kCajaCasillas[i][0]] = s.Caja.Base[i];
    c[kCajaCasillas[i][1]] = s.Caja.Cuota[i];
  }
  for (int j = 0; j < 4; ++j) {
    c[kRecargoCasillas[j][0]] = s.Recargo.Base[j];
    c[kRecargoCasillas[j][1]] = s.Recargo.Cuota[j];
  }
  c[105] = s.Exentas;
  c[107] = s.Inversion;
  c[29] = s.Tipo[0];
  c[30] = s.Tipo[1];
  c[43] = s.Tipo[2];
  c[44] = s.Tipo[3];
  c[103] = s.Entregas;
  c[104] = s.Exportaciones;
  c[110] = s.SujetoPasivo;
  c[653] = c[654] = s.CajaBase;
  c[655] = s.CajaCuota;

  Acumular(c, R, s.BienesInversion, kInversion);
  Acumular(c, R, s.Importaciones, kImportaciones);
  Acumular(c, R, s.ImportacionesInversion, kImportacionesInversion);
  Acumular(c, R, s.IntraBienes, kIntraBienes);
  Acumular(c, R, s.IntraInversion, kIntraInversion);
  Acumular(c, R, s.IntraServicios, kIntraServicios);
  Acumular(c, R, s.BienesDevengo, kBienesDevengo);
  Acumular(c, R, s.ServiciosDevengo, kServiciosDevengo);
  c[27] = s.SujetoBase;
  c[28] = s.SujetoCuota;
  c[60] = s.CompensacionBase;
  c[61] = s.CompensacionCuota;
  c[639] = s.RectificacionBase;
  c[62] = s.RectificacionCuota;
  c[230] = s.ExentasInteriores;
  c[109] = calculo390::NoNegativo(s.ExentasIntra);
  c[231] = s.ExentasImportaciones;
  c[656] = s.CajaRecibidasBase;
  c[657] = s.CajaRecibidasCuota;

  c[95] = s.Ingresos;
  c[96] = s.Devoluciones;
  c[97] = s.Compensar;
  c[98] = s.Devolver;
  c[85] = s.Anterior;
  c[522] = s.Casilla44;
}

}  // namespace casillas390_2014
