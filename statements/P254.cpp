#include "statements/P254.h"

#include "statements/data/PerdidasGananciasAbreviado2014.h"

TF254::TF254(QWidget* Propietario) : TFEstadoPaginas(MiembroPerdidasGananciasAbreviado2014(), DisposicionPerdidasGananciasAbreviado2014(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial abreviado"));
  Loaded();
}
