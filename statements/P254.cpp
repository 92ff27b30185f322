#include "statements/P254.h"

#include "controls/BotonGrafico.h"
#include "statements/DesglosePerdidas.h"
#include "statements/data/PerdidasGananciasAbreviado.h"
#include "statements/data/PerdidasGananciasAbreviado2014.h"

TF254::TF254(QWidget* Propietario) : TFEstadoPaginas(MiembroPerdidasGananciasAbreviado2014(), DisposicionPerdidasGananciasAbreviado2014(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial abreviado"));
  Botones = CrearBotonesDesglose(*this, DesglosesPerdidasGananciasAbreviado(), [this](TBotonGrafico* b) { Boton1Click(b); });
  Loaded();
}

void TF254::Boton1Click(QObject* Sender) {
  if (const auto* boton = dynamic_cast<TBotonGrafico*>(Sender)) AbrirDesglose(*this, DesglosesPerdidasGananciasAbreviado(), boton->Tag());
}
