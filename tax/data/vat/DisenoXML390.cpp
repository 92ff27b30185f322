/*
 * Describes the XML body of each Modelo 390 design as a tree of nodes and writes that tree for one
 * record. The small builders make nodes that hold an element name, a reference to a value and a
 * condition for being shown; the larger ones combine them into sections and then into a full body
 * per design. CuerpoDiseno390 hands out the body, built once and shared, and EscribirNodos390
 * walks it, reading values from the record as it goes. The trees hold references and no amounts,
 * so one tree serves any number of records. The order of nodes in a vector is the order of
 * elements in the XML, and one box number can mean different things in different designs.
 */
#include "tax/data/vat/DisenoXML390.h"

#include <cstddef>

#include "common/NormalizacionCampos.h"
#include "tax/data/FuncionesXML.h"
#include "tax/data/ModelosPDF_XML.h"

namespace {

// One int addresses two stores: a reference strictly between kN390 and kT390 is an entry of
// Numeros, anything else is a box of Importes. N(6) therefore reads Numeros(6), while a plain 47
// reads box 47.
double importe(const RegistroModelo390& r, int Ref) {
  return Ref > kN390 && Ref < kT390 ? r.Numeros(Ref - kN390) : r.Importes(Ref);
}

QString texto(const RegistroModelo390& r, int Ref) { return r.Textos(Ref - kT390); }

// Decides whether a node appears at all. One reference that is not 0, or not empty for texts, is
// enough; negative amounts count as present. With an empty Refs list both conditional cases give
// false.
bool seEscribe(const RegistroModelo390& r, const TNodo390& n) {
  switch (n.Cuando) {
    case TNodo390::TCuando::Siempre:
      return true;
    case TNodo390::TCuando::AlgunImporte:
      for (int ref : n.Refs)
        if (importe(r, ref) != 0.0) return true;
      return false;
    case TNodo390::TCuando::AlgunTexto:
      for (int ref : n.Refs)
        if (!texto(r, ref).isEmpty()) return true;
      return false;
  }
  return false;
}

}  // namespace

void EscribirNodos390(TEscritorXML& x, const RegistroModelo390& r, const std::vector<TNodo390>& Nodos) {
  for (const TNodo390& n : Nodos) {
    // The condition is tested before going down, so a hidden group hides its children even when
    // their own values are not 0. The reverse does not hold: a shown group whose children are all
    // hidden still gets its opening and closing tags.
    if (!seEscribe(r, n)) continue;
    switch (n.Clase) {
      case TNodo390::TClase::Grupo:
        x.AbrirEtiqueta(n.Nombre);
        EscribirNodos390(x, r, n.Hijos);
        x.CerrarEtiqueta(n.Nombre);
        break;
      case TNodo390::TClase::Importe:
        x.EscribirElemento(n.Nombre, ImporteXML390(importe(r, n.Ref)));
        break;
      case TNodo390::TClase::Texto:
        // Three ways to write a text: type 0 sends it as read from the record, Previo normalises
        // it here and writes the result as a plain element, and otherwise the writer is given the
        // type and width to format it itself.
        if (n.Tipo == 0)
          x.EscribirElemento(n.Nombre, texto(r, n.Ref));
        else if (n.Previo)
          x.EscribirElemento(n.Nombre, NormalizarTexto(texto(r, n.Ref), n.Tipo, n.Ancho));
        else
          x.EscribirElementoFormateado(n.Nombre, texto(r, n.Ref), n.Tipo, n.Ancho);
        break;
      case TNodo390::TClase::Literal:
        x.EscribirElemento(n.Nombre, n.Valor);
        break;
    }
  }
}

namespace Nodos390 {

TNodo390 Importe(const char* Nombre, int Ref) {
  TNodo390 n;
  n.Clase = TNodo390::TClase::Importe;
  n.Nombre = QString::fromLatin1(Nombre);
  n.Ref = Ref;
  return n;
}

// Value and condition share the same reference, so the element disappears exactly when its own
// amount is 0.
TNodo390 ImporteNoCero(const char* Nombre, int Ref) {
  TNodo390 n = Importe(Nombre, Ref);
  n.Cuando = TNodo390::TCuando::AlgunImporte;
  n.Refs = {Ref};
  return n;
}

TNodo390 Texto(const char* Nombre, int Ref, int Tipo, int Ancho, bool Previo) {
  TNodo390 n;
  n.Clase = TNodo390::TClase::Texto;
  n.Nombre = QString::fromLatin1(Nombre);
  n.Ref = Ref;
  n.Tipo = Tipo;
  n.Ancho = Ancho;
  n.Previo = Previo;
  return n;
}

TNodo390 Literal(const char* Nombre, const QString& Valor) {
  TNodo390 n;
  n.Clase = TNodo390::TClase::Literal;
  n.Nombre = QString::fromLatin1(Nombre);
  n.Valor = Valor;
  return n;
}

// Sets neither Clase nor Cuando, so a plain group depends on the defaults of TNodo390. GrupoSi and
// GrupoSiTexto start from it and add a condition.
TNodo390 Grupo(const char* Nombre, std::vector<TNodo390> Hijos) {
  TNodo390 n;
  n.Nombre = QString::fromLatin1(Nombre);
  n.Hijos = std::move(Hijos);
  return n;
}

TNodo390 GrupoSi(const char* Nombre, std::vector<int> Refs, std::vector<TNodo390> Hijos) {
  TNodo390 n = Grupo(Nombre, std::move(Hijos));
  n.Cuando = TNodo390::TCuando::AlgunImporte;
  n.Refs = std::move(Refs);
  return n;
}

TNodo390 GrupoSiTexto(const char* Nombre, std::vector<int> Refs, std::vector<TNodo390> Hijos) {
  TNodo390 n = Grupo(Nombre, std::move(Hijos));
  n.Cuando = TNodo390::TCuando::AlgunTexto;
  n.Refs = std::move(Refs);
  return n;
}

// Shown by its base alone: a quota with a base of 0 is not written. The base is also the first
// entry of Refs, which is where Tipos looks for it.
TNodo390 Tipo(const char* Nombre, int Base, int Cuota) {
  return GrupoSi(Nombre, {Base}, {Importe("BI", Base), Importe("Cuota", Cuota)});
}

// The outer group is shown when the base of at least one subgroup is not 0. For the pair Tipo16 on
// 13 and Tipo18 on 539 the condition becomes {13, 539}. Each subgroup must have a non-empty Refs,
// as those made by Tipo do; a plain Grupo has none and front() on it would be undefined. The bases
// are collected before Subgrupos is moved away.
TNodo390 Tipos(const char* Nombre, std::vector<TNodo390> Subgrupos) {
  std::vector<int> bases;
  for (const TNodo390& s : Subgrupos) bases.push_back(s.Refs.front());
  return GrupoSi(Nombre, std::move(bases), std::move(Subgrupos));
}

// Unlike Tipo, a quota without a base is enough to show it. The two amounts sit inside an inner
// element TipoX, for lines that have no rate of their own.
TNodo390 Par(const char* Nombre, int Base, int Cuota) {
  return GrupoSi(Nombre, {Base, Cuota}, {Grupo("TipoX", {Importe("BI", Base), Importe("Cuota", Cuota)})});
}

// The same condition as Par, but the two amounts hang directly from the group.
TNodo390 ParDirecto(const char* Nombre, int Base, int Cuota) {
  return GrupoSi(Nombre, {Base, Cuota}, {Importe("BI", Base), Importe("Cuota", Cuota)});
}

}  // namespace Nodos390

namespace {

using namespace Nodos390;

// Builds a reference to Numeros. Entries start at 1, since N(0) equals kN390 and importe would
// read it as a box.
constexpr int N(int n) { return kN390 + n; }
constexpr int T(int n) { return kT390 + n; }

// The five rates of the design and, for each group, the boxes of base and
// quota of every rate in that order.
constexpr const char* kTipos2010[5] = {"Tipo4", "Tipo7", "Tipo8", "Tipo16", "Tipo18"};

// For rate i of kTipos2010 the base is Cajas[2 * i] and the quota Cajas[2 * i + 1]. In
// RegOrdinario, Tipo8 has i = 2 and so boxes 527 and 528.
struct TCincoTipos {
  const char* Grupo;
  int Cajas[10];
};

// The name is both the XML element and the key that cincoTipos searches for. Boxes are not
// consecutive across rates, so each pair is spelled out.
constexpr TCincoTipos kCincoTipos2010[] = {
    {"RegOrdinario", {1, 2, 3, 4, 527, 528, 5, 6, 529, 530}},
    {"OpIntragrupo", {500, 501, 502, 503, 531, 532, 504, 505, 533, 534}},
    {"RegBienesUsados", {7, 8, 9, 10, 535, 536, 11, 12, 537, 538}},
    {"AdqIntracomBienes", {21, 22, 23, 24, 541, 542, 25, 26, 543, 544}},
    {"AdqIntracomServicios", {545, 546, 547, 548, 549, 550, 551, 552, 553, 554}},
    {"OpInterioresBienesServiciosCorrientes", {190, 191, 192, 193, 555, 556, 194, 195, 557, 558}},
    {"OpIntragrupoCorrientes", {506, 507, 508, 509, 559, 560, 510, 511, 561, 562}},
    {"OpInterioresBienesInversion", {196, 197, 198, 199, 563, 564, 200, 201, 565, 566}},
    {"OpIntragrupoBienesInversion", {514, 515, 516, 517, 567, 568, 518, 519, 569, 570}},
    {"ImportacionesBienesCorrientes", {202, 203, 204, 205, 571, 572, 206, 207, 573, 574}},
    {"ImportacionesBienesInversion", {208, 209, 210, 211, 575, 576, 212, 213, 577, 578}},
    {"AdqIntracomunitariasBienesCorrientes", {214, 215, 216, 217, 579, 580, 218, 219, 581, 582}},
    {"AdqIntracomunitariasBienesInversion", {220, 221, 222, 223, 583, 584, 224, 225, 585, 586}},
    {"AdqIntracomunitariasServicios", {587, 588, 589, 590, 591, 592, 593, 594, 595, 596}},
};

// The deduction groups: the five-rate group of the same name, written on
// its total's base box, ending with Total.
struct TDeduccion {
  // Must be spelled exactly as in kCincoTipos2010, because regGeneral finds the rate boxes through
  // it.
  const char* Grupo;
  int Base;
  int Cuota;
};
// The order of the entries is the order of the deduction groups in the XML.
constexpr TDeduccion kDeducciones2010[] = {
    {"OpInterioresBienesServiciosCorrientes", 48, 49}, {"OpIntragrupoCorrientes", 512, 513},
    {"OpInterioresBienesInversion", 50, 51},           {"OpIntragrupoBienesInversion", 520, 521},
    {"ImportacionesBienesCorrientes", 52, 53},         {"ImportacionesBienesInversion", 54, 55},
    {"AdqIntracomunitariasBienesCorrientes", 56, 57},  {"AdqIntracomunitariasBienesInversion", 58, 59},
    {"AdqIntracomunitariasServicios", 597, 598},
};

// The simplified regime's activities: heading, units of module 1, box of
// module 1, then the boxes and numbers of the closing elements.
struct TActividadSimplificada {
  // The fields mix text references, number references and plain boxes, all of type int. The tables
  // fill them by position, so a swapped pair would compile and read the wrong store or box.
  int Epigrafe;
  // First of seven consecutive references, one per module: N(6) stands for N(6) to N(12), and the
  // second activity goes on at N(13).
  int Unidades;
  // First of seven consecutive boxes in the same way: 633 covers modules 1 to 7 in boxes 633 to
  // 639.
  int Modulos;
  int CuotaDevengada, CuotaSoportada, IndiceCorrector, Resultado, PorcCuotaMinima, DevCuotaSopOtrosPaises,
      CuotaMinima, CuotaRegSimplificado;
};
constexpr TActividadSimplificada kActividades2010[] = {
    {T(73), N(6), 633, 640, 641, N(20), 642, N(21), 643, 644, 645},
    {T(74), N(13), 646, 653, 654, N(22), 655, N(23), 656, 657, 658},
    {T(75), N(24), 659, 666, 667, N(31), 668, N(32), 669, 670, 671},
    {T(76), N(33), 672, 679, 680, N(40), 681, N(41), 682, 683, 684},
};

// The pro-rata lines: activity, CNAE, the two amounts, kind, percentage.
struct TProrrata {
  // Actividad, CNAE and Tipo are text references, the two amounts are boxes and Porc is a number
  // reference.
  int Actividad, CNAE, ImpOper, ImpOperConDrchoDed, Tipo, Porc;
};
constexpr TProrrata kProrratas2010[] = {
    {T(46), T(55), 115, 116, T(64), N(47)}, {T(47), T(56), 927, 928, T(65), N(48)},
    {T(48), T(57), 929, 906, T(66), N(49)}, {T(49), T(58), 907, 908, T(67), N(50)},
    {T(50), T(59), 909, 934, T(68), N(51)},
};

std::vector<TNodo390> subgruposTipos(const TCincoTipos& g) {
  std::vector<TNodo390> s;
  for (int i = 0; i < 5; ++i) s.push_back(Tipo(kTipos2010[i], g.Cajas[2 * i], g.Cajas[2 * i + 1]));
  return s;
}

// Linear search by name. A name that is not in the table gets the boxes of the first entry,
// RegOrdinario, with no sign of failure, so a new deduction group needs its row in both tables.
const TCincoTipos& cincoTipos(const char* Grupo) {
  for (const TCincoTipos& g : kCincoTipos2010)
    if (qstrcmp(g.Grupo, Grupo) == 0) return g;
  return kCincoTipos2010[0];
}

TNodo390 tiposDe(const char* Grupo) { return Tipos(Grupo, subgruposTipos(cincoTipos(Grupo))); }

std::vector<TNodo390> hojasNoCero(std::initializer_list<std::pair<const char*, int>> Hojas) {
  std::vector<TNodo390> v;
  for (const auto& [nombre, ref] : Hojas) v.push_back(ImporteNoCero(nombre, ref));
  return v;
}

// Both ends are included: rango(74, 79) gives six boxes. If Desde is greater than Hasta the list
// is empty, and a group conditioned on it would not be shown.
std::vector<int> rango(int Desde, int Hasta) {
  std::vector<int> v;
  for (int i = Desde; i <= Hasta; ++i) v.push_back(i);
  return v;
}

// A deduction group: its rate subgroups, then its total of base and quota;
// shown when the base is not 0.
TNodo390 grupoDeduccion(const char* Nombre, int Base, int Cuota, std::vector<TNodo390> Hijos) {
  // Appended after the rates so that Total closes the group. Its two amounts are written even when
  // they are 0, once the group itself is shown.
  Hijos.push_back(Grupo("Total", {Importe("BI", Base), Importe("Cuota", Cuota)}));
  // The total's base decides, not the rates: with that box at 0, the rate subgroups are not
  // written whatever they hold.
  return GrupoSi(Nombre, {Base}, std::move(Hijos));
}

// The deductions after their groups: the agricultural compensations, the
// rectifications and regularisations shown when not 0 (the pro-rata's
// with Prorrata) and the sum.
void cerrarDeducciones(std::vector<TNodo390>& d, bool Prorrata) {
  // Appends to the caller's list, so it has to run after the deduction groups have been added;
  // otherwise the sum would not come last.
  d.push_back(Par("ComRegAgricGanadPesca", 60, 61));
  d.push_back(ImporteNoCero("RectifDeducciones", 62));
  d.push_back(ImporteNoCero("RegularizInversiones", 63));
  if (Prorrata) d.push_back(ImporteNoCero("RegularizPorcProrrata", 522));
  // Has no condition of its own, so it appears whenever the Deducciones group does.
  d.push_back(Importe("SumDeducciones", 64));
}

// The general regime: bases and quotas (shown with box 47), deductions
// (shown with box 64, and 522 where the design shows the pro-rata's
// regularisation) and the result.
TNodo390 regGeneralDe(std::vector<TNodo390> Bases, std::vector<TNodo390> Deducciones, bool Con522) {
  // Box 522 has to be in both lists when Con522 is set: the outer group is tested first, and
  // without 522 there a regularisation standing alone would never reach Deducciones. Bases whose
  // quotas add up to 0 in box 47 are not shown, even if single boxes are filled.
  return GrupoSi("RegGeneral", Con522 ? std::vector<int>{47, 522, 64} : std::vector<int>{47, 64},
                 {GrupoSi("BaseImponibleyCuota", {47}, std::move(Bases)),
                  GrupoSi("Deducciones", Con522 ? std::vector<int>{522, 64} : std::vector<int>{64},
                          std::move(Deducciones)),
                  Importe("ResRegGeneral", 65)});
}

TNodo390 regGeneral() {
  // Travel agencies have two rates here and surcharges four of their own, so these are written out
  // instead of being taken from the five-rate table. The sequence of the list is the sequence in
  // the XML.
  std::vector<TNodo390> bases{tiposDe("RegOrdinario"), tiposDe("OpIntragrupo"), tiposDe("RegBienesUsados"),
                              Tipos("RegAgViajes", {Tipo("Tipo16", 13, 14), Tipo("Tipo18", 539, 540)}),
                              tiposDe("AdqIntracomBienes"), tiposDe("AdqIntracomServicios"),
                              Par("IVAdevengadoInversionSP", 27, 28), Par("ModBasesyCuotas", 29, 30),
                              Par("ModBasesyCuotasConcursoAcreedores", 31, 32), Par("TotalBasesyCuotasIVA", 33, 34),
                              Tipos("RecargoEquivalencia", {Tipo("Tipo05", 35, 36), Tipo("Tipo1", 37, 38),
                                                            Tipo("Tipo4", 39, 40), Tipo("Tipo175", 41, 42)}),
                              Par("ModRecargoEquivalencia", 43, 44),
                              Par("ModRecargoEquivalenciaConcursoAcreedores", 45, 46), Importe("TotalCuotasIVA", 47)};
  std::vector<TNodo390> deducciones;
  // Each group takes its total from kDeducciones2010 and its five rates from the table entry with
  // the same name.
  for (const TDeduccion& d : kDeducciones2010)
    deducciones.push_back(grupoDeduccion(d.Grupo, d.Base, d.Cuota, subgruposTipos(cincoTipos(d.Grupo))));
  cerrarDeducciones(deducciones, true);
  return regGeneralDe(std::move(bases), std::move(deducciones), true);
}

// The simplified regime of a design: its activities, the first box of its
// agricultural groups' sources (VolIngresos of the first is Agricola + 1)
// and, when not 0, the box that module 2 of the first activity reads in
// place of its own.
// Crudo (2004): the heading as stored and the modules without their number.
TNodo390 regSimplificado(const TActividadSimplificada (&Actividades)[4], int Agricola, int Modulo2Primera,
                         bool Crudo = false) {
  std::vector<TNodo390> hijos;
  for (const TActividadSimplificada& a : Actividades) {
    // Outside Crudo the heading is normalised with type 11 and width 5 before it is written.
    std::vector<TNodo390> act{Crudo ? Texto("Epigrafe", a.Epigrafe) : Texto("Epigrafe", a.Epigrafe, 11, 5, true)};
    for (int i = 0; i < 7; ++i) {
      // The address comparison picks out the first activity, and i == 1 is module 2. In the 2009
      // design Modulos is 533, so modules 1 and 3 read 533 and 535, while module 2 reads 304
      // instead of 534. A Modulo2Primera of 0 turns the exception off.
      const int caja = i == 1 && Modulo2Primera && &a == &Actividades[0] ? Modulo2Primera : a.Modulos + i;
      std::vector<TNodo390> modulo{Importe("Unidades", a.Unidades + i), Importe("Importe", caja)};
      // Inserted at the front because NumModulo comes before Unidades in the element.
      if (!Crudo) modulo.insert(modulo.begin(), Literal("NumModulo", QString::number(i + 1)));
      // A module is shown by its units; an amount without units is not written.
      act.push_back(GrupoSi("Modulo", {a.Unidades + i}, std::move(modulo)));
    }
    // The temporary vector lives until the loop ends, so its nodes can be moved out through the
    // non-const reference. The seven-module part is already in act, and these elements follow it.
    for (TNodo390& h : hojasNoCero({{"CuotaDevengada", a.CuotaDevengada},
                                    {"CuotaSoportada", a.CuotaSoportada},
                                    {"IndiceCorrector", a.IndiceCorrector},
                                    {"Resultado", a.Resultado},
                                    {"PorcCuotaMinima", a.PorcCuotaMinima},
                                    {"DevCuotaSopOtrosPaises", a.DevCuotaSopOtrosPaises},
                                    {"CuotaMinima", a.CuotaMinima},
                                    {"CuotaRegSimplificado", a.CuotaRegSimplificado}}))
      act.push_back(std::move(h));
    // The heading text decides: an activity with amounts but an empty heading is left out.
    hijos.push_back(GrupoSiTexto("Actividad", {a.Epigrafe}, std::move(act)));
  }
  // Five agricultural lines, each source in its own run of five boxes. With Agricola = 684 and k =
  // 1 the boxes are 685, 690, 695 and 700, the index is N(42) and the code T(77); k = 5 ends at
  // box 704. A line appears when its code is not empty.
  for (int k = 1; k <= 5; ++k) {
    std::vector<TNodo390> agr{Texto("Codigo", T(76 + k))};
    for (TNodo390& h : hojasNoCero({{"VolIngresos", Agricola + k},
                                    {"IndCuota", N(41 + k)},
                                    {"CuotaDevengada", Agricola + 5 + k},
                                    {"CuotasSoportadas", Agricola + 10 + k},
                                    {"CuotaRegSimplificado", Agricola + 15 + k}}))
      agr.push_back(std::move(h));
    hijos.push_back(GrupoSiTexto("ActAgricGanadForest", {T(76 + k)}, std::move(agr)));
  }
  // The range repeats the boxes of the leaves below, so the group is shown exactly when it has
  // something to contain. A leaf added outside 74 to 79 would need the range changed too.
  hijos.push_back(GrupoSi("IvaDevengado", rango(74, 79),
                          hojasNoCero({{"SumaCuotasNoAgric", 74},
                                       {"SumaCuotasAgric", 75},
                                       {"AdqIntracomunitarias", 76},
                                       {"InversionSujetoPasivo", 77},
                                       {"EntregasActivosFijos", 78},
                                       {"TotalCuota", 79}})));
  hijos.push_back(GrupoSi(
      "IvaDeducible", rango(80, 82),
      hojasNoCero({{"IVASoportadoAdqActivosFijos", 80}, {"RegBienesInversion", 81}, {"SumaDeducciones", 82}})));
  hijos.push_back(Importe("ResRegimenSimplificado", 83));
  // Boxes 74 and 75 alone open the regime. If both are 0, nothing of it is written, not even
  // activities with a heading or the amounts in 76 to 83.
  return GrupoSi("RegSimplificado", {74, 75}, std::move(hijos));
}

// RectDeducciones: one amount up to 2011; from 2014 the base box of the
// group (640 to 642) beside its quota.
TNodo390 grupoDeducible(const char* Nombre, int d, int BaseRectificacion = 0) {
  // The offset d shifts the group by 17 boxes each time: 0, 17 and 34 give the sums in boxes 155,
  // 172 and 189, which also decide whether the group is shown. With d = 17, domestic operations
  // are in 156 to 159 and the rectification quota in 170, paired with box 641 when that base is
  // given. Each inner range covers the bases and quotas of its two pairs.
  return GrupoSi(
      Nombre, {155 + d},
      {GrupoSi("OpInteriores", rango(139 + d, 142 + d),
               {ParDirecto("BienesyServiciosCorrientes", 139 + d, 140 + d),
                ParDirecto("BienesInversion", 141 + d, 142 + d)}),
       GrupoSi("Importaciones", rango(143 + d, 146 + d),
               {ParDirecto("BienesCorrientes", 143 + d, 144 + d), ParDirecto("BienesInversion", 145 + d, 146 + d)}),
       GrupoSi("AdqIntracomunitarias", rango(147 + d, 150 + d),
               {ParDirecto("BienesCorrientes", 147 + d, 148 + d), ParDirecto("BienesInversion", 149 + d, 150 + d)}),
       ParDirecto("CompRegEspAgricGanadPesca", 151 + d, 152 + d),
       BaseRectificacion ? ParDirecto("RectDeducciones", BaseRectificacion, 153 + d)
                         : ImporteNoCero("RectDeducciones", 153 + d),
       ImporteNoCero("RegInversiones", 154 + d), Importe("SumaDeducciones", 155 + d)});
}

TNodo390 liqAnual() {
  // The group has no condition, so its tags are written even when the three amounts are 0.
  return Grupo("LiqAnual", hojasNoCero({{"SumResultados", 84},
                                        {"CompCuotasEjercicioAnterior", 85},
                                        {"ResLiquidacion", 86}}));
}

// The sum of the territories' results: box 605 up to 2011, 999 from 2014.
TNodo390 administraciones(int SumResultados = 605) {
  // The five territory numbers decide. The results in boxes 92 to 94 are not written if those
  // numbers are all 0, whatever the boxes hold.
  return GrupoSi("Administraciones", {N(1), N(2), N(3), N(4), N(5)},
                 hojasNoCero({{"Comun", N(1)},
                              {"Alava", N(2)},
                              {"Guipuzcoa", N(3)},
                              {"Vizcaya", N(4)},
                              {"Navarra", N(5)},
                              {"SumResultados", SumResultados},
                              {"ResTerrComun", 92},
                              {"ComCuotasEjercicioAnteriorTerrComun", 93},
                              {"ResLiqAnualTerrComun", 94}}));
}

TNodo390 resLiquidaciones() {
  // The outer element has no condition and the inner one has, so with all five boxes at 0 an empty
  // ResLiquidaciones remains.
  return Grupo("ResLiquidaciones", {GrupoSi("PerNoRegGrupos", {95, 96, 524, 97, 98},
                                            hojasNoCero({{"TotIngresosIVA", 95},
                                                         {"TotDevIVA_SP_RegDevMensual", 96},
                                                         {"TotDevAdqElemTrans", 524},
                                                         {"ImporteACompensarUltimoPeriodo", 97},
                                                         {"ImporteADevolverUltimoPeriodo", 98}}))});
}

// From 2014 the cash-basis operations (653) follow the general regime's.
TNodo390 volOperaciones(bool ConCriterioCaja = false) {
  // The total in box 108 decides for the whole group: if it is 0, the single volumes are not
  // written, even where they cancel each other out.
  TNodo390 g = GrupoSi("VolOperaciones", {108},
                 hojasNoCero({{"OpRegGeneral", 99},
                              {"EntregasIntracomunitariasExentas", 103},
                              {"ExportacionesExentasConDrchoDeduccion", 104},
                              {"OpExentasSinDrchoDeduccion", 105},
                              {"OpNoSujetas", 110},
                              {"EntregasBienesInstalacionOtrosEM", 112},
                              {"OpRegSimplificado", 100},
                              {"OpRegEspAgricPescGanad", 101},
                              {"OpRegEspRecEquivalencia", 102},
                              {"OpRegEspBienesUsados", 227},
                              {"OpRegEspAgViajes", 228},
                              {"EntregasBienesInmuebles", 106},
                              {"EntregasBienesInversion", 107},
                              {"TotalVolOp", 108}}));
  // Position 1 is right after OpRegGeneral, so the insertion relies on that leaf being first. Box
  // 653 does not enter the condition of the group, which stays on 108.
  if (ConCriterioCaja) g.Hijos.insert(g.Hijos.begin() + 1, ImporteNoCero("OpRegEspCriterioCaja", 653));
  return g;
}

TNodo390 opEspecificas() {
  // The condition lists the same seven boxes as the leaves. A leaf added without its box here
  // would not open the group by itself.
  return GrupoSi("OpEspecificas", {230, 109, 231, 232, 111, 113, 523},
                 hojasNoCero({{"AdqInterioresExentas", 230},
                              {"AdqIntracomunitariasExentas", 109},
                              {"ImportacionesExentas", 231},
                              {"BasesIVASoportadoNoDeducible", 232},
                              {"OpSujetas", 111},
                              {"EntregasInteriores", 113},
                              {"ServInversionSP", 523}}));
}

// N is the number of lines, deduced from the table: five or nine depending on the design. Inside
// this template it hides the helper N(int), so number references must come ready-made from the
// table.
template <std::size_t N>
TNodo390 prorratas(const TProrrata (&Lineas)[N]) {
  std::vector<TNodo390> pro;
  std::vector<int> actividades;
  for (const TProrrata& p : Lineas) {
    actividades.push_back(p.Actividad);
    // The activity text decides whether a line is shown. Once it is, both amounts and the
    // percentage are written even when 0.
    pro.push_back(GrupoSiTexto("Pro", {p.Actividad},
                               {Texto("Actividad", p.Actividad, 7, 40), Texto("CNAE", p.CNAE, 3, 3),
                                Importe("ImpOper", p.ImpOper), Importe("ImpOperConDrchoDed", p.ImpOperConDrchoDed),
                                Texto("Tipo", p.Tipo), Importe("Porc", p.Porc)}));
  }
  // The activity references of all lines form the outer condition, so one named activity is enough
  // to open Prorratas.
  return GrupoSiTexto("Prorratas", std::move(actividades), std::move(pro));
}

std::vector<TNodo390> cuerpo2010() {
  // The argument 684 places the first agricultural box at 685, right after 684, the last box of
  // the fourth activity. The 0 leaves module 2 of the first activity in its own box.
  return {regGeneral(),
          regSimplificado(kActividades2010, 684, 0),
          liqAnual(),
          administraciones(),
          resLiquidaciones(),
          volOperaciones(),
          opEspecificas(),
          prorratas(kProrratas2010),
          grupoDeducible("IVADeducibleGrupo1", 0),
          grupoDeducible("IVADeducibleGrupo2", 17),
          grupoDeducible("IVADeducibleGrupo3", 34)};
}

// The 2009 design: three rates (4, 7, 16), each quota box after its base.
TNodo390 tresTipos(const char* Grupo, int Base4, int Base7, int Base16) {
  // Relies on the quota being in the box after the base: 1, 3 and 5 give the pairs 1/2, 3/4 and
  // 5/6. Groups with other layouts cannot use it.
  return Tipos(Grupo, {Tipo("Tipo4", Base4, Base4 + 1), Tipo("Tipo7", Base7, Base7 + 1),
                       Tipo("Tipo16", Base16, Base16 + 1)});
}

// Also used by the designs up to 2008, which filter it by box number. Its order must match
// kBasesDeducciones2009, since regGeneral2009 reads both with one index.
constexpr TDeduccion kDeducciones2009[] = {
    {"OpInterioresBienesServiciosCorrientes", 48, 49}, {"OpIntragrupoCorrientes", 512, 513},
    {"OpInterioresBienesInversion", 50, 51},           {"OpIntragrupoBienesInversion", 520, 521},
    {"ImportacionesBienesCorrientes", 52, 53},         {"ImportacionesBienesInversion", 54, 55},
    {"AdqIntracomunitariasBienesCorrientes", 56, 57},  {"AdqIntracomunitariasBienesInversion", 58, 59},
};
// The bases at 4, 7 and 16 % of each deduction group, in the same order.
constexpr int kBasesDeducciones2009[8][3] = {{190, 192, 194}, {506, 508, 510}, {196, 198, 200}, {514, 516, 518},
                                             {202, 204, 206}, {208, 210, 212}, {214, 216, 218}, {220, 222, 224}};

// Module 2 of the first activity reads box 304: box 534 is the fifth
// pro-rata line's.
constexpr TActividadSimplificada kActividades2009[] = {
    {T(73), N(6), 533, 540, 541, N(20), 542, N(21), 543, 544, 545},
    {T(74), N(13), 546, 553, 554, N(22), 555, N(23), 556, 557, 558},
    {T(75), N(24), 559, 566, 567, N(31), 568, N(32), 569, 570, 571},
    {T(76), N(33), 572, 579, 580, N(40), 581, N(41), 582, 583, 584},
};
constexpr int kModulo2Actividad1_2009 = 304;

constexpr TProrrata kProrratas2009[] = {
    {T(46), T(55), 115, 116, T(64), N(47)}, {T(47), T(56), 527, 528, T(65), N(48)},
    {T(48), T(57), 529, 606, T(66), N(49)}, {T(49), T(58), 607, 608, T(67), N(50)},
    {T(50), T(59), 609, 534, T(68), N(51)},
};

TNodo390 regGeneral2009() {
  std::vector<TNodo390> bases{tresTipos("RegOrdinario", 1, 3, 5),
                              tresTipos("OpIntragrupo", 500, 502, 504),
                              tresTipos("RegBienesUsados", 7, 9, 11),
                              Tipos("RegAgViajes", {Tipo("Tipo16", 13, 14)}),
                              tresTipos("AdqIntracomBienes", 21, 23, 25),
                              Par("IVAdevengadoInversionSP", 27, 28),
                              Par("ModBasesyCuotas", 29, 30),
                              Par("ModBasesyCuotasConcursoAcreedores", 31, 32),
                              Par("TotalBasesyCuotasIVA", 33, 34),
                              Tipos("RecargoEquivalencia", {Tipo("Tipo05", 35, 36), Tipo("Tipo1", 37, 38),
                                                            Tipo("Tipo4", 39, 40), Tipo("Tipo175", 41, 42)}),
                              Par("ModRecargoEquivalencia", 43, 44),
                              Par("ModRecargoEquivalenciaConcursoAcreedores", 45, 46),
                              Importe("TotalCuotasIVA", 47)};
  std::vector<TNodo390> deducciones;
  for (int g = 0; g < 8; ++g) {
    const TDeduccion& d = kDeducciones2009[g];
    const int* b = kBasesDeducciones2009[g];
    // tresTipos is called just for its three rate subgroups. The group it wraps them in is
    // dropped, because grupoDeduccion makes its own, shown by the total's base.
    deducciones.push_back(grupoDeduccion(d.Grupo, d.Base, d.Cuota, tresTipos(d.Grupo, b[0], b[1], b[2]).Hijos));
  }
  cerrarDeducciones(deducciones, true);
  // Boxes 47 and 64 decide whether the groups are shown. Box 522 has its own leaf in the
  // deductions but is not part of those conditions.
  return regGeneralDe(std::move(bases), std::move(deducciones), false);
}

std::vector<TNodo390> cuerpo2009() {
  // Agricultural boxes start at 585 here, after box 584 of the fourth activity, and module 2 of
  // the first activity is redirected to box 304.
  return {regGeneral2009(),
          regSimplificado(kActividades2009, 584, kModulo2Actividad1_2009),
          liqAnual(),
          administraciones(),
          resLiquidaciones(),
          volOperaciones(),
          opEspecificas(),
          prorratas(kProrratas2009)};
}

// The designs of 2004 to 2008: the deduction groups hold their Total only,
// module 2 of the first activity is in its own box (534), the settlements'
// summary is flat and there are nine pro-rata lines. 2008 adds the
// intra-group operations, the regularisation by the final pro-rata (522)
// and the investment services of the specific operations (523); 2004 and
// 2005 name the insolvency groups after bankruptcy and suspension.
TNodo390 regGeneralHasta2008(int Diseno) {
  // The two flags split the designs in three: 2005 and earlier, 2006, and 2008. The callers pass
  // 2005, 2006 or 2008; the 2004 body also passes 2005.
  const bool De2008 = Diseno >= 2008;
  const bool Quiebras = Diseno <= 2005;
  std::vector<TNodo390> bases{tresTipos("RegOrdinario", 1, 3, 5)};
  if (De2008) bases.push_back(tresTipos("OpIntragrupo", 500, 502, 504));
  // The intra-group operations have to stand between the ordinary regime and the used goods, which
  // is why the list is built in two steps. The loop moves the nodes out of a temporary vector that
  // lives until the loop ends.
  for (TNodo390& b : std::vector<TNodo390>{tresTipos("RegBienesUsados", 7, 9, 11),
                                           Tipos("RegAgViajes", {Tipo("Tipo16", 13, 14)}),
                                           tresTipos("AdqIntracomBienes", 21, 23, 25),
                                           Par("IVAdevengadoInversionSP", 27, 28),
                                           Par("ModBasesyCuotas", 29, 30),
                                           Par(Quiebras ? "ModBasesyCuotasQuiebrasSuspensiones"
                                                        : "ModBasesyCuotasConcursoAcreedores",
                                               31, 32),
                                           Par("TotalBasesyCuotasIVA", 33, 34),
                                           Tipos("RecargoEquivalencia", {Tipo("Tipo05", 35, 36), Tipo("Tipo1", 37, 38),
                                                                         Tipo("Tipo4", 39, 40), Tipo("Tipo175", 41, 42)}),
                                           Par("ModRecargoEquivalencia", 43, 44),
                                           Par(Quiebras ? "ModRecargoEquivalenciaQuiebrasySuspensiones"
                                                        : "ModRecargoEquivalenciaConcursoAcreedores",
                                               45, 46),
                                           Importe("TotalCuotasIVA", 47)})
    bases.push_back(std::move(b));
  std::vector<TNodo390> deducciones;
  for (const TDeduccion& d : kDeducciones2009) {
    if (!De2008 && (d.Base == 512 || d.Base == 520)) continue;
    // With no rate subgroups the group holds just its Total.
    deducciones.push_back(grupoDeduccion(d.Grupo, d.Base, d.Cuota, {}));
  }
  cerrarDeducciones(deducciones, De2008);
  return regGeneralDe(std::move(bases), std::move(deducciones), false);
}

TNodo390 resLiquidacionesHasta2008() {
  // Box 524 is left out because in these designs it holds an amount of the fifth pro-rata line.
  return Grupo("ResLiquidaciones", hojasNoCero({{"TotIngresosIVA", 95},
                                                {"TotDevIVA_SP_RegExpyOPEconom", 96},
                                                {"ImporteACompensarUltimoPeriodo", 97},
                                                {"ImporteADevolverUltimoPeriodo", 98}}));
}

TNodo390 opEspecificas2006() {
  // Box 523 is absent from both the condition and the leaves: in this design it is the first
  // amount of the fifth pro-rata line.
  return GrupoSi("OpEspecificas", {230, 109, 231, 232, 111, 113},
                 hojasNoCero({{"AdqInterioresExentas", 230},
                              {"AdqIntracomunitariasExentas", 109},
                              {"ImportacionesExentas", 231},
                              {"BasesIVASoportadoNoDeducible", 232},
                              {"OpSujetas", 111},
                              {"EntregasInteriores", 113}}));
}

// 2004 and 2005: the volume with the ordinary regime's box 226 and without
// the operations 110 and 112, which go to the specific operations.
TNodo390 volOperaciones2005() {
  return GrupoSi("VolOperaciones", {108},
                 hojasNoCero({{"OpRegGeneral", 99},
                              {"OpRegSimplificado", 100},
                              {"OpRegEspAgricPescGanad", 101},
                              {"OpRegOrd", 226},
                              {"OpRegEspBienesUsados", 227},
                              {"OpRegEspAgViajes", 228},
                              {"OpRegEspRecEquivalencia", 102},
                              {"EntregasIntracomunitariasExentas", 103},
                              {"ExportacionesExentasConDrchoDeduccion", 104},
                              {"OpExentasSinDrchoDeduccion", 105},
                              {"EntregasBienesInmuebles", 106},
                              {"EntregasBienesInversion", 107},
                              {"TotalVolOp", 108}}));
}

TNodo390 opEspecificas2005() {
  // Boxes 110 and 112 count in the condition too, so either of them alone opens the group.
  return GrupoSi("OpEspecificas", {230, 109, 231, 232, 110, 111, 112, 113},
                 hojasNoCero({{"AdqInterioresExentas", 230},
                              {"AdqIntracomunitariasExentas", 109},
                              {"ImportacionesExentas", 231},
                              {"BasesIVASoportadoNoDeducible", 232},
                              {"OpNoSujetas", 110},
                              {"OpSujetas", 111},
                              {"EntregasBienesInstalacionOtrosEM", 112},
                              {"EntregasInteriores", 113}}));
}

constexpr TProrrata kProrratas2008[] = {
    {T(46), T(55), 115, 116, T(64), N(47)}, {T(47), T(56), 517, 518, T(65), N(48)},
    {T(48), T(57), 519, 606, T(66), N(49)}, {T(49), T(58), 607, 608, T(67), N(50)},
    {T(50), T(59), 609, 524, T(68), N(51)}, {T(51), T(60), 525, 526, T(69), N(52)},
    {T(52), T(61), 527, 528, T(70), N(53)}, {T(53), T(62), 529, 530, T(71), N(54)},
    {T(54), T(63), 531, 532, T(72), N(55)},
};
// 2004 to 2007 read lines 3 to 5 from boxes 519 to 524 in order.
constexpr TProrrata kProrratas2006[] = {
    {T(46), T(55), 115, 116, T(64), N(47)}, {T(47), T(56), 517, 518, T(65), N(48)},
    {T(48), T(57), 519, 520, T(66), N(49)}, {T(49), T(58), 521, 522, T(67), N(50)},
    {T(50), T(59), 523, 524, T(68), N(51)}, {T(51), T(60), 525, 526, T(69), N(52)},
    {T(52), T(61), 527, 528, T(70), N(53)}, {T(53), T(62), 529, 530, T(71), N(54)},
    {T(54), T(63), 531, 532, T(72), N(55)},
};

std::vector<TNodo390> cuerpo2008() {
  // Shares the activities table of 2009 but passes 0 for the exception, so module 2 of the first
  // activity reads box 534. That box is free here, as the pro-rata lines end at 532.
  return {regGeneralHasta2008(2008),
          regSimplificado(kActividades2009, 584, 0),
          liqAnual(),
          administraciones(),
          resLiquidacionesHasta2008(),
          volOperaciones(),
          opEspecificas(),
          prorratas(kProrratas2008)};
}

std::vector<TNodo390> cuerpo2006() {
  // The general regime, the specific operations and the pro-rata table must change together: boxes
  // 520, 522 and 523 belong to the pro-rata lines in this design.
  return {regGeneralHasta2008(2006),
          regSimplificado(kActividades2009, 584, 0),
          liqAnual(),
          administraciones(),
          resLiquidacionesHasta2008(),
          volOperaciones(),
          opEspecificas2006(),
          prorratas(kProrratas2006)};
}

// 2005 and 2004: the 2006-2007 body with the insolvency names of their
// years and their volume and specific operations; 2004 also writes the
// headings as stored and the modules without their number.
std::vector<TNodo390> cuerpo2005(bool De2004) {
  // The general regime is asked for with 2005 in both cases, since the two years do not differ
  // there. De2004 reaches the simplified regime alone, as its Crudo argument.
  return {regGeneralHasta2008(2005),
          regSimplificado(kActividades2009, 584, 0, De2004),
          liqAnual(),
          administraciones(),
          resLiquidacionesHasta2008(),
          volOperaciones2005(),
          opEspecificas2005(),
          prorratas(kProrratas2006)};
}

// The design from 2014: three rates (4, 10, 21) on the accrued side, the
// cash-basis group, the seven rates of the deductions and the pairs of the
// intra-group rectifications and the cash-basis operations. The design of
// 2012 and 2013 adds 8 and 18 % to the accrued rates (Bases8y18, when
// given) and has none of the cash-basis and intra-group rectification
// blocks.
TNodo390 tiposDevengo2014(const char* Grupo, std::initializer_list<int> Bases,
                          std::initializer_list<int> Bases8y18 = {}) {
  static const char* const nombres[] = {"Tipo4", "Tipo10", "Tipo21"};
  // The extra rates count when exactly two bases are given; any other number is ignored. The
  // pointer goes into the caller's list, which outlives this call.
  const int* b8 = Bases8y18.size() == 2 ? Bases8y18.begin() : nullptr;
  std::vector<TNodo390> s;
  int i = 0;
  // Puts the extra rates in ascending place. With {1, 3, 5} and {527, 529} the order is Tipo4 on
  // 1/2, Tipo8 on 527/528, Tipo10 on 3/4, Tipo18 on 529/530 and Tipo21 on 5/6. Bases may hold at
  // most three entries, the length of nombres.
  for (int b : Bases) {
    if (b8 && i == 1) s.push_back(Tipo("Tipo8", b8[0], b8[0] + 1));
    if (b8 && i == 2) s.push_back(Tipo("Tipo18", b8[1], b8[1] + 1));
    s.push_back(Tipo(nombres[i++], b, b + 1));
  }
  return Tipos(Grupo, std::move(s));
}

// Total is the base box of the group's total and its quota is the next box: 48 and 49, or 597 and
// 598.
struct TSieteTipos {
  const char* Grupo;
  int Total;
  int Bases[7];  // 4, 7, 8, 10, 16, 18 and 21 %: each quota box after its base
};
// Shared by the designs of 2012 and 2014. It takes up box 605 for a base at 21 %, the box that
// earlier designs use for the sum of the territories; hence the 999 passed to administraciones.
constexpr TSieteTipos kDeducciones2014[] = {
    {"OpInterioresBienesServiciosCorrientes", 48, {190, 192, 555, 603, 194, 557, 605}},
    {"OpIntragrupoCorrientes", 512, {506, 508, 559, 607, 510, 561, 609}},
    {"OpInterioresBienesInversion", 50, {196, 198, 563, 611, 200, 565, 613}},
    {"OpIntragrupoBienesInversion", 520, {514, 516, 567, 615, 518, 569, 617}},
    {"ImportacionesBienesCorrientes", 52, {202, 204, 571, 619, 206, 573, 621}},
    {"ImportacionesBienesInversion", 54, {208, 210, 575, 623, 212, 577, 625}},
    {"AdqIntracomunitariasBienesCorrientes", 56, {214, 216, 579, 627, 218, 581, 629}},
    {"AdqIntracomunitariasBienesInversion", 58, {220, 222, 583, 631, 224, 585, 633}},
    {"AdqIntracomunitariasServicios", 597, {587, 589, 591, 635, 593, 595, 637}},
};
// Parallel to TSieteTipos::Bases: entry i names the rate whose base is Bases[i], so both must keep
// the same order and length.
constexpr const char* kTipos2014[7] = {"Tipo4", "Tipo7", "Tipo8", "Tipo10", "Tipo16", "Tipo18", "Tipo21"};

// Activities 1 and 2 of 2012 and 2013 close on boxes 643 to 658.
constexpr TActividadSimplificada kActividades2012[] = {
    {T(73), N(6), 733, 740, 741, N(20), 742, N(21), 643, 644, 645},
    {T(74), N(13), 646, 653, 654, N(22), 655, N(23), 656, 657, 658},
    {T(75), N(24), 659, 666, 667, N(31), 668, N(32), 669, 670, 671},
    {T(76), N(33), 672, 679, 680, N(40), 681, N(41), 682, 683, 684},
};

// Activities 1 and 2 sit wholly in the 700s because this design uses boxes 643 to 657 for the
// cash-basis operations and the intra-group rectifications. Activities 3 and 4 keep the boxes of
// 2012.
constexpr TActividadSimplificada kActividades2014[] = {
    {T(73), N(6), 733, 740, 741, N(20), 742, N(21), 743, 744, 745},
    {T(74), N(13), 746, 753, 754, N(22), 755, N(23), 756, 757, 758},
    {T(75), N(24), 659, 666, 667, N(31), 668, N(32), 669, 670, 671},
    {T(76), N(33), 672, 679, 680, N(40), 681, N(41), 682, 683, 684},
};

TNodo390 regGeneral2014(bool Diseno2012 = false) {
  std::vector<TNodo390> bases;
  // The two branches differ in rates and groups but both end with the surcharge rates, so the
  // three elements pushed after them fit either design.
  if (Diseno2012) {
    bases = {tiposDevengo2014("RegOrdinario", {1, 3, 5}, {527, 529}),
             tiposDevengo2014("OpIntragrupo", {500, 502, 504}, {531, 533}),
             tiposDevengo2014("RegBienesUsados", {7, 9, 11}, {535, 537}),
             Tipos("RegAgViajes", {Tipo("Tipo18", 539, 540), Tipo("Tipo21", 13, 14)}),
             tiposDevengo2014("AdqIntracomBienes", {21, 23, 25}, {541, 543}),
             Tipos("AdqIntracomServicios", {Tipo("Tipo4", 545, 546), Tipo("Tipo8", 549, 550), Tipo("Tipo10", 547, 548),
                                            Tipo("Tipo18", 553, 554), Tipo("Tipo21", 551, 552)}),
             Par("IVAdevengadoInversionSP", 27, 28),
             Par("ModBasesyCuotas", 29, 30),
             Par("ModBasesyCuotasConcursoAcreedores", 31, 32),
             Par("TotalBasesyCuotasIVA", 33, 34),
             Tipos("RecargoEquivalencia", {Tipo("Tipo05", 35, 36), Tipo("Tipo1", 37, 38), Tipo("Tipo14", 599, 600),
                                           Tipo("Tipo4", 39, 40), Tipo("Tipo52", 601, 602), Tipo("Tipo175", 41, 42)})};
  } else {
    // Boxes 3 and 5 carry Tipo10 and Tipo21 here, where designs up to 2010 have Tipo7 and Tipo16
    // on them. The box number alone does not tell the rate.
    bases = {tiposDevengo2014("RegOrdinario", {1, 3, 5}),
             tiposDevengo2014("OpIntragrupo", {500, 502, 504}),
             tiposDevengo2014("RegCriterioCaja", {643, 645, 647}),
             tiposDevengo2014("RegBienesUsados", {7, 9, 11}),
             Tipos("RegAgViajes", {Tipo("Tipo21", 13, 14)}),
             tiposDevengo2014("AdqIntracomBienes", {21, 23, 25}),
             Tipos("AdqIntracomServicios",
                   {Tipo("Tipo4", 545, 546), Tipo("Tipo10", 547, 548), Tipo("Tipo21", 551, 552)}),
             Par("IVAdevengadoInversionSP", 27, 28),
             Par("ModBasesyCuotas", 29, 30),
             Par("ModBasesyCuotasOpIntragrupo", 649, 650),
             Par("ModBasesyCuotasConcursoAcreedores", 31, 32),
             Par("TotalBasesyCuotasIVA", 33, 34),
             Tipos("RecargoEquivalencia", {Tipo("Tipo05", 35, 36), Tipo("Tipo14", 599, 600),
                                           Tipo("Tipo52", 601, 602), Tipo("Tipo175", 41, 42)})};
  }
  bases.push_back(Par("ModRecargoEquivalencia", 43, 44));
  bases.push_back(Par("ModRecargoEquivalenciaConcursoAcreedores", 45, 46));
  bases.push_back(Importe("TotalCuotasIVA", 47));
  std::vector<TNodo390> deducciones;
  for (const TSieteTipos& d : kDeducciones2014) {
    std::vector<TNodo390> hijos;
    // Seven rates although the accrued side has three or five. A rate whose base is 0 is dropped
    // by Tipo, so unused ones leave no trace.
    for (int i = 0; i < 7; ++i) hijos.push_back(Tipo(kTipos2014[i], d.Bases[i], d.Bases[i] + 1));
    deducciones.push_back(grupoDeduccion(d.Grupo, d.Total, d.Total + 1, std::move(hijos)));
  }
  // The closing elements are not taken from cerrarDeducciones because the rectifications are a
  // pair here: base 639 and quota 62. A base without a quota is therefore enough to show them.
  deducciones.push_back(Par("ComRegAgricGanadPesca", 60, 61));
  deducciones.push_back(Par("RectifDeducciones", 639, 62));
  if (!Diseno2012) deducciones.push_back(Par("RectifOpIntragrupo", 651, 652));
  deducciones.push_back(ImporteNoCero("RegularizInversiones", 63));
  deducciones.push_back(ImporteNoCero("RegularizPorcProrrata", 522));
  deducciones.push_back(Importe("SumDeducciones", 64));
  return regGeneralDe(std::move(bases), std::move(deducciones), true);
}

TNodo390 opEspecificas2014() {
  std::vector<TNodo390> hijos = hojasNoCero({{"AdqInterioresExentas", 230},
                                             {"AdqIntracomunitariasExentas", 109},
                                             {"ImportacionesExentas", 231},
                                             {"BasesIVASoportadoNoDeducible", 232},
                                             {"OpSujetas", 111},
                                             {"EntregasInteriores", 113},
                                             {"ServInversionSP", 523}});
  // The two pairs are appended after the leaves and their four boxes are repeated in the condition
  // below, so cash-basis operations alone also open the group.
  hijos.push_back(Par("EntregasCriterioCajaBase", 654, 655));
  hijos.push_back(Par("AdqCriterioCajaBase", 656, 657));
  return GrupoSi("OpEspecificas", {230, 109, 231, 232, 111, 113, 523, 654, 655, 656, 657}, std::move(hijos));
}

std::vector<TNodo390> cuerpo2014() {
  // The arguments select the variants of this design: 999 for the sum of the territories, true for
  // the cash-basis volume and 640 to 642 for the bases of the rectifications. Passing the defaults
  // would read boxes that mean something else here.
  return {regGeneral2014(),
          regSimplificado(kActividades2014, 684, 0),
          liqAnual(),
          administraciones(999),
          resLiquidaciones(),
          volOperaciones(true),
          opEspecificas2014(),
          prorratas(kProrratas2010),
          grupoDeducible("IVADeducibleGrupo1", 0, 640),
          grupoDeducible("IVADeducibleGrupo2", 17, 641),
          grupoDeducible("IVADeducibleGrupo3", 34, 642)};
}

std::vector<TNodo390> cuerpo2012() {
  // Uses the general regime with the extra rates, but the volume and specific operations without
  // cash basis: boxes 653 to 657 close the second activity in this design.
  return {regGeneral2014(true),
          regSimplificado(kActividades2012, 684, 0),
          liqAnual(),
          administraciones(999),
          resLiquidaciones(),
          volOperaciones(),
          opEspecificas(),
          prorratas(kProrratas2010),
          grupoDeducible("IVADeducibleGrupo1", 0, 640),
          grupoDeducible("IVADeducibleGrupo2", 17, 641),
          grupoDeducible("IVADeducibleGrupo3", 34, 642)};
}

// Unico needs a function without parameters as its template argument, so these two wrappers fix
// the flag. The overload without parameters is the one that matches Unico<cuerpo2005>.
std::vector<TNodo390> cuerpo2005() { return cuerpo2005(false); }
std::vector<TNodo390> cuerpo2004() { return cuerpo2005(true); }

// A year's body, built once on its first use.
template <std::vector<TNodo390> (*Construir)()>
const std::vector<TNodo390>& Unico() {
  // Each Construir gives its own instance of the template and so its own static. The language
  // guarantees a single initialisation even with several threads, and the returned reference stays
  // valid while the program runs.
  static const std::vector<TNodo390> cuerpo = Construir();
  return cuerpo;
}

}  // namespace

const std::vector<TNodo390>& CuerpoDiseno390(int Diseno) {
  // The argument is a design number, not a tax year: 2007, 2011 and 2013 have no case and would
  // get the empty body, so the caller must map the year first.
  switch (Diseno) {
    case 2014: return Unico<cuerpo2014>();
    case 2012: return Unico<cuerpo2012>();
    case 2010: return Unico<cuerpo2010>();
    case 2009: return Unico<cuerpo2009>();
    case 2008: return Unico<cuerpo2008>();
    case 2006: return Unico<cuerpo2006>();
    case 2005: return Unico<cuerpo2005>();
    case 2004: return Unico<cuerpo2004>();
    default: {
      // Static so that the returned reference stays valid. EscribirNodos390 writes nothing for an
      // empty body and reports no error.
      static const std::vector<TNodo390> ninguno;
      return ninguno;
    }
  }
}
