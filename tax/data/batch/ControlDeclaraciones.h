#pragma once
// The control listing of the client companies' returns (screen 147): for
// every accounting company of the registry, the amounts of one model in the
// four quarters of a year, or whether the return of one period is stored
// and when its form was printed and its file written. Each model reads the
// files today's screens write and, for a period none of them holds, the
// older layout (imported older data): Modelo 110/111 (file 199), 115
// (files 162, then 62), 130 (files 198, then 98, one line per partner
// under a company line, or one line for a natural person filing its own)
// and 300/303 (files 440 from 2014 and 409 up to 2013, then 29). The
// lines go into the in-memory table
// "ListadoModelos" the listing runs over; the designs and titles of both
// listings are here too. A company that cannot be read goes into the
// walk's list of omissions.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "accounting/ParametrosEmpresa.h"
#include "tax/data/batch/EmpresasClientes.h"

class TAplicacion;
class TClientDataSet;

// The "Modelo" list: 1 Modelo 110, 2 Modelo 115, 3 Modelo 130, 4 Modelo 300.
inline constexpr int kControl110 = 1;
inline constexpr int kControl115 = 2;
inline constexpr int kControl130 = 3;
inline constexpr int kControl300 = 4;
// "Tipo de listado": 1 "Importes por periodo", 2 "Situación de modelos".
inline constexpr int kImportesPorPeriodo = 1;
inline constexpr int kSituacionModelos = 2;

struct TSeleccionControl {
  QString Ejercicio;  // the accounting period's code, whose number is the year
  int Modelo = 0;
  int TipoListado = kImportesPorPeriodo;
  int Trimestre = 0;  // the period of the state listing, as typed
};

// The selection holds what a run needs: a period, a model and, for the
// state listing, a period number.
bool DatosListadoCompletos(const TSeleccionControl& Seleccion);

// The model's older file of the company (199, 62, 98, 29); 0 for a
// position out of the list.
int FicheroControl(int Modelo);
// The files the listing reads for the model, today's first (110: 199;
// 115: 162, 62; 130: 198, 98; 300: 440, 409, 29); empty out of the list.
QList<int> FicherosControl(int Modelo);

// What one stored return gives the listing.
struct TImportesControl {
  double Primero = 0;  // the quarter's first amount
  double Segundo = 0;  // its second amount
  double Periodo = 0;  // the amount of the state listing
  int FechaListado = 0;
  int FechaFichero = 0;
};
// The amounts of a stored row of the model's file (the older file when
// Fichero is 0): 110 the nine perception boxes rounded / CAS28; 115 CAS2 /
// CAS3; 130 CAS1 + CAS8 rounded / CAS14 (file 98) or CAS18, box 19 (file
// 198); 300 RES / IMPCOM (file 29), CAS48 / IMPCOM (409), CAS71 / IMPCOM
// (440). Only 110 and 115 keep the dates.
TImportesControl ImportesControl(int Modelo, const TFilaDatos& Fila, int Fichero = 0);

// A stored row of one of the model's files.
struct TFilaControl {
  int Fichero = 0;
  TFilaDatos Fila;
};

// One line of "ListadoModelos".
struct TLineaControl {
  QString Empresa;
  int Socio = 0;
  QString Nombre;
  double Base[4] = {0, 0, 0, 0};
  double Cuota[4] = {0, 0, 0, 0};
  QString Grabado;  // "*" when the period's return is stored
  int FechaListado = 0;
  int FechaFichero = 0;
};

// "EMP1. MUÑOZ & HIJOS, S.L." and, for a partner, ten blanks, the number,
// ". " and the name.
QString NombreLineaEmpresa(const QString& Codigo, const QString& Nombre);
QString NombreLineaSocio(int Numero, const QString& Nombre);

// Fills the amounts or the state of a line from the model's rows of the
// year, whose PER is the period: quarters 1 to 4, or the period typed. For
// each period the first row in Filas is taken (the files in the order of
// FicherosControl, each in period and declaration-kind order).
void LlenarLineaControl(TLineaControl& Linea, const TSeleccionControl& Seleccion, const QList<TFilaControl>& Filas);

// The walk for Modelos 110, 115 and 300: one line per company read, in
// code order. Progreso is called with each company before it is attached.
QList<TLineaControl> LeerDatosControl(TAplicacion& Aplicacion, const TSeleccionControl& Seleccion,
                                      QList<TOmision>& Omisiones,
                                      const std::function<void(const TEmpresaRegistro&)>& Progreso = {});
// The walk for Modelo 130: a natural person (parameter record 2's MODREC 4)
// gives its own line from partner 0; any other company a line with its
// name only followed by a line per partner that takes part (none without
// partners).
QList<TLineaControl> LeerDatosControl130(TAplicacion& Aplicacion, const TSeleccionControl& Seleccion,
                                         QList<TOmision>& Omisiones,
                                         const std::function<void(const TEmpresaRegistro&)>& Progreso = {});

QString DefinicionListadoModelos();
// The in-memory table "ListadoModelos" with the lines, left on its first
// row; the caller owns it.
TClientDataSet* TablaListadoModelos(const QList<TLineaControl>& Lineas);

// The column designs of "Listado de formularios" (amounts) and "Control
// trimestral" (state).
QStringList CabeceraImportesControl();
QStringList CabeceraSituacionControl();
// The eight amount titles of the amounts listing, first and second
// alternating.
QStringList TitulosImportesControl(int Modelo);
// "Control Modelos 110" ... "Control Modelos 300".
QString TituloControl(int Modelo);
// The text over the amounts: 64 blanks and the four quarters.
QString TextoDobleCabeceraControl();
