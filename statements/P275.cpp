#include "statements/P275.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "statements/data/FlujosEfectivoCooperativa.h"

namespace {

bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

// Every page of the report goes out.
TImpresionPlantilla ImpresionEfectivo() {
  return {.Plantilla = QStringLiteral("EFECTIVO_NORMAL"), .Paginas = 3, .OperacionEmpresa = 1, .PaginaEuros = 0,
          .LongitudCasilla = 5, .ListaPaginas = false};
}

}  // namespace

TF275::TF275(QWidget* Propietario)
    : TFEstadoCooperativa(MiembroFlujosEfectivoCooperativa(), DisposicionFlujosEfectivoCooperativa(),
                          ImpresionEfectivo(), Propietario) {
  setWindowTitle(QStringLiteral("Estado de flujos de efectivo normal [COOPERATIVA]"));
  SoloActual->OnChange = [this](QObject*) { SoloActualChange(); };
  AnteriorCompleto->OnChange = [this](QObject*) { SoloActualChange(); };
  FechaFinal->OnSalidaconCambio = [this](QObject*) {
    TVentanaProceso proceso(QStringLiteral("Calculando flujos de ejectivo normal"), false);
    PonerAnterior();
    CalcularDesdeContabilidad();
  };
  Doble->OnSalidaconCambio = [this](QObject*) {
    TVentanaProceso proceso(QStringLiteral("Calculando flujos de efectivo normal"), false);
    CalcularDesdeContabilidad();
  };
  Actividad->OnSalidaconCambio = [this](QObject*) { CalcularDesdeContabilidad(); };
  OcultarOpciones();
  Loaded();
}

void TF275::OcultarOpciones() {
  // Only the period and "Sólo ejercicio actual" are ever shown.
  for (QWidget* w : std::initializer_list<QWidget*>{FechaFinal, Fechalistado, AnteriorCompleto, Actividad, Doble})
    w->setVisible(false);
}

void TF275::PrimeraVez() {
  TFEstadoCooperativa::PrimeraVez();
  OcultarOpciones();
}

void TF275::PonerAnterior() {
  ExisteAnterior = false;
  for (QLabel* l : EtiquetasAnterior) l->clear();
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  const TPeriodosLeidos periodo = PeriodoActual();
  AnoActual = periodo.AnoInicial;
  if (periodo.PeriodoAnterior.isEmpty() || Marcado(SoloActual)) return;
  ExisteAnterior = true;
  EjercicioAnterior = periodo.PeriodoAnterior;
  LeerEjercicioAnterior(FechaFinal->Valor().toInt());
}

void TF275::CargarPeriodo() {
  CargarPeriodoCon(true, [this](const TPeriodosLeidos& periodo) {
    EjercicioCerrado = periodo.DocumentoCierre != 0;
    AnoActual = periodo.AnoInicial;
    for (QLabel* l : EtiquetasActual) l->setText(Miembro().PrefijoAno + QString::number(AnoActual));
    PonerAnterior();
    const bool existe = ExisteDocumento();
    DocumentoSinMostrar = false;
    if (EjercicioCerrado && existe) {
      LimpiarImportes();
      LeerDocumento();
    } else {
      CalcularDesdeContabilidad();
      Barra1->DesactivarIcono(2);
      // Not shown, and not to be stored over by a print.
      DocumentoSinMostrar = !EjercicioCerrado && existe;
    }
    if (EjercicioCerrado) MostrarBorrarDocumento(Barra1, existe);
    Paginas->VisualizarNotas(EjercicioCerrado);
    for (QLabel* l : EtiquetasNotas) l->setVisible(EjercicioCerrado);
  });
}

void TF275::CalcularDesdeContabilidad() {
  LimpiarImportes();
  if (ExisteAnterior && EjercicioCerrado) LeerDocumentoAnterior();
  CalcularTotales();
}

void TF275::LeerDocumentoAnterior() { PonerDocumentoAnterior(EjercicioAnterior, TFamiliaCasillas::Linea); }

void TF275::SoloActualChange() {
  if (NoPasar) return;
  if (Periodo->Valor().toString().trimmed().isEmpty()) return;
  TVentanaProceso proceso(Miembro().TextoProgreso, false);
  PonerAnterior();
  if (ExisteAnterior) {
    if (AnoAnterior != 0 && EjercicioCerrado) LeerDocumentoAnterior();
    VisualizarCasillasAnterior(true);
  } else {
    VisualizarCasillasAnterior(false);
    for (TEntrada* c : CamposImporte())
      if (c->objectName().endsWith(QLatin1String("AN"))) c->setValor(0.0);
  }
  CalcularTotales();
}

void TF275::Barra1Funcion(int Funcion) {
  if (Paginas->Funcion(Funcion)) return;
  // After a save or a delete the first page shows again, from its top.
  const auto primeraPagina = [this] {
    Paginas->MostrarPagina(1, QString());
    Paginas->Contenedor->verticalScrollBar()->setValue(0);
  };
  FuncionDocumentoSinMostrar(Funcion, DocumentoSinMostrar, QStringLiteral("Confirme que desea borrar el documento"),
                             primeraPagina);
}
