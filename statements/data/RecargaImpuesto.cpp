#include "statements/data/RecargaImpuesto.h"

#include <QMap>

#include "app/DatosPrincipal.h"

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

void DevolverImpuesto(int& Ano, bool Recargar) {
  if (Recargar)
    if (IRecargaImpuestoSociedades* r = RecargaImpuesto(Ano)) {
      r->LeerImpuesto(true);
      r->setModeloModificado(true);
    }
  Ano = 0;
  DatosPrincipal().AnoSOCPaso = 0;
}

bool PasarImpuesto(bool Tomar, int& Ano, QString& Periodo, bool& Pasado) {
  if (Tomar && DatosPrincipal().AnoSOCPaso != 0) {
    Ano = DatosPrincipal().AnoSOCPaso;
    Periodo = DatosPrincipal().AnoSOCActual;
  }
  if (Ano == 0 || Pasado) return false;
  Pasado = true;
  return true;
}
