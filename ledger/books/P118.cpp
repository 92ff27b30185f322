/*
 * Copies an annual budget from one accounting period to another with a percentage of revaluation.
 * Choosing the origin decides whether the analytic panel appears, and with it whether the copy can
 * be narrowed to a group and subgroup. Barra1Funcion gathers the fields into one request, has it
 * checked, asks for confirmation and only then starts the copy.
 */
#include "ledger/books/P118.h"

#include <QGroupBox>

#include "accounting/Presupuestos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/CamposLedger.h"
#include "ledger/books/CamposPresupuesto.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF118::TF118(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F118"));
  setWindowTitle(QStringLiteral("Traspaso de presupuesto anual"));
  setTag(118);
  resize(560, 163);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  EjercicioOrigen =
      CampoPeriodoPresupuesto(this, this, "EjercicioOrigen", QStringLiteral("Periodo contable Origen"), 10, 50, 160);
  EjercicioDestino =
      CampoPeriodoPresupuesto(this, this, "EjercicioDestino", QStringLiteral("Periodo contable destino"), 10, 78, 160);
  Porcentaje = new TEntrada(this, this,
                            {.Name = QStringLiteral("Porcentaje"), .Left = 10, .Top = 106, .Barra = 1,
                             .Tipo = Numero, .LongitudEdit = 10, .Titulo = QStringLiteral("% revalorización"),
                             .TituloEsp = 160, .EdicionWidth = 90});
  PanelAnalitica = GrupoLedger(this, "PanelAnalitica",
                               QStringLiteral("Datos analítica (sólo si se desean traspasar determinados datos)"), 6,
                               136, 548, 96);
  // Three characters, as the groups have.
  Grupo = CampoGrupoPresupuesto(this, PanelAnalitica, 8, 26, 160);
  // Receives Grupo, which therefore has to be created first.
  Subgrupo = CampoSubgrupoPresupuesto(this, PanelAnalitica, Grupo, 8, 56, 160);
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar eliminación")}),
                   .CampoFoco = EjercicioOrigen,
                   .Construir = true});
  for (TEntradaConsulta* c : {EjercicioOrigen, EjercicioDestino, Grupo, Subgrupo}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  EjercicioOrigen->OnSalidaconCambio = [this](QObject*) { EjercicioOrigenSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF118::PrimeraVez() {
  PanelAnalitica->setVisible(false);
  resize(width(), 163);
  EjercicioOrigen->Foco();
}

// Hides the panel and clears its fields before asking about the new origin, so a group chosen for
// the former period is not carried over. If the query fails, the panel simply stays hidden.
void TF118::EjercicioOrigenSalidaconCambio() {
  PanelAnalitica->setVisible(false);
  Grupo->setValor(QString());
  Subgrupo->setValor(0);
  try {
    PanelAnalitica->setVisible(PanelAnaliticaPresupuesto(EjercicioOrigen->Valor().toString()));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // The panel begins at 136 and is 96 high, ending at 232, so it needs the taller window of 273;
  // without it 163 is enough.
  resize(width(), PanelAnalitica->isVisible() ? 273 : 163);
}

void TF118::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // The request is fixed before the check, so what is checked is also what is copied. An empty
  // percentage becomes 0, and the panel's visibility travels along with the group fields.
  const TPeticionTraspaso p{.Origen = EjercicioOrigen->Valor().toString().trimmed(),
                            .Destino = EjercicioDestino->Valor().toString().trimmed(),
                            .Porcentaje = Porcentaje->Valor().toDouble(),
                            .PanelAnalitica = PanelAnalitica->isVisible(),
                            .Grupo = Grupo->Valor().toString().trimmed(),
                            .Subgrupo = Subgrupo->Valor().toInt()};
  try {
    const TComprobacionTraspaso c = ComprobarTraspaso(p);
    // The check names the field at fault: 1 returns the focus to the origin, any other number to
    // the destination.
    if (!c.Valida()) {
      MensajeAviso(c.Linea1, c.Linea2);
      (c.Campo == 1 ? EjercicioOrigen : EjercicioDestino)->Foco();
      return;
    }
    // Asked because the copy deletes the data already in the destination period. Refusing returns
    // before anything is changed.
    if (!Confirmar(QStringLiteral("Confirme que desea traspasar los datos del presupuesto"),
                   QStringLiteral("Si existieran datos en el ejercicio destino, estos se eliminarán "), false))
      return;
    // Must stay a named local: it lasts through the copy, and after an error it is destroyed
    // before the catch shows its message.
    const TVentanaProceso ventana(QStringLiteral("Traspasando datos del presupuesto"), true);
    TraspasarPresupuesto(p, [](const QString& Texto) { return ActualizarMensajeProceso(Texto); });
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
