#include "statements/P108.h"

#include <cmath>

#include "common/Mensajes.h"
#include "statements/data/BalanceAbreviado1990.h"
#include "controls/OrdenTabulacion.h"

namespace {

TDescripcionAbreviada1990 Descripcion() {
  TDescripcionAbreviada1990 d;
  d.Miembro = &MiembroBalanceAbreviado1990();
  d.Informe = QStringLiteral("BalanceAbreviado");
  d.TituloListado = QStringLiteral("Balance abreviado al ");
  d.SoloEjercicio = true;
  for (const TCasillaBalanceAbreviado& c : CasillasBalanceAbreviado1990())
    d.Casillas.append({c.Nombre, c.Titulo, c.Definicion, c.Calculada, c.Impresa});
  d.Totales = &CalcularTotalesBalanceAbreviado1990;
  return d;
}

}  // namespace

TF108::TF108(QWidget* Propietario)
    : TEstadoAbreviado1990(Propietario, Descripcion(), QStringLiteral("F108"), QStringLiteral("Balance de Situación"),
                           108, 520) {
  Tablero2 = new QWidget(this);
  Tablero2->setObjectName(QStringLiteral("Tablero2"));
  Tablero2->setGeometry(4, 100, width() - 8, height() - 104);
  // The boxes of each group, by base name without "Campo", in screen order.
  CrearGrupo(Tablero2, QStringLiteral("Activo "), 1, 0,
             {"DebeA", "DebeB", "DebeB1", "DebeB2", "DebeB3", "DebeB4", "DebeB5", "DebeC", "DebeD", "DebeD1",
              "DebeD2", "DebeD3", "DebeD4", "DebeD5", "DebeD6", "TotalActivo"});
  CrearGrupo(Tablero2, QStringLiteral("Pasivo "), 2, 1,
             {"HaberA", "HaberA1", "HaberA2", "HaberA3", "HaberA4", "HaberA5", "HaberA6", "HaberA7", "HaberA8",
              "HaberB", "HaberC", "HaberD", "HaberE", "TotalPasivo"});
  Completar();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF108::~TF108() = default;

bool TF108::ComprobarAntesDeListar() {
  const TRedondeoEstado r;
  for (const QString& columna : {QStringLiteral("Actual"), QStringLiteral("Anterior")}) {
    const double d = r(Importe(QStringLiteral("CampoTotalActivo") + columna) -
                       Importe(QStringLiteral("CampoTotalPasivo") + columna));
    if (std::llround(d * 100) == 0) continue;
    const QString ejercicio = columna == QStringLiteral("Actual") ? QStringLiteral("actual") : QStringLiteral("anterior");
    if (!Confirmar(QStringLiteral("No coincide el total activo con el total pasivo del ejercicio ") + ejercicio,
                   QStringLiteral("Confirme si desea continuar"), false))
      return false;
  }
  return true;
}
