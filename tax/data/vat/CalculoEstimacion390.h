#pragma once
// The Modelo 390 from fiscal year 2014 in the estimation program: the
// simplified scheme of each company's activities from its books (file 2
// activities, files 9 and 10 issued and received invoices, file 40 the
// collections and payments of the cash-basis ones, files 408 and 917 the
// module units and the module table, file 55 the quarterly bases, file 412
// the periodic returns) into the annual box map; then the totals and the
// lines of the activities with a pro-rata of their own.

#include <QList>
#include <QString>

#include "common/TiposBasicos.h"
#include "data/Condiciones.h"
#include "tax/data/vat/CalculoModelo390_2010.h"
#include "tax/data/vat/TotalesModelo390_2014.h"

// An activity of file 2.
struct TActividadEstimacion390 {
  int Empresa = 0;  // EMP
  int Codigo = 0;   // COD
  QString Nombre;   // NOM
  int Tipo = 0;     // TIP, 4 the volume-of-income activities
  QString Epigrafe;  // EPI
  int FechaInicio = 0, FechaFin = 0;  // FECINI, FECFIN (0 while active)
  double IndiceIVA = 0;    // INDIVA, the factor applied to the volume of income
  bool Volumen = false;    // NO310 "*"
  bool Recargo = false;    // REC not empty
  double Prorrata = 0;     // PROFI4, the activity's final pro-rata
  int TipoProrrata = 0;    // TIPPR4, 2 special
};

// An issued (file 9) or received (file 10) invoice.
struct TFacturaEstimacion390 {
  int Empresa = 0, Actividad = 0, Numero = 0;  // EMP, ACT, NUM
  int Fecha = 0;                               // FEC
  int Tipo = 0;                                // TIP, 0 when null
  bool CriterioCaja = false;                   // CRICAJ "*"
  bool Excluida = false;                       // NO303 not empty
  bool ConProrrata = false;                    // PROIVA "*" (received)
  double Base[4] = {0, 0, 0, 0}, Porcentaje[4] = {0, 0, 0, 0}, Cuota[4] = {0, 0, 0, 0};  // BAS, IVA, CUO
  double Recargo[4] = {0, 0, 0, 0}, CuotaRecargo[4] = {0, 0, 0, 0};                     // REC, CUORE
  double Total = 0, TotalBase = 0, TotalCuota = 0;                                       // TOT, TOTBAS, TOTCUO
  double Cobrado = 0;  // collected or paid within the year, from file 40
};

// The module units of an activity in a year (file 408).
struct TModulosEstimacion390 {
  int Empresa = 0, Actividad = 0;
  double Unidades[7] = {0, 0, 0, 0, 0, 0, 0};  // FINIV1 to FINIV7
  double IndiceCorrector = 0;                  // INDTEM
};
// A heading of the module table in a version (system table 917, keyed by
// the version's year ANO and the heading EPI).
struct TEpigrafeModulos390 {
  int Version = 0;
  QString Epigrafe;
  double CuotaUnidad[7] = {0, 0, 0, 0, 0, 0, 0};  // IMPIV1 to IMPIV7
  double PorcentajeMinimo = 0;                    // PORMIN
};
// A quarter of an activity (file 55).
struct TTrimestreEstimacion390 {
  int Empresa = 0, Actividad = 0, Trimestre = 0;
  double Base = 0, Cuota = 0;  // BAS, IVA
};
// A periodic return of the program (file 412, declaration kind 1).
struct TDeclaracionEstimacion390 {
  int Periodo = 0;
  double Ingreso = 0, Devolucion = 0, Compensar = 0;  // IMPING, IMPDEV, IMPCOM
  double Casilla44 = 0, Casilla67 = 0;                // CAS44, CAS67
};

struct TFuentesEstimacion390 {
  QList<TActividadEstimacion390> Actividades;  // of the company and of Modelo370, by EMP, COD
  QList<TFacturaEstimacion390> Emitidas;      // by EMP, ACT, NUM
  QList<TFacturaEstimacion390> Recibidas;
  QList<TModulosEstimacion390> Modulos;
  QList<TEpigrafeModulos390> Epigrafes;
  QList<TTrimestreEstimacion390> Trimestres;
  QList<TDeclaracionEstimacion390> Declaraciones;  // by PER
};

struct TDatosEstimacion390 {
  int Ano = 0;
  int Empresa = 0;    // the screen's company
  int Modelo370 = 0;  // the related company, 0 none
  int TipoRegimen = 0;
  bool DevolucionMensual = false;
  QList<int> Actividades1, Actividades2;  // the activity lists of page 1 (up to six each)
  TMoneda Moneda = MoEuros;
};

// The running sums the module step adds to over every activity.
struct TSumasModulos390 {
  double SopInversiones = 0, SopIntracomunitarias = 0, SujetoPasivo = 0;
};

// The version of the module table for a year: 2010 and 2012 keep the
// earlier table (2000, 2001) unless the activity ended before October.
int VersionModulos390(int Ano, int FechaFin);

// The module figures of row k (1 to 4) of one activity: units and amounts
// per module, the quarterly bases where a module has no quota per unit,
// the supported quota with one hundredth of the accrued one, the corrector
// index and the minimum percentage. The activity's received invoices add
// to the running sums.
void CalcularModulos390(int k, const TModulosEstimacion390& Modulos, const TEpigrafeModulos390& Epigrafe,
                        const QList<TTrimestreEstimacion390>& Trimestres,
                        const QList<TFacturaEstimacion390>& Recibidas, TSumasModulos390& Sumas, TCasillas390& Casillas,
                        TMoneda Moneda);

// The whole step: the volume-of-income rows, the module activities, the
// issued and received invoices of the invoice company and its activity
// list, the returns, the totals and the pro-rata lines (Prorratas, which
// the totals of the screen read afterwards). The accrued quota of
// self-charged purchases is the invoice's whole quota; only the deductible
// boxes take the one reduced by the activity's pro-rata.
void CalculoEstimacion390(const TDatosEstimacion390& Datos, const TFuentesEstimacion390& Fuentes,
                          TCasillas390& Casillas, QList<TProrrataActividad390>& Prorratas);

// The sources from the program's files, each file in one ordered query with
// its values bound (file 40 read once for the year and joined here). The
// number of statements never depends on the number of invoices. Engine
// errors reach the caller.
TFuentesEstimacion390 LeerFuentesEstimacion390(const TDatosEstimacion390& Datos);
// The conditions: the year's rows of the two companies (files 9, 10, 55,
// 408, 412), the year's collections and payments (file 40), the activities
// of the two companies (file 2) and the module table's versions (file 917).
TCadenaFiltro FiltroAnoEmpresas390(int Ano, int Empresa, int Modelo370);
TCadenaFiltro FiltroCobrosEstimacion390(int Ano, int Empresa, int Modelo370);
TCadenaFiltro FiltroActividadesEstimacion390(int Empresa, int Modelo370);
TCadenaFiltro FiltroVersionesModulos390(int Ano);

// The exemption in the estimation program: a company of regime 2 without a
// related company is exempt at once; otherwise the activities (of the
// related company for regime 2) that run in the year, of kinds up to 4 and
// without REC, must all be lettings; with none found only regime 2 is
// exempt.
bool ExentaEstimacion390(int Ano, int Empresa, int Modelo370, int TipoRegimen,
                         const QList<TActividadEstimacion390>& Actividades);
// The activities of one company as the exemption and page 1 read them.
QList<TActividadEstimacion390> LeerActividadesEstimacion390(int Empresa);

// The representatives of a company (file 3, REP "*"), in NUM order.
struct TRepresentante390;
QList<TRepresentante390> LeerRepresentantesEstimacion390(int Empresa);
// Whether the year holds a received invoice under the cash basis (CRICAJ
// "*", no NO303 mark) of the company or of its related company.
bool HayRecibidasCriterioCajaEstimacion390(int Ano, int Empresa, int Modelo370);
TCadenaFiltro FiltroRecibidasCajaEstimacion390(int Ano, int Empresa, int Modelo370);
