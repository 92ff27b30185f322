#pragma once
// "Búsqueda de un documento contable" / "Copia de un documento contable":
// the modal dialog that lists the entries of a period and series so that
// one is chosen, either to be shown on the entry screen or to be copied
// into the new entry typed there. It exchanges the choice through the
// entry screen's BuscarEjercicio, BuscarSerie, BuscarDocumento (0: none
// chosen) and BuscaroCopiar (true: search).

#include "ledger/entries/DialogoBusquedaDocumento.h"

class TF06;

class TF06A : public TDialogoBusquedaDocumento {
  Q_OBJECT

 public:
  explicit TF06A(TF06* Duena);

  // Shows the dialog modally; true when an entry was chosen.
  bool Ejecutar();
  // The period and series of the entry screen on the keys, and the grid
  // listing their entries.
  void Preparar();

 private:
  TF06* FDuena = nullptr;
};
