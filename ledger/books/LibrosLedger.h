#pragma once
// What the ledger's book screens share: the listing settings of a run,
// the browsable form of a book (an in-memory dataset registered with the
// application, shown in a hidden look-up field's window) and the opening
// of the chosen entry in its own screen.

#include <QString>
#include <functional>

#include "accounting/LibrosDiario.h"

class QVariant;
class TCadenaFiltro;
class TEntrada;
class TClientDataSet;
class TEntradaConsulta;
class TInforme;

// The listing's settings for output Funcion: the date as dd/mm/yyyy or
// eight blanks for 0, the first page, the title, the letter size (the
// option's number plus 4; none for Letra 0) and, for the e-mail (5), the
// company's address, the title as subject and the mail window.
void AjustarListadoLibro(TInforme& Informe, int Funcion, int FechaListado, int PaginaListado, const QString& Titulo,
                         int Letra = 0);

// The browsable form of a book. Crear releases the previous dataset,
// makes a new one from the field specification, registers it with the
// application (its field objects "FCDS" + slot + column) and binds the
// look-up field to it; Abrir opens the look-up window over its rows. The
// dataset is released at the next Crear and when the form goes.
class TFormaAccesible {
 public:
  explicit TFormaAccesible(TEntradaConsulta* Consulta) : consulta(Consulta) {}
  ~TFormaAccesible() { Liberar(); }
  TFormaAccesible(const TFormaAccesible&) = delete;
  TFormaAccesible& operator=(const TFormaAccesible&) = delete;

  // False when the application could not register it.
  bool Crear(const QString& Nombre, const QString& Definicion);
  void Abrir();
  void Liberar();

  TClientDataSet* Fichero() const { return fichero; }
  int Slot() const { return slot; }
  bool Abierto() const { return fichero != nullptr; }

 private:
  TEntradaConsulta* consulta = nullptr;
  TClientDataSet* fichero = nullptr;
  int slot = 0;
};


// Opens the entry of a chosen key "period.series.number" found in Fichero
// (its TIPINT and ASITIP columns) in its screen, the three hand-over
// values set while it opens; an empty value or "0" does nothing. The
// screen opened (6, 7 or 8), 0 for none.
int AbrirAsientoAccesible(const QString& Valor, TClientDataSet* Fichero, TPasoFacturas Forma);

// The period typed in Periodo read (PeriodoActual) and its first and last
// dates put in Inicial and Final; false, nothing changed, for an empty or
// unknown period.
bool FechasPeriodoLibro(const TEntradaConsulta* Periodo, TEntrada* Inicial, TEntrada* Final);

// A book screen activated again: the period typed is read and the program
// works in its currency (pesetas for a period kept in pesetas, euros
// otherwise); an empty or unknown period changes nothing.
void MonedaPeriodoLibro(const QString& Periodo);

// The name (column NOM, without trailing blanks) of the record of Clave1
// (and Clave2, for a file of two keys) in Fichero; empty when there is
// none.
QString NombreRegistroLibro(int Fichero, const QVariant& Clave1, const QVariant& Clave2);
QString NombreRegistroLibro(int Fichero, const QVariant& Clave1);
// The name (column NOM, without trailing blanks) of the first record of
// Fichero in Orden that Filtro lets through; empty when there is none.
QString NombreFiltroLibro(int Fichero, const TCadenaFiltro& Filtro, const QString& Orden);


// The subaccount range of a book's selection: a code typed short in
// Inicial, Final or Contrapartida (none when null) is expanded to the
// chart's digits before it is read (a code that cannot be stays as typed),
// and the start subaccount, expanded, is copied into Final.
void RangoSubcuentasLibro(TEntradaConsulta* Inicial, TEntradaConsulta* Final,
                          TEntradaConsulta* Contrapartida = nullptr);

// A subaccount code typed short in Campo expanded to the chart's digits
// (before it is read); one of the chart's length, or one that cannot be
// expanded, stays as typed.
void ExpandirSubcuentaLibro(TEntradaConsulta* Campo);

// A known series typed in a book's selection puts its activity (file 4,
// column ACT) in Actividad; an empty or unknown one changes nothing.
void ActividadDeSerieLibro(const TEntradaConsulta* Serie, TEntradaConsulta* Actividad);
