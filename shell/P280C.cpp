/*
 * Asks for a date range and an output and hands them back through three integers of the caller.
 * Execute clears the output and runs the dialog, PrimeraVez loads the range, and Barra1Funcion
 * stores all three values together once both dates are filled. The integers are held by reference
 * and must outlive the dialog.
 */
#include "shell/P280C.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Lines 0 to 3 (no save, delete, print or new-record button of the bar's
// own), then buttons 1 to 4.
QStringList BotonesImpresion() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  // From index 20 on, the order gives the button numbers 1 to 4. The number pressed is stored as
  // it is in Tipo, so moving an entry changes the output it asks for.
  l << QStringLiteral("Pantalla*Listado por Pantalla") << QStringLiteral("Listado*Listado por Impresora")
    << QStringLiteral("Adobe*Generación de Fichero PDF") << QStringLiteral("Mail*Envío por Correo Electrónico");
  while (l.size() < 36) l.append(QString());
  return l;
}

}  // namespace

TF280C::TF280C(int& FecIniImpresion, int& FecFinImpresion, int& TipoImpresion, QWidget* Propietario)
    : TFormulario(Propietario), FecIni(FecIniImpresion), FecFin(FecFinImpresion), Tipo(TipoImpresion) {
  setObjectName(QStringLiteral("F280C"));
  setWindowTitle(QStringLiteral("Impresión"));
  setMinimumSize(248, 103);
  auto* columna = new QVBoxLayout(this);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  columna->addWidget(Barra1);
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .TipoEntrada = TeFechaCalendar, .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha inicio"), .TituloEsp = 70});
  columna->addWidget(FechaInicial);
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .TipoEntrada = TeFechaCalendar, .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha fin"), .TituloEsp = 70});
  columna->addWidget(FechaFinal);
  // Applied once FechaInicial exists, as it is the bar's CampoFoco.
  Barra1->Aplicar(
      {.Name = QStringLiteral("Barra1"), .Botones = BotonesImpresion(), .CampoFoco = FechaInicial, .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;
  // A dialog of the screen: no menu entry of its own to uncheck.
  OnClose = [](QObject*, TCloseAction& Accion) { Accion = caFree; };
  Loaded();
}

void TF280C::PrimeraVez() {
  FechaInicial->setValor(FecIni);
  FechaFinal->setValor(FecFin);
  FechaInicial->Foco();
}

void TF280C::Barra1Funcion(int Funcion) {
  // Other function numbers must not reach Tipo; they are dropped before the edit in progress is
  // ended.
  if (Funcion < 1 || Funcion > 4) return;
  // The edit in progress ends before the dates are read.
  SelectNext(true);
  const int inicio = FechaInicial->Valor().toInt(), fin = FechaFinal->Valor().toInt();
  if (inicio == 0 || fin == 0) {
    MensajeAviso(QStringLiteral("Deberá indicar la fecha a imprimir"));
    // The focus goes to the first missing date: FechaFinal when just the second is 0, FechaInicial
    // otherwise.
    if (inicio != 0) FechaFinal->Foco();
    else FechaInicial->Foco();
    return;
  }
  // Written only past the check, so the caller's range stays as it was when the dialog closes
  // without an output.
  FecIni = inicio;
  FecFin = fin;
  Tipo = Funcion;
  Close();
}

int TF280C::Execute() {
  Tipo = 0;
  exec();
  return Tipo;
}
