/*
 * Builds the note dialog and turns its bar's buttons into an answer left in the caller's RNota.
 * Execute clears Accion and runs the dialog, PrimeraVez copies the record into the fields, and
 * Barra1Funcion writes the title, the description and Accion back. The record is held by
 * reference, so it must outlive the dialog, and its texts change only on saving.
 */
#include "shell/P280B.h"

#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Memoria.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Lines 0 to 3 (no save, delete, print or new-record button of the bar's
// own), then buttons 1 and 2.
QStringList BotonesNota() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  // Index 19 + n holds button n: these two land at 20 and 21 and are the 1 and 2 that
  // Barra1Funcion tests.
  l << QStringLiteral("Diskette*Grabar Nota") << QStringLiteral("Borrado*Borrar Nota");
  while (l.size() < 36) l.append(QString());
  return l;
}

}  // namespace

TF280B::TF280B(RNota& Nota_, QWidget* Propietario) : TFormulario(Propietario), Nota(Nota_) {
  setObjectName(QStringLiteral("F280B"));
  setWindowTitle(QStringLiteral("Nota"));
  setFixedSize(548, 336);
  auto* columna = new QVBoxLayout(this);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  columna->addWidget(Barra1);
  EtiquetaFecha = new QLabel(this);
  EtiquetaFecha->setObjectName(QStringLiteral("EtiquetaFecha"));
  columna->addWidget(EtiquetaFecha);
  Titulo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Titulo"), .Tipo = Texto, .LongitudEdit = 80,
                         .Titulo = QStringLiteral("Titulo"), .TituloEsp = 60, .EdicionWidth = 440});
  columna->addWidget(Titulo);
  auto* panel = new QGroupBox(QStringLiteral("Descripción"), this);
  panel->setObjectName(QStringLiteral("PanelDescripcion"));
  auto* dentro = new QVBoxLayout(panel);
  Descripcion = new TMemoria(this, panel);
  Descripcion->setName(QStringLiteral("Descripcion"));
  Descripcion->setMaxLineas(10);
  Descripcion->setMaxLongitud(60);
  dentro->addWidget(Descripcion);
  columna->addWidget(panel, 1);
  // The bar gets its buttons here and not where it is created, because CampoFoco needs Titulo to
  // exist.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesNota(), .CampoFoco = Titulo, .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;
  // A dialog of the screen: no menu entry of its own to uncheck.
  OnClose = [](QObject*, TCloseAction& Accion) { Accion = caFree; };
  Loaded();
}

void TF280B::PrimeraVez() {
  EtiquetaFecha->setText(QStringLiteral("FECHA: ") + FechaATexto(Nota.Fecha));
  Titulo->setValor(Nota.Titulo);
  Descripcion->setValor(Nota.Descripcion);
  // IdEvento 0 marks a new note, so there is nothing to delete yet.
  if (Nota.IdEvento == 0) Barra1->DesactivarIcono(2);
  Titulo->Foco();
}

void TF280B::Barra1Funcion(int Funcion) {
  // The edit in progress ends before the values are read.
  SelectNext(true);
  if (Funcion == 1) {
    // Trimmed just for the test: a title of blanks is refused, while an accepted one is stored as
    // Valor gives it.
    if (Titulo->Valor().toString().trimmed().isEmpty()) {
      MensajeAviso(QStringLiteral("Deberá indicar el título de la nota"));
      Titulo->Foco();
      return;
    }
    Nota.Titulo = Titulo->Valor().toString();
    Nota.Descripcion = Descripcion->Text();
    Nota.Accion = 1;
    Close();
  } else if (Funcion == 2) {
    if (Nota.IdEvento == 0) return;
    // A refusal leaves the dialog open and Accion at 0.
    if (!Confirmar(QStringLiteral("Confirma Eliminar la nota Seleccionada"), QString(), false)) return;
    Nota.Accion = 2;
    Close();
  }
}

int TF280B::Execute() {
  // Cleared first, so closing without a button returns 0 and not the answer of an earlier call.
  Nota.Accion = 0;
  exec();
  return Nota.Accion;
}
