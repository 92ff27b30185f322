/*
 * Builds the window that runs the withholdings transfer and holds the attached database meanwhile.
 * On the first showing PrimeraVez fills the link labels, attaches the database and proposes both
 * months from the current defaults, or queues the close when the attachment fails. Function 1 of
 * the bar then gathers fields and parameters into a request and shows the message that comes back,
 * if there is one. Nominas is the state they share: Enlazar fills it, Enlazada tests it and an
 * accepted close empties it.
 */
#include "links/P64.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/TraspasoRetenciones.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No standard button; function 1 starts the run.
QStringList BotonesF64() {
  // The list goes by position: four leading entries, blanks up to index 19, the caption of
  // function 1 at index 20 and blanks again up to 36 entries.
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Proceso*Comenzar Traspaso");
  while (l.size() < 36) l.append(QString());
  return l;
}

// Integer division drops the last two digits: 20240131 becomes 202401, the six digits the AnoMes
// fields take. A date of 0 stays 0.
int MesDeFecha(int Fecha) { return Fecha / 100; }

}  // namespace

TF64::TF64(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F64"));
  setWindowTitle(QStringLiteral("Traspaso de Retenciones a Nóminas"));
  resize(460, 250);
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 20, .Top = 50, .Tipo = AnoMes,
                               .LongitudEdit = 6, .Titulo = QStringLiteral("Mes/año inicial"), .TituloEsp = 110,
                               .EdicionWidth = 70, .NoGrabar = true});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 20, .Top = 78, .Tipo = AnoMes,
                             .LongitudEdit = 6, .Titulo = QStringLiteral("Mes/año final"), .TituloEsp = 110,
                             .EdicionWidth = 70, .NoGrabar = true});
  GrupoEnlace = new QGroupBox(QStringLiteral("Datos del enlace con Nóminas"), this);
  GrupoEnlace->setObjectName(QStringLiteral("GrupoEnlace"));
  GrupoEnlace->setGeometry(20, 120, 420, 80);
  LabelUnidad = new QLabel(GrupoEnlace);
  LabelUnidad->setObjectName(QStringLiteral("LabelUnidad"));
  LabelUnidad->setGeometry(12, 22, 396, 20);
  LabelBD = new QLabel(GrupoEnlace);
  LabelBD->setObjectName(QStringLiteral("LabelBD"));
  LabelBD->setGeometry(12, 48, 396, 20);

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF64(), .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;
  // Closing frees the screen and releases the payroll database.
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    // Runs first because it receives Action by reference and may change it; a close that does not
    // end in caFree keeps the database attached.
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) Nominas.reset();
  };
  Loaded();
}

TF64::~TF64() = default;

bool TF64::Enlazada() const { return Nominas && Nominas->Abierta(); }

void TF64::MostrarEnlace() {
  const TTextosEnlaceNominas t = TextosEnlaceNominas();
  LabelBD->setText(t.BaseDatos);
  LabelUnidad->setText(t.Unidad);
}

void TF64::Enlazar() {
  // The earlier attachment is let go before the new one is asked for, so the two never overlap.
  Nominas.reset();
  Nominas = AdjuntarNominas({9, 27, 28});
  NoEnlace = !Nominas;
}

void TF64::PrimeraVez() {
  // Payroll amounts are euros.
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  MostrarEnlace();
  Enlazar();
  if (NoEnlace) {
    // Queued, so the window closes once control is back in the event loop and not in the middle of
    // its own first showing.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  FechaInicial->setValor(MesDeFecha(ParametrosActual().InicioDefecto));
  FechaFinal->setValor(MesDeFecha(ParametrosActual().FinalDefecto));
  FechaInicial->Foco();
}

void TF64::Barra1Funcion(int Funcion) {
  if (Funcion == 1) TraspasarRetenciones();
}

void TF64::TraspasarRetenciones() {
  // Nominas may be null here, and the request below reads its Base().
  if (!Enlazada()) return;
  TPeticionTraspasoRetenciones p;
  p.Empresa = ParametrosActual().Empresas[1];
  p.FechaInicial = FechaInicial->Valor().toInt();
  p.FechaFinal = FechaFinal->Valor().toInt();
  p.Digitos = ParametrosActual().DigitosPlan;
  p.Base = Nominas->Base();
  // The leading :: picks the free function; without it the name would find this method, which
  // takes no arguments.
  const QString mensaje = ::TraspasarRetenciones(p);
  if (!mensaje.isEmpty()) MensajeAviso(mensaje);
}
