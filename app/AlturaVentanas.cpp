#include "app/AlturaVentanas.h"

#include <array>

#include "app/Aplicacion.h"

namespace {

// Display bands, from the tallest: A over 1000, B 900-1000, C 800-899,
// D 750-799, E 700-749, F under 700. Kinds 8, 9 and 13 move the D/E border
// to 768.
int Banda(int Tipo, int Altura) {
  const bool bordeAlto = Tipo == 8 || Tipo == 9 || Tipo == 13;
  if (Altura > 1000) return 0;
  if (Altura >= 900) return 1;
  if (Altura >= 800) return 2;
  if (Altura >= (bordeAlto ? 768 : 750)) return 3;
  if (Altura >= 700) return 4;
  return 5;
}

using Fila = std::array<int, 6>;

// Classic menu: heights by kind, without and with the variant.
const Fila kClasico[16][2] = {
    {{805, 696, 607, 571, 551, 461}, {804, 695, 605, 570, 551, 461}},  // 0
    {{861, 749, 645, 610, 537, 447}, {861, 749, 645, 610, 537, 447}},  // 1
    {{866, 683, 649, 614, 542, 452}, {796, 688, 597, 577, 542, 452}},  // 2
    {{866, 740, 649, 614, 542, 452}, {866, 740, 649, 614, 542, 452}},  // 3
    {{866, 740, 649, 614, 542, 452}, {866, 740, 649, 614, 542, 452}},  // 4
    {{790, 681, 592, 575, 542, 452}, {796, 684, 597, 577, 542, 452}},  // 5
    {{866, 750, 649, 614, 542, 452}, {866, 750, 649, 614, 542, 452}},  // 6
    {{799, 689, 601, 565, 564, 473}, {795, 704, 596, 560, 560, 462}},  // 7
    {{782, 694, 584, 567, 550, 442}, {800, 692, 601, 568, 552, 444}},  // 8
    {{809, 701, 593, 560, 542, 444}, {800, 691, 603, 565, 547, 440}},  // 9
    {{866, 745, 649, 614, 542, 452}, {866, 745, 649, 614, 542, 452}},  // 10
    {{866, 740, 649, 614, 542, 452}, {866, 740, 649, 614, 542, 452}},  // 11
    {{866, 740, 649, 614, 542, 452}, {866, 740, 649, 614, 542, 452}},  // 12
    {{794, 687, 596, 577, 542, 452}, {796, 688, 597, 577, 542, 452}},  // 13
    {{866, 740, 649, 614, 542, 452}, {866, 740, 649, 614, 542, 452}},  // 14
    {{870, 750, 650, 610, 560, 462}, {870, 750, 650, 610, 560, 462}},  // 15
};

using FilaCinta = std::array<int, 4>;

// Ribbon: A, B, C and every display under 800. Kinds 0, 2, 5, 7, 8, 9 and 13
// keep the classic heights (their rows here are unused).
const FilaCinta kCinta[16][2] = {
    {{0, 0, 0, 0}, {0, 0, 0, 0}},                      // 0
    {{803, 698, 605, 572}, {803, 694, 605, 572}},      // 1
    {{0, 0, 0, 0}, {0, 0, 0, 0}},                      // 2
    {{796, 688, 597, 579}, {796, 688, 597, 577}},      // 3
    {{796, 684, 597, 577}, {796, 688, 597, 577}},      // 4
    {{0, 0, 0, 0}, {0, 0, 0, 0}},                      // 5
    {{796, 688, 597, 575}, {796, 688, 597, 577}},      // 6
    {{0, 0, 0, 0}, {0, 0, 0, 0}},                      // 7
    {{0, 0, 0, 0}, {0, 0, 0, 0}},                      // 8
    {{0, 0, 0, 0}, {0, 0, 0, 0}},                      // 9
    {{796, 690, 597, 577}, {796, 688, 597, 577}},      // 10
    {{796, 697, 607, 573}, {796, 688, 597, 577}},      // 11
    {{796, 694, 597, 577}, {796, 688, 597, 579}},      // 12
    {{0, 0, 0, 0}, {0, 0, 0, 0}},                      // 13
    {{796, 696, 597, 572}, {796, 688, 597, 577}},      // 14
    {{810, 700, 610, 580}, {810, 700, 610, 580}},      // 15
};

bool ConservaClasico(int Tipo) {
  switch (Tipo) {
    case 0: case 2: case 5: case 7: case 8: case 9: case 13: return true;
    default: return false;
  }
}

}  // namespace

int AlturaVentana(int Tipo, bool Variante) {
  if (Tipo < 0 || Tipo > 15) return 0;
  const TAplicacion* aplicacion = ObtenerAplicacion();
  const int altura = aplicacion ? aplicacion->AlturaPantalla : 0;
  const bool cinta = aplicacion && aplicacion->MenuoRibbon;
  const int banda = Banda(Tipo, altura);
  const int v = Variante ? 1 : 0;
  if (cinta && !ConservaClasico(Tipo)) return kCinta[Tipo][v][banda < 3 ? banda : 3];
  return kClasico[Tipo][v][static_cast<std::size_t>(banda)];
}

bool EsVersion2015() {
  static const char* const kAntiguos[] = {"DUVUVU", "DUVURO", "DEVADA", "VZKIMP",
                                          "VZKREC", "VEROVA", "VZKEST", "VZKGES",
                                          "VZKSOD", "VZKCUE", "VZKLAT"};
  const TAplicacion* aplicacion = ObtenerAplicacion();
  if (!aplicacion) return true;
  for (const char* codigo : kAntiguos) {
    if (aplicacion->Aplicacion == QLatin1String(codigo)) return aplicacion->VersionPrograma >= 15000;
  }
  return true;
}
