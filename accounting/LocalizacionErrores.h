#pragma once
// Error location over the saved journal entries of a date range: seven
// searches (unbalanced entries, lines on missing subaccounts, VAT register
// totals, amounts with more than two decimals, expense and income lines not
// wholly assigned to analytic groups, entries dated outside their period),
// each with its progress window and a cancel button. Every fault found is
// a numbered row of the fault list "Errores"; nothing is written to the
// company's files.
//
// The searches that leave out the generated entries (kinds 7, 8 and 9)
// keep a line whose header is missing: such a line is a fault in itself.

#include <QString>

#include "data/Condiciones.h"

class TClientDataSet;

// The fault list's field specification: running number, document, date and
// message.
extern const char* const kDefinicionErrores;

// What one run searches.
struct TPeticionErrores {
  QString Periodo;        // code of the period (the date search of internal faults)
  int FechaInicial = 0;   // yyyymmdd, 0 when empty
  int FechaFinal = 0;     // yyyymmdd, 0 when empty
  QString Serie;          // one series, or empty for all
  int FicheroSubcuentas = 5;  // 5 or 415, the chart of the period
  int DigitosPlan = 8;
  bool Descuadres = true;
  bool Borradas = true;
  bool LibroIVA = true;
  bool Decimales = true;
  bool GastosExplotacion = false;
  bool IngresosExplotacion = false;
};

// The lines of the searches that leave out the generated entries: the
// type condition on the joined header (a line without one stays in), the
// dates and the series when given.
TCadenaFiltro FiltroLineasSinGenerados(const TPeticionErrores& Peticion);

// A new, open fault list named "Errores", owned by the caller.
TClientDataSet* CrearListaErrores();

class TLocalizacionErrores {
 public:
  TLocalizacionErrores(const TPeticionErrores& Peticion, TClientDataSet* Lista)
      : p(Peticion), FicheroErrores(Lista) {}

  // The searches in order, each while no cancel was pressed and (the first
  // six) when asked for; the search of internal faults always. Engine
  // errors reach the caller as ErrorBaseDatos.
  void Ejecutar();

  void BuscarDescuadres();
  void BuscarSubcuentasBorradas();
  void BuscarDescuadresIVA();
  void BuscarDecimales();
  void BuscarGastosExplotacion();
  void BuscarIngresosExplotacion();
  void BuscarErroresInternos();

  int Errores = 0;       // number of the last fault recorded
  bool HayError = false;  // the user cancelled the run

 private:
  void Anotar(const QString& Documento, int Fecha, const QString& Texto);
  // True (and HayError set) once cancel was pressed.
  bool Progreso(const QString& Texto);
  void BuscarExplotacion(QChar Grupo, const QString& Mensaje);
  TPeticionErrores p;
  TClientDataSet* FicheroErrores;
};
