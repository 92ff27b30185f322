/*
 * Returns a fixed table of definition rows, each a kind, a line number and its accounts; it writes
 * nothing.
 */
#include "support/EjemploCooperativaNormal.h"

QList<TDefinicionEjemplo> DefinicionesCooperativaNormal() {
  return {{31, 42, "43"},   {31, 50, "*47"}, {31, 69, "57"},   {31, 104, "100"}, {31, 111, "113"},
          {31, 116, "129"}, {31, 167, "40"}, {31, 174, "*47"}, {32, 2, "700"},   {32, 7, "600"},
          {34, 1, "100"},   {34, 3, "113"},  {34, 6, "129"}};
}
