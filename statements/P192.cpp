#include "statements/P192.h"

#include <QLabel>
#include <QScrollArea>

#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/AlturaVentanas.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "statements/data/FlujosEfectivoNormal.h"

namespace {

bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

QStringList NombresTotales(const TMiembroEstado& m) {
  QStringList r;
  for (const TTotalMiembro& t : m.Totales) r << t.Nombre;
  return r;
}

}  // namespace

TF192::TF192(QWidget* Propietario) : TFEstadoDocumento(MiembroFlujosEfectivoNormal(), Propietario) {
  setWindowTitle(QStringLiteral("Estado de flujos de efectivo normal"));
  const int alto = AlturaVentana(0, false);
  if (alto > 0) resize(width(), alto);
  Paginas = new TPaginasImagen(*this, DisposicionFlujosEfectivoNormal(), NombresTotales(Miembro()),
                               Miembro().LongitudNota, this);
  Paginas->Contenedor->setGeometry(4, 100, DisposicionFlujosEfectivoNormal().Ancho + 24, height() - 104);
  for (TEntrada* c : Paginas->Casillas()) RegistrarCampo(c);
  EtiquetasActual = Paginas->AnoActual;
  EtiquetasAnterior = Paginas->AnoAnterior;
  EtiquetasNotas = Paginas->EtiquetasNotas;
  Paginas->CargarImagenes(Miembro().Descarga, QStringLiteral("ZIDUDU/CUENTAS/2010/NORMAL/"));
  NoGraficos = Paginas->NoGraficos;
  // Only the period and "Sólo ejercicio actual" are ever shown; nothing
  // reaches the other options' handlers.
  SoloActual->OnChange = [this](QObject*) { SoloActualChange(); };
  AnteriorCompleto->OnChange = [](QObject*) {};
  FechaFinal->OnSalidaconCambio = [](QObject*) {};
  Doble->OnSalidaconCambio = [](QObject*) {};
  Actividad->OnSalidaconCambio = [](QObject*) {};
  for (QWidget* w : std::initializer_list<QWidget*>{FechaFinal, Fechalistado, AnteriorCompleto, Actividad, Doble})
    w->setVisible(false);
  Loaded();
}

int TF192::Pagina() const { return Paginas->Pagina; }

void TF192::PrimeraVez() {
  TFEstadoDocumento::PrimeraVez();
  for (QWidget* w : std::initializer_list<QWidget*>{FechaFinal, Fechalistado, AnteriorCompleto, Actividad, Doble})
    w->setVisible(false);
}

void TF192::LimpiarImportes() { Limpiar(); }

void TF192::VisualizarCasillasAnterior(bool Visible) { Paginas->VisualizarCasillasAnterior(Visible); }

void TF192::PonerAnoAnterior(const QString& Codigo) {
  TGuardaPeriodo guarda;
  if (!LeerPeriodo(Codigo)) return;
  AnoAnterior = PeriodoActual().AnoInicial;
  for (QLabel* l : EtiquetasAnterior) l->setText(Miembro().PrefijoAno + QString::number(AnoAnterior));
}

void TF192::CargarPeriodo() {
  CargarPeriodoCon(true, [this](const TPeriodosLeidos& periodo) {
    ExisteAnterior = false;
    AnoActual = periodo.AnoInicial;
    EjercicioCerrado = periodo.DocumentoCierre != 0;
    for (QLabel* l : EtiquetasActual) l->setText(Miembro().PrefijoAno + QString::number(AnoActual));
    for (QLabel* l : EtiquetasAnterior) l->clear();
    if (!periodo.PeriodoAnterior.isEmpty() && !Marcado(SoloActual)) {
      ExisteAnterior = true;
      EjercicioAnterior = periodo.PeriodoAnterior;
      PonerAnoAnterior(EjercicioAnterior);
    }
    const bool existe = ExisteDocumento();
    DocumentoSinMostrar = false;
    if (EjercicioCerrado && existe) {
      LeerDocumento();
    } else {
      LimpiarImportes();
      if (ExisteAnterior && EjercicioCerrado) LeerDocumentoAnterior();
      Barra1->DesactivarIcono(2);
      // Not shown, and not to be overwritten by a print.
      DocumentoSinMostrar = !EjercicioCerrado && existe;
    }
    if (EjercicioCerrado) MostrarBorrarDocumento(Barra1, existe);
    Paginas->VisualizarNotas(EjercicioCerrado);
  });
}

void TF192::LeerDocumentoAnterior() {
  TGuardaPeriodo guarda;
  if (!LeerPeriodo(Periodo->Valor().toString().trimmed())) return;
  PonerDocumentoAnterior(PeriodoActual().PeriodoAnterior, TFamiliaCasillas::SeisDigitos);
}

void TF192::SoloActualChange() {
  AnteriorCompleto->setVisible(false);
  AnteriorCompletoChange();
}

void TF192::AnteriorCompletoChange() {
  if (NoPasar) return;
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  TVentanaProceso proceso(Miembro().TextoProgreso, false);
  if (!LeerPeriodoYAnterior(codigo)) return;
  if (ExisteAnterior) {
    {
      TGuardaPeriodo guarda;
      if (LeerPeriodo(EjercicioAnterior)) {
        AnoAnterior = PeriodoActual().AnoInicial;
        for (QLabel* l : EtiquetasAnterior) l->setText(Miembro().PrefijoAno + QString::number(AnoAnterior));
        if (EjercicioCerrado) LeerDocumentoAnterior();
      }
    }
    VisualizarCasillasAnterior(true);
  } else {
    VisualizarCasillasAnterior(false);
    for (TEntrada* c : CamposImporte())
      if (c->objectName().endsWith(QLatin1String("AN"))) c->setValor(0.0);
  }
}

void TF192::Barra1Funcion(int Funcion) {
  if (Paginas->Funcion(Funcion)) return;
  FuncionDocumentoSinMostrar(Funcion, DocumentoSinMostrar, QStringLiteral("Confirme que desea borrar el documento"));
}
