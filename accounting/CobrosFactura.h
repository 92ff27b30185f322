#pragma once
// The collection or payment entries typed with an invoice and the bank
// matching of an invoice's lines: undoing the matching before the lines are
// rewritten or deleted, deleting a recorded collection entry only while it
// is still one, and posting a collection entry numbered from the line's
// proposal on. Every routine writes inside the caller's transaction (the
// invoice's save or delete); engine errors reach the caller as
// ErrorBaseDatos.

#include <QList>
#include <QString>

// The key of a journal entry (file 6: EJE, SER, COD).
struct TClaveAsientoCobro {
  QString Periodo;
  QString Serie;
  int Documento = 0;
  bool operator==(const TClaveAsientoCobro&) const = default;
};

// Dissolves every match group of file 94 that holds a line of the entry
// (Periodo, Serie, Documento) or of one of the entries of Cobros that is
// still a collection entry (TIPINT 13; an entry of another origin that
// took the number keeps its matching): the group's statement lines
// get PUN empty and NUMPUN 0; each of its ledger rows gives the journal
// line it names LINPUN 0 and is deleted, the rows of other entries in the
// group too.
void DeshacerPunteoFactura(const QString& Periodo, const QString& Serie, int Documento,
                           const QList<TClaveAsientoCobro>& Cobros);

// Deletes the recorded collection entry with BorrarAsiento when its header
// is there with TIPINT 13; an entry that took the number since (another
// origin) is left alone. True when it was deleted.
bool BorrarAsientoCobro(const TClaveAsientoCobro& Clave);

// One collection or payment line of an invoice to be posted as its own
// entry.
struct TAsientoCobro {
  bool Emitida = true;  // issued: cash debit, customer credit; received the other way
  QString Periodo;
  QString Serie;
  int Documento = 0;  // the proposal; the number used is written back
  int Fecha = 0;
  QString Concepto;
  double Importe = 0.0;
  QString SubcuentaCobro;  // the cash or bank subaccount
  QString CuentaCP;        // the customer or supplier
  QString Tercero;         // on the first line only
  bool Doble = false;
  QString TextoIncidencias;
};

// Posts the entry (TIPINT 13, ASITIP 0, DEB = HAB = Importe) with its two
// lines. The number is the proposal, or the next free one when another
// entry holds it, taken by insert. 0 posted; otherwise GrabarAsiento's
// refusal with its TextoIncidencias, and nothing written.
int GrabarAsientoCobro(TAsientoCobro& Cobro);
