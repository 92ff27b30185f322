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
#include "statements/ImpresionIngresosGastos.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DefinicionesLibro.h"
#include "statements/data/IngresosGastosAbreviado2014.h"

namespace {

bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

}  // namespace

TF255::TF255(QWidget* Propietario)
    : TFEstadoPaginas(MiembroEstadoIngresosGastosAbreviado2014(), DisposicionIngresosGastosAbreviado2014(),
                      Propietario),
      ingresos_(MiembroIngresosGastosAbreviado2014()) {
  setWindowTitle(QStringLiteral("Ingresos y Gastos Abreviado"));
  FechaFinal->OnSalidaconCambio = [this](QObject*) { FechaFinalCambio(); };
  // Only the sums again, with no progress window and no new dates.
  Actividad->OnSalidaconCambio = [this](QObject*) { CalcularDesdeContabilidad(); };
  Loaded();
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
  return TFEstadoDocumento::Importe(NombreCasillaIngresosGastos(Casilla, Columna));
}

QMap<int, double> TF255::ColumnaImportes(const QString& Columna) const {
  QMap<int, double> r;
  for (const TFilaIngresosGastos& f : ingresos_.Filas) r.insert(f.Casilla, Importe(f.Casilla, Columna));
  return r;
}

QMap<int, QString> TF255::Notas() const {
  QMap<int, QString> r;
  for (const TFilaIngresosGastos& f : ingresos_.Filas)
    if (const TEntrada* e = Campo(NombreCasillaIngresosGastos(f.Casilla, QStringLiteral("NO"))))
      if (!e->Text().isEmpty()) r.insert(f.Casilla, e->Text());
  return r;
}

void TF255::CargarPeriodo() {
  TFEstadoPaginas::CargarPeriodo();
  if (Periodo->Valor().toString().trimmed().isEmpty()) return;
  if (TEntrada* c = Campo(NombreCasillaIngresosGastos(CasillaResultadoIngresosGastos, QStringLiteral("AC"))))
    c->Foco();
}

void TF255::FechaFinalCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  // Emptied without its own recalculation.
  const bool chequear = AnteriorCompleto->NoChequearCambios;
  AnteriorCompleto->NoChequearCambios = true;
  AnteriorCompleto->setText(QString());
  AnteriorCompleto->NoChequearCambios = chequear;
  // The field and the series summed agree: every series.
  Actividad->setValor(0);
  if (LeerPeriodo(codigo)) EjercicioCerrado = PeriodoActual().DocumentoCierre != 0;
  Recalcular();
}

void TF255::CalcularDesdeContabilidad() {
  // Typed amounts and notes give way to the calculation.
  Limpiar();
  const QString codigo = Periodo->Valor().toString().trimmed();
  TAplicacion* a = ObtenerAplicacion();
  QMap<int, double> actual, anterior;
  // The deposit program and installation kinds 1 and 3 read no definition:
  // every amount is typed.
  if (a && !codigo.isEmpty() && !SinContabilidad()) {
    const TRedondeoEstado redondeo;
    const int digitos = ParametrosActual().DigitosPlan;
    try {
      const QList<TLineaIngresosGastos> lineas = LineasIngresosGastos(LeerTipoLibro(ingresos_.Tipo));
      TSeleccionIngresosGastos s;
      s.Periodo = codigo;
      s.FechaInicial = FechaInicial;
      s.FechaFinal = FechaFinal->Valor().toInt();
      s.Doble = Doble->Valor().toInt();
      s.Actividad = Actividad->isHidden() ? 0 : Actividad->Valor().toInt();
      actual = ImportesIngresosGastos(7, ingresos_, lineas, s, digitos, redondeo);
      if (ExisteAnterior) {
        TSeleccionIngresosGastos sa = s;
        sa.Periodo = EjercicioAnterior;
        sa.FechaInicial = FechaInicialAnterior;
        sa.FechaFinal = FechaFinalAnterior;
        anterior = ImportesAnteriorIngresosGastos(*a, BDAnterior, ingresos_, lineas, sa, digitos, redondeo);
      }
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
      return;
    }
  }
  if (ExisteAnterior && EjercicioCerrado) TraspasarNotasAnterior();
  for (const auto& [columna, sumas] : {std::pair{QStringLiteral("AC"), actual}, {QStringLiteral("AN"), anterior}}) {
    TColumnaIngresosGastos c;
    TraspasarIngresosGastos(ingresos_, sumas, c);
    for (auto it = c.cbegin(); it != c.cend(); ++it) setImporte(NombreCasillaIngresosGastos(it.key(), columna), it.value());
  }
  CalcularTotales();
}

void TF255::ListarModelo() {
  TListadoIngresosGastos l;
  l.Miembro = &ingresos_;
  l.Descarga = Miembro().Descarga;
  l.Carpeta = Miembro().CarpetaImpresion;
  l.Fondo = Miembro().Fondo + QStringLiteral(".JPG");
  l.Actual = ColumnaImportes(QStringLiteral("AC"));
  l.Anterior = ColumnaImportes(QStringLiteral("AN"));
  l.Notas = Notas();
  l.Ano = AnoActual;
  // The previous year only after 2008 and when this load read a previous
  // period: never a year left from an earlier load.
  if (!Marcado(SoloActual) && AnoActual > 2008 && ExisteAnterior && FechaInicialAnterior != 0)
    l.AnoAnterior = AnoAnterior;
  l.Formato = Formato;
  l.NombreCorreo = Miembro().NombrePdf + QString::number(AnoActual);
  l.AsuntoCorreo = Miembro().AsuntoCorreo + Periodo->Valor().toString().trimmed();
  ListarIngresosGastos(l);
}
