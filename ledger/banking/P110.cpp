/*
 * Builds the form that copies the ticks of one or two periods, or puts the last copy back, and
 * runs the chosen process. FormActivate fills both groups when the form is first shown: current
 * date and time above, details of the stored copy below. Recuperar decides which way Barra1Funcion
 * goes, and RecuperarChange keeps the upper group in step with it. Copying and restoring are left
 * to the PunteoAislado functions; the form collects the values, asks for confirmation and shows
 * errors.
 */
#include "ledger/banking/P110.h"

#include <QGroupBox>

#include "accounting/PunteoAislado.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "ledger/CamposLedger.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

TEntradaConsulta* Periodo(TFormulario* f, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                          int Top, int TituloEsp) {
  return CampoPeriodoGrupoLedger(f, Padre, QLatin1String(Nombre), 1, Left, Top, Titulo, TituloEsp);
}

// A field built disabled: the program fills it and the user can't type in it. FechaAislar and
// HoraAislar are still read back as input when the process starts.
TEntrada* Lectura(TFormulario* f, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left, int Top,
                  int TituloEsp, TEntradaTipo Tipo, int Longitud) {
  return new TEntrada(f, Padre,
                      {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1, .Tipo = Tipo,
                       .LongitudEdit = Longitud, .Titulo = Titulo, .TituloEsp = TituloEsp, .Enabled = false});
}

}  // namespace

TF110::TF110(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F110"));
  setWindowTitle(QStringLiteral("Gestión de punteo"));
  setTag(110);
  resize(560, 330);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  QGroupBox* aislar = GrupoLedger(this, "GrupoAislar", QStringLiteral("Aislar punteo"), 4, 44, 552, 110);
  BDAislar1 = Periodo(this, aislar, "BDAislar1", QStringLiteral("Periodos contable"), 8, 20, 130);
  BDAislar2 = Periodo(this, aislar, "BDAislar2", QStringLiteral(" "), 8, 46, 130);
  FechaAislar = Lectura(this, aislar, "FechaAislar", QStringLiteral("Fecha"), 8, 76, 130, Fecha, 10);
  HoraAislar = Lectura(this, aislar, "HoraAislar", QStringLiteral("Hora"), 300, 76, 60, Entero, 5);

  QGroupBox* ultimo =
      GrupoLedger(this, "GrupoRecuperar", QStringLiteral("Último punteo aislado"), 4, 162, 552, 140);
  Recuperar = CasillaLedger(this, ultimo, "Recuperar", QStringLiteral("Recuperar punteo"), 8, 20, 130);
  FechaRecuperar = Lectura(this, ultimo, "FechaRecuperar", QStringLiteral("Fecha"), 8, 48, 130, Fecha, 10);
  HoraRecuperar = Lectura(this, ultimo, "HoraRecuperar", QStringLiteral("Hora"), 300, 48, 60, Entero, 5);
  BDRecuperar1 = Lectura(this, ultimo, "BDRecuperar1", QStringLiteral("Periodos contable"), 8, 76, 130, Texto, 5);
  BDRecuperar2 = Lectura(this, ultimo, "BDRecuperar2", QStringLiteral(" "), 8, 104, 130, Texto, 5);

  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("BAR1*Comenzar proceso")}),
                   .CampoFoco = BDAislar1,
                   .Construir = true});
  for (TEntradaConsulta* c : {BDAislar1, BDAislar2}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Recuperar->OnChange = [this](QObject*) { RecuperarChange(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF110::~TF110() = default;

void TF110::AhoraEnAislar() {
  FechaAislar->setValor(FechaHoy());
  HoraAislar->setValor(MinutosAhora());
}

void TF110::PrimeraVez() { FormActivate(); }

// Date and time are set before the try, so a failed read of the stored copy costs only a warning
// and the upper group stays usable. With no stored copy FechaRecuperar is not filled, and
// RecuperarChange takes its 0 as nothing to recover.
void TF110::FormActivate() {
  AhoraEnAislar();
  try {
    const TPunteoAislado r = LeerPunteoAislado();
    if (r.Existe) {
      FechaRecuperar->setValor(r.Fecha);
      HoraRecuperar->setValor(r.Hora);
      BDRecuperar1->setText(r.Periodo1);
      BDRecuperar2->setText(r.Periodo2);
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  BDAislar1->Foco();
}

void TF110::RecuperarChange() {
  if (CasillaMarcada(Recuperar)) {
    if (FechaRecuperar->Valor().toInt() != 0) {
      FechaAislar->setText(QString());
      HoraAislar->setText(QString());
      BDAislar1->setText(QString());
      BDAislar2->setText(QString());
      return;
    }
    MensajeAviso(QStringLiteral("No existen punteos para recuperar"));
    // The tick is taken off by code, so the flag is raised around it to keep the change from being
    // handled as the user's. The upper fields haven't been blanked on this path and need no
    // restoring.
    Recuperar->NoChequearCambios = true;
    Recuperar->setText(QString());
    Recuperar->NoChequearCambios = false;
    return;
  }
  // Unticking brings back date and time only; periods blanked by the tick have to be entered
  // again.
  AhoraEnAislar();
}

void TF110::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  QString error;
  if (CasillaMarcada(Recuperar)) {
    if (!Confirmar(QStringLiteral("Confirme que desea recuperar el punteo indicado"), QString(), false)) return;
    if (!RecuperarPunteo(error)) MensajeAviso(QStringLiteral("No se ha podido recuperar el punteo"), error);
    return;
  }
  QString primero = BDAislar1->Text().trimmed();
  QString segundo = BDAislar2->Text().trimmed();
  // A lone period may sit in either field: with the first blank and the second holding P, the swap
  // gives primero = P and segundo empty. If primero is still empty, both were blank.
  if (primero.isEmpty()) std::swap(primero, segundo);
  if (primero.isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha indicado ningún periodo contable"));
    return;
  }
  if (!Confirmar(QStringLiteral("Confirme que desea aislar el punteo indicado,"),
                 QStringLiteral("sustituyendo el aislamiento anterior"), false))
    return;
  const int fecha = FechaAislar->Valor().toInt();
  const int hora = HoraAislar->Valor().toInt();
  // The same period given twice is passed as one, with an empty second argument.
  if (!AislarPunteo(primero, segundo == primero ? QString() : segundo, fecha, hora, error)) {
    MensajeAviso(QStringLiteral("No se ha podido aislar el punteo"), error);
    return;
  }
  // Shows the new copy as the last one without reading it back. A nonzero FechaRecuperar also lets
  // Recuperar be ticked from now on.
  FechaRecuperar->setValor(fecha);
  HoraRecuperar->setValor(hora);
  BDRecuperar1->setText(primero);
  BDRecuperar2->setText(segundo == primero ? QString() : segundo);
}
