#pragma once
// The postings of the open company that another accounting database of
// this program lacks, and those of the other that the open company lacks,
// over one period, an optional date range and an optional subaccount
// range. Two postings are equal when they have the same date, subaccount,
// debit and credit (amounts as whole cents); the entry does not matter, and
// one posting of a side matches every equal posting of the other. A
// posting whose date, debit or credit has no value (null) or is stored as
// a text that is no number (another program's data) is unreadable: it
// equals none and is listed as unreadable, never as a figure; a posting
// with no date is read whatever the dates asked. Each side is read in one
// ordered query; the other is held in a hash of its keys, so the work
// grows with the number of postings only.

#include <QList>
#include <QString>
#include <functional>

#include "data/Condiciones.h"

class TAplicacion;

struct TSeleccionDiferencias {
  QString Periodo;
  int FechaInicial = 0;  // 0: no limit
  int FechaFinal = 0;
  QString SubcuentaInicial;  // empty: no limit
  QString SubcuentaFinal;
  int FicheroSubcuentas = 415;  // 415, or 5 for a period before 2008
};

// One posting as the comparison reads it.
struct TApunteComparado {
  QString Serie;
  qlonglong Numero = 0;
  int Fecha = 0;
  QString Subcuenta;
  QString Nombre;
  double Debe = 0;
  double Haber = 0;
  // The date and amounts that could not be read (their figure is then 0
  // and means nothing), with the text stored.
  bool FechaIlegible = false;
  bool DebeIlegible = false;
  bool HaberIlegible = false;
  QString TextoIlegible;
  bool Ilegible() const { return FechaIlegible || DebeIlegible || HaberIlegible; }
};

// One row of the result: the database whose posting has no counterpart,
// its running number there and the posting.
struct TDiferenciaApunte {
  QString BD;
  int Linea = 0;
  QString Asiento;  // series "." number
  int Fecha = 0;
  QString Subcuenta;
  QString Nombre;
  double Debe = 0;
  double Haber = 0;
  bool DebeIlegible = false;
  bool HaberIlegible = false;
  QString TextoIlegible;
  bool FechaIlegible = false;
};

// What the listing's description says of an unreadable row: the date and
// amounts that could not be read, with the text stored ("Debe ilegible:
// «abc»"; "Fecha ilegible" alone where nothing is stored), then the
// subaccount's name.
QString DescripcionDiferencia(const TDiferenciaApunte& Fila);

// The conditions both queries share: the period, and the dates and
// subaccounts each only when given (a posting with no date within any
// dates).
TCadenaFiltro CondicionesDiferencias(const TSeleccionDiferencias& Seleccion);
// The order both sides are read in.
QString OrdenDiferencias();
// The postings of file Fichero (7, or 8007 of the attached database) under
// the selection, in OrdenDiferencias, with the subaccount's name from
// that database's subaccount file. One statement. Engine errors reach the
// caller.
QList<TApunteComparado> LeerApuntesComparados(int Fichero, const TSeleccionDiferencias& Seleccion);

// The postings of Propios that no posting of Otros equals, in Propios'
// order. Avance is called before each posting of Propios; it returns true
// to stop (the user cancelled), and then Cancelado is set.
QList<TApunteComparado> ApuntesSinPareja(const QList<TApunteComparado>& Propios, const QList<TApunteComparado>& Otros,
                                         const std::function<bool(const TApunteComparado&)>& Avance,
                                         bool& Cancelado);

// "Asiento: " series "." number " de fecha: " dd/mm/yyyy.
QString TextoAvanceDiferencias(const TApunteComparado& Apunte);

// Both passes between the open company (code Actual) and the database
// attached as files 8000 + n (code Otra), each in its progress window
// "Procesando Datos BD: " + code with a cancel button: the rows of the open
// company first, then those of the other, each numbered from 1. False, and
// no row, when the user cancelled either pass. Engine errors reach the
// caller.
bool BuscarDiferencias(const QString& Actual, const QString& Otra, const TSeleccionDiferencias& Seleccion,
                       QList<TDiferenciaApunte>& Filas);

// The field specification of the result table "FicInforme_34".
QString DefinicionInformeDiferencias();
// The listing's column design, grouped by database with the company's name
// from the registry (file 921).
QStringList DisenoListadoDiferencias();
