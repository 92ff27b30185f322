#pragma once
// The regularisation of groups 8 and 9: the entry that moves the balance of
// every subaccount of groups 8 and 9 to its configured counterpart, its
// lines kept per period in file 123 and its series and number in the period
// record (file 20 SER89/DOC89); and the configuration of the counterparts,
// the rows of kind 99 of file 9 (CTAS -> CONTRA).
//
// Every rewrite (posting, deletion, saving the configuration) runs in one
// transaction on the company's connection: a failure half-way leaves the
// entry, file 123, the period record and the configuration as they were.

#include <QList>
#include <QString>

// One line of the entry.
struct TLineaRegularizacion89 {
  int Linea = 0;
  QString Cuenta;
  QString Nombre;
  double Debe = 0.0;
  double Haber = 0.0;
};

struct TRegularizacion89 {
  QList<TLineaRegularizacion89> Lineas;
  double TotalDebe = 0.0;
  double TotalHaber = 0.0;
  bool Cancelado = false;  // the calculation was cancelled; the lines read so far
  // RedondearImporte(TotalDebe - TotalHaber).
  double Descuadre() const;
  // The totals summed again from the lines, each sum rounded.
  void Totalizar();
};

// The entry's concept, on its header and lines.
extern const char* const kConceptoRegularizacion89;

// Calculates the entry from the lines of file 7 dated from FechaInicial to
// FechaFinal (any period code, no 'D' mark) on subaccounts of groups 8 and
// 9 of Digitos digits, in subaccount order: each subaccount with a balance
// gets its closing line and, when file 9 configures it, its counterpart
// line. Shows the progress window with a cancel button.
TRegularizacion89 CalcularRegularizacion89(int FechaInicial, int FechaFinal, int Digitos);
// The stored lines of the period (file 123), with their totals.
TRegularizacion89 LeerAsientoRegularizacion89(const QString& Periodo);

// What the checks before posting found.
enum TComprobacion89 {
  c89Correcto,
  c89Rechazado,    // refused; Mensaje1/Mensaje2 say why
  c89Descuadrado   // unbalanced: the caller asks Mensaje1/Mensaje2 with No as the default
};
// The period may be changed: not closed and the month of FechaFinal not
// locked (the period read afresh). False with the refusal in Mensaje1 and
// Mensaje2; posting and deleting the entry both check it first.
bool PeriodoModificable89(const QString& Periodo, int FechaFinal, QString& Mensaje1, QString& Mensaje2);
// The checks before posting, in order: PeriodoModificable89, no series for
// automatic processes, no lines, a line without a subaccount, the entry
// unbalanced.
TComprobacion89 ComprobarRegularizacion89(const QString& Periodo, int FechaFinal, const QString& SerieAutomatica,
                                          const TRegularizacion89& Asiento, QString& Mensaje1,
                                          QString& Mensaje2);

// Posts the entry dated FechaFinal. With Serie and Documento set (a posted
// entry) that entry is deleted and the new one takes its series and number;
// otherwise SerieAutomatica and the next free number. File 123 is rewritten
// with the lines numbered 1, 2, ..., the period record takes the series and
// number, and the period is dropped from the read-periods cache. False
// (nothing written, TextoError set) when the posting is refused or the
// engine fails.
bool ContabilizarRegularizacion89(const QString& Periodo, int FechaFinal, const QString& SerieAutomatica,
                                  QString& Serie, int& Documento, const TRegularizacion89& Asiento,
                                  QString& TextoError);
// Deletes the posted entry (when Serie is set and Documento not 0) and the
// period's rows of file 123, and leaves SER89 a single blank and DOC89 0.
// False (nothing changed, TextoError set) on an engine error.
bool BorrarRegularizacion89(const QString& Periodo, const QString& Serie, int Documento, QString& TextoError);

// One row of the configuration.
struct TCuentaConfiguracion89 {
  QString Subcuenta;
  QString Nombre;
  QString Contrapartida;
  QString NombreContrapartida;
};

// The rows of kind 99 of file 9, in subaccount order, one per subaccount
// (of two rows with the same subaccount the later one wins), with the names
// of file 415.
QList<TCuentaConfiguracion89> LeerConfiguracion89();
// The default configuration: every subaccount of groups 8 and 9 of file
// 415, in code order, against the counterpart that list 99 of table 907
// gives its account (a three-character account expanded to Digitos digits,
// a four-character one padded with Digitos - 4 zeros), or none.
QList<TCuentaConfiguracion89> ConfiguracionPorDefecto89(int Digitos);
// Rewrites the rows of kind 99 from the list, in subaccount order, numbered
// 1, 2, ...; rows without a counterpart too. False (the stored
// configuration as it was, TextoError set) on an engine error.
bool GrabarConfiguracion89(const QList<TCuentaConfiguracion89>& Configuracion, QString& TextoError);
