#include "statements/data/RecargaImpuesto.h"

#include <QMap>

namespace {
QMap<int, IRecargaImpuestoSociedades*>& Registro() {
  static QMap<int, IRecargaImpuestoSociedades*> r;
  return r;
}
}  // namespace

void RegistrarRecargaImpuesto(int Ano, IRecargaImpuestoSociedades* Recarga) {
  if (Recarga)
    Registro().insert(Ano, Recarga);
  else
    Registro().remove(Ano);
}

IRecargaImpuestoSociedades* RecargaImpuesto(int Ano) { return Registro().value(Ano, nullptr); }
