/*
 * Lets the user pick a period, shows its dates and starts the upload with function 1. The bar has
 * no file here: it carries the button and reports it through OnFuncion. The dates follow the
 * period through MostrarFechas, both at the first activation and after each change. A period is
 * required to start, but it is not handed to the upload, which takes no arguments.
 */
#include "ledger/entries/P69.h"

#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/SubidaDatos.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/CamposAsientos.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Lines 0 to 3 (no save, delete, print or new-record button), then button
// 1, F1.
QStringList BotonesF69() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  // Position decides which button a text belongs to: the padding before it puts this one at index
  // 20, button 1, and the padding after it brings the list to 36 entries. Removing a filler would
  // shift the button.
  l.append(QStringLiteral("Lupa*Comenzar búsqueda"));
  while (l.size() < 36) l.append(QString());
  return l;
}

}  // namespace

TF69::TF69(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F69"));
  setWindowTitle(QStringLiteral("Subida de datos a Internet"));
  resize(560, 190);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = new TEntradaConsulta(this, this,
                                 {.Name = QStringLiteral("Periodo"),
                                  .Left = 10,
                                  .Top = 60,
                                  .FicheroSalida = 20,
                                  .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(60/Ejercicio),NOM(250/Descripción)"),
                                  .LongitudEdit = 5,
                                  .Titulo = QStringLiteral("Ejercicio"),
                                  .TituloEsp = 80});
  // Disabled, like the final date: both are filled from the period and cannot be typed.
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 10, .Top = 90, .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 80, .Enabled = false});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 10, .Top = 120, .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 80, .Enabled = false});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF69(), .CampoFoco = Periodo, .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// The dates are filled by an explicit call, so they do not depend on setValor raising the change
// event.
void TF69::PrimeraVez() {
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  MostrarFechas();
}

void TF69::PeriodoSalidaconCambio() { MostrarFechas(); }

void TF69::MostrarFechas() {
  FechasPeriodoAsientos(Periodo->Valor().toString().trimmed(), FechaInicial, FechaFinal);
}

void TF69::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // Spaces alone count as no period.
  if (Periodo->Valor().toString().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar el periodo de búsqueda"));
    return;
  }
  // An ErrorPrograma ends as a warning and the screen stays open for another try; exceptions of
  // other types are not caught here.
  try {
    SubirDatosCopia();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
