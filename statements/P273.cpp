#include "statements/P273.h"

#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/IngresosGastosCooperativa.h"

namespace {

TImpresionPlantilla ImpresionIngresosGastos() {
  TImpresionPlantilla d = ImpresionPlantillaIngresosGastos(QStringLiteral("ECPN_A_NORMAL"));
  d.NombreInforme = QStringLiteral("PatNet01");
  return d;
}

}  // namespace

TF273::TF273(QWidget* Propietario)
    : TFEstadoCooperativa(MiembroEstadoIngresosGastosNormalCooperativa(), DisposicionIngresosGastosNormalCooperativa(),
                          ImpresionIngresosGastos(), Propietario),
      ingresos_(MiembroIngresosGastosNormalCooperativa()) {
  setWindowTitle(QStringLiteral("Ingresos y Gastos Normal"));
  AvisoAntesDeVaciar = true;
  FechaFinal->OnSalidaconCambio = [this](QObject*) { FechaFinalCambio(); };
  Loaded();
}

double TF273::Importe(int Linea, const QString& Columna) const {
  return TFEstadoDocumento::Importe(NombreCasillaIngresosGastos(ingresos_, Linea, Columna));
}

void TF273::CargarPeriodo() {
  TFEstadoCooperativa::CargarPeriodo();
  if (Periodo->Valor().toString().trimmed().isEmpty()) return;
  if (TEntrada* c = Campo(NombreCasillaIngresosGastos(ingresos_, 1, QStringLiteral("AC")))) c->Foco();
}

void TF273::FechaFinalCambio() { FechaFinalIngresosGastos(); }

// Computed in every mode.
void TF273::CalcularDesdeContabilidad() { CalcularIngresosGastos(ingresos_, true); }
