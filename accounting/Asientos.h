#pragma once
// Journal-entry posting: entry numbers, the period of a date and the
// period and month locks, the header and lines of an entry with their
// analytic and works distributions, and the removal of an entry with the
// rows that hang from it. Actual false works on the second accounting
// database (file numbers + 8000).
//
// A generated entry is written under a TransaccionAsiento that the caller
// opens around GrabarAsiento and every GrabarApunte of the entry; each
// routine also holds its own rows in one transaction. Engine errors reach
// the caller as ErrorBaseDatos (a refused insert too) and the guard rolls
// the entry back. The rows themselves are built and written by the entry
// object (TAsiento, accounting/Asiento.h), the one writer of an entry's
// header, lines and distributions.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "accounting/RegistrosContables.h"

// The next free entry number of a period and series: the highest COD of
// file 6 under them plus 1, or 1.
int ObtenerNumeroDocumento(bool Actual, const QString& Periodo, const QString& Serie);
// The code of the first period (file 20 in COD order) whose INI <= Fecha <=
// FIN; empty when none.
QString BuscarPeriodoFecha(bool Actual, int Fecha);
// True when the period is in file 20.
bool ExistePeriodo(bool Actual, const QString& Periodo);
// True when the period is closed (CER "*") or the month of Fecha is locked
// in MES ("*", or "P" with EsFactura). A period that is not in file 20
// counts as closed. Read from the file every time.
bool ComprobarPeriodoCerrado(bool Actual, const QString& Periodo, int Fecha, bool EsFactura);

// The texts of the refusals of GrabarAsiento and ContabilizarFactura.
extern const char* const kSinFecha;
extern const char* const kSinPeriodo;
extern const char* const kPeriodoCerrado;
extern const char* const kSinSerie;

// The checks of a posting's header, in the order GrabarAsiento and
// ContabilizarFactura make them: 1 no date; 2 no period holds the date (the
// period is taken from the date when none is given) or the period given
// does not exist; 3 period closed or month locked (read fresh; skipped
// without ComprobarCerrado); 4 no series. 0 when every check passes;
// otherwise the number, with its text in TextoIncidencias.
int ComprobarCabeceraAsiento(bool Actual, int Fecha, QString& Periodo, const QString& Serie, bool EsFactura,
                             bool ComprobarCerrado, QString& TextoIncidencias);

// Writes the header of an entry: 0 written (or, with Simulacion, would be);
// 1 no date, 2 no period holds the date (or the period given does not
// exist), 3 period closed or month locked, 4 no series, with
// TextoIncidencias set. Fills Periodo and Documento when empty or 0.
int GrabarAsiento(bool Actual, RegistroMaestro& Maestro);
// Writes one line and its distributions, advancing LineasAnalitica and
// LineasObras of the header record. Checks nothing.
void GrabarApunte(bool Actual, RegistroMaestro& Maestro, const RegistroDetalle& Detalle);
// Deletes an entry: its lines (7), invoice breakdown (59), tied collections
// and payments (76), analytic (25), due dates (27), works (78) and
// justification (80) rows, then its header. True (nothing deleted) when,
// on the second accounting database, the entry lies in a locked period or
// month; with SoloComprobar only that check is made. False otherwise.
bool BorrarAsiento(bool Actual, const QString& Periodo, const QString& Serie, int Documento, bool SoloComprobar);
// The empty header of an entry of Periodo that takes the place of the one
// posted as Serie and Documento: that one deleted (first database) and its
// series and number kept; when there is none (a blank series or number 0),
// the series SerieAutomatica and number 0, a new one.
RegistroMaestro MaestroReemplazo(const QString& Periodo, const QString& Serie, int Documento,
                                 const QString& SerieAutomatica);

// Column values of one record written by the posting routines, in the
// program's formats: texts as they are, integers as decimal texts, amounts
// rounded with RedondearImporte, reals with 15 significant digits.
class TValoresAsiento {
 public:
  TValoresAsiento& Texto(const char* Columna, const QString& Valor);
  TValoresAsiento& Entero(const char* Columna, qint64 Valor);
  TValoresAsiento& Importe(const char* Columna, double Valor);
  TValoresAsiento& Real(const char* Columna, double Valor);
  // A value as the caller holds it (a screen's buffer), written as typed.
  TValoresAsiento& Valor(const QString& Columna, const QVariant& Valor);
  // The columns of Otros after these (a column already here keeps its
  // value).
  TValoresAsiento& Anadir(const TValoresAsiento& Otros);
  // The value of a column; invalid when it is not here.
  QVariant ValorDe(const QString& Columna) const;
  bool Tiene(const QString& Columna) const { return columnas.contains(Columna); }
  bool Vacio() const { return columnas.isEmpty(); }
  // Updates the record with the key in one statement; a text holding the
  // list separator is written on its own, whole.
  void Grabar(int Fichero, const QStringList& Clave) const;
  // Inserts the record with the key and these values, or writes them on
  // the record already there: one statement where the file takes it,
  // else InsertarClaveAsiento and Grabar. Raises ErrorBaseDatos when the
  // record cannot be written. SoloNuevo: a record already there under the
  // key is refused (ErrorBaseDatos) rather than written over.
  void GrabarConClave(int Fichero, const QStringList& Clave, bool SoloNuevo = false) const;

 private:
  // A value as its text (the form ModificarRegistro takes).
  static QString TextoDe(const QVariant& Valor);
  QStringList columnas;
  QVariantList valores;
};

// Inserts the record with the key (nothing when it exists). An engine error
// raises ErrorBaseDatos; a key value holding the list separator raises
// ErrorConversion before anything is written.
void InsertarClaveAsiento(int Fichero, const QStringList& Clave);
// Inserts the header row of an entry. With NumeroNuevo (a number allocated
// by this posting) a number that another workstation has taken meanwhile
// (its header is there, or the engine refuses the insert) gives way to the
// next one, for as long as EsperaNumeroAsiento(); Documento is the number
// used.
void InsertarCabeceraAsiento(bool Actual, const QString& Periodo, const QString& Serie, int& Documento,
                             bool NumeroNuevo);
// How long a new entry keeps trying the next numbers while the engine
// refuses them as taken. A posting's snapshot on a server shows none of the
// entries committed since its transaction began (a batch posted in one
// transaction may be minutes old), so each of them refuses a try in turn:
// the tries go on for a while, not for a count of them.
constexpr qint64 EsperaNumeroAsientoDefectoMs = 30000;
qint64 EsperaNumeroAsiento();
// That while in milliseconds (shorter, so that a test of workstations posting
// without retries sees the refusals at once); 0 or less puts back the default.
void FijarEsperaNumeroAsiento(int Milisegundos);
// Before a new number is taken on a server: the entry's period held by
// this posting's transaction until it ends, so that workstations taking
// numbers in one period take turns, each seeing the numbers of those before
// it, instead of inserting the same number at once to be refused by the
// key (Firebird 3 was seen to keep such a refused header once its posting
// was rolled back: two entries under one number). Another workstation's
// hold on the period waits for its end; a clash with it runs the entry
// whole again where that is under way, and otherwise leaves the numbers to
// the key's refusals as before.
void RetenerNumeracion(bool Actual, const QString& Periodo);
// The number, allocated by this posting, when its header is not there
// yet; else the next free one.
int NumeroSinCabecera(bool Actual, const QString& Periodo, const QString& Serie, int Documento);
// The key values of a list, refusing the separator inside one.
QString TextoClaveAsiento(const QStringList& Clave);
