#include "statements/P251.h"

#include "statements/data/PerdidasGananciasPyme2014.h"

TF251::TF251(QWidget* Propietario) : TFEstadoPaginas(MiembroPerdidasGananciasPyme2014(), DisposicionPerdidasGananciasPyme2014(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial PYME"));
  Loaded();
}
