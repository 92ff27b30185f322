#include "app/DatosPrincipal.h"

TDatosPrincipal& DatosPrincipal() {
  static TDatosPrincipal datos;
  return datos;
}
