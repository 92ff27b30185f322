#include "statements/data/BalanceOficial1990.h"

namespace {

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 38;
  m.Documento = 0;
  m.Tipo = 2;
  m.TextoProgreso = QStringLiteral("Calculando Balance de Situación");
  m.Signo = TSignoEstado::PorLado;
  m.TipoAsientoExcluido = 5;
  m.ComprobacionBalance = true;
  m.ComprobacionFueraDeResultados = true;
  m.AyudaCuentaNoAsignada = QString();
  m.Lados = 4;
  m.SinContabilidad = TSinContabilidad::Nunca;
  m.EnlaceImpuesto = false;
  return m;
}

}  // namespace

const TMiembroEstado& MiembroBalanceOficial1990() {
  static const TMiembroEstado m = Construir();
  return m;
}
