#include "statements/P23.h"

#include "controls/BotonGrafico.h"
#include "statements/DesglosePerdidas.h"
#include "statements/data/PerdidasGananciasAbreviado.h"

TF23::TF23(QWidget* Propietario) : TFEstadoDocumento(MiembroPerdidasGananciasAbreviado(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial abreviado"));
  Botones = CrearBotonesDesglose(*this, DesglosesPerdidasGananciasAbreviado(),
                                 [this](TBotonGrafico* b) { Boton1Click(b); });
  Loaded();
}

void TF23::Boton1Click(QObject* Sender) {
  if (const auto* boton = dynamic_cast<TBotonGrafico*>(Sender))
    AbrirDesglose(*this, DesglosesPerdidasGananciasAbreviado(), boton->Tag());
}
