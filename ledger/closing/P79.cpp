/*
 * Takes a range of subaccounts, two choices and an origin company, and imports the range into the
 * open company. Two digit counts are in play: the typed limits are completed to the origin's
 * length, kept in DigitosOrigen, while the import receives the open company's lengths. Changing
 * the origin refreshes DigitosOrigen, which SubcuentaSalidaconCambio then uses.
 */
#include "ledger/closing/P79.h"

#include <QGroupBox>

#include "accounting/EmpresaOrigen.h"
#include "accounting/ImportacionSubcuentas.h"
#include "accounting/ParametrosEmpresa.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/CamposLedger.h"
#include "ledger/closing/CamposOrigen.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Builds a limit field of the range, digits only and at most 10 long. It takes the screen and the
// parent separately because the field sits inside the group box.
TEntrada* CampoSubcuenta(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const char* Titulo, int Top) {
  return new TEntrada(Pantalla, Padre,
                      {.Name = QLatin1String(Nombre), .Left = 10, .Top = Top,
                       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 10,
                       .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 150, .EdicionWidth = 90});
}

}  // namespace

TF79::TF79(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F79"));
  setWindowTitle(QStringLiteral("Importación de subcuentas"));
  resize(470, 300);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Origen = CampoEmpresaOrigen(this, this, "Origen", QStringLiteral("B.D. Origen"), 10, 48, 90,
                              QStringLiteral("DAT(50/B.Datos),EMP(300/Denominación)"));
  GrupoDatos = GrupoLedger(this, "GrupoDatos", QStringLiteral("Datos a Traspasar"), 8, 84, 454, 200);
  SubcuentaInicial = CampoSubcuenta(this, GrupoDatos, "SubcuentaInicial", "Subcuenta Inicial", 24);
  SubcuentaFinal = CampoSubcuenta(this, GrupoDatos, "SubcuentaFinal", "Subcuenta Final", 54);
  Opciones = OpcionesLedger(this, GrupoDatos, "Opciones", QStringLiteral("Opciones"),
                            {QStringLiteral("Subtas. no existentes en destino"),
                             QStringLiteral("Borrar subcuentas en B.D. destino")},
                            10, 90, 150);
  Opciones->setComboWidth(260);
  Plan = OpcionesLedger(this, GrupoDatos, "Plan", QStringLiteral("Plan de cuentas a traspasar"),
                        {QStringLiteral("Plan de cuentas"), QStringLiteral("Plan de cuentas 1990"),
                         QStringLiteral("Plan de cuentas y plan de cuentas 1990")},
                        10, 126, 150);
  Plan->setComboWidth(260);
  AplicarBarraImportacion(Barra1, Origen);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Origen->OnSalidaconCambio = [this](QObject*) { OrigenSalidaconCambio(); };
  SubcuentaInicial->OnSalidaconCambio = [this](QObject*) { SubcuentaSalidaconCambio(SubcuentaInicial); };
  SubcuentaFinal->OnSalidaconCambio = [this](QObject*) { SubcuentaSalidaconCambio(SubcuentaFinal); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// Starts both choices on their first option and takes the open company's digits as the origin's
// until a company is chosen.
void TF79::PrimeraVez() {
  Plan->setValor(1);
  Opciones->setValor(1);
  FiltrarEmpresaOrigen(Origen);
  DigitosOrigen = ParametrosActual().DigitosPlan;
  // Without a chart length the limits could not be converted, so the user is told and the screen
  // closes.
  if (ParametrosActual().DigitosPlan == 0) {
    MensajeAviso(QStringLiteral("No se ha definido el número de dígitos del plan de cuentas en parámetros"),
                 QStringLiteral("No se puede acceder al proceso"));
    close();
  }
}

// Runs when the origin changes; limits typed from then on are completed to the new company's
// length.
void TF79::OrigenSalidaconCambio() { DigitosOrigen = DigitosEmpresaOrigen(Origen->Valor().toString()); }

// Completes the limit to the origin's digits, not the open company's, because the range is looked
// for in the origin's chart.
void TF79::SubcuentaSalidaconCambio(TEntrada* Campo) {
  Campo->setValor(CompletarSubcuenta(Campo->Valor().toString(), DigitosOrigen));
}

void TF79::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // The request is built inside the callback, so the fields are read when ImportarDeOrigen calls
  // it with the origin, not when the button is pressed.
  ImportarDeOrigen(Origen, FicherosOrigenSubcuentas(), [this](TEmpresaOrigen& origen) {
    TPeticionSubcuentas p;
    // Option numbers count from 1 in the order of the lists given in the constructor, so
    // reordering those texts would change what is imported.
    p.Opcion = Opciones->Valor().toInt();
    p.Plan = Plan->Valor().toInt();
    p.SubcuentaInicial = SubcuentaInicial->Valor().toString().trimmed();
    p.SubcuentaFinal = SubcuentaFinal->Valor().toString().trimmed();
    // Both lengths come from the open company's parameters, as they describe the target chart.
    ImportarSubcuentas(origen, p, ParametrosActual().DigitosPlan, ParametrosActual().DigitosAuxiliar);
  });
}
