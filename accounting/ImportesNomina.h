#pragma once
// The amounts of a payroll run's entry, computed from the payroll
// program's results and payroll lines before the run is posted
// (accounting/AsientoNomina.h posts them), and the entry's totals.

#include <QList>
#include <QString>
#include <QVariantMap>

#include "accounting/AsientoNomina.h"

// One payroll result (file 1018) with its payroll lines (file 1019): the
// concept, the amount and the concept's exemption type (3 an exempt
// indemnity).
struct TLineaCalculoNomina {
  qint64 Concepto = 0;
  double Total = 0.0;
  qint64 TipoExencion = 0;
};
struct TResultadoCalculoNomina {
  double Dev = 0.0, BasIrp = 0.0, CuoIrp = 0.0, SegTra = 0.0, SegEmp = 0.0, Liq = 0.0, Ded = 0.0;
  QList<TLineaCalculoNomina> Lineas;
};
// The amounts of a row of file 1018 (DEV, BASIRP, CUOIRP, SEGTRA, SEGEMP,
// LIQ, DED) into Resultado; its lines are left as they are.
void LeerResultadoCalculoNomina(const QVariantMap& Fila, TResultadoCalculoNomina& Resultado);

// Which accounts are set (their fields shown) and the concepts of union
// dues and advances (0 when their accounts are not set).
struct TConfiguracionNomina {
  bool Exento = false;
  bool Indemnizacion = false;
  bool SSocialTrabajador = false;
  bool IRPF = false;
  bool OtrasDeducciones = false;
  bool Remuneraciones = false;
  bool SSocialEmpresaDebe = false;
  bool SSocialEmpresaHaber = false;
  qint64 CuotaSindical = 0;
  qint64 Anticipos = 0;
};

// The amounts of the results given, over those shown now (the accrual of
// extra pays and the pro-rated items are kept), totals included.
TImportesNomina CalcularImportesNomina(const QList<TResultadoCalculoNomina>& Resultados,
                                       const TConfiguracionNomina& Configuracion, const TImportesNomina& Actuales);
// The debit and credit totals, rounded.
void TotalizarImportesNomina(TImportesNomina& Importes);

extern const char* const kNominaSinMes;
extern const char* const kNominaSinEmpresas;

// The calculation over the attached payroll database (files 1002, 1018,
// 1019): the run's results of the companies given, in EMP, TRA, CTR order,
// with their lines. False with the message when the month or the year is
// 0 or no company is given; the amounts are then left as they are.
bool CalcularAsientoNomina(int Ano, int Mes, const QList<int>& Empresas, const TConfiguracionNomina& Configuracion,
                           TImportesNomina& Importes, QString& Mensaje);
// The configuration of the open company's payroll accounts.
TConfiguracionNomina ConfiguracionNominaActual(qint64 CuotaSindical, qint64 Anticipos);
