#include "statements/P272.h"

#include "statements/data/PerdidasGananciasNormalCooperativa.h"

TF272::TF272(QWidget* Propietario)
    : TFEstadoCooperativa(MiembroPerdidasGananciasNormalCooperativa(), DisposicionPerdidasGananciasNormalCooperativa(),
                          // A company item the template lacks is said (operation 1).
                          {.Plantilla = QStringLiteral("PYG_NORMAL"), .Paginas = 2, .OperacionEmpresa = 1,
                           .PaginaEuros = 0, .LongitudCasilla = 5},
                          Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial Normal [COOPERATIVA]"));
  AvisoAntesDeVaciar = true;
  Loaded();
}
