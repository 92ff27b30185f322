#include "statements/P265.h"

#include "statements/data/PerdidasGananciasCooperativa.h"

TF265::TF265(QWidget* Propietario)
    : TFEstadoCooperativa2015(MiembroPerdidasGananciasPymeCooperativa(), DisposicionPerdidasGananciasPymeCooperativa(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial PYME"));
  Loaded();
}
