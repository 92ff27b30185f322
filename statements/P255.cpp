#include "statements/P255.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DefinicionesLibro.h"
#include "statements/data/IngresosGastosAbreviado2014.h"

namespace {

bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

}  // namespace

TF255::TF255(QWidget* Propietario)
    : TF255(MiembroIngresosGastosAbreviado2014(), MiembroEstadoIngresosGastosAbreviado2014(),
            DisposicionIngresosGastosAbreviado2014(), Propietario) {
  Loaded();
}

TF255::TF255(const TMiembroIngresosGastos& Ingresos, const TMiembroEstado& Miembro,
             const TDisposicionPaginas& Disposicion, QWidget* Propietario)
    : TFEstadoPaginas(Miembro, Disposicion, Propietario), ingresos_(Ingresos) {
  setWindowTitle(Ingresos.Caption);
  FechaFinal->OnSalidaconCambio = [this](QObject*) { FechaFinalCambio(); };
  // Only the sums again, with no progress window and no new dates.
  Actividad->OnSalidaconCambio = [this](QObject*) { CalcularDesdeContabilidad(); };
}

void TF255::PrimeraVez() {
  TFEstadoPaginas::PrimeraVez();
  // The options stay whatever the mode; the definitions are reached only
  // from the accounting installation.
  SoloActual->setVisible(true);
  AnteriorCompleto->setVisible(!Marcado(SoloActual));
  FechaFinal->setVisible(true);
  Fechalistado->setVisible(true);
  Actividad->setVisible(DatosPrincipal().Actividades);
  Doble->setVisible(ParametrosActual().AccesoaB);
  if (DatosPrincipal().TipoInstalacion != 0) Barra1->DesactivarIcono(13);
}

double TF255::Importe(int Casilla, const QString& Columna) const {
  return TFEstadoDocumento::Importe(NombreCasillaIngresosGastos(ingresos_, Casilla, Columna));
}

QMap<int, double> TF255::ColumnaImportes(const QString& Columna) const {
  QMap<int, double> r;
  for (const TFilaIngresosGastos& f : ingresos_.Filas) r.insert(f.Casilla, Importe(f.Casilla, Columna));
  return r;
}

QMap<int, QString> TF255::Notas() const {
  QMap<int, QString> r;
  for (const TFilaIngresosGastos& f : ingresos_.Filas)
    if (const TEntrada* e = Campo(NombreCasillaIngresosGastos(ingresos_, f.Casilla, QStringLiteral("NO"))))
      if (!e->Text().isEmpty()) r.insert(f.Casilla, e->Text());
  return r;
}

void TF255::CargarPeriodo() {
  TFEstadoPaginas::CargarPeriodo();
  if (Periodo->Valor().toString().trimmed().isEmpty()) return;
  // The first line's current-year box.
  if (TEntrada* c = Campo(NombreCasillaIngresosGastos(ingresos_, ingresos_.Filas.first().Casilla, QStringLiteral("AC"))))
    c->Foco();
}

void TF255::FechaFinalCambio() { FechaFinalIngresosGastos(); }

// The deposit program and installation kinds 1 and 3 read no definition:
// every amount is typed.
void TF255::CalcularDesdeContabilidad() { CalcularIngresosGastos(ingresos_, !SinContabilidad()); }

void TF255::ListarModelo() {
  ListarIngresosGastosPaginas(ingresos_, ColumnaImportes(QStringLiteral("AC")), ColumnaImportes(QStringLiteral("AN")),
                              Notas());
}
