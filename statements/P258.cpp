#include "statements/P258.h"

#include "statements/data/PerdidasGananciasCooperativa.h"

TF258::TF258(QWidget* Propietario)
    : TFEstadoCooperativa2015(MiembroPerdidasGananciasAbreviadoCooperativa(), DisposicionPerdidasGananciasAbreviadoCooperativa(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial abreviado"));
  Loaded();
}
