/*
 * Deletes the annual budget of a chosen period, with one toolbar function doing the work after a
 * confirmation. Leaving the period field decides whether the analytic panel is offered, and the
 * deletion later reads that panel's visibility to tell an analytic selection from a plain one. The
 * same visibility drives the window height and the focus policy of the board, so these change
 * together. Errors of type ErrorPrograma end as a notice and leave the window open.
 */
#include "ledger/books/P119.h"

#include <QGroupBox>

#include "accounting/Presupuestos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Tablero.h"
#include "ledger/CamposLedger.h"
#include "ledger/books/CamposPresupuesto.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF119::TF119(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F119"));
  setWindowTitle(QStringLiteral("Eliminación de presupuesto anual"));
  setTag(119);
  resize(560, 123);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Tablero1 = new TTablero(this, this, {.Name = QStringLiteral("Tablero1"), .Left = 0, .Top = 44, .Width = 560, .Height = 40});
  Ejercicio = CampoPeriodoPresupuesto(this, Tablero1, "Ejercicio", QStringLiteral("Periodo contable"), 10, 10, 130);
  PanelAnalitica = GrupoLedger(this, "PanelAnalitica",
                               QStringLiteral("Datos analítica (sólo si se desean eliminar determinados datos)"), 6, 90,
                               548, 96);
  Grupo = CampoGrupoPresupuesto(this, PanelAnalitica, 8, 26, 130);
  Subgrupo = CampoSubgrupoPresupuesto(this, PanelAnalitica, Grupo, 8, 56, 130);
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar eliminación")}),
                   .CampoFoco = Ejercicio,
                   .Construir = true});
  for (TEntradaConsulta* c : {Ejercicio, Grupo, Subgrupo}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF119::PrimeraVez() {
  PanelAnalitica->setVisible(false);
  // Without the analytic fields the panel takes the focus, so that the
  // period can be left.
  Tablero1->setFocusPolicy(Qt::TabFocus);
  resize(width(), 123);
  Ejercicio->Foco();
}

// A group and subgroup chosen for the previous period are dropped, so they cannot narrow the
// deletion of another one. The panel is hidden before the budget is consulted; if that fails it
// stays hidden and the window keeps its short form.
void TF119::EjercicioSalidaconCambio() {
  PanelAnalitica->setVisible(false);
  Grupo->setValor(QString());
  Subgrupo->setValor(0);
  try {
    PanelAnalitica->setVisible(PanelAnaliticaPresupuesto(Ejercicio->Valor().toString()));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Tablero1->setFocusPolicy(PanelAnalitica->isVisible() ? Qt::NoFocus : Qt::TabFocus);
  // The panel runs from 90 to 90 + 96 = 186, beyond the short height of 123, hence the taller
  // window while it is shown.
  resize(width(), PanelAnalitica->isVisible() ? 229 : 123);
}

void TF119::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  if (Ejercicio->Valor().toString().trimmed().isEmpty()) return;
  if (!Confirmar(QStringLiteral("Confirme que desea eliminar la introducción del presupuesto"),
                 QStringLiteral("con los datos indicados"), false))
    return;
  EliminarPresupuesto();
}

// The free function of the same name does the deletion; without the leading :: the call would look
// up this method instead.
void TF119::EliminarPresupuesto() {
  // An empty subgroup field converts to 0 here, and the texts are trimmed so that blanks count as
  // no value.
  const TSeleccionPresupuesto s{.Periodo = Ejercicio->Valor().toString().trimmed(),
                                .PanelAnalitica = PanelAnalitica->isVisible(),
                                .Grupo = Grupo->Valor().toString().trimmed(),
                                .Subgrupo = Subgrupo->Valor().toInt()};
  try {
    // Declared inside the try, the progress window is destroyed before the catch block shows its
    // notice.
    const TVentanaProceso ventana(QStringLiteral("Eliminando datos del presupuesto"), true);
    ::EliminarPresupuesto(s, [](const QString& Texto) { return ActualizarMensajeProceso(Texto); });
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
