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

}  // namespace casillas390_2014
