/*
 * Collects a period, two dates and two subaccounts, and passes them to CambiarCuenta when the
 * bar's function 1 runs. The period drives the rest: AsignarPeriodo fills both dates from its
 * record and picks the subaccount file. That file is then used both to check the typed subaccounts
 * and to make the change, so the period has to be settled first.
 */
#include "ledger/closing/P54.h"

#include "accounting/CambioCuentas.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LocalizarRegistros.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

QStringList BotonesF54() { return BotonesFunciones({QStringLiteral("Proceso*Comenzar Cambio")}); }

// Builds one of the two subaccount fields, which differ in name, title and height. Typing is
// limited to digits, and the field is mandatory.
TEntrada* CampoSubcuenta(TFormulario* Pantalla, const char* Nombre, const char* Titulo, int Top) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QString::fromLatin1(Nombre),
                       .Left = 10,
                       .Top = Top,
                       .Caracteres = QStringLiteral("0123456789"),
                       .LongitudEdit = 12,
                       .Obligatorio = true,
                       .Titulo = QString::fromUtf8(Titulo),
                       .TituloEsp = 100,
                       .EdicionWidth = 110});
}

}  // namespace

TF54::TF54(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F54"));
  setWindowTitle(QStringLiteral("Cambio de Cuentas"));
  resize(560, 250);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoEjercicioLedger(this, 0, 10, 60, 100);
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"),
                               .Left = 10,
                               .Top = 90,
                               .Tipo = Fecha,
                               .Titulo = QStringLiteral("  Fecha inicial"),
                               .TituloEsp = 100});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"),
                             .Left = 10,
                             .Top = 120,
                             .Tipo = Fecha,
                             .Titulo = QStringLiteral("   Fecha final"),
                             .TituloEsp = 100});
  Actual = CampoSubcuenta(this, "Actual", " Subcuenta actual", 150);
  Nueva = CampoSubcuenta(this, "Nueva", " Nueva Subcuenta", 180);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF54(), .CampoFoco = Periodo, .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  // Both fields share the same handlers. The pointer c is captured by value because the loop
  // variable is gone by the time a handler runs.
  for (TEntrada* c : {Actual, Nueva}) {
    c->OnExit = [this, c](QObject*) { CuentaExit(c); };
    c->OnSalidaconCambio = [this, c](QObject*) { CuentaSalidaconCambio(c); };
  }
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// Calls AsignarPeriodo directly after setting the default period, so the dates and the subaccount
// file are ready before the user touches the field.
void TF54::PrimeraVez() {
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  AsignarPeriodo();
}

void TF54::PeriodoSalidaconCambio() { AsignarPeriodo(); }

// Looks the period up by its code and copies its limits into the date fields, replacing whatever
// was there. A blank code returns early and keeps the earlier dates and file.
void TF54::AsignarPeriodo() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD,INI,FIN"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("COD"), codigo)}));
  // A period that is not found changes nothing.
  if (!c || c->RecordCount() == 0) return;
  const int inicio = static_cast<int>(c->FieldByName(QStringLiteral("INI"))->AsInteger());
  FechaInicial->setValor(inicio);
  FechaFinal->setValor(static_cast<int>(c->FieldByName(QStringLiteral("FIN"))->AsInteger()));
  // Must follow every accepted period: the start date decides which file CuentaSalidaconCambio
  // searches and CambiarCuenta receives.
  FicheroSubcuentas = FicheroSubcuentasFecha(inicio);
}

// Brings a typed account to the chart's full length. With 9 digits configured, a 4-digit entry
// goes through ExpandirCuenta, while a 9-digit one is left alone. Nothing happens for a blank
// field or when the chart length is not set.
void TF54::CuentaExit(TEntrada* Campo) {
  const QString texto = Campo->Valor().toString().trimmed();
  const int digitos = ParametrosActual().DigitosPlan;
  if (texto.isEmpty() || digitos <= 0 || texto.size() == digitos) return;
  try {
    Campo->setValor(ExpandirCuenta(texto, digitos));
  } catch (const ErrorConversion&) {
  }
}

// Checks a changed subaccount against the period's file. An unknown code is cleared and the focus
// goes back to the field; a blank one is accepted without a search.
void TF54::CuentaSalidaconCambio(TEntrada* Campo) {
  const QString codigo = Campo->Valor().toString().trimmed();
  if (codigo.isEmpty() || LocalizarRegistro(FicheroSubcuentas, codigo)) return;
  MensajeAviso(QStringLiteral("Subcuenta no codificada"));
  Campo->setValor(QString());
  Campo->Foco();
}

void TF54::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // The order of the values must follow the members of TPeticionCambioCuentas, since they are
  // initialised by position.
  const TPeticionCambioCuentas p{Periodo->Valor().toString().trimmed(), FechaInicial->Valor().toInt(),
                                 FechaFinal->Valor().toInt(), Actual->Valor().toString().trimmed(),
                                 Nueva->Valor().toString().trimmed()};
  QString error;
  CambiarCuenta(p, FicheroSubcuentas, error);
}
