#pragma once

// The rates and box tables of the Modelo 390 from 2014 that the accounting
// calculation and the estimation program's calculation both fill.

#include "tax/data/vat/ComunCalculo390.h"

namespace casillas390_2014 {

// Issued rates 4, 10, 21; received rates 4, 7, 8, 10, 16, 18, 21; all
// compared exactly.
inline constexpr double kEmitidos[3] = {4, 10, 21};
inline constexpr double kRecibidos[7] = {4, 7, 8, 10, 16, 18, 21};
// Their slots.
using calculo390::Ranura;
// Surcharge rates 0.5, 1.4, 5.2 and 1.75, matched by rounding the difference.
inline constexpr double kRecargos[4] = {0.5, 1.4, 5.2, 1.75};
inline constexpr int kRecargoCasillas[4][2] = {{35, 36}, {599, 600}, {601, 602}, {41, 42}};

inline constexpr int kEmitidasCasillas[3][2] = {{1, 2}, {3, 4}, {5, 6}};
inline constexpr int kCajaCasillas[3][2] = {{643, 644}, {645, 646}, {647, 648}};

// Deductible boxes of the received kinds, by rate 4, 7, 8, 10, 16, 18, 21.
using TGrupo = int[7][2];
inline constexpr TGrupo kInteriores = {{190, 191}, {192, 193}, {555, 556}, {603, 604},
                                       {194, 195}, {557, 558}, {605, 606}};
inline constexpr TGrupo kInversion = {{196, 197}, {198, 199}, {563, 564}, {611, 612},
                                      {200, 201}, {565, 566}, {613, 614}};
inline constexpr TGrupo kImportaciones = {{202, 203}, {204, 205}, {571, 572}, {619, 620},
                                          {206, 207}, {573, 574}, {621, 622}};
inline constexpr TGrupo kImportacionesInversion = {{208, 209}, {210, 211}, {575, 576}, {623, 624},
                                                   {212, 213}, {577, 578}, {625, 626}};
inline constexpr TGrupo kIntraBienes = {{214, 215}, {216, 217}, {579, 580}, {627, 628},
                                        {218, 219}, {581, 582}, {629, 630}};
inline constexpr TGrupo kIntraInversion = {{220, 221}, {222, 223}, {583, 584}, {631, 632},
                                           {224, 225}, {585, 586}, {633, 634}};
inline constexpr TGrupo kIntraServicios = {{587, 588}, {589, 590}, {591, 592}, {635, 636},
                                           {593, 594}, {595, 596}, {637, 638}};
// Accrued boxes of self-charged purchases by rate: 4 %; 7, 8 and 10 %;
// 16, 18 and 21 %.
inline constexpr TGrupo kBienesDevengo = {{21, 22}, {23, 24}, {23, 24}, {23, 24},
                                          {25, 26}, {25, 26}, {25, 26}};
inline constexpr TGrupo kServiciosDevengo = {{545, 546}, {547, 548}, {547, 548}, {547, 548},
                                             {551, 552}, {551, 552}, {551, 552}};

// The sums both calculations gather for the boxes they share, each
// written as it stands.
struct TSumas390_2014 {
  // Issued invoices: by rate, on accrual and on the cash basis; the
  // surcharges; the exempt, investment-goods, intra-community (103),
  // export (104), reverse-charge (110) and single-rate (29, 30, 43, 44)
  // bases; the cash-basis totals.
  calculo390::TRanuras<3> Devengado, Caja;
  calculo390::TRanuras<4> Recargo;
  double Exentas = 0, Inversion = 0, Entregas = 0, Exportaciones = 0, SujetoPasivo = 0;
  double Tipo[4] = {0, 0, 0, 0};
  double CajaBase = 0, CajaCuota = 0;
  // Received invoices: the families by rate (the domestic one apart, each
  // calculation writing it its own way); the reverse-charge (27, 28),
  // compensation (60, 61) and rectification (639, 62) amounts; the exempt
  // bases; the cash-basis totals.
  calculo390::TRanuras<7> BienesInversion, Importaciones, ImportacionesInversion, IntraBienes, IntraInversion;
  calculo390::TRanuras<7> IntraServicios, BienesDevengo, ServiciosDevengo;
  double SujetoBase = 0, SujetoCuota = 0, CompensacionBase = 0, CompensacionCuota = 0;
  double RectificacionBase = 0, RectificacionCuota = 0;
  double ExentasInteriores = 0, ExentasIntra = 0, ExentasImportaciones = 0;
  double CajaRecibidasBase = 0, CajaRecibidasCuota = 0;
  // The year's settlements.
  double Ingresos = 0, Devoluciones = 0, Compensar = 0, Devolver = 0, Anterior = 0, Casilla44 = 0;
};

// The sums into their boxes, zeros included; the intra-community exempt
// base is never below 0. The totals are left to the caller.
void EscribirSumas390_2014(TCasillas390& c, const calculo390::TRedondeo& R, const TSumas390_2014& s);

}  // namespace casillas390_2014
