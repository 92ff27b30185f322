/*
 * Takes an accounting period and a date range and refills the upload queue with them while a
 * process window shows the progress. PrimeraVez proposes the three values from the current
 * defaults; function 1 of the bar reads them back, refuses an incomplete set and calls
 * RellenarColaSubidaWeb. An ErrorPrograma thrown on the way ends as a message and the screen stays
 * open.
 */
#include "links/P93.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/SincronizacionWeb.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/books/CamposLibros.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF93::TF93(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F93"));
  setWindowTitle(QStringLiteral("Sincronización de datos con Dostria"));
  setTag(93);
  resize(520, 180);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // Created before Barra1 is applied, since Periodo is handed to it there as CampoFoco.
  Periodo = CampoPeriodoSeleccionLibro(this, QStringLiteral("Periodo contable"), 10, 55, 110);
  FechaInicial = CampoFechaLibro(this, this, "FechaInicial", QStringLiteral("Fecha inicial"), 10, 85, 110);
  FechaFinal = CampoFechaLibro(this, this, "FechaFinal", QStringLiteral("Fecha final"), 10, 115, 110);
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 1,
                   .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar borrado")}),
                   .CampoFoco = Periodo,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->RefrescarFicherosTemporales();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF93::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Periodo->setValor(p.PeriodoDefecto);
  FechaInicial->setValor(p.InicioDefecto);
  FechaFinal->setValor(p.FinalDefecto);
  Periodo->Foco();
  PrimerPaso = true;
}

void TF93::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  TSincronizacionWeb s;
  s.Periodo = Periodo->Text().trimmed();
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = FechaFinal->Valor().toInt();
  // A date that does not convert to a number reads as 0, and the period is trimmed first, so one
  // made of spaces counts as missing too.
  if (s.Periodo.isEmpty() || s.FechaInicial == 0 || s.FechaFinal == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para comenzar sincronización con Dostria"));
    return;
  }
  try {
    // Lives only inside the try block: when an error is thrown the process window is destroyed
    // before the handler shows its message.
    const TVentanaProceso ventana(QStringLiteral("Sincronizando datos con Dostria"), true);
    RellenarColaSubidaWeb(s, [](const QString& Texto) { return ActualizarMensajeProceso(Texto); });
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
