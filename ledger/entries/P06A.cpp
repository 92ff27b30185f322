/*
 * Runs a modal list of documents for the entry screen that owns it. The dialog works on the
 * screen's search fields through pointers, so the choice is read back from the owner and not from
 * the dialog's result. Ejecutar clears the document number, shows the list and takes a nonzero
 * number afterwards as a choice.
 */
#include "ledger/entries/P06A.h"

#include <QPointer>

#include "app/Aplicacion.h"
#include "ledger/entries/P06.h"

namespace {

// The values of the entry screen the dialog proposes and gives back.
TDialogoBusquedaDocumento::TValores ValoresF06(TF06* Duena) {
  if (!Duena) return {};
  return {&Duena->BuscarEjercicio, &Duena->BuscarSerie, &Duena->BuscarDocumento};
}

}  // namespace

TF06A::TF06A(TF06* Duena) : TDialogoBusquedaDocumento(Duena, ValoresF06(Duena)), FDuena(Duena) {
  setObjectName(QStringLiteral("F06A"));
  setModal(true);
  const bool busqueda = !Duena || Duena->BuscaroCopiar;
  setWindowTitle(busqueda ? QStringLiteral("Búsqueda de un documento contable")
                          : QStringLiteral("Copia de un documento contable"));
  const TAplicacion* app = ObtenerAplicacion();
  // Above 1000 in screen height the dialog is 685 high with 24 grid lines; otherwise, or without
  // an application object, 504 with 16.
  const int alto = app && app->AlturaPantalla > 1000 ? 685 : 504;
  resize(640, alto);
  Construir({.Rejilla = {.Name = QStringLiteral("Tabla1"), .Left = 8, .Top = 64, .Width = 620,
                         .Lineas = alto > 600 ? 24 : 16, .Columnas = QStringLiteral("3,F,5,M")},
             .Columnas = {{QStringLiteral("EJE"), QStringLiteral("Ejercicio"), 50, Qt::AlignLeft},
                          {QStringLiteral("SER"), QStringLiteral("Serie"), 45, Qt::AlignLeft},
                          {QStringLiteral("COD"), QStringLiteral("Documento"), 65, Qt::AlignRight},
                          {QStringLiteral("FEC"), QStringLiteral("Fecha"), 75, Qt::AlignLeft},
                          {QStringLiteral("DES"), QStringLiteral("Concepto"), 300, Qt::AlignLeft},
                          {QStringLiteral("DEB"), QStringLiteral("Importe"), 85, Qt::AlignRight}}});
}

void TF06A::Preparar() {
  if (!FDuena) return;
  FDuena->BuscarDocumento = 0;
  Proponer();
}

bool TF06A::Ejecutar() {
  if (!FDuena) return false;
  // exec() runs its own event loop, in which the owner may be destroyed, so it is checked again
  // before being read.
  QPointer<TF06> duena(FDuena);
  Preparar();
  exec();
  return duena && duena->BuscarDocumento != 0;
}
