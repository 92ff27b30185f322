#pragma once
// Every record design of the program's files for the tax agency, with the
// length each one states, so that one check walks them all.

#include <vector>

#include "common/DisenoRegistro.h"

// A design built once, on its first use.
template <TDiseno (*Construir)()>
const TDiseno& DisenoUnaVez() {
  static const TDiseno d = Construir();
  return d;
}

// The two designs of a switch, each built once.
template <TDiseno (*Construir)(bool)>
const TDiseno& DisenoDeOpcion(bool Opcion) {
  static const TDiseno no = Construir(false);
  static const TDiseno si = Construir(true);
  return Opcion ? si : no;
}

std::vector<const TDiseno*> DisenosRegistrados();
