#include "statements/P251.h"

#include "controls/BotonGrafico.h"
#include "controls/OrdenTabulacion.h"
#include "statements/DesglosePerdidas.h"
#include "statements/data/PerdidasGananciasPyme.h"
#include "statements/data/PerdidasGananciasPyme2014.h"

TF251::TF251(QWidget* Propietario) : TFEstadoPaginas(MiembroPerdidasGananciasPyme2014(), DisposicionPerdidasGananciasPyme2014(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial PYME"));
  Botones = CrearBotonesDesglose(*this, DesglosesPerdidasGananciasPyme(), [this](TBotonGrafico* b) { Boton1Click(b); });
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

void TF251::Boton1Click(QObject* Sender) {
  if (const auto* boton = dynamic_cast<TBotonGrafico*>(Sender)) AbrirDesglose(*this, DesglosesPerdidasGananciasPyme(), boton->Tag());
}
