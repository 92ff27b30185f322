#pragma once
// Payment remittances: pending payment due dates gathered under a number
// (header file 73, lines file 77), saved in one unit with their optional
// journal entry and the marks of the due dates, and written as the bank
// file of the standard chosen (Norma 68, Norma 34, SEPA flat file or XML).
//
// A save is one transaction on the company connection: the old remittance
// undone, the header and lines written, the entry posted under the posting
// guard and the due dates marked; a refused posting rolls all of it back.
// The bank file is written after the commit, so a failed file never undoes
// the saved remittance.

#include <QList>
#include <QString>

#include "accounting/FicherosRemesa.h"
#include "accounting/FuncionesSEPA.h"
#include "data/Condiciones.h"

constexpr int FicheroRemesas = 73;
constexpr int FicheroLineasRemesa = 77;
constexpr int FicheroTrabajoRemesa = 89;

// The highest COD of file 73 plus 1, or 1.
qint64 SiguienteRemesa();
// True when file 73 holds the number and it is not marked BOR "*".
bool ExisteRemesa(qint64 Numero);

// The search of function 5; 0 and empty mean "any".
struct TBusquedaRecibos {
  QString Periodo;
  QString Serie;
  qint64 DocumentoInicial = 0;
  qint64 DocumentoFinal = 0;
  int FechaInicial = 0;
  int FechaFinal = 0;
  int Documento = 0;  // TIP of the due-date type (file 28)
  QString Tipo;       // TIPVEN
};

// The ten conditions of the pending payments on file 27, values bound.
TCadenaFiltro FiltroRecibosPendientes(const TBusquedaRecibos& Busqueda);

// One line of a remittance (the working file 89, and file 77 once saved).
struct TReciboRemesa {
  int Linea = 0;
  QString Ejercicio;
  QString Serie;
  qint64 Documento = 0;
  int Numero = 0;
  double Total = 0.0;
  int Vencimiento = 0;
  QString Proveedor;
  QString Nombre;
  QString CCC;
  int Fecha = 0;  // the document's date
  bool Incluido = true;
};

// The pending payment due dates in EJE, SER, DOC, NUM order, numbered
// 1, 2, ..., all included, read in one query with the supplier's name and
// account joined.
QList<TReciboRemesa> LeerRecibosPendientes(const TBusquedaRecibos& Busqueda);

// A remittance as the screen holds it.
struct TRemesaPagos {
  qint64 Codigo = 0;
  int Fecha = 0;
  QString Cuenta;  // CuentadeBanco
  QString CCC;     // Iban1
  QString SerieBusqueda;
  int Norma = 0;
  int FechaCargo = 0;
  QString EjercicioConta;
  QString SerieConta;  // empty: not posted
  qint64 DocumentoConta = 0;
  QList<TReciboRemesa> Recibos;
};

// The included lines: their number and their amounts summed to the cent.
int RecibosIncluidos(const TRemesaPagos& Remesa);
double TotalIncluido(const TRemesaPagos& Remesa);

// The workstation's working file 89, which the screen's grid shows: the
// lines written under the remittance's number (the file emptied first),
// read back in LIN order, one line's inclusion turned over (0 or a missing
// line: nothing) and every line's turned over. Values are bound.
void EscribirTrabajoRemesa(qint64 Codigo, const QList<TReciboRemesa>& Recibos);
QList<TReciboRemesa> LeerTrabajoRemesa();
void CambiarInclusionTrabajo(int Linea);
void InvertirSeleccionTrabajo();

// The saved remittance (header and lines in LIN order); false when the
// number has no header.
bool LeerRemesa(qint64 Numero, TRemesaPagos& Remesa);

// The checks before a save, in order; the first that fails gives its two
// lines and the field to focus ("Fecha", "CuentadeBanco"), and false.
struct TRechazoRemesa {
  QString Mensaje1;
  QString Mensaje2;
  QString Campo;
};
bool ComprobarRemesa(const TRemesaPagos& Remesa, TRechazoRemesa& Rechazo);
// The checks before deleting a posted remittance.
bool ComprobarBorradoRemesa(const TRemesaPagos& Remesa, TRechazoRemesa& Rechazo);

// The save as one unit: the old remittance of the number undone, the
// header and the included lines written (numbered from 1), the entry
// posted when SerieConta is given (EjercicioConta, SerieConta and
// DocumentoConta then hold it) and the due dates marked. A refused posting
// raises ErrorRechazo with its text, an engine error ErrorBaseDatos; either
// way nothing of it stays written. With Nueva (the number had no header
// when the screen took it) a number another workstation saved meanwhile is
// never written over: false, nothing written.
bool GrabarRemesa(TRemesaPagos& Remesa, bool Nueva = false);
// The number taken by another workstation: asks "El Registro ha sido
// grabado desde otro terminal" / "¿Desea que el programa le asigna otro
// Codigo?"; yes gives the remittance the next free number (true), no
// leaves it (false).
bool AsignarOtraRemesa(TRemesaPagos& Remesa);
// The deletion as one unit: the entry (when posted), the marks of the due
// dates, the lines and the header.
void BorrarRemesa(const TRemesaPagos& Remesa);

// The saved remittance with what its bank files need: the payment
// subaccount, the suppliers, the documents' entries and the company.
bool LeerRemesaBanco(qint64 Numero, TRemesaBanco& Remesa);
// The SEPA order of the remittance, to be written as Fichero.
RNorma34SEPA OrdenSEPARemesa(const TRemesaBanco& Remesa, const QString& Fichero);

// Writes the bank file of a saved remittance by its standard, with the
// folder checks, the overwrite question and the closing message; Fichero
// receives the full name. False when nothing was written.
bool GenerarFicheroRemesa(qint64 Numero, int Norma, QString& Fichero);
