#include "statements/P250.h"

#include "statements/data/BalancePyme2014.h"

TF250::TF250(QWidget* Propietario) : TFEstadoPaginas(MiembroBalancePyme2014(), DisposicionBalancePyme2014(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial PYME"));
  Loaded();
}
