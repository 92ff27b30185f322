#pragma once
// Bank statement files in the AEB Norma 43 layout (the banks' account
// statement, records of 80 characters): the accounts with their header
// (11), movements (22) with their complementary concepts (23), optional
// records 24, the account's totals (33) and the end of file (88). The file
// is read and checked as a whole before anything is taken from it: a
// record of another length or kind, a record out of its place, a number
// field holding other characters, an account without its totals or a file
// without its end, and totals or counts that do not match the movements
// refuse the whole file, naming the line.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "common/CodigosPagina.h"

// One movement (record 22 with the text of its last record 23).
struct TMovimientoExtracto {
  int Linea = 0;           // line of the record 22 in the file, from 1
  int FechaOperacion = 0;  // (2000 + yy) * 10000 + mm * 100 + dd of positions 11-16
  bool Debe = false;       // "1" at position 28: a debit to the account (a payment)
  qint64 Centimos = 0;     // positions 29-42
  QString Descripcion;     // positions 5-42 of the last record 23, trailing blanks removed
  double Importe() const { return double(Centimos) / 100.0; }
};

// One account of the file: its header, its movements and its totals.
struct TCuentaExtracto {
  int Linea = 0;   // line of the record 11
  QString Cuenta;  // positions 3-20 of the record 11: bank, office and account number
  QList<TMovimientoExtracto> Movimientos;
};

struct TExtractoNorma43 {
  QList<TCuentaExtracto> Cuentas;
};

// The refusal of a file: the first and second line of the message.
struct TErrorExtracto {
  QString Mensaje1;
  QString Mensaje2;
};

// Reads the file's bytes, lines ended by LF or CR LF: the record length and
// every position count bytes, a line of blanks only is passed over, and the
// concept text alone is decoded, in the code page given. True with the
// accounts and movements in file order; false with the refusal in Error and
// Extracto left empty.
bool LeerExtractoNorma43(const QByteArray& Contenido, TExtractoNorma43& Extracto, TErrorExtracto& Error,
                         TCodigoPagina Pagina = TCodigoPagina::Windows1252);

// The code page that a setting names for the bank statement files:
// "WINDOWS-1252" (also "CP1252", "1252"), the banks' usual page and the one
// taken when the setting is empty, "ISO-8859-1" (also "LATIN1", "8859-1"),
// or "IBM850" (also "CP850", "850"), the DOS page of the bank files written
// for it, case and blanks aside. False for any other name, with Pagina
// unchanged: a file read in a page it was not written in would carry wrong
// letters into the concepts.
bool CodigoPaginaExtracto(const QString& Nombre, TCodigoPagina& Pagina);

// The 18 characters (bank, office, account number) compared with positions
// 3-20 of a record 11, from a subaccount's CCC: blanks removed; a Spanish
// IBAN ("ES" and 22 digits) taken as its 20-digit account; then characters
// 1-4, 5-8 and 11-20. Empty when the CCC is empty.
QString CuentaComparableCCC(const QString& CCC);

// True when a yyyymmdd integer is a date of the calendar.
bool FechaExtractoValida(int Fecha);

// ---- The two passes of the screens that take a statement file ----

// Reads the statement file Nombre whole, in the code page the setting
// PAGINAEXTRACTOS names: false, with its message shown, when the file is
// missing or unreadable ("No se encuentra el fichero con los movimientos
// bancarios"), the setting names a page we do not know, or the reader
// refuses the file.
bool CargarFicheroNorma43(const QString& Nombre, TExtractoNorma43& Extracto);

// The check pass over a file read whole: 0 nothing to ask; 1 the user
// agreed to go on after a question; 2 the user declined. CCC is the bank
// subaccount's (empty: the accounts of the file are not compared); every
// record 11 that differs from it asks until one is declined. The first
// movement dated outside Desde..Hasta (or not a date) asks once and ends
// the pass, whatever the answer. Writes nothing.
int ComprobarExtractoNorma43(const TExtractoNorma43& Extracto, const QString& CCC, int Desde, int Hasta);

// A screen's store step: one movement of the period.
using TGrabarMovimientoNorma43 = std::function<void(const TMovimientoExtracto& Movimiento)>;

// The import pass: Grabar for each movement dated within Desde..Hasta, in
// file order, every account of the file; the others are skipped silently.
// The number of movements stored.
int ImportarExtractoNorma43(const TExtractoNorma43& Extracto, int Desde, int Hasta,
                            const TGrabarMovimientoNorma43& Grabar);

// The movements that ImportarExtractoNorma43 would store.
int MovimientosEnPeriodo(const TExtractoNorma43& Extracto, int Desde, int Hasta);
