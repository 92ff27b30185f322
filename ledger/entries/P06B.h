#pragma once
// "Otros datos" of an invoice entry: a small modal window over the four
// marks of the invoice (cash collection, transfer of real estate,
// intra-community operation for Modelo 340, VAT pro-rata). It keeps no data
// of its own: it takes the marks from the controls of the same names on
// the entry screen when it opens and gives them back when it closes, which
// it does on Escape or as soon as it stops being the active window.

#include "ledger/entries/CabeceraPantalla.h"

class TF06B : public TFormulario {
  Q_OBJECT

 public:
  explicit TF06B(TFormulario* Duena);

  // Shows the window modally over the entry screen's marks, laid out by the
  // entry's movement type (the control "Tipo"); the marks are copied back
  // when it closes.
  void Ejecutar();

  QGroupBox* GrupoOtrosDatos = nullptr;
  TEntrada* CobroMetalico = nullptr;
  TEntrada* TransmisionInmuebles = nullptr;
  TEntrada* Intracomunitaria = nullptr;
  TEntrada* Prorrata = nullptr;
  // While set, losing the focus does not close the window.
  bool NoCerrar = false;

 protected:
  bool event(QEvent* Evento) override;
  void done(int Resultado) override;

 private:
  // The four marks, by name, copied from (Entrar) or to the entry screen.
  void CopiarMarcas(bool Entrar);
  TFormulario* FDuena = nullptr;
  bool FCopiadas = false;
};
