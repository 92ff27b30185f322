#include "ledger/closing/P97.h"

#include <QPointer>

#include "accounting/CambioDigitos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

TF97::TF97(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F97"));
  setWindowTitle(QStringLiteral("Cambio de dígitos del plan de cuentas"));
  resize(420, 140);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Nuevo = new TEntrada(this, this,
                       {.Name = QStringLiteral("Nuevo"), .Left = 10, .Top = 50, .Tipo = Entero, .LongitudEdit = 2,
                        .Titulo = QStringLiteral("Nº dígitos nuevo"), .TituloEsp = 130});
  Actual = new TEntrada(this, this,
                        {.Name = QStringLiteral("Actual"), .Left = 10, .Top = 78, .Tipo = Entero, .LongitudEdit = 2,
                         .Titulo = QStringLiteral("Nº dígitos actual"), .TituloEsp = 130, .Enabled = false});
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 1,
                   .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar cambio en contabilidad")}),
                   .CampoFoco = Nuevo,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Nuevo->OnSalidaconCambio = [this](QObject*) { NuevoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF97::PrimeraVez() {
  Actual->setValor(ParametrosActual().DigitosPlan);
  Nuevo->Foco();
}

void TF97::NuevoSalidaconCambio() {
  const int nuevo = Nuevo->Ve();
  if (nuevo == 0) return;
  const QString error = ComprobarDigitosNuevos(nuevo, Actual->Ve());
  if (error.isEmpty()) return;
  nuevoRechazado = true;
  QPointer<TF97> yo(this);
  MensajeAviso(error);
  if (!yo) return;
  Nuevo->setValor(0);
  Nuevo->Foco();
}

bool TF97::TerminarNuevo() {
  if (!Nuevo->Dentro()) return true;
  nuevoRechazado = false;
  QPointer<TF97> yo(this);
  Nuevo->DoExit();
  if (!yo) return false;
  Nuevo->DoEnter();
  return !nuevoRechazado;
}

bool TF97::focusNextPrevChild(bool Adelante) {
  if (Nuevo->Dentro() && Nuevo->isEnabled()) {
    TerminarNuevo();
    return true;
  }
  return TFormulario::focusNextPrevChild(Adelante);
}

void TF97::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // What is being typed counts, checked as on leaving the field.
  QPointer<TF97> yo(this);
  if (!TerminarNuevo() || !yo) return;
  const int nuevo = Nuevo->Ve();
  if (nuevo == 0) {
    MensajeAviso(QString::fromUtf8(kSinDigitosNuevos));
    return;
  }
  const int actual = ParametrosActual().DigitosPlan;
  const QString error = ComprobarDigitosNuevos(nuevo, actual);
  if (!error.isEmpty()) {
    MensajeAviso(error);
    return;
  }
  if (!Confirmar(QStringLiteral("Confirme que desea modificar los dígitos del plan de cuentas"),
                 QStringLiteral("Es conveniente que previamente realice una copia de seguridad"), false))
    return;
  const int auxiliar = ParametrosActual().DigitosAuxiliar;
  if (auxiliar != 0 &&
      !Confirmar(QStringLiteral("El plan de cuentas tiene digitos auxiliares. El aumento de dígitos se realizará"),
                 QStringLiteral("a partir de la posición ") + QString::number(auxiliar + 1) +
                     QStringLiteral(". Confirme si desea continuar"),
                 false))
    return;
  try {
    const TVentanaProceso ventana(QStringLiteral("Realizando cambio de dígitos de contabilidad"), false);
    CambiarDigitosPlan(nuevo, actual, auxiliar, [](const QString& Texto) { ActualizarMensajeProceso(Texto); });
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
