#include "statements/P264.h"

#include "controls/Entrada.h"
#include "statements/data/BalancePymeCooperativa.h"

TF264::TF264(QWidget* Propietario)
    : TFEstadoCooperativa2015(MiembroBalancePymeCooperativa(), DisposicionBalancePymeCooperativa(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial PYME Cooperativa"));
  // The form marks the current year of "1. Créditos a corto plazo con
  // socios" as mandatory; nothing of the screen reads the mark.
  if (TEntrada* c = Campo(QStringLiteral("CA18AC"))) c->setObligatorio(true);
  Loaded();
}
