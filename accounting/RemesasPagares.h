#pragma once
// Remittances of promissory notes (screen 47): a header of file 63 (EJE,
// NUM) with its payments in file 64 (EJE, NUM, PAG), each payment settling
// up to ten payment due dates of file 27 that share supplier, bank and due
// date. Saving a remittance marks its due dates as remitted, inside the
// record bar's one transaction; posting turns every payment into one
// two-line entry, each payment one unit under the posting guard.

#include <QList>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>

constexpr int FicheroRemesasPagares = 63;
constexpr int FicheroPagosRemesa = 64;
constexpr int FicheroResumenPagares = 65;
constexpr int FilasPago = 10;

// The series under which due dates without entry are kept.
extern const char* const kSerieNoContable;

// The texts of the screen and of the posting.
extern const char* const kRemesaSinGrabar;
extern const char* const kSinParametrosEfectos;
extern const char* const kVencimientoNoCoincide;
extern const char* const kDocumentoNoCodificado;
extern const char* const kVencimientoInexistente;

// One of the ten rows of a payment (DOCn, VENn, FECn, IMPn, NCn).
struct TFilaPago {
  qint64 Documento = 0;
  int Vencimiento = 0;
  int Fecha = 0;
  double Importe = 0.0;
  bool NoContable = false;
  // A row is free when all of its values are 0 or empty.
  bool Libre() const { return Documento == 0 && Vencimiento == 0 && Fecha == 0 && Importe == 0.0 && !NoContable; }
};

// A payment line of file 64.
struct TPagoRemesa {
  QString Ejercicio;
  qint64 Numero = 0;
  int Pago = 0;
  QString Texto;
  QString Proveedor;
  QString Banco;
  int Fecha = 0;
  double Total = 0.0;
  std::array<TFilaPago, FilasPago> Filas{};
  QString SerieConta;
  qint64 DocumentoConta = 0;
  qint64 NumeroOficial = 0;
  int Control = 0;
};

// A remittance header of file 63.
struct TRemesaPagares {
  QString Ejercicio;
  qint64 Numero = 0;
  QString Serie;
  int Emision = 0;
  QString EjercicioVencimiento;  // EJE when empty
  QString EjercicioFacturas() const;
};

// The series a row is looked up under: the remittance's, or the series of
// due dates without entry when the row is ticked.
QString SerieFila(const QString& SerieRemesa, const TFilaPago& Fila);

// TEX and TOT of a payment from its ten rows: "/" and the document, "/N.c."
// and the document for a row without entry, "/P" and the row for a manual
// row with a date; the text without its first character, cut to its 50
// characters; the sum of the amounts rounded.
void CalcularTotalPago(TPagoRemesa& Pago);

// The official number of a new note: the highest NUMOFI of file 64 over
// every remittance, then each held line's number in turn (the last wins),
// plus 1. Retenidos are the numbers of the payment lines the screen holds,
// saved or not, in their order.
qint64 SiguienteNumeroOficial(const QList<qint64>& Retenidos);
// The control digit of official number Numero: the CTRL of file 64's row
// with the highest NUMOFI below it (0 when none), then each held line's
// CTRL whose NUMOFI is below it, in turn; plus 1, or 0 after 6.
struct TNumeroOficial {
  qint64 Numero = 0;
  int Control = 0;
};
int SiguienteDigitoControl(qint64 Numero, const QList<TNumeroOficial>& Retenidos);

// A payment due date of file 27 as the row handlers read it.
struct TVencimientoRemesa {
  QString Proveedor;  // CLIPRO
  QString Banco;      // COBPAG
  int Fecha = 0;      // VEN
  double Importe = 0.0;
  QString EjercicioRemesa;  // EJEREM; empty when not remitted
  qint64 Remesa = 0;        // CODREM
  bool Remesado() const { return !EjercicioRemesa.trimmed().isEmpty(); }
};
bool LeerVencimientoRemesa(const QString& Ejercicio, const QString& Serie, qint64 Documento, int Numero,
                           TVencimientoRemesa& Vencimiento);
// True when file 6 holds the entry.
bool ExisteDocumentoContable(const QString& Ejercicio, const QString& Serie, qint64 Documento);

// The consistency rule of an accepted due date: an empty supplier, bank or
// payment date of the payment takes the due date's; with Comparar a filled
// one must equal it. False (the payment's values taken a moment before
// stay) when one differs.
bool AplicarVencimientoPago(TPagoRemesa& Pago, const TVencimientoRemesa& Vencimiento, bool Comparar);

// A payment from a row of file 64 (column names in upper case).
TPagoRemesa PagoDeFila(const QVariantMap& Fila);

// The saved remittance and its payments in PAG order.
bool LeerRemesaPagares(const QString& Ejercicio, qint64 Numero, TRemesaPagares& Remesa);
QList<TPagoRemesa> LeerPagosRemesa(const QString& Ejercicio, qint64 Numero);

// The marks of a saved remittance's due dates (VAL "*", COBPAG the
// payment's bank, EJEREM, CODREM) for every row with a document and a
// due-date number, looked up under SerieFila. Runs inside the caller's
// transaction (the record bar's save).
void MarcarVencimientosRemesa(const TRemesaPagares& Remesa);

// The effects account of a payment: a three-character CuentaEfectos
// followed by the supplier's code from its fourth character on; any other
// length is the account itself.
QString CuentaEfectosPago(const QString& CuentaEfectos, const QString& Proveedor);

// Posts every payment of the saved remittance in PAG order: the old entry
// deleted, one entry of two lines in SerieEfectos (or the payment's
// SERCON), the per-supplier effects subaccount created in
// FicheroSubcuentas (5 or 415) when missing, and SERCON and DOCCON written
// back, each payment one unit under the posting guard. The first refusal
// stops the run with nothing of that payment changed: its message in
// Mensaje ("El movimiento no se puede incluir en ningún ejercicio contable"
// or "El ejercicio contable está cerrado. No se pueden realizar
// modificaciones"; empty for the refusals that show nothing) and false.
// Progreso hears "Pago Nº " and the payment. The payments before a refusal
// stay posted. Engine errors reach the caller as ErrorBaseDatos with the
// failed payment rolled back.
bool ContabilizarRemesa(const TRemesaPagares& Remesa, const QString& SerieEfectos, const QString& CuentaEfectos,
                        int FicheroSubcuentas, QString& Mensaje,
                        const std::function<void(const QString&)>& Progreso = {});
