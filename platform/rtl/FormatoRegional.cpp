#include "platform/rtl/FormatoRegional.h"

namespace {
TFormatoRegional& instancia() {
  static TFormatoRegional formato;
  return formato;
}
}  // namespace

TFormatoRegional& FormatoRegional() { return instancia(); }

void RestablecerFormatoRegional() { instancia() = TFormatoRegional{}; }
