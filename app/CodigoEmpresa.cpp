/*
 * Checks company codes by plain ASCII ranges, so lower-case and accented letters are refused: "A1"
 * passes, "1A" fails.
 */
#include "app/CodigoEmpresa.h"

bool CodigoEmpresaValido(const QString& Codigo) {
  if (Codigo.isEmpty() || Codigo.size() > 6) return false;
  for (int i = 0; i < Codigo.size(); ++i) {
    const char16_t c = Codigo[i].unicode();
    const bool letra = c >= u'A' && c <= u'Z';
    const bool cifra = c >= u'0' && c <= u'9';
    if (!letra && !(cifra && i > 0)) return false;
  }
  return true;
}
