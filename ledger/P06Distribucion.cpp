// Screen 6, the distribution pages of an entry: what the analytic page
// proposes from the entry's expense and income lines, and the totals each
// page keeps of its rows as they are added, changed and deleted. Everything
// here changes only the values on screen; the record bar writes the rows
// when the entry is saved.

#include <QPointer>

#include "accounting/ComprobacionesAsiento.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/DatosPrincipal.h"
#include "common/Mensajes.h"
#include "data/Importes.h"
#include "ledger/P06.h"

// ---- Wiring ----

void TF06::ConectarDistribucion() {
  GrupoAnalitica->OnSalidaconCambio = [this](QObject*) { ProponerAnalitica(); };
  TablaAnalitica->OnSalidaconCambio = [this](QObject*) { TablaAnaliticaSalidaconCambio(); };
  SubcuentaAnalitica->OnSalidaconCambio = [this](QObject*) { SubcuentaAnaliticaSalidaconCambio(); };
  // A changed amount is in the row by now: the total follows it.
  for (TEntrada* e : {DebeAnalitica, HaberAnalitica})
    e->OnSalidaconCambio = [this](QObject*) { ActualizarTotalAnalitica(); };
  // A row is added when the bar starts the next one, and deleted.
  auto analitica = [this](QObject*) {
    if (ParametrosActual().Analitica) ActualizarTotalAnalitica();
  };
  Barra3->OnNuevo = analitica;
  Barra3->OnBorrar = analitica;
  auto obras = [this](QObject*) { ActualizarTotalObras(); };
  Barra4->OnNuevo = obras;
  Barra4->OnBorrar = obras;
  auto justificacion = [this](QObject*) { ActualizarTotalJustificacion(); };
  Barra5->OnNuevo = justificacion;
  Barra5->OnBorrar = justificacion;
}

// ---- The analytic page ----

void TF06::ProponerAnalitica() {
  TApunteComprobado linea;
  QString concepto;
  if (BuscarApunteDistribuible(QString(), linea, concepto) == 1) {
    SubcuentaAnalitica->setText(linea.Subcuenta);
    SubcuentaAnalitica->LeerFichero();
    ConceptoAnalitica->setText(concepto);
    // What the rows already distribute is taken off: TotalAnalitica is
    // debits minus credits, so it lowers a debit and raises a credit.
    if (linea.Debe != 0.0) DebeAnalitica->setV(RedondearImporte(linea.Debe - TotalAnalitica->V()));
    if (linea.Haber != 0.0) HaberAnalitica->setV(RedondearImporte(linea.Haber + TotalAnalitica->V()));
  }
  ActualizarTotalAnalitica();
}

void TF06::TablaAnaliticaSalidaconCambio() {
  if (TablaAnalitica->Text().trimmed().isEmpty()) return;
  if (!GrupoAnalitica->Text().trimmed().isEmpty() || SubgrupoAnalitica->Ve() != 0) {
    QPointer<TF06> yo(this);
    MensajeAviso(QStringLiteral("No se puede indicar una Tabla de Reparto"));
    if (!yo) return;
    TablaAnalitica->setText(QString());
    TablaAnalitica->Foco();
    return;
  }
  ProponerAnalitica();
}

void TF06::SubcuentaAnaliticaSalidaconCambio() {
  TApunteComprobado linea;
  QString concepto;
  if (BuscarApunteDistribuible(SubcuentaAnalitica->Text(), linea, concepto) == 1) {
    ConceptoAnalitica->setText(concepto);
    if (linea.Debe != 0.0) DebeAnalitica->setV(RedondearImporte(linea.Debe));
    if (linea.Haber != 0.0) HaberAnalitica->setV(RedondearImporte(linea.Haber));
  }
  ActualizarTotalAnalitica();
}
