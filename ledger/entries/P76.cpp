/*
 * Collects a period and a range of subaccounts and runs the automatic matching, or its removal,
 * over them. Leaving the period field refreshes the two dates, and each subaccount is expanded to
 * full length just before its look-up reads it. Barra1Funcion then takes the three codes from the
 * fields and hands them over in one request. The dates on screen are not part of that request,
 * which carries the period code instead.
 */
#include "ledger/entries/P76.h"

#include <QBoxLayout>
#include <QShowEvent>

#include "accounting/Conciliacion.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/CamposLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The place in the list is the function number: the three empty texts hold functions 2 to 4, so
// that removing the marks is function 5, as Barra1Funcion expects.
QStringList BotonesF76() {
  return BotonesFunciones({QStringLiteral("Proceso*Comenzar Conciliación Automática"), QString(), QString(), QString(),
                           QStringLiteral("Desmarcar*Desmarcar toda la conciliación")});
}

// Both ends of the range look up file 415 and accept digits only, so a code cannot be shortened
// with a dot here.
TEntradaConsulta* CampoSubcuenta(TFormulario* Pantalla, const char* Nombre, const QString& Titulo) {
  return new TEntradaConsulta(Pantalla, Pantalla,
                              {.Name = QLatin1String(Nombre),
                               .Barra = 1,
                               .FicheroSalida = 415,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(100/Subcuenta),NOM(300/Descripción)"),
                               .NoExiste = true,
                               .Caracteres = QStringLiteral("0123456789"),
                               .LongitudEdit = 12,
                               .Titulo = Titulo,
                               .TituloEsp = 110,
                               .WidthEntrada = 100});
}

// Brings a code to the length of the company's plan. With a plan of 8 digits, "43" goes through
// ExpandirCuenta while "43000001" comes back as it is, trimmed. Blank text stays blank, and
// without a plan length (0) the code is left as typed.
QString Expandida(const QString& Texto) {
  const QString t = Texto.trimmed();
  const int digitos = ParametrosActual().DigitosPlan;
  return !t.isEmpty() && digitos > 0 && t.size() != digitos ? ExpandirCuenta(t, digitos) : t;
}

}  // namespace

TF76::TF76(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F76"));
  setWindowTitle(QStringLiteral("Conciliación Automática de Cuentas"));
  setTag(76);
  resize(600, 260);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);
  Periodo = CampoEjercicioLedger(this, 1, 0, 0, 110);
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 110, .Enabled = false});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 110, .Enabled = false});
  SubcuentaInicial = CampoSubcuenta(this, "SubcuentaInicial", QStringLiteral("Subcuenta Inicial"));
  SubcuentaFinal = CampoSubcuenta(this, "SubcuentaFinal", QStringLiteral("Subcuenta Final"));
  // The list type is spelled out because the pointers are of two classes, and a plain braced list
  // would not compile. Its order is the order of the rows on screen.
  for (QWidget* w :
       std::initializer_list<QWidget*>{Periodo, FechaInicial, FechaFinal, SubcuentaInicial, SubcuentaFinal})
    AnadirFila(raiz, w);
  raiz->addStretch();
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF76(), .CampoFoco = Periodo,
                   .Construir = true});
  // The look-up files are opened here: the bar has no file of its own.
  for (TEntradaConsulta* c : {Periodo, SubcuentaInicial, SubcuentaFinal}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  // Tied to the event before the read, so that the look-up searches for the expanded code and not
  // for the shortened one.
  SubcuentaInicial->OnAntesdeLeer = [this](QObject*) { SubcuentaInicialAntesdeLeer(); };
  SubcuentaFinal->OnAntesdeLeer = [this](QObject*) { SubcuentaFinalAntesdeLeer(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// Calls the change handler directly, so the dates are filled without depending on setValor to
// raise the event.
void TF76::PrimeraVez() {
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  PeriodoSalidaconCambio();
}

void TF76::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  // LeerPeriodo has to succeed before PeriodoActual() is used below. With a blank or unknown code
  // the dates on screen stay as they were.
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  FechaInicial->setValor(PeriodoActual().FechaInicial);
  FechaFinal->setValor(PeriodoActual().FechaFinal);
}

// Copies the first subaccount into the last one, so that a single account needs typing once.
// Coming back to the first field replaces a last subaccount entered earlier; for a wider range,
// fill in the last one afterwards.
void TF76::SubcuentaInicialAntesdeLeer() {
  const QString cuenta = Expandida(SubcuentaInicial->Text());
  SubcuentaInicial->setText(cuenta);
  SubcuentaFinal->setText(cuenta);
}

// Expands its own field and leaves the first subaccount untouched.
void TF76::SubcuentaFinalAntesdeLeer() { SubcuentaFinal->setText(Expandida(SubcuentaFinal->Text())); }

void TF76::Barra1Funcion(int Funcion) {
  // Leaves other function numbers out early; from here on, whatever is not 1 is 5.
  if (Funcion != 1 && Funcion != 5) return;
  const TPeticionConciliacion p{Periodo->Valor().toString().trimmed(), SubcuentaInicial->Text().trimmed(),
                                SubcuentaFinal->Text().trimmed()};
  // Both functions need the three codes; with one blank, nothing is started.
  if (p.Periodo.isEmpty() || p.SubcuentaInicial.isEmpty() || p.SubcuentaFinal.isEmpty()) {
    MensajeAviso(QStringLiteral("Faltan datos para comenzar proceso"));
    return;
  }
  // Asked for the removal alone; the matching starts without a question.
  if (Funcion == 5 && !Confirmar(QStringLiteral("El proceso desmarcará toda la conciliación de las cuentas "
                                                "seleccionadas"),
                                 QStringLiteral("Confirme que desea continuar"), false))
    return;
  QString error;
  // Both calls share the request, the error text and the result type, so one check serves the two.
  // Of the results, rcFallida is the one reported; the others end without a message.
  const TResultadoConciliacion r = Funcion == 1 ? ConciliarSubcuentas(p, error) : DesmarcarConciliacion(p, error);
  if (r == rcFallida)
    MensajeAviso(QStringLiteral("No se ha podido terminar el proceso. Las marcas de conciliación no se han "
                                "modificado"),
                 error);
}
