/*
 * Runs what surrounds a save, a delete and the closing of an annex window. The Antes handlers keep
 * the change flag or the period before the bar acts, and the Despues ones use them after the
 * commit, so the bar has to call them in pairs. AnoSOCPaso, set in Activar, chooses between two
 * paths: 0 means the annex came from the menu and at most a warning follows, while another value
 * hands the outcome to that year's return through DevolverImpuesto.
 */
#include "corptax/CicloAnexo.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/DatosPrincipal.h"
#include "common/Mensajes.h"
#include "controls/Formulario.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/data/RecargaImpuesto.h"

void AvisarImpuestoGrabado(const QString& Periodo) {
  if (ExisteImpuestoGrabado(Periodo))
    MensajeAviso(QStringLiteral("El Impuesto del ejercicio está grabado"),
                 QStringLiteral("Para aplicar los cambios deberá recalcular el Impuesto"));
}

TCicloAnexo::TCicloAnexo(TFormulario* Formulario, TBarra* Barra, TEntradaConsulta* Periodo, TVariante Variante,
                         std::function<void()> ManejadorPeriodo)
    : formulario_(Formulario),
      barra_(Barra),
      periodo_(Periodo),
      variante_(Variante),
      manejadorPeriodo_(std::move(ManejadorPeriodo)) {}

void TCicloAnexo::LeerPeriodo(const QString& Codigo) {
  periodo_->setValor(Codigo);
  barra_->SalidaCampoClave(1, barra_);
  if (manejadorPeriodo_) manejadorPeriodo_();
}

void TCicloAnexo::Activar() {
  const TDatosPrincipal& d = DatosPrincipal();
  // A hand-over of 0 leaves the earlier copy alone, so later activations still read the return's
  // period.
  if (d.AnoSOCPaso != 0) {
    AnoSOCPaso = d.AnoSOCPaso;
    AnoSOCActual = d.AnoSOCActual;
  }
  if (!PrimerPaso) {
    PrimerPaso = true;
    if (AnoSOCPaso == 0) {
      const QString anterior = ParametrosActual().PeriodoAnterior.trimmed();
      if (!anterior.isEmpty())
        LeerPeriodo(anterior);
      else
        periodo_->setFocus();
      return;
    }
  }
  // From the menu, later activations arrive here with 0 and leave the record on screen as it is.
  if (AnoSOCPaso != 0) LeerPeriodo(AnoSOCActual);
}

void TCicloAnexo::AntesdeGrabar() {
  if (variante_.Lineas) {
    // Any line saved changed since the screen opened counts, not only the
    // last one saved.
    ModificadaAnterior = ModificadaAnterior || barra_->HayModificacion();
    return;
  }
  ModificadaAnterior = barra_->HayModificacion();
  // Despues warns about this period and reads it back, whatever the entry shows after the save.
  EjercicioAnterior = periodo_->Valor().toString().trimmed();
}

void TCicloAnexo::AntesdeBorrar() {
  if (!variante_.Lineas) EjercicioAnterior = periodo_->Valor().toString().trimmed();
}

void TCicloAnexo::DespuesdeGrabar() {
  if (!variante_.Lineas) Despues(ModificadaAnterior);
}

void TCicloAnexo::DespuesdeBorrar() {
  if (variante_.Lineas) {
    ModificadaAnterior = true;
    return;
  }
  Despues(true);
}

// After the commit of a single-record annex: from the menu the warning and
// the saved record shown again; from a return, that return recalculated
// when something changed, and the annex closed.
void TCicloAnexo::Despues(bool Cambio) {
  if (AnoSOCPaso == 0) {
    if (Cambio && variante_.AvisaDesdeMenu) AvisarImpuestoGrabado(EjercicioAnterior);
    if (variante_.ReleeDesdeMenu) {
      periodo_->setValor(EjercicioAnterior);
      barra_->SalidaCampoClave(1, barra_);
    }
    return;
  }
  // A return closed meanwhile is no longer registered: nothing is read.
  DevolverImpuesto(AnoSOCPaso, Cambio);
  formulario_->close();
}

void TCicloAnexo::Cerrada() {
  if (!variante_.Lineas || AnoSOCPaso != 0) {
    // A single-record annex passes false, because Despues has already reported its change.
    DevolverImpuesto(AnoSOCPaso, variante_.Lineas && ModificadaAnterior);
    return;
  }
  if (variante_.AvisaAlCerrar && ModificadaAnterior) AvisarImpuestoGrabado(periodo_->Valor().toString().trimmed());
}

// The handlers hold this cycle by pointer, so it must outlive the bar's events.
void TCicloAnexo::ConectarBarra() {
  barra_->OnAntesdeGrabar = [this](QObject*, bool&) { AntesdeGrabar(); };
  barra_->OnDespuesdeGrabar = [this](QObject*) { DespuesdeGrabar(); };
  barra_->OnAntesdeBorrar = [this](QObject*, bool&) { AntesdeBorrar(); };
  barra_->OnDespuesdeBorrar = [this](QObject*) { DespuesdeBorrar(); };
}

void TCicloAnexo::ConectarCierre() {
  formulario_->OnClose = [this](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    // A refused close leaves caNone, and the cycle goes on with its flags untouched.
    if (Action != caNone) Cerrada();
  };
}
