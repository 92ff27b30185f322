/*
 * Collects a period, its dates and a first entry number, and hands them to RenumerarPeriodo when
 * function 1 is pressed. The dates are shown but cannot be typed: they follow the period. The
 * screen changes no entry itself and speaks up only when the period is empty or the run fails.
 */
#include "ledger/entries/P30.h"

#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/Renumeracion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/CamposLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No save, delete, print or new-record button; button 1, F1, starts the run.
QStringList BotonesF30() { return BotonesFunciones({QStringLiteral("Proceso*Comenzar Renumeración")}); }

}  // namespace

TF30::TF30(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F30"));
  setWindowTitle(QStringLiteral("Renumeración de Movimientos"));
  resize(560, 220);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoEjercicioLedger(this, 0, 10, 60, 100);
  // Both dates are disabled, so the range sent to the run is the one the program put there and not
  // a part of a period chosen by hand.
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 10, .Top = 90, .Tipo = Fecha,
                               .Titulo = QStringLiteral("  Fecha inicial"), .TituloEsp = 100, .Enabled = false});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 10, .Top = 120, .Tipo = Fecha,
                             .Titulo = QStringLiteral("   Fecha final"), .TituloEsp = 100, .Enabled = false});
  // Nine digits at most, so the largest number, 999999999, still fits the int it is read into.
  PrimerNumero = new TEntrada(this, this,
                              {.Name = QStringLiteral("PrimerNumero"), .Left = 10, .Top = 150, .Tipo = Entero,
                               .LongitudEdit = 9, .Obligatorio = true, .Titulo = QStringLiteral("Primer Nº asiento"),
                               .TituloEsp = 100, .EdicionWidth = 80});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF30(), .CampoFoco = Periodo, .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF30::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Periodo->setValor(p.PeriodoDefecto);
  // On opening, the dates come from the stored defaults without reading the period;
  // PeriodoSalidaconCambio takes over once the user changes it.
  FechaInicial->setValor(p.InicioDefecto);
  FechaFinal->setValor(p.FinalDefecto);
  PrimerNumero->setValor(1);
}

void TF30::PeriodoSalidaconCambio() {
  // An unknown code leaves the period that was current before.
  LeerPeriodo(Periodo->Valor().toString().trimmed());
  FechaInicial->setValor(PeriodoActual().FechaInicial);
  FechaFinal->setValor(PeriodoActual().FechaFinal);
}

void TF30::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  TPeticionRenumeracion p;
  p.Periodo = Periodo->Valor().toString().trimmed();
  // Checked before the rest of the request is filled in, so an empty period never reaches the run.
  if (p.Periodo.isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar el periodo contable correspondiente"));
    Periodo->Foco();
    return;
  }
  p.FechaInicial = FechaInicial->Valor().toInt();
  p.FechaFinal = FechaFinal->Valor().toInt();
  p.PrimerNumero = PrimerNumero->Valor().toInt();
  QString error;
  // Only rrFallida is reported here, with the text the run left in error as its detail; any other
  // result ends without a message from this screen.
  if (RenumerarPeriodo(p, error) == rrFallida)
    MensajeAviso(QStringLiteral("No se ha podido realizar la renumeración. Los números no se han modificado"), error);
}
