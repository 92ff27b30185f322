#pragma once
// The instalment of a partner's income tax (Modelo 130, file 198, one return
// per partner and quarter): the boxes computed from the year's journal
// lines, the partner's share and settings and the partner's earlier
// returns of the year, and the chain of boxes kept while they are typed.
//
// Columns of file 198 for the boxes after 12: 13 CASI13, 14 CASI14,
// 15 CASI15, 16 DEDVIV, 17 CASI16, 18 CAS17, 19 CAS18.

#include <QHash>
#include <QList>
#include <QString>

#include "common/TiposBasicos.h"
#include "data/Condiciones.h"

// The partner's settings (file 33), kept from the partner field's exit.
struct TSocio130 {
  bool TieneVivienda = false;  // DEDVIV "*"
  bool Aplicar400 = false;     // DED400 "*" with BAS400
  double Importe400 = 0;       // BAS400
  double LimiteEmpleo = 0;     // BASEMP / 2 with DEDEMP "*"
  double Porcentaje = 0;       // SOCPOR
};

// The partner's columns as file 33 holds them.
struct TFichaSocio130 {
  bool Encontrado = false;
  QString Vivienda, Deduccion400, DeduccionEmpleo;  // DEDVIV, DED400, DEDEMP
  double Base400 = 0, BaseEmpleo = 0, Participacion = 0;  // BAS400, BASEMP, SOCPOR
};
TSocio130 AjustesSocio130(const TFichaSocio130& Ficha);
// Reads partner Socio (COD 1) of file 33; not found gives share 0.
TSocio130 SocioExit(int Socio);

// What the earlier ordinary returns of the partner's year give.
struct TAnteriores130 {
  double Pagos = 0;               // box 05: box 07 less box 16 of each positive one
  double Negativos = 0;           // RESNEG
  double DeduccionesVivienda = 0; // box 16 of quarters 1 to P - 1
};
// One earlier return as the sums read it.
struct TDeclaracion130 {
  int Periodo = 0;
  double Casilla7 = 0, Casilla15 = 0, Casilla16 = 0, Casilla19 = 0;  // CAS7, CASI15, DEDVIV, CAS18
};
TAnteriores130 SumarAnteriores130(const QList<TDeclaracion130>& Declaraciones, int Periodo);
// The partner's ordinary returns of quarters 1 to Periodo - 1 (one query).
QList<TDeclaracion130> LeerAnteriores130(int Ejercicio, int Periodo, int Socio);

// The boxes 01 to 19, RESNEG, the amount to pay and the marks.
struct TCasillas130 {
  TArreglo<double, 1, 19> Casilla{};
  double ResultadosNegativos = 0;  // RESNEG
  double Ingreso = 0;              // IMPING
  bool Negativa = false;           // LabelNegativa "X"
  bool ADeducir = false;           // ADED "*"
};

// What the chain depends on beside the boxes.
struct TContexto130 {
  int Ejercicio = 0;
  int Periodo = 0;
  bool TieneVivienda = false;
  double DeduccionesViviendaAnteriores = 0;
};

// The annual limit of the home deduction.
inline constexpr double kLimiteDeduccionVivienda = 660.14;

// The whole chain: 03, 04, 07, 09, 11, 12, 14, 15, 16, 17 and the result.
void CalculoTotal(TCasillas130& Casillas, const TContexto130& Contexto);
// The partial recomputations of the box exits.
void Casilla8SalidaconCambio(TCasillas130& Casillas, const TContexto130& Contexto);
void Casilla10SalidaconCambio(TCasillas130& Casillas, const TContexto130& Contexto);
void Casilla13SalidaconCambio(TCasillas130& Casillas, const TContexto130& Contexto);
// Also the exit of box 16.
void Casilla15SalidaconCambio(TCasillas130& Casillas, const TContexto130& Contexto);
void Casilla18SalidaconCambio(TCasillas130& Casillas, const TContexto130& Contexto);
// Box 16: 2 % of boxes 03 and 08 for a partner buying the main home, within
// box 14 less box 15 and within the annual limit less the earlier quarters'
// deductions, whatever box 03 holds.
double CalcularDeduccionVivienda(const TCasillas130& Casillas, const TContexto130& Contexto);
// Box 19, the amount to pay and the marks.
void CalcularResultado130(TCasillas130& Casillas, int Periodo);

// Box 13, the reduction of article 80 bis, by year and quarter.
double ReduccionArticulo80bis(int Ejercicio, int Periodo, const TSocio130& Socio);

// A journal line as the instalment reads it: the activity is that of the
// entry's series (0 when it has none).
struct TLinea130 {
  int Fecha = 0;
  QString Cuenta;
  double Debe = 0, Haber = 0;
  int Actividad = 0;
};

// The company's settings the calculation uses.
struct TParametros130 {
  QString CuentaRetenciones;  // CuentaRetenProfesionalesEmi
  int RegimenFiscal = 0;
};

// The activity kind of the agricultural, livestock, forestry and fishing
// activities (the form's second section).
inline constexpr int kActividadAgricola = 4;

// The calculation over lines already read (1 January to the quarter's
// end, in the order SER, COD, LIN). Each line goes by its own series'
// activity: an income line of an agricultural activity dated in the
// quarter goes to box 08 and the other lines of such an activity to none;
// the lines of every other activity (a series without one is activity 1)
// go to boxes 01 and 02. Activities maps an activity code to its kind.
TCasillas130 PagoFraccionado130(int Ejercicio, int Periodo, const QList<TLinea130>& Lineas,
                                const QHash<int, int>& Actividades, const TSocio130& Socio,
                                const TAnteriores130& Anteriores, const TParametros130& Parametros);

// The filter of the journal lines: 1 January to the quarter's end, the
// official books, every entry kind but the regularisation (4) and the
// closing (5); a line without a kind is taken.
TCadenaFiltro FiltroLineas130(int Ejercicio, int Periodo);
// The lines with their series' activity joined (one query), and the
// activities' kinds (one query of file 49).
QList<TLinea130> LeerLineas130(int Ejercicio, int Periodo);
QHash<int, int> LeerActividades130();

// The whole calculation of a new return from the company's files.
TCasillas130 CalcularPagoFraccionado130(int Ejercicio, int Periodo, int Socio, const TParametros130& Parametros);
