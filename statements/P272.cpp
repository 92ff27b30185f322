#include "statements/P272.h"

#include "statements/data/PerdidasGananciasNormalCooperativa.h"

namespace {

TImpresionPlantilla ImpresionPerdidas() {
  TImpresionPlantilla d;
  d.Plantilla = QStringLiteral("PYG_NORMAL");
  d.Paginas = 2;
  // A company item the template lacks is said.
  d.OperacionEmpresa = 1;
  d.PaginaEuros = 0;
  d.LongitudCasilla = 5;
  return d;
}

}  // namespace

TF272::TF272(QWidget* Propietario)
    : TFEstadoCooperativa(MiembroPerdidasGananciasNormalCooperativa(), DisposicionPerdidasGananciasNormalCooperativa(),
                          ImpresionPerdidas(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial Normal [COOPERATIVA]"));
  AvisoAntesDeVaciar = true;
  Loaded();
}
