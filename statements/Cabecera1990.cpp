#include "statements/Cabecera1990.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"

bool MonedaEstado1990(int Moneda) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  if (Moneda == 1) a->Moneda = MoPesetas;
  else if (Moneda == 0 || Moneda == 2) a->Moneda = MoEuros;
  else return false;
  return true;
}

bool LeerPeriodoEstado1990(const QString& Codigo) {
  const QString codigo = Codigo.trimmed();
  return !codigo.isEmpty() && LeerPeriodo(codigo);
}

void PonerCabecera1990(TEntradaConsulta* Periodo, TEntrada* FechaFinal, TEntrada* Doble, TEntrada* Fechalistado) {
  const TParametrosActual& p = ParametrosActual();
  Doble->setVisible(p.AccesoaB);
  Periodo->setValor(p.PeriodoDefecto);
  FechaFinal->setValor(p.FinalDefecto);
  Doble->setValor(1);
  Fechalistado->setValor(FechaHoy());
}
