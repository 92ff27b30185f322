#pragma once
// The books' engine: what the journal book and the other books of the
// ledger ask of the entry files, with no window. The selection of lines
// and headers (entry set, series or activity, range, third party,
// reference) as typed conditions, the chart files of a period, the title
// of the journal book, the journal as matrix-printer text, the entry that
// a browsable row opens, and the summarised journal by month and account.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/Condiciones.h"

// Who reads the lines: a listing component (value 2 adds no condition) or
// the screen itself (value 2 adds the four-way OR).
enum class TLecturaDoble { Listado, Pantalla };

// The entry set of Doble: 1 (and 0) the ordinary entries, 2 both sets,
// 3 the second set only; none when nothing is to be added.
std::optional<TCondicion> CondicionDoble(int Doble, TLecturaDoble Lectura);

// A series selects its entries; without one, an activity other than 0
// selects the entries of its series (file 4, COD order), or nothing at
// all when it has none (SER=''); none for neither.
std::optional<TCondicion> CondicionSerieActividad(const QString& Serie, int Actividad);

// Adds Condicion to Filtro when there is one.
void AnadirOpcional(TCadenaFiltro& Filtro, const std::optional<TCondicion>& Condicion);
// Adds Columna=Valor to Filtro when Valor is not empty.
void AnadirIgualSiDado(TCadenaFiltro& Filtro, const QString& Columna, const QString& Valor);
// Adds Columna>=Desde and Columna<=Hasta to Filtro, each bound only when
// given (not empty, not 0).
void AnadirDesdeHasta(TCadenaFiltro& Filtro, const QString& Columna, const QString& Desde, const QString& Hasta);
void AnadirDesdeHasta(TCadenaFiltro& Filtro, const QString& Columna, int Desde, int Hasta);

// The range of Acotacion (1 dates, 2 documents, 3 entry numbers): a
// bound of 0 adds nothing, except that a document range always starts at
// COD>=first and an entry range at ASI>=1.
QList<TCondicion> CondicionesAcotacion(int Acotacion, int Inicial, int Final);

// The chart files of a period by its start year: the current chart from
// 2008 on (411, 412, 413, 449, 415), the former one before (1, 2, 3, 39, 5).
struct TFicherosPlan {
  int Grupos = 411;
  int Subgrupos = 412;
  int Cuentas = 413;
  int Auxiliares = 449;
  int Subcuentas = 415;
};
TFicherosPlan FicherosPlanPeriodo(int AnoInicial);

// What a journal book selects.
struct TSeleccionDiario {
  QString Periodo;
  QString Serie;
  int Actividad = 0;
  int Doble = 1;
  int Acotacion = 1;
  int Inicial = 0;
  int Final = 0;
  QString Tercero;
  QString Justificante;
  int Ordenacion = 1;
};

// The listing's conditions on the lines (file 7): period, entry set
// (listing form), series or activity, range, third party, reference.
TCadenaFiltro FiltroListadoDiario(const TSeleccionDiario& Seleccion);
// The matrix text's conditions on the lines: period, series or activity,
// entry set (screen form), third party, reference, range.
TCadenaFiltro FiltroMatricialDiario(const TSeleccionDiario& Seleccion);
// The browsable journal's conditions on the headers (file 6): period,
// series or activity, range, entry set (listing form), reference, third
// party.
TCadenaFiltro FiltroCabecerasDiario(const TSeleccionDiario& Seleccion);

// The column design of the journal book's listing over file 7: the entry
// header (entry number, date, series, document, D mark), its lines
// (subaccount with its name, concept, debit, credit) and the period, read
// but not shown.
QStringList DisenoListadoDiario();

// The journal book's title (dates as dd/mm/yyyy).
QString TituloDiario(int Acotacion, int Inicial, int Final, const QString& Serie, const QString& NombrePeriodo);

// ---- Matrix-printer text ----

// One entry line as the matrix text prints it.
struct TApunteDiario {
  int Asiento = 0;
  int Fecha = 0;
  QString Serie;
  int Documento = 0;
  QString Doble;
  QString Cuenta;
  QString NombreCuenta;
  QString Descripcion;
  double Debe = 0;
  double Haber = 0;
};

// The lines of the selection in the order of Ordenacion (1 date,
// 2 document, 3 entry number), with the subaccount's name joined from
// FicheroSubcuentas in the same query. Engine errors reach the caller.
QList<TApunteDiario> LeerApuntesMatricial(const TSeleccionDiario& Seleccion, int FicheroSubcuentas);

// The text lines of the journal (79 columns; the page-break line holds a
// blank and a form feed), today's date Hoy on the date line; no line for
// no entry line. Lines are counted as the printer's page takes them: the
// heading 7, each entry line 1, each entry total 2, 62 to a page, the
// count back to 3 after a break.
QStringList LineasDiarioMatricial(const QList<TApunteDiario>& Apuntes, int Ordenacion, int Inicial, int Final,
                                  int Hoy);

// Writes the lines to the work file of the text printer and sends it to
// printer Impresora; nothing is opened for no line. False when there was
// nothing to print. A work file that cannot be written raises ErrorFichero.
bool ImprimirLineasMatricial(const QStringList& Lineas, int Impresora);

// ---- Browsable journal ----

// The field specification of the browsable journal "Diario".
QString DefinicionDiarioAccesible();

// How a browsable book opens an invoice's entry: the journal book opens
// the received invoices for any kind but 1; the account statement and the
// VAT book open them for kind 2 only, and nothing for another kind.
enum class TPasoFacturas { Diario, SoloFacturas };

// The screen a browsable entry opens: 6 the entry screen (TIPINT 0, 2 to
// 10 and 13), 7 the issued invoices (TIPINT 1, ASITIP 1) or 8 the received
// ones (TIPINT 1, ASITIP 2, or any kind but 1 in the journal's form); 0
// none.
int PantallaAsientoDiario(int Introduccion, int TipoAsiento, TPasoFacturas Forma = TPasoFacturas::Diario);

// ---- Summarised journal ----

// One row of the summarised journal (working file 48).
struct TFilaDiarioResumido {
  int Ano = 0;
  int Mes = 0;  // 0 opening, 1 to 12 the month, 13 profit and loss, 14 closing
  QString DebHab;
  QString Cuenta;
  QString NombreMes;
  QString Nombre;
  double Debe = 0;
  double Haber = 0;
};

// One line as the summarised journal reads it.
struct TLineaResumen {
  int Fecha = 0;
  int TipoAsiento = 0;
  QString Cuenta;
  double Debe = 0;
  double Haber = 0;
};

// The slot of a line: the month, or 0 for an opening entry (3), 13 for
// profit and loss (4) and 14 for closing (5); its name.
int HuecoDiarioResumido(int Fecha, int TipoAsiento);
QString NombreHuecoDiarioResumido(int Hueco);
// The account of a subaccount at level 1 to 5 (the first 1, 2, 3 or
// DigitosAuxiliar digits without leading zeros, or the whole code).
QString CuentaNivel(const QString& Subcuenta, int Nivel, int DigitosAuxiliar);

// The rows of the lines summed by year, slot, side and account in the
// order "ANO,MES,DEBHAB,CTA", each sum rounded after each addition; the
// name of each account is asked of Nombre once per account.
QList<TFilaDiarioResumido> ResumirDiario(const QList<TLineaResumen>& Lineas, int Nivel, int DigitosAuxiliar,
                                         const std::function<QString(const QString& Cuenta)>& Nombre);

// The summarised journal's conditions on the lines: entry set (screen
// form), dates, series or activity; no period.
TCadenaFiltro FiltroDiarioResumido(int Doble, int FechaInicial, int FechaFinal, const QString& Serie, int Actividad);

// Reads the lines in "EJE,FEC" order; Progreso is told each line's date
// and a true answer stops the reading (what was read is summed).
QList<TLineaResumen> LeerLineasResumen(const TCadenaFiltro& Filtro, const std::function<bool(int Fecha)>& Progreso);

// The account names of a level, looked up in the chart file once per
// account (the groups, subgroups, accounts and auxiliary accounts by
// their integer code, the subaccounts by text); empty when absent.
std::function<QString(const QString& Cuenta)> NombresCuentaNivel(int Nivel, const TFicherosPlan& Ficheros);
