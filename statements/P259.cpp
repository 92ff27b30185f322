#include "statements/P259.h"

#include "statements/ImpresionPlantilla.h"
#include "statements/data/IngresosGastosCooperativa.h"

namespace {

TImpresionPlantilla ImpresionIngresosGastos() {
  TImpresionPlantilla d;
  d.Plantilla = QStringLiteral("ECPN_A_ABREVIADO");
  d.Paginas = 1;
  d.FondoPorPagina = false;
  d.SufijoPagina = false;
  // The company's items as the 2014 page sets them: a missing one is said.
  d.OperacionEmpresa = 1;
  d.PaginaEuros = 0;
  d.LongitudCasilla = 5;
  d.ListaPaginas = false;
  d.AnoAnteriorTras2008 = true;
  return d;
}

}  // namespace

TF259::TF259(QWidget* Propietario)
    : TF255(MiembroIngresosGastosAbreviadoCooperativa(), MiembroEstadoIngresosGastosAbreviadoCooperativa(),
            DisposicionIngresosGastosAbreviadoCooperativa(), Propietario) {
  Loaded();
}

void TF259::ListarModelo() { ImprimirPlantillaEstado(*this, ImpresionIngresosGastos()); }
